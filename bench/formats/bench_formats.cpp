// Prints how fast an image goes to Intel HEX and S-record text and back, in
// MB/s of text (1 MB = 10^6 bytes): in memory, and through a file on the disk
// with the file helpers every front end uses.
//
//   bench_formats [--size MIB] [--dir FOLDER] [--format ihex|srec]
//
// The default is a 64 MiB image; the files go to a new folder under the
// current one (or FOLDER), deleted at the end. The best of three runs counts.
#include "formats/imagefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

namespace {

constexpr qint64 DefaultMiB = 64;
constexpr qint64 OneMiB = qint64(1) << 20;
constexpr int Runs = 3;

QByteArray sample(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 0x2545F491;
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 23);
    }
    return bytes;
}

struct Timing
{
    double wall = 1e9; // seconds
    double cpu = 1e9;  // seconds of this process on any processor
};

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The best times of a few runs. The processor time shows the program's own
// speed on a machine that other work keeps busy.
Timing bestTiming(const std::function<void()> &work)
{
    Timing best;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        const double cpuStart = cpuSeconds();
        timer.start();
        work();
        best.wall = std::min(best.wall, double(timer.nsecsElapsed()) / 1e9);
        best.cpu = std::min(best.cpu, cpuSeconds() - cpuStart);
    }
    return best;
}

void report(const char *what, qint64 textBytes, Timing timing)
{
    const double megabytes = double(textBytes) / 1e6;
    std::printf("  %-24s %7.3f s %8.1f MB/s   (processor time %7.3f s %8.1f MB/s)\n", what, timing.wall,
                megabytes / timing.wall, timing.cpu, megabytes / timing.cpu);
}

bool benchFormat(ImageFormat format, const QByteArray &image, const QString &folder)
{
    const ImageWriteOptions options{QStringLiteral("TMS370C756A"), NativeLineEnd};
    QByteArray text;
    const Timing encode = bestTiming([&] { text = ImageFile::encode(image, format, options); });
    ImageReadResult read;
    const Timing decode = bestTiming([&] { read = ImageFile::decode(text, format); });
    const QString path = folder + QStringLiteral("/image.") + ImageFormats::defaultSuffix(format, image.size());
    bool written = true;
    const Timing save = bestTiming([&] { written = written && ImageFile::write(path, image, format, options); });
    ImageReadResult loaded;
    const Timing load = bestTiming([&] { loaded = ImageFile::read(path, format); });

    std::printf("%s: %lld bytes of image, %lld bytes of text\n", qPrintable(ImageFormats::name(format)),
                qint64(image.size()), qint64(text.size()));
    report("write (in memory)", text.size(), encode);
    report("read (in memory)", text.size(), decode);
    report("write file (QSaveFile)", text.size(), save);
    report("read file", text.size(), load);
    const bool same = written && read.ok() && read.bytes == image && loaded.ok() && loaded.bytes == image;
    std::printf("  round trip: %s\n", same ? "same bytes" : "DIFFERENT BYTES");
    return same;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Intel HEX and S-record speed"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Image size in MiB (default 64)."), QStringLiteral("mib"),
                      QString::number(DefaultMiB)});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder for the files."), QStringLiteral("folder"),
                      QStringLiteral(".")});
    parser.addOption({QStringLiteral("format"), QStringLiteral("Only this format (ihex or srec)."),
                      QStringLiteral("format")});
    parser.process(app);

    bool valid = false;
    const qint64 mib = parser.value(QStringLiteral("size")).toLongLong(&valid);
    if (!valid || mib <= 0 || mib > 1024) {
        std::fprintf(stderr, "bench_formats: --size wants 1 to 1024 (MiB)\n");
        return 2;
    }
    QTemporaryDir folder(parser.value(QStringLiteral("dir")) + QStringLiteral("/bench_formats-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_formats: cannot make a folder in %s\n", qPrintable(parser.value("dir")));
        return 1;
    }
    const std::optional<ImageFormat> only = ImageFormats::fromName(parser.value(QStringLiteral("format")));
    if (parser.isSet(QStringLiteral("format")) && (!only || *only == ImageFormat::Raw)) {
        std::fprintf(stderr, "bench_formats: --format wants ihex or srec\n");
        return 2;
    }
    const QByteArray image = sample(mib * OneMiB);
    bool same = true;
    for (const ImageFormat format : {ImageFormat::IntelHex, ImageFormat::SRecord}) {
        if (!only || *only == format)
            same = benchFormat(format, image, folder.path()) && same;
    }
    return same ? 0 : 1;
}
