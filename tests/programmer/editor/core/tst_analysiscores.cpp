// The widget-free pieces behind the editor's status line, Differences panel,
// Select range, formatted copies and recent files.
#include "editor/core/copyformats.h"
#include "editor/core/differenceruns.h"
#include "editor/core/filecomparer.h"
#include "editor/core/rangeparser.h"
#include "editor/core/recentfiles.h"
#include "editor/core/offsettext.h"
#include "editor/core/statusline.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Range = Selection::Range;
using Run = DifferenceRuns::Run;

// Both types travel through test data columns and QFETCH, which need them known as metatypes.
Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(StatusLine::Facts)

class tst_AnalysisCores : public QObject
{
    Q_OBJECT

private slots:
    void statusLine_data();
    void statusLine();
    void cArray_data();
    void cArray();
    void hexDump_data();
    void hexDump();
    void range_data();
    void range();
    void recentFilesKeepEightNewestFirst();
    void recentFilesRoundTrip();
    void runs_data();
    void runs();
    void runGoesOnAcrossBlocks();
    void runsStopAtTheLimit();
    void offsetText_data();
    void offsetText();
    void rangeRefusalInEitherBase();
    void runsFollowEdits_data();
    void runsFollowEdits();
    void runsStayInOrder_data();
    void runsStayInOrder();
    void runAtOrAfter();

private:
    // One folder for all the tests of this class, removed with its files when the test object
    // goes. Tests that write into it use their own file names.
    QTemporaryDir m_folder;
};

namespace {

// A document of 512 bytes with the cursor at the given position. Positions count from 1 while the
// offsets shown count from 0, so At(1) shows as Offset 0.
StatusLine::Facts At(qint64 cursor)
{
    StatusLine::Facts facts;
    facts.fileName = QStringLiteral("chip.bin");
    facts.cursor = cursor;
    facts.length = 512;
    facts.format = QStringLiteral("raw");
    return facts;
}

// Returns the path, or an empty string if the file could not be opened or not all bytes were
// taken. An existing file is overwritten, and it is closed on return, so the bytes can be read by
// then.
QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

void tst_AnalysisCores::statusLine_data()
{
    QTest::addColumn<StatusLine::Facts>("facts");
    QTest::addColumn<QString>("expected");
    // Facts left at their defaults, with no file name and no length set, stand for an editor
    // without a document.
    QTest::newRow("no document") << StatusLine::Facts{} << "No document";
    QTest::newRow("first byte") << At(1) << "chip.bin   |   Offset 0   |   512 bytes, raw";
    QTest::newRow("last byte") << At(512) << "chip.bin   |   Offset 511   |   512 bytes, raw";
    StatusLine::Facts hexCursor = At(512);
    // The cursor is on the last byte again, and 511 is written as 1FFh.
    hexCursor.hexOffsets = true;
    QTest::newRow("last byte, hex offsets") << hexCursor << "chip.bin   |   Offset 1FFh   |   512 bytes, raw";
    StatusLine::Facts selected = At(17);
    // A range is its first position and its count: 17 and 16 cover offsets 16 to 31, or 10h to
    // 1Fh.
    selected.selection = Range{17, 16};
    QTest::newRow("selection, decimal offsets")
        << selected << "chip.bin   |   Offset 16   |   Selection 16 to 31 (16 bytes)   |   512 bytes, raw";
    selected.hexOffsets = true;
    selected.modified = true;
    QTest::newRow("selection, hex offsets, modified")
        << selected
        << "chip.bin   |   Offset 10h   |   Selection 10h to 1Fh (16 bytes)   |   512 bytes, raw   |   modified";
    StatusLine::Facts single = At(1);
    // A count of one takes the singular, both for the selection and for the document.
    single.selection = Range{1, 1};
    single.length = 1;
    QTest::newRow("one byte selected of one") << single << "chip.bin   |   Offset 0   |   Selection 0 to 0 (1 byte)   |   1 byte, raw";
    StatusLine::Facts compared = At(3);
    // The other file's byte appears only while comparing. An optional without a value then means
    // that the other file is too short to have a byte at this offset.
    compared.comparing = true;
    compared.otherByte = quint8(0xA5);
    QTest::newRow("the other file's byte")
        << compared << "chip.bin   |   Offset 2   |   Other file: A5h   |   512 bytes, raw";
    compared.otherByte.reset();
    QTest::newRow("the other file has ended")
        << compared << "chip.bin   |   Offset 2   |   Other file: ended   |   512 bytes, raw";
}

void tst_AnalysisCores::statusLine()
{
    QFETCH(StatusLine::Facts, facts);
    QFETCH(QString, expected);
    QCOMPARE(StatusLine::Text(facts), expected);
}

// Ranges as Fill and Paste name them before they change anything, in the
// base of the offsets and with the count's own plural form.
void tst_AnalysisCores::offsetText_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one byte, hex") << Range{257, 1} << true << "offset 100h (1 byte)";
    QTest::newRow("one byte, decimal") << Range{257, 1} << false << "offset 256 (1 byte)";
    // Position 15 is offset 14 = Eh, and the last of 22 bytes is at 14 + 22 - 1 = 35 = 23h.
    QTest::newRow("a run, hex") << Range{15, 22} << true << "offsets Eh to 23h (22 bytes)";
    QTest::newRow("a run, decimal") << Range{15, 22} << false << "offsets 14 to 35 (22 bytes)";
    // 3000000000 is above the largest int, 2147483647, so offsets and count have to stay 64 bits
    // wide, also where the plural form is chosen.
    QTest::newRow("beyond an int") << Range{1, 3000000000LL} << false << "offsets 0 to 2999999999 (3000000000 bytes)";
}

