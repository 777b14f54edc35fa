/*
 * Follows one document through the memory editor: opening copies a file into a work file, typing
 * changes that copy, and a save writes it back over the original. init builds a fresh
 * EditorFixture, the test queues dialog answers before the action that will ask, sends keys or
 * calls the click handlers, then compares the grids, the work file, the file on disk and the
 * recorded messages. Expected offsets rest on a page of 20 rows of 16 bytes (320 bytes) and on a
 * PagePointer that counts from 1. Two tests drop the fixture and build their own main window, to
 * check how it creates, shows and deletes the editor.
 */
#include "editor/ui/celltext.h"
#include "tests/programmer/editor/editorfixture.h"
#include "tests/programmer/editor/filesizelimit.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "frame/languagefile.h"
#include "editor/ui/progressbox.h"
#include "window/veltra.h"
#include "frame/workfile.h"

#include "link/clock.h"
#include "window/devicefactory.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>


// Lets an Answer be stored in a QVariant, which addColumn and QFETCH need for the data tables
// below.
Q_DECLARE_METATYPE(Dialogs::Answer)

namespace {

constexpr char Caption[] = "VELTRA Memory Editor";
// 1,536,000 bytes, so that a copy in steps of 512000 reports progress three times (33, 67 and 100
// percent). It is also well above the 700000-byte limit used by the failing saves, which therefore
// break off part way.
constexpr qint64 ThreeChunks = 3 * 512000;

// Expected text of the save question, shared by Done, the close box and opening over a changed
// document. The path goes through toNativeSeparators because the editor shows it in the platform's
// form.
QString Question(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QStringLiteral("\" was modified. Save changes?");
}

// Fills the first records of a language file; record n holds "text n" unless
// listed in texts, where an empty text makes a blank record.
void WriteLanguageFile(const QString &path, int records, const QMap<int, QString> &texts)
{
    // A record is 4 blanks plus a text padded to 100 Latin-1 characters, so record n starts at
    // byte (n - 1) * 104; record 33 starts at 3328. leftJustified pads but does not cut, so a text
    // longer than 100 characters would shift the records after it.
    QByteArray bytes;
    for (int n = 1; n <= records; ++n) {
        const QString text = texts.value(n, QStringLiteral("text %1").arg(n));
        bytes += QByteArray(4, ' ') + text.toLatin1().leftJustified(100, ' ');
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Captures the path by value, since the returned function outlives the call, and opens the file
// anew for each record asked for. The file need not exist: the "missing" row of languageFile
// passes a path where nothing was written.
EditorTexts::Lookup ReaderOf(const QString &path)
{
    return [path](qint16 record) { return LanguageFile(path).text(record); };
}


} // namespace

// Opening, editing, saving and leaving a document.
class tst_EditorDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these slots. initTestCase runs once, init and cleanup run
    // around each data row, and a slot ending in _data fills the table for the slot of the same
    // name without that ending.
    void initTestCase();
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void halfByteWrittenWhereItWasTyped_data();
    void halfByteWrittenWhereItWasTyped();
    void textPaneOnScrolledPage();
    void oneByteDocument();
    void commandKeysChangeNothing_data();
    void commandKeysChangeNothing();
    void doneAsksAboutChanges_data();
    void doneAsksAboutChanges();
    void closeBoxActsAsDone();
    void failedSaveKeepsTheDocument();
    void failedSaveSaysWhyAndWhatWasKept();
    void fileChangedOnDiskIsNotOverwrittenUnasked_data();
    void fileChangedOnDiskIsNotOverwrittenUnasked();
    void mainWindowOpensLikeFileOpen();
    void openOverModifiedDocument_data();
    void openOverModifiedDocument();
    void unusableFileKeepsTheDocument_data();
    void unusableFileKeepsTheDocument();
    void lastDir_data();
    void lastDir();
    void inputHeldOffWhileCopying();
    void workFileGoesWithTheMainWindow();
    void startsOnAFileFromTheCommandLine();
    void languageFile_data();
    void languageFile();
    void builtLanguageFile();

private:
    // Parent folder for the work files of the whole run. It is declared before f so that it is
    // destroyed after it: an editor still alive at the end can drop its work file before the
    // folder is removed.
    std::unique_ptr<QTemporaryDir> m_workParent;
    // Holds the main window, the editor, the recorded dialogs and the folder of test files for the
    // current row. Tests that need another setup reset or replace it.
    std::unique_ptr<EditorFixture> f;
};

void tst_EditorDocument::initTestCase()
{
    // The parent folder has to be set before init creates the first editor, so that work files
    // land in the temporary folder.
    m_workParent = std::make_unique<QTemporaryDir>();
    WorkFile::SetParentFolder(m_workParent->path());
}

void tst_EditorDocument::init()
{
    // Opening a file stores its folder in the settings, which outlive the fixture. Without this,
    // lastDir would not find the key absent and the first file request would start in a folder
    // left by an earlier test. It comes before the fixture so that the new editor starts without
    // the key.
    Global::Settings()->remove(QLatin1String(frmEditor::LastDirKey));
    f = std::make_unique<EditorFixture>();
}

void tst_EditorDocument::cleanup()
{
    // Deletes the editor and its main window after a row. A test that returned early after
    // resetting f itself is covered too, as resetting an empty unique_ptr does nothing.
    f.reset();
}

// Keys typed on the first byte (A0h) of a document, in the hex pane or, after
// Tab, in the text pane: what the two cells show, what reaches the work file.
void tst_EditorDocument::typing_data()
{
    QTest::addColumn<bool>("textPane");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("col");
    // U+00A0, the character the text pane shows for byte A0h. Rows that expect it together with
    // "A0" and modified == false are those where the keys must leave the byte alone.
    const QString a0(QChar(0xA0));
    // A single digit is a pending half byte: the hex cell shows "3" and the text cell the "." of
    // value 3, but the work file still holds A0h and the document does not count as modified. The
    // second digit, Enter or a move writes it.
    QTest::newRow("hex: first digit shows alone") << false << QStringList{"3"} << "3" << "." << 0xA0 << false << 0;
    QTest::newRow("hex: two digits") << false << QStringList{"3", "f"} << "3F" << "?" << 0x3F << true << 0;
    // "1" and "2" make 12h, which is written at once. The "3" then starts a new half byte, so the
    // cell shows "3" while 12h stays stored.
    QTest::newRow("hex: third digit starts anew") << false << QStringList{"1", "2", "3"} << "3" << "." << 0x12 << true
                                                  << 0;
    QTest::newRow("hex: enter completes") << false << QStringList{"7", "Enter"} << "07" << "." << 0x07 << true << 0;
    QTest::newRow("hex: enter on a whole byte") << false << QStringList{"Enter"} << "A0" << a0 << 0xA0 << false << 0;
    QTest::newRow("hex: not hex digits") << false << QStringList{"G", " ", "z"} << "A0" << a0 << 0xA0 << false << 0;
    QTest::newRow("hex: ctrl+5") << false << QStringList{"Ctrl+5"} << "A0" << a0 << 0xA0 << false << 0;
    QTest::newRow("hex: beyond 255") << false << QStringList{QString(QChar(0x20AC))} << "A0" << a0 << 0xA0 << false
                                     << 0;
    // Typing the value already there still counts as a change: modified follows the write, not a
    // comparison of old and new bytes.
    QTest::newRow("hex: the same value") << false << QStringList{"a", "0"} << "A0" << a0 << 0xA0 << true << 0;
    // A lone digit is completed as the low half, so "a" followed by Right becomes 0Ah, not A0h.
    // The cursor has moved on to column 1, while the cells compared are still those of column 0.
    QTest::newRow("hex: moving completes") << false << QStringList{"a", "Right"} << "0A" << "." << 0x0A << true << 1;
    QTest::newRow("hex: leaving the pane completes") << false << QStringList{"5", "Tab"} << "05" << "." << 0x05
                                                     << true << 0;
    QTest::newRow("text: letter") << true << QStringList{"A"} << "41" << "A" << 0x41 << true << 0;
    // A blank is stored as 20h but shown as ".", so the text cell alone does not tell which byte
    // was written; hence the separate stored column.
    QTest::newRow("text: blank") << true << QStringList{" "} << "20" << "." << 0x20 << true << 0;
    QTest::newRow("text: enter") << true << QStringList{"Enter"} << "0D" << "." << 0x0D << true << 0;
    QTest::newRow("text: latin-1") << true << QStringList{QString(QChar(0xE9))} << "E9" << QString(QChar(0xE9))
                                   << 0xE9 << true << 0;
    QTest::newRow("text: ctrl+a") << true << QStringList{"Ctrl+A"} << "A0" << a0 << 0xA0 << false << 0;
    QTest::newRow("text: beyond 255") << true << QStringList{QString(QChar(0x20AC))} << "A0" << a0 << 0xA0 << false
                                      << 0;
}

void tst_EditorDocument::typing()
{
    QFETCH(bool, textPane);
    QFETCH(QStringList, keys);
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(bool, modified);
    QFETCH(int, col);
    frmEditor &editor = *f->editor;
    QByteArray bytes = EditorFixture::Counting(32);
    // A0h lies outside what the rows type, apart from the "same value" row, so a wrong write shows
    // up. The cast is needed because the literal exceeds the range of a signed char.
    bytes[0] = char(0xA0);
    const QString path = f->WriteImage(QStringLiteral("image.bin"), bytes);
    f->Open(path);
    QVERIFY(f->PicHex()->hasFocus());
    if (textPane)
        f->Key(f->PicHex(), Qt::Key_Tab);
    QWidget *pane = textPane ? static_cast<QWidget *>(f->PicText()) : f->PicHex();
    // Named keys go to whichever widget has the focus, since Tab moves it between the panes. The
    // Ctrl rows send an unknown key code along with a text, "5" for Ctrl+5 and 01h for Ctrl+A, so
    // the modifier is what must keep a text that would otherwise be accepted from being typed.
    for (const QString &key : keys) {
        if (key == QLatin1String("Enter"))
            f->Key(QApplication::focusWidget(), Qt::Key_Return);
        else if (key == QLatin1String("Right"))
            f->Key(QApplication::focusWidget(), Qt::Key_Right);
        else if (key == QLatin1String("Tab"))
            f->Key(QApplication::focusWidget(), Qt::Key_Tab);
        else if (key.startsWith(QLatin1String("Ctrl+")))
            QTest::sendKeyEvent(QTest::Click, pane, Qt::Key_unknown,
                                key == QLatin1String("Ctrl+A") ? QStringLiteral("\x01") : key.mid(5),
                                Qt::ControlModifier);
        else
            f->Type(pane, key);
    }
    QCOMPARE(editor.grid1()->Value(0, 0), hex);
    QCOMPARE(editor.grid2()->Value(0, 0), text);
    // Goes through quint8 because char may be signed: A0h would otherwise compare as -96 instead
    // of 160.
    QCOMPARE(int(quint8(f->WorkBytes().at(0))), stored);
    QCOMPARE(editor.Modified(), modified);
    QCOMPARE(editor.grid1()->Col(), col);
    QCOMPARE(editor.grid2()->Col(), col);
    // The neighbouring bytes must be untouched, and the original file must still hold its old
    // contents, because typing reaches the work file and nothing has been saved.
    QCOMPARE(f->WorkBytes().mid(1), bytes.mid(1));
    QCOMPARE(EditorFixture::ReadFile(path), bytes);
}

// A digit typed on the last row of a page, then a key that moves the page:
// the byte is completed and written where it was typed, not on the new page.
void tst_EditorDocument::halfByteWrittenWhereItWasTyped_data()
{
    using Keys = QList<int>;
    QTest::addColumn<Keys>("before");
    QTest::addColumn<int>("leave");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("pointer");
    // Key and modifier are packed into one int, as Qt allows, so the table needs a single column;
    // press takes them apart again with KeyboardModifierMask.
    const int ctrlHome = int(Qt::ControlModifier) | Qt::Key_Home;
    const Keys lastRow(19, Qt::Key_Down);
    // 19 times Down reaches the last row, offset 19 * 16 = 304. One more Down scrolls by a row, so
    // the page starts at offset 16 and the pointer is 17; Page Down instead moves on by 320 bytes,
    // to 321.
    QTest::newRow("down on row 19") << lastRow << int(Qt::Key_Down) << 304LL << 17LL;
    QTest::newRow("page down") << lastRow << int(Qt::Key_PageDown) << 304LL << 321LL;
    // Page Down starts the page at offset 320, 19 rows add 304 and End adds 15, giving 639.
    // Ctrl+Home then shows the first page, on which the typed byte is no longer visible.
    QTest::newRow("ctrl+home from a later page")
        << Keys{Qt::Key_PageDown} + lastRow + Keys{Qt::Key_End} << ctrlHome << 639LL << 1LL;
    // 21 times Down scrolls the page by two rows, to offset 32, and 19 times Up brings the cursor
    // to row 0 of that page. The last Up has to scroll, so the page starts at offset 16 and the
    // pointer is 17.
    QTest::newRow("up on row 0 of a scrolled page")
        << lastRow + Keys(2, Qt::Key_Down) + Keys(19, Qt::Key_Up) << int(Qt::Key_Up) << 32LL << 17LL;
}

void tst_EditorDocument::halfByteWrittenWhereItWasTyped()
{
    QFETCH(QList<int>, before);
    QFETCH(int, leave);
    QFETCH(qint64, offset);
    QFETCH(qint64, pointer);
    frmEditor &editor = *f->editor;
    const QByteArray bytes = EditorFixture::Counting(1024);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), bytes));
    const auto press = [&](int key) {
        f->Key(f->PicHex(), Qt::Key(key & ~Qt::KeyboardModifierMask),
               Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    };
    for (int key : before)
        press(key);
    // Info(3) shows the cursor's offset, counted from 0. Checking it first makes sure that the
    // moves led where the row says before anything is typed.
    QCOMPARE(f->Info(3), QString::number(offset));
    f->Type(f->PicHex(), QStringLiteral("7"));
    // The half byte must not have reached the work file yet; otherwise the test would not show
    // that leaving the cell is what writes it.
    QCOMPARE(f->WorkBytes(), bytes);
    press(leave);
    QCOMPARE(editor.PagePointer(), pointer);
    QByteArray expected = bytes;
    expected[offset] = 0x07;
    QCOMPARE(f->WorkBytes(), expected);
    QVERIFY(editor.Modified());
    // What the page shows now is what the work file holds.
    for (int r = 0; r < editor.grid1()->Rows(); ++r) {
        for (int c = 0; c < 16; ++c) {
            // Turns a cell into a file offset, taking 1 off the pointer. With pointer 17, row 18
            // and column 0 this gives 16 + 288 = 304: after Down the byte typed on row 19 is
            // expected one row higher. The highest pointer in the table, 321, ends at offset 639,
            // well inside the 1024 bytes.
            const qint64 at = pointer - 1 + r * 16 + c;
            QCOMPARE(editor.grid1()->Value(r, c), CellText::HexOf(quint8(expected.at(at))));
        }
    }
}

