/*
 * Drives the hex editor as a user would and checks the work bytes, the grid cells, the labels and
 * the recorded boxes. A test queues its dialog answers first, then presses a key or calls the
 * command, because the command takes the answers while it runs. Positions, selection starts and
 * page pointers count from 1, whereas offsets, grid rows and grid columns count from 0; a row
 * shows 16 bytes. Tests and data rows share no editor, since init builds a fixture for each and
 * cleanup destroys it.
 */
#include "editor/ui/celltext.h"
#include "editor/core/checksums.h"
#include "tests/programmer/editor/editorfixture.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "editor/ui/progressbox.h"
#include "frame/workfile.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>

namespace {

using TextAnswer = Dialogs::TextAnswer;

// Computes the expected sums in one go over all bytes, as a reference for the sums the editor
// keeps up to date. The text has to match the label's spacing and zero padding, since the tests
// look for it as a substring: "123456789" gives "CRC-16: 29B1   CRC-32: CBF43926".
QString SumsOf(const QByteArray &bytes)
{
    Checksums sums;
    sums.ComputeBytes(bytes);
    const Checksums::Values v = sums.Current();
    return QStringLiteral("CRC-16: %1   CRC-32: %2")
        .arg(v.crc16, 4, 16, QLatin1Char('0'))
        .arg(v.crc32, 8, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// The commands beyond Open and Done, through the editor's keys and menus.
class tst_EditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandKeys_data();
    void commandKeys();
    void commandsNeedADocument();
    void selectionCopiedAndPasted();
    void textPaneCopiesText();
    void shiftClickSelects();
    void fillSelection();
    void saveThenDoneAsksNothing();
    void saveAsWritesTheDocument();
    void revertDropsChanges();
    void undoRedoFollowModified();
    void goToOffset_data();
    void goToOffset();
    void findWrapsWithMessage();
    void longFindStopsOnEsc();
    void compareMarksDifferences();
    void changedBytesColoured();
    void wheelAndScrollBarMoveThePage();
    void sumsFollowEdits();
    void editsWhileSumsAreComputed();
    void selectedByteFollowsChanges();
    void saveAsAddsTheExtension_data();
    void saveAsAddsTheExtension();
    void saveAsAsksBeforeReplacingTheNameItMade();
    void findSelectsTheMatch();
    void compareWithLongerFile_data();
    void compareWithLongerFile();
    void goToExplainsNumbers();

private:
    // Takes key and modifiers combined in one int, as the key column of commandKeys_data stores
    // them.
    void Press(int key);
    QByteArray OpenCounting(qint64 length);

    // Holds the folder for the work files during the whole run; as a local in initTestCase it
    // would be deleted on return.
    std::unique_ptr<QTemporaryDir> m_workParent;
    std::unique_ptr<EditorFixture> f;
    // Path of the image opened last, set by OpenCounting or by a test that writes its own bytes.
    QString m_path;
};

void tst_EditorCommands::initTestCase()
{
    m_workParent = std::make_unique<QTemporaryDir>();
    WorkFile::SetParentFolder(m_workParent->path());
}

void tst_EditorCommands::init()
{
    f = std::make_unique<EditorFixture>();
}

void tst_EditorCommands::cleanup()
{
    // Destroys the editor here and not in the next init, where make_unique would build the new
    // fixture while the old one still lived.
    f.reset();
}

void tst_EditorCommands::Press(int key)
{
    // The mask splits the int again: Ctrl+Shift+S becomes Key_S with two modifiers. The key goes
    // to the widget with the focus, so the focused pane decides how a command such as Copy acts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
}

QByteArray tst_EditorCommands::OpenCounting(qint64 length)
{
    // The byte at offset n holds the low eight bits of n: offset 160 shows A0, and the pattern
    // repeats every 256 bytes. Expected values in the tests follow from the offset alone.
    const QByteArray bytes = EditorFixture::Counting(length);
    m_path = f->WriteImage(QStringLiteral("image.bin"), bytes);
    f->Open(m_path);
    return bytes;
}

void tst_EditorCommands::commandKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("key");
    // The modifiers are ints so that the combined value matches the int column. The plain F3 and
    // F6 rows need the cast for the same reason, as a Qt::Key would be streamed with another type.
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("save") << "Save" << (ctrl | Qt::Key_S);
    QTest::newRow("save as") << "SaveAs" << (ctrl | shift | Qt::Key_S);
    QTest::newRow("undo") << "Undo" << (ctrl | Qt::Key_Z);
    QTest::newRow("redo") << "Redo" << (ctrl | Qt::Key_Y);
    QTest::newRow("redo, ctrl+shift+z") << "Redo" << (ctrl | shift | Qt::Key_Z);
    QTest::newRow("copy") << "Copy" << (ctrl | Qt::Key_C);
    QTest::newRow("paste") << "Paste" << (ctrl | Qt::Key_V);
    QTest::newRow("fill") << "Fill" << (ctrl | shift | Qt::Key_F);
    QTest::newRow("go to") << "GoTo" << (ctrl | Qt::Key_G);
    QTest::newRow("find") << "Find" << (ctrl | Qt::Key_F);
    QTest::newRow("find next") << "FindNext" << int(Qt::Key_F3);
    QTest::newRow("find previous") << "FindPrevious" << (shift | Qt::Key_F3);
    QTest::newRow("compare") << "Compare" << (ctrl | Qt::Key_K);
    QTest::newRow("next difference") << "NextDifference" << int(Qt::Key_F6);
    QTest::newRow("previous difference") << "PreviousDifference" << (shift | Qt::Key_F6);
}

// Each key triggers its command, from either pane, and nothing else.
void tst_EditorCommands::commandKeys()
{
    QFETCH(QString, command);
    QFETCH(int, key);
    OpenCounting(64);
    QAction *action = f->editor->Command(command);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    for (QWidget *pane : {static_cast<QWidget *>(f->PicHex()), static_cast<QWidget *>(f->PicText())}) {
        pane->setFocus();
        // The spy belongs to one turn of the loop, so the count starts at zero again for the
        // second pane.
        QSignalSpy triggered(action, &QAction::triggered);
        QVERIFY(triggered.isValid());
        Press(key);
        // Exactly one: a key claimed by two actions at once is ambiguous to Qt and would trigger
        // neither.
        QCOMPARE(triggered.size(), 1);
    }
    // The keys of the grid and of Open are untouched.
    QCOMPARE(f->editor->sm1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

void tst_EditorCommands::commandsNeedADocument()
{
    for (const char *name : {"Save", "Undo", "Find", "Compare", "Fill"})
        QVERIFY2(!f->editor->Command(QLatin1String(name))->isEnabled(), name);
    // Called directly, since a disabled action would never get here; the commands themselves must
    // do nothing, and ask nothing, without a document.
    f->editor->Find();
    f->editor->Paste();
    QVERIFY(f->dialogs.TextRequests().isEmpty());
    QVERIFY(f->dialogs.Messages().isEmpty());
}

// Shift+Right selects; Ctrl+C copies hex text; Ctrl+V writes it over the
// bytes from the current cell, as one step that Ctrl+Z takes back.
void tst_EditorCommands::selectionCopiedAndPasted()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(40);
    // Three steps select four bytes, because the cell the selection starts from belongs to it.
    for (int i = 0; i < 3; ++i)
        Press(int(Qt::ShiftModifier) | Qt::Key_Right);
    QCOMPARE(editor.Selection().first, 1LL);
    QCOMPARE(editor.Selection().count, 4LL);
    QCOMPARE(editor.grid1()->CellBackground(0, 2), frmEditor::SelectedColour);
    QCOMPARE(editor.grid2()->CellBackground(0, 3), frmEditor::SelectedColour);
    // An invalid colour means the cell has no background of its own.
    QVERIFY(!editor.grid1()->CellBackground(0, 4).isValid());
    Press(int(Qt::ControlModifier) | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00 01 02 03"));

    Press(Qt::Key_Down);
    QVERIFY(!editor.HasSelection());
    QVERIFY(!editor.grid1()->CellBackground(0, 2).isValid());
    // The cursor stood on offset 3; one row down is offset 19, position 20.
    QCOMPARE(editor.CurrentPosition(), 20LL);
    Press(int(Qt::ControlModifier) | Qt::Key_V);
    QByteArray expected = bytes;
    expected.replace(19, 4, QByteArray::fromHex("00010203"));
    QCOMPARE(f->WorkBytes(), expected);
    QVERIFY(editor.Modified());
    // Row 1, column 6 is offset 22, the last of the four pasted bytes at 19 to 22. The cursor
    // stays on the first.
    QCOMPARE(editor.grid1()->Value(1, 6), QStringLiteral("03"));
    QCOMPARE(editor.CurrentPosition(), 20LL);

    // Pasting at the end writes what fits; the length stays.
    Press(int(Qt::ControlModifier) | Qt::Key_End);
    // The cursor is on offset 39, the last byte, so only the first of the four copied bytes, 00,
    // has room.
    Press(int(Qt::ControlModifier) | Qt::Key_V);
    expected[39] = 0;
    QCOMPARE(f->WorkBytes(), expected);

    // One undo for each of the two pastes.
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QCOMPARE(f->WorkBytes(), bytes);
    QVERIFY(!editor.Modified());
}

// A click with Shift stretches the selection from the current cell to the
// clicked one, in either pane; a plain click ends it.
void tst_EditorCommands::shiftClickSelects()
{
    frmEditor &editor = *f->editor;
    OpenCounting(100);
    // Moves the cursor to position 2, the fixed end of the selections made below.
    Press(Qt::Key_Right);
    const auto click = [&](QWidget *pane, Grid *grid, int row, int col, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(pane, Qt::LeftButton, modifiers, grid->CellRect(row, col).center());
    };
    // Row 1, column 3 is offset 19, position 20; positions 2 to 20 are 19 bytes.
    click(f->PicHex(), editor.grid1(), 1, 3, Qt::ShiftModifier);
    QCOMPARE(editor.CurrentPosition(), 20LL);
    QVERIFY(editor.HasSelection());
    QCOMPARE(editor.Selection().first, 2LL);
    QCOMPARE(editor.Selection().count, 19LL);
    QCOMPARE(editor.grid1()->CellBackground(0, 1), frmEditor::SelectedColour);
    // The selection is measured again from position 2, not from the cell clicked before, and so
    // turns round to cover positions 1 and 2.
    click(f->PicText(), editor.grid2(), 0, 0, Qt::ShiftModifier);
    QCOMPARE(editor.Selection().first, 1LL);
    QCOMPARE(editor.Selection().count, 2LL);
    click(f->PicHex(), editor.grid1(), 2, 0, Qt::NoModifier);
    QVERIFY(!editor.HasSelection());
    QCOMPARE(editor.CurrentPosition(), 33LL);
}

void tst_EditorCommands::textPaneCopiesText()
{
    frmEditor &editor = *f->editor;
    // Four bytes: the escape ends at z, which is not a hex digit. The byte 01 has no printable
    // character.
    QByteArray bytes("AB\x01z");
    m_path = f->WriteImage(QStringLiteral("text.bin"), bytes);
    f->Open(m_path);
    Press(Qt::Key_Tab);
    QVERIFY(f->PicText()->hasFocus());
    for (int i = 0; i < 3; ++i)
        Press(int(Qt::ShiftModifier) | Qt::Key_Right);
    Press(int(Qt::ControlModifier) | Qt::Key_C);
    // The text pane copies characters, with a dot in place of the unprintable byte.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AB.z"));
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
    Press(Qt::Key_Home);
    Press(int(Qt::ControlModifier) | Qt::Key_V);
    QCOMPARE(f->WorkBytes(), QByteArray("xy\x01z"));
    QCOMPARE(editor.grid2()->Value(0, 1), QStringLiteral("y"));
    // The paste named what it overwrote before it did.
    QCOMPARE(f->dialogs.Texts(), QStringList{QStringLiteral("Paste over offsets 0 to 1 (2 bytes)?")});
    // The hex pane refuses what is not hex.
    Press(Qt::Key_Tab);
    Press(int(Qt::ControlModifier) | Qt::Key_V);
    // The question of the first paste is one message and the refusal is the second; "xy" has no
    // hex reading, and the bytes stay as they are.
    QCOMPARE(f->dialogs.Messages().size(), 2);
    QCOMPARE(f->WorkBytes(), QByteArray("xy\x01z"));
}

void tst_EditorCommands::fillSelection()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(700);
    Press(Qt::Key_Down);
    for (int i = 0; i < 20; ++i)
        Press(int(Qt::ShiftModifier) | Qt::Key_Down);
    QCOMPARE(editor.Selection().first, 17LL);
    // The start byte and 20 rows of 16 make 321 bytes, more than the 20 rows of one page, so the
    // fill has to reach beyond what the grid shows.
    QCOMPARE(editor.Selection().count, 321LL);
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("ff"), 0}});
    Press(int(Qt::ControlModifier) | Qt::ShiftModifier | Qt::Key_F);
    QCOMPARE(f->dialogs.TextRequests().size(), 1);
    QByteArray expected = bytes;
    expected.replace(16, 321, QByteArray(321, '\xFF'));
    QCOMPARE(f->WorkBytes(), expected);
    QVERIFY(editor.Modified());
    QCOMPARE(editor.grid1()->Value(19, 0), QStringLiteral("FF"));

    // Without a selection the current byte is filled; a bad value changes nothing.
    Press(Qt::Key_Up);
    // Two answers for two calls: a single digit is refused with a message, and the second call
    // takes 00.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("1"), 0}, TextAnswer{QStringLiteral("00"), 0}});
    editor.Fill();
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->WorkBytes(), expected);
    editor.Fill();
    // The position counts from 1, the array from 0.
    expected[editor.CurrentPosition() - 1] = 0;
    QCOMPARE(f->WorkBytes(), expected);
    // Two steps go back, the single byte and the selection; the refused value left no step in the
    // history.
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QCOMPARE(f->WorkBytes(), bytes);
}

