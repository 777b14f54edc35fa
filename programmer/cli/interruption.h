#pragma once

// Ctrl-C while a chip command runs: the first one asks the running operation
// to stop where the box allows it (a READ or VERIFY between passes, any
// command before "c"; a PROGRAM, once its data goes, runs to its end), so
// that no file is left half-written and the box is not left waiting; a second
// one ends the program at once.
namespace Interruption {

void Install();
bool Requested();

} // namespace Interruption
