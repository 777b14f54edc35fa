/*
 * Runs the five chip operations of the programmer window against a simulated box on a virtual
 * clock. A test starts the fixture for one chip type, sets up chip, file, dialog answers and
 * failures, and calls Click(), which returns when the operation has ended; wire, times, messages
 * and file are compared afterwards. An operation sends a chip letter and a command letter; read,
 * program and verify add a c to go on or an e to drop the command. Apart from the test that closes
 * the main window, each test ends with VerifyIdle(), so the window must be ready for more work.
 */
#include "window/form3.h"
#include "tests/programmer/window/operationsfixture.h"
#include "window/serialerrors.h"
#include "frame/workfile.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <stdexcept>
#include <utility>

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using Micro = Clock::Microseconds;

namespace {

// Button numbers for the fixture's Click(); the data rows carry them as plain int.
constexpr int Read = 1;
constexpr int Program = 2;
constexpr int Verify = 3;
constexpr int ClearWpo = 4;
constexpr int BulkErase = 5;

// Gives whole milliseconds, cut towards zero, as qint64, so that QCOMPARE gets the same type on
// both sides.
qint64 Ms(Micro span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

// Counts the windows shown from the moment it is started.
class WindowShows final : public QObject
{
public:
    // A filter on the application also sees windows that are created later, such as the busy
    // window. QObject takes the filter out again when this object is destroyed.
    WindowShows() { qApp->installEventFilter(this); }
    // Counting begins on request, so a test can leave out windows shown before the moment it is
    // about.
    void Start() { m_counting = true; }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(watched);
        // Child widgets get a Show event of their own when their window appears; isWindow() keeps
        // them out of the count.
        if (m_counting && event->type() == QEvent::Show && widget && widget->isWindow())
            ++m_count;
        // False lets the event go on to its receiver; true would swallow it and change the
        // behaviour under test.
        return false;
    }

private:
    bool m_counting = false;
    int m_count = 0;
};

} // namespace

class tst_ChipOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exchanges_data();
    void exchanges();
    void readWritesImage_data();
    void readWritesImage();
    void incompleteRead_data();
    void incompleteRead();
    void programSendsImage_data();
    void programSendsImage();
    void verifyVerdict_data();
    void verifyVerdict();
    void serialFailure_data();
    void serialFailure();
    void noBoxStartsNothing_data();
    void noBoxStartsNothing();
    void fileFailure_data();
    void fileFailure();
    void internalFailure();
    void closingBusyWindow_data();
    void closingBusyWindow();
    void secondClickDuringOperationIsIgnored();
    void closingMainWindowDuringOperation_data();
    void closingMainWindowDuringOperation();

private:
    void Start(int device);
    // The main window is back, the busy window gone, the port closed.
    void VerifyIdle() const;
    void VerifyMessages(const QStringList &texts) const;

    // Declared before m_f, which is built on it, so that the fixture is destroyed first.
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
};

void tst_ChipOperations::init()
{
    // The fixture has to wait for Start(), because the chip type comes from the data row or the
    // test.
    m_clock = std::make_unique<VirtualClock>();
}

void tst_ChipOperations::cleanup()
{
    m_f.reset();
    m_clock.reset();
}

void tst_ChipOperations::Start(int device)
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, device);
}

