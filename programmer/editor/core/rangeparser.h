#pragma once

#include "editor/core/selection.h"

#include <QCoreApplication>
#include <QString>

// Reads a range the user typed for Select range: a start and then an end
// or a length, each in the forms Go to takes ("0x1F0", "1F0h", "496"; the
// start may be relative to the cursor, "+16"). They are separated by a
// comma, blanks or "..". The end is the range's last byte; a length counts
// bytes. Every byte must lie inside the data.
class RangeParser
{
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    enum class Second { End, Length };

    struct Result
    {
        QString problem;
        Selection::Range range;
        bool ok() const { return problem.isEmpty(); }
    };

    // currentOffset counts from 0; the range's positions count from 1.
    // Offsets in its messages are given in hex with hexOffsets (the View menu's base).
    static Result Parse(const QString &text, Second second, qint64 currentOffset, qint64 length,
                        bool hexOffsets = false);
    static QString Prompt();
    static QStringList Kinds();
};
