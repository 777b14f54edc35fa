#pragma once

#include "editor/core/selection.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The line under the panes: where the cursor is, what is selected, how
// large the document is and in what format, whether it is modified, and,
// while a file is compared with, that file's byte at the cursor. Free of
// widgets: the window hands in the facts and shows the text.
class StatusLine
{
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    struct Facts
    {
        QString fileName;
        // Position of the cursor from 1; 0 without a document.
        qint64 cursor = 0;
        // A selection made by the user; none while only the cursor's byte counts.
        std::optional<Selection::Range> selection;
        qint64 length = 0;
        QString format;
        bool modified = false;
        bool hexOffsets = false;
        // While a file is compared with: its byte at the cursor, or nothing
        // where that file has ended.
        bool comparing = false;
        std::optional<quint8> otherByte;
    };

    static QString Text(const Facts &facts);
    // An offset in the base the View menu sets: "1F0h" or "496".
    static QString Offset(qint64 offset, bool hex);
};
