/*
 * Builds the S-record text of an image in one preallocated buffer: header, data records, end
 * record. The image's size fixes the address width, and the width fixes the types of the data and
 * end records for the whole text. putRecord writes at the out pointer without checking the room
 * left, so the size estimate in write must cover every record.
 */
#include "srecordwriter.h"

#include "hexdigits.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned HeaderType = 0;
constexpr qint64 S1Reach = 0x10000;
constexpr qint64 S2Reach = 0x1000000;
// 'S', type, count and checksum around the address and data digits.
constexpr qint64 FrameCharacters = 6;

// The data record type for 2, 3 or 4 address bytes; its end record is 10 minus it.
unsigned dataType(int addressBytes)
{
    return unsigned(addressBytes - 1);
}

char *putByte(char *out, unsigned byte)
{
    std::memcpy(out, HexDigits::pair(byte), 2);
    return out + 2;
}

} // namespace

int SRecordWriter::addressBytes(qint64 imageSize)
{
    // The limit itself still fits: the last byte of 65536 lies at FFFF, while 65537 bytes need a
    // third address byte.
    if (imageSize <= S1Reach)
        return 2;
    return imageSize <= S2Reach ? 3 : 4;
}

QByteArray SRecordWriter::write(QByteArrayView image, const QString &chipName, LineEnd lineEnd)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    const int width = addressBytes(image.size());
    // Cutting the name keeps the count byte in range: 2 address bytes, 64 characters and the
    // checksum make 67.
    const QByteArray header = chipName.left(MaxHeaderCharacters).toLatin1();
    const qint64 lines = (image.size() + BytesPerLine - 1) / BytesPerLine;
    const qint64 lineCharacters = FrameCharacters + 2 * (width + BytesPerLine) + eol.size();
    // The header and the end record are each given 8 address digits, the widest case; truncate
    // removes what stays unused.
    QByteArray text(lines * lineCharacters + 2 * (FrameCharacters + 8 + eol.size()) + 2 * header.size(),
                    Qt::Uninitialized);
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    char *out = putRecord(text.data(), HeaderType, 2, 0,
                          reinterpret_cast<const unsigned char *>(header.constData()), header.size(), eol);
    for (qint64 position = 0; position < image.size(); position += BytesPerLine) {
        const qint64 count = std::min(BytesPerLine, image.size() - position);
        out = putRecord(out, dataType(width), width, position, bytes + position, count, eol);
    }
    // Two address bytes give data type 1 and end type 9, four give 3 and 7.
    out = putRecord(out, 10 - dataType(width), width, 0, nullptr, 0, eol);
    text.truncate(out - text.constData());
    return text;
}

char *SRecordWriter::putRecord(char *out, unsigned type, int addressBytes, qint64 address,
                               const unsigned char *data, qint64 count, QByteArrayView lineEnd)
{
    *out++ = 'S';
    *out++ = HexDigits::upper(type);
    // The count covers address, data and checksum, so a full S1 line has 2 + 16 + 1 = 19. It is
    // also the first term of the checksum.
    unsigned sum = unsigned(addressBytes + count + 1);
    out = putByte(out, sum);
    for (int i = addressBytes - 1; i >= 0; --i) {
        const unsigned byte = unsigned(address >> (8 * i)) & 0xFF;
        sum += byte;
        out = putByte(out, byte);
    }
    for (qint64 i = 0; i < count; ++i) {
        sum += data[i];
        out = putByte(out, data[i]);
    }
    // The checksum is the complement of the sum's low byte: an S9 record sums to 3 and gets FC.
    out = putByte(out, ~sum & 0xFF);
    std::memcpy(out, lineEnd.data(), size_t(lineEnd.size()));
    return out + lineEnd.size();
}
