/*
 * Checks which bytes a checksum covers, how that range is described, and which offset is suggested
 * for storing the result. A selection comes in as a position counted from 1 with a byte count,
 * while ranges and suggestions are offsets counted from 0. Both tests are table-driven and use a
 * document of 512 bytes.
 */
#include "editor/core/checksumrange.h"

#include <QTest>

// What the checksum dialog sums and where it offers to write the result:
// never an offset it would refuse.
class tst_ChecksumRange : public QObject
{
    Q_OBJECT

private slots:
    void range_data();
    void range();
    void suggestedOffset_data();
    void suggestedOffset();
};

void tst_ChecksumRange::range_data()
{
    QTest::addColumn<bool>("hasSelection");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    // The position and count passed in are ignored when there is no selection.
    QTest::newRow("no selection") << false << qint64(5) << qint64(1) << qint64(0) << qint64(512)
                                  << "the whole document: 512 bytes" << "the whole document: 512 bytes";
    // A single selected byte counts as no selection, so the range is the whole document.
    QTest::newRow("one byte selected") << true << qint64(5) << qint64(1) << qint64(0) << qint64(512)
                                       << "the whole document: 512 bytes" << "the whole document: 512 bytes";
    // Position 17 is offset 16, and 16 bytes from there end at 16 + 16 - 1 = 31, or 1Fh.
    QTest::newRow("a selection") << true << qint64(17) << qint64(16) << qint64(16) << qint64(16)
                                 << "the selection: offsets 10h to 1Fh (16 bytes)"
                                 << "the selection: offsets 16 to 31 (16 bytes)";
}

void tst_ChecksumRange::range()
{
    QFETCH(bool, hasSelection);
    QFETCH(qint64, first);
    QFETCH(qint64, count);
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    const ChecksumRange range = ChecksumRange::Of(hasSelection, {first, count}, 512);
    QCOMPARE(range.offset, offset);
    QCOMPARE(range.length, length);
    QCOMPARE(range.Description(true), hex);
    QCOMPARE(range.Description(false), decimal);
}

void tst_ChecksumRange::suggestedOffset_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("resultBytes");
    QTest::addColumn<qint64>("suggested"); // -1 for none
    // The range ends before offset 510, and two bytes from there just fill the document up to 512.
    QTest::newRow("just past the range") << qint64(0) << qint64(510) << qint64(2) << qint64(510);
    // The range reaches the end, 4 + 508 = 512, but the four bytes before it hold the result, from
    // offset 4 - 4 = 0.
    QTest::newRow("just before, where past does not fit") << qint64(4) << qint64(508) << qint64(4) << qint64(0);
    QTest::newRow("the whole document: none") << qint64(0) << qint64(512) << qint64(2) << qint64(-1);
    // One byte is free on each side, offset 0 and offset 511, and a result of two bytes is not
    // split.
    QTest::newRow("too little room either side") << qint64(1) << qint64(510) << qint64(2) << qint64(-1);
}

void tst_ChecksumRange::suggestedOffset()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(qint64, resultBytes);
    QFETCH(qint64, suggested);
    const ChecksumRange range{offset, length, true};
    // An absent suggestion becomes -1, which cannot be mistaken for an offset.
    QCOMPARE(range.SuggestedResultOffset(resultBytes, 512).value_or(-1), suggested);
}

QTEST_GUILESS_MAIN(tst_ChecksumRange)
#include "tst_checksumrange.moc"
