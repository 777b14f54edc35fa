/*
 * Runs rounds of chips on several ports, each in two stages. start hands an Opening to a worker
 * thread, which reads the image, opens the record and asks whether it is ready. opened then takes
 * the result on this object's own thread, adopts a fresh one as the ProductionJob and starts its
 * round, or emits refused. The job's signals are queued to this thread and passed on as the
 * station's own. The Opening belongs to the worker until that thread has been waited for, and
 * m_running keeps a second start out meanwhile.
 */
#include "station/productionround.h"

#include "formats/imagefile.h"
#include "production/chiplog.h"
#include "production/productionrecords.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// An empty or unknown word means the box's own check.
VerifyAfter verifyOf(const QString &word)
{
    if (word == QLatin1String("none"))
        return VerifyAfter::None;
    return word == QLatin1String("read-back") ? VerifyAfter::ReadBack : VerifyAfter::Box;
}

// An empty text gives no value, so that callers can put in their own default or pass the absence
// on.
std::optional<quint64> numberOf(const QString &text)
{
    return text.isEmpty() ? std::nullopt : SerialEncodings::parseNumber(text);
}

// 3 s elapsed with 1 s remaining gives 75. A total of zero gives 0 and avoids the division.
int percentOf(const ChipJobProgress &progress)
{
    const auto whole = progress.elapsed + progress.remaining;
    if (whole.count() <= 0)
        return 0;
    return int(100 * progress.elapsed.count() / whole.count());
}

// What a failed chip holds, where its result gives no reason of its own.
QString verdictText(ChipJobOutcome::ProgramVerdict verdict)
{
    switch (verdict) {
    case ChipJobOutcome::ProgramVerdict::NotWritten:
        return QCoreApplication::translate("ProductionRound", "nothing was written to the chip");
    case ChipJobOutcome::ProgramVerdict::Passed:
        break;
    case ChipJobOutcome::ProgramVerdict::Rejected:
        return QCoreApplication::translate("ProductionRound", "the chip differs from the image after programming");
    case ChipJobOutcome::ProgramVerdict::Unjudged:
        return QCoreApplication::translate("ProductionRound", "programmed, but not checked");
    }
    return QCoreApplication::translate("ProductionRound", "the chip did not pass");
}

// What a job's record is opened from.
QJsonObject recordOf(const StationJob &job)
{
    // Compared with the open job's in nextSerial. Fields left out, such as Verify and Backup, can
    // change without hiding the next number. The keys are the enum's numbers, which serves a
    // comparison within one run.
    QJsonObject record;
    for (const StationJob::Field field : {StationJob::Field::Record, StationJob::Field::Log, StationJob::Field::SerialState, StationJob::Field::SerialAt,
                                          StationJob::Field::SerialWidth, StationJob::Field::SerialEncoding, StationJob::Field::SerialStart,
                                          StationJob::Field::SerialStep, StationJob::Field::Chip, StationJob::Field::Image})
        record.insert(QString::number(int(field)), job.text(field));
    record.insert(QStringLiteral("path"), job.path());
    record.insert(QStringLiteral("folder"), job.folder());
    return record;
}

} // namespace

ProductionRound::ProductionRound(PortMaker maker, QObject *parent)
    : StationRound(parent)
    , m_maker(maker ? std::move(maker) : [](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        return std::make_unique<StationPort>(settings);
    })
{
}

// The wait comes first because the worker writes into m_opening through a bare pointer, which must
// stay valid until it ends.
ProductionRound::~ProductionRound()
{
    // An opening under way is bounded (the record's own waits); no chip
    // begins after it.
    if (m_opener)
        m_opener->wait();
    if (m_opening) {
        if (m_opening->previous)
            m_opening->previous->close();
        // Only a fresh opening has a record of its own to close here; a reused one belongs to
        // m_job and is closed by closeJob.
        if (m_opening->fresh && m_opening->request.record)
            m_opening->request.record->close();
    }
    closeJob();
}

