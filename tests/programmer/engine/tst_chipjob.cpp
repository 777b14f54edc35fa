/*
 * Runs whole chip jobs against the simulated programmer: an optional backup read, the operation,
 * and an optional verify or comparison with a file. A test prepares the box and the files, fills a
 * ChipJobRequest, and lets job.run() work through the steps on the virtual clock while JobRecorder
 * answers questions and notes steps and progress. The checks then compare the typed outcome with
 * the bytes the box received and the files left on disk. Faults and timed actions must be set up
 * before run(), because it returns only when the job is over.
 */
#include "engine/chipjob.h"
#include "link/serialfailure.h"
#include "tests/programmer/engine/enginefixture.h"

#include <QDir>
#include <QtTest>

namespace {

using JobKind = ChipJobOutcome::Kind;
using StepKind = ChipJobStep::Kind;

// How the backup is meant to go: not asked for, kept, cut short by the box, or read in full with
// no folder to put it in.
enum class Backup { None, Ok, Unreadable, Unsaveable };

// What goes wrong around a PROGRAM, for the verdict on the chip.
enum class Fault { None, NoBox, PortFailsBeforeGo, PortFailsDuringData, BoxVerifyMismatch, WornCell, PortFailsDuringReadBack };

// Follows the job: its steps, its overall progress, and answers the questions
// like the engine's recording observer (unscripted: no).
class JobRecorder final : public ChipJobObserver
{
public:
    std::optional<QString> chooseImageFile(Operation) override
    {
        ++fileChoices;
        // Without a file set this is empty, which the job takes as a cancelled choice.
        return file;
    }
    bool answer(const OperationQuestion &question) override
    {
        questions << question;
        // The hook runs before the answer is returned, so a test can look at the box as it was
        // when the question came up.
        if (onQuestion)
            onQuestion(question);
        return answerYes;
    }
    void stepStarted(const ChipJobStep &step) override { steps << step; }
    void jobProgressed(const ChipJobProgress &progress) override { progress_ << progress; }

    std::optional<QString> file;
    bool answerYes = false;
    int fileChoices = 0;
    QList<OperationQuestion> questions;
    QList<ChipJobStep> steps;
    // Reports of the job as a whole, covering the steps still to come and not just the current
    // one.
    QList<ChipJobProgress> progress_;
    std::function<void(const OperationQuestion &)> onQuestion;
};

} // namespace

// Q_DECLARE_METATYPE has to stand at global scope, so the unnamed namespace is closed before these
// lines and opened again after them. The types need it to serve as columns of test data.
Q_DECLARE_METATYPE(Backup)
Q_DECLARE_METATYPE(VerifyAfter)
Q_DECLARE_METATYPE(JobKind)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ChipJobOutcome::ProgramVerdict)
Q_DECLARE_METATYPE(ChipJobVerdict::Step)
Q_DECLARE_METATYPE(ChipJobVerdict::Kind)
Q_DECLARE_METATYPE(OperationOutcome::Kind)

namespace {

// A job and what goes wrong in it, for the verdict.
enum class Case {
    ProgramBoxVerify,
    ProgramReadBack,
    BoxVerifyMismatch,
    WornCellReadBack,
    ReadBackPortFails,
    ImageGoneBeforeReadBack,
    StopBeforeReadBack,
    BackupShort,
    BackupUnsaveable,
    BackupThenRefused,
    CompareEqual,
    CompareDifferent,
    CompareShorterFile,
    CompareUnreadableFile,
    CompareChipShort,
};

} // namespace

// Declared apart from the others because the enum is defined only just above.
Q_DECLARE_METATYPE(Case)

class tst_ChipJob : public QObject
{
    Q_OBJECT

private slots:
    void operationJob_data();
    void operationJob();
    void compareJob_data();
    void compareJob();
    void incompleteBackupIsNeverKept();
    void fileChosenBeforeBackup();
    void sizeWarningBeforeFirstByte_data();
    void sizeWarningBeforeFirstByte();
    void overallProgress();
    void stopBetweenSteps();
    void programVerdict_data();
    void programVerdict();
    void verdict_data();
    void verdict();
};

