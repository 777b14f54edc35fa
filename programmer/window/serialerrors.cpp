/*
 * Looks a serial error code up in the link layer's texts and picks the dialog icon from the
 * entry's critical flag.
 */
#include "window/serialerrors.h"

#include "link/serialerrortexts.h"

std::optional<SerialErrorMessage> MessageForSerialError(int code)
{
    const std::optional<SerialErrorText> entry = TextForSerialError(code);
    if (!entry)
        return std::nullopt;
    return SerialErrorMessage{entry->code, entry->text,
                              entry->critical ? Dialogs::Icon::Critical : Dialogs::Icon::Exclamation};
}
