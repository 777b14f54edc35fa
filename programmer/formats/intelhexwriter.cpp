/*
 * Formats an image as Intel HEX text, either into one array of exact size or in pieces handed to a
 * sink. Every line is built by putRecord(), which writes through a bare pointer and does not check
 * for room, so the callers size their buffers beforehand from the same line-length constants. The
 * two forms for a whole image go segment by segment through putSegment(); the form for spans
 * tracks the segment itself, since spans may skip some. The end record comes last in all of them,
 * even for an empty image.
 */
#include "formats/intelhexwriter.h"

#include "formats/hexdigits.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned DataType = 0x00;
constexpr unsigned EndType = 0x01;
constexpr unsigned LinearType = 0x04;
constexpr qint64 SegmentBytes = 0x10000;
// Start code, count, address, type and checksum around the data digits.
constexpr qint64 FrameCharacters = 11;
constexpr qint64 LinearCharacters = FrameCharacters + 4;

char *putByte(char *out, unsigned byte)
{
    std::memcpy(out, HexDigits::pair(byte), 2);
    return out + 2;
}

} // namespace

QByteArray IntelHexWriter::write(QByteArrayView image, LineEnd lineEnd)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    // textSize() must match what is written to the character. Too small a size would let
    // putRecord() write past the end, and too large a one would leave uninitialized bytes in the
    // text.
    QByteArray text(textSize(image.size(), lineEnd), Qt::Uninitialized);
    char *out = text.data();
    for (qint64 start = 0; start < image.size(); start += SegmentBytes)
        out = putSegment(out, image, start, eol);
    out = putRecord(out, EndType, 0, nullptr, 0, eol);
    Q_ASSERT(out == text.constData() + text.size());
    return text;
}

bool IntelHexWriter::write(QByteArrayView image, LineEnd lineEnd, const Sink &sink)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    const qint64 lines = SegmentBytes / BytesPerLine;
    // Room for the 4096 full data lines of one segment and its linear address record, with some to
    // spare. The buffer is used again for each segment and then for the end record.
    QByteArray buffer(lines * (FrameCharacters + 2 * BytesPerLine + eol.size()) + 2 * (LinearCharacters + eol.size()),
                      Qt::Uninitialized);
    for (qint64 start = 0; start < image.size(); start += SegmentBytes) {
        const char *end = putSegment(buffer.data(), image, start, eol);
        if (!sink(QByteArrayView(buffer.constData(), end - buffer.constData())))
            return false;
    }
    const char *end = putRecord(buffer.data(), EndType, 0, nullptr, 0, eol);
    return sink(QByteArrayView(buffer.constData(), end - buffer.constData()));
}

bool IntelHexWriter::write(QByteArrayView image, const QList<ImageSpan> &spans, LineEnd lineEnd, const Sink &sink)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    // The text goes out whenever this much has gathered; room is left for
    // the records that may follow before the check.
    constexpr qint64 PieceCharacters = 0x10000;
    // The fill is tested after each data record, so up to 65535 characters may be waiting when the
    // next linear address and data records are added. With a one-character line end these take 16
    // + 44 = 60 characters, and 118 are spare.
    QByteArray buffer(PieceCharacters + 2 * (LinearCharacters + FrameCharacters + 2 * BytesPerLine + eol.size()),
                      Qt::Uninitialized);
    char *out = buffer.data();
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    // Addresses count from 0 until a linear address record says otherwise, so the first 64 KiB
    // needs none.
    qint64 segment = 0;
    for (const ImageSpan &span : spans) {
        // Clamping both ends keeps the reads inside the image; a span wholly beyond it writes
        // nothing.
        const qint64 end = std::min(span.end, qint64(image.size()));
        for (qint64 position = std::max<qint64>(span.start, 0); position < end;) {
            // A span from 5 to 40 gives records of 11, 16 and 8 bytes at 5, 16 and 32. As 64 KiB
            // is a multiple of 16, no record crosses into the next segment either.
            const qint64 count = std::min(BytesPerLine - position % BytesPerLine, end - position);
            if (position / SegmentBytes != segment) {
                segment = position / SegmentBytes;
                const unsigned char base[] = {static_cast<unsigned char>(segment >> 8),
                                              static_cast<unsigned char>(segment)};
                out = putRecord(out, LinearType, 0, base, 2, eol);
            }
            out = putRecord(out, DataType, unsigned(position % SegmentBytes), bytes + position, count, eol);
            position += count;
            if (out - buffer.constData() >= PieceCharacters) {
                if (!sink(QByteArrayView(buffer.constData(), out - buffer.constData())))
                    return false;
                out = buffer.data();
            }
        }
    }
    out = putRecord(out, EndType, 0, nullptr, 0, eol);
    return sink(QByteArrayView(buffer.constData(), out - buffer.constData()));
}

qint64 IntelHexWriter::textSize(qint64 imageSize, LineEnd lineEnd)
{
    const qint64 eol = lineEndText(lineEnd).size();
    // Rounds up, so a short last line counts: 17 bytes take 2 lines.
    const qint64 lines = (imageSize + BytesPerLine - 1) / BytesPerLine;
    // 65536 bytes need no linear address record and 65537 need one. Zero is handled apart, as it
    // has no last byte.
    const qint64 linearRecords = imageSize > 0 ? (imageSize - 1) / SegmentBytes : 0;
    // For 17 bytes and a one-character line end: 2 * 12 + 34 for the data lines and 12 for the end
    // record, 70 in all.
    return lines * (FrameCharacters + eol) + 2 * imageSize + linearRecords * (LinearCharacters + eol)
           + FrameCharacters + eol;
}

// The records of the 64 KiB of image from start, led by their linear address
// record unless they are the first.
char *IntelHexWriter::putSegment(char *out, QByteArrayView image, qint64 start, QByteArrayView lineEnd)
{
    if (start > 0) {
        const unsigned segment = unsigned(start / SegmentBytes);
        // High byte first, as in the address field: segment 1 is written as 00 01.
        const unsigned char base[] = {static_cast<unsigned char>(segment >> 8), static_cast<unsigned char>(segment)};
        out = putRecord(out, LinearType, 0, base, 2, lineEnd);
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    const qint64 end = std::min(start + SegmentBytes, qint64(image.size()));
    for (qint64 position = start; position < end; position += BytesPerLine) {
        const qint64 count = std::min(BytesPerLine, end - position);
        // Offsets start again from 0 in each segment, because the linear address record carries
        // the upper part.
        out = putRecord(out, DataType, unsigned(position - start), bytes + position, count, lineEnd);
    }
    return out;
}

char *IntelHexWriter::putRecord(char *out, unsigned type, unsigned offset, const unsigned char *data, qint64 count,
                                QByteArrayView lineEnd)
{
    *out++ = ':';
    // The checksum covers count, both address bytes, type and data, but not the start code.
    unsigned sum = unsigned(count) + (offset >> 8) + (offset & 0xFF) + type;
    out = putByte(out, unsigned(count));
    out = putByte(out, offset >> 8);
    out = putByte(out, offset & 0xFF);
    out = putByte(out, type);
    // With a count of 0 the loop never touches data, so the end record can pass a null pointer.
    for (qint64 i = 0; i < count; ++i) {
        sum += data[i];
        out = putByte(out, data[i]);
    }
    // For the end record the sum is 1, which gives FF and the line :00000001FF.
    out = putByte(out, (0x100 - (sum & 0xFF)) & 0xFF);
    std::memcpy(out, lineEnd.data(), size_t(lineEnd.size()));
    return out + lineEnd.size();
}
