#pragma once

#include <QByteArray>
#include <QtGlobal>

// Firmware dump files as the box's build writes them, for tests and benchmarks.
class FirmwareText
{
public:
    // "FlashDump[" with the count in six decimal digits, then the bytes as
    // "0xHH, " sixteen to a line.
    static QByteArray make(qint32 declaredCount, const QByteArray &bytes);
    // Bytes whose every block ends in a different value than its neighbours.
    static QByteArray pattern(qint64 length);
};
