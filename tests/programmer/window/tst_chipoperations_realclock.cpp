/*
 * Writes a 256-byte image from one file into the simulated box, then reads it back into a second
 * file, through one window and one fixture. The read relies on the write before it, since it
 * expects the image which that step left in the box.
 */
#include "tests/programmer/window/operationsfixture.h"

#include <QElapsedTimer>
#include <QtTest>

// End to end on the wall clock: the waits really pass and the simulated
// programmer's answers arrive through real timers.
class tst_ChipOperationsRealClock : public QObject
{
    Q_OBJECT

private slots:
    void programThenRead();
};

void tst_ChipOperationsRealClock::programThenRead()
{
    RealClock clock;
    OperationsFixture f(clock, OperationsFixture::TMS370CX42A);
    const QString source = f.FilePath(QStringLiteral("source.bin"));
    const QString target = f.FilePath(QStringLiteral("target.hex"));
    const QByteArray image = AllByteValues(256);
    f.WriteFile(source, image);
    f.dialogs.AnswerFiles({source, target});

    QElapsedTimer elapsed;
    elapsed.start();
    f.window->Command2_Click();
    QVERIFY(elapsed.elapsed() >= 60 + 512 + 11700);
    QCOMPARE(f.Wire(), QByteArray("ypc") + image);
    QCOMPARE(f.box->Eeprom().left(256), image);

    elapsed.restart();
    f.window->Command1_Click();
    // Both limits are minimums in milliseconds, 12272 above and 19430 here: a slow machine cannot
    // fail them, but a passing run takes over half a minute.
    QVERIFY(elapsed.elapsed() >= 230 + 256 * 75);
    QCOMPARE(f.FileContent(target), image);
    QVERIFY(f.dialogs.Messages().isEmpty());
    QVERIFY(f.window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
}

QTEST_MAIN(tst_ChipOperationsRealClock)
#include "tst_chipoperations_realclock.moc"