void tst_AnalysisCores::offsetText()
{
    QFETCH(Range, range);
    QFETCH(bool, hex);
    QFETCH(QString, expected);
    QCOMPARE(OffsetText::Range(range, hex), expected);
}

void tst_AnalysisCores::cArray_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one byte") << QByteArray("\xff", 1) << "unsigned char data[1] = {\n    0xFF\n};\n";
    // Twelve values fill a line. Exactly twelve must leave neither a comma at the end nor an empty
    // second line.
    QTest::newRow("one line exactly") << QByteArray(12, '\x01')
                                      << "unsigned char data[12] = {\n    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, "
                                         "0x01, 0x01, 0x01, 0x01, 0x01\n};\n";
    // The thirteenth value starts a new line, and the twelfth is now followed by a comma.
    QTest::newRow("one past a line") << QByteArray(13, '\0')
                                     << "unsigned char data[13] = {\n    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, "
                                        "0x00, 0x00, 0x00, 0x00, 0x00,\n    0x00\n};\n";
}

void tst_AnalysisCores::cArray()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(CopyFormats::CArray(bytes), expected);
}

void tst_AnalysisCores::hexDump_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("expected");
    // The length is given because the array would otherwise end before the zero byte. A short row
    // is padded so that its text column stays in line with that of a full one.
    QTest::newRow("short row") << QByteArray("AB\x00", 3) << qint64(0x10)
                               << "00000010  41 42 00                                          |AB.|\n";
    // The literal is in two pieces because the letters a to f are hex digits and would be read as
    // part of \xff. 7F, 80 and FF appear as dots, and a wider gap parts the two groups of eight.
    QTest::newRow("full row, control and high bytes")
        << QByteArray("0123456\x7f\x80\xff" "abcdef", 16) << qint64(0)
        << "00000000  30 31 32 33 34 35 36 7F  80 FF 61 62 63 64 65 66  |0123456...abcdef|\n";
    // Eight digits are the least, not the most: this offset takes nine and moves its row to the
    // right.
    QTest::newRow("offsets beyond 4 GiB keep their digits")
        << QByteArray(1, 'z') << qint64(0x123456789)
        << "123456789  7A                                                |z|\n";
}

void tst_AnalysisCores::hexDump()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    QFETCH(QString, expected);
    QCOMPARE(CopyFormats::HexDump(bytes, offset), expected);
}

