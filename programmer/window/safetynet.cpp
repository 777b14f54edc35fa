// The safety net of the chip operations as the main window presents it: the
// backup before PROGRAM and BULK ERASE, the verify after PROGRAM, the chip
// compared with a file, a backup programmed back, the wire log of each step,
// and the position of a verify mismatch. The job does the work.

#include "safety/backupstore.h"
#include "frame/nativepath.h"
#include "window/chipoperations.h"
#include "window/form3.h"
#include "formats/atomicfile.h"
#include "formats/imageformat.h"
#include "safety/logfolder.h"
#include "safety/offsettext.h"
#include "window/operationhost.h"
#include "window/operationscope.h"
#include "window/progresspanel.h"
#include "window/wirelogsession.h"

#include "link/devicecatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

using Icon = Dialogs::Icon;
using Kind = OperationOutcome::Kind;
using Step = ChipJobVerdict::Step;
using VerdictKind = ChipJobVerdict::Kind;
using Ms = std::chrono::milliseconds;

//: %1 is the pass number, %2 the offset
constexpr char MismatchAt[] = QT_TRANSLATE_NOOP("ChipOperations", "\n\nThe box reported the first difference at pass %1: offset %2.");
//: %1 is the operation (PROGRAM, BULK ERASE)
constexpr char BackupReadFailed[] = QT_TRANSLATE_NOOP("ChipOperations", "%1 was not started: the backup read of the chip failed.");
constexpr char BackupNotSaved[] = QT_TRANSLATE_NOOP("ChipOperations", "%1 was not started: the backup could not be saved.\n\n%2");
constexpr char ReadBackFailed[] = QT_TRANSLATE_NOOP("ChipOperations", "The chip could not be read back after PROGRAM.");
constexpr char ProgrammedNotChecked[] = QT_TRANSLATE_NOOP("ChipOperations", "The chip was programmed, but the verify after PROGRAM was stopped before it "
                                                            "had finished, so the chip was not checked.");
constexpr char ReadBackMatches[] = QT_TRANSLATE_NOOP("ChipOperations", "Verify after PROGRAM: the chip holds the programmed image (%1 bytes).");
constexpr char ReadBackDiffers[] = QT_TRANSLATE_NOOP("ChipOperations", "Verify after PROGRAM found differences.\n\n%1");
constexpr char AgainstFailed[] = QT_TRANSLATE_NOOP("ChipOperations", "The chip could not be read for the comparison.");
constexpr char OpenInEditorQuestion[] = QT_TRANSLATE_NOOP("ChipOperations", "\n\nOpen the chip's image in the memory editor?");
constexpr char ImageNotSaved[] = QT_TRANSLATE_NOOP("ChipOperations", "The chip's image could not be saved for the editor.\n\n%1");

constexpr char ComparedSuffix[] = "-compared.bin";

Ms ToMs(Clock::Microseconds span)
{
    return std::chrono::duration_cast<Ms>(span);
}

QString Translate(const char *text)
{
    return QCoreApplication::translate("ChipOperations", text);
}

// The file's side of the comparison as the editor compares it: the chip's
// bytes with the file's byte at each difference, so that the positions the
// file does not give never count as differences, as in the verdict.
QByteArray ComparedImage(const QByteArray &chip, const ChipComparison &comparison)
{
    QByteArray image = chip;
    for (const ChipComparison::Difference &difference : comparison.differences()) {
        if (difference.offset >= 0 && difference.offset < image.size())
            image[qsizetype(difference.offset)] = char(difference.file);
    }
    return image;
}

// Beside the chip's image, under a name of its own that no file holds yet.
QString SaveComparedImage(const QString &chipImagePath, const QByteArray &image)
{
    const QFileInfo info(chipImagePath);
    const QString path = info.dir().filePath(info.completeBaseName() + QLatin1String(ComparedSuffix));
    if (QFileInfo::exists(path))
        return QString();
    return AtomicFile::writeWhole(path, image) ? QString() : path;
}

// What a backup holds: an erased chip, or data told apart by its CRC-32.
QString BackupContent(const BackupStore::Entry &entry)
{
    if (entry.erased)
        return QCoreApplication::translate("ChipOperations", "all FFh (an erased chip)");
    if (entry.crc32)
        return QCoreApplication::translate("ChipOperations", "data, CRC-32 %1").arg(QString::number(*entry.crc32, 16).toUpper().rightJustified(8, QLatin1Char('0')));
    return QCoreApplication::translate("ChipOperations", "data");
}

