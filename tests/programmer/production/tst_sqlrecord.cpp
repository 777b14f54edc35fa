#include "production/sqlrecord.h"
#include "tests/support/recordpeek.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <thread>

Q_DECLARE_METATYPE(SqlRecord::Fate)

namespace {

constexpr char PgVariable[] = "VELTRA_TEST_PG_URL";

} // namespace

class tst_SqlRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void schemaIsMadeOnceAndKept_data() { backends(); }
    void schemaIsMadeOnceAndKept();
    void otherSchemaIsLeftAlone_data();
    void otherSchemaIsLeftAlone();
    void jobMustMatchTheRecord_data();
    void jobMustMatchTheRecord();
    void numbersFollowTheirChips_data() { backends(); }
    void numbersFollowTheirChips();
    void deadStationsNumbersBecomeVoid_data() { backends(); }
    void deadStationsNumbersBecomeVoid();
    void unreachableResultGoesToTheJournalOnce();
    void stationsAtOnceNeverShareANumber_data() { backends(); }
    void stationsAtOnceNeverShareANumber();
    void reportCountsPerStationAndPort();

private:
    void backends();
    // A record nobody has used yet, on the row's backend.
    RecordUrl freshRecord();
    std::unique_ptr<SqlRecord> station(const RecordUrl &url, const QString &name);
    RecordJob job() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SqlRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_SqlRecord::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgresql") << "postgresql";
}

RecordUrl tst_SqlRecord::freshRecord()
{
    const QString backend = QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("postgresql") ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    if (backend == QLatin1String("sqlite"))
        return *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    const QString server = qEnvironmentVariable(PgVariable);
    if (server.isEmpty()) {
        RecordUrl none;
        none.kind = RecordUrl::Kind::Postgres;
        return none;
    }
    return RecordPeek::freshDatabase(*RecordUrl::parse(server, nullptr));
}

std::unique_ptr<SqlRecord> tst_SqlRecord::station(const RecordUrl &url, const QString &name)
{
    return std::make_unique<SqlRecord>(url, name, m_dir->filePath(QStringLiteral("journal.db")));
}

RecordJob tst_SqlRecord::job() const
{
    RecordJob job;
    job.name = QStringLiteral("board-a");
    job.chip = QStringLiteral("TMS370C756");
    job.imageSha256 = QStringLiteral("ab12");
    job.serial = QStringLiteral("at=16,width=4,encoding=be,step=5");
    job.start = 100;
    job.step = 5;
    return job;
}

#define FRESH_RECORD(url)                                                                                                                  \
    const RecordUrl url = freshRecord();                                                                                                   \
    if (url.kind == RecordUrl::Kind::Postgres && url.host.isEmpty())                                                                       \
        QSKIP("VELTRA_TEST_PG_URL names no PostgreSQL server");                                                                            \
    do {                                                                                                                                   \
    } while (false)

void tst_SqlRecord::schemaIsMadeOnceAndKept()
{
    FRESH_RECORD(url);
    {
        auto record = station(url, QStringLiteral("s1"));
        QCOMPARE(record->open(), std::nullopt);
        QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
    }
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta WHERE key = 'schema_version'")).toString(), QString::number(SqlRecord::SchemaVersion));
    // A second start finds the schema and the job as they were.
    auto again = station(url, QStringLiteral("s2"));
    QCOMPARE(again->open(), std::nullopt);
    QCOMPARE(again->openJob(job(), nullptr, nullptr), std::nullopt);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM jobs")).toInt(), 1);
}

void tst_SqlRecord::otherSchemaIsLeftAlone_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("reason");
    QTest::newRow("newer") << QString::number(SqlRecord::SchemaVersion + 1) << QStringLiteral("newer");
    QTest::newRow("not a number") << QStringLiteral("x2") << QStringLiteral("knows");
}