// A failed QVERIFY in here marks the test as failed but returns from this helper only, so the
// caller's next lines still run.
void tst_ChipOperations::VerifyIdle() const
{
    QVERIFY(m_f->window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
    QVERIFY(!m_f->box->IsOpen());
    // The port is checked from both ends, the box's and the window's.
    QVERIFY(!m_f->window->MSComm1().IsOpen());
}

// Compares the complete list in order, so an extra message fails as well; an empty list means that
// no message may have come up.
void tst_ChipOperations::VerifyMessages(const QStringList &texts) const
{
    for (const RecordingDialogs::ShownMessage &shown : m_f->dialogs.Messages())
        QCOMPARE(shown.message.title, QStringLiteral("VELTRA"));
    QCOMPARE(m_f->dialogs.Texts(), texts);
}

// The table of exchanges: what the box receives, when, and when the port closes.
void tst_ChipOperations::exchanges_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("device");
    // False leaves the file dialog without an answer, which counts as Cancel. The rows for verify,
    // clear wpo and bulk erase have it false too, because those operations ask for no file.
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QByteArray>("commands");
    // Times count from the first command byte, and so does the closing time below.
    QTest::addColumn<QList<int>>("commandTimesMs");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("closedAtMs");
    QTest::addColumn<QString>("message");

    const int x = OperationsFixture::TMS370CX56A;
    const int y = OperationsFixture::TMS370CX42A;
    const int t = OperationsFixture::TMS374C003;
    const QList<int> three{0, 10, 20};
    const QList<int> two{0, 10};
    // A read takes 230 ms before its passes and then 75 ms for each byte of the chip: 230 + 512 *
    // 75 = 38630 ms for x, and 230 + 256 * 75 = 19430 ms for y and t.
    QTest::newRow("read x") << Read << x << true << QByteArray("xrc") << three << 0 << 230 + 512 * 75 << QString();
    QTest::newRow("read y") << Read << y << true << QByteArray("yrc") << three << 0 << 230 + 256 * 75 << QString();
    QTest::newRow("read t") << Read << t << true << QByteArray("trc") << three << 0 << 230 + 256 * 75 << QString();
    // A dropped command has no wait behind it: the e goes out at 20 ms and the port closes at that
    // same time.
    QTest::newRow("read cancelled") << Read << x << false << QByteArray("xre") << three << 0 << 20 << QString();
    // The first data byte goes at 60 ms and each takes 2 ms, then one long wait follows: 60 + 1024
    // + 23400 = 24484 ms for 512 bytes, and 60 + 512 + 11700 = 12272 ms for 256.
    QTest::newRow("program x") << Program << x << true << QByteArray("xpc") << three << 512 << 60 + 1024 + 23400
                               << QString();
    QTest::newRow("program y") << Program << y << true << QByteArray("ypc") << three << 256 << 60 + 512 + 11700
                               << QString();
    QTest::newRow("program t") << Program << t << true << QByteArray("tpc") << three << 256 << 60 + 512 + 11700
                               << QString();
    QTest::newRow("program cancelled") << Program << y << false << QByteArray("ype") << three << 0 << 20 << QString();
    QTest::newRow("verify x") << Verify << x << false << QByteArray("xvc") << three << 0 << 230 + 512 * 75
                              << QStringLiteral("Verify OK");
    QTest::newRow("verify y") << Verify << y << false << QByteArray("yvc") << three << 0 << 230 + 256 * 75
                              << QStringLiteral("Verify OK");
    // Clear wpo and bulk erase have no third letter: their last byte goes at 10 ms and the port
    // stays open until 520 ms.
    QTest::newRow("clear wpo") << ClearWpo << x << false << QByteArray("xw") << two << 0 << 520 << QString();
    QTest::newRow("bulk erase") << BulkErase << y << false << QByteArray("yb") << two << 0 << 520 << QString();
}

void tst_ChipOperations::exchanges()
{
    QFETCH(int, button);
    QFETCH(int, device);
    QFETCH(bool, chooseFile);
    QFETCH(QByteArray, commands);
    QFETCH(QList<int>, commandTimesMs);
    QFETCH(int, dataBytes);
    QFETCH(int, closedAtMs);
    QFETCH(QString, message);

    Start(device);
    const QString path = m_f->FilePath(QStringLiteral("image.bin"));
    // Rows without data bytes get an empty image, so the expected wire below comes down to the
    // command letters.
    const QByteArray image = AllByteValues(dataBytes);
    m_f->WriteFile(path, image);
    // Makes the box's reference equal to its chip, so that the verify rows end in "Verify OK".
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    if (chooseFile)
        m_f->dialogs.AnswerFiles({path});
    // The fixture's port test has opened the port already, so opens are counted as a difference.
    const int opensBefore = m_f->box->OpenCount();
    WindowShows shows;
    shows.Start();
    m_f->Click(button);

    const QList<SimulatedBox::WireByte> wire = m_f->box->Received();
    QCOMPARE(m_f->Wire(), commands + image);
    const Micro start = wire.first().at;
    for (int i = 0; i < commandTimesMs.size(); ++i)
        QCOMPARE(Ms(wire.at(i).at - start), qint64(commandTimesMs.at(i)));
    // Data byte i stands behind the three command letters and is due at 60 + 2 * i ms: byte 0 at
    // 60 ms, byte 511 at 1082 ms. The comparison stays in microseconds, so a drift of less than a
    // millisecond shows too.
    for (int i = 0; i < dataBytes; ++i)
        QCOMPARE(wire.at(3 + i).at - start, Micro(60000 + 2000 * i));
    QCOMPARE(Ms(m_f->box->LastClosedAt() - start), qint64(closedAtMs));
    QCOMPARE(m_f->box->OpenCount(), opensBefore + 1);
    VerifyMessages(message.isEmpty() ? QStringList() : QStringList{message});
    VerifyIdle();
    if (button == Read || button == Program) {
        const Dialogs::FileRequest &request = m_f->dialogs.FileRequests().at(0).request;
        // A read saves, so the name may be new; a program opens, so the file must exist.
        const bool save = button == Read;
        QCOMPARE(request.mode, save ? Dialogs::FileRequest::Mode::Save : Dialogs::FileRequest::Mode::Open);
        QCOMPARE(request.mustExist, !save);
        // The two raw filters come first; the text formats follow.
        QCOMPARE(request.filters,
                 QStringList({QStringLiteral("*.bin files (*.bin)"), QStringLiteral("*.hex files (*.hex)"),
                              QStringLiteral("Intel HEX (*.ihx *.ihex *.hex)"),
                              QStringLiteral("Motorola S-record (*.s19 *.s28 *.s37 *.srec *.mot)")}));
        QCOMPARE(request.defaultSuffix, QStringLiteral("bin"));
    }
    // A cancelled dialog leaves the main window up all the time, with no busy
    // window, and writes no file anywhere.
    const bool cancelled = (button == Read || button == Program) && !chooseFile;
    // Works in both directions: a cancelled row must show no window, and the other rows must show
    // at least one. The button is part of the condition because chooseFile is false for verify as
    // well.
    QCOMPARE(shows.Count() == 0, cancelled);
    if (cancelled) {
        // The image.bin written above must be the one file in the folder; hidden files are listed
        // too.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("image.bin")});
    }
}

