#pragma once

#include <cstdint>

namespace Visualization {

// A range cut into equal steps (the zoom scale of the 2D views, for instance), with the next step up or
// down from a value.
class Ticker {
public:
    // Count arguments say what they count: ticks include both ends, intervals lie between ticks.
    struct TickCount {
        std::int64_t value;
    };
    struct IntervalCount {
        std::int64_t value;
    };
    struct StepLength {
        double value;
    };

    // 0 to 1 in one interval.
    Ticker() = default;
    // Throw CustomException when maximum is not above minimum or when there are fewer than two ticks.
    Ticker(double minimum, double maximum, TickCount ticks);
    Ticker(double minimum, double maximum, IntervalCount intervals);
    // Throws CustomException unless the step is above 0 and divides the range a whole number of times
    // (the quotient computed in double precision).
    Ticker(double minimum, double maximum, StepLength step);
    virtual ~Ticker();

    double GetMin() const { return m_Minimum; }
    double GetMax() const { return m_Maximum; }
    std::uint32_t GetIntervalCount() const { return m_Intervals; }
    std::uint32_t GetTickCount() const { return m_Intervals + 1; }
    double GetStepLength() const;

    bool Contains(double x) const;
    // Within 0.00001 of a tick of the range.
    bool IsOnTick(double x) const;
    // The next tick above (below) x, clamped to the range; the range's end for x outside it.
    double NextTickUp(double x) const;
    double NextTickDown(double x) const;

private:
    void Init(double minimum, double maximum, std::int64_t ticks);
    double Snap(double x) const;

    double m_Minimum = 0.0;
    double m_Maximum = 1.0;
    std::uint32_t m_Intervals = 1;
};

} // namespace Visualization
