// The safety net of the chip operations as the main window presents it: the
// backup before PROGRAM and BULK ERASE, the verify after PROGRAM, the chip
// compared with a file, a backup programmed back, the wire log of each step,
// and the position of a verify mismatch. The job does the work.

#include "safety/backupstore.h"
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
using JobKind = ChipJobOutcome::Kind;
using Ms = std::chrono::milliseconds;

constexpr char MismatchAt[] = "\n\nThe box reported the first difference at pass %1: offset %2.";
constexpr char BackupReadFailed[] = "%1 was not started: the backup read of the chip failed.";
constexpr char BackupNotSaved[] = "%1 was not started: the backup could not be saved.\n\n%2";
constexpr char ReadBackFailed[] = "The chip could not be read back after PROGRAM.";
constexpr char ReadBackMatches[] = "Verify after PROGRAM: the chip holds the programmed image (%1 bytes).";
constexpr char ReadBackDiffers[] = "Verify after PROGRAM found differences.\n\n%1";
constexpr char AgainstFailed[] = "The chip could not be read for the comparison.";
constexpr char OpenInEditorQuestion[] = "\n\nOpen the chip's image in the memory editor?";
constexpr char ImageNotSaved[] = "The chip's image could not be saved for the editor.\n\n%1";

constexpr char ComparedSuffix[] = "-compared.bin";

const QStringList ImageFilters{QStringLiteral("*.bin files (*.bin)"), QStringLiteral("*.hex files (*.hex)")};

Ms ToMs(Clock::Microseconds span)
{
    return std::chrono::duration_cast<Ms>(span);
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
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
    Tell(outcome.message + QString::fromLatin1(MismatchAt).arg(pass).arg(OffsetText(pass - 1)), Icon::Exclamation);
}

// The job's verdicts in the order its steps ran: a backup that stopped the
// operation, the operation's own outcome, then the verify after it.
void ChipOperations::PresentJob(const ChipJobOutcome &outcome, OperationScope &scope)
{
    const QString name = QString::fromLatin1(OperationName(outcome.requested));
    switch (outcome.kind) {
    case JobKind::NotStarted:
        if (!outcome.message.isEmpty()) {
            scope.End();
            Tell(outcome.message, Icon::Exclamation);
        }
        return;
    case JobKind::BackupFailed:
        PresentReadFailure(*outcome.backup, QString::fromLatin1(BackupReadFailed).arg(name), scope);
        return;
    case JobKind::BackupNotSaved:
        scope.End();
        Tell(QString::fromLatin1(BackupNotSaved).arg(name, outcome.message), Icon::Exclamation);
        return;
    default: break;
    }
    if (outcome.operation)
        Present(*outcome.operation, scope);
    if (!scope.Closing() && outcome.operation && outcome.operation->succeeded())
        PresentVerifyAfter(outcome, scope);
}

void ChipOperations::PresentVerifyAfter(const ChipJobOutcome &outcome, OperationScope &scope)
{
    if (outcome.verifyRan == VerifyAfter::Box) {
        Present(*outcome.verify, scope);
        return;
    }
    if (outcome.kind == JobKind::VerifyFailed && !outcome.verify) {
        scope.End();
        Tell(outcome.message, Icon::Exclamation);
        return;
    }
    if (outcome.verifyRan != VerifyAfter::ReadBack)
        return;
    if (!outcome.comparison) {
        PresentReadFailure(*outcome.verify, QString::fromLatin1(ReadBackFailed), scope);
        return;
    }
    if (outcome.comparison->matches())
        Tell(QString::fromLatin1(ReadBackMatches).arg(outcome.chipImage.size()), Icon::Information);
    else
        Tell(QString::fromLatin1(ReadBackDiffers).arg(outcome.comparison->report()), Icon::Exclamation,
             Dialogs::Buttons::Ok, std::nullopt, true);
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
    request.title = QStringLiteral("Verify against file");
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
        m_comparedPath.clear();
        m_scope = nullptr;
        closing = scope.Closing();
        if (!closing && outcome.kind == JobKind::NotStarted) {
            scope.End();
            Tell(outcome.message, Icon::Exclamation);
        } else if (!closing && outcome.kind == JobKind::CompareFailed) {
            PresentReadFailure(*outcome.operation, QString::fromLatin1(AgainstFailed), scope);
        }
    }
    // The scope is over: the editor may take the main window's place.
    if (closing)
        m_host.FinishClosing();
    else if (outcome.comparison)
        ShowComparison(outcome.chipImage, *outcome.comparison, true);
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
    const QString question = comparison.report() + QString::fromLatin1(OpenInEditorQuestion);
    if (Tell(question, icon, Dialogs::Buttons::YesNo, Dialogs::Answer::No, true) != Dialogs::Answer::Yes)
        return;
    const QString chipName = m_net.chipName ? m_net.chipName() : QString();
    const BackupStore::Saved saved =
        BackupStore(m_net.folders.chipImages()).save(chipName, chip, QDateTime::currentDateTime());
    if (!saved.ok()) {
        Tell(QString::fromLatin1(ImageNotSaved).arg(saved.error), Icon::Exclamation);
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
        Tell(Translate("There is no backup of the %1 in\n%2").arg(chip, Native(store.folder())), Icon::Exclamation);
        return;
    }
    Dialogs::ListRequest request;
    request.title = Translate("Restore backup");
    request.label = Translate("Backups of the %1, newest first. The one you choose is programmed into the chip.")
                        .arg(chip);
    request.columns = QStringList{Translate("Taken"), Translate("Content"), Translate("File")};
    for (const BackupStore::Entry &entry : found) {
        QString content = entry.erased ? Translate("all FFh (an erased chip)") : Translate("data");
        if (entry.kind == BackupStore::Kind::BeforeRestore)
            content += Translate(", read before a restore");
        request.rows.append({entry.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), content,
                             QFileInfo(entry.path).fileName()});
    }
    request.current = BackupStore::lastBackupIndex(found);
    const std::optional<int> chosen = m_host.dialogs().chooseFromList(&m_host.HostWindow(), request);
    if (!chosen || *chosen < 0 || *chosen >= found.size())
        return;
    const QString path = found.at(*chosen).path;
    const QString refusal =
        BackupStore::refusal(path, chip, DeviceCatalogue::ImageSize(m_host.FamilyCode()));
    if (!refusal.isEmpty()) {
        Tell(refusal + Translate("\n\nNothing was sent to the box."), Icon::Exclamation);
        return;
    }
    m_backupKind = BackupStore::Kind::BeforeRestore;
    Run(Operation::Program, path);
    m_backupKind = BackupStore::Kind::BeforeWriting;
}
