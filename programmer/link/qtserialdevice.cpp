#include "link/qtserialdevice.h"

#include "link/devicelock.h"
#include "link/nativeline.h"
#include "link/serialfailure.h"

#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// Qt reports both a port held by another process and a device the user may
// not open as PermissionError; the user must be told which one it is.
bool UserMayOpen(const QString &portName)
{
#ifdef Q_OS_UNIX
    const QString path = portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
#else
    Q_UNUSED(portName);
    return true;
#endif
}

QSerialPort::Parity ToQtParity(char parity)
{
    switch (parity) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

} // namespace

QtSerialDevice::QtSerialDevice(const QString &portName, QObject *parent)
    : SerialDevice(parent)
    , m_portName(portName)
{
    m_port.setPortName(portName);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialDevice::DataArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialDevice::OnErrorOccurred);
}

QtSerialDevice::~QtSerialDevice()
{
    m_port.disconnect(this);
    if (m_port.isOpen())
        m_port.close();
}

int QtSerialDevice::CodeFor(QSerialPort::SerialPortError error, const QString &portName)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return SerialError::PortNumberInvalid;
    case QSerialPort::PermissionError:
        return UserMayOpen(portName) ? SerialError::PortBusy : SerialError::AccessDenied;
    case QSerialPort::OpenError: return SerialError::PortAlreadyOpen;
    case QSerialPort::UnsupportedOperationError: return SerialError::CommState;
    case QSerialPort::NotOpenError: return SerialError::PortNotOpen;
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError: return SerialError::ReadFailed;
    case QSerialPort::WriteError: return SerialError::WriteFailed;
    default: return SerialError::Internal;
    }
}

void QtSerialDevice::Configure(const LineSettings &settings)
{
    const bool ok = m_port.setBaudRate(settings.baudRate)
        && m_port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits))
        && m_port.setParity(ToQtParity(settings.parity))
        && m_port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
        && m_port.setFlowControl(settings.ctsHandshake ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    if (!ok) {
        m_port.close();
        throw SerialFailure(SerialError::CommState);
    }
}

void QtSerialDevice::Open(const LineSettings &settings, qint64 bufferSize)
{
    if (m_port.isOpen())
        throw SerialFailure(SerialError::PortAlreadyOpen);
    m_port.setReadBufferSize(bufferSize);
    // Opened (and locked) by the device's own name, so that a second process
    // that spells the path another way still finds it held.
    m_port.setPortName(DeviceLock::ResolvedPortName(m_portName));
    if (!m_port.open(QIODevice::ReadWrite)) {
        const int code = CodeFor(m_port.error(), m_portName);
        m_openFailure = m_port.errorString();
        m_port.clearError();
        throw SerialFailure(code);
    }
    if (!DeviceLock::ClaimExclusive(m_port)) {
        m_port.close();
        m_port.clearError();
        throw SerialFailure(SerialError::PortBusy);
    }
    m_lineFailure.reset();
    m_deviceGone = false;
    Configure(settings);
}

void QtSerialDevice::Close()
{
    if (m_line) {
        m_line->restore();
        m_line.reset();
    }
    // Qt puts the line settings and time-outs back as it found them.
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QtSerialDevice::IsOpen() const
{
    return m_port.isOpen();
}

std::optional<bool> QtSerialDevice::DsrState()
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    const QSerialPort::PinoutSignals pins = m_port.pinoutSignals();
    if (m_port.error() != QSerialPort::NoError) {
        // A device without modem lines (a pseudo-terminal) cannot tell.
        m_port.clearError();
        return std::nullopt;
    }
    return pins.testFlag(QSerialPort::DataSetReadySignal);
}

bool QtSerialDevice::HungUp()
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    // The device itself went away while a blocking call waited.
    if (m_deviceGone)
        return true;
#ifdef Q_OS_UNIX
    // The descriptor says so at once; Qt tells only once its notifier ran.
    pollfd line{int(m_port.handle()), POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&line, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    // Windows reports a vanished device on the next call; whatever Qt has
    // seen so far is all there is to ask.
    const QSerialPort::SerialPortError error = m_port.error();
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
#endif
}

