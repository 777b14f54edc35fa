/*
 * Runs the operation engine against a simulated programmer box and checks the bytes on the wire,
 * their times, the progress reports, the questions, the files and the final outcome. For each data
 * row init() builds a new fixture that holds the engine, port, box, clock and recording observer.
 * A test first sets up the box and queues the file choices and answers the observer will give,
 * because Run() comes back only with the finished outcome. It then compares what the box received
 * with what the observer recorded. Times can be compared exactly because they are read from the
 * fixture's clock, counted from the start of the run.
 */
#include "tests/programmer/engine/enginefixture.h"
#include "formats/imagefile.h"
#include "engine/operationoutcome.h"

#include <QDir>
#include <QtTest>
#include <stdexcept>

using Kind = OperationOutcome::Kind;
using Micro = Clock::Microseconds;
using Direction = WireRecord::Direction;
using namespace std::chrono_literals;

// QTest::addColumn and QFETCH carry values as QVariant, so these types are made known to the
// meta-type system. The macro has to stand at namespace scope, ahead of the first use as a column
// type.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(OperationOutcome::Kind)
Q_DECLARE_METATYPE(ImageFormat)

class tst_OperationEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no box contents, queued answers or clock time pass from one row to the next.
    void init();
    void cleanup();

    // Qt Test finds the tests through the private slots and runs them in this order. A slot ending
    // in _data is not run as a test: it fills the table for the slot of the same name without the
    // suffix, so both names must change together.
    void exchanges_data();
    void exchanges();
    void progressFollowsThePacing_data();
    void progressFollowsThePacing();
    void incompleteRead_data();
    void incompleteRead();
    void readIntoMemory();
    void sizeQuestion_data();
    void sizeQuestion();
    void failures_data();
    void failures();
    void inputBeforeTheGoIsDropped_data();
    void inputBeforeTheGoIsDropped();
    void wireLogHoldsEveryByteReceived();
    void stop_data();
    void stop();
    void secondRunWhileRunningIsRefused();
    void readIntoTextFile_data();
    void readIntoTextFile();
    void programFromTextFile_data();
    void programFromTextFile();

private:
    // The port is closed and the observer was told the end once.
    void VerifyEnded() const;

    // Built in init() and gone after cleanup(). The lambdas handed to the fixture and its observer
    // reach it through this, so they must not be called after the fixture's end.
    std::unique_ptr<EngineFixture> m_f;
};

void tst_OperationEngine::init()
{
    // A new fixture also gives a new observer, whose finishedCount starts over. VerifyEnded()
    // relies on that when it expects exactly 1.
    m_f = std::make_unique<EngineFixture>();
}

void tst_OperationEngine::cleanup()
{
    // cleanup() runs after a failed check too, so the fixture is torn down before the next row
    // builds its own.
    m_f.reset();
}

// Tests call this as their last step: a failing QVERIFY returns from this helper only, not from
// the test that called it. It fits a fixture that has done one run, since a second run reported to
// the same observer would raise finishedCount to 2.
void tst_OperationEngine::VerifyEnded() const
{
    // The closing is checked from both ends, at the port the fixture holds and at the simulated
    // box.
    QVERIFY(!m_f->port.IsOpen());
    QVERIFY(!m_f->box->IsOpen());
    QVERIFY(!m_f->engine.running());
    QCOMPARE(m_f->observer.finishedCount, 1);
}

// Every byte on the wire, its time, and the bytes taken from the box, as the
// observer saw them and as the box got them.
void tst_OperationEngine::exchanges_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("received");
    // Milliseconds from the start of the run to the closing of the port. A READ or VERIFY takes
    // 230 ms plus 75 ms for each byte: 230 + 512 * 75 = 38630 ms for "x" and 230 + 256 * 75 =
    // 19430 ms for "y".
    QTest::addColumn<int>("closedAtMs");
    QTest::addColumn<QString>("message");

    QTest::newRow("read x") << Operation::Read << "x" << QByteArray("xrc") << 0 << 512 << 230 + 512 * 75 << QString();
    QTest::newRow("read t") << Operation::Read << "t" << QByteArray("trc") << 0 << 256 << 230 + 256 * 75 << QString();
    // The first data byte goes out at 60 ms and the bytes are 2 ms apart, so 512 bytes take 1024
    // ms. With the 23400 ms that follow, the port closes at 24484 ms.
    QTest::newRow("program x") << Operation::Program << "x" << QByteArray("xpc") << 512 << 0 << 60 + 1024 + 23400
                               << QString();
    QTest::newRow("program y") << Operation::Program << "y" << QByteArray("ypc") << 256 << 0 << 60 + 512 + 11700
                               << QString();
    QTest::newRow("verify y") << Operation::Verify << "y" << QByteArray("yvc") << 0 << 256 << 230 + 256 * 75
                              << QStringLiteral("Verify OK");
    // The two commands without data are two bytes long: no "c" follows them, and no byte comes
    // back.
    QTest::newRow("clear wpo") << Operation::ClearWpo << "x" << QByteArray("xw") << 0 << 0 << 520 << QString();
    QTest::newRow("bulk erase") << Operation::BulkErase << "y" << QByteArray("yb") << 0 << 0 << 520 << QString();
}