void tst_ChipOperations::readWritesImage_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QString>("name");

    const QByteArray pattern = AllByteValues(512);
    // The << of a data row takes exactly the type of the column, so the device constant is cast to
    // int. The pattern has 512 bytes and the chip 256, so the file must get the first half.
    QTest::newRow("every byte value, 256") << int(OperationsFixture::TMS370CX42A) << pattern << QByteArray()
                                           << QStringLiteral("chip.bin");
    // The earlier file has 2000 bytes; a write that did not cut it would leave 1488 old bytes
    // behind the image.
    QTest::newRow("512 over a longer file") << int(OperationsFixture::TMS370CX56A) << pattern.right(512)
                                            << QByteArray(2000, 'A') << QStringLiteral("chip.bin");
    // The name ends in .hex, yet the file must hold the 512 raw bytes and no text.
    QTest::newRow("erased chip as .hex") << int(OperationsFixture::TMS370CX56A) << QByteArray(512, char(0xFF))
                                         << QByteArray("old") << QStringLiteral("chip.hex");
}

void tst_ChipOperations::readWritesImage()
{
    QFETCH(int, device);
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, earlier);
    QFETCH(QString, name);

    Start(device);
    const qint64 size = device == OperationsFixture::TMS370CX56A ? 512 : 256;
    m_f->box->SetEeprom(chip);
    const QString path = m_f->FilePath(name);
    if (!earlier.isEmpty())
        m_f->WriteFile(path, earlier);
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(Read);

    QCOMPARE(m_f->FileContent(path), chip.left(size));
    VerifyMessages({});
    VerifyIdle();
}

// A read that took fewer bytes than the chip holds is never passed off as a
// good image, and replaces the earlier file only when the user says so.
void tst_ChipOperations::incompleteRead_data()
{
    // Number of bytes the box sends before it stops: 0 is a silent box and -1 sets no limit.
    QTest::addColumn<qint64>("stopAfter");
    QTest::addColumn<int>("answerDelayMs");
    // Answer::Cancel: the user presses Enter, which gives the box's default.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<int>("waitedMs");

    const QString question = QStringLiteral("Only 100 of the 256 bytes came from the box");
    const QString silent = QStringLiteral("The box did not answer: none of the 256 bytes came.");
    // A box that stops after 100 bytes still costs the full 230 + 256 * 75 = 19430 ms, because the
    // remaining passes run to the end.
    const int full = 230 + 256 * 75;
    QTest::newRow("stops after 100, kept") << qint64(100) << 5 << Answer::Yes << true << question << Icon::Question
                                           << full;
    QTest::newRow("stops after 100, declined") << qint64(100) << 5 << Answer::No << false << question
                                               << Icon::Question << full;
    QTest::newRow("stops after 100, Enter") << qint64(100) << 5 << Answer::Cancel << false << question
                                            << Icon::Question << full;
    // When nothing has come after the first 230 ms the read gives up, so there is no partial image
    // to ask about and the earlier file stays.
    QTest::newRow("silent box") << qint64(0) << 5 << Answer::Ok << false << silent << Icon::Exclamation << 230;
    // The box would send its bytes, but its delay of 250 ms is longer than the 230 ms the read
    // waits, so it counts as silent.
    QTest::newRow("answers after 250 ms") << qint64(-1) << 250 << Answer::Ok << false << silent << Icon::Exclamation
                                          << 230;
}

