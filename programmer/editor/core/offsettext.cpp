/*
 * Words offsets, counts and ranges for display; Range builds on Offset and Bytes, and Bytes passes
 * its text through Settled to choose the plural.
 */
#include "editor/core/offsettext.h"

#include "editor/core/byteposition.h"

#include <climits>

QString OffsetText::Offset(qint64 offset, bool hex)
{
    // The digits are put in capitals before the suffix is added, so the h stays small.
    return hex ? QString::number(offset, 16).toUpper() + QLatin1Char('h') : QString::number(offset);
}

QString OffsetText::Settled(const QString &text, qint64 count)
{
    QString settled = text;
    return settled.replace(QLatin1String("(s)"), count == 1 ? QString() : QStringLiteral("s"));
}

QString OffsetText::Bytes(qint64 count)
{
    // %n takes an int; a count beyond it keeps its digits and the plural.
    if (count > INT_MAX)
        return Settled(tr("%1 byte(s)").arg(count), count);
    return Settled(tr("%n byte(s)", nullptr, int(count)), count);
}

QString OffsetText::Range(const Selection::Range &range, bool hex)
{
    const qint64 first = BytePosition(range.first).offset().value();
    if (range.count == 1)
        return tr("offset %1 (%2)").arg(Offset(first, hex), Bytes(1));
    // The last offset is inclusive: first 14 with count 22 ends at 14 + 22 - 1 = 35, shown as Eh
    // to 23h.
    return tr("offsets %1 to %2 (%3)").arg(Offset(first, hex), Offset(first + range.count - 1, hex), Bytes(range.count));
}
