/*
 * Simulates the far end of a serial line in the clock's time. Bytes from the PC are logged and
 * handed to OnByteFromPc at once; answers go through SendToPc into a timed queue, and DeliverDue
 * moves them to the receive buffer as they fall due. A session number, raised by Open, Close and
 * FailNow, marks queued bytes and notices as stale.
 */
#include "link/simulatedbox.h"

#include "link/serialfailure.h"

SimulatedBox::SimulatedBox(Clock &clock, QObject *parent)
    : SerialDevice(parent)
    , m_clock(clock)
{
}

void SimulatedBox::Open(const LineSettings &, qint64 bufferSize)
{
    if (m_open)
        throw SerialFailure(SerialError::PortAlreadyOpen);
    // Stays in force for each later Open until FailOpenWith(0).
    if (m_openFailure != 0)
        throw SerialFailure(m_openFailure);
    m_open = true;
    m_hungUp = false;
    ++m_openCount;
    ++m_session;
    m_bufferSize = bufferSize;
    m_receiveBuffer.clear();
    m_sendFree = m_clock.Now();
}

void SimulatedBox::Close()
{
    // A second Close keeps the first closing time.
    if (m_open)
        m_closedAt = m_clock.Now();
    m_open = false;
    ++m_session;
    m_receiveBuffer.clear();
}

std::optional<bool> SimulatedBox::DsrState()
{
    if (!m_open)
        throw SerialFailure(SerialError::PortNotOpen);
    return m_dsr && !m_hungUp;
}

bool SimulatedBox::HungUp()
{
    if (!m_open)
        throw SerialFailure(SerialError::PortNotOpen);
    return m_hungUp;
}

void SimulatedBox::Write(const QByteArray &bytes)
{
    if (!m_open)
        throw SerialFailure(SerialError::NeedsOpenPort);
    // A hung-up line takes the bytes and they go nowhere.
    if (m_hungUp)
        return;
    for (const char byte : bytes) {
        m_received.append({m_clock.Now(), byte});
        OnByteFromPc(byte);
    }
}

void SimulatedBox::FetchPending()
{
    if (!m_open)
        throw SerialFailure(SerialError::PortNotOpen);
}

QByteArray SimulatedBox::Read(qint64 maxBytes)
{
    if (!m_open)
        throw SerialFailure(SerialError::PortNotOpen);
    const QByteArray bytes = m_receiveBuffer.left(maxBytes);
    m_receiveBuffer.remove(0, bytes.size());
    return bytes;
}

void SimulatedBox::FailNow(int code)
{
    if (!m_open || m_hungUp)
        return;
    m_hungUp = true;
    // Bytes on their way never arrive; those already waiting can still be read.
    const quint64 session = ++m_session;
    // The owner may close or reopen the port during the delay; the session check then drops the
    // notice.
    const auto notice = [this, code, session] {
        if (!m_open || session != m_session)
            return;
        // Closed before the signal, so a listener finds the port closed and may reopen it.
        Close();
        emit Failed(code);
    };
    if (m_noticeDelay <= Clock::Microseconds(0))
        notice();
    else
        m_clock.CallAfter(m_noticeDelay, this, notice);
}

QByteArray SimulatedBox::ReceivedBytes() const
{
    QByteArray bytes;
    for (const WireByte &wireByte : m_received)
        bytes.append(wireByte.byte);
    return bytes;
}

void SimulatedBox::OnByteFromPc(char)
{
}

void SimulatedBox::OnByteToPc(char)
{
}

void SimulatedBox::SendToPc(const QByteArray &bytes, Clock::Microseconds delay)
{
    const quint64 session = m_session;
    // Bytes queue behind earlier ones. On an idle line at time 0 with delay 5000, two bytes arrive
    // at 6042 and 7084.
    Clock::Microseconds at = std::max(m_sendFree, m_clock.Now() + delay);
    for (const char byte : bytes) {
        at += ByteTime;
        m_outgoing.push_back({byte, session, at});
    }
    m_sendFree = at;
    ScheduleDelivery();
}

void SimulatedBox::ScheduleDelivery()
{
    if (m_deliveryScheduled || m_outgoing.empty())
        return;
    m_deliveryScheduled = true;
    const Clock::Microseconds wait = std::max(Clock::Microseconds(0), m_outgoing.front().at - m_clock.Now());
    m_clock.CallAfter(wait, this, [this] {
        // Cleared first, or DeliverDue could not set the next timer.
        m_deliveryScheduled = false;
        DeliverDue();
    });
}

// Every byte whose moment has come, in the order sent.
void SimulatedBox::DeliverDue()
{
    while (!m_outgoing.empty() && m_outgoing.front().at <= m_clock.Now()) {
        const OutgoingByte next = m_outgoing.front();
        // Popped before delivery, since a DataArrived listener may write and so queue more.
        m_outgoing.pop_front();
        Deliver(next.byte, next.session);
    }
    ScheduleDelivery();
}

void SimulatedBox::Deliver(char byte, quint64 session)
{
    if (!m_open || m_hungUp || session != m_session)
        return;
    // A full receive buffer drops what arrives, as a real port's would.
    if (m_receiveBuffer.size() >= m_bufferSize)
        return;
    m_receiveBuffer.append(byte);
    // Dropped bytes never reach this hook.
    OnByteToPc(byte);
    emit DataArrived();
}
