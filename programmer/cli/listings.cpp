/*
 * Builds the listings of chips and of serial ports, each as text for people and as JSON for
 * programs. Both chip listings walk DeviceCatalogue::Devices in its own order. The port listings
 * ask the system anew at each call, then add the numbered entries with the device that the
 * settings give for each.
 */
#include "cli/listings.h"

#include "cli/chiplookup.h"
#include "link/portnames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QSettings>

namespace {

// Pads every cell but the last and puts two spaces after it, so widths needs one number fewer than
// there are cells. leftJustified does not cut: a cell longer than its width pushes the rest of its
// row to the right.
QString Row(const QStringList &cells, const QList<int> &widths)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? cells.at(i).leftJustified(widths.at(i)) + QStringLiteral("  ") : cells.at(i);
    return line + QLatin1Char('\n');
}

// Spelled as PortResolver takes it, so a listed name such as Comm3 can be given as PORT.
QString CommEntry(int number)
{
    return QStringLiteral("Comm%1").arg(number);
}

} // namespace

namespace Listings {

QString ChipsText()
{
    // Four widths for five columns: the last one starts after 11 + 11 + 6 + 5 characters and four
    // gaps of two, 41 in all.
    const QList<int> widths{11, 11, 6, 5};
    QString text = Row({QStringLiteral("ENTRY"), QStringLiteral("CHIP"), QStringLiteral("FAMILY"), QStringLiteral("BYTES"), QStringLiteral("ADAPTER")}, widths);
    for (const DeviceEntry &entry : DeviceCatalogue::Devices)
        text += Row({ChipLookup::EntryName(entry), ChipLookup::ChipName(entry), QString::fromLatin1(entry.familyCode),
                     QString::number(entry.imageSize), ChipLookup::AdapterName(entry)},
                    widths);
    return text;
}

QJsonDocument ChipsJson()
{
    QJsonArray chips;
    for (const DeviceEntry &entry : DeviceCatalogue::Devices)
        chips.append(QJsonObject{{QStringLiteral("entry"), ChipLookup::EntryName(entry)},
                                 {QStringLiteral("chip"), ChipLookup::ChipName(entry)},
                                 {QStringLiteral("family"), QString::fromLatin1(entry.familyCode)},
                                 {QStringLiteral("bytes"), entry.imageSize},
                                 {QStringLiteral("adapter"), ChipLookup::AdapterName(entry)}});
    return QJsonDocument(chips);
}

QString PortsText(QSettings &settings)
{
    QString text = QCoreApplication::translate("Listings", "Serial ports found:\n");
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty())
        text += QCoreApplication::translate("Listings", "  (none)\n");
    // An empty description or serial number leaves spaces at the end of the line; trimmed removes
    // them, but also the indent and the line end, which are therefore put back. One arg call with
    // three values keeps a "%1" inside a description from being filled in.
    for (const QSerialPortInfo &port : ports)
        text += QStringLiteral("  %1  %2  %3\n").arg(port.systemLocation(), port.description(), port.serialNumber()).trimmed().prepend(QStringLiteral("  ")) + QLatin1Char('\n');
    text += QCoreApplication::translate("Listings", "Port entries:\n");
    // An entry without a device is listed too, with nothing after its name.
    for (int n = PortNames::FirstPort; n <= PortNames::LastPort; ++n)
        text += QStringLiteral("  %1  %2\n").arg(CommEntry(n), PortNames::DeviceFor(n, settings));
    return text;
}

QJsonDocument PortsJson(QSettings &settings)
{
    QJsonArray found;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        found.append(QJsonObject{{QStringLiteral("device"), port.systemLocation()},
                                 {QStringLiteral("description"), port.description()},
                                 {QStringLiteral("serial_number"), port.serialNumber()}});
    // Keyed by entry name, so a program can look up Comm3 directly; with no ports found the array
    // beside it is simply empty.
    QJsonObject entries;
    for (int n = PortNames::FirstPort; n <= PortNames::LastPort; ++n)
        entries.insert(CommEntry(n), PortNames::DeviceFor(n, settings));
    return QJsonDocument(QJsonObject{{QStringLiteral("ports"), found}, {QStringLiteral("entries"), entries}});
}

} // namespace Listings
