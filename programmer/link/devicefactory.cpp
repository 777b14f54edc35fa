/*
 * Turns a port number into a device: the settings are asked at each call, and the entry leads to
 * nothing, to the simulator or to a new serial port object.
 */
#include "devicefactory.h"

#include "global.h"
#include "portnames.h"
#include "qtserialdevice.h"
#include "simulatedbox.h"

#include <QFileInfo>
#include <QSettings>

CommPort::DeviceFactory MakeDeviceFactory(Clock &clock)
{
    // One simulated box for the whole run, whichever entries lead to it.
    auto simulator = std::make_shared<std::shared_ptr<SimulatedBox>>();
    // The clock is held by reference, so it must outlive each copy of this function.
    return [&clock, simulator](int portNumber) -> std::shared_ptr<SerialDevice> {
        const auto settings = Global::Settings();
        const QString device = PortNames::DeviceFor(portNumber, *settings);
        if (device.isEmpty())
            return nullptr;
        if (device == QLatin1String(PortNames::Simulator)) {
            if (!*simulator)
                *simulator = std::make_shared<SimulatedBox>(clock);
            return *simulator;
        }
        return std::make_shared<QtSerialDevice>(device);
    };
}
