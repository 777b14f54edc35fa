/*
 * Drives an frmEditor with key presses, mouse clicks and direct calls, then checks the pane grids,
 * the labels, the palette colours and the drawn pixels. One temporary folder serves as the parent
 * for work files during the whole run, while every test, and every row of a data table, gets its
 * own EditorFixture, so no editor state passes from one to the next. Most tests write a small
 * image whose bytes count up with the offset, open it, send input and compare the result. Two
 * conventions run through the expectations: the page pointer counts from 1, and a grid cell
 * without a byte holds "-1".
 */
#include "editor/ui/celltext.h"
#include "tests/programmer/editor/editorfixture.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"
#include "grid/grid.h"
#include "editor/ui/progressbox.h"
#include "frame/workfile.h"

#include <QLabel>
#include <QLayout>
#include <array>
#include <cmath>
#include <QMenuBar>

namespace {

// Rows of the offset column that hold any drawing, counted from the top.
int DrawnOffsetRows(const frmEditor &editor)
{
    // Taken once, so all rows are judged on the same drawing. The scan needs the image to be at
    // least RowsPerPage * RowHeight() pixels tall, since pixel() must get valid coordinates.
    const QImage image = editor.Controls().PicOffSet->image();
    const QRgb background = editor.Controls().PicOffSet->backColor().rgb();
    int rows = 0;
    for (int row = 0; row < PageLayout::RowsPerPage; ++row) {
        bool ink = false;
        // Row r covers the pixel lines from r * RowHeight() up to, but not including, (r + 1) *
        // RowHeight(). Both loops stop at the first pixel that differs from the background, as one
        // is enough.
        for (int y = row * editor.RowHeight(); y < (row + 1) * editor.RowHeight() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixel(x, y) != background;
        // Keeps the number of the lowest row with ink, not a count of such rows: ink in rows 0 and
        // 2 alone gives 3. A result of 0 means the column is blank.
        if (ink)
            rows = row + 1;
    }
    return rows;
}

} // namespace

// What the editor shows of a document and how the user moves through it.
class tst_EditorView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object and runs them in the order declared
    // here. It treats initTestCase, init and cleanup specially, so renaming one of these turns it
    // into an ordinary test.
    void initTestCase();
    void init();
    void cleanup();
    void freshEditorTakesNothing();
    // A slot ending in _data fills the table for the test of the same name without the suffix.
    // That test then runs once per row, with init() and cleanup() around each row.
    void pageLayout_data();
    void pageLayout();
    void moves_data();
    void moves();
    void panesStayOnTheSameByte();
    void offsetBaseSwitch();
    void editModeSwitch();
    void editModeWordsReadable();
    void infoPanelShowsLargeFiles_data();
    void infoPanelShowsLargeFiles();
    void cellsClearedBeforeDrawing();
    void offsetsFollowRowMoves();
    void windowFitsSmallScreen_data();
    void windowFitsSmallScreen();

private:
    // Declared before the fixture, so it is destroyed after it: the folder outlives an editor that
    // may still have work files there.
    std::unique_ptr<QTemporaryDir> m_workParent;
    std::unique_ptr<EditorFixture> f;
};

void tst_EditorView::initTestCase()
{
    // Set before the first init(), so no fixture is built while the work files still have another
    // parent folder.
    m_workParent = std::make_unique<QTemporaryDir>();
    WorkFile::SetParentFolder(m_workParent->path());
}

void tst_EditorView::init()
{
    // Tests that need other texts or another font replace this fixture themselves; cleanup() then
    // destroys the replacement.
    f = std::make_unique<EditorFixture>();
}

void tst_EditorView::cleanup()
{
    // Ends the editor here, and not at the next init(), so its destruction belongs to the test
    // that used it.
    f.reset();
}

