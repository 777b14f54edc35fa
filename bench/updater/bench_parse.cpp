// Loading and parsing a 64 MiB firmware dump against reading it with cat.
#include "updater/firmwareimage.h"
#include "tests/updater/firmwaretext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include <sys/resource.h>

namespace {

constexpr qint64 FileSize = 64LL * 1024 * 1024;
constexpr int Rounds = 9;

struct Timing
{
    double wallMs = 1e12;
    double cpuMs = 1e12;
};

// User and system time of this process and its finished children, in milliseconds.
double cpuMs()
{
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage {};
        ::getrusage(who, &usage);
        for (const timeval &t : {usage.ru_utime, usage.ru_stime})
            total += static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }
    return total;
}

// Best of several rounds: the file is in the page cache for all but the first.
// On a busy machine the processor time is the steadier figure.
Timing bestOf(const std::function<void()> &work)
{
    Timing best;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        const double cpuBefore = cpuMs();
        clock.start();
        work();
        best.wallMs = std::min(best.wallMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        best.cpuMs = std::min(best.cpuMs, cpuMs() - cpuBefore);
    }
    return best;
}

QString figures(const Timing &timing)
{
    return QStringLiteral("%1 ms wall, %2 ms processor")
        .arg(timing.wallMs, 0, 'f', 1)
        .arg(timing.cpuMs, 0, 'f', 1);
}

QByteArray largeDump()
{
    // "0xHH, " is six characters a byte.
    QByteArray text = FirmwareText::make(16380, FirmwareText::pattern((FileSize - 100) / 6));
    text.append(QByteArray(static_cast<qsizetype>(FileSize - text.size()), ' '));
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("veltrauf.hex"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(largeDump()) != FileSize)
            return 1;
    }

    const Timing cat = bestOf([&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("cat"), {path});
        process.waitForFinished(-1);
    });
    qint64 parsed = 0;
    const Timing parse = bestOf([&] {
        const auto image = FirmwareImage::read(path);
        parsed = image ? image->tokenCount() : -1;
    });

    out << "image file:        " << FileSize / (1024 * 1024) << " MiB, " << parsed << " byte tokens" << Qt::endl
        << "cat to /dev/null:  " << figures(cat) << Qt::endl
        << "read and parse:    " << figures(parse) << Qt::endl
        << "ratio:             " << QString::number(parse.wallMs / cat.wallMs, 'f', 2) << " wall, "
        << QString::number(parse.cpuMs / cat.cpuMs, 'f', 2) << " processor (goal: at most 3.00)" << Qt::endl;
    return 0;
}
