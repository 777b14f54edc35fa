#pragma once

#include <QString>

class Clock;
class CommPort;
class Dialogs;
class QWidget;

// What the chip operations need of the window that starts them: its port,
// clock and boxes, the chosen chip, the port menu's error messages, and the
// window itself to hide behind the busy window.
class OperationHost
{
public:
    virtual ~OperationHost() = default;

    virtual QWidget &HostWindow() = 0;
    virtual CommPort &MSComm1() = 0;
    virtual Clock &clock() = 0;
    virtual Dialogs &dialogs() = 0;
    virtual QString FamilyCode() const = 0;
    // Shows the message of a serial error code and reopens the port menu.
    virtual void SerialErrors(int code) = 0;
    // Menus and buttons, off while an operation runs.
    virtual void SetControlsEnabled(bool enabled) = 0;
    // Closes the window for good, once the operation that held the close
    // back has ended.
    virtual void FinishClosing() = 0;
};
