#include "Windows/Clock.h"

#include <chrono>

namespace VantelGUIFramework::Utils {
namespace {

class MonotonicClock : public Clock {
public:
    long long NowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace

std::shared_ptr<Clock> SteadyClock() {
    static const std::shared_ptr<Clock> clock = std::make_shared<MonotonicClock>();
    return clock;
}

Stopwatch::Stopwatch(std::shared_ptr<const Clock> clock) : m_Clock(std::move(clock)) {
    Start();
}

void Stopwatch::SetClock(std::shared_ptr<const Clock> clock) {
    m_Clock = std::move(clock);
    Start();
}

void Stopwatch::Start() {
    m_Start = m_Clock->NowMs();
}

long long Stopwatch::TimeMs() const {
    return m_Clock->NowMs() - m_Start;
}

} // namespace VantelGUIFramework::Utils
