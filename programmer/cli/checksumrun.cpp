/*
 * Computes a checksum over a range of an image file, reports it as text or JSON, and on request
 * stores it in a copy or in the image itself. Run() drives it: Prepare() turns the option strings
 * into checked members, the calculator fills m_value, WriteResult() runs if an offset was
 * accepted, and Succeed() reports. The helpers return a message on failure and nothing on success,
 * and Run() passes the first message to Fail(). The later steps trust the members without checking
 * them again, so Prepare() has to come first.
 */
#include "cli/checksumrun.h"

#include "cli/fileclash.h"
#include "cli/terminal.h"
#include "formats/imagefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QJsonDocument>

namespace {

constexpr char ProgramName[] = "veltra-cli";

// "0x1F0", "1F0h" or "496".
std::optional<qint64> Number(QString text)
{
    text = text.trimmed();
    int base = 10;
    // The prefix is tested before the suffix, so "0x1Fh" keeps its h and is refused. Without
    // either mark the text is decimal: "496" gives 496, and "1F0" is refused.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text = text.mid(2);
        base = 16;
    } else if (text.endsWith(u'h', Qt::CaseInsensitive)) {
        text.chop(1);
        base = 16;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, base);
    // The sign is looked for after the prefix is gone, which also refuses "0x-5", "+5" and "-0".
    // Callers can count on a value of 0 or more and need to check upper limits only.
    if (!ok || value < 0 || text.startsWith(u'+') || text.startsWith(u'-'))
        return std::nullopt;
    return value;
}

QString Hex(qint64 value)
{
    // Only the digits are put in upper case, so the prefix keeps its small x: 496 gives "0x1F0".
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

} // namespace

// The format is looked up in m_options because the parameter has already been moved from; this
// needs m_options declared before m_format in the class. A format name that is not recognised
// falls back to Raw.
ChecksumRun::ChecksumRun(CliOptions options)
    : m_options(std::move(options))
    , m_format(ImageFormats::fromName(m_options.format).value_or(ImageFormat::Raw))
{
}

int ChecksumRun::Run()
{
    if (const auto problem = Prepare())
        return Fail(*problem);
    ChecksumCalculator calculator(m_definition);
    // sliced() requires a start and length inside the array; ParseRange() has made sure that 0 <=
    // m_start <= m_end <= size. The end is exclusive.
    calculator.Add(QByteArrayView(m_image.bytes).sliced(m_start, m_end - m_start));
    m_value = calculator.Value();
    // ParseWrite() sets the offset only once all its checks have passed, and never to a negative
    // value, so 0 or more means a write was asked for and accepted.
    if (m_writeAt >= 0) {
        if (const auto problem = WriteResult())
            return Fail(*problem);
    }
    return Succeed();
}

// The options first, then the image, then what depends on its size.
std::optional<QString> ChecksumRun::Prepare()
{
    // The definition needs no image, so a mistake in it is reported before the file is read.
    // ParseWrite() comes last because it uses the result size from the definition, the image size
    // and the range.
    if (const auto problem = ParseDefinition())
        return problem;
    if (const auto problem = ReadImage())
        return problem;
    if (const auto problem = ParseRange())
        return problem;
    return ParseWrite();
}

std::optional<QString> ChecksumRun::ReadImage()
{
    const QString &path = m_options.file;
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("ChecksumRun", "%1: is a folder").arg(path);
    m_image = ImageFile::read(path, m_format, -1, ImageBuilder::GapWording::NotInFile);
    if (!m_image.ok())
        return QStringLiteral("%1: %2").arg(path, m_image.error->message());
    // Warnings do not stop the run. They go to standard error, which leaves standard output to the
    // result or the image.
    for (const QString &warning : m_image.warnings)
        Terminal::WriteError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), warning));
    return std::nullopt;
}

