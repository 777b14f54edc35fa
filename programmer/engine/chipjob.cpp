/*
 * Runs one chip operation as a planned series of steps: a backup read, the operation itself and a
 * check after PROGRAM, or a single read compared with a file. run() copies the request, has plan()
 * lay out the steps and fills one ChipJobOutcome, which verdict() can later boil down to the step
 * that ended the job and the reason. Each step goes through runStep(), which hands the engine this
 * object as its observer, so questions and progress pass through here to the front end. The plan,
 * the current step and the start time feed the time estimates. A stop request is looked at between
 * steps.
 */
#include "engine/chipjob.h"

#include "engine/imagereader.h"
#include "engine/operationfailures.h"
#include "engine/protocolsteps.h"
#include "formats/imagefile.h"
#include "frame/nativepath.h"
#include "link/devicecatalogue.h"
#include "safety/backupstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

using Kind = ChipJobOutcome::Kind;
using StepKind = ChipJobStep::Kind;
using Micro = Clock::Microseconds;

// These texts are only marked for translation here; they are looked up where they are used, and
// the context "ChipJob" must be the same in both places.
constexpr char BackupTitle[] = QT_TRANSLATE_NOOP("ChipJob", "READ (backup before %1)");
constexpr char ReadBackTitle[] = QT_TRANSLATE_NOOP("ChipJob", "VERIFY (reading the chip back)");
constexpr char AgainstTitle[] = QT_TRANSLATE_NOOP("ChipJob", "VERIFY AGAINST FILE");
constexpr char FileTooLarge[] = QT_TRANSLATE_NOOP("ChipJob", "The file \"%1\" is too large to be a chip image (%2 bytes).");
constexpr char FileUnreadable[] = QT_TRANSLATE_NOOP("ChipJob", "Cannot read the file \"%1\":\n%2");

// Decides whether a backup can be planned at all: an operation not named here never gets one.
bool Destroys(Operation operation)
{
    return operation == Operation::Program || operation == Operation::BulkErase;
}

} // namespace

const char *VerifyAfterName(VerifyAfter verify)
{
    switch (verify) {
    case VerifyAfter::None: return "none";
    case VerifyAfter::Box: return "box";
    case VerifyAfter::ReadBack: return "read-back";
    }
    return "";
}

// Judges what can be said of the chip's content. Without a data phase nothing was written; once it
// began, a failed operation or an absent check leaves the content unknown, which is Unjudged and
// not Rejected.
ChipJobOutcome::ProgramVerdict ChipJobOutcome::programVerdict() const
{
    if (!operation || !operation->dataPhaseBegan)
        return ProgramVerdict::NotWritten;
    if (!operation->succeeded() || !verify)
        return ProgramVerdict::Unjudged;
    // Only a mismatch reported by the box rejects the chip; a verify that ended for another reason
    // says nothing about the data.
    if (verifyRan == VerifyAfter::Box)
        return verify->succeeded() ? ProgramVerdict::Passed
               : verify->kind == OperationOutcome::Kind::Mismatch ? ProgramVerdict::Rejected
                                                                  : ProgramVerdict::Unjudged;
    // The chip read back whole and compared.
    if (!comparison)
        return ProgramVerdict::Unjudged;
    return comparison->matches() ? ProgramVerdict::Passed : ProgramVerdict::Rejected;
}

namespace {

using Verdict = ChipJobVerdict;

// A step's read that ended without failing but brought less than the chip
// holds is no image of the chip either.
void ReadEnded(Verdict &verdict, Verdict::Step step, const OperationOutcome &read)
{
    verdict.step = step;
    verdict.failure = read.kind;
    verdict.kind = read.succeeded() ? Verdict::Kind::Short : Verdict::Kind::Failed;
    if (verdict.kind == Verdict::Kind::Short) {
        verdict.came = read.image.size();
        verdict.chipSize = read.imageSize;
    }
}

void Compared(Verdict &verdict, const ChipComparison &comparison)
{
    verdict.differences = comparison.count();
    verdict.compared = comparison.compared();
    verdict.notCompared = comparison.notGiven();
    // Comparisons are made only after a read of the full size, so what came and the chip size are
    // one number.
    verdict.chipSize = verdict.came = comparison.chipSize();
    // Read only on a mismatch, since first() needs a list that is not empty.
    if (!comparison.matches())
        verdict.firstDifference = comparison.differences().first().offset;
}

} // namespace