// Backup x operation x verify: what goes to the box, what is kept, and the
// one outcome.
void tst_ChipJob::operationJob_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Backup>("backup");
    QTest::addColumn<bool>("operationFails");
    QTest::addColumn<VerifyAfter>("verify");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<JobKind>("kind");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QStringList>("steps");

    // The image as the box gets it: the file's bytes, FFh past the end of a shorter file.
    const QByteArray whole = Reversed(512);
    // 300 bytes from the file and 212 of FFh make up the 512 bytes the chip takes.
    const QByteArray shortFile = Reversed(300) + QByteArray(212, char(0xFF));
    // A PROGRAM that fails stops after its first ten bytes.
    const QByteArray cutShort = Reversed(10);
    using B = Backup;
    using V = VerifyAfter;
    const Operation P = Operation::Program;
    const Operation E = Operation::BulkErase;

    // In the expected wire bytes x is the family code, and p, r and v go with PROGRAM, READ and
    // VERIFY, each followed by c. BULK ERASE is just "xb". A backup therefore shows as a leading
    // "xrc", and a read-back as a trailing one.
    QTest::newRow("program, no backup, no verify")
        << P << B::None << false << V::None << 512 << JobKind::Success << QByteArray("xpc") + whole
        << QStringList{"PROGRAM"};
    QTest::newRow("program a shorter file, box verify")
        << P << B::None << false << V::Box << 300 << JobKind::Success << QByteArray("xpc") + shortFile + "xvc"
        << QStringList{"PROGRAM", "VERIFY"};
    // The read-back sends "xrc" like the backup does: the chip is read again and compared here,
    // whereas the box verify sends "xvc" and leaves the comparing to the box.
    QTest::newRow("program after a backup, read back")
        << P << B::Ok << false << V::ReadBack << 512 << JobKind::Success << QByteArray("xrcxpc") + whole + "xrc"
        << QStringList{"READ (backup before PROGRAM)", "PROGRAM", "VERIFY (reading the chip back)"};
    QTest::newRow("program a shorter file after a backup, read back")
        << P << B::Ok << false << V::ReadBack << 300 << JobKind::Success << QByteArray("xrcxpc") + shortFile + "xrc"
        << QStringList{"READ (backup before PROGRAM)", "PROGRAM", "VERIFY (reading the chip back)"};
    QTest::newRow("program fails: no verify follows")
        << P << B::None << true << V::Box << 512 << JobKind::OperationFailed << QByteArray("xpc") + cutShort
        << QStringList{"PROGRAM"};
    QTest::newRow("program after a backup fails: no read-back follows")
        << P << B::Ok << true << V::ReadBack << 300 << JobKind::OperationFailed << QByteArray("xrcxpc") + cutShort
        << QStringList{"READ (backup before PROGRAM)", "PROGRAM"};
    // Only "xrc" reaches the box: without a complete, stored backup no byte of the destructive
    // operation may follow.
    QTest::newRow("backup unreadable: program never starts")
        << P << B::Unreadable << false << V::ReadBack << 512 << JobKind::BackupFailed << QByteArray("xrc")
        << QStringList{"READ (backup before PROGRAM)"};
    QTest::newRow("backup unsaveable: program never starts")
        << P << B::Unsaveable << false << V::Box << 300 << JobKind::BackupNotSaved << QByteArray("xrc")
        << QStringList{"READ (backup before PROGRAM)"};
    QTest::newRow("bulk erase, no backup") << E << B::None << false << V::None << 0 << JobKind::Success << QByteArray("xb")
        << QStringList{"BULK ERASE"};
    QTest::newRow("bulk erase after a backup") << E << B::Ok << false << V::None << 0 << JobKind::Success << QByteArray("xrcxb")
        << QStringList{"READ (backup before BULK ERASE)", "BULK ERASE"};
    QTest::newRow("bulk erase, backup unreadable") << E << B::Unreadable << false << V::None << 0 << JobKind::BackupFailed << QByteArray("xrc")
        << QStringList{"READ (backup before BULK ERASE)"};
    QTest::newRow("bulk erase, backup unsaveable") << E << B::Unsaveable << false << V::None << 0 << JobKind::BackupNotSaved << QByteArray("xrc")
        << QStringList{"READ (backup before BULK ERASE)"};
}

