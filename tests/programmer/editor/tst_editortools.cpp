/*
 * Exercises the tool panels against a real editor window: text is put into the inspector,
 * bookmarks are made and reloaded, checksums are computed and written, and the work bytes are
 * compared after each step. Editor positions count from 1 while bookmark, checksum and work byte
 * offsets count from 0, so position 5 is offset 4. Most images hold counting bytes, where a low
 * offset equals its value and expected numbers can be worked out by hand. Dialog answers are
 * queued before the action that asks for them, and bookmarks are also checked in the side file
 * next to the image.
 */
#include "editor/ui/bookmarkpanel.h"
#include "editor/ui/checksumdialog.h"
#include "editor/ui/differencespanel.h"
#include "editor/ui/editortools.h"
#include "editor/ui/valuespanel.h"
#include "tests/programmer/editor/editorfixture.h"

#include "grid/gridsurface.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QTableWidget>

// The inspector, the bookmarks and the checksum dialog in the editor window:
// what they write is one undo step, what they keep survives the window.
class tst_EditorTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingIntoInspector_data();
    void typingIntoInspector();
    void refusedValueWritesNothing();
    void pastTheEndShowsDash();
    void inspectorCatchesUp();
    void ctrlBNamesSelection();
    void applyBookmarksFromAnotherImage();
    void damagedSideFileStillOpens();
    void writeChecksumAndUndo();
    void checksumBookmarkFlagsChange();
    void inspectorWritesOnlyOnEnter_data();
    void inspectorWritesOnlyOnEnter();
    void inspectorReadsSelectionFromItsStart();
    void saveAsCarriesBookmarks();
    void checksumDialogFollowsTheEditor();
    void checksumOffersAUsablePlace();
    void bookmarksShowTheirOwnType();
    void offsetsFollowOneBase();

private:
    // Looked up on each call instead of being kept, since init replaces the editor for every test;
    // valid only while f is set.
    EditorTools &Tools() const { return *f->editor->Tools(); }
    QString OpenImage(const QString &name, const QByteArray &bytes);
    // Puts a finished value into a cell without any key presses; inspectorWritesOnlyOnEnter covers
    // the way through the keyboard.
    void TypeInto(ByteValues::Type type, int column, const QString &text);
    // Selects the first count bytes and leaves the cursor on the last of them.
    void SelectFromStart(int count);

    std::unique_ptr<EditorFixture> f;
};

void tst_EditorTools::init()
{
    f = std::make_unique<EditorFixture>();
}

void tst_EditorTools::cleanup()
{
    f.reset();
}

QString tst_EditorTools::OpenImage(const QString &name, const QByteArray &bytes)
{
    const QString path = f->WriteImage(name, bytes);
    f->Open(path);
    return path;
}

void tst_EditorTools::TypeInto(ByteValues::Type type, int column, const QString &text)
{
    // Changing the item's text makes the table report a change, which the inspector takes like an
    // entered value, refusal included.
    Tools().Inspector()->Table()->item(ValuesPanel::RowOf(type), column)->setText(text);
}

void tst_EditorTools::SelectFromStart(int count)
{
    // The first byte is already under the cursor, so count - 1 steps are enough: for 9 bytes, 8
    // presses of Shift+Right, ending at position 9.
    f->editor->GoToPosition(1);
    for (int i = 1; i < count; ++i)
        f->Key(f->PicHex(), Qt::Key_Right, Qt::ShiftModifier);
}

void tst_EditorTools::typingIntoInspector_data()
{
    QTest::addColumn<ByteValues::Type>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // 4660 is 1234h, so the high byte 12h comes first. None of the byte strings here holds a zero,
    // so they need no explicit length.
    QTest::newRow("u16 big-endian") << ByteValues::Type::UInt16 << int(ValuesPanel::BigColumn) << "4660"
                                    << QByteArray("\x12\x34");
    // -2 is FFFFFFFEh in two's complement, stored with its low byte FEh first.
    QTest::newRow("s32 little-endian") << ByteValues::Type::Int32 << int(ValuesPanel::LittleColumn) << "-2"
                                       << QByteArray("\xFE\xFF\xFF\xFF");
    // In BCD each decimal digit takes four bits, so 1999 is stored as 19h 99h.
    QTest::newRow("bcd16 big-endian") << ByteValues::Type::Bcd16 << int(ValuesPanel::BigColumn) << "1999"
                                      << QByteArray("\x19\x99");
}

