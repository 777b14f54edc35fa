/*
 * Moves the port entries between the settings and an array, and puts a device into words for the
 * user. load() goes through PortNames::DeviceFor, so defaults and the updater's keys are already
 * resolved in the array, while save() writes only the current keys. describe() tries the simulator
 * first, then the first found port that matches by name or by the file behind it.
 */
#include "link/portassignments.h"

#include "link/portnames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

bool SamePort(const FoundPort &port, const QString &device)
{
    if (device == port.device || (!port.stableName.isEmpty() && device == port.stableName))
        return true;
    // A path that leads nowhere resolves to an empty string; without the check, two missing
    // devices would count as the same one.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(port.device).canonicalFilePath();
}

// What the system says about a port, and its other name besides the one given.
QString Details(const FoundPort &port, const QString &given)
{
    QStringList parts;
    for (const QString &part : {port.description, port.manufacturer})
        if (!part.isEmpty())
            parts << part;
    if (!port.serialNumber.isEmpty())
        parts << QCoreApplication::translate("PortAssignments", "serial number %1").arg(port.serialNumber);
    QString text = parts.isEmpty() ? QCoreApplication::translate("PortAssignments", "serial port") : parts.join(QStringLiteral(", "));
    // Given /dev/ttyUSB0, the stable name goes in brackets; given any other spelling, /dev/ttyUSB0
    // does.
    const QString other = given == port.device ? port.stableName : port.device;
    if (!other.isEmpty() && other != given)
        text += QStringLiteral(" (%1)").arg(other);
    return text;
}

} // namespace

PortAssignments PortAssignments::load(QSettings &settings)
{
    PortAssignments assignments;
    for (int n = 1; n <= Count; ++n)
        assignments.devices[n - 1] = PortNames::DeviceFor(n, settings);
    return assignments;
}

void PortAssignments::save(QSettings &settings) const
{
    for (int n = 1; n <= Count; ++n) {
        const QString device = devices[n - 1].trimmed();
        // The updater's key for the port would otherwise still count once
        // the entry is emptied.
        settings.remove(PortNames::OldKeyFor(n));
        // A stored empty text would count as the entry's value; with the key gone, entry 3 reads
        // as COM3 or /dev/ttyS2 again.
        if (device.isEmpty())
            settings.remove(PortNames::KeyFor(n));
        else
            settings.setValue(PortNames::KeyFor(n), device);
    }
}

QString PortAssignments::describe(const QString &device, const QList<FoundPort> &found)
{
    if (device == QLatin1String(PortNames::Simulator))
        return QCoreApplication::translate("PortAssignments", "The built-in simulated programmer");
    for (const FoundPort &port : found)
        if (SamePort(port, device))
            return QStringLiteral("%1: %2").arg(device, Details(port, device));
    return QCoreApplication::translate("PortAssignments", "%1: not found on this machine now").arg(device);
}
