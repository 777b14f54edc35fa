/*
 * Exercises SqlRecord against real databases: one station's work is played out through its public
 * calls, then RecordPeek reads the tables with plain SQL to see what was really stored. A test
 * usually gets a record address, builds one or more stations on it, opens a job, reserves serial
 * numbers and settles them by writing chips. Destroying a station object without settling its
 * numbers plays the part of a station that died. A result that cannot reach the record goes to a
 * journal file beside it, and sync carries it over later. Tests with backend rows run on SQLite
 * and on PostgreSQL, the others on SQLite alone.
 */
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

// The skip message in FRESH_RECORD spells this name out again, so a new name has to be entered in
// both places.
constexpr char PgVariable[] = "VELTRA_TEST_PG_URL";

} // namespace

// Qt Test runs the private slots as tests, calling a slot ending in _data first to fetch the rows
// for its namesake. init runs again before each row, so no row sees the files of another.
class tst_SqlRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void schemaIsMadeOnceAndKept_data() { backends(); }
    void schemaIsMadeOnceAndKept();
    void versionOneIsMigrated_data() { backends(); }
    void versionOneIsMigrated();
    void oldJournalStillSyncs();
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
    void setUpWhileAnotherStationWrites();

private:
    void backends();
    // A record nobody has used yet, on the row's backend.
    RecordUrl freshRecord();
    // Makes a station without opening it; the test calls open or openJob itself, as the answer to
    // that call is often what is being tested.
    std::unique_ptr<SqlRecord> station(const RecordUrl &url, const QString &name);
    RecordJob job() const;

    // Holds record.db, journal.db and other files of the running row, and deletes them when it is
    // replaced or destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Assigning the new directory destroys the previous one with all its files, so a test starts with
// neither a record nor a journal.
void tst_SqlRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// The names of the rows matter: freshRecord picks the database from the row's name, not from the
// column's value. A PostgreSQL row whose name did not begin with "postgresql" would quietly run on
// SQLite.
void tst_SqlRecord::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgresql") << "postgresql";
}

RecordUrl tst_SqlRecord::freshRecord()
{
    // A test without rows has a null tag and gets SQLite, as do rows named for something else,
    // such as "newer" or "chip".
    const QString backend = QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("postgresql") ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    if (backend == QLatin1String("sqlite"))
        return *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    // With no server configured the answer is a PostgreSQL address with an empty host.
    // FRESH_RECORD recognises that pair and skips the row, so a machine without a server still
    // passes the SQLite half.
    const QString server = qEnvironmentVariable(PgVariable);
    if (server.isEmpty()) {
        RecordUrl none;
        none.kind = RecordUrl::Kind::Postgres;
        return none;
    }
    return RecordPeek::freshDatabase(*RecordUrl::parse(server, nullptr));
}

// All stations of one test share the same journal path. A station made a second time under its old
// name therefore finds what the first one left in the journal, as a restarted program would.
std::unique_ptr<SqlRecord> tst_SqlRecord::station(const RecordUrl &url, const QString &name)
{
    return std::make_unique<SqlRecord>(url, name, m_dir->filePath(QStringLiteral("journal.db")));
}

// The job most tests open. Numbers start at 100 and go up by 5, so the first ones are 100, 105,
// 110 and 115; the expected values below are counted from these two fields.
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

// This has to be a macro because QSKIP returns from the function it stands in; inside a helper it
// would end the helper and the test would run on. It also declares url in the caller's scope,
// which rules out wrapping it all in a do-while, so the empty loop at the end is there to take the
// semicolon.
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
    // The first station is gone by now, so what is read here was really stored and does not live
    // in its object.
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta WHERE key = 'schema_version'")).toString(), QString::number(SqlRecord::SchemaVersion));
    // A second start finds the schema and the job as they were.
    auto again = station(url, QStringLiteral("s2"));
    QCOMPARE(again->open(), std::nullopt);
    QCOMPARE(again->openJob(job(), nullptr, nullptr), std::nullopt);
    // Both stations opened the same job by name. A count of 2 would mean the second one inserted
    // it again instead of finding it.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM jobs")).toInt(), 1);
}

