/*
 * Tests the chunked copy and the document that edits a work copy of the user's file, using real
 * files in a temporary folder. init() supplies the folder, MakeDocument() places the work file in
 * it, and the tests load, edit by position, save, and compare what is on disk with expected byte
 * arrays. ChunkCopy is tested by itself first: its step sizes, its percentages and the place it
 * keeps between chunks. Positions in the document count from 1, so position 300 is index 299 of an
 * expected array. The failure tests also check that the old document or the old file survives
 * whole.
 */
#include "editor/core/chunkcopy.h"
#include "tests/programmer/editor/filesizelimit.h"
#include "editor/core/workdocument.h"
#include "tests/support/platformfiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The i / 251 term keeps the chunks apart. Without it the bytes would repeat after 256, and since
// 512000 is a multiple of 256, two swapped chunks would look the same. With it index 0 gives 0,
// while index 512000 gives (0 + 2039) & 0xFF = 247.
QByteArray Pattern(qint64 length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[qsizetype(i)] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// QVERIFY and QCOMPARE return from the function they stand in, so a failure here is recorded but
// the calling test runs on. The local QFile closes on return, which flushes the bytes before the
// caller opens the same path.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString &path)
{
    // QVERIFY cannot stand in a function that returns a value, so a file that cannot be opened
    // reads as empty. A comparison with non-empty bytes still fails for a missing file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


} // namespace

// The work file: the chunked copy in, reads and writes by position, and the
// write-back that never leaves the user's file half written.
class tst_WorkDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void chunkSteps_data();
    void chunkSteps();
    void reportsOnlyNewPercentages_data();
    void reportsOnlyNewPercentages();
    void copyThroughMemory();
    void copyKeepsItsPlaceWhileTheFilesAreRead_data();
    void copyKeepsItsPlaceWhileTheFilesAreRead();
    void loadCopiesInChunks_data();
    void loadCopiesInChunks();
    void unusableFilesKeepTheDocument_data();
    void unusableFilesKeepTheDocument();
    void workFileIsPrivateAndFresh();
    void readsAndWritesByPosition();
    void loadsDecodedBytes();
    void usesTheBytesInPlace();
    void saveWritesEveryByte();
    void saveKeepsBytesBeyondTheDocument();
    void saveKeepsPermissions();
    void saveInterruptedByFailureLeavesTheFile();
    void saveIntoReadOnlyFolderFails();
    void describesSystemErrors_data();
    void describesSystemErrors();

private:
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<WorkDocument> MakeDocument();

    // Owns the folder of the running test; the folder and its contents are deleted when this is
    // replaced or destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and before each row of a data-driven one. Assigning
// the new folder deletes the previous one, so no row finds files that an earlier row left behind.
void tst_WorkDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<WorkDocument> tst_WorkDocument::MakeDocument()
{
    // The work file lies in the same folder as the test's own files, so the tests that count files
    // include it. The path is captured by value because the document may ask for it after this
    // function has returned.
    const QString work = Path(QStringLiteral("hexfiletemp.tmp"));
    return std::make_unique<WorkDocument>([work] { return work; });
}

void tst_WorkDocument::chunkSteps_data()
{
    using Steps = QList<ChunkCopy::Step>;
    // The type of a row's value must match its column exactly, which is why the lengths carry the
    // LL suffix: a plain 512 would be an int, not a qint64.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<Steps>("steps");
    QTest::newRow("one byte") << 1LL << Steps{{1, 100}};
    QTest::newRow("512 bytes") << 512LL << Steps{{512, 100}};
    QTest::newRow("exactly one chunk") << 512000LL << Steps{{512000, 100}};
    // The first chunk is 512000 of 512001 bytes, 99.9998 percent, which rounds to 100. The last
    // byte is still a step of its own, so 100 appears twice.
    QTest::newRow("one byte more") << 512001LL << Steps{{512000, 100}, {1, 100}};
    QTest::newRow("three chunks") << 1536000LL << Steps{{512000, 33}, {512000, 67}, {512000, 100}};
    // An eighth is 12.5 percent, so the odd steps land on a half and go to the even neighbour:
    // 12.5 gives 12, 37.5 gives 38, 62.5 gives 62 and 87.5 gives 88. Rounding halves up would give
    // 13 and 63 instead.
    QTest::newRow("eight chunks, halves to even")
        << 4096000LL
        << Steps{{512000, 12}, {512000, 25}, {512000, 38}, {512000, 50},
                 {512000, 62}, {512000, 75}, {512000, 88}, {512000, 100}};
}

void tst_WorkDocument::chunkSteps()
{
    QFETCH(qint64, length);
    QFETCH(QList<ChunkCopy::Step>, steps);
    QCOMPARE(ChunkCopy::Steps(length), steps);
}

// A copy of many chunks moves the bar a hundred times, not once per chunk;
// the reports of the few-chunk copies are every step's.
void tst_WorkDocument::reportsOnlyNewPercentages_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<int>>("reports");
    // Holds 0 to 100, which is 101 values. Zero belongs to it because the first of 300 chunks is
    // 0.33 percent and rounds to 0; the third chunk is 1 percent like the rounded second, so it
    // adds no report.
    QList<int> hundred;
    for (int percent = 0; percent <= 100; ++percent)
        hundred.append(percent);
    QTest::newRow("one chunk") << 512000LL << QList<int>{100};
    QTest::newRow("one byte more") << 512001LL << QList<int>{100, 100};
    QTest::newRow("three chunks and a byte") << 1536001LL << QList<int>{33, 67, 100, 100};
    // The last whole chunks round to 100 before the copy ends.
    QTest::newRow("300 chunks") << 300LL * 512000 << hundred + QList<int>{100};
    // The plus binds tighter than the stream operator, so the row gets one list of 102 reports: 0
    // to 100, then 100 again for the end of the copy.
    QTest::newRow("2097 chunks and a rest") << 2097LL * 512000 + 1000 << hundred + QList<int>{100};
}

