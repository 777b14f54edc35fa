/*
 * Checks the in-memory search of ByteSearch against Qt's own, then Finder on files written for
 * each test. The find tests put a pattern at known places in bytes that can't contain it by
 * chance, save them with Write() and compare status, position and the wrapped flag. Finder's
 * positions count from 1, and a match is named by its first byte. Reduced block sizes let short
 * files split a pattern between two blocks.
 */
#include "editor/core/bytesearch.h"
#include "editor/core/finder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each of the four bytes is above 7Fh, which Filler() does not produce. None is zero, so building
// the array from a C string keeps all four.
const QByteArray Needle("\xDE\xAD\xBE\xEF");

// Bytes below 80h only, so the pattern appears nowhere it is not put.
QByteArray Filler(qint64 length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[qsizetype(i)] = char((i * 7 + i / 131) & 0x7F);
    return bytes;
}

} // namespace

// The finder: where it finds a pattern from where, across every kind of
// boundary, wrapping round, without regard to case, and stopping when told.
class tst_Finder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void searchMatchesIndexOf();
    void find_data();
    void find();
    void textWithAndWithoutCase_data();
    void textWithAndWithoutCase();
    void progressAndCancel();
    void missingFileFails();

private:
    QString Write(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Finder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns an empty path when the bytes can't be written in full. The file is closed on return,
// before a Finder reads it, and a second call in the same test would overwrite it.
QString tst_Finder::Write(const QByteArray &bytes)
{
    const QString path = m_dir->filePath(QStringLiteral("work.tmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// On data of three letters, where partial matches are everywhere, the wide
// search agrees with a plain one for patterns of every length.
void tst_Finder::searchMatchesIndexOf()
{
    QRandomGenerator random(3);
    for (int round = 0; round < 300; ++round) {
        // The length runs from 0 to 199, so empty data and data shorter than the pattern can
        // occur. The pattern has 1 to 6 bytes and is not empty.
        QByteArray data(int(random.bounded(200)), Qt::Uninitialized);
        for (char &byte : data)
            byte = char('a' + random.bounded(3));
        QByteArray pattern(int(1 + random.bounded(6)), Qt::Uninitialized);
        for (char &byte : pattern)
            byte = char('a' + random.bounded(3));
        QCOMPARE(ByteSearch::First(data, pattern), qint64(data.indexOf(pattern)));
        // The start may be anywhere up to the data's size, even where the pattern no longer fits
        // behind it. The + 1 also keeps the bound above zero for empty data.
        const qint64 lastStart = random.bounded(data.size() + 1);
        QCOMPARE(ByteSearch::Last(data, pattern, lastStart), qint64(data.lastIndexOf(pattern, lastStart)));
    }
}

// A block of 0 keeps the default size, and a found position of 0 means that no match is expected.
void tst_Finder::find_data()
{
    using Places = QList<qint64>;
    QTest::addColumn<qint64>("length");
    QTest::addColumn<Places>("places");
    QTest::addColumn<qint64>("block");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<qint64>("found");
    QTest::addColumn<bool>("wrapped");
    const qint64 chunk = 512000;
    const qint64 mib4 = Finder::BlockBytes;
    QTest::newRow("at the start") << 1000LL << Places{1} << 0LL << 1LL << true << false << 1LL << false;
    // Four bytes from 997 end on 1000, the last byte of the file.
    QTest::newRow("at the end") << 1000LL << Places{997} << 0LL << 1LL << true << false << 997LL << false;
    // Position 319 covers offsets 318 to 321, two on each side of offset 320.
    QTest::newRow("across a page") << 1000LL << Places{319} << 0LL << 1LL << true << false << 319LL << false;
    // The match covers offsets 511998 to 512001, so two of its bytes lie on each side of offset
    // 512000.
    QTest::newRow("across the copy chunk")
        << chunk + 100 << Places{chunk - 1} << 0LL << 1LL << true << false << chunk - 1 << false;
    // Three bytes of the match end the first block and the fourth begins the next, so neither
    // block holds it whole.
    QTest::newRow("across a read block")
        << mib4 + 100 << Places{mib4 - 2} << 0LL << 1LL << true << false << mib4 - 2 << false;
    QTest::newRow("across a small block") << 5000LL << Places{998} << 1000LL << 1LL << true << false << 998LL << false;
    QTest::newRow("after a small block") << 5000LL << Places{1998} << 1000LL << 1LL << true << false << 1998LL << false;
    // Wrapping is allowed here, but wrapped is still false when nothing is found.
    QTest::newRow("not found") << 5000LL << Places{} << 1000LL << 1LL << true << true << 0LL << false;
    QTest::newRow("at the start position") << 1000LL << Places{10} << 0LL << 10LL << true << false << 10LL << false;
    QTest::newRow("first of two") << 1000LL << Places{100, 200} << 0LL << 1LL << true << false << 100LL << false;
    QTest::newRow("second of two") << 1000LL << Places{100, 200} << 0LL << 101LL << true << false << 200LL << false;
    QTest::newRow("behind, no wrap") << 1000LL << Places{10} << 0LL << 11LL << true << false << 0LL << false;
    QTest::newRow("behind, wrapped") << 1000LL << Places{10} << 0LL << 11LL << true << true << 10LL << true;
    // The match covers 998 to 1001 and the start is 999. The part searched after wrapping must
    // therefore read past the start, or it would miss a match that begins just before it.
    QTest::newRow("wrapped over small blocks")
        << 5000LL << Places{998} << 1000LL << 999LL << true << true << 998LL << true;
    // From 999 only two bytes are left, too few for the pattern; the match at 997 is reached by
    // wrapping.
    QTest::newRow("start in the last bytes") << 1000LL << Places{997} << 0LL << 999LL << true << true << 997LL << true;
    // A start one past the last byte is no error: the search wraps at once.
    QTest::newRow("start past the end") << 1000LL << Places{5} << 0LL << 1001LL << true << true << 5LL << true;
    QTest::newRow("backward, nearest") << 1000LL << Places{10, 500} << 0LL << 499LL << false << false << 10LL << false;
    // Backward, the start limits where a match begins, not where it ends: 500 is found from 500
    // although it runs on to 503.
    QTest::newRow("backward, on it") << 1000LL << Places{10, 500} << 0LL << 500LL << false << false << 500LL << false;
    QTest::newRow("backward, none before") << 1000LL << Places{500} << 0LL << 499LL << false << false << 0LL << false;
    QTest::newRow("backward, wrapped") << 1000LL << Places{500} << 0LL << 499LL << false << true << 500LL << true;
    QTest::newRow("backward from the end") << 1000LL << Places{997} << 0LL << 1000LL << false << false << 997LL << false;
    QTest::newRow("backward to the start") << 1000LL << Places{1} << 0LL << 1000LL << false << false << 1LL << false;
    // Offsets 2997 to 3000 straddle a multiple of the block size, so going backward must also join
    // neighbouring blocks.
    QTest::newRow("backward across small blocks")
        << 5000LL << Places{2998} << 1000LL << 5000LL << false << false << 2998LL << false;
    QTest::newRow("backward across the copy chunk")
        << chunk + 100 << Places{chunk - 2} << 0LL << chunk + 100 << false << false << chunk - 2 << false;
    // Too short a file is an ordinary NotFound, not a failure, and does not count as wrapped.
    QTest::newRow("file shorter than the pattern") << 3LL << Places{} << 0LL << 1LL << true << true << 0LL << false;
}

void tst_Finder::find()
{
    QFETCH(qint64, length);
    QFETCH(QList<qint64>, places);
    QFETCH(qint64, block);
    QFETCH(qint64, start);
    QFETCH(bool, forward);
    QFETCH(bool, wrap);
    QFETCH(qint64, found);
    QFETCH(bool, wrapped);
    QByteArray bytes = Filler(length);
    // Each place must leave room for the four bytes, so that replacing them keeps the file's
    // length.
    for (const qint64 place : places)
        bytes.replace(qsizetype(place - 1), Needle.size(), Needle);
    Finder finder(Write(bytes));
    if (block > 0)
        finder.setBlockBytes(block);
    const auto direction = forward ? Finder::Direction::Forward : Finder::Direction::Backward;
    const Finder::Result result = finder.Find(FindPattern::FromHex(QStringLiteral("DE AD BE EF")).pattern, start,
                                              direction, wrap);
    QCOMPARE(result.status, found > 0 ? Finder::Status::Found : Finder::Status::NotFound);
    if (found > 0)
        QCOMPARE(result.position, found);
    QCOMPARE(result.wrapped, wrapped);
}

void tst_Finder::textWithAndWithoutCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<qint64>("found");
    QTest::newRow("exact case") << "vELTRA" << true << 1001LL;
    QTest::newRow("other case, matched") << "Veltra" << true << 0LL;
    QTest::newRow("other case, folded") << "Veltra" << false << 1001LL;
    QTest::newRow("accents folded") << QStringLiteral("äÖ") << false << 2001LL;
    QTest::newRow("accents matched") << QStringLiteral("äÖ") << true << 0LL;
}

void tst_Finder::textWithAndWithoutCase()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(qint64, found);
    QByteArray bytes(3000, '\x01');
    bytes.replace(1000, 6, "vELTRA");
    // The Latin-1 bytes for a capital A and a small o with umlaut. The search text has both in the
    // opposite case, so only a search that ignores case finds them.
    bytes.replace(2000, 2, "\xC4\xF6");
    Finder finder(Write(bytes));
    // The first block ends after offset 1002, three letters into the text at offset 1000, so
    // ignoring case must also work across a block boundary.
    finder.setBlockBytes(1003);
    const Finder::Result result =
        finder.Find(FindPattern::FromText(text, matchCase).pattern, 1, Finder::Direction::Forward, true);
    QCOMPARE(result.status, found > 0 ? Finder::Status::Found : Finder::Status::NotFound);
    // Compared for failed searches too, so the position must be 0 when nothing is found.
    QCOMPARE(result.position, found);
}

void tst_Finder::progressAndCancel()
{
    Finder finder(Write(Filler(10000)));
    finder.setBlockBytes(1000);
    const FindPattern pattern = FindPattern::FromHex(QStringLiteral("DEAD")).pattern;
    QList<qint64> seen;
    qint64 total = 0;
    const auto all = [&](qint64 done, qint64 of) {
        seen.append(done);
        total = of;
        return true;
    };
    QCOMPARE(finder.Find(pattern, 1, Finder::Direction::Forward, false, all).status, Finder::Status::NotFound);
    // Only a lower bound: ten blocks must report, but more calls are allowed. Progress may not go
    // back, and it must end on the total.
    QVERIFY(seen.size() >= 10);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.last(), total);
    int calls = 0;
    // Lets the first call pass and stops at the second. A count of exactly 2 shows that Finder
    // does not ask again once told to stop, not even to begin the wrapped part.
    const auto stop = [&calls](qint64, qint64) { return ++calls < 2; };
    QCOMPARE(finder.Find(pattern, 1, Finder::Direction::Backward, true, stop).status, Finder::Status::Cancelled);
    QCOMPARE(calls, 2);
}

void tst_Finder::missingFileFails()
{
    Finder finder(m_dir->filePath(QStringLiteral("missing.tmp")));
    const Finder::Result result =
        finder.Find(FindPattern::FromHex(QStringLiteral("00")).pattern, 1, Finder::Direction::Forward, true);
    // A file that can't be read must give Failed, so that it is not taken for a search without a
    // match.
    QCOMPARE(result.status, Finder::Status::Failed);
    QVERIFY(!finder.ErrorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_Finder)
#include "tst_finder.moc"