void tst_OperationEngine::exchanges()
{
    QFETCH(Operation, operation);
    QFETCH(QString, family);
    QFETCH(QByteArray, commands);
    QFETCH(int, dataBytes);
    QFETCH(int, received);
    QFETCH(int, closedAtMs);
    QFETCH(QString, message);

    // The chip is filled with 512 bytes for the 256-byte families too, so a read that took more
    // than its family's size would show up against chip.left(received).
    const QByteArray chip = AllByteValues(512);
    m_f->box->SetEeprom(chip);
    // VERIFY compares the chip with what was last programmed. Giving both the same bytes makes
    // each pass answer 00h, which the "Verify OK" row needs.
    m_f->box->SetLastProgrammed(chip);
    const QString path = m_f->FilePath(QStringLiteral("image.bin"));
    // dataBytes is 0 for everything but PROGRAM, so image is empty there and "commands + image"
    // below is the commands alone.
    const QByteArray image = AllByteValues(dataBytes);
    if (operation == Operation::Program)
        m_f->WriteFile(path, image);
    const bool withFile = operation == Operation::Read || operation == Operation::Program;
    // The path is queued for the operations that need no file as well. The "choose" check further
    // down then shows that the engine did not ask for one.
    m_f->observer.files.enqueue(path);
    const Micro start = m_f->clock.Now();
    // The text behind qPrintable() lives until the end of this statement, which covers the whole
    // run.
    const OperationOutcome outcome = m_f->Run(operation, qPrintable(family));

    QCOMPARE(outcome.kind, Kind::Success);
    QCOMPARE(outcome.message, message);
    QCOMPARE(m_f->box->ReceivedBytes(), commands + image);
    QCOMPARE(m_f->observer.Bytes(Direction::Sent), commands + image);
    const QList<SimulatedBox::WireByte> &atBox = m_f->box->Received();
    // The observer's times count from the start of the run and the box's from the clock's own
    // zero, hence the subtraction of start. The sent bytes come first in wireRecords, so the same
    // index fits both lists.
    for (qsizetype i = 0; i < atBox.size(); ++i)
        QCOMPARE(m_f->observer.wireRecords.at(i).at, atBox.at(i).at - start);
    // Command bytes are 10 ms apart: for "xrc" the "x" goes at 0 ms, "r" at 10 ms and "c" at 20
    // ms.
    for (int i = 0; i < commands.size(); ++i)
        QCOMPARE(Ms(atBox.at(i).at - start), qint64(10 * i));
    // Data starts at index 3, behind the three command bytes. Byte 0 goes at 60 ms, byte 1 at 62
    // ms and byte 511 at 60 + 2 * 511 = 1082 ms.
    for (int i = 0; i < dataBytes; ++i)
        QCOMPARE(atBox.at(3 + i).at - start, Micro(60000 + 2000 * i));
    // A VERIFY answers 00h for each position that matches, a READ answers the chip's bytes from
    // address 0 on.
    const QByteArray answer = operation == Operation::Verify ? QByteArray(received, '\0') : chip.left(received);
    QCOMPARE(m_f->observer.Bytes(Direction::Received), answer);
    // Each byte is logged when the port read it from the line: as it came,
    // from 5 ms after "c" on, one byte time apart (the passes take them later).
    const Micro go = Micro(20000) + SimulatedProgrammer::DefaultAnswerDelay;
    // Only READ and VERIFY have received bytes, and they send no data, so the answer's records
    // follow straight after the commands.
    for (int i = 0; i < received; ++i)
        QCOMPARE(m_f->observer.wireRecords.at(commands.size() + i).at, go + SimulatedBox::ByteTime * (i + 1));
    QCOMPARE(Ms(m_f->box->LastClosedAt() - start), qint64(closedAtMs));
    // The same figure as for the closing of the port: elapsed covers the run up to that moment.
    QCOMPARE(Ms(outcome.elapsed), qint64(closedAtMs));
    QCOMPARE(outcome.bytesTransferred, qint64(dataBytes + received));
    // Family "t" counts 256 bytes like "y". The size is reported for commands that move no data as
    // well.
    QCOMPARE(outcome.imageSize, family == QLatin1String("x") ? 512 : 256);
    QCOMPARE(m_f->observer.events.contains(QStringLiteral("choose %1").arg(QLatin1String(OperationName(operation)))),
             withFile);
    if (operation == Operation::Read) {
        QCOMPARE(m_f->FileContent(path), chip.left(received));
        QCOMPARE(outcome.image, chip.left(received));
        QCOMPARE(outcome.imagePath, path);
    }
    VerifyEnded();
}

// From the first report on, elapsed and remaining time add up to the time
// the operation really takes; the reports come in order and end at 0.
void tst_OperationEngine::progressFollowsThePacing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("durationMs");
    // Time of the first report: 30 ms for READ and VERIFY, 60 ms for PROGRAM, which is when its
    // first data byte goes, and 20 ms for the two commands without data.
    QTest::addColumn<int>("firstAtMs");

    QTest::newRow("read x") << Operation::Read << "x" << 512 << 230 + 512 * 75 << 30;
    QTest::newRow("verify y") << Operation::Verify << "y" << 256 << 230 + 256 * 75 << 30;
    QTest::newRow("program x") << Operation::Program << "x" << 512 << 60 + 1024 + 23400 << 60;
    QTest::newRow("program y") << Operation::Program << "y" << 256 << 60 + 512 + 11700 << 60;
    QTest::newRow("clear wpo") << Operation::ClearWpo << "y" << 0 << 520 << 20;
    QTest::newRow("bulk erase") << Operation::BulkErase << "x" << 0 << 520 << 20;
}

