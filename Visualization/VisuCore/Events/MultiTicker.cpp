/*
 * Joins several Tickers into one scale. The list starts with one segment and only grows, so its
 * front and back give the range, and each new segment starts from the current end, which leaves no
 * gaps. Stepping picks the segment that holds the value and leaves the arithmetic to it.
 */
#include "VisuCore/Events/MultiTicker.h"

#include "VisuCore/Base/VisuExceptions.h"

namespace Visualization {

MultiTicker::MultiTicker() : m_Segments(1) {}

MultiTicker::MultiTicker(const Ticker& segment) : m_Segments(1, segment) {}

MultiTicker::~MultiTicker() = default;

// If the Ticker constructor throws, the list stays as it was.
void MultiTicker::AppendSegment(double maximum, double stepLength) {
    m_Segments.emplace_back(GetMax(), maximum, Ticker::StepLength{stepLength});
}

void MultiTicker::PrependSegment(double minimum, double stepLength) {
    m_Segments.insert(m_Segments.begin(), Ticker(minimum, GetMin(), Ticker::StepLength{stepLength}));
}

double MultiTicker::GetMin() const {
    return m_Segments.front().GetMin();
}

double MultiTicker::GetMax() const {
    return m_Segments.back().GetMax();
}

std::uint32_t MultiTicker::GetIntervalCount() const {
    std::uint32_t count = 0;
    for (const Ticker& segment : m_Segments)
        count += segment.GetIntervalCount();
    return count;
}

std::uint32_t MultiTicker::GetTickCount() const {
    std::uint32_t count = 1;
    // A segment's first tick is the previous one's last. 0 to 1 in one interval, then up to 3 by
    // 0.5, gives 1 + 1 + 4 = 6 ticks.
    for (const Ticker& segment : m_Segments)
        count += segment.GetTickCount() - 1;
    return count;
}

bool MultiTicker::Contains(double x) const {
    for (const Ticker& segment : m_Segments)
        if (segment.Contains(x))
            return true;
    return false;
}

double MultiTicker::NextTickUp(double x) const {
    if (x < GetMin())
        return GetMin();
    if (x >= GetMax())
        return GetMax();
    // Going up, a joint belongs to the segment above it: in that scale, up from 1 gives 1.5.
    for (const Ticker& segment : m_Segments)
        if (x < segment.GetMax() && segment.Contains(x))
            return segment.NextTickUp(x);
    // Reached for NaN, which fails each comparison above.
    throw CustomException("Invalid Operation");
}

double MultiTicker::NextTickDown(double x) const {
    if (x <= GetMin())
        return GetMin();
    if (x > GetMax())
        return GetMax();
    // Going down, a joint belongs to the segment below it: down from 1 gives 0.
    for (auto segment = m_Segments.rbegin(); segment != m_Segments.rend(); ++segment)
        if (segment->GetMin() < x && segment->Contains(x))
            return segment->NextTickDown(x);
    throw CustomException("Invalid Operation");
}

} // namespace Visualization
