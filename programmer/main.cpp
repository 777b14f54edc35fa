#include "clock.h"
#include "devicefactory.h"
#include "dialogs.h"
#include "global.h"
#include "veltra.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTRA"));
    Global::StartUp();

    QtDialogs dialogs;
    RealClock clock;
    Veltra mainWindow(dialogs, clock, MakeDeviceFactory(clock));
    mainWindow.show();
    return QApplication::exec();
}
