/*
 * Stamps each progress report with the time since the meter was built and passes it to the
 * observer.
 */
#include "engine/progressmeter.h"

ProgressMeter::ProgressMeter(Operation operation, Clock &clock, OperationObserver &observer)
    : m_operation(operation)
    , m_clock(clock)
    , m_observer(observer)
    , m_start(clock.Now())
{
}

void ProgressMeter::report(qint64 done, Clock::Microseconds remaining)
{
    // A negative remaining time is reported as 0.
    const OperationProgress progress{m_operation, done, m_total, m_clock.Now() - m_start,
                                     std::max(remaining, Clock::Microseconds(0))};
    m_observer.progressed(progress);
}
