/*
 * Turns a serial error code into the message and icon to show for it, by searching a constant
 * table from the top. The caller gets a copy of the entry, or nothing for a code the table lacks,
 * so it has to handle the empty result itself.
 */
#include "serialerrors.h"

#include <array>

namespace {

using Icon = Dialogs::Icon;

// The codes run from 8000 to 8023 without 8017, which makes 23 entries. Because of that gap a code
// less 8000 is not a position in the table: 8018 sits at index 17. The array size has to grow with
// each added entry, or the table won't compile.
constexpr std::array<SerialErrorMessage, 23> Table{{
    {8000, "Operation not valid, because port is opened", Icon::Exclamation},
    {8001, "Timeout zero value", Icon::Exclamation},
    {8002, "Error Comm: Port Number Invalid", Icon::Critical},
    {8003, "Property available only at runtime", Icon::Exclamation},
    {8004, "Property is read only at runtime", Icon::Exclamation},
    {8005, "This Port already open by another process, use other port", Icon::Exclamation},
    {8006, "The device identifier is invalid", Icon::Exclamation},
    {8007, "The device baud rate not supported", Icon::Exclamation},
    {8008, "The specified byte size is invalid", Icon::Exclamation},
    {8009, "The default parameters are in error", Icon::Exclamation},
    {8010, "The hardware locked by another device", Icon::Exclamation},
    {8011, "The function cannot allocate the queues", Icon::Exclamation},
    {8012, "Port Not Open", Icon::Exclamation},
    {8013, "Port Already Open", Icon::Exclamation},
    {8014, "Comm notification not enable", Icon::Exclamation},
    {8015, "Could not set comm state", Icon::Exclamation},
    {8016, "Could not set comm event mask", Icon::Exclamation},
    {8018, "Operation valid only when port is  open", Icon::Exclamation},
    {8019, "Device Busy", Icon::Exclamation},
    {8020, "Error reading comm port", Icon::Exclamation},
    {8021, "Internal error comm port control", Icon::Critical},
    {8022, "You have no permission to use this port. On Linux add your user to the group that owns the "
           "device (usually: sudo usermod -aG dialout $USER), then log out and in again.",
     Icon::Critical},
    {8023, "Error writing comm port", Icon::Exclamation},
}};

} // namespace

std::optional<SerialErrorMessage> MessageForSerialError(int code)
{
    // 8017 matches no entry and falls through to the empty result.
    for (const SerialErrorMessage &entry : Table) {
        if (entry.code == code)
            return entry;
    }
    return std::nullopt;
}
