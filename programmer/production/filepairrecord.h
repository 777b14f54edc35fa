#pragma once

#include "production/chiplog.h"
#include "production/productionrecord.h"
#include "production/serialpool.h"

// The record of a production run on this PC: the serial numbers' state file
// (SerialPool) and the per-chip log (ChipLog), each optional. A round's
// numbers are taken out together with one write of the state file; a chip's
// log line is written before the state file settles its number, so that a
// cut-off in between leaves the number in use there and the next run logs it
// as skipped: no chip's number is ever without a line.
class FilePairRecord final : public ProductionRecord
{
public:
    struct Files
    {
        // Without a state file no number is given.
        QString serialState;
        std::optional<quint64> serialStart;
        std::optional<quint64> serialStep;
        // Empty: no log.
        QString logPath;
    };

    FilePairRecord(const ProductionRecordJob &job, const Files &files);

    std::optional<QString> open(int ports, QStringList *warnings) override;
    void close() override;
    bool givesSerials() const override { return m_job.serials && !m_files.serialState.isEmpty(); }
    bool perChip() const override { return false; }
    std::optional<QList<quint64>> reserveRound(int count, QString *problem) override;
    std::optional<quint64> reserveChip(const QString &port, QString *problem) override;
    void handBack(quint64 number) override;
    Kept keep(const ProductionRecordEntry &entry, std::optional<Fate> fate, const std::function<bool()> &between) override;
    QList<quint64> upcoming(int count) const override;
    std::optional<QString> stopped() const override;

private:
    ChipLogEntry logEntry(const QString &port, const std::optional<quint64> &serial) const;
    bool logSkipped(const QString &port, quint64 number, const QString &why);
    bool writeLog(const ChipLogEntry &entry);
    std::optional<QString> logFailure() const;

    ProductionRecordJob m_job;
    Files m_files;
    SerialPool m_pool;
    ChipLog m_log;
    // Why a line was refused on purpose (a test's fault plan).
    mutable std::mutex m_mutex;
    std::optional<QString> m_refused;
};
