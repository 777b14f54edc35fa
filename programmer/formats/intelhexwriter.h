#pragma once

#include "formats/imagereadresult.h"
#include "formats/lineend.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Writes an image as Intel HEX: data records of 16 bytes from position 0,
// an extended linear address record before each 64 KiB beyond the first,
// and the end record.
class IntelHexWriter
{
public:
    static constexpr qint64 BytesPerLine = 16;
    // Receives the text a piece at a time (a piece per 64 KiB of image);
    // false stops the writing.
    using Sink = std::function<bool(QByteArrayView)>;

    static QByteArray write(QByteArrayView image, LineEnd lineEnd = NativeLineEnd);
    // False when the sink refused a piece.
    static bool write(QByteArrayView image, LineEnd lineEnd, const Sink &sink);
    // Records for the spans only (rising, apart): each record stays within
    // its 16-byte line, and a linear address record comes before the first
    // record of each 64 KiB beyond the first.
    static bool write(QByteArrayView image, const QList<ImageSpan> &spans, LineEnd lineEnd, const Sink &sink);
    // The length of the text for an image of imageSize bytes.
    static qint64 textSize(qint64 imageSize, LineEnd lineEnd);

private:
    static char *putSegment(char *out, QByteArrayView image, qint64 start, QByteArrayView lineEnd);
    static char *putRecord(char *out, unsigned type, unsigned offset, const unsigned char *data, qint64 count,
                           QByteArrayView lineEnd);
};
