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
#include "production/roundprompt.h"
#include "safety/datafolders.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QThread>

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

// The test-only hold: see ProductionRun::HoldVariable.
void HoldIfAsked(quint64 reservation, const char *phase)
{
    const QStringList wanted = qEnvironmentVariable(ProductionRun::HoldVariable).split(QLatin1Char(':'));
    if (wanted.size() != 3 || wanted.at(0) != QString::number(reservation) || wanted.at(1) != QLatin1String(phase))
        return;
    const QDir folder(wanted.at(2));
    QFile held(folder.filePath(QStringLiteral("held")));
    if (!held.open(QIODevice::WriteOnly))
        return;
    held.close();
    while (!QFileInfo::exists(folder.filePath(QStringLiteral("go"))))
        QThread::msleep(20);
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
        if (!m_options.loop || m_lastRound || m_log.failure() || m_recordLost)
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
    if (!m_options.log.isEmpty())
        if (const auto problem = m_log.open(m_options.log))
            return QCoreApplication::translate("ProductionRun", "--log: %1").arg(*problem);
    if (const auto problem = openSerials())
        return problem;
    if (!m_options.record.isEmpty())
        if (const auto problem = openRecord(m_serial))
            return problem;
    if (const auto failure = m_log.failure())
        return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); nothing was sent to the box").arg(m_options.log, *failure);
    return std::nullopt;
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
            for (const auto &[role, path] : runs->at(std::size_t(i))->Outputs()) {
                if (role == QLatin1String("the --backup file"))
                    written.append({QCoreApplication::translate("ProductionRun", "the backup of %1").arg(port.options.port), path, false});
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

std::optional<QString> ProductionRun::openSerials()
{
    if (!m_options.serials())
        return std::nullopt;
    SerialLayout layout;
    layout.offset = qint64(*SerialEncodings::parseNumber(m_options.serialAt));
    if (!m_options.serialWidth.isEmpty())
        layout.width = int(*SerialEncodings::parseNumber(m_options.serialWidth));
    if (!m_options.serialEncoding.isEmpty())
        layout.encoding = *SerialEncodings::fromName(m_options.serialEncoding);
    if (const auto problem = layout.problemFor(m_chip->imageSize))
        return QCoreApplication::translate("ProductionRun", "program: %1 of the %2").arg(*problem, m_chipName);
    const auto number = [](const QString &text) {
        return text.isEmpty() ? std::nullopt : SerialEncodings::parseNumber(text);
    };
    if (m_serial = layout; !m_options.record.isEmpty())
        return std::nullopt;
    m_serial.reset();
    const SerialPool::Opened opened = m_pool.open(m_options.serialState, number(m_options.serialStart), number(m_options.serialStep));
    if (opened.problem)
        return QCoreApplication::translate("ProductionRun", "--serial-state: %1").arg(*opened.problem);
    if (!opened.note.isEmpty())
        warn(opened.note);
    // A number that was in use when a run ended is never handed out again;
    // the log keeps the record of it, written before the state file lets
    // the number go, so that a crash in between leaves it to the next run.
    for (const quint64 skipped : opened.skipped) {
        const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: a run ended while its chip was under way").arg(skipped);
        warn(why);
        if (!logSkipped(QString(), skipped, why))
            return QCoreApplication::translate("ProductionRun", "--log: %1 could not be written (%2); serial number %3 stays noted in use")
                .arg(m_options.log, m_log.errorString())
                .arg(skipped);
    }
    if (!m_pool.giveUpSkipped())
        return QCoreApplication::translate("ProductionRun", "--serial-state: %1 could not be written (%2)").arg(m_options.serialState, m_pool.errorString());
    for (const quint64 upcoming : m_pool.upcoming(int(m_ports.size()))) {
        if (!layout.fits(upcoming))
            return QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3 (largest %4)")
                .arg(upcoming)
                .arg(layout.width)
                .arg(SerialEncodings::nameOf(layout.encoding))
                .arg(layout.largest());
    }
    m_serial = layout;
    return std::nullopt;
}

std::optional<QString> ProductionRun::openRecord(const std::optional<SerialLayout> &layout)
{
    QString problem;
    const std::optional<RecordUrl> url = RecordUrl::parse(m_options.record, &problem);
    if (!url)
        return QCoreApplication::translate("ProductionRun", "--record: %1").arg(problem);
    const QString station = m_options.station.isEmpty() ? QSysInfo::machineHostName() : m_options.station;
    const QString journal = QDir(DataFolders().root()).filePath(QStringLiteral("record-journal.sqlite"));
    m_record = std::make_unique<SqlRecord>(*url, station, journal);
    RecordJob job;
    job.name = !m_options.job.isEmpty() ? m_options.job
               : !m_options.jobFile.isEmpty() ? QFileInfo(m_options.jobFile).completeBaseName()
                                              : QFileInfo(m_options.file).fileName();
    if (job.name.isEmpty())
        job.name = ArgumentParser::NameOf(m_options.command) + QLatin1Char('-') + m_chipName;
    job.chip = m_chipName;
    if (m_options.command == CliCommand::Program && m_options.file != QLatin1String("-")) {
        QFile image(m_options.file);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!image.open(QIODevice::ReadOnly) || !hash.addData(&image))
            return QCoreApplication::translate("ProductionRun", "%1 could not be read (%2)").arg(m_options.file, image.errorString());
        job.imageSha256 = QString::fromLatin1(hash.result().toHex());
    }
    if (layout) {
        job.step = m_options.serialStep.isEmpty() ? 1 : qint64(*SerialEncodings::parseNumber(m_options.serialStep));
        job.serial = QStringLiteral("at=%1,width=%2,encoding=%3,step=%4").arg(layout->offset).arg(layout->width).arg(SerialEncodings::nameOf(layout->encoding)).arg(job.step);
        if (!m_options.serialStart.isEmpty())
            job.start = qint64(*SerialEncodings::parseNumber(m_options.serialStart));
    }
    if (const auto problem = m_record->open())
        return QCoreApplication::translate("ProductionRun", "--record: %1; nothing was sent to the box").arg(*problem);
    QList<qint64> voided;
    QString note;
    if (const auto problem = m_record->openJob(job, &voided, &note))
        return QCoreApplication::translate("ProductionRun", "--record: %1").arg(*problem);
    if (!note.isEmpty())
        warn(note);
    for (const qint64 number : std::as_const(voided))
        warn(QCoreApplication::translate("ProductionRun", "serial number %1 void: this station held it when a run ended while its chip was under way").arg(number));
    if (layout) {
        const QList<qint64> upcoming = m_record->upcoming(int(m_ports.size()), &problem);
        if (upcoming.isEmpty() && !problem.isEmpty())
            return QCoreApplication::translate("ProductionRun", "--record: %1").arg(problem);
        for (const qint64 number : upcoming) {
            if (!layout->fits(quint64(number)))
                return QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3 (largest %4)")
                    .arg(number)
                    .arg(layout->width)
                    .arg(SerialEncodings::nameOf(layout->encoding))
                    .arg(layout->largest());
        }
    }
    return std::nullopt;
}

