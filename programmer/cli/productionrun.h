#pragma once

#include "cli/clioutcome.h"
#include "cli/portresolver.h"
#include "link/devicecatalogue.h"
#include "production/chiplog.h"
#include "production/serialnumber.h"
#include "production/serialpool.h"
#include "production/sqlrecord.h"

#include <QList>
#include <memory>
#include <vector>
#include <optional>

class ChipRun;
class MultiProgress;
class QSettings;

// A chip command on several ports at once, round after round, with a serial
// number for each chip and a log line per chip: everything is checked before
// the first byte goes to any box, then each round runs every port on its own
// thread with its own engine and device (see ChipRun); a port that fails never
// stops the others.
class ProductionRun
{
public:
    struct Entry
    {
        int round = 1;
        CliOutcome outcome;
    };
    struct Result
    {
        // A problem found before anything was sent; nothing ran.
        std::optional<CliOutcome> refused;
        QList<Entry> entries;
        int rounds = 0;
        // The worst exit status of all ports and rounds.
        int exitStatus() const;
    };

    // Test-only: "N:reserved" or "N:programmed" ends the process as a power
    // cut would, at the N-th serial number of the process, once it is noted
    // in use or once its chip is programmed and verified but before the
    // number is used up.
    static constexpr char CrashVariable[] = "VELTRA_TEST_CRASH_AT";
    // Test-only: "N:programmed:DIR" holds the N-th chip of the process once
    // it is programmed and verified, before its result is written: DIR/held
    // is made, and the chip goes on once DIR/go exists.
    static constexpr char HoldVariable[] = "VELTRA_TEST_HOLD_AT";

    ProductionRun(const CliOptions &options, QSettings &settings);
    ~ProductionRun();

    Result run();

    // "{port}" stands for this in file names: the port's name without
    // "/dev/", with "/", "\" and ":" made "-".
    static QString fileNameOf(const QString &port);

private:
    struct Port
    {
        CliOptions options;
        PortTarget target;
    };

    std::optional<QString> prepare();
    std::optional<QString> checkFiles(int round, const std::vector<std::unique_ptr<ChipRun>> *runs) const;
    std::optional<QString> openSerials();
    // --record: the record reached, the job checked or made in it.
    std::optional<QString> openRecord(const std::optional<SerialLayout> &layout);
    // The chip's row (and its number's fate) in the record; false when it is
    // neither there nor in the journal.
    bool recordChip(const Port &port, const CliOutcome &outcome, std::optional<SqlRecord::Fate> fate);
    // round 1: refusal is set when a port is not ready, and nothing ran.
    QList<CliOutcome> runRound(int round, MultiProgress &progress, std::optional<QString> &refusal);
    CliOutcome runPort(ChipRun &run, const Port &port);
    CliOutcome executed(ChipRun &run) const;
    // False when the log could not take the line (see ChipLog::failure()).
    bool logChip(const Port &port, const CliOutcome &outcome);
    void notLogged(CliOutcome &outcome);
    bool logSkipped(const QString &port, quint64 number, const QString &why);
    bool nextRound(int round);
    static std::optional<QByteArray> readAnswer();
    void warn(const QString &text);

    CliOptions m_options;
    QSettings &m_settings;
    const DeviceEntry *m_chip = nullptr;
    QString m_chipName;
    QList<Port> m_ports;
    std::optional<SerialLayout> m_serial;
    SerialPool m_pool;
    ChipLog m_log;
    std::unique_ptr<SqlRecord> m_record;
    // A result reached neither the record nor the journal: no further chip.
    bool m_recordLost = false;
    int m_round = 1;
    // A round found files it could not keep apart: no further round.
    bool m_lastRound = false;
};
