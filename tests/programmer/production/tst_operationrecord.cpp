/*
 * Checks how operations done at the bench end up as rows in a shared SQL record, here an SQLite
 * file, and what becomes of a row that cannot get there. Each test logs through OperationRecord,
 * waits for its written signal and then looks into the database with a RecordPeek. The signal's
 * first value tells the row's fate: in the record, waiting in the local journal, or lost. The
 * tests compare that report with what the tables and the journal really hold.
 */
#include "production/imagesums.h"
#include "production/operationrecord.h"
#include "tests/support/recordpeek.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_OperationRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneRowPerOperation_data();
    void oneRowPerOperation();
    void unreachableRecordKeepsTheRowInTheJournal();
    void jobOfAnotherKindIsNotWrittenTo();

private:
    OperationRecord::Target target(const QString &recordPath) const;
    // Logs the operation and waits for its report.
    QList<QVariant> logged(OperationRecord &record, const OperationRecord::Target &to, const BenchOperation &operation);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again for each data row, so every run starts
// with an empty folder, without record or journal. Replacing the pointer deletes the previous
// folder.
void tst_OperationRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// The journal stays in the test's own folder wherever the record lies, so it can be written while
// the record is out of reach. The parsed URL is used unchecked: recordPath must give a valid one.
OperationRecord::Target tst_OperationRecord::target(const QString &recordPath) const
{
    OperationRecord::Target to;
    to.url = *RecordUrl::parse(QStringLiteral("sqlite:") + recordPath, nullptr);
    to.station = QStringLiteral("bench-pc");
    to.journalPath = OperationRecord::journalIn(m_dir->path());
    return to;
}

// The spy is connected before log() is called, so the report cannot slip by. An empty list means
// that no report came within 20 seconds; otherwise it holds the signal's three values.
QList<QVariant> tst_OperationRecord::logged(OperationRecord &record, const OperationRecord::Target &to, const BenchOperation &operation)
{
    QSignalSpy spy(&record, &OperationRecord::written);
    record.log(to, operation);
    if (!spy.wait(20000))
        return {};
    return spy.takeFirst();
}

void tst_OperationRecord::oneRowPerOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("message");
    // 8 + 248 bytes make an image of 256.
    const QByteArray image = QByteArray::fromHex("0102030405060708") + QByteArray(248, char(0xA5));
    QTest::newRow("read ok") << "read" << "ok" << image << "";
    QTest::newRow("program ok") << "program" << "ok" << image << "";
    QTest::newRow("program failed") << "program" << "failed" << image << "the box did not answer";
    // Rows with an empty image stand for operations that have no data to sum; their checksum
    // columns are expected to be empty.
    QTest::newRow("verify failed") << "verify" << "failed" << QByteArray() << "Verify ERROR";
    QTest::newRow("clear-wpo ok") << "clear-wpo" << "ok" << QByteArray() << "";
    QTest::newRow("erase ok") << "erase" << "ok" << QByteArray() << "";
}

// Each operation is one row of job "bench/<chip>", with what the
// production log would say of it.
void tst_OperationRecord::oneRowPerOperation()
{
    QFETCH(QString, operation);
    QFETCH(QString, result);
    QFETCH(QByteArray, image);
    QFETCH(QString, message);
    // Neither the database file nor its tables exist yet: the first logged operation has to create
    // them.
    const OperationRecord::Target to = target(m_dir->filePath(QStringLiteral("record.db")));
    OperationRecord record;
    BenchOperation done{QStringLiteral("TMS370C756A"), QStringLiteral("COM3"), operation, result, image, 2.25, message};
    const QList<QVariant> report = logged(record, to, done);
    QCOMPARE(report.size(), 3);
    QCOMPARE(report.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Record);
    QCOMPARE(report.at(1).toString(), QString());
    // By the time the report is delivered, the operation must no longer count as pending.
    QCOMPARE(record.pending(), 0);
    // A second one on the same chip goes to the same job.
    QCOMPARE(logged(record, to, done).at(0).value<SqlRecord::Written>(), SqlRecord::Written::Record);

    RecordPeek peek(to.url);
    // A single row here shows that the second operation reused the job and did not add another.
    // The image hash and the serial layout stay empty, which marks the job as the bench's own.
    QCOMPARE(peek.rows(QStringLiteral("SELECT name, chip, image_sha256, serial FROM jobs")),
             (QList<QVariantList>{{QStringLiteral("bench/TMS370C756A"), QStringLiteral("TMS370C756A"), QString(), QString()}}));
    // COALESCE turns NULL into an empty text for the columns that may be unset. The serial number
    // is selected bare, because the test wants to see that it is NULL.
    const QList<QVariantList> rows = peek.rows(QStringLiteral("SELECT j.name, c.station, c.port, c.round, c.serial, c.operation, c.result, "
                                                              "COALESCE(c.crc32, ''), COALESCE(c.sum16, ''), c.seconds, COALESCE(c.message, '') "
                                                              "FROM chips c JOIN jobs j ON j.id = c.job_id"));
    QCOMPARE(rows.size(), 2);
    const QVariantList &row = rows.first();
    QCOMPARE(row.at(0).toString(), QStringLiteral("bench/TMS370C756A"));
    QCOMPARE(row.at(1).toString(), QStringLiteral("bench-pc"));
    QCOMPARE(row.at(2).toString(), QStringLiteral("COM3"));
    QCOMPARE(row.at(3).toInt(), 1);
    QVERIFY(row.at(4).isNull());
    QCOMPARE(row.at(5).toString(), operation);
    QCOMPARE(row.at(6).toString(), result);
    QCOMPARE(row.at(7).toString(), image.isEmpty() ? QString() : ImageSums::crc32Text(image));
    QCOMPARE(row.at(8).toString(), image.isEmpty() ? QString() : ImageSums::sum16Text(image));
    QCOMPARE(row.at(9).toDouble(), 2.25);
    QCOMPARE(row.at(10).toString(), message);
}

