#pragma once

#include <QString>

class QSerialPort;

// One box is driven by one process: the port is claimed by the device itself,
// however its path is spelled. Everything that differs between systems about
// that is kept here.
namespace DeviceLock {

// The device a port name leads to, with symbolic links and "." or ".."
// resolved, so that every spelling of one device opens (and locks) the same
// name. A name that leads nowhere is given back as it is, for the open to
// report; so are names that are no paths (COM3 on Windows).
QString ResolvedPortName(const QString &portName);

// Claims the open port for this process alone. On POSIX systems: no further
// opens of the terminal (TIOCEXCL) and an exclusive advisory lock on the
// device, which holds for root too and whatever path another process used.
// Windows opens a port exclusively anyway. False when another process holds
// the device.
bool ClaimExclusive(QSerialPort &port);

} // namespace DeviceLock
