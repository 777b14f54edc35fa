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
    void Write(const QByteArray &bytes);
    // Up to the read length of waiting bytes; empty when none waits.
    QByteArray Read();
    Event LatestEvent() const { return m_latest; }

private:
    void OnDataArrived();
    void OnFailed(int code);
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
};
