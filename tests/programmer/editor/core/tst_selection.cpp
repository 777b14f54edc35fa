/*
 * Checks how a Selection turns an anchor and a cursor into a range of bytes. The anchor is stored
 * in the object, while the cursor is passed to RangeAt() by the caller, so the same selection
 * gives another range for another cursor. Positions count from 1, and an anchor of 0 means that no
 * selection is active. Both ends belong to the range, whichever comes first.
 */
#include "editor/core/selection.h"

#include <QTest>

// Lets a Range travel in a QVariant, which the data table's column and QFETCH need.
Q_DECLARE_METATYPE(Selection::Range)

// The selection from its anchor to the cursor, whichever comes first.
class tst_Selection : public QObject
{
    Q_OBJECT

private slots:
    void rangeFromAnchorToCursor_data();
    void rangeFromAnchorToCursor();
    void stretchKeepsTheFirstAnchor();
    void jump_data();
    void jump();
};

void tst_Selection::rangeFromAnchorToCursor_data()
{
    QTest::addColumn<qint64>("anchor");
    QTest::addColumn<qint64>("cursor");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("count");
    QTest::newRow("no anchor: the cursor's byte") << qint64(0) << qint64(7) << qint64(7) << qint64(1);
    QTest::newRow("no anchor, no cursor") << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // Both ends count: 3 to 10 is 10 - 3 + 1 = 8 bytes.
    QTest::newRow("cursor after the anchor") << qint64(3) << qint64(10) << qint64(3) << qint64(8);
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
    // An empty range has no first or last byte to look for, but the two checks below hold for it
    // as well.
    QVERIFY(count == 0 || (range.Contains(first) && range.Contains(first + count - 1)));
    QVERIFY(!range.Contains(first + count));
    QVERIFY(!range.Contains(first - 1));
}

void tst_Selection::stretchKeepsTheFirstAnchor()
{
    Selection selection;
    selection.StretchFrom(4);
    // The second call must not move the anchor, so 4 to 9 gives six bytes.
    selection.StretchFrom(9);
    QCOMPARE(selection.Anchor(), 4LL);
    QCOMPARE(selection.RangeAt(9), (Selection::Range{4, 6}));
    selection.Clear();
    QVERIFY(!selection.IsActive());
    QCOMPARE(selection.RangeAt(9), (Selection::Range{9, 1}));
}

void tst_Selection::jump_data()
{
    QTest::addColumn<qint64>("anchor");
    QTest::addColumn<qint64>("cursor");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<Selection::Range>("range");
    QTest::newRow("a selection ends") << qint64(15) << qint64(36) << false << qint64(257) << Selection::Range{257, 1};
    QTest::newRow("no selection, none made") << qint64(0) << qint64(36) << false << qint64(257) << Selection::Range{257, 1};
    // The old anchor stays and the cursor lands on 257: 257 - 15 + 1 = 243 bytes.
    QTest::newRow("Shift stretches a selection") << qint64(15) << qint64(36) << true << qint64(257)
                                                 << Selection::Range{15, 243};
    // Position 36, where the cursor stood before the jump, becomes the anchor; 20 to 36 is 17
    // bytes.
    QTest::newRow("Shift starts one at the cursor") << qint64(0) << qint64(36) << true << qint64(20)
                                                    << Selection::Range{20, 17};
}

void tst_Selection::jump()
{
    QFETCH(qint64, anchor);
    QFETCH(qint64, cursor);
    QFETCH(bool, stretch);
    QFETCH(qint64, target);
    QFETCH(Selection::Range, range);
    Selection selection;
    selection.SetAnchor(anchor);
    // Jump() gets the cursor's old position; the target comes in afterwards through RangeAt().
    selection.Jump(cursor, stretch);
    QCOMPARE(selection.RangeAt(target), range);
}

QTEST_GUILESS_MAIN(tst_Selection)
#include "tst_selection.moc"
