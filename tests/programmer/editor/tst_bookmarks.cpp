/*
 * Exercises saving and loading of bookmark files and the check whether a bookmark fits a document.
 * The cases that touch the disk build their file in a QTemporaryDir of their own, so nothing
 * carries over from one to the next. What Save returns tests as false on success and as true on
 * failure, hence the negated checks. Load reports through the problem text in its result: empty
 * means the bookmarks can be used, otherwise the list is empty too. The slots ending in _data
 * supply the rows that the slot of the same name fetches.
 */
#include "editor/bookmarks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The bookmark side file: what is written comes back, keys of a newer
// program survive, a damaged file says so and gives no bookmarks, and a
// bookmark beyond a shorter image keeps its offsets.
class tst_Bookmarks : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void unknownKeysKept();
    void damaged_data();
    void damaged();
    void missingFileIsNoProblem();
    void pastTheEnd_data();
    void pastTheEnd();
    void neverReplacesAFolder();

private:
    // A failed open ends only this helper: QVERIFY returns from the function it stands in, so the
    // calling test goes on with the failure recorded.
    static void Write(const QString &path, const QByteArray &content);
};

void tst_Bookmarks::Write(const QString &path, const QByteArray &content)
{
    // The file object closes on return, which flushes the bytes before the caller loads them.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_Bookmarks::roundTrip()
{
    QTemporaryDir folder;
    // The suffix goes behind the whole name, extension included, so image.bin and image.hex would
    // not share a bookmark file.
    const QString path = BookmarkFile::PathFor(folder.filePath(QStringLiteral("image.bin")));
    QCOMPARE(path, folder.filePath(QStringLiteral("image.bin.bookmarks.json")));
    Bookmark counter;
    // A character outside ASCII shows whether the name's encoding survives the trip.
    counter.name = QStringLiteral("counter \u00e9");
    counter.offset = 0x10;
    counter.length = 2;
    counter.type = ByteValues::Type::UInt16;
    counter.order = ByteValues::Order::Big;
    Bookmark sum;
    sum.name = QStringLiteral("module sum");
    sum.offset = 0;
    sum.length = 510;
    // The two flags differ, and so do the numbers, so fields swapped between writing and reading
    // would fail the comparison below.
    sum.checksum = ChecksumDefinition{ChecksumDefinition::Kind::Crc, 12, 0x80F, 0x123, false, true, 0xABC};
    sum.resultOffset = 510;
    sum.resultLittleEndian = false;
    Bookmark big;
    big.name = QStringLiteral("beyond 4 GiB");
    // The cast comes before the shift because a 32-bit int cannot be shifted by 32. The offset is
    // 21474836480, which a reader limited to 32 bits would cut.
    big.offset = qint64(5) << 32;
    big.length = 8;
    big.checksum = ChecksumDefinition::Named(QStringLiteral("xor8"));
    QVERIFY(!BookmarkFile::Save(path, {counter, sum, big}));

    const BookmarkFile::Loaded loaded = BookmarkFile::Load(path);
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.bookmarks.size(), 3);
    const Bookmark &a = loaded.bookmarks.at(0);
    QCOMPARE(a.name, counter.name);
    QCOMPARE(a.offset, 0x10);
    QCOMPARE(a.length, 2);
    QCOMPARE(a.type, ByteValues::Type::UInt16);
    QCOMPARE(a.order, ByteValues::Order::Big);
    QVERIFY(!a.IsChecksum());
    const Bookmark &b = loaded.bookmarks.at(1);
    QVERIFY(b.checksum == sum.checksum);
    QCOMPARE(b.resultOffset, 510);
    QCOMPARE(b.resultLittleEndian, false);
    const Bookmark &c = loaded.bookmarks.at(2);
    QCOMPARE(c.offset, qint64(5) << 32);
    QVERIFY(c.checksum == big.checksum);
    // No result offset was set for this one, and -1 is how that reads back.
    QCOMPARE(c.resultOffset, -1);
}

void tst_Bookmarks::unknownKeysKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.bookmarks.json"));
    // Keys the program does not know stand at three levels: in the root, in a bookmark and inside
    // its checksum.
    Write(path, R"({"version": 1, "colour_scheme": "dark",
        "bookmarks": [{"name": "x", "offset": 3, "length": 1, "note": {"by": "tech"},
                       "checksum": {"algorithm": "sum8", "seed_hint": 5}}]})");
    BookmarkFile::Loaded loaded = BookmarkFile::Load(path);
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.bookmarks.size(), 1);
    loaded.bookmarks[0].name = QStringLiteral("renamed");
    // The third argument hands back what Load did not recognise; roundTrip leaves it out because
    // its bookmarks were never loaded from a file.
    QVERIFY(!BookmarkFile::Save(path, loaded.bookmarks, loaded.unknown));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parsed as plain JSON instead of through Load, so the check sees what really stands in the
    // file.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value(QStringLiteral("colour_scheme")).toString(), QStringLiteral("dark"));
    const QJsonObject bookmark = root.value(QStringLiteral("bookmarks")).toArray().at(0).toObject();
    QCOMPARE(bookmark.value(QStringLiteral("name")).toString(), QStringLiteral("renamed"));
    QCOMPARE(bookmark.value(QStringLiteral("note")).toObject().value(QStringLiteral("by")).toString(), QStringLiteral("tech"));
    const QJsonObject checksum = bookmark.value(QStringLiteral("checksum")).toObject();
    QCOMPARE(checksum.value(QStringLiteral("seed_hint")).toInt(), 5);
    QCOMPARE(checksum.value(QStringLiteral("algorithm")).toString(), QStringLiteral("sum8"));
}

