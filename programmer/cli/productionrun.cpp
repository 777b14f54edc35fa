#include "cli/productionrun.h"

#include "cli/argumentparser.h"
#include "cli/chiplookup.h"
#include "cli/chiprun.h"
#include "cli/fileclash.h"
#include "cli/multiprogress.h"
#include "cli/signalcatcher.h"
#include "cli/terminal.h"
#include "link/simulatedprogrammer.h"
#include "production/imagesums.h"
#include "production/productionrecords.h"
#include "production/parallelports.h"
#include "production/roundprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <poll.h>
#include <unistd.h>
#endif

namespace {

CliOutcome Refused(int status, const QString &message)
{
    CliOutcome outcome;
    outcome.exitStatus = status;
    outcome.message = message;
    return outcome;
}

// One port's command of a round as the production job drives it; its
// outcome is kept for the table.
class ChipRunPort final : public ProductionPort
{
public:
    ChipRunPort(ChipRun *run, const std::optional<QString> &notReady, const CliOptions &options, const QString &chip,
                std::optional<CliOutcome> &ran)
        : m_run(run)
        , m_notReady(notReady)
        , m_options(options)
        , m_chip(chip)
        , m_ran(ran)
    {
    }

    std::optional<PortOutcome> refusal() override
    {
        if (!m_notReady)
            return std::nullopt;
        CliOutcome refused = Refused(ExitStatus::Usage, *m_notReady);
        refused.port = m_options.port;
        refused.chip = m_chip;
        refused.operation = ArgumentParser::NameOf(m_options.command);
        m_ran = refused;
        PortOutcome outcome = outcomeOf(refused);
        outcome.boxTouched = false;
        return outcome;
    }
    QByteArray programImage() const override { return m_run->ProgramImage(); }
    PortOutcome run(const std::optional<QByteArray> &stamped, const Reports &) override
    {
        if (stamped)
            m_run->SetProgramImage(*stamped);
        CliOutcome outcome = m_run->Execute();
        // A table and a log tell the time that passed: without the box's
        // waits, not the time the box would have taken.
        if (m_options.simInstant)
            outcome.seconds = outcome.realSeconds;
        outcome.operation = ArgumentParser::NameOf(m_options.command);
        m_ran = outcome;
        return outcomeOf(outcome);
    }
    // Ctrl-C reaches every command of the round by itself.
    void requestStop() override {}

private:
    static PortOutcome outcomeOf(const CliOutcome &ran)
    {
        PortOutcome outcome;
        outcome.succeeded = ran.Succeeded();
        outcome.verdict = ran.programVerdict;
        outcome.logResult = ran.Result();
        outcome.reason = ran.message;
        outcome.image = ran.image;
        outcome.imageWentToChip = ran.command == CliCommand::Program && ran.bytes > 0;
        outcome.bytes = ran.bytes;
        outcome.seconds = ran.seconds;
        outcome.backup = ran.backup;
        return outcome;
    }

    ChipRun *m_run;
    std::optional<QString> m_notReady;
    CliOptions m_options;
    QString m_chip;
    std::optional<CliOutcome> &m_ran;
};

} // namespace

int ProductionRun::Result::exitStatus() const
{
    if (refused)
        return refused->exitStatus;
    int worst = ExitStatus::Success;
    for (const Entry &entry : entries)
        worst = std::max(worst, entry.outcome.exitStatus);
    return worst;
}

ProductionRun::ProductionRun(const CliOptions &options, QSettings &settings)
    : m_options(options)
    , m_settings(settings)
{
    // A serial number is used up only by a chip read back and found right,
    // unless the box's own verify is asked for.
    if (m_options.serials() && m_options.verify.isEmpty())
        m_options.verify = QStringLiteral("read-back");
}

ProductionRun::~ProductionRun() = default;