void tst_ChipOperations::incompleteRead()
{
    QFETCH(qint64, stopAfter);
    QFETCH(int, answerDelayMs);
    QFETCH(Answer, answer);
    QFETCH(bool, replaced);
    QFETCH(QString, message);
    QFETCH(Icon, icon);
    QFETCH(int, waitedMs);

    Start(OperationsFixture::TMS370CX42A);
    const QByteArray chip = AllByteValues(256);
    m_f->box->SetEeprom(chip);
    m_f->box->StopAfter(stopAfter);
    m_f->box->SetAnswerDelay(std::chrono::milliseconds(answerDelayMs));
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    // The earlier content shows afterwards whether the file was replaced or left alone.
    m_f->WriteFile(path, "earlier image");
    m_f->dialogs.AnswerFiles({path});
    // With no answer queued the message gives its own default, which is what Enter does.
    if (answer != Answer::Cancel)
        m_f->dialogs.AnswerMessages({answer});
    m_f->Click(Read);

    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    // Keeping an incomplete image replaces the user's file: No is the default.
    if (icon == Icon::Question)
        QVERIFY(m_f->dialogs.Messages().at(0).message.defaultAnswer == Answer::No);
    QVERIFY2(m_f->dialogs.Messages().at(0).message.text.startsWith(message), qPrintable(m_f->dialogs.Messages().at(0).message.text));
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, icon);
    // The passes after the last byte take 20h while the receive flag stays up.
    const QByteArray kept = chip.left(100) + QByteArray(156, ' ');
    // In the replaced file the 100 bytes that came are followed by 256 - 100 = 156 blanks, so it
    // still has the size of the chip.
    QCOMPARE(m_f->FileContent(path), replaced ? kept : QByteArray("earlier image"));
    // No half-written file is left beside it.
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chip.bin")});
    // Waited() sums up the virtual time, so this checks when the read gave up without the test
    // taking that long.
    QCOMPARE(Ms(m_clock->Waited()), qint64(waitedMs));
    VerifyIdle();
}

void tst_ChipOperations::programSendsImage_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("warning");

    const int x = OperationsFixture::TMS370CX56A;
    const int y = OperationsFixture::TMS370CX42A;
    const QByteArray values = AllByteValues(512);
    const QString warn256 = QStringLiteral("Warning: uploading buffer size <> 256 bytes!");
    const QString warn512 = QStringLiteral("Warning: uploading buffer size <> 512 bytes!");
    QTest::newRow("every byte value") << y << values.left(256) << QStringLiteral("a.bin") << values.left(256)
                                      << QString();
    QTest::newRow("512 as .hex") << x << values << QStringLiteral("a.hex") << values << QString();
    // The first 256 of the 300 bytes go out and the last 44 are left out, with the same warning as
    // for a file that is too short.
    QTest::newRow("300 bytes on 256") << y << values.left(300) << QStringLiteral("a.bin") << values.left(256)
                                      << warn256;
    // A short file is filled up with FFh to the size of the chip, here by 256 bytes.
    QTest::newRow("256 bytes on 512") << x << values.left(256) << QStringLiteral("a.bin")
                                      << values.left(256) + QByteArray(256, char(0xFF)) << warn512;
    // An empty file is not refused: after the warning 256 bytes of FFh go out, which leaves the
    // chip in its erased state.
    QTest::newRow("empty file") << y << QByteArray() << QStringLiteral("a.bin") << QByteArray(256, char(0xFF))
                                << warn256;
}

void tst_ChipOperations::programSendsImage()
{
    QFETCH(int, device);
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    QFETCH(QString, warning);

    Start(device);
    const QString path = m_f->FilePath(name);
    m_f->WriteFile(path, file);
    m_f->dialogs.AnswerFiles({path});
    bool busyDuringWarning = false;
    // The message comes up while Click() is still running, so the state of the windows has to be
    // noted in this callback; by the time Click() returns the busy window is gone.
    m_f->dialogs.OnMessage([&](const Dialogs::Message &) {
        busyDuringWarning = OperationsFixture::BusyWindow() && !m_f->window->isVisible();
    });
    m_f->Click(Program);

    // Skips the three command letters, whose values and times exchanges() checks.
    QCOMPARE(m_f->Wire().mid(3), sent);
    QCOMPARE(m_f->box->Eeprom().left(sent.size()), sent);
    VerifyMessages(warning.isEmpty() ? QStringList() : QStringList{warning});
    if (!warning.isEmpty()) {
        QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
        QVERIFY(busyDuringWarning);
    }
    QCOMPARE(m_f->FileContent(path), file);
    VerifyIdle();
}

