/*
 * Checks the 8-bit and 16-bit sums, the CRC-16 and the CRC-32 against known values and against
 * each other's ways of getting there: in pieces, after changes, and from a file. Checksums keeps
 * its state between calls, so a change can be applied to an earlier result, and a full computation
 * over the changed bytes serves as the reference. The random data comes from a fixed seed, so a
 * failure can be repeated.
 */
#include "editor/core/checksums.h"
#include "checksum/crc.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The sums and CRCs: the catalogue's check values, and the same results from
// the update after a change as from reading everything again.
class tst_Checksums : public QObject
{
    Q_OBJECT

private slots:
    void knownValues_data();
    void knownValues();
    void blockwiseEqualsWhole();
    void changesEqualRecompute_data();
    void changesEqualRecompute();
    void computeFromFileWithProgress();
};

void tst_Checksums::knownValues_data()
{
    // In the sum and CRC-16 columns -1 means not checked; in the CRC-32 column 0 does.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sum8");
    QTest::addColumn<int>("sum16");
    QTest::addColumn<int>("crc16");
    QTest::addColumn<quint32>("crc32");
    // The character codes 31h to 39h add up to 477, or 1DDh; the 8-bit sum keeps the low byte,
    // DDh.
    QTest::newRow("check string") << QByteArray("123456789") << 0xDD << 0x01DD << 0x29B1 << 0xCBF43926u;
    // With no bytes to read, the CRC-16 stays at its starting value FFFFh.
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 0xFFFF << 0x00000000u;
    QTest::newRow("one zero") << QByteArray(1, '\0') << 0 << 0 << 0xE1F0 << 0xD202EF8Du;
    // 300 * 255 = 76500 passes both limits: it leaves 212 in 8 bits and 10964 in 16.
    QTest::newRow("sums wrap") << QByteArray(300, '\xFF') << (300 * 255) % 256 << (300 * 255) % 65536 << -1 << 0u;
    QTest::newRow("quick fox") << QByteArray("The quick brown fox jumps over the lazy dog") << -1 << -1 << 0x8FDD
                               << 0x414FA339u;
}

void tst_Checksums::knownValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sum8);
    QFETCH(int, sum16);
    QFETCH(int, crc16);
    QFETCH(quint32, crc32);
    Checksums checksums;
    checksums.ComputeBytes(bytes);
    const Checksums::Values values = checksums.Current();
    if (sum8 >= 0)
        QCOMPARE(int(values.sum8), sum8);
    if (sum16 >= 0)
        QCOMPARE(int(values.sum16), sum16);
    if (crc16 >= 0)
        QCOMPARE(int(values.crc16), crc16);
    if (crc32 != 0)
        QCOMPARE(values.crc32, crc32);
}

// Eight bytes at a time and one at a time give the same CRC, for every
// length and every split into two pieces.
void tst_Checksums::blockwiseEqualsWhole()
{
    QByteArray bytes(40, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    for (const Crc::Model &model : {Crc::Ccitt16False, Crc::Crc32}) {
        const Crc crc(model);
        // Lengths 0 to 40 take in whole groups of eight as well as each possible remainder.
        for (qsizetype length = 0; length <= bytes.size(); ++length) {
            const QByteArrayView whole = QByteArrayView(bytes).first(length);
            // Begin and Add give the running state, and Value turns it into the CRC; the state has
            // to be passed on as it is, with Value applied once at the end.
            quint32 single = crc.Begin();
            for (const char byte : whole)
                single = crc.Add(single, QByteArrayView(&byte, 1));
            QCOMPARE(crc.Of(whole), crc.Value(single));
            // The splits at 0 and at length make one piece empty, which must leave the state as it
            // was.
            for (qsizetype split = 0; split <= length; ++split)
                QCOMPARE(crc.Value(crc.Add(crc.Add(crc.Begin(), whole.first(split)), whole.sliced(split))),
                         crc.Of(whole));
        }
    }
}

void tst_Checksums::changesEqualRecompute_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("longest");
    QTest::newRow("one byte document") << 1LL << 20 << 1;
    QTest::newRow("single bytes") << 5000LL << 300 << 1;
    QTest::newRow("runs") << 5000LL << 100 << 64;
    QTest::newRow("large runs") << 200000LL << 20 << 70000;
}

// Random changes, each followed by a comparison with a full recompute.
void tst_Checksums::changesEqualRecompute()
{
    QFETCH(qint64, length);
    QFETCH(int, changes);
    QFETCH(int, longest);
    QRandomGenerator random(11);
    QByteArray document(qsizetype(length), Qt::Uninitialized);
    for (char &byte : document)
        byte = char(random.generate());
    Checksums kept;
    kept.ComputeBytes(document);
    for (int change = 0; change < changes; ++change) {
        // bounded leaves out its upper limit, so count runs from 1 to the smaller of longest and
        // length; a document of one byte always gives count 1 and offset 0.
        const qint64 count = 1 + random.bounded(qint64(std::min<qint64>(longest, length)));
        const qint64 offset = random.bounded(length - count + 1);
        // The old bytes have to be copied before the replacement, because Change needs both
        // versions.
        const QByteArray before = document.mid(offset, count);
        QByteArray after(count, Qt::Uninitialized);
        for (char &byte : after)
            byte = char(random.generate());
        document.replace(offset, count, after);
        // Change takes a position counted from 1, so offset 0 becomes 1. The same object is
        // carried through the whole loop, so an error in one update would show up in the
        // comparison that follows it.
        kept.Change(offset + 1, before, after);
        Checksums fresh;
        fresh.ComputeBytes(document);
        QCOMPARE(kept.Current(), fresh.Current());
    }
}

void tst_Checksums::computeFromFileWithProgress()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    // Five bytes more than a block make the file take two reads, the second one short.
    QByteArray bytes(qsizetype(Checksums::BlockBytes + 5), '\x5A');
    bytes[3] = '\x01';
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    Checksums expected;
    expected.ComputeBytes(bytes);
    Checksums checksums;
    QList<qint64> seen;
    QVERIFY(checksums.ComputeFile(path, [&seen](qint64 done, qint64) {
        seen.append(done);
        return true;
    }));
    // Progress is reported after each block with the bytes done so far, and the last report equals
    // the file's size.
    QCOMPARE(seen, (QList<qint64>{Checksums::BlockBytes, bytes.size()}));
    QCOMPARE(checksums.Current(), expected.Current());
    QCOMPARE(checksums.Length(), bytes.size());
    // A callback that returns false stops the computation, and the valid result from before is not
    // kept.
    QVERIFY(!checksums.ComputeFile(path, [](qint64, qint64) { return false; }));
    QVERIFY(!checksums.IsValid());
    QVERIFY(!checksums.ComputeFile(dir.filePath(QStringLiteral("missing.bin"))));
}

QTEST_GUILESS_MAIN(tst_Checksums)
#include "tst_checksums.moc"
