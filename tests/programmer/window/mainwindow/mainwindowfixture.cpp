/*
 * Builds the main window so that port numbers 1 to 8 lead to one shared simulated box and others
 * to null, and notes each number asked for; choices go through trigger(), like real menu clicks.
 */
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"

#include <QAction>

MainWindowFixture::MainWindowFixture()
    : box(std::make_shared<SimulatedBox>(clock))
{
    window = std::make_unique<Veltra>(dialogs, clock, [this](int portNumber) -> std::shared_ptr<SerialDevice> {
        requestedPorts << portNumber;
        return portNumber >= 1 && portNumber <= 8 ? box : nullptr;
    });
}

MainWindowFixture::~MainWindowFixture()
{
    window.reset();
}

void MainWindowFixture::ChoosePort(int portNumber)
{
    window->PortEntry(portNumber)->trigger();
}

void MainWindowFixture::ChooseDevice(int index)
{
    window->DeviceEntry(index)->trigger();
}
