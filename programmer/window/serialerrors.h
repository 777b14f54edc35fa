#pragma once

#include "frame/dialogs.h"

#include <optional>

struct SerialErrorMessage
{
    int code;
    const char *text;
    Dialogs::Icon icon;
};

// The message for a serial error code; codes without an entry show nothing.
std::optional<SerialErrorMessage> MessageForSerialError(int code);