void tst_EditorCommands::saveThenDoneAsksNothing()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes = OpenCounting(100);
    f->Type(f->PicHex(), QStringLiteral("ab"));
    // The byte was complete after "ab", so a further digit starts it anew, and a lone c stands for
    // 0C. Saving takes the half-typed byte as it is.
    f->Type(f->PicHex(), QStringLiteral("c"));
    Press(int(Qt::ControlModifier) | Qt::Key_S);
    bytes[0] = char(0x0C);
    QCOMPARE(EditorFixture::ReadFile(m_path), bytes);
    QVERIFY(!editor.Modified());
    QVERIFY(editor.isVisible());
    QVERIFY(editor.FileLoaded());
    // With everything saved, leaving the editor has nothing to ask and brings the main window
    // back.
    editor.mnuDone_Click();
    QVERIFY(f->dialogs.Messages().isEmpty());
    QVERIFY(f->mainWindow.isVisible());
    QCOMPARE(EditorFixture::ReadFile(m_path), bytes);
}

void tst_EditorCommands::saveAsWritesTheDocument()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes = OpenCounting(100);
    // The target exists and is longer than the document, so the comparison below would show any
    // old bytes left behind the new end.
    const QString other = f->WriteImage(QStringLiteral("other.bin"), QByteArray(500, 'x'));
    f->Type(f->PicHex(), QStringLiteral("77"));
    f->dialogs.AnswerFiles({other});
    Press(int(Qt::ControlModifier) | Qt::ShiftModifier | Qt::Key_S);
    const Dialogs::FileRequest &request = f->dialogs.FileRequests().constLast().request;
    QCOMPARE(request.mode, Dialogs::FileRequest::Mode::Save);
    QVERIFY(request.filters.contains(QStringLiteral("All files (*)")));
    // The expected bytes are still the unedited ones here: the file first opened must not receive
    // the change.
    QCOMPARE(EditorFixture::ReadFile(m_path), bytes);
    bytes[0] = 0x77;
    QCOMPARE(EditorFixture::ReadFile(other), bytes);
    QCOMPARE(editor.CurrentFile(), other);
    QVERIFY(!editor.Modified());
}