void tst_OperationEngine::progressFollowsThePacing()
{
    QFETCH(Operation, operation);
    QFETCH(QString, family);
    QFETCH(int, total);
    QFETCH(int, durationMs);
    QFETCH(int, firstAtMs);

    // Makes the "verify y" row match in each pass. A mismatch would end the run early and the
    // duration would not hold.
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("image.bin"));
    // The file has exactly the size the family takes, so PROGRAM raises no size question. For the
    // rows with a total of 0 it is an empty file.
    m_f->WriteFile(path, AllByteValues(total));
    m_f->Run(operation, qPrintable(family), path);

    const QList<OperationProgress> &reports = m_f->observer.progress;
    QVERIFY(reports.size() >= 2);
    QCOMPARE(Ms(reports.first().elapsed), qint64(firstAtMs));
    QCOMPARE(reports.first().done, 0);
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const OperationProgress &report = reports.at(i);
        QCOMPARE(report.operation, operation);
        QCOMPARE(report.total, qint64(total));
        // Holds for each single report, not just on average. For "read x" the first report has 30
        // ms elapsed and so must give 38600 ms remaining, which makes 38630 ms.
        QCOMPARE(Ms(report.elapsed + report.remaining), qint64(durationMs));
        if (i > 0) {
            // Neither figure may run backwards: done may stand still or grow, remaining may stand
            // still or shrink.
            QVERIFY(report.done >= reports.at(i - 1).done);
            QVERIFY(report.remaining <= reports.at(i - 1).remaining);
            // A report at least once a second.
            QVERIFY(report.elapsed - reports.at(i - 1).elapsed <= 1s);
        }
    }
    QCOMPARE(reports.last().remaining, Micro(0));
    // CLEAR WPO and BULK ERASE have a total of 0, so done stays 0 and their progress shows in the
    // times alone.
    QCOMPARE(reports.last().done, qint64(total));
}

// A read that took fewer bytes than the chip holds replaces the file only
// when the front end says yes; without an answer it does not.
void tst_OperationEngine::incompleteRead_data()
{
    // The answers the observer will give, in order. An empty list stands for a front end that
    // gives none, which must end like a "no".
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("kept") << QList<bool>{true} << Kind::Success << true;
    QTest::newRow("declined") << QList<bool>{false} << Kind::Incomplete << false;
    QTest::newRow("unanswered") << QList<bool>{} << Kind::Incomplete << false;
}

