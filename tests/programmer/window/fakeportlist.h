#pragma once

#include "link/serialportlist.h"
#include "tests/support/platformfiles.h"

// A fixed list of serial ports in place of the machine's.
class FakePortList final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override { return found; }

    QList<FoundPort> found;
};

// Two USB adapters and a built-in port, as a Linux machine shows them; the
// built-in one is the port that stands behind Comm1 on this system.
inline QList<FoundPort> TypicalPorts()
{
    return {
        {PlatformFiles::DefaultSerialDevice(1), QString(), QString(), QString(), QString()},
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
         QStringLiteral("A10K7QZ3"), QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0")},
        {QStringLiteral("/dev/ttyACM0"), QStringLiteral("CDC serial"), QStringLiteral("Bytewell"), QString(),
         QStringLiteral("/dev/serial/by-id/usb-Bytewell_CDC_serial-if00")},
    };
}
