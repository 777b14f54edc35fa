/*
 * Keeps jobs, serial numbers and chip results in an SQLite file or a PostgreSQL database that
 * several stations share, and puts results that cannot get there into a local SQLite journal. The
 * public methods hand their database work to one thread and wait for it; the Worker there owns
 * both connections. openJob() or useJob() has to choose the job before numbers are reserved or
 * chips written. A number goes from reserved to used, free or void, and only a free one is
 * reserved again. A failed statement closes the connection, the next connect() opens it anew, and
 * sync() moves journalled results over once the record answers.
 */
#include "production/sqlrecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <limits>

namespace {

// How long a station waits for another that holds an SQLite record's lock.
constexpr int BusyWaitMs = 60000;

// UTC text of one fixed form sorts as text in the order of time. sync() orders by it and report()
// compares it with >=, so a local time or another format would mix up both.
QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The statements that bring a record from one version to the next: entry
// n-1 makes version n. Only ever appended to.
const QList<QStringList> &migrations()
{
    // %ID% stands for the type of an automatic key, which differs between the two databases;
    // migrate() fills it in. Records already in use have run these entries, so a change to an old
    // entry would never reach them.
    static const QList<QStringList> steps{
        {
            QStringLiteral("CREATE TABLE jobs (id %ID%, name TEXT NOT NULL UNIQUE, chip TEXT NOT NULL, image_sha256 TEXT NOT NULL, "
                           "serial TEXT NOT NULL, next_number BIGINT NOT NULL, step BIGINT NOT NULL, created TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE numbers (job_id BIGINT NOT NULL REFERENCES jobs(id), number BIGINT NOT NULL, state TEXT NOT NULL, "
                           "station TEXT NOT NULL, port TEXT NOT NULL, reserved_at TEXT NOT NULL, settled_at TEXT, note TEXT, "
                           "PRIMARY KEY (job_id, number))"),
            QStringLiteral("CREATE INDEX numbers_state ON numbers (job_id, state, number)"),
            QStringLiteral("CREATE TABLE chips (id %ID%, uid TEXT NOT NULL UNIQUE, job_id BIGINT NOT NULL REFERENCES jobs(id), "
                           "station TEXT NOT NULL, port TEXT NOT NULL, round INTEGER NOT NULL, serial BIGINT, result TEXT NOT NULL, "
                           "crc32 TEXT, sum16 TEXT, seconds DOUBLE PRECISION, message TEXT, time TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX chips_job ON chips (job_id, time)"),
        },
        // Which command each chip's row is of: a job's rows and the bench's
        // single-chip rows alike. Older rows keep NULL.
        {
            QStringLiteral("ALTER TABLE chips ADD COLUMN operation TEXT"),
        },
    };
    return steps;
}

// These words are stored in the numbers table and matched literally by the SQL in reserve(),
// voidReserved() and report(). A value outside the enum falls through to void, the state from
// which a number is never handed out.
QString stateOf(SqlRecord::Fate fate)
{
    switch (fate) {
    case SqlRecord::Fate::Used: return QStringLiteral("used");
    case SqlRecord::Fate::HandedBack: return QStringLiteral("free");
    case SqlRecord::Fate::Void: return QStringLiteral("void");
    }
    return QStringLiteral("void");
}

// Qt keeps its database connections in one list for the whole process, by name. The counter gives
// each SqlRecord names of its own, so two of them never share or remove each other's connection.
std::atomic<int> g_connections = 0;

// A null text goes to the database as NULL; an empty one as ''.
QString notNull(const QString &text)
{
    // The text columns of jobs are NOT NULL, so a QString that was never set would make the insert
    // fail.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Lives on the record's thread: the connections and everything done with them.
struct SqlRecord::Worker
{
    RecordUrl url;
    QString station;
    QString journalPath;
    QString recordName;
    QString journalName;
    // True only after connect() has gone all the way through the schema check; failed() and
    // closeAll() clear it.
    bool connected = false;
    bool journalOpen = false;
    // Negative while no job is chosen. reserve() refuses then, and writeChip() tries to find or
    // make the job by its name.
    qint64 jobId = -1;
    // Written into each journal row in place of the id, because the id may be unknown while the
    // record is out of reach.
    QString jobName;
    // useJob(): the chip of the job, kept with each journalled row so that
    // the job can be made when the record did not hold it yet.
    QString jobChip;

    bool postgres() const { return url.kind == RecordUrl::Kind::Postgres; }

    // The false keeps Qt from opening the connection by itself, which would skip the settings and
    // the schema check in connect(). Qt allows a connection only on the thread that made it, so
    // this is for the record's thread.
    QSqlDatabase db() const { return QSqlDatabase::database(recordName, false); }
    QSqlDatabase journal() const { return QSqlDatabase::database(journalName, false); }

    // The handle used for close() is a temporary that is gone before removeDatabase() runs; Qt
    // warns and breaks queries when a handle is still held at that point. Names never added are
    // skipped, so this also works on a record that was never opened.
    void closeAll()
    {
        for (const QString &name : {recordName, journalName}) {
            if (!QSqlDatabase::contains(name))
                continue;
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        connected = false;
        journalOpen = false;
    }

    QString unreachable(const QString &why) const
    {
        return QCoreApplication::translate("SqlRecord", "the record at %1 cannot be reached (%2)").arg(url.display(), why);
    }

    // Runs sql with its values; the reason when it fails.
    std::optional<QString> run(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {},
                               QSqlQuery *out = nullptr)
    {
        QSqlQuery query(database);
        // Rows are read once from first to last, so the driver need not keep them for going back.
        query.setForwardOnly(true);
        // A statement without values is executed directly and one with values is prepared first,
        // each ? taking the next value in order. The number of values must therefore equal the
        // number of question marks, also where one value is used twice.
        bool ok = values.isEmpty() ? query.exec(sql) : query.prepare(sql);
        if (ok && !values.isEmpty()) {
            for (const QVariant &value : values)
                query.addBindValue(value);
            ok = query.exec();
        }
        if (!ok) {
            const QString text = query.lastError().text().trimmed();
            // A failure must carry some text, because callers show it in brackets after the name
            // of the record.
            return text.isEmpty() ? QCoreApplication::translate("SqlRecord", "the database gave no reason") : text;
        }
        // The query is handed over before its first row, so the caller calls next() to reach it.
        if (out)
            *out = std::move(query);
        return std::nullopt;
    }

    // On PostgreSQL a plain BEGIN locks nothing. Where two stations could collide there, the
    // caller takes a lock itself: an advisory lock in migrate() and openJob(), the job's row in
    // reserve().
    std::optional<QString> begin(const QSqlDatabase &database, bool sqlite)
    {
        // A write lock from the start: two stations never both read the
        // same next number.
        return run(database, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }

    // The outcome is ignored on purpose: when BEGIN itself failed or the connection is gone there
    // is nothing to roll back, and the first error is the one worth telling.
    void rollback(const QSqlDatabase &database)
    {
        run(database, QStringLiteral("ROLLBACK"));
    }

    // A failed statement: the transaction is gone, and the connection is
    // opened again before the next one (the server may have restarted).
    std::optional<QString> failed(const QString &why)
    {
        // Only the connection is closed; its name and settings stay registered, so the next
        // connect() can open it again. The reason is passed through, which lets callers fail and
        // return in one statement.
        rollback(db());
        db().close();
        connected = false;
        return why;
    }

    // Cheap when the connection is up, so each operation can call it first. Otherwise it registers
    // the connection once, opens it, applies the session settings and brings the schema up to
    // date. The connected flag is set last, so a failure at any step makes the next call go
    // through them again.
    std::optional<QString> connect()
    {
        if (connected)
            return std::nullopt;
        if (!QSqlDatabase::contains(recordName)) {
            QSqlDatabase database = QSqlDatabase::addDatabase(postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), recordName);
            if (!database.isValid())
                return QCoreApplication::translate("SqlRecord", "the Qt SQL driver %1 is not installed, so the record at %2 cannot be used")
                    .arg(postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), url.display());
            if (postgres()) {
                database.setHostName(url.host);
                // Without a port in the URL the driver's own default stands; user and password are
                // likewise set only when given.
                if (url.port > 0)
                    database.setPort(url.port);
                database.setDatabaseName(url.database);
                if (!url.user.isEmpty())
                    database.setUserName(url.user);
                if (!url.password.isEmpty())
                    database.setPassword(url.password);
                // The calling thread waits for the record's thread, so this limit in seconds also
                // bounds how long a dead server holds up the caller.
                database.setConnectOptions(QStringLiteral("connect_timeout=5"));
            } else {
                database.setDatabaseName(url.path);
                // With this timeout SQLite waits up to 60 seconds for another station's write lock
                // before a statement fails.
                database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWaitMs));
            }
        }
        QSqlDatabase database = db();
        // SQLite creates a missing file but not a missing folder, and its own message would not
        // say which folder is absent.
        if (!postgres() && !QFileInfo(url.path).absoluteDir().exists())
            return unreachable(QCoreApplication::translate("SqlRecord", "the folder %1 does not exist").arg(QFileInfo(url.path).absolutePath()));
        if (!database.open())
            return unreachable(database.lastError().text().trimmed());
        // The server's notices (a table that exists already) are no news here.
        if (postgres())
            if (const auto problem = run(database, QStringLiteral("SET client_min_messages TO WARNING")))
                return unreachable(*problem);
        if (!postgres()) {
            if (const auto problem = writeAheadLog(database))
                return unreachable(*problem);
            // Both settings belong to the connection and not to the file, so they are needed after
            // every open. With write-ahead logging, FULL makes each commit reach the disk before
            // it returns; without the second one SQLite would ignore the REFERENCES clauses.
            for (const char *pragma : {"PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"})
                if (const auto problem = run(database, QLatin1String(pragma)))
                    return unreachable(*problem);
        }
        if (const auto problem = migrate(database)) {
            database.close();
            return problem;
        }
        connected = true;
        return std::nullopt;
    }

