// The editor's tools for larger work, through its keys, menus and panels:
// the status line, the Differences panel, selections and formatted copies,
// the offsets' base by key, recent files and dropped files.
#include "editor/ui/bookmarkpanel.h"
#include "editor/ui/differencespanel.h"
#include "editor/ui/editortools.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "tests/programmer/editor/editorfixture.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>

namespace {
using TextAnswer = Dialogs::TextAnswer;
using Answer = Dialogs::Answer;
} // namespace

// Each slot runs on a new editor window. Keep two ways of counting apart here: positions, as in
// GoToPosition() and Range, start at 1, while the offsets in the status line, the dialogs and the
// lists start at 0, so position 321 reads as offset 320.
class tst_EditorWork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusLineFollowsTheCursor();
    void statusLineShowsSelectionAndModified();
    void commandKeys_data();
    void commandKeys();
    void selectAllAndStretchToTheEnds();
    void selectRange();
    void formattedCopies();
    void offsetBaseByKey();
    void differencesPanelListsRunsAndJumps();
    void differencesPanelFollowsEdits();
    void jumpEndsTheSelection_data();
    void jumpEndsTheSelection();
    void differenceClickLeavesKeysToThePane();
    void otherFileByteInStatusLine();
    void recentFiles();
    void dropAsksAboutUnsavedChangesFirst_data();
    void dropAsksAboutUnsavedChangesFirst();

private:
    // Returns the bytes it wrote, so that a test can change a copy and compare it with the other
    // file or with the document's working bytes.
    QByteArray OpenCounting(qint64 length);
    void Press(QKeyCombination key);
    QString Status() const { return f->editor->StatusLabel()->text(); }
    void Drop(const QString &path);

    // Owns the window and the scripted dialogs. recentFiles() replaces it halfway to stand for
    // closing the program and starting it again.
    std::unique_ptr<EditorFixture> f;
    QString m_path;
};

void tst_EditorWork::init()
{
    // The clipboard belongs to the whole process, so text left by one test could otherwise satisfy
    // the next one's check.
    QGuiApplication::clipboard()->clear();
    // Each test starts with no recent files.
    Global::Settings()->remove(QLatin1String(RecentFiles::SettingsKey));
    // Made only after the stored list is removed, so the new window cannot pick up files from an
    // earlier test.
    f = std::make_unique<EditorFixture>();
}

void tst_EditorWork::cleanup()
{
    // Qt Test calls this after a failed test too, so the window is gone before the next init()
    // changes the settings.
    f.reset();
}

QByteArray tst_EditorWork::OpenCounting(qint64 length)
{
    const QByteArray bytes = EditorFixture::Counting(length);
    m_path = f->WriteImage(QStringLiteral("image.bin"), bytes);
    f->Open(m_path);
    return bytes;
}

