#include "updater/desktopplacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

void DesktopPlacement::centre(QWidget &window)
{
    window.adjustSize();
    // The frame is known once the window has been shown; before that the
    // window itself is centred.
    const QRect frame(QPoint(), window.frameGeometry().size());
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - frame.center());
}
