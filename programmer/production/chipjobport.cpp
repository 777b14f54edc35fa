/*
 * Programs one chip with a fresh device, engine and job, and condenses the result into a
 * PortOutcome. run writes the image to a temporary file, has the factory make a device, connects
 * port, engine and job and blocks until the job returns; outcomeOf then translates what came back.
 * Progress travels to the caller through Observer. m_stopAsked is shared between threads under
 * m_mutex: requestStop sets it, run reads it once before the job, and Observer reads it at every
 * report.
 */
#include "production/chipjobport.h"

#include "engine/operationengine.h"
#include "link/commport.h"
#include "link/serialdevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

constexpr int PortNumber = 1;

} // namespace

// Runs on the port's thread: hands the job's reports on, and turns a stop
// asked from any thread into the job's own stop there.
class ChipJobPort::Observer final : public ChipJobObserver
{
public:
    // Keeps references only, so the port, the job and the reports must outlive it; in run they do.
    Observer(ChipJobPort &port, ChipJob &job, const Reports &reports)
        : m_port(port)
        , m_job(job)
        , m_reports(reports)
    {
    }

    void stepStarted(const ChipJobStep &step) override
    {
        // Comes before the callback test, so a stop works even when the caller wants no reports.
        // It is noticed only when the job next reports something.
        stopIfAsked();
        if (m_reports.step)
            m_reports.step(step);
    }
    void jobProgressed(const ChipJobProgress &progress) override
    {
        stopIfAsked();
        if (m_reports.progress)
            m_reports.progress(progress);
    }
    // A production run asks nothing: every question gets the safe answer.
    bool answer(const OperationQuestion &) override { return false; }

private:
    void stopIfAsked()
    {
        bool asked = false;
        {
            // The lock covers just the copy of the flag, so the job's requestStop never runs while
            // the port's mutex is held.
            const std::lock_guard lock(m_port.m_mutex);
            asked = m_port.m_stopAsked;
        }
        if (asked)
            m_job.requestStop();
    }

    ChipJobPort &m_port;
    ChipJob &m_job;
    const Reports &m_reports;
};

ChipJobPort::ChipJobPort(const Settings &settings, DeviceFactory factory)
    : m_settings(settings)
    , m_factory(std::move(factory))
{
}

void ChipJobPort::requestStop()
{
    const std::lock_guard lock(m_mutex);
    // run does not clear the flag, so a stop asked before it starts is still found there.
    m_stopAsked = true;
}

PortOutcome ChipJobPort::run(const std::optional<QByteArray> &stamped, const Reports &reports)
{
    // The chip's own stamped image goes before the common one from the settings.
    const QByteArray image = stamped.value_or(m_settings.image);
    // The engine programs from a file: the chip's own copy goes to one of
    // its own, gone again with the chip.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/veltra-chip-XXXXXX.bin"));
    // The engine opens the file by name, so the bytes must have left the write buffer; a short
    // write counts as a failure too.
    if (!file.open() || file.write(image) != image.size() || !file.flush()) {
        PortOutcome failed;
        failed.boxTouched = false;
        failed.logResult = QStringLiteral("failed");
        failed.reason = QCoreApplication::translate("ProductionJob", "the chip's image could not be written to %1 (%2); nothing was sent to the box")
                            .arg(file.fileName(), file.errorString());
        return failed;
    }
    // Closing does not delete a QTemporaryFile. Its destructor does, so the object has to live
    // until the job has finished.
    file.close();
    Device device = m_factory();
    // A stop asked before the chip's first step keeps the box untouched: the
    // job would take it only once PROGRAM, which nothing cuts, had begun.
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopAsked) {
            PortOutcome stopped;
            stopped.boxTouched = false;
            stopped.logResult = QStringLiteral("failed");
            stopped.reason = QCoreApplication::translate("ProductionRun", "stopped before the chip began; nothing was sent to the box");
            return stopped;
        }
    }
    // The opener ignores the number it is asked for and returns the device just made.
    CommPort port([serial = device.device](int) { return serial; });
    OperationEngine::preparePort(port, PortNumber);
    OperationEngine engine(port, *device.clock);
    engine.setPortLabel(m_settings.portLabel);
    ChipJob job(engine, *device.clock);
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = m_settings.familyCode;
    request.operation.imagePath = file.fileName();
    request.operation.imageFormat = ImageFormat::Raw;
    request.operation.chipName = m_settings.chipName;
    request.operation.confirmSizeBeforeStart = true;
    request.backupFolder = m_settings.backupFolder;
    request.verify = m_settings.verify;
    Observer observer(*this, job, reports);
    // The clock starts after the setup, so writing the file and making the device do not count
    // towards the chip's time.
    const Clock::Microseconds start = device.clock->Now();
    const ChipJobOutcome outcome = job.run(request, observer);
    return outcomeOf(outcome, image, device.clock->Now() - start);
}

PortOutcome ChipJobPort::outcomeOf(const ChipJobOutcome &job, const QByteArray &image, Clock::Microseconds elapsed) const
{
    PortOutcome outcome;
    outcome.succeeded = job.succeeded();
    outcome.verdict = job.programVerdict();
    // The box counts as untouched when the job never started, or when the operation was refused
    // and no backup came before it.
    outcome.boxTouched = job.kind != ChipJobOutcome::Kind::NotStarted
                         && !(job.operation && !job.backup && job.operation->kind == OperationOutcome::Kind::Refused);
    outcome.logResult = outcome.succeeded ? QStringLiteral("ok") : QStringLiteral("failed");
    // The latest step that has an outcome speaks for the job: verify before the operation, the
    // operation before the backup.
    const OperationOutcome *last = job.verify ? &*job.verify : job.operation ? &*job.operation : job.backup ? &*job.backup : nullptr;
    // On failure the job's own message goes first, then that of the last step; with neither, the
    // reason stays empty.
    outcome.reason = outcome.succeeded ? QString() : !job.message.isEmpty() ? job.message : last ? last->message : QString();
    // True as soon as data began to flow, even if the operation failed later, since the chip may
    // then hold part of the image.
    outcome.imageWentToChip = job.operation && job.operation->dataPhaseBegan;
    outcome.image = image;
    outcome.bytes = job.operation ? job.operation->bytesTransferred : 0;
    // Microseconds to seconds: 2500000 becomes 2.5.
    outcome.seconds = double(elapsed.count()) / 1e6;
    outcome.backup = job.backupPath;
    return outcome;
}
