/*
 * Builds the whole Intel HEX text in one buffer. write allocates an upper bound, putRecord writes
 * each record at the out pointer and returns the place behind it, and the buffer is cut to the
 * used length at the end. No step checks the room left, so a new kind of record must also be added
 * to the size estimate.
 */
#include "intelhexwriter.h"

#include "hexdigits.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned DataType = 0x00;
constexpr unsigned EndType = 0x01;
constexpr unsigned LinearType = 0x04;
constexpr qint64 SegmentBytes = 0x10000;
// Start code, count, address, type and checksum around the data digits.
constexpr qint64 FrameCharacters = 11;

char *putByte(char *out, unsigned byte)
{
    std::memcpy(out, HexDigits::pair(byte), 2);
    return out + 2;
}

} // namespace

QByteArray IntelHexWriter::write(QByteArrayView image, LineEnd lineEnd)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    // Rounded up: 20 bytes give (20 + 15) / 16 = 2 lines.
    const qint64 lines = (image.size() + BytesPerLine - 1) / BytesPerLine;
    // Room for the address records and the end record: 131072 bytes give 3, of which one address
    // record and the end record are used.
    const qint64 otherLines = image.size() / SegmentBytes + 1;
    QByteArray text(lines * (FrameCharacters + 2 * BytesPerLine + eol.size())
                        + otherLines * (FrameCharacters + 4 + eol.size()),
                    Qt::Uninitialized);
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    char *out = text.data();
    for (qint64 position = 0; position < image.size(); position += BytesPerLine) {
        // A record's own address has 16 bits, so the upper half is sent whenever it changes:
        // position 0x20000 gives segment 2, sent as 00 02. Segments are a multiple of the line
        // length, so no data record crosses a border.
        if (position > 0 && position % SegmentBytes == 0) {
            const unsigned segment = unsigned(position / SegmentBytes);
            const unsigned char base[] = {static_cast<unsigned char>(segment >> 8), static_cast<unsigned char>(segment)};
            out = putRecord(out, LinearType, 0, base, 2, eol);
        }
        const qint64 count = std::min(BytesPerLine, image.size() - position);
        out = putRecord(out, DataType, unsigned(position % SegmentBytes), bytes + position, count, eol);
    }
    out = putRecord(out, EndType, 0, nullptr, 0, eol);
    text.truncate(out - text.constData());
    return text;
}

char *IntelHexWriter::putRecord(char *out, unsigned type, unsigned offset, const unsigned char *data, qint64 count,
                                QByteArrayView lineEnd)
{
    *out++ = ':';
    unsigned sum = unsigned(count) + (offset >> 8) + (offset & 0xFF) + type;
    out = putByte(out, unsigned(count));
    out = putByte(out, offset >> 8);
    out = putByte(out, offset & 0xFF);
    out = putByte(out, type);
    for (qint64 i = 0; i < count; ++i) {
        sum += data[i];
        out = putByte(out, data[i]);
    }
    // Makes all bytes of the record add up to 0 modulo 256: the end record sums to 1 and gets FF.
    // The outer mask turns 0x100 into 0.
    out = putByte(out, (0x100 - (sum & 0xFF)) & 0xFF);
    std::memcpy(out, lineEnd.data(), size_t(lineEnd.size()));
    return out + lineEnd.size();
}
