#include "production/productionjob.h"

#include "production/imagesums.h"
#include "production/parallelports.h"

#include <QCoreApplication>
#include <QThread>

// The texts keep the context the command line gave them first, so that
// their translations stay where they are.

ProductionJob::ProductionJob(const ProductionRequest &request, PortFactory factory, QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_factory(std::move(factory))
    , m_serials(!request.serialState.isEmpty() || (request.record && request.recordSerials))
{
    qRegisterMetaType<ChipResult>();
    qRegisterMetaType<QList<ChipResult>>();
    qRegisterMetaType<ChipJobStep>();
    qRegisterMetaType<ChipJobProgress>();
}

ProductionJob::~ProductionJob()
{
    if (m_roundThread)
        m_roundThread->wait();
}

void ProductionJob::setFaultPlan(const ProductionFaultPlan &plan)
{
    m_faults = plan;
}

std::optional<QString> ProductionJob::open()
{
    if (!m_request.logPath.isEmpty())
        if (const auto problem = m_log.open(m_request.logPath))
            return QCoreApplication::translate("ProductionRun", "--log: %1").arg(*problem);
    if (m_serials) {
        if (const auto problem = m_request.serial.problemFor(m_request.imageSize))
            return QCoreApplication::translate("ProductionRun", "program: %1 of the %2").arg(*problem, m_request.chipName);
    }
    // The record was opened, its job checked and its numbers found fitting
    // by the caller; it hands its numbers out one chip at a time.
    if (m_serials && !m_request.record) {
        const SerialPool::Opened opened = m_pool.open(m_request.serialState, m_request.serialStart, m_request.serialStep);
        if (opened.problem)
            return QCoreApplication::translate("ProductionRun", "--serial-state: %1").arg(*opened.problem);
        if (!opened.note.isEmpty())
            warn(opened.note);
        // A number that was in use when a run ended is never handed out
        // again; the log keeps the record of it, written before the state
        // file lets the number go, so that a crash in between leaves it to
        // the next run.
        for (const quint64 skipped : opened.skipped) {
            const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: a run ended while its chip was under way").arg(skipped);
            warn(why);
            if (!logSkipped(QString(), skipped, why))
                return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); serial number %3 stays noted in use")
                    .arg(m_request.logPath, m_log.errorString())
                    .arg(skipped);
        }
        if (!m_pool.giveUpSkipped())
            return QCoreApplication::translate("ProductionRun", "--serial-state: %1 could not be written (%2)").arg(m_request.serialState, m_pool.errorString());
        for (const quint64 upcoming : m_pool.upcoming(int(m_request.ports.size()))) {
            if (!m_request.serial.fits(upcoming))
                return QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3 (largest %4)")
                    .arg(upcoming)
                    .arg(m_request.serial.width)
                    .arg(SerialEncodings::nameOf(m_request.serial.encoding))
                    .arg(m_request.serial.largest());
        }
    }
    if (const auto failure = m_log.failure())
        return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); nothing was sent to the box").arg(m_request.logPath, *failure);
    return std::nullopt;
}

void ProductionJob::close()
{
    m_pool.close();
}

QList<ChipResult> ProductionJob::runRound()
{
    m_stopAsked = false;
    return playRound();
}

QList<ChipResult> ProductionJob::playRound()
{
    ++m_round;
    const int count = int(m_request.ports.size());
    QList<ChipResult> results(count);
    std::vector<std::unique_ptr<ProductionPort>> ports;
    QList<Chip> chips(count);
    for (int i = 0; i < count; ++i) {
        ports.push_back(m_factory(i, m_round));
        chips[i].refusal = ports.back()->refusal();
    }
    reserveFor(chips);
    QList<std::function<void()>> work;
    for (int i = 0; i < count; ++i) {
        ProductionPort *port = ports.at(std::size_t(i)).get();
        work.append([this, &results, &chips, i, port] {
            results[i] = runPort(i, *port, chips.at(i));
            emit chipFinished(results.at(i));
        });
    }
    ParallelPorts::run(work);
    return results;
}

// The round's serial numbers, one for each port that is ready, taken out
// together with one write of the state file, so that the boxes start
// together; in the order of the ports.
void ProductionJob::reserveFor(QList<Chip> &chips)
{
    if (!m_serials || m_request.record || m_stopAsked || cutOff() || logFailure())
        return;
    int ready = 0;
    for (const Chip &chip : std::as_const(chips))
        ready += chip.refusal ? 0 : 1;
    if (ready == 0)
        return;
    const std::optional<QList<quint64>> numbers = m_pool.reserve(ready);
    const QString problem = numbers ? QString() : m_pool.errorString();
    int taken = 0;
    for (Chip &chip : chips) {
        if (chip.refusal)
            continue;
        chip.reserveProblem = problem;
        if (numbers) {
            chip.serial = numbers->at(taken++);
            chip.reservation = ++m_reservations;
        }
    }
}