void tst_OperationEngine::incompleteRead()
{
    QFETCH(QList<bool>, answers);
    QFETCH(Kind, kind);
    QFETCH(bool, replaced);

    const QByteArray chip = AllByteValues(256);
    m_f->box->SetEeprom(chip);
    // The box falls silent after 100 of 256 bytes with no error from the line. That is what makes
    // the read incomplete; the same 100 bytes followed by a line error are a SerialFailure in
    // failures().
    m_f->box->StopAfter(100);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, "earlier image");
    for (const bool answer : answers)
        m_f->observer.answers.enqueue(answer);
    bool portClosedWhenAsked = false;
    // Whether the port is open is recorded inside the callback, as after the run it would be
    // closed in any case. The question may wait long for a user, and the port must not be held
    // meanwhile.
    m_f->observer.onQuestion = [&](const OperationQuestion &) { portClosedWhenAsked = !m_f->box->IsOpen(); };
    const OperationOutcome outcome = m_f->Run(Operation::Read, EngineFixture::Y, path);

    QCOMPARE(m_f->observer.questions.size(), 1);
    const OperationQuestion &question = m_f->observer.questions.first();
    QCOMPARE(question.kind, OperationQuestion::Kind::IncompleteRead);
    QVERIFY(question.canDecline);
    QCOMPARE(question.have, 100);
    QCOMPARE(question.imageSize, 256);
    QVERIFY2(question.text.startsWith(QStringLiteral("Only 100 of the 256 bytes came from the box")),
             qPrintable(question.text));
    QVERIFY(question.text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(portClosedWhenAsked);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.bytesTransferred, 100);
    // A kept image is filled up to the chip's size with spaces: 100 bytes read and 156 bytes of
    // 20h make 256.
    const QByteArray kept = chip.left(100) + QByteArray(156, ' ');
    QCOMPARE(m_f->FileContent(path), replaced ? kept : QByteArray("earlier image"));
    // Hidden files are listed too, so a temporary file left beside the target would fail the test,
    // whether the image was written or not.
    QCOMPARE(QDir(m_f->folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chip.bin")});
    if (!replaced)
        QVERIFY(outcome.message.contains(QStringLiteral("was not written")));
    VerifyEnded();
}

// A read into memory hands the image back and touches no file.
void tst_OperationEngine::readIntoMemory()
{
    const QByteArray chip = AllByteValues(512);
    m_f->box->SetEeprom(chip);
    OperationRequest request;
    request.operation = Operation::Read;
    request.familyCode = QStringLiteral("x");
    // With this set the engine neither asks for a file nor writes one, so no imagePath is given.
    request.readIntoMemory = true;
    const OperationOutcome outcome = m_f->Run(request);

    QCOMPARE(outcome.kind, Kind::Success);
    QCOMPARE(outcome.image, chip);
    QVERIFY(outcome.imagePath.isEmpty());
    // The complete list of events: no "choose READ" and no question come before the end.
    QCOMPARE(m_f->observer.events, QStringList({QStringLiteral("data phase"), QStringLiteral("finished")}));
    QVERIFY(QDir(m_f->folder.path()).isEmpty());

    // A short answer asks whether to keep it, without naming a file.
    m_f->observer = RecordingObserver();
    // No answer is queued, so the question about the 10 bytes counts as declined: the outcome is
    // Incomplete and carries no image.
    m_f->box->StopAfter(10);
    const OperationOutcome shortRead = m_f->Run(request);
    QCOMPARE(shortRead.kind, Kind::Incomplete);
    QVERIFY(shortRead.image.isEmpty());
    QVERIFY(m_f->observer.questions.first().text.endsWith(QStringLiteral("Keep this incomplete image all the same?")));
}

// A file of another size: after "c" only a notice (the box takes the image
// whatever the answer); asked before "c", a "no" drops the command.
void tst_OperationEngine::sizeQuestion_data()
{
    QTest::addColumn<bool>("beforeStart");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("events");

    const QByteArray file = AllByteValues(300);
    // The order of the events tells the two cases apart: a notice comes after the data phase has
    // begun, a real question before it.
    const QStringList notice{QStringLiteral("data phase"), QStringLiteral("question"), QStringLiteral("finished")};
    const QStringList asked{QStringLiteral("question"), QStringLiteral("data phase"), QStringLiteral("finished")};
    // The "no" has no effect here. The first 256 of the 300 bytes are sent and the run succeeds.
    QTest::newRow("notice, no") << false << false << QByteArray("ypc") + file.left(256) << Kind::Success << notice;
    // The declined command ends in "e" instead of "c", and no data phase is reported.
    QTest::newRow("before start, no") << true << false << QByteArray("ype") << Kind::Cancelled
                                      << QStringList{QStringLiteral("question"), QStringLiteral("finished")};
    QTest::newRow("before start, yes") << true << true << QByteArray("ypc") + file.left(256) << Kind::Success << asked;
}

void tst_OperationEngine::sizeQuestion()
{
    QFETCH(bool, beforeStart);
    QFETCH(bool, answer);
    QFETCH(QByteArray, wire);
    QFETCH(Kind, kind);
    QFETCH(QStringList, events);

    const QString path = m_f->FilePath(QStringLiteral("long.bin"));
    m_f->WriteFile(path, AllByteValues(300));
    m_f->observer.answers.enqueue(answer);
    OperationRequest request;
    request.operation = Operation::Program;
    request.familyCode = QStringLiteral("y");
    request.imagePath = path;
    request.confirmSizeBeforeStart = beforeStart;
    const OperationOutcome outcome = m_f->Run(request);

    QCOMPARE(m_f->box->ReceivedBytes(), wire);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(m_f->observer.events, events);
    const OperationQuestion &question = m_f->observer.questions.first();
    QCOMPARE(question.kind, OperationQuestion::Kind::SizeMismatch);
    QCOMPARE(question.text, QStringLiteral("Warning: uploading buffer size <> 256 bytes!"));
    QCOMPARE(question.have, 300);
    // canDecline tells the front end whether a "no" can still change anything, which is so only
    // before "c".
    QCOMPARE(question.canDecline, beforeStart);
    // After a "no" the cells must still read FFh, as in the erased chip the box starts with.
    QCOMPARE(m_f->box->Eeprom().left(256), kind == Kind::Success ? AllByteValues(256) : QByteArray(256, '\xff'));
    VerifyEnded();
}

// Each way an operation can fail, with its kind, its message and what went
// to the box; the port is closed after every one.
void tst_OperationEngine::failures_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("family");
    // Names the condition that failures() sets up. The text is compared as a whole and not parsed:
    // the numbers in it stand a second time in failures(), and a name without a branch there sets
    // up nothing.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");

    // The file is asked for after "r" but before "c". With no choice made the third byte is "e",
    // and the box drops the command.
    QTest::newRow("read, no file chosen") << Operation::Read << "y" << "no file" << QByteArray("yre") << Kind::Cancelled
                                          << "READ was cancelled" << 0;
    QTest::newRow("program, no file chosen") << Operation::Program << "x" << "no file" << QByteArray("xpe")
                                             << Kind::Cancelled << "PROGRAM was cancelled" << 0;
    // The refused rows expect an empty wire: an unsuitable family, or none, is noticed before the
    // first byte goes out.
    QTest::newRow("verify on TMS374") << Operation::Verify << "t" << "" << QByteArray() << Kind::Refused
                                      << "Command not support TMS374C003; TMS374C013" << 0;
    QTest::newRow("erase on TMS374") << Operation::BulkErase << "t" << "" << QByteArray() << Kind::Refused
                                     << "Command not support TMS374C003; TMS374C013" << 0;
    QTest::newRow("no chip") << Operation::Read << "" << "" << QByteArray() << Kind::Refused
                             << "Select Device before start operation" << 0;
    QTest::newRow("verify, 65h at pass 7") << Operation::Verify << "y" << "mismatch 7" << QByteArray("yvc")
                                           << Kind::Mismatch << "Verify ERROR" << 0;
    QTest::newRow("read, silent box") << Operation::Read << "y" << "silent" << QByteArray("yrc") << Kind::SilentBox
                                      << "The box did not answer: none of the 256 bytes came." << 0;
    QTest::newRow("verify, silent box") << Operation::Verify << "y" << "silent" << QByteArray("yvc")
                                        << Kind::SilentBox << "The box did not answer the verify" << 0;
    // Opening the port fails, so nothing is sent, and the number of the serial error is handed on
    // in serialCode.
    QTest::newRow("port held elsewhere") << Operation::Program << "y" << "open 8005" << QByteArray()
                                         << Kind::SerialFailure
                                         << "This Port already open by another process, use other port" << 8005;
    // 100 bytes did arrive, yet the line error decides: the outcome is a SerialFailure and no
    // question about keeping them is expected.
    QTest::newRow("read, line fails after 100 bytes") << Operation::Read << "y" << "fail sent 100" << QByteArray("yrc")
                                                      << Kind::SerialFailure << "Error reading comm port" << 8020;
    // DSR off: nothing goes out, no file is chosen, the port is named.
    const QString noBox = QStringLiteral("no box answers on /dev/ttyTEST (DSR is off): is it connected and powered?");
    QTest::newRow("read, DSR off") << Operation::Read << "y" << "dsr off" << QByteArray() << Kind::NoBox << noBox << 0;
    QTest::newRow("program, DSR off") << Operation::Program << "y" << "dsr off" << QByteArray() << Kind::NoBox << noBox
                                      << 0;
    QTest::newRow("verify, DSR off") << Operation::Verify << "y" << "dsr off" << QByteArray() << Kind::NoBox << noBox
                                     << 0;
    QTest::newRow("clear wpo, DSR off") << Operation::ClearWpo << "x" << "dsr off" << QByteArray() << Kind::NoBox
                                        << noBox << 0;
    QTest::newRow("bulk erase, DSR off") << Operation::BulkErase << "x" << "dsr off" << QByteArray() << Kind::NoBox
                                         << noBox << 0;
    // The hang-up is heard of only long after the bytes stopped, as on a
    // loaded machine: it is still a failure of the line, not a short answer.
    QTest::newRow("read, hang-up heard late") << Operation::Read << "y" << "hang up late" << QByteArray("yrc")
                                              << Kind::SerialFailure << "Error reading comm port" << 8020;
    QTest::newRow("verify, hang-up heard late") << Operation::Verify << "y" << "hang up late" << QByteArray("yvc")
                                                << Kind::SerialFailure << "Error reading comm port" << 8020;
    // More than the chip holds: which bytes are the chip's cannot be told.
    QTest::newRow("read, 3 bytes beyond the chip") << Operation::Read << "y" << "extra 3" << QByteArray("yrc")
                                                   << Kind::ExtraBytes << "the box sent 3 bytes more than the TMS370C758A holds."
                                                   << 0;
    QTest::newRow("verify, 3 bytes beyond the chip") << Operation::Verify << "y" << "extra 3" << QByteArray("yvc")
                                                     << Kind::ExtraBytes
                                                     << "the box sent 3 bytes more than the TMS370C758A holds, so the chip was not checked."
                                                     << 0;
    // The third byte is "e": the missing folder is found out before "c", not after the chip has
    // been read.
    QTest::newRow("read into a missing folder") << Operation::Read << "y" << "missing folder" << QByteArray("yre")
                                                << Kind::FileFailure << "Cannot write the file" << 0;
    QTest::newRow("program from a missing file") << Operation::Program << "y" << "missing file" << QByteArray("ype")
                                                 << Kind::FileFailure << "Cannot open the file" << 0;
    // The file holds 5 bytes where "x" takes 512, so the size notice is raised after "c". The
    // observer throws from it, the engine turns the exception into an outcome, and no data byte
    // has gone out.
    QTest::newRow("front end throws") << Operation::Program << "x" << "throw" << QByteArray("xpc")
                                      << Kind::InternalFailure
                                      << "Internal error: broken" << 0;
}

