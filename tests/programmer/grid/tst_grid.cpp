/*
 * Drives a real grid on a small surface with keys, mouse clicks and direct calls, and checks the
 * events it emits, the cell it ends on and the pixels it draws. Page ties together a surface, a
 * highlight, a grid and a RecordingOwner, which refills the grid when it asks for another page. A
 * test usually opens data of some length, which also empties the log, then does one thing and
 * compares the log. In the log "L" is a cell left, "E" a cell entered, and "> " marks what
 * happened inside a request.
 */
#include "grid/grid.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"
#include "tests/programmer/grid/recordingowner.h"

#include <QPainter>
#include <QtTest>

namespace {

// Cells of 24 x 16 pixels, with a few pixels to spare right and below.
constexpr QSize SurfaceSize(16 * 24 + 6, 20 * 16 + 5);

QPoint centreOf(int row, int col)
{
    // The column gives x and the row gives y, the reverse of the argument order.
    return {col * 24 + 12, row * 16 + 8};
}

// A grid on its surface, owned by a recording owner.
struct Page
{
    GridSurface surface;
    GridHighlight *highlight = new GridHighlight(&surface);
    Grid grid;
    RecordingOwner owner{grid};

    Page()
    {
        surface.resize(SurfaceSize);
        grid.InitializeGrid(&surface, highlight);
    }

    // Empties the log at the end, so that a test sees neither the fill nor the events of selecting
    // its start cell.
    void open(qint64 length, qint64 pagePointer, int row, int col)
    {
        owner.open(length, pagePointer);
        grid.SelectCell(row, col);
        owner.takeLog();
    }

    // Returns false if the window never becomes active; otherwise both the surface and the grid
    // must agree that they have the focus.
    bool focus()
    {
        surface.show();
        surface.activateWindow();
        if (!QTest::qWaitForWindowActive(&surface))
            return false;
        surface.setFocus();
        return surface.hasFocus() && grid.HasFocus();
    }
};

bool isRequest(const QString &event)
{
    // The names as RecordingOwner logs them, without the "> " mark, so only requests made at the
    // outer level match.
    static const QStringList requests{"NextRow", "PrevRow", "NextPage", "PrevPage", "BOF", "EOF"};
    return requests.contains(event);
}

} // namespace

class tst_Grid : public QObject
{
    Q_OBJECT

private slots:
    void scrolledPageDrawsAsAFreshOne_data();
    void scrolledPageDrawsAsAFreshOne();
    void keyTable_data();
    void keyTable();
    void requestMovementsLeaveOnceAndEnterOnce();
    void selectCellThenDownLeavesTheSelectedCell();
    void resetEntersTheFirstCell();
    void refreshClamps_data();
    void refreshClamps();
    void mouseDown_data();
    void mouseDown();
    void values();
    void writingRowsEmptiesTheTextsButKeepsTheDrawing();
    void highlightInvertsWithFocusAndMasksWithout();
};