// Typing in the text pane after the page has scrolled writes the byte under
// the cursor on the page shown.
void tst_EditorDocument::textPaneOnScrolledPage()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = EditorFixture::Counting(1024);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), bytes));
    f->Key(f->PicHex(), Qt::Key_Tab);
    // 21 moves down are 19 to the last row and 2 that scroll, so the page starts at offset 32
    // (pointer 33). With the step to the right the cursor is on 32 + 19 * 16 + 1 = 337.
    for (int i = 0; i < 21; ++i)
        f->Key(f->PicText(), Qt::Key_Down);
    f->Key(f->PicText(), Qt::Key_Right);
    QCOMPARE(editor.PagePointer(), 33LL);
    QCOMPARE(f->Info(3), QStringLiteral("337"));
    f->Type(f->PicText(), QStringLiteral("Z"));
    QByteArray expected = bytes;
    expected[337] = 'Z';
    QCOMPARE(f->WorkBytes(), expected);
    QCOMPARE(editor.grid1()->Value(19, 1), QStringLiteral("5A"));
    QCOMPARE(editor.grid2()->Value(19, 1), QStringLiteral("Z"));
    QCOMPARE(QPoint(editor.grid2()->Col(), editor.grid2()->Row()), QPoint(1, 19));
    f->Key(f->PicText(), Qt::Key_PageUp);
    QCOMPARE(editor.PagePointer(), 1LL);
    f->Key(f->PicText(), Qt::Key_PageDown);
    // Page Up went to the first page and Page Down to the one starting at offset 320, so byte 337
    // is now at row 1, column 1. Finding "Z" there shows that it is read back from the work file,
    // not left over in a cell.
    QCOMPARE(editor.grid2()->Value(1, 1), QStringLiteral("Z"));
}