QString ProductionRun::fileNameOf(const QString &port)
{
    QString name = port.trimmed();
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    for (const QChar special : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(special, QLatin1Char('-'));
    return name;
}

ProductionRun::Result ProductionRun::run()
{
    Result result;
    SignalCatcher::install();
    if (const auto problem = prepare()) {
        result.refused = Refused(ExitStatus::Usage, *problem);
        return result;
    }
    const ProgressRenderer::Style style = m_options.quiet ? ProgressRenderer::Style::Silent
                                          : Terminal::StderrIsTerminal() ? ProgressRenderer::Style::Bar
                                                                         : ProgressRenderer::Style::Lines;
    QStringList names;
    for (const Port &port : std::as_const(m_ports))
        names << port.options.port;
    MultiProgress progress(style, names, [](const QString &text) { Terminal::WriteError(text); }, Terminal::StderrColumns());
    for (int round = 1;; ++round) {
        progress.restart();
        std::optional<QString> refusal;
        const QList<CliOutcome> outcomes = runRound(round, progress, refusal);
        if (refusal) {
            result.refused = Refused(ExitStatus::Usage, *refusal);
            return result;
        }
        for (const CliOutcome &outcome : outcomes)
            result.entries.append({round, outcome});
        result.rounds = round;
        // A chip without its log line ends the run: no further number goes out.
        if (!m_options.loop || m_lastRound || !m_job->canGoOn())
            return result;
        if (!m_options.json) {
            for (const CliOutcome &outcome : outcomes)
                Terminal::WriteOutput(QCoreApplication::translate("ProductionRun", "round %1: %2: %3\n").arg(round).arg(outcome.port, outcome.message));
        }
        if (!nextRound(round))
            return result;
    }
}

// Everything the command names, for every port, before any box is touched.
std::optional<QString> ProductionRun::prepare()
{
    m_chip = ChipLookup::Find(m_options.chip);
    if (!m_chip)
        return QCoreApplication::translate("ProductionRun", "%1: unknown chip ('%2 chips' lists them)").arg(m_options.chip, QStringLiteral("veltra-cli"));
    m_chipName = ChipLookup::ChipName(*m_chip);
    QStringList devices;
    for (const QString &name : std::as_const(m_options.ports)) {
        Port port;
        port.options = m_options;
        port.options.port = name;
        port.options.ports = QStringList{name};
        // Backups of several boxes taken in the same second keep apart.
        if (m_options.ports.size() > 1)
            port.options.backupTag = fileNameOf(name);
        port.target = PortResolver::Resolve(name, m_settings);
        if (port.target.kind == PortTarget::Kind::Invalid)
            return port.target.problem;
        const QString fileName = fileNameOf(name);
        const QString token = QStringLiteral("{port}");
        port.options.file.replace(token, fileName);
        port.options.wireLog.replace(token, fileName);
        port.options.simChip.replace(token, fileName);
        if (port.target.kind == PortTarget::Kind::Simulator && port.options.simChip.isEmpty() && port.target.simulator > 0)
            port.options.simChip = ChipRun::DefaultSimulatorFile(port.target.simulator);
        const QString device = port.target.kind == PortTarget::Kind::Simulator
                                   ? QStringLiteral("simulator ") + (port.options.simChip.isEmpty() ? ChipRun::DefaultSimulatorFile() : port.options.simChip)
                                   : QFileInfo(port.target.device).canonicalFilePath().isEmpty() ? port.target.device
                                                                                                  : QFileInfo(port.target.device).canonicalFilePath();
        if (devices.contains(device))
            return QCoreApplication::translate("ProductionRun", "%1 leads to a box another port of the command already drives; nothing was sent to the box").arg(name);
        devices << device;
        m_ports.append(port);
    }
    if (const auto problem = checkFiles(1, nullptr))
        return problem;
    return openJob();
}

// The files a round writes, for every port, against those of every other
// port and against the log, the state file and every file the run reads;
// each port's own are checked by its command as well. A name made per round
// ({round}) is checked with the round's number; the backups with the names
// the round's commands chose (runs, once checked). Without --overwrite no
// file that exists is replaced.
std::optional<QString> ProductionRun::checkFiles(int round, const std::vector<std::unique_ptr<ChipRun>> *runs) const
{
    FileClash files;
    QStringList outputs;
    std::optional<QString> existing;
    const auto addOutput = [&](const QString &role, const QString &path, bool replaced) -> std::optional<QString> {
        if (path.isEmpty() || path == QLatin1String("-"))
            return std::nullopt;
        const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (outputs.contains(absolute))
            return QCoreApplication::translate("ProductionRun", "%1 is written twice by the command (%2); nothing was sent to the box").arg(path, role);
        if (replaced && !m_options.overwrite && !existing && QFileInfo(path).isFile())
            existing = QCoreApplication::translate("ProductionRun", "%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box")
                           .arg(path, role);
        outputs << absolute;
        files.addOutput(role, path);
        return std::nullopt;
    };
    const QString roundText = QString::number(round);
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        const Port &port = m_ports.at(i);
        QList<std::tuple<QString, QString, bool>> written;
        if (port.options.command == CliCommand::Read)
            written.append({QCoreApplication::translate("ProductionRun", "FILE of %1").arg(port.options.port), QString(port.options.file).replace(QLatin1String("{round}"), roundText), true});
        written.append({QCoreApplication::translate("ProductionRun", "the wire log of %1").arg(port.options.port), QString(port.options.wireLog).replace(QLatin1String("{round}"), roundText), true});
        written.append({QCoreApplication::translate("ProductionRun", "the simulated chip of %1").arg(port.options.port), port.options.simChip, false});
        if (runs) {
            for (const ChipFiles::Output &output : runs->at(std::size_t(i))->Outputs()) {
                if (output.role == ChipFiles::Output::Role::Backup)
                    written.append({QCoreApplication::translate("ProductionRun", "the backup of %1").arg(port.options.port), output.path, false});
            }
        }
        for (const auto &[role, path, replaced] : written)
            if (const auto problem = addOutput(role, path, replaced))
                return problem;
    }
    if (const auto problem = addOutput(QStringLiteral("--log"), m_options.log, false))
        return problem;
    if (const auto problem = addOutput(QStringLiteral("--serial-state"), m_options.serialState, false))
        return problem;
    if (!m_options.serialState.isEmpty())
        if (const auto problem = addOutput(QCoreApplication::translate("ProductionRun", "the lock of --serial-state"), SerialPool::lockPathFor(m_options.serialState), false))
            return problem;
    if (m_options.command == CliCommand::Program && m_options.file != QLatin1String("-"))
        files.addInput(QStringLiteral("FILE"), m_options.file);
    if (!m_options.against.isEmpty() && m_options.against != QLatin1String("-"))
        files.addInput(QStringLiteral("--against"), m_options.against);
    if (!m_options.jobFile.isEmpty())
        files.addInput(QCoreApplication::translate("ProductionRun", "the job file"), m_options.jobFile);
    if (const auto clash = files.find())
        return clash;
    return existing;
}

