#pragma once

#include "engine/chipjob.h"
#include "link/devicecatalogue.h"
#include "production/productionjob.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <mutex>

// One box of the station for one chip: PROGRAM with the job's verify (and a
// backup first when the job names a folder), on the thread the production
// job gives it. "simulator:N" is a simulated programmer with a chip file of
// its own, the same file the command line's simulator:N uses.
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
        // Simulated programmers: their chip file, and no waits.
        QString simulatorFile;
        bool instant = false;
    };

    explicit StationPort(Settings settings);

    std::optional<PortOutcome> refusal() override;
    QByteArray programImage() const override { return m_settings.image; }
    PortOutcome run(const std::optional<QByteArray> &stamped, const Reports &reports) override;
    void requestStop() override;

    // N of "simulator:N" (1 to 99), 0 for any other name, -1 for a wrong N.
    static int simulatorNumber(const QString &port);
    // The chip file of simulator:N in the data folder.
    static QString simulatorFile(int number);

private:
    Settings m_settings;
    std::mutex m_mutex;
    // Lives on the port's thread while its job runs: a stop asked from
    // another thread reaches the job there, between two of its waits.
    QPointer<QObject> m_stopper;
    ChipJob *m_job = nullptr;
    bool m_stopAsked = false;
};
