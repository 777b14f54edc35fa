/*
 * Pins down the timing rules of two clocks. VirtualClock is moved by Delay and Advance, so its
 * times are compared to the microsecond, and actions queued with CallAfter run inside those calls,
 * in order of their due times. RealClock is held against the steady clock and the Qt event loop,
 * so its tests check lower bounds and whether queued work ran, not exact times. In both, an action
 * is tied to a context object and is dropped when that object is gone.
 */
#include "link/clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <chrono>

using namespace std::chrono_literals;
using Microseconds = Clock::Microseconds;

class tst_Clock : public QObject
{
    Q_OBJECT

private slots:
    void virtualDelayLandsExactly_data();
    void virtualDelayLandsExactly();
    void virtualDelayRunsDueActionsInOrder();
    void virtualActionsSeeTheirOwnTime();
    void virtualActionScheduledDuringWaitRuns();
    void virtualActionOfGoneContextIsSkipped();
    void virtualAdvanceIsNotWaiting();
    void virtualTimeNeverRunsBack();

    void realDelayReturnsNoEarlier();
    void realDelayServicesEventLoop();
    void realZeroDelayReturnsAtOnce();
    void realCallAfter();
};

void tst_Clock::virtualDelayLandsExactly_data()
{
    QTest::addColumn<float>("ms");
    QTest::addColumn<qint64>("expectedUs");
    for (const int ms : {2, 10, 40, 75, 200, 500, 900})
        QTest::addRow("%d ms", ms) << float(ms) << qint64(ms) * 1000;
    // 0.5 is exact in binary floating point, so 500 microseconds can be expected without any
    // rounding allowance.
    QTest::newRow("fraction") << 0.5f << qint64(500);
    QTest::newRow("zero") << 0.0f << qint64(0);
}

void tst_Clock::virtualDelayLandsExactly()
{
    QFETCH(float, ms);
    QFETCH(qint64, expectedUs);
    VirtualClock clock;
    // Starting at 7 us shows that Delay adds to the present time and that Waited leaves Advance
    // out: the 2 ms row ends with Now at 2007 and Waited at 2000.
    clock.Advance(7us);
    clock.Delay(ms);
    QCOMPARE(clock.Now().count(), 7 + expectedUs);
    QCOMPARE(clock.Waited().count(), expectedUs);
}

void tst_Clock::virtualDelayRunsDueActionsInOrder()
{
    VirtualClock clock;
    QObject context;
    QStringList ran;
    clock.CallAfter(5ms, &context, [&] { ran << "A5"; });
    clock.CallAfter(3ms, &context, [&] { ran << "B3"; });
    clock.CallAfter(5ms, &context, [&] { ran << "C5"; });
    clock.CallAfter(10ms, &context, [&] { ran << "D10"; });
    clock.CallAfter(12ms, &context, [&] { ran << "E12"; });

    // D10 falls due exactly at the end of the wait and still runs. A5 and C5 share a due time and
    // keep the order of their CallAfter calls.
    clock.Delay(10);
    QCOMPARE(ran, (QStringList{"B3", "A5", "C5", "D10"}));
    QCOMPARE(clock.Now(), Microseconds(10ms));

    clock.Delay(1);
    QCOMPARE(ran.size(), 4);
    clock.Delay(1);
    QCOMPARE(ran.constLast(), QStringLiteral("E12"));
    QCOMPARE(clock.Now(), Microseconds(12ms));
}

void tst_Clock::virtualActionsSeeTheirOwnTime()
{
    VirtualClock clock;
    QObject context;
    QList<Microseconds> seen;
    // Each action has to see its own due time, not the end of the wait at 40 ms.
    clock.CallAfter(1500us, &context, [&] { seen << clock.Now(); });
    clock.CallAfter(4ms, &context, [&] { seen << clock.Now(); });
    clock.Delay(40);
    QCOMPARE(seen, (QList<Microseconds>{1500us, 4ms}));
    QCOMPARE(clock.Now(), Microseconds(40ms));
}