ChipJobVerdict ChipJobOutcome::verdict() const
{
    Verdict verdict;
    verdict.operation = requested;
    verdict.backupPath = backupPath;
    verdict.verifyRan = verifyRan;
    verdict.program = programVerdict();
    if (operation)
        verdict.bytes = operation->bytesTransferred;
    // Filled in before the switch, so the Differs case has only the step and the kind left to set.
    if (comparison)
        Compared(verdict, *comparison);
    // Differs can come from two comparisons: with a file, or with the sent image after a
    // read-back.
    const Verdict::Step checkStep = againstFile ? Verdict::Step::Comparison : Verdict::Step::Verify;
    switch (kind) {
    case Kind::Success: break;
    case Kind::NotStarted:
        verdict.kind = Verdict::Kind::NotStarted;
        verdict.reason = message;
        break;
    case Kind::BackupFailed:
        verdict.step = Verdict::Step::Backup;
        // Holds for an outcome without a backup read; otherwise ReadEnded sets the kind again, to
        // Short where the read ended well but brought too little.
        verdict.kind = Verdict::Kind::Failed;
        if (backup)
            ReadEnded(verdict, Verdict::Step::Backup, *backup);
        break;
    case Kind::BackupNotSaved:
        verdict.step = Verdict::Step::Backup;
        verdict.kind = Verdict::Kind::NotSaved;
        verdict.reason = message;
        break;
    case Kind::OperationFailed:
        verdict.step = Verdict::Step::Operation;
        verdict.kind = Verdict::Kind::Failed;
        if (operation && operation->kind == OperationOutcome::Kind::Mismatch) {
            verdict.kind = Verdict::Kind::Differs;
            // Passes count from 1 and offsets from 0: a mismatch in pass 1 is a difference at
            // offset 0.
            verdict.firstDifference = operation->mismatchPass - 1;
        } else if (operation) {
            verdict.failure = operation->kind;
        }
        break;
    case Kind::VerifyFailed:
        verdict.step = Verdict::Step::Verify;
        if (!verify) {
            // The image sent could not be read again: the verify did not start.
            verdict.kind = Verdict::Kind::NotStarted;
            verdict.reason = message;
        } else if (verify->kind == OperationOutcome::Kind::Mismatch) {
            verdict.kind = Verdict::Kind::Differs;
            verdict.firstDifference = verify->mismatchPass - 1;
        } else {
            ReadEnded(verdict, Verdict::Step::Verify, *verify);
        }
        break;
    case Kind::CompareFailed:
        verdict.step = Verdict::Step::Comparison;
        verdict.kind = Verdict::Kind::Failed;
        if (operation)
            ReadEnded(verdict, Verdict::Step::Comparison, *operation);
        break;
    case Kind::Differs:
        verdict.step = checkStep;
        verdict.kind = Verdict::Kind::Differs;
        break;
    case Kind::Stopped:
        verdict.kind = Verdict::Kind::NotRun;
        // What the outcome already holds tells which step was not run: with an operation result it
        // was the check, without one the comparison read or, after a backup, the operation.
        verdict.step = operation ? Verdict::Step::Verify : againstFile ? Verdict::Step::Comparison : Verdict::Step::Operation;
        break;
    }
    return verdict;
}

ChipJob::ChipJob(OperationEngine &engine, Clock &clock)
    : m_engine(engine)
    , m_clock(clock)
{
}

// Estimates a step from the protocol's waits alone. Reads and verifies grow by one PassWait per
// byte; PROGRAM adds a ByteWait per byte and a ProgramStepWait per programming step; the other two
// take the same time whatever the size.
Clock::Microseconds ChipJob::plannedTime(Operation operation, qint64 imageSize)
{
    using S = ProtocolSteps;
    const Micro preamble = Micro(S::CommandWait) * 2;
    switch (operation) {
    case Operation::Read:
    case Operation::Verify: return preamble + Micro(S::ReadGoWait) + Micro(S::FirstPassWait) + Micro(S::PassWait) * imageSize;
    case Operation::Program:
        return preamble + Micro(S::ProgramGoWait) + Micro(S::ByteWait) * imageSize
               + Micro(S::ProgramStepWait) * S::ProgramStepsFor(imageSize);
    case Operation::ClearWpo:
    case Operation::BulkErase: return preamble + Micro(S::CommandRunWait);
    }
    return Micro(0);
}

