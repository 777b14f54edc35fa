/*
 * Turns PORT into a target to open. Resolve tries the plain simulator, then a numbered one, then a
 * Comm entry, and takes whatever is left as a device name without looking whether it exists. A
 * Comm entry goes through the settings and may itself lead to the simulator.
 */
#include "cli/portresolver.h"

#include "link/portnames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace PortResolver {

int CommEntryNumber(const QString &port)
{
    // The anchors keep out Comm9 and Comm12, which Resolve then treats as device names. Spaces are
    // not trimmed here; Resolve does that first.
    static const QRegularExpression entry(QStringLiteral("^comm([1-8])$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = entry.match(port);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int SimulatorNumber(const QString &port)
{
    static const QRegularExpression numbered(QStringLiteral("^simulator:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    // No leading zero and two digits at most: simulator:7 gives 7, while simulator:0, simulator:07
    // and simulator:100 give -1.
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]?$"));
    const QRegularExpressionMatch match = numbered.match(port.trimmed());
    if (!match.hasMatch())
        return 0;
    return number.match(match.captured(1)).hasMatch() ? match.captured(1).toInt() : -1;
}

PortTarget Resolve(const QString &port, QSettings &settings)
{
    const QString name = port.trimmed();
    if (name.compare(QLatin1String(PortNames::Simulator), Qt::CaseInsensitive) == 0)
        return {PortTarget::Kind::Simulator, {}, {}};
    const int simulator = SimulatorNumber(name);
    if (simulator > 0)
        return {PortTarget::Kind::Simulator, {}, {}, simulator};
    // Stops a wrong number here, as it would otherwise fall through and be taken for a device
    // name.
    if (simulator < 0)
        return {PortTarget::Kind::Invalid, {}, QCoreApplication::translate("PortResolver", "%1: simulated programmers are numbered simulator:1 to simulator:99").arg(name)};
    const int number = CommEntryNumber(name);
    if (number == 0)
        return {PortTarget::Kind::Device, name, {}};
    const QString device = PortNames::DeviceFor(number, settings);
    if (device.isEmpty())
        return {PortTarget::Kind::Invalid, {}, QCoreApplication::translate("PortResolver", "%1 is mapped to no device in the settings").arg(name)};
    if (device == QLatin1String(PortNames::Simulator))
        return {PortTarget::Kind::Simulator, {}, {}};
    return {PortTarget::Kind::Device, device, {}};
}

} // namespace PortResolver