void QtSerialDevice::Write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::NeedsOpenPort);
    if (m_port.write(bytes) != bytes.size())
        throw SerialFailure(SerialError::WriteFailed);
    // write() only queues; the byte has to leave before the next wait starts.
    m_port.flush();
}

qint64 QtSerialDevice::BytesAvailable() const
{
    return m_port.bytesAvailable();
}

void QtSerialDevice::FetchPending()
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    // A wait of no time reads what the descriptor holds; finding nothing is
    // reported as a time-out, which is no fault of the line.
    m_port.waitForReadyRead(0);
    if (m_port.error() == QSerialPort::TimeoutError)
        m_port.clearError();
}

QByteArray QtSerialDevice::Read(qint64 maxBytes)
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    return m_port.read(maxBytes);
}

void QtSerialDevice::OnErrorOccurred(QSerialPort::SerialPortError error)
{
    // open() reports NoError; failures of open() itself are thrown there.
    if (error == QSerialPort::NoError || !m_port.isOpen())
        return;
    // A write that fails after it was queued is reported here too.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError && error != QSerialPort::WriteError)
        return;
    const int code = CodeFor(error, m_portName);
    m_port.clearError();
    m_lineFailure = code;
    m_deviceGone = m_deviceGone || error == QSerialPort::ResourceError;
    // Qt 6.4 keeps reporting a hung-up line while the port stays open: close
    // it outside this signal and tell the owner once.
    QMetaObject::invokeMethod(this, [this, code] {
        if (!m_port.isOpen())
            return;
        m_port.close();
        emit Failed(code);
    }, Qt::QueuedConnection);
}

NativeLine &QtSerialDevice::Line()
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    // Made at the first call, so that it finds the modem lines as the port had them.
    if (!m_line)
        m_line = std::make_unique<NativeLine>(m_port.handle());
    return *m_line;
}

void QtSerialDevice::EnableDsrHandshake()
{
    Line().enableDsrHandshake();
}

bool QtSerialDevice::DsrHandshakeInDriver() const
{
    return m_line && m_line->driverHandlesDsr();
}

// A pseudo-terminal has no DTR: its refusal is no failure of the port.
void QtSerialDevice::SetDtr(bool on)
{
    Line();
    m_port.setDataTerminalReady(on);
    m_port.clearError();
}

void QtSerialDevice::LowerLatency()
{
    Line().lowerLatency();
}

std::optional<qint64> QtSerialDevice::PendingOutput()
{
    return Line().pendingOutput();
}

void QtSerialDevice::ThrowLineFailure()
{
    if (m_lineFailure)
        throw SerialFailure(*std::exchange(m_lineFailure, std::nullopt));
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
}

// A time-out is no failure; Qt keeps it as the port's error until cleared.
bool QtSerialDevice::WaitForInput(int milliseconds)
{
    ThrowLineFailure();
    const bool ready = milliseconds > 0 && m_port.waitForReadyRead(milliseconds);
    const QSerialPort::SerialPortError error = m_port.error();
    m_port.clearError();
    ThrowLineFailure();
    if (!ready && error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
        throw SerialFailure(CodeFor(error, m_portName));
    return ready;
}

bool QtSerialDevice::WaitForWritten(int milliseconds)
{
    ThrowLineFailure();
    while (m_port.bytesToWrite() > 0) {
        if (m_port.waitForBytesWritten(std::max(milliseconds, 1)) || m_port.bytesToWrite() == 0)
            continue;
        const QSerialPort::SerialPortError error = m_port.error();
        m_port.clearError();
        ThrowLineFailure();
        if (error == QSerialPort::TimeoutError)
            return false;
        throw SerialFailure(CodeFor(error, m_portName));
    }
    return true;
}

void QtSerialDevice::DiscardInput()
{
    ThrowLineFailure();
    const bool cleared = m_port.clear(QSerialPort::Input);
    m_port.clearError();
    if (!cleared)
        throw SerialFailure(SerialError::ReadFailed);
}

void QtSerialDevice::DiscardOutput()
{
    if (!m_port.isOpen())
        throw SerialFailure(SerialError::PortNotOpen);
    m_port.clear(QSerialPort::Output);
    m_port.clearError();
}