void ChipJob::requestStop()
{
    // The flag keeps the next step from starting, while the engine is told for the step under way.
    // run() clears the flag, so a request made before a job starts does not count for it.
    m_stopAsked = true;
    m_engine.requestStop();
}

void ChipJob::plan()
{
    // The order here is the order of the steps. run() looks at the first entry for a backup and
    // verifyAfterProgram() at the last for a check, so those two places must be kept.
    m_plan.clear();
    const Operation operation = m_request.operation.operation;
    if (!m_request.comparePath.isEmpty()) {
        m_plan.append({StepKind::CompareRead, Operation::Read});
        return;
    }
    // Either a folder or a saveBackup function is enough; with neither, the operation goes ahead
    // without a backup.
    if (Destroys(operation) && (!m_request.backupFolder.isEmpty() || m_request.saveBackup))
        m_plan.append({StepKind::Backup, Operation::Read});
    m_plan.append({StepKind::Operation, operation});
    if (operation != Operation::Program)
        return;
    // For a restricted family the box's VERIFY is left out of the plan, so the job ends after
    // PROGRAM with verifyRan untouched. A read-back is still planned for it.
    const bool boxVerifies = !DeviceCatalogue::IsRestrictedFamily(m_request.operation.familyCode);
    if (m_request.verify == VerifyAfter::Box && boxVerifies)
        m_plan.append({StepKind::BoxVerify, Operation::Verify});
    else if (m_request.verify == VerifyAfter::ReadBack)
        m_plan.append({StepKind::ReadBack, Operation::Read});
}

ChipJobOutcome ChipJob::run(const ChipJobRequest &request, ChipJobObserver &observer)
{
    ChipJobOutcome outcome;
    outcome.requested = request.operation.operation;
    outcome.againstFile = !request.comparePath.isEmpty();
    // A call made while a job is running returns before any member is touched, so that job keeps
    // its request, plan and observer.
    if (running()) {
        outcome.kind = Kind::NotStarted;
        return outcome;
    }
    m_request = request;
    m_observer = &observer;
    // The stop flag and the chosen format outlive a job, so both are cleared before the next one
    // looks at them.
    m_stopAsked = false;
    m_chosenFormat.reset();
    m_step = ChipJobStep();
    m_start = m_clock.Now();
    plan();
    if (!m_request.comparePath.isEmpty()) {
        compareWithFile(outcome);
    } else if (const std::optional<QString> reason = OperationEngine::refusal(m_request.operation)) {
        // Refused before any step, backup included: nothing goes to the box.
        OperationOutcome refused;
        // Made by hand because the engine is not run on this path; verdict() then finds the
        // Refused kind to report as the failure.
        refused.operation = m_request.operation.operation;
        refused.kind = OperationOutcome::Kind::Refused;
        refused.message = *reason;
        outcome.operation = refused;
        outcome.kind = Kind::OperationFailed;
    } else if (m_plan.first().kind != StepKind::Backup || (chooseProgramFileFirst(outcome) && takeBackup(outcome))) {
        // Reached with no backup planned, or once the file was accepted and the backup saved.
        // Where one of those failed, outcome.kind is set already.
        runOperation(outcome);
        if (outcome.succeeded())
            verifyAfterProgram(outcome);
    }
    // The observer is the caller's and is used only while run() lasts.
    m_observer = nullptr;
    return outcome;
}

// With a backup first, PROGRAM's file is chosen and read before anything goes
// to the box, so that nothing is read for a PROGRAM that cannot go on.
bool ChipJob::chooseProgramFileFirst(ChipJobOutcome &outcome)
{
    // A reference into m_request, so the path, format and flag set before the backup reach the
    // engine later with the operation itself.
    OperationRequest &operation = m_request.operation;
    if (operation.operation != Operation::Program)
        return true;
    if (operation.imagePath.isEmpty()) {
        const std::optional<QString> chosen = m_observer->chooseImageFile(Operation::Program);
        // An empty path counts as no choice. The outcome then has no message, unlike a file that
        // could not be read.
        if (!chosen || chosen->isEmpty()) {
            outcome.kind = Kind::NotStarted;
            return false;
        }
        operation.imagePath = *chosen;
        operation.imageFormat = m_observer->chosenImageFormat(Operation::Program).value_or(operation.imageFormat);
    }
    // Kept so that a read-back check reads the file in the format settled here.
    m_chosenFormat = operation.imageFormat;
    const qint64 size = DeviceCatalogue::ImageSize(operation.familyCode);
    try {
        // A FileFailure thrown while the file is read ends the job here, with the chip not yet
        // touched.
        const ImageReader image(operation.imagePath, size, operation.imageFormat);
        return tellFileFirst(outcome, image, size);
    } catch (const FileFailure &failure) {
        outcome.kind = Kind::NotStarted;
        outcome.message = failure.message();
        return false;
    }
}

