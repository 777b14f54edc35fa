#pragma once

#include "engine/operationengine.h"
#include "formats/imagereadresult.h"
#include "safety/backupstore.h"
#include "safety/chipcomparison.h"

#include <QString>
#include <functional>
#include <optional>

class ImageReader;

// What is checked after PROGRAM.
enum class VerifyAfter {
    None,
    // The box's own VERIFY.
    Box,
    // The chip is read back and compared with the image that was sent.
    ReadBack,
};

// "none", "box", "read-back".
const char *VerifyAfterName(VerifyAfter verify);

// What a front end asks for around one operation: a backup first, the
// operation, then a verify; or, with a file to compare against, a read of the
// chip compared with that file in place of the box's VERIFY.
struct ChipJobRequest
{
    OperationRequest operation;
    // PROGRAM and BULK ERASE: the folder a backup of the chip goes to before
    // anything is written; empty: no backup.
    QString backupFolder;
    // Set by a front end that opened the backup's file before the box was
    // touched: the complete backup image goes there in place of a new file
    // in backupFolder, and the answer says where it went or why it could not.
    std::function<BackupStore::Saved(const QByteArray &image)> saveBackup;
    // How a backup in backupFolder is named: one read before a restore is its own kind.
    BackupStore::Kind backupKind = BackupStore::Kind::BeforeWriting;
    // PROGRAM only.
    VerifyAfter verify = VerifyAfter::None;
    // Not empty: the chip is read and compared with this file, and the
    // operation is not run.
    QString comparePath;
    ImageFormat compareFormat = ImageFormat::Raw;
    // The file to compare against as its front end already read it (before
    // the box was touched, or from standard input) and told its warnings;
    // comparePath then only names it.
    std::optional<ImageReadResult> compareFile;
    // A raw file larger than this is no chip image; it is not compared.
    qint64 largestComparedFile = 16 * 1024 * 1024;
};

// One step of a job as it starts.
struct ChipJobStep
{
    enum class Kind {
        Backup,
        Operation,
        BoxVerify,
        ReadBack,
        CompareRead,
    };
    Kind kind = Kind::Operation;
    Operation operation = Operation::Read;
    // "READ (backup before PROGRAM)", "PROGRAM", "VERIFY (reading the chip back)", ...
    QString title;
    // From 1, of count.
    int number = 1;
    int count = 1;
};

// Where the whole job stands: its time gone and left over all its steps, and
// the step under way with its own progress.
struct ChipJobProgress
{
    ChipJobStep step;
    OperationProgress stepProgress;
    Clock::Microseconds elapsed{0};
    Clock::Microseconds remaining{0};
};

// How a front end follows a job: every engine report of every step (the
// questions, the file choice, the wire), and the job's own.
class ChipJobObserver : public OperationObserver
{
public:
    virtual void stepStarted(const ChipJobStep &) {}
    virtual void stepFinished(const ChipJobStep &, const OperationOutcome &) {}
    virtual void jobProgressed(const ChipJobProgress &) {}
};

struct ChipJobVerdict;

struct ChipJobOutcome
{
    enum class Kind {
        // Every step ran and every check passed.
        Success,
        // Nothing went to the box: the file choice was cancelled or the file
        // to compare against cannot be used (see message).
        NotStarted,
        // The backup read failed or was incomplete (see backup): the operation did not start.
        BackupFailed,
        // The backup was read but could not be saved (see message): the operation did not start.
        BackupNotSaved,
        // The operation failed or was refused (see operation).
        OperationFailed,
        // The verify after PROGRAM failed: the box reported a mismatch or did
        // not answer, or the chip could not be read back (see verify, message).
        VerifyFailed,
        // The chip could not be read for the comparison (see operation).
        CompareFailed,
        // The comparison found differences (see comparison).
        Differs,
        // A stop was asked between steps: the next one did not start.
        Stopped,
    };

    Kind kind = Kind::Success;
    // The operation asked for.
    Operation requested = Operation::Read;
    // The chip was compared with a file in place of the operation.
    bool againstFile = false;
    // Each step's engine outcome, for the steps that ran.
    std::optional<OperationOutcome> backup;
    std::optional<OperationOutcome> operation;
    std::optional<OperationOutcome> verify;
    // The backup file written, empty when none was.
    QString backupPath;
    // Which verify ran after PROGRAM (None when none did).
    VerifyAfter verifyRan = VerifyAfter::None;
    // The read-back's or the file comparison's result.
    std::optional<ChipComparison> comparison;
    // The chip's image read for a comparison.
    QByteArray chipImage;
    // What the file to compare against left open, to show.
    QStringList fileWarnings;
    // Why the job stopped where no engine outcome says it.
    QString message;

    bool succeeded() const { return kind == Kind::Success; }
    // PROGRAM ran to its end, but the verify after it was stopped on the way
    // or, asked to stop, did not start: the chip is programmed and not checked.
    bool programmedNotChecked() const
    {
        const bool programmed = requested == Operation::Program && operation && operation->succeeded();
        const bool verifyStopped = verify && verify->kind == OperationOutcome::Kind::Stopped;
        return programmed && (verifyStopped || kind == Kind::Stopped);
    }

    // What a PROGRAM job says about the chip, for whoever has to know
    // whether the chip holds the image (a serial number in it, say).
    enum class ProgramVerdict {
        // Nothing was sent before the box was told to go: the chip is as it was.
        NotWritten,
        // Programmed and verified.
        Passed,
        // Programmed, and the verify showed it differs: a reject.
        Rejected,
        // The data went (or may have gone) to the chip, but no verify judged
        // it: stopped, a port that failed, a box that went silent. The chip
        // may hold the image.
        Unjudged,
    };
    ProgramVerdict programVerdict() const;

