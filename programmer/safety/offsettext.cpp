/*
 * Writes an offset in both bases; larger ones take more digits, as in "10000h (65536)".
 */
#include "safety/offsettext.h"

QString OffsetText(qint64 offset)
{
    const QString hex = QString::number(offset, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("%1h (%2)").arg(hex).arg(offset);
}
