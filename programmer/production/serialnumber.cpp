/*
 * Converts serial numbers to and from the bytes a chip carries, and places those bytes in a copy
 * of its image. The largest number for a width and encoding is the limit that encoding checks
 * first; stamping then builds on encoding and on the check of width and offset. Bytes are worked
 * on with the most significant first, and the little-endian forms are that result reversed. One
 * name table serves both directions of the encoding names, and numbers typed by the user are
 * parsed here too.
 */
#include "production/serialnumber.h"

#include <algorithm>
#include <array>
#include <limits>

#include <QCoreApplication>

namespace {

struct EncodingName
{
    SerialEncoding encoding;
    const char *name;
};

// The array's size is written out: a new encoding needs its row here, and its case in the switches
// of largest(), encode() and decode().
constexpr std::array<EncodingName, 6> Names{{
    {SerialEncoding::BigEndian, "be"},
    {SerialEncoding::LittleEndian, "le"},
    {SerialEncoding::BcdBigEndian, "bcd-be"},
    {SerialEncoding::BcdLittleEndian, "bcd-le"},
    {SerialEncoding::AsciiDecimal, "ascii-dec"},
    {SerialEncoding::AsciiHex, "ascii-hex"},
}};

// base^digits - 1, or the largest quint64 where that would not fit.
quint64 allDigits(quint64 base, int digits)
{
    quint64 value = 1;
    for (int i = 0; i < digits; ++i) {
        // Tested before multiplying, as the product could wrap. Base 10 with 2 digits goes 1, 10,
        // 100 and gives 99; base 256 with 8 digits stops at 2^56 and returns the maximum, which is
        // exactly 256^8 - 1.
        if (value > std::numeric_limits<quint64>::max() / base)
            return std::numeric_limits<quint64>::max();
        value *= base;
    }
    return value - 1;
}

bool reversed(SerialEncoding encoding)
{
    return encoding == SerialEncoding::LittleEndian || encoding == SerialEncoding::BcdLittleEndian;
}

} // namespace

quint64 SerialLayout::largest() const
{
    switch (encoding) {
    case SerialEncoding::BigEndian:
    case SerialEncoding::LittleEndian: return allDigits(256, width);
    case SerialEncoding::BcdBigEndian:
    // Two digits a byte: width 4 holds 8 digits, up to 99999999.
    case SerialEncoding::BcdLittleEndian: return allDigits(10, 2 * width);
    case SerialEncoding::AsciiDecimal: return allDigits(10, width);
    case SerialEncoding::AsciiHex: return allDigits(16, width);
    }
    // Reached only by a value outside the enum; then no number but 0 fits.
    return 0;
}

