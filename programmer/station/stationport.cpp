#include "station/stationport.h"

#include "engine/operationengine.h"
#include "link/clock.h"
#include "link/commport.h"
#include "link/qtserialdevice.h"
#include "link/simulatedprogrammer.h"
#include "safety/datafolders.h"
#include "station/stationjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// The engine's port object is set to this number; the factory ignores it.
constexpr int PortNumber = 1;

class Observer final : public ChipJobObserver
{
public:
    explicit Observer(const ProductionPort::Reports &reports)
        : m_reports(reports)
    {
    }
    void stepStarted(const ChipJobStep &step) override
    {
        if (m_reports.step)
            m_reports.step(step);
    }
    void jobProgressed(const ChipJobProgress &progress) override
    {
        if (m_reports.progress)
            m_reports.progress(progress);
    }

private:
    const ProductionPort::Reports &m_reports;
};

// The log's word for how the chip went, as the command line writes it.
QString resultWord(const ChipJobOutcome &outcome)
{
    if (outcome.succeeded())
        return QStringLiteral("ok");
    const std::optional<OperationOutcome> &step = outcome.verify ? outcome.verify : outcome.operation ? outcome.operation : outcome.backup;
    if (outcome.kind == ChipJobOutcome::Kind::Stopped || (step && step->kind == OperationOutcome::Kind::Stopped))
        return QStringLiteral("interrupted");
    if (step && step->kind == OperationOutcome::Kind::SerialFailure)
        return QStringLiteral("serial");
    return QStringLiteral("refused");
}

QString reasonOf(const ChipJobOutcome &outcome)
{
    if (outcome.succeeded())
        return QString();
    if (!outcome.message.isEmpty())
        return outcome.message;
    for (const std::optional<OperationOutcome> *step : {&outcome.verify, &outcome.operation, &outcome.backup}) {
        if (*step && !(*step)->succeeded() && !(*step)->message.isEmpty())
            return (*step)->message;
    }
    return QCoreApplication::translate("StationPort", "the chip did not pass");
}

} // namespace

StationPort::StationPort(Settings settings)
    : m_settings(std::move(settings))
{
}

int StationPort::simulatorNumber(const QString &port)
{
    static const QRegularExpression numbered(QStringLiteral("^simulator:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(port);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok && number >= 1 && number <= 99 ? number : -1;
}

QString StationPort::simulatorFile(int number)
{
    return QDir(DataFolders::standardRoot()).filePath(QStringLiteral("simulated-programmer-%1.eeprom").arg(number));
}

std::optional<PortOutcome> StationPort::refusal()
{
    PortOutcome outcome;
    outcome.logResult = QStringLiteral("usage");
    if (!m_settings.chip) {
        outcome.reason = QCoreApplication::translate("StationPort", "no chip chosen");
        return outcome;
    }
    if (simulatorNumber(m_settings.port) < 0) {
        outcome.reason = QCoreApplication::translate("StationPort", "%1: simulated programmers are numbered simulator:1 to simulator:99").arg(m_settings.port);
        return outcome;
    }
    return std::nullopt;
}

PortOutcome StationPort::run(const std::optional<QByteArray> &stamped, const Reports &reports)
{
    PortOutcome result;
    const QByteArray image = stamped.value_or(m_settings.image);
    // The engine programs from a file: the chip's own copy, with its number.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(image) != image.size() || !copy.flush()) {
        result.logResult = QStringLiteral("usage");
        result.reason = QCoreApplication::translate("StationPort", "the chip's copy of the image could not be written (%1)").arg(copy.errorString());
        return result;
    }
    const bool simulated = simulatorNumber(m_settings.port) > 0;
    std::unique_ptr<Clock> clock;
    if (simulated && m_settings.instant)
        clock = std::make_unique<VirtualClock>();
    else
        clock = std::make_unique<RealClock>();
    std::shared_ptr<SerialDevice> device;
    if (simulated) {
        auto simulator = std::make_shared<SimulatedProgrammer>(*clock);
        const QString file = m_settings.simulatorFile.isEmpty() ? simulatorFile(simulatorNumber(m_settings.port)) : m_settings.simulatorFile;
        QDir().mkpath(QFileInfo(file).absolutePath());
        simulator->SetStorageFile(file);
        device = simulator;
    } else {
        device = std::make_shared<QtSerialDevice>(m_settings.port);
    }
    CommPort port([device](int) { return device; });
    OperationEngine::preparePort(port, PortNumber);
    OperationEngine engine(port, *clock);
    engine.setPortLabel(m_settings.port);
    ChipJob job(engine, *clock);

    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(m_settings.chip->familyCode);
    request.operation.imagePath = copy.fileName();
    request.operation.imageFormat = ImageFormat::Raw;
    request.operation.chipName = StationJob::chipName(*m_settings.chip);
    request.verify = m_settings.verify;
    request.backupFolder = m_settings.backupFolder;

    QObject stopper;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopAsked) {
            result.logResult = QStringLiteral("interrupted");
            result.reason = QCoreApplication::translate("StationPort", "stopped before the box was asked");
            return result;
        }
        m_job = &job;
        m_stopper = &stopper;
    }
    QElapsedTimer timer;
    timer.start();
    Observer observer(reports);
    const ChipJobOutcome outcome = job.run(request, observer);
    {
        const std::lock_guard lock(m_mutex);
        m_job = nullptr;
        m_stopper = nullptr;
    }
    result.succeeded = outcome.succeeded();
    result.verdict = outcome.programVerdict();
    result.logResult = resultWord(outcome);
    result.reason = reasonOf(outcome);
    result.image = image;
    result.imageWentToChip = result.verdict != ChipJobOutcome::ProgramVerdict::NotWritten;
    result.bytes = outcome.operation ? outcome.operation->bytesTransferred : 0;
    result.seconds = timer.elapsed() / 1000.0;
    result.backup = outcome.backupPath;
    return result;
}

void StationPort::requestStop()
{
    const std::lock_guard lock(m_mutex);
    m_stopAsked = true;
    // The job stops between steps; inside PROGRAM's data, CLEAR WPO and BULK
    // ERASE the engine does not take the stop, and the step runs to its end.
    if (m_stopper) {
        ChipJob *job = m_job;
        QMetaObject::invokeMethod(m_stopper.data(), [job] { job->requestStop(); }, Qt::QueuedConnection);
    }
}
