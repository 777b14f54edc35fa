// Prints how the memory editor copes with a large file, next to cp on the
// same disk: opening it, peak memory, a page move near its end, saving it
// after a one-byte change, finding a pattern at its end, comparing it with a
// copy that differs in its last byte, its checksums, and the memory of an
// undo history of a million one-byte edits.
//
//   bench_editor [--size BYTES[K|M|G]] [--dir FOLDER] [--checksums-only]
//
// The default is a 1 GiB file in a new folder under the current one; the
// folder and everything in it is deleted at the end. The editor's settings go
// to a folder of their own, so the user's stored settings stay untouched.
//
// The editor and cp run on the same processor, and cp only while the editor
// is idle: the processors of a virtual machine can copy at speeds a quarter
// apart, which would otherwise decide the ratios.
#include "editor/core/checksums.h"
#include "editor/ui/editortools.h"
#include "checksum/crc.h"
#include "frame/dialogs.h"
#include "editor/core/filecomparer.h"
#include "editor/core/finder.h"
#include "editor/ui/frmeditor.h"
#include "grid/gridsurface.h"
#include "editor/core/undohistory.h"
#include "frame/workfile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>
#include <fstream>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 DefaultSize = qint64(1) << 30;
constexpr qint64 FillBlock = qint64(1) << 20;
constexpr int PageMoves = 200;
// The test file holds no byte of this value, so a pattern with it in the
// middle is found only where it is put, however large the file.
constexpr quint32 NeverWritten = 0xFF;
// Runs of cp and of opening; the best of them counts.
constexpr int Runs = 5;

// Answers Yes to every question and names the file to every open dialog.
class BenchDialogs final : public Dialogs
{
public:
    Answer message(QWidget *, const Message &message) override
    {
        if (message.buttons == Buttons::Ok)
            std::printf("  (message: %s)\n", qPrintable(message.text));
        return Answer::Yes;
    }
    std::optional<QString> chooseFile(QWidget *, const FileRequest &) override { return file; }

    QString file;
};

