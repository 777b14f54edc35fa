#pragma once

#include <QString>
#include <memory>

// Catches the signals that ask a command line program to end: INT (Ctrl-C),
// TERM (kill, a shutdown) and HUP (a closed terminal, a dropped ssh). A
// signal is only noted, never acted on inside the handler: the running
// operation reads caught() where the box allows a stop and finishes the step
// it is in otherwise. Every further signal is noted the same way, so a second
// Ctrl-C can no longer cut the box off mid-step.
//
// The handler answers the first signal at once with one line on standard
// error, the notice set beforehand: what the program does about it in the
// step it is in ("stops at the next pass", "the box must not be
// interrupted ..."). Both chip commands and the firmware update use it.
namespace SignalCatcher {

// Installs the handlers; idempotent.
void install();
bool caught();
// The signal that came first, 0 before any.
int signalNumber();
// The line written on standard error when the first signal comes, without
// the program's name and line end. When a signal has already come, a notice
// other than the one in force is written at once, so that the user learns
// what the step now in progress does about it.
void setNotice(const QString &text);
// Forgets a caught signal (tests in one process).
void reset();

struct SavedHandlers;

// Catches the same signals for its lifetime only, starting with none caught
// and no notice, and then puts back what the process did with them before.
// The firmware update runs inside one.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    std::unique_ptr<SavedHandlers> m_saved;
};

} // namespace SignalCatcher