// A record of a version this program does not know is neither read nor
// written: no table appears in it.
void tst_SqlRecord::otherSchemaIsLeftAlone()
{
    QFETCH(QString, version);
    QFETCH(QString, reason);
    FRESH_RECORD(url);
    {
        RecordPeek peek(url);
        QVERIFY(peek.exec(QStringLiteral("CREATE TABLE veltra_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)")));
        QVERIFY(peek.exec(QStringLiteral("INSERT INTO veltra_meta VALUES ('schema_version', '%1')").arg(version)));
    }
    auto record = station(url, QStringLiteral("s1"));
    const std::optional<QString> problem = record->open();
    QVERIFY(problem);
    QVERIFY2(problem->contains(reason) && problem->contains(url.display()), qPrintable(*problem));
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta")).toString(), version);
    QVERIFY(!peek.value(QStringLiteral("SELECT COUNT(*) FROM jobs")).isValid());
}

void tst_SqlRecord::jobMustMatchTheRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("chip") << "chip" << "TMS370C758" << "chip";
    QTest::newRow("image") << "image" << "cd34" << "image SHA-256";
    QTest::newRow("serial") << "serial" << "at=16,width=2,encoding=be,step=5" << "serial-number definition";
}

void tst_SqlRecord::jobMustMatchTheRecord()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, named);
    FRESH_RECORD(url);
    {
        auto first = station(url, QStringLiteral("s1"));
        QCOMPARE(first->openJob(job(), nullptr, nullptr), std::nullopt);
    }
    RecordJob changed = job();
    (field == QLatin1String("chip") ? changed.chip : field == QLatin1String("image") ? changed.imageSha256 : changed.serial) = value;
    auto second = station(url, QStringLiteral("s2"));
    const std::optional<QString> problem = second->openJob(changed, nullptr, nullptr);
    QVERIFY(problem);
    QVERIFY2(problem->contains(named) && problem->contains(value), qPrintable(*problem));
    // Under a name of its own it is a job of its own.
    changed.name = QStringLiteral("board-b");
    auto third = station(url, QStringLiteral("s3"));
    QCOMPARE(third->openJob(changed, nullptr, nullptr), std::nullopt);
    // A job without an image or serial numbers (a read, an erase) is a job too.
    RecordJob plain;
    plain.name = QStringLiteral("erase-only");
    plain.chip = QStringLiteral("TMS370C756A");
    auto fifth = station(url, QStringLiteral("s5"));
    QCOMPARE(fifth->openJob(plain, nullptr, nullptr), std::nullopt);
    QCOMPARE(fifth->openJob(plain, nullptr, nullptr), std::nullopt);
    // A new job needs its first number.
    RecordJob unstarted = job();
    unstarted.name = QStringLiteral("board-c");
    unstarted.start.reset();
    auto fourth = station(url, QStringLiteral("s4"));
    const std::optional<QString> noStart = fourth->openJob(unstarted, nullptr, nullptr);
    QVERIFY(noStart && noStart->contains(QLatin1String("--serial-start")));
}

void tst_SqlRecord::numbersFollowTheirChips()
{
    FRESH_RECORD(url);
    auto record = station(url, QStringLiteral("s1"));
    QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
    QString problem;
    QCOMPARE(record->upcoming(3, &problem), (QList<qint64>{100, 105, 110}));
    const auto a = record->reserve(QStringLiteral("p1"), &problem);
    const auto b = record->reserve(QStringLiteral("p2"), &problem);
    const auto c = record->reserve(QStringLiteral("p3"), &problem);
    QCOMPARE((QList<std::optional<qint64>>{a, b, c}), (QList<std::optional<qint64>>{100, 105, 110}));
    const auto settle = [&](qint64 number, SqlRecord::Fate fate, const QString &result) {
        RecordChip chip;
        chip.port = QStringLiteral("p");
        chip.serial = number;
        chip.result = result;
        return record->writeChip(chip, fate, &problem);
    };
    QCOMPARE(settle(100, SqlRecord::Fate::Used, QStringLiteral("ok")), SqlRecord::Written::Record);
    QCOMPARE(settle(105, SqlRecord::Fate::HandedBack, QStringLiteral("refused")), SqlRecord::Written::Record);
    QCOMPARE(settle(110, SqlRecord::Fate::Void, QStringLiteral("failed")), SqlRecord::Written::Record);
    // The rejected chip's number first, then new ones; never a used or void one.
    QCOMPARE(record->upcoming(2, &problem), (QList<qint64>{105, 115}));
    QCOMPARE(record->reserve(QStringLiteral("p1"), &problem), std::optional<qint64>(105));
    QCOMPARE(record->reserve(QStringLiteral("p1"), &problem), std::optional<qint64>(115));
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers WHERE number = 100")).toString(), QStringLiteral("used"));
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers WHERE number = 110")).toString(), QStringLiteral("void"));
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 3);
}