// The value lands at the cursor as one step, and one Undo takes it back.
void tst_EditorTools::typingIntoInspector()
{
    QFETCH(ByteValues::Type, type);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QByteArray original = EditorFixture::Counting(64);
    OpenImage(QStringLiteral("typed.bin"), original);
    // Position 5 is offset 4, where the bytes are looked for below.
    f->editor->GoToPosition(5);
    TypeInto(type, column, text);
    QCOMPARE(f->WorkBytes().mid(4, bytes.size()), bytes);
    QVERIFY(f->editor->Modified());
    // Writing through the inspector must not move the cursor, or the row would show another place
    // than the one just written.
    QCOMPARE(f->editor->CurrentPosition(), 5);
    QCOMPARE(Tools().Inspector()->Table()->item(ValuesPanel::RowOf(type), column)->text(), text);
    f->editor->Undo();
    QCOMPARE(f->WorkBytes(), original);
    // Undo goes back to the state on disk, so the document must count as unmodified again, not
    // just hold the old bytes.
    QVERIFY(!f->editor->Modified());
}

void tst_EditorTools::refusedValueWritesNothing()
{
    const QByteArray original = EditorFixture::Counting(64);
    OpenImage(QStringLiteral("refused.bin"), original);
    f->editor->GoToPosition(3);
    // 70000 is beyond the 16-bit limit of 65535, which the message has to name.
    TypeInto(ByteValues::Type::UInt16, ValuesPanel::LittleColumn, QStringLiteral("70000"));
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QVERIFY(f->dialogs.Messages().first().message.text.contains(QStringLiteral("65535")));
    QCOMPARE(f->WorkBytes(), original);
    QVERIFY(!f->editor->Modified());
    // The row shows the document's value again.
    QCOMPARE(Tools().Inspector()->Table()->item(ValuesPanel::RowOf(ByteValues::Type::UInt16),
                                                 ValuesPanel::LittleColumn)->text(),
             QStringLiteral("%1").arg(2 + 3 * 256));
}

void tst_EditorTools::pastTheEndShowsDash()
{
    OpenImage(QStringLiteral("short.bin"), EditorFixture::Counting(20));
    // Position 19 is offset 18, with two bytes left: 12h 13h, little-endian 1312h or 4882. That is
    // enough for a 16-bit value but not for a 32-bit one.
    f->editor->GoToPosition(19);
    QTableWidget *table = Tools().Inspector()->Table();
    // The inspector follows the cursor at the next frame at the latest.
    QTRY_COMPARE(table->item(ValuesPanel::RowOf(ByteValues::Type::UInt16), ValuesPanel::LittleColumn)->text(),
                 QStringLiteral("4882"));
    QCOMPARE(table->item(ValuesPanel::RowOf(ByteValues::Type::UInt32), ValuesPanel::BigColumn)->text(),
             ByteValues::PastEnd());
    // A four-byte value does not fit in the last two bytes: refused, nothing written.
    TypeInto(ByteValues::Type::UInt32, ValuesPanel::LittleColumn, QStringLiteral("1"));
    QCOMPARE(f->WorkBytes(), EditorFixture::Counting(20));
}

// However fast the cursor moves, the inspector ends on its last place; a
// hidden inspector shows the place it is shown at.
void tst_EditorTools::inspectorCatchesUp()
{
    OpenImage(QStringLiteral("moves.bin"), EditorFixture::Counting(4096));
    QTableWidget *table = Tools().Inspector()->Table();
    const auto byteShown = [table] {
        return table->item(ValuesPanel::RowOf(ByteValues::Type::UInt8), ValuesPanel::LittleColumn)->text();
    };
    // Moves without returning to the event loop, so the inspector may skip places in between; only
    // the last one counts, offset 199 with value 199.
    for (qint64 position = 1; position <= 200; ++position)
        f->editor->GoToPosition(position);
    QTRY_COMPARE(byteShown(), QString::number(199));
    Tools().InspectorDock()->hide();
    f->editor->GoToPosition(7);
    Tools().InspectorDock()->show();
    // Compared at once, without waiting: showing the dock has to refresh the value itself.
    // Position 7 is offset 6.
    QCOMPARE(byteShown(), QString::number(6));
}

