// The safety net of the chip operations: a backup of the chip before PROGRAM
// and BULK ERASE, a read-back after PROGRAM, the chip compared with a file,
// a backup programmed back, the wire log of each step, and the position of
// a verify mismatch.

#include "safety/backupstore.h"
#include "window/chipoperations.h"
#include "window/form3.h"
#include "safety/imagecomparison.h"
#include "formats/imageformat.h"
#include "engine/imagereader.h"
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
#include <QFile>

namespace {

using Icon = Dialogs::Icon;
using Kind = OperationOutcome::Kind;
using Ms = std::chrono::milliseconds;

constexpr char MismatchAt[] = "\n\nThe box reported the first difference at pass %1: offset %2.";
constexpr char BackupTitle[] = "READ (backup before %1)";
constexpr char BackupReadFailed[] = "%1 was not started: the backup read of the chip failed.";
constexpr char BackupNotSaved[] = "%1 was not started: the backup could not be saved.\n\n%2";
constexpr char ReadBackTitle[] = "VERIFY (reading the chip back)";
constexpr char ReadBackFailed[] = "The chip could not be read back after PROGRAM.";
constexpr char ReadBackMatches[] = "Verify after PROGRAM: the chip holds the programmed image (%1 bytes).";
constexpr char ReadBackDiffers[] = "Verify after PROGRAM found differences.\n\n%1";
constexpr char AgainstTitle[] = "VERIFY AGAINST FILE";
constexpr char AgainstFailed[] = "The chip could not be read for the comparison.";
constexpr char OpenInEditorQuestion[] = "\n\nOpen the chip's image in the memory editor?";
constexpr char ImageNotSaved[] = "The chip's image could not be saved for the editor.\n\n%1";
constexpr qint64 LargestComparedFile = 16 * 1024 * 1024;
constexpr char FileTooLarge[] = "The file \"%1\" is too large to be a chip image (%2 bytes).";
constexpr char FileUnreadable[] = "Cannot read the file \"%1\":\n%2";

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

OperationOutcome ChipOperations::RunStep(const OperationRequest &request, const QString &title)
{
    m_stepTitle = title;
    if (m_net.options && m_net.options().keepWireLog)
        m_log = std::make_unique<WireLogSession>(LogFolder(m_net.folders.logs()), title,
                                                 QDateTime::currentDateTime());
    const OperationOutcome outcome = m_engine.run(request, *this);
    if (m_log)
        TellLogFailure(std::exchange(m_log, nullptr)->finish());
    return outcome;
}

void ChipOperations::TellLogFailure(const QString &failure)
{
    if (!failure.isEmpty())
        Tell(failure, Icon::Exclamation);
}

void ChipOperations::progressed(const OperationProgress &progress)
{
    if (m_scope && m_scope->BusyWindow())
        m_scope->BusyWindow()->Progress()->showProgress(progress.done, progress.total, ToMs(progress.elapsed),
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

// The whole chip into memory. Anything short of every byte is no image of the
// chip: the user is told, with the lead saying what that stops.
std::optional<QByteArray> ChipOperations::ReadChip(const QString &title, const QString &failureLead,
                                                   OperationScope &scope)
{
    OperationRequest request = RequestFor(Operation::Read);
    request.readIntoMemory = true;
    m_readForCheck = true;
    const OperationOutcome outcome = RunStep(request, title);
    m_readForCheck = false;
    if (outcome.succeeded() && outcome.image.size() == outcome.imageSize)
        return outcome.image;
    if (scope.Closing())
        return std::nullopt;
    scope.End();
    const bool internal = outcome.kind == Kind::InternalFailure;
    const QString reason = outcome.message.isEmpty() ? QString() : QStringLiteral("\n\n") + outcome.message;
    Tell(failureLead + reason, internal ? Icon::Critical : Icon::Exclamation);
    if (outcome.serialCode != 0)
        m_host.SerialErrors(outcome.serialCode);
    return std::nullopt;
}

bool ChipOperations::BackupFirst(Operation operation, OperationScope &scope)
{
    const QString name = QString::fromLatin1(OperationName(operation));
    const std::optional<QByteArray> image =
        ReadChip(QString::fromLatin1(BackupTitle).arg(name), QString::fromLatin1(BackupReadFailed).arg(name), scope);
    if (!image)
        return false;
    const QString chip = m_net.chipName ? m_net.chipName() : QString();
    const BackupStore::Saved saved =
        BackupStore(m_net.folders.backups()).save(chip, *image, QDateTime::currentDateTime(), m_backupKind);
    if (saved.ok())
        return true;
    scope.End();
    Tell(QString::fromLatin1(BackupNotSaved).arg(name, saved.error), Icon::Exclamation);
    return false;
}

// The chip is read back and compared with the image the PROGRAM sent: the
// file's first bytes, FFh past its end.
void ChipOperations::VerifyAfterProgram(const OperationOutcome &programmed, OperationScope &scope)
{
    if (!m_net.options || !m_net.options().verifyAfterProgram)
        return;
    QByteArray sent;
    try {
        const ImageFormat format = chosenImageFormat(Operation::Program).value_or(ImageFormat::Raw);
        sent = ImageReader(programmed.imagePath, programmed.imageSize, format).Image();
    } catch (const std::exception &) {
        scope.End();
        Tell(QString::fromLatin1(FileUnreadable).arg(Native(programmed.imagePath), QStringLiteral("gone")),
             Icon::Exclamation);
        return;
    }
    const std::optional<QByteArray> chip =
        ReadChip(QString::fromLatin1(ReadBackTitle), QString::fromLatin1(ReadBackFailed), scope);
    if (!chip)
        return;
    const ImageComparison comparison(*chip, sent);
    if (comparison.count() == 0)
        Tell(QString::fromLatin1(ReadBackMatches).arg(chip->size()), Icon::Information);
    else
        Tell(QString::fromLatin1(ReadBackDiffers).arg(comparison.report()), Icon::Exclamation, Dialogs::Buttons::Ok,
             std::nullopt, true);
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
    const QString path = chosen->path;
    const ImageFormat format = ImageFormats::fromFilter(chosen->filter);
    if (format != ImageFormat::Raw) {
        if (const std::optional<QByteArray> image = LoadImage(path, format))
            CompareWithChip(*image);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestComparedFile) {
        const bool large = file.isOpen();
        Tell(large ? QString::fromLatin1(FileTooLarge).arg(Native(path)).arg(file.size())
                   : QString::fromLatin1(FileUnreadable).arg(Native(path), file.errorString()),
             Icon::Exclamation);
        return;
    }
    CompareWithChip(file.readAll());
}

void ChipOperations::CompareWithChip(const QByteArray &content)
{
    std::optional<QByteArray> chip;
    bool closing = false;
    {
        OperationScope scope(m_host);
        m_scope = &scope;
        chip = ReadChip(QString::fromLatin1(AgainstTitle), QString::fromLatin1(AgainstFailed), scope);
        m_scope = nullptr;
        closing = scope.Closing();
    }
    // The scope is over: the editor may take the main window's place.
    if (closing)
        m_host.FinishClosing();
    else if (chip)
        ShowComparison(*chip, content, true);
}

// The result, and the offer to look at the chip's image in the editor. The
// image is kept beside the backups, so that an edit saved there lasts.
void ChipOperations::ShowComparison(const QByteArray &chip, const QByteArray &file, bool offerEditor)
{
    const ImageComparison comparison(chip, file);
    const Icon icon = comparison.count() == 0 && comparison.uncompared() == 0 ? Icon::Information : Icon::Exclamation;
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
    if (!saved.ok())
        Tell(QString::fromLatin1(ImageNotSaved).arg(saved.error), Icon::Exclamation);
    else
        m_net.openInEditor(saved.path);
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
