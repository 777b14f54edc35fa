/*
 * Carries out one chip operation at a time and turns every ending into an OperationOutcome. The
 * run first checks the request, then builds the protocol steps and the progress meter for this one
 * call and hands over to the body for the operation. Bodies leave early by throwing; a single
 * place catches that, fills in the outcome and has the port closed. The pointer to the protocol
 * steps doubles as the "running" mark, so stop requests and nested calls depend on it being set
 * and cleared in step with the run.
 */
#include "engine/operationengine.h"

#include "link/boxcommands.h"
#include "link/commport.h"
#include "link/devicecatalogue.h"
#include "engine/operationfailures.h"
#include "engine/progressmeter.h"
#include "engine/protocolsteps.h"
#include "link/serialerrortexts.h"
#include "link/serialfailure.h"

#include <QCoreApplication>

namespace {

using Kind = OperationOutcome::Kind;

// These macros only mark the text for translation; the lookup happens where the text is used and
// must name the same context, "OperationEngine", to find it.
constexpr char CancelledMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "%1 was cancelled; the box dropped the command.");
constexpr char InternalMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "Internal error: %1");
constexpr char UnknownSerialMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "Serial error %1");

// Exact, case-sensitive match: "X" or an empty string is no family code.
bool IsFamilyCode(const QString &code)
{
    return code == QLatin1String("x") || code == QLatin1String("y") || code == QLatin1String("t");
}

// READ and PROGRAM are absent here, so refusal() lets them through for a restricted family.
bool UsesRestrictedCommand(Operation operation)
{
    return operation == Operation::Verify || operation == Operation::ClearWpo || operation == Operation::BulkErase;
}

// Known codes are looked up under the "SerialErrors" context; a code without a text still reaches
// the user as its number.
QString SerialMessage(int code)
{
    if (const auto text = TextForSerialError(code))
        return QCoreApplication::translate("SerialErrors", text->text);
    return QCoreApplication::translate("OperationEngine", UnknownSerialMessage).arg(code);
}

} // namespace