void tst_WorkDocument::reportsOnlyNewPercentages()
{
    QFETCH(qint64, length);
    QFETCH(QList<int>, reports);
    QCOMPARE(ChunkCopy::Reports(length), reports);
}

// Devices that are not files are copied through a buffer of one chunk.
void tst_WorkDocument::copyThroughMemory()
{
    QByteArray source = Pattern(3 * 512000 + 1);
    QBuffer from(&source);
    QByteArray target;
    QBuffer to(&target);
    QVERIFY(from.open(QIODevice::ReadOnly));
    QVERIFY(to.open(QIODevice::WriteOnly));
    // The length is three chunks and one byte: 33 and 67 for the first two chunks, 100 by rounding
    // after the third, and 100 again for the last byte.
    QList<int> seen;
    QVERIFY(ChunkCopy::Copy(from, to, source.size(), [&seen](int percent) { seen.append(percent); }));
    QCOMPARE(seen, (QList<int>{33, 67, 100, 100}));
    QCOMPARE(target, source);
    // The source now stands at its end, so asking for one more byte has to fail. This also shows
    // that the copy starts at the device's current position, not at 0, and that the progress
    // callback may be left out.
    QVERIFY(!ChunkCopy::Copy(from, to, 1, nullptr));
}

void tst_WorkDocument::copyKeepsItsPlaceWhileTheFilesAreRead_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<qint64>("length");
    // Both lengths are built from the copy's own constants so that more than one report comes;
    // with a single report nothing would be left to copy after the devices were moved.
    QTest::newRow("files, in kernel spans") << true << 2 * ChunkCopy::FirstKernelSpan + 1000;
    QTest::newRow("memory, through a buffer") << false << 3 * ChunkCopy::ChunkSize + 1;
}

