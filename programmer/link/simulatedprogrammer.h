#pragma once

#include "link/simulatedbox.h"

#include <QByteArray>
#include <QString>

// The programmer box's normal firmware, as far as the PC can see it: a family
// code and a command, then "c" for the data phase or "e" to drop it. A read
// sends the chip's EEPROM; a program stores the bytes that follow; a verify
// compares the chip with the image last programmed and sends one status byte
// per cell, 65h at the first mismatch; "w" clears the WPO register and "b"
// erases the EEPROM. Tests can make it misbehave in the ways a real box or
// line can.
class SimulatedProgrammer final : public SimulatedBox
{
    Q_OBJECT

public:
    static constexpr qint64 EepromSize = 512;
    // The file the simulated chip is kept in, in whichever folder a front end keeps it.
    static constexpr char StorageFileName[] = "simulated-programmer.eeprom";
    // How long the box takes to start answering after "c".
    static constexpr Clock::Microseconds DefaultAnswerDelay{5000};
    // A verify status byte for a cell that matches.
    static constexpr char Match = 0x00;

    explicit SimulatedProgrammer(Clock &clock, QObject *parent = nullptr);

    void Close() override;

    // The simulated chip.
    QByteArray Eeprom() const { return m_eeprom; }
    void SetEeprom(const QByteArray &bytes);
    // The image of the last program, or empty when nothing was programmed.
    QByteArray LastProgrammed() const { return m_reference; }
    void SetLastProgrammed(const QByteArray &image) { m_reference = image; }
    quint8 Wpo() const { return m_wpo; }
    // Keeps the chip in this file from now on: loads it if the file exists and
    // saves every change to it ("" keeps the chip in memory only). The file
    // is in the simulator's own form (the EEPROM, the WPO register and the
    // image last programmed), or a raw chip image of 1 to EepromSize bytes,
    // which is taken as the chip's first bytes and written back raw, at its
    // own size.
    void SetStorageFile(const QString &path);
    // Whether a storage file of this size is one the simulator takes for a
    // chip of chipSize bytes: its own form, or a raw image of the chip's size.
    static bool TakesStorageSize(qint64 fileSize, qint64 chipSize);

    // Test controls; each holds until changed.
    void SetSilent(bool silent) { m_silent = silent; }
    // Read and verify answers end after k bytes (negative: complete answers).
    void StopAfter(qint64 k) { m_stopAfter = k; }
    // The k-th status byte of a verify answer (from 1) is 65h (0: none).
    void MismatchAtPass(qint64 k) { m_mismatchAt = k; }
    // The cell at offset stores the inverse of each byte programmed into it,
    // as a worn EEPROM cell would (negative: none).
    void SetWeakCell(qint64 offset) { m_weakCell = offset; }
    void SetAnswerDelay(Clock::Microseconds delay) { m_answerDelay = delay; }
    // Bytes the box sends as soon as it took a read, program or verify
    // command, before any "c" (line noise, a confused firmware).
    void SetStrayAfterCommand(const QByteArray &bytes) { m_stray = bytes; }
    // Read and verify answers carry this many bytes (A5h) beyond the chip.
    void SetExtraAnswerBytes(qint64 count) { m_extraAnswer = count; }
    // The line fails with the code once the box has received k more bytes,
    // or once k more answer bytes have reached the PC.
    void FailAfterReceived(qint64 k, int code);
    void FailAfterSent(qint64 k, int code);

protected:
    void OnByteFromPc(char byte) override;
    void OnByteToPc(char byte) override;

private:
    enum class State { Idle, Command, AwaitGo, Programming };

    void OnCommand(char byte);
    void OnGo(char byte);
    void OnData(char byte);
    void Answer(QByteArray bytes);
    QByteArray VerifyStatus() const;
    void CountDown(qint64 &left, int code);
    void Load();
    void Save() const;

    State m_state = State::Idle;
    char m_pending = 0;
    qint64 m_size = 0;
    qint64 m_programmed = 0;
    QByteArray m_eeprom;
    QByteArray m_reference;
    quint8 m_wpo = 0xFF;
    QString m_storageFile;
    // The size of a raw storage file, 0 for the simulator's own form.
    qint64 m_rawStorageSize = 0;

    bool m_silent = false;
    qint64 m_stopAfter = -1;
    qint64 m_mismatchAt = 0;
    qint64 m_weakCell = -1;
    Clock::Microseconds m_answerDelay = DefaultAnswerDelay;
    QByteArray m_stray;
    qint64 m_extraAnswer = 0;
    qint64 m_failAfterReceived = 0;
    int m_receiveFailure = 0;
    qint64 m_failAfterSent = 0;
    int m_sendFailure = 0;
};
