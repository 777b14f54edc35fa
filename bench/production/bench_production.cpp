// bench_production: one production round (serial number, PROGRAM of 256
// bytes on a TMS370C758A, read-back, log line) on sixteen simulated
// programmers at once against one alone, each box on a thread of its own on
// the wall clock. Prints the wall time of both rounds, how much longer
// sixteen took than one (goal: at most 1.01 x), and the CPU time per box.
// Usage: bench_production [BOXES] (default 16). About half a minute.
#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "production/filepairrecord.h"
#include "production/productionjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <ctime>

namespace {

constexpr qint64 ChipSize = 256;

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0;
    // The longest a box's own chip job took, by its clock.
    double slowestChipMs = 0;
    int passed = 0;
};

double ProcessCpuMs()
{
    return double(std::clock()) * 1000.0 / double(CLOCKS_PER_SEC);
}

Figure Round(int boxes)
{
    QTemporaryDir folder;
    ProductionRequest request;
    request.chipName = QStringLiteral("TMS370C758A");
    request.imageSize = ChipSize;
    for (int i = 0; i < boxes; ++i)
        request.ports << QStringLiteral("simulator:%1").arg(i + 1);
    ProductionRecordJob kept;
    kept.chipName = request.chipName;
    kept.imageSize = ChipSize;
    kept.serials = true;
    FilePairRecord::Files files;
    files.serialState = folder.filePath(QStringLiteral("serial.json"));
    files.serialStart = 1;
    files.logPath = folder.filePath(QStringLiteral("chips.log"));
    auto record = std::make_shared<FilePairRecord>(kept, files);
    QStringList warnings;
    const std::optional<QString> problem = record->open(boxes, &warnings);
    request.record = record;
    ChipJobPort::Settings settings;
    settings.chipName = request.chipName;
    settings.familyCode = QStringLiteral("y");
    settings.image = QByteArray(ChipSize, '\x5a');
    settings.verify = VerifyAfter::ReadBack;
    ProductionJob job(request, [&](int port, int) {
        ChipJobPort::Settings own = settings;
        own.portLabel = request.ports.at(port);
        return std::make_unique<ChipJobPort>(own, [] {
            ChipJobPort::Device device;
            device.clock = std::make_shared<RealClock>();
            device.device = std::make_shared<SimulatedProgrammer>(*device.clock);
            return device;
        });
    });
    Figure figure;
    if (problem) {
        QTextStream(stderr) << "bench_production: " << *problem << Qt::endl;
        return figure;
    }
    const double cpuBefore = ProcessCpuMs();
    QElapsedTimer timer;
    timer.start();
    const QList<ChipResult> results = job.runRound();
    figure.wallMs = double(timer.nsecsElapsed()) / 1e6;
    figure.cpuMs = ProcessCpuMs() - cpuBefore;
    for (const ChipResult &result : results) {
        figure.passed += result.passed() ? 1 : 0;
        figure.slowestChipMs = std::max(figure.slowestChipMs, result.seconds * 1000.0);
    }
    return figure;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int boxes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 16;
    if (boxes < 1) {
        QTextStream(stderr) << "usage: bench_production [BOXES]" << Qt::endl;
        return 2;
    }
    QTextStream out(stdout);
    const Figure one = Round(1);
    const Figure many = Round(boxes);
    // The round's own share: its wall time beyond the slowest box's chip job
    // (threads, serial numbers, log lines).
    out << QStringLiteral("1 box:     %1 ms wall, %2 ms CPU, slowest chip job %3 ms, round's own %4 ms, %5 of 1 passed\n")
               .arg(one.wallMs, 0, 'f', 1)
               .arg(one.cpuMs, 0, 'f', 1)
               .arg(one.slowestChipMs, 0, 'f', 1)
               .arg(one.wallMs - one.slowestChipMs, 0, 'f', 1)
               .arg(one.passed);
    out << QStringLiteral("%1 boxes:  %2 ms wall, %3 ms CPU (%4 ms per box), slowest chip job %5 ms, round's own %6 ms, %7 of %1 passed\n")
               .arg(boxes)
               .arg(many.wallMs, 0, 'f', 1)
               .arg(many.cpuMs, 0, 'f', 1)
               .arg(many.cpuMs / boxes, 0, 'f', 1)
               .arg(many.slowestChipMs, 0, 'f', 1)
               .arg(many.wallMs - many.slowestChipMs, 0, 'f', 1)
               .arg(many.passed);
    out << QStringLiteral("ratio:     %1 x (goal <= 1.01 x); %2 cores\n")
               .arg(one.wallMs > 0 ? many.wallMs / one.wallMs : 0.0, 0, 'f', 3)
               .arg(QThread::idealThreadCount());
    out.flush();
    return one.passed == 1 && many.passed == boxes ? 0 : 1;
}