// The editor may read the document (the bytes at the cursor) while a save
// reports its progress: the copy goes on from its own place all the same.
void tst_WorkDocument::copyKeepsItsPlaceWhileTheFilesAreRead()
{
    QFETCH(bool, files);
    QFETCH(qint64, length);
    // Declared before the devices, because the QBuffers only point to these arrays and must be
    // destroyed first.
    QByteArray source = Pattern(length);
    QByteArray copied;
    std::unique_ptr<QIODevice> from;
    std::unique_ptr<QIODevice> to;
    if (files) {
        WriteFile(Path(QStringLiteral("from.bin")), source);
        from = std::make_unique<QFile>(Path(QStringLiteral("from.bin")));
        to = std::make_unique<QFile>(Path(QStringLiteral("to.bin")));
        QVERIFY(from->open(QIODevice::ReadOnly));
        QVERIFY(to->open(QIODevice::ReadWrite));
    } else {
        from = std::make_unique<QBuffer>(&source);
        to = std::make_unique<QBuffer>(&copied);
        QVERIFY(from->open(QIODevice::ReadOnly));
        QVERIFY(to->open(QIODevice::ReadWrite));
    }
    int reports = 0;
    // Moves both devices in the middle of the copy. A copy that trusted their current positions
    // would go on reading at length - 6385 and writing at 8. The checks in here return from the
    // lambda only, so the copy runs on after a failed one.
    const auto readMeanwhile = [&](int) {
        ++reports;
        QVERIFY(from->seek(length - 6393));
        QCOMPARE(from->read(8).size(), 8);
        QVERIFY(to->seek(0));
        // What is read does not matter here, only that the target's position moves.
        to->read(8);
    };
    QVERIFY(ChunkCopy::Copy(*from, *to, length, readMeanwhile));
    QVERIFY(reports > 1);
    // The callback has moved both devices after the last report too, so the copy must set the end
    // position itself before it returns.
    QCOMPARE(from->pos(), length);
    QCOMPARE(to->pos(), length);
    // Closing flushes what QFile still buffers before a second handle reads the file. In the
    // memory case the target device has been writing straight into the array that is compared.
    to->close();
    if (files) {
        QFile result(Path(QStringLiteral("to.bin")));
        QVERIFY(result.open(QIODevice::ReadOnly));
        copied = result.readAll();
    }
    // The size goes first because QCOMPARE prints both numbers when the copy came out short; the
    // content check below tells only that something differs.
    QCOMPARE(copied.size(), source.size());
    QVERIFY(copied == source);
}

void tst_WorkDocument::loadCopiesInChunks_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("512") << 512LL << QList<int>{100};
    QTest::newRow("512000") << 512000LL << QList<int>{100};
    QTest::newRow("512001") << 512001LL << QList<int>{100, 100};
    QTest::newRow("3 x 512000") << 1536000LL << QList<int>{33, 67, 100};
    // The kernel copies whole spans; every percentage still comes, in order.
    const qint64 spans = 2 * ChunkCopy::FirstKernelSpan + 1000;
    // The expected list comes from ChunkCopy itself, so this row checks that Load passes the
    // reports on complete and in order. The numbers are pinned down by reportsOnlyNewPercentages.
    QTest::newRow("over two kernel spans") << spans << ChunkCopy::Reports(spans);
}

void tst_WorkDocument::loadCopiesInChunks()
{
    QFETCH(qint64, length);
    QFETCH(QList<int>, progress);
    const QByteArray bytes = Pattern(length);
    WriteFile(Path(QStringLiteral("image.bin")), bytes);
    auto document = MakeDocument();
    QList<int> seen;
    QVERIFY(document->Load(Path(QStringLiteral("image.bin")), [&seen](int percent) { seen.append(percent); }));
    QCOMPARE(seen, progress);
    QCOMPARE(document->Length(), length);
    // Read through a separate handle while the document is still open, so Load must have flushed
    // the work file by the time it returns.
    QCOMPARE(ReadFile(document->WorkPath()), bytes);
}

