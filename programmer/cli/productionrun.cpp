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
#include "production/parallelports.h"
#include "safety/datafolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// "simulator:N": the simulated programmer number N, with its own chip.
int SimulatorNumber(const QString &port)
{
    static const QRegularExpression numbered(QStringLiteral("^simulator:([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(port.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

CliOutcome Refused(int status, const QString &message)
{
    CliOutcome outcome;
    outcome.exitStatus = status;
    outcome.message = message;
    return outcome;
}

// The test-only power cut: see ProductionRun::CrashVariable.
void CrashIfAsked(quint64 reservation, const char *phase)
{
    const QString wanted = qEnvironmentVariable(ProductionRun::CrashVariable);
    if (!wanted.isEmpty() && wanted == QStringLiteral("%1:%2").arg(reservation).arg(QLatin1String(phase))) {
#ifdef SIGKILL
        std::raise(SIGKILL);
#endif
        std::_Exit(137);
    }
}

std::atomic<quint64> g_reservations = 0;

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
    if (!m_options.serialState.isEmpty() && m_options.verify.isEmpty())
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
    MultiProgress progress(style, names, [](const QString &text) { Terminal::WriteError(text); });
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
        if (!m_options.loop || m_log.failure())
            return result;
        if (!m_options.json) {
            for (const CliOutcome &outcome : outcomes)
                Terminal::WriteOutput(QStringLiteral("round %1: %2: %3\n").arg(round).arg(outcome.port, outcome.message));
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
        return QStringLiteral("%1: unknown chip ('%2 chips' lists them)").arg(m_options.chip, QStringLiteral("veltra-cli"));
    m_chipName = ChipLookup::ChipName(*m_chip);
    QStringList devices;
    for (const QString &name : std::as_const(m_options.ports)) {
        Port port;
        port.options = m_options;
        port.options.port = name;
        port.options.ports = QStringList{name};
        const int simulator = SimulatorNumber(name);
        port.target = simulator > 0 ? PortTarget{PortTarget::Kind::Simulator, {}, {}} : PortResolver::Resolve(name, m_settings);
        if (port.target.kind == PortTarget::Kind::Invalid)
            return port.target.problem;
        const QString fileName = fileNameOf(name);
        const QString token = QStringLiteral("{port}");
        port.options.file.replace(token, fileName);
        port.options.wireLog.replace(token, fileName);
        port.options.simChip.replace(token, fileName);
        if (port.target.kind == PortTarget::Kind::Simulator && port.options.simChip.isEmpty() && simulator > 0)
            port.options.simChip = QDir(DataFolders::standardRoot())
                                       .filePath(QStringLiteral("simulated-programmer-%1.eeprom").arg(simulator));
        const QString device = port.target.kind == PortTarget::Kind::Simulator
                                   ? QStringLiteral("simulator ") + (port.options.simChip.isEmpty() ? ChipRun::DefaultSimulatorFile() : port.options.simChip)
                                   : QFileInfo(port.target.device).canonicalFilePath().isEmpty() ? port.target.device
                                                                                                  : QFileInfo(port.target.device).canonicalFilePath();
        if (devices.contains(device))
            return QStringLiteral("%1 leads to a box another port of the command already drives; nothing was sent to the box").arg(name);
        devices << device;
        m_ports.append(port);
    }
    if (const auto problem = checkFiles())
        return problem;
    if (!m_options.log.isEmpty())
        if (const auto problem = m_log.open(m_options.log))
            return QStringLiteral("--log: %1").arg(*problem);
    if (const auto problem = openSerials())
        return problem;
    if (const auto failure = m_log.failure())
        return QStringLiteral("--log: %1 could not be written (%2); nothing was sent to the box").arg(m_options.log, *failure);
    return std::nullopt;
}

// The files of every port against those of every other and against the
// log and the state file; each port's own are checked by its command.
std::optional<QString> ProductionRun::checkFiles() const
{
    FileClash files;
    QStringList outputs;
    const auto addOutput = [&](const QString &role, const QString &path) -> std::optional<QString> {
        if (path.isEmpty() || path == QLatin1String("-"))
            return std::nullopt;
        const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (outputs.contains(absolute))
            return QStringLiteral("%1 is written twice by the command (%2); nothing was sent to the box").arg(path, role);
        outputs << absolute;
        files.addOutput(role, path);
        return std::nullopt;
    };
    for (const Port &port : m_ports) {
        if (port.options.command == CliCommand::Read && !m_options.loop)
            if (const auto problem = addOutput(QStringLiteral("FILE of %1").arg(port.options.port), port.options.file))
                return problem;
        if (const auto problem = addOutput(QStringLiteral("the wire log of %1").arg(port.options.port), port.options.wireLog))
            return problem;
        if (const auto problem = addOutput(QStringLiteral("the simulated chip of %1").arg(port.options.port), port.options.simChip))
            return problem;
    }
    if (const auto problem = addOutput(QStringLiteral("--log"), m_options.log))
        return problem;
    if (const auto problem = addOutput(QStringLiteral("--serial-state"), m_options.serialState))
        return problem;
    if (m_options.command == CliCommand::Program && m_options.file != QLatin1String("-"))
        files.addInput(QStringLiteral("FILE"), m_options.file);
    if (!m_options.against.isEmpty() && m_options.against != QLatin1String("-"))
        files.addInput(QStringLiteral("--against"), m_options.against);
    return files.find();
}

std::optional<QString> ProductionRun::openSerials()
{
    if (m_options.serialState.isEmpty())
        return std::nullopt;
    SerialLayout layout;
    layout.offset = qint64(*SerialEncodings::parseNumber(m_options.serialAt));
    if (!m_options.serialWidth.isEmpty())
        layout.width = int(*SerialEncodings::parseNumber(m_options.serialWidth));
    if (!m_options.serialEncoding.isEmpty())
        layout.encoding = *SerialEncodings::fromName(m_options.serialEncoding);
    if (const auto problem = layout.problemFor(m_chip->imageSize))
        return QStringLiteral("program: %1 of the %2").arg(*problem, m_chipName);
    const auto number = [](const QString &text) {
        return text.isEmpty() ? std::nullopt : SerialEncodings::parseNumber(text);
    };
    const SerialPool::Opened opened = m_pool.open(m_options.serialState, number(m_options.serialStart), number(m_options.serialStep));
    if (opened.problem)
        return QStringLiteral("--serial-state: %1").arg(*opened.problem);
    if (!opened.note.isEmpty())
        warn(opened.note);
    // A number that was in use when a run ended is never handed out again;
    // the log keeps the record of it.
    for (const quint64 skipped : opened.skipped) {
        const QString why = QStringLiteral("serial number %1 skipped: a run ended while its chip was under way").arg(skipped);
        warn(why);
        ChipLogEntry entry;
        entry.time = ChipLog::now();
        entry.chip = m_chipName;
        entry.operation = ArgumentParser::NameOf(m_options.command);
        entry.serial = QString::number(skipped);
        entry.result = QStringLiteral("skipped");
        entry.message = why;
        if (m_log.isOpen() && !m_log.write(entry))
            warn(QStringLiteral("%1: the log could not be written (%2)").arg(m_options.log, m_log.errorString()));
    }
    for (const quint64 upcoming : m_pool.upcoming(int(m_ports.size()))) {
        if (!layout.fits(upcoming))
            return QStringLiteral("program: serial number %1 does not fit %2 bytes of %3 (largest %4)")
                .arg(upcoming)
                .arg(layout.width)
                .arg(SerialEncodings::nameOf(layout.encoding))
                .arg(layout.largest());
    }
    m_serial = layout;
    return std::nullopt;
}

QList<CliOutcome> ProductionRun::runRound(int round, MultiProgress &progress, std::optional<QString> &refusal)
{
    std::vector<std::unique_ptr<ChipRun>> runs;
    QList<CliOutcome> outcomes(m_ports.size());
    QList<std::function<void()>> work;
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        Port port = m_ports.at(i);
        port.options.file.replace(QStringLiteral("{round}"), QString::number(round));
        port.options.wireLog.replace(QStringLiteral("{round}"), QString::number(round));
        runs.push_back(std::make_unique<ChipRun>(port.options, *m_chip, port.target, progress.rendererFor(i)));
        ChipRun &run = *runs.back();
        run.SetAskOnTerminal(m_ports.size() == 1 && !m_options.loop);
        if (const auto problem = run.Prepare()) {
            // Nothing goes to any box before every port is ready.
            if (round == 1) {
                refusal = m_ports.size() == 1 ? *problem : QStringLiteral("%1: %2").arg(port.options.port, *problem);
                return {};
            }
            outcomes[i] = Refused(ExitStatus::Usage, *problem);
            outcomes[i].port = port.options.port;
            outcomes[i].chip = m_chipName;
            outcomes[i].operation = ArgumentParser::NameOf(m_options.command);
            if (!logChip(port, outcomes[i]))
                notLogged(outcomes[i]);
            continue;
        }
        work.append([this, &run, &outcomes, i, port] { outcomes[i] = runPort(run, port); });
    }
    ParallelPorts::run(work);
    return outcomes;
}

// One port's chip: its serial number taken out, the command, the number used
// up or handed back, the log line.
CliOutcome ProductionRun::runPort(ChipRun &run, const Port &port)
{
    std::optional<quint64> serial;
    if (m_serial) {
        if (const auto failure = m_log.failure()) {
            CliOutcome stopped = Refused(ExitStatus::Usage, QStringLiteral("%1: the log could not be written (%2); no serial number was given and nothing was sent to the box")
                                                                .arg(m_options.log, *failure));
            stopped.port = port.options.port;
            stopped.chip = m_chipName;
            stopped.operation = ArgumentParser::NameOf(m_options.command);
            return stopped;
        }
        serial = m_pool.reserve();
        if (!serial) {
            CliOutcome failed = Refused(ExitStatus::Usage, QStringLiteral("%1: the serial-number state could not be written (%2); nothing was sent to the box")
                                                               .arg(m_options.serialState, m_pool.errorString()));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            logChip(port, failed);
            return failed;
        }
        const quint64 reservation = ++g_reservations;
        CrashIfAsked(reservation, "reserved");
        const std::optional<QByteArray> stamped = m_serial->stamp(run.ProgramImage(), m_chip->imageSize, *serial);
        if (!stamped) {
            m_pool.release(*serial);
            CliOutcome failed = Refused(ExitStatus::Usage, QStringLiteral("program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box")
                                                               .arg(*serial).arg(m_serial->width).arg(SerialEncodings::nameOf(m_serial->encoding)));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            failed.serial = QString::number(*serial);
            logChip(port, failed);
            return failed;
        }
        run.SetProgramImage(*stamped);
        CliOutcome outcome = run.Execute();
        outcome.operation = ArgumentParser::NameOf(m_options.command);
        outcome.serial = QString::number(*serial);
        // Used up only by a chip that was programmed and verified.
        const bool passed = outcome.Succeeded() && outcome.verify != QLatin1String("none");
        if (passed)
            CrashIfAsked(reservation, "programmed");
        // The log line first: cut off between the two, the number is still
        // in use in the state file and the next run logs it as skipped, so
        // no chip's number is ever without a line.
        if (!logChip(port, outcome))
            notLogged(outcome);
        if (!(passed ? m_pool.consume(*serial) : m_pool.release(*serial))) {
            outcome.warnings << QStringLiteral("%1: the serial-number state could not be written (%2)").arg(m_options.serialState, m_pool.errorString());
            warn(outcome.warnings.constLast());
        }
        return outcome;
    }
    CliOutcome outcome = run.Execute();
    outcome.operation = ArgumentParser::NameOf(m_options.command);
    if (!logChip(port, outcome))
        notLogged(outcome);
    return outcome;
}

bool ProductionRun::logChip(const Port &port, const CliOutcome &outcome)
{
    if (!m_log.isOpen())
        return true;
    ChipLogEntry entry;
    entry.time = ChipLog::now();
    entry.port = port.options.port;
    entry.chip = m_chipName;
    entry.operation = outcome.operation;
    entry.serial = outcome.serial;
    // What went to the chip once its data phase began, or what came whole from it.
    const bool sums = !outcome.image.isEmpty() && (outcome.Succeeded() || (outcome.operation == QLatin1String("program") && outcome.bytes > 0));
    entry.crc32 = sums ? ImageSums::crc32Text(outcome.image) : QString();
    entry.sum16 = sums ? ImageSums::sum16Text(outcome.image) : QString();
    entry.result = outcome.Result();
    entry.seconds = outcome.seconds;
    entry.backup = outcome.backup;
    entry.message = outcome.Succeeded() ? QString() : outcome.message;
    return m_log.write(entry);
}

// The chip in hand is told with its number, as its log line is missing; the
// run stops before the next chip gets one.
void ProductionRun::notLogged(CliOutcome &outcome)
{
    QString text = QStringLiteral("%1: the log could not be written (%2); the run stops").arg(m_options.log, m_log.errorString());
    if (!outcome.serial.isEmpty())
        text += QStringLiteral(": the chip on %1 holds serial number %2, which is in no log line").arg(outcome.port, outcome.serial);
    warn(text);
    outcome.warnings << text;
    if (outcome.Succeeded()) {
        outcome.exitStatus = ExitStatus::Usage;
        outcome.resultName = QStringLiteral("not-logged");
        outcome.message += QStringLiteral("; ") + text;
    }
}

// Between rounds: the technician puts the next chips in. Ctrl-C, "q", or the
// end of standard input ends the run; no box is mid-operation here.
bool ProductionRun::nextRound(int round)
{
    if (SignalCatcher::caught())
        return false;
    SignalCatcher::setNotice(QCoreApplication::translate("ProductionRun", "veltra-cli: interrupted between rounds; the run ends"));
    Terminal::WriteError(QCoreApplication::translate("ProductionRun", "Round %1 done. Put the next chips in and press Enter; q and Enter to stop\n").arg(round));
    QByteArray line;
#ifndef Q_OS_WIN
    // Waits in short steps, so that Ctrl-C ends the wait at once although
    // the read itself would carry on after a signal.
    for (;;) {
        if (SignalCatcher::caught())
            return false;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 100) <= 0)
            continue;
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got <= 0)
            return false;
        if (byte == '\n')
            break;
        line += byte;
    }
#else
    char buffer[256];
    if (!std::fgets(buffer, sizeof buffer, stdin))
        return false;
    line = QByteArray(buffer).trimmed();
#endif
    return !SignalCatcher::caught() && line.trimmed().toLower() != "q";
}

void ProductionRun::warn(const QString &text)
{
    Terminal::WriteError(QStringLiteral("veltra-cli: warning: %1\n").arg(text));
}