void tst_EditorTools::ctrlBNamesSelection()
{
    const QString path = OpenImage(QStringLiteral("marked.bin"), EditorFixture::Counting(64));
    SelectFromStart(4);
    // The answer is the name typed into the dialog that Ctrl+B opens.
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("serial"), 0}});
    QTest::keyClick(f->PicHex(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(Tools().Bookmarks()->Bookmarks().size(), 1);
    const Bookmark bookmark = Tools().Bookmarks()->Bookmarks().first();
    QCOMPARE(bookmark.name, QStringLiteral("serial"));
    QCOMPARE(bookmark.offset, 0);
    QCOMPARE(bookmark.length, 4);
    // The bookmark is written to the side file as soon as it is made, without the image being
    // saved.
    QVERIFY(QFile::exists(BookmarkFile::PathFor(path)));
    f->editor->GoToPosition(40);
    // Ctrl+1 jumps to the first bookmark; its offset 0 is position 1.
    QTest::keyClick(f->PicHex(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(f->editor->CurrentPosition(), 1);

    // Closed and opened again, the image brings its bookmark back.
    f->editor->mnuDone_Click();
    f->Open(path);
    QCOMPARE(Tools().Bookmarks()->Bookmarks().size(), 1);
    f->editor->GoToPosition(40);
    // The same jump through the menu action, now with a bookmark that came from the side file.
    f->editor->findChild<QAction *>(QStringLiteral("GoToBookmark1"))->trigger();
    QCOMPARE(f->editor->CurrentPosition(), 1);
}

// A second module's image is read at a glance; a bookmark beyond its end
// keeps its offset and says so.
void tst_EditorTools::applyBookmarksFromAnotherImage()
{
    const QString first = f->WriteImage(QStringLiteral("first.bin"), EditorFixture::Counting(512));
    Bookmark counter;
    counter.name = QStringLiteral("counter");
    counter.offset = 0x10;
    counter.length = 2;
    Bookmark high;
    high.name = QStringLiteral("high half");
    // Offset 300 lies inside the 512 bytes of the first image but beyond the 256 of the second.
    high.offset = 300;
    high.length = 4;
    // Save's result must test false here; a result that tests true means the side file was not
    // written.
    QVERIFY(!BookmarkFile::Save(BookmarkFile::PathFor(first), {counter, high}));

    const QString second = OpenImage(QStringLiteral("second.bin"), EditorFixture::Counting(256));
    // The dialog is answered with the other image itself, not with its side file, which the editor
    // has to find from that name.
    f->dialogs.AnswerFiles({first});
    f->editor->findChild<QAction *>(QStringLiteral("ApplyBookmarks"))->trigger();
    BookmarkPanel &panel = *Tools().Bookmarks();
    QCOMPARE(panel.Bookmarks().size(), 2);
    // The offset is neither dropped nor clamped to the shorter image, so it still fits when
    // applied to a longer one.
    QCOMPARE(panel.Bookmarks().at(1).offset, 300);
    QTableWidget *table = panel.Table();
    // Two bytes read as the 16-bit number they make, 10h 11h little-endian.
    QCOMPARE(table->item(0, BookmarkPanel::ValueColumn)->text(), QStringLiteral("4368"));
    QCOMPARE(table->item(1, BookmarkPanel::ValueColumn)->text(), ByteValues::PastEnd());
    QVERIFY(table->item(1, BookmarkPanel::StateColumn)->text().contains(QStringLiteral("past the end")));
    // Applied bookmarks become the second image's own and are already in its side file.
    QCOMPARE(BookmarkFile::Load(BookmarkFile::PathFor(second)).bookmarks.size(), 2);
}

void tst_EditorTools::damagedSideFileStillOpens()
{
    const QString path = f->WriteImage(QStringLiteral("damaged.bin"), EditorFixture::Counting(32));
    const QByteArray damage("{\"bookmarks\": [ not json");
    {
        QFile side(BookmarkFile::PathFor(path));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write(damage);
    }
    f->Open(path);
    QVERIFY(f->editor->FileLoaded());
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QVERIFY(f->dialogs.Messages().first().message.text.contains(QStringLiteral("damaged.bin.bookmarks.json")));
    // A new bookmark is not saved over the file that could not be read.
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("x"), 0}});
    // Adding still succeeds in the panel; only the side file is left alone, so whatever could be
    // rescued from it is not overwritten.
    QVERIFY(Tools().Bookmarks()->AddSelection());
    QCOMPARE(EditorFixture::ReadFile(BookmarkFile::PathFor(path)), damage);
}

