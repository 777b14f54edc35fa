#include "production/productionjob.h"

#include "production/filepairrecord.h"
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
    , m_record(request.record ? request.record : std::make_shared<FilePairRecord>(ProductionRecordJob(), FilePairRecord::Files()))
    , m_serials(m_record->givesSerials())
{
    qRegisterMetaType<ChipResult>();
    qRegisterMetaType<QList<ChipResult>>();
    qRegisterMetaType<ChipJobStep>();
    qRegisterMetaType<ChipJobProgress>();
    ProductionRecord::Hooks hooks;
    hooks.warn = [this](const QString &text) { warn(text); };
    hooks.cutOff = [this] { return cutOff(); };
    hooks.refuseLine = [this]() -> std::optional<QString> {
        const int line = ++m_logLines;
        if (!m_faults.logFailsFrom || line < *m_faults.logFailsFrom)
            return std::nullopt;
        return QStringLiteral("refused by the fault plan");
    };
    m_record->setHooks(hooks);
}

ProductionJob::~ProductionJob()
{
    if (m_roundThread)
        m_roundThread->wait();
    m_record->setHooks({});
}

void ProductionJob::setFaultPlan(const ProductionFaultPlan &plan)
{
    m_faults = plan;
}

void ProductionJob::close()
{
    m_record->close();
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
    if (!m_serials || m_record->perChip() || m_stopAsked || cutOff() || m_record->stopped())
        return;
    int ready = 0;
    for (const Chip &chip : std::as_const(chips))
        ready += chip.refusal ? 0 : 1;
    if (ready == 0)
        return;
    QString problem;
    const std::optional<QList<quint64>> numbers = m_record->reserveRound(ready, &problem);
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
    return !m_cut && !m_record->stopped();
}

std::optional<quint64> ProductionJob::nextSerial() const
{
    if (!m_serials)
        return std::nullopt;
    const QList<quint64> next = m_record->upcoming(1);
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
        keep(result, *chip.refusal, std::nullopt, false);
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
    keep(result, outcome, std::nullopt);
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
            m_record->handBack(*chip.serial);
        result.reason = reason;
        return result;
    };
    if (const auto stopped = m_record->stopped())
        return notBegun(*stopped);
    if (m_stopAsked || cutOff())
        return notBegun(QCoreApplication::translate("ProductionRun", "stopped before the chip began; nothing was sent to the box"));
    std::optional<quint64> taken = chip.serial;
    quint64 reservation = chip.reservation;
    QString reserveProblem = chip.reserveProblem;
    // A record that hands its numbers out chip by chip: taken as the chip
    // begins, each in a transaction of its own.
    if (m_record->perChip()) {
        if ((taken = m_record->reserveChip(result.port, &reserveProblem)))
            reservation = ++m_reservations;
    }
    if (!taken) {
        PortOutcome refused;
        refused.boxTouched = false;
        refused.logResult = QStringLiteral("usage");
        refused.reason = reserveProblem;
        result = finished(result, refused);
        keep(result, refused, std::nullopt, false);
        return result;
    }
    const quint64 serial = *taken;
    result.serial = serial;
    if (cutAt(reservation, ProductionFaultPlan::CutOff::AfterReserve))
        return result;
    const std::optional<QByteArray> stamped = m_request.serial.stamp(port.programImage(), m_request.imageSize, serial);
    if (!stamped) {
        PortOutcome refused;
        refused.boxTouched = false;
        refused.logResult = QStringLiteral("usage");
        refused.reason = QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box")
                             .arg(serial)
                             .arg(m_request.serial.width)
                             .arg(SerialEncodings::nameOf(m_request.serial.encoding));
        result = finished(result, refused);
        keep(result, refused, SerialPool::Fate::HandedBack);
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
    // The result, then the number's fate: where the record writes them
    // apart, a cut-off in between leaves the number in use, for the next
    // run to give up with a line that says so.
    keep(result, outcome, result.fate, true, [this, reservation] { return cutAt(reservation, ProductionFaultPlan::CutOff::AfterLog); });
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

void ProductionJob::keep(ChipResult &result, const PortOutcome &outcome, std::optional<SerialPool::Fate> fate, bool tookPart,
                         const std::function<bool()> &between)
{
    ProductionRecordEntry entry;
    entry.port = result.port;
    entry.round = result.round;
    entry.serial = result.serial;
    const bool sums = result.crc32.has_value();
    entry.crc32 = sums ? ImageSums::crc32Text(outcome.image) : QString();
    entry.sum16 = sums ? ImageSums::sum16Text(outcome.image) : QString();
    entry.result = outcome.logResult;
    entry.seconds = outcome.seconds;
    entry.backup = outcome.backup;
    entry.message = outcome.succeeded ? QString() : outcome.reason;
    entry.reason = outcome.reason;
    entry.chipTookPart = tookPart;
    const ProductionRecord::Kept kept = m_record->keep(entry, fate, between);
    result.warnings << kept.warnings;
    if (!kept.kept && result.kind == ChipResult::Kind::Passed)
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
