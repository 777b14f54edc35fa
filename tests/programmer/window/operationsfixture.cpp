#include "tests/programmer/window/operationsfixture.h"

#include "window/form3.h"

#include <QApplication>
#include <QFile>

OperationsFixture::OperationsFixture(Clock &clock, int device)
    : box(std::make_shared<SimulatedProgrammer>(clock))
{
    auto devices = [box = box](int) -> std::shared_ptr<SerialDevice> { return box; };
    window = std::make_unique<Veltra>(dialogs, clock, devices);
    window->show();
    window->mnuComm_Click(1);
    window->mnuDevice_Click(device);
    box->ClearReceived();
}

void OperationsFixture::Click(int button)
{
    switch (button) {
    case 1: window->Command1_Click(); break;
    case 2: window->Command2_Click(); break;
    case 3: window->Command3_Click(); break;
    case 4: window->Command4_Click(); break;
    case 5: window->Command5_Click(); break;
    default: break;
    }
}

Form3 *OperationsFixture::BusyWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *busy = qobject_cast<Form3 *>(widget))
            return busy;
    }
    return nullptr;
}
