#include "Visualization/Layouts/ZoomTicker.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

ZoomTicker::ZoomTicker() : m_Ticks(Visualization::Ticker(0.2, 2.0, Visualization::Ticker::StepLength{0.05})) {
    m_Ticks.AppendSegment(3.0, 0.1);
    m_Ticks.AppendSegment(4.0, 0.2);
}

ZoomTicker::~ZoomTicker() = default;

void ZoomTicker::SetStopValue(double value) {
    m_Stop = value;
}

double ZoomTicker::GetStopValue() const {
    return m_Stop;
}

double ZoomTicker::NextZoom(double zoom) const {
    return Step(zoom, true);
}

double ZoomTicker::PreviousZoom(double zoom) const {
    return Step(zoom, false);
}

double ZoomTicker::Step(double zoom, bool up) const {
    try {
        const auto tick = [this, up](double x) { return up ? m_Ticks.NextTickUp(x) : m_Ticks.NextTickDown(x); };
        // The zoom as the view shows it (two decimals) decides the step, so that a zoom a hair off a tick
        // does not make a step of nothing.
        const double shown = std::floor(zoom * 100.0 + 0.5) / 100.0;
        const double candidate = tick(shown);
        if (std::fabs(shown - m_Stop) <= 0.005 + DBL_EPSILON)
            return candidate;
        const double exact = tick(zoom);
        const double low = std::min(exact, zoom), high = std::max(exact, zoom);
        if (m_Stop > low + 0.005 && m_Stop < high - 0.005)
            return m_Stop;
        return candidate;
    } catch (const std::exception&) {
        return zoom;
    }
}
