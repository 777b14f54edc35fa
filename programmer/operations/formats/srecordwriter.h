#pragma once

#include "lineend.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Writes an image as Motorola S-records: an S0 header naming the chip, data
// records of 16 bytes from position 0 with the shortest address that reaches
// the image's end (S1, S2 or S3), and the matching end record (S9, S8 or S7).
class SRecordWriter
{
public:
    static constexpr qint64 BytesPerLine = 16;
    static constexpr qint64 MaxHeaderCharacters = 64;

    static QByteArray write(QByteArrayView image, const QString &chipName, LineEnd lineEnd = NativeLineEnd);

    // 2, 3 or 4 address bytes for an image of imageSize bytes.
    static int addressBytes(qint64 imageSize);

private:
    static char *putRecord(char *out, unsigned type, int addressBytes, qint64 address, const unsigned char *data,
                           qint64 count, QByteArrayView lineEnd);
};