void tst_AnalysisCores::range_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byLength");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("ok");
    // Stands in the rows that must be refused; the test does not compare the range there.
    const Range none{};
    // Offsets 16 to 31 with both ends included, hence position 17 and 16 bytes.
    QTest::newRow("start and end, hex") << "0x10 0x1F" << false << qint64(0) << Range{17, 16} << true;
    QTest::newRow("start and end, h suffix and comma") << "10h, 1Fh" << false << qint64(0) << Range{17, 16} << true;
    QTest::newRow("start and end with ..") << "16..31" << false << qint64(0) << Range{17, 16} << true;
    QTest::newRow("start and length") << "256 16" << true << qint64(0) << Range{257, 16} << true;
    // The plus sign counts from the current offset: 100 + 16 = 116, which is position 117.
    QTest::newRow("relative start") << "+16 4" << true << qint64(100) << Range{117, 4} << true;
    QTest::newRow("the whole document") << "0 511" << false << qint64(0) << Range{1, 512} << true;
    QTest::newRow("one byte") << "5 5" << false << qint64(0) << Range{6, 1} << true;
    QTest::newRow("end before start") << "0x20 0x10" << false << qint64(0) << none << false;
    QTest::newRow("end past the document") << "0 512" << false << qint64(0) << none << false;
    // 500 + 13 = 513 is one more than the 512 bytes there are; the next row, with 12, ends exactly
    // at the last byte.
    QTest::newRow("length past the document") << "500 13" << true << qint64(0) << none << false;
    QTest::newRow("length to the last byte") << "500 12" << true << qint64(0) << Range{501, 12} << true;
    QTest::newRow("zero length") << "5 0" << true << qint64(0) << none << false;
    QTest::newRow("start only") << "5" << false << qint64(0) << none << false;
    QTest::newRow("three numbers") << "1 2 3" << false << qint64(0) << none << false;
    QTest::newRow("not a number") << "5 x" << false << qint64(0) << none << false;
    // Offset 512 is the first one outside the document, so not even a single byte can start there.
    QTest::newRow("start past the end") << "512 1" << true << qint64(0) << none << false;
}

void tst_AnalysisCores::range()
{
    QFETCH(QString, text);
    QFETCH(bool, byLength);
    QFETCH(qint64, current);
    QFETCH(Range, range);
    QFETCH(bool, ok);
    // The rows are written for the length of 512 passed here; another length would move the limits
    // they test.
    const RangeParser::Result result = RangeParser::Parse(
        text, byLength ? RangeParser::Second::Length : RangeParser::Second::End, current, 512);
    QCOMPARE(result.ok(), ok);
    // A refusal must come with a text that tells the user why.
    QVERIFY(ok || !result.problem.isEmpty());
    if (ok)
        QCOMPARE(result.range, range);
}

void tst_AnalysisCores::recentFilesKeepEightNewestFirst()
{
    RecentFiles recent;
    // None of these files is ever created, so the list has to take paths without looking for them
    // on the disk.
    for (int i = 1; i <= 10; ++i)
        recent.Add(m_folder.filePath(QStringLiteral("f%1.bin").arg(i)), ImageFormat::Raw);
    QCOMPARE(recent.Entries().size(), RecentFiles::MaxEntries);
    QCOMPARE(recent.Entries().first().path, m_folder.filePath(QStringLiteral("f10.bin")));
    // Ten were added and eight are kept, so f1 and f2 have dropped off the end.
    QCOMPARE(recent.Entries().last().path, m_folder.filePath(QStringLiteral("f3.bin")));
    // Opening a listed file again moves it to the top, once, with its new format.
    recent.Add(m_folder.path() + QStringLiteral("/sub/../f5.bin"), ImageFormat::IntelHex);
    QCOMPARE(recent.Entries().size(), RecentFiles::MaxEntries);
    // The folder sub does not exist, so the path must be tidied as text. The entry is recognised
    // by its path alone and takes over the new format.
    QCOMPARE(recent.Entries().first(), (RecentFiles::Entry{m_folder.filePath(QStringLiteral("f5.bin")),
                                                           ImageFormat::IntelHex}));
    QCOMPARE(std::count_if(recent.Entries().begin(), recent.Entries().end(),
                           [](const RecentFiles::Entry &e) { return e.path.endsWith(QLatin1String("f5.bin")); }),
             1);
    recent.Remove(m_folder.filePath(QStringLiteral("f5.bin")));
    QCOMPARE(recent.Entries().size(), RecentFiles::MaxEntries - 1);
}

