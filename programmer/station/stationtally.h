#pragma once

#include "link/clock.h"

#include <QList>
#include <QString>
#include <optional>

// One chip's end as the station shows it: in its box's tile, in the counters
// and in the table of the last chips (the same facts as its log line).
struct StationChip
{
    // As a log line gives it (UTC, ISO 8601).
    QString time;
    QString port;
    bool passed = false;
    // The serial number the chip got; empty when none was used up.
    QString serial;
    QString crc32;
    QString message;
};

// What one box's tile shows. Idle until its box starts, then working with
// the step and a share done, then PASS with the serial number written, or
// FAIL with the reason in one line. A serial number is shown only on PASS:
// a failed chip has used none up.
class StationTile
{
public:
    enum class Phase { Idle, Working, Pass, Fail };

    explicit StationTile(const QString &port = QString());

    void start();
    void progress(const QString &step, int percent);
    void finish(const StationChip &chip);
    // Back to idle (the box was unticked, or a new job was opened).
    void reset();

    QString port() const { return m_port; }
    Phase phase() const { return m_phase; }
    QString step() const { return m_step; }
    int percent() const { return m_percent; }
    QString serial() const { return m_serial; }
    QString crc32() const { return m_crc32; }
    QString reason() const { return m_reason; }

    // The state in one word, so that colour is never the only sign.
    QString word() const;
    // Port, state and serial number, for a screen reader.
    QString accessibleName() const;
    // The first line of a message, without runs of spaces.
    static QString oneLine(const QString &message);

private:
    QString m_port;
    Phase m_phase = Phase::Idle;
    QString m_step;
    int m_percent = 0;
    QString m_serial;
    QString m_crc32;
    QString m_reason;
};

// The session's counters and its last chips. The time runs from the first
// round's start; chips per hour count every chip that ended, passed or not.
class StationTally
{
public:
    static constexpr int KeptChips = 200;

    explicit StationTally(const Clock &clock);

    void roundStarted();
    void add(const StationChip &chip);

    int passed() const { return m_passed; }
    int failed() const { return m_failed; }
    // Passed chips in percent of all; nothing before the first chip.
    std::optional<double> yield() const;
    // Nothing before the first chip or before any time has passed.
    std::optional<double> chipsPerHour() const;
    // Newest first, at most KeptChips.
    const QList<StationChip> &lastChips() const { return m_chips; }

private:
    const Clock &m_clock;
    std::optional<Clock::Microseconds> m_start;
    int m_passed = 0;
    int m_failed = 0;
    QList<StationChip> m_chips;
};
