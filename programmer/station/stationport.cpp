/*
 * Turns the station's settings for one box into a chip job and hands the work to ChipJobPort. The
 * constructor passes on the translated settings and a factory that later makes the clock and the
 * device, simulated or serial. refusal() has to be asked before run(), which does not repeat its
 * checks.
 */
#include "station/stationport.h"

#include "link/clock.h"
#include "link/qtserialdevice.h"
#include "link/simulatedprogrammer.h"
#include "safety/datafolders.h"
#include "station/stationjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

StationPort::StationPort(const Settings &settings)
    : m_settings(settings)
    , m_port(portSettings(settings), deviceFactory(settings))
{
}

// Without a chip the name and family code stay empty; refusal() turns such settings down.
ChipJobPort::Settings StationPort::portSettings(const Settings &settings)
{
    ChipJobPort::Settings port;
    port.portLabel = settings.port;
    if (settings.chip) {
        port.chipName = StationJob::chipName(*settings.chip);
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
    }
    port.image = settings.image;
    port.verify = settings.verify;
    port.backupFolder = settings.backupFolder;
    return port;
}

// Made on the port's thread for each chip, with everything that lives there.
ChipJobPort::DeviceFactory StationPort::deviceFactory(const Settings &settings)
{
    // The settings are captured by value, because the factory runs later and must not depend on
    // the caller's object.
    return [settings]() {
        ChipJobPort::Device device;
        const int simulator = simulatorNumber(settings.port);
        // Only a simulator can skip its waits; a real box needs real time whatever instant says.
        if (simulator > 0 && settings.instant)
            device.clock = std::make_shared<VirtualClock>();
        else
            device.clock = std::make_shared<RealClock>();
        if (simulator > 0) {
            // The clock has to exist by now, as the programmer is built on it.
            auto programmer = std::make_shared<SimulatedProgrammer>(*device.clock);
            const QString file = settings.simulatorFile.isEmpty() ? simulatorFile(simulator) : settings.simulatorFile;
            QDir().mkpath(QFileInfo(file).absolutePath());
            programmer->SetStorageFile(file);
            device.device = programmer;
        } else {
            device.device = std::make_shared<QtSerialDevice>(settings.port);
        }
        return device;
    };
}

// "COM3" gives 0 and "Simulator:7" gives 7, while "simulator:0", "simulator:100" and "simulator:x"
// give -1, so a mistyped simulator is not taken for a serial port.
int StationPort::simulatorNumber(const QString &port)
{
    static const QRegularExpression numbered(QStringLiteral("^simulator:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(port);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok && number >= 1 && number <= 99 ? number : -1;
}

QString StationPort::simulatorFile(int number)
{
    return QDir(DataFolders::standardRoot()).filePath(QStringLiteral("simulated-programmer-%1.eeprom").arg(number));
}

// Nothing returned means the run may go ahead. Otherwise the outcome says that the box was not
// touched and is logged as failed.
std::optional<PortOutcome> StationPort::refusal()
{
    PortOutcome outcome;
    outcome.boxTouched = false;
    outcome.logResult = QStringLiteral("failed");
    if (!m_settings.chip)
        outcome.reason = QCoreApplication::translate("StationPort", "no chip chosen; nothing was sent to the box");
    else if (simulatorNumber(m_settings.port) < 0)
        outcome.reason = QCoreApplication::translate("StationPort", "%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box")
                             .arg(m_settings.port);
    else
        return std::nullopt;
    return outcome;
}

PortOutcome StationPort::run(const std::optional<QByteArray> &stamped, const Reports &reports)
{
    return m_port.run(stamped, reports);
}