// Hands the record over still open: the caller has to close it, as closeJob does at once and start
// leaves to the worker.
std::shared_ptr<ProductionRecord> ProductionRound::releaseJob()
{
    if (!m_job)
        return {};
    // A round still under way ends with its boxes' steps before the job goes.
    if (m_job->roundRunning()) {
        m_job->requestStop();
        QEventLoop wait;
        connect(m_job.get(), &ProductionJob::roundFinished, &wait, &QEventLoop::quit);
        // Asked again after connecting: had the round ended just before the connection, no signal
        // would come to end this loop.
        if (m_job->roundRunning())
            wait.exec();
    }
    // Copied out first, so that the record outlives the job.
    std::shared_ptr<ProductionRecord> record = m_job->request().record;
    m_job.reset();
    return record;
}

void ProductionRound::closeJob()
{
    if (const std::shared_ptr<ProductionRecord> record = releaseJob())
        record->close();
}

// On the opening thread: touches nothing but opening.
void ProductionRound::open(Opening &opening)
{
    // The old record is closed before the new one is opened, since both may name the same log or
    // serial state.
    if (opening.previous)
        opening.previous->close();
    const StationJob &job = opening.job;
    const QStringList &ports = opening.ports;
    const DeviceEntry *chip = job.chip();
    if (!chip) {
        opening.openProblem = QCoreApplication::translate("ProductionRound", "no chip chosen");
        return;
    }
    const QString format = job.text(StationJob::Field::Format);
    // An empty format means raw, and so does a name that is not known.
    const ImageReadResult image = ImageFile::read(job.resolved(job.text(StationJob::Field::Image)),
                                                  ImageFormats::fromName(format.isEmpty() ? QStringLiteral("raw") : format).value_or(ImageFormat::Raw),
                                                  chip->imageSize);
    if (!image.ok()) {
        opening.openProblem = QStringLiteral("%1: %2").arg(job.text(StationJob::Field::Image), image.error->message());
        return;
    }
    // The image is brought to exactly the chip's size: a longer one is cut, a shorter one filled
    // with FFh. 1000 bytes for a chip of 1024 get 24 more.
    QByteArray bytes = image.bytes.left(chip->imageSize);
    bytes.append(QByteArray(chip->imageSize - bytes.size(), char(0xFF)));

    ProductionRequest request;
    request.chipName = StationJob::chipName(*chip);
    request.imageSize = chip->imageSize;
    request.ports = ports;
    ProductionRecordRequest wanted;
    wanted.record = job.text(StationJob::Field::Record).trimmed();
    wanted.logPath = job.resolved(job.text(StationJob::Field::Log));
    wanted.jobFile = job.path();
    wanted.imageFile = job.resolved(job.text(StationJob::Field::Image));
    wanted.job.chipName = request.chipName;
    wanted.job.imageSize = request.imageSize;
    if (job.hasSerials()) {
        // Without a number in the job, the serial goes to offset 0 and is 4 bytes wide.
        request.serial.offset = qint64(numberOf(job.text(StationJob::Field::SerialAt)).value_or(0));
        request.serial.width = int(numberOf(job.text(StationJob::Field::SerialWidth)).value_or(4));
        const QString encoding = job.text(StationJob::Field::SerialEncoding);
        if (!encoding.isEmpty())
            request.serial.encoding = SerialEncodings::fromName(encoding).value_or(SerialEncoding::BigEndian);
        wanted.job.serials = true;
        wanted.job.serial = request.serial;
        wanted.serialState = job.resolved(job.text(StationJob::Field::SerialState));
        // Start and step stay optional here, so the record can tell an absent number from zero.
        wanted.serialStart = numberOf(job.text(StationJob::Field::SerialStart));
        wanted.serialStep = numberOf(job.text(StationJob::Field::SerialStep));
    }
    wanted.ports = int(ports.size());
    const OpenedProductionRecord record = ProductionRecords::open(wanted);
    // Taken over before the problem is looked at, so that warnings reach the user even when the
    // opening is refused.
    opening.warnings << record.warnings;
    if (record.problem) {
        opening.openProblem = record.problem;
        return;
    }
    request.record = record.record;
    const QJsonObject object = job.json();
    for (const QString &port : ports) {
        StationPort::Settings settings;
        settings.port = port;
        settings.chip = chip;
        settings.image = bytes;
        settings.verify = verifyOf(job.text(StationJob::Field::Verify));
        settings.backupFolder = job.resolved(job.text(StationJob::Field::Backup));
        settings.instant = object.value(QStringLiteral("sim_instant")).toBool();
        // The simulator's chip file is used with a single port only; several boxes would otherwise
        // share one file.
        if (object.contains(QStringLiteral("sim_chip")) && ports.size() == 1)
            settings.simulatorFile = job.resolved(object.value(QStringLiteral("sim_chip")).toString());
        opening.settings.append(settings);
    }
    opening.request = request;
    opening.record = record.record;
    if (record.record && record.record->givesSerials()) {
        // Asked here on the worker, as the record may be slow to answer; adopt only stores the
        // result.
        const QList<quint64> next = record.record->upcoming(1);
        if (!next.isEmpty())
            opening.next = next.first();
    }
}