void tst_AnalysisCores::recentFilesRoundTrip()
{
    const QString store = m_folder.filePath(QStringLiteral("recent.ini"));
    RecentFiles written;
    written.Add(m_folder.filePath(QStringLiteral("a.bin")), ImageFormat::Raw);
    written.Add(m_folder.filePath(QStringLiteral("b.s19")), ImageFormat::SRecord);
    {
        // The inner block closes the first QSettings, which writes the file out before the second
        // one reads it.
        QSettings settings(store, QSettings::IniFormat);
        written.Save(settings);
        // A damaged entry is left out when read back.
        settings.setValue(QStringLiteral("RecentFiles/3/path"), QStringLiteral("c.bin"));
        settings.setValue(QStringLiteral("RecentFiles/3/format"), QStringLiteral("tiff"));
        // The array counts from 1 and its stored size is 2 so far; without raising it, the third
        // entry would not be looked at.
        settings.setValue(QStringLiteral("RecentFiles/size"), 3);
    }
    QSettings settings(store, QSettings::IniFormat);
    RecentFiles read;
    read.Load(settings);
    QCOMPARE(read.Entries(), written.Entries());
}

void tst_AnalysisCores::runs_data()
{
    QTest::addColumn<QByteArray>("mine");
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QList<Run>>("runs");
    const QByteArray base(200, 'a');
    QByteArray two = base;
    // Indexes 3 and 4 are neighbours and form the run that starts at position 4; index 150 is a
    // run by itself at 151. The texts hold this file's bytes first, then the other's.
    two[3] = 'x';
    two[4] = 'y';
    two[150] = 'z';
    QTest::newRow("equal") << base << base << QList<Run>{};
    QTest::newRow("a run of two and a single byte")
        << base << two << QList<Run>{{4, 2, "aa", "xy"}, {151, 1, "a", "z"}};
    QByteArray first = base;
    first[0] = 'q';
    QByteArray last = base;
    last[199] = 'q';
    QTest::newRow("first and last byte")
        << first << last << QList<Run>{{1, 1, "q", "a"}, {200, 1, "a", "q"}};
    // The count is the full 200, but only the first eight bytes of each side are kept for display.
    QTest::newRow("a long run shows its first bytes")
        << base << QByteArray(200, 'b') << QList<Run>{{1, 200, "aaaaaaaa", "bbbbbbbb"}};
    // Bytes that only one file has count as different, and the other side's text is empty for
    // them.
    QTest::newRow("the other file is shorter")
        << QByteArray("abcd") << QByteArray("ab") << QList<Run>{{3, 2, "cd", ""}};
    // The c against X and the two bytes past the end touch each other, so they make one run of
    // three.
    QTest::newRow("the other file is longer, joined to a difference")
        << QByteArray("abc") << QByteArray("abXde") << QList<Run>{{3, 3, "c", "Xde"}};
}

void tst_AnalysisCores::runs()
{
    QFETCH(QByteArray, mine);
    QFETCH(QByteArray, theirs);
    QFETCH(QList<Run>, runs);
    DifferenceRuns found;
    // The blocks start at position 1, the first byte of the document.
    found.AddBlocks(1, mine, theirs);
    QCOMPARE(found.Runs(), runs);
    QVERIFY(!found.Truncated());
}

