// Writes a picture of the production station after a round on four boxes
// with one FAIL, for the README:
//   stationshot docs/station.png
// Runs on the offscreen platform with four simulated programmers without
// waits (the third fails its read-back), so it needs no display.

#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "station/productionround.h"
#include "station/stationwindow.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class NoPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override { return {}; }
};

} // namespace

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
    QFile image(dir.filePath(QStringLiteral("door-module.bin")));
    QFile job(dir.filePath(QStringLiteral("door-module.json")));
    if (!image.open(QIODevice::WriteOnly) || !job.open(QIODevice::WriteOnly))
        return 1;
    image.write(QByteArray(512, '\x3C'));
    image.close();
    job.write(R"({"operation": "program", "chip": "TMS370C756A", "image": "door-module.bin", "verify": "read-back", "log": "chips.csv",
        "ports": ["simulator:1", "simulator:2", "simulator:3", "simulator:4"],
        "serial": {"at": "0x1F0", "width": 4, "state": "serial.json", "start": 24001}})");
    job.close();

    auto round = std::make_unique<ProductionRound>([&dir](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        ChipJobPort::Settings port;
        port.portLabel = settings.port;
        port.chipName = QStringLiteral("TMS370C756A");
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
        port.image = settings.image;
        port.verify = settings.verify;
        const QString file = dir.filePath(settings.port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"));
        const bool weak = settings.port == QLatin1String("simulator:3");
        return std::make_unique<ChipJobPort>(port, [file, weak] {
            ChipJobPort::Device device;
            device.clock = std::make_shared<VirtualClock>();
            auto box = std::make_shared<SimulatedProgrammer>(*device.clock);
            box->SetStorageFile(file);
            if (weak)
                box->SetWeakCell(0x40);
            device.device = box;
            return device;
        });
    });
    RecordingDialogs dialogs;
    RealClock clock;
    NoPorts ports;
    StationWindow window(dialogs, clock, ports, std::move(round));
    window.resize(1280, 760);
    window.show();
    if (!window.openJob(job.fileName()) || !window.startRound())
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
