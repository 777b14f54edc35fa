/*
 * Turns each of the five chip commands into one job and its result into messages. The public
 * commands all end in Run, which puts an OperationScope on its stack, builds the request and hands
 * this object to the job as its observer. While the job runs it calls back here for the file, the
 * format, answers to questions and the busy window. m_scope points at the scope only for that
 * time, so the callbacks that use it test it first. Afterwards Run logs the outcome, presents it
 * unless the window is closing, and ends the scope.
 */
#include "window/chipoperations.h"

#include "window/form3.h"
#include "formats/imageformat.h"
#include "frame/global.h"
#include "link/commport.h"
#include "link/portnames.h"
#include "production/operationrecord.h"
#include "window/operationhost.h"
#include "window/operationscope.h"
#include "window/wirelogsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QWidget>

namespace {

using Icon = Dialogs::Icon;
using Kind = OperationOutcome::Kind;

// Only marked for translation here; PresentFailure looks the translation up when it shows the
// text, so the context string must match there.
constexpr char RestartMessage[] = QT_TRANSLATE_NOOP("ChipOperations", "ERROR. RESTART PROGRAM");

// Why the busy window offers no Stop.
const char *WhyNotStoppable(Operation operation)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new operation that needs a reason here.
    switch (operation) {
    case Operation::Program:
        return QT_TRANSLATE_NOOP("ChipOperations",
                                 "PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written "
                                 "would hold neither the old image nor the new one.");
    case Operation::ClearWpo:
        return QT_TRANSLATE_NOOP("ChipOperations", "CLEAR WPO cannot be stopped: the box carries the command out by itself.");
    case Operation::BulkErase:
        return QT_TRANSLATE_NOOP("ChipOperations", "BULK ERASE cannot be stopped: the box erases the EEPROM by itself.");
    case Operation::Read:
    case Operation::Verify: break;
    }
    return "";
}

// The two raw filters first, then the text formats, used only when picked.
QStringList ImageFilters()
{
    // The picked entry comes back as text and ImageFormats::fromFilter derives the format from it,
    // so the last two entries use that class's own constants.
    return {QCoreApplication::translate("ChipOperations", "*.bin files (*.bin)"),
            QCoreApplication::translate("ChipOperations", "*.hex files (*.hex)"), ImageFormats::IntelHexFilter,
            ImageFormats::SRecordFilter};
}

} // namespace

// Members are built in declaration order, so m_engine must stay declared before m_job, which takes
// it by reference.
ChipOperations::ChipOperations(OperationHost &host)
    : m_host(host)
    , m_engine(host.MSComm1(), host.clock())
    , m_job(m_engine, host.clock())
{
}

// Defined here because the header only forward-declares the types held by its unique_ptr members,
// and deleting them needs the full types.
ChipOperations::~ChipOperations() = default;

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

void ChipOperations::Run(Operation operation, const QString &imagePath)
{
    // The job's waits let other events in, so a second command can arrive while one runs; it is
    // dropped, not queued.
    if (Running())
        return;
    OperationScope scope(m_host);
    m_scope = &scope;
    // The engine names the port in what it says about the port itself.
    m_engine.setPortLabel(PortNames::DeviceFor(m_host.MSComm1().PortNumber(), *Global::Settings()));
    ChipJobRequest request;
    request.operation = RequestFor(operation, imagePath);
    // An empty std::function throws when called, so options is tested first; without it no backup
    // folder is set.
    if (m_net.options && m_net.options().backupBeforeWriting)
        request.backupFolder = m_net.folders.backups();
    request.backupKind = m_backupKind;
    request.verify = operation == Operation::Program ? VerifyMode() : VerifyAfter::None;
    const ChipJobOutcome outcome = m_job.run(request, *this);
    // Must come before m_chosen is reset: the log takes the image format from the chosen filter.
    LogToRecord(outcome);
    if (!scope.Closing())
        PresentJob(outcome, scope);
    // Closing is asked again because CloseWhenDone can still take effect while PresentJob runs.
    if (!scope.Closing() && !m_restoring.isEmpty() && outcome.succeeded())
        PresentRestored(outcome);
    // Cleared before TellRecordWarnings, which shows nothing as long as a scope is set.
    m_scope = nullptr;
    m_chosen.reset();
    const bool closing = scope.Closing();
    // The destructor calls End once more when Run returns, even after FinishClosing, so the host
    // must still exist then.
    scope.End();
    if (closing)
        m_host.FinishClosing();
    else
        TellRecordWarnings();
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
    case Kind::Mismatch: PresentMismatch(outcome); break;
    case Kind::SilentBox: Tell(outcome.message, Icon::Exclamation); break;
    case Kind::Incomplete: // the user turned the image down
    case Kind::Cancelled:
        // Without a serial error these endings pass silently; with one, the port's message still
        // has to be shown.
        if (outcome.serialCode != 0)
            PresentFailure(outcome, scope);
        break;
    default: PresentFailure(outcome, scope); break;
    }
}

