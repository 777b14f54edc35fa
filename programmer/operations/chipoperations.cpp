#include "chipoperations.h"

#include "boxcommands.h"
#include "devicecatalogue.h"
#include "form3.h"
#include "global.h"
#include "imagereader.h"
#include "imagewriter.h"
#include "operationfailures.h"
#include "operationscope.h"
#include "protocolsteps.h"
#include "serialfailure.h"
#include "veltra.h"

#include <QDir>

namespace {

using Icon = Dialogs::Icon;

constexpr char RestartMessage[] = "ERROR. RESTART PROGRAM";
constexpr char VerifyOkMessage[] = "Verify OK";
constexpr char VerifyErrorMessage[] = "Verify ERROR";
constexpr char SizeWarning[] = "Warning: uploading buffer size <> %1 bytes!";
constexpr char VerifySilentMessage[] =
    "The box did not answer the verify, so the chip was not checked.\n"
    "Check the cable, the adapter and the power supply of the box.";
constexpr char ReadSilentMessage[] = "The box did not answer: none of the %1 bytes came.\n"
                                     "The file \"%2\" was not written.";
constexpr char ReadIncompleteQuestion[] = "Only %1 of the %2 bytes came from the box; the rest of the image "
                                          "is not the chip's.\n\nSave this incomplete image to \"%3\" all the same?";
constexpr char StoppedMessage[] = "%1 was stopped before the box had finished. No file was changed.";

const QStringList ImageFilters{QStringLiteral("*.bin files (*.bin)"), QStringLiteral("*.hex files (*.hex)")};

} // namespace

ChipOperations::ChipOperations(Veltra &mainWindow)
    : m_main(mainWindow)
{
}

void ChipOperations::Read()
{
    Run("READ", [this](ProtocolSteps &steps, OperationScope &scope) { ReadBody(steps, scope); });
}

void ChipOperations::Program()
{
    Run("PROGRAM", [this](ProtocolSteps &steps, OperationScope &scope) { ProgramBody(steps, scope); });
}

void ChipOperations::Verify()
{
    Run("VERIFY", [this](ProtocolSteps &steps, OperationScope &scope) { VerifyBody(steps, scope); });
}

void ChipOperations::ClearWpo()
{
    Run("CLEAR WPO", [this](ProtocolSteps &steps, OperationScope &scope) {
        CommandBody(BoxCommand::ClearWpo, steps, scope);
    });
}

void ChipOperations::BulkErase()
{
    Run("BULK ERASE", [this](ProtocolSteps &steps, OperationScope &scope) {
        CommandBody(BoxCommand::BulkErase, steps, scope);
    });
}

// The failure path: a cancelled dialog drops the command without a word, an
// internal failure asks for a restart, a serial failure goes to the port
// menu's messages, a file failure names the file. Every way out leaves the
// port closed and the main window shown.
void ChipOperations::Run(const char *name, const Body &body)
{
    if (Running())
        return;
    ProtocolSteps steps(m_main.MSComm1(), m_main.clock());
    OperationScope scope(m_main);
    m_steps = &steps;
    int serialCode = 0;
    try {
        body(steps, scope);
    } catch (const OperationCancelled &) {
        serialCode = DropCommand(steps);
    } catch (const OperationStopped &) {
        EndWith(scope, QString::fromLatin1(StoppedMessage).arg(QLatin1String(name)), Icon::Exclamation);
    } catch (const SerialFailure &failure) {
        serialCode = failure.code();
    } catch (const FileFailure &failure) {
        serialCode = DropCommand(steps);
        EndWith(scope, failure.message(), Icon::Exclamation);
    } catch (const std::exception &) {
        serialCode = DropCommand(steps);
        EndWith(scope, QString::fromLatin1(RestartMessage), Icon::Critical);
    }
    m_steps = nullptr;
    scope.End();
    if (serialCode != 0)
        m_main.SerialErrors(serialCode);
}

void ChipOperations::EndWith(OperationScope &scope, const QString &text, Dialogs::Icon icon)
{
    scope.End();
    Tell(text, icon);
}

// Tells a box that waits for "c" to drop its command, then closes the port.
// Returns the serial error code of a failure on the way, 0 when none.
int ChipOperations::DropCommand(ProtocolSteps &steps)
{
    try {
        if (steps.AwaitingGo())
            steps.Abort();
        steps.ClosePort();
    } catch (const SerialFailure &failure) {
        return failure.code();
    }
    return 0;
}