void tst_SqlRecord::deadStationsNumbersBecomeVoid()
{
    FRESH_RECORD(url);
    QString problem;
    QList<qint64> held;
    {
        auto dying = station(url, QStringLiteral("east"));
        QCOMPARE(dying->openJob(job(), nullptr, nullptr), std::nullopt);
        held << *dying->reserve(QStringLiteral("p1"), &problem) << *dying->reserve(QStringLiteral("p2"), &problem);
    }
    auto other = station(url, QStringLiteral("west"));
    QCOMPARE(other->openJob(job(), nullptr, nullptr), std::nullopt);
    const auto westNumber = other->reserve(QStringLiteral("p1"), &problem);
    QVERIFY(westNumber);
    // repair is refused for a station at work on this PC.
    QVERIFY(other->repair(QStringLiteral("west"), QString(), nullptr));

    auto restarted = station(url, QStringLiteral("east"));
    QList<qint64> voided;
    QCOMPARE(restarted->openJob(job(), &voided, nullptr), std::nullopt);
    QCOMPARE(voided, held);
    RecordPeek peek(url);
    QVERIFY(peek.value(QStringLiteral("SELECT note FROM numbers WHERE number = %1").arg(held.first())).toString().contains(QLatin1String("station east")));
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers WHERE number = %1").arg(*westNumber)).toString(), QStringLiteral("reserved"));
    const auto next = restarted->reserve(QStringLiteral("p1"), &problem);
    QVERIFY(next && !held.contains(*next) && *next != *westNumber);

    // west dies; repair voids what it held, once.
    other.reset();
    QList<qint64> repaired;
    QCOMPARE(restarted->repair(QStringLiteral("west"), QString(), &repaired), std::nullopt);
    QCOMPARE(repaired, QList<qint64>{*westNumber});
    repaired.clear();
    QCOMPARE(restarted->repair(QStringLiteral("west"), QString(), &repaired), std::nullopt);
    QVERIFY(repaired.isEmpty());
}

// The record goes away between the reservation and the result: the result
// waits in the journal, its number stays reserved, and a sync writes it once
// however often it runs.
void tst_SqlRecord::unreachableResultGoesToTheJournalOnce()
{
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    auto record = station(url, QStringLiteral("s1"));
    QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
    QString problem;
    const auto number = record->reserve(QStringLiteral("p1"), &problem);
    QVERIFY(number);
    RecordPeek peek(url);
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE chips RENAME TO chips_away")));
    RecordChip chip;
    chip.port = QStringLiteral("p1");
    chip.serial = *number;
    chip.result = QStringLiteral("ok");
    QCOMPARE(record->writeChip(chip, SqlRecord::Fate::Used, &problem), SqlRecord::Written::Journal);
    QVERIFY2(problem.contains(url.display()), qPrintable(problem));
    QCOMPARE(record->journalPending(), 1);
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers")).toString(), QStringLiteral("reserved"));
    QVERIFY(record->sync().problem);
    QCOMPARE(record->journalPending(), 1);

    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE chips_away RENAME TO chips")));
    const SqlRecord::Synced synced = record->sync();
    QCOMPARE(synced.problem, std::nullopt);
    QCOMPARE(synced.written, 1);
    QCOMPARE(record->journalPending(), 0);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 1);
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers")).toString(), QStringLiteral("used"));

    // A result that reached the record although its answer was lost is sent
    // again from the journal: still one row.
    const QString uid = peek.value(QStringLiteral("SELECT uid FROM chips")).toString();
    {
        RecordPeek journal(*RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("journal.db")), nullptr));
        QVERIFY(journal.exec(QStringLiteral("INSERT INTO pending (uid, record, job, station, port, round, serial, fate, result, time) "
                                            "VALUES ('%1', '%2', 'board-a', 's1', 'p1', 1, %3, 'used', 'ok', 'x')")
                                 .arg(uid, url.display())
                                 .arg(*number)));
    }
    QCOMPARE(record->sync().written, 1);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 1);
}

