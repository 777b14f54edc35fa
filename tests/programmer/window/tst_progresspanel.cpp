/*
 * Checks the progress panel from outside: a test feeds it an operation, steps and progress as a
 * running command would, then reads its labels, bar and stop button. Times are passed in as plain
 * numbers, so no test waits for a clock. A report is showStep() followed by showProgress(), and
 * setOperation() begins a new command. The bar runs from 0 to 1000 and shows the time gone as a
 * share of the time gone plus the time left, rounded down.
 */
#include "window/progresspanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Ms = std::chrono::milliseconds;
using Rounding = ProgressPanel::Rounding;

class tst_ProgressPanel : public QObject
{
    Q_OBJECT

private slots:
    void durationText_data();
    void durationText();
    void stoppableOrNot_data();
    void stoppableOrNot();
    void barFillsWithTime_data();
    void barFillsWithTime();
    void stopButton();
    void drawnAFewTimesASecond();
};

// The panel rounds time left up and time gone down, so the same 38630 ms reads 0:39 in one place
// and 0:38 in the other.
void tst_ProgressPanel::durationText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64(0) << Rounding::Up << "0:00";
    // A single millisecond still counts as a second, so a remaining time of 0:00 means that
    // nothing is left.
    QTest::newRow("a moment left") << qint64(1) << Rounding::Up << "0:01";
    QTest::newRow("a moment gone") << qint64(999) << Rounding::Down << "0:00";
    QTest::newRow("read 512") << qint64(38630) << Rounding::Up << "0:39";
    QTest::newRow("read 512 gone") << qint64(38630) << Rounding::Down << "0:38";
    QTest::newRow("a minute") << qint64(60000) << Rounding::Down << "1:00";
    // 725 seconds are 12 times 60 and 5 more; the seconds are padded to two digits.
    QTest::newRow("over ten minutes") << qint64(725000) << Rounding::Down << "12:05";
    // A time below zero is held at 0:00 and never shown with a sign.
    QTest::newRow("negative") << qint64(-5) << Rounding::Up << "0:00";
}

void tst_ProgressPanel::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(Rounding, rounding);
    QFETCH(QString, expected);
    QCOMPARE(ProgressPanel::durationText(Ms(ms), rounding), expected);
}

void tst_ProgressPanel::stoppableOrNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stoppable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read") << "READ" << true << QString();
    QTest::newRow("program") << "PROGRAM" << false << "The box is writing the chip.";
}

void tst_ProgressPanel::stoppableOrNot()
{
    QFETCH(QString, name);
    QFETCH(bool, stoppable);
    QFETCH(QString, reason);
    ProgressPanel panel;
    // isVisible() is false for a child of a window that is not shown, so without this the checks
    // below could not tell the two cases apart.
    panel.show();
    panel.setOperation(name, stoppable, reason);
    QCOMPARE(panel.operationLabel()->text(), name);
    // The reason takes the place of the button: whichever way stoppable goes, just one of the two
    // is visible.
    QCOMPARE(panel.stopButton()->isVisible(), stoppable);
    QCOMPARE(panel.reasonLabel()->isVisible(), !stoppable);
    QCOMPARE(panel.reasonLabel()->text(), reason);
}

// The bar follows the time, so it moves on through the box's waits after the last byte.
void tst_ProgressPanel::barFillsWithTime_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("times");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("stepText");
    // The bar is the whole command's; the step line names the bytes of the step under way.
    QTest::newRow("start") << qint64(0) << qint64(512) << qint64(0) << qint64(38630) << 0 << "0%"
                           << "Elapsed 0:00 Remaining 0:39" << 1 << 1 << "0 of 512 bytes";
    // 19430 of 38630 ms is 502.9 thousandths, cut to 502, and the text cuts that to 50%. The bytes
    // play no part in it: 256 of 512 would give 500.
    QTest::newRow("half read") << qint64(256) << qint64(512) << qint64(19430) << qint64(19200) << 502 << "50%"
                               << "Elapsed 0:19 Remaining 0:20" << 1 << 1 << "256 of 512 bytes";
    // Every byte is sent, but 12484 ms are still to come, so the bar stands at 12000 / 24484,
    // which is 490.
    QTest::newRow("sent, box writing") << qint64(512) << qint64(512) << qint64(12000) << qint64(12484) << 490 << "49%"
                                       << "Elapsed 0:12 Remaining 0:13" << 1 << 1 << "512 of 512 bytes";
    // A total of 0 stands for a step without bytes. The bar still moves with the time, and with
    // one step only the step line stays empty.
    QTest::newRow("command, no bytes") << qint64(0) << qint64(0) << qint64(250) << qint64(250) << 500 << "50%"
                                       << "Elapsed 0:00 Remaining 0:01" << 1 << 1 << "";
    QTest::newRow("done") << qint64(256) << qint64(256) << qint64(19430) << qint64(0) << 1000 << "100%"
                          << "Elapsed 0:19 Remaining 0:00" << 1 << 1 << "256 of 256 bytes";
    // The times span all three steps, 39630 / 102112 giving 388, while the bytes are those of the
    // second step alone. The step number appears because there is more than one. 62484 ms left is
    // rounded up to 63 seconds, 1:03.
    QTest::newRow("program sent, after its backup, before its read-back")
        << qint64(512) << qint64(512) << qint64(39630) << qint64(62484) << 388 << "38%"
        << "Elapsed 0:39 Remaining 1:03" << 2 << 3 << "Step 2 of 3: 512 of 512 bytes";
    // 38880 / 39130 is 993.6 thousandths; cutting it keeps the bar short of full while time is
    // left. Without bytes the line names the step alone.
    QTest::newRow("erase after its backup") << qint64(0) << qint64(0) << qint64(38880) << qint64(250) << 993 << "99%"
                                            << "Elapsed 0:38 Remaining 0:01" << 2 << 2 << "Step 2 of 2";
}

