#pragma once

#include "link/clock.h"
#include "tests/support/recordingdialogs.h"
#include "link/simulatedbox.h"
#include "window/veltra.h"

#include <QList>
#include <memory>

// The main window on the virtual clock with one simulated box behind all
// eight port entries; message boxes and file dialogs are recorded.
struct MainWindowFixture
{
    MainWindowFixture();
    ~MainWindowFixture();

    // Chooses "&CommN" as the user would (the entry toggles, then its handler runs).
    void ChoosePort(int portNumber);
    // Chooses entry `index` of the Device menu as the user would.
    void ChooseDevice(int index);
    // The port numbers whose device was asked for.
    QList<int> requestedPorts;

    VirtualClock clock;
    RecordingDialogs dialogs;
    std::shared_ptr<SimulatedBox> box;
    std::unique_ptr<Veltra> window;
};