void tst_SqlRecord::stationsAtOnceNeverShareANumber()
{
    FRESH_RECORD(url);
    constexpr int Stations = 3;
    constexpr int Each = 25;
    std::vector<std::unique_ptr<SqlRecord>> records;
    for (int i = 0; i < Stations; ++i) {
        records.push_back(station(url, QStringLiteral("s%1").arg(i)));
        QCOMPARE(records.back()->openJob(job(), nullptr, nullptr), std::nullopt);
    }
    std::vector<QList<qint64>> taken(Stations);
    std::vector<std::thread> threads;
    for (int i = 0; i < Stations; ++i) {
        threads.emplace_back([&, i] {
            QString problem;
            for (int n = 0; n < Each; ++n) {
                const auto number = records[size_t(i)]->reserve(QStringLiteral("p"), &problem);
                if (!number)
                    return;
                taken[size_t(i)].append(*number);
                RecordChip chip;
                chip.port = QStringLiteral("p");
                chip.serial = *number;
                chip.result = n % 4 == 0 ? QStringLiteral("refused") : QStringLiteral("ok");
                records[size_t(i)]->writeChip(chip, n % 4 == 0 ? SqlRecord::Fate::HandedBack : SqlRecord::Fate::Used, &problem);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    RecordPeek peek(url);
    int reservations = 0;
    for (const QList<qint64> &list : taken)
        reservations += int(list.size());
    QCOMPARE(reservations, Stations * Each);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), Stations * Each);
    // Every used number is in exactly one passed chip.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'used'")).toInt(),
             peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt());
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips WHERE result = 'ok'")).toInt(),
             peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt());
}

void tst_SqlRecord::reportCountsPerStationAndPort()
{
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    auto record = station(url, QStringLiteral("s1"));
    QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
    QString problem;
    for (const auto &[port, result, fate] : {std::tuple{"p1", "ok", SqlRecord::Fate::Used}, std::tuple{"p1", "refused", SqlRecord::Fate::HandedBack},
                                             std::tuple{"p2", "ok", SqlRecord::Fate::Used}, std::tuple{"p2", "failed", SqlRecord::Fate::Void}}) {
        RecordChip chip;
        chip.port = QLatin1String(port);
        chip.serial = *record->reserve(chip.port, &problem);
        chip.result = QLatin1String(result);
        QCOMPARE(record->writeChip(chip, fate, &problem), SqlRecord::Written::Record);
    }
    QVERIFY(record->reserve(QStringLiteral("p2"), &problem));
    QList<SqlRecord::ReportRow> rows;
    QCOMPARE(record->report(QString(), QString(), &rows), std::nullopt);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).port, QStringLiteral("p1"));
    QCOMPARE(rows.at(0).chips, 2);
    QCOMPARE(rows.at(0).passed, 1);
    QCOMPARE(rows.at(0).firstUsed, std::optional<qint64>(100));
    QCOMPARE(rows.at(1).chips, 2);
    QCOMPARE(rows.at(1).passed, 1);
    QCOMPARE(rows.at(1).voided.size(), 1);
    QCOMPARE(rows.at(1).pending, 1);
    QList<SqlRecord::JobRow> jobs;
    QCOMPARE(record->jobs(&jobs), std::nullopt);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.at(0).chips, 4);
}

QTEST_GUILESS_MAIN(tst_SqlRecord)
#include "tst_sqlrecord.moc"
