#include "cli/chiprun.h"

#include "cli/argumentparser.h"
#include "cli/chiplookup.h"
#include "link/commport.h"
#include "formats/imagefile.h"
#include "cli/interruption.h"
#include "cli/progressrenderer.h"
#include "link/qtserialdevice.h"
#include "cli/scaledclock.h"
#include "link/serialfailure.h"
#include "link/simulatedprogrammer.h"
#include "cli/terminal.h"
#include "engine/wirelogwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

namespace {

using Kind = OperationOutcome::Kind;

// The port number the engine's port object is set to; the factory ignores it.
constexpr int PortNumber = 1;

struct KindStatus
{
    Kind kind;
    int status;
};

constexpr std::array<KindStatus, 12> Statuses{{
    {Kind::Success, ExitStatus::Success},
    {Kind::Cancelled, ExitStatus::Usage},
    {Kind::Stopped, ExitStatus::Refused},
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

struct SerialReasonText
{
    int code;
    const char *reason;
};

// What a serial failure means to someone at a terminal.
constexpr std::array<SerialReasonText, 7> SerialReasons{{
    {SerialError::PortNumberInvalid, "no such serial port"},
    {SerialError::PortBusy, "the port is held by another program"},
    {SerialError::PortAlreadyOpen, "the port is held by another program"},
    {SerialError::AccessDenied, "no permission to open the port (is the user in the dialout group?)"},
    {SerialError::ReadFailed, "the port failed while reading (unplugged or hung up?)"},
    {SerialError::WriteFailed, "the port failed while writing (unplugged or hung up?)"},
    {SerialError::CommState, "the port does not take the line settings 9600,N,8,1"},
}};

QString OneLine(QString text)
{
    return text.replace(QLatin1String("\n\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

QString Hex(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

std::unique_ptr<Clock> MakeClock(const CliOptions &options)
{
    if (options.simInstant)
        return std::make_unique<VirtualClock>();
    const double scale = ScaledClock::ScaleFromEnvironment();
    if (scale < 1.0)
        return std::make_unique<ScaledClock>(scale);
    return std::make_unique<RealClock>();
}

QString BackupPath(const QString &folder, const QString &chip)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("%1-%2.bin").arg(chip, stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1-%2-%3.bin").arg(chip, stamp).arg(n));
    return path;
}

std::optional<QString> CheckWritableFolder(const QString &folder, const QString &shown)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return QStringLiteral("%1: no such folder").arg(shown);
    if (!info.isWritable())
        return QStringLiteral("%1: the folder is not writable").arg(shown);
    return std::nullopt;
}

} // namespace

ChipRun::ChipRun(const CliOptions &options, const DeviceEntry &chip, const PortTarget &target, ProgressRenderer &progress)
    : m_options(options)
    , m_chip(chip)
    , m_target(target)
    , m_progress(progress)
    , m_clock(MakeClock(options))
    , m_format(ImageFormats::fromName(options.format).value_or(ImageFormat::Raw))
{
    m_outcome.chip = ChipLookup::ChipName(chip);
    m_outcome.port = options.port;
}

ChipRun::~ChipRun() = default;

int ChipRun::StatusFor(OperationOutcome::Kind kind)
{
    for (const KindStatus &entry : Statuses) {
        if (entry.kind == kind)
            return entry.status;
    }
    return ExitStatus::Refused;
}

QString ChipRun::DefaultSimulatorFile()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Bytewell/simulated-programmer.eeprom"));
}

CliOutcome ChipRun::Run()
{
    if (const auto problem = CheckBeforeBox()) {
        Fail(ExitStatus::Usage, *problem);
        return m_outcome;
    }
    Connect();
    Interruption::Install();
    m_start = m_clock->Now();
    switch (m_options.command) {
    case CliCommand::Read: Read(); break;
    case CliCommand::Program: Program(); break;
    case CliCommand::Verify: m_options.against.isEmpty() ? Verify() : VerifyAgainst(); break;
    case CliCommand::ClearWpo: Command(Operation::ClearWpo); break;
    case CliCommand::Erase: Command(Operation::BulkErase); break;
    default: break;
    }
    m_outcome.seconds = double((m_clock->Now() - m_start).count()) / 1e6;
    if (m_wireLog && !m_wireLog->close() && m_outcome.Succeeded())
        Fail(ExitStatus::Usage, QStringLiteral("%1: the wire log could not be written").arg(m_options.wireLog));
    return m_outcome;
}

// Everything the command line names is checked before the first byte goes out.
std::optional<QString> ChipRun::CheckBeforeBox()
{
    const bool boxCommand = m_options.command != CliCommand::Read && m_options.command != CliCommand::Program;
    if (DeviceCatalogue::IsRestrictedFamily(QString::fromLatin1(m_chip.familyCode)) && boxCommand && m_options.against.isEmpty())
        return QStringLiteral("%1: Command not support TMS374C003; TMS374C013").arg(m_outcome.chip);
    if (m_target.kind == PortTarget::Kind::Invalid)
        return m_target.problem;
    if (const auto problem = CheckFiles())
        return problem;
    return OpenWireLog();
}

std::optional<QString> ChipRun::CheckFiles()
{
    if (m_options.command == CliCommand::Read) {
        const QFileInfo file(m_options.file);
        if (file.isDir())
            return QStringLiteral("%1: is a folder").arg(m_options.file);
        return CheckWritableFolder(file.absolutePath(), m_options.file);
    }
    if (m_options.command == CliCommand::Program)
        if (const auto problem = CheckProgramFile())
            return problem;
    if (!m_options.against.isEmpty()) {
        QFile file(m_options.against);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(m_options.against, file.errorString());
    }
    if (m_options.backupDir.isEmpty())
        return std::nullopt;
    QDir().mkpath(m_options.backupDir);
    return CheckWritableFolder(m_options.backupDir, m_options.backupDir);
}

// A file of another size than the chip's image is programmed only when the
// user says so: with --yes, or on the terminal.
std::optional<QString> ChipRun::CheckProgramFile()
{
    if (m_format != ImageFormat::Raw)
        return DecodeProgramFile();
    QFile file(m_options.file);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(m_options.file).isDir())
        return QStringLiteral("%1: %2").arg(m_options.file, QFileInfo(m_options.file).isDir() ? QStringLiteral("is a folder") : file.errorString());
    const qint64 size = file.size();
    if (size == m_chip.imageSize || m_options.yes)
        return std::nullopt;
    const QString what = QStringLiteral("%1 is %2 bytes, but the %3 holds %4")
                             .arg(m_options.file).arg(size).arg(m_outcome.chip).arg(m_chip.imageSize);
    if (Terminal::CanAsk() && Terminal::AskYesNo(what + QStringLiteral("; program it all the same?")))
        return std::nullopt;
    return what + QStringLiteral(" (--yes programs it all the same)");
}

// A text image is checked whole before the box is touched, so that a bad
// line never leaves the box waiting for data.
std::optional<QString> ChipRun::DecodeProgramFile()
{
    QByteArray image;
    return ExpectedImage(image);
}

// The image a file names in the chosen format; warnings go to standard error.
std::optional<QString> ChipRun::ExpectedImage(QByteArray &image)
{
    const QString path = m_options.command == CliCommand::Program ? m_options.file : m_options.against;
    const ImageReadResult result = ImageFile::read(path, m_format, m_format == ImageFormat::Raw ? -1 : m_chip.imageSize);
    if (!result.ok())
        return QStringLiteral("%1: %2").arg(path, result.error->message());
    for (const QString &warning : result.warnings)
        Terminal::WriteError(QStringLiteral("veltra-cli: %1: %2\n").arg(path, warning));
    image = result.bytes;
    return std::nullopt;
}

std::optional<QString> ChipRun::OpenWireLog()
{
    if (m_options.wireLog.isEmpty())
        return std::nullopt;
    m_wireLog = std::make_unique<WireLogWriter>(m_options.wireLog);
    if (m_wireLog->open())
        return std::nullopt;
    const QString problem = QStringLiteral("%1: %2").arg(m_options.wireLog, m_wireLog->errorString());
    m_wireLog.reset();
    return problem;
}

void ChipRun::Connect()
{
    if (m_target.kind == PortTarget::Kind::Simulator) {
        auto simulator = std::make_shared<SimulatedProgrammer>(*m_clock);
        const QString file = m_options.simChip.isEmpty() ? DefaultSimulatorFile() : m_options.simChip;
        QDir().mkpath(QFileInfo(file).absolutePath());
        simulator->SetStorageFile(file);
        // For the command line's own tests: a box whose DSR is off.
        simulator->SetDsr(qEnvironmentVariable(SimulatorDsrVariable) != QLatin1String("off"));
        m_device = simulator;
    } else {
        m_device = std::make_shared<QtSerialDevice>(m_target.device);
    }
    m_port = std::make_unique<CommPort>([device = m_device](int) { return device; });
    OperationEngine::preparePort(*m_port, PortNumber);
    m_engine = std::make_unique<OperationEngine>(*m_port, *m_clock);
    m_engine->setPortLabel(m_options.port);
}

OperationRequest ChipRun::Request(Operation operation, const QString &path, ImageFormat format) const
{
    OperationRequest request;
    request.operation = operation;
    request.familyCode = QString::fromLatin1(m_chip.familyCode);
    request.imagePath = path;
    request.imageFormat = format;
    request.chipName = m_outcome.chip;
    request.readIntoMemory = operation == Operation::Read && path.isEmpty();
    request.confirmSizeBeforeStart = true;
    return request;
}

OperationOutcome ChipRun::RunEngine(const OperationRequest &request, const QString &label)
{
    if (Interruption::Requested()) {
        OperationOutcome stopped;
        stopped.kind = Kind::Stopped;
        stopped.message = QStringLiteral("stopped before the box was asked");
        return stopped;
    }
    m_progress.Begin(label);
    m_runOffset = m_clock->Now() - m_start;
    const OperationOutcome result = m_engine->run(request, *this);
    m_progress.Finish();
    return result;
}

// Sorts a failed engine run into the exit status and the one line that names what failed.
bool ChipRun::Failed(const OperationOutcome &result, const QString &label)
{
    if (result.succeeded())
        return false;
    const int status = StatusFor(result.kind);
    if (result.kind == Kind::NoBox)
        m_outcome.resultName = QStringLiteral("no-box");
    if (result.kind == Kind::SerialFailure)
        Fail(status, QStringLiteral("%1: %2").arg(m_options.port, SerialReason(result.serialCode, result.message)));
    else
        Fail(status, QStringLiteral("%1: %2").arg(label, OneLine(result.message)));
    return true;
}

QString ChipRun::SerialReason(int code, const QString &text) const
{
    for (const SerialReasonText &entry : SerialReasons) {
        if (entry.code == code)
            return QStringLiteral("%1 (%2)").arg(QLatin1String(entry.reason), text);
    }
    return text;
}

void ChipRun::Fail(int status, const QString &message)
{
    m_outcome.exitStatus = status;
    m_outcome.message = message;
}

bool ChipRun::Backup()
{
    if (m_options.backupDir.isEmpty())
        return true;
    m_outcome.backup = BackupPath(m_options.backupDir, m_outcome.chip);
    m_mayKeepIncomplete = true;
    m_keepIncomplete = m_options.yes;
    const OperationOutcome result = RunEngine(Request(Operation::Read, m_outcome.backup), QStringLiteral("backup"));
    m_mayKeepIncomplete = m_keepIncomplete = false;
    if (!result.succeeded())
        m_outcome.backup.clear();
    return !Failed(result, QStringLiteral("backup"));
}

void ChipRun::Read()
{
    m_outcome.file = m_options.file;
    m_mayKeepIncomplete = true;
    m_keepIncomplete = m_options.yes;
    const OperationOutcome result = RunEngine(Request(Operation::Read, m_options.file, m_format), QStringLiteral("read"));
    m_outcome.bytes = result.bytesTransferred;
    if (Failed(result, QStringLiteral("read")))
        return;
    m_outcome.message = QStringLiteral("read %1 bytes of the %2 into %3").arg(result.bytesTransferred).arg(m_outcome.chip, m_options.file);
}

void ChipRun::Program()
{
    m_outcome.file = m_options.file;
    if (!Backup())
        return;
    const OperationOutcome result = RunEngine(Request(Operation::Program, m_options.file, m_format), QStringLiteral("program"));
    m_outcome.bytes = result.bytesTransferred;
    if (Failed(result, QStringLiteral("program")))
        return;
    m_outcome.message = QStringLiteral("programmed %1 bytes of %2 into the %3").arg(result.bytesTransferred).arg(m_options.file, m_outcome.chip);
    if (!m_options.noVerify && !DeviceCatalogue::IsRestrictedFamily(QString::fromLatin1(m_chip.familyCode)))
        Verify();
}

void ChipRun::Verify()
{
    const OperationOutcome result = RunEngine(Request(Operation::Verify), QStringLiteral("verify"));
    if (m_options.command == CliCommand::Verify)
        m_outcome.bytes = result.bytesTransferred;
    if (result.kind == Kind::Mismatch) {
        m_outcome.firstDifference = result.mismatchPass - 1;
        Fail(ExitStatus::Refused, QStringLiteral("verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)")
                                      .arg(m_outcome.chip).arg(result.mismatchPass - 1).arg(Hex(result.mismatchPass - 1, 3)));
        return;
    }
    if (Failed(result, QStringLiteral("verify")))
        return;
    if (m_options.command == CliCommand::Verify)
        m_outcome.message = QStringLiteral("Verify OK: the %1 matches the image last programmed").arg(m_outcome.chip);
    else
        m_outcome.message += QStringLiteral("; Verify OK");
}

void ChipRun::VerifyAgainst()
{
    m_outcome.file = m_options.against;
    QByteArray expected;
    if (const auto problem = ExpectedImage(expected))
        return Fail(ExitStatus::Usage, *problem);
    if (m_format == ImageFormat::Raw)
        expected = expected.left(m_chip.imageSize).leftJustified(m_chip.imageSize, char(0xFF));
    const OperationOutcome result = RunEngine(Request(Operation::Read), QStringLiteral("verify"));
    m_outcome.bytes = result.bytesTransferred;
    if (Failed(result, QStringLiteral("verify")))
        return;
    const ChipDifferences comparison(result.image, expected);
    m_outcome.differences = comparison.Differences();
    m_outcome.diagnosis = comparison.Diagnosis();
    if (comparison.Matches()) {
        m_outcome.message = QStringLiteral("the %1 matches %2").arg(m_outcome.chip, m_options.against);
        return;
    }
    const qint64 first = comparison.Differences().first().offset;
    m_outcome.firstDifference = first;
    QString text = QStringLiteral("verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)")
                       .arg(m_outcome.chip, m_options.against).arg(comparison.Differences().size()).arg(m_chip.imageSize).arg(first).arg(Hex(first, 3));
    if (!m_outcome.diagnosis.isEmpty())
        text += QStringLiteral(": ") + m_outcome.diagnosis;
    Fail(ExitStatus::Refused, text);
}

void ChipRun::Command(Operation operation)
{
    if (operation == Operation::BulkErase && !Backup())
        return;
    const QString label = ArgumentParser::NameOf(m_options.command);
    const OperationOutcome result = RunEngine(Request(operation), label);
    if (!Failed(result, label))
        m_outcome.message = operation == Operation::ClearWpo ? QStringLiteral("the box cleared the WPO register of the %1").arg(m_outcome.chip)
                                                              : QStringLiteral("the box erased the %1").arg(m_outcome.chip);
}

void ChipRun::progressed(const OperationProgress &progress)
{
    if (Interruption::Requested() && m_engine->canStop())
        m_engine->requestStop();
    const double elapsed = double(progress.elapsed.count()) / 1e6;
    m_progress.Update(progress.done, progress.total, elapsed, double(progress.remaining.count()) / 1e6);
}

bool ChipRun::answer(const OperationQuestion &question)
{
    if (question.kind == OperationQuestion::Kind::SizeMismatch)
        return true; // asked, or given by --yes, before the box was touched
    if (!m_mayKeepIncomplete)
        return false; // verify --against: a partial chip is no chip to compare
    if (m_keepIncomplete)
        return true;
    m_progress.Finish();
    return Terminal::CanAsk() && Terminal::AskYesNo(OneLine(question.text));
}

void ChipRun::wire(const WireRecord &record)
{
    if (!m_wireLog)
        return;
    WireRecord shifted = record;
    shifted.at += m_runOffset;
    m_wireLog->write(shifted);
}