// A run that crosses the comparer's blocks is one run.
void tst_AnalysisCores::runGoesOnAcrossBlocks()
{
    const QByteArray mine(100, 'a');
    QByteArray theirs = mine;
    for (int i = 40; i < 70; ++i)
        theirs[i] = 'b';
    FileComparer comparer(WriteFile(m_folder, QStringLiteral("m1"), mine), WriteFile(m_folder, QStringLiteral("t1"), theirs));
    QVERIFY(comparer.Open());
    DifferenceRuns runs;
    // The difference covers indexes 40 to 69, so the cut at 50 goes right through it. The second
    // block starts at position 51 and must lengthen the run already open.
    runs.AddBlocks(1, mine.left(50), theirs.left(50));
    runs.AddBlocks(51, mine.mid(50), theirs.mid(50));
    QCOMPARE(runs.Runs(), (QList<Run>{{41, 30, "aaaaaaaa", "bbbbbbbb"}}));
    // Scan starts over from the files: the run is found again and not added to the one already
    // listed.
    QVERIFY(runs.Scan(comparer));
    QCOMPARE(runs.Runs(), (QList<Run>{{41, 30, "aaaaaaaa", "bbbbbbbb"}}));
}

void tst_AnalysisCores::runsStopAtTheLimit()
{
    // Every second byte differs: twice the limit of runs.
    const qsizetype length = 4 * DifferenceRuns::MaxRuns;
    QByteArray mine(length, 'a');
    QByteArray theirs = mine;
    for (qsizetype i = 0; i < length; i += 2)
        theirs[i] = 'b';
    DifferenceRuns runs;
    runs.AddBlocks(1, mine, theirs);
    QCOMPARE(runs.Runs().size(), DifferenceRuns::MaxRuns);
    // Tells a list that was cut short from one that happens to have exactly this many runs.
    QVERIFY(runs.Truncated());
    QCOMPARE(runs.Runs().last().first, qint64(2 * DifferenceRuns::MaxRuns - 1));
}

// An edit joins, splits, makes and removes runs; the list is read anew
// around the edit only.
void tst_AnalysisCores::rangeRefusalInEitherBase()
{
    using Second = RangeParser::Second;
    // The last argument chooses how the final offset is written in the message, 1FFh or 511,
    // whatever base the user typed the numbers in.
    QCOMPARE(RangeParser::Parse(QStringLiteral("0x100 0x300"), Second::End, 0, 512, true).problem,
             QStringLiteral("The range runs past the end of the document (offset 1FFh)."));
    QCOMPARE(RangeParser::Parse(QStringLiteral("0x100 0x300"), Second::End, 0, 512, false).problem,
             QStringLiteral("The range runs past the end of the document (offset 511)."));
}

void tst_AnalysisCores::runsFollowEdits_data()
{
    // Positions count from 1, so the two runs before the edit are {11, 3} and {15, 2}, with
    // position 14 as the only equal byte between them.
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Run>>("runs");
    // The other file differs at offsets 10..12 and 14..15.
    QTest::newRow("joins two runs") << qint64(14) << QByteArray("Q")
                                     << QList<Run>{{11, 6, "aaaQaa", "bbbabb"}};
    // Once these two bytes are the same as the other file's, the second run is gone and the first
    // is untouched.
    QTest::newRow("removes a run") << qint64(15) << QByteArray("bb") << QList<Run>{{11, 3, "aaa", "bbb"}};
    // Only the middle byte of the first run becomes equal, which leaves runs of one byte at 11 and
    // 13.
    QTest::newRow("splits a run") << qint64(12) << QByteArray("b") << QList<Run>{{11, 1, "a", "b"}, {13, 1, "a", "b"}, {15, 2, "aa", "bb"}};
    QTest::newRow("makes a run far off") << qint64(40) << QByteArray("Z")
                                         << QList<Run>{{11, 3, "aaa", "bbb"}, {15, 2, "aa", "bb"}, {40, 1, "Z", "a"}};
}

void tst_AnalysisCores::runsFollowEdits()
{
    QFETCH(qint64, position);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Run>, runs);
    QByteArray mine(64, 'a');
    QByteArray theirs = mine;
    theirs.replace(10, 3, "bbb");
    theirs.replace(14, 2, "bb");
    const QString minePath = WriteFile(m_folder, QStringLiteral("mine"), mine);
    FileComparer comparer(minePath, WriteFile(m_folder, QStringLiteral("theirs"), theirs));
    QVERIFY(comparer.Open());
    DifferenceRuns found;
    QVERIFY(found.Scan(comparer));
    // Makes sure that the edit starts from the two runs the expected lists assume.
    QCOMPARE(found.Runs().size(), 2);
    mine.replace(qsizetype(position - 1), bytes.size(), bytes);
    // The comparer reads the files, so the edited bytes must be written before Update looks at
    // them.
    QVERIFY(!WriteFile(m_folder, QStringLiteral("mine"), mine).isEmpty());
    found.Update(comparer, position, bytes.size());
    QCOMPARE(found.Runs(), runs);
}

