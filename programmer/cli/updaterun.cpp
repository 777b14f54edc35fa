/*
 * Runs one firmware upload from the command line and turns its end into an exit status and a
 * message. Run checks the dump first, then starts the worker thread and waits in a local event
 * loop until the worker asks to close. Meanwhile the worker's signals move the progress and leave
 * the result in m_outcome, and a timer looks for a caught INT, TERM or HUP. The whole-block length
 * found by the check is kept in m_total, which the progress, the remaining time and the messages
 * share.
 */
#include "cli/updaterun.h"

#include "cli/cliapplication.h"
#include "cli/progressrenderer.h"
#include "cli/signalcatcher.h"
#include "cli/terminal.h"
#include "updater/firmwareimage.h"
#include "updater/rwthread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

QString FirmwareProblem(const FirmwareImage &image, const QString &name)
{
    // An empty text means the image is usable, which is what CheckFirmware tests for. Without a
    // default case, a compiler that checks enum switches can point out a problem added later.
    switch (UpdateOutcome::problemOf(image)) {
    case UpdateOutcome::ImageProblem::None: break;
    case UpdateOutcome::ImageProblem::NoMarker: return QCoreApplication::translate("UpdateRun", "%1: no firmware dump (\"FlashDump[\" not found)").arg(name);
    case UpdateOutcome::ImageProblem::NoByteArea: return QCoreApplication::translate("UpdateRun", "%1: ends before its firmware bytes").arg(name);
    case UpdateOutcome::ImageProblem::BadCount: return QCoreApplication::translate("UpdateRun", "%1, line %2: the byte count is not a number").arg(name).arg(image.errorLine());
    case UpdateOutcome::ImageProblem::BadByte: return QCoreApplication::translate("UpdateRun", "%1, line %2: a byte is not 0x and two hexadecimal digits").arg(name).arg(image.errorLine());
    case UpdateOutcome::ImageProblem::BelowOneBlock:
        return QCoreApplication::translate("UpdateRun", "%1: declares %2 bytes, less than one block of %3").arg(name).arg(image.declaredCount()).arg(FirmwareImage::BlockDataLength);
    case UpdateOutcome::ImageProblem::TooFewBytes:
        return QCoreApplication::translate("UpdateRun", "%1: declares %2 bytes but holds only %3").arg(name).arg(image.declaredCount()).arg(image.tokenCount());
    }
    return QString();
}

// The exit status for each way a run ends: the port, the file, or the box.
int StatusFor(UpdateOutcome::Kind kind)
{
    // Left without a default case so that a new kind shows up as a compiler warning; the return
    // below covers values outside the enumeration.
    switch (kind) {
    case UpdateOutcome::Kind::Sent: return ExitStatus::Success;
    case UpdateOutcome::Kind::Stopped: return ExitStatus::Interrupted;
    case UpdateOutcome::Kind::PortUnusable:
    case UpdateOutcome::Kind::PortLost: return ExitStatus::Serial;
    case UpdateOutcome::Kind::FileUnreadable:
    case UpdateOutcome::Kind::ImageRefused: return ExitStatus::Usage;
    case UpdateOutcome::Kind::WrongIdentity:
    case UpdateOutcome::Kind::NotInBootMode:
    case UpdateOutcome::Kind::HandshakeTimedOut:
    case UpdateOutcome::Kind::EchoGivenUp: return ExitStatus::Refused;
    }
    return ExitStatus::Refused;
}

} // namespace

UpdateRun::UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress)
    : UpdateRun(device, firmware, progress, [](const QString &text) { Terminal::WriteError(text); })
{
}

UpdateRun::UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress, Sink notes)
    : m_device(device)
    , m_firmware(firmware)
    , m_progress(progress)
    , m_notes(std::move(notes))
{
}

// Returns the problem text, so nullopt means the file can be sent. Both lengths are written only
// in that case and stay untouched on a problem; either pointer may be null.
std::optional<QString> UpdateRun::CheckFirmware(const QString &path, qint64 *transferLength, qint64 *declaredCount)
{
    const std::optional<FirmwareImage> image = FirmwareImage::read(path);
    if (!image)
        return QCoreApplication::translate("UpdateRun", "%1: cannot read the file").arg(path);
    const QString problem = FirmwareProblem(*image, path);
    if (!problem.isEmpty())
        return problem;
    if (transferLength)
        *transferLength = image->transferLength();
    if (declaredCount)
        *declaredCount = image->declaredCount();
    return std::nullopt;
}