// The file's notices come before the backup read, the first byte of the
// whole command, and not again once PROGRAM's data goes. A front end that
// may still decline the size there drops the command with nothing sent.
bool ChipJob::tellFileFirst(ChipJobOutcome &outcome, const ImageReader &image, qint64 size)
{
    OperationRequest &operation = m_request.operation;
    if (!image.Warnings().isEmpty())
        m_observer->answer(OperationEngine::fileWarningsQuestion(operation.imagePath, image.Warnings(), size));
    const bool mayDecline = operation.confirmSizeBeforeStart;
    // The order of the tests matters: an equal size asks nothing, the question is put even where
    // it cannot be declined, and a "no" counts only with mayDecline.
    if (image.FileSize() != size
        && !m_observer->answer(OperationEngine::sizeQuestion(operation.imagePath, image.FileSize(), size, mayDecline))
        && mayDecline) {
        outcome.kind = Kind::NotStarted;
        return false;
    }
    operation.fileToldBeforeStart = true;
    return true;
}

OperationRequest ChipJob::readRequest() const
{
    OperationRequest request;
    request.operation = Operation::Read;
    request.familyCode = m_request.operation.familyCode;
    request.chipName = m_request.operation.chipName;
    // No path is set: the callers take the bytes from the outcome's image.
    request.readIntoMemory = true;
    return request;
}

bool ChipJob::startsNextStep()
{
    return !m_stopAsked;
}

OperationOutcome ChipJob::runStep(ChipJobStep::Kind kind, const OperationRequest &request)
{
    // The step's place in the plan, counted from 1: after a backup and PROGRAM, a read-back is
    // step 3 of 3. Searching by kind is enough, as a plan holds each kind once at most.
    int number = 1;
    while (number <= m_plan.size() && m_plan.at(number - 1).kind != kind)
        ++number;
    m_step = {kind, request.operation, stepTitle(kind), number, int(m_plan.size())};
    m_observer->stepStarted(m_step);
    const qint64 size = DeviceCatalogue::ImageSize(request.familyCode);
    OperationProgress start;
    start.operation = request.operation;
    // A first report with the full planned time, so that the front end has a figure before the
    // engine sends its own.
    start.remaining = plannedTime(request.operation, size);
    m_observer->jobProgressed({m_step, start, m_clock.Now() - m_start, start.remaining + plannedAfterCurrent()});
    const OperationOutcome outcome = m_engine.run(request, *this);
    m_observer->stepFinished(m_step, outcome);
    return outcome;
}

QString ChipJob::stepTitle(ChipJobStep::Kind kind) const
{
    const QString name = QString::fromLatin1(OperationName(m_request.operation.operation));
    switch (kind) {
    case StepKind::Backup: return QCoreApplication::translate("ChipJob", BackupTitle).arg(name);
    case StepKind::Operation: return name;
    case StepKind::BoxVerify: return QString::fromLatin1(OperationName(Operation::Verify));
    case StepKind::ReadBack: return QCoreApplication::translate("ChipJob", ReadBackTitle);
    case StepKind::CompareRead: return QCoreApplication::translate("ChipJob", AgainstTitle);
    }
    return name;
}

Clock::Microseconds ChipJob::plannedAfterCurrent() const
{
    const qint64 size = DeviceCatalogue::ImageSize(m_request.operation.familyCode);
    Micro after(0);
    // The step number counts from 1, so as an index from 0 it already points at the step after the
    // current one: in step 1 of 3 the loop adds entries 1 and 2.
    for (qsizetype i = m_step.number; i < m_plan.size(); ++i)
        after += plannedTime(m_plan.at(i).operation, size);
    return after;
}