void tst_Grid::keyTable_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");
    QTest::addColumn<qint64>("endPointer");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // Takes the start state, the key, the expected log and the end state in the order of the
    // columns above.
    auto row = [](const char *name, qint64 length, qint64 pointer, int r, int c, int key, int mods,
                  bool focused, QStringList events, int endRow, int endCol, qint64 endPointer) {
        QTest::newRow(name) << length << pointer << r << c << key << mods << focused << events
                            << endRow << endCol << endPointer;
    };

    row("Down inside the page", 1000, 1, 5, 3, Qt::Key_Down, none, true,
        {"L 5,3", "E 6,3"}, 6, 3, 1);
    // The usual order for a move that needs another page: leave the cell, ask, let the owner
    // refill, enter. The cell stays 19,3 while the page start goes from 1 to 17.
    row("Down on the last row scrolls", 1000, 1, 19, 3, Qt::Key_Down, none, true,
        {"L 19,3", "NextRow", "> fill 17", "E 19,3"}, 19, 3, 17);
    // On page 17 the last row starts at 17 + 19 * 16 = 321 and holds that one item. The refill
    // therefore moves the cell from column 5 to 0 and enters it, and the key's own move enters it
    // once more.
    row("Down on the last row, one more item", 321, 1, 19, 5, Qt::Key_Down, none, true,
        {"L 19,5", "NextRow", "> fill 17", "> E 19,0", "E 19,0"}, 19, 0, 17);
    // When no item follows, the cell is not even left and no request is made.
    row("Down on the last row, no more data", 320, 1, 19, 3, Qt::Key_Down, none, true,
        {}, 19, 3, 1);
    // Row 18 holds items 289 to 300, columns 0 to 11. Column 14 has no data there, so the cell
    // stays and does not slide to column 11.
    row("Down into a short last row", 300, 1, 17, 14, Qt::Key_Down, none, true, {}, 17, 14, 1);
    row("Up inside the page", 1000, 1, 5, 3, Qt::Key_Up, none, true, {"L 5,3", "E 4,3"}, 4, 3, 1);
    row("Up on row 0 scrolls back", 1000, 17, 0, 3, Qt::Key_Up, none, true,
        {"L 0,3", "PrevRow", "> fill 1", "E 0,3"}, 0, 3, 1);
    row("Up on row 0 of the first page", 1000, 1, 0, 3, Qt::Key_Up, none, true, {}, 0, 3, 1);
    row("Right inside a row", 1000, 1, 5, 3, Qt::Key_Right, none, true,
        {"L 5,3", "E 5,4"}, 5, 4, 1);
    row("Right at the end of a row", 1000, 1, 5, 15, Qt::Key_Right, none, true,
        {"L 5,15", "E 6,0"}, 6, 0, 1);
    // Right wraps to column 0 of the row that has just come in, so the entered cell differs from
    // the one left.
    row("Right on the last cell scrolls", 1000, 1, 19, 15, Qt::Key_Right, none, true,
        {"L 19,15", "NextRow", "> fill 17", "E 19,0"}, 19, 0, 17);
    row("Right on the last cell, one more item", 321, 1, 19, 15, Qt::Key_Right, none, true,
        {"L 19,15", "NextRow", "> fill 17", "> E 19,0", "E 19,0"}, 19, 0, 17);
    row("Right on the last cell, no more data", 320, 1, 19, 15, Qt::Key_Right, none, true,
        {}, 19, 15, 1);
    row("Left inside a row", 1000, 1, 5, 3, Qt::Key_Left, none, true, {"L 5,3", "E 5,2"}, 5, 2, 1);
    row("Left at the start of a row", 1000, 1, 5, 0, Qt::Key_Left, none, true,
        {"L 5,0", "E 4,15"}, 4, 15, 1);
    // The mirror case: after scrolling back, the item before position 17 is at the end of row 0.
    row("Left on the first cell scrolls back", 1000, 17, 0, 0, Qt::Key_Left, none, true,
        {"L 0,0", "PrevRow", "> fill 1", "E 0,15"}, 0, 15, 1);
    row("Left on the first cell of the data", 1000, 1, 0, 0, Qt::Key_Left, none, true,
        {}, 0, 0, 1);
    row("Ctrl+PageDown", 1000, 1, 5, 3, Qt::Key_PageDown, ctrl, true,
        {"L 5,3", "E 19,3"}, 19, 3, 1);
    // The last row of this page ends at column 11, so column 14 cannot be reached and nothing
    // happens.
    row("Ctrl+PageDown on a short page", 300, 1, 2, 14, Qt::Key_PageDown, ctrl, true,
        {}, 2, 14, 1);
    row("PageDown", 1000, 1, 5, 3, Qt::Key_PageDown, none, true,
        {"L 5,3", "NextPage", "> fill 321", "E 5,3"}, 5, 3, 321);
    // 512 - 320 = 192 items make 12 rows, so row 19 does not exist on the new page and the cell
    // goes to row 11 in the same column.
    row("PageDown onto a short last page", 512, 1, 19, 3, Qt::Key_PageDown, none, true,
        {"L 19,3", "NextPage", "> fill 321", "> E 11,3", "E 11,3"}, 11, 3, 321);
    // Without focus the page stays, yet the cell is still left and entered again.
    row("PageDown without focus raises no request", 1000, 1, 5, 3, Qt::Key_PageDown, none, false,
        {"L 5,3", "E 5,3"}, 5, 3, 1);
    row("Ctrl+PageUp", 1000, 1, 5, 3, Qt::Key_PageUp, ctrl, true, {"L 5,3", "E 0,3"}, 0, 3, 1);
    row("PageUp", 1000, 321, 5, 3, Qt::Key_PageUp, none, true,
        {"L 5,3", "PrevPage", "> fill 1", "E 5,3"}, 5, 3, 1);
    // The request is made even on the first page; the owner then does nothing, so no fill is
    // logged.
    row("PageUp on the first page", 1000, 1, 5, 3, Qt::Key_PageUp, none, true,
        {"L 5,3", "PrevPage", "E 5,3"}, 5, 3, 1);
    row("Ctrl+Home", 1000, 321, 5, 3, Qt::Key_Home, ctrl, true,
        {"L 5,3", "BOF", "> fill 1", "E 0,0"}, 0, 0, 1);
    row("Home", 1000, 1, 5, 3, Qt::Key_Home, none, true, {"L 5,3", "E 5,0"}, 5, 0, 1);
    // Item 1000 is 1000 - 689 = 311 places into the last page, and 311 = 19 * 16 + 7. The cell is
    // entered only inside the refill, with no second entry after it.
    row("Ctrl+End", 1000, 1, 5, 3, Qt::Key_End, ctrl, true,
        {"L 5,3", "EOF", "> fill 689", "> E 19,7"}, 19, 7, 689);
    // With no partial row at the end the page has 19 rows, and the last item is at 18,15.
    row("Ctrl+End, length a multiple of 16", 512, 1, 5, 3, Qt::Key_End, ctrl, true,
        {"L 5,3", "EOF", "> fill 209", "> E 18,15"}, 18, 15, 209);
    // The page start does not change, yet the owner refills. This time the entry follows the
    // request and is not part of it.
    row("Ctrl+End on the last page already", 512, 209, 3, 4, Qt::Key_End, ctrl, true,
        {"L 3,4", "EOF", "> fill 209", "E 18,15"}, 18, 15, 209);
    row("Ctrl+End on a one-page image", 256, 1, 3, 4, Qt::Key_End, ctrl, true,
        {"L 3,4", "EOF", "> fill 1", "E 15,15"}, 15, 15, 1);
    row("End", 1000, 1, 5, 3, Qt::Key_End, none, true, {"L 5,3", "E 5,15"}, 5, 15, 1);
    // Only Ctrl by itself selects the data-wide move; with Shift or Alt added the key acts as if
    // Ctrl were not pressed. The keypad modifier two rows down does not count as an addition.
    row("Ctrl+Shift+Home is Home", 1000, 1, 5, 3, Qt::Key_Home, ctrl | Qt::ShiftModifier, true,
        {"L 5,3", "E 5,0"}, 5, 0, 1);
    row("Ctrl+Alt+End is End", 1000, 1, 5, 3, Qt::Key_End, ctrl | Qt::AltModifier, true,
        {"L 5,3", "E 5,15"}, 5, 15, 1);
    row("Ctrl+Home on the keypad", 1000, 321, 5, 3, Qt::Key_Home, ctrl | Qt::KeypadModifier, true,
        {"L 5,3", "BOF", "> fill 1", "E 0,0"}, 0, 0, 1);
    row("Shift+Down moves", 1000, 1, 5, 3, Qt::Key_Down, int(Qt::ShiftModifier), true,
        {"L 5,3", "E 6,3"}, 6, 3, 1);
    row("other keys are left alone", 1000, 1, 5, 3, Qt::Key_A, none, true, {}, 5, 3, 1);
}

