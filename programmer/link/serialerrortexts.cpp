/*
 * Finds the text and severity of a serial error code without depending on any dialog type. The
 * lookup compares codes one by one and returns a copy of the entry; its text pointer refers to a
 * string literal, so it stays valid for the whole run. The text comes back untranslated.
 */
#include "link/serialerrortexts.h"

#include <QtGlobal>

#include <array>

namespace {

// Names for the bare bool in the last column, so that a row reads as a severity.
constexpr bool Critical = true;
constexpr bool Warning = false;

// QT_TRANSLATE_NOOP only marks a string for Qt's translation tools and leaves the literal
// unchanged, so whoever shows it must translate it under the same "SerialErrors" context. Keep the
// size equal to the number of rows: too small doesn't compile, while too large adds zeroed rows
// that would answer code 0 with a null text.
constexpr std::array<SerialErrorText, 23> Table{{
    {8000, QT_TRANSLATE_NOOP("SerialErrors", "Operation not valid, because port is opened"), Warning},
    {8001, QT_TRANSLATE_NOOP("SerialErrors", "Timeout zero value"), Warning},
    {8002, QT_TRANSLATE_NOOP("SerialErrors", "Error Comm: Port Number Invalid"), Critical},
    {8003, QT_TRANSLATE_NOOP("SerialErrors", "Property available only at runtime"), Warning},
    {8004, QT_TRANSLATE_NOOP("SerialErrors", "Property is read only at runtime"), Warning},
    {8005, QT_TRANSLATE_NOOP("SerialErrors", "This Port already open by another process, use other port"), Warning},
    {8006, QT_TRANSLATE_NOOP("SerialErrors", "The device identifier is invalid"), Warning},
    {8007, QT_TRANSLATE_NOOP("SerialErrors", "The device baud rate not supported"), Warning},
    {8008, QT_TRANSLATE_NOOP("SerialErrors", "The specified byte size is invalid"), Warning},
    {8009, QT_TRANSLATE_NOOP("SerialErrors", "The default parameters are in error"), Warning},
    {8010, QT_TRANSLATE_NOOP("SerialErrors", "The hardware locked by another device"), Warning},
    {8011, QT_TRANSLATE_NOOP("SerialErrors", "The function cannot allocate the queues"), Warning},
    {8012, QT_TRANSLATE_NOOP("SerialErrors", "Port Not Open"), Warning},
    {8013, QT_TRANSLATE_NOOP("SerialErrors", "Port Already Open"), Warning},
    {8014, QT_TRANSLATE_NOOP("SerialErrors", "Comm notification not enable"), Warning},
    {8015, QT_TRANSLATE_NOOP("SerialErrors", "Could not set comm state"), Warning},
    {8016, QT_TRANSLATE_NOOP("SerialErrors", "Could not set comm event mask"), Warning},
    {8018, QT_TRANSLATE_NOOP("SerialErrors", "Operation valid only when port is  open"), Warning},
    {8019, QT_TRANSLATE_NOOP("SerialErrors", "Device Busy"), Warning},
    {8020, QT_TRANSLATE_NOOP("SerialErrors", "Error reading comm port"), Warning},
    {8021, QT_TRANSLATE_NOOP("SerialErrors", "Internal error comm port control"), Critical},
    {8022, QT_TRANSLATE_NOOP("SerialErrors", "You have no permission to use this port. On Linux add your user to the group that owns the "
           "device (usually: sudo usermod -aG dialout $USER), then log out and in again."),
     Critical},
    {8023, QT_TRANSLATE_NOOP("SerialErrors", "Error writing comm port"), Warning},
}};

} // namespace

std::optional<SerialErrorText> TextForSerialError(int code)
{
    // The order of rows doesn't matter to the search as long as each code appears once; with a
    // duplicate, the first would win.
    for (const SerialErrorText &entry : Table) {
        if (entry.code == code)
            return entry;
    }
    return std::nullopt;
}