// A document of one byte: every movement stays on it, typing writes it.
void tst_EditorDocument::oneByteDocument()
{
    frmEditor &editor = *f->editor;
    const QString path = f->WriteImage(QStringLiteral("one.bin"), QByteArray(1, '\x11'));
    f->Open(path);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp})
        f->Key(f->PicHex(), key);
    f->Key(f->PicHex(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(editor.PagePointer(), 1LL);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), QPoint(0, 0));
    // A move that cannot leave the cell leaves the half byte as it is.
    f->Type(f->PicHex(), QStringLiteral("c"));
    // Differs from the "moving completes" row of typing: there Right reaches another cell and
    // writes the byte; here there is no other cell, so the "C" stays pending and 11h stays stored
    // until Enter makes it 0Ch.
    f->Key(f->PicHex(), Qt::Key_Right);
    QCOMPARE(f->WorkBytes(), QByteArray(1, '\x11'));
    QCOMPARE(editor.grid1()->Value(0, 0), QStringLiteral("C"));
    f->Key(f->PicHex(), Qt::Key_Return);
    QCOMPARE(f->WorkBytes(), QByteArray(1, '\x0C'));
    f->Type(f->PicHex(), QStringLiteral("ab"));
    // The answer must be queued before Done is clicked, because the question is asked and answered
    // inside that call.
    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    editor.mnuDone_Click();
    QCOMPARE(EditorFixture::ReadFile(path), QByteArray(1, '\xAB'));
}