void tst_Grid::keyTable()
{
    QFETCH(qint64, length);
    QFETCH(qint64, pointer);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, focused);
    QFETCH(QStringList, events);

    Page page;
    // Focus comes before open(), so that events it may cause are dropped from the log along with
    // those of the fill.
    if (focused)
        QVERIFY(page.focus());
    page.open(length, pointer, row, col);
    // Makes sure the start cell has data. Otherwise the selection could end elsewhere and the row
    // would test a different move.
    QCOMPARE(page.grid.Row(), row);
    QCOMPARE(page.grid.Col(), col);

    QTest::keyClick(&page.surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Joined into one string so that a failure shows both whole sequences and not just the first
    // difference.
    QCOMPARE(page.owner.takeLog().join(" | "), events.join(" | "));
    QTEST(page.grid.Row(), "endRow");
    QTEST(page.grid.Col(), "endCol");
    QTEST(page.grid.Pointer(), "endPointer");
    // The highlight must follow the current cell after each kind of move, also when the page was
    // refilled.
    QCOMPARE(page.highlight->geometry().topLeft(), page.grid.CellRect(page.grid.Row(), page.grid.Col()).topLeft());
}

// A session of moves over 512 bytes, each checked on its own: a move that asks
// for another page leaves its cell once, before the request, and ends by
// entering a cell; only the nested refill may enter one more.
void tst_Grid::requestMovementsLeaveOnceAndEnterOnce()
{
    Page page;
    QVERIFY(page.focus());
    page.open(512, 1, 19, 9);
    const QList<QPair<int, int>> keys{
        {Qt::Key_Down, 0}, {Qt::Key_PageDown, 0}, {Qt::Key_PageUp, 0}, {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Right, 0}, {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_Left, 0}, {Qt::Key_PageUp, 0}};
    int requests = 0;
    for (const auto &[key, modifiers] : keys) {
        QTest::keyClick(&page.surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QStringList events = page.owner.takeLog();
        // Skips moves within the page and keys that do nothing. The size is tested first because
        // at(1) needs two entries.
        if (events.size() < 2 || !isRequest(events.at(1)))
            continue;
        ++requests;
        QVERIFY2(events.first().startsWith("L "), qPrintable(events.join(" | ")));
        // Counts leaves at both levels, so a refill that left the cell again would fail here.
        QCOMPARE(events.filter(QRegularExpression("^(> )?L ")).size(), 1);
        QVERIFY2(events.last().contains("E "), qPrintable(events.join(" | ")));
        // An outer entry must be the last event, and there is none when the nested refill has
        // entered the cell, as with Ctrl+End.
        QCOMPARE(events.filter(QRegularExpression("^E ")).size(), events.last().startsWith("E ") ? 1 : 0);
    }
    // Seven of the nine keys ask for a page. Right after Ctrl+End and Left after Ctrl+Home stand
    // at the ends of the data and do nothing.
    QCOMPARE(requests, 7);

    // Down on the last row scrolls row by row up to the last full page.
    page.open(512, 1, 19, 9);
    for (int step = 0; step < 12; ++step)
        QTest::keyClick(&page.surface, Qt::Key_Down);
    // 1 + 12 * 16 = 193, and the page from 193 ends at item 512. One more Down has nothing to
    // show.
    QCOMPARE(page.grid.Pointer(), 193);
    QCOMPARE(page.owner.takeLog().filter("NextRow").size(), 12);
    QTest::keyClick(&page.surface, Qt::Key_Down);
    QCOMPARE(page.owner.takeLog(), QStringList());
}

void tst_Grid::selectCellThenDownLeavesTheSelectedCell()
{
    Page page;
    page.open(1000, 1, 0, 0);
    page.grid.SelectCell(7, 9);
    QTest::keyClick(&page.surface, Qt::Key_Down);
    // The second leave must name 7,9: SelectCell() has to update the cell that later key moves
    // start from.
    QCOMPARE(page.owner.takeLog(), (QStringList{"L 0,0", "E 7,9", "L 7,9", "E 8,9"}));
}

void tst_Grid::resetEntersTheFirstCell()
{
    Page page;
    page.open(1000, 1, 5, 3);
    page.grid.Reset();
    // The leave event already names 0,0 and not 5,3, since the position is set back before it is
    // emitted.
    QCOMPARE(page.owner.takeLog(), (QStringList{"L 0,0", "E 0,0"}));
    QCOMPARE(page.highlight->geometry(), page.grid.CellRect(0, 0));

    page.owner.open(0, 1);
    page.grid.Reset();
    // With no data there is no cell to enter, so the only entry comes from the owner's own fill.
    // It has no mark because open() calls it directly and not through a request.
    QCOMPARE(page.owner.takeLog(), QStringList{"fill 1"});
}

void tst_Grid::refreshClamps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<qint64>("newMax");
    QTest::addColumn<int>("newRows");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");

    QTest::newRow("cell still has data") << 5 << 3 << qint64(100) << 20 << QStringList() << 5 << 3;
    // 300 items end in row 18 at column 11, so the cell keeps its row and gives up its column.
    QTest::newRow("last item of the same row") << 18 << 14 << qint64(300) << 19
                                               << QStringList{"L 18,14", "E 18,11"} << 18 << 11;
    // 304 items fill rows 0 to 18 exactly. Row 19 is empty, so here the column is kept and the row
    // changes.
    QTest::newRow("same column of an earlier row") << 19 << 5 << qint64(304) << 20
                                                   << QStringList{"L 19,5", "E 18,5"} << 18 << 5;
    // The row is limited to 11 before the leave event, which is why that event names 11,5 and not
    // 19,5. Item 180 is then at 11,3.
    QTest::newRow("rows shrunk: the cell left is on the last row") << 19 << 5 << qint64(180) << 12
                                                                  << QStringList{"L 11,5", "E 11,3"} << 11 << 3;
    // No cell would be valid, so the position is left as it was and nothing is emitted.
    QTest::newRow("no data at all") << 3 << 3 << qint64(0) << 2 << QStringList() << 3 << 3;
}

