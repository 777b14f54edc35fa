#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The box's boot loader on the far end of a pseudo-terminal pair: it answers
// 06h and 05h with its texts and each block of 0xD5 and 130 bytes with an echo.
// With a character time set it takes and gives bytes no faster than a real line,
// both ways at once. It answers a block only after its last byte is in and the
// block time has passed, as a box that writes the block first; while it is busy
// with a block, what comes in queues up and is taken afterwards.
class BootLoaderSimulator
{
public:
    static constexpr quint8 IdentifyCommand = 6;
    static constexpr quint8 BootModeCommand = 5;
    static constexpr quint8 BlockHeader = 0xD5;
    static constexpr qsizetype BlockDataLength = 130;
    // Start bit, eight data bits and a stop bit at 9600 baud.
    static constexpr std::chrono::microseconds LineCharacterTime {10 * 1'000'000 / 9600};

    struct Behaviour
    {
        QByteArray identifyAnswer = QByteArray("VELTRA Programmer V1.9") + '\0';
        QByteArray bootModeAnswer = QByteArray("BOOT370") + '\0';
        std::chrono::microseconds characterTime {0};
        // From a block's last byte to its echo. No box can answer a block
        // before it has the whole of it; the default leaves the updater ample
        // time (on a loaded machine too) to drop its input once its block has
        // gone, before the echo comes.
        std::chrono::microseconds blockTime {std::chrono::milliseconds(60)};
        // The n-th block keeps the box busy this much longer before its echo.
        std::function<std::chrono::microseconds(int n)> extraBlockTime;
        // The answer to the n-th block received (repeats counted); the block's
        // last byte unless set, nothing for silence.
        std::function<std::optional<quint8>(int n, const QByteArray &data)> echo;
        // Called with the block's number once it has arrived, before its echo.
        std::function<void(int n)> blockArrived;
        // The echo of the n-th block is held back and goes out just ahead of the
        // next block's own echo, as from a box that answers too late.
        std::function<bool(int n)> holdEcho;
    };

    BootLoaderSimulator();
    explicit BootLoaderSimulator(Behaviour behaviour);
    ~BootLoaderSimulator();
    BootLoaderSimulator(const BootLoaderSimulator &) = delete;
    BootLoaderSimulator &operator=(const BootLoaderSimulator &) = delete;

    bool isReady() const { return m_master >= 0; }
    // The device the updater opens.
    QString devicePath() const { return m_devicePath; }
    // The far end of the device as the updater sees it, for its line settings.
    int deviceFd() const { return m_slave; }

    // Takes the line away as an unplugged adapter would; from the simulator's
    // own thread (blockArrived) only.
    void hangUp();
    // A box that takes nothing more: what the updater writes piles up in the line.
    void stopReading() { m_paused.store(true); }
    // Fills the line towards a box that stopped reading, as far as it takes
    // bytes, so that the updater's next write has to wait.
    void fillLine();
    // Sent to the updater at once, outside any exchange.
    void sendRaw(const QByteArray &bytes);
    QByteArray received() const;
    QList<QByteArray> blocks() const;
    // The image bytes of all blocks that were answered with their right echo, in order.
    QByteArray acceptedImage() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Output
    {
        Clock::time_point due;
        char byte;
    };

    void serve();
    void sendDue();
    void take(quint8 value, Clock::time_point arrival);
    void blockComplete(Clock::time_point arrival);
    void reply(const QByteArray &bytes, Clock::time_point after);

    Behaviour m_behaviour;
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_paused = false;
    mutable std::mutex m_mutex;
    QByteArray m_received;
    QList<QByteArray> m_blocks;
    QByteArray m_accepted;
    QByteArray m_collecting;
    QByteArray m_heldEcho;
    bool m_inBlock = false;
    Clock::time_point m_lastArrival {};
    // Until then the box is writing a block and takes nothing.
    Clock::time_point m_busyUntil {};
    // Bytes on their way to the updater, in the order they go.
    std::deque<Output> m_output;
    std::thread m_thread;
};