std::optional<QString> ProductionJob::logFailure() const
{
    if (m_logFailed)
        return QStringLiteral("refused by the fault plan");
    return m_log.failure();
}

bool ProductionJob::startRound()
{
    if (roundRunning())
        return false;
    if (m_roundThread)
        m_roundThread->wait();
    // A stop asked once this returns counts for the round, however soon it
    // comes: the round's thread may not have begun by then.
    m_stopAsked = false;
    m_roundThread.reset(QThread::create([this] { emit roundFinished(playRound()); }));
    m_roundThread->start();
    return true;
}

bool ProductionJob::roundRunning() const
{
    return m_roundThread && m_roundThread->isRunning();
}

void ProductionJob::requestStop()
{
    m_stopAsked = true;
    const std::lock_guard lock(m_portsMutex);
    for (ProductionPort *port : std::as_const(m_running))
        port->requestStop();
}

bool ProductionJob::canGoOn() const
{
    return !m_cut && !logFailure() && !m_recordLost;
}

std::optional<quint64> ProductionJob::nextSerial() const
{
    if (!m_serials)
        return std::nullopt;
    if (m_request.record) {
        QString problem;
        const QList<qint64> next = m_request.record->upcoming(1, &problem);
        return next.isEmpty() ? std::nullopt : std::optional<quint64>(quint64(next.first()));
    }
    const QList<quint64> next = m_pool.upcoming(1);
    return next.isEmpty() ? std::nullopt : std::optional<quint64>(next.first());
}

// One port's chip: its serial number taken out, the command, the number
// used up or handed back, the log line.
ChipResult ProductionJob::runPort(int portIndex, ProductionPort &port, const Chip &chip)
{
    ChipResult result;
    result.portIndex = portIndex;
    result.port = m_request.ports.at(portIndex);
    result.round = m_round;
    if (chip.refusal) {
        result = finished(result, *chip.refusal);
        if (!logChip(result, *chip.refusal))
            notLogged(result);
        return result;
    }
    if (m_serials)
        return withSerial(result, port, chip);
    if (m_stopAsked || cutOff()) {
        result.reason = QCoreApplication::translate("ProductionRun", "stopped before the chip began; nothing was sent to the box");
        return result;
    }
    const PortOutcome outcome = runOn(port, portIndex, std::nullopt);
    result = finished(result, outcome);
    if (!logChip(result, outcome))
        notLogged(result);
    recordChip(result, outcome, std::nullopt);
    return result;
}

PortOutcome ProductionJob::runOn(ProductionPort &port, int portIndex, const std::optional<QByteArray> &stamped)
{
    {
        const std::lock_guard lock(m_portsMutex);
        m_running.append(&port);
        // A stop asked since the chip was let begin, that did not find the
        // port in the list yet.
        if (m_stopAsked)
            port.requestStop();
    }
    const ProductionPort::Reports reports{[this, portIndex](const ChipJobStep &step) { emit stepStarted(portIndex, step); },
                                          [this, portIndex](const ChipJobProgress &progress) { emit progressed(portIndex, progress); }};
    const PortOutcome outcome = port.run(stamped, reports);
    const std::lock_guard lock(m_portsMutex);
    m_running.removeOne(&port);
    return outcome;
}

