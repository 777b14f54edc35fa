#pragma once

#include <QByteArray>
#include <QObject>
#include <optional>

// Line settings as "9600,N,8,1" spells them.
struct LineSettings
{
    qint32 baudRate = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
    // Output only while the far end holds CTS on (the boot loader's line);
    // the programmer's line has no flow control.
    bool ctsHandshake = false;
};

// One end of a serial line: a real port or the simulated programmer.
// Every failing call throws SerialFailure with its serial error code.
class SerialDevice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Open(const LineSettings &settings, qint64 bufferSize) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // DSR as the far end holds it, or nothing where the device has no modem
    // lines to ask (a pseudo-terminal, a network bridge): that is no answer,
    // neither a box nor its absence.
    virtual std::optional<bool> DsrState() = 0;
    // DSR on; a device that cannot tell counts as off here.
    bool Dsr() { return DsrState().value_or(false); }
    // Whether the far end has gone away (the line hung up, the adapter was
    // pulled out), asked of the device itself: the Failed signal may still be
    // on its way, and a read that found nothing must not be taken for a box
    // that stopped sending.
    virtual bool HungUp() = 0;
    // Queues the bytes and pushes them towards the line.
    virtual void Write(const QByteArray &bytes) = 0;
    virtual qint64 BytesAvailable() const = 0;
    // Takes into the receive buffer, now, whatever the driver already holds,
    // without waiting for the event loop to notice it (DataArrived follows
    // when anything came). Nothing to do where bytes arrive by other means.
    virtual void FetchPending() = 0;
    virtual QByteArray Read(qint64 maxBytes) = 0;

signals:
    // New bytes are waiting in the receive buffer.
    void DataArrived();
    // The line reported a failure (a read error, a vanished adapter) while
    // nobody was calling the device; the port is closed by now.
    void Failed(int code);
};