// A record as version 1 of the schema made it, holding one job, its
// numbers and one chip's row.
static void makeVersionOne(RecordPeek &peek, bool postgres)
{
    // The two databases write a self-numbering key differently; the rest of the old schema is the
    // same text for both.
    const QString id = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // The order matters: jobs must exist before the tables that refer to it, and its row before
    // the rows with job_id 1, the id the first insert receives. The numbers fit together: 100 is
    // used, 105 was handed back, so the next new number is 100 + 2 * 5 = 110.
    const QStringList statements{
        QStringLiteral("CREATE TABLE veltra_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE jobs (id %1, name TEXT NOT NULL UNIQUE, chip TEXT NOT NULL, image_sha256 TEXT NOT NULL, "
                       "serial TEXT NOT NULL, next_number BIGINT NOT NULL, step BIGINT NOT NULL, created TEXT NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE TABLE numbers (job_id BIGINT NOT NULL REFERENCES jobs(id), number BIGINT NOT NULL, state TEXT NOT NULL, "
                       "station TEXT NOT NULL, port TEXT NOT NULL, reserved_at TEXT NOT NULL, settled_at TEXT, note TEXT, "
                       "PRIMARY KEY (job_id, number))"),
        QStringLiteral("CREATE INDEX numbers_state ON numbers (job_id, state, number)"),
        QStringLiteral("CREATE TABLE chips (id %1, uid TEXT NOT NULL UNIQUE, job_id BIGINT NOT NULL REFERENCES jobs(id), "
                       "station TEXT NOT NULL, port TEXT NOT NULL, round INTEGER NOT NULL, serial BIGINT, result TEXT NOT NULL, "
                       "crc32 TEXT, sum16 TEXT, seconds DOUBLE PRECISION, message TEXT, time TEXT NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE INDEX chips_job ON chips (job_id, time)"),
        QStringLiteral("INSERT INTO veltra_meta (key, value) VALUES ('schema_version', '1')"),
        QStringLiteral("INSERT INTO jobs (name, chip, image_sha256, serial, next_number, step, created) "
                       "VALUES ('board-a', 'TMS370C756', 'ab12', 'at=16,width=4,encoding=be,step=5', 110, 5, '2026-01-01T00:00:00.000Z')"),
        QStringLiteral("INSERT INTO numbers (job_id, number, state, station, port, reserved_at, settled_at) "
                       "VALUES (1, 100, 'used', 's0', 'p1', '2026-01-01T00:00:01.000Z', '2026-01-01T00:00:02.000Z')"),
        QStringLiteral("INSERT INTO numbers (job_id, number, state, station, port, reserved_at, settled_at) "
                       "VALUES (1, 105, 'free', 's0', 'p1', '2026-01-01T00:00:03.000Z', '2026-01-01T00:00:04.000Z')"),
        QStringLiteral("INSERT INTO chips (uid, job_id, station, port, round, serial, result, crc32, sum16, seconds, message, time) "
                       "VALUES ('old-1', 1, 's0', 'p1', 1, 100, 'ok', '1234ABCD', '00FF', 2.5, '', '2026-01-01T00:00:02.000Z')"),
    };
    for (const QString &statement : statements)
        QVERIFY(peek.exec(statement));
}

// What a version-1 record holds, row by row, as a version-2 record shows it.
static QList<QVariantList> versionOneRows(RecordPeek &peek)
{
    // The rows come back as one flat list: jobs, then numbers, then chips. For makeVersionOne's
    // data that puts the job at index 0, the numbers 100 and 105 at 1 and 2, and the chip at 3.
    // The ORDER BY clauses keep two readings comparable.
    QList<QVariantList> rows = peek.rows(QStringLiteral("SELECT name, chip, image_sha256, serial, next_number, step, created FROM jobs ORDER BY id"));
    rows += peek.rows(QStringLiteral("SELECT number, state, station, port, reserved_at, settled_at FROM numbers ORDER BY number"));
    // The operation is the last column, index 11, and a missing one reads as empty text here.
    // Whether it is truly NULL needs a query of its own.
    rows += peek.rows(QStringLiteral("SELECT uid, station, port, round, serial, result, crc32, sum16, seconds, message, time, "
                                     "COALESCE(operation, '') FROM chips ORDER BY id"));
    return rows;
}

