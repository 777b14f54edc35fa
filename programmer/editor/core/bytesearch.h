#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Substring search in memory, comparing the first and the last byte of the
// pattern at sixteen places at once where the processor allows it.
class ByteSearch
{
public:
    // The first place in data where pattern starts, -1 if none.
    static qint64 First(QByteArrayView data, QByteArrayView pattern);
    // The last place at or before lastStart where pattern starts, -1 if none.
    static qint64 Last(QByteArrayView data, QByteArrayView pattern, qint64 lastStart);
};
