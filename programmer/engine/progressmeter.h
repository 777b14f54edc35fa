#pragma once

#include "link/clock.h"
#include "engine/operationobserver.h"

// Turns the steps of an operation into progress reports: elapsed time on the
// clock since the operation started, the remaining time as the protocol's
// pacing has it.
class ProgressMeter
{
public:
    ProgressMeter(Operation operation, Clock &clock, OperationObserver &observer);

    void setTotal(qint64 total) { m_total = total; }
    void report(qint64 done, Clock::Microseconds remaining);

private:
    Operation m_operation;
    Clock &m_clock;
    OperationObserver &m_observer;
    Clock::Microseconds m_start{0};
    qint64 m_total = 0;
};
