#pragma once

#include "lineend.h"

#include <QByteArray>
#include <QByteArrayView>

// Writes an image as Intel HEX: data records of 16 bytes from position 0,
// an extended linear address record before each 64 KiB beyond the first,
// and the end record.
class IntelHexWriter
{
public:
    static constexpr qint64 BytesPerLine = 16;

    static QByteArray write(QByteArrayView image, LineEnd lineEnd = NativeLineEnd);

private:
    static char *putRecord(char *out, unsigned type, unsigned offset, const unsigned char *data, qint64 count,
                           QByteArrayView lineEnd);
};
