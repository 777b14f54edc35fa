#include "link/portnames.h"

#include <QSettings>

namespace PortNames {

QString DeviceFor(int portNumber, QSettings &settings)
{
    if (portNumber < FirstPort || portNumber > LastPort)
        return QString();
#ifdef Q_OS_WIN
    const QString fallback = QStringLiteral("COM%1").arg(portNumber);
#else
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
    const QString key = QStringLiteral("Ports/Comm%1").arg(portNumber);
    return settings.value(key, fallback).toString().trimmed();
}

} // namespace PortNames
