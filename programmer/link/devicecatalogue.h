#pragma once

#include <QString>
#include <array>

// The chips the box serves, in the order of the Device menu.
struct DeviceEntry
{
    const char *menuName;
    const char *caption;
    const char *label;
    const char *familyCode;
    qint64 imageSize;
    const char *eepromRange;
    const char *package;
};

namespace DeviceCatalogue {

inline constexpr std::array<DeviceEntry, 8> Devices{{
    {"mnuTMS370CX56A", "&TMS370CX56A", "Device : TMS370C756A / Adapter : Kovar AD-1", "x", 512, "1E00h-1FFFh", "68PLCC"},
    {"mnuTMS370CX58A", "&TMS370CX58A", "Device : TMS370C758A / Adapter : Kovar AD-1", "y", 256, "1F00h-1FFFh", "68PLCC"},
    {"mnuTMS370CX42A", "&TMS370CX42A", "Device : TMS370C742A / Adapter : Kovar AD-2", "y", 256, "1F00h-1FFFh", "44PLCC"},
    {"mnuTMS370C036", "&TMS370C036", "Device : TMS370C036 / Adapter : Kovar AD-3", "y", 256, "1F00h-1FFFh", "44PLCC"},
    {"mnuTMS370CX02", "&TMS370CX02", "Device : TMS370C702 / Adapter : Kovar AD-4", "y", 256, "1F00h-1FFFh", "28PLCC"},
    {"mnuTMS370C006", "&TMS375C006", "Device : TMS375C006 / Adapter : Kovar AD-5", "x", 512, "1E00h-1FFFh", "44PLCC"},
    {"mnuTMS374C003", "&TMS374C003", "Device : TMS374C003A / Adapter : Kovar AD-6", "t", 256, "1F00h-1FFFh", "100QFP"},
    {"mnuTMS374C013", "&TMS374C013", "Device : TMS374C013A / Adapter : Kovar AD-7", "t", 256, "1F00h-1FFFh", "100QFP"},
}};

// The number of EEPROM bytes a transfer carries for a family code:
// "y" and "t" carry 256, every other value 512.
inline qint64 ImageSize(const QString &familyCode)
{
    return (familyCode == QLatin1String("y") || familyCode == QLatin1String("t")) ? 256 : 512;
}

// The refusals of every front end, before anything goes to the box.
inline constexpr char NoDeviceText[] = QT_TRANSLATE_NOOP("DeviceCatalogue", "Select Device before start operation");
inline constexpr char RestrictedFamilyText[] = QT_TRANSLATE_NOOP("DeviceCatalogue", "Command not support TMS374C003; TMS374C013");

// The TMS374 family, which the box cannot verify, clear or erase.
inline bool IsRestrictedFamily(const QString &familyCode)
{
    return familyCode == QLatin1String("t");
}

} // namespace DeviceCatalogue
