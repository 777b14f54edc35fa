#pragma once

#include <QString>

// An offset in an image as the user is shown it: hexadecimal with at least
// four digits and an "h", then decimal, as in "01F4h (500)".
QString OffsetText(qint64 offset);
