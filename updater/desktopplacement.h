#pragma once

class QWidget;

// Both windows of the updater open at the centre of the desktop they are on.
class DesktopPlacement
{
public:
    // Sizes the window to its contents and moves it so that its frame is
    // centred on the available area of its screen.
    static void centre(QWidget &window);
};
