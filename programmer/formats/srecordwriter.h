#pragma once

#include "formats/imagereadresult.h"
#include "formats/lineend.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes an image as Motorola S-records: an S0 header naming the chip, data
// records of 16 bytes from position 0 with the shortest address that reaches
// the image's end (S1, S2 or S3), and the matching end record (S9, S8 or S7).
class SRecordWriter
{
public:
    static constexpr qint64 BytesPerLine = 16;
    static constexpr qint64 MaxHeaderCharacters = 64;
    // Receives the text a piece at a time (a piece per 64 KiB of image);
    // false stops the writing.
    using Sink = std::function<bool(QByteArrayView)>;

    static QByteArray write(QByteArrayView image, const QString &chipName, LineEnd lineEnd = NativeLineEnd);
    // False when the sink refused a piece.
    static bool write(QByteArrayView image, const QString &chipName, LineEnd lineEnd, const Sink &sink);

    // Data records for the spans only (rising, apart), each within its
    // 16-byte line; header and end record as above.
    static bool write(QByteArrayView image, const QList<ImageSpan> &spans, const QString &chipName, LineEnd lineEnd,
                      const Sink &sink);

    // 2, 3 or 4 address bytes for an image of imageSize bytes.
    static int addressBytes(qint64 imageSize);

    // The length of the text for an image of imageSize bytes and a header of headerSize characters.
    static qint64 textSize(qint64 imageSize, qint64 headerSize, LineEnd lineEnd);

private:
    static QByteArray headerText(const QString &chipName);
    static char *putPiece(char *out, QByteArrayView image, qint64 start, int addressBytes, QByteArrayView lineEnd);
    static char *putRecord(char *out, unsigned type, int addressBytes, qint64 address, const unsigned char *data,
                           qint64 count, QByteArrayView lineEnd);
};
