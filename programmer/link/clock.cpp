#include "link/clock.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <thread>

RealClock::RealClock()
    : m_start(std::chrono::steady_clock::now())
{
}

Clock::Microseconds RealClock::Now() const
{
    return std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now() - m_start);
}

namespace {

// A thread's sleep may end a little early (on Windows it counts in the
// system's timer ticks): it is taken again until the moment has come.
void SleepUntil(std::chrono::steady_clock::time_point end)
{
    for (auto left = end - std::chrono::steady_clock::now(); left > left.zero();
         left = end - std::chrono::steady_clock::now())
        std::this_thread::sleep_for(left);
}

} // namespace

void RealClock::Delay(float ms)
{
    const auto end = std::chrono::steady_clock::now() + Microseconds(std::llround(double(ms) * 1000.0));
    // A precise timer in a nested loop sleeps instead of spinning; the loop
    // repeats for the rest of the wait should the timer fire a little early.
    for (auto left = end - std::chrono::steady_clock::now(); left > left.zero();
         left = end - std::chrono::steady_clock::now()) {
        if (left < std::chrono::milliseconds(1)) {
            // Timers count whole milliseconds; the last fraction is slept off.
            SleepUntil(end);
            break;
        }
        const auto waitMs = std::chrono::floor<std::chrono::milliseconds>(left);
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(waitMs);
        loop.exec();
        if (timer.isActive()) {
            // The loop ended before the timer: the program is quitting and
            // event loops return at once. Sleep off the rest instead of spinning.
            SleepUntil(end);
            break;
        }
    }
}

namespace {

// Timers count whole milliseconds, and a system's timer may still come a
// little early (Windows counts in its own ticks): one that comes before the
// moment is set again for the rest.
void CallAt(std::chrono::steady_clock::time_point due, QObject *context, std::function<void()> action)
{
    const auto left = std::max(due - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(left), Qt::PreciseTimer, context,
                       [due, context, action = std::move(action)]() mutable {
                           if (std::chrono::steady_clock::now() < due)
                               CallAt(due, context, std::move(action));
                           else
                               action();
                       });
}

} // namespace

void RealClock::CallAfter(Microseconds after, QObject *context, std::function<void()> action)
{
    CallAt(std::chrono::steady_clock::now() + after, context, std::move(action));
}

void VirtualClock::Delay(float ms)
{
    const Microseconds span(std::llround(double(ms) * 1000.0));
    if (span <= span.zero())
        return;
    m_waited += span;
    RunUntil(m_now + span);
}

void VirtualClock::Advance(Microseconds span)
{
    RunUntil(m_now + span);
}

void VirtualClock::CallAfter(Microseconds after, QObject *context, std::function<void()> action)
{
    m_pending.emplace(m_now + std::max(after, Microseconds(0)), Pending{context, std::move(action)});
}

void VirtualClock::RunUntil(Microseconds target)
{
    while (!m_pending.empty() && m_pending.begin()->first <= target) {
        auto first = m_pending.begin();
        m_now = std::max(m_now, first->first);
        Pending due = std::move(first->second);
        m_pending.erase(first);
        if (due.context)
            due.action();
    }
    // An action that waited in turn may have carried the time past the target.
    m_now = std::max(m_now, target);
}