std::optional<QByteArray> SerialLayout::encode(quint64 value) const
{
    // A number too large is refused, not cut: 256 in one binary byte would otherwise come out as
    // 0, the same as another chip's number.
    if (width < 1 || width > MaxWidth || !fits(value))
        return std::nullopt;
    QByteArray bytes(width, '\0');
    // Filled from the least significant end, then turned round where the
    // encoding puts that end first.
    for (int i = width - 1; i >= 0; --i) {
        switch (encoding) {
        case SerialEncoding::BigEndian:
        case SerialEncoding::LittleEndian:
            bytes[i] = char(value & 0xFF);
            value >>= 8;
            break;
        case SerialEncoding::BcdBigEndian:
        case SerialEncoding::BcdLittleEndian:
            // The last two decimal digits go into one byte, tens in the high half. 1234 in two
            // bytes gives 34h at the end, then 12h before it.
            bytes[i] = char((value % 10) | ((value / 10 % 10) << 4));
            value /= 100;
            break;
        case SerialEncoding::AsciiDecimal:
            bytes[i] = char('0' + value % 10);
            value /= 10;
            break;
        case SerialEncoding::AsciiHex:
            bytes[i] = "0123456789ABCDEF"[value % 16];
            value /= 16;
            break;
        }
    }
    // Only the order of bytes turns, not the digits within one: BCD 12h 34h becomes 34h 12h.
    if (reversed(encoding))
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

std::optional<quint64> SerialLayout::decode(const QByteArray &given) const
{
    // Shorter or longer input is no number; it is neither padded nor cut.
    if (given.size() != width)
        return std::nullopt;
    QByteArray bytes = given;
    if (reversed(encoding))
        std::reverse(bytes.begin(), bytes.end());
    quint64 value = 0;
    for (const char raw : bytes) {
        const quint8 byte = quint8(raw);
        switch (encoding) {
        case SerialEncoding::BigEndian:
        case SerialEncoding::LittleEndian: value = value << 8 | byte; break;
        case SerialEncoding::BcdBigEndian:
        case SerialEncoding::BcdLittleEndian:
            // Halves of Ah to Fh are no decimal digits, so 1Ah is refused instead of being read as
            // 20.
            if ((byte >> 4) > 9 || (byte & 0x0F) > 9)
                return std::nullopt;
            value = value * 100 + (byte >> 4) * 10 + (byte & 0x0F);
            break;
        case SerialEncoding::AsciiDecimal:
            if (byte < '0' || byte > '9')
                return std::nullopt;
            value = value * 10 + (byte - '0');
            break;
        case SerialEncoding::AsciiHex: {
            // Upper case only, as encode() writes it; a lower-case 'a' makes the whole number
            // invalid.
            const int digit = QByteArray("0123456789ABCDEF").indexOf(char(byte));
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + quint64(digit);
            break;
        }
        }
    }
    return value;
}

std::optional<QByteArray> SerialLayout::stamp(const QByteArray &image, qint64 imageSize, quint64 value) const
{
    const std::optional<QByteArray> bytes = encode(value);
    // Both checks come before the image is touched: the replacement below relies on the offset and
    // width lying within the chip.
    if (!bytes || problemFor(imageSize))
        return std::nullopt;
    QByteArray chip = image.left(imageSize);
    // A 6-byte image for an 8-byte chip gets two FFh bytes, so that the offset exists even when it
    // lies past the image's end.
    if (chip.size() < imageSize)
        chip.append(QByteArray(imageSize - chip.size(), char(0xFF)));
    // As many bytes go in as come out, so the size stays imageSize.
    chip.replace(offset, width, *bytes);
    return chip;
}

std::optional<QString> SerialLayout::problemFor(qint64 imageSize) const
{
    if (width < 1 || width > MaxWidth)
        return QCoreApplication::translate("SerialNumber", "the serial number's width must be 1 to %1 bytes, not %2").arg(MaxWidth).arg(width);
    // The last byte may touch the chip's end: with width 4 and 8 bytes, offset 4 fits and offset 5
    // does not.
    if (offset < 0 || offset + width > imageSize)
        return QCoreApplication::translate("SerialNumber", "a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip's %4 bytes")
            .arg(width)
            .arg(offset)
            .arg(offset, 0, 16)
            .arg(imageSize);
    return std::nullopt;
}

namespace SerialEncodings {

std::optional<SerialEncoding> fromName(const QString &name)
{
    for (const EncodingName &entry : Names) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.encoding;
    }
    return std::nullopt;
}

QString nameOf(SerialEncoding encoding)
{
    for (const EncodingName &entry : Names) {
        if (entry.encoding == encoding)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

std::optional<quint64> parseNumber(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // Hexadecimal needs its prefix: "0x1F" is 31, while "1F" is refused. The base is passed
    // explicitly, so "010" is ten and not octal.
    const bool hex = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = hex ? trimmed.mid(2) : trimmed;
    // toULongLong takes a sign; a serial number has none.
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        return std::nullopt;
    // ok is false for stray characters and for numbers beyond 64 bits, so neither turns into a
    // number.
    const quint64 value = digits.toULongLong(&ok, hex ? 16 : 10);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace SerialEncodings