QString BackupBefore(BackupStore::Before before)
{
    switch (before) {
    case BackupStore::Before::Program: return QCoreApplication::translate("ChipOperations", "PROGRAM");
    case BackupStore::Before::BulkErase: return QCoreApplication::translate("ChipOperations", "BULK ERASE");
    case BackupStore::Before::Restore: return QCoreApplication::translate("ChipOperations", "a restore");
    case BackupStore::Before::Unknown: break;
    }
    return QCoreApplication::translate("ChipOperations", "unknown");
}

} // namespace

OperationRequest ChipOperations::RequestFor(Operation operation, const QString &imagePath) const
{
    OperationRequest request;
    request.operation = operation;
    request.familyCode = m_host.FamilyCode();
    request.imagePath = imagePath;
    request.chipName = m_net.chipName ? m_net.chipName() : QString();
    return request;
}

// The read-back stays what "Verify after PROGRAM" always was; the box's
// VERIFY is the other entry's.
VerifyAfter ChipOperations::VerifyMode() const
{
    if (!m_net.options)
        return VerifyAfter::None;
    const SafetyOptions options = m_net.options();
    if (options.verifyAfterProgram)
        return VerifyAfter::ReadBack;
    return options.boxVerifyAfterProgram ? VerifyAfter::Box : VerifyAfter::None;
}

void ChipOperations::stepStarted(const ChipJobStep &step)
{
    m_stepTitle = step.title;
    if (m_net.options && m_net.options().keepWireLog)
        m_log = std::make_unique<WireLogSession>(LogFolder(m_net.folders.logs()), step.title,
                                                 QDateTime::currentDateTime());
}

void ChipOperations::stepFinished(const ChipJobStep &, const OperationOutcome &)
{
    if (m_log)
        TellLogFailure(std::exchange(m_log, nullptr)->finish());
}

void ChipOperations::TellLogFailure(const QString &failure)
{
    if (!failure.isEmpty())
        Tell(failure, Icon::Exclamation);
}

void ChipOperations::progressed(const OperationProgress &)
{
}

// One bar and one time left for the whole command, the step beside it.
void ChipOperations::jobProgressed(const ChipJobProgress &progress)
{
    if (!m_scope || !m_scope->BusyWindow())
        return;
    ProgressPanel *panel = m_scope->BusyWindow()->Progress();
    panel->showStep(progress.step.number, progress.step.count, progress.stepProgress.done, progress.stepProgress.total);
    panel->showProgress(progress.stepProgress.done, progress.stepProgress.total, ToMs(progress.elapsed),
                        ToMs(progress.remaining));
}

void ChipOperations::wire(const WireRecord &record)
{
    if (m_log)
        m_log->write(record);
}

// "Verify ERROR" as it always was, then where the box saw the difference.
void ChipOperations::PresentMismatch(const OperationOutcome &outcome)
{
    const qint64 pass = outcome.mismatchPass;
    Tell(outcome.message + Translate(MismatchAt).arg(pass).arg(OffsetText(pass - 1)), Icon::Exclamation);
}

// The job's verdict in the order its steps ran: a backup that stopped the
// operation, the operation's own outcome, then the verify after it.
void ChipOperations::PresentJob(const ChipJobOutcome &outcome, OperationScope &scope)
{
    const ChipJobVerdict verdict = outcome.verdict();
    m_lastVerdict = verdict;
    const QString name = QString::fromLatin1(OperationName(verdict.operation));
    if (verdict.step == Step::None && verdict.kind == VerdictKind::NotStarted) {
        // No reason: the file choice was cancelled.
        if (!verdict.reason.isEmpty()) {
            scope.End();
            Tell(verdict.reason, Icon::Exclamation);
        }
        return;
    }
    if (verdict.step == Step::Backup) {
        if (verdict.kind == VerdictKind::NotSaved) {
            scope.End();
            Tell(Translate(BackupNotSaved).arg(name, verdict.reason), Icon::Exclamation);
        } else {
            PresentReadFailure(*outcome.backup, Translate(BackupReadFailed).arg(name), scope);
        }
        return;
    }
    if (outcome.operation)
        Present(*outcome.operation, scope);
    const bool operationDone = verdict.step == Step::Verify || (verdict.step == Step::None && verdict.passed());
    if (!scope.Closing() && operationDone)
        PresentVerifyAfter(verdict, outcome, scope);
}

