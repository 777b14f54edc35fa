/*
 * Finds the first serial number in a list that exceeds what the layout's width and encoding can
 * hold, and words the refusal with the largest number that would fit.
 */
#include "production/productionrecord.h"

#include <QCoreApplication>

std::optional<QString> ProductionRecord::unfitting(const SerialLayout &layout, const QList<quint64> &numbers)
{
    for (const quint64 number : numbers) {
        if (!layout.fits(number))
            return QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3 (largest %4)")
                .arg(number)
                .arg(layout.width)
                .arg(SerialEncodings::nameOf(layout.encoding))
                .arg(layout.largest());
    }
    return std::nullopt;
}