void tst_EditorWork::Press(QKeyCombination key)
{
    // The key goes to whichever widget has the focus, as a user's would, so a pane must hold the
    // focus before this is called.
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

void tst_EditorWork::statusLineFollowsTheCursor()
{
    // This is the text before any file is opened, so it has to be checked ahead of OpenCounting().
    QCOMPARE(Status(), QStringLiteral("No document"));
    OpenCounting(1000);
    QCOMPARE(Status(), QStringLiteral("image.bin   |   Offset 0   |   1000 bytes, raw"));
    // Right adds 1 and Down adds a row of 16, so the cursor goes from offset 0 to 1 and then to
    // 17.
    f->Key(f->PicHex(), Qt::Key_Right);
    f->Key(f->PicHex(), Qt::Key_Down);
    QVERIFY2(Status().contains(QStringLiteral("Offset 17   |")), qPrintable(Status()));
    // From the text pane as well.
    f->Key(f->PicHex(), Qt::Key_Tab);
    // Both panes share one cursor: Right in the text pane goes on from 17 to 18.
    f->Key(f->PicText(), Qt::Key_Right);
    QVERIFY2(Status().contains(QStringLiteral("Offset 18   |")), qPrintable(Status()));
    // Ctrl+End goes to the last byte, which is offset 999 of 1000 bytes, not to a place behind it.
    f->Key(f->PicText(), Qt::Key_End, Qt::ControlModifier);
    QVERIFY2(Status().contains(QStringLiteral("Offset 999   |")), qPrintable(Status()));
    f->editor->GoToPosition(321);
    QVERIFY2(Status().contains(QStringLiteral("Offset 320   |")), qPrintable(Status()));
    // In the base the View menu sets.
    f->editor->ToggleOffsetBase();
    // The same offset 320 is 140h (256 + 64); the switch changes the notation and leaves the
    // cursor where it is.
    QVERIFY2(Status().contains(QStringLiteral("Offset 140h   |")), qPrintable(Status()));
}

void tst_EditorWork::statusLineShowsSelectionAndModified()
{
    OpenCounting(64);
    // Both ends count: two steps from offset 0 select offsets 0, 1 and 2, which makes 3 bytes.
    f->Key(f->PicHex(), Qt::Key_Right, Qt::ShiftModifier);
    f->Key(f->PicHex(), Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY2(Status().contains(QStringLiteral("Selection 0 to 2 (3 bytes)")), qPrintable(Status()));
    QVERIFY(!Status().contains(QStringLiteral("modified")));
    f->Key(f->PicHex(), Qt::Key_Right);
    QVERIFY(!Status().contains(QStringLiteral("Selection")));
    // Two hex digits make one byte, which is enough to mark the document as modified.
    f->Type(f->PicHex(), QStringLiteral("AB"));
    QVERIFY2(Status().endsWith(QStringLiteral("|   modified")), qPrintable(Status()));
    // Taking back the only edit also takes back the modified mark.
    f->editor->Undo();
    QVERIFY2(!Status().contains(QStringLiteral("modified")), qPrintable(Status()));
}

void tst_EditorWork::commandKeys_data()
{
    // The command column holds the name that Command() looks up, and the key column is what the
    // user presses.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("select all") << "SelectAll" << (Qt::CTRL | Qt::Key_A);
    QTest::newRow("select range") << "SelectRange" << (Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    QTest::newRow("select to start") << "SelectToStart" << (Qt::CTRL | Qt::SHIFT | Qt::Key_Home);
    QTest::newRow("select to end") << "SelectToEnd" << (Qt::CTRL | Qt::SHIFT | Qt::Key_End);
    QTest::newRow("offset base") << "OffsetBase" << (Qt::CTRL | Qt::SHIFT | Qt::Key_H);
}

// Each key triggers its command from either pane.
void tst_EditorWork::commandKeys()
{
    QFETCH(QString, command);
    QFETCH(QKeyCombination, key);
    OpenCounting(64);
    QAction *action = f->editor->Command(command);
    QVERIFY(action);
    for (QWidget *pane : {static_cast<QWidget *>(f->PicHex()), static_cast<QWidget *>(f->PicText())}) {
        pane->setFocus();
        // A new spy for each pane makes the count of 1 belong to that pane alone. A key that the
        // pane swallows, or a shortcut shared by two actions, would leave it at 0.
        QSignalSpy triggered(action, &QAction::triggered);
        QVERIFY(triggered.isValid());
        Press(key);
        QCOMPARE(triggered.size(), 1);
    }
}

void tst_EditorWork::selectAllAndStretchToTheEnds()
{
    OpenCounting(1000);
    f->PicHex()->setFocus();
    Press(Qt::CTRL | Qt::Key_A);
    // A Range is the first position and a count, so all 1000 bytes are {1, 1000}.
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{1, 1000}));
    // The cursor ends on the first byte although the selection reaches the last one.
    QCOMPARE(f->editor->CurrentPosition(), qint64(1));
    // A movement without Shift ends it.
    f->Key(f->PicHex(), Qt::Key_Right);
    QVERIFY(!f->editor->HasSelection());
    f->editor->GoToPosition(500);
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_End);
    // From position 500 to 1000 with both ends counted is 1000 - 500 + 1 = 501 bytes.
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{500, 501}));
    QCOMPARE(f->editor->CurrentPosition(), qint64(1000));
    // Stretching on to the start keeps where the selection began.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Home);
    // The selection still hangs on position 500, so it turns round to cover 1 to 500. Had it
    // restarted at the cursor's place, position 1000, it would cover the whole file.
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{1, 500}));
    // The page goes back to the start together with the cursor.
    QCOMPARE(f->editor->PagePointer(), qint64(1));
    QVERIFY2(Status().contains(QStringLiteral("Selection 0 to 499 (500 bytes)")), qPrintable(Status()));
}

