/*
 * Speaks the box's command protocol over the port, pacing it with fixed delays on the clock. A
 * command starts with the preamble; then either "c" opens the data phase or "e" drops the command,
 * and a flag remembers which commands still wait for that choice. Loops then receive or send the
 * data and report to the handlers given by the caller. Serial failures and stops leave as
 * exceptions, and closing the port is left to the caller.
 */
#include "engine/protocolsteps.h"

#include "link/boxcommands.h"
#include "link/clock.h"
#include "link/commport.h"
#include "engine/operationfailures.h"
#include "link/serialfailure.h"

ProtocolSteps::ProtocolSteps(CommPort &port, Clock &clock)
    : m_port(port)
    , m_clock(clock)
{
}

void ProtocolSteps::Wait(Milliseconds span)
{
    m_clock.Delay(float(span.count()));
}

void ProtocolSteps::Send(char byte)
{
    m_port.Write(QByteArray(1, byte));
    if (m_tap)
        m_tap(true, byte);
}

void ProtocolSteps::Preamble(const QString &familyCode, char command)
{
    m_port.Open();
    // A device without modem lines cannot tell; only a plain "off" stops here.
    if (m_port.DsrState() == std::optional<bool>(false))
        throw NoBoxAnswers();
    const QByteArray family = familyCode.toLatin1();
    m_port.Write(family);
    for (const char byte : family) {
        if (m_tap)
            m_tap(true, byte);
    }
    Wait(CommandWait);
    Send(command);
    // The other commands get no "c", so there is nothing to drop with "e" after them.
    m_awaitingGo = command == BoxCommand::Read || command == BoxCommand::Program || command == BoxCommand::Verify;
    Wait(CommandWait);
}

void ProtocolSteps::StartDataPhase(Milliseconds wait)
{
    // Anything before "c" would become the image's first bytes.
    m_port.ReadAll();
    // Baseline for ReceivedSinceGo(): with 3 bytes counted before "c" and 259 now, it gives 256.
    m_receivedAtGo = m_port.ReceivedCount();
    m_port.SetReadLength(1);
    m_port.SetReceiveThreshold(1);
    Send(BoxCommand::Go);
    m_awaitingGo = false;
    Wait(wait);
}

void ProtocolSteps::Abort()
{
    Send(BoxCommand::Abort);
    m_awaitingGo = false;
}

// The wait comes before the read, so each pass that sees a receive event costs 75 ms; 256 of them
// take 19.2 s.
ProtocolSteps::Pass ProtocolSteps::TakePass(qint64 index)
{
    Wait(PassWait);
    const QByteArray waiting = m_port.Read();
    if (waiting.isEmpty())
        return {index, BoxCommand::EmptyPass, false};
    return {index, waiting.at(0), true};
}

qint64 ProtocolSteps::ReceivedSinceGo() const
{
    return m_port.ReceivedCount() - m_receivedAtGo;
}

// The result can be below the number of passes, as passes without an event or with an empty buffer
// count no byte.
qint64 ProtocolSteps::ReceiveLoop(qint64 passes, const PassHandler &onPass, const StepHandler &afterPass)
{
    qint64 fromBox = 0;
    Wait(FirstPassWait);
    for (qint64 i = 1; i <= passes; ++i) {
        // Checked between passes only, so a pass under way is finished first.
        if (m_stopRequested)
            throw OperationStopped();
        m_port.SetReceiveThreshold(1);
        // Without a receive event the pass takes no byte and no time.
        if (m_port.LatestEvent() == CommPort::Event::Receive) {
            const Pass pass = TakePass(i);
            fromBox += pass.fromBox ? 1 : 0;
            if (!onPass(pass)) {
                if (afterPass)
                    afterPass(i);
                // An early end by the handler skips the hang-up check below, which is meant for
                // bytes that stayed away.
                return fromBox;
            }
        }
        m_port.SetReceiveThreshold(0);
        if (afterPass)
            afterPass(i);
    }
    // Bytes stopped coming: a hung-up line is a failure of the port, not a
    // box that sent less, however late its signal would come.
    if (fromBox < passes && m_port.HungUp())
        throw SerialFailure(SerialError::ReadFailed);
    return fromBox;
}

void ProtocolSteps::SendLoop(const QByteArray &image, const StepHandler &afterByte)
{
    qint64 sent = 0;
    for (const char byte : image) {
        Send(byte);
        Wait(ByteWait);
        if (afterByte)
            afterByte(++sent);
    }
}

// Split into 900 ms steps so progress can be told: 13 steps make 11.7 s, 26 make 23.4 s.
void ProtocolSteps::WaitProgramSteps(int steps, const StepHandler &afterStep)
{
    for (int step = 1; step <= steps; ++step) {
        Wait(ProgramStepWait);
        if (afterStep)
            afterStep(step);
    }
}

void ProtocolSteps::WaitAfterProgram256(const StepHandler &afterStep)
{
    WaitProgramSteps(ProgramSteps256, afterStep);
}

void ProtocolSteps::WaitAfterProgram512(const StepHandler &afterStep)
{
    WaitProgramSteps(ProgramSteps512, afterStep);
}

// Must choose as WaitAfterProgram() does, or the announced steps differ from those waited; any
// size but 256 gets 26.
int ProtocolSteps::ProgramStepsFor(qint64 imageSize)
{
    return imageSize == 256 ? ProgramSteps256 : ProgramSteps512;
}

void ProtocolSteps::WaitAfterProgram(qint64 imageSize, const StepHandler &afterStep)
{
    if (imageSize == 256)
        WaitAfterProgram256(afterStep);
    else
        WaitAfterProgram512(afterStep);
}

void ProtocolSteps::WaitCommandRun()
{
    Wait(CommandRunWait);
}

void ProtocolSteps::ClosePort()
{
    m_port.Close();
}