void tst_EditorTools::writeChecksumAndUndo()
{
    // Nine bytes to sum, then three spare ones, enough room for a 2-byte result at offset 9 or 10.
    const QByteArray original = QByteArray("123456789") + QByteArray(3, '\0');
    OpenImage(QStringLiteral("sum.bin"), original);
    SelectFromStart(9);
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    QCOMPARE(dialog.RangeLength(), 9);
    dialog.SetDefinition(*ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false")));
    // 29B1 is the published check value of this CRC over the text "123456789".
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("29B1"));
    // The text is the offset and the 1 picks the byte order, here the high byte first: 29h at
    // offset 9, B1h at 10.
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("9"), 1}});
    dialog.AskWrite();
    QCOMPARE(f->WorkBytes(), QByteArray("123456789\x29\xB1\0", 12));
    // With true the low byte goes first: B1h lands on offset 10, which already held it, and 29h on
    // offset 11.
    QVERIFY(dialog.WriteResult(10, true));
    QCOMPARE(f->WorkBytes(), QByteArray("123456789\x29\xB1\x29", 12));
    // Each write is an undo step of its own, so the first Undo takes back only the write at 10 and
    // the second the one at 9.
    f->editor->Undo();
    QCOMPARE(f->WorkBytes(), QByteArray("123456789\x29\xB1\0", 12));
    f->editor->Undo();
    QCOMPARE(f->WorkBytes(), original);
    // Inside its own range, or past the end: refused, nothing written.
    QVERIFY(!dialog.WriteResult(3, true));
    QVERIFY(!dialog.WriteResult(11, true));
    QCOMPARE(f->WorkBytes(), original);
}

void tst_EditorTools::checksumBookmarkFlagsChange()
{
    // The two zero bytes at the end make room for the result, outside the nine bytes that are
    // summed.
    OpenImage(QStringLiteral("kept.bin"), QByteArray("123456789") + QByteArray(2, '\0'));
    SelectFromStart(9);
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    dialog.SetDefinition(*ChecksumDefinition::Named(QStringLiteral("crc-16/modbus")));
    // The result has to be in the document before the bookmark is stored, so that the stored sum
    // has bytes to match.
    QVERIFY(dialog.WriteResult(9, true));
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("module crc"), 0}});
    dialog.StoreAsBookmark();
    QTableWidget *table = Tools().Bookmarks()->Table();
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("matches")));
    // 4B37 is the check value of crc-16/modbus over "123456789".
    QVERIFY(table->item(0, BookmarkPanel::ValueColumn)->text().contains(QStringLiteral("4B37")));
    f->editor->GoToPosition(2);
    // Overwrites offset 1, the character '2', which lies inside the summed range; the state must
    // change at once, without a new calculation being asked for.
    TypeInto(ByteValues::Type::UInt8, ValuesPanel::LittleColumn, QStringLiteral("0"));
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("DOES NOT MATCH")));
    f->editor->Undo();
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("matches")));
}

