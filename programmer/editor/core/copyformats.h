#pragma once

#include <QByteArrayView>
#include <QString>

// The selection as text for other programs: a C array to paste into source,
// or a hex dump as hexdump -C prints it, with the bytes' own offsets.
class CopyFormats
{
public:
    static constexpr int BytesPerArrayLine = 12;
    static constexpr int BytesPerDumpLine = 16;

    static QString CArray(QByteArrayView bytes, const QString &name = QStringLiteral("data"));
    // firstOffset: the offset of the first byte in the document.
    static QString HexDump(QByteArrayView bytes, qint64 firstOffset);
};
