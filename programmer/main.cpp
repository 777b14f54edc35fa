#include "clock.h"
#include "devicefactory.h"
#include "dialogs.h"
#include "frmeditor.h"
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
    mainWindow.SetEditorFactory([](Veltra &owner) { return new frmEditor(owner.dialogs(), &owner); });
    mainWindow.SetEditorFileOpener([](QWidget *editor, const QString &path) {
        if (auto *window = qobject_cast<frmEditor *>(editor))
            window->OpenFile(path);
    });
    mainWindow.show();
    return QApplication::exec();
}
