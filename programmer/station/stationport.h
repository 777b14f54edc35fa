#pragma once

#include "link/devicecatalogue.h"
#include "production/chipjobport.h"

#include <QByteArray>
#include <QString>

// One box of the station for one chip: PROGRAM with the job's verify (and a
// backup first when the job names a folder) through the production floor's
// chip-job port. "simulator:N" is a simulated programmer with a chip file of
// its own, the same file the command line's simulator:N uses; any other name
// is the serial port of a box.
class StationPort final : public ProductionPort
{
public:
    struct Settings
    {
        QString port;
        const DeviceEntry *chip = nullptr;
        // The image as the chip takes it, padded with FFh to its size.
        QByteArray image;
        VerifyAfter verify = VerifyAfter::Box;
        QString backupFolder;
        // Simulated programmers: their chip file (empty: the standard one),
        // and no waits.
        QString simulatorFile;
        bool instant = false;
    };

    explicit StationPort(const Settings &settings);

    std::optional<PortOutcome> refusal() override;
    QByteArray programImage() const override { return m_port.programImage(); }
    PortOutcome run(const std::optional<QByteArray> &stamped, const Reports &reports) override;
    void requestStop() override { m_port.requestStop(); }

    // N of "simulator:N" (1 to 99), 0 for any other name, -1 for a wrong N.
    static int simulatorNumber(const QString &port);
    // The chip file of simulator:N in the data folder.
    static QString simulatorFile(int number);

private:
    static ChipJobPort::Settings portSettings(const Settings &settings);
    static ChipJobPort::DeviceFactory deviceFactory(const Settings &settings);

    Settings m_settings;
    ChipJobPort m_port;
};