void tst_EditorView::freshEditorTakesNothing()
{
    frmEditor &editor = *f->editor;
    QCOMPARE(f->Info(4), QStringLiteral("0 of 0"));
    QCOMPARE(f->Info(5), QStringLiteral("0 Bytes "));
    QCOMPARE(f->Info(8), QStringLiteral("0 Bytes "));
    QCOMPARE(f->Info(0), QStringLiteral("00 "));
    QVERIFY(!f->PicHex()->isEnabled());
    QVERIFY(!f->PicText()->isEnabled());
    QVERIFY(!editor.Controls().Shape1->isVisible());
    QVERIFY(editor.Controls().Sign[0]->isHidden());
    // Tries the click as a user would make it. The calls below go straight to the handlers, so
    // they also test that the handlers themselves do nothing without a document, however the
    // widgets filter events.
    QTest::mouseClick(editor.Controls().lblSelect, Qt::LeftButton);
    QCOMPARE(editor.Controls().lblSelect->text(), QStringLiteral("OFFSET DEC"));
    editor.lblSelect_Click();
    editor.lblInfo_Click(5);
    editor.Form_KeyUp(Qt::Key_Tab, Qt::NoModifier);
    // With no document the mode is 0; opening one sets HexMode, as the other tests check. Neither
    // the click on the panel nor Tab may set a mode before that.
    QCOMPARE(editor.EditMode(), 0);
    QVERIFY(!editor.HexOffsets());
}

// Each length at its first page and, after Ctrl+End, at its last page with
// the cursor on the last byte.
void tst_EditorView::pageLayout_data()
{
    // length is in bytes. The rows columns count grid rows, which can exceed the rows holding
    // data: a 1-byte image still gets 2.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("lastStart");
    QTest::addColumn<int>("lastRows");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<QPoint>("lastCell");
    QTest::newRow("1") << 1LL << 2 << "1 of 1" << 1LL << 2 << "1 of 1" << QPoint(0, 0);
    QTest::newRow("16") << 16LL << 2 << "1 of 1" << 1LL << 2 << "1 of 1" << QPoint(15, 0);
    QTest::newRow("256") << 256LL << 16 << "1 of 1" << 1LL << 16 << "1 of 1" << QPoint(15, 15);
    QTest::newRow("300") << 300LL << 19 << "1 of 1" << 1LL << 19 << "1 of 1" << QPoint(11, 18);
    // A length that is a multiple of 16 and fills the page ends on 19 rows, not 20. Here 320 bytes
    // make 20 rows, so the last page starts at row 1, pointer 1 * 16 + 1 = 17. For 512 bytes, 32 -
    // 19 = 13 rows come before it, giving 13 * 16 + 1 = 209.
    QTest::newRow("320") << 320LL << 20 << "1 of 1" << 17LL << 19 << "1 of 1" << QPoint(15, 18);
    QTest::newRow("512") << 512LL << 20 << "1 of 2" << 209LL << 19 << "2 of 2" << QPoint(15, 18);
    QTest::newRow("640") << 640LL << 20 << "1 of 2" << 337LL << 19 << "2 of 2" << QPoint(15, 18);
    // One byte past a full page makes a 21st row, only partly filled. The last page now has 20
    // rows, again starts at pointer 17, and the cursor lands in column 0 of row 19.
    QTest::newRow("321") << 321LL << 20 << "1 of 2" << 17LL << 20 << "2 of 2" << QPoint(0, 19);
    QTest::newRow("641") << 641LL << 20 << "1 of 3" << 337LL << 20 << "3 of 3" << QPoint(0, 19);
}

