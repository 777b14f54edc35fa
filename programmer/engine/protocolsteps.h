#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

class Clock;
class CommPort;

// The PC's side of the box's command protocol: the preamble, the start of the
// data phase, the receive and send loops and the fixed waits. Every wait is a
// Delay, so window and serial events are handled while the box works.
class ProtocolSteps
{
public:
    using Milliseconds = std::chrono::milliseconds;

    static constexpr Milliseconds CommandWait{10};
    static constexpr Milliseconds ReadGoWait{10};
    static constexpr Milliseconds ProgramGoWait{40};
    static constexpr Milliseconds FirstPassWait{200};
    static constexpr Milliseconds PassWait{75};
    static constexpr Milliseconds ByteWait{2};
    static constexpr Milliseconds ProgramStepWait{900};
    static constexpr int ProgramSteps256 = 13;
    static constexpr int ProgramSteps512 = 26;
    static constexpr Milliseconds CommandRunWait{500};

    // One receive pass that took a byte. A pass that found the receive flag
    // up but the buffer empty takes 20h, which did not come from the box.
    struct Pass
    {
        qint64 index = 0; // from 1
        char byte = 0;
        bool fromBox = false;
    };
    // Returns false to end the loop after this pass.
    using PassHandler = std::function<bool(const Pass &pass)>;
    // Told the count of passes, bytes or wait steps done so far.
    using StepHandler = std::function<void(qint64 done)>;
    // Told every byte that went onto the line (sent); the port tells the
    // received ones as it reads them.
    using WireTap = std::function<void(bool sent, char byte)>;

    ProtocolSteps(CommPort &port, Clock &clock);

    // Opens the port, sends the family code and the command, 10 ms after each.
    // Throws NoBoxAnswers, with nothing sent, when the device says DSR is off.
    void Preamble(const QString &familyCode, char command);
    // Drops whatever the box sent so far (it is no answer to the command),
    // then read length 1, receive threshold 1, "c", and the given wait.
    void StartDataPhase(Milliseconds wait);
    // Bytes that came from the box since "c", taken or not.
    qint64 ReceivedSinceGo() const;
    // Sends "e" in place of "c": the box drops the command.
    void Abort();
    // Waits 200 ms, then makes up to `passes` receive passes. Returns how
    // many bytes came from the box. Throws OperationStopped when asked to stop.
    // When fewer bytes came than passes were made, the device is asked
    // whether the line hung up: that throws SerialFailure, whichever of the
    // two the program noticed first.
    qint64 ReceiveLoop(qint64 passes, const PassHandler &onPass, const StepHandler &afterPass = {});
    // Sends each byte, 2 ms after each.
    void SendLoop(const QByteArray &image, const StepHandler &afterByte = {});
    void WaitAfterProgram256(const StepHandler &afterStep = {});
    void WaitAfterProgram512(const StepHandler &afterStep = {});
    // The wait that fits the image size.
    void WaitAfterProgram(qint64 imageSize, const StepHandler &afterStep = {});
    // The number of 900 ms steps of that wait.
    static int ProgramStepsFor(qint64 imageSize);
    // The box's time to carry out "w" or "b".
    void WaitCommandRun();
    void ClosePort();

    // Whether the box holds a read, program or verify command and waits for
    // "c" or "e".
    bool AwaitingGo() const { return m_awaitingGo; }
    // Asks a running receive loop to stop before its next pass.
    void RequestStop() { m_stopRequested = true; }
    bool StopRequested() const { return m_stopRequested; }
    void SetWireTap(WireTap tap) { m_tap = std::move(tap); }

private:
    void Wait(Milliseconds span);
    void Send(char byte);
    void WaitProgramSteps(int steps, const StepHandler &afterStep);
    Pass TakePass(qint64 index);

    CommPort &m_port;
    Clock &m_clock;
    bool m_stopRequested = false;
    bool m_awaitingGo = false;
    qint64 m_receivedAtGo = 0;
    WireTap m_tap;
};