void tst_Clock::virtualActionScheduledDuringWaitRuns()
{
    VirtualClock clock;
    QObject context;
    QList<Microseconds> seen;
    // A box answering a byte with another byte one byte time later.
    clock.CallAfter(2ms, &context, [&] {
        seen << clock.Now();
        // The delay counts from the time of the running action: 2000 + 1042 = 3042 us. That is
        // still inside the 10 ms wait, so the same Delay has to pick it up.
        clock.CallAfter(1042us, &context, [&] { seen << clock.Now(); });
    });
    clock.Delay(10);
    QCOMPARE(seen, (QList<Microseconds>{2ms, 3042us}));
}

void tst_Clock::virtualActionOfGoneContextIsSkipped()
{
    VirtualClock clock;
    auto context = std::make_unique<QObject>();
    QObject other;
    int ran = 0;
    // The different amounts tell which action ran: 10 means just the one whose context still
    // lives, 11 would mean both.
    clock.CallAfter(1ms, context.get(), [&] { ran += 1; });
    clock.CallAfter(2ms, &other, [&] { ran += 10; });
    context.reset();
    clock.Delay(5);
    QCOMPARE(ran, 10);
}

void tst_Clock::virtualAdvanceIsNotWaiting()
{
    VirtualClock clock;
    QObject context;
    bool ran = false;
    clock.CallAfter(3ms, &context, [&] { ran = true; });
    clock.Advance(5ms);
    QVERIFY(ran);
    QCOMPARE(clock.Now(), Microseconds(5ms));
    QCOMPARE(clock.Waited(), Microseconds(0));
}

void tst_Clock::virtualTimeNeverRunsBack()
{
    // A wait inside a due action (a box answer handled by a handler that waits
    // in turn) reaches past the outer wait's end.
    VirtualClock clock;
    QObject context;
    clock.CallAfter(1ms, &context, [&] { clock.Delay(5); });
    // The outer wait would end at 2 ms, but the inner one runs from 1 ms to 6 ms. The clock has to
    // stay at 6 ms rather than be set back to 2.
    clock.Delay(2);
    QCOMPARE(clock.Now(), Microseconds(6ms));
    Microseconds seen{0};
    clock.CallAfter(1ms, &context, [&] { seen = clock.Now(); });
    clock.Delay(1);
    QCOMPARE(seen, Microseconds(7ms));
}

void tst_Clock::realDelayReturnsNoEarlier()
{
    RealClock clock;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const Microseconds before = clock.Now();
        clock.Delay(10);
        // Just a lower bound, since the system may stretch a wait by any amount.
        QVERIFY(std::chrono::steady_clock::now() - start >= 10ms);
        QVERIFY(clock.Now() - before >= 10ms);
    }
}

void tst_Clock::realDelayServicesEventLoop()
{
    RealClock clock;
    bool queuedRan = false;
    // A queued call runs when the event loop delivers it, so the flag shows that Delay handles
    // events instead of merely blocking the thread.
    QMetaObject::invokeMethod(this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    clock.Delay(10);
    QVERIFY(queuedRan);
}

void tst_Clock::realZeroDelayReturnsAtOnce()
{
    RealClock clock;
    bool queuedRan = false;
    QMetaObject::invokeMethod(this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    clock.Delay(0);
    // Nothing was waited for, so nothing was handled either.
    QVERIFY(!queuedRan);
    // Besides proving that the call was pending, this lets it run while queuedRan still exists;
    // the lambda writes to that local by reference.
    QTRY_VERIFY(queuedRan);
}

void tst_Clock::realCallAfter()
{
    RealClock clock;
    QObject context;
    auto gone = std::make_unique<QObject>();
    Microseconds ranAt{-1};
    bool goneRan = false;
    const Microseconds start = clock.Now();
    clock.CallAfter(5ms, &context, [&] { ranAt = clock.Now(); });
    clock.CallAfter(1ms, gone.get(), [&] { goneRan = true; });
    gone.reset();
    clock.Delay(20);
    // The timer may fire late, so this goes on handling events if 20 ms were not enough.
    QTRY_VERIFY(ranAt.count() >= 0);
    QVERIFY(ranAt >= start + 5ms);
    QVERIFY(!goneRan);
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