// A record made by version 1 gets the chips' operation; every row it held
// is kept, its old chip row with none; a second opening changes nothing.
void tst_SqlRecord::versionOneIsMigrated()
{
    FRESH_RECORD(url);
    {
        RecordPeek peek(url);
        makeVersionOne(peek, url.kind == RecordUrl::Kind::Postgres);
        // A failed QVERIFY inside makeVersionOne returns from that helper alone. Without this
        // check the test would carry on with a half-built record and report misleading failures.
        if (QTest::currentTestFailed())
            return;
    }
    // Lives outside the block because the rows are compared again after the first station is gone.
    QList<QVariantList> before;
    {
        auto record = station(url, QStringLiteral("s1"));
        QCOMPARE(record->open(), std::nullopt);
        RecordPeek peek(url);
        // The version is written out here, while schemaIsMadeOnceAndKept follows
        // SqlRecord::SchemaVersion. A higher schema version means looking at this test again.
        QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta WHERE key = 'schema_version'")).toString(), QStringLiteral("2"));
        before = versionOneRows(peek);
        // One job, two numbers and one chip make four rows; a row lost or doubled by the migration
        // shows up here first.
        QCOMPARE(before.size(), 4);
        QCOMPARE(before.at(0).at(4).toLongLong(), 110);
        QCOMPARE(before.at(2).at(1).toString(), QStringLiteral("free"));
        QCOMPARE(before.at(3).at(0).toString(), QStringLiteral("old-1"));
        QCOMPARE(before.at(3).at(6).toString(), QStringLiteral("1234ABCD"));
        QCOMPARE(before.at(3).at(11).toString(), QString());
        // versionOneRows turns NULL into empty text, so the column is asked directly: an old chip
        // must have no operation at all, not an empty one.
        QVERIFY(peek.value(QStringLiteral("SELECT operation FROM chips WHERE uid = 'old-1'")).isNull());

        // The job goes on where version 1 left it: the handed-back number first.
        QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
        QString problem;
        const auto number = record->reserve(QStringLiteral("p2"), &problem);
        // The stored next number is 110, but 105 is free in the old record, so it must be given
        // out before the counter moves.
        QCOMPARE(number, std::optional<qint64>(105));
        RecordChip chip;
        chip.uid = QStringLiteral("new-1");
        chip.port = QStringLiteral("p2");
        chip.serial = number;
        chip.operation = QStringLiteral("program");
        chip.result = QStringLiteral("ok");
        QCOMPARE(record->writeChip(chip, SqlRecord::Fate::Used, &problem), SqlRecord::Written::Record);
        QCOMPARE(peek.value(QStringLiteral("SELECT operation FROM chips WHERE uid = 'new-1'")).toString(), QStringLiteral("program"));
        // Taken afresh, since the reservation and the new chip have changed the rows. The second
        // opening is measured against this state, which holds an old chip and a new one.
        before = versionOneRows(peek);
    }
    auto again = station(url, QStringLiteral("s2"));
    QCOMPARE(again->open(), std::nullopt);
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta WHERE key = 'schema_version'")).toString(), QStringLiteral("2"));
    // Comparing whole rows rather than counts also catches a second migration that rewrites values
    // in place.
    QCOMPARE(versionOneRows(peek), before);
}

