#pragma once

#include <QList>
#include <QString>
#include <mutex>
#include <optional>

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
// which numbers were given up that way so that it can log them.
//
// Safe to use from several threads at once (one per port).
class SerialPool
{
public:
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

    // Opens path, or creates it holding start when it does not exist (start
    // is then needed). A file that exists goes on where it stands whatever
    // start says, so that a run repeated from the same job never hands a
    // number out twice. step, when given, must match the file's.
    Opened open(const QString &path, std::optional<quint64> start, std::optional<quint64> step);

    // The numbers the next count reservations would hand out, in order.
    QList<quint64> upcoming(int count) const;
    // Takes out the next number and notes it as in use; nothing when the
    // state file could not be written (see errorString()).
    std::optional<quint64> reserve();
    // The chip holding number passed: it is used up.
    bool consume(quint64 number);
    // The chip failed: the number is handed out again.
    bool release(quint64 number);

    QString path() const { return m_path; }
    quint64 next() const;
    quint64 step() const { return m_step; }
    QList<quint64> inUse() const;
    QList<quint64> returned() const;
    QString errorString() const;

private:
    bool saveLocked();

    mutable std::mutex m_mutex;
    QString m_path;
    quint64 m_next = 0;
    quint64 m_step = 1;
    QList<quint64> m_inUse;
    // Numbers of failed chips, handed out again before m_next, smallest first.
    QList<quint64> m_returned;
    QString m_error;
};