void tst_EditorView::pageLayout()
{
    QFETCH(qint64, length);
    QFETCH(int, rows);
    QFETCH(QString, caption);
    QFETCH(qint64, lastStart);
    QFETCH(int, lastRows);
    QFETCH(QString, lastCaption);
    QFETCH(QPoint, lastCell);
    frmEditor &editor = *f->editor;
    const QString path = f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(length));
    f->Open(path);
    QVERIFY(editor.FileLoaded());
    QCOMPARE(editor.Controls().Label7->text(), QDir::toNativeSeparators(path));
    QCOMPARE(f->Info(5), QString::number(length));
    QCOMPARE(f->Info(8), QStringLiteral("320"));
    QCOMPARE(editor.PagePointer(), 1LL);
    QCOMPARE(editor.grid1()->Rows(), rows);
    QCOMPARE(f->Info(4), caption);
    // Rows holding at least one byte, capped at the page. For 300 bytes, 315 / 16 gives 19; for 1
    // byte the result is 1 although the grid has 2 rows, so the second row must show no offset.
    const int dataRows = int(qMin<qint64>((length + 15) / 16, rows));
    QCOMPARE(DrawnOffsetRows(editor), dataRows);
    QCOMPARE(editor.grid1()->Value(0, 0), QStringLiteral("00"));
    // A 1-byte image has nothing in the second cell, so both grids must report the empty marker
    // there. For longer images byte 1 is a control character, which the text pane shows as a dot.
    QCOMPARE(editor.grid1()->Value(0, 1), length > 1 ? QStringLiteral("01") : QStringLiteral("-1"));
    QCOMPARE(editor.grid2()->Value(0, 1), length > 1 ? QStringLiteral(".") : QStringLiteral("-1"));
    // True only when the grid has more cells than the image has bytes, as with 300 bytes in 19 *
    // 16 = 304 cells. With 256 bytes the last cell holds data and the check is skipped.
    if (length < rows * 16)
        QCOMPARE(editor.grid1()->Value(rows - 1, 15), QStringLiteral("-1"));

    QVERIFY(f->PicHex()->hasFocus());
    f->Key(f->PicHex(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(editor.PagePointer(), lastStart);
    QCOMPARE(editor.grid1()->Rows(), lastRows);
    QCOMPARE(f->Info(4), lastCaption);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), lastCell);
    QCOMPARE(QPoint(editor.grid2()->Col(), editor.grid2()->Row()), lastCell);
    // The offset labels count from 0, so the last byte of 300 is 299, shown as 12B and 299. Its
    // value is the low byte of that offset, 2B.
    QCOMPARE(f->Info(2), QString::number(length - 1, 16).toUpper());
    QCOMPARE(f->Info(3), QString::number(length - 1));
    QCOMPARE(f->Info(0), QStringLiteral("%1").arg((length - 1) & 0xFF, 2, 16, QLatin1Char('0')).toUpper());
}

// Keys pressed in the hex pane from the first page; the page start and the
// cursor they end on.
void tst_EditorView::moves_data()
{
    using Keys = QList<int>;
    QTest::addColumn<qint64>("length");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("rows");
    // A key and its modifier share one int, since their bits do not overlap. moves() takes them
    // apart again with KeyboardModifierMask.
    const int ctrlHome = int(Qt::ControlModifier) | Qt::Key_Home;
    const int ctrlEnd = int(Qt::ControlModifier) | Qt::Key_End;
    // Nineteen presses bring the cursor from row 0 to row 19, the last of a full page, without
    // scrolling. The next Down is the first that moves the page.
    Keys down19(19, Qt::Key_Down);
    QTest::newRow("up on the first row of the data") << 512LL << Keys{Qt::Key_Up} << 1LL << QPoint(0, 0) << 20;
    QTest::newRow("left on the first byte") << 512LL << Keys{Qt::Key_Left} << 1LL << QPoint(0, 0) << 20;
    QTest::newRow("page up on the first page") << 512LL << Keys{Qt::Key_PageUp} << 1LL << QPoint(0, 0) << 20;
    QTest::newRow("down off the page scrolls one row")
        << 512LL << down19 + Keys{Qt::Key_Down} << 17LL << QPoint(0, 19) << 20;
    // Of the 20 further presses only 12 scroll: 512 bytes are 32 rows, and a full page of 20 can
    // start no later than row 12, pointer 12 * 16 + 1 = 193. Ctrl+End goes further, to 209,
    // because it shows 19 rows.
    QTest::newRow("down stops where the page is last full")
        << 512LL << down19 + Keys(20, Qt::Key_Down) << 193LL << QPoint(0, 19) << 20;
    QTest::newRow("page down then page up") << 512LL << Keys{Qt::Key_PageDown, Qt::Key_PageUp} << 1LL
                                            << QPoint(0, 0) << 20;
    // After the first 320 bytes 192 remain, which fill 12 rows. The page is not pulled back to
    // stay full, unlike when moving by single rows.
    QTest::newRow("page down to a short page") << 512LL << Keys{Qt::Key_PageDown} << 321LL << QPoint(0, 0) << 12;
    QTest::newRow("page down on a short page") << 512LL << Keys{Qt::Key_PageDown, Qt::Key_PageDown} << 321LL
                                               << QPoint(0, 0) << 12;
    QTest::newRow("640: page down on the page ending the data")
        << 640LL << Keys{Qt::Key_PageDown, Qt::Key_PageDown} << 321LL << QPoint(0, 0) << 20;
    // Only one byte lies beyond this page, yet another Page Down does not move to it. Ctrl+End, or
    // Down or Right at the page's end, does reach it, as the rows below show.
    QTest::newRow("641: page down on the next to last page")
        << 641LL << Keys{Qt::Key_PageDown, Qt::Key_PageDown} << 321LL << QPoint(0, 0) << 20;
    // The cursor is in column 1 of row 19 when Down is pressed, but the row coming in holds a
    // single byte. The cursor must fall back to column 0 and not rest on an empty cell.
    QTest::newRow("641: down off the page to the last byte")
        << 641LL << Keys{Qt::Key_PageDown} + down19 + Keys{Qt::Key_Right, Qt::Key_Down} << 337LL << QPoint(0, 19)
        << 20;
    const int ctrlPageDown = int(Qt::ControlModifier) | Qt::Key_PageDown;
    // Starting from the last cell, column 15 of row 19, Right must scroll by one row and wrap to
    // column 0: the page goes from 321 to 337.
    QTest::newRow("right off the last cell")
        << 641LL << Keys{Qt::Key_PageDown, ctrlPageDown, Qt::Key_End, Qt::Key_Right} << 337LL << QPoint(0, 19) << 20;
    QTest::newRow("ctrl+end on the next to last page") << 641LL << Keys{Qt::Key_PageDown, ctrlEnd} << 337LL
                                                       << QPoint(0, 19) << 20;
    // The page had moved by only 16 bytes, less than a page, so Page Up must stop at pointer 1.
    // The cursor keeps its cell on the screen, not its byte.
    QTest::newRow("page up from one row down") << 512LL << down19 + Keys{Qt::Key_Down, Qt::Key_PageUp} << 1LL
                                               << QPoint(0, 19) << 20;
    QTest::newRow("ctrl+home from the end") << 512LL << Keys{ctrlEnd, ctrlHome} << 1LL << QPoint(0, 0) << 20;
    QTest::newRow("down on the last row of a 256-byte image")
        << 256LL << Keys(16, Qt::Key_Down) << 1LL << QPoint(0, 15) << 16;
}

