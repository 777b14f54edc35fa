#pragma once

#include <QSerialPort>
#include <QtGlobal>
#include <optional>
#include <utility>

// What a serial device needs beyond QSerialPort, where the platforms differ:
// the modem lines as found at opening, a DSR handshake, the bytes still
// waiting to leave, and the driver's latency setting. Every call tolerates a
// device that refuses it (a pseudo-terminal has no modem lines): it then does
// nothing. The serial device's own platform half; nothing else uses it.
class NativeLine
{
public:
    using Handle = decltype(std::declval<QSerialPort &>().handle());

    explicit NativeLine(Handle handle);
    ~NativeLine();
    NativeLine(const NativeLine &) = delete;
    NativeLine &operator=(const NativeLine &) = delete;

    // The box may send and receive only while DSR is on. Where the driver can
    // do it (Windows) this is switched on in the driver; elsewhere the owner
    // asks dsr() and holds back output and drops input itself.
    void enableDsrHandshake();
    bool driverHandlesDsr() const { return m_driverHandlesDsr; }
    // DSR as the box holds it, or nothing when the device cannot tell.
    std::optional<bool> dsr() const;
    // Bytes written but not yet on the line, or nothing when the device cannot tell.
    std::optional<qint64> pendingOutput() const;
    // USB adapters hold received bytes up to their latency timer; ask for the shortest.
    void lowerLatency();
    // Puts back what the calls above and the DTR/RTS switching changed.
    void restore();

private:
    Handle m_handle {};
    bool m_driverHandlesDsr = false;
    std::optional<int> m_savedModemLines;
    std::optional<int> m_savedSerialFlags;
};
