#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "station/boxtile.h"
#include "station/productionround.h"
#include "station/stationwindow.h"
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

class NoPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override { return {}; }
};

const QStringList Boxes{QStringLiteral("simulator:1"), QStringLiteral("simulator:2"), QStringLiteral("simulator:3"), QStringLiteral("simulator:4")};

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
    QFile image(dir.filePath(QStringLiteral("image.bin")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(512, '\x3C'));
    image.close();
    QFile jobFile(dir.filePath(QStringLiteral("job.json")));
    QVERIFY(jobFile.open(QIODevice::WriteOnly));
    jobFile.write(QStringLiteral(R"({"operation": "program", "chip": "TMS370C756A", "image": "image.bin", "verify": "%1", "log": "chips.csv",
        "ports": ["simulator:1", "simulator:2", "simulator:3", "simulator:4"], "sim_instant": true,
        "serial": {"at": "0x1F0", "width": 4, "state": "serial.json", "start": 1000}})").arg(verify).toUtf8());
    jobFile.close();

    // The boxes as the station makes them, each with its own chip file here.
    auto round = std::make_unique<ProductionRound>([&dir, fault](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        ChipJobPort::Settings port;
        port.portLabel = settings.port;
        port.chipName = QStringLiteral("TMS370C756A");
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
        port.image = settings.image;
        port.verify = settings.verify;
        const QString file = dir.filePath(settings.port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"));
        const bool faulty = settings.port == QLatin1String("simulator:3");
        return std::make_unique<ChipJobPort>(port, [file, faulty, fault] {
            ChipJobPort::Device device;
            device.clock = std::make_shared<VirtualClock>();
            auto box = std::make_shared<SimulatedProgrammer>(*device.clock);
            box->SetStorageFile(file);
            if (faulty && fault == int(Fault::WeakCell))
                box->SetWeakCell(0);
            if (faulty && fault == int(Fault::Silent))
                box->SetSilent(true);
            device.device = box;
            return device;
        });
    });
    RecordingDialogs dialogs;
    VirtualClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, std::move(round));
    QVERIFY(window.openJob(jobFile.fileName()));
    QCOMPARE(window.tickedBoxes(), Boxes);
    QVERIFY2(window.startRound(), qPrintable(window.status()->text()));
    QTRY_VERIFY_WITH_TIMEOUT(window.startButton()->isEnabled(), 60000);

    const bool allPass = fault == int(Fault::None);
    QSet<QString> serials;
    for (const QString &port : Boxes) {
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
    QFile log(dir.filePath(QStringLiteral("chips.csv")));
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
    QFile state(dir.filePath(QStringLiteral("serial.json")));
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QJsonObject numbers = QJsonDocument::fromJson(state.readAll()).object();
    QVERIFY(numbers.value(QStringLiteral("in_use")).toArray().isEmpty());
}

QTEST_MAIN(tst_StationRounds)
#include "tst_stationrounds.moc"
