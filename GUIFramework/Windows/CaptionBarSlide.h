#pragma once

#include "Windows/Clock.h"

#include <memory>

namespace VantelGUIFramework::Basics {

// The motion of the caption bar that waits above the top edge of the screen while the frame is in
// full screen. The bar is wanted while the mouse is over it; it moves only when the mouse stays on
// (or off) it for 400 ms, then slides in 100 ms, eased, in 5 ms steps: slow start when hiding, slow
// end when showing. A change of mind during the delay cancels it; during a slide it counts once the
// slide ended. The window runs a timer at the interval asked and calls Advance at each tick.
// GUI thread only.
class CaptionBarSlide {
public:
    static constexpr int DelayMs = 400;
    static constexpr int StepMs = 5;
    // How far the bar travels: hidden, one row of it shows at the top of the screen.
    static constexpr int Travel = 37;

    enum class Phase { Resting, Delay, Sliding };

    explicit CaptionBarSlide(std::shared_ptr<const Utils::Clock> clock);
    void SetClock(std::shared_ptr<const Utils::Clock> clock);

    // The mouse entered (true) or left (false) the bar.
    void SetWanted(bool wanted);
    // A timer tick: ends the delay (the slide starts), moves the slide on, or ends it.
    void Advance();

    Phase GetPhase() const { return m_Phase; }
    // In the shown position (the slide towards it has ended).
    bool IsVisible() const { return m_Visible; }
    bool IsWanted() const { return m_Wanted; }
    // How far the bar is down from its hidden position, 0 to Travel.
    int Offset() const { return m_Offset; }
    // The caption is drawn on the bar while it shows or slides; otherwise the bar is a plain strip.
    bool ShowsCaption() const { return m_Visible || m_Phase == Phase::Sliding; }
    // Milliseconds until the next tick the bar needs; -1 when it rests.
    int NextTickMs() const;

private:
    void UpdateSlide();

    Utils::Stopwatch m_Stopwatch;
    Phase m_Phase = Phase::Resting;
    bool m_Visible = false;
    bool m_Wanted = false;
    int m_Offset = 0;
};

} // namespace VantelGUIFramework::Basics
