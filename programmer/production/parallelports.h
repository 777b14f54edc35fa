#pragma once

#include <QList>
#include <functional>

// Runs one piece of work per port at once, each on a thread of its own with
// its own event loop, and returns when all are over. A port whose box is
// silent or failing holds up only its own thread: the others run on.
// Whatever a piece of work makes that lives on its thread (the serial device,
// the engine) must be made and let go inside it.
namespace ParallelPorts {

void run(const QList<std::function<void()>> &work);

} // namespace ParallelPorts