// A backup is the whole chip, saved, or the operation does not start: an
// incomplete image is never kept, whatever the front end would answer.
bool ChipJob::takeBackup(ChipJobOutcome &outcome)
{
    const OperationOutcome read = runStep(StepKind::Backup, readRequest());
    outcome.backup = read;
    // Both tests are needed: a read can succeed and still bring fewer bytes than the chip holds.
    if (!read.succeeded() || read.image.size() != read.imageSize) {
        outcome.kind = Kind::BackupFailed;
        return false;
    }
    // A saveBackup function in the request takes the place of the store and its folder.
    const BackupStore::Saved saved =
        m_request.saveBackup
            ? m_request.saveBackup(read.image)
            : BackupStore(m_request.backupFolder)
                  .save(m_request.operation.chipName, read.image, QDateTime::currentDateTime(), m_request.backupKind);
    if (!saved.ok()) {
        outcome.kind = Kind::BackupNotSaved;
        outcome.message = saved.error;
        return false;
    }
    outcome.backupPath = saved.path;
    // Only a help for choosing a backup later: the backup stands without it.
    BackupStore::noteBefore(saved.path, backupBefore());
    return true;
}

BackupStore::Before ChipJob::backupBefore() const
{
    // Asked first, since the operation alone would have a restore noted as Program or BulkErase.
    if (m_request.backupKind == BackupStore::Kind::BeforeRestore)
        return BackupStore::Before::Restore;
    return m_request.operation.operation == Operation::Program ? BackupStore::Before::Program
                                                               : BackupStore::Before::BulkErase;
}

void ChipJob::runOperation(ChipJobOutcome &outcome)
{
    // A stop asked for during the backup takes effect here. outcome.operation stays empty, which
    // is how verdict() knows that the operation was the step not run.
    if (!startsNextStep()) {
        outcome.kind = Kind::Stopped;
        return;
    }
    const OperationOutcome result = runStep(StepKind::Operation, m_request.operation);
    outcome.operation = result;
    if (!result.succeeded())
        outcome.kind = Kind::OperationFailed;
}

// The box's VERIFY, or the chip read back and compared with the image the
// PROGRAM sent: the file's first bytes, FFh past the end of a shorter file.
void ChipJob::verifyAfterProgram(ChipJobOutcome &outcome)
{
    // A planned check is the last entry, so any other kind there means that there is nothing to
    // verify.
    if (m_plan.last().kind != StepKind::BoxVerify && m_plan.last().kind != StepKind::ReadBack)
        return;
    // PROGRAM has succeeded by now, so Stopped here means a written chip without a check, not an
    // untouched one.
    if (!startsNextStep()) {
        outcome.kind = Kind::Stopped;
        return;
    }
    if (m_plan.last().kind == StepKind::BoxVerify) {
        // Changed in a copy, so that m_request keeps the operation and the path as they were.
        OperationRequest request = m_request.operation;
        request.operation = Operation::Verify;
        request.imagePath.clear();
        outcome.verifyRan = VerifyAfter::Box;
        outcome.verify = runStep(StepKind::BoxVerify, request);
        if (!outcome.verify->succeeded())
            outcome.kind = Kind::VerifyFailed;
        return;
    }
    const OperationOutcome &programmed = *outcome.operation;
    QByteArray sent;
    // The file is read again before the chip. If that fails, outcome.verify stays empty and
    // verdict() reports the check as not started.
    try {
        const ImageFormat format = m_chosenFormat.value_or(m_request.operation.imageFormat);
        sent = ImageReader(programmed.imagePath, programmed.imageSize, format).Image();
    } catch (const FileFailure &failure) {
        outcome.kind = Kind::VerifyFailed;
        outcome.message = failure.message();
        return;
    }
    // Set only now that there is an image to compare with; a file that could not be read leaves it
    // as it was.
    outcome.verifyRan = VerifyAfter::ReadBack;
    outcome.verify = runStep(StepKind::ReadBack, readRequest());
    // A read-back that failed or fell short is not compared, so programVerdict() finds no
    // comparison and gives Unjudged.
    if (!outcome.verify->succeeded() || outcome.verify->image.size() != outcome.verify->imageSize) {
        outcome.kind = Kind::VerifyFailed;
        return;
    }
    outcome.chipImage = outcome.verify->image;
    outcome.comparison = ChipComparison(outcome.chipImage, sent);
    if (!outcome.comparison->matches())
        outcome.kind = Kind::Differs;
}