// Keys that are commands, not characters, whatever character code the
// keyboard hands along with them: Delete sends 7Fh, and terminals start the
// sequences of Insert and the function keys with Esc.
void tst_EditorDocument::commandKeysChangeNothing_data()
{
    QTest::addColumn<bool>("textPane");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    struct Row
    {
        const char *name;
        Qt::Key key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
    };
    // Codes 7Fh and 1Bh are below 256, so a text pane that looked at the character alone would
    // store them. In the last row F3 brings a "3", valid in both panes, so there the key code is
    // what has to decide.
    static const Row rows[] = {
        {"delete", Qt::Key_Delete, "\x7f", Qt::NoModifier},
        {"delete on the keypad", Qt::Key_Delete, "\x7f", Qt::KeypadModifier},
        {"shift+delete", Qt::Key_Delete, "\x7f", Qt::ShiftModifier},
        {"insert", Qt::Key_Insert, "\x1b", Qt::NoModifier},
        {"F1", Qt::Key_F1, "\x1b", Qt::NoModifier},
        {"F5", Qt::Key_F5, "\x1b", Qt::NoModifier},
        {"F12", Qt::Key_F12, "\x1b", Qt::NoModifier},
        {"shift+F3", Qt::Key_F3, "\x1b", Qt::ShiftModifier},
        {"F3 giving a digit", Qt::Key_F3, "3", Qt::NoModifier},
    };
    // Runs the nine keys in both panes, which makes 18 data rows named like "hex: F5".
    for (bool textPane : {false, true}) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", textPane ? "text" : "hex", row.name)
                << textPane << int(row.key) << QString::fromLatin1(row.text) << row.modifiers;
        }
    }
}

void tst_EditorDocument::commandKeysChangeNothing()
{
    QFETCH(bool, textPane);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    frmEditor &editor = *f->editor;
    const QByteArray bytes = EditorFixture::Counting(32);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), bytes));
    if (textPane)
        f->Key(f->PicHex(), Qt::Key_Tab);
    QWidget *pane = textPane ? static_cast<QWidget *>(f->PicText()) : f->PicHex();
    QVERIFY(pane->hasFocus());
    // Passes key code and text separately, so that a key can carry a character that does not
    // belong to it.
    QTest::sendKeyEvent(QTest::Click, pane, Qt::Key(key), text, modifiers);
    QCOMPARE(editor.grid1()->Value(0, 0), QStringLiteral("00"));
    QCOMPARE(editor.grid2()->Value(0, 0), QStringLiteral("."));
    QCOMPARE(f->WorkBytes(), bytes);
    QVERIFY(!editor.Modified());
    // The next character is typed as usual.
    f->Type(pane, QStringLiteral("A"));
    // Also shows that no half byte is pending. Had F3's "3" been taken in the hex pane, this "A"
    // would complete it to "3A"; instead it stands alone as a first digit. In the text pane it is
    // the letter, 41h.
    QCOMPARE(editor.grid1()->Value(0, 0), textPane ? QStringLiteral("41") : QStringLiteral("A"));
}

void tst_EditorDocument::doneAsksAboutChanges_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("saved");
    // An answer is queued here too, but without a change no question may come; the test expects
    // zero messages.
    QTest::newRow("no change") << false << Dialogs::Answer::Yes << false;
    QTest::newRow("change, yes") << true << Dialogs::Answer::Yes << true;
    QTest::newRow("change, no") << true << Dialogs::Answer::No << false;
}

void tst_EditorDocument::doneAsksAboutChanges()
{
    QFETCH(bool, change);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, saved);
    frmEditor &editor = *f->editor;
    const QByteArray original = EditorFixture::Counting(ThreeChunks);
    const QString path = f->WriteImage(QStringLiteral("image.bin"), original);
    f->Open(path);
    const QString workPath = editor.Document().WorkPath();
    QVERIFY(QFile::exists(workPath));
    // Switches the offsets to hexadecimal, so that the check for "OFFSET DEC" after Done shows a
    // real reset and not a state that was there from the start.
    editor.lblSelect_Click();
    if (change) {
        // Changes the last byte, in the third chunk, and leaves it half typed. Done must first
        // complete the "5" to 05h, otherwise the document would not count as modified and no
        // question would come.
        f->Key(f->PicHex(), Qt::Key_End, Qt::ControlModifier);
        f->Type(f->PicHex(), QStringLiteral("5"));
    }
    f->dialogs.AnswerMessages({answer});
    QStringList activities;
    // Notes the progress box's text whenever the editor reports progress. A save of three chunks
    // must give "Saving..." three times, and leaving without a save must give nothing.
    connect(&editor, &frmEditor::Progress, &editor,
            [&] { activities.append(editor.Controls().Picture1->Label8()->text()); });
    editor.mnuDone_Click();

    QCOMPARE(f->dialogs.Messages().size(), change ? 1 : 0);
    if (change) {
        const Dialogs::Message &question = f->dialogs.Messages().constFirst().message;
        QCOMPARE(question.title, QString::fromLatin1(Caption));
        QCOMPARE(question.text, Question(path));
        QCOMPARE(question.icon, Dialogs::Icon::Question);
        QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    }
    QByteArray expected = original;
    if (saved)
        expected[ThreeChunks - 1] = 0x05;
    QCOMPARE(EditorFixture::ReadFile(path), expected);
    QCOMPARE(activities, saved ? QStringList(3, QStringLiteral("Saving...")) : QStringList());
    QVERIFY(!editor.isVisible());
    QVERIFY(f->mainWindow.isVisible());
    QVERIFY(!QFile::exists(workPath));

    // The next Memory command finds an editor without a document.
    f->mainWindow.hide();
    editor.show();
    QVERIFY(!editor.FileLoaded());
    QVERIFY(!editor.Modified());
    QVERIFY(!editor.HexOffsets());
    QCOMPARE(editor.Controls().lblSelect->text(), QStringLiteral("OFFSET DEC"));
    QCOMPARE(f->Info(4), QStringLiteral("0 of 0"));
    QCOMPARE(f->Info(5), QStringLiteral("0 Bytes "));
    QCOMPARE(editor.Controls().Label7->text(), QString());
    QVERIFY(!f->PicHex()->isEnabled());
}

