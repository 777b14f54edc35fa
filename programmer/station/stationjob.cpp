/*
 * Holds a job as the JSON object of its file and works out everything else from that object on
 * demand. A table ties the panel's fields to their keys, and text() and setText() read and write
 * through it, with the serial number fields in an object nested inside the job. File names pass
 * through resolved(), so they follow the folder that load(), save() or setFolder() set last.
 * problems() draws on the other methods to judge the whole job, and it reads the image and the
 * serial state file from disk again on each call.
 */
#include "station/stationjob.h"

#include "formats/imagefile.h"
#include "formats/imageformat.h"
#include "production/jobfile.h"
#include "production/productionrecords.h"
#include "production/recordurl.h"
#include "production/serialnumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// The presence of this key alone makes hasSerials() true, so setText() takes it away together with
// the last serial field.
constexpr char SerialKey[] = "serial";
// An array rather than a pointer, because chipName() takes its length from sizeof.
constexpr char DevicePrefix[] = "Device : ";
constexpr char AdapterSeparator[] = " / Adapter : ";
// Whole numbers up to this stay JSON numbers; larger ones are kept as text,
// which a JSON number would round.
constexpr quint64 ExactNumbers = quint64(1) << 53;
// A raw file larger than this is no chip image.
constexpr qint64 LargestImageFile = 16 * 1024 * 1024;

// Says where a field sits in the job and how its text is stored there.
struct FieldKey
{
    // With serial set, the key is looked up in the nested serial object instead of the job itself;
    // with number set, plain decimal text is written as a JSON number.
    StationJob::Field field;
    const char *key;
    bool serial;
    bool number;
};

// Ports has no row on purpose, as it is a list and not one value. A new field needs a row here, or
// text() and setText() would treat it as the ports.
constexpr FieldKey FieldKeys[] = {
    {StationJob::Field::Chip, "chip", false, false},
    {StationJob::Field::Image, "image", false, false},
    {StationJob::Field::Format, "format", false, false},
    {StationJob::Field::Verify, "verify", false, false},
    {StationJob::Field::Backup, "backup", false, false},
    {StationJob::Field::Log, "log", false, false},
    {StationJob::Field::Record, "record", false, false},
    {StationJob::Field::SerialAt, "at", true, true},
    {StationJob::Field::SerialWidth, "width", true, true},
    {StationJob::Field::SerialEncoding, "encoding", true, false},
    {StationJob::Field::SerialState, "state", true, false},
    {StationJob::Field::SerialStart, "start", true, true},
    {StationJob::Field::SerialStep, "step", true, true},
};

// Null means the field is Ports, and callers must test for that before using the row.
const FieldKey *keyOf(StationJob::Field field)
{
    for (const FieldKey &key : FieldKeys) {
        if (key.field == field)
            return &key;
    }
    return nullptr;
}

// Numbers go through a whole number because QString::number() on a double would write 1234567 as
// 1.23457e+06. A fraction is cut off, and a value that is neither number nor text gives an empty
// string.
QString valueText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return value.toString();
}

} // namespace

// A new job names its operation from the start, since load() takes no operation but "program".
StationJob::StationJob()
{
    m_object.insert(QStringLiteral("operation"), QStringLiteral("program"));
}

// Cuts the name out from between the two markers, so a label must hold both, in this order. The
// prefix has 9 characters and sizeof counts its closing zero too, so with the prefix at the start
// of the label the name begins at 0 + 10 - 1 = 9.
QString StationJob::chipName(const DeviceEntry &entry)
{
    const QString label = QString::fromLatin1(entry.label);
    const qsizetype start = label.indexOf(QLatin1String(DevicePrefix)) + qsizetype(sizeof DevicePrefix) - 1;
    return label.mid(start, label.indexOf(QLatin1String(AdapterSeparator)) - start);
}