    // Turning a file to write-ahead logging needs it alone for a moment.
    // While another station writes to a new file that is not turned yet
    // (two stations setting up one record at once), SQLite answers "locked"
    // at once instead of waiting as it does for a transaction; so it is asked
    // again, for as long as a transaction would wait.
    std::optional<QString> writeAheadLog(const QSqlDatabase &database)
    {
        // One deadline covers all the tries together: with a pause of 10 ms, 60000 ms allow at
        // most about 6000 of them.
        const QDeadlineTimer deadline(qint64{BusyWaitMs});
        for (;;) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                return std::nullopt;
            const QSqlError error = query.lastError();
            // Only these two codes mean that waiting can help; any other error is returned at the
            // first try.
            const bool locked = error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
            if (!locked || deadline.hasExpired()) {
                const QString text = error.text().trimmed();
                return text.isEmpty() ? QCoreApplication::translate("SqlRecord", "the database gave no reason") : text;
            }
            QThread::msleep(10);
        }
    }

    // Makes a new record or lifts an older one to SchemaVersion in a single transaction. Both
    // databases roll back table changes too, so a failure half way leaves the old schema with its
    // old version number, never new tables under an old number.
    std::optional<QString> migrate(const QSqlDatabase &database)
    {
        if (const auto problem = begin(database, !postgres()))
            return unreachable(*problem);
        const auto fail = [&](const QString &why) {
            rollback(database);
            return std::optional<QString>(QCoreApplication::translate("SqlRecord", "the record at %1 could not be set up (%2)").arg(url.display(), why));
        };
        // One station at a time makes or migrates the schema.
        if (postgres())
            if (const auto problem = run(database, QStringLiteral("SELECT pg_advisory_xact_lock(737000370)")))
                return fail(*problem);
        // This table must exist before the version can be asked for. In a new record it is made
        // here, inside the transaction, and disappears again if a later step fails.
        if (const auto problem = run(database, QStringLiteral("CREATE TABLE IF NOT EXISTS veltra_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)")))
            return fail(*problem);
        QSqlQuery query(database);
        if (const auto problem = run(database, QStringLiteral("SELECT value FROM veltra_meta WHERE key = ?"), {QStringLiteral("schema_version")}, &query))
            return fail(*problem);
        // Zero means that no version row exists, which is a new record, and all steps run. A row
        // that says 0 or holds no number is something else and is refused, since building tables
        // over an unknown schema could damage it.
        int version = 0;
        if (query.next()) {
            bool ok = false;
            version = query.value(0).toString().toInt(&ok);
            if (!ok || version < 1) {
                rollback(database);
                return QCoreApplication::translate("SqlRecord", "the record at %1 holds no schema version this program knows ('%2'); it is left alone")
                    .arg(url.display(), query.value(0).toString());
            }
        }
        // Ends the SELECT before the tables are changed on the same connection.
        query.finish();
        if (version > SchemaVersion) {
            rollback(database);
            return QCoreApplication::translate("SqlRecord", "the record at %1 has schema version %2, newer than this program's %3: a newer version of the program "
                      "made it, and this one leaves it alone; nothing was sent to any box")
                .arg(url.display())
                .arg(version)
                .arg(SchemaVersion);
        }
        // The usual case: the table was there already and nothing was written, so the rollback
        // loses nothing and frees the lock for waiting stations.
        if (version == SchemaVersion) {
            rollback(database);
            return std::nullopt;
        }
        const QString id = postgres() ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        // The version found is also the index of the first step still to run. A record at version
        // 1 has entry 0 behind it and goes on with entry 1, which adds the operation column.
        for (int step = version; step < SchemaVersion; ++step) {
            // Each statement is taken as a copy because replace() changes it in place, while the
            // list itself must keep its %ID%.
            for (QString statement : migrations().at(step))
                if (const auto problem = run(database, statement.replace(QLatin1String("%ID%"), id)))
                    return fail(*problem);
        }
        // One statement serves both cases: a new record has no version row yet, an older one has
        // its row overwritten. It commits together with the steps, so the number always matches
        // the tables.
        const QString upsert = QStringLiteral("INSERT INTO veltra_meta (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        if (const auto problem = run(database, upsert, {QStringLiteral("schema_version"), QString::number(SchemaVersion)}))
            return fail(*problem);
        if (const auto problem = run(database, QStringLiteral("COMMIT")))
            return fail(*problem);
        return std::nullopt;
    }

    // Like connect(), but for the local journal: it returns at once when open and otherwise
    // creates folder, file and table as needed. It does not depend on the record, since the
    // journal is wanted most when the record cannot be reached.
    std::optional<QString> openJournal()
    {
        if (journalOpen)
            return std::nullopt;
        if (!QSqlDatabase::contains(journalName)) {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), journalName);
            if (!database.isValid())
                return QCoreApplication::translate("SqlRecord", "the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept").arg(journalPath);
            database.setDatabaseName(journalPath);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWaitMs));
        }
        QDir().mkpath(QFileInfo(journalPath).absolutePath());
        QSqlDatabase database = journal();
        // Closing here leaves journalOpen false, so the next call starts again from the beginning.
        const auto problem = [&](const QString &why) {
            database.close();
            return std::optional<QString>(QCoreApplication::translate("SqlRecord", "the journal %1 cannot be used (%2)").arg(journalPath, why));
        };
        if (!database.open())
            return problem(database.lastError().text().trimmed());
        // Every result in it is on the disk before the chip is told done.
        for (const char *statement : {"PRAGMA synchronous=FULL",
                                      "CREATE TABLE IF NOT EXISTS pending (uid TEXT PRIMARY KEY, record TEXT NOT NULL, job TEXT NOT NULL, "
                                      "station TEXT NOT NULL, port TEXT NOT NULL, round INTEGER NOT NULL, serial BIGINT, fate TEXT, "
                                      "result TEXT NOT NULL, crc32 TEXT, sum16 TEXT, seconds DOUBLE PRECISION, message TEXT, time TEXT NOT NULL, "
                                      "note TEXT)"})
            if (const auto why = run(database, QLatin1String(statement)))
                return problem(*why);
        // A journal an older version of the program made has no operation
        // and no chip; what it holds still goes to the record, without them.
        QSqlQuery columns(database);
        if (const auto why = run(database, QStringLiteral("PRAGMA table_info(pending)"), {}, &columns))
            return problem(*why);
        // Starts with both later columns and strikes out those the table has; column 1 of
        // table_info is the name. A journal that has operation but not chip gets only chip added,
        // and a complete one is not altered.
        QStringList missing{QStringLiteral("operation"), QStringLiteral("chip")};
        while (columns.next())
            missing.removeAll(columns.value(1).toString());
        columns.finish();
        for (const QString &column : std::as_const(missing))
            if (const auto why = run(database, QStringLiteral("ALTER TABLE pending ADD COLUMN %1 TEXT").arg(column)))
                return problem(*why);
        journalOpen = true;
        return std::nullopt;
    }

    // The row and the number's fate, in one transaction.
    std::optional<QString> store(qint64 job, const QString &chipStation, const RecordChip &chip, const QString &state, const QString &note)
    {
        // Called for fresh results and for journalled ones. The station is a parameter because a
        // journal row keeps the name it was written under, which need not be this object's own.
        if (const auto problem = connect())
            return problem;
        QSqlDatabase database = db();
        if (const auto problem = begin(database, !postgres()))
            return failed(unreachable(*problem));
        // The uid decides whether a result is already in the record. A row sent a second time,
        // after a crash or a lost answer to COMMIT, is skipped without an error, and the
        // transaction goes on to the number.
        const QString insert = QStringLiteral("INSERT INTO chips (uid, job_id, station, port, round, serial, result, crc32, sum16, seconds, message, time, operation) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING");
        // An empty value that still has a type is bound as NULL. A plain 0 would read as a real
        // serial number.
        const QVariant serial = chip.serial ? QVariant(*chip.serial) : QVariant(QMetaType(QMetaType::LongLong));
        const QVariant operation = chip.operation.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(chip.operation);
        if (const auto problem = run(database, insert, {chip.uid, job, chipStation, chip.port, chip.round, serial, chip.result, chip.crc32, chip.sum16,
                                                       chip.seconds, chip.message, chip.time, operation}))
            return failed(unreachable(*problem));
        // Without a serial number or a state there is nothing to settle; the row is written and
        // the number, if there is one, stays reserved.
        if (chip.serial && !state.isEmpty()) {
            // Only a number still reserved by the same station changes. When the result is sent
            // twice, the second update matches no row and leaves the first settlement with its
            // time and note; matching nothing is not an error.
            const QString settle = QStringLiteral("UPDATE numbers SET state = ?, settled_at = ?, note = ? "
                                                  "WHERE job_id = ? AND number = ? AND state = 'reserved' AND station = ?");
            const QVariant noteValue = note.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(note);
            if (const auto problem = run(database, settle, {state, now(), noteValue, job, *chip.serial, chipStation}))
                return failed(unreachable(*problem));
        }
        if (const auto problem = run(database, QStringLiteral("COMMIT")))
            return failed(unreachable(*problem));
        return std::nullopt;
    }

    // A job without image or serial numbers, made when the record has none
    // of that name; one that is there stays as it is.
    std::optional<QString> makePlainJob(const QString &name, const QString &chip)
    {
        // The empty texts, next number 0 and step 1 describe a job without image and serial
        // numbers. The caller must have connected already. No transaction is begun here, so the
        // insert commits by itself, and of two stations adding the same name the second changes
        // nothing.
        const QString insert = QStringLiteral("INSERT INTO jobs (name, chip, image_sha256, serial, next_number, step, created) VALUES (?, ?, '', '', 0, 1, ?) "
                                              "ON CONFLICT (name) DO NOTHING");
        if (const auto problem = run(db(), insert, {name, chip, now()}))
            return failed(unreachable(*problem));
        return std::nullopt;
    }

    // The two ways to fail differ: a database error goes through failed() and closes the
    // connection, while a missing job is an ordinary answer and leaves it open.
    std::optional<qint64> jobNamed(const QString &name, QString *problem)
    {
        QSqlQuery query(db());
        if (const auto why = run(db(), QStringLiteral("SELECT id FROM jobs WHERE name = ?"), {name}, &query)) {
            *problem = *failed(unreachable(*why));
            return std::nullopt;
        }
        if (!query.next()) {
            *problem = QCoreApplication::translate("SqlRecord", "the record at %1 holds no job named %2").arg(url.display(), name);
            return std::nullopt;
        }
        return query.value(0).toLongLong();
    }

    // Sends this record's journalled results in the order they happened and deletes each one after
    // the record has committed it. It stops at the first problem, so the remaining rows keep their
    // place for the next call. With five rows and a failure at the third, written is 2 and pending
    // is 3.
    Synced sync()
    {
        Synced synced;
        if (const auto problem = openJournal()) {
            synced.problem = problem;
            return synced;
        }
        QSqlQuery query(journal());
        // One journal file can hold rows for several records, so only those under this record's
        // display text are taken. The uid settles the order of rows with equal times.
        const QString select = QStringLiteral("SELECT uid, job, station, port, round, serial, fate, result, crc32, sum16, seconds, message, time, note, operation, chip "
                                              "FROM pending WHERE record = ? ORDER BY time, uid");
        if (const auto problem = run(journal(), select, {url.display()}, &query)) {
            synced.problem = QCoreApplication::translate("SqlRecord", "the journal %1 cannot be read (%2)").arg(journalPath, *problem);
            return synced;
        }
        // A copy of one journal row. All rows are read into memory first, because the loop below
        // deletes from the very table the SELECT reads.
        struct Entry
        {
            QString job;
            QString station;
            QString fate;
            QString note;
            // A job of single-chip rows the record may not hold yet.
            QString jobChip;
            RecordChip chip;
        };
        QList<Entry> entries;
        while (query.next()) {
            Entry entry;
            entry.chip.uid = query.value(0).toString();
            entry.job = query.value(1).toString();
            entry.station = query.value(2).toString();
            entry.chip.port = query.value(3).toString();
            entry.chip.round = query.value(4).toInt();
            // A missing serial must stay missing; toLongLong() would turn NULL into 0, which is a
            // valid number.
            if (!query.value(5).isNull())
                entry.chip.serial = query.value(5).toLongLong();
            entry.fate = query.value(6).toString();
            entry.chip.result = query.value(7).toString();
            entry.chip.crc32 = query.value(8).toString();
            entry.chip.sum16 = query.value(9).toString();
            entry.chip.seconds = query.value(10).toDouble();
            entry.chip.message = query.value(11).toString();
            entry.chip.time = query.value(12).toString();
            entry.note = query.value(13).toString();
            entry.chip.operation = query.value(14).toString();
            entry.jobChip = query.value(15).toString();
            entries.append(entry);
        }
        query.finish();
        synced.pending = int(entries.size());
        // With nothing to send, the record is not contacted at all.
        if (entries.isEmpty())
            return synced;
        if (const auto problem = connect()) {
            synced.problem = problem;
            return synced;
        }
        // Remembers the id of each job name, so that many rows of one job need a single look-up.
        QMap<QString, qint64> jobs;
        for (const Entry &entry : std::as_const(entries)) {
            if (!jobs.contains(entry.job)) {
                // Only rows journalled with a chip may have their job made here. Without one the
                // job must already be in the record, since its image, serial definition and
                // numbering are not in the journal.
                if (!entry.jobChip.isEmpty())
                    if (const auto problem = makePlainJob(entry.job, entry.jobChip)) {
                        synced.problem = problem;
                        return synced;
                    }
                QString problem;
                const auto id = jobNamed(entry.job, &problem);
                if (!id) {
                    synced.problem = problem;
                    return synced;
                }
                jobs.insert(entry.job, *id);
            }
            if (const auto problem = store(jobs.value(entry.job), entry.station, entry.chip, entry.fate, entry.note)) {
                synced.problem = problem;
                return synced;
            }
            // In the record now: a crash before this line leaves it to be
            // sent again, which the record keeps once.
            if (const auto problem = run(journal(), QStringLiteral("DELETE FROM pending WHERE uid = ?"), {entry.chip.uid})) {
                synced.problem = QCoreApplication::translate("SqlRecord", "the journal %1 cannot be written (%2)").arg(journalPath, *problem);
                return synced;
            }
            ++synced.written;
            --synced.pending;
        }
        return synced;
    }

    // Marks as void the reserved numbers of one station, in one job or, when job is negative, in
    // all of them. The caller has to make sure that the station is not at work. Numbers are added
    // to voided before the COMMIT, so the list counts only when no problem is returned.
    std::optional<QString> voidReserved(qint64 job, const QString &holder, const QString &reason, QList<qint64> *voided)
    {
        if (const auto problem = connect())
            return problem;
        QSqlDatabase database = db();
        if (const auto problem = begin(database, !postgres()))
            return failed(unreachable(*problem));
        QSqlQuery query(database);
        // The job id is bound twice: for -1 the first test is true for every row and the second
        // does not matter; for 5 only rows of job 5 pass.
        const QString select = QStringLiteral("SELECT number, job_id FROM numbers WHERE state = 'reserved' AND station = ? AND (? < 0 OR job_id = ?) ORDER BY number");
        if (const auto problem = run(database, select, {holder, job, job}, &query))
            return failed(unreachable(*problem));
        // Number and job are kept as a pair, because with all jobs selected the same number may
        // occur in more than one. Reading ends before the updates begin on the same table.
        QList<std::pair<qint64, qint64>> numbers;
        while (query.next())
            numbers.append({query.value(0).toLongLong(), query.value(1).toLongLong()});
        query.finish();
        for (const auto &[number, jobId] : std::as_const(numbers)) {
            // The number is filled in first, then station and time in one call. Text put in by
            // that call is not searched again, so a station named 'A%3' keeps its name as written.
            const QString note = reason.arg(number).arg(holder, now());
            if (const auto problem = run(database, QStringLiteral("UPDATE numbers SET state = 'void', settled_at = ?, note = ? WHERE job_id = ? AND number = ? AND state = 'reserved'"),
                                         {now(), note, jobId, number}))
                return failed(unreachable(*problem));
            if (voided)
                voided->append(number);
        }
        if (const auto problem = run(database, QStringLiteral("COMMIT")))
            return failed(unreachable(*problem));
        return std::nullopt;
    }
};

