#pragma once

#include "Windows/Clock.h"

#include <memory>

namespace VantelGUIFramework::Basics {

// When the frame's progress gauge shows and when it is repainted at once. A run is announced first;
// the gauge shows only with a value that arrives 100 ms or more after the announcement, so that short
// operations never flash it. While it shows, a value forces a repaint only when 50 ms have passed
// since the last one or the value moved by a tenth of the range, so that a fast stream of values does
// not slow the work down. A run that ends before its gauge showed stays announced, and the next run's
// first value shows the gauge. GUI thread only.
class GaugePacing {
public:
    static constexpr int ShowDelayMs = 100;
    static constexpr int RepaintIntervalMs = 50;

    explicit GaugePacing(std::shared_ptr<const Utils::Clock> clock);
    void SetClock(std::shared_ptr<const Utils::Clock> clock);

    // Announces a run: false when one is announced already.
    bool Announce();
    // A new value arrives: true when the gauge must show now (the announcement is 100 ms old).
    bool ShowIfDue();
    // After the value was given to the gauge: true when it must be repainted at once.
    bool RepaintDue(int value, int range, bool immediateUpdate);
    // The run ended with the gauge shown.
    void End();

    bool IsPending() const { return m_Pending; }
    bool IsVisible() const { return m_Visible; }

private:
    Utils::Stopwatch m_Stopwatch;
    bool m_Pending = false;
    bool m_Visible = false;
    int m_LastPainted = 0;
};

} // namespace VantelGUIFramework::Basics