void tst_EditorTools::inspectorWritesOnlyOnEnter_data()
{
    // How the typing ends: 0 Enter, 1 Esc, 2 focus back in the hex pane, 3 another row; the test
    // branches on these numbers.
    QTest::addColumn<int>("ending");
    QTest::addColumn<QByteArray>("bytes");
    // Counting bytes 04 05 at the cursor; 12 typed into the 16-bit row.
    QTest::newRow("Enter writes") << 0 << QByteArray("\x0C\x00", 2);
    QTest::newRow("Esc drops it") << 1 << QByteArray("\x04\x05", 2);
    QTest::newRow("a click back in the pane drops it") << 2 << QByteArray("\x04\x05", 2);
    QTest::newRow("another row drops it") << 3 << QByteArray("\x04\x05", 2);
}

// A stray keystroke in the inspector never reaches the document: only Enter
// writes what was typed.
void tst_EditorTools::inspectorWritesOnlyOnEnter()
{
    QFETCH(int, ending);
    QFETCH(QByteArray, bytes);
    OpenImage(QStringLiteral("typed.bin"), EditorFixture::Counting(64));
    // The dock must be visible, as a hidden table cannot take the focus that the key presses need.
    Tools().InspectorDock()->show();
    f->editor->GoToPosition(5);
    QTableWidget *table = Tools().Inspector()->Table();
    table->setFocus();
    table->setCurrentCell(ValuesPanel::RowOf(ByteValues::Type::UInt16), ValuesPanel::LittleColumn);
    // The first key opens the cell's editor, which takes the focus, so the second key must go to
    // that widget and not to the table.
    QTest::keyClick(table, Qt::Key_1, Qt::NoModifier);
    QWidget *typing = QApplication::focusWidget();
    // Without this check a table that never opened an editor would pass the three rows that expect
    // nothing to be written.
    QVERIFY(typing && typing != table);
    QTest::keyClick(typing, Qt::Key_2, Qt::NoModifier);
    if (ending == 0)
        QTest::keyClick(typing, Qt::Key_Return);
    else if (ending == 1)
        QTest::keyClick(typing, Qt::Key_Escape);
    else if (ending == 2)
        f->PicHex()->setFocus();
    else
        table->setCurrentCell(ValuesPanel::RowOf(ByteValues::Type::UInt32), ValuesPanel::LittleColumn);
    // The table commits Enter's value once the key has been handled.
    QCoreApplication::processEvents();
    QCOMPARE(f->WorkBytes().mid(4, 2), bytes);
    // Dropped input must not even mark the document as modified.
    QCOMPARE(f->editor->Modified(), ending == 0);
    QVERIFY(f->dialogs.Messages().isEmpty());
}

// A selection is read, and written, from its first byte, not from the
// cursor at its end.
void tst_EditorTools::inspectorReadsSelectionFromItsStart()
{
    OpenImage(QStringLiteral("selected.bin"), EditorFixture::Counting(64));
    Tools().InspectorDock()->show();
    SelectFromStart(4);
    QCOMPARE(f->editor->CurrentPosition(), 4);
    QTableWidget *table = Tools().Inspector()->Table();
    // Offset 0 read big-endian gives 00010203h. Read from the cursor at offset 3, it would be
    // 03040506h.
    QTRY_COMPARE(table->item(ValuesPanel::RowOf(ByteValues::Type::UInt32), ValuesPanel::BigColumn)->text(),
                 QString::number(0x00010203));
    TypeInto(ByteValues::Type::UInt16, ValuesPanel::BigColumn, QStringLiteral("0xABCD"));
    // The 16-bit value replaces only the first two of the four selected bytes; 02h and 03h stay.
    QCOMPARE(f->WorkBytes().left(4), QByteArray("\xAB\xCD\x02\x03", 4));
    QVERIFY(f->dialogs.Messages().isEmpty());
}