bool ProductionRun::recordChip(const Port &port, const CliOutcome &outcome, std::optional<SqlRecord::Fate> fate)
{
    if (!m_record)
        return true;
    RecordChip chip;
    chip.port = port.options.port;
    chip.round = m_round;
    if (!outcome.serial.isEmpty())
        chip.serial = outcome.serial.toLongLong();
    const bool sums = !outcome.image.isEmpty() && (outcome.Succeeded() || (outcome.operation == QLatin1String("program") && outcome.bytes > 0));
    chip.crc32 = sums ? ImageSums::crc32Text(outcome.image) : QString();
    chip.sum16 = sums ? ImageSums::sum16Text(outcome.image) : QString();
    chip.result = outcome.Result();
    chip.seconds = outcome.seconds;
    chip.message = outcome.Succeeded() ? QString() : outcome.message;
    QString problem;
    switch (m_record->writeChip(chip, fate, &problem)) {
    case SqlRecord::Written::Record: return true;
    case SqlRecord::Written::Journal:
        warn(QCoreApplication::translate("ProductionRun", "%1: the result of the chip on %2 waits in the journal until the record can take it ('%3 record sync')")
                 .arg(problem, port.options.port, QStringLiteral("veltra-cli")));
        return true;
    case SqlRecord::Written::Lost: break;
    }
    m_recordLost = true;
    warn(QCoreApplication::translate("ProductionRun", "%1; the run stops").arg(problem));
    return false;
}

