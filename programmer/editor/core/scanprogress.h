#pragma once

#include <QtGlobal>
#include <functional>

// Told after each block of a long scan how many of its bytes are done; the
// answer false stops the scan. Called on the thread that runs the scan, so a
// scan on the user-interface thread can process events here, and a scan on a
// worker thread can test a stop flag.
using ScanProgress = std::function<bool(qint64 done, qint64 total)>;