ProductionFaultPlan ProductionRun::FaultPlanFromEnvironment()
{
    ProductionFaultPlan plan;
    const QStringList wanted = qEnvironmentVariable(CrashVariable).split(QLatin1Char(':'));
    bool number = false;
    const quint64 reservation = wanted.first().toULongLong(&number);
    if (wanted.size() != 2 || !number)
        return plan;
    using CutOff = ProductionFaultPlan::CutOff;
    if (wanted.last() == QLatin1String("reserved"))
        plan.cuts.append({reservation, CutOff::AfterReserve});
    else if (wanted.last() == QLatin1String("programmed"))
        plan.cuts.append({reservation, CutOff::AfterPassed});
    plan.cutOff = [] {
#ifdef SIGKILL
        std::raise(SIGKILL);
#endif
        std::_Exit(137);
    };
    return plan;
}

// The test-only hold of HoldVariable, as the job's hook before a result.
static void HoldFromEnvironment(ProductionFaultPlan &plan)
{
    const QStringList wanted = qEnvironmentVariable(ProductionRun::HoldVariable).split(QLatin1Char(':'));
    bool number = false;
    const quint64 held = wanted.first().toULongLong(&number);
    if (wanted.size() != 3 || !number || wanted.at(1) != QLatin1String("programmed"))
        return;
    const QDir folder(wanted.at(2));
    plan.beforeResult = [held, folder](quint64 reservation) {
        if (reservation != held)
            return;
        QFile mark(folder.filePath(QStringLiteral("held")));
        if (!mark.open(QIODevice::WriteOnly))
            return;
        mark.close();
        while (!QFileInfo::exists(folder.filePath(QStringLiteral("go"))))
            QThread::msleep(20);
    };
}