void ChipOperations::PresentVerifyAfter(const ChipJobVerdict &verdict, const ChipJobOutcome &outcome, OperationScope &scope)
{
    if (verdict.programmedNotChecked()) {
        scope.End();
        Tell(Translate(ProgrammedNotChecked), Icon::Exclamation);
        return;
    }
    if (verdict.verifyRan == VerifyAfter::Box) {
        Present(*outcome.verify, scope);
        return;
    }
    if (verdict.step == Step::Verify && verdict.kind == VerdictKind::NotStarted) {
        scope.End();
        Tell(verdict.reason, Icon::Exclamation);
        return;
    }
    if (verdict.verifyRan != VerifyAfter::ReadBack)
        return;
    switch (verdict.kind) {
    case VerdictKind::Passed:
        Tell(Translate(ReadBackMatches).arg(verdict.chipSize), Icon::Information);
        break;
    case VerdictKind::Differs:
        Tell(Translate(ReadBackDiffers).arg(outcome.comparison->report()), Icon::Exclamation, Dialogs::Buttons::Ok,
             std::nullopt, true);
        break;
    default: PresentReadFailure(*outcome.verify, Translate(ReadBackFailed), scope); break;
    }
}

// Anything short of every byte is no image of the chip: the user is told,
// with the lead saying what that stops.
void ChipOperations::PresentReadFailure(const OperationOutcome &read, const QString &lead, OperationScope &scope)
{
    scope.End();
    const bool internal = read.kind == Kind::InternalFailure;
    const QString reason = read.message.isEmpty() ? QString() : QStringLiteral("\n\n") + read.message;
    Tell(lead + reason, internal ? Icon::Critical : Icon::Exclamation);
    if (read.serialCode != 0)
        m_host.SerialErrors(read.serialCode);
}

QString ChipOperations::ChooseFile(const Dialogs::FileRequest &request)
{
    return m_host.dialogs().chooseFile(&m_host.HostWindow(), request).value_or(QString());
}

void ChipOperations::VerifyAgainstFile()
{
    if (Running())
        return;
    Dialogs::FileRequest request = ImageFileRequest(Operation::Program);
    request.title = QCoreApplication::translate("ChipOperations", "Verify against file");
    const std::optional<Dialogs::ChosenFile> chosen = m_host.dialogs().chooseFileAndFilter(&m_host.HostWindow(), request);
    if (!chosen || chosen->path.isEmpty())
        return;
    CompareWithChip(chosen->path, ImageFormats::fromFilter(chosen->filter));
}

void ChipOperations::CompareWithChip(const QString &path, ImageFormat format)
{
    ChipJobOutcome outcome;
    bool closing = false;
    {
        OperationScope scope(m_host);
        m_scope = &scope;
        ChipJobRequest request;
        request.operation = RequestFor(Operation::Verify);
        request.comparePath = path;
        request.compareFormat = format;
        m_comparedPath = path;
        outcome = m_job.run(request, *this);
        LogToRecord(outcome);
        m_comparedPath.clear();
        m_scope = nullptr;
        closing = scope.Closing();
        const ChipJobVerdict verdict = outcome.verdict();
        m_lastVerdict = verdict;
        const bool readFailed = verdict.step == Step::Comparison
                                && (verdict.kind == VerdictKind::Failed || verdict.kind == VerdictKind::Short);
        if (!closing && verdict.kind == VerdictKind::NotStarted) {
            scope.End();
            Tell(verdict.reason, Icon::Exclamation);
        } else if (!closing && readFailed) {
            PresentReadFailure(*outcome.operation, Translate(AgainstFailed), scope);
        }
    }
    // The scope is over: the editor may take the main window's place.
    if (closing) {
        m_host.FinishClosing();
        return;
    }
    if (outcome.comparison)
        ShowComparison(outcome.chipImage, *outcome.comparison, true);
    TellRecordWarnings();
}