void tst_Grid::refreshClamps()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(qint64, newMax);
    QFETCH(int, newRows);

    Page page;
    page.open(1000, 1, row, col);
    page.grid.setMax(newMax);
    page.grid.setRows(newRows);
    // The owner's fill is bypassed: length and rows are set by hand, so that Refresh() meets each
    // combination directly.
    page.grid.Refresh();

    QTEST(page.owner.takeLog(), "events");
    QTEST(page.grid.Row(), "endRow");
    QTEST(page.grid.Col(), "endCol");
}

void tst_Grid::mouseDown_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");

    QTest::newRow("a cell") << qint64(1000) << centreOf(2, 3)
                            << QStringList{"L 0,0", "E 2,3", "Click"} << 2 << 3;
    // Pixel 95 is the last of column 3 and pixel 48 the first of row 3, so an error of one pixel
    // in either direction shows.
    QTest::newRow("edge pixels of a cell") << qint64(1000) << QPoint(4 * 24 - 1, 3 * 16)
                                           << QStringList{"L 0,0", "E 3,3", "Click"} << 3 << 3;
    QTest::newRow("right of column 15") << qint64(1000) << QPoint(16 * 24 + 2, 8)
                                        << QStringList{"L 0,0", "E 0,15", "Click"} << 0 << 15;
    QTest::newRow("below the last row") << qint64(1000) << QPoint(30, 20 * 16 + 2)
                                        << QStringList{"L 0,0", "E 19,1", "Click"} << 19 << 1;
    // 180 items give 12 rows, so a click at row 15 counts as row 11.
    QTest::newRow("below the last row of a short page") << qint64(180) << centreOf(15, 1)
                                                        << QStringList{"L 0,0", "E 11,1", "Click"} << 11 << 1;
    // The cell is neither left nor entered again, but the click is still reported.
    QTest::newRow("the current cell") << qint64(1000) << centreOf(0, 0) << QStringList{"Click"} << 0 << 0;
    // 16 items still give a page of two rows, the second one empty. The click on it goes up to row
    // 0 in the same column.
    QTest::newRow("beyond the data: same column, earlier row") << qint64(16) << centreOf(1, 7)
                                                                << QStringList{"L 0,0", "E 0,7", "Click"} << 0 << 7;
    QTest::newRow("beyond the data: last item of the row") << qint64(300) << centreOf(18, 14)
                                                            << QStringList{"L 0,0", "E 18,11", "Click"} << 18 << 11;
}