std::optional<QString> ChecksumRun::ParseDefinition()
{
    if (m_options.algo.isEmpty())
        return QCoreApplication::translate("ChecksumRun", "checksum: no algorithm given (--algo NAME)");
    const bool custom = m_options.algo.compare(QLatin1String("crc"), Qt::CaseInsensitive) == 0;
    // Remembers whether any parameter of a custom CRC was given, so that a named algorithm can
    // refuse them instead of silently ignoring them.
    const bool parameters = !m_options.width.isEmpty() || !m_options.poly.isEmpty() || !m_options.init.isEmpty()
                            || !m_options.xorout.isEmpty() || m_options.refin || m_options.refout;
    if (!custom) {
        const std::optional<ChecksumDefinition> named = ChecksumDefinition::Named(m_options.algo);
        if (!named)
            return QCoreApplication::translate("ChecksumRun", "checksum: unknown algorithm '%1' (one of %2)")
                .arg(m_options.algo, ChecksumDefinition::Names().join(QLatin1String(", ")));
        if (parameters)
            return QCoreApplication::translate("ChecksumRun", "checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc");
        m_definition = *named;
        return std::nullopt;
    }
    if (m_options.width.isEmpty() || m_options.poly.isEmpty())
        return QCoreApplication::translate("ChecksumRun", "checksum: --algo=crc needs --width and --poly");
    const std::optional<qint64> width = Number(m_options.width);
    const std::optional<qint64> poly = Number(m_options.poly);
    // An option left out becomes an optional that holds 0, not an empty one; empty is kept for
    // text that Number() could not read.
    const std::optional<qint64> init = m_options.init.isEmpty() ? 0 : Number(m_options.init);
    const std::optional<qint64> xorout = m_options.xorout.isEmpty() ? 0 : Number(m_options.xorout);
    // These limits must hold before the casts below, which would otherwise drop the high bits:
    // 0x100000000 would turn into 0.
    if (!width || !poly || !init || !xorout || *width > 32 || *poly > 0xFFFFFFFF || *init > 0xFFFFFFFF
        || *xorout > 0xFFFFFFFF)
        return QCoreApplication::translate("ChecksumRun", "checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits");
    m_definition = {ChecksumDefinition::Kind::Crc, int(*width), quint32(*poly), quint32(*init),
                    m_options.refin, m_options.refout, quint32(*xorout)};
    // Whatever the limits above let through but the definition itself cannot accept comes back
    // here as a text; an empty text means it is usable.
    const QString problem = m_definition.Problem();
    if (!problem.isEmpty())
        return QCoreApplication::translate("ChecksumRun", "checksum: %1").arg(problem);
    return std::nullopt;
}

std::optional<QString> ChecksumRun::ParseRange()
{
    // Without --range the whole image is summed, even an empty one, where start and end are both
    // 0.
    const qint64 size = m_image.bytes.size();
    m_start = 0;
    m_end = size;
    if (m_options.range.isEmpty())
        return std::nullopt;
    // The split is at the first colon, so a second one lands in the end part and makes Number()
    // refuse it.
    const qsizetype colon = m_options.range.indexOf(u':');
    if (colon < 0)
        return QCoreApplication::translate("ChecksumRun", "checksum: --range takes START:END, not '%1'").arg(m_options.range);
    const QString start = m_options.range.left(colon);
    const QString end = m_options.range.mid(colon + 1);
    // Either side may be left out: for an image of 256 bytes, "0x10:" means 16 to 256 and ":0x10"
    // means 0 to 16.
    const std::optional<qint64> first = start.isEmpty() ? 0 : Number(start);
    const std::optional<qint64> last = end.isEmpty() ? size : Number(end);
    if (!first || !last)
        return QCoreApplication::translate("ChecksumRun", "checksum: --range takes START:END, not '%1'").arg(m_options.range);
    // An explicit range must hold at least one byte, so "0x10:0x10" is refused, and so is any
    // range on an empty image. The end may equal the size because it is exclusive.
    if (*first >= *last || *last > size)
        return QCoreApplication::translate("ChecksumRun", "checksum: the range %1:%2 is not inside the image of %3 bytes")
            .arg(Hex(*first), Hex(*last))
            .arg(size);
    m_start = *first;
    m_end = *last;
    return std::nullopt;
}

