#pragma once

#include <QString>

class QSettings;

// Which device stands behind the port entries "&Comm1" to "&Comm8".
// On Windows entry n is COMn; elsewhere the "Ports" section of the settings
// names the device ("Comm1" to "Comm8", default /dev/ttyS0 to /dev/ttyS7),
// and the value "simulator" selects the built-in simulated programmer.
namespace PortNames {

inline constexpr char Simulator[] = "simulator";
inline constexpr int FirstPort = 1;
inline constexpr int LastPort = 8;

// The device for port number n, or "" for a number outside 1 to 8.
QString DeviceFor(int portNumber, QSettings &settings);

} // namespace PortNames
