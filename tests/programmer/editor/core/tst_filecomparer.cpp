/*
 * Writes two byte arrays to files and checks what FileComparer reports when it compares them. Most
 * tests go through Make(), which saves both files, sets the block size and opens the comparer. The
 * test data comes from Filler(), with chosen positions altered by Changed(), so the expected
 * answer is known beforehand. Positions count from 1, and a byte that only the longer file has
 * counts as a difference. Small block sizes bring block boundaries into short files.
 */
#include "editor/core/filecomparer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A byte depends on its offset alone, so fillers of different lengths agree over the length they
// share. The i / 251 term keeps the pattern from repeating every 256 bytes: offset 0 gives 0,
// while offset 256 gives 1792 + 1, which is 1 in a byte.
QByteArray Filler(qint64 length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[qsizetype(i)] = char(i * 7 + i / 251);
    return bytes;
}

// Inverting a byte gives a different one whatever its value. Positions must lie from 1 to the
// length, and one listed twice would be turned back. The array is taken by value, so the caller's
// copy stays as it was.
QByteArray Changed(QByteArray bytes, const QList<qint64> &positions)
{
    for (const qint64 position : positions)
        bytes[qsizetype(position - 1)] = char(~bytes.at(qsizetype(position - 1)));
    return bytes;
}

} // namespace

// The comparer: differences found forward and backward, counted, and asked
// for one page, for files of equal and of different lengths.
class tst_FileComparer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findDifference_data();
    void findDifference();
    void countDifferences_data();
    void countDifferences();
    void manyDifferencesCountedExactly();
    void pageDifferences();
    void countChangeFollowsEdits();
    void progressAndCancel();
    void missingFileFails();

private:
    std::unique_ptr<FileComparer> Make(const QByteArray &document, const QByteArray &other, qint64 block = 0);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FileComparer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns null when a file can't be written in full or the comparer can't open, so callers check
// the pointer before using it. A block of 0 leaves the comparer's own block size in place.
std::unique_ptr<FileComparer> tst_FileComparer::Make(const QByteArray &document, const QByteArray &other, qint64 block)
{
    const QString paths[] = {m_dir->filePath(QStringLiteral("work.tmp")), m_dir->filePath(QStringLiteral("other.bin"))};
    const QByteArray *contents[] = {&document, &other};
    for (int i = 0; i < 2; ++i) {
        // Made inside the loop so that it is closed, and its bytes written out, before the
        // comparer opens the path.
        QFile file(paths[i]);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*contents[i]) != contents[i]->size())
            return nullptr;
    }
    auto comparer = std::make_unique<FileComparer>(paths[0], paths[1]);
    if (block > 0)
        comparer->setBlockBytes(block);
    // The move has to be spelled out: a local inside a conditional expression is not moved by
    // itself, and a unique_ptr can't be copied.
    return comparer->Open() ? std::move(comparer) : nullptr;
}

