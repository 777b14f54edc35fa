// Loading and parsing a 64 MiB firmware dump against reading it with cat.
#include "firmwareimage.h"
#include "firmwaretext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

constexpr qint64 FileSize = 64LL * 1024 * 1024;
constexpr int Rounds = 9;

// Best of several rounds, in milliseconds: the file is in the page cache for all but the first.
double bestOf(const std::function<void()> &work)
{
    double best = 1e12;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return best;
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

    const double cat = bestOf([&] {
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > /dev/null"), path});
    });
    qint64 parsed = 0;
    const double parse = bestOf([&] {
        const auto image = FirmwareImage::read(path);
        parsed = image ? image->bytes().size() : -1;
    });

    out << "image file:        " << FileSize / (1024 * 1024) << " MiB, " << parsed << " byte tokens" << Qt::endl
        << "cat to /dev/null:  " << QString::number(cat, 'f', 1) << " ms" << Qt::endl
        << "read and parse:    " << QString::number(parse, 'f', 1) << " ms" << Qt::endl
        << "ratio:             " << QString::number(parse / cat, 'f', 2) << " (goal: at most 3.00)" << Qt::endl;
    return 0;
}