void tst_Grid::mouseDown()
{
    QFETCH(qint64, length);
    QFETCH(QPoint, pos);

    Page page;
    page.open(length, 1, 0, 0);
    // The page was not given focus before, so the check at the end shows that the click itself
    // brought it.
    QVERIFY(!page.grid.HasFocus());
    QTest::mouseClick(&page.surface, Qt::LeftButton, {}, pos);

    QTEST(page.owner.takeLog(), "events");
    QTEST(page.grid.Row(), "endRow");
    QTEST(page.grid.Col(), "endCol");
    QVERIFY(page.grid.HasFocus());
}

// A page moved by a few rows keeps its cells' pixels and draws only the
// rows that come in: it ends up exactly as a page drawn afresh, coloured
// cells included.
void tst_Grid::scrolledPageDrawsAsAFreshOne_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one row up") << 1;
    QTest::newRow("three rows up") << 3;
    QTest::newRow("one row down") << -1;
    QTest::newRow("nineteen rows down") << -19;
}

void tst_Grid::scrolledPageDrawsAsAFreshOne()
{
    QFETCH(int, rows);
    const auto fill = [](Page &page, qint64 first) {
        // The rows are set first because that empties the texts written so far.
        page.grid.setRows(20);
        page.grid.setMax(100000);
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 16; ++c) {
                const qint64 position = first + r * 16 + c;
                // Every seventh position is yellow. The moves shift positions by 16, 48 or 304,
                // none a multiple of 7, so the colours in a row always change and a stale
                // background would show.
                page.grid.setCellBackground(r, c, position % 7 == 0 ? QColor(Qt::yellow) : QColor());
                page.grid.setValue(r, c, QString::number(position % 256, 16).rightJustified(2, QLatin1Char('0')));
            }
        }
    };
    Page moved;
    fill(moved, 1601);
    const QImage before = moved.surface.image();
    moved.grid.ScrollRows(rows);
    // A positive count moves the page towards the start: one row takes the first position from
    // 1601 to 1585.
    fill(moved, 1601 - rows * 16);
    Page fresh;
    fill(fresh, 1601 - rows * 16);
    // Without this check the comparison below would say little, as an image that never changed
    // could hide a failed draw.
    QVERIFY(moved.surface.image() != before);
    QCOMPARE(moved.surface.image(), fresh.surface.image());
    // Cleared surfaces are drawn whole again.
    moved.surface.clear();
    // The surface has just been wiped and gets the page it already showed, so cells skipped as
    // unchanged would stay blank and the images would differ.
    moved.grid.ScrollRows(rows);
    fill(moved, 1601 - rows * 16);
    QCOMPARE(moved.surface.image(), fresh.surface.image());
}