void tst_EditorDocument::closeBoxActsAsDone()
{
    frmEditor &editor = *f->editor;
    const QString path = f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(64));
    f->Open(path);
    // Two digits make a whole byte, FFh, so the document is modified before the close box is used.
    // Answering No must still let the window close, with the file on disk unchanged.
    f->Type(f->PicHex(), QStringLiteral("ff"));
    f->dialogs.AnswerMessages({Dialogs::Answer::No});
    editor.close();
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->dialogs.Messages().constFirst().message.text, Question(path));
    QVERIFY(!editor.isVisible());
    QVERIFY(f->mainWindow.isVisible());
    QVERIFY(!editor.FileLoaded());
    QCOMPARE(EditorFixture::ReadFile(path), EditorFixture::Counting(64));
}

// The disk fills up in the middle of the write-back at Done: the user is told,
// the file keeps its old bytes, and the editor stays with the changed document.
// The message gives the system's error number and says in words what it
// means, and that the file and the changes are kept.
void tst_EditorDocument::failedSaveSaysWhyAndWhatWasKept()
{
#ifdef Q_OS_UNIX
    frmEditor &editor = *f->editor;
    const QByteArray original = EditorFixture::Counting(ThreeChunks);
    const QString path = f->WriteImage(QStringLiteral("image.bin"), original);
    f->Open(path);
    f->Type(f->PicHex(), QStringLiteral("ee"));
    {
        // The limit is set after opening and typing, because loading also writes a copy of
        // 1,536,000 bytes. Of the save's chunks the first, up to 512000, fits and the second, up
        // to 1,024,000, does not, so the failure comes in the middle. The inner block keeps the
        // limit to the save.
        const FileSizeLimit limit(700000);
        editor.Save();
    }
    QCOMPARE(f->dialogs.Messages().size(), 1);
    const QString text = f->dialogs.Messages().constFirst().message.text;
    // The first line of the message is the bare error number. It is compared with EFBIG, not a
    // literal, since the value belongs to the system.
    QVERIFY2(text.startsWith(QStringLiteral("%1\n").arg(EFBIG)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("the file is larger than the disk or the system allows")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("is as it was; the changes are still here in the editor")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
    QVERIFY(editor.Modified());
    QCOMPARE(EditorFixture::ReadFile(path), original);
#else
    QSKIP("Needs a file-size limit to make the disk fail");
#endif
}

void tst_EditorDocument::fileChangedOnDiskIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("savedElsewhere");
    // Yes overwrites the other program's file, No saves under another name, and Cancel writes
    // nothing and leaves the document modified.
    QTest::newRow("cancel") << Dialogs::Answer::Cancel << false << false;
    QTest::newRow("overwrite") << Dialogs::Answer::Yes << true << false;
    QTest::newRow("another name") << Dialogs::Answer::No << false << true;
}

// Another program wrote the file after it was opened: the save asks, and
// its default keeps the other program's file.
void tst_EditorDocument::fileChangedOnDiskIsNotOverwrittenUnasked()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, overwritten);
    QFETCH(bool, savedElsewhere);
    frmEditor &editor = *f->editor;
    QByteArray document = EditorFixture::Counting(64);
    const QString path = f->WriteImage(QStringLiteral("image.bin"), document);
    f->Open(path);
    f->Type(f->PicHex(), QStringLiteral("ee"));
    document[0] = char(0xEE);
    // Same size; only the time tells.
    const QByteArray theirs(64, 'T');
    f->WriteImage(QStringLiteral("image.bin"), theirs);
    {
        QFile file(path);
        // Setting the time needs an open file, and ReadWrite opens it without truncating it. The
        // time is moved 60 seconds ahead because a rewrite straight after opening could fall
        // within the resolution of the file system's clock.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    const QString elsewhere = f->files.filePath(QStringLiteral("mine.bin"));
    f->dialogs.AnswerMessages({answer});
    // Queued in each row, but asked for just when the answer is No; the checks on the file
    // "mine.bin" show whether it was used.
    f->dialogs.AnswerFiles({elsewhere});
    editor.Save();

    QCOMPARE(f->dialogs.Messages().size(), 1);
    const Dialogs::Message &question = f->dialogs.Messages().constFirst().message;
    QVERIFY2(question.text.contains(QStringLiteral("changed on disk since you opened it")), qPrintable(question.text));
    // Pressing Enter without reading must not overwrite the file, so there has to be a default
    // answer and it may not be Yes. has_value is tested first, as an empty optional must not be
    // dereferenced.
    QVERIFY(question.defaultAnswer.has_value() && *question.defaultAnswer != Dialogs::Answer::Yes);
    QCOMPARE(EditorFixture::ReadFile(path), overwritten ? document : theirs);
    QCOMPARE(QFile::exists(elsewhere), savedElsewhere);
    if (savedElsewhere) {
        QCOMPARE(EditorFixture::ReadFile(elsewhere), document);
        QCOMPARE(editor.CurrentFile(), elsewhere);
    }
    QCOMPARE(editor.Modified(), !overwritten && !savedElsewhere);

    // Once saved, the file is as the editor knows it: the next save asks nothing.
    if (overwritten) {
        f->Type(f->PicHex(), QStringLiteral("dd"));
        editor.Save();
        // Messages() keeps growing over the test, so a size still at 1 means that the second save
        // asked nothing. The editor must therefore have noted the file's new time after its own
        // save.
        QCOMPARE(f->dialogs.Messages().size(), 1);
        QVERIFY(!editor.Modified());
    }
}

