/*
 * Computes a table-driven CRC-32 and a 16-bit byte sum, and gives both as upper-case hex of fixed
 * width.
 */
#include "production/imagesums.h"

#include <array>

namespace {

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320U : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<quint32, 256> Table = makeTable();

} // namespace

namespace ImageSums {

quint32 crc32(const QByteArray &bytes)
{
    // Without bytes the two inversions cancel out and the result is 0.
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = Table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

quint16 sum16(const QByteArray &bytes)
{
    // The bytes are added as quint8, since a signed char would count 0xFF as -1 instead of 255.
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return quint16(sum & 0xFFFF);
}

QString crc32Text(const QByteArray &bytes)
{
    return QStringLiteral("%1").arg(crc32(bytes), 8, 16, QLatin1Char('0')).toUpper();
}

QString sum16Text(const QByteArray &bytes)
{
    // Padded to four digits: a sum of 0xF0E gives "0F0E".
    return QStringLiteral("%1").arg(sum16(bytes), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace ImageSums