// In these rows a block of 0 means the default size, and a found position of 0 means that no
// difference is expected.
void tst_FileComparer::findDifference_data()
{
    using Places = QList<qint64>;
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("otherLength");
    QTest::addColumn<Places>("changed");
    QTest::addColumn<qint64>("block");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<qint64>("found");
    QTest::newRow("equal") << 1000LL << 1000LL << Places{} << 0LL << 1LL << true << 0LL;
    QTest::newRow("equal, backward") << 1000LL << 1000LL << Places{} << 0LL << 1000LL << false << 0LL;
    QTest::newRow("first byte") << 1000LL << 1000LL << Places{1} << 0LL << 1LL << true << 1LL;
    QTest::newRow("last byte") << 1000LL << 1000LL << Places{1000} << 0LL << 1LL << true << 1000LL;
    // Position 13 is offset 12, in the middle of the eight bytes from offset 8 to 15. A search
    // that compares eight at a time must still name the exact byte.
    QTest::newRow("inside a word") << 1000LL << 1000LL << Places{13} << 0LL << 1LL << true << 13LL;
    // The start position itself is searched, so 13 is found from 13; the next row starts at 14 and
    // gets 600.
    QTest::newRow("at the start position") << 1000LL << 1000LL << Places{13, 600} << 0LL << 13LL << true << 13LL;
    QTest::newRow("the next one") << 1000LL << 1000LL << Places{13, 600} << 0LL << 14LL << true << 600LL;
    QTest::newRow("none after") << 1000LL << 1000LL << Places{13} << 0LL << 14LL << true << 0LL;
    // With blocks of 1000 bytes, position 3001 is the first byte after three whole blocks without
    // a difference.
    QTest::newRow("after a small block") << 5000LL << 5000LL << Places{3001} << 1000LL << 1LL << true << 3001LL;
    // Position 512001 is offset 512000. Starting at 2 shifts the search by one byte against the
    // file's start.
    QTest::newRow("after the copy chunk") << 600000LL << 600000LL << Places{512001} << 0LL << 2LL << true << 512001LL;
    // Backward also includes the start: from 599 the difference at 600 lies ahead and is passed
    // over, while the next row starts on it.
    QTest::newRow("backward, the previous") << 1000LL << 1000LL << Places{13, 600} << 0LL << 599LL << false << 13LL;
    QTest::newRow("backward, on it") << 1000LL << 1000LL << Places{13, 600} << 0LL << 600LL << false << 600LL;
    // Positions 2 and 9 are offsets 1 and 8. Going back from 8, the one at 9 is just out of reach,
    // although it is only one byte further on.
    QTest::newRow("backward, inside a word") << 1000LL << 1000LL << Places{2, 9} << 0LL << 8LL << false << 2LL;
    QTest::newRow("backward over small blocks") << 5000LL << 5000LL << Places{999} << 1000LL << 5000LL << false << 999LL;
    QTest::newRow("backward, none before") << 1000LL << 1000LL << Places{600} << 0LL << 599LL << false << 0LL;
    // The shared 1000 bytes are equal, so the first difference is the first byte that only one
    // file has.
    QTest::newRow("other longer: its tail") << 1000LL << 1010LL << Places{} << 0LL << 1LL << true << 1001LL;
    QTest::newRow("other shorter: our tail") << 1010LL << 1000LL << Places{} << 0LL << 1LL << true << 1001LL;
    // Each byte of the tail differs, so a start within it is its own answer.
    QTest::newRow("start inside the tail") << 1000LL << 1010LL << Places{} << 0LL << 1005LL << true << 1005LL;
    QTest::newRow("difference before the tail") << 1000LL << 1010LL << Places{500} << 0LL << 1LL << true << 500LL;
    QTest::newRow("backward from the tail") << 1010LL << 1000LL << Places{500} << 0LL << 1010LL << false << 1010LL;
    // A start beyond the longer file is brought back to its last byte, 1010, rather than refused.
    QTest::newRow("backward past the end") << 1010LL << 1000LL << Places{} << 0LL << 5000LL << false << 1010LL;
    // Position 1000 is the last shared byte, so the tail from 1001 on is behind the start and 500
    // is the nearest.
    QTest::newRow("backward before the tail") << 1010LL << 1000LL << Places{500} << 0LL << 1000LL << false << 500LL;
}

void tst_FileComparer::findDifference()
{
    QFETCH(qint64, length);
    QFETCH(qint64, otherLength);
    QFETCH(QList<qint64>, changed);
    QFETCH(qint64, block);
    QFETCH(qint64, start);
    QFETCH(bool, forward);
    QFETCH(qint64, found);
    const QByteArray other = Filler(otherLength);
    // Only the document is altered; the other file stays plain filler, so the listed positions and
    // the tail are the only differences.
    auto comparer = Make(Changed(Filler(length), changed), other, block);
    QVERIFY(comparer);
    const auto direction = forward ? FileComparer::Direction::Forward : FileComparer::Direction::Backward;
    const FileComparer::Result result = comparer->FindDifference(start, direction);
    QCOMPARE(result.status, found > 0 ? FileComparer::Status::Found : FileComparer::Status::NotFound);
    if (found > 0)
        QCOMPARE(result.value, found);
}

void tst_FileComparer::countDifferences_data()
{
    using Places = QList<qint64>;
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("otherLength");
    QTest::addColumn<Places>("changed");
    QTest::addColumn<qint64>("count");
    QTest::newRow("equal") << 1000LL << 1000LL << Places{} << 0LL;
    // Offsets 8, 9, 10 and 15 share one group of eight, and each must be counted, not the group
    // once.
    QTest::newRow("neighbours in one word") << 1000LL << 1000LL << Places{9, 10, 11, 16} << 4LL;
    QTest::newRow("first and last") << 1000LL << 1000LL << Places{1, 1000} << 2LL;
    // With blocks of 1000, positions 999 and 1000 end the first block, 1001 begins the second and
    // 2001 the third.
    QTest::newRow("across blocks") << 3000LL << 3000LL << Places{999, 1000, 1001, 2001} << 4LL;
    // One changed byte plus the 300 bytes that only the other file has make 301.
    QTest::newRow("other longer") << 1000LL << 1300LL << Places{5} << 301LL;
    QTest::newRow("other shorter") << 1300LL << 1000LL << Places{} << 300LL;
}

void tst_FileComparer::countDifferences()
{
    QFETCH(qint64, length);
    QFETCH(qint64, otherLength);
    QFETCH(QList<qint64>, changed);
    QFETCH(qint64, count);
    auto comparer = Make(Changed(Filler(length), changed), Filler(otherLength), 1000);
    QVERIFY(comparer);
    const FileComparer::Result result = comparer->CountDifferences();
    // A count that runs to its end reports Found even when it is 0, as for equal files; NotFound
    // belongs to the search.
    QCOMPARE(result.status, FileComparer::Status::Found);
    QCOMPARE(result.value, count);
}