void tst_ChipJob::operationJob()
{
    QFETCH(Operation, operation);
    QFETCH(Backup, backup);
    QFETCH(bool, operationFails);
    QFETCH(VerifyAfter, verify);
    QFETCH(int, fileSize);
    QFETCH(JobKind, kind);
    QFETCH(QByteArray, wire);
    QFETCH(QStringList, steps);

    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    // The chip starts with other content than the image, so a backup taken after the programming
    // would not match it.
    const QByteArray before = AllByteValues(512);
    f.box->SetEeprom(before);
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(fileSize));
    const QString backups = f.FilePath(QStringLiteral("backups"));
    // The box goes silent after 100 of 512 bytes, so the backup read comes up short.
    if (backup == Backup::Unreadable)
        f.box->StopAfter(100);
    // A plain file takes the folder's name, so the folder cannot be created and the finished
    // backup has nowhere to go.
    if (backup == Backup::Unsaveable)
        f.WriteFile(backups, "a file where the folder should be");
    // Counts the bytes the box accepts before the port fails: 3 for "xpc" and 10 of data make 13,
    // and a backup's "xrc" brings it to 16. The failure thus falls after the tenth data byte in
    // both cases.
    if (operationFails)
        f.box->FailAfterReceived((backup == Backup::None ? 0 : 3) + 3 + 10, SerialError::WriteFailed);
    recorder.answerYes = true; // the size question of a shorter file

    ChipJobRequest request;
    request.operation.operation = operation;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.chipName = QStringLiteral("TMS370C756A");
    // BULK ERASE gets no image path, although the helper file exists in its rows too.
    request.operation.imagePath = operation == Operation::Program ? image : QString();
    request.backupFolder = backup == Backup::None ? QString() : backups;
    request.verify = verify;
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(f.box->ReceivedBytes(), wire);
    // The job has to close the port however it ended, including after a failed step.
    QVERIFY(!f.box->IsOpen());
    // The backup's engine outcome is there whenever a backup was asked for, also when it failed;
    // whether it was kept is told by backupPath.
    QCOMPARE(outcome.backup.has_value(), backup != Backup::None);
    // For a folder that was not created, or a file in its place, the list is simply empty, so this
    // works for all the backup cases.
    const QStringList kept = QDir(backups).entryList({QStringLiteral("*.bin")}, QDir::Files);
    if (backup == Backup::Ok) {
        QCOMPARE(kept.size(), 1);
        QCOMPARE(outcome.backupPath, QDir(backups).filePath(kept.first()));
        QVERIFY(kept.first().startsWith(QStringLiteral("TMS370C756A-")));
        QCOMPARE(f.FileContent(outcome.backupPath), before);
    } else {
        QVERIFY(kept.isEmpty());
        QVERIFY(outcome.backupPath.isEmpty());
    }
    // Matches a whole title, so "READ (backup before PROGRAM)" does not count as PROGRAM having
    // run.
    const bool operationRan = steps.contains(QLatin1String(OperationName(operation)));
    QCOMPARE(outcome.operation.has_value(), operationRan);
    if (backup == Backup::Unsaveable)
        QVERIFY2(outcome.message.contains(QStringLiteral("cannot be")), qPrintable(outcome.message));
    // Derived from the expected steps and not from the request, because a verify that was asked
    // for does not run after a failed backup or operation.
    const bool verified = steps.last().startsWith(QLatin1String("VERIFY"));
    QCOMPARE(outcome.verifyRan, verified ? verify : VerifyAfter::None);
    QCOMPARE(outcome.verify.has_value(), verified);
    // The read-back compares the image that was sent: FFh past a shorter file's end.
    QCOMPARE(outcome.comparison.has_value(), verified && verify == VerifyAfter::ReadBack);
    if (outcome.comparison) {
        QVERIFY(outcome.comparison->complete());
        // All 512 positions count even for a 300-byte file, because the fill bytes were sent to
        // the chip as well.
        QCOMPARE(outcome.comparison->compared(), qint64(512));
    }
    QStringList titles;
    for (const ChipJobStep &step : recorder.steps)
        titles << step.title;
    QCOMPARE(titles, steps);
}

// The chip against a file: only the positions the file gives are compared.
void tst_ChipJob::compareJob_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<JobKind>("kind");
    QTest::addColumn<qint64>("differences");
    QTest::addColumn<qint64>("compared");
    QTest::addColumn<qint64>("beyondChip");
    QTest::addColumn<QString>("diagnosis");

    const QByteArray chip = AllByteValues(256);
    QByteArray different = chip;
    different[0x42] = 0;
    QTest::newRow("equal") << chip << ImageFormat::Raw << JobKind::Success << qint64(0) << qint64(256) << qint64(0) << "";
    QTest::newRow("shorter") << chip.left(200) << ImageFormat::Raw << JobKind::Success << qint64(0) << qint64(200)
                             << qint64(0) << "";
    // The four bytes of "tail" lie past the chip's 256 and are counted apart; they do not turn an
    // equal comparison into a difference.
    QTest::newRow("longer") << chip + "tail" << ImageFormat::Raw << JobKind::Success << qint64(0) << qint64(256)
                            << qint64(4) << "";
    QTest::newRow("different") << different << ImageFormat::Raw << JobKind::Differs << qint64(1) << qint64(256)
                               << qint64(0) << "";
    // When no position matches, the diagnosis points to the setup instead of the data. The single
    // difference in the row above gives no diagnosis.
    QTest::newRow("every byte different") << Reversed(256) << ImageFormat::Raw << JobKind::Differs << qint64(256)
                                          << qint64(256) << qint64(0) << "wrong chip or adapter?";
    // 16 bytes at 0 and 16 at 80h, as the chip holds them.
    const QByteArray sparse = ":10000000000102030405060708090A0B0C0D0E0F78\n"
                              ":10008000808182838485868788898A8B8C8D8E8FF8\n"
                              ":00000001FF\n";
    QTest::newRow("sparse Intel HEX") << sparse << ImageFormat::IntelHex << JobKind::Success << qint64(0) << qint64(32)
                                      << qint64(0) << "";
}