void tst_EditorView::moves()
{
    QFETCH(qint64, length);
    QFETCH(QList<int>, keys);
    QFETCH(qint64, pointer);
    QFETCH(QPoint, cell);
    QFETCH(int, rows);
    frmEditor &editor = *f->editor;
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(length)));
    QVERIFY(f->PicHex()->hasFocus());
    // Splits each int into the plain key and its modifiers, and sends every key to the hex pane,
    // which must keep the focus.
    for (int key : keys)
        f->Key(f->PicHex(), Qt::Key(key & ~Qt::KeyboardModifierMask),
               Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(editor.PagePointer(), pointer);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), cell);
    QCOMPARE(editor.grid1()->Rows(), rows);
    QCOMPARE(editor.grid2()->Rows(), rows);
    // Turns the 1-based pointer and the cell into a 0-based offset. Pointer 337 with cell (0, 19)
    // gives 336 + 19 * 16 + 0 = 640, the last of 641 bytes.
    const qint64 offset = pointer - 1 + cell.y() * 16 + cell.x();
    QCOMPARE(f->Info(3), QString::number(offset));
    QCOMPARE(editor.grid1()->Value(cell.y(), cell.x()), CellText::HexOf(quint8(offset & 0xFF)));
    // Moving the cursor alone must not mark the document as changed.
    QVERIFY(!editor.Modified());
}