// A result the older version left in its journal (no operation there) goes
// to the record all the same, with none.
void tst_SqlRecord::oldJournalStillSyncs()
{
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    qint64 number = 0;
    {
        // The journal below is the older program's own.
        SqlRecord record(url, QStringLiteral("s1"), m_dir->filePath(QStringLiteral("elsewhere.db")));
        // The block ends without settling the number, so s1 still holds it as reserved in the
        // record, just as if the program had stopped between programming the chip and reporting
        // it.
        QCOMPARE(record.openJob(job(), nullptr, nullptr), std::nullopt);
        QString problem;
        number = *record.reserve(QStringLiteral("p1"), &problem);
    }
    {
        RecordPeek journal(*RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("journal.db")), nullptr));
        // The old journal table, built by hand without an operation column. SqlRecord has to cope
        // with finding this table already there under the name it uses itself.
        QVERIFY(journal.exec(QStringLiteral("CREATE TABLE pending (uid TEXT PRIMARY KEY, record TEXT NOT NULL, job TEXT NOT NULL, "
                                            "station TEXT NOT NULL, port TEXT NOT NULL, round INTEGER NOT NULL, serial BIGINT, fate TEXT, "
                                            "result TEXT NOT NULL, crc32 TEXT, sum16 TEXT, seconds DOUBLE PRECISION, message TEXT, time TEXT NOT NULL, "
                                            "note TEXT)")));
        // The row names the record by its display text, along with the job and the station, and
        // carries the number reserved above with the fate 'used'.
        QVERIFY(journal.exec(QStringLiteral("INSERT INTO pending (uid, record, job, station, port, round, serial, fate, result, crc32, time) "
                                            "VALUES ('old-j', '%1', 'board-a', 's1', 'p1', 1, %2, 'used', 'ok', '89ABCDEF', '2026-01-01T00:00:00.000Z')")
                                 .arg(url.display())
                                 .arg(number)));
    }
    auto record = station(url, QStringLiteral("s1"));
    // The old row is counted before the record has been opened, so the journal can be read without
    // it.
    QCOMPARE(record->journalPending(), 1);
    // The station starts again: the journal goes to the record first.
    QList<qint64> voided;
    QCOMPARE(record->openJob(job(), &voided, nullptr), std::nullopt);
    // The number was still reserved for s1 when the job was opened. Had the station's leftover
    // reservations been voided before the journal was sent, the number would appear here although
    // a good chip carries it.
    QCOMPARE(voided, QList<qint64>{});
    QCOMPARE(record->journalPending(), 0);
    RecordPeek peek(url);
    QCOMPARE(peek.rows(QStringLiteral("SELECT uid, crc32, COALESCE(operation, '') FROM chips")),
             (QList<QVariantList>{{QStringLiteral("old-j"), QStringLiteral("89ABCDEF"), QString()}}));
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers WHERE number = %1").arg(number)).toString(), QStringLiteral("used"));

    // A new result journalled beside it keeps its operation.
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE chips RENAME TO chips_away")));
    // This chip has no serial number, so there is no number to settle and writeChip gets no fate.
    RecordChip chip;
    chip.port = QStringLiteral("p1");
    chip.operation = QStringLiteral("verify");
    chip.result = QStringLiteral("failed");
    QString problem;
    // With the chips table renamed the insert fails although the database still answers, which is
    // enough to send the result to the journal. This journal began as the old table, so it must
    // have room for the operation by now.
    QCOMPARE(record->writeChip(chip, std::nullopt, &problem), SqlRecord::Written::Journal);
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE chips_away RENAME TO chips")));
    QCOMPARE(record->sync().written, 1);
    QCOMPARE(peek.value(QStringLiteral("SELECT operation FROM chips WHERE result = 'failed'")).toString(), QStringLiteral("verify"));
}

void tst_SqlRecord::otherSchemaIsLeftAlone_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("reason");
    // Counted from SchemaVersion, so the row stays one step ahead when the schema moves on. The
    // second column is a piece of the message the user must see.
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
    // The message has to give the reason and also name the record, so that the user knows which
    // database is meant.
    QVERIFY2(problem->contains(reason) && problem->contains(url.display()), qPrintable(*problem));
    RecordPeek peek(url);
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta")).toString(), version);
    // Counting rows in a table that does not exist fails and gives an invalid value, while an
    // empty jobs table would give a valid 0. The check thus proves that no table was made, not
    // just that no job was written.
    QVERIFY(!peek.value(QStringLiteral("SELECT COUNT(*) FROM jobs")).isValid());
}