QList<CliOutcome> ProductionRun::runRound(int round, MultiProgress &progress, std::optional<QString> &refusal)
{
    m_round = round;
    // The record must be there before any chip of the round gets a byte.
    if (m_record) {
        if (const auto problem = m_record->ready()) {
            refusal = QCoreApplication::translate("ProductionRun", "--record: %1; nothing was sent to any box").arg(*problem);
            return {};
        }
    }
    std::vector<std::unique_ptr<ChipRun>> runs;
    QList<CliOutcome> outcomes(m_ports.size());
    QList<Port> ports;
    QList<bool> ready;
    // A port that is not ready: round 1 sends nothing to any box; a later
    // round tells it for that port.
    const auto notReady = [&](qsizetype i, const QString &problem) {
        if (round == 1) {
            refusal = m_ports.size() == 1 ? problem : QStringLiteral("%1: %2").arg(ports.at(i).options.port, problem);
            return;
        }
        outcomes[i] = Refused(ExitStatus::Usage, problem);
        outcomes[i].port = ports.at(i).options.port;
        outcomes[i].chip = m_chipName;
        outcomes[i].operation = ArgumentParser::NameOf(m_options.command);
        if (!logChip(ports.at(i), outcomes[i]))
            notLogged(outcomes[i]);
        ready[i] = false;
    };
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        Port port = m_ports.at(i);
        port.options.file.replace(QStringLiteral("{round}"), QString::number(round));
        port.options.wireLog.replace(QStringLiteral("{round}"), QString::number(round));
        ports.append(port);
        ready.append(true);
        runs.push_back(std::make_unique<ChipRun>(port.options, *m_chip, port.target, progress.rendererFor(i)));
        runs.back()->SetAskOnTerminal(m_ports.size() == 1 && !m_options.loop);
        if (const auto problem = runs.back()->Check()) {
            notReady(i, *problem);
            if (refusal)
                return {};
        }
    }
    // Every name this round makes, against every other file of the run,
    // before any of them is opened; a round that cannot keep its files apart
    // ends the run.
    if (const auto problem = checkFiles(round, &runs)) {
        m_lastRound = true;
        for (qsizetype i = 0; i < m_ports.size(); ++i) {
            if (ready.at(i))
                notReady(i, *problem);
            if (refusal)
                return {};
        }
        return outcomes;
    }
    QList<std::function<void()>> work;
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        if (!ready.at(i))
            continue;
        if (const auto problem = runs.at(std::size_t(i))->Open()) {
            notReady(i, *problem);
            if (refusal)
                return {};
            continue;
        }
        ChipRun &run = *runs.at(std::size_t(i));
        const Port port = ports.at(i);
        work.append([this, &run, &outcomes, i, port] { outcomes[i] = runPort(run, port); });
    }
    ParallelPorts::run(work);
    return outcomes;
}

// The command on its port. A table and a log tell the time that passed:
// without the box's waits, not the time the box would have taken.
CliOutcome ProductionRun::executed(ChipRun &run) const
{
    CliOutcome outcome = run.Execute();
    if (m_options.simInstant)
        outcome.seconds = outcome.realSeconds;
    return outcome;
}