// "Open the chip's image in the memory editor?" hands the image over the
// way the program sets up: the editor shows it as after File > Open.
void tst_EditorDocument::mainWindowOpensLikeFileOpen()
{
    frmEditor &editor = *f->editor;
    const QString path = f->WriteImage(QStringLiteral("chip.bin"), EditorFixture::Counting(512));
    frmEditor::OpenIn(&editor, path);
    QVERIFY(editor.FileLoaded());
    QCOMPARE(editor.CurrentFile(), path);
    // 512 bytes are one full page of 320 and a second one with the remaining 192.
    QCOMPARE(f->Info(4), QStringLiteral("1 of 2"));
    QCOMPARE(f->Info(5), QStringLiteral("512"));
    QCOMPARE(editor.grid1()->Value(0, 1), QStringLiteral("01"));
    QVERIFY(f->PicHex()->isEnabled());
    QVERIFY(f->PicText()->isEnabled());
    QVERIFY(editor.Command(QStringLiteral("Save"))->isEnabled());
    QVERIFY(editor.Command(QStringLiteral("Find"))->isEnabled());
    // Waits for the focus, which may arrive through the event loop after OpenIn has returned;
    // typing before that could test the wrong widget.
    QTRY_VERIFY(f->PicHex()->hasFocus());
    f->Type(f->PicHex(), QStringLiteral("41"));
    QCOMPARE(f->WorkBytes().at(0), 'A');
}

// The same failure reached through Done: the question is answered with Yes, the save fails, and
// the editor must stay open instead of handing over to the main window. A second Done without the
// limit must then succeed with the change intact.
void tst_EditorDocument::failedSaveKeepsTheDocument()
{
#ifdef Q_OS_UNIX
    frmEditor &editor = *f->editor;
    const QByteArray original = EditorFixture::Counting(ThreeChunks);
    const QString path = f->WriteImage(QStringLiteral("image.bin"), original);
    f->Open(path);
    f->Type(f->PicHex(), QStringLiteral("ee"));
    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    {
        const FileSizeLimit limit(700000);
        editor.mnuDone_Click();
    }
    // Two messages are expected in this order: the save question at index 0, then the error at
    // index 1.
    QCOMPARE(f->dialogs.Messages().size(), 2);
    const Dialogs::Message &error = f->dialogs.Messages().at(1).message;
    QCOMPARE(error.title, QStringLiteral("VELTRA"));
    QCOMPARE(error.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(error.icon, Dialogs::Icon::Exclamation);
    QVERIFY2(error.text.contains(QRegularExpression(QStringLiteral("^\\d+\\nThe changes were not saved to \""))),
             qPrintable(error.text));
    QCOMPARE(EditorFixture::ReadFile(path), original);
    QVERIFY(editor.isVisible());
    QVERIFY(!f->mainWindow.isVisible());
    QVERIFY(editor.Modified());
    QVERIFY(editor.FileLoaded());
    // The failed save may leave no partial or temporary file beside the original, so image.bin
    // must be the one file in the folder.
    QCOMPARE(QDir(f->files.path()).entryList(QDir::Files), QStringList{QStringLiteral("image.bin")});

    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    editor.mnuDone_Click();
    QCOMPARE(EditorFixture::ReadFile(path).at(0), '\xEE');
    QVERIFY(!editor.isVisible());
#else
    QSKIP("Needs a file-size limit to make the disk fail");
#endif
}

void tst_EditorDocument::openOverModifiedDocument_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("firstSaved");
    // Yes saves the first file and opens the second, No opens the second and drops the change, and
    // Cancel stays on the first with its change still unsaved.
    QTest::newRow("yes") << Dialogs::Answer::Yes << true << true;
    QTest::newRow("no") << Dialogs::Answer::No << true << false;
    QTest::newRow("cancel") << Dialogs::Answer::Cancel << false << false;
}

void tst_EditorDocument::openOverModifiedDocument()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, opened);
    QFETCH(bool, firstSaved);
    frmEditor &editor = *f->editor;
    const QString first = f->WriteImage(QStringLiteral("first.bin"), EditorFixture::Counting(64));
    const QString second = f->WriteImage(QStringLiteral("second.bin"), QByteArray(100, 'x'));
    f->Open(first);
    f->Type(f->PicHex(), QStringLiteral("f"));
    f->dialogs.AnswerMessages({answer});
    // The question comes up inside this call. With Cancel the first document must survive whole:
    // its name, its modified state and a work file that holds the completed 0Fh.
    f->Open(second);

    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->dialogs.Messages().constFirst().message.text, Question(first));
    QCOMPARE(f->dialogs.Messages().constFirst().message.buttons, Dialogs::Buttons::YesNoCancel);
    // The half-typed "F" is completed before the question.
    QByteArray changed = EditorFixture::Counting(64);
    changed[0] = 0x0F;
    QCOMPARE(EditorFixture::ReadFile(first), firstSaved ? changed : EditorFixture::Counting(64));
    QCOMPARE(editor.CurrentFile(), opened ? second : first);
    QCOMPARE(editor.Modified(), !opened);
    QCOMPARE(f->WorkBytes(), opened ? QByteArray(100, 'x') : changed);
    QCOMPARE(editor.PagePointer(), 1LL);
    QCOMPARE(QPoint(editor.grid1()->Col(), editor.grid1()->Row()), QPoint(0, 0));
}

void tst_EditorDocument::unusableFileKeepsTheDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.bin" << "This file cannot be opened:";
    QTest::newRow("empty") << "empty.bin" << "This file is empty and cannot be edited:";
    QTest::newRow("folder") << "folder" << "This file cannot be opened:";
}

