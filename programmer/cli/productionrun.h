#pragma once

#include "cli/clioutcome.h"
#include "cli/portresolver.h"
#include "link/devicecatalogue.h"
#include "production/productionjob.h"

#include <QList>
#include <memory>
#include <vector>
#include <optional>

class ChipRun;
class MultiProgress;
class QSettings;

// A chip command on several ports at once, round after round, with a serial
// number for each chip and a log line per chip, as a production job runs it
// (see ProductionJob): here the command line's files are checked before the
// first byte goes to any box, each port's command is a ChipRun with its own
// engine and device, the technician is asked between rounds, and the
// outcomes become the table and the JSON.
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
    // number is used up. Read here alone, into the job's fault plan.
    static constexpr char CrashVariable[] = "VELTRA_TEST_CRASH_AT";
    // Test-only: "N:programmed:DIR" holds the N-th chip of the process once
    // it is programmed and verified, before its result is written: DIR/held
    // is made, and the chip goes on once DIR/go exists.
    static constexpr char HoldVariable[] = "VELTRA_TEST_HOLD_AT";
    static ProductionFaultPlan FaultPlanFromEnvironment();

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
    // The record (--record, or --serial-state and --log) reached and its
    // next numbers found fitting, then the job on it.
    std::optional<QString> openJob();
    // round 1: refusal is set when a port is not ready, and nothing ran.
    QList<CliOutcome> runRound(int round, MultiProgress &progress, std::optional<QString> &refusal);
    CliOutcome outcomeOf(const ChipResult &result, const std::optional<CliOutcome> &ran) const;
    bool nextRound(int round);
    static std::optional<QByteArray> readAnswer();
    void warn(const QString &text);

    CliOptions m_options;
    QSettings &m_settings;
    const DeviceEntry *m_chip = nullptr;
    QString m_chipName;
    QList<Port> m_ports;
    std::shared_ptr<ProductionRecord> m_record;
    std::unique_ptr<ProductionJob> m_job;
    // The round's commands per port, handed to the job by its factory: a
    // port that is not ready has its problem; one that ran, its outcome.
    std::vector<std::unique_ptr<ChipRun>> m_runs;
    std::vector<std::optional<QString>> m_notReady;
    std::vector<std::optional<CliOutcome>> m_ran;
    // A round found files it could not keep apart: no further round.
    bool m_lastRound = false;
};
