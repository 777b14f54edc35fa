#pragma once

#include "link/serialportlist.h"
#include "station/productionround.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class SimulatedProgrammer;

// A machine without serial ports: the station's box list holds only what the
// job names and the simulated programmers.
class NoPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override { return {}; }
};

// The station's job on simulated programmers "simulator:1" to
// "simulator:N", as the station's tests, its README picture and its
// benchmark set it up: the image and the job file in one folder, PROGRAM with
// a serial number per chip and a log, and a round whose boxes each keep
// their chip in a file of that folder.
struct SimulatedStation
{
    // Where the image, the job, the log, the serial-number state and the
    // boxes' chip files go.
    QString folder;
    // The job file is NAME.json, its image NAME.bin.
    QString name = QStringLiteral("job");
    int boxes = 4;
    QByteArray image = QByteArray(512, '\x3C');
    // "read-back" or "box".
    QString verify = QStringLiteral("read-back");
    quint64 serialStart = 1000;
    // Unset: the job leaves the width to its default.
    std::optional<int> serialWidth = 4;
    // The boxes' clock: none of the protocol's waits (virtual), or the wall clock's.
    bool realClock = false;
    // Called with each box's programmer before its chip, to make it misbehave.
    std::function<void(const QString &port, SimulatedProgrammer &box)> fault;

    QStringList ports() const;
    QString path(const QString &file) const;
    // The file the box of a port keeps its chip in.
    QString chipFile(const QString &port) const;
    // Writes the image and the job file; the job file's path, or empty when
    // they could not be written.
    QString writeJob() const;
    // The station's round with these boxes.
    std::unique_ptr<ProductionRound> round() const;
};
