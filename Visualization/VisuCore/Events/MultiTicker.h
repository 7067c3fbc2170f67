#pragma once

#include "VisuCore/Events/Ticker.h"

#include <vector>

namespace Visualization {

// Consecutive ranges, each cut into its own equal steps; every segment starts where the previous ends.
class MultiTicker {
public:
    // One default Ticker.
    MultiTicker();
    explicit MultiTicker(const Ticker& segment);
    virtual ~MultiTicker();

    // A segment from the last maximum up to `maximum` (from `minimum` up to the first minimum), cut by
    // `stepLength`; throws as the Ticker's step-length constructor does.
    void AppendSegment(double maximum, double stepLength);
    void PrependSegment(double minimum, double stepLength);

    double GetMin() const;
    double GetMax() const;
    std::uint32_t GetIntervalCount() const;
    // Ticks shared by two segments count once.
    std::uint32_t GetTickCount() const;
    bool Contains(double x) const;
    // The next tick of the segment that holds x; the range's end outside it. CustomException
    // "Invalid Operation" when no segment answers.
    double NextTickUp(double x) const;
    double NextTickDown(double x) const;

    const std::vector<Ticker>& GetSegments() const { return m_Segments; }

private:
    std::vector<Ticker> m_Segments;
};

} // namespace Visualization