// On the window's thread: the freshly opened record becomes the job.
void ProductionRound::adopt(Opening &opening)
{
    // The maker below looks its settings up by port index, so the list must keep the order of the
    // ports. start has released the old job by now, so none still reads the list being replaced.
    m_settings = opening.settings;
    auto job = std::make_unique<ProductionJob>(opening.request, [this](int portIndex, int) { return m_maker(m_settings.at(portIndex)); });
    job->setFaultPlan(m_faults);
    // The boxes report on their own threads; the window hears it on its own.
    connect(job.get(), &ProductionJob::stepStarted, this, [this](int portIndex, const ChipJobStep &step) {
        emit chipProgress(m_openedPorts.value(portIndex), step.title, 0);
    }, Qt::QueuedConnection);
    connect(job.get(), &ProductionJob::progressed, this, [this](int portIndex, const ChipJobProgress &progress) {
        emit chipProgress(m_openedPorts.value(portIndex), progress.step.title, percentOf(progress));
    }, Qt::QueuedConnection);
    connect(job.get(), &ProductionJob::chipFinished, this, [this](const ChipResult &result) {
        StationChip chip;
        chip.time = ChipLog::now();
        chip.port = result.port;
        chip.passed = result.passed();
        // A failed chip is reported without its number, even if the result carries one.
        chip.serial = result.passed() && result.serial ? QString::number(*result.serial) : QString();
        // Padded to eight digits: 1A2Bh is shown as "00001A2B".
        chip.crc32 = result.crc32 ? QStringLiteral("%1").arg(*result.crc32, 8, 16, QLatin1Char('0')).toUpper() : QString();
        QStringList message;
        // The result's own reason goes first and the verdict's text only stands in for it.
        // Warnings follow, also for a chip that passed.
        if (!result.reason.isEmpty())
            message << result.reason;
        else if (!result.passed())
            message << verdictText(result.verdict);
        message << result.warnings;
        chip.message = message.join(QStringLiteral("; "));
        emit chipFinished(chip);
    }, Qt::QueuedConnection);
    connect(job.get(), &ProductionJob::warned, this, &StationRound::notice, Qt::QueuedConnection);
    // The record's next number is asked on the round's own thread as the
    // round ends, so that a record slow to answer never holds the window.
    ProductionJob *running = job.get();
    // Runs directly in the thread that emits the signal, and is connected ahead of the queued
    // handler below. The new number is therefore stored before finished goes out, and a listener
    // that then calls nextSerial gets it.
    connect(job.get(), &ProductionJob::roundFinished, job.get(), [this, running] { setNext(running->nextSerial()); }, Qt::DirectConnection);
    connect(job.get(), &ProductionJob::roundFinished, this, [this] {
        // Cleared before the signal, so that a listener can start the next round from it.
        m_running = false;
        emit finished();
    }, Qt::QueuedConnection);
    setNext(opening.next);
    m_job = std::move(job);
    // These three describe the job now open: start compares the whole job and the ports with them,
    // nextSerial only the record's part.
    m_openedJob = opening.job.json();
    m_openedRecord = recordOf(opening.job);
    m_openedPorts = opening.ports;
}

