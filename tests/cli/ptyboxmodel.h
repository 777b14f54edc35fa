#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// The programmer box's normal firmware as the tests understand it from the
// protocol, behind the master side of a pseudo-terminal: the program under
// test opens the device side as its serial port. The box takes a family code
// ("x" 512 bytes, "y" or "t" 256) and a command; "r", "p" and "v" wait for
// "c" (or "e", which drops them); a read answers the chip's bytes at once, a
// program stores the bytes that follow, a verify answers one status byte per
// cell, 65h at the first cell that differs from the image last programmed;
// "w" clears the WPO register, "b" erases the EEPROM to FFh. It runs on a
// thread of its own and can be told to misbehave.
class PtyBoxModel
{
public:
    static constexpr qint64 EepromSize = 512;

    struct Faults
    {
        // Answers of read and verify end after this many bytes (negative: complete).
        qint64 stopAfter = -1;
        // Neither answers nor takes notice of anything.
        bool silent = false;
        // A noise byte goes out after this many bytes received (negative: none).
        qint64 noiseAfterReceived = -1;
        quint8 noise = 0x5A;
        // The line hangs up after this many bytes received (negative: never).
        qint64 hangUpAfterReceived = -1;
        // The line hangs up once this many answer bytes went out (negative: never).
        qint64 hangUpAfterSent = -1;
        // After this many bytes received the box neither answers nor takes
        // notice of anything, as a box whose power or DSR line went (negative: never).
        qint64 deafAfterReceived = -1;
        // The cell at this offset keeps what it held when programmed, as a
        // worn cell does; the box's VERIFY and a read-back find it (negative: none).
        qint64 weakCell = -1;
        // The k-th verify status byte (from 1) is 65h whatever the chip holds (0: none).
        qint64 mismatchAtPass = 0;
        // Read and verify answers carry this many bytes (A5h) beyond the chip.
        qint64 extraAnswerBytes = 0;
        // Boot loader: every block is echoed with a wrong byte.
        bool wrongEcho = false;
    };

    // One byte from the PC and when it arrived, since the box started.
    struct Arrival
    {
        std::chrono::microseconds at;
        quint8 byte;
    };

    PtyBoxModel();
    ~PtyBoxModel();
    PtyBoxModel(const PtyBoxModel &) = delete;
    PtyBoxModel &operator=(const PtyBoxModel &) = delete;

    // Opens the pseudo-terminal and starts the box; false when no pty can be had.
    bool Start();
    // The device the program under test opens.
    QString DevicePath() const { return m_path; }
    void SetFaults(const Faults &faults);
    void SetChip(const QByteArray &eeprom);
    void SetLastProgrammed(const QByteArray &image);
    // The box in its service mode: its boot loader answers 06h with its
    // identity, 05h with "BOOT370", and echoes the last byte of each block of
    // D5h and 130 bytes.
    void SetBootLoader(bool on);
    // The firmware bytes the boot loader took, block by block.
    QByteArray Firmware() const;
    // Puts bytes on the line now, before anything was asked: they wait for
    // the program in the line's input.
    void SendUnasked(const QByteArray &bytes);
    // Stops the thread and closes both sides.
    void Stop();

    QByteArray Chip() const;
    QByteArray LastProgrammed() const;
    quint8 Wpo() const;
    QByteArray ReceivedBytes() const;
    QList<Arrival> Received() const;
    bool HungUp() const { return m_hungUp; }

private:
    enum class State { Idle, Command, AwaitGo, Programming, Block };

    void Loop();
    void OnByte(quint8 byte);
    void OnCommand(quint8 byte);
    void OnBootByte(quint8 byte);
    void OnGo(quint8 byte);
    void Answer(QByteArray bytes);
    QByteArray VerifyStatus() const;
    void Send(const QByteArray &bytes);
    void HangUp();

    mutable std::mutex m_mutex;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_hungUp = false;
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::chrono::steady_clock::time_point m_started;

    Faults m_faults;
    State m_state = State::Idle;
    quint8 m_pending = 0;
    qint64 m_size = 0;
    qint64 m_programmed = 0;
    qint64 m_receivedCount = 0;
    qint64 m_sentCount = 0;
    QByteArray m_eeprom;
    QByteArray m_reference;
    quint8 m_wpo = 0xFF;
    bool m_bootLoader = false;
    QByteArray m_block;
    std::chrono::steady_clock::time_point m_blockStarted;
    QByteArray m_firmware;
    QList<Arrival> m_received;
};
