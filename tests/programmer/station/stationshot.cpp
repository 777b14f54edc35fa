// Writes a picture of the production station after a round on four boxes
// with one FAIL, for the README:
//   stationshot docs/station.png
// Runs on the offscreen platform with four simulated programmers without
// waits (the third fails its read-back), so it needs no display.

#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "station/stationwindow.h"
#include "tests/programmer/station/simulatedstation.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: stationshot FILE.png\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    SimulatedStation station;
    station.folder = dir.path();
    station.name = QStringLiteral("door-module");
    station.serialStart = 24001;
    station.fault = [](const QString &port, SimulatedProgrammer &box) {
        if (port == QLatin1String("simulator:3"))
            box.SetWeakCell(0x40);
    };
    const QString job = station.writeJob();
    if (job.isEmpty())
        return 1;
    auto round = station.round();
    RecordingDialogs dialogs;
    RealClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, std::move(round));
    window.resize(1280, 760);
    window.show();
    if (!window.openJob(job) || !window.startRound())
        return 1;
    QElapsedTimer timer;
    timer.start();
    while (!window.startButton()->isEnabled() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QCoreApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "stationshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
