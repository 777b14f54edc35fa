#include "updater/read_write.h"

#include "link/qtserialdevice.h"
#include "link/serialfailure.h"

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

namespace {

int millisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

IO_DLL_R_W::IO_DLL_R_W(const QString &portName)
    : IO_DLL_R_W(portName, Timing())
{
}

IO_DLL_R_W::IO_DLL_R_W(const QString &portName, const Timing &timing)
    : m_timing(timing)
{
    if (!open(portName)) {
        m_errorText = QString::fromLatin1(OpenErrorText) + portName;
        m_device.reset();
        return;
    }
    DiscardInput();
}

IO_DLL_R_W::~IO_DLL_R_W()
{
    if (!m_device || !m_device->IsOpen())
        return;
    // Output the box never took would hold up the close.
    m_device->DiscardOutput();
    // The device puts the modem lines, the line settings and the time-outs
    // back as it found them.
    m_device->Close();
}

// Exclusive open (the device's own lock on POSIX systems, no sharing on
// Windows) with the line settings applied at once; a device that refuses the
// modem-line calls still carries data.
bool IO_DLL_R_W::open(const QString &portName)
{
    m_device = std::make_unique<QtSerialDevice>(portName);
    LineSettings settings;
    settings.baudRate = BaudRate;
    settings.ctsHandshake = true;
    try {
        m_device->Open(settings, 0);
        m_device->EnableDsrHandshake();
        m_device->LowerLatency();
    } catch (const SerialFailure &) {
        m_openFailureReason = m_device->ErrorText();
        m_device->Close();
        return false;
    }
    setDtr(true);
    return true;
}

quint8 IO_DLL_R_W::ReadByte()
{
    return ReceiveByte().value_or(0);
}

std::optional<quint8> IO_DLL_R_W::ReceiveByte()
{
    try {
        return receive();
    } catch (const SerialFailure &) {
        portFailed();
    }
    return std::nullopt;
}

std::optional<quint8> IO_DLL_R_W::receive()
{
    const auto deadline = Clock::now() + m_timing.readTimeout;
    while (m_device && (m_device->BytesAvailable() > 0 || waitForInput(deadline))) {
        const QByteArray value = m_device->Read(1);
        if (value.size() != 1) {
            portFailed();
            break;
        }
        // DSR-sensitive line: what arrives while the box holds DSR off is noise.
        if (m_device->DsrState() == false)
            continue;
        return static_cast<quint8>(value[0]);
    }
    return std::nullopt;
}

void IO_DLL_R_W::DiscardInput()
{
    try {
        if (!m_device)
            throw SerialFailure(SerialError::PortNotOpen);
        m_device->DiscardInput();
    } catch (const SerialFailure &) {
        portFailed();
    }
}

void IO_DLL_R_W::WriteByte(quint8 value)
{
    const char byte = static_cast<char>(value);
    write(&byte, 1);
}

void IO_DLL_R_W::WriteBlock(const Block &block)
{
    write(reinterpret_cast<const char *>(block.data()), static_cast<qint64>(block.size()));
}

void IO_DLL_R_W::WriteBlockDroppingEarlyInput(const Block &block)
{
    write(reinterpret_cast<const char *>(block.data()), static_cast<qint64>(block.size()), true);
}

void IO_DLL_R_W::ResetBox()
{
    setDtr(false);
    std::this_thread::sleep_for(m_timing.dtrOff);
    setDtr(true);
    std::this_thread::sleep_for(m_timing.dtrOn);
    setDtr(false);
    std::this_thread::sleep_for(m_timing.restartQuiet);
}

QString IO_DLL_R_W::Query(quint8 command)
{
    if (command != IdentifyCommand && command != BootModeCommand)
        return {};
    WriteByte(command);
    QByteArray answer;
    while (answer.size() < MaxAnswerLength) {
        const quint8 value = ReadByte();
        if (value == 0)
            break;
        answer.append(static_cast<char>(value));
    }
    return QString::fromLatin1(answer);
}

// Blocks until the bytes are on the line, as a write on the box's line always
// did; gives up when the box holds its handshake off past the limit.
bool IO_DLL_R_W::write(const char *data, qint64 length, bool dropEarlyInput)
{
    if (!m_device || !m_device->IsOpen()) {
        portFailed();
        return false;
    }
    // What waits already came before the first byte leaves.
    if (dropEarlyInput)
        DiscardInput();
    const auto start = Clock::now();
    const auto deadline = start + m_timing.handshakeLimit;
    try {
        if (waitForDsr(deadline)) {
            m_device->Write(QByteArray(data, length));
            if (waitUntilSent(deadline)) {
                const auto lineClear = start + length * CharacterTime;
                if (dropEarlyInput && m_timing.waitForLineTime)
                    dropInputUntil(lineClear);
                else if (m_timing.waitForLineTime)
                    std::this_thread::sleep_until(lineClear);
                return true;
            }
        }
    } catch (const SerialFailure &) {
    }
    portFailed();
    if (m_device->IsOpen())
        m_device->DiscardOutput();
    return false;
}

// Reads and drops what arrives until the moment given: waiting for input
// instead of sleeping, a byte that comes later is never taken for an early one.
void IO_DLL_R_W::dropInputUntil(Clock::time_point lineClear)
{
    while (!m_lost && Clock::now() < lineClear) {
        if (m_device->BytesAvailable() == 0 && !waitForInput(lineClear))
            continue;
        // Seen only once the moment had passed: it may be the answer.
        if (Clock::now() >= lineClear)
            return;
        m_device->Read(m_device->BytesAvailable());
    }
}

bool IO_DLL_R_W::waitForDsr(Clock::time_point deadline)
{
    while (m_device->DsrState() == false) {
        if (Clock::now() >= deadline) {
            m_handshakeTimedOut = true;
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool IO_DLL_R_W::waitUntilSent(Clock::time_point deadline)
{
    if (!m_device->WaitForWritten(std::max(millisecondsUntil(deadline), 1))) {
        m_handshakeTimedOut = true;
        return false;
    }
    for (auto pending = m_device->PendingOutput(); pending.value_or(0) > 0; pending = m_device->PendingOutput()) {
        if (Clock::now() >= deadline) {
            m_handshakeTimedOut = true;
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(*pending * CharacterTime, 10ms));
    }
    return true;
}

// A time-out is no failure. A lost device answers at once: the wait is kept,
// so that callers do not spin.
bool IO_DLL_R_W::waitForInput(Clock::time_point deadline)
{
    bool ready = false;
    try {
        ready = m_device->WaitForInput(millisecondsUntil(deadline));
    } catch (const SerialFailure &) {
        portFailed();
    }
    if (!ready && m_lost)
        std::this_thread::sleep_until(deadline);
    return ready;
}

// A pseudo-terminal has no DTR, and a lost device none either: neither is a
// failure the run has to know of.
void IO_DLL_R_W::setDtr(bool on)
{
    try {
        m_device->SetDtr(on);
    } catch (const SerialFailure &) {
    }
}

void IO_DLL_R_W::portFailed()
{
    m_errorText = QString::fromLatin1(PortErrorText);
    if (m_device && (!m_device->IsOpen() || m_device->HungUp()))
        m_lost = true;
}