void ChipOperations::ReadBody(ProtocolSteps &steps, OperationScope &scope)
{
    const qint64 size = ImageSize();
    steps.Preamble(m_main.FamilyCode(), BoxCommand::Read);
    const QString path = ChooseImageFile(Dialogs::FileRequest::Mode::Save);
    ImageWriter image(path);
    image.Open();
    steps.StartDataPhase(ProtocolSteps::ReadGoWait);
    scope.ShowBusy([this] { RequestStop(); });
    const qint64 fromBox = steps.ReceiveLoop(size, [&image](const ProtocolSteps::Pass &pass) {
        image.WriteAt(pass.index - 1, pass.byte);
        return true;
    });
    steps.ClosePort();
    if (fromBox == size || KeepIncompleteRead(fromBox, size, path))
        image.Commit();
}

// A read that took fewer bytes than the chip holds is no image of the chip:
// the user decides whether it may replace the file.
bool ChipOperations::KeepIncompleteRead(qint64 fromBox, qint64 size, const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    if (fromBox == 0) {
        Tell(QString::fromLatin1(ReadSilentMessage).arg(size).arg(name), Icon::Exclamation);
        return false;
    }
    const QString question = QString::fromLatin1(ReadIncompleteQuestion).arg(fromBox).arg(size).arg(name);
    return Tell(question, Icon::Question, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

void ChipOperations::ProgramBody(ProtocolSteps &steps, OperationScope &scope)
{
    const qint64 size = ImageSize();
    steps.Preamble(m_main.FamilyCode(), BoxCommand::Program);
    const QString path = ChooseImageFile(Dialogs::FileRequest::Mode::Open);
    const ImageReader image(path, size);
    steps.StartDataPhase(ProtocolSteps::ProgramGoWait);
    scope.ShowBusy([this, &scope] { PleaseWait(scope); });
    if (image.FileSize() != size)
        Tell(QString::fromLatin1(SizeWarning).arg(size), Icon::Exclamation);
    steps.SendLoop(image.Image());
    steps.WaitAfterProgram(size);
    steps.ClosePort();
}

void ChipOperations::VerifyBody(ProtocolSteps &steps, OperationScope &scope)
{
    bool mismatch = false;
    steps.Preamble(m_main.FamilyCode(), BoxCommand::Verify);
    steps.StartDataPhase(ProtocolSteps::ReadGoWait);
    scope.ShowBusy([this] { RequestStop(); });
    const qint64 answers = steps.ReceiveLoop(ImageSize(), [&mismatch](const ProtocolSteps::Pass &pass) {
        mismatch = pass.byte == BoxCommand::Mismatch;
        return !mismatch;
    });
    steps.ClosePort();
    if (mismatch)
        Tell(QString::fromLatin1(VerifyErrorMessage), Icon::Exclamation);
    else if (answers == 0)
        Tell(QString::fromLatin1(VerifySilentMessage), Icon::Exclamation);
    else
        Tell(QString::fromLatin1(VerifyOkMessage), Icon::Information);
}

void ChipOperations::CommandBody(char command, ProtocolSteps &steps, OperationScope &scope)
{
    steps.Preamble(m_main.FamilyCode(), command);
    scope.ShowBusy([this, &scope] { PleaseWait(scope); });
    steps.WaitCommandRun();
    scope.RestoreWindows();
    steps.ClosePort();
}

QString ChipOperations::ChooseImageFile(Dialogs::FileRequest::Mode mode)
{
    Dialogs::FileRequest request;
    request.mode = mode;
    request.title = mode == Dialogs::FileRequest::Mode::Save ? QStringLiteral("Save As") : QStringLiteral("Open");
    request.filters = ImageFilters;
    request.defaultSuffix = QStringLiteral("bin");
    request.mustExist = mode == Dialogs::FileRequest::Mode::Open;
    const std::optional<QString> path = m_main.dialogs().chooseFile(&m_main, request);
    if (!path || path->isEmpty())
        throw OperationCancelled();
    return *path;
}

void ChipOperations::RequestStop()
{
    if (m_steps)
        m_steps->RequestStop();
}

void ChipOperations::PleaseWait(OperationScope &scope)
{
    if (scope.BusyWindow())
        scope.BusyWindow()->ShowPleaseWait();
}

Dialogs::Answer ChipOperations::Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons)
{
    QWidget *parent = m_main.isVisible() ? static_cast<QWidget *>(&m_main) : nullptr;
    return m_main.dialogs().message(parent, {QString::fromLatin1(Global::ProgramTitle), text, icon, buttons});
}

qint64 ChipOperations::ImageSize() const
{
    return DeviceCatalogue::ImageSize(m_main.FamilyCode());
}