void tst_SqlRecord::jobMustMatchTheRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("chip") << "chip" << "TMS370C758" << "chip";
    QTest::newRow("image") << "image" << "cd34" << "image SHA-256";
    // Only the width differs from job(), so the definition has to match as a whole and not just in
    // its start or step.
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
    // One field is changed per row; the name stays "board-a", which is what makes the job clash
    // with the stored one.
    RecordJob changed = job();
    (field == QLatin1String("chip") ? changed.chip : field == QLatin1String("image") ? changed.imageSha256 : changed.serial) = value;
    auto second = station(url, QStringLiteral("s2"));
    const std::optional<QString> problem = second->openJob(changed, nullptr, nullptr);
    QVERIFY(problem);
    // The refusal must name the field that differs and the value this station came with.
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
    // The first call makes the job and the second must find it again. The fields left empty have
    // to compare equal to what the record stored for them.
    QCOMPARE(fifth->openJob(plain, nullptr, nullptr), std::nullopt);
    QCOMPARE(fifth->openJob(plain, nullptr, nullptr), std::nullopt);
    // A new job needs its first number.
    RecordJob unstarted = job();
    unstarted.name = QStringLiteral("board-c");
    // Unlike the plain job above, this one has a serial-number definition, so it cannot be made
    // without a number to start from.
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
    // upcoming is a look ahead and takes nothing: the three reservations that follow receive
    // exactly the numbers it listed.
    QCOMPARE(record->upcoming(3, &problem), (QList<qint64>{100, 105, 110}));
    const auto a = record->reserve(QStringLiteral("p1"), &problem);
    const auto b = record->reserve(QStringLiteral("p2"), &problem);
    const auto c = record->reserve(QStringLiteral("p3"), &problem);
    QCOMPARE((QList<std::optional<qint64>>{a, b, c}), (QList<std::optional<qint64>>{100, 105, 110}));
    // Settles one number by writing a chip that carries it. The chips get no uid here, yet all
    // three must end up as rows of their own.
    const auto settle = [&](qint64 number, SqlRecord::Fate fate, const QString &result) {
        RecordChip chip;
        chip.port = QStringLiteral("p");
        chip.serial = number;
        chip.result = result;
        return record->writeChip(chip, fate, &problem);
    };
    // One number for each fate: 100 is on a good chip, 105 never got onto its chip and may be
    // given out again, 110 is lost for good.
    QCOMPARE(settle(100, SqlRecord::Fate::Used, QStringLiteral("ok")), SqlRecord::Written::Record);
    QCOMPARE(settle(105, SqlRecord::Fate::HandedBack, QStringLiteral("refused")), SqlRecord::Written::Record);
    QCOMPARE(settle(110, SqlRecord::Fate::Void, QStringLiteral("failed")), SqlRecord::Written::Record);
    // The rejected chip's number first, then new ones; never a used or void one.
    QCOMPARE(record->upcoming(2, &problem), (QList<qint64>{105, 115}));
    QCOMPARE(record->reserve(QStringLiteral("p1"), &problem), std::optional<qint64>(105));
    // With 105 taken again, the counter goes on after the three numbers first given out: 100 + 3 *
    // 5 = 115.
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
        // Station east takes 100 and 105 and is destroyed at the end of the block without writing
        // a chip for either.
        held << *dying->reserve(QStringLiteral("p1"), &problem) << *dying->reserve(QStringLiteral("p2"), &problem);
    }
    auto other = station(url, QStringLiteral("west"));
    QCOMPARE(other->openJob(job(), nullptr, nullptr), std::nullopt);
    const auto westNumber = other->reserve(QStringLiteral("p1"), &problem);
    // West opens the job while east's two numbers are still reserved. It must leave them alone, as
    // another station may be at work; they are voided later, when east itself returns.
    QVERIFY(westNumber);
    // repair is refused for a station at work on this PC.
    QVERIFY(other->repair(QStringLiteral("west"), QString(), nullptr));

    auto restarted = station(url, QStringLiteral("east"));
    QList<qint64> voided;
    QCOMPARE(restarted->openJob(job(), &voided, nullptr), std::nullopt);
    // Opening the job under the old name reports precisely the two numbers the dead station held.
    // Nobody can tell whether they got onto a chip, so they are voided and not handed back.
    QCOMPARE(voided, held);
    RecordPeek peek(url);
    QVERIFY(peek.value(QStringLiteral("SELECT note FROM numbers WHERE number = %1").arg(held.first())).toString().contains(QLatin1String("station east")));
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers WHERE number = %1").arg(*westNumber)).toString(), QStringLiteral("reserved"));
    const auto next = restarted->reserve(QStringLiteral("p1"), &problem);
    // Voided numbers must not come round again, and 110 still belongs to west.
    QVERIFY(next && !held.contains(*next) && *next != *westNumber);

    // west dies; repair voids what it held, once.
    other.reset();
    QList<qint64> repaired;
    QCOMPARE(restarted->repair(QStringLiteral("west"), QString(), &repaired), std::nullopt);
    QCOMPARE(repaired, QList<qint64>{*westNumber});
    // Emptied so that the second repair cannot pass on the first one's result.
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
    // Hiding this one table makes the chip's insert fail while the numbers table stays within
    // reach. A write that settled the number before failing on the chip would be caught below.
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE chips RENAME TO chips_away")));
    RecordChip chip;
    chip.port = QStringLiteral("p1");
    chip.serial = *number;
    chip.result = QStringLiteral("ok");
    QCOMPARE(record->writeChip(chip, SqlRecord::Fate::Used, &problem), SqlRecord::Written::Journal);
    QVERIFY2(problem.contains(url.display()), qPrintable(problem));
    QCOMPARE(record->journalPending(), 1);
    // Number and chip are settled together or not at all. The number must stay reserved, since the
    // record does not yet know of the chip that used it.
    QCOMPARE(peek.value(QStringLiteral("SELECT state FROM numbers")).toString(), QStringLiteral("reserved"));
    // The table is still away, so this sync has to report a problem and keep the result in the
    // journal for the next try.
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
        // The journal row gets the uid of the chip already stored, which is how the record can
        // tell a repeated result from a new one.
        QVERIFY(journal.exec(QStringLiteral("INSERT INTO pending (uid, record, job, station, port, round, serial, fate, result, time) "
                                            "VALUES ('%1', '%2', 'board-a', 's1', 'p1', 1, %3, 'used', 'ok', 'x')")
                                 .arg(uid, url.display())
                                 .arg(*number)));
    }
    // The repeated result counts as written, because it has left the journal for good, although
    // the next check shows no second row.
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
        // The stations open the job one after another before any thread starts, so the race below
        // is about reserving and settling alone.
        QCOMPARE(records.back()->openJob(job(), nullptr, nullptr), std::nullopt);
    }
    // Sized in advance and with one list per station: a thread appends to its own list alone, so
    // no lock is needed.
    std::vector<QList<qint64>> taken(Stations);
    std::vector<std::thread> threads;
    for (int i = 0; i < Stations; ++i) {
        // The index is captured by value because the loop goes on changing it; everything else is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            QString problem;
            for (int n = 0; n < Each; ++n) {
                const auto number = records[size_t(i)]->reserve(QStringLiteral("p"), &problem);
                // A failed reservation ends this thread quietly; the total then falls short of 75
                // and the main thread reports it.
                if (!number)
                    return;
                taken[size_t(i)].append(*number);
                RecordChip chip;
                chip.port = QStringLiteral("p");
                chip.serial = *number;
                // Rounds 0, 4, 8 and so on to 24 hand their number back, 7 of 25, so stations keep
                // competing for returned numbers as well as new ones. The other 18 rounds use
                // theirs up.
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
    // Counts reservations, not different numbers: one that was handed back may rightly appear in
    // several lists.
    QCOMPARE(reservations, Stations * Each);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), Stations * Each);
    // Every used number is in exactly one passed chip.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'used'")).toInt(),
             peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt());
    // The check before this one matches used numbers with numbers on passed chips. This one shows
    // that no number is on two passed chips: as many rows as different serials, 3 * 18 = 54 when
    // all goes well.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips WHERE result = 'ok'")).toInt(),
             peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt());
}