std::optional<QString> ChecksumRun::ParseWrite()
{
    if (m_options.writeAt.isEmpty()) {
        if (!m_options.order.isEmpty() || !m_options.output.isEmpty() || m_options.inPlace)
            return QCoreApplication::translate("ChecksumRun", "checksum: --order, --output and --in-place go with --write-at");
        return std::nullopt;
    }
    const std::optional<qint64> at = Number(m_options.writeAt);
    if (!at)
        return QCoreApplication::translate("ChecksumRun", "checksum: --write-at takes an offset, not '%1'").arg(m_options.writeAt);
    // Any case, as --format takes it.
    const QString order = m_options.order.toLower();
    // There is no default byte order; a missing --order fails here as well.
    if (order != QLatin1String("le") && order != QLatin1String("be"))
        return QCoreApplication::translate("ChecksumRun", "checksum: --write-at needs --order=le or --order=be");
    // With 256 bytes and a 4-byte result, offset 252 is the last that fits. If the image is
    // smaller than the result, the limit is negative and every offset is refused.
    const qint64 bytes = m_definition.ResultBytes();
    // Compared without adding to the offset, which may be as large as a qint64 goes.
    if (*at > m_image.bytes.size() - bytes)
        return QCoreApplication::translate("ChecksumRun", "checksum: the %1-byte result at %2 does not fit in the image of %3 bytes")
            .arg(bytes)
            .arg(Hex(*at))
            .arg(m_image.bytes.size());
    // A result inside its own range would change what it sums.
    if (*at < m_end && *at + bytes > m_start)
        return QCoreApplication::translate("ChecksumRun", "checksum: the result at %1 would lie inside the range it is computed over").arg(Hex(*at));
    // The two sides are equal when both options are given or neither is, so this demands exactly
    // one of them.
    if (m_options.inPlace == !m_options.output.isEmpty())
        return QCoreApplication::translate("ChecksumRun", "checksum: --write-at needs either --output=FILE or --in-place");
    m_target = m_options.inPlace ? m_options.file : m_options.output;
    // "-o -": the image goes to standard output, and the outcome to standard error.
    if (m_target == QLatin1String("-") && !m_options.inPlace && m_options.json)
        return QCoreApplication::translate("ChecksumRun", "checksum: '-o -' writes the image to standard output, where --json would write too");
    // Writing over FILE has to be asked for with --in-place, so an --output that clashes with the
    // input is refused. Standard output has no file to compare.
    if (!m_options.inPlace && m_target != QLatin1String("-")) {
        FileClash clash;
        clash.addInput(QStringLiteral("FILE"), m_options.file);
        clash.addOutput(QStringLiteral("--output"), m_options.output);
        if (const auto problem = clash.find())
            return QCoreApplication::translate("ChecksumRun", "checksum: %1 (use --in-place to write over FILE)").arg(*problem);
    }
    const QFileInfo target(m_target);
    if (m_target != QLatin1String("-") && target.exists() && !target.isFile())
        return QCoreApplication::translate("ChecksumRun", "checksum: %1: not a plain file").arg(m_target);
    // Set last, since a non-negative offset is what makes Run() write and Succeed() report the
    // write.
    m_writeAt = *at;
    m_littleEndian = order == QLatin1String("le");
    return std::nullopt;
}

