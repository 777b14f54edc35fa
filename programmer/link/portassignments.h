#pragma once

#include "link/serialportlist.h"

#include <QString>
#include <array>

class QSettings;

// What stands behind each of the port entries "&Comm1" to "&Comm8": a device
// path or "simulator", kept in the "Ports" section of the settings.
struct PortAssignments
{
    static constexpr int Count = 8;

    // Entry n (from 1) at index n - 1.
    std::array<QString, Count> devices;

    static PortAssignments load(QSettings &settings);
    // An entry left empty goes back to its default.
    void save(QSettings &settings) const;

    // Says what a device is, for tool tips: the found port's description,
    // maker, serial number and stable name, the simulator, or that the port
    // is not on the machine now.
    static QString describe(const QString &device, const QList<FoundPort> &found);
};