void tst_ChipOperations::verifyVerdict_data()
{
    QTest::addColumn<bool>("erasedAfterProgram");
    // The pass at which the box is made to report a difference, counted from 1; 0 forces none.
    QTest::addColumn<qint64>("mismatchAt");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<int>("waitedMs");

    QTest::newRow("chip matches") << false << qint64(0) << false << QStringLiteral("Verify OK") << Icon::Information
                                  << 230 + 256 * 75;
    // Passes count from 1 and offsets from 0, so pass 5 is offset 4. The verify ends at the first
    // difference, after 230 + 5 * 75 = 605 ms, and does not run all 256 passes.
    QTest::newRow("65h at pass 5") << false << qint64(5) << false
                                   << QStringLiteral("Verify ERROR\n\nThe box reported the first difference at pass 5: "
                                                     "offset 0004h (4).")
                                   << Icon::Exclamation << 230 + 5 * 75;
    // No mismatch is forced here. The reference starts with 00h and the erased chip holds FFh, so
    // the first pass differs, after 230 + 75 = 305 ms.
    QTest::newRow("erased since programmed") << true << qint64(0) << false
                                             << QStringLiteral("Verify ERROR\n\nThe box reported the first difference at "
                                                               "pass 1: offset 0000h (0).")
                                             << Icon::Exclamation << 230 + 75;
    // Silence must count neither as a match nor as a difference, so it has a message of its own,
    // after 230 ms.
    QTest::newRow("silent box") << false << qint64(0) << true
                                << QStringLiteral("The box did not answer the verify, so the chip was not checked.\n"
                                                  "Check the cable, the adapter and the power supply of the box.")
                                << Icon::Exclamation << 230;
}

void tst_ChipOperations::verifyVerdict()
{
    QFETCH(bool, erasedAfterProgram);
    QFETCH(qint64, mismatchAt);
    QFETCH(bool, silent);
    QFETCH(QString, message);
    QFETCH(Icon, icon);
    QFETCH(int, waitedMs);

    Start(OperationsFixture::TMS370CX42A);
    m_f->box->SetEeprom(AllByteValues(256));
    // The reference is set while it equals the chip. Erasing the chip afterwards leaves the
    // reference as it is, and that gives the third row its difference.
    m_f->box->SetLastProgrammed(AllByteValues(256));
    if (erasedAfterProgram)
        m_f->box->SetEeprom(QByteArray(512, char(0xFF)));
    m_f->box->MismatchAtPass(mismatchAt);
    m_f->box->SetSilent(silent);
    bool busyDuringVerdict = false;
    m_f->dialogs.OnMessage([&](const Dialogs::Message &) {
        busyDuringVerdict = OperationsFixture::BusyWindow() && !m_f->window->isVisible();
    });
    m_f->Click(Verify);

    VerifyMessages({message});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, icon);
    // The verdict must come up while the busy window still stands and the main window is hidden.
    QVERIFY(busyDuringVerdict);
    QCOMPARE(Ms(m_clock->Waited()), qint64(waitedMs));
    VerifyIdle();
}

// A serial failure anywhere in an operation shows its message, reopens the
// port menu, and leaves the program ready for the next operation.
void tst_ChipOperations::serialFailure_data()
{
    QTest::addColumn<int>("button");
    // Error code for the opening of the port; 0 lets it open.
    QTest::addColumn<int>("openFailure");
    // Byte counts as the box sees them: this one is for bytes it received, command letters
    // included, the next for bytes it sent. A count of 0 sets no failure.
    QTest::addColumn<qint64>("failAfterReceived");
    QTest::addColumn<qint64>("failAfterSent");
    QTest::addColumn<int>("code");

    QTest::newRow("read, port held elsewhere") << Read << 8005 << qint64(0) << qint64(0) << 8005;
    QTest::newRow("read, line fails after 100 bytes") << Read << 0 << qint64(0) << qint64(100) << 8020;
    // 103 is the 3 command letters plus 100 data bytes.
    QTest::newRow("program, fails after 100 data bytes") << Program << 0 << qint64(103) << qint64(0) << 8023;
    // 259 is the 3 command letters plus the whole image of 256 bytes, so the line fails when there
    // is nothing left to send and the program is in its 11700 ms wait.
    QTest::newRow("program, fails in the long wait") << Program << 0 << qint64(259) << qint64(0) << 8019;
    QTest::newRow("verify, fails after 10 status bytes") << Verify << 0 << qint64(0) << qint64(10) << 8021;
    // Both command letters have arrived, so the failure falls into the wait that follows them.
    QTest::newRow("clear wpo, fails after the command") << ClearWpo << 0 << qint64(2) << qint64(0) << 8020;
    QTest::newRow("bulk erase, no such port") << BulkErase << 8002 << qint64(0) << qint64(0) << 8002;
    QTest::newRow("bulk erase, fails after the command") << BulkErase << 0 << qint64(2) << qint64(0) << 8015;
}