std::optional<QString> ChecksumRun::WriteResult()
{
    const QByteArray result = m_definition.ResultInOrder(m_value, m_littleEndian);
    QByteArray image = m_image.bytes;
    // As many bytes are replaced as are put in, so the image keeps its size. The change is made to
    // a copy; m_image.bytes stays as it was read.
    image.replace(m_writeAt, result.size(), result);
    ImageWriteOptions options;
    // A text file keeps its holes; the result's bytes join what it gives.
    if (m_format != ImageFormat::Raw) {
        QList<ImageSpan> spans = m_image.given;
        spans.append({m_writeAt, m_writeAt + result.size()});
        std::sort(spans.begin(), spans.end(), [](const ImageSpan &a, const ImageSpan &b) { return a.start < b.start; });
        // With the spans sorted by start, each one either extends the last merged span or opens a
        // new one. Spans that merely touch are joined too: 0-16 and 32-48 with a 4-byte result at
        // 16 become 0-20 and 32-48.
        QList<ImageSpan> merged;
        for (const ImageSpan &span : spans) {
            if (!merged.isEmpty() && span.start <= merged.last().end)
                merged.last().end = std::max(merged.last().end, span.end);
            else
                merged.append(span);
        }
        options.spans = merged;
    }
    if (ToStandardOutput()) {
        if (!Terminal::WriteOutputBytes(ImageFile::encode(image, m_format, options)))
            return QCoreApplication::translate("ChecksumRun", "standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    QString error;
    if (!ImageFile::write(m_target, image, m_format, options, &error))
        return QStringLiteral("%1: %2").arg(m_target, error);
    return std::nullopt;
}

// Every failure ends here with the usage status, including images that cannot be read or written.
// With --json the message goes out twice, as a line on standard error and as an object on standard
// output.
int ChecksumRun::Fail(const QString &message)
{
    Terminal::WriteError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), message));
    if (m_options.json) {
        const QJsonObject json{{QStringLiteral("operation"), QStringLiteral("checksum")},
                               {QStringLiteral("result"), QStringLiteral("usage")},
                               {QStringLiteral("exit_status"), ExitStatus::Usage},
                               {QStringLiteral("message"), message}};
        Terminal::WriteOutput(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n');
    }
    return ExitStatus::Usage;
}

int ChecksumRun::Succeed()
{
    const QString value = m_definition.Format(m_value);
    QString text;
    if (m_options.json) {
        QJsonObject json{{QStringLiteral("operation"), QStringLiteral("checksum")},
                         {QStringLiteral("result"), QStringLiteral("ok")},
                         {QStringLiteral("exit_status"), ExitStatus::Success},
                         {QStringLiteral("file"), m_options.file},
                         {QStringLiteral("start"), double(m_start)},
                         {QStringLiteral("end"), double(m_end)},
                         {QStringLiteral("value"), value},
                         {QStringLiteral("definition"), m_definition.ToJson()}};
        if (m_writeAt >= 0) {
            json.insert(QStringLiteral("written_at"), double(m_writeAt));
            json.insert(QStringLiteral("order"), m_littleEndian ? QStringLiteral("le") : QStringLiteral("be"));
            json.insert(QStringLiteral("output"), m_target);
        }
        text = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n';
    } else {
        text = QCoreApplication::translate("ChecksumRun", "%1 over %2:%3: %4\n").arg(m_definition.Name(), Hex(m_start), Hex(m_end), value);
        if (m_writeAt >= 0)
            text += QCoreApplication::translate("ChecksumRun", "written at %1 (%2) to %3\n")
                        .arg(Hex(m_writeAt), m_littleEndian ? QStringLiteral("le") : QStringLiteral("be"), m_target);
    }
    // Standard output already carries the image, so the report moves to standard error. The text
    // is never JSON here, as ParseWrite() refuses --json with "-o -".
    if (ToStandardOutput()) {
        Terminal::WriteError(text.replace(QLatin1String("to -\n"), QLatin1String("to standard output\n")));
        return ExitStatus::Success;
    }
    // A report that cannot be written turns the exit status into a failure, even though a
    // requested image has already been written by then.
    return Terminal::WriteOutput(text) ? ExitStatus::Success : ExitStatus::Usage;
}

bool ChecksumRun::ToStandardOutput() const
{
    // The --in-place test matters for an input file that is itself named "-": it is then written
    // as a file, not to standard output.
    return m_writeAt >= 0 && !m_options.inPlace && m_target == QLatin1String("-");
}
