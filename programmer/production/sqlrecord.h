#pragma once

#include "production/recordurl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>
#include <optional>

class QLockFile;
class QObject;

// What a production run is, as the record keeps it under its name.
struct RecordJob
{
    QString name;
    QString chip;
    // Of the image file the run programs; empty for commands that write none.
    QString imageSha256;
    // "at=16,width=4,encoding=be,step=1": where and how each chip's number
    // goes; empty when the run gives no serial numbers.
    QString serial;
    // The first number of a new job; an existing job goes on where it stands.
    std::optional<qint64> start;
    qint64 step = 1;
};

// One chip's result row.
struct RecordChip
{
    // Names the row for good, so that a result sent twice (once lost on the
    // way back, then again from the journal) is kept once. Made when empty.
    QString uid;
    QString port;
    int round = 1;
    std::optional<qint64> serial;
    // The command: read, program, verify, clear-wpo or erase. Rows of an
    // older record have none.
    QString operation;
    QString result;
    QString crc32;
    QString sum16;
    double seconds = 0.0;
    QString message;
    // UTC, ISO 8601 with milliseconds.
    QString time;
};

// The production record shared by every station of a line: the jobs, every
// serial number handed out and what became of it, and every chip's result,
// in an SQL database (SQLite for one PC, PostgreSQL for a line) reached
// through Qt SQL.
//
// A number is reserved in one transaction, unique per job, before its chip
// gets a byte; the chip's result row and the number's fate (used, handed
// back for the next chip, or void) are written in one transaction. A result
// that cannot reach the record goes to a local journal (an SQLite file,
// written through to the disk) and is written to the record later; its number
// stays reserved there until then, so no other chip ever gets it. Numbers a
// station left reserved when it died become void, with the reason, when it
// starts again or when repair() is run for it.
//
// The schema carries its version; it is made on first use and migrated
// forward, and a record of a newer version is left alone.
//
// Safe to use from several threads: every call runs on the record's own
// thread, which holds its database connections.
class SqlRecord
{
public:
    static constexpr int SchemaVersion = 2;

    // What becomes of a chip's number with its result.
    enum class Fate { Used, HandedBack, Void };
    enum class Written { Record, Journal, Lost };

    struct JobRow
    {
        QString name;
        QString chip;
        QString imageSha256;
        QString serial;
        qint64 nextNumber = 0;
        qint64 chips = 0;
        qint64 passed = 0;
        QString created;
    };
    struct NumberNote
    {
        qint64 number = 0;
        QString note;
    };
    struct ReportRow
    {
        QString job;
        QString station;
        QString port;
        qint64 chips = 0;
        qint64 passed = 0;
        QString firstTime;
        QString lastTime;
        std::optional<qint64> firstUsed;
        std::optional<qint64> lastUsed;
        QList<NumberNote> voided;
        // Reserved: the chip is under way, or its result waits in that
        // station's journal.
        qint64 pending = 0;
    };
    struct Synced
    {
        int written = 0;
        int pending = 0;
        std::optional<QString> problem;
    };

    // journalPath: the local journal, shared by every record of this user.
    SqlRecord(const RecordUrl &url, const QString &station, const QString &journalPath);
    ~SqlRecord();

    // Reaches the record and makes or migrates its schema.
    std::optional<QString> open();
    // Takes the station's lock, checks or makes the job, writes what the
    // journal holds for this record, then voids the numbers this station
    // left reserved (voided lists them).
    std::optional<QString> openJob(const RecordJob &job, QList<qint64> *voided, QString *note);
    // For a job of rows without serial numbers that a station writes at will
    // (the bench's single-chip operations): no station lock, nothing voided;
    // the job is made when the record has none of its name. When the record
    // cannot be reached, the rows written next go to the journal and the job
    // is made with them later. refused: the record holds the job with other
    // fields (the problem names them); its rows cannot go anywhere.
    std::optional<QString> useJob(const RecordJob &job, bool *refused);
    // Before a round: the record is reached and the journal written to it.
    std::optional<QString> ready();
    std::optional<qint64> reserve(const QString &port, QString *problem);
    // The numbers the next count reservations would hand out, in order.
    QList<qint64> upcoming(int count, QString *problem);
    // The result row and the number's fate in one transaction; into the
    // journal when the record cannot take it (problem says why).
    Written writeChip(RecordChip chip, std::optional<Fate> fate, QString *problem);
    Synced sync();
    // Voids the numbers station holds reserved (all jobs, or job), with the
    // reason; refused while that station runs on this PC.
    std::optional<QString> repair(const QString &station, const QString &job, QList<qint64> *voided);
    std::optional<QString> jobs(QList<JobRow> *rows);
    std::optional<QString> report(const QString &job, const QString &since, QList<ReportRow> *rows);
    // Results in this PC's journal not yet in the record.
    int journalPending();

    QString display() const { return m_url.display(); }
    QString station() const { return m_station; }
    // The lock file that keeps one process per station and record on this PC.
    QString stationLockPath(const QString &station) const;

private:
    struct Worker;
    template<typename F> void onWorker(F &&function);

    RecordUrl m_url;
    QString m_station;
    QString m_journalPath;
    QThread m_thread;
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<Worker> m_worker;
    std::unique_ptr<QLockFile> m_stationLock;
};
