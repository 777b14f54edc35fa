/*
 * Carries one chip command from its checks to its exit status: Run() is Prepare(), which checks
 * and then opens the files, followed by Execute(), which relies on those files. Execute() builds
 * device, port, engine and job, sends a request through RunJob() and turns the job's verdict into
 * m_outcome. While the job runs it calls back into this object, and those callbacks share the byte
 * counters, the data-phase flag and the step's time offset. A caught signal is passed on to the
 * job as a request to stop, and FinishInterrupted() words it at the end.
 */
#include "cli/chiprun.h"

#include "cli/argumentparser.h"
#include "cli/chiplookup.h"
#include "link/commport.h"
#include "formats/imagefile.h"
#include "cli/chipfiles.h"
#include "cli/signalcatcher.h"
#include "cli/progressrenderer.h"
#include "link/qtserialdevice.h"
#include "cli/scaledclock.h"
#include "link/serialfailure.h"
#include "link/simulatedprogrammer.h"
#include "cli/terminal.h"
#include "engine/wirelogwriter.h"
#include "safety/datafolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <csignal>
#include <QHash>
#include <limits>
#include <mutex>

namespace {

using Kind = OperationOutcome::Kind;
using Step = ChipJobVerdict::Step;
using VerdictKind = ChipJobVerdict::Kind;

// The port number the engine's port object is set to; the factory ignores it.
constexpr int PortNumber = 1;

struct KindStatus
{
    Kind kind;
    int status;
};

// Maps an engine result to the exit status of the process. A kind without a row is reported as
// Refused by StatusFor(), so a new kind that needs another status needs its own row, and the
// stated size must follow the number of rows.
constexpr std::array<KindStatus, 12> Statuses{{
    {Kind::Success, ExitStatus::Success},
    {Kind::Cancelled, ExitStatus::Usage},
    // Only a caught signal asks the engine to stop.
    {Kind::Stopped, ExitStatus::Interrupted},
    {Kind::Refused, ExitStatus::Usage},
    {Kind::Mismatch, ExitStatus::Refused},
    {Kind::Incomplete, ExitStatus::Refused},
    {Kind::SilentBox, ExitStatus::Refused},
    {Kind::NoBox, ExitStatus::Refused},
    {Kind::ExtraBytes, ExitStatus::Refused},
    {Kind::SerialFailure, ExitStatus::Serial},
    {Kind::FileFailure, ExitStatus::Usage},
    {Kind::InternalFailure, ExitStatus::Refused},
}};

// Pairs a serial error code with a reason that is only marked for translation. The table is built
// at compile time, so SerialReason() translates the text when it is shown.
struct SerialReasonText
{
    int code;
    const char *reason;
};

// What a serial failure means to someone at a terminal.
constexpr std::array<SerialReasonText, 7> SerialReasons{{
    {SerialError::PortNumberInvalid, QT_TRANSLATE_NOOP("ChipRun", "no such serial port")},
    {SerialError::PortBusy, QT_TRANSLATE_NOOP("ChipRun", "the port is held by another program")},
    {SerialError::PortAlreadyOpen, QT_TRANSLATE_NOOP("ChipRun", "the port is held by another program")},
    {SerialError::AccessDenied, QT_TRANSLATE_NOOP("ChipRun", "no permission to open the port (is the user in the dialout group?)")},
    {SerialError::ReadFailed, QT_TRANSLATE_NOOP("ChipRun", "the port failed while reading (unplugged or hung up?)")},
    {SerialError::WriteFailed, QT_TRANSLATE_NOOP("ChipRun", "the port failed while writing (unplugged or hung up?)")},
    {SerialError::CommState, QT_TRANSLATE_NOOP("ChipRun", "the port does not take the line settings 9600,N,8,1")},
}};

// Flattens an engine message for a one-line report. Paragraph breaks are replaced first, so that
// two newlines in a row become one space; taking single newlines first would leave two spaces.
QString OneLine(QString text)
{
    return text.replace(QLatin1String("\n\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

// Pads with leading zeros up to the width and does not cut a longer number: 26 at width 3 gives
// 01A.
QString Hex(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// Chooses the one clock that the simulator, the engine and the job share. simInstant wins over the
// environment's scale, and a scale of 1.0 or more means the real clock.
std::unique_ptr<Clock> MakeClock(const CliOptions &options)
{
    if (options.simInstant)
        return std::make_unique<VirtualClock>();
    const double scale = ScaledClock::ScaleFromEnvironment();
    if (scale < 1.0)
        return std::make_unique<ScaledClock>(scale);
    return std::make_unique<RealClock>();
}

// SIGHUP is not defined on every platform, Windows for one, so its case is compiled only where it
// exists. A signal not named here is shown by its number.
QString SignalName(int number)
{
    switch (number) {
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGTERM: return QStringLiteral("SIGTERM");
#ifdef SIGHUP
    case SIGHUP: return QStringLiteral("SIGHUP");
#endif
    default: return QCoreApplication::translate("ChipRun", "signal %1").arg(number);
    }
}

QString StoppingNotice()
{
    return QCoreApplication::translate("ChipRun", "veltra-cli: interrupted; stopping where the box allows it");
}

// Once the box takes the data or carries out its command, it must not be
// left half-way: the step runs to its end whatever comes.
QString UnstoppableNotice(Operation operation)
{
    return QCoreApplication::translate("ChipRun", "veltra-cli: interrupted; the box must not be interrupted during %1, "
                                                  "which finishes first, then veltra-cli stops")
        .arg(QLatin1String(OperationName(operation)));
}

// Selects the notice a signal shows during the data phase, for the operations that change the
// chip. It does not decide whether a stop is possible; progressed() asks the job's canStop() for
// that.
bool Unstoppable(Operation operation)
{
    return operation == Operation::Program || operation == Operation::ClearWpo || operation == Operation::BulkErase;
}

// Counts the PROGRAMs of each simulator in this process and says whether
// this one is among those the test-only variable names.
bool WeakChipComes(const QString &port)
{
    // Both are static, so the count goes on from one ChipRun to the next in the same process, and
    // the mutex keeps runs on several threads from changing the map at once. Nothing is counted
    // while the variable is unset.
    static std::mutex mutex;
    static QHash<QString, int> programs;
    const QString wanted = qEnvironmentVariable(ChipRun::SimulatorWeakChipsVariable);
    if (wanted.isEmpty())
        return false;
    const std::lock_guard lock(mutex);
    // A port's first PROGRAM counts as 1. With the variable set to "A@2,B@1", the second PROGRAM
    // on port A and the first on port B match. Entries are compared whole, so a space after the
    // comma keeps an entry from matching.
    const int count = ++programs[port];
    return wanted.split(QLatin1Char(',')).contains(QStringLiteral("%1@%2").arg(port).arg(count));
}

} // namespace

// A format name that is not known falls back to Raw. Nothing is opened or sent here; that waits
// for Open() and Execute().
ChipRun::ChipRun(const CliOptions &options, const DeviceEntry &chip, const PortTarget &target, ProgressRenderer &progress)
    : m_options(options)
    , m_chip(chip)
    , m_target(target)
    , m_progress(progress)
    , m_clock(MakeClock(options))
    , m_format(ImageFormats::fromName(options.format).value_or(ImageFormat::Raw))
{
    // Set before any check, so that an outcome that fails early still says which chip, port and
    // command it belongs to. Later messages take the chip's name from here too.
    m_outcome.chip = ChipLookup::ChipName(chip);
    m_outcome.port = options.port;
    m_outcome.command = options.command;
}

ChipRun::~ChipRun() = default;

// The first matching row counts. The fallback is a failure status, so an unlisted kind cannot pass
// for a success.
int ChipRun::StatusFor(OperationOutcome::Kind kind)
{
    for (const KindStatus &entry : Statuses) {
        if (entry.kind == kind)
            return entry.status;
    }
    return ExitStatus::Refused;
}

// Gives each numbered simulator a storage file of its own: 3 gives simulated-programmer-3.eeprom,
// while 0 or less gives the common default name. CheckBeforeBox() and Connect() both fall back to
// this name, so the file that was checked is the one that is used.
QString ChipRun::DefaultSimulatorFile(int simulator)
{
    const QDir root(DataFolders::standardRoot());
    if (simulator > 0)
        return root.filePath(QStringLiteral("simulated-programmer-%1.eeprom").arg(simulator));
    return root.filePath(QString::fromLatin1(SimulatedProgrammer::StorageFileName));
}

// noVerify wins over whatever verify says. Text other than "none" and "read-back" selects the
// box's own VERIFY.
VerifyAfter ChipRun::VerifyFor(const CliOptions &options)
{
    if (options.noVerify || options.verify == QLatin1String("none"))
        return VerifyAfter::None;
    return options.verify == QLatin1String("read-back") ? VerifyAfter::ReadBack : VerifyAfter::Box;
}

// A problem found in preparation ends the run with the usage status before a device exists, since
// Connect() is called only from Execute().
CliOutcome ChipRun::Run()
{
    if (const auto problem = Prepare()) {
        Fail(ExitStatus::Usage, *problem);
        return m_outcome;
    }
    return Execute();
}

std::optional<QString> ChipRun::Prepare()
{
    // The checks come first, so that a refused command line makes no backup folder and opens no
    // output.
    if (const auto problem = Check())
        return problem;
    return Open();
}

std::optional<QString> ChipRun::Check()
{
    // The notice is in place before the handler is installed, so a signal that comes at once
    // already has its text. Both come before the input files are read, which can take a while on
    // standard input.
    SignalCatcher::setNotice(StoppingNotice());
    SignalCatcher::install();
    return CheckBeforeBox();
}

// Needs a Check() that got as far as creating m_files; before that the pointer is null.
std::optional<QString> ChipRun::Open()
{
    return m_files->open();
}

// Before Check() there are no files yet, and the list is empty instead.
QList<ChipFiles::Output> ChipRun::Outputs() const
{
    return m_files ? m_files->outputs() : QList<ChipFiles::Output>();
}

// Call it only after Check(). The reference points into m_files, so it must not be kept longer
// than this run.
const QByteArray &ChipRun::ProgramImage() const
{
    return m_files->programImage();
}

CliOutcome ChipRun::Execute()
{
    Connect();
    // Two times are kept from here: m_clock may be virtual or scaled and gives the run's own
    // seconds, while the elapsed timer gives the time really spent. m_start is also the zero point
    // for the wire log's offsets.
    m_start = m_clock->Now();
    QElapsedTimer realTime;
    realTime.start();
    switch (m_options.command) {
    case CliCommand::Read: Read(); break;
    case CliCommand::Program: Program(); break;
    // Without a file to compare with, the box's own VERIFY judges the chip; with one, the job
    // compares the chip with that file.
    case CliCommand::Verify: m_options.against.isEmpty() ? Verify() : VerifyAgainst(); break;
    case CliCommand::ClearWpo: Command(Operation::ClearWpo); break;
    case CliCommand::Erase: Command(Operation::BulkErase); break;
    default: break;
    }
    // The clock's counts are taken as microseconds, so 2500000 becomes 2.5 seconds. The timer
    // below counts nanoseconds, hence its other divisor.
    m_outcome.seconds = double((m_clock->Now() - m_start).count()) / 1e6;
    m_outcome.realSeconds = double(realTime.nsecsElapsed()) / 1e9;
    CloseWireLog();
    // Has to come after the command, because it rewords the finished status and message.
    FinishInterrupted();
    // The box's objects belong to the thread that ran the command.
    m_job.reset();
    // The order is the reverse of Connect(): the engine was built on the port, and the port's
    // factory holds the device, so each goes before what it uses.
    m_engine.reset();
    m_port.reset();
    m_device.reset();
    return m_outcome;
}

// The log is a record beside the operation: a log that could not be written
// to its end is told, and the operation's own result stands.
void ChipRun::CloseWireLog()
{
    // Null when the run has no files or no log was asked for; there is nothing to close then.
    WireLogWriter *log = m_files ? m_files->wireLog() : nullptr;
    if (!log)
        return;
    const QString reason = log->errorString();
    if (log->close())
        return;
    m_outcome.warnings << QCoreApplication::translate("ChipRun", "%1: the wire log could not be written to its end (%2)").arg(m_options.wireLog, reason);
    Terminal::WriteError(QCoreApplication::translate("ChipRun", "veltra-cli: warning: %1\n").arg(m_outcome.warnings.constLast()));
}

// A signal ends the command once the step it came in is over; what was done
// up to then is told as it is.
void ChipRun::FinishInterrupted()
{
    // A failure of another kind keeps its own status and message even if a signal came as well. A
    // command that succeeded is still reported as interrupted, with its result kept behind the
    // signal's name, as in "interrupted by SIGINT: read 4096 bytes ...".
    if (!SignalCatcher::caught() || !(m_outcome.Succeeded() || m_outcome.exitStatus == ExitStatus::Interrupted))
        return;
    m_outcome.exitStatus = ExitStatus::Interrupted;
    m_outcome.message = QCoreApplication::translate("ChipRun", "interrupted by %1: %2").arg(SignalName(SignalCatcher::signalNumber()), m_outcome.message);
}

// Everything the command line names is checked before the first byte goes out.
std::optional<QString> ChipRun::CheckBeforeBox()
{
    // True for verify, clearing WPO and erase. A chip of the restricted family is refused these
    // unless a file to compare with is given.
    const bool boxCommand = m_options.command != CliCommand::Read && m_options.command != CliCommand::Program;
    if (DeviceCatalogue::IsRestrictedFamily(QString::fromLatin1(m_chip.familyCode)) && boxCommand && m_options.against.isEmpty())
        return QStringLiteral("%1: %2").arg(m_outcome.chip, QCoreApplication::translate("DeviceCatalogue", DeviceCatalogue::RestrictedFamilyText));
    // A port that was not understood ends the run here, before an input file is read.
    if (m_target.kind == PortTarget::Kind::Invalid)
        return m_target.problem;
    const bool simulator = m_target.kind == PortTarget::Kind::Simulator;
    // Stays empty for a real port, which ChipFiles takes as having no simulated chip to check or
    // list.
    const QString simulatorFile = !simulator                  ? QString()
                                  : m_options.simChip.isEmpty() ? DefaultSimulatorFile(m_target.simulator)
                                                                : m_options.simChip;
    m_files = std::make_unique<ChipFiles>(m_options, m_outcome.chip, m_chip.imageSize, simulatorFile);
    if (const auto problem = m_files->check())
        return problem;
    // The warnings and the input's size exist only once check() has read the input, so both are
    // looked at after it.
    for (const QString &warning : m_files->inputWarnings())
        Terminal::WriteError(QCoreApplication::translate("ChipRun", "veltra-cli: %1: %2\n").arg(m_files->shownInput(), warning));
    if (m_options.command == CliCommand::Program)
        if (const auto problem = CheckProgramSize())
            return problem;
    return std::nullopt;
}

// A file of another size than the chip's image is programmed only when the
// user says so: with --yes, or on the terminal.
std::optional<QString> ChipRun::CheckProgramSize()
{
    const qint64 size = m_files->inputSize();
    // A text file's length says nothing about the image it holds, so only raw input is questioned.
    // An inputSize() of -1 equals no chip size, so a stream that went on beyond the chip is
    // questioned as well.
    if (m_format != ImageFormat::Raw || size == m_chip.imageSize || m_options.yes)
        return std::nullopt;
    const QString bytes = size < 0 ? QCoreApplication::translate("ChipRun", "more than %1").arg(m_chip.imageSize) : QString::number(size);
    const QString what = QCoreApplication::translate("ChipRun", "%1 is %2 bytes, but the %3 holds %4")
                             .arg(m_files->shownInput(), bytes, m_outcome.chip).arg(m_chip.imageSize);
    // The question and the error share one text. If nobody can be asked, or the answer is no, it
    // is returned with the hint about --yes and the command ends before the box is touched.
    if (Terminal::CanAsk() && Terminal::AskYesNo(what + QCoreApplication::translate("ChipRun", "; program it all the same?")))
        return std::nullopt;
    return what + QCoreApplication::translate("ChipRun", " (--yes programs it all the same)");
}

void ChipRun::Connect()
{
    if (m_target.kind == PortTarget::Kind::Simulator) {
        auto simulator = std::make_shared<SimulatedProgrammer>(*m_clock);
        const QString file = m_options.simChip.isEmpty() ? DefaultSimulatorFile(m_target.simulator) : m_options.simChip;
        // The default folder may not exist yet, and the simulator keeps its chip in a file there.
        QDir().mkpath(QFileInfo(file).absolutePath());
        simulator->SetStorageFile(file);
        // For the command line's own tests: a box whose DSR is off.
        simulator->SetDsr(qEnvironmentVariable(SimulatorDsrVariable) != QLatin1String("off"));
        // The order of the two tests matters: WeakChipComes() counts every call, so it may be
        // asked only for a PROGRAM, and once per run.
        if (m_options.command == CliCommand::Program && WeakChipComes(m_options.port))
            simulator->SetWeakCell(0);
        m_device = simulator;
    } else {
        m_device = std::make_shared<QtSerialDevice>(m_target.device);
    }
    // The factory hands out the one device made above, whatever number it is asked for. The lambda
    // holds its own share of the device, so the device lives at least as long as the factory.
    m_port = std::make_unique<CommPort>([device = m_device](int) { return device; });
    OperationEngine::preparePort(*m_port, PortNumber);
    m_engine = std::make_unique<OperationEngine>(*m_port, *m_clock);
    m_engine->setPortLabel(m_options.port);
    m_job = std::make_unique<ChipJob>(*m_engine, *m_clock);
}

// Fills in what every command's request has in common; the callers add the verify mode or the file
// to compare with. An empty path means that no file is handed to the engine.
ChipJobRequest ChipRun::Request(Operation operation, const QString &path, ImageFormat format) const
{
    ChipJobRequest job;
    OperationRequest &request = job.operation;
    request.operation = operation;
    request.familyCode = QString::fromLatin1(m_chip.familyCode);
    request.imagePath = path;
    request.imageFormat = format;
    request.chipName = m_outcome.chip;
    // A read without a path leaves the bytes in the outcome, so that Read() can encode them and
    // write them through the output already opened.
    request.readIntoMemory = operation == Operation::Read && path.isEmpty();
    // The engine asks about a size that does not fit, and answer() agrees at once, because
    // CheckProgramSize() has settled the matter by then.
    request.confirmSizeBeforeStart = true;
    // The backup's file was opened before the box was touched; the job
    // hands it the whole image, or nothing.
    ImageOutput *backup = m_files->backupOutput();
    // Only the two operations that overwrite the chip's contents get a backup step; a read, a
    // verify or clearing WPO runs without one even when a backup folder is given.
    if (backup && (operation == Operation::Program || operation == Operation::BulkErase)) {
        job.backupFolder = m_options.backupDir;
        // The lambda keeps a plain pointer to an object that m_files owns, so the request must not
        // outlive this run. An empty second value reports that the image was saved.
        job.saveBackup = [backup](const QByteArray &image) {
            const std::optional<QString> problem = backup->commit(image);
            return BackupStore::Saved{backup->path(), problem.value_or(QString())};
        };
    }
    return job;
}

ChipJobOutcome ChipRun::RunJob(const ChipJobRequest &request)
{
    // A signal may have come while files were read or the size question stood open. The job is
    // then not started at all, and a stopped outcome that carries over what was requested takes
    // the same path through verdict() as a real one.
    if (SignalCatcher::caught()) {
        ChipJobOutcome stopped;
        stopped.kind = ChipJobOutcome::Kind::Stopped;
        stopped.requested = request.operation.operation;
        stopped.againstFile = !request.comparePath.isEmpty();
        return stopped;
    }
    // This object is passed as the job's listener, so the callbacks below run while this call is
    // still going on.
    return m_job->run(request, *this);
}

void ChipRun::stepStarted(const ChipJobStep &step)
{
    // A backup and the main operation have names of their own; any other step is shown as a
    // verify.
    switch (step.kind) {
    case ChipJobStep::Kind::Backup: m_progress.Begin(QStringLiteral("backup")); break;
    case ChipJobStep::Kind::Operation: m_progress.Begin(ArgumentParser::NameOf(m_options.command)); break;
    default: m_progress.Begin(QStringLiteral("verify")); break;
    }
    // Wire records are timed from the start of their step. This offset puts them on the run's time
    // line: a record at 0.5 s in a step that began after 3 s is logged at 3.5 s.
    m_runOffset = m_clock->Now() - m_start;
    // Cleared for every step, so that the bytes of a backup are not counted as the operation's.
    m_bytesFromBox = m_passesDone = 0;
}

// A signal ends the job between its steps as well as inside one.
void ChipRun::stepFinished(const ChipJobStep &, const OperationOutcome &)
{
    m_inDataPhase = false;
    // The step just ended may have put up the notice that the box must not be interrupted; the
    // next step starts with the ordinary one again.
    SignalCatcher::setNotice(StoppingNotice());
    m_progress.Finish();
    if (SignalCatcher::caught())
        m_job->requestStop();
}

// Words a step that did not end well: an engine run that failed, a stop
// asked before the step, or nothing sent (a file that cannot be used). False
// when the verdict is about another step, or the step ran to its end.
bool ChipRun::StepFailed(const ChipJobVerdict &verdict, ChipJobVerdict::Step step, const std::optional<OperationOutcome> &outcome, const QString &label)
{
    // A verdict with Step::None belongs to no step in particular, so whichever step the caller
    // asks about takes it on.
    if (verdict.step != step && verdict.step != Step::None)
        return false;
    switch (verdict.kind) {
    case VerdictKind::Failed:
        if (outcome)
            return Failed(*outcome, label);
        break;
    case VerdictKind::NotRun:
        // Both cases below borrow the status of an engine result, so the table stays the single
        // source: Stopped gives Interrupted, and Cancelled gives Usage.
        Fail(StatusFor(Kind::Stopped), QStringLiteral("%1: %2: %3").arg(label, m_options.port, QCoreApplication::translate("ChipRun", "stopped before the box was asked")));
        return true;
    case VerdictKind::NotStarted:
        Fail(StatusFor(Kind::Cancelled), QStringLiteral("%1: %2").arg(label, OneLine(verdict.reason)));
        return true;
    // Verdicts such as Differs and Short say something about the chip's contents, and the caller
    // has to word them after this returns false.
    default: break;
    }
    return false;
}

ChipJobVerdict ChipRun::Judged(const ChipJobOutcome &job)
{
    // The verdict is kept in the outcome as well, and the caller gets its own copy to work with.
    m_outcome.verdict = job.verdict();
    return *m_outcome.verdict;
}

// Sorts a failed engine run into the exit status and the one line that names what failed.
bool ChipRun::Failed(const OperationOutcome &result, const QString &label)
{
    if (result.succeeded())
        return false;
    const int status = StatusFor(result.kind);
    // A missing box shares its exit status with other refusals, so the outcome also gets a name
    // that tells it apart.
    if (result.kind == Kind::NoBox)
        m_outcome.resultName = CliOutcome::Named::NoBox;
    // The prefix says where to look: the port alone for a serial failure, the operation and the
    // port for a silent or stopped box, and only the operation for the rest.
    if (result.kind == Kind::SerialFailure)
        Fail(status, QStringLiteral("%1: %2").arg(m_options.port, SerialReason(result.serialCode, result.message)));
    else if (result.kind == Kind::SilentBox || result.kind == Kind::Stopped)
        Fail(status, QStringLiteral("%1: %2: %3").arg(label, m_options.port, OneLine(result.message)));
    else
        Fail(status, QStringLiteral("%1: %2").arg(label, OneLine(result.message)));
    return true;
}

QString ChipRun::SerialReason(int code, const QString &text) const
{
    // A known code gives the plain reason with the engine's text in brackets; an unknown one gives
    // the engine's text alone.
    for (const SerialReasonText &entry : SerialReasons) {
        if (entry.code == code)
            return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("ChipRun", entry.reason), text);
    }
    return text;
}

// Replaces the message rather than adding to it. A caller that wants to keep earlier text passes
// it in again, as Program() does when the verify was stopped.
void ChipRun::Fail(int status, const QString &message)
{
    m_outcome.exitStatus = status;
    m_outcome.message = message;
}

// A backup must hold the whole chip and be saved, or the operation it
// guards does not start: an incomplete one is never kept, whatever the flags.
bool ChipRun::BackupPresented(const ChipJobOutcome &job, const ChipJobVerdict &verdict)
{
    // Returns true when the caller may go on to word the operation itself. On false the message
    // and status are already set, and the caller must return without touching them.
    m_outcome.backup = verdict.backupPath;
    const QString command = ArgumentParser::NameOf(m_options.command);
    // The chip was read but the file could not be saved, so this counts as a file problem with the
    // usage status; the box's own failures follow below.
    if (verdict.step == Step::Backup && verdict.kind == VerdictKind::NotSaved) {
        Fail(ExitStatus::Usage, QCoreApplication::translate("ChipRun", "backup: %1; the %2 did not start").arg(OneLine(verdict.reason), command));
        return false;
    }
    if (verdict.step == Step::Backup) {
        if (verdict.kind == VerdictKind::Short)
            Fail(ExitStatus::Refused, QCoreApplication::translate("ChipRun", "backup: only %1 of the %2 bytes came from the box.").arg(verdict.came).arg(verdict.chipSize));
        else
            Failed(*job.backup, QStringLiteral("backup"));
        // Added last, because both branches above set the message anew.
        m_outcome.message += QCoreApplication::translate("ChipRun", " The backup was not kept and the %1 did not start.").arg(command);
        return false;
    }
    // The job gave a reason for not starting at all. It is shown as it is, before StepFailed()
    // could put an operation's label in front of it.
    if (verdict.step == Step::None && verdict.kind == VerdictKind::NotStarted && !verdict.reason.isEmpty()) {
        Fail(ExitStatus::Usage, OneLine(verdict.reason));
        return false;
    }
    return true;
}

// A READ or VERIFY that was stopped tells the bytes that came before it
// stopped; the engine counts only those of a run that ended by itself.
qint64 ChipRun::BytesCame(const ChipJobVerdict &verdict) const
{
    // Covers a stop before the run as well as one inside it. A count the verdict does give is
    // preferred to the counters kept here.
    const bool stopped = verdict.kind == VerdictKind::NotRun || (verdict.kind == VerdictKind::Failed && verdict.failure == Kind::Stopped);
    if (!stopped || verdict.bytes > 0)
        return verdict.bytes;
    // Received bytes can be ahead of the finished passes, so the smaller count is told: 130 bytes
    // received with 128 passes done gives 128.
    return std::min(m_bytesFromBox, m_passesDone);
}

void ChipRun::Read()
{
    m_outcome.file = m_options.file;
    // Both flags are raised only for this job and lowered right after it, because answer() uses
    // them to decide whether an incomplete chip may be kept. Left up, they would let a later job
    // accept one as well.
    m_mayKeepIncomplete = true;
    m_keepIncomplete = m_options.keepIncomplete;
    const ChipJobOutcome job = RunJob(Request(Operation::Read));
    const ChipJobVerdict verdict = Judged(job);
    m_mayKeepIncomplete = m_keepIncomplete = false;
    // Set before the failure test, so that an interrupted read also tells how many bytes came.
    m_outcome.bytes = BytesCame(verdict);
    const bool toStandardOutput = m_options.file == QLatin1String(ImageOutput::StandardOutput);
    if (StepFailed(verdict, Step::Operation, job.operation, QStringLiteral("read"))) {
        // A port that failed or a box that is not there: nothing was read,
        // and the line says so by naming the port.
        if (!toStandardOutput && verdict.failure != Kind::SerialFailure && verdict.failure != Kind::NoBox)
            m_outcome.message += QCoreApplication::translate("ChipRun", " The file \"%1\" was not written.").arg(m_options.file);
        return;
    }
    const OperationOutcome &result = *job.operation;
    m_outcome.image = result.image;
    // The image is held in memory and encoded here, and only then committed. A read that failed
    // has returned above, so commit() is not reached with it.
    const QByteArray content = m_format == ImageFormat::Raw ? result.image : ImageFile::encode(result.image, m_format, {m_outcome.chip});
    if (const auto problem = m_files->readOutput()->commit(content))
        return Fail(ExitStatus::Usage, QCoreApplication::translate("ChipRun", "read: the %1 was read, but %2").arg(m_outcome.chip, *problem));
    const QString target = toStandardOutput ? QCoreApplication::translate("ChipRun", "standard output") : m_options.file;
    m_outcome.message = QCoreApplication::translate("ChipRun", "read %1 bytes of the %2 into %3").arg(verdict.bytes).arg(m_outcome.chip, target);
}

void ChipRun::Program()
{
    m_outcome.file = m_options.file;
    // The copy read before anything was sent, raw or decoded from text.
    QString copy = m_files->programCopyPath();
    // An image set for this run in particular takes the place of the one read from the file.
    const QByteArray &given = m_programImage ? *m_programImage : m_files->programImage();
    // The outcome tells what the whole chip should hold, not just what was given. For a chip of
    // 4096 bytes, 5000 given bytes are cut to 4096, and 3000 are followed by 1096 bytes of FFh.
    m_outcome.image = given.left(m_chip.imageSize);
    if (m_outcome.image.size() < m_chip.imageSize)
        m_outcome.image.append(QByteArray(m_chip.imageSize - m_outcome.image.size(), char(0xFF)));
    if (m_programImage) {
        m_programImageFile = std::make_unique<QTemporaryFile>();
        // The engine opens the copy by its name, so every byte must have left this object's buffer
        // first. QTemporaryFile removes the file when it is destroyed, which is why a member holds
        // it and not a local variable.
        if (!m_programImageFile->open() || m_programImageFile->write(*m_programImage) != m_programImage->size()
            || !m_programImageFile->flush())
            return Fail(ExitStatus::Usage, QCoreApplication::translate("ChipRun", "program: the chip's own copy of the image could not be written (%1)")
                                               .arg(m_programImageFile->errorString()));
        copy = m_programImageFile->fileName();
    }
    // The copy holds raw bytes even when the user's file was text, so m_format is not passed on.
    ChipJobRequest request = Request(Operation::Program, copy);
    request.verify = VerifyFor(m_options);
    const ChipJobOutcome job = RunJob(request);
    const ChipJobVerdict verdict = Judged(job);
    m_outcome.programVerdict = verdict.program;
    m_outcome.verify = verdict.verifyRan;
    // The backup is judged first: if it stopped the job, PROGRAM did not start and nothing below
    // applies.
    if (!BackupPresented(job, verdict))
        return;
    m_outcome.bytes = verdict.bytes;
    if (StepFailed(verdict, Step::Operation, job.operation, QStringLiteral("program")) || verdict.step == Step::Operation)
        return;
    // The first half of the final line; the verify's result is added to it or, on a failure,
    // replaces it.
    m_outcome.message = QCoreApplication::translate("ChipRun", "programmed %1 bytes of %2 into the %3").arg(verdict.bytes).arg(m_files->shownInput(), m_outcome.chip);
    // The chip was programmed but not checked. If the verify never began, the status stays as it
    // is and FinishInterrupted() changes it when a signal was the cause. If it was cut short, the
    // run is marked as interrupted at once.
    if (verdict.programmedNotChecked()) {
        if (verdict.kind == VerdictKind::NotRun)
            m_outcome.message += QCoreApplication::translate("ChipRun", "; the verify was not run");
        else
            Fail(StatusFor(Kind::Stopped), m_outcome.message + QCoreApplication::translate("ChipRun", "; the verify was stopped before it had finished, so the chip was not checked"));
    } else if (verdict.verifyRan == VerifyAfter::Box) {
        PresentBoxVerify(verdict, Step::Verify, job.verify);
    } else if (verdict.verifyRan == VerifyAfter::ReadBack || verdict.step == Step::Verify) {
        // The step is tested too, so that a verdict about the verify is worded even when verifyRan
        // does not name the read-back.
        PresentReadBack(verdict, job);
    }
}

void ChipRun::Verify()
{
    const ChipJobOutcome job = RunJob(Request(Operation::Verify));
    const ChipJobVerdict verdict = Judged(job);
    m_outcome.bytes = BytesCame(verdict);
    // On its own, VERIFY is the job's main operation, so its verdict stands under Step::Operation.
    // After PROGRAM the same check stands under Step::Verify.
    PresentBoxVerify(verdict, Step::Operation, job.operation);
}

// The box's VERIFY, on its own or after PROGRAM: its verdict, or what kept it from one.
void ChipRun::PresentBoxVerify(const ChipJobVerdict &verdict, ChipJobVerdict::Step step, const std::optional<OperationOutcome> &result)
{
    // Has to be tested before StepFailed(), which returns false for Differs: without this branch a
    // chip that differs would be reported as Verify OK.
    if (verdict.kind == VerdictKind::Differs) {
        const qint64 first = verdict.firstDifference.value_or(0);
        m_outcome.firstDifference = first;
        Fail(ExitStatus::Refused, QCoreApplication::translate("ChipRun", "verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)")
                                      .arg(m_outcome.chip).arg(first).arg(Hex(first, 3)));
        return;
    }
    if (StepFailed(verdict, step, result, QStringLiteral("verify")))
        return;
    // Alone, the verify's result is the whole message; after PROGRAM it is added to the line that
    // Program() began.
    if (m_options.command == CliCommand::Verify)
        m_outcome.message = QCoreApplication::translate("ChipRun", "Verify OK: the %1 matches the image last programmed").arg(m_outcome.chip);
    else
        m_outcome.message += QCoreApplication::translate("ChipRun", "; Verify OK");
}

// The chip read back after PROGRAM against the image that was sent.
void ChipRun::PresentReadBack(const ChipJobVerdict &verdict, const ChipJobOutcome &job)
{
    // The image that was sent could not be read again.
    if (verdict.kind == VerdictKind::NotStarted) {
        Fail(ExitStatus::Usage, QCoreApplication::translate("ChipRun", "verify: %1").arg(OneLine(verdict.reason)));
        return;
    }
    if (StepFailed(verdict, Step::Verify, job.verify, QStringLiteral("verify")))
        return;
    // The read ended without the whole chip, so there is no result to give about its contents.
    if (verdict.kind == VerdictKind::Short) {
        Fail(ExitStatus::Refused, QCoreApplication::translate("ChipRun", "verify: the chip could not be read back whole"));
        return;
    }
    if (verdict.passed()) {
        m_outcome.message += QCoreApplication::translate("ChipRun", "; Verify OK (read back and compared)");
        return;
    }
    // The cases above return first, because they may leave no comparison to look into.
    m_outcome.differences = job.comparison->differences();
    m_outcome.diagnosis = job.comparison->diagnosis();
    const qint64 first = verdict.firstDifference.value_or(0);
    m_outcome.firstDifference = first;
    // Gives the number of differences, the offsets compared and the first difference in both
    // notations, for example 3 of 4096 offsets, first at offset 26 (0x01A).
    QString text = QCoreApplication::translate("ChipRun", "verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)")
                       .arg(m_outcome.chip).arg(verdict.differences).arg(verdict.compared).arg(first).arg(Hex(first, 3));
    if (!m_outcome.diagnosis.isEmpty())
        text += QStringLiteral(": ") + m_outcome.diagnosis;
    Fail(ExitStatus::Refused, text);
}

void ChipRun::VerifyAgainst()
{
    m_outcome.file = m_options.against;
    ChipJobRequest request = Request(Operation::Verify);
    request.comparePath = m_options.against;
    request.compareFormat = m_format;
    // Read whole before the box was touched (or from standard input).
    request.compareFile = m_files->expectedFile();
    // The command line compares what it is given, whatever its size.
    request.largestComparedFile = std::numeric_limits<qint64>::max();
    const ChipJobOutcome job = RunJob(request);
    const ChipJobVerdict verdict = Judged(job);
    m_outcome.bytes = BytesCame(verdict);
    // The engine's run lies in job.operation, but the verdict is given under the comparison step,
    // hence the two different names in this call.
    if (StepFailed(verdict, Step::Comparison, job.operation, QStringLiteral("verify")))
        return;
    if (verdict.kind == VerdictKind::Short)
        return Fail(ExitStatus::Refused, QCoreApplication::translate("ChipRun", "verify: the chip could not be read whole"));
    const ChipComparison &comparison = *job.comparison;
    const QString shown = m_files->shownInput();
    m_outcome.differences = comparison.differences();
    m_outcome.diagnosis = comparison.diagnosis();
    m_outcome.notCompared = verdict.notCompared;
    // A file that gives 4000 of a chip's 4096 positions leaves 96 unchecked. The note is added to
    // a match as well as to a difference, so that a match is not taken to cover the whole chip.
    const QString note = verdict.notCompared == 0
                             ? QString()
                             : QCoreApplication::translate("ChipRun", " (%1 of the chip's %2 positions are not in the file and were not compared)")
                                   .arg(verdict.notCompared)
                                   .arg(verdict.chipSize);
    if (verdict.passed()) {
        m_outcome.message = QCoreApplication::translate("ChipRun", "the %1 matches %2").arg(m_outcome.chip, shown) + note;
        return;
    }
    const qint64 first = verdict.firstDifference.value_or(0);
    m_outcome.firstDifference = first;
    QString text = QCoreApplication::translate("ChipRun", "verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)")
                       .arg(m_outcome.chip, shown).arg(verdict.differences).arg(verdict.compared).arg(first).arg(Hex(first, 3));
    if (!m_outcome.diagnosis.isEmpty())
        text += QStringLiteral(": ") + m_outcome.diagnosis;
    Fail(ExitStatus::Refused, text + note);
}

void ChipRun::Command(Operation operation)
{
    const QString label = ArgumentParser::NameOf(m_options.command);
    const ChipJobOutcome job = RunJob(Request(operation));
    const ChipJobVerdict verdict = Judged(job);
    // Only the erase can carry a backup, but both commands pass through here, because a job that
    // did not start for a given reason is worded there too.
    if (!BackupPresented(job, verdict))
        return;
    if (!StepFailed(verdict, Step::Operation, job.operation, label))
        m_outcome.message = operation == Operation::ClearWpo ? QCoreApplication::translate("ChipRun", "the box cleared the WPO register of the %1").arg(m_outcome.chip)
                                                              : QCoreApplication::translate("ChipRun", "the box erased the %1").arg(m_outcome.chip);
}

void ChipRun::dataPhaseStarted(Operation operation)
{
    m_inDataPhase = true;
    // What the box sent before this point was not chip data. wire() counts received bytes only
    // while the flag is set, and it counts them from zero.
    m_bytesFromBox = 0;
    // The changed notice stays until stepFinished() puts the ordinary one back.
    if (Unstoppable(operation))
        SignalCatcher::setNotice(UnstoppableNotice(operation));
    if (operation == Operation::ClearWpo)
        m_progress.Note(QCoreApplication::translate("ChipRun", "the box clears the WPO register of the %1").arg(m_outcome.chip));
    else if (operation == Operation::BulkErase)
        m_progress.Note(QCoreApplication::translate("ChipRun", "the box erases the %1").arg(m_outcome.chip));
}

void ChipRun::progressed(const OperationProgress &progress)
{
    // Kept for BytesCame(), which needs it when a stopped run reports no count of its own.
    m_passesDone = progress.done;
    const double elapsed = double(progress.elapsed.count()) / 1e6;
    m_progress.Update(progress.done, progress.total, elapsed, double(progress.remaining.count()) / 1e6);
    // Checked after the progress is shown, which may have taken a while.
    if (SignalCatcher::caught() && m_job->canStop())
        m_job->requestStop();
}

// Answers what was settled earlier first and turns to the user only for an incomplete chip that
// may be kept. False declines, and so does a terminal on which nobody can be asked.
bool ChipRun::answer(const OperationQuestion &question)
{
    if (question.kind == OperationQuestion::Kind::SizeMismatch)
        return true; // asked, or given by --yes, before the box was touched
    if (!question.canDecline)
        return true; // a file's warnings, told when the file was read
    if (!m_mayKeepIncomplete)
        return false; // verify --against: a partial chip is no chip to compare
    if (m_keepIncomplete)
        return true;
    if (!m_askOnTerminal)
        return false;
    // Ends the progress display first, so that the question does not land in the middle of it.
    m_progress.Finish();
    return Terminal::CanAsk() && Terminal::AskYesNo(OneLine(question.text));
}

void ChipRun::wire(const WireRecord &record)
{
    // Bytes sent to the box go into the log but not into the count, which stands for what the chip
    // gave.
    if (m_inDataPhase && record.direction == WireRecord::Direction::Received)
        ++m_bytesFromBox;
    WireLogWriter *log = m_files->wireLog();
    if (!log)
        return;
    // The record belongs to the caller and is const, so the time is shifted in a copy.
    WireRecord shifted = record;
    shifted.at += m_runOffset;
    log->write(shifted);
}
