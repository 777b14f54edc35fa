#include "production/filepairrecord.h"
#include "production/productionrecords.h"
#include "production/sqlproductionrecord.h"
#include "tests/support/recordpeek.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The one opener of both kinds of record, as the command line and the
// station use it: which kind it opens, the job's name in a shared record,
// and what it refuses before any box gets a byte.
class tst_ProductionRecords : public QObject
{
    Q_OBJECT

private slots:
    void opens_data();
    void opens();
};

void tst_ProductionRecords::opens_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("jobFile");
    QTest::addColumn<QString>("imageFile");
    QTest::addColumn<int>("width");
    // Empty: it opens.
    QTest::addColumn<QString>("problem");
    // The job's name the shared record holds.
    QTest::addColumn<QString>("recorded");

    QTest::newRow("files") << false << "" << "" << "image.bin" << 4 << "" << "";
    QTest::newRow("files: number too wide") << false << "" << "" << "image.bin" << 1 << "does not fit 1 bytes" << "";
    QTest::newRow("record named by --job") << true << "line A" << "job.json" << "image.bin" << 4 << "" << "line A";
    QTest::newRow("record named by the job file") << true << "" << "jobs/job.json" << "image.bin" << 4 << "" << "job";
    QTest::newRow("record named by the image") << true << "" << "" << "image.bin" << 4 << "" << "image.bin";
    QTest::newRow("record named by the command") << true << "" << "" << "" << 4 << "" << "program-TMS370C756A";
    QTest::newRow("record: number too wide") << true << "" << "" << "image.bin" << 1 << "does not fit 1 bytes" << "";
    QTest::newRow("record: image unreadable") << true << "" << "" << "missing.bin" << 4 << "missing.bin could not be read" << "";
}

void tst_ProductionRecords::opens()
{
    QFETCH(bool, shared);
    QFETCH(QString, jobName);
    QFETCH(QString, jobFile);
    QFETCH(QString, imageFile);
    QFETCH(int, width);
    QFETCH(QString, problem);
    QFETCH(QString, recorded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile image(dir.filePath(QStringLiteral("image.bin")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(512, '\x3C'));
    image.close();

    ProductionRecordRequest request;
    const QString url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("record.db"));
    if (shared) {
        request.record = url;
    } else {
        request.serialState = dir.filePath(QStringLiteral("serial.json"));
        request.logPath = dir.filePath(QStringLiteral("chips.log"));
    }
    request.serialStart = 300;
    request.station = QStringLiteral("bench 1");
    request.jobName = jobName;
    request.jobFile = jobFile.isEmpty() ? QString() : dir.filePath(jobFile);
    request.imageFile = imageFile.isEmpty() ? imageFile : dir.filePath(imageFile);
    request.job.chipName = QStringLiteral("TMS370C756A");
    request.job.imageSize = 512;
    request.job.serials = true;
    request.job.serial.offset = 0x1F0;
    request.job.serial.width = width;
    request.ports = 2;
    request.journalPath = dir.filePath(QStringLiteral("journal.db"));

    const OpenedProductionRecord opened = ProductionRecords::open(request);
    if (!problem.isEmpty()) {
        QVERIFY2(opened.problem && opened.problem->contains(problem), qPrintable(opened.problem.value_or(QStringLiteral("(opened)"))));
        QVERIFY(!opened.record);
        return;
    }
    QVERIFY2(!opened.problem, qPrintable(opened.problem.value_or(QString())));
    QVERIFY(opened.record);
    QCOMPARE(dynamic_cast<SqlProductionRecord *>(opened.record.get()) != nullptr, shared);
    QCOMPARE(dynamic_cast<FilePairRecord *>(opened.record.get()) != nullptr, !shared);
    QCOMPARE(opened.record->upcoming(2), (QList<quint64>{300, 301}));
    if (shared) {
        RecordPeek peek(*RecordUrl::parse(url, nullptr));
        QCOMPARE(peek.value(QStringLiteral("SELECT name FROM jobs")).toString(), recorded);
    }
}

QTEST_GUILESS_MAIN(tst_ProductionRecords)
#include "tst_productionrecords.moc"