    // How the job ended, as one value for every front end to word.
    ChipJobVerdict verdict() const;
};

// How a chip job ended, as a value: the step that decided it, what that step
// found, and the figures a front end tells. Each front end takes its words
// and consequences (message, icon, exit status) from it, never from a text.
struct ChipJobVerdict
{
    // The step that decided how the job ended; None when every step passed
    // or nothing went to the box.
    enum class Step {
        None,
        Backup,
        // The operation asked for.
        Operation,
        // The verify after PROGRAM (the box's VERIFY or the read-back).
        Verify,
        // The chip read for a comparison with a file.
        Comparison,
    };
    enum class Kind {
        // Every step ran and every check passed.
        Passed,
        // The step did not start and nothing of it went to the box: the file
        // choice was cancelled (no reason) or a file cannot be used (reason).
        NotStarted,
        // A stop was asked before the step: it did not start.
        NotRun,
        // The step's engine run failed or was refused (see failure).
        Failed,
        // The step's read ended, but fewer bytes than the chip holds came
        // (came of chipSize): no image of the chip.
        Short,
        // Backup: read whole, but not saved (see reason).
        NotSaved,
        // The chip differs: the box reported a mismatch (firstDifference), or
        // the comparison found differences (differences, compared, ...).
        Differs,
    };

    Step step = Step::None;
    Kind kind = Kind::Passed;
    // The operation asked for.
    Operation operation = Operation::Read;
    // Failed: how the step's engine run ended; Success otherwise.
    OperationOutcome::Kind failure = OperationOutcome::Kind::Success;
    // Differs: the first differing offset of the chip.
    std::optional<qint64> firstDifference;
    // A comparison that ran: the positions that differ, those compared, and
    // those the file does not give (not compared).
    qint64 differences = 0;
    qint64 compared = 0;
    qint64 notCompared = 0;
    // Short and comparisons: bytes of the chip that came, and the chip's size.
    qint64 came = 0;
    qint64 chipSize = 0;
    // The operation's bytes: that came from the box (READ, VERIFY, the read
    // for a comparison) or were sent (PROGRAM).
    qint64 bytes = 0;
    // The backup file written, empty when none was.
    QString backupPath;
    // Which verify ran after PROGRAM.
    VerifyAfter verifyRan = VerifyAfter::None;
    // PROGRAM: whether the chip may hold the image.
    ChipJobOutcome::ProgramVerdict program = ChipJobOutcome::ProgramVerdict::NotWritten;
    // Why, where no engine outcome says it (NotStarted, NotSaved).
    QString reason;

    bool passed() const { return kind == Kind::Passed; }
    // The chip was programmed, but the verify after it was stopped on the way
    // or, asked to stop, did not start: the chip is not checked.
    bool programmedNotChecked() const
    {
        return operation == Operation::Program && step == Step::Verify
               && (kind == Kind::NotRun || (kind == Kind::Failed && failure == OperationOutcome::Kind::Stopped));
    }

    friend bool operator==(const ChipJobVerdict &, const ChipJobVerdict &) = default;
};

// The work around a chip operation, for every front end: a backup of the
// chip before PROGRAM and BULK ERASE, the operation, a verify after PROGRAM
// (the box's VERIFY or a read-back), or the chip compared with a file. Each
// step runs through the engine; the front end only answers and presents.
// Everything the job can check is checked before the first byte goes out,
// and a backup is complete or the operation does not start.
class ChipJob final : private ChipJobObserver
{
public:
    explicit ChipJob(OperationEngine &engine, Clock &clock);

    ChipJobOutcome run(const ChipJobRequest &request, ChipJobObserver &observer);
    bool running() const { return m_observer != nullptr; }
    // Whether the step under way can be stopped now.
    bool canStop() const { return m_engine.canStop(); }
    // Stops the step under way where the box allows, and starts no further step.
    void requestStop();

    // The time an operation's exchange takes by the protocol's waits (not the
    // time the user takes to answer).
    static Clock::Microseconds plannedTime(Operation operation, qint64 imageSize);

private:
    struct PlannedStep
    {
        ChipJobStep::Kind kind;
        Operation operation;
    };

    void plan();
    bool startsNextStep();
    OperationOutcome runStep(ChipJobStep::Kind kind, const OperationRequest &request);
    OperationRequest readRequest() const;
    bool takeBackup(ChipJobOutcome &outcome);
    BackupStore::Before backupBefore() const;
    void runOperation(ChipJobOutcome &outcome);
    void verifyAfterProgram(ChipJobOutcome &outcome);
    void compareWithFile(ChipJobOutcome &outcome);
    bool readCompareFile(ChipJobOutcome &outcome, ImageReadResult &file) const;
    bool chooseProgramFileFirst(ChipJobOutcome &outcome);
    bool tellFileFirst(ChipJobOutcome &outcome, const ImageReader &image, qint64 size);
    QString stepTitle(ChipJobStep::Kind kind) const;
    Clock::Microseconds plannedAfterCurrent() const;

    std::optional<QString> chooseImageFile(Operation operation) override;
    std::optional<ImageFormat> chosenImageFormat(Operation operation) override;
    void dataPhaseStarted(Operation operation) override;
    void commandWaitOver(Operation operation) override;
    void progressed(const OperationProgress &progress) override;
    bool answer(const OperationQuestion &question) override;
    void wire(const WireRecord &record) override;

    OperationEngine &m_engine;
    Clock &m_clock;
    ChipJobObserver *m_observer = nullptr;
    ChipJobRequest m_request;
    QList<PlannedStep> m_plan;
    ChipJobStep m_step;
    Clock::Microseconds m_start{0};
    bool m_stopAsked = false;
    // The format of the file chosen for PROGRAM, for the read-back.
    std::optional<ImageFormat> m_chosenFormat;
};
