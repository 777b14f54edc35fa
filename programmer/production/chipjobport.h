#pragma once

#include "engine/chipjob.h"
#include "link/clock.h"
#include "production/productionjob.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class SerialDevice;

// A production port that drives a chip job on a serial device: PROGRAM
// with a backup first when a folder is given and the verify asked for
// after it. The device and the clock are made on the port's own thread for
// each chip, by the factory the front end passes (the serial port of a box,
// a simulated programmer, a test's fake).
class ChipJobPort final : public ProductionPort
{
public:
    struct Device
    {
        std::shared_ptr<SerialDevice> device;
        std::shared_ptr<Clock> clock;
    };
    using DeviceFactory = std::function<Device()>;

    struct Settings
    {
        QString portLabel;
        QString chipName;
        // The chip's family code: "x", "y" or "t".
        QString familyCode;
        QByteArray image;
        VerifyAfter verify = VerifyAfter::ReadBack;
        // Empty: no backup.
        QString backupFolder;
    };

    ChipJobPort(const Settings &settings, DeviceFactory factory);

    QByteArray programImage() const override { return m_settings.image; }
    PortOutcome run(const std::optional<QByteArray> &stamped, const Reports &reports) override;
    void requestStop() override;

private:
    class Observer;

    PortOutcome outcomeOf(const ChipJobOutcome &job, const QByteArray &image, Clock::Microseconds elapsed) const;

    Settings m_settings;
    DeviceFactory m_factory;
    std::mutex m_mutex;
    ChipJob *m_job = nullptr;
    bool m_stopAsked = false;
};
