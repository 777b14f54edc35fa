// Writes a picture of the busy window half-way through a READ, for the README:
//   busywindowshot docs/busy-window.png
// Runs on the offscreen platform and the virtual clock with the simulated
// programmer, so it needs no display and takes a moment.

#include "window/form3.h"
#include "tests/programmer/window/operationsfixture.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: busywindowshot FILE.png\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    VirtualClock clock;
    OperationsFixture fixture(clock, OperationsFixture::TMS370CX56A);
    fixture.box->SetEeprom(AllByteValues(512));
    fixture.dialogs.AnswerFiles({fixture.FilePath(QStringLiteral("chip.bin"))});
    bool saved = false;
    clock.CallAfter(std::chrono::milliseconds(15400), fixture.window.get(), [&] {
        if (Form3 *busy = OperationsFixture::BusyWindow())
            saved = busy->grab().save(target);
    });
    fixture.Click(1);
    if (!saved) {
        std::fprintf(stderr, "busywindowshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