// The record's folder is not there (a share not mounted): the row waits in
// the journal, told as such; the next row that reaches the record takes it
// along, once, and the job is made for it.
void tst_OperationRecord::unreachableRecordKeepsTheRowInTheJournal()
{
    const QString folder = m_dir->filePath(QStringLiteral("share"));
    // SQLite can create a missing file but not a missing folder, so this record cannot be opened
    // until the folder is made further down.
    const OperationRecord::Target to = target(folder + QStringLiteral("/record.db"));
    OperationRecord record;
    const BenchOperation first{QStringLiteral("TMS370C756A"), QStringLiteral("COM3"), QStringLiteral("read"), QStringLiteral("ok"), QByteArray(16, 'x'), 1.0, QString()};
    const QList<QVariant> report = logged(record, to, first);
    QCOMPARE(report.size(), 3);
    QCOMPARE(report.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Journal);
    // The reason has to name the record that was not reached.
    QVERIFY2(report.at(1).toString().contains(to.url.display()), qPrintable(report.at(1).toString()));
    QVERIFY(QFileInfo::exists(to.journalPath));

    // From here on the record can be reached, and the next operation should carry the waiting one
    // with it.
    QVERIFY(QDir().mkpath(folder));
    BenchOperation second = first;
    second.operation = QStringLiteral("verify");
    QCOMPARE(logged(record, to, second).at(0).value<SqlRecord::Written>(), SqlRecord::Written::Record);
    RecordPeek peek(to.url);
    // Sorted by name, so the check does not depend on which of the two rows was written first.
    QCOMPARE(peek.rows(QStringLiteral("SELECT operation FROM chips ORDER BY operation")),
             (QList<QVariantList>{{QStringLiteral("read")}, {QStringLiteral("verify")}}));

    // Synced once: nothing is left to send, however often it is asked.
    SqlRecord again(to.url, to.station, to.journalPath);
    // This SqlRecord has the same station and journal as the logging before it, so it would find
    // any row left behind. A second sending would show as a third row in the count below.
    QCOMPARE(again.journalPending(), 0);
    QCOMPARE(again.sync().written, 0);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 2);
}

// A production job of that name with an image is not the bench's: its row
// goes nowhere, and the report says so (never into the journal, where it
// would wait for good).
void tst_OperationRecord::jobOfAnotherKindIsNotWrittenTo()
{
    const OperationRecord::Target to = target(m_dir->filePath(QStringLiteral("record.db")));
    {
        // The block closes this record before the bench opens the same database. Its journal is a
        // separate file, so the bench's journal can only hold what the bench put there.
        SqlRecord production(to.url, QStringLiteral("line-1"), m_dir->filePath(QStringLiteral("other-journal.db")));
        RecordJob job;
        // The name is the one the bench would use for this chip. Only the image hash sets the two
        // jobs apart, and that is enough to refuse the row.
        job.name = OperationRecord::jobName(QStringLiteral("TMS370C756A"));
        job.chip = QStringLiteral("TMS370C756A");
        job.imageSha256 = QStringLiteral("ab12");
        QCOMPARE(production.openJob(job, nullptr, nullptr), std::nullopt);
    }
    OperationRecord record;
    const BenchOperation done{QStringLiteral("TMS370C756A"), QStringLiteral("COM3"), QStringLiteral("erase"), QStringLiteral("ok"), QByteArray(), 1.0, QString()};
    const QList<QVariant> report = logged(record, to, done);
    QCOMPARE(report.size(), 3);
    // The record can be reached here, so waiting would not help: the conflict would still be there
    // at the next try.
    QCOMPARE(report.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Lost);
    QVERIFY2(report.at(1).toString().contains(QLatin1String("image SHA-256")), qPrintable(report.at(1).toString()));
    SqlRecord again(to.url, to.station, to.journalPath);
    // Together with the row count below, this shows that the row is in neither place.
    QCOMPARE(again.journalPending(), 0);
    RecordPeek peek(to.url);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), 0);
}

QTEST_GUILESS_MAIN(tst_OperationRecord)
#include "tst_operationrecord.moc"