// The production job behind the run: its log and serial numbers opened,
// each round's commands handed to it as its ports.
std::optional<QString> ProductionRun::openJob()
{
    ProductionRequest request;
    request.chipName = m_chipName;
    request.imageSize = m_chip->imageSize;
    request.operation = ArgumentParser::NameOf(m_options.command);
    for (const Port &port : std::as_const(m_ports))
        request.ports << port.options.port;
    ProductionRecordRequest wanted;
    wanted.record = m_options.record;
    wanted.serialState = m_options.serialState;
    wanted.logPath = m_options.log;
    const auto number = [](const QString &text) {
        return text.isEmpty() ? std::nullopt : SerialEncodings::parseNumber(text);
    };
    wanted.serialStart = number(m_options.serialStart);
    wanted.serialStep = number(m_options.serialStep);
    wanted.station = m_options.station;
    wanted.jobName = m_options.job;
    wanted.jobFile = m_options.jobFile;
    wanted.imageFile = m_options.file;
    wanted.job.chipName = m_chipName;
    wanted.job.imageSize = m_chip->imageSize;
    wanted.job.operation = request.operation;
    wanted.job.serials = m_options.serials();
    if (wanted.job.serials) {
        wanted.job.serial.offset = qint64(*SerialEncodings::parseNumber(m_options.serialAt));
        if (!m_options.serialWidth.isEmpty())
            wanted.job.serial.width = int(*SerialEncodings::parseNumber(m_options.serialWidth));
        if (!m_options.serialEncoding.isEmpty())
            wanted.job.serial.encoding = *SerialEncodings::fromName(m_options.serialEncoding);
    }
    wanted.ports = int(m_ports.size());
    const OpenedProductionRecord opened = ProductionRecords::open(wanted);
    for (const QString &warning : opened.warnings)
        warn(warning);
    if (opened.problem)
        return opened.problem;
    m_record = opened.record;
    request.serial = wanted.job.serial;
    request.record = m_record;
    const auto factory = [this](int i, int) {
        return std::make_unique<ChipRunPort>(m_runs.at(std::size_t(i)).get(), m_notReady.at(std::size_t(i)), m_ports.at(i).options,
                                             m_chipName, m_ran.at(std::size_t(i)));
    };
    m_job = std::make_unique<ProductionJob>(request, factory);
    ProductionFaultPlan faults = FaultPlanFromEnvironment();
    HoldFromEnvironment(faults);
    m_job->setFaultPlan(faults);
    QObject::connect(m_job.get(), &ProductionJob::warned, [this](const QString &text) { warn(text); });
    return std::nullopt;
}

QList<CliOutcome> ProductionRun::runRound(int round, MultiProgress &progress, std::optional<QString> &refusal)
{
    // The record must be there before any chip of the round gets a byte.
    if (const auto problem = m_record->ready()) {
        refusal = QCoreApplication::translate("ProductionRun", "--record: %1; nothing was sent to any box").arg(*problem);
        return {};
    }
    m_runs.clear();
    m_notReady.assign(std::size_t(m_ports.size()), std::nullopt);
    m_ran.assign(std::size_t(m_ports.size()), std::nullopt);
    QList<Port> ports;
    // A port that is not ready: round 1 sends nothing to any box; a later
    // round tells it for that port.
    const auto notReady = [&](qsizetype i, const QString &problem) {
        if (round == 1) {
            refusal = m_ports.size() == 1 ? problem : QStringLiteral("%1: %2").arg(ports.at(i).options.port, problem);
            return;
        }
        m_notReady[std::size_t(i)] = problem;
    };
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        Port port = m_ports.at(i);
        port.options.file.replace(QStringLiteral("{round}"), QString::number(round));
        port.options.wireLog.replace(QStringLiteral("{round}"), QString::number(round));
        ports.append(port);
        m_runs.push_back(std::make_unique<ChipRun>(port.options, *m_chip, port.target, progress.rendererFor(i)));
        m_runs.back()->SetAskOnTerminal(m_ports.size() == 1 && !m_options.loop);
        if (const auto problem = m_runs.back()->Check()) {
            notReady(i, *problem);
            if (refusal)
                return {};
        }
    }
    // Every name this round makes, against every other file of the run,
    // before any of them is opened; a round that cannot keep its files apart
    // ends the run.
    if (const auto problem = checkFiles(round, &m_runs)) {
        m_lastRound = true;
        for (qsizetype i = 0; i < m_ports.size(); ++i) {
            if (!m_notReady.at(std::size_t(i)))
                notReady(i, *problem);
            if (refusal)
                return {};
        }
    } else {
        for (qsizetype i = 0; i < m_ports.size(); ++i) {
            if (m_notReady.at(std::size_t(i)))
                continue;
            if (const auto problem = m_runs.at(std::size_t(i))->Open()) {
                notReady(i, *problem);
                if (refusal)
                    return {};
            }
        }
    }
    QList<CliOutcome> outcomes;
    for (const ChipResult &result : m_job->runRound())
        outcomes.append(outcomeOf(result, m_ran.at(std::size_t(result.portIndex))));
    m_runs.clear();
    return outcomes;
}

