#pragma once

#include "link/clock.h"
#include "link/commport.h"
#include "engine/operationengine.h"
#include "link/simulatedprogrammer.h"
#include "tests/support/bytepatterns.h"
#include "tests/support/testfiles.h"

#include <QList>
#include <QQueue>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Records everything the engine reports and answers from scripts: unscripted
// questions get the safe answer (no), an unscripted file choice is cancelled.
class RecordingObserver final : public OperationObserver
{
public:
    std::optional<QString> chooseImageFile(Operation operation) override;
    std::optional<ImageFormat> chosenImageFormat(Operation operation) override;
    void dataPhaseStarted(Operation operation) override;
    void commandWaitOver(Operation operation) override;
    void progressed(const OperationProgress &progress) override;
    bool answer(const OperationQuestion &question) override;
    void wire(const WireRecord &record) override;
    void finished(const OperationOutcome &outcome) override;

    QQueue<std::optional<QString>> files;
    QQueue<bool> answers;
    // The format the file choice comes with.
    std::optional<ImageFormat> chosenFormat;
    // Runs inside answer(), before the answer is given.
    std::function<void(const OperationQuestion &)> onQuestion;

    QStringList events;
    QList<OperationProgress> progress;
    QList<OperationQuestion> questions;
    QList<WireRecord> wireRecords;
    int finishedCount = 0;
    QByteArray Bytes(WireRecord::Direction direction) const;
};

// The engine on the virtual clock, a port on the simulated programmer, and a
// folder for files.
struct EngineFixture
{
    static constexpr char X[] = "x"; // 512 bytes
    static constexpr char Y[] = "y"; // 256 bytes
    static constexpr char T[] = "t"; // 256 bytes, no verify, WPO or erase

    EngineFixture();

    OperationOutcome Run(Operation operation, const char *family, const QString &path = QString());
    OperationOutcome Run(const OperationRequest &request);
    QString FilePath(const QString &name) const { return folder.filePath(name); }
    void WriteFile(const QString &path, const QByteArray &bytes) const { TestFiles::Write(path, bytes); }
    QByteArray FileContent(const QString &path) const { return TestFiles::Content(path); }
    // Calls action once the clock is at `at` (from now).
    void At(Clock::Microseconds at, std::function<void()> action);

    VirtualClock clock;
    std::shared_ptr<SimulatedProgrammer> box;
    CommPort port;
    OperationEngine engine;
    RecordingObserver observer;
    QTemporaryDir folder;
    QObject context;
};

qint64 Ms(Clock::Microseconds span);
