/*
 * Reaches past QSerialPort to the driver through the raw handle, with one half for Windows and one
 * for the other systems. In the latter the constructor notes the modem lines, lowerLatency() notes
 * the driver flags and restore() writes both back. The object must therefore be made before DTR or
 * RTS is switched, and restore() must run while the handle is still open.
 */
#include "link/nativeline.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <termios.h>
#if defined(Q_OS_LINUX)
#include <linux/serial.h>
#endif
#endif

#if defined(Q_OS_WIN)

NativeLine::NativeLine(Handle handle)
    : m_handle(handle)
{
}

NativeLine::~NativeLine() = default;

void NativeLine::enableDsrHandshake()
{
    DCB dcb = {};
    dcb.DCBlength = sizeof(dcb);
    if (!::GetCommState(m_handle, &dcb))
        return;
    dcb.fOutxDsrFlow = TRUE;
    // The driver now ignores bytes that arrive while DSR is off, just as the line above holds back
    // output.
    dcb.fDsrSensitivity = TRUE;
    dcb.fParity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    m_driverHandlesDsr = ::SetCommState(m_handle, &dcb) != 0;
}

// A line without modem status (a virtual port, a network bridge) cannot tell.
std::optional<bool> NativeLine::dsr() const
{
    DWORD status = 0;
    if (!::GetCommModemStatus(m_handle, &status))
        return std::nullopt;
    return (status & MS_DSR_ON) != 0;
}

std::optional<qint64> NativeLine::pendingOutput() const
{
    DWORD errors = 0;
    COMSTAT status = {};
    if (!::ClearCommError(m_handle, &errors, &status))
        return std::nullopt;
    return static_cast<qint64>(status.cbOutQue);
}

// The driver's latency belongs to its own settings page on Windows.
void NativeLine::lowerLatency()
{
}

// QSerialPort puts the whole device-control record back on close, DTR and RTS included.
void NativeLine::restore()
{
}

#else

NativeLine::NativeLine(Handle handle)
    : m_handle(handle)
{
    int lines = 0;
    if (::ioctl(m_handle, TIOCMGET, &lines) == 0)
        m_savedModemLines = lines;
}

NativeLine::~NativeLine() = default;

// Termios has no DSR flow control; dsr() lets the owner do it.
void NativeLine::enableDsrHandshake()
{
}

std::optional<bool> NativeLine::dsr() const
{
    int lines = 0;
    if (::ioctl(m_handle, TIOCMGET, &lines) != 0)
        return std::nullopt;
    return (lines & TIOCM_DSR) != 0;
}

std::optional<qint64> NativeLine::pendingOutput() const
{
    int pending = 0;
    if (::ioctl(m_handle, TIOCOUTQ, &pending) != 0)
        return std::nullopt;
    return pending;
}

void NativeLine::lowerLatency()
{
#if defined(Q_OS_LINUX)
    serial_struct serial = {};
    if (::ioctl(m_handle, TIOCGSERIAL, &serial) != 0)
        return;
    const int flags = serial.flags;
    serial.flags |= ASYNC_LOW_LATENCY;
    // The old flags are kept only once the driver took the change, so restore() has nothing to
    // undo after a refusal.
    if (::ioctl(m_handle, TIOCSSERIAL, &serial) == 0)
        m_savedSerialFlags = flags;
#endif
}

void NativeLine::restore()
{
#if defined(Q_OS_LINUX)
    // The record is read again so that only the flags go back and its other fields stay as they
    // are now.
    serial_struct serial = {};
    if (m_savedSerialFlags && ::ioctl(m_handle, TIOCGSERIAL, &serial) == 0) {
        serial.flags = *m_savedSerialFlags;
        ::ioctl(m_handle, TIOCSSERIAL, &serial);
    }
#endif
    if (!m_savedModemLines)
        return;
    // Each call touches only the bit in its mask: with DTR on and RTS off at the start, DTR is set
    // here and RTS cleared below.
    int lines = TIOCM_DTR;
    ::ioctl(m_handle, (*m_savedModemLines & TIOCM_DTR) ? TIOCMBIS : TIOCMBIC, &lines);
    lines = TIOCM_RTS;
    ::ioctl(m_handle, (*m_savedModemLines & TIOCM_RTS) ? TIOCMBIS : TIOCMBIC, &lines);
}

#endif