void tst_ChipJob::compareJob()
{
    QFETCH(QByteArray, content);
    QFETCH(ImageFormat, format);
    QFETCH(JobKind, kind);
    QFETCH(qint64, differences);
    QFETCH(qint64, compared);
    QFETCH(qint64, beyondChip);
    QFETCH(QString, diagnosis);

    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    // The box holds 512 bytes, of which the y family reads the first 256; those equal
    // AllByteValues(256).
    f.box->SetEeprom(AllByteValues(512));
    const QString path = f.FilePath(QStringLiteral("reference"));
    f.WriteFile(path, content);
    ChipJobRequest request;
    request.operation.operation = Operation::Verify;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::Y);
    request.comparePath = path;
    request.compareFormat = format;
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, kind);
    // Although the operation is Verify, a comparison with a file reads the chip and sends "yrc",
    // not the box's own verify command.
    QCOMPARE(f.box->ReceivedBytes(), QByteArray("yrc"));
    QVERIFY(outcome.comparison.has_value());
    QCOMPARE(outcome.comparison->count(), differences);
    QCOMPARE(outcome.comparison->compared(), compared);
    // Compared and not-given positions add up to the chip's size: 200 and 56 for the shorter file,
    // 32 and 224 for the sparse one.
    QCOMPARE(outcome.comparison->notGiven(), 256 - compared);
    QCOMPARE(outcome.comparison->beyondChip(), beyondChip);
    QCOMPARE(outcome.comparison->diagnosis(), diagnosis);
    QCOMPARE(outcome.chipImage, AllByteValues(256));
    if (format != ImageFormat::Raw) {
        // The holes are named without saying they would be programmed.
        QCOMPARE(recorder.questions.size(), 1);
        QCOMPARE(recorder.questions.first().kind, OperationQuestion::Kind::FileWarnings);
        QVERIFY2(recorder.questions.first().text.contains(QStringLiteral("not in the file")), qPrintable(recorder.questions.first().text));
        QVERIFY(!recorder.questions.first().text.contains(QStringLiteral("programmed")));
    }
}

// Whatever the front end would answer, a backup is the whole chip or the
// operation does not start.
void tst_ChipJob::incompleteBackupIsNeverKept()
{
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    // A willing front end must make no difference: the job may not even ask whether to keep the 50
    // bytes that came.
    recorder.answerYes = true;
    f.box->StopAfter(50);
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(512));
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.imagePath = image;
    request.backupFolder = f.FilePath(QStringLiteral("backups"));
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, JobKind::BackupFailed);
    // The job's own kind says that the backup failed; the engine outcome inside it says why.
    QCOMPARE(outcome.backup->kind, OperationOutcome::Kind::Incomplete);
    QVERIFY(recorder.questions.isEmpty());
    QCOMPARE(f.box->ReceivedBytes(), QByteArray("xrc"));
    QVERIFY(QDir(request.backupFolder).entryList(QDir::Files).isEmpty());
}

// With a backup first, PROGRAM's file is chosen before anything is sent; a
// cancel sends nothing, a file that cannot be read sends nothing.
void tst_ChipJob::fileChosenBeforeBackup()
{
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.backupFolder = f.FilePath(QStringLiteral("backups"));
    // No image path and no file in the recorder: the job asks once, takes the empty reply as a
    // cancel and ends before any step.
    ChipJobOutcome outcome = job.run(request, recorder);
    QCOMPARE(outcome.kind, JobKind::NotStarted);
    QCOMPARE(recorder.fileChoices, 1);

    // The second run gets a path that does not exist. The image is read before the backup starts,
    // so this ends without a byte sent as well, and the message names the file.
    recorder.file = f.FilePath(QStringLiteral("missing.bin"));
    outcome = job.run(request, recorder);
    QCOMPARE(outcome.kind, JobKind::NotStarted);
    QVERIFY2(outcome.message.contains(QStringLiteral("missing.bin")), qPrintable(outcome.message));
    QCOMPARE(f.box->ReceivedBytes(), QByteArray());
    QVERIFY(recorder.steps.isEmpty());
}

