#pragma once

#include "link/serialdevice.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

// The main window's serial port object: port number, line settings, buffer
// sizes, read length, receive threshold and the latest serial event, over a
// device that the factory picks for the port number.
class CommPort : public QObject
{
    Q_OBJECT

public:
    enum class Event { None, Receive, Failure };

    // Gives the device behind port number n (1 to 8), or nullptr when none exists.
    using DeviceFactory = std::function<std::shared_ptr<SerialDevice>(int portNumber)>;
    // Told the bytes as they are read from the device, whether or not the
    // program takes them later.
    using ReceiveTap = std::function<void(const QByteArray &bytes)>;

    explicit CommPort(DeviceFactory factory, QObject *parent = nullptr);
    ~CommPort() override;

    void SetPortNumber(int number);
    int PortNumber() const { return m_portNumber; }
    void SetSettings(const QString &settings);
    void SetInBufferSize(qint64 size);
    void SetOutBufferSize(qint64 size);
    void SetReadLength(qint64 length);
    void SetReceiveThreshold(int threshold);
    int ReceiveThreshold() const { return m_threshold; }

    void Open();
    // Closes the port; a failure the line reported since the last call is
    // thrown after the port is closed, so that it never passes unseen.
    void Close();
    // Closes the port without reporting anything (clean-up after a failure).
    void Discard();
    bool IsOpen() const;
    bool Dsr();
    // See SerialDevice::DsrState().
    std::optional<bool> DsrState();
    // Whether the line hung up, asked of the device now (see SerialDevice::HungUp()).
    bool HungUp();
    void Write(const QByteArray &bytes);
    // Up to the read length of waiting bytes; empty when none waits.
    QByteArray Read();
    // Every byte waiting now, whatever the read length.
    QByteArray ReadAll();
    Event LatestEvent() const { return m_latest; }
    // Bytes read from the device since the port was opened.
    qint64 ReceivedCount() const { return m_receivedCount; }
    void SetReceiveTap(ReceiveTap tap) { m_tap = std::move(tap); }

private:
    void OnDataArrived();
    void OnFailed(int code);
    // Moves what the device holds into the port's input, up to its buffer size.
    void Pull();
    void ThrowPendingFailure();
    void RequireClosed() const;
    SerialDevice &OpenDevice();

    DeviceFactory m_factory;
    std::shared_ptr<SerialDevice> m_device;
    int m_portNumber = 0;
    LineSettings m_settings;
    qint64 m_inBufferSize = 1024;
    qint64 m_outBufferSize = 512;
    qint64 m_readLength = 0;
    int m_threshold = 0;
    Event m_latest = Event::None;
    int m_pendingFailure = 0;
    // Bytes read from the device and not yet taken: the port's receive buffer.
    QByteArray m_input;
    qint64 m_receivedCount = 0;
    ReceiveTap m_tap;
};