void tst_ChipOperations::serialFailure()
{
    QFETCH(int, button);
    QFETCH(int, openFailure);
    QFETCH(qint64, failAfterReceived);
    QFETCH(qint64, failAfterSent);
    QFETCH(int, code);

    Start(OperationsFixture::TMS370CX42A);
    // Chip and reference agree, so that the verify row cannot end at a difference before its 10
    // status bytes are out.
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->dialogs.AnswerFiles({path});
    m_f->box->FailOpenWith(openFailure);
    // Both failures get the same code; the row's zero count keeps the one that is not wanted off.
    m_f->box->FailAfterReceived(failAfterReceived, code);
    m_f->box->FailAfterSent(failAfterSent, code);
    m_f->Click(button);

    const auto expected = MessageForSerialError(code);
    // Ends the test here if the code has no message, because the next lines dereference the
    // result.
    QVERIFY(expected);
    VerifyMessages({QString::fromLatin1(expected->text)});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, expected->icon);
    // Unlocked and unchecked: the port test passed earlier no longer counts, and the user has to
    // pick the port again.
    QVERIFY(m_f->window->PortEntry(1)->isEnabled());
    QVERIFY(!m_f->window->PortEntry(1)->isChecked());
    // A read that broke off after 100 bytes must leave the earlier file as it was, and the other
    // operations have no reason to write it.
    QCOMPARE(m_f->FileContent(path), AllByteValues(256));
    VerifyIdle();

    // The port is free again for the next operation.
    m_f->box->FailOpenWith(0);
    // Emptied so that Wire() holds just the letters of the next operation.
    m_f->box->ClearReceived();
    m_f->Click(ClearWpo);
    QCOMPARE(m_f->Wire(), QByteArray("yw"));
    // Still the one message of the failure, so clear wpo added none.
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    VerifyIdle();
}

// A box unplugged or switched off after the port was picked: DSR is off when
// the operation begins, so nothing goes out, no file is asked for, and one
// message says why.
void tst_ChipOperations::noBoxStartsNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("read") << Read;
    QTest::newRow("program") << Program;
    QTest::newRow("verify") << Verify;
    QTest::newRow("clear wpo") << ClearWpo;
    QTest::newRow("bulk erase") << BulkErase;
}

void tst_ChipOperations::noBoxStartsNothing()
{
    QFETCH(int, button);
    Start(OperationsFixture::TMS370CX42A);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    // With an answer waiting, an operation that got as far as the file dialog would go on, and the
    // checks of wire and file requests below would catch it.
    m_f->dialogs.AnswerFiles({path});
    // Switched off after Start(), because the fixture's port test needs a box that answers.
    m_f->box->SetDsr(false);
    m_f->Click(button);

#ifdef Q_OS_WIN
    const QString port = QStringLiteral("COM1");
#else
    const QString port = QStringLiteral("/dev/ttyS0");
#endif
    VerifyMessages({QStringLiteral("no box answers on %1 (DSR is off): is it connected and powered?").arg(port)});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Dialogs::Icon::Exclamation);
    QVERIFY(m_f->dialogs.FileRequests().isEmpty());
    // Not even the chip letter may go out.
    QCOMPARE(m_f->Wire(), QByteArray());
    QCOMPARE(m_f->FileContent(path), AllByteValues(256));
    VerifyIdle();
}

// A file that cannot be written or read drops the box's command with "e" and
// names the file; the port menu has nothing to do with it.
void tst_ChipOperations::fileFailure_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("message");

    // The e shows that the target is tried before the box is told to go on, so no time goes into
    // reading a chip whose image cannot be saved.
    QTest::newRow("read into a missing folder") << Read << QStringLiteral("missing/chip.bin") << QByteArray("yre")
                                                << QStringLiteral("Cannot write the file");
    // The test does not write gone.bin, so the dialog hands over a name with no file behind it.
    QTest::newRow("program from a missing file") << Program << QStringLiteral("gone.bin") << QByteArray("ype")
                                                 << QStringLiteral("Cannot open the file");
}