void tst_EditorDocument::unusableFileKeepsTheDocument()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    frmEditor &editor = *f->editor;
    const QString first = f->WriteImage(QStringLiteral("first.bin"), EditorFixture::Counting(64));
    f->WriteImage(QStringLiteral("empty.bin"), QByteArray());
    // A folder can be named like a file but not read as one; it must give the same message as a
    // missing file.
    QVERIFY(QDir(f->files.path()).mkdir(QStringLiteral("folder")));
    f->Open(first);
    f->Type(f->PicHex(), QStringLiteral("ee"));
    f->Open(f->files.filePath(name));

    // The document is modified, yet the one message is the refusal, not the save question: the new
    // file is found unusable before the user is asked to give anything up.
    QCOMPARE(f->dialogs.Messages().size(), 1);
    const Dialogs::Message &shown = f->dialogs.Messages().constFirst().message;
    QCOMPARE(shown.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
    QVERIFY2(shown.text.startsWith(message + QStringLiteral("\n\"") + QDir::toNativeSeparators(f->files.filePath(name))),
             qPrintable(shown.text));
    QCOMPARE(editor.CurrentFile(), first);
    QVERIFY(editor.Modified());
    QCOMPARE(f->Info(5), QStringLiteral("64"));
    QCOMPARE(editor.Controls().Label7->text(), QDir::toNativeSeparators(first));
    QCOMPARE(editor.grid1()->Value(0, 0), QStringLiteral("EE"));
    QCOMPARE(f->WorkBytes().at(0), '\xEE');
}

// The folder of the chosen file is remembered, however its name and the
// names of the folders above it compare.
void tst_EditorDocument::lastDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain folder") << "data";
    // These names catch a folder obtained by cutting the file's name out of the path. In
    // "myimage.bin.d/image.bin" a cut at the first match would leave "my", and a comparison
    // ignoring case would stumble over "IMAGE.BIN/image.bin".
    QTest::newRow("folder named like the file") << "image.bin";
    QTest::newRow("the file's name inside a folder name") << "myimage.bin.d";
    QTest::newRow("the name in other case") << "IMAGE.BIN";
}

void tst_EditorDocument::lastDir()
{
    QFETCH(QString, folder);
    frmEditor &editor = *f->editor;
    // No file answer is queued, so the request is recorded but nothing is opened. It must start in
    // the program's folder, and an open that yields no file may not store a folder.
    editor.sm1_Click();
    QCOMPARE(f->dialogs.FileRequests().size(), 1);
    const Dialogs::FileRequest &first = f->dialogs.FileRequests().constFirst().request;
    QCOMPARE(first.folder, Global::AppPath());
    QCOMPARE(first.title, QString::fromLatin1(Caption));
    QCOMPARE(first.filters, (QStringList{"All Files (*.bin)", "(*.hex)", "All files (*)", ImageFormats::IntelHexFilter,
                                        ImageFormats::SRecordFilter}));
    QVERIFY(first.mustExist);
    QVERIFY(!Global::Settings()->contains(QLatin1String(frmEditor::LastDirKey)));

    QVERIFY(QDir(f->files.path()).mkpath(folder));
    const QString path = f->WriteImage(folder + QStringLiteral("/image.bin"), EditorFixture::Counting(16));
    f->Open(path);
    QVERIFY(editor.FileLoaded());
    // The stored folder ends in a slash and uses forward slashes, and the next request must start
    // in exactly that folder.
    const QString expected = f->files.path() + QLatin1Char('/') + folder + QLatin1Char('/');
    QCOMPARE(Global::Settings()->value(QLatin1String(frmEditor::LastDirKey)).toString(), expected);
    editor.sm1_Click();
    QCOMPARE(f->dialogs.FileRequests().constLast().request.folder, expected);
}

// While a file is copied in, keys, clicks, menu commands and the close box
// change nothing; the progress box names the copy.
void tst_EditorDocument::inputHeldOffWhileCopying()
{
    frmEditor &editor = *f->editor;
    const EditorControls &controls = editor.Controls();
    f->Open(f->WriteImage(QStringLiteral("first.bin"), EditorFixture::Counting(64)));
    const QByteArray second = EditorFixture::Counting(ThreeChunks);
    const QString secondPath = f->WriteImage(QStringLiteral("second.bin"), second);
    QList<int> steps;
    QStringList activities;
    // Runs in the middle of the copy, once per chunk, and tries the ways in: typing, the offset
    // label, Ctrl+O, both menu commands and the close box. An empty string is noted when the
    // progress box is hidden, so that the comparison below fails in that case. A failing QVERIFY
    // here leaves the lambda, not the test.
    connect(&editor, &frmEditor::Progress, &editor, [&](int percent) {
        steps.append(percent);
        activities.append(controls.Picture1->isVisible() ? controls.Picture1->Label8()->text() : QString());
        QVERIFY(editor.Busy());
        f->Type(f->PicHex(), QStringLiteral("AB"));
        f->Type(f->PicText(), QStringLiteral("x"));
        QTest::mouseClick(controls.lblSelect, Qt::LeftButton);
        QTest::keyClick(&editor, Qt::Key_O, Qt::ControlModifier);
        editor.sm1()->trigger();
        editor.mnuDone()->trigger();
        editor.close();
    });
    f->Open(secondPath);

    // 512000 of 1,536,000 bytes are 33.3 percent and 1,024,000 are 66.7, rounded to 33 and 67.
    QCOMPARE(steps, (QList<int>{33, 67, 100}));
    QCOMPARE(activities, QStringList(3, QStringLiteral("Loading...")));
    QVERIFY(!editor.Busy());
    QVERIFY(!controls.Picture1->isVisible());
    QVERIFY(f->dialogs.Messages().isEmpty());
    // The two requests are the two calls of Open. The Ctrl+O and the menu command sent at each
    // step must not have added any, not even late, after the copy was done.
    QCOMPARE(f->dialogs.FileRequests().size(), 2);
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.CurrentFile(), secondPath);
    QVERIFY(!editor.Modified());
    QVERIFY(!editor.HexOffsets());
    QCOMPARE(f->WorkBytes(), second);
}

