#pragma once

#include "production/productionrecord.h"
#include "production/sqlrecord.h"

#include <atomic>
#include <memory>

// The record a line shares (SqlRecord) as a production job uses it: each
// chip reserves its number as it begins, in a transaction of its own; its
// result row and its number's fate go in one transaction, or into the
// journal while the record cannot be reached.
class SqlProductionRecord final : public ProductionRecord
{
public:
    // record: not yet opened; job: the job it is checked against or made as.
    SqlProductionRecord(const ProductionRecordJob &job, std::shared_ptr<SqlRecord> record, const RecordJob &recordJob);

    std::optional<QString> open(int ports, QStringList *warnings) override;
    void close() override {}
    std::optional<QString> ready() override;
    bool givesSerials() const override { return m_job.serials; }
    bool perChip() const override { return true; }
    std::optional<QList<quint64>> reserveRound(int count, QString *problem) override;
    std::optional<quint64> reserveChip(const QString &port, QString *problem) override;
    void handBack(quint64 number) override;
    Kept keep(const ProductionRecordEntry &entry, std::optional<Fate> fate, const std::function<bool()> &between) override;
    QList<quint64> upcoming(int count) const override;
    std::optional<QString> stopped() const override;

    SqlRecord &sql() const { return *m_record; }

private:
    ProductionRecordJob m_job;
    std::shared_ptr<SqlRecord> m_record;
    RecordJob m_recordJob;
    // A result reached neither the record nor its journal: no further chip.
    std::atomic<bool> m_lost = false;
};
