#pragma once

#include "engine/chipjob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

// The serial numbers of a production run, kept in a state file that outlives
// the program. A number is taken out before its chip is programmed and noted
// in the file as in use; it is used up once that chip is programmed and
// verified, and goes back (to be handed out again first) when the chip
// failed. The file is replaced as a whole (written beside it, then renamed)
// after every change, so a crash or a power cut leaves the old state or the
// new one, never half of each.
//
// A number found in use when the file is opened belonged to a chip that was
// under way when a run ended without finishing it: whether that chip holds
// it cannot be known, so it is never handed out again, and the opener is told
// which numbers were given up that way so that it can log them; they stay in
// use in the file until the opener says their record is written.
//
// One run at a time: open() takes a lock file beside the state file
// (`<state>.lock`, with the holder's process id and host) and keeps it until
// the pool is closed or destroyed; a lock whose process is gone is taken
// over, one whose process runs never is. Before each reservation the file is
// read again and must still be what this pool last wrote.
//
// A file that cannot be right (a number twice, a number at or past `next`, a
// `next` that would pass the largest 64-bit number) is refused, never mended;
// no number ever wraps.
//
// Safe to use from several threads at once (one per port).
class SerialPool
{
public:
    // What becomes of a number once its chip is done with.
    enum class Fate {
        // The chip holds it and was verified.
        UsedUp,
        // The chip never got it, or is a reject: handed out again first.
        HandedBack,
        // The chip may hold it (its data went, no verify judged it): never
        // handed out again, and logged like a number found in use.
        GivenUp,
    };
    static Fate fateFor(ChipJobOutcome::ProgramVerdict verdict);
    // "serial.json" -> "serial.json.lock".
    static QString lockPathFor(const QString &path);

    SerialPool();
    ~SerialPool();

    struct Opened
    {
        // Why the pool cannot be used, or nothing.
        std::optional<QString> problem;
        // Numbers given up because a run ended while they were in use.
        QList<quint64> skipped;
        // Something worth telling that changes nothing (a start number for a
        // file that exists already).
        QString note;
    };

    // Locks and opens path, or, when it does not exist, starts a new state
    // at start (start is then needed); the new file is written at the first
    // change, so a run refused before its first chip leaves none behind. A
    // file that exists goes on where it stands whatever start says, so that
    // a run repeated from the same job never hands a number out twice. step,
    // when given, must match the file's.
    Opened open(const QString &path, std::optional<quint64> start, std::optional<quint64> step);
    // The numbers open() found in use, once their record is written: out of
    // the file for good. Until then a crash leaves them in use there.
    bool giveUpSkipped();
    // Lets the lock go; the pool hands out nothing more.
    void close();

    // The numbers the next count reservations would hand out, in order.
    QList<quint64> upcoming(int count) const;
    // Takes out the next number and notes it as in use; nothing when the
    // state file could not be written (see errorString()).
    std::optional<quint64> reserve();
    // The next count numbers taken out at once, with one write of the state
    // file (a round of many boxes starts together); all or none.
    std::optional<QList<quint64>> reserve(int count);
    // The chip holding number passed: it is used up.
    bool consume(quint64 number);
    // The chip failed: the number is handed out again.
    bool release(quint64 number);
    // The chip may hold the number: it is never handed out again.
    bool giveUp(quint64 number);
    // One of the three by the fate; false when the state could not be written.
    bool settle(quint64 number, Fate fate);

    QString path() const { return m_path; }
    quint64 next() const;
    quint64 step() const { return m_step; }
    QList<quint64> inUse() const;
    QList<quint64> returned() const;
    QString errorString() const;

private:
    std::optional<quint64> takeLocked();
    bool saveLocked();
    // saveLocked(), then what is on the disk now taken as this pool's own.
    bool storeLocked();
    std::optional<QString> checkState(quint64 next, quint64 step, const QList<quint64> &inUse,
                                      const QList<quint64> &returned) const;
    bool unchangedOnDisk();

    mutable std::mutex m_mutex;
    std::unique_ptr<QLockFile> m_lock;
    // The file as this pool last wrote or read it; empty while a new state
    // is not written yet.
    QByteArray m_onDisk;
    QList<quint64> m_skipped;
    QString m_path;
    quint64 m_next = 0;
    quint64 m_step = 1;
    QList<quint64> m_inUse;
    // Numbers of failed chips, handed out again before m_next, smallest first.
    QList<quint64> m_returned;
    QString m_error;
};
