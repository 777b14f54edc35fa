#include "link/serialerrortexts.h"

#include <array>

namespace {

constexpr bool Critical = true;
constexpr bool Warning = false;

constexpr std::array<SerialErrorText, 23> Table{{
    {8000, "Operation not valid, because port is opened", Warning},
    {8001, "Timeout zero value", Warning},
    {8002, "Error Comm: Port Number Invalid", Critical},
    {8003, "Property available only at runtime", Warning},
    {8004, "Property is read only at runtime", Warning},
    {8005, "This Port already open by another process, use other port", Warning},
    {8006, "The device identifier is invalid", Warning},
    {8007, "The device baud rate not supported", Warning},
    {8008, "The specified byte size is invalid", Warning},
    {8009, "The default parameters are in error", Warning},
    {8010, "The hardware locked by another device", Warning},
    {8011, "The function cannot allocate the queues", Warning},
    {8012, "Port Not Open", Warning},
    {8013, "Port Already Open", Warning},
    {8014, "Comm notification not enable", Warning},
    {8015, "Could not set comm state", Warning},
    {8016, "Could not set comm event mask", Warning},
    {8018, "Operation valid only when port is  open", Warning},
    {8019, "Device Busy", Warning},
    {8020, "Error reading comm port", Warning},
    {8021, "Internal error comm port control", Critical},
    {8022, "You have no permission to use this port. On Linux add your user to the group that owns the "
           "device (usually: sudo usermod -aG dialout $USER), then log out and in again.",
     Critical},
    {8023, "Error writing comm port", Warning},
}};

} // namespace

std::optional<SerialErrorText> TextForSerialError(int code)
{
    for (const SerialErrorText &entry : Table) {
        if (entry.code == code)
            return entry;
    }
    return std::nullopt;
}