// The table's outcome of a port: its command's, with the serial number and
// what the job had to say; or, where the job sent nothing to the box, why.
CliOutcome ProductionRun::outcomeOf(const ChipResult &result, const std::optional<CliOutcome> &ran) const
{
    CliOutcome outcome;
    if (ran) {
        outcome = *ran;
    } else {
        outcome = Refused(ExitStatus::Usage, result.reason);
        outcome.port = result.port;
        outcome.chip = m_chipName;
        outcome.operation = ArgumentParser::NameOf(m_options.command);
    }
    if (result.serial)
        outcome.serial = QString::number(*result.serial);
    outcome.warnings << result.warnings;
    // The chip in hand is told with its number, as its log line is missing.
    if (result.kind == ChipResult::Kind::NotLogged) {
        outcome.exitStatus = ExitStatus::Usage;
        outcome.resultName = CliOutcome::Named::NotLogged;
        outcome.message += QStringLiteral("; ") + result.warnings.constFirst();
    }
    return outcome;
}

// Between rounds: the technician puts the next chips in. Ctrl-C, "q", or the
// end of standard input ends the run; no box is mid-operation here. Only an
// empty line starts the next round; any other answer is asked again.
bool ProductionRun::nextRound(int round)
{
    if (SignalCatcher::caught())
        return false;
    SignalCatcher::setNotice(QCoreApplication::translate("ProductionRun", "veltra-cli: interrupted between rounds; the run ends"));
    Terminal::WriteError(QCoreApplication::translate("ProductionRun", "Round %1 done. Put the next chips in and press Enter; q and Enter to stop\n").arg(round));
    for (;;) {
        const std::optional<QByteArray> line = readAnswer();
        if (!line || SignalCatcher::caught())
            return false;
        switch (RoundPrompt::answerTo(QString::fromLocal8Bit(*line))) {
        case RoundPrompt::Answer::NextRound: return true;
        case RoundPrompt::Answer::Stop: return false;
        case RoundPrompt::Answer::AskAgain: break;
        }
        Terminal::WriteError(QCoreApplication::translate("ProductionRun", "Press Enter alone for the next round, or q and Enter to stop\n"));
    }
}

// One line from standard input, without its line end; nothing at its end or
// on Ctrl-C.
std::optional<QByteArray> ProductionRun::readAnswer()
{
    QByteArray line;
#ifndef Q_OS_WIN
    // Waits in short steps, so that Ctrl-C ends the wait at once although
    // the read itself would carry on after a signal.
    for (;;) {
        if (SignalCatcher::caught())
            return std::nullopt;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 100) <= 0)
            continue;
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got <= 0)
            return std::nullopt;
        if (byte == '\n')
            return line;
        line += byte;
    }
#else
    char buffer[256];
    if (!std::fgets(buffer, sizeof buffer, stdin))
        return std::nullopt;
    return QByteArray(buffer).trimmed();
#endif
}

void ProductionRun::warn(const QString &text)
{
    Terminal::WriteError(QCoreApplication::translate("ProductionRun", "veltra-cli: warning: %1\n").arg(text));
}
