#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <map>

// The time base of the protocol. Every wait of the programmer goes through
// Delay; the simulated programmer schedules its answers with CallAfter.
class Clock
{
public:
    using Microseconds = std::chrono::microseconds;

    virtual ~Clock() = default;

    // Time since an arbitrary start.
    virtual Microseconds Now() const = 0;
    // Returns no earlier than ms milliseconds later, with the window events
    // (serial notifications among them) handled meanwhile. 0 returns at once.
    virtual void Delay(float ms) = 0;
    // Runs action once, after the given time, unless context is gone by then.
    virtual void CallAfter(Microseconds after, QObject *context, std::function<void()> action) = 0;
};

// The wall clock: waits sleep in a nested event loop on a precise timer.
class RealClock final : public Clock
{
public:
    RealClock();

    Microseconds Now() const override;
    void Delay(float ms) override;
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override;

private:
    std::chrono::steady_clock::time_point m_start;
};

// A clock for tests: Delay advances time at once, running every action that
// falls due on the way, in order of time and then of scheduling.
class VirtualClock final : public Clock
{
public:
    Microseconds Now() const override { return m_now; }
    void Delay(float ms) override;
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override;

    // Advances time without a Delay call (a user reading a dialog, say).
    void Advance(Microseconds span);
    // Total time spent in Delay calls so far.
    Microseconds Waited() const { return m_waited; }

private:
    struct Pending
    {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    void RunUntil(Microseconds target);

    Microseconds m_now{0};
    Microseconds m_waited{0};
    std::multimap<Microseconds, Pending> m_pending;
};
