#include "Controls/RepeatPacing.h"

#include <algorithm>

namespace VantelGUIFramework::Basics {

RepeatPacing::RepeatPacing(std::shared_ptr<const Utils::Clock> clock) : m_Clock(std::move(clock)) {}

void RepeatPacing::Start() {
    m_Running = true;
    m_Due = m_Clock->NowMs() + FirstDelayMs;
}

bool RepeatPacing::Tick() {
    if (!m_Running)
        return false;
    const long long now = m_Clock->NowMs();
    if (now < m_Due)
        return false;
    // From now on, so that a late tick does not bring a burst of steps.
    m_Due = now + IntervalMs;
    return true;
}

int RepeatPacing::NextTickMs() const {
    if (!m_Running)
        return -1;
    return static_cast<int>(std::max<long long>(0, m_Due - m_Clock->NowMs()));
}

} // namespace VantelGUIFramework::Basics