void tst_OperationEngine::failures()
{
    QFETCH(Operation, operation);
    QFETCH(QString, family);
    QFETCH(QString, setup);
    QFETCH(QByteArray, wire);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(int, code);

    // Chip and last programmed image agree, so a VERIFY row fails through its setup and not
    // through a chance mismatch.
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, setup == QLatin1String("throw") ? QByteArray("short") : AllByteValues(256));
    if (setup == QLatin1String("missing folder"))
        path = m_f->FilePath(QStringLiteral("missing/chip.bin"));
    if (setup == QLatin1String("missing file"))
        path = m_f->FilePath(QStringLiteral("gone.bin"));
    // In the "no file" rows the queue stays empty, which the observer passes on as no choice. The
    // path is queued last, after the two "missing" setups have changed it.
    if (setup != QLatin1String("no file"))
        m_f->observer.files.enqueue(path);
    if (setup == QLatin1String("mismatch 7"))
        m_f->box->MismatchAtPass(7);
    m_f->box->SetSilent(setup == QLatin1String("silent"));
    if (setup == QLatin1String("open 8005"))
        m_f->box->FailOpenWith(8005);
    if (setup == QLatin1String("fail sent 100"))
        m_f->box->FailAfterSent(100, 8020);
    if (setup == QLatin1String("throw"))
        m_f->observer.onQuestion = [](const OperationQuestion &) { throw std::invalid_argument("broken"); };
    m_f->box->SetDsr(setup != QLatin1String("dsr off"));
    m_f->engine.setPortLabel(QStringLiteral("/dev/ttyTEST"));
    if (setup == QLatin1String("hang up late")) {
        m_f->box->FailAfterSent(100, 8020);
        // One hour is far more than the 19430 ms a "y" read takes, so the engine cannot learn of
        // the error by waiting for the notice in the normal course of the run.
        m_f->box->SetFailureNoticeDelay(std::chrono::hours(1));
    }
    if (setup == QLatin1String("extra 3"))
        m_f->box->SetExtraAnswerBytes(3);
    OperationRequest request;
    request.operation = operation;
    request.familyCode = family;
    // The name appears in the messages about extra bytes. The family code alone decides the size
    // and the commands.
    request.chipName = QStringLiteral("TMS370C758A");
    const OperationOutcome outcome = m_f->Run(request);

    QCOMPARE(m_f->box->ReceivedBytes(), wire);
    QCOMPARE(outcome.kind, kind);
    // Only the start is compared, as some messages go on, for instance with the path that is
    // checked below for file failures.
    QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
    QCOMPARE(outcome.serialCode, code);
    QVERIFY(!outcome.succeeded());
    if (kind == Kind::FileFailure)
        QVERIFY(outcome.message.contains(QDir::toNativeSeparators(path)));
    if (kind == Kind::NoBox)
        QVERIFY(!m_f->observer.events.contains(QStringLiteral("choose %1").arg(QLatin1String(OperationName(operation)))));
    if (kind == Kind::ExtraBytes) {
        // The surplus is counted apart: bytesTransferred stays at the chip's 256, and no image is
        // handed out.
        QCOMPARE(outcome.extraBytes, 3);
        QCOMPARE(outcome.bytesTransferred, 256);
        QVERIFY(outcome.image.isEmpty());
    }
    if (kind == Kind::Mismatch) {
        QCOMPARE(outcome.mismatchPass, 7);
        // Six passes answer 00h and the seventh answers "e", which is 65h. The VERIFY ends there,
        // without the other 249 passes.
        QCOMPARE(m_f->observer.Bytes(Direction::Received), QByteArray(6, '\0') + "e");
        // Pass 7 ends at 230 + 7 * 75 = 755 ms.
        QCOMPARE(Ms(outcome.elapsed), 230 + 7 * 75);
        // Ending early still closes the progress: the last report gives no time remaining, though
        // only 7 of 256 passes were done.
        QCOMPARE(m_f->observer.progress.last().remaining, Micro(0));
    }
    // The user's file is never touched by a failed operation.
    QCOMPARE(m_f->FileContent(m_f->FilePath(QStringLiteral("chip.bin"))),
             setup == QLatin1String("throw") ? QByteArray("short") : AllByteValues(256));
    VerifyEnded();
}

