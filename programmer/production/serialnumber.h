#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How a serial number is laid out in the chip's image.
enum class SerialEncoding {
    // Binary, most significant byte first.
    BigEndian,
    // Binary, least significant byte first.
    LittleEndian,
    // Two decimal digits a byte, most significant pair first.
    BcdBigEndian,
    // Two decimal digits a byte, least significant pair first.
    BcdLittleEndian,
    // Decimal digits as ASCII text, zero-padded on the left.
    AsciiDecimal,
    // Upper-case hexadecimal digits as ASCII text, zero-padded on the left.
    AsciiHex,
};

// Where and how the serial number goes into each chip.
struct SerialLayout
{
    static constexpr int MaxWidth = 8;

    qint64 offset = 0;
    int width = 4;
    SerialEncoding encoding = SerialEncoding::BigEndian;

    // The largest number that fits the width in this encoding.
    quint64 largest() const;
    bool fits(quint64 value) const { return value <= largest(); }
    // The width bytes that stand for value; nothing when it does not fit.
    std::optional<QByteArray> encode(quint64 value) const;
    // The number the bytes stand for; nothing when they are no valid number.
    std::optional<quint64> decode(const QByteArray &bytes) const;
    // A copy of image, at least imageSize long (FFh beyond its end, as the
    // box programs missing positions) and cut to imageSize, with value at
    // offset; nothing when it does not fit the number or the chip.
    std::optional<QByteArray> stamp(const QByteArray &image, qint64 imageSize, quint64 value) const;
    // Why the layout cannot serve a chip of imageSize bytes, or nothing.
    std::optional<QString> problemFor(qint64 imageSize) const;
};

namespace SerialEncodings {

// "be", "le", "bcd-be", "bcd-le", "ascii-dec", "ascii-hex".
std::optional<SerialEncoding> fromName(const QString &name);
QString nameOf(SerialEncoding encoding);
// A number as the user gives it: decimal, or hexadecimal after "0x".
std::optional<quint64> parseNumber(const QString &text);

} // namespace SerialEncodings
