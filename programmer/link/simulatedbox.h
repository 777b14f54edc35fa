#pragma once

#include "link/clock.h"
#include "link/serialdevice.h"

#include <QByteArray>
#include <QList>
#include <deque>

// A model of the programmer box behind a serial line, driven by a clock.
// It records every byte it receives and when, and can be told to fail.
class SimulatedBox : public SerialDevice
{
    Q_OBJECT

public:
    // One byte on the wire from the PC, with the clock's time of its arrival.
    struct WireByte
    {
        Clock::Microseconds at;
        char byte;
    };

    // The time one byte takes on the line at 9600 baud, 10 bits a character.
    static constexpr Clock::Microseconds ByteTime{1042};

    explicit SimulatedBox(Clock &clock, QObject *parent = nullptr);

    void Open(const LineSettings &settings, qint64 bufferSize) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    std::optional<bool> DsrState() override;
    bool HungUp() override;
    void Write(const QByteArray &bytes) override;
    qint64 BytesAvailable() const override { return m_receiveBuffer.size(); }
    // Bytes reach the PC when the clock says so; nothing is held elsewhere.
    void FetchPending() override;
    QByteArray Read(qint64 maxBytes) override;

    // Test controls.
    void SetDsr(bool asserted) { m_dsr = asserted; }
    // The next Open fails with this serial error code (0: opens normally).
    void FailOpenWith(int code) { m_openFailure = code; }
    // The line fails with this code while the port is open, as a hang-up would.
    // Nothing more arrives from then on; the Failed signal (and the port's
    // closing) follows after the notice delay.
    void FailNow(int code);
    // How long after a failure the PC's side hears of it, as a loaded machine
    // may take (0: at once, the default).
    void SetFailureNoticeDelay(Clock::Microseconds delay) { m_noticeDelay = delay; }
    const QList<WireByte> &Received() const { return m_received; }
    QByteArray ReceivedBytes() const;
    void ClearReceived() { m_received.clear(); }
    int OpenCount() const { return m_openCount; }
    // When the port was last closed (by the PC or by a failure).
    Clock::Microseconds LastClosedAt() const { return m_closedAt; }

protected:
    // Called for every byte the PC sends while the port is open.
    virtual void OnByteFromPc(char byte);
    // Called for every byte that reaches the PC's receive buffer.
    virtual void OnByteToPc(char byte);
    // Sends bytes to the PC, one byte time apart, starting after the delay.
    void SendToPc(const QByteArray &bytes, Clock::Microseconds delay = Clock::Microseconds(0));
    Clock &clock() { return m_clock; }

private:
    void Deliver(char byte, quint64 session);
    void ScheduleDelivery();
    void DeliverDue();

    Clock &m_clock;
    bool m_open = false;
    bool m_dsr = true;
    bool m_hungUp = false;
    Clock::Microseconds m_noticeDelay{0};
    int m_openFailure = 0;
    int m_openCount = 0;
    // Bytes scheduled by an earlier session must not reach a later one.
    quint64 m_session = 0;
    qint64 m_bufferSize = 512;
    QByteArray m_receiveBuffer;
    QList<WireByte> m_received;
    Clock::Microseconds m_sendFree{0};
    // Bytes on their way to the PC, in the order sent: one timer at a time,
    // for the first of them, as a system's timers of one moment need not
    // run in the order they were set.
    struct OutgoingByte
    {
        char byte;
        quint64 session;
        Clock::Microseconds at;
    };
    std::deque<OutgoingByte> m_outgoing;
    bool m_deliveryScheduled = false;
    Clock::Microseconds m_closedAt{0};
};