void tst_ChipJob::sizeWarningBeforeFirstByte_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("mayDecline");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QByteArray>("sentWhenAsked");
    QTest::addColumn<JobKind>("kind");

    // With a backup first the warning comes before the backup's read; without
    // one, the operation's own order stands (after "c", or before it where the
    // front end may still decline).
    QTest::newRow("backup, warning only") << true << false << false << QByteArray() << JobKind::Success;
    // Declining before a backup leaves the box untouched, so the job counts as not started.
    // Without a backup "yp" has already gone out when the question comes, and the same answer
    // makes it a failed operation.
    QTest::newRow("backup, declined") << true << true << false << QByteArray() << JobKind::NotStarted;
    QTest::newRow("backup, accepted") << true << true << true << QByteArray() << JobKind::Success;
    // The answer is no, yet the job succeeds: where the front end may not decline, the question is
    // a notice and its answer has no effect.
    QTest::newRow("no backup, warning only") << false << false << false << QByteArray("ypc") << JobKind::Success;
    QTest::newRow("no backup, declined") << false << true << false << QByteArray("yp") << JobKind::OperationFailed;
}

// A 100-byte file for a 256-byte chip: the size warning is told once, and
// before anything of the whole command goes to the box when a backup comes first.
void tst_ChipJob::sizeWarningBeforeFirstByte()
{
    QFETCH(bool, backup);
    QFETCH(bool, mayDecline);
    QFETCH(bool, answerYes);
    QFETCH(QByteArray, sentWhenAsked);
    QFETCH(JobKind, kind);
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    recorder.answerYes = answerYes;
    QList<QByteArray> sent;
    // Takes a snapshot of what the box has received at the moment of the question. The final wire
    // bytes would not show whether the warning came before or after the first of them.
    recorder.onQuestion = [&](const OperationQuestion &) { sent << f.box->ReceivedBytes(); };
    const QString image = f.FilePath(QStringLiteral("short.bin"));
    f.WriteFile(image, QByteArray(100, '\x5A'));
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::Y);
    request.operation.imagePath = image;
    request.operation.confirmSizeBeforeStart = mayDecline;
    if (backup)
        request.backupFolder = f.FilePath(QStringLiteral("backups"));
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(recorder.questions.size(), 1);
    QCOMPARE(recorder.questions.first().kind, OperationQuestion::Kind::SizeMismatch);
    QCOMPARE(recorder.questions.first().text, QStringLiteral("Warning: uploading buffer size <> 256 bytes!"));
    QCOMPARE(recorder.questions.first().canDecline, mayDecline);
    // One entry means one question: with a backup the warning comes up front and must not be
    // repeated when PROGRAM starts.
    QCOMPARE(sent, QList<QByteArray>{sentWhenAsked});
    // Position 101 holds FFh, which shows that the 100-byte file was filled up. After a declined
    // backup job nothing may have been sent; the declined job without a backup is covered by the
    // snapshot above.
    if (kind == JobKind::Success)
        QCOMPARE(f.box->Eeprom().left(101), QByteArray(100, '\x5A') + '\xFF');
    else if (backup)
        QCOMPARE(f.box->ReceivedBytes(), QByteArray());
}

// One bar for the whole command: the time left counts every step still to
// come, and never grows from one report to the next.
void tst_ChipJob::overallProgress()
{
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(512));
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.imagePath = image;
    request.backupFolder = f.FilePath(QStringLiteral("backups"));
    request.verify = VerifyAfter::ReadBack;
    const ChipJobOutcome outcome = job.run(request, recorder);
    QCOMPARE(outcome.kind, JobKind::Success);

    // Two reads and one PROGRAM: the backup and the read-back each read all 512 bytes.
    const qint64 planned = Ms(ChipJob::plannedTime(Operation::Read, 512)) * 2 + Ms(ChipJob::plannedTime(Operation::Program, 512));
    const ChipJobProgress &first = recorder.progress_.first();
    QCOMPARE(first.step.number, 1);
    QCOMPARE(first.step.count, 3);
    // The first report must already contain the time of all three steps, not just that of the
    // backup.
    QCOMPARE(Ms(first.remaining), planned);
    for (const ChipJobProgress &report : recorder.progress_) {
        // Elapsed plus remaining is the expected total. If a step that ended were still counted,
        // or one to come forgotten, the total would jump by that step's whole duration, far more
        // than the margin.
        const qint64 end = Ms(report.elapsed + report.remaining);
        // The whole stays the plan, give or take the box's answer delays.
        QVERIFY2(qAbs(end - planned) < 200, qPrintable(QStringLiteral("%1 of %2").arg(end).arg(planned)));
    }
    // The bar has to end at exactly zero and on the last step; no time may be left over from the
    // plan.
    QCOMPARE(Ms(recorder.progress_.last().remaining), qint64(0));
    QCOMPARE(recorder.progress_.last().step.number, 3);
}

