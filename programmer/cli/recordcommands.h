#pragma once

#include "cli/clioptions.h"

// report and record ACTION: what the production record holds, told per job,
// station and port; its jobs listed; a dead station's reserved numbers made
// void; this PC's journal written to it.
class RecordCommands
{
public:
    static int Report(const CliOptions &options);
    static int Record(const CliOptions &options);
};