void tst_EditorCommands::revertDropsChanges()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(400);
    f->Type(f->PicHex(), QStringLiteral("11"));
    // The second change lies on another page than the first, so reverting has to do more than
    // restore the visible bytes.
    Press(Qt::Key_PageDown);
    f->Type(f->PicHex(), QStringLiteral("22"));
    f->dialogs.AnswerMessages({Dialogs::Answer::No});
    // Answered with No, the revert leaves the changes alone; the second try is answered with Yes.
    editor.Revert();
    QVERIFY(editor.Modified());
    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    editor.Command(QStringLiteral("Revert"))->trigger();
    QCOMPARE(f->dialogs.Messages().size(), 2);
    QCOMPARE(f->dialogs.Messages().constLast().message.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(f->dialogs.Messages().constLast().message.defaultAnswer, Dialogs::Answer::No);
    QCOMPARE(f->WorkBytes(), bytes);
    QVERIFY(!editor.Modified());
    // The page need not be back at the start, so the expected cell is worked out from the page
    // pointer. The cast keeps the low eight bits, which is what the counting image holds there.
    QCOMPARE(editor.grid1()->Value(0, 0), CellText::HexOf(quint8(editor.PagePointer() - 1)));
    QCOMPARE(EditorFixture::ReadFile(m_path), bytes);
    // Reverted means unmodified, so the message count stays at two.
    editor.mnuDone_Click();
    QCOMPARE(f->dialogs.Messages().size(), 2);
}

