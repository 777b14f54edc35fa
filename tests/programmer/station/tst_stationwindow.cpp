/*
 * Drives a StationWindow through its own widgets while a FakeRound stands in for the programming
 * run and a VirtualClock for the time, so chips finish, fail or are refused exactly when a test
 * says so. Most tests write a job file to a temporary folder, open it with openGoodJob() and start
 * a round by call or by key. From there they play the round's part with finishChip(), refuse() and
 * end(), and read the effect back from tiles, counters, table and buttons. The window takes over
 * the round while the fixture keeps a bare pointer to it, so the order of steps in init() and
 * cleanup() matters.
 */
#include "link/clock.h"
#include "station/boxtile.h"
#include "station/stationwindow.h"
#include "tests/programmer/station/fakeround.h"
#include "tests/support/recordingdialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two ports that differ in one way: the first has a by-id name in its last field, the second has
// only its device path. This gives boxesFromThePortList() both cases, the by-id name preferred and
// the path as fallback, whatever ports the machine has.
class FixedPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override
    {
        return {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB serial"), QString(), QString(), QStringLiteral("/dev/serial/by-id/usb-FTDI_A1-if00-port0")},
                {QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), QString()}};
    }
};

// The order counts. The job lists its ports in this order, and the tests expect the same order
// from tickedBoxes(), from the started round and from the Tab key; tilesAndCountersFromChips()
// pairs entry i with expected word i.
const QStringList Boxes{QStringLiteral("simulator:1"), QStringLiteral("simulator:2"), QStringLiteral("simulator:3"), QStringLiteral("simulator:4")};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
// window or round is shared. The clock is not set back in between, so a test may rely on time
// differences but not on an absolute time.
class tst_StationWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxesFromThePortList();
    void jobPanelShowsTheJob();
    void reasonsBesideTheFields();
    void notReadyStartsNothing();
    void startKeys_data();
    void startKeys();
    void tilesAndCountersFromChips_data();
    void tilesAndCountersFromChips();
    void refusedRoundLeavesTilesIdle();
    void refusedWhileOpening_data();
    void refusedWhileOpening();
    void stopBetweenSteps();
    void closeDuringRound_data();
    void closeDuringRound();
    void tabReachesEveryTile();
    void saveGivesTheJobFile();

private:
    // Valid only between init() and cleanup(), like round() below.
    StationWindow &window() { return *m_window; }
    FakeRound &round() { return *m_round; }
    void openGoodJob();

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingDialogs m_dialogs;
    VirtualClock m_clock;
    FixedPorts m_ports;
    // Not owned: the unique_ptr went to the window in init(). It must not be used once cleanup()
    // has reset the window.
    FakeRound *m_round = nullptr;
    // Declared last, so it is destroyed before the dialogs, the clock and the port list it was
    // built with.
    std::unique_ptr<StationWindow> m_window;
};

void tst_StationWindow::init()
{
    // A new folder each time; replacing the old QTemporaryDir also removes the previous test's job
    // and image files.
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.Clear();
    auto round = std::make_unique<FakeRound>();
    // Taken before the move below, which leaves `round` null.
    m_round = round.get();
    m_window = std::make_unique<StationWindow>(m_dialogs, m_clock, m_ports, std::move(round));
}

void tst_StationWindow::cleanup()
{
    // A test can return with its round still going: refusedWhileOpening() finishes one chip of
    // four, and a failed check leaves its test at once. The round is ended here while the window
    // that listens to it still exists.
    if (round().running())
        round().end();
    m_window.reset();
}

