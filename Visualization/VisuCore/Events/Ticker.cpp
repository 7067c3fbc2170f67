/*
 * Cuts a range into equal steps and finds the tick next to a value. The three constructors turn
 * their argument into a tick count and pass it to Init, which checks it and stores the number of
 * intervals; the step length is computed from that on demand. Stepping goes through Snap, so a
 * value slightly off a tick does not carry its error into the result.
 */
#include "VisuCore/Events/Ticker.h"

#include "VisuCore/Base/VisuExceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Visualization {

Ticker::Ticker(double minimum, double maximum, TickCount ticks) {
    Init(minimum, maximum, ticks.value);
}

Ticker::Ticker(double minimum, double maximum, IntervalCount intervals) {
    // Adding 1 to the largest int64 would overflow; 0 is passed in that case, which Init rejects.
    Init(minimum, maximum, intervals.value < std::numeric_limits<std::int64_t>::max() ? intervals.value + 1 : 0);
}

Ticker::Ticker(double minimum, double maximum, StepLength step) {
    // Written as a negation so that NaN is rejected too.
    if (!(step.value > 0.0))
        throw CustomException("stepLength must be strictly positive");
    // The quotient in double precision: 0.2 to 2 by 0.05 divides evenly (36), as the zoom scale needs.
    const double intervals = (maximum - minimum) / step.value;
    if (intervals - std::floor(intervals) > 0.0)
        throw CustomException("stepLength tickMax-tickMin must be an multiple of stepLength");
    // A quotient at or above the 32-bit limit is not cast but becomes 0 ticks, which Init rejects.
    Init(minimum, maximum, intervals < 4294967295.0 ? std::int64_t(intervals) + 1 : 0);
}

Ticker::~Ticker() = default;

void Ticker::Init(double minimum, double maximum, std::int64_t ticks) {
    if (!(maximum > minimum))
        throw CustomException("tickMin must be strictly lower than tickMax");
    // Guarantees at least one interval, so GetStepLength never divides by zero.
    if (ticks < 2 || ticks - 1 > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
        throw CustomException("Invalid stepCount, use strict positive value only");
    m_Minimum = minimum;
    m_Maximum = maximum;
    m_Intervals = std::uint32_t(ticks - 1);
}

double Ticker::GetStepLength() const {
    return (m_Maximum - m_Minimum) / m_Intervals;
}

bool Ticker::Contains(double x) const {
    return m_Minimum <= x && x <= m_Maximum;
}

// Rounds to the nearest tick, a half step going up, without clamping. On 0 to 1 by 0.25, 0.3 lies
// 1.2 steps in, floor(1.7) is 1, and the result is 0.25.
double Ticker::Snap(double x) const {
    const double step = GetStepLength();
    return m_Minimum + step * std::floor((x - m_Minimum) / step + 0.5);
}

// The tolerance is absolute and does not scale with the step length.
bool Ticker::IsOnTick(double x) const {
    return Contains(x) && std::fabs(x - Snap(x)) < 0.00001;
}

double Ticker::NextTickUp(double x) const {
    if (x < m_Minimum)
        return m_Minimum;
    if (x > m_Maximum)
        return m_Maximum;
    const double step = GetStepLength();
    // On that scale 0.3 floors to 0.25 and steps to 0.5. A value within the tolerance counts as
    // its tick: 0.499999 steps to 0.75, where floor alone would lead only to 0.5.
    const double base = IsOnTick(x) ? x : m_Minimum + step * std::floor((x - m_Minimum) / step);
    return std::clamp(Snap(base) + step, m_Minimum, m_Maximum);
}

double Ticker::NextTickDown(double x) const {
    if (x < m_Minimum)
        return m_Minimum;
    if (x > m_Maximum)
        return m_Maximum;
    const double step = GetStepLength();
    // The mirror case with ceil: 0.3 is raised to 0.5, then one step down gives 0.25.
    const double base = IsOnTick(x) ? x : m_Minimum + step * std::ceil((x - m_Minimum) / step);
    return std::clamp(Snap(base) - step, m_Minimum, m_Maximum);
}

} // namespace Visualization
