#pragma once

#include <QString>

class QSettings;

// Where the PORT of the command line leads: a serial device, or the
// simulated programmer.
struct PortTarget
{
    enum class Kind { Device, Simulator, Invalid };

    Kind kind = Kind::Invalid;
    // The device to open, for Kind::Device.
    QString device;
    // Why the name leads nowhere, for Kind::Invalid.
    QString problem;
    // Kind::Simulator: N of "simulator:N", which has a chip of its own; 0 for "simulator".
    int simulator = 0;
};

// PORT as the command line takes it: "simulator", "simulator:1".."simulator:99"
// (several simulated programmers, each with its own chip), "Comm1".."Comm8" (any case)
// through the settings' [Ports] section as the main window maps its port
// entries, "COMn" on Windows, or a device path.
namespace PortResolver {

PortTarget Resolve(const QString &port, QSettings &settings);
// The port number of "Comm1".."Comm8" in any case, 0 for any other name.
int CommEntryNumber(const QString &port);
// N of "simulator:N" (1 to 99, any case); 0 for any other name, -1 for a
// "simulator:" with no such number.
int SimulatorNumber(const QString &port);

} // namespace PortResolver