void tst_EditorWork::selectRange()
{
    OpenCounting(1000);
    // Answers are queued before the command that asks for them. The 1 makes the second number a
    // length: start 100h is position 257, and 10h gives 16 bytes. With 0, as in the later tests,
    // the second number is the last offset.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("0x100 0x10"), 1}});
    f->editor->SelectRange();
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{257, 16}));
    QCOMPARE(f->editor->CurrentPosition(), qint64(257));
    QVERIFY(f->dialogs.Messages().isEmpty());
    // A range past the end is refused with a message, the selection kept.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("900 999h"), 0}});
    f->editor->SelectRange();
    // 999h is 2457, far behind the last offset of 999, so exactly one message appears.
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{257, 16}));
}

void tst_EditorWork::formattedCopies()
{
    OpenCounting(64);
    // First and last offset, both included: 10h to 11h selects two bytes.
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("0x10 0x11"), 0}});
    f->editor->SelectRange();
    f->editor->CopyAsCArray();
    // The array's size comes from the selection, and the whole text is compared, so a changed
    // indent or line end fails here too.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unsigned char data[2] = {\n    0x10, 0x11\n};\n"));
    f->editor->CopyAsHexDump();
    // The row's label is the offset in the document, 10h, rather than 0 for the start of the
    // selection. The hex part is padded so that the text column stays in place in a short row.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("00000010  10 11                                             |..|\n"));
    // The plain copy stays as it was.
    f->editor->Copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10 11"));
}

void tst_EditorWork::offsetBaseByKey()
{
    OpenCounting(64);
    f->PicHex()->setFocus();
    // The key is a switch: the first press goes from decimal to hex, the second goes back. The
    // caption must follow both times.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_H);
    QVERIFY(f->editor->HexOffsets());
    QCOMPARE(f->editor->Controls().lblSelect->text(), QStringLiteral("OFFSET HEX"));
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_H);
    QVERIFY(!f->editor->HexOffsets());
    QCOMPARE(f->editor->Controls().lblSelect->text(), QStringLiteral("OFFSET DEC"));
}

void tst_EditorWork::differencesPanelListsRunsAndJumps()
{
    const QByteArray bytes = OpenCounting(1000);
    QByteArray other = bytes;
    // Offsets 5 and 6 touch and form one run, 700 stands alone: three differing bytes, but two
    // rows in the list.
    other[5] = 'x';
    other[6] = 'y';
    other[700] = 'z';
    // The answer to the file question has to be waiting before CompareWithFile() asks it.
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    f->editor->CompareWithFile();
    DifferencesPanel *panel = f->editor->Differences();
    QVERIFY(panel->isVisible());
    QTreeWidget *list = panel->List();
    QCOMPARE(list->topLevelItemCount(), 2);
    // The columns are offset, length, this document's bytes and the other file's bytes; 'x' and
    // 'y' are 78h and 79h.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("5"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("2"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("05 06"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("78 79"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("700"));
    // A click on a run takes the cursor to its first byte, on another page.
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    // An item's rectangle is given in the coordinates of the list's viewport, so the click must go
    // to the viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // Offset 700 is position 701.
    QCOMPARE(f->editor->CurrentPosition(), qint64(701));
    QVERIFY(f->editor->PagePointer() > 1);
    QVERIFY2(Status().contains(QStringLiteral("Other file: 7Ah")), qPrintable(Status()));
}

