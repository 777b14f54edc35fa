#include "link/clock.h"
#include "station/stationtally.h"

#include <QtTest>

class tst_StationTally : public QObject
{
    Q_OBJECT

private slots:
    void tileStates_data();
    void tileStates();
    void counters_data();
    void counters();
    void chipsPerHourOnTheClock();
    void keepsTheLastChips();
};

namespace {

StationChip Chip(const QString &port, bool passed, const QString &serial = QString(), const QString &message = QString())
{
    StationChip chip;
    chip.port = port;
    chip.passed = passed;
    chip.serial = serial;
    chip.crc32 = QStringLiteral("1A2B3C4D");
    chip.message = message;
    return chip;
}

} // namespace

Q_DECLARE_METATYPE(StationChip)

void tst_StationTally::tileStates_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<StationChip>("chip");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("working") << false << StationChip() << int(StationTile::Phase::Working) << QStringLiteral("PROGRAM")
                             << QStringLiteral("simulator:1: working, PROGRAM, 40%");
    QTest::newRow("pass with serial") << true << Chip(QStringLiteral("simulator:1"), true, QStringLiteral("1000")) << int(StationTile::Phase::Pass)
                                      << QStringLiteral("1000") << QStringLiteral("simulator:1: PASS, serial number 1000");
    QTest::newRow("pass without serials") << true << Chip(QStringLiteral("simulator:1"), true) << int(StationTile::Phase::Pass) << QString()
                                          << QStringLiteral("simulator:1: PASS");
    // A failed chip used no number up, whatever the result carried.
    QTest::newRow("fail hides serial") << true << Chip(QStringLiteral("simulator:1"), false, QStringLiteral("1001"), QStringLiteral("Verify ERROR"))
                                       << int(StationTile::Phase::Fail) << QStringLiteral("Verify ERROR") << QStringLiteral("simulator:1: FAIL, Verify ERROR");
    QTest::newRow("fail in one line") << true
                                      << Chip(QStringLiteral("simulator:1"), false, QString(), QStringLiteral("the box   is silent\nsecond line"))
                                      << int(StationTile::Phase::Fail) << QStringLiteral("the box is silent")
                                      << QStringLiteral("simulator:1: FAIL, the box is silent");
    QTest::newRow("fail without message") << true << Chip(QStringLiteral("simulator:1"), false) << int(StationTile::Phase::Fail)
                                          << QStringLiteral("no reason given") << QStringLiteral("simulator:1: FAIL, no reason given");
}

void tst_StationTally::tileStates()
{
    QFETCH(bool, finished);
    QFETCH(StationChip, chip);
    QFETCH(int, phase);
    QFETCH(QString, detail);
    QFETCH(QString, accessible);
    StationTile tile(QStringLiteral("simulator:1"));
    QCOMPARE(tile.phase(), StationTile::Phase::Idle);
    tile.start();
    tile.progress(QStringLiteral("PROGRAM"), 40);
    if (finished)
        tile.finish(chip);
    QCOMPARE(int(tile.phase()), phase);
    const QString shown = tile.phase() == StationTile::Phase::Working ? tile.step()
                          : tile.phase() == StationTile::Phase::Pass  ? tile.serial()
                                                                      : tile.reason();
    QCOMPARE(shown, detail);
    if (tile.phase() == StationTile::Phase::Fail)
        QVERIFY(tile.serial().isEmpty());
    QCOMPARE(tile.accessibleName(), accessible);
    QVERIFY(!tile.word().isEmpty());
    // The next round starts afresh: nothing of the last chip stays on the tile.
    tile.start();
    QVERIFY(tile.serial().isEmpty() && tile.reason().isEmpty() && tile.crc32().isEmpty());
}

void tst_StationTally::counters_data()
{
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<double>("yield");
    QTest::newRow("none") << QList<bool>() << 0 << 0 << -1.0;
    QTest::newRow("all pass") << QList<bool>{true, true, true, true} << 4 << 0 << 100.0;
    QTest::newRow("one of four fails") << QList<bool>{true, false, true, true} << 3 << 1 << 75.0;
    QTest::newRow("all fail") << QList<bool>{false, false} << 0 << 2 << 0.0;
}

void tst_StationTally::counters()
{
    QFETCH(QList<bool>, results);
    QFETCH(int, passed);
    QFETCH(int, failed);
    QFETCH(double, yield);
    VirtualClock clock;
    StationTally tally(clock);
    tally.roundStarted();
    for (const bool result : results)
        tally.add(Chip(QStringLiteral("Comm1"), result));
    QCOMPARE(tally.passed(), passed);
    QCOMPARE(tally.failed(), failed);
    QCOMPARE(tally.yield().value_or(-1.0), yield);
    QCOMPARE(tally.lastChips().size(), results.size());
}

void tst_StationTally::chipsPerHourOnTheClock()
{
    VirtualClock clock;
    StationTally tally(clock);
    clock.Advance(std::chrono::minutes(5));
    tally.roundStarted();
    QCOMPARE(tally.chipsPerHour(), std::nullopt);
    clock.Advance(std::chrono::minutes(1));
    for (int i = 0; i < 4; ++i)
        tally.add(Chip(QStringLiteral("Comm1"), i != 2));
    // A second round does not restart the session's time.
    clock.Advance(std::chrono::minutes(1));
    tally.roundStarted();
    for (int i = 0; i < 4; ++i)
        tally.add(Chip(QStringLiteral("Comm1"), true));
    QCOMPARE(tally.chipsPerHour().value_or(0), 8 * 30.0);
}

void tst_StationTally::keepsTheLastChips()
{
    VirtualClock clock;
    StationTally tally(clock);
    for (int i = 0; i < StationTally::KeptChips + 5; ++i)
        tally.add(Chip(QStringLiteral("Comm1"), true, QString::number(i)));
    QCOMPARE(tally.lastChips().size(), StationTally::KeptChips);
    QCOMPARE(tally.lastChips().first().serial, QString::number(StationTally::KeptChips + 4));
    // The counters count every chip, also those the table no longer holds.
    QCOMPARE(tally.passed(), StationTally::KeptChips + 5);
}

QTEST_GUILESS_MAIN(tst_StationTally)
#include "tst_stationtally.moc"
