/*
 * Reads a JSON job into options spelled as on the command line, and turns them back into an
 * argument list. read() looks up a key in one of two tables, which give its option and type, then
 * valueText() checks the value and converts it to text. The first problem ends the reading with a
 * message. arguments() later joins the stored parts, leaving out what the caller overrides.
 */
#include "production/jobfile.h"

#include "formats/boundedread.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace {

// Far beyond any job a person writes.
constexpr qint64 LargestJobFile = 512 * 1024;

enum class Type { Text, Path, Number, Flag };

// One accepted key. A key without an option has to be picked out by name in read(), or it would be
// stored as an option with an empty name.
struct Key
{
    const char *key;
    // The command line's long option; nullptr for those handled apart.
    const char *option;
    Type type;
};

constexpr std::array<Key, 15> TopKeys{{
    {"operation", nullptr, Type::Text},
    {"chip", "chip", Type::Text},
    {"ports", nullptr, Type::Text},
    {"image", nullptr, Type::Path},
    {"against", "against", Type::Path},
    {"format", "format", Type::Text},
    {"verify", "verify", Type::Text},
    {"backup", "backup", Type::Path},
    {"log", "log", Type::Path},
    {"record", "record", Type::Text},
    {"wire_log", "wire-log", Type::Path},
    {"loop", "loop", Type::Flag},
    {"yes", "yes", Type::Flag},
    {"sim_chip", "sim-chip", Type::Path},
    {"sim_instant", "sim-instant", Type::Flag},
}};

constexpr std::array<Key, 6> SerialKeys{{
    {"at", "serial-at", Type::Number},
    {"width", "serial-width", Type::Number},
    {"encoding", "serial-encoding", Type::Text},
    {"state", "serial-state", Type::Path},
    {"start", "serial-start", Type::Number},
    {"step", "serial-step", Type::Number},
}};

const Key *find(const auto &keys, const QString &name)
{
    for (const Key &key : keys) {
        if (name == QLatin1String(key.key))
            return &key;
    }
    return nullptr;
}

// A value as the command line would spell it; nothing when its type is wrong.
std::optional<QString> valueText(const QJsonValue &value, Type type, const QDir &base)
{
    switch (type) {
    case Type::Text:
        return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    case Type::Path:
        // An empty name is refused, as it would resolve to the job file's folder itself.
        if (!value.isString() || value.toString().isEmpty())
            return std::nullopt;
        // "-" is passed on as it stands and not made a file in the folder. With the job in
        // /work/jobs, "../a.bin" becomes /work/a.bin, while an absolute name keeps its place.
        return value.toString() == QLatin1String("-") ? value.toString() : QDir::cleanPath(base.absoluteFilePath(value.toString()));
    case Type::Number:
        // A number in quotes goes through unchecked, which lets values of 2^53 and more keep all
        // their digits. Whoever parses the option has to judge it.
        if (value.isString())
            return value.toString();
        // The round trip through qint64 finds fractions: 2.5 comes back as 2 and is refused. The
        // cast is defined only within the range of qint64, so tooLargeForJson() has to be asked
        // before.
        if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() != double(qint64(value.toDouble())))
            return std::nullopt;
        return QString::number(qint64(value.toDouble()));
    case Type::Flag:
        // False gives an empty text, because nothing at all would mean a wrong type. read() then
        // leaves the flag out.
        return value.isBool() ? std::optional<QString>(value.toBool() ? QStringLiteral("true") : QString()) : std::nullopt;
    }
    return std::nullopt;
}

// The largest whole number a JSON number holds exactly; a larger one was
// rounded when the file was read, so what the file says cannot be known.
constexpr double ExactNumbers = 9007199254740992.0; // 2^53

// 2^53 itself is refused too, since 2^53 + 1 is rounded to the same double and the two cannot be
// told apart.
bool tooLargeForJson(const QJsonValue &value, Type type)
{
    return type == Type::Number && value.isDouble() && value.toDouble() >= ExactNumbers;
}

QString tooLargeText(const QString &path, const QString &key)
{
    return QStringLiteral("%1: \"%2\" is 2^53 (9007199254740992) or more, which a JSON number does not hold exactly; "
                          "write it as a text, in quotes, as the serial-number state file does")
        .arg(path, key);
}

QString typeName(Type type)
{
    switch (type) {
    case Type::Text: return QCoreApplication::translate("JobFile", "a text");
    case Type::Path: return QCoreApplication::translate("JobFile", "a file name");
    case Type::Number: return QCoreApplication::translate("JobFile", "a number");
    case Type::Flag: return QCoreApplication::translate("JobFile", "true or false");
    }
    return QString();
}

} // namespace