// A stop asked during a step that cannot be stopped starts no further step.
void tst_ChipJob::stopBetweenSteps()
{
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(512));
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.imagePath = image;
    request.verify = VerifyAfter::ReadBack;
    // Registered before run(), which drives the virtual clock itself. Five seconds in, PROGRAM is
    // still writing, so the request has to wait until that step is through.
    f.At(std::chrono::seconds(5), [&job] { job.requestStop(); });
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, JobKind::Stopped);
    // PROGRAM finished and the chip holds the image, but no "xrc" followed. The outcome must say
    // both: the operation succeeded, and nothing has checked the result.
    QVERIFY(outcome.operation->succeeded());
    QVERIFY(outcome.programmedNotChecked());
    QCOMPARE(f.box->ReceivedBytes(), QByteArray("xpc") + Reversed(512));
    QCOMPARE(f.box->Eeprom(), Reversed(512));
}

// Whether the chip may hold the image, from the job's typed outcome: never
// written, passed, a reject (its verify showed a difference), or never judged
// (the data went, but no verify finished).
void tst_ChipJob::programVerdict_data()
{
    using Verdict = ChipJobOutcome::ProgramVerdict;
    QTest::addColumn<VerifyAfter>("verify");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("read back and right") << VerifyAfter::ReadBack << Fault::None << Verdict::Passed;
    QTest::newRow("box verify OK") << VerifyAfter::Box << Fault::None << Verdict::Passed;
    // A successful PROGRAM alone does not pass: without a verify nobody has compared the chip with
    // the image.
    QTest::newRow("no verify asked") << VerifyAfter::None << Fault::None << Verdict::Unjudged;
    QTest::newRow("no box") << VerifyAfter::ReadBack << Fault::NoBox << Verdict::NotWritten;
    // The line is drawn at the first data byte. A port that fails after "x" has written nothing,
    // while one that fails ten data bytes in leaves a chip in an unknown state, which is neither a
    // pass nor a reject.
    QTest::newRow("port fails before go") << VerifyAfter::ReadBack << Fault::PortFailsBeforeGo << Verdict::NotWritten;
    QTest::newRow("port fails during the data") << VerifyAfter::ReadBack << Fault::PortFailsDuringData << Verdict::Unjudged;
    QTest::newRow("box verify mismatch") << VerifyAfter::Box << Fault::BoxVerifyMismatch << Verdict::Rejected;
    QTest::newRow("worn cell read back") << VerifyAfter::ReadBack << Fault::WornCell << Verdict::Rejected;
    QTest::newRow("port fails during the read-back") << VerifyAfter::ReadBack << Fault::PortFailsDuringReadBack << Verdict::Unjudged;
}

void tst_ChipJob::programVerdict()
{
    QFETCH(VerifyAfter, verify);
    QFETCH(Fault, fault);
    QFETCH(ChipJobOutcome::ProgramVerdict, verdict);
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(512));
    switch (fault) {
    case Fault::None: break;
    // With DSR off the job finds no box at the port, so nothing is written.
    case Fault::NoBox: f.box->SetDsr(false); break;
    case Fault::PortFailsBeforeGo: f.box->FailAfterReceived(1, SerialError::WriteFailed); break;
    // Three command bytes and ten data bytes, so part of the image has reached the chip.
    case Fault::PortFailsDuringData: f.box->FailAfterReceived(3 + 10, SerialError::WriteFailed); break;
    case Fault::BoxVerifyMismatch: f.box->MismatchAtPass(5); break;
    // The cell does not keep its value. PROGRAM itself reports success, and the fault shows only
    // when the chip is read back.
    case Fault::WornCell: f.box->SetWeakCell(7); break;
    // "xpc", the image, "xrc", then the answer fails part-way.
    case Fault::PortFailsDuringReadBack: f.box->FailAfterSent(100, SerialError::ReadFailed); break;
    }
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.chipName = QStringLiteral("TMS370C756A");
    request.operation.imagePath = image;
    request.verify = verify;
    QCOMPARE(job.run(request, recorder).programVerdict(), verdict);
}

