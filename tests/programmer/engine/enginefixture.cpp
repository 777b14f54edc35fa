/*
 * Supplies the scripted observer and the ready-made engine for the engine tests. The engine talks
 * through the port to a simulated programmer on a virtual clock, while the observer logs the calls
 * and takes its replies from queues filled beforehand.
 */
#include "tests/programmer/engine/enginefixture.h"

#include "engine/operationoutcome.h"

#include <QFile>

std::optional<QString> RecordingObserver::chooseImageFile(Operation operation)
{
    events << QStringLiteral("choose %1").arg(QLatin1String(OperationName(operation)));
    // An entry that is itself empty also means cancel, so a script can cancel one choice and
    // supply a file for the next.
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<ImageFormat> RecordingObserver::chosenImageFormat(Operation)
{
    return chosenFormat;
}

void RecordingObserver::dataPhaseStarted(Operation)
{
    events << QStringLiteral("data phase");
}

void RecordingObserver::commandWaitOver(Operation)
{
    events << QStringLiteral("wait over");
}

void RecordingObserver::progressed(const OperationProgress &report)
{
    progress << report;
}

bool RecordingObserver::answer(const OperationQuestion &question)
{
    events << QStringLiteral("question");
    questions << question;
    // Runs after the question is recorded and before the queue is read, so the hook can still add
    // the answer.
    if (onQuestion)
        onQuestion(question);
    return answers.isEmpty() ? false : answers.dequeue();
}

void RecordingObserver::wire(const WireRecord &record)
{
    wireRecords << record;
}

void RecordingObserver::finished(const OperationOutcome &)
{
    events << QStringLiteral("finished");
    ++finishedCount;
}

QByteArray RecordingObserver::Bytes(WireRecord::Direction direction) const
{
    QByteArray bytes;
    for (const WireRecord &record : wireRecords) {
        if (record.direction == direction)
            bytes.append(char(record.byte));
    }
    return bytes;
}

EngineFixture::EngineFixture()
    : box(std::make_shared<SimulatedProgrammer>(clock))
    , port([box = box](int) -> std::shared_ptr<SerialDevice> { return box; })
    , engine(port, clock)
{
    OperationEngine::preparePort(port, 1);
}

OperationOutcome EngineFixture::Run(Operation operation, const char *family, const QString &path)
{
    OperationRequest request;
    request.operation = operation;
    request.familyCode = QString::fromLatin1(family);
    request.imagePath = path;
    return Run(request);
}

OperationOutcome EngineFixture::Run(const OperationRequest &request)
{
    return engine.run(request, observer);
}

void EngineFixture::At(Clock::Microseconds at, std::function<void()> action)
{
    // The context object is declared last in the fixture and so destroyed first.
    clock.CallAfter(at, &context, std::move(action));
}

qint64 Ms(Clock::Microseconds span)
{
    // The cast cuts off the fraction: spans below one millisecond give 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}
