// bench_station: the production station's window (offscreen) runs one round
// of PROGRAM with the box's VERIFY and a serial number per chip, on 1 and
// then on 16 simulated programmers, each on the wall clock with the
// programmer's own answer delays. While the round runs, a timer on the
// window's thread notes the longest time between two of its turns: the
// longest the window would not have answered a key or a repaint. The same
// timer on the idle window first gives the machine's own gaps.
// Prints both rounds' wall time, their ratio and the worst gap. About a
// minute.
#include "link/clock.h"
#include "station/stationwindow.h"
#include "tests/programmer/station/simulatedstation.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

struct Figure
{
    double wallMs = 0;
    double worstGapMs = 0;
    int passed = 0;
};

// The window's thread with nothing to do for the same timer, as a baseline:
// on a loaded machine the scheduler alone makes gaps.
double IdleGapMs(int ms)
{
    double worst = 0;
    QElapsedTimer sinceTurn;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worst = std::max(worst, double(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    QElapsedTimer wall;
    wall.start();
    sinceTurn.start();
    ticker.start();
    while (wall.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return worst;
}

Figure Round(int boxes)
{
    QTemporaryDir dir;
    SimulatedStation station;
    station.folder = dir.path();
    station.boxes = boxes;
    station.image = QByteArray(512, '\x5A');
    station.verify = QStringLiteral("box");
    station.serialStart = 1;
    station.serialWidth.reset();
    station.realClock = true;
    const QString job = station.writeJob();
    if (job.isEmpty())
        return {};
    auto round = station.round();
    RecordingDialogs dialogs;
    RealClock clock;
    NoPorts none;
    StationWindow window(dialogs, clock, none, std::move(round));
    window.show();
    if (!window.openJob(job))
        return {};

    Figure figure;
    QElapsedTimer wall;
    QElapsedTimer sinceTurn;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = double(sinceTurn.nsecsElapsed()) / 1e6;
        if (qEnvironmentVariableIsSet("BENCH_STATION_GAPS") && gap > 20)
            std::fprintf(stderr, "gap %.1f ms at %.0f ms\n", gap, double(wall.nsecsElapsed()) / 1e6);
        figure.worstGapMs = std::max(figure.worstGapMs, gap);
        sinceTurn.restart();
    });
    wall.start();
    sinceTurn.start();
    ticker.start();
    if (!window.startRound())
        return {};
    while (!window.startButton()->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figure.wallMs = double(wall.nsecsElapsed()) / 1e6;
    ticker.stop();
    figure.passed = window.tally().passed();
    return figure;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const double idle = IdleGapMs(10000);
    const Figure one = Round(1);
    const Figure sixteen = Round(16);
    std::printf("station round, PROGRAM 512 bytes + box VERIFY + serial number, simulated programmers on the wall clock\n");
    std::printf("  idle window, 10 s:                  worst event-loop gap %6.1f ms (the machine's own)\n", idle);
    std::printf("  1 box:    %8.0f ms wall, %2d passed, worst event-loop gap %6.1f ms\n", one.wallMs, one.passed, one.worstGapMs);
    std::printf("  16 boxes: %8.0f ms wall, %2d passed, worst event-loop gap %6.1f ms (goal <= 50 ms)\n", sixteen.wallMs, sixteen.passed,
                sixteen.worstGapMs);
    std::printf("  16 boxes against 1: %.3f x (goal <= 1.01 x)\n", one.wallMs > 0 ? sixteen.wallMs / one.wallMs : 0.0);
    return one.passed == 1 && sixteen.passed == 16 ? 0 : 1;
}