// One value says how the job ended: the step that decided it, what that step
// found, and the figures the front ends tell.
void tst_ChipJob::verdict_data()
{
    using Step = ChipJobVerdict::Step;
    using Kind = ChipJobVerdict::Kind;
    using Failure = OperationOutcome::Kind;
    QTest::addColumn<Case>("scenario");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Kind>("kind");
    // The engine's reason, meaningful where a step failed. It stays Success for a difference, a
    // step that did not run and a backup that was not saved, since no engine run failed there.
    QTest::addColumn<Failure>("failure");
    // -1: none.
    QTest::addColumn<qint64>("firstDifference");
    QTest::addColumn<qint64>("differences");
    QTest::addColumn<qint64>("compared");
    QTest::addColumn<qint64>("notCompared");
    QTest::addColumn<qint64>("came");
    QTest::addColumn<bool>("programmedNotChecked");

    const Failure ok = Failure::Success;
    QTest::newRow("program, box verify OK") << Case::ProgramBoxVerify << Step::None << Kind::Passed << ok << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    QTest::newRow("program, read back OK") << Case::ProgramReadBack << Step::None << Kind::Passed << ok << -1ll << 0ll << 512ll << 0ll << 512ll << false;
    // Passes count from 1 and offsets from 0, so pass 5 is offset 4. The other figures stay 0
    // because the box did the comparing and no chip bytes came over the wire.
    QTest::newRow("box verify mismatch at pass 5") << Case::BoxVerifyMismatch << Step::Verify << Kind::Differs << ok << 4ll << 0ll << 0ll << 0ll << 0ll << false;
    // Here the chip was read: 512 bytes came, 512 were compared, and offset 7 is the one that
    // differs.
    QTest::newRow("worn cell read back") << Case::WornCellReadBack << Step::Verify << Kind::Differs << ok << 7ll << 1ll << 512ll << 0ll << 512ll << false;
    QTest::newRow("port fails during the read-back") << Case::ReadBackPortFails << Step::Verify << Kind::Failed << Failure::SerialFailure << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    QTest::newRow("image gone before the read-back") << Case::ImageGoneBeforeReadBack << Step::Verify << Kind::NotStarted << ok << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    // The only row with programmedNotChecked set: the chip was written and the read-back never
    // ran. A read-back that failed or could not start is told by the verdict's step and kind
    // instead.
    QTest::newRow("stop before the read-back") << Case::StopBeforeReadBack << Step::Verify << Kind::NotRun << ok << -1ll << 0ll << 0ll << 0ll << 0ll << true;
    QTest::newRow("backup short") << Case::BackupShort << Step::Backup << Kind::Failed << Failure::Incomplete << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    QTest::newRow("backup unsaveable") << Case::BackupUnsaveable << Step::Backup << Kind::NotSaved << ok << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    QTest::newRow("refused before the backup") << Case::BackupThenRefused << Step::Operation << Kind::Failed << Failure::Refused << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    QTest::newRow("compare equal") << Case::CompareEqual << Step::None << Kind::Passed << ok << -1ll << 0ll << 256ll << 0ll << 256ll << false;
    QTest::newRow("compare different") << Case::CompareDifferent << Step::Comparison << Kind::Differs << ok << 0x42ll << 2ll << 256ll << 0ll << 256ll << false;
    // 200 compared and 56 not compared add up to the 256 bytes that came; a file shorter than the
    // chip still passes.
    QTest::newRow("compare a shorter file") << Case::CompareShorterFile << Step::None << Kind::Passed << ok << -1ll << 0ll << 200ll << 56ll << 256ll << false;
    QTest::newRow("compare an unreadable file") << Case::CompareUnreadableFile << Step::None << Kind::NotStarted << ok << -1ll << 0ll << 0ll << 0ll << 0ll << false;
    // The box sends 100 bytes and stops. The count of bytes that came stays 0, as an incomplete
    // read gives no comparison to take figures from.
    QTest::newRow("compare, the chip read short") << Case::CompareChipShort << Step::Comparison << Kind::Failed << Failure::Incomplete << -1ll << 0ll << 0ll << 0ll << 0ll << false;
}