CliOutcome UpdateRun::Run()
{
    CliOutcome outcome;
    outcome.operation = QStringLiteral("update");
    outcome.file = m_firmware;
    qint64 declared = 0;
    if (const auto problem = CheckFirmware(m_firmware, &m_total, &declared)) {
        outcome.exitStatus = ExitStatus::Usage;
        outcome.message = *problem;
        return outcome;
    }
    // The boot loader takes whole blocks only, and dumps may rely on a short
    // tail staying behind; say so before the box is restarted.
    QStringList warnings;
    // If a block held 100 bytes, a dump declaring 250 would have 200 sent and a warning about the
    // last 50. The warning goes out at once and is also kept for the outcome.
    if (declared > m_total) {
        warnings.append(QCoreApplication::translate("UpdateRun", "the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent")
                            .arg(declared)
                            .arg(declared - m_total)
                            .arg(FirmwareImage::BlockDataLength));
        m_notes(QCoreApplication::translate("UpdateRun", "%1: warning: %2\n").arg(QLatin1String(CliApplication::ProgramName), warnings.back()));
    }
    // Runs from before the worker starts, because OnPosition estimates the remaining time from it
    // and the outcome reports its reading as the duration.
    m_timer.start();
    m_progress.Begin(QStringLiteral("update"));
    rwThread::Options options;
    options.imagePath = m_firmware;
    options.timing = m_timing;
    options.repeatLimit = MaxRepeats;
    // A signal during an update is only noted; the worker asks before each
    // block, so a block on the line always finishes.
    options.stopWhen = [] { return SignalCatcher::caught(); };
    options.portIsListName = false;
    rwThread worker(m_device, options);
    QEventLoop loop;
    connect(&worker, &rwThread::ended, this, &UpdateRun::OnEnded);
    connect(&worker, &rwThread::progressPosition, this, &UpdateRun::OnPosition);
    // Queued, so that quit is delivered from inside loop.exec(). Called directly from the worker's
    // thread it could come before the loop runs, be forgotten, and leave the loop waiting for
    // ever.
    connect(&worker, &rwThread::closeRequested, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer signalWatch;
    connect(&signalWatch, &QTimer::timeout, this, &UpdateRun::NoteSignal);
    {
        // Must exist before the worker starts: it clears a signal caught earlier, which stopWhen
        // would otherwise report before the first block. The earlier handlers come back at the
        // closing brace, after the worker has ended.
        const SignalCatcher::Scope catcher;
        // The signal handler cannot call into Qt, so this thread looks for its mark every 20 ms
        // while the loop runs.
        signalWatch.start(20);
        worker.start();
        loop.exec();
        // The request to close can arrive while the thread is still finishing, and the worker is a
        // local object that must not be destroyed before its thread has ended.
        worker.wait();
        // Catches a signal that came after the timer's last tick.
        NoteSignal();
    }
    m_progress.Finish();
    if (m_outcome)
        outcome = OutcomeFor(*m_outcome, m_device, m_total);
    // OutcomeFor returns a fresh object, so the fields it does not set are filled in after the
    // assignment.
    outcome.operation = QStringLiteral("update");
    outcome.file = m_firmware;
    outcome.seconds = double(m_timer.elapsed()) / 1000.0;
    outcome.warnings = warnings;
    return outcome;
}

CliOutcome UpdateRun::OutcomeFor(const UpdateOutcome &ended, const QString &device, qint64 total)
{
    CliOutcome outcome;
    outcome.exitStatus = StatusFor(ended.kind);
    // What the box confirmed, never a position the progress reached.
    outcome.bytes = ended.bytesConfirmed();
    switch (ended.kind) {
    case UpdateOutcome::Kind::Sent:
        outcome.message = QCoreApplication::translate("UpdateRun", "%1 bytes of firmware sent").arg(total);
        break;
    case UpdateOutcome::Kind::Stopped:
        outcome.message = QCoreApplication::translate("UpdateRun", "%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again")
                              .arg(device)
                              .arg(ended.bytesConfirmed())
                              .arg(total);
        break;
    case UpdateOutcome::Kind::EchoGivenUp:
        // The count passed as ended.repeats replaces %n and picks the plural form. The confirmed
        // bytes end where the failing block begins, so they serve as its position.
        outcome.message = QCoreApplication::translate("UpdateRun", "%1: the box answered the block at byte %2 with a wrong echo %n times; update given up",
                                                      nullptr, ended.repeats)
                              .arg(device)
                              .arg(ended.bytesConfirmed());
        break;
    default:
        // The other kinds reuse the updater window's text, trimmed because it follows the device
        // name on one line.
        outcome.message = QStringLiteral("%1: %2").arg(device, ended.windowMessage().value_or(UpdateOutcome::Message {}).text.trimmed());
        break;
    }
    return outcome;
}

void UpdateRun::OnEnded(const UpdateOutcome &outcome)
{
    m_outcome = outcome;
}

void UpdateRun::OnPosition(int position)
{
    const double elapsed = double(m_timer.elapsed()) / 1000.0;
    // Assumes the speed so far holds: 1000 of 4000 bytes after 30 s gives 30 * 3000 / 1000 = 90 s.
    // At position 0 there is no speed yet, and the division must be avoided.
    const double remaining = position > 0 ? elapsed * double(m_total - position) / position : 0.0;
    m_progress.Update(position, m_total, elapsed, remaining);
}

// Said once, at once: the worker has already been told to stop before its next block.
void UpdateRun::NoteSignal()
{
    // Called on each timer tick and once after the worker ends, so the flag keeps the note from
    // being repeated.
    if (m_signalNoted || !SignalCatcher::caught())
        return;
    m_signalNoted = true;
    // The progress is closed before the note because both are shown on standard error.
    m_progress.Finish();
    m_notes(QCoreApplication::translate("UpdateRun", "%1: update: the box must not be interrupted while a block is on the line; stopping after it\n")
                .arg(QLatin1String(CliApplication::ProgramName)));
}
