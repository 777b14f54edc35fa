#include "engine/chipjob.h"
#include "link/serialfailure.h"
#include "tests/programmer/engine/enginefixture.h"

#include <QDir>
#include <QtTest>

namespace {

using JobKind = ChipJobOutcome::Kind;
using StepKind = ChipJobStep::Kind;

enum class Backup { None, Ok, Unreadable, Unsaveable };

// What goes wrong around a PROGRAM, for the verdict on the chip.
enum class Fault { None, NoBox, PortFailsBeforeGo, PortFailsDuringData, BoxVerifyMismatch, WornCell, PortFailsDuringReadBack };

QByteArray Reversed(qint64 size)
{
    QByteArray bytes;
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(255 - i % 256));
    return bytes;
}

// Follows the job: its steps, its overall progress, and answers the questions
// like the engine's recording observer (unscripted: no).
class JobRecorder final : public ChipJobObserver
{
public:
    std::optional<QString> chooseImageFile(Operation) override
    {
        ++fileChoices;
        return file;
    }
    bool answer(const OperationQuestion &question) override
    {
        questions << question;
        return answerYes;
    }
    void stepStarted(const ChipJobStep &step) override { steps << step; }
    void jobProgressed(const ChipJobProgress &progress) override { progress_ << progress; }

    std::optional<QString> file;
    bool answerYes = false;
    int fileChoices = 0;
    QList<OperationQuestion> questions;
    QList<ChipJobStep> steps;
    QList<ChipJobProgress> progress_;
};

} // namespace