void tst_WorkDocument::unusableFilesKeepTheDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("problem");
    QTest::newRow("missing") << "missing.bin" << int(WorkDocument::Problem::CannotOpen);
    QTest::newRow("empty") << "empty.bin" << int(WorkDocument::Problem::Empty);
    QTest::newRow("folder") << "folder" << int(WorkDocument::Problem::NotAFile);
}

// A good file is loaded first, then the unusable one is probed and loaded. Both calls must name
// the same problem, and the refused Load must leave the first document open and readable.
void tst_WorkDocument::unusableFilesKeepTheDocument()
{
    QFETCH(QString, name);
    QFETCH(int, problem);
    WriteFile(Path(QStringLiteral("first.bin")), "first");
    WriteFile(Path(QStringLiteral("empty.bin")), QByteArray());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    auto document = MakeDocument();
    QVERIFY(document->Load(Path(QStringLiteral("first.bin")), nullptr));
    QCOMPARE(int(document->Probe(Path(name))), problem);
    QVERIFY(!document->Load(Path(name), nullptr));
    QCOMPARE(int(document->LastProblem()), problem);
    QVERIFY(document->IsOpen());
    // Asking for 100 bytes of a 5-byte document returns the 5 that exist: a read is cut at the
    // end, not refused.
    QCOMPARE(document->Read(1, 100), QByteArray("first"));
}

