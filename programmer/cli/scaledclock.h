#pragma once

#include "link/clock.h"

// The wall clock run faster by a factor, for the command line's own process
// tests only: the environment variable VELTRA_TEST_TIME_SCALE (a factor
// between 0 and 1) shrinks every protocol wait, so that hundreds of runs
// against a model box fit into minutes. Times it reports are the wall
// clock's divided by the factor.
class ScaledClock final : public Clock
{
public:
    static constexpr char ScaleVariable[] = "VELTRA_TEST_TIME_SCALE";
    // The box's answer windows (200 ms before the first pass, 500 ms for "w"
    // and "b", 900 ms programming steps) shrink no further than this, so that
    // a model box on a busy machine still answers within them.
    static constexpr std::chrono::milliseconds LongWait{200};
    static constexpr std::chrono::milliseconds LongWaitFloor{100};

    explicit ScaledClock(double scale);

    // The factor the environment asks for, or 1 (no scaling) when it is unset or invalid.
    static double ScaleFromEnvironment();

    Microseconds Now() const override;
    void Delay(float ms) override;
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override;

private:
    RealClock m_real;
    double m_scale = 1.0;
};
