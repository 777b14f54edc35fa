#include "production/filepairrecord.h"

#include <QCoreApplication>

// The texts keep the context the command line gave them first, so that
// their translations stay where they are.

FilePairRecord::FilePairRecord(const ProductionRecordJob &job, const Files &files)
    : m_job(job)
    , m_files(files)
{
}

std::optional<QString> FilePairRecord::open(int ports, QStringList *warnings)
{
    if (!m_files.logPath.isEmpty())
        if (const auto problem = m_log.open(m_files.logPath))
            return QCoreApplication::translate("ProductionRun", "--log: %1").arg(*problem);
    if (givesSerials()) {
        if (const auto problem = m_job.serial.problemFor(m_job.imageSize))
            return QCoreApplication::translate("ProductionRun", "program: %1 of the %2").arg(*problem, m_job.chipName);
        const SerialPool::Opened opened = m_pool.open(m_files.serialState, m_files.serialStart, m_files.serialStep);
        if (opened.problem)
            return QCoreApplication::translate("ProductionRun", "--serial-state: %1").arg(*opened.problem);
        if (!opened.note.isEmpty())
            *warnings << opened.note;
        // A number that was in use when a run ended is never handed out
        // again; the log keeps the record of it, written before the state
        // file lets the number go, so that a crash in between leaves it to
        // the next run.
        for (const quint64 skipped : opened.skipped) {
            const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: a run ended while its chip was under way").arg(skipped);
            *warnings << why;
            if (!m_log.isOpen())
                continue;
            ChipLogEntry entry = logEntry(QString(), skipped);
            entry.result = QStringLiteral("skipped");
            entry.message = why;
            if (!m_log.write(entry)) {
                *warnings << QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2)").arg(m_files.logPath, m_log.errorString());
                return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); serial number %3 stays noted in use")
                    .arg(m_files.logPath, m_log.errorString())
                    .arg(skipped);
            }
        }
        if (!m_pool.giveUpSkipped())
            return QCoreApplication::translate("ProductionRun", "--serial-state: %1 could not be written (%2)").arg(m_files.serialState, m_pool.errorString());
        if (const auto problem = unfitting(m_job.serial, m_pool.upcoming(ports)))
            return problem;
    }
    if (const auto failure = m_log.failure())
        return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); nothing was sent to the box").arg(m_files.logPath, *failure);
    return std::nullopt;
}

void FilePairRecord::close()
{
    m_pool.close();
}

std::optional<QList<quint64>> FilePairRecord::reserveRound(int count, QString *problem)
{
    const std::optional<QList<quint64>> numbers = m_pool.reserve(count);
    if (!numbers)
        *problem = QCoreApplication::translate("ProductionRun", "%1: no serial number could be taken (%2); nothing was sent to the box").arg(m_files.serialState, m_pool.errorString());
    return numbers;
}

std::optional<quint64> FilePairRecord::reserveChip(const QString &, QString *problem)
{
    const std::optional<QList<quint64>> numbers = reserveRound(1, problem);
    return numbers ? std::optional<quint64>(numbers->first()) : std::nullopt;
}

void FilePairRecord::handBack(quint64 number)
{
    m_pool.release(number);
}

ProductionRecord::Kept FilePairRecord::keep(const ProductionRecordEntry &entry, std::optional<Fate> fate, const std::function<bool()> &between)
{
    Kept kept;
    // The log line first: cut off before the state file is written, the
    // number is still in use there and the next run logs it as skipped.
    if (m_log.isOpen()) {
        ChipLogEntry line = logEntry(entry.port, entry.serial);
        line.crc32 = entry.crc32;
        line.sum16 = entry.sum16;
        line.result = entry.result;
        line.seconds = entry.seconds;
        line.backup = entry.backup;
        line.message = entry.message;
        if (!writeLog(line)) {
            // The chip in hand is told with its number, as its log line is
            // missing; the run stops before the next chip gets one.
            QString text = QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); the run stops").arg(m_files.logPath, *logFailure());
            if (entry.serial)
                text += QCoreApplication::translate("ProductionRun", ": the chip on %1 holds serial number %2, which is in no log line").arg(entry.port).arg(*entry.serial);
            warn(text);
            kept.kept = false;
            kept.warnings << text;
        }
    }
    if (!entry.serial || !fate)
        return kept;
    const quint64 serial = *entry.serial;
    if (*fate == Fate::GivenUp) {
        const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                                .arg(serial)
                                .arg(entry.port, entry.reason);
        warn(why);
        logSkipped(entry.port, serial, why);
    }
    if (between && between())
        return kept;
    if (!m_pool.settle(serial, *fate)) {
        kept.warnings << QCoreApplication::translate("ProductionRun", "%1: the serial-number state could not be written (%2)").arg(m_files.serialState, m_pool.errorString());
        warn(kept.warnings.constLast());
    }
    return kept;
}

QList<quint64> FilePairRecord::upcoming(int count) const
{
    return m_pool.upcoming(count);
}

std::optional<QString> FilePairRecord::stopped() const
{
    if (const auto failure = logFailure())
        return QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); no serial number was given and nothing was sent to the box").arg(m_files.logPath, *failure);
    return std::nullopt;
}

ChipLogEntry FilePairRecord::logEntry(const QString &port, const std::optional<quint64> &serial) const
{
    ChipLogEntry entry;
    entry.time = ChipLog::now();
    entry.port = port;
    entry.chip = m_job.chipName;
    entry.operation = m_job.operation;
    entry.serial = serial ? QString::number(*serial) : QString();
    return entry;
}

// A line for a serial number given up in a chip that was never judged.
// False when the log could not take it.
bool FilePairRecord::logSkipped(const QString &port, quint64 number, const QString &why)
{
    if (!m_log.isOpen())
        return true;
    ChipLogEntry entry = logEntry(port, number);
    entry.result = QStringLiteral("skipped");
    entry.message = why;
    if (writeLog(entry))
        return true;
    warn(QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2)").arg(m_files.logPath, m_log.errorString()));
    return false;
}

bool FilePairRecord::writeLog(const ChipLogEntry &entry)
{
    // After a cut-off nothing is written any more, as after a power cut.
    if (cutOff())
        return true;
    if (const auto refused = lineRefused()) {
        const std::lock_guard lock(m_mutex);
        m_refused = refused;
        return false;
    }
    return m_log.write(entry);
}

std::optional<QString> FilePairRecord::logFailure() const
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_refused)
            return m_refused;
    }
    if (const auto failure = m_log.failure())
        return failure;
    return std::nullopt;
}