void ChipOperations::PresentFailure(const OperationOutcome &outcome, OperationScope &scope)
{
    // Ending the scope first discards the port and brings the main window back, so the messages
    // below have a visible parent.
    scope.End();
    if (outcome.kind == Kind::Stopped || outcome.kind == Kind::FileFailure || outcome.kind == Kind::Refused
        || outcome.kind == Kind::NoBox || outcome.kind == Kind::ExtraBytes)
        Tell(outcome.message, Icon::Exclamation);
    else if (outcome.kind == Kind::InternalFailure)
        Tell(QCoreApplication::translate("ChipOperations", RestartMessage), Icon::Critical);
    // Independent of the kind: a NoBox outcome with a nonzero code gives two messages, its own
    // text and then the port's.
    if (outcome.serialCode != 0)
        m_host.SerialErrors(outcome.serialCode);
}

Dialogs::FileRequest ChipOperations::ImageFileRequest(Operation operation)
{
    // READ writes the file, so it gets a Save dialog that accepts a new name; the other operations
    // open a file that must exist.
    const bool save = operation == Operation::Read;
    Dialogs::FileRequest request;
    request.mode = save ? Dialogs::FileRequest::Mode::Save : Dialogs::FileRequest::Mode::Open;
    request.title = save ? QCoreApplication::translate("ChipOperations", "Save As")
                          : QCoreApplication::translate("ChipOperations", "Open");
    request.filters = ImageFilters();
    request.defaultSuffix = QStringLiteral("bin");
    request.mustExist = !save;
    return request;
}

std::optional<QString> ChipOperations::chooseImageFile(Operation operation)
{
    // Kept as a member because the filter is needed after the path has been returned, by
    // chosenImageFormat and by the log; Run clears it.
    m_chosen = m_host.dialogs().chooseFileAndFilter(&m_host.HostWindow(), ImageFileRequest(operation));
    if (!m_chosen)
        return std::nullopt;
    return m_chosen->path;
}

// A text format only when the user picked its filter; every other filter means raw.
std::optional<ImageFormat> ChipOperations::chosenImageFormat(Operation)
{
    if (!m_chosen)
        return std::nullopt;
    return ImageFormats::fromFilter(m_chosen->filter);
}

void ChipOperations::dataPhaseStarted(Operation operation)
{
    if (!m_scope)
        return;
    // Does nothing when the busy window is already up or the scope is closing, so BusyWindow can
    // be null afterwards. A later step of the same job only changes the texts.
    m_scope->ShowBusy([this] { OnBusyClosed(); });
    if (Form3 *busy = m_scope->BusyWindow())
        busy->SetOperation(m_stepTitle, m_engine.canStop(), QCoreApplication::translate("ChipOperations", WhyNotStoppable(operation)));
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
    // A comparison involves a file the question does not name, so its path goes in front of the
    // text.
    if (!question.canDecline && !m_comparedPath.isEmpty()) {
        Tell(QStringLiteral("%1:\n%2").arg(QDir::toNativeSeparators(m_comparedPath), question.text), Icon::Exclamation);
        return true;
    }
    if (!question.canDecline) {
        Tell(question.text, Icon::Exclamation);
        return true;
    }
    return Tell(question.text, Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::No) == Dialogs::Answer::Yes;
}

void ChipOperations::OnBusyClosed()
{
    // Either way the busy window stays: a stop is only requested, and the window goes when the
    // scope restores the windows.
    if (m_job.canStop())
        m_job.requestStop();
    else if (m_scope && m_scope->BusyWindow())
        m_scope->BusyWindow()->ShowPleaseWait();
}

void ChipOperations::CloseWhenDone()
{
    if (!m_scope)
        return;
    // Requested without asking canStop, unlike in OnBusyClosed, so that a command still waiting to
    // start is reached too.
    m_job.requestStop();
    // From here Run shows no more outcome messages and finishes by closing the host; a busy window
    // not yet open will not open.
    m_scope->SetClosing();
    if (!m_engine.canStop() && m_scope->BusyWindow())
        m_scope->BusyWindow()->ShowPleaseWait();
}

Dialogs::Answer ChipOperations::Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons,
                                     std::optional<Dialogs::Answer> safeAnswer, bool table)
{
    QWidget &window = m_host.HostWindow();
    // While the busy window stands in, the main window is hidden and the message gets no parent.
    QWidget *parent = window.isVisible() ? &window : nullptr;
    Dialogs::Message message;
    message.title = QString::fromLatin1(Global::ProgramTitle);
    message.text = text;
    message.icon = icon;
    message.buttons = buttons;
    message.defaultAnswer = safeAnswer;
    message.fixedPitch = table;
    return m_host.dialogs().message(parent, message);
}