// Enough differing bytes to overflow any small counter, spread over
// several blocks, against a count byte by byte.
void tst_FileComparer::manyDifferencesCountedExactly()
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(5);
    QByteArray mine(300000, Qt::Uninitialized);
    for (char &byte : mine)
        byte = char(random.bounded(4));
    QByteArray theirs = mine;
    qint64 expected = 0;
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        if (random.bounded(10) < 7) {
            // Adding 1 makes the byte differ for certain, so the expected count needs no
            // comparison. About seven bytes in ten are changed.
            theirs[i] = char(theirs.at(i) + 1);
            ++expected;
        }
    }
    auto comparer = Make(mine, theirs, 100000);
    QVERIFY(comparer);
    QCOMPARE(comparer->CountDifferences().value, expected);
    theirs = mine;
    // The bytes are 0 to 3, so 'x' can't equal the one it replaces. Index 123457 is position
    // 123458, which both directions must find.
    theirs[123457] = 'x';
    comparer = Make(mine, theirs);
    QVERIFY(comparer);
    QCOMPARE(comparer->FindDifference(1, FileComparer::Direction::Forward).value, 123458);
    QCOMPARE(comparer->FindDifference(300000, FileComparer::Direction::Backward).value, 123458);
}

// A page that reaches past the other file's end, and past both.
void tst_FileComparer::pageDifferences()
{
    // The document has 20 bytes and the other file 18. Position 19 would differ even unaltered,
    // because the other file has nothing there.
    auto comparer = Make(Changed(Filler(20), {2, 19}), Filler(18));
    QVERIFY(comparer);
    const QBitArray page = comparer->Differences(1, 24);
    QString marks;
    for (qsizetype i = 0; i < page.size(); ++i)
        marks += page.testBit(i) ? u'x' : u'.';
    // Position 2 was altered, and 19 and 20 exist in the document only. Positions 21 to 24 lie
    // past both files and are not marked, yet the page keeps the 24 entries asked for.
    QCOMPARE(marks, QStringLiteral(".x................xx...."));
    QCOMPARE(comparer->Differences(17, 2).count(true), 0);
}

// The editor keeps its count current from each change of a byte.
void tst_FileComparer::countChangeFollowsEdits()
{
    const QByteArray other = Filler(100);
    // The document is 104 bytes long, so positions 101 to 104 lie past the other file's end.
    auto comparer = Make(other + "tail", other);
    QVERIFY(comparer);
    const char same = other.at(9);
    const char different = char(~same);
    // The arguments are the position, the bytes before and the bytes after; the result is what to
    // add to the count. The files are not rewritten between these calls.
    QCOMPARE(comparer->CountChange(10, QByteArrayView(&same, 1), QByteArrayView(&different, 1)), 1);
    QCOMPARE(comparer->CountChange(10, QByteArrayView(&different, 1), QByteArrayView(&same, 1)), -1);
    // The other file holds 3Fh at position 10, so the byte differs before and after and the count
    // stays.
    QCOMPARE(comparer->CountChange(10, QByteArrayView(&different, 1), "\x01"), 0);
    // In the tail a byte differs whatever its value, so changing it adds nothing.
    QCOMPARE(comparer->CountChange(101, "t", "x"), 0);
    // Positions 99 and 100 go from equal to different and add 2; the third byte falls on 101, in
    // the tail, and adds none.
    QCOMPARE(comparer->CountChange(99, other.mid(98, 2) + "t", QByteArray("\x55\x55") + "x"), 2);
}

void tst_FileComparer::progressAndCancel()
{
    auto comparer = Make(Filler(10000), Filler(10000), 1000);
    QVERIFY(comparer);
    QList<qint64> seen;
    const auto all = [&seen](qint64 done, qint64 total) {
        seen.append(done);
        return done <= total;
    };
    QCOMPARE(comparer->CountDifferences(all).value, 0);
    // 10000 bytes in blocks of 1000 give one call for each block, the last with all bytes done.
    QCOMPARE(seen.size(), 10);
    QCOMPARE(seen.last(), 10000);
    // Returning false asks the comparer to stop. The files are equal, so the searches below have
    // no difference that could end them first.
    const auto stop = [](qint64, qint64) { return false; };
    QCOMPARE(comparer->CountDifferences(stop).status, FileComparer::Status::Cancelled);
    QCOMPARE(comparer->FindDifference(1, FileComparer::Direction::Forward, stop).status,
             FileComparer::Status::Cancelled);
    QCOMPARE(comparer->FindDifference(10000, FileComparer::Direction::Backward, stop).status,
             FileComparer::Status::Cancelled);
}

void tst_FileComparer::missingFileFails()
{
    // Built directly, since Make() would create both files.
    FileComparer comparer(m_dir->filePath(QStringLiteral("missing.tmp")), m_dir->filePath(QStringLiteral("no.bin")));
    QVERIFY(!comparer.Open());
    QVERIFY(!comparer.ErrorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_FileComparer)
#include "tst_filecomparer.moc"