std::optional<qint64> ParseSize(QString text)
{
    qint64 factor = 1;
    const QChar unit = text.isEmpty() ? QChar() : text.back().toUpper();
    if (unit == u'K' || unit == u'M' || unit == u'G') {
        factor = unit == u'K' ? 1 << 10 : unit == u'M' ? 1 << 20 : 1 << 30;
        text.chop(1);
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value * factor;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool WriteTestFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(qsizetype(FillBlock), Qt::Uninitialized);
    quint32 state = 12345;
    for (qint64 written = 0; written < size; written += block.size()) {
        for (char &byte : block) {
            state = state * 1103515245u + 12345u;
            byte = char(std::min(state >> 24, NeverWritten - 1u));
        }
        const qint64 part = std::min<qint64>(block.size(), size - written);
        if (file.write(block.constData(), part) != part)
            return false;
    }
    return file.flush();
}

// Every timed step starts with nothing waiting to be written, so none pays
// for the writes of the one before.
void FlushDisk()
{
    ::sync();
}

// cp alone, or cp followed by a sync of the copy: the write-back flushes the
// new file to the disk before it replaces the old one, so that a power loss
// cannot leave a half-written file behind; plain cp leaves it in the cache.
double CopySeconds(const QString &from, const QString &to, bool sync = false)
{
    FlushDisk();
    QElapsedTimer timer;
    timer.start();
    int code = QProcess::execute(QStringLiteral("cp"), {from, to});
    if (code == 0 && sync)
        code = QProcess::execute(QStringLiteral("sync"), {to});
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QFile::remove(to);
    return code == 0 ? seconds : -1.0;
}

void SendKey(QWidget *pane, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(pane, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(pane, &release);
}

struct MoveTimes
{
    double medianMs = 0;
    double maxMs = 0;
    double fillMedianMs = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One row up at a time from the last page, each move painted before the next.
// Moves in quick succession bring the data inspector up to date once a
// frame; moves a frame apart each bring it up to date as well.
MoveTimes TimePageMoves(frmEditor &editor, bool frameApart = false)
{
    std::vector<double> painted;
    std::vector<double> filled;
    for (int i = 0; i < PageMoves; ++i) {
        if (frameApart)
            QThread::msleep(EditorTools::InspectorFrameMs + 1);
        QElapsedTimer timer;
        timer.start();
        editor.MovePreviousLine();
        filled.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        painted.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {Median(painted), *std::max_element(painted.begin(), painted.end()), Median(filled)};
}

// Resident memory now, unlike ru_maxrss, which only grows.
double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// This thread, and the cp processes it starts, stay on the processor it runs
// on now. Threads the editor starts later inherit it as well.
int PinToThisProcessor()
{
    const int processor = sched_getcpu();
    if (processor < 0)
        return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0 ? processor : -1;
}

// The checksums of a freshly opened document are read in the background;
// cp is timed once they are done.
void WaitUntilIdle(const frmEditor &editor)
{
    while (editor.SumsPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double Rate(qint64 bytes, double seconds)
{
    return seconds > 0 ? double(bytes) / seconds / 1e9 : 0.0;
}

bool PutBytes(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

// What reading the file alone costs, in the finder's blocks: the ceiling of
// every scan on this machine at this moment.
void TimeRead(const QString &image, qint64 size)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    QByteArray block(qsizetype(Finder::BlockBytes), Qt::Uninitialized);
    QElapsedTimer timer;
    timer.start();
    while (file.read(block.data(), block.size()) > 0) {
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("reading the file alone in %lld-byte blocks: %.3f s = %.2f GB/s\n", Finder::BlockBytes, seconds,
                Rate(size, seconds));
}

// The pattern is put into the file's last four bytes and occurs nowhere else;
// the finder compares its first and last byte, as for any pattern.
void TimeFind(const QString &image, qint64 size)
{
    const QByteArray needle("\x5A\xFF\x96\x0F", 4);
    if (size < needle.size() || !PutBytes(image, size - needle.size(), needle))
        return;
    Finder finder(image);
    const FindPattern pattern = FindPattern::FromHex(QString::fromLatin1(needle.toHex())).pattern;
    FlushDisk();
    QElapsedTimer timer;
    timer.start();
    const Finder::Result result = finder.Find(pattern, 1, Finder::Direction::Forward, false, nullptr);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("find a 4-byte pattern put at the end: found at %lld of %lld in %.3f s = %.2f GB/s (goal >= 1)\n",
                result.position, size, seconds, Rate(result.position, seconds));
}

void TimeCompare(const QString &image, const QString &other, qint64 size)
{
    if (QProcess::execute(QStringLiteral("cp"), {image, other}) != 0 || !PutBytes(other, size - 1, "\x01")
        || !PutBytes(image, size - 1, "\x02"))
        return;
    FileComparer comparer(image, other);
    if (!comparer.Open())
        return;
    FlushDisk();
    QElapsedTimer timer;
    timer.start();
    const FileComparer::Result first = comparer.FindDifference(1, FileComparer::Direction::Forward);
    const double firstSeconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    const FileComparer::Result count = comparer.CountDifferences();
    const double countSeconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("compare with a copy differing in its last byte (goal >= 0.5 GB/s):\n");
    std::printf("  first difference at %lld in %.3f s = %.2f GB/s\n", first.value, firstSeconds,
                Rate(size, firstSeconds));
    std::printf("  counting all: %lld in %.3f s = %.2f GB/s\n", count.value, countSeconds, Rate(size, countSeconds));
    QFile::remove(other);
}

void TimeChecksums(const QString &image, qint64 size)
{
    Checksums checksums;
    QElapsedTimer timer;
    timer.start();
    checksums.ComputeFile(image);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    QRandomGenerator random(1);
    constexpr int Changes = 10000;
    const char before = 0x00;
    const char after = char(0xFF);
    for (int i = 0; i < Changes; ++i)
        checksums.Change(1 + qint64(random.bounded(quint64(size))), QByteArrayView(&before, 1),
                         QByteArrayView(&after, 1));
    const double changeSeconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("checksums of the whole file: %.3f s = %.2f GB/s; after a byte change: %.2f us each\n", seconds,
                Rate(size, seconds), changeSeconds / Changes * 1e6);
}

// The checksum pass's own work, without the disk: a buffer handed over in
// the pass's blocks until 1 GiB has gone through, with the processor's fold
// and with the tables alone.
void TimeChecksumsInMemory()
{
    constexpr qint64 Total = qint64(1) << 30;
    QByteArray block(qsizetype(Checksums::BlockBytes), Qt::Uninitialized);
    QRandomGenerator random(3);
    for (char &byte : block)
        byte = char(random.generate());
    for (const bool fold : {true, false}) {
        if (fold && !Crc::Folds())
            continue;
        Crc::SetFoldingAllowed(fold);
        Checksums checksums;
        QElapsedTimer timer;
        timer.start();
        checksums.Start();
        for (qint64 done = 0; done < Total; done += block.size())
            checksums.Add(block);
        checksums.Finish();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("checksum pass over 1 GiB in memory (sums, CRC-16, CRC-32), %s: %.3f s = %.2f GB/s (goal >= 2)\n",
                    fold ? "carry-less fold" : "tables only", seconds, Rate(Total, seconds));
    }
    Crc::SetFoldingAllowed(true);
}

// One-byte edits at random places, as typing all over the document would make.
void MeasureUndo(const QString &folder, qint64 size)
{
    constexpr int Edits = 1000000;
    const double before = ResidentMiB();
    UndoHistory history(folder);
    QRandomGenerator random(2);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Edits; ++i) {
        const char old = char(random.generate());
        const char now = char(old + 1);
        history.Record(1 + qint64(random.bounded(quint64(size))), QByteArrayView(&old, 1), QByteArrayView(&now, 1));
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("undo history of %d one-byte edits: %.1f MiB held, resident memory +%.1f MiB (goal < 32 MiB), "
                "%.3f s to record\n",
                Edits, double(history.MemoryBytes()) / (1024.0 * 1024.0), ResidentMiB() - before, seconds);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Memory editor benchmark"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("File size, e.g. 1G, 64M, 4096."), QStringLiteral("bytes"),
                      QStringLiteral("1G")});
    parser.addOption({QStringLiteral("checksums-only"), QStringLiteral("Time the checksum pass in memory and stop.")});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder on the disk to measure."), QStringLiteral("folder"),
                      QStringLiteral(".")});
    parser.process(app);
    if (parser.isSet(QStringLiteral("checksums-only"))) {
        TimeChecksumsInMemory();
        return 0;
    }
    const std::optional<qint64> size = ParseSize(parser.value(QStringLiteral("size")));
    if (!size) {
        std::fprintf(stderr, "bench_editor: not a size: %s\n", qPrintable(parser.value(QStringLiteral("size"))));
        return 2;
    }
    QTemporaryDir folder(parser.value(QStringLiteral("dir")) + QStringLiteral("/bench-editor-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_editor: cannot make a folder in %s\n", qPrintable(parser.value("dir")));
        return 2;
    }
    WorkFile::SetParentFolder(folder.path());
    const QString image = folder.filePath(QStringLiteral("image.bin"));
    const QString copy = folder.filePath(QStringLiteral("copy.bin"));
    std::printf("bench_editor: %lld bytes in %s\n", *size, qPrintable(folder.path()));
    if (!WriteTestFile(image, *size)) {
        std::fprintf(stderr, "bench_editor: cannot write the test file\n");
        return 1;
    }

    BenchDialogs dialogs;
    dialogs.file = image;
    QWidget mainWindow;
    frmEditor editor(dialogs, &mainWindow, [](qint16) { return std::optional<QString>(); });
    editor.show();
    editor.activateWindow();
    QCoreApplication::processEvents();
    const double baseMiB = PeakMiB();
    const int processor = PinToThisProcessor();
    if (processor >= 0)
        std::printf("cp and the editor run on processor %d\n", processor);

    // cp and the editor take turns, so that both meet the same load on a
    // shared machine.
    double cpOpen = 1e9;
    double openSeconds = 1e9;
    QElapsedTimer timer;
    for (int run = 0; run < Runs; ++run) {
        WaitUntilIdle(editor);
        cpOpen = std::min(cpOpen, CopySeconds(image, copy, false));
        FlushDisk();
        timer.start();
        editor.sm1_Click();
        openSeconds = std::min(openSeconds, double(timer.nsecsElapsed()) / 1e9);
        if (!editor.FileLoaded()) {
            std::fprintf(stderr, "bench_editor: the editor did not open the file\n");
            return 1;
        }
    }
    std::printf("open (copy into the work file), best of %d: %8.3f s\n", Runs, openSeconds);
    std::printf("cp of the same file, best of %d:             %8.3f s   open / cp = %.2f\n", Runs, cpOpen, openSeconds / cpOpen);

    WaitUntilIdle(editor);
    // Ctrl+End in the hex pane, which has the focus after opening.
    QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(editor.Controls().PicHex, &ctrlEnd);
    const qint64 lastPage = editor.PagePointer();
    if (*size > 2 * PageLayout::BytesPerPage && lastPage == 1) {
        std::fprintf(stderr, "bench_editor: Ctrl+End did not reach the last page\n");
        return 1;
    }
    const MoveTimes moves = TimePageMoves(editor);
    std::printf("page move near the end (from position %lld), painted: median %.3f ms, worst %.3f ms of %d moves\n",
                lastPage, moves.medianMs, moves.maxMs, PageMoves);
    std::printf("  of which refilling the page: median %.3f ms\n", moves.fillMedianMs);
    const MoveTimes followed = TimePageMoves(editor, true);
    std::printf("page move a frame after the last, the inspector following it: median %.3f ms, worst %.3f ms\n",
                followed.medianMs, followed.maxMs);

    double saveSeconds = 1e9;
    double copySeconds = 0;
    double cpSave = 1e9;
    double cpSyncSave = 1e9;
    qint64 lastStep = 0;
    QObject::connect(&editor, &frmEditor::Progress, &editor, [&] { lastStep = timer.nsecsElapsed(); });
    for (int run = 0; run < Runs; ++run) {
        if (!editor.FileLoaded())
            editor.sm1_Click();
        WaitUntilIdle(editor);
        SendKey(editor.Controls().PicHex, Qt::Key_5, QStringLiteral("5"));
        SendKey(editor.Controls().PicHex, Qt::Key_A, QStringLiteral("a"));
        if (!editor.Modified()) {
            std::fprintf(stderr, "bench_editor: the one-byte change did not reach the document\n");
            return 1;
        }
        cpSave = std::min(cpSave, CopySeconds(image, copy, false));
        cpSyncSave = std::min(cpSyncSave, CopySeconds(image, copy, true));
        FlushDisk();
        timer.restart();
        editor.mnuDone_Click();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (seconds < saveSeconds) {
            saveSeconds = seconds;
            copySeconds = double(lastStep) / 1e9;
        }
        if (editor.Modified() || editor.FileLoaded()) {
            std::fprintf(stderr, "bench_editor: the save did not complete\n");
            return 1;
        }
    }
    std::printf("save at Done after a one-byte change, best of %d: %8.3f s\n", Runs, saveSeconds);
    std::printf("cp of the same file, best of %d:                  %8.3f s   save / cp = %.2f\n", Runs, cpSave, saveSeconds / cpSave);
    std::printf("cp and sync of the copy, best of %d:              %8.3f s   save / (cp + sync) = %.2f\n", Runs, cpSyncSave,
                saveSeconds / cpSyncSave);
    std::printf("  the save: %.3f s copying (copy / cp = %.2f), %.3f s flushing to the disk, replacing the file\n"
                "  and deleting the work file\n",
                copySeconds, copySeconds / cpSave, saveSeconds - copySeconds);
    TimeRead(image, *size);
    TimeFind(image, *size);
    TimeCompare(image, copy, *size);
    TimeChecksums(image, *size);
    TimeChecksumsInMemory();
    std::printf("peak memory (ru_maxrss): %.1f MiB (goal < 48; window shown, before opening: %.1f MiB)\n", PeakMiB(),
                baseMiB);
    MeasureUndo(folder.path(), *size);
    return 0;
}