// The caller's job is replaced only in the last step, so a refused or unreadable file leaves it as
// it was.
std::optional<QString> StationJob::load(const QString &path, StationJob &job)
{
    // The same reader as veltra-cli run: what it refuses, the station refuses.
    JobFile parsed;
    if (const auto problem = JobFile::read(path, parsed))
        return problem;
    if (parsed.operation != QLatin1String("program"))
        return QCoreApplication::translate("StationJob", "%1: the station programs chips; this job is a \"%2\" job").arg(path, parsed.operation);
    // The file is read a second time for its raw JSON: the parsed form serves only for the checks,
    // while the raw object keeps keys that the panel does not know.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("StationJob", "%1: could not be read (%2)").arg(path, file.errorString());
    StationJob loaded;
    loaded.m_object = QJsonDocument::fromJson(file.readAll()).object();
    loaded.m_folder = QFileInfo(path).absolutePath();
    loaded.m_path = path;
    job = loaded;
    return std::nullopt;
}

// The content becomes the file at path only with commit(), so a failure before that leaves the old
// file standing and this job's path and folder unchanged.
std::optional<QString> StationJob::save(const QString &path)
{
    // File names stay as the user typed them: relative ones count from the
    // job file's folder, which may now be another one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("StationJob", "%1: could not be written (%2)").arg(path, file.errorString());
    const QByteArray content = QJsonDocument(m_object).toJson(QJsonDocument::Indented);
    if (file.write(content) != content.size() || !file.commit())
        return QCoreApplication::translate("StationJob", "%1: could not be written (%2)").arg(path, file.errorString());
    // Changed only after the commit. From here on "chip.bin" means the file beside the new job
    // file, so problems() may judge the same names differently after a save to another folder.
    m_folder = QFileInfo(path).absolutePath();
    m_path = path;
    return std::nullopt;
}

// A key that is not there reads as empty text, which the other methods take as "not set" and
// answer with a default or a problem.
QString StationJob::text(Field field) const
{
    const FieldKey *key = keyOf(field);
    if (!key)
        return ports().join(QLatin1Char(' '));
    const QJsonObject object = key->serial ? m_object.value(QLatin1String(SerialKey)).toObject() : m_object;
    return valueText(object.value(QLatin1String(key->key)));
}

