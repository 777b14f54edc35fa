#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <memory>
#include <optional>

class QtSerialDevice;

// The updater's serial port, over the programmer's serial device: opened and
// set to the boot loader's line settings by the constructor, put back as it
// was found and closed by the destructor. Nothing throws; the last failure is
// kept as a text.
class IO_DLL_R_W
{
public:
    using Block = std::array<quint8, 131>;

    static constexpr const char *PortErrorText = "Port Error";
    static constexpr const char *OpenErrorText = "Error Open Port ";
    static constexpr qint32 BaudRate = 9600;
    // Start bit, eight data bits, stop bit.
    static constexpr std::chrono::microseconds CharacterTime {10 * 1'000'000 / BaudRate};
    static constexpr qsizetype MaxAnswerLength = 100;
    static constexpr quint8 IdentifyCommand = 6;
    static constexpr quint8 BootModeCommand = 5;

    struct Timing
    {
        // The DTR sequence that restarts the box: off, on, off, then quiet.
        std::chrono::milliseconds dtrOff {100};
        std::chrono::milliseconds dtrOn {100};
        std::chrono::milliseconds restartQuiet {800};
        std::chrono::milliseconds readTimeout {100};
        // How long a write may wait for the box to raise CTS and DSR.
        std::chrono::milliseconds handshakeLimit {5000};
        // A write returns no earlier than its bytes can have left at 9600 baud,
        // even where the device reports them gone at once (a pseudo-terminal,
        // a USB adapter's buffer), so that an echo's time-out starts when the
        // last byte is on the line.
        bool waitForLineTime = true;
    };

    explicit IO_DLL_R_W(const QString &portName);
    IO_DLL_R_W(const QString &portName, const Timing &timing);
    ~IO_DLL_R_W();
    IO_DLL_R_W(const IO_DLL_R_W &) = delete;
    IO_DLL_R_W &operator=(const IO_DLL_R_W &) = delete;

    QString GetErrorText() const { return m_errorText; }
    // Why the device could not be opened, in the system's words; empty when it opened.
    QString OpenFailureReason() const { return m_openFailureReason; }
    // The device was opened and set up (its earlier input may still have failed to drop).
    bool isOpen() const { return m_device != nullptr; }
    // The byte, or 0 when none came within the read time-out.
    quint8 ReadByte();
    // The byte, or nothing when none came within the read time-out or the
    // read failed: unlike ReadByte(), a received 00h is told apart from silence.
    std::optional<quint8> ReceiveByte();
    // Drops whatever has arrived and not been read yet.
    void DiscardInput();
    void WriteByte(quint8 value);
    void WriteBlock(const Block &block);
    // Writes the block and drops every byte that arrives before its last
    // byte has left the port: none of them can be the box's answer to it.
    // Input is read as it comes until then, so that an answer after that
    // moment stays, however late this thread gets to run.
    void WriteBlockDroppingEarlyInput(const Block &block);
    void ResetBox();
    // Sends command 6 or 5 and collects the text answer up to its zero byte.
    QString Query(quint8 command);

    // A write gave up because the box held its handshake lines off too long.
    bool HandshakeTimedOut() const { return m_handshakeTimedOut; }
    // The device went away (unplugged adapter); nothing more can pass.
    bool PortLost() const { return m_lost; }

private:
    using Clock = std::chrono::steady_clock;

    bool open(const QString &portName);
    bool write(const char *data, qint64 length, bool dropEarlyInput = false);
    std::optional<quint8> receive();
    void dropInputUntil(Clock::time_point lineClear);
    bool waitForDsr(Clock::time_point deadline);
    bool waitUntilSent(Clock::time_point deadline);
    bool waitForInput(Clock::time_point deadline);
    void setDtr(bool on);
    void portFailed();

    QString m_errorText;
    QString m_openFailureReason;
    std::unique_ptr<QtSerialDevice> m_device;
    Timing m_timing;
    bool m_handshakeTimedOut = false;
    bool m_lost = false;
};
