#pragma once

#include <memory>

namespace VantelGUIFramework::Utils {

// The time the frame's delays are measured on: the gauge's announcement delay and repaint pacing and
// the caption bar's hover delay and slide. The program uses the monotonic clock; tests install one
// they move by hand. GUI thread only.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start, never going back.
    virtual long long NowMs() const = 0;
};

// The monotonic clock of the process.
std::shared_ptr<Clock> SteadyClock();

// Time since the last Start on a clock (started at construction).
class Stopwatch {
public:
    explicit Stopwatch(std::shared_ptr<const Clock> clock);
    void SetClock(std::shared_ptr<const Clock> clock);
    void Start();
    long long TimeMs() const;

private:
    std::shared_ptr<const Clock> m_Clock;
    long long m_Start = 0;
};

} // namespace VantelGUIFramework::Utils
