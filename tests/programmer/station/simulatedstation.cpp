/*
 * Sets up a production job on simulated programmers: writeJob puts the image and the job file into
 * the folder, and round gives a round whose ports run on simulated boxes. The port names tie the
 * two together, since the job lists them and the round derives a box's chip file from them. Set
 * the fields before calling either, because round works on a copy.
 */
#include "tests/programmer/station/simulatedstation.h"

#include "link/clock.h"
#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"

#include <QDir>
#include <QFile>

QStringList SimulatedStation::ports() const
{
    QStringList names;
    for (int i = 1; i <= boxes; ++i)
        names << QStringLiteral("simulator:%1").arg(i);
    return names;
}

QString SimulatedStation::path(const QString &file) const
{
    return QDir(folder).filePath(file);
}

QString SimulatedStation::chipFile(const QString &port) const
{
    // Takes what follows the first colon, so "simulator:3" keeps its chip in 3.eeprom.
    return path(port.section(QLatin1Char(':'), 1) + QStringLiteral(".eeprom"));
}

QString SimulatedStation::writeJob() const
{
    QFile imageFile(path(name + QStringLiteral(".bin")));
    // A short write counts as a failure too, and the caller gets an empty path.
    if (!imageFile.open(QIODevice::WriteOnly) || imageFile.write(image) != image.size())
        return {};
    imageFile.close();
    QStringList quoted;
    for (const QString &port : ports())
        quoted << QLatin1Char('"') + port + QLatin1Char('"');
    // The fragment brings its own comma and space, so leaving it out still gives valid JSON.
    const QString width = serialWidth ? QStringLiteral(R"("width": %1, )").arg(*serialWidth) : QString();
    // The first arg call fills %1 to %4 in one pass; %5 is then the lowest marker left and takes
    // the start number.
    const QByteArray text = QStringLiteral(R"({"operation": "program", "chip": "TMS370C756A", "image": "%1.bin", "verify": "%2", "log": "chips.csv",
        "ports": [%3],
        "serial": {"at": "0x1F0", %4"state": "serial.json", "start": %5}})")
                                .arg(name, verify, quoted.join(QStringLiteral(", ")), width)
                                .arg(serialStart)
                                .toUtf8();
    QFile job(path(name + QStringLiteral(".json")));
    if (!job.open(QIODevice::WriteOnly) || job.write(text) != text.size())
        return {};
    return job.fileName();
}

std::unique_ptr<ProductionRound> SimulatedStation::round() const
{
    // The lambdas hold this copy, so the round may outlive the station object. Whatever the fault
    // function captured by reference must still outlive the round.
    const SimulatedStation setUp = *this;
    return std::make_unique<ProductionRound>([setUp](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        ChipJobPort::Settings port;
        port.portLabel = settings.port;
        port.chipName = QStringLiteral("TMS370C756A");
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
        port.image = settings.image;
        port.verify = settings.verify;
        const QString file = setUp.chipFile(settings.port);
        const QString name = settings.port;
        return std::make_unique<ChipJobPort>(port, [setUp, file, name] {
            ChipJobPort::Device device;
            if (setUp.realClock)
                device.clock = std::make_shared<RealClock>();
            else
                device.clock = std::make_shared<VirtualClock>();
            // The box is built on the clock by reference, so the clock has to exist first. The
            // fault comes last and meets a box that already has its storage file.
            auto box = std::make_shared<SimulatedProgrammer>(*device.clock);
            box->SetStorageFile(file);
            if (setUp.fault)
                setUp.fault(name, *box);
            device.device = box;
            return device;
        });
    });
}