void tst_EditorWork::differencesPanelFollowsEdits()
{
    const QByteArray bytes = OpenCounting(64);
    QByteArray other = bytes;
    other[2] = 'x';
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    f->editor->CompareWithFile();
    QTreeWidget *list = f->editor->Differences()->List();
    QCOMPARE(list->topLevelItemCount(), 1);
    // Typing the other file's byte ends the difference; another one begins.
    f->editor->GoToPosition(3);
    // Position 3 is offset 2, where the other file has 'x', which is 78h.
    f->Type(f->PicHex(), QStringLiteral("78"));
    QCOMPARE(list->topLevelItemCount(), 0);
    // The cursor stays on the byte after its second digit, so FF overwrites the same byte and the
    // new difference is again at offset 2.
    f->Type(f->PicHex(), QStringLiteral("FF"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("FF"));
    // Undo takes back FF alone and brings 78 back, which matches the other file, so the list is
    // empty again.
    f->editor->Undo();
    QCOMPARE(list->topLevelItemCount(), 0);
}

void tst_EditorWork::jumpEndsTheSelection_data()
{
    // The number picks the branch in the test: 0 answers the offset dialog, any other value
    // presses the bookmark's key.
    QTest::addColumn<int>("jump");
    QTest::newRow("Go to offset") << 0;
    QTest::newRow("a bookmark's key") << 1;
}

// After Select range 0Eh..23h, a jump to 100h leaves no selection behind:
// Fill then names the one byte at the cursor and fills only that.
void tst_EditorWork::jumpEndsTheSelection()
{
    QFETCH(int, jump);
    QByteArray bytes = OpenCounting(1000);
    f->editor->GoToPosition(0x101);
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("there"), 0}});
    // With nothing selected, this marks the byte at the cursor, offset 100h. It must come before
    // the range is selected, or the bookmark would be made from that range.
    QVERIFY(f->editor->Tools()->Bookmarks()->AddSelection());
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("0x0E 0x23"), 0}});
    f->editor->SelectRange();
    // 0Eh is position 15, and 23h - 0Eh + 1 = 35 - 14 + 1 = 22 bytes.
    QCOMPARE(f->editor->Selection(), (frmEditor::Range{15, 22}));
    if (jump == 0) {
        f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("0x100"), 0}});
        f->editor->GoToOffset();
    } else {
        // The bookmark added above is the first one, and Ctrl+1 jumps to it.
        Press(Qt::CTRL | Qt::Key_1);
    }
    QCOMPARE(f->editor->CurrentPosition(), qint64(0x101));
    QVERIFY(!f->editor->HasSelection());
    QVERIFY2(!Status().contains(QStringLiteral("Selection")), qPrintable(Status()));
    f->dialogs.AnswerTexts({TextAnswer{QStringLiteral("FF"), 0}});
    f->editor->Fill();
    // The question itself tells what Fill is about to change: offset 256 and one byte, not the 22
    // bytes selected before.
    QCOMPARE(f->dialogs.TextRequests().last().label, QStringLiteral("Fill offset 256 (1 byte) with the byte (hex):"));
    bytes[0x100] = char(0xFF);
    // Comparing the whole document also shows that nothing in the old range 0Eh to 23h was filled.
    QCOMPARE(f->WorkBytes(), bytes);
}

// After a click on a run, the keys typed go to the document, not the list.
void tst_EditorWork::differenceClickLeavesKeysToThePane()
{
    QByteArray bytes = OpenCounting(1000);
    QByteArray other = bytes;
    other[700] = 'z';
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    f->editor->CompareWithFile();
    QTreeWidget *list = f->editor->Differences()->List();
    QCOMPARE(f->editor->Differences()->Note()->text(), QStringLiteral("1 run of differing bytes."));
    // The list gets the focus first, so the check below proves that the click hands it to the hex
    // pane and not just that the pane had it all along.
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    QCOMPARE(QApplication::focusWidget(), f->PicHex());
    // Typed into whichever widget has the focus, so the digits would miss the document if the list
    // had kept it.
    f->Type(QApplication::focusWidget(), QStringLiteral("AB"));
    bytes[700] = char(0xAB);
    QCOMPARE(f->WorkBytes(), bytes);
}

void tst_EditorWork::otherFileByteInStatusLine()
{
    OpenCounting(64);
    QVERIFY(!Status().contains(QStringLiteral("Other file")));
    // The other file has just two bytes against 64, so the cursor can step past its end within two
    // moves.
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("short.bin"), QByteArray("\xA5\x5A", 2))});
    f->editor->CompareWithFile();
    QVERIFY2(Status().contains(QStringLiteral("Other file: A5h")), qPrintable(Status()));
    f->Key(f->PicHex(), Qt::Key_Right);
    QVERIFY2(Status().contains(QStringLiteral("Other file: 5Ah")), qPrintable(Status()));
    f->Key(f->PicHex(), Qt::Key_Right);
    // Offset 2 lies behind the other file's last byte, where a word replaces the hex value.
    QVERIFY2(Status().contains(QStringLiteral("Other file: ended")), qPrintable(Status()));
}