std::optional<QString> JobFile::read(const QString &path, JobFile &job)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("JobFile", "%1: could not be read (%2)").arg(path, file.errorString());
    // A job is a few lines; what is longer (/dev/zero, say) is not read further.
    const BoundedRead::Result content = BoundedRead::read(file, LargestJobFile);
    if (!content.ok())
        return QCoreApplication::translate("JobFile", "%1: could not be read (%2)").arg(path, content.error);
    if (content.longer)
        return QCoreApplication::translate("JobFile", "%1: longer than a job file can be (%2 KiB)").arg(path).arg(LargestJobFile / 1024);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content.bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("JobFile", "%1: no JSON at byte %2 (%3)").arg(path).arg(error.offset).arg(error.errorString());
    if (!document.isObject())
        return QCoreApplication::translate("JobFile", "%1: a job is one JSON object").arg(path);
    // Taken from the absolute path, so that a job given as jobs/a.json and started in /work finds
    // "chip.bin" as /work/jobs/chip.bin.
    const QDir base = QFileInfo(path).absoluteDir();
    const QJsonObject object = document.object();
    // Reset only here: after an earlier error the caller's job is unchanged, after a later one it
    // may be partly filled and must not be used.
    job = JobFile();
    // QJsonObject hands out its keys sorted, so options follow that order and not the one in the
    // file.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = it.key();
        // Handled before the lookup, as "serial" is not in TopKeys and would be reported as
        // unknown.
        if (name == QLatin1String("serial")) {
            if (!it.value().isObject())
                return QCoreApplication::translate("JobFile", "%1: \"serial\" must be an object").arg(path);
            const QJsonObject serial = it.value().toObject();
            for (auto entry = serial.begin(); entry != serial.end(); ++entry) {
                const Key *key = find(SerialKeys, entry.key());
                if (!key)
                    return QCoreApplication::translate("JobFile", "%1: unknown key \"serial.%2\"").arg(path, entry.key());
                if (tooLargeForJson(entry.value(), key->type))
                    return tooLargeText(path, QStringLiteral("serial.") + entry.key());
                const std::optional<QString> value = valueText(entry.value(), key->type, base);
                if (!value)
                    return QCoreApplication::translate("JobFile", "%1: \"serial.%2\" must be %3").arg(path, entry.key(), typeName(key->type));
                // Stored with its value in all cases, which fits as SerialKeys holds no flags. A
                // flag added there would need the treatment the top keys get below.
                job.options.append({QLatin1String(key->option), *value});
            }
            continue;
        }
        const Key *key = find(TopKeys, name);
        if (!key)
            return QCoreApplication::translate("JobFile", "%1: unknown key \"%2\"").arg(path, name);
        // Has to come before valueText(), which would refuse a list as a text.
        if (name == QLatin1String("ports")) {
            // A single port is wrapped, so "COM3" is read like ["COM3"]. An empty list passes and
            // leaves job.ports empty.
            const QJsonArray ports = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
            for (const QJsonValue &port : ports) {
                if (!port.isString() || port.toString().isEmpty())
                    return QCoreApplication::translate("JobFile", "%1: \"ports\" must be a port or a list of ports").arg(path);
                job.ports.append(port.toString());
            }
            continue;
        }
        if (tooLargeForJson(it.value(), key->type))
            return tooLargeText(path, name);
        const std::optional<QString> value = valueText(it.value(), key->type, base);
        if (!value)
            return QCoreApplication::translate("JobFile", "%1: \"%2\" must be %3").arg(path, name, typeName(key->type));
        // The operation and the image have no option name and are kept apart for the end of the
        // command line. A flag set to true is stored without a value, and one set to false is
        // dropped as if its key were missing.
        if (name == QLatin1String("operation"))
            job.operation = *value;
        else if (name == QLatin1String("image"))
            job.operand = *value;
        else if (key->type != Type::Flag)
            job.options.append({QLatin1String(key->option), *value});
        else if (!value->isEmpty())
            job.options.append({QLatin1String(key->option), std::nullopt});
    }
    // Also catches an operation given as an empty text. Whether the name is a known one is not
    // checked here.
    if (job.operation.isEmpty())
        return QCoreApplication::translate("JobFile", "%1: no \"operation\" given").arg(path);
    return std::nullopt;
}

// Options come first, then the ports, the operation and its file: --format=raw --port=COM3
// --port=COM4 program a.bin.
QStringList JobFile::arguments(const QStringList &overridden) const
{
    QStringList arguments;
    for (const Option &option : options) {
        // The names are compared without their dashes, as the tables spell them: "serial-at", not
        // "--serial-at".
        if (overridden.contains(option.name))
            continue;
        // Name and value form one argument, so a value that begins with a dash is not taken for
        // another option. An empty text still gives "--name=".
        arguments.append(QStringLiteral("--") + option.name + (option.value ? QStringLiteral("=") + *option.value : QString()));
    }
    // Either name replaces the job's whole port list; the two lists are not merged.
    if (!overridden.contains(QStringLiteral("port")) && !overridden.contains(QStringLiteral("ports"))) {
        for (const QString &port : ports)
            arguments.append(QStringLiteral("--port=") + port);
    }
    arguments.append(operation);
    if (!operand.isEmpty())
        arguments.append(operand);
    return arguments;
}