// Bytes the box sends between its command and "c" are no answer: they are
// logged and dropped, and the image (or the verdict) starts with the data.
void tst_OperationEngine::inputBeforeTheGoIsDropped_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("read") << Operation::Read;
    QTest::newRow("verify") << Operation::Verify;
}

void tst_OperationEngine::inputBeforeTheGoIsDropped()
{
    QFETCH(Operation, operation);
    const QByteArray chip = AllByteValues(256);
    m_f->box->SetEeprom(chip);
    m_f->box->SetLastProgrammed(chip);
    // The first stray byte is 65h on purpose: taken as an answer, it would end a VERIFY as a
    // mismatch. In a READ the three bytes would shift the image by three places.
    m_f->box->SetStrayAfterCommand(QByteArray("\x65\x11\x22"));
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->observer.files.enqueue(path);

    const OperationOutcome outcome = m_f->Run(operation, EngineFixture::Y);

    QCOMPARE(outcome.kind, Kind::Success);
    // The three dropped bytes do not count as transferred, although the log compared below holds
    // them.
    QCOMPARE(outcome.bytesTransferred, 256);
    const QByteArray answer = operation == Operation::Read ? chip : QByteArray(256, '\0');
    QCOMPARE(m_f->observer.Bytes(Direction::Received), QByteArray("\x65\x11\x22") + answer);
    if (operation == Operation::Read) {
        QCOMPARE(outcome.image, chip);
        QCOMPARE(m_f->FileContent(path), chip);
    } else {
        QCOMPARE(outcome.message, QStringLiteral("Verify OK"));
    }
    VerifyEnded();
}