void tst_Bookmarks::damaged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"bookmarks\": [");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("an array") << QByteArray("[]");
    // Valid JSON is not enough: an object without the bookmarks list counts as damaged, not as an
    // empty list.
    QTest::newRow("no list") << QByteArray("{\"version\": 1}");
    QTest::newRow("negative offset") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": -1, "length": 1}]})");
    QTest::newRow("zero length") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": 0, "length": 0}]})");
    // JSON has one number type, so 1.5 parses well and has to be refused as an offset afterwards.
    QTest::newRow("fractional offset") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": 1.5, "length": 1}]})");
    QTest::newRow("offset as text") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": "3", "length": 1}]})");
    // Name, offset and length are fine here; the checksum alone has to make the whole file
    // refused.
    QTest::newRow("bad checksum") << QByteArray(
        R"({"bookmarks": [{"name": "a", "offset": 0, "length": 1, "checksum": {"algorithm": "crc", "width": 40}}]})");
}

void tst_Bookmarks::damaged()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("b.bookmarks.json"));
    Write(path, content);
    const BookmarkFile::Loaded loaded = BookmarkFile::Load(path);
    QVERIFY(!loaded.problem.isEmpty());
    // The problem text has to name the file it is about.
    QVERIFY(loaded.problem.contains(QStringLiteral("b.bookmarks.json")));
    QVERIFY(loaded.bookmarks.isEmpty());
}

void tst_Bookmarks::missingFileIsNoProblem()
{
    QTemporaryDir folder;
    // A file that does not exist means no bookmarks yet, while the existing but empty file in
    // damaged_data is a problem.
    const BookmarkFile::Loaded loaded = BookmarkFile::Load(folder.filePath(QStringLiteral("none.bookmarks.json")));
    QVERIFY(loaded.problem.isEmpty());
    QVERIFY(loaded.bookmarks.isEmpty());
}

void tst_Bookmarks::pastTheEnd_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("resultOffset");
    QTest::addColumn<qint64>("documentLength");
    QTest::addColumn<bool>("fits");
    // The end may equal the document length: 254 + 2 = 256 fits, while 255 + 2 = 257 in the next
    // row does not.
    QTest::newRow("ends at the end") << qint64(254) << qint64(2) << qint64(-1) << qint64(256) << true;
    QTest::newRow("one byte over") << qint64(255) << qint64(2) << qint64(-1) << qint64(256) << false;
    QTest::newRow("wholly beyond") << qint64(300) << qint64(1) << qint64(-1) << qint64(256) << false;
    // The range ends at 254 and fits, but the two bytes of a 16-bit result at 255 would end at
    // 257. Stored at 254 they end at 256, as the next row has it.
    QTest::newRow("result beyond") << qint64(0) << qint64(254) << qint64(255) << qint64(256) << false;
    QTest::newRow("result at the end") << qint64(0) << qint64(254) << qint64(254) << qint64(256) << true;
}

// Fitting is a question asked of the bookmark; nothing about it is changed.
void tst_Bookmarks::pastTheEnd()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(qint64, resultOffset);
    QFETCH(qint64, documentLength);
    QFETCH(bool, fits);
    Bookmark bookmark;
    bookmark.offset = offset;
    bookmark.length = length;
    // A row with -1 stays a plain bookmark, so only its range decides.
    if (resultOffset >= 0) {
        bookmark.checksum = ChecksumDefinition::Named(QStringLiteral("crc-16/modbus"));
        bookmark.resultOffset = resultOffset;
    }
    QCOMPARE(bookmark.FitsIn(documentLength), fits);
    QCOMPARE(bookmark.offset, offset);
    QCOMPARE(bookmark.length, length);
}

void tst_Bookmarks::neverReplacesAFolder()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("c.bookmarks.json"));
    // A folder occupying the path makes the save fail; it must report that and leave the folder
    // standing.
    QVERIFY(QDir().mkdir(path));
    QVERIFY(BookmarkFile::Save(path, {}));
    QVERIFY(QFileInfo(path).isDir());
}

// No window is needed, so this main creates only a core application and runs without a display.
QTEST_GUILESS_MAIN(tst_Bookmarks)
#include "tst_bookmarks.moc"
