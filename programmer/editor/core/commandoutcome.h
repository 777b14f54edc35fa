#pragma once

#include <QString>
#include <QtGlobal>

// What an editor command comes to, for the window to show: where the cursor
// goes, what the selection becomes and what the user is told. A controller
// decides it; the window only carries it out.
struct CommandOutcome
{
    // The command reached its goal: a match or a difference to go to, a
    // comparison made.
    bool done = false;
    // Where the cursor goes, from 1; 0 when it stays.
    qint64 position = 0;
    // The far end of the selection the command leaves; 0 for none.
    qint64 anchor = 0;
    // What the user is told; nothing when empty.
    QString message;
    bool warning = false;
};
