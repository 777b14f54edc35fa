#pragma once

#include <QString>

class QSettings;

// Which device stands behind the port entries "&Comm1" to "&Comm8" and the
// updater's "COM1" and "COM2": one map for both programs. On Windows entry n
// is COMn; elsewhere the "Ports" section of the settings names the device
// ("Comm1" to "Comm8", default /dev/ttyS0 to /dev/ttyS7), and the value
// "simulator" selects the built-in simulated programmer. The updater kept its
// entries as "COM1" and "COM2"; such an entry still counts where its "CommN"
// is not set.
namespace PortNames {

inline constexpr char Simulator[] = "simulator";
inline constexpr int FirstPort = 1;
inline constexpr int LastPort = 8;

// The settings key of port number n, and the key the updater used for it.
QString KeyFor(int portNumber);
QString OldKeyFor(int portNumber);

// The device for port number n, or "" for a number outside 1 to 8.
QString DeviceFor(int portNumber, QSettings &settings);

// The device for a name as the updater's port list shows it ("COM1"): the
// device of that port number; any other name is a device already.
QString DeviceForListName(const QString &listName, QSettings &settings);

} // namespace PortNames