void tst_ChipOperations::fileFailure()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, wire);
    QFETCH(QString, message);

    Start(OperationsFixture::TMS370CX42A);
    m_f->box->SetEeprom(AllByteValues(256));
    const QString path = m_f->FilePath(name);
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(button);

    QCOMPARE(m_f->Wire(), wire);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QVERIFY(m_f->dialogs.Messages().at(0).message.text.startsWith(message));
    QVERIFY(m_f->dialogs.Messages().at(0).message.text.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
    // Still locked: the passed port test stays valid, unlike after a serial failure, where the
    // entry is enabled again.
    QVERIFY(!m_f->window->PortEntry(1)->isEnabled());
    // Neither leaves a file behind nor touches the chip (a program that went
    // on would send the erased state for the missing bytes).
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(m_f->box->Eeprom().left(256), AllByteValues(256));
    VerifyIdle();
}

// An internal failure in the middle of the data phase (here: while the size
// warning is up) asks for a restart and still leaves the program usable.
void tst_ChipOperations::internalFailure()
{
    Start(OperationsFixture::TMS370CX56A);
    const QString path = m_f->FilePath(QStringLiteral("short.bin"));
    m_f->WriteFile(path, "short");
    m_f->dialogs.AnswerFiles({path});
    bool thrown = false;
    m_f->dialogs.OnMessage([&thrown](const Dialogs::Message &) {
        // std::exchange() gives the old value, so the first message throws and later ones do not.
        // The request to restart comes through the same callback and must get through.
        if (!std::exchange(thrown, true))
            throw std::invalid_argument("broken argument");
    });
    m_f->Click(Program);

    // The size warning comes after the c and before the first data byte, so the box has the
    // command but no data.
    QCOMPARE(m_f->Wire(), QByteArray("xpc"));
    VerifyMessages({QStringLiteral("Warning: uploading buffer size <> 512 bytes!"),
                    QStringLiteral("ERROR. RESTART PROGRAM")});
    QCOMPARE(m_f->dialogs.Messages().at(1).message.icon, Icon::Critical);
    VerifyIdle();
}

// Closing the busy window stops a read or verify at its next pass; a program
// must not be cut short, so the window only asks the user to wait.
void tst_ChipOperations::closingBusyWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("message");

    QTest::newRow("read") << Read << QByteArray("yrc")
                          << QStringLiteral("READ was stopped before the box had finished. No file was changed.");
    // VERIFY writes no file: the message says what the stop means for the chip.
    QTest::newRow("verify") << Verify << QByteArray("yvc")
                            << QStringLiteral("VERIFY was stopped before the box had finished, so the chip was "
                                              "not checked.");
    QTest::newRow("program") << Program << QByteArray("ypc") + AllByteValues(256) << QString();
}

void tst_ChipOperations::closingBusyWindow()
{
    QFETCH(int, button);
    QFETCH(QByteArray, wire);
    QFETCH(QString, message);

    // This chip has 256 bytes, hence the 256 data bytes in the program row.
    Start(OperationsFixture::TMS370CX42A);
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->dialogs.AnswerFiles({path});
    bool busyShown = false;
    QString label;
    // At 2 s a read or verify is in its passes, which run from 230 ms to 19430 ms. A program has
    // sent its last data byte by 572 ms and is in the long wait that ends at 12272 ms.
    m_clock->CallAfter(std::chrono::seconds(2), m_f->window.get(), [&] {
        Form3 *busy = OperationsFixture::BusyWindow();
        busyShown = busy && busy->isVisible() && !m_f->window->isVisible();
        if (busy) {
            busy->close();
            // The notice has its own line; "Working..." stays as it is.
            label = busy->lblState()->text() + QLatin1Char('|') + busy->Notice()->text();
        }
    });
    m_f->Click(button);

    QVERIFY(busyShown);
    // For program this is the complete image in spite of the close.
    QCOMPARE(m_f->Wire(), wire);
    VerifyMessages(message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_f->FileContent(path), AllByteValues(256));
    // The label matters for program alone, whose window stays open. Read and verify must instead
    // end within a second of the close at 2 s, far from their 19430 ms.
    if (button == Program)
        QVERIFY2(label.startsWith(QStringLiteral("Working...|")) && label.contains(QStringLiteral("must not be")),
                 qPrintable(label));
    else
        QVERIFY(m_clock->Waited() < std::chrono::seconds(3));
    VerifyIdle();
}