// Moving in either pane moves the other pane's cursor, the markers and the
// labels to the same byte; Tab goes from one pane to the other.
void tst_EditorView::panesStayOnTheSameByte()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(512)));
    QCOMPARE(editor.EditMode(), int(frmEditor::HexMode));
    f->Key(f->PicHex(), Qt::Key_Right);
    f->Key(f->PicHex(), Qt::Key_Down);
    // One step right and one down is byte 16 + 1 = 17, hex 11. The keys went to the hex pane, so
    // this shows that the text grid followed.
    QCOMPARE(QPoint(editor.grid2()->Col(), editor.grid2()->Row()), QPoint(1, 1));
    QCOMPARE(f->Info(2), QStringLiteral("11"));
    QCOMPARE(f->Info(3), QStringLiteral("17"));
    QCOMPARE(controls.Sign[0]->pos(), controls.ColumnMarkerPos(1));
    QCOMPARE(controls.Sign[1]->y(), controls.RowMarkerTop(controls.PicOffSet->y(), editor.RowHeight(), 1));

    f->Key(f->PicHex(), Qt::Key_Tab);
    QVERIFY(f->PicText()->hasFocus());
    QCOMPARE(editor.EditMode(), int(frmEditor::TextMode));
    f->Key(f->PicText(), Qt::Key_End);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), QPoint(15, 1));
    QCOMPARE(f->Info(0), QStringLiteral("1F"));
    QCOMPARE(f->Info(1), QStringLiteral("31"));
    QCOMPARE(controls.Sign[0]->pos(), controls.ColumnMarkerPos(15));
    // A page move from the text pane keeps cell (15, 1) in both grids, so the offset rises by
    // exactly one page: 31 + 320 = 351.
    f->Key(f->PicText(), Qt::Key_PageDown);
    QCOMPARE(editor.PagePointer(), 321LL);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), QPoint(15, 1));
    QCOMPARE(f->Info(3), QStringLiteral("351"));

    f->Key(f->PicText(), Qt::Key_Tab);
    QVERIFY(f->PicHex()->hasFocus());
    QCOMPARE(editor.EditMode(), int(frmEditor::HexMode));
}

void tst_EditorView::offsetBaseSwitch()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(16)));
    QTest::mouseClick(controls.lblSelect, Qt::LeftButton);
    QVERIFY(editor.HexOffsets());
    QCOMPARE(controls.lblSelect->text(), QStringLiteral("OFFSET HEX"));
    QCOMPARE(controls.Label2[10]->text(), QStringLiteral("0A"));
    QCOMPARE(controls.Label2[15]->text(), QStringLiteral("0F"));
    // The heading after the sixteen column numbers is a word, so switching the base must leave it
    // alone.
    QCOMPARE(controls.Label2[16]->text(), QStringLiteral("Characters"));
    // Offsets are padded to ten digits in hex too: 304 is 0x130.
    QCOMPARE(editor.FormatOffset(304), QStringLiteral("0000000130"));
    // The row beyond the data keeps its blank offset in either base.
    QCOMPARE(DrawnOffsetRows(editor), 1);
    QTest::mouseClick(controls.lblSelect, Qt::LeftButton);
    QVERIFY(!editor.HexOffsets());
    QCOMPARE(controls.lblSelect->text(), QStringLiteral("OFFSET DEC"));
    QCOMPARE(controls.Label2[10]->text(), QStringLiteral("10"));
    QCOMPARE(controls.Label2[15]->text(), QStringLiteral("15"));
    QCOMPARE(DrawnOffsetRows(editor), 1);
}

// A click on any value of the information panel switches panes; the active
// pane's word is drawn in the window's background colour.
void tst_EditorView::editModeSwitch()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    const QColor background = editor.palette().color(QPalette::Window);
    const QColor text = editor.palette().color(QPalette::WindowText);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(64)));
    QCOMPARE(controls.lblInfo[6]->palette().color(QPalette::WindowText), background);
    QCOMPARE(controls.lblInfo[7]->palette().color(QPalette::WindowText), text);
    // Label 5 shows the document's length and has nothing to do with the mode, yet a click on it
    // must still switch panes.
    QTest::mouseClick(controls.lblInfo[5], Qt::LeftButton);
    QVERIFY(f->PicText()->hasFocus());
    QCOMPARE(editor.EditMode(), int(frmEditor::TextMode));
    QCOMPARE(controls.lblInfo[6]->palette().color(QPalette::WindowText), text);
    QCOMPARE(controls.lblInfo[7]->palette().color(QPalette::WindowText), background);
    QTest::mouseClick(controls.lblInfo[7], Qt::LeftButton);
    QVERIFY(f->PicHex()->hasFocus());
    QCOMPARE(editor.EditMode(), int(frmEditor::HexMode));
}

