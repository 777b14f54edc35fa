#include "editor/core/bookmarks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ByteValues::Type)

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
    void valueByOwnLength_data();
    void valueByOwnLength();
    void typeForNewBookmark_data();
    void typeForNewBookmark();
    void carriedToNewName_data();
    void carriedToNewName();

private:
    static void Write(const QString &path, const QByteArray &content);
};

void tst_Bookmarks::Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_Bookmarks::roundTrip()
{
    QTemporaryDir folder;
    const QString path = BookmarkFile::PathFor(folder.filePath(QStringLiteral("image.bin")));
    QCOMPARE(path, folder.filePath(QStringLiteral("image.bin.bookmarks.json")));
    Bookmark counter;
    counter.name = QStringLiteral("counter \u00e9");
    counter.offset = 0x10;
    counter.length = 2;
    counter.type = ByteValues::Type::UInt16;
    counter.order = ByteValues::Order::Big;
    Bookmark sum;
    sum.name = QStringLiteral("module sum");
    sum.offset = 0;
    sum.length = 510;
    sum.checksum = ChecksumDefinition{ChecksumDefinition::Kind::Crc, 12, 0x80F, 0x123, false, true, 0xABC};
    sum.resultOffset = 510;
    sum.resultLittleEndian = false;
    Bookmark big;
    big.name = QStringLiteral("beyond 4 GiB");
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
    QCOMPARE(c.resultOffset, -1);
}

void tst_Bookmarks::unknownKeysKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.bookmarks.json"));
    Write(path, R"({"version": 1, "colour_scheme": "dark",
        "bookmarks": [{"name": "x", "offset": 3, "length": 1, "note": {"by": "tech"},
                       "checksum": {"algorithm": "sum8", "seed_hint": 5}}]})");
    BookmarkFile::Loaded loaded = BookmarkFile::Load(path);
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.bookmarks.size(), 1);
    loaded.bookmarks[0].name = QStringLiteral("renamed");
    QVERIFY(!BookmarkFile::Save(path, loaded.bookmarks, loaded.unknown));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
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
    QTest::newRow("no list") << QByteArray("{\"version\": 1}");
    QTest::newRow("negative offset") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": -1, "length": 1}]})");
    QTest::newRow("zero length") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": 0, "length": 0}]})");
    QTest::newRow("fractional offset") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": 1.5, "length": 1}]})");
    QTest::newRow("offset as text") << QByteArray(R"({"bookmarks": [{"name": "a", "offset": "3", "length": 1}]})");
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
    QVERIFY(loaded.problem.contains(QStringLiteral("b.bookmarks.json")));
    QVERIFY(loaded.bookmarks.isEmpty());
}

void tst_Bookmarks::missingFileIsNoProblem()
{
    QTemporaryDir folder;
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
    QTest::newRow("ends at the end") << qint64(254) << qint64(2) << qint64(-1) << qint64(256) << true;
    QTest::newRow("one byte over") << qint64(255) << qint64(2) << qint64(-1) << qint64(256) << false;
    QTest::newRow("wholly beyond") << qint64(300) << qint64(1) << qint64(-1) << qint64(256) << false;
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
    QVERIFY(QDir().mkdir(path));
    QVERIFY(BookmarkFile::Save(path, {}));
    QVERIFY(QFileInfo(path).isDir());
}

using Type = ByteValues::Type;

void tst_Bookmarks::valueByOwnLength_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<ByteValues::Type>("type");
    QTest::addColumn<bool>("big");
    QTest::addColumn<QString>("expected");
    // The bytes 01 02 03 04 05 06 07 08 09 0A from the bookmark's offset on.
    QTest::newRow("one byte, 8-bit") << qint64(1) << Type::UInt8 << false << "1";
    QTest::newRow("four bytes laid as 8-bit") << qint64(4) << Type::UInt8 << false << "67305985";
    QTest::newRow("four bytes, big-endian") << qint64(4) << Type::UInt8 << true << "16909060";
    QTest::newRow("two bytes, signed as chosen") << qint64(2) << Type::Int16 << false << "513";
    QTest::newRow("four bytes, a float as chosen") << qint64(4) << Type::Float32 << true << "2.38793926e-38";
    QTest::newRow("two bytes laid as a character") << qint64(2) << Type::Latin1 << false << "513";
    QTest::newRow("three bytes: hex") << qint64(3) << Type::UInt8 << false << "01 02 03";
    QTest::newRow("ten bytes: the first eight") << qint64(10) << Type::UInt8 << false << "01 02 03 04 05 06 07 08 ...";
}