// Modified follows the history: back at the saved state it is false.
void tst_EditorCommands::undoRedoFollowModified()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(64);
    f->Type(f->PicHex(), QStringLiteral("11"));
    Press(Qt::Key_Right);
    f->Type(f->PicHex(), QStringLiteral("22"));
    QByteArray both = bytes;
    both[0] = 0x11;
    both[1] = 0x22;
    QCOMPARE(f->WorkBytes(), both);
    // Both digits of a typed byte form one step: a single undo turns 22 back into 01.
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QCOMPARE(f->WorkBytes().at(1), bytes.at(1));
    QCOMPARE(editor.grid1()->Value(0, 1), QStringLiteral("01"));
    QVERIFY(editor.Modified());
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QCOMPARE(f->WorkBytes(), bytes);
    QVERIFY(!editor.Modified());
    // Undo at the start of the history changes nothing and leaves the redo steps in place.
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QCOMPARE(f->WorkBytes(), bytes);
    Press(int(Qt::ControlModifier) | Qt::Key_Y);
    QVERIFY(editor.Modified());
    Press(int(Qt::ControlModifier) | Qt::ShiftModifier | Qt::Key_Z);
    QCOMPARE(f->WorkBytes(), both);
    QCOMPARE(editor.grid1()->Value(0, 1), QStringLiteral("22"));

    // After a save, the saved state is the clean one.
    editor.Save();
    QVERIFY(!editor.Modified());
    // Undoing beyond the save makes the document modified again, because the file now holds the
    // later state.
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QVERIFY(editor.Modified());
    Press(int(Qt::ControlModifier) | Qt::Key_Y);
    QVERIFY(!editor.Modified());
    editor.mnuDone_Click();
    QVERIFY(f->dialogs.Messages().isEmpty());
}

void tst_EditorCommands::goToOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<bool>("refused");
    // The rows start from offset 10 with the page at the top. 0x1F0 is 496, a multiple of 16, so
    // its row starts there and the page pointer is 497.
    QTest::newRow("hex 0x") << "0x1F0" << 496LL << 497LL << false;
    // 1F3h is 499 and lies in the row that starts at 496, so the page is the same as for 0x1F0.
    QTest::newRow("hex h") << "1F3h" << 499LL << 497LL << false;
    // The first page shows offsets 0 to 319, so the cursor moves to 300 and the page stays.
    QTest::newRow("decimal on the first page") << "300" << 300LL << 1LL << false;
    QTest::newRow("relative") << "+16" << 26LL << 1LL << false;
    QTest::newRow("relative back") << "-0xA" << 0LL << 1LL << false;
    // 10 - 16 is -6: refused, and the cursor stays on 10.
    QTest::newRow("relative before the start") << "-0x10" << 10LL << 1LL << true;
    // The page stops at 689, offset 688, instead of starting at the row of 999: 20 rows from there
    // reach the end of the 1000 bytes.
    QTest::newRow("the last byte") << "999" << 999LL << 689LL << false;
    // The length itself is one past the last offset, 999.
    QTest::newRow("past the end") << "1000" << 10LL << 1LL << true;
    QTest::newRow("not a number") << "zz" << 10LL << 1LL << true;
    QTest::newRow("hex without its mark") << "FF" << 10LL << 1LL << true;
}

