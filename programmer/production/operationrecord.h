#pragma once

#include "production/recordurl.h"
#include "production/sqlrecord.h"
#include "engine/chipjob.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSettings;

// One single-chip operation as the production record keeps it: what the
// technician did at the bench, outside any production run.
struct BenchOperation
{
    // The chip's name ("TMS370C756A"); the row goes to job "bench/<chip>".
    QString chip;
    QString port;
    // read, program, verify, clear-wpo or erase.
    QString operation;
    // As the production log words it: "ok", "failed".
    QString result;
    // The image written or read whole, for its CRC-32 and SUM-16; empty when
    // none was.
    QByteArray image;
    double seconds = 0.0;
    // Why it failed; empty when it succeeded.
    QString message;
};

// Whether and where the bench's single-chip operations are logged, kept in
// the settings under "ProductionRecord". Off by default. The URL is kept
// without a password: libpq takes that from PGPASSWORD or ~/.pgpass.
struct BenchRecordSettings
{
    static constexpr char Group[] = "ProductionRecord";

    bool logOperations = false;
    QString url;
    // Empty: the host name.
    QString station;

    static BenchRecordSettings load(QSettings &settings);
    void save(QSettings &settings) const;
    // The station the rows name: the setting, or this PC's host name.
    QString stationOrHost() const;
    // The URL as the settings keep it: without its password (hadPassword
    // tells whether it held one); the text itself when it is no URL.
    static QString withoutPassword(const QString &url, bool *hadPassword);

    friend bool operator==(const BenchRecordSettings &, const BenchRecordSettings &) = default;
};

// Logs the bench's single-chip operations to the production record without
// ever holding up the caller: each row is written on a thread of its own
// (the record's connections on theirs), and written() tells afterwards, on
// the caller's thread, whether it reached the record, waits in the journal,
// or reached neither. Rows are written in the order they were given; a
// row that reaches the record takes what the journal holds for it along.
// Destroying the object waits for the rows under way, for a while only
// (a server that does not answer must not keep the program from closing).
class OperationRecord : public QObject
{
    Q_OBJECT

public:
    struct Target
    {
        RecordUrl url;
        QString station;
        // The journal for rows the record cannot take yet.
        QString journalPath;
    };

    static QString jobName(const QString &chip);
    // The row of a job the bench ran; nothing when nothing reached the box
    // (a choice cancelled, a request refused, no box at the port).
    // programmed: the image a PROGRAM sent, for its sums.
    static std::optional<BenchOperation> rowOf(const ChipJobOutcome &job, const QByteArray &programmed);
    // The command's name as the log and the record give it ("clear-wpo").
    static QString operationName(Operation operation);
    // The journal file in the program's data folder root (where the command
    // line keeps its own).
    static QString journalIn(const QString &dataRoot);

    explicit OperationRecord(QObject *parent = nullptr);
    ~OperationRecord() override;

    // Queues the row; returns at once.
    void log(const Target &target, const BenchOperation &operation);
    // Rows given and not yet told by written().
    int pending() const;
    // Waits up to milliseconds for every row given to be written; false
    // when some are still under way.
    bool waitForWritten(int milliseconds);

    // How long the destructor waits for rows under way.
    static constexpr int CloseWaitMs = 15000;

signals:
    // problem: why the row did not reach the record (empty when it did).
    void written(SqlRecord::Written where, const QString &problem, const BenchOperation &operation);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

Q_DECLARE_METATYPE(BenchOperation)
Q_DECLARE_METATYPE(SqlRecord::Written)