const char *OperationName(Operation operation)
{
    switch (operation) {
    case Operation::Read: return "READ";
    case Operation::Program: return "PROGRAM";
    case Operation::Verify: return "VERIFY";
    case Operation::ClearWpo: return "CLEAR WPO";
    case Operation::BulkErase: return "BULK ERASE";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "";
}

void OperationEngine::preparePort(CommPort &port, int portNumber)
{
    port.SetPortNumber(portNumber);
    port.SetSettings(QString::fromLatin1(LineSettings));
    port.SetReceiveThreshold(0);
    port.SetReadLength(1);
    port.SetOutBufferSize(BufferSize);
    port.SetInBufferSize(BufferSize);
}

OperationEngine::OperationEngine(CommPort &port, Clock &clock)
    : m_port(port)
    , m_clock(clock)
{
}

OperationEngine::~OperationEngine() = default;

// Works on copies of the request and the outcome kept in members, so the bodies need no
// parameters. A request that is refused by refusal() still reaches finished().
OperationOutcome OperationEngine::run(const OperationRequest &request, OperationObserver &observer)
{
    if (running()) {
        // A nested call gets its own outcome and leaves the members alone, since they belong to
        // the operation under way; the observer is not told.
        OperationOutcome refused;
        refused.operation = request.operation;
        refused.kind = Kind::Refused;
        return refused;
    }
    m_request = request;
    m_outcome = OperationOutcome();
    m_outcome.operation = request.operation;
    m_outcome.imagePath = request.imagePath;
    if (const std::optional<QString> reason = refusal(request)) {
        m_outcome.kind = Kind::Refused;
        m_outcome.message = *reason;
    } else {
        m_observer = &observer;
        execute();
        m_observer = nullptr;
    }
    // The outcome moves to a local before finished() is called, so an observer that starts another
    // run from there cannot overwrite what this call returns.
    const OperationOutcome outcome = std::exchange(m_outcome, OperationOutcome{});
    observer.finished(outcome);
    return outcome;
}

// The family is checked first, so an unknown code gives the "no device" text whatever the
// operation. Static and without side effects on the engine, it can be asked before a run.
std::optional<QString> OperationEngine::refusal(const OperationRequest &request)
{
    if (!IsFamilyCode(request.familyCode))
        return QCoreApplication::translate("DeviceCatalogue", DeviceCatalogue::NoDeviceText);
    if (DeviceCatalogue::IsRestrictedFamily(request.familyCode) && UsesRestrictedCommand(request.operation))
        return QCoreApplication::translate("DeviceCatalogue", DeviceCatalogue::RestrictedFamilyText);
    return std::nullopt;
}

void OperationEngine::execute()
{
    ProtocolSteps steps(m_port, m_clock);
    // The flag is ignored because ProtocolSteps reports sent bytes only; received ones come
    // through the port's own tap.
    steps.SetWireTap([this](bool, char byte) { tap(WireRecord::Direction::Sent, byte); });
    // Every byte the port reads, at the time it reads it: the log is a
    // record of the line, not of what the protocol took.
    m_port.SetReceiveTap([this](const QByteArray &bytes) {
        for (const char byte : bytes)
            tap(WireRecord::Direction::Received, byte);
    });
    // From here until the reset at the end running() is true. The object lives on this stack
    // frame, so the pointer must not outlast it.
    m_steps = &steps;
    // Zero point for the wire log's times and for the elapsed time; it has to be set before the
    // first byte is sent.
    m_start = m_clock.Now();
    m_meter = std::make_unique<ProgressMeter>(m_request.operation, m_clock, *m_observer);
    m_stoppable = m_request.operation != Operation::ClearWpo && m_request.operation != Operation::BulkErase;
    m_outcome.imageSize = imageSize();
    m_format = m_request.imageFormat;
    runSortingFailures();
    m_port.Discard();
    // The tap captures this engine, while the port is only borrowed and may live on, so it is
    // taken off after each run.
    m_port.SetReceiveTap({});
    m_outcome.elapsed = m_clock.Now() - m_start;
    m_meter.reset();
    m_steps = nullptr;
}

// The one place that sorts every way out: a cancel or a failure before "c"
// has the box drop its command, and the port is closed whatever happened.
void OperationEngine::runSortingFailures()
{
    const QString name = QString::fromLatin1(OperationName(m_request.operation));
    try {
        runBody();
    } catch (const OperationCancelled &) {
        fail(Kind::Cancelled, QCoreApplication::translate("OperationEngine", CancelledMessage).arg(name));
        m_outcome.serialCode = dropCommand();
    } catch (const OperationStopped &) {
        fail(Kind::Stopped, stoppedMessage());
        dropCommand();
    } catch (const NoBoxAnswers &) {
        fail(Kind::NoBox, noBoxMessage());
        m_outcome.serialCode = dropCommand();
    } catch (const SerialFailure &failure) {
        // The port itself failed, so no "e" is sent on it and the failure's own code goes into the
        // outcome.
        m_port.Discard();
        fail(Kind::SerialFailure, SerialMessage(failure.code()));
        m_outcome.serialCode = failure.code();
    } catch (const FileFailure &failure) {
        fail(Kind::FileFailure, failure.message());
        m_outcome.serialCode = dropCommand();
    } catch (const std::exception &failure) {
        fail(Kind::InternalFailure, QCoreApplication::translate("OperationEngine", InternalMessage).arg(QString::fromLocal8Bit(failure.what())));
        m_outcome.serialCode = dropCommand();
    }
}

void OperationEngine::runBody()
{
    switch (m_request.operation) {
    case Operation::Read: readBody(); break;
    case Operation::Program: programBody(); break;
    case Operation::Verify: verifyBody(); break;
    case Operation::ClearWpo: commandBody(BoxCommand::ClearWpo); break;
    case Operation::BulkErase: commandBody(BoxCommand::BulkErase); break;
    }
}

// Clears the image so a failed operation hands out no partial data; counts and flags gathered so
// far stay for the front end.
void OperationEngine::fail(OperationOutcome::Kind kind, const QString &message)
{
    m_outcome.kind = kind;
    m_outcome.message = message;
    m_outcome.image.clear();
}

// Tells a box that waits for "c" to drop its command, then closes the port.
// Returns the serial error code of a failure on the way, 0 when none.
int OperationEngine::dropCommand()
{
    try {
        // True only between the preamble's command and "c". After NoBoxAnswers, or once the data
        // phase began, nothing is sent and the port is just closed.
        if (m_steps->AwaitingGo())
            m_steps->Abort();
        m_steps->ClosePort();
    } catch (const SerialFailure &failure) {
        m_port.Discard();
        return failure.code();
    }
    return 0;
}

bool OperationEngine::canStop() const
{
    return running() && m_stoppable;
}

// Sets a flag and returns; the operation ends later, when the receive loop or stopIfAsked() sees
// it.
void OperationEngine::requestStop()
{
    if (canStop())
        m_steps->RequestStop();
}

// Turns the flag into the exception that runSortingFailures() sorts as Stopped. Needs m_steps, so
// it may be called only during a run.
void OperationEngine::stopIfAsked()
{
    if (m_steps->StopRequested())
        throw OperationStopped();
}

void OperationEngine::tap(WireRecord::Direction direction, char byte)
{
    // The cast keeps bytes from 80h up positive where char is signed: FFh is logged as 255, not
    // -1.
    if (m_observer)
        m_observer->wire({m_clock.Now() - m_start, direction, quint8(byte)});
}

QString OperationEngine::noBoxMessage() const
{
    const QString port = m_portLabel.isEmpty() ? QCoreApplication::translate("OperationEngine", "the port") : m_portLabel;
    return QCoreApplication::translate("OperationEngine", "no box answers on %1 (DSR is off): is it connected and powered?")
        .arg(port);
}

qint64 OperationEngine::imageSize() const
{
    return DeviceCatalogue::ImageSize(m_request.familyCode);
}
