#pragma once

#include "production/productionjob.h"
#include "station/stationport.h"
#include "station/stationround.h"

#include <QThread>

#include <functional>
#include <mutex>
#include <memory>

// The station's rounds on the production floor's job: the same order of
// reserve, stamp, program and verify, log, use up or hand back as the
// command line's run, on the same record (the state file and the log, or the
// record a line shares, opened as veltra-cli opens it: this PC's host name
// as the station, the job file's base name as the job). The job stays open
// from round to round while the job panel and the ticked boxes stay the same
// (its state file locked, its log open); a change opens it anew before the
// next round. Before every round the record must be reachable, or nothing
// is sent to any box. The opening and that check run on a thread of their
// own, so that a record slow to answer never holds the window: start()
// returns at once and the round begins, or is refused, when they are over.
class ProductionRound final : public StationRound
{
    Q_OBJECT

public:
    // Makes the box of one port for one round; by default a StationPort.
    using PortMaker = std::function<std::unique_ptr<ProductionPort>(const StationPort::Settings &settings)>;

    explicit ProductionRound(PortMaker maker = {}, QObject *parent = nullptr);
    ~ProductionRound() override;

    std::optional<QString> start(const StationJob &job, const QStringList &ports) override;
    void stop() override;
    bool running() const override { return m_running; }
    bool opening() const override { return m_opener != nullptr; }
    // From the record the job opened last, while the job names the same one.
    std::optional<quint64> nextSerial(const StationJob &job) const override;

    // Test-only: see ProductionFaultPlan; taken by the next job opened.
    void setFaultPlan(const ProductionFaultPlan &plan) { m_faults = plan; }

private:
    // What the opening thread found: filled there, read on the window's
    // thread once that thread is over.
    struct Opening
    {
        // The job and ports it was started for, as start() saw them.
        StationJob job;
        QStringList ports;
        bool fresh = false;
        // Set when the job was opened anew (fresh).
        ProductionRequest request;
        QList<StationPort::Settings> settings;
        std::optional<quint64> next;
        // The record to check before the round (the opened job's, or the
        // fresh one's); none: nothing to reach.
        std::shared_ptr<ProductionRecord> record;
        // A record the job had before that must be let go first.
        std::shared_ptr<ProductionRecord> previous;
        // Why the job could not be opened, or its record not reached.
        std::optional<QString> openProblem;
        std::optional<QString> readyProblem;
        QStringList warnings;
    };
    static void open(Opening &opening);
    void opened();
    void adopt(Opening &opening);
    void closeJob();
    // Lets the job go on this thread, its record closed by the caller.
    std::shared_ptr<ProductionRecord> releaseJob();
    void setNext(std::optional<quint64> next);

    PortMaker m_maker;
    ProductionFaultPlan m_faults;
    std::unique_ptr<ProductionJob> m_job;
    // What the job's record was opened from (the record, state file, log and
    // serial numbers), to tell whether a job names it.
    QJsonObject m_openedRecord;
    // The opened record's next number, as it stood when the job opened or
    // its last round ended.
    mutable std::mutex m_nextMutex;
    std::optional<quint64> m_next;
    QJsonObject m_openedJob;
    QStringList m_openedPorts;
    QList<StationPort::Settings> m_settings;
    bool m_running = false;
    // The job being opened and checked before a round; a stop asked then
    // lets no chip begin.
    std::unique_ptr<QThread> m_opener;
    std::unique_ptr<Opening> m_opening;
    bool m_stopWhileOpening = false;
};
