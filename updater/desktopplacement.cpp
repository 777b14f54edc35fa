#include "desktopplacement.h"

#include <QScreen>
#include <QWidget>

void DesktopPlacement::centre(QWidget &window)
{
    window.adjustSize();
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