// The result, and the offer to look at the chip's image in the editor. The
// image is kept beside the backups, so that an edit saved there lasts.
void ChipOperations::ShowComparison(const QByteArray &chip, const ChipComparison &comparison, bool offerEditor)
{
    const Icon icon = comparison.complete() ? Icon::Information : Icon::Exclamation;
    if (!offerEditor || !m_net.openInEditor) {
        Tell(comparison.report(), icon, Dialogs::Buttons::Ok, std::nullopt, true);
        return;
    }
    const QString question = comparison.report() + Translate(OpenInEditorQuestion);
    if (Tell(question, icon, Dialogs::Buttons::YesNo, Dialogs::Answer::No, true) != Dialogs::Answer::Yes)
        return;
    const QString chipName = m_net.chipName ? m_net.chipName() : QString();
    const BackupStore::Saved saved =
        BackupStore(m_net.folders.chipImages()).save(chipName, chip, QDateTime::currentDateTime());
    if (!saved.ok()) {
        Tell(Translate(ImageNotSaved).arg(saved.error), Icon::Exclamation);
        return;
    }
    const QString compared =
        m_net.openComparedInEditor ? SaveComparedImage(saved.path, ComparedImage(chip, comparison)) : QString();
    if (compared.isEmpty())
        m_net.openInEditor(saved.path);
    else
        m_net.openComparedInEditor(saved.path, compared);
}

// Only the chosen chip's backups are offered, newest first, with when each
// was taken and whether it holds an erased chip; the list opens on the last
// backup. A file that is not this chip's backup is refused before anything
// goes to the box. The backup read before the restore (when backups are on)
// is named as such, so that it is never the one offered first.
void ChipOperations::RestoreBackup()
{
    if (Running())
        return;
    const QString chip = m_net.chipName ? m_net.chipName() : QString();
    const BackupStore store(m_net.folders.backups());
    const QList<BackupStore::Entry> found = store.backupsOf(chip);
    if (found.isEmpty()) {
        Tell(QCoreApplication::translate("ChipOperations", "There is no backup of the %1 in\n%2").arg(chip, Native(store.folder())), Icon::Exclamation);
        return;
    }
    Dialogs::ListRequest request;
    request.title = QCoreApplication::translate("ChipOperations", "Restore backup");
    request.label = QCoreApplication::translate("ChipOperations", "Backups of the %1, newest first. The one you choose is programmed into the chip.")
                        .arg(chip);
    request.columns = QStringList{QCoreApplication::translate("ChipOperations", "Taken"), QCoreApplication::translate("ChipOperations", "Content"), QCoreApplication::translate("ChipOperations", "Taken before"), QCoreApplication::translate("ChipOperations", "File")};
    for (const BackupStore::Entry &entry : found)
        request.rows.append({entry.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), BackupContent(entry),
                             BackupBefore(entry.before), QFileInfo(entry.path).fileName()});
    request.current = BackupStore::lastBackupIndex(found);
    const std::optional<int> chosen = m_host.dialogs().chooseFromList(&m_host.HostWindow(), request);
    if (!chosen || *chosen < 0 || *chosen >= found.size())
        return;
    const QString path = found.at(*chosen).path;
    const QString refusal =
        BackupStore::refusal(path, chip, DeviceCatalogue::ImageSize(m_host.FamilyCode()));
    if (!refusal.isEmpty()) {
        Tell(refusal + QCoreApplication::translate("ChipOperations", "\n\nNothing was sent to the box."), Icon::Exclamation);
        return;
    }
    m_backupKind = BackupStore::Kind::BeforeRestore;
    m_restoring = path;
    Run(Operation::Program, path);
    m_restoring.clear();
    m_backupKind = BackupStore::Kind::BeforeWriting;
}

// The last word of a restore names the backup now in the chip.
void ChipOperations::PresentRestored(const ChipJobOutcome &outcome)
{
    const std::optional<BackupStore::Entry> entry = BackupStore::describe(m_restoring);
    const QString chip = m_net.chipName ? m_net.chipName() : QString();
    QString text =
        QCoreApplication::translate("ChipOperations", "The %1 was restored from the backup \"%2\".").arg(chip, QFileInfo(m_restoring).fileName());
    if (entry) {
        const QString taken = entry->taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString when = entry->before == BackupStore::Before::Unknown
                                 ? QCoreApplication::translate("ChipOperations", "Taken %1").arg(taken)
                                 : QCoreApplication::translate("ChipOperations", "Taken %1 before %2").arg(taken, BackupBefore(entry->before));
        text += QStringLiteral("\n\n%1; %2.").arg(when, BackupContent(*entry));
    }
    if (!outcome.backupPath.isEmpty())
        text += QCoreApplication::translate("ChipOperations", "\n\nWhat the chip held before is kept as \"%1\".").arg(QFileInfo(outcome.backupPath).fileName());
    Tell(text, Icon::Information);
}
