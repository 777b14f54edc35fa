#pragma once

#include <QList>
#include <QString>

// A serial port found on the machine, with what the system says about it.
struct FoundPort
{
    // The path the port is opened by ("/dev/ttyUSB0", "COM3").
    QString device;
    QString description;
    QString manufacturer;
    QString serialNumber;
    // On Linux the name under /dev/serial/by-id that stays the same whichever
    // number the adapter gets; empty when the system gives none.
    QString stableName;
};

// The serial ports of the machine. The real list asks the system; tests give
// a fixed one.
class SerialPortList
{
public:
    virtual ~SerialPortList() = default;
    virtual QList<FoundPort> ports() const = 0;
};