std::optional<QString> ProductionRound::start(const StationJob &job, const QStringList &ports)
{
    if (m_running)
        return QCoreApplication::translate("ProductionRound", "a round is running");
    // The same ports in another order count as a change, because results and settings go by port
    // index.
    const bool same = m_job && m_openedJob == job.json() && m_openedPorts == ports;
    // Once a chip went without its log line no further number goes out on
    // this job; a changed job is opened and checked anew.
    if (same && !m_job->canGoOn())
        return QCoreApplication::translate("ProductionRound", "a chip of the last round could not be logged: no further chip gets a serial number until the log is put right");

    // Opening a record and reaching it may wait on a server or a lock: on a
    // thread of its own, which hands its findings back once it is over.
    auto opening = std::make_unique<Opening>();
    opening->job = job;
    opening->ports = ports;
    opening->fresh = !same;
    // An unchanged job keeps its open record, and the worker only asks again whether it is ready.
    // Otherwise the old job is let go here, and the worker closes its record.
    if (same)
        opening->record = m_job->request().record;
    else
        opening->previous = releaseJob();
    // Moving the unique_ptr does not move the Opening itself, so this pointer stays good for the
    // thread.
    Opening *const work = opening.get();
    m_opening = std::move(opening);
    m_stopWhileOpening = false;
    m_opener.reset(QThread::create([work] {
        if (work->fresh)
            open(*work);
        if (work->openProblem)
            return;
        // A record that cannot be reached now gets no chip of this round.
        if (work->record)
            work->readyProblem = work->record->ready();
    }));
    m_opener->setObjectName(QStringLiteral("opening"));
    connect(m_opener.get(), &QThread::finished, this, &ProductionRound::opened, Qt::QueuedConnection);
    // Cleared by a refusal in opened or when the job reports the end of its round.
    m_running = true;
    m_opener->start();
    return std::nullopt;
}

void ProductionRound::opened()
{
    if (!m_opener || !m_opening)
        return;
    // The finished signal is sent shortly before the thread has really ended, so it is waited for
    // before it is destroyed.
    m_opener->wait();
    m_opener.reset();
    const std::unique_ptr<Opening> opening = std::move(m_opening);
    for (const QString &warning : std::as_const(opening->warnings))
        emit notice(warning);
    std::optional<QString> refusal;
    if (opening->openProblem) {
        refusal = opening->openProblem;
    } else {
        // A fresh job is kept even if its record is not ready or a stop was asked for, so that the
        // next start with the same job need not open it again.
        if (opening->fresh)
            adopt(*opening);
        if (opening->readyProblem)
            refusal = QCoreApplication::translate("ProductionRound", "%1; nothing was sent to any box").arg(*opening->readyProblem);
        else if (m_stopWhileOpening)
            refusal = QCoreApplication::translate("ProductionRound", "Stopped before any box began; nothing was sent to any box.");
    }
    if (!refusal) {
        for (const QString &port : std::as_const(opening->ports))
            emit chipStarted(port);
        if (!m_job->startRound())
            refusal = QCoreApplication::translate("ProductionRound", "a round is running");
    }
    if (refusal) {
        // Cleared before refused goes out, so that a listener may start again at once.
        m_running = false;
        emit refused(*refusal);
    }
}

// Does not ask the record itself, which could hold the window, but returns the number stored last.
// Nothing comes back for a job whose record is not the open one.
std::optional<quint64> ProductionRound::nextSerial(const StationJob &job) const
{
    if (!job.hasRecord())
        return job.nextSerial();
    if (!m_job || m_openedRecord != recordOf(job))
        return std::nullopt;
    const std::lock_guard lock(m_nextMutex);
    return m_next;
}

void ProductionRound::setNext(std::optional<quint64> next)
{
    // Called from the round's thread as well as the window's, hence the lock.
    const std::lock_guard lock(m_nextMutex);
    m_next = next;
}

// An opening is not interrupted: the flag makes opened refuse the round once the worker is done.
// With a round under way the job is asked to stop, and otherwise nothing happens.
void ProductionRound::stop()
{
    if (m_opener)
        m_stopWhileOpening = true;
    else if (m_job && m_running)
        m_job->requestStop();
}
