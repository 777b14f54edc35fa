/*
 * Multiplies waits by the scale and divides the real clock's reading by it, so a shortened wait
 * still measures as its full length.
 */
#include "cli/scaledclock.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

ScaledClock::ScaledClock(double scale)
    : m_scale(scale)
{
}

double ScaledClock::ScaleFromEnvironment()
{
    bool ok = false;
    const double scale = qEnvironmentVariable(ScaleVariable).toDouble(&ok);
    return ok && scale > 0.0 && scale <= 1.0 ? scale : 1.0;
}

Clock::Microseconds ScaledClock::Now() const
{
    return Microseconds(std::llround(double(m_real.Now().count()) / m_scale));
}

void ScaledClock::Delay(float ms)
{
    double scaled = double(ms) * m_scale;
    // At scale 0.1 a 500 ms wait would drop to 50 ms and is raised to 100; a 150 ms wait becomes
    // 15.
    if (ms >= float(LongWait.count()))
        scaled = std::max(scaled, double(LongWaitFloor.count()));
    m_real.Delay(float(scaled));
}

void ScaledClock::CallAfter(Microseconds after, QObject *context, std::function<void()> action)
{
    m_real.CallAfter(Microseconds(std::llround(double(after.count()) * m_scale)), context, std::move(action));
}
