#include "link/commport.h"

#include "link/serialfailure.h"

#include <QStringList>

namespace {

LineSettings ParseSettings(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        throw SerialFailure(SerialError::DefaultParameters);
    bool ok = false;
    LineSettings settings;
    settings.baudRate = parts.at(0).trimmed().toInt(&ok);
    if (!ok || settings.baudRate <= 0)
        throw SerialFailure(SerialError::BaudRateNotSupported);
    const QString parity = parts.at(1).trimmed().toUpper();
    if (parity.size() != 1 || !QStringLiteral("NEOMS").contains(parity))
        throw SerialFailure(SerialError::DefaultParameters);
    settings.parity = parity.at(0).toLatin1();
    settings.dataBits = parts.at(2).trimmed().toInt(&ok);
    if (!ok || settings.dataBits < 5 || settings.dataBits > 8)
        throw SerialFailure(SerialError::ByteSizeInvalid);
    settings.stopBits = parts.at(3).trimmed().toInt(&ok);
    if (!ok || (settings.stopBits != 1 && settings.stopBits != 2))
        throw SerialFailure(SerialError::DefaultParameters);
    return settings;
}

} // namespace

CommPort::CommPort(DeviceFactory factory, QObject *parent)
    : QObject(parent)
    , m_factory(std::move(factory))
{
}

CommPort::~CommPort()
{
    Discard();
}

void CommPort::RequireClosed() const
{
    if (IsOpen())
        throw SerialFailure(SerialError::OperationWhileOpen);
}

void CommPort::SetPortNumber(int number)
{
    RequireClosed();
    m_portNumber = number;
}

void CommPort::SetSettings(const QString &settings)
{
    m_settings = ParseSettings(settings);
}

void CommPort::SetInBufferSize(qint64 size)
{
    RequireClosed();
    m_inBufferSize = size;
}

void CommPort::SetOutBufferSize(qint64 size)
{
    RequireClosed();
    m_outBufferSize = size;
}

void CommPort::SetReadLength(qint64 length)
{
    m_readLength = length;
}

void CommPort::SetReceiveThreshold(int threshold)
{
    ThrowPendingFailure();
    m_threshold = threshold;
}

void CommPort::Open()
{
    if (IsOpen())
        throw SerialFailure(SerialError::PortAlreadyOpen);
    std::shared_ptr<SerialDevice> device = m_factory ? m_factory(m_portNumber) : nullptr;
    if (!device)
        throw SerialFailure(SerialError::PortNumberInvalid);
    device->Open(m_settings, m_inBufferSize);
    // A fresh open starts without a serial event.
    m_latest = Event::None;
    m_pendingFailure = 0;
    m_input.clear();
    m_receivedCount = 0;
    m_device = std::move(device);
    connect(m_device.get(), &SerialDevice::DataArrived, this, &CommPort::OnDataArrived);
    connect(m_device.get(), &SerialDevice::Failed, this, &CommPort::OnFailed);
}

void CommPort::Close()
{
    Discard();
    ThrowPendingFailure();
}

void CommPort::Discard()
{
    if (!m_device)
        return;
    m_device->disconnect(this);
    if (m_device->IsOpen())
        m_device->Close();
    m_device.reset();
    m_input.clear();
}

bool CommPort::IsOpen() const
{
    return m_device != nullptr;
}

SerialDevice &CommPort::OpenDevice()
{
    ThrowPendingFailure();
    if (!m_device)
        throw SerialFailure(SerialError::PortNotOpen);
    return *m_device;
}

bool CommPort::Dsr()
{
    return OpenDevice().Dsr();
}

std::optional<bool> CommPort::DsrState()
{
    return OpenDevice().DsrState();
}

bool CommPort::HungUp()
{
    return OpenDevice().HungUp();
}

void CommPort::Write(const QByteArray &bytes)
{
    ThrowPendingFailure();
    if (!m_device)
        throw SerialFailure(SerialError::NeedsOpenPort);
    m_device->Write(bytes);
}

QByteArray CommPort::Read()
{
    OpenDevice();
    Pull();
    const qint64 length = m_readLength > 0 ? m_readLength : m_input.size();
    const QByteArray bytes = m_input.left(length);
    m_input.remove(0, bytes.size());
    // Room was made: what the device still holds moves up.
    Pull();
    return bytes;
}

QByteArray CommPort::ReadAll()
{
    QByteArray bytes;
    for (;;) {
        OpenDevice().FetchPending();
        Pull();
        if (m_input.isEmpty())
            return bytes;
        bytes += std::exchange(m_input, QByteArray());
    }
}

// Bytes are taken from the device as they come, so that each is recorded at
// the time it was read, also when the program never takes it.
void CommPort::Pull()
{
    if (!m_device || !m_device->IsOpen())
        return;
    const qint64 room = m_inBufferSize - m_input.size();
    const qint64 waiting = m_device->BytesAvailable();
    if (room <= 0 || waiting <= 0)
        return;
    const QByteArray bytes = m_device->Read(std::min(room, waiting));
    if (bytes.isEmpty())
        return;
    m_input += bytes;
    m_receivedCount += bytes.size();
    if (m_tap)
        m_tap(bytes);
}

void CommPort::OnDataArrived()
{
    Pull();
    if (m_threshold >= 1)
        m_latest = Event::Receive;
}

void CommPort::OnFailed(int code)
{
    m_latest = Event::Failure;
    m_pendingFailure = code;
}

void CommPort::ThrowPendingFailure()
{
    if (m_pendingFailure == 0)
        return;
    const int code = m_pendingFailure;
    m_pendingFailure = 0;
    // The device closed itself when it failed; the port is closed from now on.
    Discard();
    throw SerialFailure(code);
}