void tst_Grid::values()
{
    Page page;
    page.grid.setRows(2);
    // 17 items fill row 0 and one cell of row 1, so 1,0 is the last cell with data.
    page.grid.setMax(17);
    const QImage blank = page.surface.image();
    // A cell inside the rows but past the data accepts the call, stores "-1" in place of the text
    // and draws nothing.
    QVERIFY(page.grid.setValue(1, 1, "CD"));
    QCOMPARE(page.grid.Value(1, 1), QString("-1"));
    QCOMPARE(page.surface.image(), blank);

    QVERIFY(page.grid.setValue(1, 0, "AB"));
    QCOMPARE(page.grid.Value(1, 0), QString("AB"));
    const QRect cell = page.grid.CellRect(1, 0);
    QImage outside = page.surface.image();
    QVERIFY(outside.copy(cell) != blank.copy(cell));
    // Paints the cell over in a copy of the image. If the rest then equals the blank surface, the
    // drawing stayed inside its cell.
    QPainter(&outside).fillRect(cell, page.surface.backColor());
    QCOMPARE(outside, blank);

    // Each point holds a row and a column, not pixels, and lies one step outside the grid of two
    // rows and 16 columns.
    for (const QPoint &cell : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 16)}) {
        QVERIFY(!page.grid.setValue(cell.x(), cell.y(), "EF"));
        QCOMPARE(page.grid.Value(cell.x(), cell.y()), QString());
    }
}