// Opens a job complete enough to start: chip, image, verify mode, the four simulated boxes and a
// 4-byte serial number. A check that fails in here marks the test as failed but returns only from
// this helper, so the calling test runs on.
void tst_StationWindow::openGoodJob()
{
    QFile image(m_dir->filePath(QStringLiteral("image.bin")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    // 512 bytes end at 0x1FF, so the four serial bytes at 0x1F0 to 0x1F3 lie inside the image.
    image.write(QByteArray(512, '\x11'));
    image.close();
    QFile job(m_dir->filePath(QStringLiteral("job.json")));
    QVERIFY(job.open(QIODevice::WriteOnly));
    // The state file serial.json is not created here, so the tests count serial numbers from
    // `start`, 1000.
    job.write(R"({"operation": "program", "chip": "TMS370C756A", "image": "image.bin", "verify": "read-back", "log": "chips.csv",
        "ports": ["simulator:1", "simulator:2", "simulator:3", "simulator:4"],
        "serial": {"at": "0x1F0", "width": 4, "state": "serial.json", "start": 1000}})");
    // Closing flushes the buffered text to disk before openJob() reads the file.
    job.close();
    QVERIFY(window().openJob(job.fileName()));
}

void tst_StationWindow::boxesFromThePortList()
{
    QStringList listed;
    // The port is taken from the item's UserRole data, so the text shown to the user can change
    // without breaking this test.
    for (int i = 0; i < window().boxList()->count(); ++i)
        listed << window().boxList()->item(i)->data(Qt::UserRole).toString();
    // The by-id name where the system gives one; the simulated programmers after the ports.
    QCOMPARE(listed, QStringList({QStringLiteral("/dev/serial/by-id/usb-FTDI_A1-if00-port0"), QStringLiteral("/dev/ttyS0")}) + Boxes);
    // No job is open here, and without one no box starts out ticked.
    QVERIFY(window().tickedBoxes().isEmpty());
}

void tst_StationWindow::jobPanelShowsTheJob()
{
    openGoodJob();
    using F = StationJob::Field;
    QCOMPARE(window().choice(F::Chip)->currentText(), QStringLiteral("TMS370C756A"));
    QCOMPARE(window().field(F::Image)->text(), QStringLiteral("image.bin"));
    // The item's data holds the word the job file uses; the text shown in the list is not
    // compared.
    QCOMPARE(window().choice(F::Verify)->currentData().toString(), QStringLiteral("read-back"));
    QCOMPARE(window().field(F::SerialAt)->text(), QStringLiteral("0x1F0"));
    QCOMPARE(window().tickedBoxes(), Boxes);
    for (const QString &port : Boxes)
        QVERIFY(window().tile(port));
    // The bytes the next number gives, where they go.
    QCOMPARE(window().serialPreview()->text(), QStringLiteral("Next serial number 1000 writes 00 00 03 E8 at 1F0h"));
    // The backspace removes the 4 before the 2 is typed. 1000 is 0x03E8 with the high byte first,
    // so width 4 gives 00 00 03 E8 and width 2 leaves 03 E8.
    QTest::keyClicks(window().field(F::SerialWidth), QStringLiteral("\b2"));
    QCOMPARE(window().serialPreview()->text(), QStringLiteral("Next serial number 1000 writes 03 E8 at 1F0h"));
    QVERIFY(window().reason(F::Chip)->text().isEmpty());
}

void tst_StationWindow::reasonsBesideTheFields()
{
    openGoodJob();
    using F = StationJob::Field;
    // The typed digit is appended: 0x1F0 becomes 0x1F00, or 7936, far past the end of the 512-byte
    // image.
    QTest::keyClicks(window().field(F::SerialAt), QStringLiteral("0"));
    QVERIFY(!window().reason(F::SerialAt)->text().isEmpty());
    // The reason doubles as the field's accessible description, so a screen reader gives the same
    // sentence that stands beside the field.
    QCOMPARE(window().field(F::SerialAt)->accessibleDescription(), window().reason(F::SerialAt)->text());
    // The first entry does not count as a chosen chip, so the reason is expected to come back.
    window().choice(F::Chip)->setCurrentIndex(0);
    QVERIFY(!window().reason(F::Chip)->text().isEmpty());
    for (const QString &port : Boxes)
        window().setBoxTicked(port, false);
    QVERIFY(!window().reason(F::Ports)->text().isEmpty());
    // A tile exists only for a ticked box; unticking takes it away again.
    QVERIFY(!window().tile(Boxes.first()));
}

void tst_StationWindow::notReadyStartsNothing()
{
    // No job at all: the window says why and no box is asked.
    QVERIFY(!window().startRound());
    // The fake keeps one entry per start it is given, so an empty list shows that the job never
    // got as far as the round.
    QVERIFY(round().started.isEmpty());
    QVERIFY(window().status()->text().contains(window().reason(StationJob::Field::Chip)->text()));
}

void tst_StationWindow::startKeys_data()
{
    QTest::addColumn<int>("key");
    // Qt calls the main Enter key Key_Return; Key_Enter is the one on the keypad, so both need a
    // row.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_StationWindow::startKeys()
{
    QFETCH(int, key);
    openGoodJob();
    window().show();
    // Exposed would not be enough here: focusWidget() below needs the window to be the active one.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QVERIFY(window().startButton()->isDefault());
    QCOMPARE(window().startButton()->text(), QStringLiteral("Start round"));
    window().startButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // One start, holding all four boxes in job order.
    QCOMPARE(round().started, QList<QStringList>{Boxes});
    QVERIFY(window().stopButton()->isEnabled());
    QVERIFY(!window().startButton()->isEnabled());
    // A second key during the round starts nothing more.
    QTest::keyClick(&window(), Qt::Key(key));
    QCOMPARE(round().started.size(), 1);
    round().end();
    QVERIFY(window().startButton()->isEnabled());
    // The button was disabled during the round and could not keep the focus. The window has to
    // give it back, so that the same key starts the next round.
    QCOMPARE(QApplication::focusWidget(), window().startButton());
}


// `chips` is in the order the chips finish, `words` and `details` are in the order of Boxes. In
// "one fails" simulator:2 finishes first, yet its PASS stands second.
void tst_StationWindow::tilesAndCountersFromChips_data()
{
    // Each chip: port, passed, serial the job reports, message.
    QTest::addColumn<QList<QStringList>>("chips");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("counters");
    QTest::newRow("four pass") << QList<QStringList>{{"simulator:1", "1", "1000", ""}, {"simulator:2", "1", "1001", ""}, {"simulator:3", "1", "1002", ""},
                                                     {"simulator:4", "1", "1003", ""}}
                               << QStringList{"PASS", "PASS", "PASS", "PASS"}
                               << QStringList{"Serial number 1000", "Serial number 1001", "Serial number 1002", "Serial number 1003"}
                               << QStringLiteral("Passed: 4    Failed: 0    Yield: 100.0%");
    // The failed chip shows its reason and no number, whatever its result held.
    QTest::newRow("one fails") << QList<QStringList>{{"simulator:2", "1", "1000", ""}, {"simulator:1", "0", "1001", "VERIFY: 3 bytes differ, first at 1F2h\nmore"},
                                                     {"simulator:3", "1", "1002", ""}, {"simulator:4", "1", "1003", ""}}
                               << QStringList{"FAIL", "PASS", "PASS", "PASS"}
                               << QStringList{"VERIFY: 3 bytes differ, first at 1F2h", "Serial number 1000", "Serial number 1002", "Serial number 1003"}
                               << QStringLiteral("Passed: 3    Failed: 1    Yield: 75.0%");
    // The yield counts finished chips only: one pass out of two gives 50.0%, although four boxes
    // were started. A box without a result keeps showing its current step.
    QTest::newRow("one silent, one still working") << QList<QStringList>{{"simulator:3", "0", "", "the box did not answer"}, {"simulator:1", "1", "1000", ""}}
                                                   << QStringList{"PASS", "WORKING", "FAIL", "WORKING"}
                                                   << QStringList{"Serial number 1000", "PROGRAM", "the box did not answer", "PROGRAM"}
                                                   << QStringLiteral("Passed: 1    Failed: 1    Yield: 50.0%");
}

void tst_StationWindow::tilesAndCountersFromChips()
{
    QFETCH(QList<QStringList>, chips);
    QFETCH(QStringList, words);
    QFETCH(QStringList, details);
    QFETCH(QString, counters);
    openGoodJob();
    QVERIFY(window().startRound());
    // All four boxes report a step before the first result, so a tile left at WORKING has PROGRAM
    // to show.
    for (const QString &port : Boxes) {
        emit round().chipStarted(port);
        emit round().chipProgress(port, QStringLiteral("PROGRAM"), 30);
    }
    // The only time that passes: one minute before the first result and none between results. The
    // rate is therefore the number of chips times 60, such as 240 for four chips and 120 for two.
    m_clock.Advance(std::chrono::minutes(1));
    for (const QStringList &chip : chips)
        round().finishChip(chip.at(0), chip.at(1) == QLatin1String("1"), chip.at(2), chip.at(3));
    for (qsizetype i = 0; i < Boxes.size(); ++i) {
        const BoxTile *tile = window().tile(Boxes.at(i));
        QCOMPARE(tile->wordLabel()->text(), words.at(i));
        // A tile has room for the first line of a failure message only. The text with "more" after
        // a line break is cut there, while the table further down is expected to hold it whole.
        QCOMPARE(tile->detailLabel()->text(), details.at(i));
        QVERIFY(tile->accessibleName().startsWith(Boxes.at(i) + QLatin1Char(':')));
        QVERIFY(tile->accessibleName().contains(words.at(i), Qt::CaseInsensitive));
        // The last word of the detail is the number itself, "1000" out of "Serial number 1000".
        // The other tiles must not mention a serial number, even if the chip's result carried one,
        // like 1001 in "one fails".
        if (words.at(i) == QLatin1String("PASS"))
            QVERIFY(tile->accessibleName().contains(details.at(i).section(QLatin1Char(' '), -1)));
        else
            QVERIFY(!tile->accessibleName().contains(QStringLiteral("serial number")));
        // The CRC appears with the result, for a failed chip as well as for a passed one.
        QCOMPARE(tile->crcLabel()->text().isEmpty(), words.at(i) == QLatin1String("WORKING"));
        // The window is never shown in this test, so isVisible() would be false for each bar;
        // isVisibleTo() tells whether the bar would show along with the window.
        QCOMPARE(tile->bar()->isVisibleTo(&window()), words.at(i) == QLatin1String("WORKING"));
    }
    QVERIFY2(window().counters()->text().startsWith(counters), qPrintable(window().counters()->text()));
    QVERIFY(window().counters()->text().contains(QStringLiteral("Chips per hour: %1").arg(chips.size() * 60)));
    // The table: newest first, the serial number only of a chip that passed.
    QTableWidget *table = window().chipTable();
    QCOMPARE(table->rowCount(), int(chips.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        // Row 0 is the chip that finished last: with four chips row 0 reads index 3 and row 3
        // reads index 0.
        const QStringList &chip = chips.at(chips.size() - 1 - row);
        QCOMPARE(table->item(row, 1)->text(), chip.at(0));
        QCOMPARE(table->item(row, 2)->text(), chip.at(1) == QLatin1String("1") ? chip.at(2) : QString());
        QCOMPARE(table->item(row, 3)->text(), QString::fromLatin1(chip.at(1) == QLatin1String("1") ? "PASS" : "FAIL"));
        QCOMPARE(table->item(row, 4)->text(), chip.at(3));
    }
}

// The refusal comes at once, from startRound() itself; refusedWhileOpening() covers the one that
// comes after the start was accepted.
void tst_StationWindow::refusedRoundLeavesTilesIdle()
{
    openGoodJob();
    round().refusal = QStringLiteral("--serial-state: serial.json is no serial-number state file");
    QVERIFY(!window().startRound());
    // The round's own text reaches the status line word for word.
    QCOMPARE(window().status()->text(), *round().refusal);
    for (const QString &port : Boxes)
        QCOMPARE(window().tile(port)->tile().phase(), StationTile::Phase::Idle);
    QVERIFY(window().startButton()->isEnabled());
}

// The empty value plays no user action between the start and the refusal.
void tst_StationWindow::refusedWhileOpening_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << QString();
    QTest::newRow("stop") << QStringLiteral("stop");
    QTest::newRow("close") << QStringLiteral("close");
}

// A round refused after start() accepted it (its job opened off the
// window's thread): the tiles go idle, the panel is editable, the tally does
// not count it, and a close meanwhile closes without asking.
void tst_StationWindow::refusedWhileOpening()
{
    QFETCH(QString, meanwhile);
    openGoodJob();
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QSignalSpy closed(&window(), &StationWindow::closedAfterRound);
    // The fake now accepts a start but stays at opening its job until the test calls refuse() or
    // open().
    round().opens = true;
    QVERIFY(window().startRound());
    // isEnabledTo() also looks at the parents between the field and the window, so it notices when
    // a panel around the field is disabled.
    QVERIFY(!window().field(StationJob::Field::Image)->isEnabledTo(&window()));
    if (meanwhile == QLatin1String("stop")) {
        QTest::mouseClick(window().stopButton(), Qt::LeftButton);
        QCOMPARE(round().stops, 1);
    }
    if (meanwhile == QLatin1String("close")) {
        // The close is put off, not dropped: the round gets one stop, the window stays visible,
        // and refuse() below lets it go.
        window().close();
        QVERIFY(m_dialogs.Messages().isEmpty());
        QVERIFY(window().isVisible());
        QCOMPARE(round().stops, 1);
    }
    // This hour must not count for the next round. If it did, the single chip below would be one
    // in 61 minutes instead of one in a single minute.
    m_clock.Advance(std::chrono::hours(1));
    const QString reason = QStringLiteral("postgresql://127.0.0.1:1/line: could not connect; nothing was sent to any box");
    round().refuse(reason);
    QCOMPARE(window().status()->text(), reason);
    for (const QString &port : Boxes)
        QCOMPARE(window().tile(port)->tile().phase(), StationTile::Phase::Idle);
    // Only the "close" row ends with a hidden window, and only there does closedAfterRound come,
    // exactly once.
    QCOMPARE(window().isVisible(), meanwhile != QLatin1String("close"));
    QCOMPARE(closed.size(), meanwhile == QLatin1String("close") ? 1 : 0);
    QVERIFY(window().field(StationJob::Field::Image)->isEnabledTo(&window()));
    QVERIFY(window().boxList()->isEnabledTo(&window()));
    QVERIFY(window().startButton()->isEnabled());
    QVERIFY(!window().stopButton()->isEnabled());

    // The next round's time runs from its own first chip, not from the refused one.
    QVERIFY(window().startRound());
    // `opens` is still set from above, so this round too has to be let through before a chip can
    // finish.
    round().open();
    m_clock.Advance(std::chrono::minutes(1));
    round().finishChip(Boxes.at(0), true, QStringLiteral("1000"));
    QVERIFY2(window().counters()->text().contains(QStringLiteral("Chips per hour: 60")), qPrintable(window().counters()->text()));
}

void tst_StationWindow::stopBetweenSteps()
{
    openGoodJob();
    QVERIFY(window().startRound());
    // The job panel and the box list stay as they are while boxes work.
    QVERIFY(!window().field(StationJob::Field::Image)->isEnabledTo(&window()));
    QVERIFY(!window().boxList()->isEnabledTo(&window()));
    QTest::mouseClick(window().stopButton(), Qt::LeftButton);
    // Stop is a request to the round, not its end: the button goes grey at once so it cannot be
    // sent twice, and the window stays locked until end().
    QCOMPARE(round().stops, 1);
    QVERIFY(!window().stopButton()->isEnabled());
    // The window waits for the boxes' own end of the round.
    QVERIFY(!window().startButton()->isEnabled());
    // Only one of the four boxes reports back. It is end(), not the number of results, that
    // unlocks the window.
    round().finishChip(Boxes.at(0), false, QString(), QStringLiteral("stopped before the box was asked"));
    round().end();
    QVERIFY(window().startButton()->isEnabled());
    QVERIFY(window().field(StationJob::Field::Image)->isEnabledTo(&window()));
}

void tst_StationWindow::closeDuringRound_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("escape");
    QTest::newRow("no, close button") << false << false;
    QTest::newRow("yes, close button") << true << false;
    QTest::newRow("yes, Esc") << true << true;
}

void tst_StationWindow::closeDuringRound()
{
    QFETCH(bool, yes);
    QFETCH(bool, escape);
    openGoodJob();
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QVERIFY(window().startRound());
    QSignalSpy closed(&window(), &StationWindow::closedAfterRound);
    // Set before the close, because the question is asked and answered inside that call.
    m_dialogs.AnswerMessages({yes ? Dialogs::Answer::Yes : Dialogs::Answer::No});
    if (escape)
        QTest::keyClick(&window(), Qt::Key_Escape);
    else
        window().close();
    QCOMPARE(m_dialogs.Messages().size(), 1);
    // No is the default, so a stray Enter does not stop the boxes.
    QCOMPARE(m_dialogs.Messages().first().message.defaultAnswer, std::optional(Dialogs::Answer::No));
    // Either way the window stays while the boxes work: they end their step first.
    QVERIFY(window().isVisible());
    QCOMPARE(round().stops, yes ? 1 : 0);
    // Asking again while it waits does not ask twice.
    window().close();
    // After Yes the window is already waiting and the count stays at 1. After No nothing is
    // pending, so the second close asks again and makes 2.
    QCOMPARE(m_dialogs.Messages().size(), yes ? 1 : 2);
    round().end();
    // The end of the round completes the close that was waiting; after No the window stays open.
    QCOMPARE(window().isVisible(), !yes);
    QCOMPARE(closed.size(), yes ? 1 : 0);
}

void tst_StationWindow::tabReachesEveryTile()
{
    openGoodJob();
    window().show();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    window().boxList()->setFocus();
    QStringList reached;
    // Four Tabs should reach the tiles and the fifth should leave them through the break. The
    // limit of six stops the loop if the focus never gets out of the tiles.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto *tile = qobject_cast<BoxTile *>(QApplication::focusWidget()))
            reached << tile->tile().port();
        else
            break;
    }
    // The Tab after the last tile reached the button that runs the round.
    QCOMPARE(reached, Boxes);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window().startButton()));
}

void tst_StationWindow::saveGivesTheJobFile()
{
    openGoodJob();
    window().setBoxTicked(Boxes.at(3), false);
    const QString saved = m_dir->filePath(QStringLiteral("saved.json"));
    // The file dialog's answer has to be in place before the click that opens the dialog.
    m_dialogs.AnswerFiles({saved});
    QTest::mouseClick(window().findChild<QPushButton *>(QStringLiteral("saveJob")), Qt::LeftButton);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject job = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(job.value(QStringLiteral("ports")).toVariant().toStringList(), Boxes.mid(0, 3));
    // The address is saved as text in the job's own spelling, since toString() would give an empty
    // string for a JSON number. The image likewise stays the relative name and does not become a
    // full path.
    QCOMPARE(job.value(QStringLiteral("serial")).toObject().value(QStringLiteral("at")).toString(), QStringLiteral("0x1F0"));
    QCOMPARE(job.value(QStringLiteral("image")).toString(), QStringLiteral("image.bin"));
}

// Makes the QApplication that widgets need. The include after it brings in moc's output, needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_StationWindow)
#include "tst_stationwindow.moc"
