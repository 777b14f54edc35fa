#pragma once

#include "cli/clioptions.h"

#include <QString>

// The --help texts: the program's overview and one page per command.
namespace CliHelp {

// The overview for None, otherwise the command's own page.
QString TextFor(CliCommand command);

} // namespace CliHelp