void tst_EditorTools::saveAsCarriesBookmarks()
{
    const QString first = OpenImage(QStringLiteral("first.bin"), EditorFixture::Counting(64));
    SelectFromStart(2);
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("counter"), 0}});
    QVERIFY(Tools().Bookmarks()->AddSelection());
    const QString second = f->files.filePath(QStringLiteral("second.bin"));
    // Save As asks for a file name, so the answer is queued before the call.
    f->dialogs.AnswerFiles({second});
    f->editor->SaveAs();
    QCOMPARE(f->editor->CurrentFile(), second);
    QCOMPARE(Tools().Bookmarks()->Bookmarks().size(), 1);
    QCOMPARE(Tools().Bookmarks()->Table()->rowCount(), 1);
    const BookmarkFile::Loaded carried = BookmarkFile::Load(BookmarkFile::PathFor(second));
    QCOMPARE(carried.bookmarks.size(), 1);
    QCOMPARE(carried.bookmarks.first().name, QStringLiteral("counter"));
    // The old name keeps its own side file.
    QCOMPARE(BookmarkFile::Load(BookmarkFile::PathFor(first)).bookmarks.size(), 1);
    // A bookmark made now goes into the new name's file.
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("later"), 0}});
    QVERIFY(Tools().Bookmarks()->AddSelection());
    // The side file follows the current name: the new bookmark makes two there, while the first
    // image still has the one it was left with.
    QCOMPARE(BookmarkFile::Load(BookmarkFile::PathFor(second)).bookmarks.size(), 2);
    QCOMPARE(BookmarkFile::Load(BookmarkFile::PathFor(first)).bookmarks.size(), 1);
}

namespace {

// The expected text for a changed range, made with the same definition and format that the dialog
// must be using. The name has to be a known one, since the result of Named is used without a
// check.
QString Crc16(const QByteArray &bytes)
{
    const ChecksumDefinition definition = *ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false"));
    ChecksumCalculator calculator(definition);
    calculator.Add(bytes);
    return definition.Format(calculator.Value());
}

} // namespace

// The open dialog shows the document and the selection as they are now,
// and goes with the document.
void tst_EditorTools::checksumDialogFollowsTheEditor()
{
    QByteArray bytes = QByteArray("123456789") + QByteArray(3, '\0');
    OpenImage(QStringLiteral("live.bin"), bytes);
    SelectFromStart(9);
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    // No definition is set in this test, so the dialog must start with the CRC that Crc16
    // computes.
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("29B1"));
    // WriteBytes takes a position, so 2 is offset 1, matching the bytes[1] changed below.
    QVERIFY(f->editor->WriteBytes(2, "x"));
    bytes[1] = 'x';
    QCOMPARE(dialog.ResultLabel()->text(), Crc16(bytes.left(9)));
    SelectFromStart(4);
    QCOMPARE(dialog.RangeLength(), 4);
    QCOMPARE(dialog.RangeLabel()->text(), QStringLiteral("the selection: offsets 0 to 3 (4 bytes)"));
    QCOMPARE(dialog.ResultLabel()->text(), Crc16(bytes.left(4)));
    // The document was changed, so closing asks whether to save; No closes it without writing.
    f->dialogs.AnswerMessages({Dialogs::Answer::No});
    f->editor->mnuDone_Click();
    QVERIFY(!dialog.isVisible());
    // Another document opened in its place closes it as well.
    f->Open(f->WriteImage(QStringLiteral("next.bin"), bytes));
    Tools().ShowChecksum();
    // The same reference is used throughout: closing hides the dialog without destroying it, and
    // ShowChecksum brings that object back.
    QVERIFY(dialog.isVisible());
    f->Open(f->WriteImage(QStringLiteral("after.bin"), bytes));
    QVERIFY(!dialog.isVisible());
}

void tst_EditorTools::checksumOffersAUsablePlace()
{
    OpenImage(QStringLiteral("place.bin"), QByteArray("123456789") + QByteArray(3, '\0'));
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    // With nothing selected the range is the whole document, all 12 bytes.
    QCOMPARE(dialog.RangeLength(), 12);
    // Over the whole document no place outside it is left: it says what to do.
    dialog.AskWrite();
    QVERIFY(f->dialogs.TextRequests().isEmpty());
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QVERIFY(f->dialogs.Messages().first().message.text.contains(QStringLiteral("Select the bytes")));
    // Over a selection it offers the first byte past it, and that is taken.
    SelectFromStart(9);
    // An empty answer stands for a cancelled dialog. The message count stays at 1 below, so
    // cancelling adds no message.
    f->dialogs.AnswerTexts({std::nullopt});
    dialog.AskWrite();
    QCOMPARE(f->dialogs.TextRequests().size(), 1);
    // The selection covers offsets 0 to 8, so 9 is the first place where the result does not
    // overlap its input.
    QCOMPARE(f->dialogs.TextRequests().first().text, QStringLiteral("9"));
    QCOMPARE(f->dialogs.TextRequests().first().label,
             QStringLiteral("Offset of the 2-byte result (hex as 1F0h or 0x1F0, or decimal):"));
    QCOMPARE(f->dialogs.Messages().size(), 1);
}