namespace {

// The contrast of two colours as screen-reading guidelines measure it:
// 1 for none, 21 for black on white.
double Contrast(const QColor &a, const QColor &b)
{
    // Weighted sum of the linear red, green and blue parts. The weights add up to 1, so white
    // gives 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger value goes on top, so the order of the arguments does not matter. The 0.05 keeps
    // the divisor above zero for black: black on white is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Both words of the edit mode stay readable in either mode; the active one
// must not look disabled.
void tst_EditorView::editModeWordsReadable()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(64)));
    // Hex mode must come first, as that is the mode after opening; the single click in the second
    // pass then switches to text mode.
    for (bool textMode : {false, true}) {
        if (textMode)
            QTest::mouseClick(controls.lblInfo[5], Qt::LeftButton);
        QCOMPARE(editor.EditMode(), textMode ? int(frmEditor::TextMode) : int(frmEditor::HexMode));
        for (int i : {6, 7}) {
            const QPalette colours = controls.lblInfo[std::size_t(i)]->palette();
            const double contrast = Contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("label %1, contrast %2").arg(i).arg(contrast)));
            // A label paints its palette's Window colour only with this set. Without it the
            // contrast computed above would be for a background that is not on the screen, and the
            // active word would vanish into the window.
            QVERIFY(controls.lblInfo[std::size_t(i)]->autoFillBackground());
        }
        // The active word differs from the other at a glance.
        QVERIFY(controls.lblInfo[6]->palette().color(QPalette::Window)
                != controls.lblInfo[7]->palette().color(QPalette::Window));
    }
}

void tst_EditorView::infoPanelShowsLargeFiles_data()
{
    QTest::addColumn<bool>("languageFile");
    QTest::newRow("built-in texts") << false;
    QTest::newRow("longer texts of a language file") << true;
}

// The panel's headings and the values of a 4 GiB document fit in full.
void tst_EditorView::infoPanelShowsLargeFiles()
{
    QFETCH(bool, languageFile);
    if (languageFile) {
        f.reset();
        // Supplies longer texts for three records and nullopt for the rest. The old editor is
        // destroyed first, because the assignment alone would build the new one while the old
        // still existed.
        f = std::make_unique<EditorFixture>([](qint16 record) -> std::optional<QString> {
            switch (record) {
            case 22: return QStringLiteral("Byte under the cursor");
            case 24: return QStringLiteral("Bytes on each page shown");
            case 33: return QStringLiteral("out of");
            default: return std::nullopt;
            }
        });
    }
    const EditorControls &controls = f->editor->Controls();
    const QString word = f->editor->Messages().at(EditorTexts::PageWord);
    // The values of a 4294967296-byte document, in label order, put straight into the labels so
    // that no such file is needed. Its last offset is one less, FFFFFFFF, and at 320 bytes a page
    // it has 13421773 pages, the last one partly filled.
    const std::array<QString, 9> widest{"FF", "255", "FFFFFFFF", "4294967295",
                                        QStringLiteral("13421772 %1 13421773").arg(word), "4294967296", "Hex", "Text",
                                        "320"};
    for (std::size_t i = 0; i < widest.size(); ++i)
        controls.lblInfo[i]->setText(widest[i]);
    // Shown so that the layout must make room for it. Activating the layout then applies the new
    // sizes at once, without waiting for events, so the geometry read below is current.
    controls.Picture1->show();
    controls.InfoPanel->layout()->activate();
    // The progress box keeps its room under the texts.
    QVERIFY(controls.Picture1->height() >= controls.Picture1->minimumSizeHint().height());
    QVERIFY(controls.InfoPanel->rect().contains(controls.Picture1->geometry()));
    QList<QLabel *> labels{controls.lblInfo.begin(), controls.lblInfo.end()};
    labels += QList<QLabel *>{controls.Label1.begin(), controls.Label1.end()};
    for (QLabel *label : std::as_const(labels)) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(controls.InfoPanel->rect().contains(label->geometry()), qPrintable(label->text()));
    }
    const QWidget *canvas = controls.InfoPanel->parentWidget();
    QVERIFY(canvas->rect().contains(controls.InfoPanel->geometry()));
    // As wide as the canvas wherever the screen has room; on a narrower
    // screen as wide as the screen, the canvas scrolling inside.
    QVERIFY(f->editor->frameGeometry().width() >= qMin(canvas->width(), f->editor->screen()->availableGeometry().width()));
}