void tst_EditorCommands::goToOffset()
{
    QFETCH(QString, text);
    QFETCH(qint64, offset);
    QFETCH(qint64, pointer);
    QFETCH(bool, refused);
    frmEditor &editor = *f->editor;
    OpenCounting(1000);
    // Wherever the cursor was in the row, Home brings it to the first cell, and ten steps to the
    // right then give offset 10.
    Press(Qt::Key_End);
    Press(Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        Press(Qt::Key_Right);
    f->dialogs.AnswerTexts({TextAnswer{text, 0}});
    Press(int(Qt::ControlModifier) | Qt::Key_G);
    QCOMPARE(f->dialogs.Messages().size(), refused ? 1 : 0);
    // A refused row carries the starting offset, so this also checks that the cursor did not move.
    QCOMPARE(editor.CurrentPosition(), offset + 1);
    QCOMPARE(editor.PagePointer(), pointer);
    QCOMPARE(f->Info(3), QString::number(offset));
    // The cursor of the text grid has to follow the one of the hex grid.
    QCOMPARE(editor.grid2()->Row(), editor.grid1()->Row());
    QCOMPARE(editor.grid2()->Col(), editor.grid1()->Col());
}

void tst_EditorCommands::findWrapsWithMessage()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes(2000, '\0');
    bytes.replace(100, 4, QByteArray::fromHex("DEADBEEF"));
    bytes.replace(1500, 5, QByteArray("Hello"));
    m_path = f->WriteImage(QStringLiteral("find.bin"), bytes);
    f->Open(m_path);
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("dead beef"), 0}});
    Press(int(Qt::ControlModifier) | Qt::Key_F);
    QCOMPARE(editor.CurrentPosition(), 101LL);
    QVERIFY(f->dialogs.Messages().isEmpty());
    // The pattern occurs once, so the search runs round the end and comes back to the same match;
    // the message is the only sign of it.
    Press(Qt::Key_F3);
    QCOMPARE(editor.CurrentPosition(), 101LL);
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->dialogs.Messages().constFirst().message.icon, Dialogs::Icon::Information);
    QVERIFY(f->dialogs.Messages().constFirst().message.text.contains(QStringLiteral("start of the file")));

    // The number is the kind of search chosen: 0 is used with hex bytes, and 2 finds "Hello"
    // although the case differs.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("HELLO"), 2}});
    editor.Find();
    QCOMPARE(editor.CurrentPosition(), 1501LL);
    QCOMPARE(f->Info(3), QStringLiteral("1500"));
    // Backwards from the only match the search passes the start and goes on from the end.
    Press(int(Qt::ShiftModifier) | Qt::Key_F3);
    QCOMPARE(editor.CurrentPosition(), 1501LL);
    QCOMPARE(f->dialogs.Messages().size(), 2);
    QVERIFY(f->dialogs.Messages().constLast().message.text.contains(QStringLiteral("end of the file")));

    // Kind 1 respects the case, so "HELLO" is not found and the cursor keeps its place.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("HELLO"), 1}});
    editor.Find();
    QCOMPARE(f->dialogs.Messages().size(), 3);
    QVERIFY(f->dialogs.Messages().constLast().message.text.contains(QStringLiteral("not found")));
    QCOMPARE(editor.CurrentPosition(), 1501LL);
}

// A find through a long file shows its progress and stops when Esc is
// pressed; the cursor stays and nothing is reported.
void tst_EditorCommands::longFindStopsOnEsc()
{
    frmEditor &editor = *f->editor;
    // Long enough for several progress steps, with the match in the last four bytes so that the
    // whole file has to be read.
    QByteArray bytes(12 * 1024 * 1024, '\0');
    bytes.replace(bytes.size() - 4, 4, QByteArray::fromHex("CAFEBABE"));
    m_path = f->WriteImage(QStringLiteral("long.bin"), bytes);
    f->Open(m_path);
    QList<int> steps;
    bool pressEsc = true;
    // Runs inside Find, between two of its steps, so Esc arrives while the search is still going
    // on. A failing check here returns from the lambda only, not from the test.
    connect(&editor, &frmEditor::Progress, &editor, [&](int percent) {
        steps.append(percent);
        QVERIFY(editor.Busy());
        QVERIFY(editor.Controls().Picture1->isVisible());
        if (pressEsc)
            QTest::keyClick(&editor, Qt::Key_Escape);
    });
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("CAFEBABE"), 0}});
    editor.Find();
    // Esc at the first step must prevent a second.
    QCOMPARE(steps.size(), 1);
    QCOMPARE(editor.CurrentPosition(), 1LL);
    QVERIFY(f->dialogs.Messages().isEmpty());
    QVERIFY(!editor.Controls().Picture1->isVisible());

    pressEsc = false;
    steps.clear();
    // The pattern of the stopped search is still known, so no dialog answer is needed.
    editor.FindNext();
    QVERIFY(steps.size() > 1);
    // The match starts at offset size - 4, which is position size - 3.
    QCOMPARE(editor.CurrentPosition(), qint64(bytes.size() - 3));
    QVERIFY(!editor.Busy());
}