void tst_EditorWork::recentFiles()
{
    QCOMPARE(f->editor->Recent().Entries().size(), 0);
    // The files outlive the window.
    QTemporaryDir folder;
    // Gives the file's full path, or an empty string if it could not be opened or written. The
    // file closes when the lambda returns, so its content is on disk before the editor reads it.
    const auto write = [&folder](const QString &name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("1234") == 4 ? file.fileName() : QString();
    };
    const QString first = write(QStringLiteral("first.bin"));
    const QString second = write(QStringLiteral("second.bin"));
    f->Open(first);
    f->Open(second);
    QCOMPARE(f->editor->Recent().Entries().size(), 2);
    // The newest file comes first, so the one opened last is at index 0.
    QCOMPARE(f->editor->Recent().Entries().at(0).path, second);
    // The list is in the File menu and kept for the next window.
    QMenu *menu = f->editor->findChild<QMenu *>(QStringLiteral("mnuRecent"));
    QVERIFY(menu);
    QVERIFY(f->editor->mn()->actions().contains(menu->menuAction()));
    // Sent by hand in place of the user opening the menu, so that its entries are up to date
    // before they are counted.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 2);
    QVERIFY(menu->actions().at(1)->text().endsWith(QStringLiteral("first.bin")));
    // Index 1 is the older file. Opening it again moves it to the front, which the check after the
    // restart relies on.
    menu->actions().at(1)->trigger();
    QCOMPARE(f->editor->CurrentFile(), first);
    // The old window must go first: a plain assignment would build the new one while the old one
    // still exists, before its closing is done.
    f.reset();
    f = std::make_unique<EditorFixture>();
    QCOMPARE(f->editor->Recent().Entries().size(), 2);
    QCOMPARE(f->editor->Recent().Entries().at(0).path, first);
    // A file that is gone leaves the list once the user is told.
    QVERIFY(QFile::remove(second));
    // The index counts from 0, and after the restart entry 1 is the file just removed.
    f->editor->OpenRecent(1);
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QCOMPARE(f->editor->Recent().Entries().size(), 1);
}

// A QVERIFY that fails in here leaves only Drop(); the calling test goes on but is still reported
// as failed.
void tst_EditorWork::Drop(const QString &path)
{
    // The drag and drop events hold just a pointer to this data, so it has to outlive both of
    // them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->editor.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->editor.get(), &drop);
    QVERIFY(drop.isAccepted());
    // The file opens once the drop is over.
    QCoreApplication::processEvents();
}

void tst_EditorWork::dropAsksAboutUnsavedChangesFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("opens");
    // What first.bin must hold on disk at the end, whichever file is open by then.
    QTest::addColumn<QByteArray>("firstFile");
    // The literal is in two parts because the digits 1 would otherwise be read as part of the hex
    // escape.
    QTest::newRow("yes: saved, then opened") << Answer::Yes << true << QByteArray("\xAB" "111", 4);
    QTest::newRow("no: dropped, then opened") << Answer::No << true << QByteArray("1111");
    QTest::newRow("cancel: stays") << Answer::Cancel << false << QByteArray("1111");
}

void tst_EditorWork::dropAsksAboutUnsavedChangesFirst()
{
    QFETCH(Answer, answer);
    QFETCH(bool, opens);
    QFETCH(QByteArray, firstFile);
    const QString first = f->WriteImage(QStringLiteral("first.bin"), "1111");
    const QString second = f->WriteImage(QStringLiteral("second.bin"), "2222");
    f->Open(first);
    // Changes the first of the four bytes in the editor; the file on disk changes only if the
    // answer is to save.
    f->Type(f->PicHex(), QStringLiteral("AB"));
    QVERIFY(f->editor->Modified());
    f->dialogs.AnswerMessages({answer});
    Drop(second);
    QCOMPARE(f->dialogs.Messages().size(), 1);
    // The question must name the file with the unsaved changes, not the one being dropped.
    QVERIFY(f->dialogs.Messages().at(0).message.text.contains(QStringLiteral("first.bin")));
    QCOMPARE(f->editor->CurrentFile(), opens ? second : first);
    QCOMPARE(EditorFixture::ReadFile(first), firstFile);
}

EDITOR_TEST_MAIN(tst_EditorWork)
#include "tst_editorwork.moc"
