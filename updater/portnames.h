#pragma once

#include "frame/productnames.h"

#include <QString>

// The COM port list shows "COM1" and "COM2". Windows opens those names as
// they are; elsewhere each stands for a device named in the per-user settings
// (under the product's name, section "Ports"), /dev/ttyS0 and /dev/ttyS1 unless set.
class PortNames
{
public:
    static constexpr const char *Organization = ProductNames::ApplicationName;
    static constexpr const char *Application = ProductNames::ApplicationName;
    static constexpr const char *Group = "Ports";

    static QString deviceFor(const QString &listName);
    static QString defaultDevice(const QString &listName);
};
