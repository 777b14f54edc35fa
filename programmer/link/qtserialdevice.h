#pragma once

#include "link/serialdevice.h"

#include <QSerialPort>
#include <QString>
#include <memory>

class NativeLine;

// A real serial port through Qt Serial Port.
class QtSerialDevice final : public SerialDevice
{
    Q_OBJECT

public:
    explicit QtSerialDevice(const QString &portName, QObject *parent = nullptr);
    ~QtSerialDevice() override;

    void Open(const LineSettings &settings, qint64 bufferSize) override;
    void Close() override;
    bool IsOpen() const override;
    std::optional<bool> DsrState() override;
    bool HungUp() override;
    void Write(const QByteArray &bytes) override;
    qint64 BytesAvailable() const override;
    void FetchPending() override;
    QByteArray Read(qint64 maxBytes) override;

    // The serial error code for a failure of Qt Serial Port on this device.
    static int CodeFor(QSerialPort::SerialPortError error, const QString &portName);

    // The modem lines and the driver's latency, for a line with a handshake
    // (the updater's boot loader). A device without modem lines (a
    // pseudo-terminal) takes each call and does nothing; Close() puts back
    // what they changed.
    // Bytes go both ways only while DSR is on: switched on in the driver where
    // it can be (Windows); elsewhere DsrHandshakeInDriver() stays false and
    // the owner holds output back and drops input itself.
    void EnableDsrHandshake();
    bool DsrHandshakeInDriver() const;
    void SetDtr(bool on);
    // USB adapters hold received bytes up to their latency timer; asks for the shortest.
    void LowerLatency();
    // The system's words for the last open that failed.
    QString ErrorText() const { return m_openFailure; }
    // Bytes written but not yet on the line, or nothing when the device cannot tell.
    std::optional<qint64> PendingOutput();

    // Blocking use, from a thread without an event loop. The waits give false
    // when their time ran out; a line that fails meanwhile throws.
    bool WaitForInput(int milliseconds);
    // Until Qt has handed every written byte to the driver.
    bool WaitForWritten(int milliseconds);
    void DiscardInput();
    void DiscardOutput();

private:
    void OnErrorOccurred(QSerialPort::SerialPortError error);
    void Configure(const LineSettings &settings);
    NativeLine &Line();
    void ThrowLineFailure();

    QString m_portName;
    QSerialPort m_port;
    std::unique_ptr<NativeLine> m_line;
    // A failure the line reported while a blocking call waited.
    std::optional<int> m_lineFailure;
    bool m_deviceGone = false;
    QString m_openFailure;
};