void tst_EditorCommands::compareMarksDifferences()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(1000);
    QByteArray other = bytes;
    // Offset 5 holds 05 and offset 700 holds BC, so both replacements really differ.
    other[5] = 'x';
    other[700] = 'y';
    const QString otherPath = f->WriteImage(QStringLiteral("other.bin"), other);
    f->dialogs.AnswerFiles({otherPath});
    Press(int(Qt::ControlModifier) | Qt::Key_K);
    QVERIFY2(editor.Controls().lblSums->text().contains(QStringLiteral("Differences: 2")),
             qPrintable(editor.Controls().lblSums->text()));
    QCOMPARE(editor.DifferenceCount(), 2LL);
    QCOMPARE(editor.grid1()->CellBackground(0, 5), frmEditor::DifferentColour);
    QCOMPARE(editor.grid2()->CellBackground(0, 5), frmEditor::DifferentColour);
    QVERIFY(!editor.grid1()->CellBackground(0, 4).isValid());
    Press(Qt::Key_F6);
    QCOMPARE(editor.CurrentPosition(), 6LL);
    Press(Qt::Key_F6);
    QCOMPARE(editor.CurrentPosition(), 701LL);
    // Offset 700 is off the first page, so its grid row depends on where the page now starts.
    const int row = (700 - int(editor.PagePointer() - 1)) / 16;
    QCOMPARE(editor.grid1()->CellBackground(row, 700 % 16), frmEditor::DifferentColour);
    // At the last difference F6 does not wrap; the cursor stays.
    Press(Qt::Key_F6);
    QCOMPARE(editor.CurrentPosition(), 701LL);
    Press(int(Qt::ShiftModifier) | Qt::Key_F6);
    QCOMPARE(editor.CurrentPosition(), 6LL);
    // Typing the other file's byte removes the difference.
    f->Type(f->PicHex(), QStringLiteral("78"));
    QCOMPARE(editor.DifferenceCount(), 1LL);
    QVERIFY(editor.Controls().lblSums->text().contains(QStringLiteral("Differences: 1")));
}

void tst_EditorCommands::changedBytesColoured()
{
    frmEditor &editor = *f->editor;
    OpenCounting(64);
    f->Type(f->PicHex(), QStringLiteral("99"));
    QCOMPARE(editor.grid1()->CellBackground(0, 0), frmEditor::ChangedColour);
    QCOMPARE(editor.grid2()->CellBackground(0, 0), frmEditor::ChangedColour);
    const QImage image = f->PicText()->image();
    // Looks at the painted pixel as well, one in from the cell's corner, since the grid may know a
    // colour that the pane never drew.
    QCOMPARE(image.pixelColor(editor.grid2()->CellRect(0, 0).topLeft() + QPoint(1, 1)), frmEditor::ChangedColour);
    // Changed means different from the saved file, so saving clears the colour without touching
    // the byte.
    editor.Save();
    QVERIFY(!editor.grid1()->CellBackground(0, 0).isValid());
    QCOMPARE(f->PicText()->image().pixelColor(editor.grid2()->CellRect(0, 0).topLeft() + QPoint(1, 1)),
             f->PicText()->backColor());
}

