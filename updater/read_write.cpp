#include "updater/read_write.h"

#include "updater/nativeline.h"

#include <QSerialPort>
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
        m_openFailureReason = m_port->errorString();
        m_line.reset();
        m_port.reset();
        return;
    }
    if (!m_port->clear(QSerialPort::Input))
        portFailed();
}

IO_DLL_R_W::~IO_DLL_R_W()
{
    if (!m_port || !m_port->isOpen())
        return;
    // Output the box never took would hold up the close.
    m_port->clear(QSerialPort::Output);
    m_line->restore();
    m_line.reset();
    // QSerialPort puts the line settings and time-outs back as it found them.
    m_port->close();
}

// Exclusive open (lock file and TIOCEXCL, or no sharing on Windows) with the
// line settings applied in one go; a device that refuses the modem-line calls
// still carries data.
bool IO_DLL_R_W::open(const QString &portName)
{
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(portName);
    m_port->setBaudRate(BaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setFlowControl(QSerialPort::HardwareControl);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    m_line = std::make_unique<NativeLine>(m_port->handle());
    m_line->enableDsrHandshake();
    m_line->lowerLatency();
    setDtr(true);
    return true;
}

quint8 IO_DLL_R_W::ReadByte()
{
    return ReceiveByte().value_or(0);
}

std::optional<quint8> IO_DLL_R_W::ReceiveByte()
{
    const auto deadline = Clock::now() + m_timing.readTimeout;
    while (m_port && (m_port->bytesAvailable() > 0 || waitForInput(deadline))) {
        char value = 0;
        if (m_port->read(&value, 1) != 1) {
            portFailed();
            break;
        }
        // DSR-sensitive line: what arrives while the box holds DSR off is noise.
        if (m_line->dsr() == false)
            continue;
        return static_cast<quint8>(value);
    }
    return std::nullopt;
}

void IO_DLL_R_W::DiscardInput()
{
    if (!m_port || !m_port->isOpen() || !m_port->clear(QSerialPort::Input))
        portFailed();
    if (m_port)
        m_port->clearError();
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
    if (!m_port || !m_port->isOpen()) {
        portFailed();
        return false;
    }
    // What waits already came before the first byte leaves.
    if (dropEarlyInput)
        DiscardInput();
    const auto start = Clock::now();
    const auto deadline = start + m_timing.handshakeLimit;
    if (!waitForDsr(deadline) || m_port->write(data, length) != length || !waitUntilSent(deadline)) {
        portFailed();
        if (m_port->isOpen())
            m_port->clear(QSerialPort::Output);
        m_port->clearError();
        return false;
    }
    const auto lineClear = start + length * CharacterTime;
    if (dropEarlyInput && m_timing.waitForLineTime) {
        dropInputUntil(lineClear);
    } else if (m_timing.waitForLineTime) {
        std::this_thread::sleep_until(lineClear);
    }
    return true;
}

// Reads and drops what arrives until the moment given: waiting for input
// instead of sleeping, a byte that comes later is never taken for an early one.
void IO_DLL_R_W::dropInputUntil(Clock::time_point lineClear)
{
    while (m_port && !m_lost && Clock::now() < lineClear) {
        if (m_port->bytesAvailable() == 0 && !waitForInput(lineClear))
            continue;
        // Seen only once the moment had passed: it may be the answer.
        if (Clock::now() >= lineClear)
            return;
        m_port->readAll();
    }
}

bool IO_DLL_R_W::waitForDsr(Clock::time_point deadline)
{
    while (m_line->dsr() == false) {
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
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(std::max(millisecondsUntil(deadline), 1)) && m_port->bytesToWrite() > 0) {
            m_handshakeTimedOut = m_port->error() == QSerialPort::TimeoutError && m_port->isOpen();
            return false;
        }
    }
    for (auto pending = m_line->pendingOutput(); pending.value_or(0) > 0; pending = m_line->pendingOutput()) {
        if (Clock::now() >= deadline) {
            m_handshakeTimedOut = true;
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(*pending * CharacterTime, 10ms));
    }
    return true;
}

// A time-out is no failure; the port keeps it as its error until cleared.
bool IO_DLL_R_W::waitForInput(Clock::time_point deadline)
{
    const int left = millisecondsUntil(deadline);
    if (!m_port->isOpen())
        portFailed();
    else if (left > 0 && m_port->waitForReadyRead(left))
        return true;
    else if (m_port->error() != QSerialPort::NoError && m_port->error() != QSerialPort::TimeoutError)
        portFailed();
    m_port->clearError();
    // A lost device answers at once; keep the time-out so that callers do not spin.
    if (m_lost)
        std::this_thread::sleep_until(deadline);
    return false;
}

// A pseudo-terminal has no DTR: its refusal is no port failure.
void IO_DLL_R_W::setDtr(bool on)
{
    m_port->setDataTerminalReady(on);
    m_port->clearError();
}

void IO_DLL_R_W::portFailed()
{
    m_errorText = QString::fromLatin1(PortErrorText);
    if (m_port && (m_port->error() == QSerialPort::ResourceError || !m_port->isOpen()))
        m_lost = true;
}
