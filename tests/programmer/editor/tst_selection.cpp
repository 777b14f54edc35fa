/*
 * Checks how an anchor and a cursor position become a first position and a count. SetAnchor() or
 * StretchFrom() sets the fixed end, RangeAt() works out the range for the cursor it is given, and
 * Clear() drops the anchor.
 */
#include "editor/selection.h"

#include <QTest>

// The selection from its anchor to the cursor, whichever comes first.
class tst_Selection : public QObject
{
    Q_OBJECT

private slots:
    void rangeFromAnchorToCursor_data();
    void rangeFromAnchorToCursor();
    void stretchKeepsTheFirstAnchor();
};

void tst_Selection::rangeFromAnchorToCursor_data()
{
    QTest::addColumn<qint64>("anchor");
    QTest::addColumn<qint64>("cursor");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("count");
    // Positions count from 1, so 0 stands for no anchor, and the range is then the single byte at
    // the cursor.
    QTest::newRow("no anchor: the cursor's byte") << qint64(0) << qint64(7) << qint64(7) << qint64(1);
    QTest::newRow("no anchor, no cursor") << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("cursor after the anchor") << qint64(3) << qint64(10) << qint64(3) << qint64(8);
    // Both ends belong to the range in either direction: 10 - 3 + 1 = 8 bytes from position 3.
    QTest::newRow("cursor before the anchor") << qint64(10) << qint64(3) << qint64(3) << qint64(8);
    QTest::newRow("cursor on the anchor") << qint64(5) << qint64(5) << qint64(5) << qint64(1);
}

void tst_Selection::rangeFromAnchorToCursor()
{
    QFETCH(qint64, anchor);
    QFETCH(qint64, cursor);
    QFETCH(qint64, first);
    QFETCH(qint64, count);
    Selection selection;
    selection.SetAnchor(anchor);
    const Selection::Range range = selection.RangeAt(cursor);
    QCOMPARE(range.first, first);
    QCOMPARE(range.count, count);
    QCOMPARE(selection.IsActive(), anchor > 0);
    // An empty range has no first or last byte to look for, so this check is passed over.
    QVERIFY(count == 0 || (range.Contains(first) && range.Contains(first + count - 1)));
    QVERIFY(!range.Contains(first + count));
    QVERIFY(!range.Contains(first - 1));
}

void tst_Selection::stretchKeepsTheFirstAnchor()
{
    Selection selection;
    selection.StretchFrom(4);
    // The anchor set at 4 stays, so a longer stretch does not restart at each step; 4 to 9 makes 6
    // bytes.
    selection.StretchFrom(9);
    QCOMPARE(selection.Anchor(), 4LL);
    QCOMPARE(selection.RangeAt(9), (Selection::Range{4, 6}));
    selection.Clear();
    QVERIFY(!selection.IsActive());
    // Without the anchor, the same cursor gives just its own byte.
    QCOMPARE(selection.RangeAt(9), (Selection::Range{9, 1}));
}

QTEST_GUILESS_MAIN(tst_Selection)
#include "tst_selection.moc"
