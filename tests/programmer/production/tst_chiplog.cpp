/*
 * Checks the production log in both its forms, JSON lines and CSV, together with the image sums
 * that its entries carry. Most tests write entries to a file in a temporary folder and compare
 * what is then read back from it. In these tests the form follows from the ending of the file
 * name. Entry() supplies one fixed record, so expected lines can be spelled out to the byte.
 */
#include "production/chiplog.h"
#include "production/imagesums.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

class tst_ChipLog : public QObject
{
    Q_OBJECT

private slots:
    void sumsOfKnownImages_data();
    void sumsOfKnownImages();
    void jsonLinesAppendToEarlierRuns();
    void csvHeaderOnceAndQuotedFields();
    void eachLineIsOnDiskAtOnce();
    void unwritablePathIsToldAtOpen();
    void cutOffLastLineIsEnded_data();
    void cutOffLastLineIsEnded();
    void fullDeviceFailsTheLine();
};

namespace {

// With a message the entry counts as refused, without one as ok. The seconds carry more digits
// than the log keeps: 1.23456 is expected back as 1.235.
ChipLogEntry Entry(const QString &serial, const QString &message = QString())
{
    ChipLogEntry entry;
    entry.time = QStringLiteral("2026-01-02T03:04:05.006Z");
    entry.port = QStringLiteral("Comm1");
    entry.chip = QStringLiteral("TMS370C756A");
    entry.operation = QStringLiteral("program");
    entry.serial = serial;
    entry.crc32 = QStringLiteral("CBF43926");
    entry.sum16 = QStringLiteral("01DD");
    entry.result = message.isEmpty() ? QStringLiteral("ok") : QStringLiteral("refused");
    entry.seconds = 1.23456;
    entry.message = message;
    return entry;
}

// A file that cannot be opened reads as empty, so a missing log shows up as a failed comparison in
// the test that asked.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_ChipLog::sumsOfKnownImages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("crc");
    QTest::addColumn<QString>("sum");
    QTest::newRow("empty") << QByteArray() << "00000000" << "0000";
    // The digits' codes 0x31 to 0x39 add up to 477, which is 0x01DD; CBF43926 is the usual check
    // value of CRC-32 for this string.
    QTest::newRow("check string") << QByteArray("123456789") << "CBF43926" << "01DD";
    // 512 * 255 = 130560 = 0x1FE00, of which the low 16 bits are kept. The CRC is formatted by
    // hand here, so crc32Text() is held to upper case and eight digits.
    QTest::newRow("erased 512") << QByteArray(512, '\xFF') << QString::number(ImageSums::crc32(QByteArray(512, '\xFF')), 16).toUpper().rightJustified(8, QLatin1Char('0')) << "FE00";
    // 300 * 255 = 76500 = 0x12AD4, so the sum has to drop the leading 1. This row is about the
    // sum.
    QTest::newRow("sum wraps") << QByteArray(300, '\xFF') << ImageSums::crc32Text(QByteArray(300, '\xFF')) << "2AD4";
}

void tst_ChipLog::sumsOfKnownImages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, crc);
    QFETCH(QString, sum);
    QCOMPARE(ImageSums::crc32Text(bytes), crc);
    QCOMPARE(ImageSums::sum16Text(bytes), sum);
}

void tst_ChipLog::jsonLinesAppendToEarlierRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("{\"earlier\":true}\n");
    earlier.close();
    ChipLog log;
    QCOMPARE(log.open(path), std::nullopt);
    QVERIFY(log.write(Entry(QStringLiteral("1000"))));
    QVERIFY(log.write(Entry(QString(), QStringLiteral("verify: differs"))));
    const QList<QByteArray> lines = Read(path).split('\n');
    // Three lines that each end in a line feed split into four pieces, the last one empty.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("{\"earlier\":true}"));
    const QJsonObject first = QJsonDocument::fromJson(lines.at(1)).object();
    QCOMPARE(first.value(QStringLiteral("serial")).toString(), QStringLiteral("1000"));
    QCOMPARE(first.value(QStringLiteral("crc32")).toString(), QStringLiteral("CBF43926"));
    QCOMPARE(first.value(QStringLiteral("seconds")).toDouble(), 1.235);
    // A key that is absent also reads as an empty string, so this accepts both. The message, in
    // contrast, has to be left out altogether when there is none.
    QCOMPARE(first.value(QStringLiteral("backup")).toString(), QString());
    QVERIFY(!first.contains(QStringLiteral("message")));
    const QJsonObject second = QJsonDocument::fromJson(lines.at(2)).object();
    QCOMPARE(second.value(QStringLiteral("serial")).toString(), QString());
    QCOMPARE(second.value(QStringLiteral("message")).toString(), QStringLiteral("verify: differs"));
}

