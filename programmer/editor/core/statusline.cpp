/*
 * Builds the status text from a Facts value alone, joining the parts that apply with a bar. Facts
 * counts positions from 1 and the offsets shown count from 0, so positions go through BytePosition
 * first.
 */
#include "editor/core/statusline.h"

#include "editor/core/byteposition.h"
#include "editor/core/offsettext.h"

#include <QStringList>

QString StatusLine::Offset(qint64 offset, bool hex)
{
    return OffsetText::Offset(offset, hex);
}

QString StatusLine::Text(const Facts &facts)
{
    if (facts.cursor <= 0)
        return tr("No document");
    const qint64 offset = BytePosition(facts.cursor).offset().value();
    QStringList parts;
    parts << facts.fileName;
    parts << tr("Offset %1").arg(Offset(offset, facts.hexOffsets));
    if (facts.selection) {
        const qint64 first = BytePosition(facts.selection->first).offset().value();
        // The end shown is the last selected byte itself: 4 bytes from offset 16 run to 19.
        const qint64 last = first + facts.selection->count - 1;
        parts << tr("Selection %1 to %2 (%3)")
                     .arg(Offset(first, facts.hexOffsets), Offset(last, facts.hexOffsets),
                          OffsetText::Bytes(facts.selection->count));
    }
    if (facts.comparing) {
        // Padded to two digits, and put in capitals before the suffix so that the h stays small:
        // 10 gives 0Ah.
        const QString byte = facts.otherByte
                                 ? QString::number(*facts.otherByte, 16).rightJustified(2, QLatin1Char('0')).toUpper() + QLatin1Char('h')
                                 : QString();
        parts << (facts.otherByte ? tr("Other file: %1").arg(byte) : tr("Other file: ended"));
    }
    parts << tr("%1, %2").arg(OffsetText::Bytes(facts.length), facts.format);
    if (facts.modified)
        parts << tr("modified");
    return parts.join(QStringLiteral("   |   "));
}
