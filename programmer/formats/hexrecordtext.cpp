/*
 * Turns the hex digits of a record line into bytes and words the faults found there. decode()
 * stops at the first bad character and names its column; the small text helpers give characters,
 * addresses and byte values one look in messages.
 */
#include "formats/hexrecordtext.h"

#include "formats/hexdigits.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

FormatError badCharacter(char c, qint64 line, qint64 column)
{
    return FormatError::at(line, column,
                           QCoreApplication::translate("ImageFormats", "%1 is not a hex digit").arg(HexRecordText::describeCharacter(c)));
}

// Index of the first character of the pair at `pair` that is not a hex digit.
qint64 badIndex(QByteArrayView digits, qint64 pair)
{
    // Called only for a pair known to be bad, so a good first digit means the second is at fault.
    return HexDigits::value(digits[2 * pair]) < 0 ? 2 * pair : 2 * pair + 1;
}

QString twoDigits(unsigned value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<FormatError> HexRecordText::decode(QByteArrayView digits, qint64 line, qint64 column,
                                                 RecordBytes &out)
{
    const char *text = digits.data();
    const qint64 pairs = digits.size() / 2;
    // Pairs beyond Capacity are still checked and counted but not stored: 300 pairs give count 300
    // and 264 bytes, so count must be checked before it is used to index bytes.
    const qint64 kept = std::min(pairs, RecordBytes::Capacity);
    for (qint64 i = 0; i < pairs; ++i) {
        const int high = HexDigits::value(text[2 * i]);
        const int low = HexDigits::value(text[2 * i + 1]);
        // A bad digit is -1, and its sign bit survives the OR, so one test covers both digits.
        if ((high | low) < 0) {
            const qint64 index = badIndex(digits, i);
            return badCharacter(text[index], line, column + index);
        }
        if (i < kept)
            out.bytes[static_cast<size_t>(i)] = static_cast<unsigned char>(high << 4 | low);
    }
    out.count = pairs;
    if (digits.size() % 2 == 0)
        return std::nullopt;
    // A bad last character is reported ahead of the odd count: "12G" starting at column 10 names
    // column 12.
    const qint64 last = digits.size() - 1;
    if (HexDigits::value(text[last]) < 0)
        return badCharacter(text[last], line, column + last);
    return FormatError::at(line, column + last,
                           QCoreApplication::translate("ImageFormats", "odd number of hex digits (%1)").arg(digits.size()));
}

QString HexRecordText::describeCharacter(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // The unsigned code keeps bytes from 80h up out of the printable range; a space is shown by
    // its code too, as it would be hard to see in quotes.
    if (code > 0x20 && code < 0x7f)
        return QStringLiteral("'%1'").arg(QLatin1Char(c));
    return QCoreApplication::translate("ImageFormats", "character 0x") + twoDigits(code);
}

QString HexRecordText::address(qint64 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

QString HexRecordText::byteValue(unsigned value)
{
    return twoDigits(value) + QLatin1Char('h');
}