void tst_ChipLog::csvHeaderOnceAndQuotedFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.CSV"));
    // Each pass opens the same file with a new ChipLog: the second finds the header in place and
    // may only append. The upper-case ending has to select CSV as well.
    for (int run = 0; run < 2; ++run) {
        ChipLog log;
        QCOMPARE(log.open(path), std::nullopt);
        QVERIFY(log.write(Entry(QString::number(run), QStringLiteral("a \"quoted\", line"))));
    }
    // The empty field before the message is the one Entry() leaves unset. The message holds a
    // comma and quotes, so it is quoted as a whole and its inner quotes are doubled.
    QCOMPARE(Read(path), QByteArray(ChipLog::CsvHeader) + '\n'
                             + "2026-01-02T03:04:05.006Z,Comm1,TMS370C756A,program,0,CBF43926,01DD,refused,1.235,,\"a \"\"quoted\"\", line\"\n"
                             + "2026-01-02T03:04:05.006Z,Comm1,TMS370C756A,program,1,CBF43926,01DD,refused,1.235,,\"a \"\"quoted\"\", line\"\n");
}

// A second reader sees each line while the log is still open.
void tst_ChipLog::eachLineIsOnDiskAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    ChipLog log;
    QCOMPARE(log.open(path), std::nullopt);
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(log.write(Entry(QString::number(i))));
        // A line still held in a buffer would leave this count one short.
        QCOMPARE(Read(path).count('\n'), i);
    }
}

void tst_ChipLog::unwritablePathIsToldAtOpen()
{
    QTemporaryDir dir;
    ChipLog log;
    // open() returns the reason for a failure and nullopt for success; the missing folders have to
    // be reported, not created.
    QVERIFY(log.open(dir.filePath(QStringLiteral("no/such/folder/log.csv"))).has_value());
    QVERIFY(!log.isOpen());
}

// A run that ended in the middle of a line (a full disk, a crash) left it
// without its line end: the next line starts on a line of its own.
void tst_ChipLog::cutOffLastLineIsEnded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("added");
    // The built lines include their line end, so before plus added is the whole file, byte for
    // byte.
    const QByteArray line = ChipLog::jsonLine(Entry(QStringLiteral("7")));
    const QByteArray csv = ChipLog::csvLine(Entry(QStringLiteral("7")));
    const QByteArray header = QByteArray(ChipLog::CsvHeader) + '\n';
    QTest::newRow("whole lines") << "log.jsonl" << QByteArray("{\"serial\": \"6\"}\n") << line;
    QTest::newRow("cut off line") << "log.jsonl" << QByteArray("{\"serial\": \"6\", \"res") << '\n' + line;
    // The smallest file that can lack a line end: its last byte is also its first.
    QTest::newRow("one byte, no line end") << "log.jsonl" << QByteArray("{") << '\n' + line;
    QTest::newRow("new csv") << "log.csv" << QByteArray() << header + csv;
    QTest::newRow("csv cut off") << "log.csv" << header + "2026-01-02,Co" << '\n' + csv;
    // A line ending in \r\n still ends in \n, so it counts as whole and no extra line end may be
    // added.
    QTest::newRow("windows line end") << "log.csv" << header + "x\r\n" << csv;
}

void tst_ChipLog::cutOffLastLineIsEnded()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, added);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // With nothing to put in, the file is not created at all, so the "new csv" row starts from a
    // missing file.
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    ChipLog log;
    QCOMPARE(log.open(path), std::nullopt);
    QVERIFY(log.write(Entry(QStringLiteral("7"))));
    QCOMPARE(Read(path), before + added);
    QVERIFY(!log.failure());
}

// A line the disk does not take is a failure that stays, with the system's
// reason: the run hands out no further number after it.
void tst_ChipLog::fullDeviceFailsTheLine()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device that is always full");
    ChipLog log;
    // This device opens like any other and refuses only the writes, with ENOSPC, so the failure
    // must surface in write().
    QCOMPARE(log.open(QStringLiteral("/dev/full")), std::nullopt);
    QVERIFY(!log.failure());
    QVERIFY(!log.write(Entry(QStringLiteral("7"))));
    QCOMPARE(log.failure(), std::optional<QString>(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    QCOMPARE(log.errorString(), *log.failure());
}

QTEST_GUILESS_MAIN(tst_ChipLog)
#include "tst_chiplog.moc"
