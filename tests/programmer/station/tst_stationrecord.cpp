#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "production/recordurl.h"
#include "station/boxtile.h"
#include "station/productionround.h"
#include "station/stationwindow.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordpeek.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

namespace {

class NoPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override { return {}; }
};

const QStringList Boxes{QStringLiteral("simulator:1"), QStringLiteral("simulator:2"), QStringLiteral("simulator:3"), QStringLiteral("simulator:4")};

// A job of four simulated boxes whose serial numbers and results go to record.
QString WriteJob(const QTemporaryDir &dir, const QString &record)
{
    QFile image(dir.filePath(QStringLiteral("image.bin")));
    if (image.open(QIODevice::WriteOnly))
        image.write(QByteArray(512, '\x3C'));
    image.close();
    QFile job(dir.filePath(QStringLiteral("line-a.json")));
    if (job.open(QIODevice::WriteOnly))
        job.write(QStringLiteral(R"({"operation": "program", "chip": "TMS370C756A", "image": "image.bin", "verify": "read-back",
            "record": "%1", "ports": ["simulator:1", "simulator:2", "simulator:3", "simulator:4"], "sim_instant": true,
            "serial": {"at": "0x1F0", "width": 4, "start": 1000}})")
                      .arg(record)
                      .toUtf8());
    return job.fileName();
}

// The station's round with every box a simulated programmer on a virtual
// clock, each with its chip file in dir; made counts the boxes a round asked for.
std::unique_ptr<ProductionRound> Round(const QTemporaryDir &dir, std::atomic<int> &made)
{
    return std::make_unique<ProductionRound>([&dir, &made](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        ++made;
        ChipJobPort::Settings port;
        port.portLabel = settings.port;
        port.chipName = QStringLiteral("TMS370C756A");
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
        port.image = settings.image;
        port.verify = settings.verify;
        const QString file = dir.filePath(settings.port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"));
        return std::make_unique<ChipJobPort>(port, [file] {
            ChipJobPort::Device device;
            device.clock = std::make_shared<VirtualClock>();
            auto box = std::make_shared<SimulatedProgrammer>(*device.clock);
            box->SetStorageFile(file);
            device.device = box;
            return device;
        });
    });
}

} // namespace

// The station on the record a line shares: the same record the command line
// opens, its numbers used once each, every chip a row.
class tst_StationRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsOnSqliteRecord();
    void unreachableRecordSendsNothing();
};

void tst_StationRecord::initTestCase()
{
    // The record's journal goes to the data folder: a test one.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_StationRecord::roundsOnSqliteRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("line.db"));
    const QString jobPath = WriteJob(dir, url);
    std::atomic<int> made = 0;
    RecordingDialogs dialogs;
    VirtualClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, Round(dir, made));
    QVERIFY(window.openJob(jobPath));
    QCOMPARE(window.field(StationJob::Field::Record)->text(), url);
    QVERIFY2(window.reason(StationJob::Field::Record)->text().isEmpty(), qPrintable(window.reason(StationJob::Field::Record)->text()));

    QSet<QString> tiles;
    for (int round = 1; round <= 2; ++round) {
        QVERIFY2(window.startRound(), qPrintable(window.status()->text()));
        QTRY_VERIFY_WITH_TIMEOUT(window.startButton()->isEnabled(), 60000);
        for (const QString &port : Boxes) {
            const StationTile &tile = window.tile(port)->tile();
            QCOMPARE(tile.phase(), StationTile::Phase::Pass);
            tiles.insert(tile.serial());
        }
        // The preview is the record's next number.
        QVERIFY2(window.serialPreview()->text().contains(QString::number(1000 + 4 * round)), qPrintable(window.serialPreview()->text()));
    }
    QCOMPARE(made.load(), 8);

    // Every number once, in a chip whose tile shows it; one row per chip,
    // under the job file's name and this PC's name.
    RecordPeek peek(*RecordUrl::parse(url, nullptr));
    QSet<QString> used;
    for (const QVariantList &row : peek.rows(QStringLiteral("SELECT number FROM numbers WHERE state = 'used'")))
        used.insert(row.first().toString());
    QSet<QString> chips;
    for (const QVariantList &row : peek.rows(QStringLiteral("SELECT serial FROM chips WHERE result = 'ok'")))
        chips.insert(row.first().toString());
    const QSet<QString> expected{"1000", "1001", "1002", "1003", "1004", "1005", "1006", "1007"};
    QCOMPARE(tiles, expected);
    QCOMPARE(used, expected);
    QCOMPARE(chips, expected);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 8);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers")).toInt(), 8);
    QCOMPARE(peek.value(QStringLiteral("SELECT name FROM jobs")).toString(), QStringLiteral("line-a"));
    QCOMPARE(peek.value(QStringLiteral("SELECT DISTINCT station FROM chips")).toString(), QSysInfo::machineHostName());
    // Each row says which command it was.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips WHERE operation = 'program'")).toInt(), 8);
}

// A record that cannot be reached: no box is asked for, the message names
// the server and never its password.
void tst_StationRecord::unreachableRecordSendsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing listens on port 1 of the loopback.
    const QString jobPath = WriteJob(dir, QStringLiteral("postgresql://station:s3cret@127.0.0.1:1/line"));
    std::atomic<int> made = 0;
    RecordingDialogs dialogs;
    VirtualClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, Round(dir, made));
    QVERIFY(window.openJob(jobPath));
    QVERIFY(!window.startRound());
    QCOMPARE(made.load(), 0);
    const QString status = window.status()->text();
    QVERIFY2(status.contains(QStringLiteral("127.0.0.1")), qPrintable(status));
    QVERIFY2(!status.contains(QStringLiteral("s3cret")), qPrintable(status));
    for (const QString &port : Boxes)
        QVERIFY(!QFile::exists(dir.filePath(port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"))));
}

QTEST_MAIN(tst_StationRecord)
#include "tst_stationrecord.moc"