// A file someone left at the work file's place is replaced, not reused, and
// the new one is this user's alone.
void tst_WorkDocument::workFileIsPrivateAndFresh()
{
    // The leftover is longer than the new 3-byte content, so a file that was reused without
    // truncation would show its old tail in the comparison.
    WriteFile(Path(QStringLiteral("hexfiletemp.tmp")), "left over from another run");
    WriteFile(Path(QStringLiteral("image.bin")), "abc");
    auto document = MakeDocument();
    QVERIFY(document->Load(Path(QStringLiteral("image.bin")), nullptr));
    QCOMPARE(ReadFile(document->WorkPath()), QByteArray("abc"));
    // On Unix Qt also reports the rights of the current user, so those two bits are masked out.
    // What remains must be exactly owner read and write, with nothing for group or others.
    if (PlatformFiles::IsPosix())
        QCOMPARE(QFile::permissions(document->WorkPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    document->Remove();
    QVERIFY(!QFile::exists(Path(QStringLiteral("hexfiletemp.tmp"))));
}

// Bytes decoded from a text file become a fresh document; none keep the old one.
// The whole document for an encoder, edits included, and a mapping that
// never writes back into the work file.
void tst_WorkDocument::usesTheBytesInPlace()
{
    auto document = MakeDocument();
    // With no document loaded there are no bytes to hand out, so the call fails although the
    // callback would return true.
    QVERIFY(!document->UseBytes([](QByteArrayView) { return true; }));
    const QByteArray bytes = Pattern(3 * 512000 + 7);
    QVERIFY(document->LoadBytes(bytes));
    QVERIFY(document->WriteByte(2, 0xAB));
    QByteArray expected = bytes;
    expected[1] = '\xAB';
    QByteArray seen;
    QVERIFY(document->UseBytes([&seen](QByteArrayView view) {
        // Takes a deep copy, because the view is tied to the mapping and is not used after the
        // callback.
        seen = view.toByteArray();
        return true;
    }));
    QCOMPARE(seen, expected);
    // The callback's own result comes back from UseBytes, so an encoder can report its failure
    // this way.
    QVERIFY(!document->UseBytes([](QByteArrayView) { return false; }));
    QCOMPARE(ReadFile(document->WorkPath()), expected);
}

void tst_WorkDocument::loadsDecodedBytes()
{
    WriteFile(Path(QStringLiteral("first.bin")), "first");
    auto document = MakeDocument();
    QVERIFY(document->Load(Path(QStringLiteral("first.bin")), nullptr));
    // Empty input is refused before the open document is touched, so "first" can still be read
    // afterwards.
    QVERIFY(!document->LoadBytes(QByteArrayView()));
    QCOMPARE(document->LastProblem(), WorkDocument::Problem::Empty);
    QCOMPARE(document->Read(1, 100), QByteArray("first"));
    QVERIFY(document->LoadBytes(Pattern(300)));
    QCOMPARE(document->Length(), 300LL);
    QCOMPARE(ReadFile(document->WorkPath()), Pattern(300));
    // The last position can be written and the one after it cannot: writing a byte does not make
    // the document longer.
    QVERIFY(document->WriteByte(300, 0xAB));
    QVERIFY(!document->WriteByte(301, 0xAB));
    QCOMPARE(ReadFile(Path(QStringLiteral("first.bin"))), QByteArray("first"));
}

void tst_WorkDocument::readsAndWritesByPosition()
{
    WriteFile(Path(QStringLiteral("image.bin")), Pattern(300));
    auto document = MakeDocument();
    QVERIFY(document->Load(Path(QStringLiteral("image.bin")), nullptr));
    // Position 289 is index 288, and 12 of the 16 requested bytes are left there (288 to 299),
    // which is what mid(288) gives.
    QCOMPARE(document->Read(289, 16), Pattern(300).mid(288));
    QVERIFY(document->WriteByte(300, 0xAB));
    QVERIFY(!document->WriteByte(301, 0xAB));
    QVERIFY(!document->WriteByte(0, 0xAB));
    QCOMPARE(document->Read(300, 1), QByteArray("\xAB"));
    // Edits go to the work file; the loaded file keeps its bytes until SaveTo is called.
    QCOMPARE(ReadFile(Path(QStringLiteral("image.bin"))), Pattern(300));
}

void tst_WorkDocument::saveWritesEveryByte()
{
    const QString image = Path(QStringLiteral("image.bin"));
    WriteFile(image, Pattern(1536000));
    auto document = MakeDocument();
    QVERIFY(document->Load(image, nullptr));
    QVERIFY(document->WriteByte(1, 0x00));
    QVERIFY(document->WriteByte(1536000, 0x11));
    QList<int> seen;
    QVERIFY(document->SaveTo(image, [&seen](int percent) { seen.append(percent); }));
    QCOMPARE(seen, (QList<int>{33, 67, 100}));
    QByteArray expected = Pattern(1536000);
    expected[0] = 0x00;
    expected[1535999] = 0x11;
    QCOMPARE(ReadFile(image), expected);
    // The two files are the image and the work file, so the save has left no temporary file
    // behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

void tst_WorkDocument::saveKeepsBytesBeyondTheDocument()
{
    const QString image = Path(QStringLiteral("image.bin"));
    WriteFile(image, "0123456789");
    auto document = MakeDocument();
    QVERIFY(document->Load(image, nullptr));
    QVERIFY(document->WriteByte(2, 'x'));
    // The file grows from 10 to 26 bytes after it was loaded. The save puts the document's 10
    // bytes over the first 10 letters and keeps the rest, from k onwards.
    WriteFile(image, "abcdefghijklmnopqrstuvwxyz");
    QVERIFY(document->SaveTo(image, nullptr));
    QCOMPARE(ReadFile(image), QByteArray("0x23456789klmnopqrstuvwxyz"));
    // Saved under another name, the file holds the document and nothing else.
    const QString other = Path(QStringLiteral("other.bin"));
    WriteFile(other, "abcdefghijklmnopqrstuvwxyz");
    QVERIFY(document->SaveTo(other, nullptr, WorkDocument::Tail::Drop));
    QCOMPARE(ReadFile(other), QByteArray("0x23456789"));
}

void tst_WorkDocument::saveKeepsPermissions()
{
    const QString image = Path(QStringLiteral("image.bin"));
    WriteFile(image, "0123456789");
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(image, permissions));
    // Read back instead of reusing the requested set, because the system may report more or other
    // bits than were asked for.
    const QFileDevice::Permissions before = QFile::permissions(image);
    auto document = MakeDocument();
    QVERIFY(document->Load(image, nullptr));
    QVERIFY(document->WriteByte(1, 'x'));
    QVERIFY(document->SaveTo(image, nullptr));
    QCOMPARE(QFile::permissions(image), before);
}

// The disk fills up in the middle of the write-back: the save fails and the
// user's file still holds every one of its old bytes.
void tst_WorkDocument::saveInterruptedByFailureLeavesTheFile()
{
#ifdef Q_OS_UNIX
    const QString image = Path(QStringLiteral("image.bin"));
    const QByteArray original = Pattern(1536000);
    WriteFile(image, original);
    auto document = MakeDocument();
    QVERIFY(document->Load(image, nullptr));
    QVERIFY(document->WriteByte(1, 0xEE));
    QList<int> seen;
    bool saved = true;
    {
        // The first chunk of 512000 bytes fits under the limit and the second would end at
        // 1024000, so the write fails there and 33 is the only report. The limit lasts for this
        // block only; the second save below needs all 1536000 bytes.
        const FileSizeLimit limit(700000);
        saved = document->SaveTo(image, [&](int percent) {
            seen.append(percent);
            // Progress is already reported while the user's file is unchanged, so the new content
            // must be gathered somewhere else first.
            QCOMPARE(ReadFile(image), original);
        });
    }
    QVERIFY(!saved);
    QCOMPARE(int(document->LastProblem()), int(WorkDocument::Problem::SaveFailed));
    QVERIFY(!document->ErrorString().isEmpty());
    // The system's own number, from which the message says what it means.
    QCOMPARE(document->SystemError(), EFBIG);
    QCOMPARE(seen, QList<int>{33});
    QCOMPARE(ReadFile(image), original);
    // Just the image and the work file: the partly written copy is removed when the save fails.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
    // The edit outlives the failed save, so the user can try again, as the next lines do.
    QCOMPARE(document->Read(1, 1), QByteArray("\xEE"));
    QVERIFY(document->SaveTo(image, nullptr));
    QCOMPARE(ReadFile(image).at(0), '\xEE');
#else
    QSKIP("Needs a file-size limit to make the disk fail");
#endif
}

void tst_WorkDocument::saveIntoReadOnlyFolderFails()
{
    VELTRA_POSIX_ONLY("folders without write permission (a Windows folder's read-only flag lets files in)");
#ifdef Q_OS_UNIX
    // Permission bits do not hold back the superuser, so the save would succeed and the test would
    // fail for no reason.
    if (geteuid() == 0)
        QSKIP("The superuser writes into read-only folders");
#endif
    const QString folder = Path(QStringLiteral("locked"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    const QString image = folder + QStringLiteral("/image.bin");
    WriteFile(image, "0123456789");
    auto document = MakeDocument();
    QVERIFY(document->Load(image, nullptr));
    QVERIFY(document->WriteByte(1, 'x'));
    // Without write permission on the folder no new file can be created in it, although image.bin
    // itself stays writable. The save has to fail and must not fall back to overwriting the file
    // in place.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool saved = document->SaveTo(image, nullptr);
    // The permissions come back before the first check, because a failing check returns at once
    // and the temporary folder could then not delete its contents.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(ReadFile(image), QByteArray("0123456789"));
}

void tst_WorkDocument::describesSystemErrors_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("no space") << int(ENOSPC) << "the disk is full";
#ifdef EDQUOT
    QTest::newRow("quota") << int(EDQUOT) << "the disk is full";
#endif
    QTest::newRow("too large") << int(EFBIG) << "the file is larger than the disk or the system allows";
    // An error number without a message of its own gives back the text the caller passed in, and
    // so does 0, where no number is known.
    QTest::newRow("another error") << int(EACCES) << "the device's own text";
    QTest::newRow("none") << 0 << "the device's own text";
}

void tst_WorkDocument::describesSystemErrors()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(WorkDocument::Describe(number, QStringLiteral("the device's own text")), text);
}

// These tests need no window system, so a core application is enough. The class is declared in a
// .cpp, which is why the moc output is included below.
QTEST_GUILESS_MAIN(tst_WorkDocument)
#include "tst_workdocument.moc"
