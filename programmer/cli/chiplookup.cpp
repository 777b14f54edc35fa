/*
 * Searches the catalogue entry by entry, comparing three names of each without regard to case, and
 * cuts the chip's and the adapter's name out of the entry's single label text.
 */
#include "cli/chiplookup.h"

#include <QStringList>

namespace {

constexpr char DevicePrefix[] = "Device : ";
constexpr char AdapterSeparator[] = " / Adapter : ";

QString Label(const DeviceEntry &entry)
{
    return QString::fromLatin1(entry.label);
}

} // namespace

namespace ChipLookup {

const DeviceEntry *Find(const QString &name)
{
    const QString wanted = name.trimmed();
    for (const DeviceEntry &entry : DeviceCatalogue::Devices) {
        const QStringList names{EntryName(entry), ChipName(entry), QString::fromLatin1(entry.menuName)};
        for (const QString &candidate : names) {
            if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
                return &entry;
        }
    }
    return nullptr;
}

QString EntryName(const DeviceEntry &entry)
{
    return QString::fromLatin1(entry.caption).remove(QLatin1Char('&'));
}

QString ChipName(const DeviceEntry &entry)
{
    const QString label = Label(entry);
    // sizeof counts the closing zero, hence the - 1: in "Device : X / Adapter : Y" the name starts
    // at 9, the separator at 10, and mid(9, 1) gives X.
    const qsizetype start = label.indexOf(QLatin1String(DevicePrefix)) + qsizetype(sizeof DevicePrefix) - 1;
    return label.mid(start, label.indexOf(QLatin1String(AdapterSeparator)) - start);
}

QString AdapterName(const DeviceEntry &entry)
{
    const QString label = Label(entry);
    return label.mid(label.indexOf(QLatin1String(AdapterSeparator)) + qsizetype(sizeof AdapterSeparator) - 1);
}

} // namespace ChipLookup