Q_DECLARE_METATYPE(Backup)
Q_DECLARE_METATYPE(VerifyAfter)
Q_DECLARE_METATYPE(JobKind)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ChipJobOutcome::ProgramVerdict)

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
    void overallProgress();
    void stopBetweenSteps();
    void programVerdict_data();
    void programVerdict();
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

    const QList<Backup> backups{Backup::None, Backup::Ok, Backup::Unreadable, Backup::Unsaveable};
    const QList<VerifyAfter> verifies{VerifyAfter::None, VerifyAfter::Box, VerifyAfter::ReadBack};
    const char *backupNames[] = {"no backup", "backup ok", "backup unreadable", "backup unsaveable"};
    for (const Backup backup : backups) {
        for (const bool fails : {false, true}) {
            for (const VerifyAfter verify : verifies) {
                for (const int fileSize : {512, 300}) {
                    const QByteArray sent = Reversed(fileSize) + QByteArray(512 - fileSize, char(0xFF));
                    QByteArray wire = backup == Backup::None ? QByteArray() : QByteArray("xrc");
                    JobKind kind = JobKind::Success;
                    if (backup == Backup::Unreadable)
                        kind = JobKind::BackupFailed;
                    else if (backup == Backup::Unsaveable)
                        kind = JobKind::BackupNotSaved;
                    else if (fails)
                        kind = JobKind::OperationFailed;
                    if (backup == Backup::None || backup == Backup::Ok) {
                        wire += fails ? QByteArray("xpc") + sent.left(10) : QByteArray("xpc") + sent;
                        if (!fails && verify == VerifyAfter::Box)
                            wire += "xvc";
                        if (!fails && verify == VerifyAfter::ReadBack)
                            wire += "xrc";
                    }
                    const QString name = QStringLiteral("program %1 bytes, %2, %3, verify %4")
                                             .arg(fileSize)
                                             .arg(QLatin1String(backupNames[int(backup)]),
                                                  fails ? QStringLiteral("fails") : QStringLiteral("ok"),
                                                  QLatin1String(VerifyAfterName(verify)));
                    QTest::newRow(qPrintable(name))
                        << Operation::Program << backup << fails << verify << fileSize << kind << wire;
                }
            }
        }
        const QByteArray wire = backup == Backup::None ? QByteArray("xb")
                                : backup == Backup::Ok ? QByteArray("xrcxb")
                                                       : QByteArray("xrc");
        const JobKind kind = backup == Backup::Unreadable   ? JobKind::BackupFailed
                             : backup == Backup::Unsaveable ? JobKind::BackupNotSaved
                                                            : JobKind::Success;
        QTest::newRow(qPrintable(QStringLiteral("bulk erase, %1").arg(QLatin1String(backupNames[int(backup)]))))
            << Operation::BulkErase << backup << false << VerifyAfter::None << 0 << kind << wire;
    }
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

    EngineFixture f;
    ChipJob job(f.engine, f.clock);
    JobRecorder recorder;
    const QByteArray before = AllByteValues(512);
    f.box->SetEeprom(before);
    const QString image = f.FilePath(QStringLiteral("image.bin"));
    f.WriteFile(image, Reversed(fileSize));
    const QString backups = f.FilePath(QStringLiteral("backups"));
    if (backup == Backup::Unreadable)
        f.box->StopAfter(100);
    if (backup == Backup::Unsaveable)
        f.WriteFile(backups, "a file where the folder should be");
    if (operationFails)
        f.box->FailAfterReceived((backup == Backup::None ? 0 : 3) + 3 + 10, SerialError::WriteFailed);
    recorder.answerYes = true; // the size question of a shorter file

    ChipJobRequest request;
    request.operation.operation = operation;
    request.operation.familyCode = QString::fromLatin1(EngineFixture::X);
    request.operation.chipName = QStringLiteral("TMS370C756A");
    request.operation.imagePath = operation == Operation::Program ? image : QString();
    request.backupFolder = backup == Backup::None ? QString() : backups;
    request.verify = verify;
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(f.box->ReceivedBytes(), wire);
    QVERIFY(!f.box->IsOpen());
    QCOMPARE(outcome.backup.has_value(), backup != Backup::None);
    const QStringList kept = QDir(backups).entryList(QDir::Files);
    if (backup == Backup::Ok) {
        QCOMPARE(kept.size(), 1);
        QCOMPARE(outcome.backupPath, QDir(backups).filePath(kept.first()));
        QVERIFY(kept.first().startsWith(QStringLiteral("TMS370C756A-")));
        QCOMPARE(f.FileContent(outcome.backupPath), before);
    } else {
        QVERIFY(kept.isEmpty());
        QVERIFY(outcome.backupPath.isEmpty());
    }
    const bool operationRan = backup == Backup::None || backup == Backup::Ok;
    QCOMPARE(outcome.operation.has_value(), operationRan);
    if (backup == Backup::Unsaveable)
        QVERIFY2(outcome.message.contains(QStringLiteral("cannot be")), qPrintable(outcome.message));
    const bool verified = operationRan && !operationFails && verify != VerifyAfter::None;
    QCOMPARE(outcome.verifyRan, verified ? verify : VerifyAfter::None);
    QCOMPARE(outcome.verify.has_value(), verified);
    // The read-back compares the image that was sent: FFh past a shorter file's end.
    QCOMPARE(outcome.comparison.has_value(), verified && verify == VerifyAfter::ReadBack);
    if (outcome.comparison) {
        QVERIFY(outcome.comparison->complete());
        QCOMPARE(outcome.comparison->compared(), qint64(512));
    }
    QStringList titles;
    for (const ChipJobStep &step : recorder.steps)
        titles << step.title;
    QStringList expected;
    if (backup != Backup::None)
        expected << QStringLiteral("READ (backup before %1)").arg(QLatin1String(OperationName(operation)));
    if (operationRan)
        expected << QLatin1String(OperationName(operation));
    if (verified)
        expected << (verify == VerifyAfter::Box ? QStringLiteral("VERIFY") : QStringLiteral("VERIFY (reading the chip back)"));
    QCOMPARE(titles, expected);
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
    QTest::newRow("longer") << chip + "tail" << ImageFormat::Raw << JobKind::Success << qint64(0) << qint64(256)
                            << qint64(4) << "";
    QTest::newRow("different") << different << ImageFormat::Raw << JobKind::Differs << qint64(1) << qint64(256)
                               << qint64(0) << "";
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
    QCOMPARE(f.box->ReceivedBytes(), QByteArray("yrc"));
    QVERIFY(outcome.comparison.has_value());
    QCOMPARE(outcome.comparison->count(), differences);
    QCOMPARE(outcome.comparison->compared(), compared);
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
    ChipJobOutcome outcome = job.run(request, recorder);
    QCOMPARE(outcome.kind, JobKind::NotStarted);
    QCOMPARE(recorder.fileChoices, 1);

    recorder.file = f.FilePath(QStringLiteral("missing.bin"));
    outcome = job.run(request, recorder);
    QCOMPARE(outcome.kind, JobKind::NotStarted);
    QVERIFY2(outcome.message.contains(QStringLiteral("missing.bin")), qPrintable(outcome.message));
    QCOMPARE(f.box->ReceivedBytes(), QByteArray());
    QVERIFY(recorder.steps.isEmpty());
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

    const qint64 planned = Ms(ChipJob::plannedTime(Operation::Read, 512)) * 2 + Ms(ChipJob::plannedTime(Operation::Program, 512));
    const ChipJobProgress &first = recorder.progress_.first();
    QCOMPARE(first.step.number, 1);
    QCOMPARE(first.step.count, 3);
    QCOMPARE(Ms(first.remaining), planned);
    for (const ChipJobProgress &report : recorder.progress_) {
        const qint64 end = Ms(report.elapsed + report.remaining);
        // The whole stays the plan, give or take the box's answer delays.
        QVERIFY2(qAbs(end - planned) < 200, qPrintable(QStringLiteral("%1 of %2").arg(end).arg(planned)));
    }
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
    f.At(std::chrono::seconds(5), [&job] { job.requestStop(); });
    const ChipJobOutcome outcome = job.run(request, recorder);

    QCOMPARE(outcome.kind, JobKind::Stopped);
    QVERIFY(outcome.operation->succeeded());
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
    QTest::newRow("no verify asked") << VerifyAfter::None << Fault::None << Verdict::Unjudged;
    QTest::newRow("no box") << VerifyAfter::ReadBack << Fault::NoBox << Verdict::NotWritten;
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
    case Fault::NoBox: f.box->SetDsr(false); break;
    case Fault::PortFailsBeforeGo: f.box->FailAfterReceived(1, SerialError::WriteFailed); break;
    case Fault::PortFailsDuringData: f.box->FailAfterReceived(3 + 10, SerialError::WriteFailed); break;
    case Fault::BoxVerifyMismatch: f.box->MismatchAtPass(5); break;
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

QTEST_GUILESS_MAIN(tst_ChipJob)
#include "tst_chipjob.moc"