// The main window stays up during the preamble, whose waits let clicks in:
// its menus and buttons are off meanwhile, and a click that gets through
// anyway starts nothing.
void tst_ChipOperations::secondClickDuringOperationIsIgnored()
{
    Start(OperationsFixture::TMS370CX56A);
    bool controlsOffDuringPreamble = false;
    // 5 ms lies between the x at 0 ms and the w at 10 ms, when the main window is still up.
    m_clock->CallAfter(std::chrono::milliseconds(5), m_f->window.get(), [this, &controlsOffDuringPreamble] {
        controlsOffDuringPreamble = !m_f->window->menuBar()->isEnabled() && !m_f->window->centralWidget()->isEnabled();
        m_f->Click(BulkErase);
    });
    m_f->Click(ClearWpo);

    QVERIFY(controlsOffDuringPreamble);
    QVERIFY(m_f->window->menuBar()->isEnabled());
    QVERIFY(m_f->window->centralWidget()->isEnabled());
    // A second operation would have added its own letters to the wire and opened the port a third
    // time.
    QCOMPARE(m_f->Wire(), QByteArray("xw"));
    QCOMPARE(m_f->box->OpenCount(), 2); // the port test and the one operation
    VerifyMessages({});
    VerifyIdle();
}

// Closing the main window while an operation runs: a command that still
// waits for "c" is dropped with "e", a READ ends at its next pass, a PROGRAM
// whose data goes and a CLEAR WPO run to their end; no message and no window
// shows on the way out, and the program closes afterwards.
void tst_ChipOperations::closingMainWindowDuringOperation_data()
{
    QTest::addColumn<int>("button");
    // Chosen by the letter times 0, 10 and 20 ms: a close at 5 ms falls before the second letter
    // and one at 15 ms before the third.
    QTest::addColumn<int>("closeAtMs");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("fileDialogs");

    // The r still goes out after the close, since the box needs a whole command before the e can
    // drop it. The file dialog is skipped, hence 0 requests.
    QTest::newRow("read, preamble") << Read << 5 << QByteArray("xre") << 0;
    QTest::newRow("program, preamble") << Program << 15 << QByteArray("xpe") << 0;
    QTest::newRow("verify, preamble") << Verify << 5 << QByteArray("xve") << 0;
    // There is no third letter and so nothing to drop: the w goes out as usual although the close
    // came before it.
    QTest::newRow("clear wpo, preamble") << ClearWpo << 5 << QByteArray("xw") << 0;
    // At 2000 ms the c is out and the file dialog answered, so the read can be stopped but no
    // longer dropped with an e.
    QTest::newRow("read, data phase") << Read << 2000 << QByteArray("xrc") << 1;
    QTest::newRow("program, data phase") << Program << 2000 << QByteArray("xpc") + AllByteValues(512) << 1;
}

void tst_ChipOperations::closingMainWindowDuringOperation()
{
    QFETCH(int, button);
    QFETCH(int, closeAtMs);
    QFETCH(QByteArray, wire);
    QFETCH(int, fileDialogs);

    QTemporaryDir temp;
    // Set before Start() creates the window, so that the work file lies in a folder of this test.
    // The folder object is declared first and lasts to the end of the function.
    WorkFile::SetParentFolder(temp.path());
    Start(OperationsFixture::TMS370CX56A);
    // A marker: the window is hidden as soon as it is asked to close, so the missing work file at
    // the end is what proves that the close was carried out.
    m_f->WriteFile(WorkFile::Path(), "work");
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(512));
    m_f->dialogs.AnswerFiles({path});
    WindowShows shows;
    bool closeHeldBack = false;
    m_clock->CallAfter(std::chrono::milliseconds(closeAtMs), m_f->window.get(), [&] {
        // Counts from the close on, so it catches a main window that comes back as well as a busy
        // window that opens late.
        shows.Start();
        // close() gives false when the window refuses the event. It must refuse here, because
        // Click() is still running the operation.
        closeHeldBack = !m_f->window->close();
    });
    m_f->Click(button);

    QCOMPARE(m_f->Wire(), wire);
    QCOMPARE(m_f->dialogs.FileRequests().size(), fileDialogs);
    QVERIFY(m_f->dialogs.Messages().isEmpty());
    QCOMPARE(shows.Count(), 0);
    QVERIFY(closeHeldBack);
    QVERIFY(!m_f->window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
    QVERIFY(!m_f->box->IsOpen());
    // The stopped read must not have replaced the earlier file.
    QCOMPARE(m_f->FileContent(path), AllByteValues(512));
    // More than three bytes on the wire picks out the row in which data went; its chip must hold
    // the complete image although the window was closed on the way.
    if (button == Program && wire.size() > 3)
        QCOMPARE(m_f->box->Eeprom(), AllByteValues(512));
    // The close went through once the operation had ended.
    QVERIFY(!QFile::exists(WorkFile::Path()));
    WorkFile::Release();
}

QTEST_MAIN(tst_ChipOperations)
#include "tst_chipoperations.moc"
