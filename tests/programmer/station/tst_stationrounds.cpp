#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "station/boxtile.h"
#include "station/stationwindow.h"
#include "tests/programmer/station/simulatedstation.h"
#include "tests/support/recordingdialogs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// How one simulated box misbehaves in a round.
enum class Fault { None, WeakCell, Silent };

} // namespace

// The station on the production job with four simulated programmers, each
// with a chip file of its own and no waits.
class tst_StationRounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneRound_data();
    void oneRound();

private:
    QTemporaryDir m_dir;
};

void tst_StationRounds::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void tst_StationRounds::oneRound_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("verify");
    QTest::newRow("all pass") << int(Fault::None) << QStringLiteral("read-back");
    QTest::newRow("read-back fails on box 3") << int(Fault::WeakCell) << QStringLiteral("read-back");
    QTest::newRow("box 3 silent") << int(Fault::Silent) << QStringLiteral("box");
}

void tst_StationRounds::oneRound()
{
    QFETCH(int, fault);
    QFETCH(QString, verify);
    QTemporaryDir dir;
    SimulatedStation station;
    station.folder = dir.path();
    station.verify = verify;
    station.fault = [fault](const QString &port, SimulatedProgrammer &box) {
        if (port != QLatin1String("simulator:3"))
            return;
        if (fault == int(Fault::WeakCell))
            box.SetWeakCell(0);
        if (fault == int(Fault::Silent))
            box.SetSilent(true);
    };
    const QString jobFile = station.writeJob();
    QVERIFY(!jobFile.isEmpty());
    const QStringList boxes = station.ports();
    auto round = station.round();
    RecordingDialogs dialogs;
    VirtualClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, std::move(round));
    QVERIFY(window.openJob(jobFile));
    QCOMPARE(window.tickedBoxes(), boxes);
    QVERIFY2(window.startRound(), qPrintable(window.status()->text()));
    QTRY_VERIFY_WITH_TIMEOUT(window.startButton()->isEnabled(), 60000);

    const bool allPass = fault == int(Fault::None);
    QSet<QString> serials;
    for (const QString &port : boxes) {
        const StationTile &tile = window.tile(port)->tile();
        const bool failing = !allPass && port == QLatin1String("simulator:3");
        QCOMPARE(tile.phase(), failing ? StationTile::Phase::Fail : StationTile::Phase::Pass);
        QCOMPARE(tile.serial().isEmpty(), failing);
        QCOMPARE(tile.reason().isEmpty(), !failing);
        // A failed chip says why, also where its box gave no words for it.
        if (failing)
            QVERIFY2(tile.reason() != QStringLiteral("no reason given"), qPrintable(tile.reason()));
        if (!failing)
            serials.insert(tile.serial());
    }
    // Every chip that passed got a number of its own.
    QCOMPARE(serials.size(), allPass ? 4 : 3);
    QCOMPARE(window.tally().passed(), allPass ? 4 : 3);
    QCOMPARE(window.tally().failed(), allPass ? 0 : 1);
    QCOMPARE(window.chipTable()->rowCount(), 4);

    // The log holds the same chips: the serial numbers of those that passed.
    QFile log(station.path(QStringLiteral("chips.csv")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QSet<QString> logged;
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        if (cells.value(7) == "ok")
            logged.insert(QString::fromLatin1(cells.value(4)));
    }
    QCOMPARE(logged, serials);
    // No number stays noted in use once the round is over.
    QFile state(station.path(QStringLiteral("serial.json")));
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QJsonObject numbers = QJsonDocument::fromJson(state.readAll()).object();
    QVERIFY(numbers.value(QStringLiteral("in_use")).toArray().isEmpty());
}

QTEST_MAIN(tst_StationRounds)
#include "tst_stationrounds.moc"