// The file is read and checked whole before the chip is.
void ChipJob::compareWithFile(ChipJobOutcome &outcome)
{
    const QString &path = m_request.comparePath;
    const qint64 size = DeviceCatalogue::ImageSize(m_request.operation.familyCode);
    // A file the caller has read already is used as it stands, without the size limit or a second
    // reading.
    const bool readBefore = m_request.compareFile.has_value();
    ImageReadResult file;
    if (readBefore)
        file = *m_request.compareFile;
    else if (!readCompareFile(outcome, file))
        return;
    outcome.fileWarnings = file.warnings;
    // A front end that read the file itself has told its warnings already.
    if (!outcome.fileWarnings.isEmpty() && !readBefore)
        m_observer->answer({OperationQuestion::Kind::FileWarnings, outcome.fileWarnings.join(QLatin1Char('\n')), size,
                            size, path, false});
    // The stop may have come while the file was being read or its warnings were shown.
    if (!startsNextStep()) {
        outcome.kind = Kind::Stopped;
        return;
    }
    OperationOutcome read = runStep(StepKind::CompareRead, readRequest());
    // The read is kept as the operation, where verdict() looks for the cause of a CompareFailed.
    outcome.operation = read;
    if (!read.succeeded() || read.image.size() != read.imageSize) {
        outcome.kind = Kind::CompareFailed;
        return;
    }
    outcome.chipImage = read.image;
    // Unlike the read-back, this comparison also gets file.given, since a file may leave positions
    // out.
    outcome.comparison = ChipComparison(read.image, file.bytes, file.given);
    if (!outcome.comparison->matches())
        outcome.kind = Kind::Differs;
}

bool ChipJob::readCompareFile(ChipJobOutcome &outcome, ImageReadResult &file) const
{
    const QString &path = m_request.comparePath;
    const qint64 size = DeviceCatalogue::ImageSize(m_request.operation.familyCode);
    const ImageFormat format = m_request.compareFormat;
    const QFileInfo info(path);
    // The size on disk is tested before anything is loaded, for raw files only; a file exactly at
    // the limit passes. A path that is no file is left to the read below and its error.
    if (format == ImageFormat::Raw && info.isFile() && info.size() > m_request.largestComparedFile) {
        outcome.kind = Kind::NotStarted;
        outcome.message = QCoreApplication::translate("ChipJob", FileTooLarge).arg(Native(path)).arg(info.size());
        return false;
    }
    // Only compared: the positions the file leaves out are named, not programmed.
    file = ImageFile::read(path, format, format == ImageFormat::Raw ? -1 : size, ImageBuilder::GapWording::NotInFile);
    if (!file.ok()) {
        outcome.kind = Kind::NotStarted;
        outcome.message = format == ImageFormat::Raw
                              ? QCoreApplication::translate("ChipJob", FileUnreadable).arg(Native(path), file.error->message())
                              : QStringLiteral("%1: %2").arg(Native(path), file.error->message());
        return false;
    }
    return true;
}

std::optional<QString> ChipJob::chooseImageFile(Operation operation)
{
    return m_observer->chooseImageFile(operation);
}

std::optional<ImageFormat> ChipJob::chosenImageFormat(Operation operation)
{
    // The answer is kept for the read-back check. An empty one makes verifyAfterProgram() fall
    // back to the request's format.
    m_chosenFormat = m_observer->chosenImageFormat(operation);
    return m_chosenFormat;
}

void ChipJob::dataPhaseStarted(Operation operation)
{
    m_observer->dataPhaseStarted(operation);
}

void ChipJob::commandWaitOver(Operation operation)
{
    m_observer->commandWaitOver(operation);
}

void ChipJob::progressed(const OperationProgress &progress)
{
    // The engine's progress goes on unchanged, followed by the job's, whose remaining time also
    // counts the steps still to come: 5 seconds left in this step and 20 planned after it are
    // reported as 25.
    m_observer->progressed(progress);
    m_observer->jobProgressed(
        {m_step, progress, m_clock.Now() - m_start, progress.remaining + plannedAfterCurrent()});
}

// The job's own reads (backup, read-back, comparison) never keep an
// incomplete image; everything else is the front end's to answer.
bool ChipJob::answer(const OperationQuestion &question)
{
    // In the operation step the question goes through, so whether an incomplete READ is kept is
    // the front end's decision.
    if (question.kind == OperationQuestion::Kind::IncompleteRead && m_step.kind != StepKind::Operation)
        return false;
    return m_observer->answer(question);
}

void ChipJob::wire(const WireRecord &record)
{
    // The callbacks use m_observer without a test, so they may come only while run() is on.
    m_observer->wire(record);
}
