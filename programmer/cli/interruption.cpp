/*
 * Notes SIGINT or SIGTERM in a flag to be polled; each signal then regains its default action, so
 * its repeat ends the program.
 */
#include "cli/interruption.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> g_requested = false;

extern "C" void OnInterrupt(int signal)
{
    g_requested.store(true);
    std::signal(signal, SIG_DFL);
}

} // namespace

namespace Interruption {

void Install()
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

bool Requested()
{
    return g_requested.load();
}

} // namespace Interruption