// Changes a copy of the object and puts it back at the end, because a nested QJsonObject is handed
// out by value.
void StationJob::setText(Field field, const QString &value)
{
    const FieldKey *key = keyOf(field);
    if (!key) {
        // Mirrors the join in text(); a port name therefore cannot contain a space here.
        setPorts(value.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return;
    }
    QJsonObject object = key->serial ? m_object.value(QLatin1String(SerialKey)).toObject() : m_object;
    const QString name = QLatin1String(key->key);
    const QString trimmed = value.trimmed();
    bool decimal = false;
    const quint64 number = trimmed.toULongLong(&decimal);
    // Blank text removes the key, so that the default applies again. A number is stored as a JSON
    // number only if it would read back exactly as typed: "500" becomes 500, while "0x1F4" and
    // "007" stay text. Other fields keep their outer blanks, which may belong to a file name.
    if (trimmed.isEmpty())
        object.remove(name);
    else if (key->number && decimal && number < ExactNumbers && trimmed == QString::number(number))
        object.insert(name, double(number));
    else
        object.insert(name, key->number ? trimmed : value);
    // An emptied serial object is removed altogether; left behind, it would keep hasSerials() true
    // and problems() would go on asking for an offset and a state file.
    if (!key->serial)
        m_object = object;
    else if (object.isEmpty())
        m_object.remove(QLatin1String(SerialKey));
    else
        m_object.insert(QLatin1String(SerialKey), object);
}

// The job file may name one port as a string or several as an array. toArray() gives an empty
// array for a string, so the two branches never both add ports.
QStringList StationJob::ports() const
{
    const QJsonValue value = m_object.value(QStringLiteral("ports"));
    QStringList ports;
    if (value.isString())
        ports << value.toString();
    for (const QJsonValue &port : value.toArray())
        ports << port.toString();
    return ports;
}

// Writes an array even for a single port, so a job that held a string changes form here.
void StationJob::setPorts(const QStringList &ports)
{
    if (ports.isEmpty())
        m_object.remove(QStringLiteral("ports"));
    else
        m_object.insert(QStringLiteral("ports"), QJsonArray::fromStringList(ports));
}

// An empty name stays empty; joined to the folder it would become the folder itself and pass for
// something that exists. An absolute name is kept, and "../img/a.bin" counted from "/work/jobs"
// gives "/work/img/a.bin".
QString StationJob::resolved(const QString &name) const
{
    if (name.isEmpty())
        return name;
    return QDir::cleanPath(QDir(m_folder.isEmpty() ? QDir::currentPath() : m_folder).absoluteFilePath(name));
}

// The first catalogue entry with a matching name wins, whatever the case of the letters. The
// pointer leads into the catalogue, so the caller must not delete it.
const DeviceEntry *StationJob::chip() const
{
    const QString wanted = text(Field::Chip).trimmed();
    if (wanted.isEmpty())
        return nullptr;
    for (const DeviceEntry &entry : DeviceCatalogue::Devices) {
        // The caption is compared without its ampersands, which mark shortcut letters and are not
        // part of what a user types.
        const QStringList names{QString::fromLatin1(entry.caption).remove(QLatin1Char('&')), chipName(entry), QString::fromLatin1(entry.menuName)};
        for (const QString &candidate : names) {
            if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
                return &entry;
        }
    }
    return nullptr;
}

bool StationJob::hasSerials() const
{
    return m_object.contains(QLatin1String(SerialKey));
}

// Only looks ahead: no number is reserved and the state file is not changed, so asking twice gives
// the same answer while the file stays the same.
std::optional<quint64> StationJob::nextSerial() const
{
    if (!hasSerials() || hasRecord())
        return std::nullopt;
    const QString state = text(Field::SerialState);
    if (!state.isEmpty()) {
        QFile file(resolved(state));
        // A state file that cannot be opened, or is 1 MiB or larger, is passed over and the start
        // value answers instead.
        if (file.open(QIODevice::ReadOnly) && file.size() < 1024 * 1024) {
            const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
            // A number handed back goes out again before any new one, the
            // smallest first.
            std::optional<quint64> returned;
            // With 12 and 9 handed back and 15 as the next new number, the answer is 9.
            for (const QJsonValue &value : object.value(QStringLiteral("returned")).toArray()) {
                const auto number = SerialEncodings::parseNumber(valueText(value));
                if (number && (!returned || *number < *returned))
                    returned = number;
            }
            if (returned)
                return returned;
            if (const auto number = SerialEncodings::parseNumber(valueText(object.value(QStringLiteral("next")))))
                return number;
        }
    }
    // Without a start the numbers begin at 1; a start that is no number gives nothing rather than
    // 1.
    const QString start = text(Field::SerialStart);
    return start.isEmpty() ? std::optional<quint64>(1) : SerialEncodings::parseNumber(start);
}

// Width and encoding fall back to 4 bytes and big-endian, so 500 gives 00 00 01 F4. The offset has
// no default.
std::optional<QByteArray> StationJob::serialBytes(quint64 number) const
{
    const auto at = SerialEncodings::parseNumber(text(Field::SerialAt));
    const QString widthText = text(Field::SerialWidth);
    const auto width = widthText.isEmpty() ? std::optional<quint64>(4) : SerialEncodings::parseNumber(widthText);
    const QString encodingText = text(Field::SerialEncoding);
    const auto encoding = encodingText.isEmpty() ? std::optional<SerialEncoding>(SerialEncoding::BigEndian) : SerialEncodings::fromName(encodingText);
    // The width's range is tested while it is still 64 bits wide, before the cast to int below
    // could cut it.
    if (!at || !width || *width < 1 || *width > quint64(SerialLayout::MaxWidth) || !encoding)
        return std::nullopt;
    SerialLayout layout;
    layout.offset = qint64(*at);
    layout.width = int(*width);
    layout.encoding = *encoding;
    return layout.encode(number);
}

// Each field holds one reason, and a later insert for the same field replaces the earlier one, so
// the order of the checks decides which reason is shown.
QMap<StationJob::Field, QString> StationJob::problems() const
{
    QMap<Field, QString> found;
    // Stays null for an unknown chip; the checks that need the chip's size are then left out, and
    // the rest still run.
    const DeviceEntry *entry = chip();
    if (text(Field::Chip).trimmed().isEmpty())
        found.insert(Field::Chip, QCoreApplication::translate("StationJob", "Choose the chip."));
    else if (!entry)
        found.insert(Field::Chip, QCoreApplication::translate("StationJob", "No such chip."));

    const QString formatText = text(Field::Format);
    const auto format = formatText.isEmpty() ? std::optional<ImageFormat>(ImageFormat::Raw) : ImageFormats::fromName(formatText);
    if (!format)
        found.insert(Field::Format, QCoreApplication::translate("StationJob", "Takes raw, ihex or srec."));
    const QString image = text(Field::Image);
    if (image.isEmpty()) {
        found.insert(Field::Image, QCoreApplication::translate("StationJob", "Choose the image file."));
    } else if (!QFileInfo(resolved(image)).isFile()) {
        found.insert(Field::Image, QCoreApplication::translate("StationJob", "No such file."));
    } else if (format) {
        // Read again at every keystroke: a file far larger than any chip is not read whole.
        const ImageReadResult read = ImageFile::read(resolved(image), *format, entry ? entry->imageSize : -1,
                                                     ImageBuilder::GapWording::Programmed, LargestImageFile);
        // A size that differs from the chip's is let through when the job file says "yes": true, a
        // key that has no field in the panel.
        if (!read.ok())
            found.insert(Field::Image, read.error->message());
        else if (entry && read.bytes.size() != entry->imageSize && !m_object.value(QStringLiteral("yes")).toBool())
            found.insert(Field::Image, QCoreApplication::translate("StationJob", "%1 bytes; the chip holds %2.").arg(read.bytes.size()).arg(entry->imageSize));
    }

    const QString verify = text(Field::Verify);
    if (!verify.isEmpty() && verify != QLatin1String("box") && verify != QLatin1String("read-back") && verify != QLatin1String("none"))
        found.insert(Field::Verify, QCoreApplication::translate("StationJob", "Takes box, read-back or none."));

    // A backup folder that does not exist yet is no problem; only something else standing under
    // that name is.
    const QString backup = text(Field::Backup);
    if (!backup.isEmpty() && QFileInfo::exists(resolved(backup)) && !QFileInfo(resolved(backup)).isDir())
        found.insert(Field::Backup, QCoreApplication::translate("StationJob", "Not a folder."));

    // The log itself may still be missing, but the folder it goes into must be there.
    const QString log = text(Field::Log);
    if (!log.isEmpty()) {
        const QFileInfo info(resolved(log));
        if (info.exists() && !info.isFile())
            found.insert(Field::Log, QCoreApplication::translate("StationJob", "Not a file."));
        else if (!info.absoluteDir().exists())
            found.insert(Field::Log, QCoreApplication::translate("StationJob", "No such folder."));
    }

    // The record takes the place of the log and the state file, as on the
    // command line.
    if (hasRecord()) {
        QString problem;
        // clashOf() is asked twice, each time with the other name left empty, so that the message
        // can tell which of the two stands against the record.
        if (!RecordUrl::parse(text(Field::Record).trimmed(), &problem))
            found.insert(Field::Record, QCoreApplication::translate("StationJob", "Not a record: %1.").arg(problem));
        else if (ProductionRecords::clashOf(text(Field::Record), text(Field::SerialState), QString()) != ProductionRecords::Clash::None)
            found.insert(Field::Record, QCoreApplication::translate("StationJob", "The record and the serial state file cannot go together: the record keeps the serial numbers."));
        else if (ProductionRecords::clashOf(text(Field::Record), QString(), log) != ProductionRecords::Clash::None)
            found.insert(Field::Record, QCoreApplication::translate("StationJob", "The record and the log file cannot go together: the record keeps the chips' results."));
    }

    if (hasSerials()) {
        // Empty fields pass here, since all but the offset may be left out; the offset is asked
        // for next.
        for (const Field field : {Field::SerialAt, Field::SerialWidth, Field::SerialStart, Field::SerialStep}) {
            const QString value = text(field);
            if (!value.isEmpty() && !SerialEncodings::parseNumber(value))
                found.insert(field, QCoreApplication::translate("StationJob", "No number (decimal, or hexadecimal after 0x)."));
        }
        if (text(Field::SerialAt).isEmpty())
            found.insert(Field::SerialAt, QCoreApplication::translate("StationJob", "Serial numbers need the offset."));
        if (text(Field::SerialState).isEmpty() && !hasRecord())
            found.insert(Field::SerialState, QCoreApplication::translate("StationJob", "Serial numbers need a state file."));
        else if (QFileInfo::exists(resolved(text(Field::SerialState))) && !QFileInfo(resolved(text(Field::SerialState))).isFile())
            found.insert(Field::SerialState, QCoreApplication::translate("StationJob", "Not a file."));
        const QString widthText = text(Field::SerialWidth);
        const auto width = widthText.isEmpty() ? std::optional<quint64>(4) : SerialEncodings::parseNumber(widthText);
        // Text that is no number leaves width empty, so the reason given above for it is kept.
        if (width && (*width < 1 || *width > quint64(SerialLayout::MaxWidth)))
            found.insert(Field::SerialWidth, QCoreApplication::translate("StationJob", "Takes 1 to %1 bytes.").arg(SerialLayout::MaxWidth));
        const QString encodingText = text(Field::SerialEncoding);
        if (!encodingText.isEmpty() && !SerialEncodings::fromName(encodingText))
            found.insert(Field::SerialEncoding, QCoreApplication::translate("StationJob", "Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex."));
        // A step of 0 would give every chip the same number.
        const QString stepText = text(Field::SerialStep);
        if (!stepText.isEmpty() && SerialEncodings::parseNumber(stepText) == std::optional<quint64>(0))
            found.insert(Field::SerialStep, QCoreApplication::translate("StationJob", "The step cannot be 0."));
        if (verify == QLatin1String("none"))
            found.insert(Field::Verify, QCoreApplication::translate("StationJob", "A serial number is used up only by a verified chip."));
        // The values below are dereferenced without a test of their own. That holds only because a
        // missing or unreadable offset, width or encoding has put its field into found by now.
        if (!found.contains(Field::SerialAt) && !found.contains(Field::SerialWidth) && !found.contains(Field::SerialEncoding) && entry) {
            SerialLayout layout;
            layout.offset = qint64(*SerialEncodings::parseNumber(text(Field::SerialAt)));
            layout.width = int(*width);
            if (!encodingText.isEmpty())
                layout.encoding = *SerialEncodings::fromName(encodingText);
            // A layout that does not suit the chip is reported at the offset, a number too large
            // for it at the start, even when that number came from the state file. One big-endian
            // byte ends at 255, so a next number of 256 is reported.
            if (const auto problem = layout.problemFor(entry->imageSize))
                found.insert(Field::SerialAt, *problem);
            else if (const auto next = nextSerial(); next && !layout.fits(*next))
                found.insert(Field::SerialStart, QCoreApplication::translate("StationJob", "%1 does not fit (largest %2).").arg(*next).arg(layout.largest()));
        }
    }

    if (ports().isEmpty())
        found.insert(Field::Ports, QCoreApplication::translate("StationJob", "Tick at least one box."));
    return found;
}
