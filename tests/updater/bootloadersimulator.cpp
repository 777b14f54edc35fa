/*
 * Plays the box on the master side of a pseudo-terminal while the updater opens the slave side.
 * One thread runs serve(): it reads bytes, gives each a simulated arrival time and passes it to
 * take(), which answers a command or collects a block. Answers go through reply() into a queue of
 * timed bytes, which sendDue() writes once their time has come. The queue and the block state
 * belong to that thread alone; the received bytes, blocks and accepted image are shared with the
 * test under m_mutex.
 */
#include "tests/updater/bootloadersimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

BootLoaderSimulator::BootLoaderSimulator()
    : BootLoaderSimulator(Behaviour())
{
}

BootLoaderSimulator::BootLoaderSimulator(Behaviour behaviour)
    : m_behaviour(std::move(behaviour))
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // With both at -1 isReady() is false, no thread starts, and the destructor has nothing to
        // join or close.
        m_master = m_slave = -1;
        return;
    }
    // Raw from the start, so that nothing sent early comes back as an echo.
    termios settings = {};
    ::tcgetattr(m_slave, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(m_slave, TCSANOW, &settings);
    m_devicePath = QString::fromLocal8Bit(name);
    // Started last, because serve() reads m_master and the behaviour from its first round on.
    m_thread = std::thread([this] { serve(); });
}

BootLoaderSimulator::~BootLoaderSimulator()
{
    // The thread must have ended before the descriptors close, or it could poll one that is gone.
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

void BootLoaderSimulator::hangUp()
{
    ::close(m_master);
    // poll() ignores a negative descriptor, sendRaw() returns early and the destructor does not
    // close it a second time, so serve() simply idles until it is stopped.
    m_master = -1;
}

void BootLoaderSimulator::fillLine()
{
    // Without O_NONBLOCK the last write would wait for ever on a full line; with it the write
    // fails and ends the loop. The old flags are put back afterwards.
    const int flags = ::fcntl(m_slave, F_GETFL);
    ::fcntl(m_slave, F_SETFL, flags | O_NONBLOCK);
    const QByteArray chunk(4096, '\0');
    while (::write(m_slave, chunk.constData(), static_cast<size_t>(chunk.size())) > 0) {
    }
    ::fcntl(m_slave, F_SETFL, flags);
}

void BootLoaderSimulator::sendRaw(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    [[maybe_unused]] const auto written = ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size()));
}

QByteArray BootLoaderSimulator::received() const
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

QList<QByteArray> BootLoaderSimulator::blocks() const
{
    const std::scoped_lock lock(m_mutex);
    return m_blocks;
}

QByteArray BootLoaderSimulator::acceptedImage() const
{
    const std::scoped_lock lock(m_mutex);
    return m_accepted;
}

void BootLoaderSimulator::serve()
{
    char buffer[512];
    while (!m_stop.load()) {
        sendDue();
        // While paused, incoming bytes stay unread in the line, but answers already queued still
        // go out through sendDue() above.
        if (m_paused.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // Wake for the next byte due out, or every 10 ms to look at the stop flag.
        auto wait = std::chrono::milliseconds(10);
        // Rounded up, since a wait of 0.3 ms cut down to 0 would make the loop spin; an overdue
        // byte gives 0 instead of a negative wait, which poll() takes as endless.
        if (!m_output.empty())
            wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(m_output.front().due - Clock::now()),
                              std::chrono::milliseconds(0), wait);
        pollfd wanted {m_master, POLLIN, 0};
        if (::poll(&wanted, 1, static_cast<int>(wait.count())) <= 0 || !(wanted.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        const auto now = Clock::now();
        // A failed read gives -1 and skips the loop. At LineCharacterTime, 1041 µs, three bytes
        // read together at time t count as in at t + 1041, t + 2082 and t + 3123 µs.
        for (ssize_t i = 0; i < count; ++i) {
            // A byte is in only when its last bit is: one character time after
            // the one before it, or after it was handed over.
            m_lastArrival = std::max(now, m_lastArrival) + m_behaviour.characterTime;
            take(static_cast<quint8>(buffer[i]), m_lastArrival);
        }
    }
}

void BootLoaderSimulator::sendDue()
{
    QByteArray due;
    const auto now = Clock::now();
    while (!m_output.empty() && m_output.front().due <= now) {
        due.append(m_output.front().byte);
        m_output.pop_front();
    }
    if (!due.isEmpty())
        sendRaw(due);
}

void BootLoaderSimulator::take(quint8 value, Clock::time_point arrival)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_received.append(static_cast<char>(value));
    }
    // Inside a block each byte is data, so a 05h or D5h there starts nothing new. The header is
    // not stored: a block has 130 bytes here, but adds 131 to m_received.
    if (m_inBlock) {
        m_collecting.append(static_cast<char>(value));
        if (m_collecting.size() == BlockDataLength)
            blockComplete(arrival);
    } else if (value == IdentifyCommand) {
        reply(m_behaviour.identifyAnswer, arrival);
    } else if (value == BootModeCommand) {
        reply(m_behaviour.bootModeAnswer, arrival);
    } else if (value == BlockHeader) {
        m_inBlock = true;
    }
}

void BootLoaderSimulator::blockComplete(Clock::time_point arrival)
{
    const QByteArray data = m_collecting;
    m_collecting.clear();
    m_inBlock = false;
    int n = 0;
    {
        const std::scoped_lock lock(m_mutex);
        // Taken before the append, so the first block is number 0.
        n = static_cast<int>(m_blocks.size());
        m_blocks.append(data);
    }
    // Called without the lock, so that the callback may itself call received() or blocks(); the
    // mutex is not recursive.
    if (m_behaviour.blockArrived)
        m_behaviour.blockArrived(n);
    // A block that came in while the box was busy is taken when it is free.
    auto answered = std::max(arrival, m_busyUntil) + m_behaviour.blockTime;
    if (m_behaviour.extraBlockTime)
        answered += m_behaviour.extraBlockTime(n);
    // With a block time of 60 ms, a block complete at 0 ms with 200 ms extra is answered at 260
    // ms; one complete at 137 ms then waits for it and is answered at 320 ms.
    m_busyUntil = answered;
    const std::optional<quint8> echo = m_behaviour.echo ? m_behaviour.echo(n, data)
                                                        : std::optional<quint8>(static_cast<quint8>(data.back()));
    // Silence: the block stays in m_blocks but not in m_accepted, and an echo held back earlier
    // goes on waiting for a later block.
    if (!echo)
        return;
    // A right echo counts as accepted even when it is then held back, and a block sent twice with
    // right echoes is appended twice.
    if (*echo == static_cast<quint8>(data.back())) {
        const std::scoped_lock lock(m_mutex);
        m_accepted.append(data);
    }
    const QByteArray answer = m_heldEcho + static_cast<char>(*echo);
    m_heldEcho.clear();
    if (m_behaviour.holdEcho && m_behaviour.holdEcho(n))
        m_heldEcho = answer;
    else
        reply(answer, answered);
}

// Queued behind whatever is still on its way out, one character time each.
void BootLoaderSimulator::reply(const QByteArray &bytes, Clock::time_point after)
{
    auto due = after;
    if (!m_output.empty())
        due = std::max(due, m_output.back().due);
    for (const char byte : bytes) {
        due += m_behaviour.characterTime;
        m_output.push_back({due, byte});
    }
    // With no character time a due byte leaves here at once, without another round of serve().
    sendDue();
}