// A character that draws with no width (the soft hyphen) must not leave the
// character of the page before visible: every cell starts from its
// background. Full pages are drawn over each other without clearing the pane.
void tst_EditorView::cellsClearedBeforeDrawing()
{
    frmEditor &editor = *f->editor;
    // 1024 bytes are more than three pages, so the second page is full like the first and draws
    // over each of its cells.
    QByteArray bytes(1024, 'x');
    // On the first page cell (0, 0) shows a W and cell (0, 1) a soft hyphen; on the second page
    // both show a soft hyphen. Leftover parts of the W would make the two cells differ.
    bytes[0] = 'W';
    bytes[1] = char(0xAD);
    bytes[320] = char(0xAD);
    bytes[321] = char(0xAD);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), bytes));
    f->Key(f->PicHex(), Qt::Key_PageDown);
    QCOMPARE(editor.PagePointer(), 321LL);
    QCOMPARE(editor.grid2()->Value(0, 0), QString(QChar(0xAD)));
    const QImage image = f->PicText()->image();
    // Cell (0, 1) showed the same character on both pages.
    QCOMPARE(image.copy(editor.grid2()->CellRect(0, 0)), image.copy(editor.grid2()->CellRect(0, 1)));
}

// A move by a few rows moves the offsets drawn along with the cells and
// draws only those that come in: the column must read as if drawn anew.
void tst_EditorView::offsetsFollowRowMoves()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    // 256 rows, enough that none of the moves below is stopped by the end of the data.
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(4096)));
    // Gives the reference picture. Its two clicks leave the base as it was, and the column freshly
    // drawn, so an error in one move is not carried into the next.
    const auto drawnAnew = [&] {
        // Switching the base there and back draws every offset again.
        QTest::mouseClick(controls.lblSelect, Qt::LeftButton);
        QTest::mouseClick(controls.lblSelect, Qt::LeftButton);
        return controls.PicOffSet->image();
    };
    // Mixes both directions and a whole page: the pointer goes 17, 33, 17, 337, 321.
    const std::array<void (frmEditor::*)(), 5> moves{&frmEditor::MoveNextLine, &frmEditor::MoveNextLine,
                                                     &frmEditor::MovePreviousLine, &frmEditor::MoveNextPage,
                                                     &frmEditor::MovePreviousLine};
    for (const auto move : moves) {
        const qint64 before = editor.PagePointer();
        (editor.*move)();
        // A move that did nothing would leave the column correct and pass unnoticed, so the page
        // has to change.
        QVERIFY(editor.PagePointer() != before);
        // Must be taken before drawnAnew() runs, since its clicks replace the drawing under test.
        const QImage moved = controls.PicOffSet->image();
        QCOMPARE(moved, drawnAnew());
    }
}

// The whole window, menu included, fits a 1024 x 768 screen, and every label
// of it has room for its text.
void tst_EditorView::windowFitsSmallScreen_data()
{
    QTest::addColumn<QFont>("paneFont");
    QTest::newRow("the system's fixed-pitch font") << EditorControls::DefaultPaneFont();
    // Some fonts hold a few glyphs far wider than any character a pane shows.
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPointSize(9);
    QTest::newRow("a font with wide glyphs beyond Latin-1") << wide;
}

void tst_EditorView::windowFitsSmallScreen()
{
    QFETCH(QFont, paneFont);
    // The font is handed over at construction, so the fixture from init() cannot be reused.
    f = std::make_unique<EditorFixture>(EditorFixture::NoLanguageFile(), paneFont);
    frmEditor &editor = *f->editor;
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(1000000)));
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Room for a title bar and borders around the window.
    const QSize frame = editor.frameGeometry().size().expandedTo(editor.size() + QSize(16, 40));
    QVERIFY2(frame.width() <= 1024 && frame.height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    QVERIFY(editor.menuBar()->isVisible());
    QVERIFY(editor.menuBar()->geometry().bottom() < editor.centralWidget()->y() + 1);
    const auto labels = editor.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Label7 is left out because it shows the document's path, whose length depends on where
        // the temporary folder lies.
        if (!label->isVisibleTo(&editor) || label->text().isEmpty() || label == editor.Controls().Label7)
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 > %4").arg(label->objectName(), label->text())
                                .arg(needed).arg(label->contentsRect().width())));
    }
    // Every byte value's character fits its cell in the text pane.
    for (int code = 33; code < 256; ++code) {
        const QString text = CellText::CharOf(quint8(code));
        QVERIFY2(f->PicText()->textWidth(text) <= editor.grid2()->CellRect(0, 0).width(), qPrintable(text));
    }
}

// The Q_OBJECT class is defined in a .cpp, so the .moc included after this line supplies its
// meta-object code; without that include the program does not link.
EDITOR_TEST_MAIN(tst_EditorView)
#include "tst_editorview.moc"