// One port's chip: its serial number taken out, the command, the number used
// up or handed back, the log line.
CliOutcome ProductionRun::runPort(ChipRun &run, const Port &port)
{
    std::optional<quint64> serial;
    if (m_serial && m_record) {
        if (m_recordLost) {
            CliOutcome stopped = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box"));
            stopped.port = port.options.port;
            stopped.chip = m_chipName;
            stopped.operation = ArgumentParser::NameOf(m_options.command);
            return stopped;
        }
        QString problem;
        const std::optional<qint64> serial = m_record->reserve(port.options.port, &problem);
        if (!serial) {
            CliOutcome failed = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "no serial number could be taken (%1); nothing was sent to the box").arg(problem));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            return failed;
        }
        const quint64 reservation = ++g_reservations;
        CrashIfAsked(reservation, "reserved");
        const std::optional<QByteArray> stamped = m_serial->stamp(run.ProgramImage(), m_chip->imageSize, quint64(*serial));
        if (!stamped) {
            CliOutcome failed = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box")
                                                               .arg(*serial).arg(m_serial->width).arg(SerialEncodings::nameOf(m_serial->encoding)));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            failed.serial = QString::number(*serial);
            recordChip(port, failed, SqlRecord::Fate::HandedBack);
            return failed;
        }
        run.SetProgramImage(*stamped);
        CliOutcome outcome = executed(run);
        outcome.operation = ArgumentParser::NameOf(m_options.command);
        outcome.serial = QString::number(*serial);
        const SerialPool::Fate fate = SerialPool::fateFor(outcome.programVerdict);
        if (fate == SerialPool::Fate::UsedUp) {
            CrashIfAsked(reservation, "programmed");
            HoldIfAsked(reservation, "programmed");
        }
        if (fate == SerialPool::Fate::GivenUp)
            warn(QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                     .arg(*serial)
                     .arg(port.options.port, outcome.message));
        // The result and the number's fate in one transaction: cut off
        // before it, the number stays reserved and becomes void at the
        // station's next start.
        const SqlRecord::Fate recordFate = fate == SerialPool::Fate::UsedUp     ? SqlRecord::Fate::Used
                                           : fate == SerialPool::Fate::HandedBack ? SqlRecord::Fate::HandedBack
                                                                                 : SqlRecord::Fate::Void;
        if (!recordChip(port, outcome, recordFate))
            outcome.warnings << QCoreApplication::translate("ProductionRun", "the chip on %1 holds serial number %2, whose result reached neither the record nor the journal")
                                    .arg(port.options.port, outcome.serial);
        return outcome;
    }
    if (m_serial) {
        if (const auto failure = m_log.failure()) {
            CliOutcome stopped = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); no serial number was given and nothing was sent to the box")
                                                                .arg(m_options.log, *failure));
            stopped.port = port.options.port;
            stopped.chip = m_chipName;
            stopped.operation = ArgumentParser::NameOf(m_options.command);
            return stopped;
        }
        serial = m_pool.reserve();
        if (!serial) {
            CliOutcome failed = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "%1: no serial number could be taken (%2); nothing was sent to the box")
                                                               .arg(m_options.serialState, m_pool.errorString()));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            if (!logChip(port, failed))
                notLogged(failed);
            return failed;
        }
        const quint64 reservation = ++g_reservations;
        CrashIfAsked(reservation, "reserved");
        const std::optional<QByteArray> stamped = m_serial->stamp(run.ProgramImage(), m_chip->imageSize, *serial);
        if (!stamped) {
            m_pool.release(*serial);
            CliOutcome failed = Refused(ExitStatus::Usage, QCoreApplication::translate("ProductionRun", "program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box")
                                                               .arg(*serial).arg(m_serial->width).arg(SerialEncodings::nameOf(m_serial->encoding)));
            failed.port = port.options.port;
            failed.chip = m_chipName;
            failed.operation = ArgumentParser::NameOf(m_options.command);
            failed.serial = QString::number(*serial);
            if (!logChip(port, failed))
                notLogged(failed);
            return failed;
        }
        run.SetProgramImage(*stamped);
        CliOutcome outcome = executed(run);
        outcome.operation = ArgumentParser::NameOf(m_options.command);
        outcome.serial = QString::number(*serial);
        // Used up only by a chip that was programmed and verified; given up
        // for good by one that took the data but was never judged.
        const SerialPool::Fate fate = SerialPool::fateFor(outcome.programVerdict);
        if (fate == SerialPool::Fate::UsedUp)
            CrashIfAsked(reservation, "programmed");
        // The log lines first: cut off before the state file is written, the
        // number is still in use there and the next run logs it as skipped,
        // so no chip's number is ever without a line.
        if (!logChip(port, outcome))
            notLogged(outcome);
        if (fate == SerialPool::Fate::GivenUp) {
            const QString why = QCoreApplication::translate("ProductionRun", "serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)")
                                    .arg(*serial)
                                    .arg(port.options.port, outcome.message);
            warn(why);
            logSkipped(port.options.port, *serial, why);
        }
        if (!m_pool.settle(*serial, fate)) {
            outcome.warnings << QCoreApplication::translate("ProductionRun", "%1: the serial-number state could not be written (%2)").arg(m_options.serialState, m_pool.errorString());
            warn(outcome.warnings.constLast());
        }
        return outcome;
    }
    CliOutcome outcome = executed(run);
    outcome.operation = ArgumentParser::NameOf(m_options.command);
    if (!logChip(port, outcome))
        notLogged(outcome);
    recordChip(port, outcome, std::nullopt);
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
    QString text = QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2); the run stops").arg(m_options.log, m_log.errorString());
    if (!outcome.serial.isEmpty())
        text += QCoreApplication::translate("ProductionRun", ": the chip on %1 holds serial number %2, which is in no log line").arg(outcome.port, outcome.serial);
    warn(text);
    outcome.warnings << text;
    if (outcome.Succeeded()) {
        outcome.exitStatus = ExitStatus::Usage;
        outcome.resultName = QStringLiteral("not-logged");
        outcome.message += QStringLiteral("; ") + text;
    }
}

// A line for a serial number given up: found in use, or in a chip that was
// never judged. False when the log could not take it.
bool ProductionRun::logSkipped(const QString &port, quint64 number, const QString &why)
{
    if (!m_log.isOpen())
        return true;
    ChipLogEntry entry;
    entry.time = ChipLog::now();
    entry.port = port;
    entry.chip = m_chipName;
    entry.operation = ArgumentParser::NameOf(m_options.command);
    entry.serial = QString::number(number);
    entry.result = QStringLiteral("skipped");
    entry.message = why;
    if (m_log.write(entry))
        return true;
    warn(QCoreApplication::translate("ProductionRun", "%1: the log could not be written (%2)").arg(m_options.log, m_log.errorString()));
    return false;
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
