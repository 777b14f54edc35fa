#pragma once

#include <optional>

// The text of a serial error code, and whether the failure is one the user
// cannot get round by trying again (a port that does not exist, the serial
// layer's own fault), as opposed to a warning.
struct SerialErrorText
{
    int code;
    const char *text;
    bool critical;
};

// The text for a serial error code; codes without an entry have none.
std::optional<SerialErrorText> TextForSerialError(int code);
