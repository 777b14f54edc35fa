/*
 * Supplies the serial steps from which an exchange with the box is put together. Preamble opens
 * the port and sends the family code and the command, StartDataPhase sends the go byte, and
 * ReceiveLoop or SendLoop then moves the data with a wait for each byte. m_awaitingGo is true from
 * a read or program command until go or abort has been sent.
 */
#include "protocolsteps.h"

#include "boxcommands.h"
#include "clock.h"
#include "commport.h"
#include "operationfailures.h"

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
}

void ProtocolSteps::Preamble(const QString &familyCode, char command)
{
    m_port.Open();
    m_port.Write(familyCode.toLatin1());
    Wait(CommandWait);
    Send(command);
    m_awaitingGo = command == BoxCommand::Read || command == BoxCommand::Program;
    Wait(CommandWait);
}

void ProtocolSteps::StartDataPhase(Milliseconds wait)
{
    // Both settings are made before the go byte leaves, so they already hold when the first byte
    // arrives.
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

ProtocolSteps::Pass ProtocolSteps::TakePass(qint64 index)
{
    Wait(PassWait);
    const QByteArray waiting = m_port.Read();
    // A pass that finds nothing still reaches the handler with its index and a filler value, but
    // does not count as a byte from the box.
    if (waiting.isEmpty())
        return {index, BoxCommand::EmptyPass, false};
    return {index, waiting.at(0), true};
}

qint64 ProtocolSteps::ReceiveLoop(qint64 passes, const PassHandler &onPass)
{
    qint64 fromBox = 0;
    Wait(FirstPassWait);
    for (qint64 i = 1; i <= passes; ++i) {
        // Tested once before each pass, so a stop takes effect between bytes. The exception leaves
        // the port open for the caller to deal with.
        if (m_stopRequested)
            throw OperationStopped();
        m_port.SetReceiveThreshold(1);
        // Without a receive event the pass takes no byte and no time.
        if (m_port.LatestEvent() == CommPort::Event::Receive) {
            const Pass pass = TakePass(i);
            fromBox += pass.fromBox ? 1 : 0;
            // The handler can end the loop early; the byte of this pass is already counted.
            if (!onPass(pass))
                break;
        }
        m_port.SetReceiveThreshold(0);
    }
    return fromBox;
}

void ProtocolSteps::SendLoop(const QByteArray &image)
{
    for (const char byte : image) {
        Send(byte);
        Wait(ByteWait);
    }
}

void ProtocolSteps::WaitAfterProgram256()
{
    for (int step = 0; step < ProgramSteps256; ++step)
        Wait(ProgramStepWait);
}

void ProtocolSteps::WaitAfterProgram512()
{
    for (int step = 0; step < ProgramSteps512; ++step)
        Wait(ProgramStepWait);
}

void ProtocolSteps::WaitAfterProgram(qint64 imageSize)
{
    // Any size other than 256 gets the waits for 512.
    if (imageSize == 256)
        WaitAfterProgram256();
    else
        WaitAfterProgram512();
}

void ProtocolSteps::WaitCommandRun()
{
    Wait(CommandRunWait);
}

void ProtocolSteps::ClosePort()
{
    m_port.Close();
}
