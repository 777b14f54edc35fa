#pragma once

#include "editor/core/selection.h"

#include <QCoreApplication>
#include <QString>

// How the editor words offsets and byte counts wherever it shows them (status
// line, bookmarks, differences, dialogs): offsets in the base the View menu
// sets ("1F0h" or "496"), counts in the plural form their number takes.
class OffsetText
{
    Q_DECLARE_TR_FUNCTIONS(OffsetText)

public:
    // An offset counted from 0: "1F0h" in hex, "496" in decimal.
    static QString Offset(qint64 offset, bool hex);
    // "1 byte", "2 bytes".
    static QString Bytes(qint64 count);
    // A range of positions (from 1) as a command names it before it changes
    // it: "offset 100h (1 byte)", "offsets Eh to 23h (22 bytes)".
    static QString Range(const Selection::Range &range, bool hex);
    // A text made with tr() and %n whose "(s)" no translation has replaced
    // gets the English form for the number: a translation brings its own.
    static QString Settled(const QString &text, qint64 count);
};