void tst_SqlRecord::reportCountsPerStationAndPort()
{
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    auto record = station(url, QStringLiteral("s1"));
    QCOMPARE(record->openJob(job(), nullptr, nullptr), std::nullopt);
    QString problem;
    // The numbers run 100 for p1, 105 for p1 and handed back, 105 again for p2, then 110 for p2,
    // which is voided. All the tuples have the same type, which the braced list needs.
    for (const auto &[port, result, fate] : {std::tuple{"p1", "ok", SqlRecord::Fate::Used}, std::tuple{"p1", "refused", SqlRecord::Fate::HandedBack},
                                             std::tuple{"p2", "ok", SqlRecord::Fate::Used}, std::tuple{"p2", "failed", SqlRecord::Fate::Void}}) {
        RecordChip chip;
        chip.port = QLatin1String(port);
        chip.serial = *record->reserve(chip.port, &problem);
        chip.result = QLatin1String(result);
        QCOMPARE(record->writeChip(chip, fate, &problem), SqlRecord::Written::Record);
    }
    // A reservation without a chip, number 115, left open so that the report has something pending
    // to show for p2.
    QVERIFY(record->reserve(QStringLiteral("p2"), &problem));
    QList<SqlRecord::ReportRow> rows;
    QCOMPARE(record->report(QString(), QString(), &rows), std::nullopt);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).port, QStringLiteral("p1"));
    // The refused chip counts as a chip but not as passed, and its number is not among the used
    // ones.
    QCOMPARE(rows.at(0).chips, 2);
    QCOMPARE(rows.at(0).passed, 1);
    QCOMPARE(rows.at(0).firstUsed, std::optional<qint64>(100));
    QCOMPARE(rows.at(1).chips, 2);
    QCOMPARE(rows.at(1).passed, 1);
    // The voided number is 110, from the failed chip; the pending one is the open reservation.
    QCOMPARE(rows.at(1).voided.size(), 1);
    QCOMPARE(rows.at(1).pending, 1);
    QList<SqlRecord::JobRow> jobs;
    QCOMPARE(record->jobs(&jobs), std::nullopt);
    QCOMPARE(jobs.size(), 1);
    // Four chips were written; the open reservation adds none.
    QCOMPARE(jobs.at(0).chips, 4);
}


