#pragma once

#include "engine/operationobserver.h"
#include "engine/operationoutcome.h"
#include "engine/operationrequest.h"

#include <QString>
#include <functional>
#include <memory>

class Clock;
class CommPort;
class ImageWriter;
class ProgressMeter;
class ProtocolSteps;

// Runs the chip operations against whatever device stands behind the port,
// on the given clock, and reports through an observer. It knows no window:
// front ends choose files, answer questions and present the outcome. Every
// way out leaves the port closed and the box not waiting for "c".
class OperationEngine
{
public:
    // The line as the box needs it.
    static constexpr char LineSettings[] = "9600,N,8,1";
    static constexpr qint64 BufferSize = 512;

    // Sets a closed port to the number, the line settings, threshold 0, read
    // length 1 and the buffer sizes, as the port test of the main window does.
    static void preparePort(CommPort &port, int portNumber);

    OperationEngine(CommPort &port, Clock &clock);
    ~OperationEngine();
    OperationEngine(const OperationEngine &) = delete;
    OperationEngine &operator=(const OperationEngine &) = delete;

    // How the front end names the port to the user ("/dev/ttyUSB0", "COM3"),
    // for the messages that are about the port itself.
    void setPortLabel(const QString &label) { m_portLabel = label; }

    // Runs one operation to its end. A second call while one runs (from
    // inside its waits) is refused.
    OperationOutcome run(const OperationRequest &request, OperationObserver &observer);
    bool running() const { return m_steps != nullptr; }
    // Whether a stop asked now is honoured: before "c" of READ, PROGRAM and
    // VERIFY (the box drops the command) and during the passes of READ and
    // VERIFY. PROGRAM once the data goes, CLEAR WPO and BULK ERASE run to
    // their end: the box must not be left half-way.
    bool canStop() const;
    // Asks the running operation to stop where it safely can; does nothing
    // when canStop() is false.
    void requestStop();
    // Why the request cannot be carried out (no chip, a family the command
    // does not support); nothing when it can.
    static std::optional<QString> refusal(const OperationRequest &request);
    // The notices about PROGRAM's file, for a job that tells them before the
    // command begins: its size differs from the chip's, a text file's gaps.
    static OperationQuestion sizeQuestion(const QString &path, qint64 fileSize, qint64 imageSize, bool canDecline);
    static OperationQuestion fileWarningsQuestion(const QString &path, const QStringList &warnings, qint64 imageSize);

private:
    void execute();
    void runSortingFailures();
    void runBody();
    void readBody();
    void programBody();
    void verifyBody();
    void commandBody(char command);
    void keepReadImage(qint64 fromBox, ImageWriter &image);
    qint64 bytesBeyondChip();
    QString extraBytesMessage(qint64 extra) const;
    QString noBoxMessage() const;
    QString imagePath();
    std::function<void(qint64)> passReport(qint64 passes);
    void stopIfAsked();
    void askSizeQuestion(qint64 fileSize, bool canDecline);
    void tellFileWarnings(const QStringList &warnings);
    void startData(std::chrono::milliseconds goWait, qint64 total, Clock::Microseconds planned);
    void fail(OperationOutcome::Kind kind, const QString &message);
    QString stoppedMessage() const;
    int dropCommand();
    void tap(WireRecord::Direction direction, char byte);
    qint64 imageSize() const;

    CommPort &m_port;
    Clock &m_clock;
    ProtocolSteps *m_steps = nullptr;
    OperationObserver *m_observer = nullptr;
    std::unique_ptr<ProgressMeter> m_meter;
    OperationRequest m_request;
    OperationOutcome m_outcome;
    Clock::Microseconds m_start{0};
    bool m_stoppable = false;
    ImageFormat m_format = ImageFormat::Raw;
    QString m_portLabel;
};
