/*
 * One stopwatch serves two waits in turn: from the announcement to the showing of the gauge, then
 * from one forced repaint to the next.
 */
#include "Windows/GaugePacing.h"

namespace VantelGUIFramework::Basics {

GaugePacing::GaugePacing(std::shared_ptr<const Utils::Clock> clock) : m_Stopwatch(std::move(clock)) {}

void GaugePacing::SetClock(std::shared_ptr<const Utils::Clock> clock) {
    m_Stopwatch.SetClock(std::move(clock));
}

bool GaugePacing::Announce() {
    if (m_Pending)
        return false;
    m_Pending = true;
    m_Stopwatch.Start();
    m_LastPainted = 0;
    return true;
}

bool GaugePacing::ShowIfDue() {
    if (!m_Pending || m_Stopwatch.TimeMs() < ShowDelayMs)
        return false;
    // The stopwatch is not restarted, so the first value after this is already past the repaint
    // interval.
    m_Pending = false;
    m_Visible = true;
    return true;
}

bool GaugePacing::RepaintDue(int value, int range, bool immediateUpdate) {
    if (!m_Visible || !immediateUpdate)
        return false;
    // Held back only when both early and close: with a range of 200 the step is 20, so 30 ms after
    // a repaint at 40 the value 59 waits and 60 repaints.
    if (m_Stopwatch.TimeMs() < RepaintIntervalMs && value - m_LastPainted < range * 10 / 100)
        return false;
    m_Stopwatch.Start();
    m_LastPainted = value;
    return true;
}

void GaugePacing::End() {
    m_Pending = false;
    m_Visible = false;
}

} // namespace VantelGUIFramework::Basics