void tst_EditorCommands::wheelAndScrollBarMoveThePage()
{
    frmEditor &editor = *f->editor;
    OpenCounting(1000);
    QScrollBar *bar = editor.Controls().ScrollBar;
    // The bar counts rows, not bytes: the last page starts at position 689, which is row 43.
    QCOMPARE(bar->maximum(), int((689 - 1) / 16));
    // One notch of a usual wheel is 120, negative for down. It moves three rows, 48 bytes, from
    // position 1 to 49.
    QWheelEvent down(QPointF(10, 10), f->PicHex()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->PicHex(), &down);
    QCOMPARE(editor.PagePointer(), 49LL);
    QCOMPARE(bar->value(), 3);
    // Row 10 starts at offset 160, position 161.
    bar->setValue(10);
    QCOMPARE(editor.PagePointer(), 161LL);
    QCOMPARE(editor.grid1()->Value(0, 0), CellText::HexOf(160));
    bar->setValue(bar->maximum());
    QCOMPARE(editor.PagePointer(), 689LL);
    Press(int(Qt::ControlModifier) | Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void tst_EditorCommands::sumsFollowEdits()
{
    frmEditor &editor = *f->editor;
    // The digits 1 to 9 are the customary check input for CRCs, so the expected values do not
    // depend on this program. Their codes add up to 477, 1DD in hex, whose low byte is DD.
    m_path = f->WriteImage(QStringLiteral("sums.bin"), QByteArray("123456789"));
    f->Open(m_path);
    const QString shown = editor.Controls().lblSums->text();
    QVERIFY2(shown.contains(QStringLiteral("CRC-16: 29B1")) && shown.contains(QStringLiteral("CRC-32: CBF43926")),
             qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Sum-8: DD")));
    f->Type(f->PicHex(), QStringLiteral("00"));
    // After the edit, the reference is computed anew over the work bytes; the label must agree
    // with it.
    QVERIFY(editor.Controls().lblSums->text().contains(SumsOf(f->WorkBytes())));
    Press(int(Qt::ControlModifier) | Qt::Key_Z);
    QVERIFY(editor.Controls().lblSums->text().contains(QStringLiteral("CRC-32: CBF43926")));
}

// The sums of a freshly opened file come from a thread of their own; bytes
// typed meanwhile, behind and ahead of where it has read, are in the result.
void tst_EditorCommands::editsWhileSumsAreComputed()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes(4096, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    m_path = f->WriteImage(QStringLiteral("pass.bin"), bytes);
    // The two semaphores hold the pass at a known point: it releases paused on getting there and
    // then waits for go.
    QSemaphore paused;
    QSemaphore go;
    // A failed check returns early while the thread may still wait for go. The guard first frees
    // it, then stops the pass, and only then removes the hook, which refers to the semaphores.
    // Being declared after them, it runs before they are destroyed.
    const auto release = qScopeGuard([&] {
        go.release(10);
        editor.SumsPass().Stop();
        editor.SumsPass().setBlockHook(nullptr);
    });
    // Blocks of 1024 split the 4096 bytes into four, so the hook sees 2048 when half is read. Both
    // settings must be in place before the file is opened.
    editor.SumsPass().setBlockBytes(1024);
    editor.SumsPass().setBlockHook([&](qint64 done) {
        if (done == 2048) {
            paused.release();
            go.acquire();
        }
    });
    f->dialogs.AnswerFiles({m_path});
    editor.sm1_Click();
    // Waits until the pass has stopped halfway, with a limit so that a pass that never gets there
    // fails the test instead of hanging it.
    QVERIFY(paused.tryAcquire(1, 10000));
    QVERIFY(editor.SumsPending());
    QVERIFY2(editor.Controls().lblSums->text().contains(QStringLiteral("computing")),
             qPrintable(editor.Controls().lblSums->text()));
    // Offset 0 has been read already, so the pass must correct its result for this byte; the last
    // byte, changed next, is still ahead of it.
    f->Type(f->PicHex(), QStringLiteral("5a"));
    Press(int(Qt::ControlModifier) | Qt::Key_End);
    f->Type(f->PicHex(), QStringLiteral("ff"));
    QCOMPARE(f->WorkBytes().front(), '\x5A');
    QCOMPARE(f->WorkBytes().back(), '\xFF');
    go.release();
    // The macro keeps handling events while it waits, so the result from the other thread can
    // reach the editor.
    QTRY_VERIFY_WITH_TIMEOUT(!editor.SumsPending(), 10000);
    QVERIFY2(editor.Controls().lblSums->text().contains(SumsOf(f->WorkBytes())),
             qPrintable(editor.Controls().lblSums->text()));
}

// "Selected Byte" shows the byte under the cursor after every change of it,
// not only after a move.
void tst_EditorCommands::selectedByteFollowsChanges()
{
    frmEditor &editor = *f->editor;
    OpenCounting(64);
    Press(Qt::Key_Right);
    QCOMPARE(f->Info(0), QStringLiteral("01"));
    f->Type(f->PicHex(), QStringLiteral("A"));
    // A half-typed byte shows as the one digit, without a leading zero.
    QCOMPARE(f->Info(0), QStringLiteral("A"));
    f->Type(f->PicHex(), QStringLiteral("B"));
    QCOMPARE(f->Info(0), QStringLiteral("AB"));
    // AB in hex is 171. The cursor has not moved on after the second digit.
    QCOMPARE(f->Info(1), QStringLiteral("171"));
    QCOMPARE(editor.CurrentPosition(), 2LL);

    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("7E"), 0}});
    editor.Fill();
    QCOMPARE(f->Info(0), QStringLiteral("7E"));
    QCOMPARE(f->Info(1), QStringLiteral("126"));

    QGuiApplication::clipboard()->setText(QStringLiteral("12 34"));
    editor.Paste();
    // The paste writes 12 and 34 at offsets 1 and 2; the cursor stays on the first, and 12 in hex
    // is 18.
    QCOMPARE(f->Info(0), QStringLiteral("12"));
    QCOMPARE(f->Info(1), QStringLiteral("18"));

    editor.Undo();
    // Undo takes back the paste alone, so the filled value 7E is seen again.
    QCOMPARE(f->Info(0), QStringLiteral("7E"));
    QCOMPARE(f->Info(1), QStringLiteral("126"));
}

void tst_EditorCommands::saveAsAddsTheExtension_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("intel hex") << ImageFormats::IntelHexFilter << "copy" << "copy.hex";
    QTest::newRow("s-record") << ImageFormats::SRecordFilter << "copy" << "copy.s19";
    QTest::newRow("raw, *.bin") << "All Files (*.bin)" << "copy" << "copy.bin";
    // The extension comes from the pattern in the brackets, so a raw filter may give .hex as well.
    QTest::newRow("raw, *.hex") << "(*.hex)" << "copy" << "copy.hex";
    // The pattern * names no extension, so the typed name stays as it is.
    QTest::newRow("any file") << "All files (*)" << "copy" << "copy";
    // An extension the user typed is kept, even where the filter would have given another.
    QTest::newRow("a name with its own extension") << ImageFormats::IntelHexFilter << "copy.ihx" << "copy.ihx";
}

// A name typed without extension gets the chosen filter's, so that the same
// filter shows the file when it is opened again.
void tst_EditorCommands::saveAsAddsTheExtension()
{
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QString, written);
    frmEditor &editor = *f->editor;
    OpenCounting(40);
    f->dialogs.AnswerFiles({f->files.filePath(name)});
    f->dialogs.AnswerFilters({filter});
    editor.SaveAs();
    const QString path = f->files.filePath(written);
    QVERIFY(QFile::exists(path));
    QCOMPARE(editor.CurrentFile(), path);
    // Where a name was completed, no file may be left under the shorter one.
    if (written != name)
        QVERIFY(!QFile::exists(f->files.filePath(name)));

    // The Open dialog's filter of that name lists the file.
    editor.sm1_Click();
    const QStringList filters = f->dialogs.FileRequests().constLast().request.filters;
    // A filter passes if it stands for the same format and its pattern finds the file in the
    // folder. The pattern is the text after the last bracket without its closing one: "All Files
    // (*.bin)" gives *.bin.
    const auto offered = std::find_if(filters.begin(), filters.end(), [&](const QString &each) {
        return ImageFormats::fromFilter(each) == ImageFormats::fromFilter(filter)
               && QDir(f->files.path(), each.section(QLatin1Char('('), -1).chopped(1), QDir::Name, QDir::Files)
                      .entryList()
                      .contains(written);
    });
    QVERIFY2(offered != filters.end(), qPrintable(filters.join(u'|')));
}

