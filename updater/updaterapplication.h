#pragma once

#include "updater/main1.h"
#include "updater/messageboxes.h"
#include "updater/rwthread.h"

// The program around its windows: the application's title, the message boxes
// and the main window, shown at the centre of the desktop.
class UpdaterApplication
{
public:
    // The name the program goes by, and the title of a message box that brings none of its own.
    static constexpr const char *Title = "VELTRA Programmer Update";

    explicit UpdaterApplication(const rwThread::Options &options = rwThread::Options());

    TForm1 &form1() { return m_form1; }
    void show();

private:
    QtMessageBoxes m_boxes;
    TForm1 m_form1;
};
