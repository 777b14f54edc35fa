#include "editor/bookmarkpanel.h"
#include "editor/checksumdialog.h"
#include "editor/editortools.h"
#include "editor/valuespanel.h"
#include "tests/programmer/editor/editorfixture.h"

#include "grid/gridsurface.h"

#include <QAction>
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

private:
    EditorTools &Tools() const { return *f->editor->Tools(); }
    QString OpenImage(const QString &name, const QByteArray &bytes);
    void TypeInto(ByteValues::Type type, int column, const QString &text);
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
    Tools().Inspector()->Table()->item(ValuesPanel::RowOf(type), column)->setText(text);
}

void tst_EditorTools::SelectFromStart(int count)
{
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
    QTest::newRow("u16 big-endian") << ByteValues::Type::UInt16 << int(ValuesPanel::BigColumn) << "4660"
                                    << QByteArray("\x12\x34");
    QTest::newRow("s32 little-endian") << ByteValues::Type::Int32 << int(ValuesPanel::LittleColumn) << "-2"
                                       << QByteArray("\xFE\xFF\xFF\xFF");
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
    f->editor->GoToPosition(5);
    TypeInto(type, column, text);
    QCOMPARE(f->WorkBytes().mid(4, bytes.size()), bytes);
    QVERIFY(f->editor->Modified());
    QCOMPARE(f->editor->CurrentPosition(), 5);
    QCOMPARE(Tools().Inspector()->Table()->item(ValuesPanel::RowOf(type), column)->text(), text);
    f->editor->Undo();
    QCOMPARE(f->WorkBytes(), original);
    QVERIFY(!f->editor->Modified());
}

void tst_EditorTools::refusedValueWritesNothing()
{
    const QByteArray original = EditorFixture::Counting(64);
    OpenImage(QStringLiteral("refused.bin"), original);
    f->editor->GoToPosition(3);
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
    for (qint64 position = 1; position <= 200; ++position)
        f->editor->GoToPosition(position);
    QTRY_COMPARE(byteShown(), QString::number(199));
    Tools().InspectorDock()->hide();
    f->editor->GoToPosition(7);
    Tools().InspectorDock()->show();
    QCOMPARE(byteShown(), QString::number(6));
}

void tst_EditorTools::ctrlBNamesSelection()
{
    const QString path = OpenImage(QStringLiteral("marked.bin"), EditorFixture::Counting(64));
    SelectFromStart(4);
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("serial"), 0}});
    QTest::keyClick(f->PicHex(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(Tools().Bookmarks()->Bookmarks().size(), 1);
    const Bookmark bookmark = Tools().Bookmarks()->Bookmarks().first();
    QCOMPARE(bookmark.name, QStringLiteral("serial"));
    QCOMPARE(bookmark.offset, 0);
    QCOMPARE(bookmark.length, 4);
    QVERIFY(QFile::exists(BookmarkFile::PathFor(path)));
    f->editor->GoToPosition(40);
    QTest::keyClick(f->PicHex(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(f->editor->CurrentPosition(), 1);

    // Closed and opened again, the image brings its bookmark back.
    f->editor->mnuDone_Click();
    f->Open(path);
    QCOMPARE(Tools().Bookmarks()->Bookmarks().size(), 1);
    f->editor->GoToPosition(40);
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
    high.offset = 300;
    high.length = 4;
    QVERIFY(!BookmarkFile::Save(BookmarkFile::PathFor(first), {counter, high}));

    const QString second = OpenImage(QStringLiteral("second.bin"), EditorFixture::Counting(256));
    f->dialogs.AnswerFiles({first});
    f->editor->findChild<QAction *>(QStringLiteral("ApplyBookmarks"))->trigger();
    BookmarkPanel &panel = *Tools().Bookmarks();
    QCOMPARE(panel.Bookmarks().size(), 2);
    QCOMPARE(panel.Bookmarks().at(1).offset, 300);
    QTableWidget *table = panel.Table();
    QCOMPARE(table->item(0, BookmarkPanel::ValueColumn)->text(), QStringLiteral("16"));
    QCOMPARE(table->item(1, BookmarkPanel::ValueColumn)->text(), ByteValues::PastEnd());
    QVERIFY(table->item(1, BookmarkPanel::StateColumn)->text().contains(QStringLiteral("past the end")));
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
    QVERIFY(Tools().Bookmarks()->AddSelection());
    QCOMPARE(EditorFixture::ReadFile(BookmarkFile::PathFor(path)), damage);
}

void tst_EditorTools::writeChecksumAndUndo()
{
    const QByteArray original = QByteArray("123456789") + QByteArray(3, '\0');
    OpenImage(QStringLiteral("sum.bin"), original);
    SelectFromStart(9);
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    QCOMPARE(dialog.RangeLength(), 9);
    dialog.SetDefinition(*ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false")));
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("29B1"));
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("9"), 1}});
    dialog.AskWrite();
    QCOMPARE(f->WorkBytes(), QByteArray("123456789\x29\xB1\0", 12));
    QVERIFY(dialog.WriteResult(10, true));
    QCOMPARE(f->WorkBytes(), QByteArray("123456789\x29\xB1\x29", 12));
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
    OpenImage(QStringLiteral("kept.bin"), QByteArray("123456789") + QByteArray(2, '\0'));
    SelectFromStart(9);
    Tools().ShowChecksum();
    ChecksumDialog &dialog = *Tools().Checksum();
    dialog.SetDefinition(*ChecksumDefinition::Named(QStringLiteral("crc-16/modbus")));
    QVERIFY(dialog.WriteResult(9, true));
    f->dialogs.AnswerTexts({Dialogs::TextAnswer{QStringLiteral("module crc"), 0}});
    dialog.StoreAsBookmark();
    QTableWidget *table = Tools().Bookmarks()->Table();
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("matches")));
    QVERIFY(table->item(0, BookmarkPanel::ValueColumn)->text().contains(QStringLiteral("4B37")));
    f->editor->GoToPosition(2);
    TypeInto(ByteValues::Type::UInt8, ValuesPanel::LittleColumn, QStringLiteral("0"));
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("DOES NOT MATCH")));
    f->editor->Undo();
    QVERIFY(table->item(0, BookmarkPanel::StateColumn)->text().startsWith(QStringLiteral("matches")));
}

EDITOR_TEST_MAIN(tst_EditorTools)
#include "tst_editortools.moc"