void tst_ProgressPanel::barFillsWithTime()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsed);
    QFETCH(qint64, remaining);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, times);
    QFETCH(int, step);
    QFETCH(int, steps);
    QFETCH(QString, stepText);
    ProgressPanel panel;
    panel.showStep(step, steps, done, total);
    // The first report to a new panel is drawn at once, even at 0 ms, so the widgets can be read
    // without flush().
    panel.showProgress(done, total, Ms(elapsed), Ms(remaining));
    QCOMPARE(panel.bar()->value(), value);
    QCOMPARE(panel.bar()->text(), text);
    QCOMPARE(panel.stepLabel()->text(), stepText);
    QCOMPARE(panel.elapsedLabel()->text() + QLatin1Char(' ') + panel.remainingLabel()->text(), times);
}

void tst_ProgressPanel::stopButton()
{
    ProgressPanel panel;
    panel.setOperation(QStringLiteral("VERIFY"), true);
    QSignalSpy stops(&panel, &ProgressPanel::stopRequested);
    // Tells a spy that failed to connect from a panel that failed to emit.
    QVERIFY(stops.isValid());
    QTest::mouseClick(panel.stopButton(), Qt::LeftButton);
    QCOMPARE(stops.count(), 1);
}

// A report comes with every byte (every 75 ms of a READ); the panel is
// drawn again once a quarter second of the command has gone by, at the
// step's last byte and at the end, which is always shown as it is.
void tst_ProgressPanel::drawnAFewTimesASecond()
{
    ProgressPanel panel;
    panel.setOperation(QStringLiteral("READ"), true);
    // 512 bytes at 75 ms make 38400 ms. Each report splits this into time gone and time left, so
    // the sum stays the same all the way.
    const qint64 whole = 512 * 75;
    const auto report = [&panel, whole](qint64 done) {
        panel.showStep(1, 1, done, 512);
        panel.showProgress(done, 512, Ms(done * 75), Ms(whole - done * 75));
    };
    report(0);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("0 of 512 bytes"));
    // These reach 75, 150 and 225 ms, still under a quarter second, so the panel keeps what byte 0
    // drew.
    for (qint64 done = 1; done <= 3; ++done)
        report(done);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("0 of 512 bytes"));
    QCOMPARE(panel.bar()->value(), 0);
    // At 300 ms this is the first report past the quarter second.
    report(4);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("4 of 512 bytes"));
    // Only 75 ms after the last drawing, so this report is held back.
    report(5);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("4 of 512 bytes"));
    // Draws the report held back, without waiting for another one.
    panel.flush();
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("5 of 512 bytes"));
    // The last byte and the end, exactly.
    report(511);
    // This comes 75 ms after byte 511, which was itself due for drawing, so it shows only because
    // a last byte is not held back.
    report(512);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("512 of 512 bytes"));
    QCOMPARE(panel.bar()->value(), 1000);
    QCOMPARE(panel.remainingLabel()->text(), QStringLiteral("Remaining 0:00"));
    QCOMPARE(panel.elapsedLabel()->text(), QStringLiteral("Elapsed 0:38"));
    // The next command is drawn from its first report on.
    panel.setOperation(QStringLiteral("VERIFY"), true);
    // The time falls from 38400 ms back to 0 here, so the new command must not be measured against
    // the last drawing of the READ.
    report(0);
    QCOMPARE(panel.stepLabel()->text(), QStringLiteral("0 of 512 bytes"));
    QCOMPARE(panel.bar()->value(), 0);
}

QTEST_MAIN(tst_ProgressPanel)
#include "tst_progresspanel.moc"