// The box sent 600 bytes for a chip of 256: the log shows all 600, each at
// the time the port read it, and the READ keeps the earlier file.
void tst_OperationEngine::wireLogHoldsEveryByteReceived()
{
    const QByteArray chip = AllByteValues(256);
    m_f->box->SetEeprom(chip);
    m_f->box->SetExtraAnswerBytes(344);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, "earlier");
    m_f->observer.files.enqueue(path);

    const OperationOutcome outcome = m_f->Run(Operation::Read, EngineFixture::Y);

    QCOMPARE(outcome.kind, Kind::ExtraBytes);
    QCOMPARE(outcome.extraBytes, 344);
    // This run is given no chip name, so the message speaks of "the chip" where failures() expects
    // the type.
    QVERIFY2(outcome.message.startsWith(QStringLiteral("the box sent 344 bytes more than the chip holds.")),
             qPrintable(outcome.message));
    QCOMPARE(m_f->FileContent(path), QByteArray("earlier"));
    // The simulated box sends A5h for the bytes beyond the chip, which here fill positions 256 to
    // 599 of the log.
    QCOMPARE(m_f->observer.Bytes(Direction::Received), chip + QByteArray(344, char(0xA5)));
    Micro last{0};
    for (const WireRecord &record : m_f->observer.wireRecords) {
        // Equal times are allowed, going back is not.
        QVERIFY(record.at >= last);
        last = record.at;
    }
    // The surplus is logged while the operation is still running: no record is later than the end
    // reported in the outcome.
    QVERIFY(last <= outcome.elapsed);
    VerifyEnded();
}

// A stop is honoured where the box allows it: before "c" the box drops the
// command, READ and VERIFY end at the next pass; PROGRAM once its data goes,
// CLEAR WPO and BULK ERASE run to their end.
void tst_OperationEngine::stop_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("stopAtMs");
    // What canStop() must say at the moment of the stop. The stop is requested in each row, even
    // where this is false, and must then change nothing.
    QTest::addColumn<bool>("canStop");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");

    const QByteArray image = AllByteValues(256);
    QTest::newRow("read, passes") << Operation::Read << 2000 << true << QByteArray("yrc") << Kind::Stopped
                                  << "READ was stopped before the box had finished. No file was changed.";
    QTest::newRow("verify, passes") << Operation::Verify << 2000 << true << QByteArray("yvc") << Kind::Stopped
                                    << "VERIFY was stopped before the box had finished, so the chip was not checked.";
    // At 5 ms only "y" has gone out. The "r" still follows, and "e" takes the place of "c" as the
    // third byte, since that is where the box lets a command be dropped.
    QTest::newRow("read, preamble") << Operation::Read << 5 << true << QByteArray("yre") << Kind::Stopped
                                    << "READ was stopped before the box began; it dropped the command.";
    QTest::newRow("verify, preamble") << Operation::Verify << 15 << true << QByteArray("yve") << Kind::Stopped
                                      << "VERIFY was stopped before the box began; it dropped the command.";
    QTest::newRow("program, preamble") << Operation::Program << 5 << true << QByteArray("ype") << Kind::Stopped
                                       << "PROGRAM was stopped before the box began; it dropped the command.";
    // At 2000 ms the last data byte, sent at 60 + 2 * 255 = 570 ms, has long gone and the box is
    // programming. The run goes on to its normal end.
    QTest::newRow("program, data") << Operation::Program << 2000 << false << QByteArray("ypc") + image
                                   << Kind::Success << "";
    // Cannot be stopped even at 5 ms, before its second byte goes at 10 ms: there is no "c" whose
    // place an "e" could take.
    QTest::newRow("clear wpo") << Operation::ClearWpo << 5 << false << QByteArray("yw") << Kind::Success << "";
}

void tst_OperationEngine::stop()
{
    QFETCH(Operation, operation);
    QFETCH(int, stopAtMs);
    QFETCH(bool, canStop);
    QFETCH(QByteArray, wire);
    QFETCH(Kind, kind);
    QFETCH(QString, message);

    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->observer.files.enqueue(path);
    // Starts as the opposite of the expected value, so the comparison fails if the callback is
    // never called.
    bool stoppable = !canStop;
    // Runs from inside the engine's own waits, while Run() below has not yet returned. The locals
    // taken by reference are still alive then.
    m_f->At(std::chrono::milliseconds(stopAtMs), [&] {
        stoppable = m_f->engine.canStop();
        m_f->engine.requestStop();
    });
    const OperationOutcome outcome = m_f->Run(operation, EngineFixture::Y);

    QCOMPARE(stoppable, canStop);
    QCOMPARE(m_f->box->ReceivedBytes(), wire);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    // No file dialog after a stop in the preamble.
    const bool chosen = operation == Operation::Read && stopAtMs > 20;
    QCOMPARE(m_f->observer.events.contains(QStringLiteral("choose READ")), chosen);
    if (kind == Kind::Stopped)
        QVERIFY(m_f->clock.Waited() < std::chrono::milliseconds(stopAtMs + 100));
    QCOMPARE(m_f->FileContent(path), AllByteValues(256));
    VerifyEnded();
}

// The waits let events in; a run started from one of them is turned away
// and leaves the running one alone.
void tst_OperationEngine::secondRunWhileRunningIsRefused()
{
    OperationOutcome second;
    // Called at 5 ms from a wait of the CLEAR WPO below, so the two calls of Run() are nested on
    // one stack. The inner one must return before the outer can go on.
    m_f->At(5ms, [&] { second = m_f->Run(Operation::BulkErase, EngineFixture::X); });
    const OperationOutcome first = m_f->Run(Operation::ClearWpo, EngineFixture::X);

    QCOMPARE(second.kind, Kind::Refused);
    QCOMPARE(first.kind, Kind::Success);
    QCOMPARE(m_f->box->ReceivedBytes(), QByteArray("xw"));
    // One opening for two runs: the second is refused before it touches the port.
    QCOMPARE(m_f->box->OpenCount(), 1);
    QCOMPARE(m_f->box->Wpo(), 0x00);
    QCOMPARE(m_f->box->Eeprom(), QByteArray(512, '\xff'));
}

