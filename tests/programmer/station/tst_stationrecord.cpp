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
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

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

// Holds an SQLite record in an exclusive transaction of its own connection,
// on a thread of its own, until released: whoever opens the record meanwhile
// waits on its busy lock.
class RecordLock
{
public:
    explicit RecordLock(const QString &path)
    {
        std::promise<bool> locked;
        std::future<bool> isLocked = locked.get_future();
        std::shared_future<void> release = m_release.get_future().share();
        m_thread = std::thread([path, release, locked = std::move(locked)]() mutable {
            const QString name = QUuid::createUuid().toString();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                bool ok = db.open();
                QSqlQuery query(db);
                ok = ok && query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                locked.set_value(ok);
                release.wait();
                query.exec(QStringLiteral("COMMIT"));
                query.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        m_locked = isLocked.get();
    }
    ~RecordLock()
    {
        release();
        m_thread.join();
    }
    bool locked() const { return m_locked; }
    void release()
    {
        if (!m_released.exchange(true))
            m_release.set_value();
    }

private:
    std::promise<void> m_release;
    std::atomic<bool> m_released = false;
    std::thread m_thread;
    bool m_locked = false;
};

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
    void windowAnswersWhileOpening_data();
    void windowAnswersWhileOpening();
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
    std::unique_ptr<ProductionRound> round = Round(dir, made);
    QSignalSpy refused(round.get(), &StationRound::refused);
    StationWindow window(dialogs, clock, ports, std::move(round));
    QVERIFY(window.openJob(jobPath));
    // The record is reached off the window's thread: the round is refused
    // once the attempt is over.
    QVERIFY(refused.isValid());
    QVERIFY(window.startRound());
    QVERIFY(refused.wait(30000));
    QCOMPARE(made.load(), 0);
    const QString status = window.status()->text();
    QCOMPARE(status, refused.first().first().toString());
    QVERIFY2(status.contains(QStringLiteral("127.0.0.1")), qPrintable(status));
    QVERIFY2(!status.contains(QStringLiteral("s3cret")), qPrintable(status));
    for (const QString &port : Boxes) {
        QVERIFY(!QFile::exists(dir.filePath(port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"))));
        QCOMPARE(window.tile(port)->tile().phase(), StationTile::Phase::Idle);
    }
    QVERIFY(!window.roundRunning());
    QVERIFY(window.startButton()->isEnabled());
    QVERIFY(window.field(StationJob::Field::Image)->isEnabledTo(&window));
    QVERIFY(window.boxList()->isEnabledTo(&window));
    QCOMPARE(window.tally().passed() + window.tally().failed(), 0);
}

void tst_StationRecord::windowAnswersWhileOpening_data()
{
    QTest::addColumn<QString>("then");
    // released: the record answers and the round goes on.
    QTest::newRow("released") << QStringLiteral("released");
    QTest::newRow("stopped") << QStringLiteral("stopped");
    QTest::newRow("closed") << QStringLiteral("closed");
    // The window (and its round) deleted, as when the program ends.
    QTest::newRow("deleted") << QStringLiteral("deleted");
}

// A record that keeps the opening waiting (busy SQLite) never holds the
// window; a stop or a close meanwhile lets no chip begin.
void tst_StationRecord::windowAnswersWhileOpening()
{
    QFETCH(QString, then);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("line.db"));
    const QString url = QStringLiteral("sqlite:") + path;
    const QString jobPath = WriteJob(dir, url);
    std::atomic<int> made = 0;
    RecordingDialogs dialogs;
    VirtualClock clock;
    NoPorts ports;
    auto window = std::make_unique<StationWindow>(dialogs, clock, ports, Round(dir, made));
    QVERIFY(window->openJob(jobPath));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy closed(window.get(), &StationWindow::closedAfterRound);

    auto lock = std::make_unique<RecordLock>(path);
    QVERIFY(lock->locked());
    QVERIFY(window->startRound());
    // The opening waits on the lock; the window's events go on meanwhile.
    bool ticked = false;
    QTimer::singleShot(0, window.get(), [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(window->roundRunning());
    QVERIFY(!window->startButton()->isEnabled());
    QCOMPARE(made.load(), 0);

    if (then == QLatin1String("deleted")) {
        // The round waits for the opening it began; the record answers a
        // little later, on the lock's own thread.
        std::thread later([&lock] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            lock->release();
        });
        window.reset();
        later.join();
        QCOMPARE(made.load(), 0);
    } else {
        if (then == QLatin1String("stopped"))
            window->stopRound();
        if (then == QLatin1String("closed")) {
            window->close();
            // Nothing has begun: the window does not ask, it waits.
            QVERIFY(dialogs.Messages().isEmpty());
            QVERIFY(window->isVisible());
        }
        lock->release();
        QTRY_VERIFY_WITH_TIMEOUT(!window->roundRunning(), 60000);
        const bool goesOn = then == QLatin1String("released");
        QCOMPARE(made.load(), goesOn ? 4 : 0);
        for (const QString &port : Boxes)
            QCOMPARE(window->tile(port)->tile().phase(), goesOn ? StationTile::Phase::Pass : StationTile::Phase::Idle);
        QCOMPARE(window->tally().passed(), goesOn ? 4 : 0);
        QCOMPARE(window->tally().failed(), 0);
        QCOMPARE(window->isVisible(), then != QLatin1String("closed"));
        QCOMPARE(closed.size(), then == QLatin1String("closed") ? 1 : 0);
        if (!goesOn)
            QVERIFY2(window->status()->text().contains(QStringLiteral("nothing was sent to any box")), qPrintable(window->status()->text()));
        if (then == QLatin1String("stopped"))
            QVERIFY(window->startButton()->isEnabled());
        window.reset();
    }
    // No chip of the record, no box's chip file written.
    RecordPeek peek(*RecordUrl::parse(url, nullptr));
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), then == QLatin1String("released") ? 4 : 0);
    if (then != QLatin1String("released"))
        for (const QString &port : Boxes)
            QVERIFY(!QFile::exists(dir.filePath(port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"))));
}

QTEST_MAIN(tst_StationRecord)
#include "tst_stationrecord.moc"
