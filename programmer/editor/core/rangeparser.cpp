/*
 * Reads two typed values into a selection range. Parse splits the text, takes the first part as an
 * offset and the second as a plain number, reduces both kinds of answer to an inclusive last
 * offset, and checks that before it converts to positions.
 */
#include "editor/core/rangeparser.h"

#include "editor/core/byteposition.h"
#include "editor/core/offsetparser.h"
#include "editor/core/offsettext.h"

#include <QRegularExpression>

namespace {

// The message must not be empty, because Result::ok() goes by that alone.
RangeParser::Result Failed(const QString &problem)
{
    return {problem, {}};
}

} // namespace

QString RangeParser::Prompt()
{
    return tr("Select from offset, then to offset or for a length (\"0x100 0x1FF\", \"256, 16\"):");
}

QStringList RangeParser::Kinds()
{
    return {tr("Start and end"), tr("Start and length")};
}

RangeParser::Result RangeParser::Parse(const QString &text, Second second, qint64 currentOffset, qint64 length,
                                       bool hexOffsets)
{
    // Blanks separate too, so a sign must touch its number: "+ 16 32" makes three parts and is
    // refused.
    static const QRegularExpression Separator(QStringLiteral("\\s*(?:,|\\.\\.|\\s)\\s*"));
    const QStringList parts = text.trimmed().split(Separator, Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return Failed(tr("Type a start and an %1, such as \"0x100 0x1FF\".")
                    .arg(second == Second::End ? tr("end") : tr("length")));
    const OffsetParser::Result start = OffsetParser::Parse(parts.at(0), currentOffset, length);
    if (!start.ok())
        return Failed(tr("The start \"%1\" is not an offset inside the document.").arg(parts.at(0)));
    qint64 value = 0;
    if (!OffsetParser::ParseNumber(parts.at(1), value))
        return Failed(tr("\"%1\" is not a number.").arg(parts.at(1)));
    // From start 256, a length of 16 gives last 271, and an end of 0x1FF gives last 511.
    const qint64 last = second == Second::End ? value : start.offset + value - 1;
    // Tested before the order of the ends, since a length of 0 puts last just before the start and
    // would get the wrong message.
    if (second == Second::Length && value < 1)
        return Failed(tr("A length of at least one byte is needed."));
    if (last < start.offset)
        return Failed(tr("The end lies before the start."));
    if (last >= length)
        return Failed(tr("The range runs past the end of the document (offset %1).")
                          .arg(OffsetText::Offset(length - 1, hexOffsets)));
    return {QString(), {ByteOffset(start.offset).position().value(), last - start.offset + 1}};
}
