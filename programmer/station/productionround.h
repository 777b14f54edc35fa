#pragma once

#include "production/productionjob.h"
#include "station/stationport.h"
#include "station/stationround.h"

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
// is sent to any box.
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
    // From the record the job opened last, while the job names the same one.
    std::optional<quint64> nextSerial(const StationJob &job) const override;

    // Test-only: see ProductionFaultPlan; taken by the next job opened.
    void setFaultPlan(const ProductionFaultPlan &plan) { m_faults = plan; }

private:
    std::optional<QString> open(const StationJob &job, const QStringList &ports);
    void closeJob();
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
};