// Two stations setting up one new SQLite record at once: while one writes to
// the new file, the other waits for it instead of calling the record
// unreachable.
void tst_SqlRecord::setUpWhileAnotherStationWrites()
{
    const QString path = m_dir->filePath(QStringLiteral("record.db"));
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + path, nullptr);
    // Starts as a problem, so the test cannot pass unless the thread really stored an answer here.
    std::optional<QString> problem = QStringLiteral("not opened");
    {
        // The inner block makes sure that the connection and its query are gone before
        // removeDatabase is called, as Qt requires.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other station"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery writing(other);
        // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take it at the first
        // write.
        QVERIFY(writing.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // Leaves the table without a version row, the state a station may meet when another has
        // just begun the same set-up.
        QVERIFY(writing.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS veltra_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)")));
        // The station is made, opened and destroyed inside the thread, so its database connection
        // never changes threads.
        std::thread opening([&] { problem = station(url, QStringLiteral("s1"))->open(); });
        // However late the other station's thread comes to it, the file is
        // still being written when it does, or already written.
        QThread::msleep(200);
        QVERIFY(writing.exec(QStringLiteral("COMMIT")));
        // The thread writes problem, so it may be read only after this join.
        opening.join();
        writing.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other station"));
    QCOMPARE(problem, std::nullopt);
    RecordPeek peek(url);
    // The table was there before the station could write, so this shows that it went on to finish
    // the set-up and did not stop at the existing table.
    QCOMPARE(peek.value(QStringLiteral("SELECT value FROM veltra_meta WHERE key = 'schema_version'")).toString(), QString::number(SqlRecord::SchemaVersion));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SqlRecord)
#include "tst_sqlrecord.moc"