// A read into a text format writes the whole image as that text; the format
// comes with the request or with the file choice.
void tst_OperationEngine::readIntoTextFile_data()
{
    QTest::addColumn<ImageFormat>("format");
    // True when the format comes from the observer along with the file, false when the request
    // names both.
    QTest::addColumn<bool>("chosen");

    QTest::newRow("intel hex") << ImageFormat::IntelHex << false;
    QTest::newRow("s-record, chosen") << ImageFormat::SRecord << true;
}

void tst_OperationEngine::readIntoTextFile()
{
    QFETCH(ImageFormat, format);
    QFETCH(bool, chosen);

    const QByteArray chip = AllByteValues(512);
    m_f->box->SetEeprom(chip);
    const QString path = m_f->FilePath(QStringLiteral("chip.txt"));
    OperationRequest request;
    request.operation = Operation::Read;
    request.familyCode = QStringLiteral("x");
    request.chipName = QStringLiteral("TMS370C756A");
    if (chosen) {
        m_f->observer.files.enqueue(path);
        m_f->observer.chosenFormat = format;
    } else {
        // With a path in the request no file is chosen, so the format has to come from the request
        // too.
        request.imagePath = path;
        request.imageFormat = format;
    }
    const OperationOutcome outcome = m_f->Run(request);

    QCOMPARE(outcome.kind, Kind::Success);
    // The chip name goes into the encoder, so the expected text has to be made with the same name
    // as the request.
    QCOMPARE(m_f->FileContent(path), ImageFile::encode(chip, format, {QStringLiteral("TMS370C756A")}));
    // Reading the file back with a size of 512 must give the chip's bytes again, which checks the
    // file independently of how its text is laid out.
    QCOMPARE(ImageFile::read(path, format, 512).bytes, chip);
    QCOMPARE(m_f->box->ReceivedBytes(), QByteArray("xrc"));
}

// A text file sends the image it describes, the positions it leaves open as
// FFh after telling so before "c"; a broken file drops the command.
void tst_OperationEngine::programFromTextFile_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("events");

    const QByteArray image = AllByteValues(256);
    const QStringList plain{QStringLiteral("data phase"), QStringLiteral("finished")};
    const QStringList warned{QStringLiteral("question"), QStringLiteral("data phase"), QStringLiteral("finished")};
    // All 256 positions are described, so there is nothing to tell and no question is raised.
    QTest::newRow("s-record") << ImageFormat::SRecord << ImageFile::encode(image, ImageFormat::SRecord)
                              << image << Kind::Success << plain;
    // The file describes 16 positions, and the other 240 go out as FFh. The warning stands before
    // the data phase in the list of events.
    QTest::newRow("intel hex, first 16 bytes") << ImageFormat::IntelHex
                                               << ImageFile::encode(image.left(16), ImageFormat::IntelHex)
                                               << image.left(16) + QByteArray(240, '\xff') << Kind::Success << warned;
    // The record holds one byte 00h at address 0. Its bytes add up to 01h, so the checksum would
    // have to be FFh to bring the sum to 00h; with FEh the first line is rejected.
    QTest::newRow("intel hex, bad checksum") << ImageFormat::IntelHex << QByteArray(":0100000000FE\n:00000001FF\n")
                                             << QByteArray() << Kind::FileFailure
                                             << QStringList{QStringLiteral("finished")};
}

void tst_OperationEngine::programFromTextFile()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, sent);
    QFETCH(Kind, kind);
    QFETCH(QStringList, events);

    const QString path = m_f->FilePath(QStringLiteral("image.txt"));
    m_f->WriteFile(path, content);
    OperationRequest request;
    request.operation = Operation::Program;
    request.familyCode = QStringLiteral("y");
    request.imagePath = path;
    request.imageFormat = format;
    const OperationOutcome outcome = m_f->Run(request);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(m_f->observer.events, events);
    // A row that sends no data expects the command to be dropped with "e". The others expect "c"
    // and then the image.
    QCOMPARE(m_f->box->ReceivedBytes(), QByteArray(sent.isEmpty() ? "ype" : "ypc") + sent);
    if (!m_f->observer.questions.isEmpty()) {
        QCOMPARE(m_f->observer.questions.first().kind, OperationQuestion::Kind::FileWarnings);
        // This warning only informs. No answer is queued in this test, and the run still succeeds.
        QVERIFY(!m_f->observer.questions.first().canDecline);
    }
    // The message must name the line of the text file at which reading failed.
    if (kind == Kind::FileFailure)
        QVERIFY2(outcome.message.contains(QStringLiteral("line 1")), qPrintable(outcome.message));
    VerifyEnded();
}

// Supplies main() with the application object and runs the class. As the Q_OBJECT class is defined
// in this source file, the moc output has to be included here, after the class.
QTEST_MAIN(tst_OperationEngine)
#include "tst_operationengine.moc"