using Positions = QList<qint64>;

void tst_AnalysisCores::runsStayInOrder_data()
{
    QTest::addColumn<Positions>("edits");
    QTest::addColumn<QList<Run>>("runs");
    QTest::newRow("a run made before another") << Positions{20, 3} << QList<Run>{{3, 1, "Z", "a"}, {20, 1, "Z", "a"}};
    // 4 to 6 grow into a run of three, 1 and 2 into a run before it, and 3 closes the gap, so a
    // single run of six is left.
    QTest::newRow("two halves that meet") << Positions{4, 5, 6, 1, 2, 3} << QList<Run>{{1, 6, "ZZZZZZ", "aaaaaa"}};
    // Each new run belongs in front of those already listed, and 11 then lengthens the first of
    // them.
    QTest::newRow("three runs made backwards")
        << Positions{30, 20, 10, 11} << QList<Run>{{10, 2, "ZZ", "aa"}, {20, 1, "Z", "a"}, {30, 1, "Z", "a"}};
    // The edit at 2 touches a run on either side, and all three bytes have to end up in one entry.
    QTest::newRow("a gap closed between two runs")
        << Positions{1, 3, 2} << QList<Run>{{1, 3, "ZZZ", "aaa"}};
}

// Edits one byte at a time, in any order: the list is sorted and runs that
// meet are one run, as a comparison from scratch would list them.
void tst_AnalysisCores::runsStayInOrder()
{
    QFETCH(Positions, edits);
    QFETCH(QList<Run>, runs);
    QByteArray mine(40, 'a');
    const QString minePath = WriteFile(m_folder, QStringLiteral("ordered-mine"), mine);
    // Both files start out the same, so each run found later comes from an edit.
    FileComparer comparer(minePath, WriteFile(m_folder, QStringLiteral("ordered-theirs"), mine));
    QVERIFY(comparer.Open());
    DifferenceRuns found;
    QVERIFY(found.Scan(comparer));
    for (qint64 position : edits) {
        mine[position - 1] = 'Z';
        QVERIFY(!WriteFile(m_folder, QStringLiteral("ordered-mine"), mine).isEmpty());
        // Called after each single byte, so a list that goes wrong on the way is carried into the
        // following updates.
        found.Update(comparer, position, 1);
    }
    QCOMPARE(found.Runs(), runs);
    // A fresh scan of the final files checks the expected list itself, apart from the updates.
    DifferenceRuns scanned;
    QVERIFY(scanned.Scan(comparer));
    QCOMPARE(scanned.Runs(), runs);
}

void tst_AnalysisCores::runAtOrAfter()
{
    DifferenceRuns runs;
    QByteArray mine(30, 'a');
    QByteArray theirs = mine;
    theirs[4] = 'b';
    theirs[5] = 'b';
    theirs[20] = 'b';
    runs.AddBlocks(1, mine, theirs);
    // The runs cover positions 5 to 6 and position 21. The answer is an index into the list, not a
    // position.
    QCOMPARE(runs.RunAtOrAfter(1), 0);
    // The last byte of a run still belongs to it; one further on, at 7, the next run is the
    // answer.
    QCOMPARE(runs.RunAtOrAfter(6), 0);
    QCOMPARE(runs.RunAtOrAfter(7), 1);
    QCOMPARE(runs.RunAtOrAfter(21), 1);
    // Behind the last run there is nothing left to find, which is told by -1.
    QCOMPARE(runs.RunAtOrAfter(22), -1);
}

// Nothing here needs a screen, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_AnalysisCores)
#include "tst_analysiscores.moc"
