/*
 * Turns a button press into one engine run, and the engine's callbacks into windows and dialogs.
 * Each button method hands its operation to Run, which opens an OperationScope and blocks in the
 * engine until an outcome comes back. Meanwhile the engine asks for a file, reports its phases and
 * puts questions through the observer methods. m_scope points at the scope only while the engine
 * runs, so the methods that use it test it first. Afterwards Present picks the message and the
 * scope gives the main window back.
 */
#include "chipoperations.h"

#include "form3.h"
#include "global.h"
#include "operationhost.h"
#include "operationscope.h"

#include <QWidget>

namespace {

using Icon = Dialogs::Icon;
using Kind = OperationOutcome::Kind;

constexpr char RestartMessage[] = "ERROR. RESTART PROGRAM";

const QStringList ImageFilters{QStringLiteral("*.bin files (*.bin)"), QStringLiteral("*.hex files (*.hex)")};

} // namespace

ChipOperations::ChipOperations(OperationHost &host)
    : m_host(host)
    , m_engine(host.MSComm1(), host.clock())
{
}

void ChipOperations::Read()
{
    Run(Operation::Read);
}

void ChipOperations::Program()
{
    Run(Operation::Program);
}

void ChipOperations::Verify()
{
    Run(Operation::Verify);
}

void ChipOperations::ClearWpo()
{
    Run(Operation::ClearWpo);
}

void ChipOperations::BulkErase()
{
    Run(Operation::BulkErase);
}

void ChipOperations::Run(Operation operation)
{
    // The engine's waits let other events in, so a second call can arrive here during a run; it
    // would use the same engine and overwrite m_scope.
    if (Running())
        return;
    OperationScope scope(m_host);
    m_scope = &scope;
    OperationRequest request;
    request.operation = operation;
    request.familyCode = m_host.FamilyCode();
    const OperationOutcome outcome = m_engine.run(request, *this);
    // From here on CloseWhenDone returns without effect, so the closing flag read next is final,
    // even if a message box below lets more events in.
    m_scope = nullptr;
    const bool closing = scope.Closing();
    if (!closing)
        Present(outcome, scope);
    // PresentFailure may have ended the scope already. End can run again, as it shows the main
    // window only when that is hidden and drops the busy window only when there is one.
    scope.End();
    if (closing)
        m_host.FinishClosing();
}

// Verdicts show while the busy window is still up; failures once the main
// window is back. Every way out leaves the port closed and the main window shown.
void ChipOperations::Present(const OperationOutcome &outcome, OperationScope &scope)
{
    switch (outcome.kind) {
    case Kind::Success:
        if (outcome.operation == Operation::Verify)
            Tell(outcome.message, Icon::Information);
        break;
    case Kind::Mismatch:
    case Kind::SilentBox: Tell(outcome.message, Icon::Exclamation); break;
    case Kind::Incomplete: // the user turned the image down
    case Kind::Cancelled:
        // An operation the user gave up needs no message of its own; only a serial error that came
        // with it is shown.
        if (outcome.serialCode != 0)
            PresentFailure(outcome, scope);
        break;
    default: PresentFailure(outcome, scope); break;
    }
}

void ChipOperations::PresentFailure(const OperationOutcome &outcome, OperationScope &scope)
{
    // Ending the scope first brings the main window back, so that Tell finds it visible and can
    // use it as the parent.
    scope.End();
    if (outcome.kind == Kind::Stopped || outcome.kind == Kind::FileFailure || outcome.kind == Kind::Refused)
        Tell(outcome.message, Icon::Exclamation);
    else if (outcome.kind == Kind::InternalFailure)
        Tell(QString::fromLatin1(RestartMessage), Icon::Critical);
    // Checked apart from the kind: a failure can show its own message and then the serial error,
    // or the serial error alone.
    if (outcome.serialCode != 0)
        m_host.SerialErrors(outcome.serialCode);
}

std::optional<QString> ChipOperations::chooseImageFile(Operation operation)
{
    const bool save = operation == Operation::Read;
    Dialogs::FileRequest request;
    request.mode = save ? Dialogs::FileRequest::Mode::Save : Dialogs::FileRequest::Mode::Open;
    request.title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    request.filters = ImageFilters;
    request.defaultSuffix = QStringLiteral("bin");
    request.mustExist = !save;
    return m_host.dialogs().chooseFile(&m_host.HostWindow(), request);
}

void ChipOperations::dataPhaseStarted(Operation)
{
    if (m_scope)
        m_scope->ShowBusy([this] { OnBusyClosed(); });
}

void ChipOperations::commandWaitOver(Operation)
{
    if (m_scope)
        m_scope->RestoreWindows();
}

// The incomplete read may replace the user's file: the safe answer is No.
// The size warning comes once the box takes the image, when only OK is left.
bool ChipOperations::answer(const OperationQuestion &question)
{
    if (!question.canDecline) {
        Tell(question.text, Icon::Exclamation);
        return true;
    }
    return Tell(question.text, Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::No) == Dialogs::Answer::Yes;
}

void ChipOperations::OnBusyClosed()
{
    // Closing the busy window is only a request. If the engine cannot stop at this point, the
    // window stays and asks for patience.
    if (m_engine.canStop())
        m_engine.requestStop();
    else if (m_scope && m_scope->BusyWindow())
        m_scope->BusyWindow()->ShowPleaseWait();
}

void ChipOperations::CloseWhenDone()
{
    if (!m_scope)
        return;
    // The stop is requested even where the engine cannot take it now; the closing mark then keeps
    // Run from presenting the outcome and makes it call FinishClosing.
    m_engine.requestStop();
    m_scope->SetClosing();
    if (!m_engine.canStop() && m_scope->BusyWindow())
        m_scope->BusyWindow()->ShowPleaseWait();
}

Dialogs::Answer ChipOperations::Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons,
                                     std::optional<Dialogs::Answer> safeAnswer)
{
    QWidget &window = m_host.HostWindow();
    // During the data phase the main window is hidden, so the message goes without a parent
    // instead of hanging on an invisible one.
    QWidget *parent = window.isVisible() ? &window : nullptr;
    Dialogs::Message message;
    message.title = QString::fromLatin1(Global::ProgramTitle);
    message.text = text;
    message.icon = icon;
    message.buttons = buttons;
    message.defaultAnswer = safeAnswer;
    return m_host.dialogs().message(parent, message);
}