// The dialog asked about the typed name; the name with the extension may be
// another, existing file, which is not replaced without a question.
void tst_EditorCommands::saveAsAsksBeforeReplacingTheNameItMade()
{
    frmEditor &editor = *f->editor;
    OpenCounting(40);
    const QString existing = f->WriteImage(QStringLiteral("copy.bin"), "keep");
    // No file is called plain "copy", so a check of the typed name would find nothing to replace;
    // the completed name copy.bin exists.
    f->dialogs.AnswerFiles({f->files.filePath(QStringLiteral("copy"))});
    f->dialogs.AnswerMessages({Dialogs::Answer::No});
    editor.SaveAs();
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QVERIFY(f->dialogs.Messages().constFirst().message.defaultAnswer == Dialogs::Answer::No);
    QCOMPARE(EditorFixture::ReadFile(existing), QByteArray("keep"));
    // After No the document still belongs to the file it was opened from.
    QCOMPARE(editor.CurrentFile(), m_path);
}

void tst_EditorCommands::findSelectsTheMatch()
{
    frmEditor &editor = *f->editor;
    OpenCounting(600);
    // Offset 16 is where the counting bytes read 10 11 12, the first three cells of row 1.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("10 11 12"), 0}});
    editor.Find();
    QCOMPARE(editor.CurrentPosition(), 17LL);
    QCOMPARE(editor.Selection().first, 17LL);
    QCOMPARE(editor.Selection().count, 3LL);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(editor.grid1()->CellBackground(1, c), frmEditor::SelectedColour);
    QVERIFY(!editor.grid1()->CellBackground(1, 3).isValid());
    // The next match is selected in its turn.
    editor.FindNext();
    // The bytes repeat after 256, so the next match is at offset 272, position 273.
    QCOMPARE(editor.CurrentPosition(), 273LL);
    QCOMPARE(editor.Selection().first, 273LL);
    QCOMPARE(editor.Selection().count, 3LL);
}

void tst_EditorCommands::compareWithLongerFile_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("note");
    QTest::newRow("longer") << 100 << "(the file is 100 bytes longer)";
    QTest::newRow("shorter") << -10 << "(the file is 10 bytes shorter)";
}

// The count is of the differences F6 can walk to; the difference in length
// is named apart; F6 past the last difference says so.
void tst_EditorCommands::compareWithLongerFile()
{
    QFETCH(int, extra);
    QFETCH(QString, note);
    frmEditor &editor = *f->editor;
    const QByteArray bytes = OpenCounting(500);
    // Adds 100 bytes for the longer file, or keeps the first 490 for the shorter one. The byte at
    // offset 20 differs in both.
    QByteArray other = bytes.left(500 + qMin(extra, 0)) + QByteArray(qMax(extra, 0), 'z');
    other[20] = 'x';
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    editor.CompareWithFile();
    // Extra bytes of the other file have no place in this document and are not counted, which
    // leaves 1. Where the other file is 10 bytes short, the document's last 10 bytes count as
    // well: 1 + 10 = 11.
    const qint64 walkable = extra > 0 ? 1 : 1 - extra;
    const QString sums = editor.Controls().lblSums->text();
    QVERIFY2(sums.contains(QStringLiteral("Differences: %1 %2").arg(walkable).arg(note)), qPrintable(sums));
    QCOMPARE(editor.DifferenceCount(), walkable);
    qint64 walked = 0;
    // Walks with F6's command until it shows a message, which is the sign that no difference is
    // left.
    for (;;) {
        const qint64 before = editor.CurrentPosition();
        const qsizetype messages = f->dialogs.Messages().size();
        editor.NextDifference();
        if (f->dialogs.Messages().size() > messages)
            break;
        // The cursor must advance each time; otherwise a step that stands still without a message
        // would loop forever.
        QVERIFY(editor.CurrentPosition() > before);
        ++walked;
    }
    QCOMPARE(walked, walkable);
    const QString last = f->dialogs.Messages().constLast().message.text;
    QVERIFY2(last.contains(QStringLiteral("No difference after this byte.")), qPrintable(last));
    // Since the longer file's tail cannot be walked to, the last message has to mention it.
    if (extra > 0)
        QVERIFY2(last.contains(QStringLiteral("100 bytes longer")), qPrintable(last));
}

void tst_EditorCommands::goToExplainsNumbers()
{
    OpenCounting(1000);
    // FF could be meant as hex, but without a mark it is refused, not guessed at.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("FF"), 0}});
    f->editor->GoToOffset();
    QCOMPARE(f->dialogs.Messages().size(), 1);
    const QString text = f->dialogs.Messages().constFirst().message.text;
    QVERIFY2(text.contains(QStringLiteral("\"FF\" is not a number")), qPrintable(text));
    // The message shows how hex is written, either with the typed digits or with a fixed example;
    // the form with h is required as well.
    QVERIFY2(text.contains(QStringLiteral("0xFF")) || text.contains(QStringLiteral("0x1F0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1F0h")), qPrintable(text));
}

EDITOR_TEST_MAIN(tst_EditorCommands)
#include "tst_editorcommands.moc"
