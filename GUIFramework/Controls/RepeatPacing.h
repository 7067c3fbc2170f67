#pragma once

#include "Windows/Clock.h"

#include <memory>

namespace VantelGUIFramework::Basics {

// The pace of a held button that repeats: the press itself steps once, the next step falls due 500 ms
// later, then one every 50 ms while it stays held. The control runs a timer at the interval asked and
// calls Tick at each; the time is read from a clock the tests move by hand. GUI thread only.
class RepeatPacing {
public:
    static constexpr int FirstDelayMs = 500;
    static constexpr int IntervalMs = 50;

    explicit RepeatPacing(std::shared_ptr<const Utils::Clock> clock);
    void SetClock(std::shared_ptr<const Utils::Clock> clock) { m_Clock = std::move(clock); }

    // The press: the first repeated step falls due after the first delay.
    void Start();
    void Stop() { m_Running = false; }
    bool IsRunning() const { return m_Running; }
    // A timer tick: true when a step is due now, the next one then falling due an interval later.
    bool Tick();
    // Milliseconds until the next step falls due (0 when due already); -1 when stopped.
    int NextTickMs() const;

private:
    std::shared_ptr<const Utils::Clock> m_Clock;
    bool m_Running = false;
    long long m_Due = 0;
};

} // namespace VantelGUIFramework::Basics
