/*
 * Turns a chip image into S-record text: a header, data records and an end record. The address
 * width is chosen once from the image size and holds for all data records and the end record, even
 * when only spans are written. One write() fills a single text of exact size, while the other two
 * reuse a buffer and pass it to a sink. All lines come from putRecord(), which does not check for
 * room, so the buffer sizes and textSize() must change along with its layout.
 */
#include "formats/srecordwriter.h"

#include "formats/hexdigits.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned HeaderType = 0;
constexpr qint64 S1Reach = 0x10000;
constexpr qint64 S2Reach = 0x1000000;
// Must stay a multiple of BytesPerLine, so that pieces join without a short line between them:
// 10000h / 16 = 4096 full lines.
constexpr qint64 PieceBytes = 0x10000;
// 'S', type, count and checksum around the address and data digits.
constexpr qint64 FrameCharacters = 6;
constexpr qint64 LongestAddressCharacters = 8;

// The data record type for 2, 3 or 4 address bytes; its end record is 10 minus it.
unsigned dataType(int addressBytes)
{
    // 2 address bytes give S1 and end record S9, 3 give S2 and S8, 4 give S3 and S7.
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
    // The limit itself still fits, since the last byte of an image of 10000h bytes is at FFFFh.
    // One byte more takes 3 address bytes; an empty image takes 2.
    if (imageSize <= S1Reach)
        return 2;
    return imageSize <= S2Reach ? 3 : 4;
}

QByteArray SRecordWriter::write(QByteArrayView image, const QString &chipName, LineEnd lineEnd)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    const int width = addressBytes(image.size());
    const QByteArray header = headerText(chipName);
    // Left uninitialized because the records fill it to the last character. A wrong textSize()
    // would leave garbage at the end or write past it, which the assertion below catches in debug
    // builds.
    QByteArray text(textSize(image.size(), header.size(), lineEnd), Qt::Uninitialized);
    const auto *name = reinterpret_cast<const unsigned char *>(header.constData());
    // The header has 2 address bytes whatever the width of the data records; textSize() counts on
    // this with its fixed 4 digits.
    char *out = putRecord(text.data(), HeaderType, 2, 0, name, header.size(), eol);
    for (qint64 start = 0; start < image.size(); start += PieceBytes)
        out = putPiece(out, image, start, width, eol);
    out = putRecord(out, 10 - dataType(width), width, 0, nullptr, 0, eol);
    Q_ASSERT(out == text.constData() + text.size());
    return text;
}

bool SRecordWriter::write(QByteArrayView image, const QString &chipName, LineEnd lineEnd, const Sink &sink)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    const int width = addressBytes(image.size());
    const QByteArray header = headerText(chipName);
    const qint64 lines = PieceBytes / BytesPerLine;
    // Room for a full piece plus the longest other record. With 2 address bytes and a line end of
    // one character, a full line takes 6 + 2 * 18 + 1 = 43 characters, a piece 4096 * 43 = 176128.
    QByteArray buffer(lines * (FrameCharacters + 2 * (width + BytesPerLine) + eol.size())
                          + FrameCharacters + LongestAddressCharacters + 2 * header.size() + eol.size(),
                      Qt::Uninitialized);
    const auto piece = [&buffer](const char *end) { return QByteArrayView(buffer.constData(), end - buffer.constData()); };
    const auto *name = reinterpret_cast<const unsigned char *>(header.constData());
    // Each piece starts again at the front of the buffer, so the sink must use or copy the text
    // before it returns.
    if (!sink(piece(putRecord(buffer.data(), HeaderType, 2, 0, name, header.size(), eol))))
        return false;
    for (qint64 start = 0; start < image.size(); start += PieceBytes) {
        if (!sink(piece(putPiece(buffer.data(), image, start, width, eol))))
            return false;
    }
    return sink(piece(putRecord(buffer.data(), 10 - dataType(width), width, 0, nullptr, 0, eol)));
}

