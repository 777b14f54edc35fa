#pragma once

#include "link/devicecatalogue.h"

#include <QString>

// Finds a chip of the catalogue by the name a user types: the Device menu's
// entry (TMS370CX56A, also with its "mnu" prefix) or the chip's own name
// (TMS370C756A), in any case.
namespace ChipLookup {

// The entry, or nullptr when no chip has that name.
const DeviceEntry *Find(const QString &name);
// The menu entry as the menu shows it, without its "&".
QString EntryName(const DeviceEntry &entry);
// The chip's own name, taken from the label ("TMS370C756A").
QString ChipName(const DeviceEntry &entry);
// The socket adapter, taken from the label ("Kovar AD-1").
QString AdapterName(const DeviceEntry &entry);

} // namespace ChipLookup
