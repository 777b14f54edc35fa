#pragma once

#include "link/serialdevice.h"

#include <QSerialPort>
#include <QString>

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

private:
    void OnErrorOccurred(QSerialPort::SerialPortError error);
    void Configure(const LineSettings &settings);

    QString m_portName;
    QSerialPort m_port;
};