// Each bookmark shows its value by its own length and in the type chosen
// for it, whatever the others have.
void tst_EditorTools::bookmarksShowTheirOwnType()
{
    const QString path = OpenImage(QStringLiteral("types.bin"), EditorFixture::Counting(256));
    BookmarkPanel &panel = *Tools().Bookmarks();
    SelectFromStart(4);
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("four"), 0}});
    QVERIFY(panel.AddSelection());
    QTableWidget *table = panel.Table();
    // The type follows from the length: four selected bytes give a 32-bit number, little-endian to
    // begin with.
    QCOMPARE(panel.Bookmarks().first().type, ByteValues::Type::UInt32);
    QCOMPARE(table->item(0, BookmarkPanel::ValueColumn)->text(), QString::number(0x03020100));
    // The order chosen while it is current is its own, and is kept.
    table->setCurrentCell(0, BookmarkPanel::NameColumn);
    // Index 1 is big-endian, which turns 03020100h into 00010203h for the same four bytes.
    panel.OrderChoice()->setCurrentIndex(1);
    QCOMPARE(table->item(0, BookmarkPanel::ValueColumn)->text(), QString::number(0x00010203));
    QCOMPARE(BookmarkFile::Load(BookmarkFile::PathFor(path)).bookmarks.first().order, ByteValues::Order::Big);
    // A one-byte bookmark is an 8-bit number, and the first keeps its type.
    f->editor->JumpToPosition(0x81, false);
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("one"), 0}});
    QVERIFY(panel.AddSelection());
    QCOMPARE(table->item(1, BookmarkPanel::ValueColumn)->text(), QStringLiteral("128"));
    // The second bookmark must not carry its own type or order over to the first row.
    QCOMPARE(table->item(0, BookmarkPanel::ValueColumn)->text(), QString::number(0x00010203));
}

// One base for offsets everywhere: the status line, the bookmarks and the
// differences follow the View menu's setting, and the OFFSET label alike.
void tst_EditorTools::offsetsFollowOneBase()
{
    const QByteArray bytes = EditorFixture::Counting(64);
    OpenImage(QStringLiteral("base.bin"), bytes);
    QByteArray other = bytes;
    // The single difference, at offset 42 or 2Ah, becomes the one entry in the differences list.
    other[0x2A] = 'x';
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    f->editor->CompareWithFile();
    // Position 1Bh is 27, so the offset shown is 26, or 1Ah.
    f->editor->JumpToPosition(0x1B, false);
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("mark"), 0}});
    QVERIFY(Tools().Bookmarks()->AddSelection());
    QCOMPARE(f->dialogs.TextRequests().last().label, QStringLiteral("Name of the bookmark over offset 26 (1 byte):"));
    // Collects the offset from the list, the bookmark table and the second field of the status
    // line; it reads the widgets anew on each call.
    const auto shown = [this] {
        return QStringList{f->editor->Differences()->List()->topLevelItem(0)->text(0),
                           Tools().Bookmarks()->Table()->item(0, BookmarkPanel::OffsetColumn)->text(),
                           f->editor->StatusLabel()->text().section(QStringLiteral("   |   "), 1, 1)};
    };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(shown(), (QStringList{"42", "26", "Offset 26"}));
    f->editor->ToggleOffsetBase();
    QCOMPARE(shown(), (QStringList{"2Ah", "1Ah", "Offset 1Ah"}));
    // A click on the label has to flip the same setting as ToggleOffsetBase, so all three places
    // return to decimal.
    f->editor->lblSelect_Click();
    QCOMPARE(shown(), (QStringList{"42", "26", "Offset 26"}));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the definition.
EDITOR_TEST_MAIN(tst_EditorTools)
#include "tst_editortools.moc"
