#include "window/devicefactory.h"

#include "frame/global.h"
#include "link/portnames.h"
#include "link/qtserialdevice.h"
#include "link/simulatedprogrammer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The simulated chip is kept beside the settings, so that a profile that
// leads its ports to the simulator reads back what it programmed last time.
QString SimulatorStorage(const QSettings &settings)
{
    const QDir folder = QFileInfo(settings.fileName()).dir();
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(QString::fromLatin1(SimulatedProgrammer::StorageFileName));
}

} // namespace

CommPort::DeviceFactory MakeDeviceFactory(Clock &clock)
{
    // One simulated programmer for the whole run, whichever entries lead to it.
    auto simulator = std::make_shared<std::shared_ptr<SimulatedProgrammer>>();
    return [&clock, simulator](int portNumber) -> std::shared_ptr<SerialDevice> {
        const auto settings = Global::Settings();
        const QString device = PortNames::DeviceFor(portNumber, *settings);
        if (device.isEmpty())
            return nullptr;
        if (device == QLatin1String(PortNames::Simulator)) {
            if (!*simulator) {
                *simulator = std::make_shared<SimulatedProgrammer>(clock);
                (*simulator)->SetStorageFile(SimulatorStorage(*settings));
            }
            return *simulator;
        }
        return std::make_shared<QtSerialDevice>(device);
    };
}