// Starts the thread but opens no database; the first call that needs a connection makes it. The
// context is a bare QObject whose only task is to live on the record's thread, so that functions
// sent to it run there.
SqlRecord::SqlRecord(const RecordUrl &url, const QString &station, const QString &journalPath)
    : m_url(url)
    , m_station(station)
    , m_journalPath(journalPath)
    , m_context(std::make_unique<QObject>())
    , m_worker(std::make_unique<Worker>())
{
    const int id = ++g_connections;
    m_worker->url = url;
    m_worker->station = station;
    m_worker->journalPath = journalPath;
    m_worker->recordName = QStringLiteral("veltra-record-%1").arg(id);
    m_worker->journalName = QStringLiteral("veltra-journal-%1").arg(id);
    m_thread.setObjectName(QStringLiteral("record"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SqlRecord::~SqlRecord()
{
    QThread *const owner = QThread::currentThread();
    // The connections have to be closed on the thread that made them. The context is moved back in
    // the same call because Qt lets an object be moved away only by the thread it lives on, and it
    // is destroyed by this one after the record's thread has ended.
    onWorker([&] {
        m_worker->closeAll();
        m_context->moveToThread(owner);
    });
    m_thread.quit();
    m_thread.wait();
}

// Runs function on the record's thread and returns when it is done, which is why callers can
// capture their locals by reference. Calls from several threads run one after another and need no
// mutex around the Worker. It must not be called from the record's thread itself, which would then
// wait for itself for ever.
template<typename F> void SqlRecord::onWorker(F &&function)
{
    QMetaObject::invokeMethod(m_context.get(), std::forward<F>(function), Qt::BlockingQueuedConnection);
}

// The same station name on another record gives another lock file, so both can be used side by
// side. Hashing gives a short file name whatever characters the URL or station contains. openJob()
// and repair() both build the path here, which is how one notices the other.
QString SqlRecord::stationLockPath(const QString &station) const
{
    const QByteArray key = QCryptographicHash::hash((m_url.display() + QLatin1Char('\n') + station).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return m_journalPath + QStringLiteral(".station-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

// Connects and brings the schema up to date only; no job is chosen yet.
std::optional<QString> SqlRecord::open()
{
    std::optional<QString> problem;
    onWorker([&] { problem = m_worker->connect(); });
    return problem;
}

// Takes the station's lock, finds or makes the job, sends the journal and voids what this station
// left reserved. A job of that name must have the same chip, image and serial definition,
// otherwise numbers would go into chips of another kind. The lock comes first because voiding is
// right only when no other process is using this station name here.
std::optional<QString> SqlRecord::openJob(const RecordJob &job, QList<qint64> *voided, QString *note)
{
    if (!m_stationLock) {
        QDir().mkpath(QFileInfo(m_journalPath).absolutePath());
        auto lock = std::make_unique<QLockFile>(stationLockPath(m_station));
        // With 0 a lock never becomes stale through age, so a run longer than Qt's default of 30
        // seconds keeps it.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            qint64 pid = 0;
            QString host;
            QString application;
            lock->getLockInfo(&pid, &host, &application);
            return QCoreApplication::translate("SqlRecord", "station %1 already works on the record at %2 (process %3); give each process its own --station NAME")
                .arg(m_station, display())
                .arg(pid);
        }
        // Handed to the object only once it is held, and kept for its lifetime; opening another
        // job later finds it there and does not lock again.
        m_stationLock = std::move(lock);
    }
    std::optional<QString> problem;
    onWorker([&] {
        Worker &w = *m_worker;
        if ((problem = w.connect()))
            return;
        QSqlDatabase database = w.db();
        // Looking for the job and inserting it share one transaction, so no other station can make
        // the same job in between.
        if (const auto why = w.begin(database, !w.postgres())) {
            problem = w.failed(w.unreachable(*why));
            return;
        }
        QSqlQuery query(database);
        // Stations that start a new job together: one makes it, the others
        // wait for it and find it (SQLite's write lock already does this).
        if (w.postgres()) {
            // PostgreSQL's advisory locks take a 64-bit number, not a name, so the first 8 bytes
            // of the digest become the key, highest byte first: bytes 01 and 02 give 0x01 and then
            // 0x0102. Two names with the same key would merely wait for each other. The lock ends
            // with the transaction.
            const QByteArray digest = QCryptographicHash::hash("veltra job " + job.name.toUtf8(), QCryptographicHash::Sha256);
            qint64 key = 0;
            for (int i = 0; i < 8; ++i)
                key = qint64((quint64(key) << 8) | quint8(digest.at(i)));
            if (const auto why = w.run(database, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {key}, &query)) {
                problem = w.failed(w.unreachable(*why));
                return;
            }
            query.finish();
        }
        if (const auto why = w.run(database, QStringLiteral("SELECT id, chip, image_sha256, serial, next_number FROM jobs WHERE name = ?"), {job.name}, &query)) {
            problem = w.failed(w.unreachable(*why));
            return;
        }
        if (query.next()) {
            const qint64 id = query.value(0).toLongLong();
            const QList<std::tuple<QString, QString, QString>> fields{
                {QCoreApplication::translate("SqlRecord", "chip"), query.value(1).toString(), job.chip},
                {QCoreApplication::translate("SqlRecord", "image SHA-256"), query.value(2).toString(), job.imageSha256},
                {QCoreApplication::translate("SqlRecord", "serial-number definition"), query.value(3).toString(), job.serial},
            };
            // Read before finish(), after which the row is no longer available.
            const qint64 next = query.value(4).toLongLong();
            query.finish();
            // Nothing was written for a job that exists, so this only ends the transaction and
            // lets waiting stations go on.
            w.rollback(database);
            for (const auto &[field, held, given] : fields) {
                // The first difference ends the check, so the message names one field even when
                // several differ.
                if (held != given) {
                    problem = QCoreApplication::translate("SqlRecord", "the record at %1 holds job %2 with another %3 ('%4', this run: '%5'); "
                                                                      "a new --job NAME starts a new job; nothing was sent to any box")
                                  .arg(display(), job.name, field, held, given);
                    return;
                }
            }
            if (job.start && !job.serial.isEmpty() && note)
                *note = QCoreApplication::translate("SqlRecord", "job %1 already exists in the record and goes on from %2; the start number only starts a new job")
                            .arg(job.name)
                            .arg(next);
            // Set only after all three fields agreed, so a refused job cannot hand out numbers.
            w.jobId = id;
        } else {
            query.finish();
            // A job with serial numbers cannot guess where to begin. One without them is made with
            // next number 0, which it never uses.
            if (!job.serial.isEmpty() && !job.start) {
                w.rollback(database);
                problem = QCoreApplication::translate("SqlRecord", "job %1 is not in the record at %2 yet; --serial-start N starts it").arg(job.name, display());
                return;
            }
            const QString insert = QStringLiteral("INSERT INTO jobs (name, chip, image_sha256, serial, next_number, step, created) VALUES (?, ?, ?, ?, ?, ?, ?)");
            if (const auto why = w.run(database, insert, {job.name, notNull(job.chip), notNull(job.imageSha256), notNull(job.serial), job.start.value_or(0), job.step, now()})) {
                problem = w.failed(w.unreachable(*why));
                return;
            }
            // The new id is read back by name inside the same transaction, which works alike on
            // both databases.
            if (const auto why = w.run(database, QStringLiteral("SELECT id FROM jobs WHERE name = ?"), {job.name}, &query); why || !query.next()) {
                problem = w.failed(w.unreachable(why.value_or(QStringLiteral("?"))));
                return;
            }
            w.jobId = query.value(0).toLongLong();
            query.finish();
            if (const auto why = w.run(database, QStringLiteral("COMMIT"))) {
                problem = w.failed(w.unreachable(*why));
                return;
            }
        }
        w.jobName = job.name;
        // What the journal holds settles its numbers first; what stays
        // reserved after that was in a chip when this station stopped.
        const Synced synced = w.sync();
        // A failure here must end the call before the voiding. A journalled result may say 'used'
        // for a number that is still reserved in the record; voided first, that number would no
        // longer match the update in store().
        if (synced.problem) {
            problem = synced.problem;
            return;
        }
        // The record's notes are the same whatever language a station speaks.
        problem = w.voidReserved(w.jobId, m_station,
                                 QStringLiteral("serial number %1 void: station %2 held it reserved when it stopped (found %3)"),
                                 voided);
    });
    return problem;
}

// Chooses a job for single-chip rows: no station lock, no journal sent and no number voided. When
// the record cannot be reached, the name and chip set here let writeChip() journal the result and
// make the job later. refused tells that case from a job which exists with other data.
std::optional<QString> SqlRecord::useJob(const RecordJob &job, bool *refused)
{
    std::optional<QString> problem;
    *refused = false;
    onWorker([&] {
        Worker &w = *m_worker;
        w.jobId = -1;
        w.jobName = job.name;
        w.jobChip = job.chip;
        if ((problem = w.connect()))
            return;
        // Does nothing when a job of that name exists, so the comparison below also has to accept
        // jobs made by openJob().
        if ((problem = w.makePlainJob(job.name, job.chip)))
            return;
        QSqlQuery query(w.db());
        if (const auto why = w.run(w.db(), QStringLiteral("SELECT id, chip, image_sha256, serial FROM jobs WHERE name = ?"), {job.name}, &query); why || !query.next()) {
            problem = w.failed(w.unreachable(why.value_or(QStringLiteral("job row missing"))));
            return;
        }
        const QList<std::tuple<QString, QString, QString>> fields{
            {QCoreApplication::translate("SqlRecord", "chip"), query.value(1).toString(), job.chip},
            {QCoreApplication::translate("SqlRecord", "image SHA-256"), query.value(2).toString(), job.imageSha256},
            {QCoreApplication::translate("SqlRecord", "serial-number definition"), query.value(3).toString(), job.serial},
        };
        const qint64 id = query.value(0).toLongLong();
        query.finish();
        for (const auto &[field, held, given] : fields) {
            if (held != given) {
                *refused = true;
                w.jobChip.clear();
                problem = QCoreApplication::translate("SqlRecord", "the record at %1 holds job %2 with another %3 ('%4', here: '%5')")
                              .arg(display(), job.name, field, held, given);
                return;
            }
        }
        w.jobId = id;
    });
    return problem;
}

std::optional<QString> SqlRecord::ready()
{
    std::optional<QString> problem;
    onWorker([&] {
        if ((problem = m_worker->connect()))
            return;
        // connect() returns at once on a connection it believes to be open, so a small query is
        // needed to notice a server that has gone. After a failure the connection is closed and
        // the next call opens it again.
        if (const auto why = m_worker->run(m_worker->db(), QStringLiteral("SELECT 1"))) {
            problem = m_worker->failed(m_worker->unreachable(*why));
            return;
        }
        problem = m_worker->sync().problem;
    });
    return problem;
}

// Takes the smallest free number of the job, or its next new one, and marks it reserved for this
// station and port in one transaction. Failed statements go through failed(), so the record keeps
// nothing of the attempt and connects again before the next one.
std::optional<qint64> SqlRecord::reserve(const QString &port, QString *problem)
{
    std::optional<qint64> number;
    onWorker([&] {
        Worker &w = *m_worker;
        const auto fail = [&](const QString &why) { *problem = *w.failed(w.unreachable(why)); };
        if (w.jobId < 0) {
            *problem = QCoreApplication::translate("SqlRecord", "no job is open in the record");
            return;
        }
        if (const auto why = w.connect()) {
            *problem = *why;
            return;
        }
        QSqlDatabase database = w.db();
        if (const auto why = w.begin(database, !w.postgres()))
            return fail(*why);
        QSqlQuery query(database);
        // On PostgreSQL the job's row stays locked until COMMIT, so a second station waits here
        // and then reads the advanced number. SQLite has no FOR UPDATE and needs none, as BEGIN
        // IMMEDIATE already holds the write lock.
        const QString jobRow = QStringLiteral("SELECT next_number, step FROM jobs WHERE id = ?") + (w.postgres() ? QStringLiteral(" FOR UPDATE") : QString());
        if (const auto why = w.run(database, jobRow, {w.jobId}, &query))
            return fail(*why);
        if (!query.next())
            return fail(QStringLiteral("job row missing"));
        const qint64 next = query.value(0).toLongLong();
        const qint64 step = query.value(1).toLongLong();
        query.finish();
        // MIN gives one row even when no number is free, and its value is then NULL. That is why
        // the value is tested below and not only whether a row came.
        if (const auto why = w.run(database, QStringLiteral("SELECT MIN(number) FROM numbers WHERE job_id = ? AND state = 'free'"), {w.jobId}, &query))
            return fail(*why);
        const QVariant returned = query.next() ? query.value(0) : QVariant();
        query.finish();
        if (!returned.isNull()) {
            number = returned.toLongLong();
            // Time and note of the earlier settlement are cleared, so the row again looks like one
            // that was just reserved.
            const QString take = QStringLiteral("UPDATE numbers SET state = 'reserved', station = ?, port = ?, reserved_at = ?, settled_at = NULL, note = NULL "
                                                "WHERE job_id = ? AND number = ? AND state = 'free'");
            if (const auto why = w.run(database, take, {m_station, port, now(), w.jobId, *number}))
                return fail(*why);
        } else {
            // The number after this one must fit as well, because it is stored in the job.
            // Subtracting the step keeps the test itself from overflowing: with step 10 and the
            // largest value ending in 807, a next number ending in 797 is still given and one
            // ending in 798 is refused.
            if (next > std::numeric_limits<qint64>::max() - step) {
                w.rollback(database);
                *problem = QCoreApplication::translate("SqlRecord", "the serial numbers are used up (the next one, %1, would pass the largest number the record holds)").arg(next);
                return;
            }
            number = next;
            // Job and number form the primary key, so the database itself rejects a number that
            // was ever taken before.
            const QString insert = QStringLiteral("INSERT INTO numbers (job_id, number, state, station, port, reserved_at) VALUES (?, ?, 'reserved', ?, ?, ?)");
            if (const auto why = w.run(database, insert, {w.jobId, next, m_station, port, now()}))
                return fail(*why);
            // With next number 100 and step 5, the chip gets 100 and the job goes on from 105.
            if (const auto why = w.run(database, QStringLiteral("UPDATE jobs SET next_number = ? WHERE id = ?"), {next + step, w.jobId}))
                return fail(*why);
        }
        if (const auto why = w.run(database, QStringLiteral("COMMIT"))) {
            // The reservation does not hold without the COMMIT, so the number set above is taken
            // back.
            number.reset();
            return fail(*why);
        }
    });
    return number;
}

// A forecast in the order reserve() follows: free numbers from the smallest, then new ones. With 7
// and 9 free, next number 20, step 5 and a count of 4 it gives 7, 9, 20, 25. Nothing is locked or
// reserved, so another station may take these numbers first.
QList<qint64> SqlRecord::upcoming(int count, QString *problem)
{
    QList<qint64> numbers;
    onWorker([&] {
        Worker &w = *m_worker;
        if (const auto why = w.connect()) {
            *problem = *why;
            return;
        }
        QSqlQuery query(w.db());
        if (const auto why = w.run(w.db(), QStringLiteral("SELECT number FROM numbers WHERE job_id = ? AND state = 'free' ORDER BY number"), {w.jobId}, &query)) {
            *problem = *w.failed(w.unreachable(*why));
            return;
        }
        // The count is tested first, so no row is fetched beyond those wanted; a count of 0 reads
        // none.
        while (numbers.size() < count && query.next())
            numbers.append(query.value(0).toLongLong());
        query.finish();
        if (const auto why = w.run(w.db(), QStringLiteral("SELECT next_number, step FROM jobs WHERE id = ?"), {w.jobId}, &query); why || !query.next()) {
            *problem = *w.failed(w.unreachable(why.value_or(QStringLiteral("job row missing"))));
            return;
        }
        qint64 next = query.value(0).toLongLong();
        const qint64 step = query.value(1).toLongLong();
        query.finish();
        // The same limit as in reserve(), so no number is promised that it would refuse. Near the
        // end of the range the list can be shorter than count, or empty without a problem.
        for (; numbers.size() < count && next <= std::numeric_limits<qint64>::max() - step; next += step)
            numbers.append(next);
    });
    return numbers;
}

// Tries the record first and the journal second, and returns which of them took the result.
// problem is also filled when the journal took it, with the reason why the record did not; only
// Lost means that the result is stored nowhere.
SqlRecord::Written SqlRecord::writeChip(RecordChip chip, std::optional<Fate> fate, QString *problem)
{
    // The uid is fixed before the first attempt, and the journal gets the same one. If the record
    // did commit but its answer was lost, the journalled copy is recognised later and not entered
    // twice.
    if (chip.uid.isEmpty())
        chip.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (chip.time.isEmpty())
        chip.time = now();
    Written written = Written::Record;
    onWorker([&] {
        Worker &w = *m_worker;
        // Without a fate the state is empty, which store() takes as leaving the number alone.
        const QString state = fate ? stateOf(*fate) : QString();
        const QString note = fate == Fate::Void ? QStringLiteral("the chip on %1 took the data but no verify judged it").arg(chip.port) : QString();
        std::optional<QString> stored;
        // A job useJob() could not reach the record for is made with its row.
        if (w.jobId < 0 && !w.jobChip.isEmpty()) {
            // Catches up on what useJob() could not do: connect, make the job if it is missing,
            // and remember its id, so that later chips skip this part.
            stored = w.connect();
            if (!stored)
                stored = w.makePlainJob(w.jobName, w.jobChip);
            QString why;
            if (!stored) {
                if (const auto id = w.jobNamed(w.jobName, &why))
                    w.jobId = *id;
                else
                    stored = why;
            }
        }
        if (!stored)
            stored = w.jobId < 0 ? std::optional<QString>(QCoreApplication::translate("SqlRecord", "no job is open in the record"))
                                 : w.store(w.jobId, m_station, chip, state, note);
        if (!stored)
            return;
        *problem = *stored;
        // Kept here until the record can take it; its number stays reserved there.
        std::optional<QString> journalled = w.openJournal();
        // An empty value means that the journal is open. The single insert is a transaction of its
        // own, so the row is in the journal when run() returns without a reason.
        if (!journalled) {
            const QString insert = QStringLiteral("INSERT INTO pending (uid, record, job, station, port, round, serial, fate, result, crc32, sum16, seconds, message, time, note, "
                                                  "operation, chip) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const QVariant serial = chip.serial ? QVariant(*chip.serial) : QVariant(QMetaType(QMetaType::LongLong));
            // The display text of the record is what sync() selects by later, and the chip lets it
            // make the job if the record has none of that name.
            journalled = w.run(w.journal(), insert, {chip.uid, display(), w.jobName, m_station, chip.port, chip.round, serial, state, chip.result, chip.crc32,
                                                     chip.sum16, chip.seconds, chip.message, chip.time, note, chip.operation, w.jobChip});
        }
        if (journalled) {
            *problem += QStringLiteral("; ") + QCoreApplication::translate("SqlRecord", "the journal %1 could not take the result either (%2)").arg(m_journalPath, *journalled);
            written = Written::Lost;
            return;
        }
        written = Written::Journal;
    });
    return written;
}

SqlRecord::Synced SqlRecord::sync()
{
    Synced synced;
    onWorker([&] { synced = m_worker->sync(); });
    return synced;
}

// Gives 0 also when the journal cannot be opened or read, so 0 does not prove that nothing waits.
// The record itself is not contacted, though the journal is created if there is none.
int SqlRecord::journalPending()
{
    int pending = 0;
    onWorker([&] {
        if (m_worker->openJournal())
            return;
        QSqlQuery query(m_worker->journal());
        // run() returns a reason on failure, so the count is read only when there is none.
        if (!m_worker->run(m_worker->journal(), QStringLiteral("SELECT COUNT(*) FROM pending WHERE record = ?"), {display()}, &query) && query.next())
            pending = query.value(0).toInt();
    });
    return pending;
}

// Voids the reserved numbers of a station that will not come back to do it itself. The lock is
// held until the end of the call, so that station cannot open a job through the same journal path
// in the meantime.
std::optional<QString> SqlRecord::repair(const QString &station, const QString &job, QList<qint64> *voided)
{
    QDir().mkpath(QFileInfo(m_journalPath).absolutePath());
    QLockFile lock(stationLockPath(station));
    lock.setStaleLockTime(0);
    // Only a lock held by someone else stops the repair. When the lock file cannot be made for
    // another reason, such as a folder without write access, the repair goes on.
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("SqlRecord", "station %1 is at work on this PC; its reserved numbers are its chips' under way").arg(station);
    std::optional<QString> problem;
    onWorker([&] {
        Worker &w = *m_worker;
        if ((problem = w.connect()))
            return;
        // What this PC's journal holds goes in first: those numbers are in chips.
        if ((problem = w.sync().problem))
            return;
        // Stays negative when no job is named, which voidReserved() reads as all jobs.
        qint64 jobId = -1;
        if (!job.isEmpty()) {
            QString why;
            const auto id = w.jobNamed(job, &why);
            if (!id) {
                problem = why;
                return;
            }
            jobId = *id;
        }
        problem = w.voidReserved(jobId, station,
                                 QStringLiteral("serial number %1 void: station %2 held it reserved when it stopped (repaired %3)"),
                                 voided);
    });
    return problem;
}

std::optional<QString> SqlRecord::jobs(QList<JobRow> *rows)
{
    std::optional<QString> problem;
    onWorker([&] {
        Worker &w = *m_worker;
        if ((problem = w.connect()))
            return;
        QSqlQuery query(w.db());
        // The counts are subqueries and not a join, so a job without any chip is still listed,
        // with 0 for both.
        const QString select = QStringLiteral("SELECT j.name, j.chip, j.image_sha256, j.serial, j.next_number, j.created, "
                                              "(SELECT COUNT(*) FROM chips c WHERE c.job_id = j.id), "
                                              "(SELECT COUNT(*) FROM chips c WHERE c.job_id = j.id AND c.result = 'ok') FROM jobs j ORDER BY j.name");
        if (const auto why = w.run(w.db(), select, {}, &query)) {
            problem = w.failed(w.unreachable(*why));
            return;
        }
        while (query.next()) {
            JobRow row;
            row.name = query.value(0).toString();
            row.chip = query.value(1).toString();
            row.imageSha256 = query.value(2).toString();
            row.serial = query.value(3).toString();
            row.nextNumber = query.value(4).toLongLong();
            row.created = query.value(5).toString();
            row.chips = query.value(6).toLongLong();
            row.passed = query.value(7).toLongLong();
            rows->append(row);
        }
    });
    return problem;
}

// Builds one row for each job, station and port out of two queries, one over the chips and one
// over the numbers. An empty job means all jobs, and an empty since means from the beginning. rows
// is replaced only when both queries succeed.
std::optional<QString> SqlRecord::report(const QString &job, const QString &since, QList<ReportRow> *rows)
{
    // A null text would be bound as NULL, which equals nothing.
    const QString jobName = job.isEmpty() ? QStringLiteral("") : job;
    // Times are compared as text, and every text is at or after the empty one, so no second form
    // of the query is needed.
    const QString from = since.isEmpty() ? QStringLiteral("") : since;
    std::optional<QString> problem;
    onWorker([&] {
        Worker &w = *m_worker;
        if ((problem = w.connect()))
            return;
        QMap<std::tuple<QString, QString, QString>, ReportRow> table;
        // Finds the row of a key or makes it, so a port with numbers but no chip rows in the
        // period still appears. The map keeps its keys sorted, which puts the report in order of
        // job, station and port.
        const auto rowFor = [&](const QString &name, const QString &station, const QString &port) -> ReportRow & {
            ReportRow &row = table[{name, station, port}];
            row.job = name;
            row.station = station;
            row.port = port;
            return row;
        };
        QSqlQuery query(w.db());
        const QString chips = QStringLiteral("SELECT j.name, c.station, c.port, COUNT(*), SUM(CASE WHEN c.result = 'ok' THEN 1 ELSE 0 END), MIN(c.time), MAX(c.time) "
                                             "FROM chips c JOIN jobs j ON j.id = c.job_id WHERE (? = '' OR j.name = ?) AND c.time >= ? "
                                             "GROUP BY j.name, c.station, c.port");
        if (const auto why = w.run(w.db(), chips, {jobName, jobName, from}, &query)) {
            problem = w.failed(w.unreachable(*why));
            return;
        }
        while (query.next()) {
            ReportRow &row = rowFor(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
            row.chips = query.value(3).toLongLong();
            row.passed = query.value(4).toLongLong();
            row.firstTime = query.value(5).toString();
            row.lastTime = query.value(6).toString();
        }
        query.finish();
        // Free numbers are left out because no chip holds them. A settled number counts by the
        // time it was settled and a reserved one, which has no such time, by when it was reserved.
        const QString numbers = QStringLiteral("SELECT j.name, n.station, n.port, n.number, n.state, n.note FROM numbers n JOIN jobs j ON j.id = n.job_id "
                                               "WHERE (? = '' OR j.name = ?) AND n.state <> 'free' AND COALESCE(n.settled_at, n.reserved_at) >= ? ORDER BY n.number");
        if (const auto why = w.run(w.db(), numbers, {jobName, jobName, from}, &query)) {
            problem = w.failed(w.unreachable(*why));
            return;
        }
        while (query.next()) {
            ReportRow &row = rowFor(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
            const qint64 number = query.value(3).toLongLong();
            const QString state = query.value(4).toString();
            if (state == QLatin1String("used")) {
                // The rows come in rising order of number, so the first one seen is the smallest
                // and the last one the largest: 12, 14, 15 give 12 and 15. The two ends do not say
                // that every number between them was used.
                if (!row.firstUsed)
                    row.firstUsed = number;
                row.lastUsed = number;
            } else if (state == QLatin1String("void")) {
                row.voided.append({number, query.value(5).toString()});
            } else if (state == QLatin1String("reserved")) {
                ++row.pending;
            }
        }
        *rows = table.values();
    });
    return problem;
}
