/*
 * Lets a production run use a shared SqlRecord for its serial numbers and chip results. open()
 * connects, opens the job and tries the first upcoming numbers against the serial definition;
 * after that each chip takes a number through reserveChip() and ends in keep(), which writes its
 * result and the number's fate together. Numbers are unsigned in this interface and signed 64-bit
 * in the database, so they are cast at each crossing. The one state kept here is m_lost, which
 * keep() sets when a result could be stored nowhere and stopped() turns into a reason to begin no
 * further chip.
 */
#include "production/sqlproductionrecord.h"

#include <QCoreApplication>

// The texts keep the context the command line gave them first, so that
// their translations stay where they are.

SqlProductionRecord::SqlProductionRecord(const ProductionRecordJob &job, std::shared_ptr<SqlRecord> record, const RecordJob &recordJob)
    : m_job(job)
    , m_record(std::move(record))
    , m_recordJob(recordJob)
{
}

// The order matters: upcoming() needs the job id that openJob() sets, and openJob() first voids
// what this station left reserved. Any returned text means the run must not start, while warnings
// let it go on.
std::optional<QString> SqlProductionRecord::open(int ports, QStringList *warnings)
{
    if (const auto problem = m_record->open())
        return QCoreApplication::translate("ProductionRun", "--record: %1; nothing was sent to the box").arg(*problem);
    QList<qint64> voided;
    QString note;
    if (const auto problem = m_record->openJob(m_recordJob, &voided, &note))
        return QCoreApplication::translate("ProductionRun", "--record: %1").arg(*problem);
    if (!note.isEmpty())
        *warnings << note;
    for (const qint64 number : std::as_const(voided))
        *warnings << QCoreApplication::translate("ProductionRun", "serial number %1 void: this station held it when a run ended while its chip was under way").arg(number);
    if (!m_job.serials)
        return std::nullopt;
    QString problem;
    // Looks at one number per port without reserving any, so a number that does not fit the serial
    // definition is found before a chip is touched. An empty list alone is no error here; it
    // counts only together with a reason.
    const QList<qint64> upcoming = m_record->upcoming(ports, &problem);
    if (upcoming.isEmpty() && !problem.isEmpty())
        return QCoreApplication::translate("ProductionRun", "--record: %1").arg(problem);
    QList<quint64> numbers;
    for (const qint64 number : upcoming)
        numbers << quint64(number);
    if (const auto unfit = unfitting(m_job.serial, numbers))
        return unfit;
    if (const auto unfit = m_job.serial.problemFor(m_job.imageSize))
        return QCoreApplication::translate("ProductionRun", "program: %1 of the %2").arg(*unfit, m_job.chipName);
    return std::nullopt;
}

std::optional<QString> SqlProductionRecord::ready()
{
    return m_record->ready();
}

// Each number is committed by itself, so a count of 3 makes three transactions. When the third
// fails the caller gets no list, and the first two stay reserved for this station.
std::optional<QList<quint64>> SqlProductionRecord::reserveRound(int count, QString *problem)
{
    QList<quint64> numbers;
    for (int i = 0; i < count; ++i) {
        const std::optional<quint64> number = reserveChip(QString(), problem);
        if (!number)
            return std::nullopt;
        numbers << *number;
    }
    return numbers;
}

std::optional<quint64> SqlProductionRecord::reserveChip(const QString &port, QString *problem)
{
    QString why;
    if (const std::optional<qint64> number = m_record->reserve(port, &why))
        return quint64(*number);
    *problem = QCoreApplication::translate("ProductionRun", "no serial number could be taken (%1); nothing was sent to the box").arg(why);
    return std::nullopt;
}

// Each chip takes its number as it begins, so none is held by a chip that
// did not: one handed back here stays reserved and becomes void when the
// station starts again, which never lets it into a second chip.
void SqlProductionRecord::handBack(quint64)
{
}

// Entries whose chip took no part are dropped at once. The unnamed last parameter is not called,
// because row and fate share one transaction and there is no moment between two writes.
ProductionRecord::Kept SqlProductionRecord::keep(const ProductionRecordEntry &entry, std::optional<Fate> fate, const std::function<bool()> &)
{
    Kept kept;
    if (!entry.chipTookPart)
        return kept;
    if (fate == Fate::GivenUp && entry.serial)
        warn(QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                 .arg(*entry.serial)
                 .arg(entry.port, entry.reason));
    // The result and the number's fate in one transaction: cut off before
    // it, the number stays reserved and becomes void when the station
    // starts again.
    if (cutOff())
        return kept;
    RecordChip chip;
    chip.port = entry.port;
    chip.round = entry.round;
    chip.operation = m_job.operation;
    if (entry.serial)
        chip.serial = qint64(*entry.serial);
    chip.crc32 = entry.crc32;
    chip.sum16 = entry.sum16;
    chip.result = entry.result;
    chip.seconds = entry.seconds;
    chip.message = entry.message;
    // Without a fate this stays empty, and the number's state is then left as it is. GivenUp is
    // the case that remains after UsedUp and HandedBack and becomes Void.
    std::optional<SqlRecord::Fate> written;
    if (fate)
        written = *fate == Fate::UsedUp ? SqlRecord::Fate::Used : *fate == Fate::HandedBack ? SqlRecord::Fate::HandedBack : SqlRecord::Fate::Void;
    QString problem;
    switch (m_record->writeChip(chip, written, &problem)) {
    case SqlRecord::Written::Record:
        return kept;
    case SqlRecord::Written::Journal:
        warn(QCoreApplication::translate("ProductionRun", "%1: the result of the chip on %2 waits in the journal until the record can take it ('%3 record sync')")
                 .arg(problem, entry.port, QStringLiteral("veltra-cli")));
        return kept;
    case SqlRecord::Written::Lost:
        break;
    }
    // The chip in hand is told with its number; no further chip begins.
    m_lost = true;
    // The text names the port and the serial number because this warning is the only trace of the
    // result: neither database holds it.
    QString text = QCoreApplication::translate("ProductionRun", "%1; the run stops").arg(problem);
    if (entry.serial)
        text += QStringLiteral(": ") + QCoreApplication::translate("ProductionRun", "the chip on %1 holds serial number %2, whose result reached neither the record nor the journal")
                                           .arg(entry.port)
                                           .arg(*entry.serial);
    warn(text);
    kept.kept = false;
    kept.warnings << text;
    return kept;
}

// The reason for a failure is dropped here, so an empty list can mean an unreachable record as
// well as no numbers left.
QList<quint64> SqlProductionRecord::upcoming(int count) const
{
    QString problem;
    QList<quint64> numbers;
    for (const qint64 number : m_record->upcoming(count, &problem))
        numbers << quint64(number);
    return numbers;
}

std::optional<QString> SqlProductionRecord::stopped() const
{
    if (m_lost)
        return QCoreApplication::translate("ProductionRun", "a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box");
    return std::nullopt;
}