// The main window deletes the editor, and with it the work file, when the
// program ends.
void tst_EditorDocument::workFileGoesWithTheMainWindow()
{
    f.reset();
    // Both are declared before the main window, which is handed them, so they are destroyed after
    // it.
    RecordingDialogs dialogs;
    VirtualClock clock;
    Veltra mainWindow(dialogs, clock, MakeDeviceFactory(clock));
    // The editor gets the main window as its parent, which makes that window its owner; the check
    // after mainWindow.close() depends on this.
    mainWindow.SetEditorFactory([&](Veltra &owner) {
        return new frmEditor(owner.dialogs(), &owner, EditorFixture::NoLanguageFile());
    });
    mainWindow.show();
    mainWindow.mnuMemory_Click();
    auto *editor = qobject_cast<frmEditor *>(mainWindow.Editor());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!mainWindow.isVisible());
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("image.bin"));
    QFile image(path);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EditorFixture::Counting(512));
    image.close();
    dialogs.AnswerFiles({path});
    editor->sm1_Click();
    const QString workPath = editor->Document().WorkPath();
    QVERIFY(QFile::exists(workPath));
    // Nothing was changed, so Done asks nothing. It removes the work file but keeps the editor,
    // and the next Memory command must return the same object.
    editor->mnuDone_Click();
    QVERIFY(mainWindow.isVisible());
    QVERIFY(!QFile::exists(workPath));

    mainWindow.mnuMemory_Click();
    QCOMPARE(mainWindow.Editor(), editor);
    dialogs.AnswerFiles({path});
    editor->sm1_Click();
    QVERIFY(QFile::exists(workPath));
    // Closes the main window while the editor still has a document open, without Done. The editor
    // is deleted here, so the local pointer must not be used after this line.
    mainWindow.close();
    QVERIFY(!mainWindow.Editor());
    QVERIFY(!QFile::exists(workPath));
    f = std::make_unique<EditorFixture>();
}

// "veltra FILE": the editor stands in for the main window, on the file.
void tst_EditorDocument::startsOnAFileFromTheCommandLine()
{
    f.reset();
    RecordingDialogs dialogs;
    VirtualClock clock;
    Veltra mainWindow(dialogs, clock, MakeDeviceFactory(clock));
    mainWindow.SetEditorFactory([&](Veltra &owner) {
        return new frmEditor(owner.dialogs(), &owner, EditorFixture::NoLanguageFile());
    });
    // Registers the same function that mainWindowOpensLikeFileOpen calls directly. No file answer
    // is queued in this test, so the path has to arrive through this opener and not through a file
    // dialog.
    mainWindow.SetEditorFileOpener(&frmEditor::OpenIn);
    mainWindow.show();
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("image.bin"));
    QFile image(path);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EditorFixture::Counting(512));
    image.close();
    mainWindow.OpenInEditor(path);
    auto *editor = qobject_cast<frmEditor *>(mainWindow.Editor());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!mainWindow.isVisible());
    QCOMPARE(editor->CurrentFile(), path);
    QVERIFY(dialogs.Messages().isEmpty());
    editor->mnuDone_Click();
    QVERIFY(mainWindow.isVisible());
    f = std::make_unique<EditorFixture>();
}

void tst_EditorDocument::languageFile_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pageWord");
    QTest::addColumn<QString>("question");
    // Record 1 holds the caption, 33 the word between the page numbers and 127 the save question.
    // With 40 records the first two come from the file and the question falls back to the built-in
    // text; with 130 the question reads "text 127".
    QTest::newRow("missing") << 0 << "VELTRA Memory Editor" << "of" << "was modified. Save changes?";
    QTest::newRow("short") << 40 << "Speichereditor" << "von" << "was modified. Save changes?";
    QTest::newRow("complete") << 130 << "Speichereditor" << "von" << "text 127";
}

// A missing or short language file leaves the built-in texts, and so does a
// blank record (34 here); the editor works either way.
void tst_EditorDocument::languageFile()
{
    QFETCH(int, records);
    QFETCH(QString, caption);
    QFETCH(QString, pageWord);
    QFETCH(QString, question);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Deutsch.lpk"));
    if (records > 0)
        WriteLanguageFile(path, records, {{1, QStringLiteral("Speichereditor")}, {33, QStringLiteral("von")},
                                          {34, QString()}});
    // Replaces the fixture made by init, because the texts are handed over when the editor is
    // created. The new fixture is complete before the assignment destroys the old one.
    f = std::make_unique<EditorFixture>(ReaderOf(path));
    frmEditor &editor = *f->editor;
    QCOMPARE(editor.windowTitle(), caption);
    QCOMPARE(editor.mn()->title(), QStringLiteral("&File"));
    QCOMPARE(f->Info(4), QStringLiteral("0 %1 0").arg(pageWord));
    QCOMPARE(editor.Messages().at(3), question);
    f->Open(f->WriteImage(QStringLiteral("image.bin"), EditorFixture::Counting(700)));
    // 700 bytes fill two pages of 320 and start a third, so the count is 3.
    QCOMPARE(f->Info(4), QStringLiteral("1 %1 3").arg(pageWord));
}

void tst_EditorDocument::builtLanguageFile()
{
    const EditorTexts texts = EditorTexts::Load(ReaderOf(QStringLiteral(VELTRA_LANGUAGE_FILE)));
    // Without this check a missing file would go unnoticed: the loaded texts would then be the
    // built-in ones, and the comparisons with BuiltIn() below would hold anyway.
    QVERIFY(LanguageFile(QStringLiteral(VELTRA_LANGUAGE_FILE)).isOpen());
    QCOMPARE(texts.caption, QStringLiteral("VELTRA Memory Editor"));
    QCOMPARE(texts.fileMenu, QStringLiteral("&File"));
    QCOMPARE(texts.openItem, QStringLiteral("Open"));
    QCOMPARE(texts.messages, EditorTexts::BuiltIn().messages);
    QCOMPARE(texts.label1, EditorTexts::BuiltIn().label1);
    QCOMPARE(texts.textPaneHeader, EditorTexts::BuiltIn().textPaneHeader);
    QCOMPARE(texts.textModeWord, QStringLiteral("Text"));
}

// The class has Q_OBJECT but is defined in a source file, so the code moc generates for it must be
// included after the definition.
EDITOR_TEST_MAIN(tst_EditorDocument)
#include "tst_editordocument.moc"
