/*
 * Turns typed text into an offset inside the data: Parse takes off a sign and applies it to the
 * current offset, and ParseNumber reads the digits and chooses their base.
 */
#include "editor/core/offsetparser.h"

#include <limits>

OffsetParser::Result OffsetParser::Parse(const QString &text, qint64 currentOffset, qint64 length)
{
    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return {Error::Empty, 0};
    const QChar sign = rest.front();
    const bool relative = sign == u'+' || sign == u'-';
    if (relative)
        rest = rest.sliced(1).trimmed();
    qint64 value = 0;
    if (!ParseNumber(rest, value))
        return {Error::NotANumber, 0};
    // Both sides are at most qint64's maximum, so neither sum overflows.
    const qint64 offset = !relative ? value : sign == u'+' ? currentOffset + value : currentOffset - value;
    if (offset < 0 || offset >= length)
        return {Error::OutOfRange, 0};
    return {Error::None, offset};
}

// A number too large for any file counts as not a number.
bool OffsetParser::ParseNumber(QStringView text, qint64 &value)
{
    int base = 10;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.sliced(2);
    } else if (text.endsWith(u'h', Qt::CaseInsensitive)) {
        base = 16;
        text.chop(1);
    }
    // toLongLong would itself take a sign, surrounding blanks or a second "0x", so forms such as
    // "0x-5", "1F0 h" and "0x0x10" are turned away first.
    if (text.isEmpty() || !text.front().isLetterOrNumber() || text.back().isSpace()
        || (base == 16 && text.startsWith(u"0x", Qt::CaseInsensitive)))
        return false;
    bool ok = false;
    value = text.toLongLong(&ok, base);
    // The limit of half the maximum leaves callers room to add an offset.
    return ok && value >= 0 && value < std::numeric_limits<qint64>::max() / 2;
}