void tst_Grid::writingRowsEmptiesTheTextsButKeepsTheDrawing()
{
    Page page;
    page.owner.open(1000, 1);
    const QImage drawn = page.surface.image();
    // The same row count again still empties the texts. The pixels stay until cells are written,
    // which is why the owner clears the surface itself for a short page.
    page.grid.setRows(20);
    QCOMPARE(page.grid.Value(0, 0), QString());
    QCOMPARE(page.surface.image(), drawn);
}

void tst_Grid::highlightInvertsWithFocusAndMasksWithout()
{
    Page page;
    // Colours are set before the data is opened, as opening draws the cells. White and black make
    // the results of both drawing modes easy to tell apart.
    page.surface.setBackColor(Qt::white);
    page.surface.setForeColor(Qt::black);
    page.highlight->setFillColor(QColor(0x80, 0xFF, 0x40));
    page.owner.open(1000, 1);
    page.grid.SelectCell(2, 3);
    const QRect cell = page.grid.CellRect(2, 3);
    // The image holds the cells without the highlight, while grab() further down also renders the
    // highlight lying on top.
    const QImage under = page.surface.image();
    auto check = [&](auto expected) {
        const QImage shown = page.surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool textSeen = false;
        // Goes one pixel beyond the cell on each side, where the pixels must be unchanged; this
        // shows that the highlight covers exactly one cell.
        for (int y = cell.top() - 1; y <= cell.bottom() + 1; ++y) {
            for (int x = cell.left() - 1; x <= cell.right() + 1; ++x) {
                const QRgb pixel = under.pixel(x, y) & 0xFFFFFF;
                const QRgb want = cell.contains(x, y) ? expected(pixel) : pixel;
                if ((shown.pixel(x, y) & 0xFFFFFF) != want)
                    return false;
                textSeen = textSeen || pixel != 0xFFFFFF;
            }
        }
        // Some non-white pixel must have been met, or the modes would have been tried on plain
        // background only.
        return textSeen;
    };

    QVERIFY(page.focus());
    QCOMPARE(page.highlight->drawMode(), GridHighlight::DrawMode::Invert);
    // White background turns black and black text turns white.
    QVERIFY(check([](QRgb pixel) { return ~pixel & 0xFFFFFF; }));

    page.surface.clearFocus();
    QVERIFY(!page.grid.HasFocus());
    QCOMPARE(page.highlight->drawMode(), GridHighlight::DrawMode::MaskPen);
    // A bitwise and with the fill colour: white becomes 80FF40 and black text stays black.
    QVERIFY(check([](QRgb pixel) { return pixel & 0x80FF40; }));
}

// A full application is needed here, since the tests show widgets, move the focus and send key and
// mouse events.
QTEST_MAIN(tst_Grid)
#include "tst_grid.moc"
