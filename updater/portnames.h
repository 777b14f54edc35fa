#pragma once

#include <QString>

// The COM port list shows "COM1" and "COM2". Windows opens those names as
// they are; elsewhere each stands for a device named in the per-user settings
// (application "Bytewell", section "Ports"), /dev/ttyS0 and /dev/ttyS1 unless set.
class PortNames
{
public:
    static constexpr const char *Organization = "Bytewell";
    static constexpr const char *Application = "Bytewell";
    static constexpr const char *Group = "Ports";

    static QString deviceFor(const QString &listName);
    static QString defaultDevice(const QString &listName);
};