void tst_Bookmarks::valueByOwnLength()
{
    QFETCH(qint64, length);
    QFETCH(ByteValues::Type, type);
    QFETCH(bool, big);
    QFETCH(QString, expected);
    Bookmark bookmark;
    bookmark.length = length;
    bookmark.type = type;
    bookmark.order = big ? ByteValues::Order::Big : ByteValues::Order::Little;
    const QByteArray bytes = QByteArray::fromHex("0102030405060708090A").left(qMin(length, Bookmark::ValueBytes));
    QCOMPARE(bookmark.ValueText(bytes), expected);
}

void tst_Bookmarks::typeForNewBookmark_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<ByteValues::Type>("chosen");
    QTest::addColumn<ByteValues::Type>("expected");
    QTest::newRow("the chosen type fits") << qint64(4) << Type::Float32 << Type::Float32;
    QTest::newRow("8-bit over four bytes") << qint64(4) << Type::UInt8 << Type::UInt32;
    QTest::newRow("32-bit over two bytes") << qint64(2) << Type::Int32 << Type::UInt16;
    QTest::newRow("eight bytes") << qint64(8) << Type::UInt8 << Type::UInt64;
    QTest::newRow("UTF-8 over three bytes") << qint64(3) << Type::Utf8 << Type::Utf8;
    QTest::newRow("no number of that length") << qint64(5) << Type::UInt8 << Type::UInt8;
}

void tst_Bookmarks::typeForNewBookmark()
{
    QFETCH(qint64, length);
    QFETCH(ByteValues::Type, chosen);
    QFETCH(ByteValues::Type, expected);
    QCOMPARE(Bookmark::TypeFor(length, chosen), expected);
}

void tst_Bookmarks::carriedToNewName_data()
{
    QTest::addColumn<int>("carried");
    QTest::addColumn<bool>("sideFileThere");
    QTest::addColumn<int>("expected"); // bookmarks in the new side file, -1 for no file
    QTest::newRow("bookmarks to a new name") << 2 << false << 2;
    QTest::newRow("bookmarks over a stale side file") << 1 << true << 1;
    QTest::newRow("none, and no side file") << 0 << false << -1;
    QTest::newRow("none: a stale side file emptied") << 0 << true << 0;
}

void tst_Bookmarks::carriedToNewName()
{
    QFETCH(int, carried);
    QFETCH(bool, sideFileThere);
    QFETCH(int, expected);
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("copy.bin"));
    Bookmark stale;
    stale.name = QStringLiteral("of the replaced file");
    if (sideFileThere)
        QVERIFY(!BookmarkFile::Save(BookmarkFile::PathFor(image), {stale, stale, stale}));
    QList<Bookmark> bookmarks;
    for (int i = 0; i < carried; ++i) {
        Bookmark bookmark;
        bookmark.name = QStringLiteral("mark %1").arg(i);
        bookmark.offset = i;
        bookmarks.append(bookmark);
    }
    QVERIFY(!BookmarkFile::Carry(image, bookmarks));
    QCOMPARE(QFile::exists(BookmarkFile::PathFor(image)), expected >= 0);
    if (expected >= 0) {
        const BookmarkFile::Loaded loaded = BookmarkFile::Load(BookmarkFile::PathFor(image));
        QCOMPARE(loaded.bookmarks.size(), expected);
        for (int i = 0; i < expected; ++i)
            QCOMPARE(loaded.bookmarks.at(i).name, QStringLiteral("mark %1").arg(i));
    }
}

QTEST_GUILESS_MAIN(tst_Bookmarks)
#include "tst_bookmarks.moc"