ChipResult ProductionJob::withSerial(ChipResult result, ProductionPort &port, const Chip &chip)
{
    // A number taken out for a chip that is not to begin goes back at once.
    const auto notBegun = [&](const QString &reason) {
        if (chip.serial && !cutOff())
            m_pool.release(*chip.serial);
        result.reason = reason;
        return result;
    };
    if (const auto failure = logFailure())
        return notBegun(QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); no serial number was given and nothing was sent to the box").arg(m_request.logPath, *failure));
    if (m_recordLost)
        return notBegun(QCoreApplication::translate("ProductionRun", "a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box"));
    if (m_stopAsked || cutOff())
        return notBegun(QCoreApplication::translate("ProductionRun", "stopped before the chip began; nothing was sent to the box"));
    std::optional<quint64> taken = chip.serial;
    quint64 reservation = chip.reservation;
    QString reserveProblem = chip.reserveProblem;
    // The record's numbers are taken out by each chip as it begins, each in
    // a transaction of its own.
    if (m_request.record) {
        if (const std::optional<qint64> number = m_request.record->reserve(result.port, &reserveProblem)) {
            taken = quint64(*number);
            reservation = ++m_reservations;
        }
    }
    if (!taken) {
        PortOutcome refused;
        refused.boxTouched = false;
        refused.logResult = QStringLiteral("usage");
        refused.reason = m_request.record
                             ? QCoreApplication::translate("ProductionRun", "no serial number could be taken (%1); nothing was sent to the box").arg(reserveProblem)
                             : QCoreApplication::translate("ProductionRun", "%1: no serial number could be taken (%2); nothing was sent to the box").arg(m_request.serialState, reserveProblem);
        result = finished(result, refused);
        if (!logChip(result, refused))
            notLogged(result);
        return result;
    }
    const quint64 serial = *taken;
    result.serial = serial;
    if (cutAt(reservation, ProductionFaultPlan::CutOff::AfterReserve))
        return result;
    const std::optional<QByteArray> stamped = m_request.serial.stamp(port.programImage(), m_request.imageSize, serial);
    if (!stamped) {
        if (!m_request.record)
            m_pool.release(serial);
        PortOutcome refused;
        refused.boxTouched = false;
        refused.logResult = QStringLiteral("usage");
        refused.reason = QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box")
                             .arg(serial)
                             .arg(m_request.serial.width)
                             .arg(SerialEncodings::nameOf(m_request.serial.encoding));
        result = finished(result, refused);
        if (!logChip(result, refused))
            notLogged(result);
        recordChip(result, refused, SqlRecord::Fate::HandedBack);
        return result;
    }
    if (cutAt(reservation, ProductionFaultPlan::CutOff::AfterStamp))
        return result;
    const PortOutcome outcome = runOn(port, result.portIndex, stamped);
    result = finished(result, outcome);
    // Used up only by a chip that was programmed and verified; given up for
    // good by one that took the data but was never judged.
    result.fate = SerialPool::fateFor(outcome.verdict);
    if (cutAt(reservation, ProductionFaultPlan::CutOff::AfterChip))
        return result;
    if (result.fate == SerialPool::Fate::UsedUp && cutAt(reservation, ProductionFaultPlan::CutOff::AfterPassed))
        return result;
    if (result.fate == SerialPool::Fate::UsedUp && m_faults.beforeResult)
        m_faults.beforeResult(reservation);
    if (m_request.record) {
        if (result.fate == SerialPool::Fate::GivenUp)
            warn(QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                     .arg(serial)
                     .arg(result.port, outcome.reason));
        // The result and the number's fate in one transaction: cut off
        // before it, the number stays reserved and becomes void when the
        // station starts again.
        const SqlRecord::Fate fate = result.fate == SerialPool::Fate::UsedUp       ? SqlRecord::Fate::Used
                                     : result.fate == SerialPool::Fate::HandedBack ? SqlRecord::Fate::HandedBack
                                                                                   : SqlRecord::Fate::Void;
        recordChip(result, outcome, fate);
        return result;
    }
    // The log lines first: cut off before the state file is written, the
    // number is still in use there and the next run logs it as skipped, so
    // no chip's number is ever without a line.
    if (!logChip(result, outcome))
        notLogged(result);
    if (result.fate == SerialPool::Fate::GivenUp) {
        const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                                .arg(serial)
                                .arg(result.port, outcome.reason);
        warn(why);
        logSkipped(result.port, serial, why);
    }
    if (cutAt(reservation, ProductionFaultPlan::CutOff::AfterLog))
        return result;
    if (!m_pool.settle(serial, result.fate)) {
        result.warnings << QCoreApplication::translate("ProductionRun", "%1: the serial-number state could not be written (%2)").arg(m_request.serialState, m_pool.errorString());
        warn(result.warnings.constLast());
    }
    return result;
}

ChipResult ProductionJob::finished(ChipResult result, const PortOutcome &outcome) const
{
    result.kind = outcome.succeeded ? ChipResult::Kind::Passed
                  : outcome.boxTouched ? ChipResult::Kind::Failed
                                       : ChipResult::Kind::Skipped;
    result.verdict = outcome.verdict;
    result.reason = outcome.succeeded ? QString() : outcome.reason;
    // What went to the chip once its data phase began, or what came whole from it.
    if (!outcome.image.isEmpty() && (outcome.succeeded || outcome.imageWentToChip))
        result.crc32 = ImageSums::crc32(outcome.image);
    result.bytes = outcome.bytes;
    result.seconds = outcome.seconds;
    result.backup = outcome.backup;
    return result;
}

