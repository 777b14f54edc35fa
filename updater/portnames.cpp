/*
 * Turns a name from the port list into the device to open: unchanged on Windows, elsewhere through
 * the user's settings with a built-in default.
 */
#include "updater/portnames.h"

#include <QSettings>

QString PortNames::deviceFor(const QString &listName)
{
#if defined(Q_OS_WIN)
    return listName;
#else
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(Organization),
                       QString::fromLatin1(Application));
    settings.beginGroup(QString::fromLatin1(Group));
    return settings.value(listName, defaultDevice(listName)).toString();
#endif
}

QString PortNames::defaultDevice(const QString &listName)
{
    if (listName == QLatin1String("COM1"))
        return QStringLiteral("/dev/ttyS0");
    if (listName == QLatin1String("COM2"))
        return QStringLiteral("/dev/ttyS1");
    // Names without a default pass through unchanged, so a device path stays usable.
    return listName;
}