bool SRecordWriter::write(QByteArrayView image, const QList<ImageSpan> &spans, const QString &chipName,
                          LineEnd lineEnd, const Sink &sink)
{
    const QByteArrayView eol = lineEndText(lineEnd);
    const int width = addressBytes(image.size());
    const QByteArray header = headerText(chipName);
    // The text goes out whenever this much has gathered; room is left for
    // the header and the record that may follow before the check.
    constexpr qint64 PieceCharacters = 0x10000;
    QByteArray buffer(PieceCharacters + 2 * (FrameCharacters + LongestAddressCharacters + eol.size())
                          + 2 * (header.size() + BytesPerLine),
                      Qt::Uninitialized);
    const auto *name = reinterpret_cast<const unsigned char *>(header.constData());
    char *out = putRecord(buffer.data(), HeaderType, 2, 0, name, header.size(), eol);
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    for (const ImageSpan &span : spans) {
        // Clipped to the image, so a span reaching outside it never reads foreign memory; one
        // wholly outside gives no record.
        const qint64 end = std::min(span.end, qint64(image.size()));
        for (qint64 position = std::max<qint64>(span.start, 0); position < end;) {
            // Stops at the next 16-byte boundary. A span from 13h up to but not including 25h
            // gives 13 bytes at 13h, then 5 at 20h.
            const qint64 count = std::min(BytesPerLine - position % BytesPerLine, end - position);
            out = putRecord(out, dataType(width), width, position, bytes + position, count, eol);
            position += count;
            if (out - buffer.constData() >= PieceCharacters) {
                if (!sink(QByteArrayView(buffer.constData(), out - buffer.constData())))
                    return false;
                out = buffer.data();
            }
        }
    }
    // The end record joins whatever is still in the buffer, so the sink is called at least once
    // even without spans.
    out = putRecord(out, 10 - dataType(width), width, 0, nullptr, 0, eol);
    return sink(QByteArrayView(buffer.constData(), out - buffer.constData()));
}

qint64 SRecordWriter::textSize(qint64 imageSize, qint64 headerSize, LineEnd lineEnd)
{
    const qint64 eol = lineEndText(lineEnd).size();
    const qint64 width = addressBytes(imageSize);
    const qint64 lines = (imageSize + BytesPerLine - 1) / BytesPerLine;
    return FrameCharacters + 4 + 2 * headerSize + eol + lines * (FrameCharacters + 2 * width + eol) + 2 * imageSize
           + FrameCharacters + 2 * width + eol;
}

QByteArray SRecordWriter::headerText(const QString &chipName)
{
    // The cut keeps the header's count within one byte: 2 address bytes, at most 64 characters and
    // the checksum make 67.
    return chipName.left(MaxHeaderCharacters).toLatin1();
}

// Start must be a multiple of BytesPerLine for the records to begin on line boundaries. Only the
// image's last record can be shorter.
char *SRecordWriter::putPiece(char *out, QByteArrayView image, qint64 start, int addressBytes,
                              QByteArrayView lineEnd)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
    const qint64 end = std::min(start + PieceBytes, qint64(image.size()));
    for (qint64 position = start; position < end; position += BytesPerLine) {
        const qint64 count = std::min(BytesPerLine, end - position);
        out = putRecord(out, dataType(addressBytes), addressBytes, position, bytes + position, count, lineEnd);
    }
    return out;
}

char *SRecordWriter::putRecord(char *out, unsigned type, int addressBytes, qint64 address,
                               const unsigned char *data, qint64 count, QByteArrayView lineEnd)
{
    *out++ = 'S';
    *out++ = HexDigits::upper(type);
    // The count byte covers address, data and checksum, and opens the sum. It must not exceed 255;
    // a full S1 line has 2 + 16 + 1 = 19 (13h).
    unsigned sum = unsigned(addressBytes + count + 1);
    out = putByte(out, sum);
    // High byte first, as the format wants: 1230h goes out as 12, 30.
    for (int i = addressBytes - 1; i >= 0; --i) {
        const unsigned byte = unsigned(address >> (8 * i)) & 0xFF;
        sum += byte;
        out = putByte(out, byte);
    }
    for (qint64 i = 0; i < count; ++i) {
        sum += data[i];
        out = putByte(out, data[i]);
    }
    // The sum may grow past a byte, as only its low 8 bits count. No terminating zero follows the
    // line end; the returned pointer is where the next record goes.
    out = putByte(out, ~sum & 0xFF);
    std::memcpy(out, lineEnd.data(), size_t(lineEnd.size()));
    return out + lineEnd.size();
}