bool ProductionJob::logChip(const ChipResult &result, const PortOutcome &outcome)
{
    if (!m_log.isOpen())
        return true;
    ChipLogEntry entry;
    entry.time = ChipLog::now();
    entry.port = result.port;
    entry.chip = m_request.chipName;
    entry.operation = m_request.operation;
    entry.serial = result.serial ? QString::number(*result.serial) : QString();
    const bool sums = result.crc32.has_value();
    entry.crc32 = sums ? ImageSums::crc32Text(outcome.image) : QString();
    entry.sum16 = sums ? ImageSums::sum16Text(outcome.image) : QString();
    entry.result = outcome.logResult;
    entry.seconds = outcome.seconds;
    entry.backup = outcome.backup;
    entry.message = outcome.succeeded ? QString() : outcome.reason;
    return writeLog(entry);
}

bool ProductionJob::recordChip(ChipResult &result, const PortOutcome &outcome, std::optional<SqlRecord::Fate> fate)
{
    if (!m_request.record || cutOff())
        return true;
    RecordChip chip;
    chip.port = result.port;
    chip.round = result.round;
    if (result.serial)
        chip.serial = qint64(*result.serial);
    const bool sums = result.crc32.has_value();
    chip.crc32 = sums ? ImageSums::crc32Text(outcome.image) : QString();
    chip.sum16 = sums ? ImageSums::sum16Text(outcome.image) : QString();
    chip.result = outcome.logResult;
    chip.seconds = outcome.seconds;
    chip.message = outcome.succeeded ? QString() : outcome.reason;
    QString problem;
    switch (m_request.record->writeChip(chip, fate, &problem)) {
    case SqlRecord::Written::Record:
        return true;
    case SqlRecord::Written::Journal:
        warn(QCoreApplication::translate("ProductionRun", "%1: the result of the chip on %2 waits in the journal until the record can take it ('%3 record sync')")
                 .arg(problem, result.port, QStringLiteral("veltra-cli")));
        return true;
    case SqlRecord::Written::Lost:
        break;
    }
    // The chip in hand is told with its number; no further chip begins.
    m_recordLost = true;
    QString text = QCoreApplication::translate("ProductionRun", "%1; the run stops").arg(problem);
    if (result.serial)
        text += QStringLiteral(": ") + QCoreApplication::translate("ProductionRun", "the chip on %1 holds serial number %2, whose result reached neither the record nor the journal")
                                           .arg(result.port)
                                           .arg(*result.serial);
    warn(text);
    result.warnings << text;
    if (result.kind == ChipResult::Kind::Passed)
        result.kind = ChipResult::Kind::NotLogged;
    return false;
}

// A line for a serial number given up: found in use, or in a chip that was
// never judged. False when the log could not take it.
bool ProductionJob::logSkipped(const QString &port, quint64 number, const QString &why)
{
    if (!m_log.isOpen())
        return true;
    ChipLogEntry entry;
    entry.time = ChipLog::now();
    entry.port = port;
    entry.chip = m_request.chipName;
    entry.operation = m_request.operation;
    entry.serial = QString::number(number);
    entry.result = QStringLiteral("skipped");
    entry.message = why;
    if (writeLog(entry))
        return true;
    warn(QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2)").arg(m_request.logPath, m_log.errorString()));
    return false;
}

bool ProductionJob::writeLog(const ChipLogEntry &entry)
{
    // After a cut-off nothing is written any more, as after a power cut.
    if (cutOff())
        return true;
    const int line = ++m_logLines;
    if (m_faults.logFailsFrom && line >= *m_faults.logFailsFrom) {
        m_logFailed = true;
        return false;
    }
    return m_log.write(entry);
}

// The chip in hand is told with its number, as its log line is missing; the
// run stops before the next chip gets one.
void ProductionJob::notLogged(ChipResult &result)
{
    const QString why = m_logFailed ? *logFailure() : m_log.errorString();
    QString text = QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); the run stops").arg(m_request.logPath, why);
    if (result.serial)
        text += QCoreApplication::translate("ProductionRun", ": the chip on %1 holds serial number %2, which is in no log line").arg(result.port).arg(*result.serial);
    warn(text);
    result.warnings << text;
    if (result.kind == ChipResult::Kind::Passed)
        result.kind = ChipResult::Kind::NotLogged;
}

bool ProductionJob::cutAt(quint64 reservation, ProductionFaultPlan::CutOff at)
{
    if (cutOff())
        return true;
    for (const ProductionFaultPlan::Cut &cut : std::as_const(m_faults.cuts)) {
        if (cut.reservation != reservation || cut.at != at)
            continue;
        if (m_faults.cutOff)
            m_faults.cutOff();
        m_cut = true;
        return true;
    }
    return false;
}

void ProductionJob::warn(const QString &text)
{
    emit warned(text);
}