void tst_ChipJob::verdict()
{
    QFETCH(Case, scenario);
    QFETCH(ChipJobVerdict::Step, step);
    QFETCH(ChipJobVerdict::Kind, kind);
    QFETCH(OperationOutcome::Kind, failure);
    QFETCH(qint64, firstDifference);
    QFETCH(qint64, differences);
    QFETCH(qint64, compared);
    QFETCH(qint64, notCompared);
    QFETCH(qint64, came);
    QFETCH(bool, programmedNotChecked);
    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(512));
    const QString reference = f.FilePath(QStringLiteral("reference.bin"));
    const QByteArray chip = AllByteValues(256);
    // The request starts out as a PROGRAM with read-back; the scenarios below change only what
    // sets them apart.
    ChipJobRequest request;
    request.operation.operation = Operation::Program;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.chipName = QStringLiteral("TMS370C756A");
    request.operation.imagePath = image;
    request.verify = VerifyAfter::ReadBack;
    // Turns the prepared PROGRAM into a comparison of a y chip with a file. The image path and the
    // verify must be cleared, because they belong to the PROGRAM defaults set above. The box gets
    // 512 bytes, the first 256 of which equal the reference content.
    const auto compareWith = [&](const QByteArray &file) {
        f.box->SetEeprom(AllByteValues(512));
        f.WriteFile(reference, file);
        request.operation.operation = Operation::Verify;
        request.operation.familyCode = QString::fromLatin1(EngineFixture::Y);
        request.operation.imagePath.clear();
        request.verify = VerifyAfter::None;
        request.comparePath = reference;
    };
    switch (scenario) {
    case Case::ProgramBoxVerify: request.verify = VerifyAfter::Box; break;
    case Case::ProgramReadBack: break;
    case Case::BoxVerifyMismatch:
        request.verify = VerifyAfter::Box;
        f.box->MismatchAtPass(5);
        break;
    case Case::WornCellReadBack: f.box->SetWeakCell(7); break;
    case Case::ReadBackPortFails: f.box->FailAfterSent(100, SerialError::ReadFailed); break;
    case Case::ImageGoneBeforeReadBack:
        // The image has been read and is being written when it disappears. The read-back needs the
        // file once more and cannot start without it.
        f.At(std::chrono::seconds(5), [&image] { QFile::remove(image); });
        break;
    case Case::StopBeforeReadBack: f.At(std::chrono::seconds(5), [&job] { job.requestStop(); }); break;
    case Case::BackupShort:
        request.backupFolder = f.FilePath(QStringLiteral("backups"));
        f.box->StopAfter(100);
        break;
    case Case::BackupUnsaveable:
        request.backupFolder = f.FilePath(QStringLiteral("backups"));
        f.WriteFile(request.backupFolder, "a file where the folder should be");
        break;
    case Case::BackupThenRefused:
        request.backupFolder = f.FilePath(QStringLiteral("backups"));
        // Without a family code the engine refuses the operation. The verdict names the operation
        // as the step that failed, although a backup was requested.
        request.operation.familyCode.clear();
        break;
    case Case::CompareEqual: compareWith(chip); break;
    case Case::CompareDifferent: {
        QByteArray different = chip;
        // Two neighbouring bytes differ, so the first difference is 42h and the count is 2; a
        // verdict that mixed up the two figures would be noticed.
        different[0x42] = 0;
        different[0x43] = 0;
        compareWith(different);
        break;
    }
    case Case::CompareShorterFile: compareWith(chip.left(200)); break;
    case Case::CompareUnreadableFile:
        compareWith(chip);
        // Has to follow compareWith, which sets the path to the readable file.
        request.comparePath = f.FilePath(QStringLiteral("missing.bin"));
        break;
    case Case::CompareChipShort:
        compareWith(chip);
        f.box->StopAfter(100);
        break;
    }
    const ChipJobOutcome outcome = job.run(request, recorder);
    const ChipJobVerdict verdict = outcome.verdict();

    QCOMPARE(verdict.step, step);
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.failure, failure);
    // Offset 0 is a valid place for a difference, so "none" needs a value outside the chip's
    // range.
    QCOMPARE(verdict.firstDifference.value_or(-1), firstDifference);
    QCOMPARE(verdict.differences, differences);
    QCOMPARE(verdict.compared, compared);
    QCOMPARE(verdict.notCompared, notCompared);
    QCOMPARE(verdict.came, came);
    QCOMPARE(verdict.programmedNotChecked(), programmedNotChecked);
    // From here on the verdict is held against the outcome it was made from. Both offer the same
    // facts to the front ends, so they must agree in all scenarios, whatever the table expects.
    QCOMPARE(verdict.programmedNotChecked(), outcome.programmedNotChecked());
    QCOMPARE(verdict.program, outcome.programVerdict());
    QCOMPARE(verdict.operation, request.operation.operation);
    QCOMPARE(verdict.backupPath, outcome.backupPath);
    QCOMPARE(verdict.passed(), outcome.succeeded());
    // A reason where no engine outcome says why.
    QCOMPARE(!verdict.reason.isEmpty(), kind == ChipJobVerdict::Kind::NotStarted || kind == ChipJobVerdict::Kind::NotSaved);
}

// A core application without a window system is enough for the engine and its virtual clock.
QTEST_GUILESS_MAIN(tst_ChipJob)
#include "tst_chipjob.moc"
