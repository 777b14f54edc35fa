#include "link/portnames.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace PortNames {

QString KeyFor(int portNumber)
{
    return QStringLiteral("Ports/Comm%1").arg(portNumber);
}

QString OldKeyFor(int portNumber)
{
    return QStringLiteral("Ports/COM%1").arg(portNumber);
}

QString DeviceFor(int portNumber, QSettings &settings)
{
    if (portNumber < FirstPort || portNumber > LastPort)
        return QString();
#ifdef Q_OS_WIN
    const QString fallback = QStringLiteral("COM%1").arg(portNumber);
#else
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
    const QString key = settings.contains(KeyFor(portNumber)) || !settings.contains(OldKeyFor(portNumber))
        ? KeyFor(portNumber)
        : OldKeyFor(portNumber);
    const QVariant value = settings.value(key, fallback);
    // A comma in a hand-written entry makes the settings file read a list;
    // a device path may hold one, and it is still one path.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}

QString DeviceForListName(const QString &listName, QSettings &settings)
{
    static const QRegularExpression entry(QStringLiteral("^COM([1-8])$"));
    const QRegularExpressionMatch match = entry.match(listName);
    return match.hasMatch() ? DeviceFor(match.captured(1).toInt(), settings) : listName;
}

} // namespace PortNames
