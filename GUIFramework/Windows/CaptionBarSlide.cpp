#include "Windows/CaptionBarSlide.h"

#include <algorithm>

namespace VantelGUIFramework::Basics {
namespace {

// Per mille of the way, over 31 steps.
const int Easing[31] = {0,   0,   0,   0,   2,   4,   8,   12,  18,  26,  37,  49,  64,  81,  101, 125,
                        151, 181, 215, 254, 296, 342, 394, 450, 512, 578, 650, 729, 813, 903, 1000};

} // namespace

CaptionBarSlide::CaptionBarSlide(std::shared_ptr<const Utils::Clock> clock) : m_Stopwatch(std::move(clock)) {}

void CaptionBarSlide::SetClock(std::shared_ptr<const Utils::Clock> clock) {
    m_Stopwatch.SetClock(std::move(clock));
}

void CaptionBarSlide::SetWanted(bool wanted) {
    m_Wanted = wanted;
    UpdateSlide();
}

void CaptionBarSlide::UpdateSlide() {
    if (m_Wanted != m_Visible && m_Phase == Phase::Resting) {
        m_Phase = Phase::Delay;
        m_Stopwatch.Start();
    } else if (m_Wanted == m_Visible && m_Phase == Phase::Delay) {
        m_Phase = Phase::Resting;
    }
}

void CaptionBarSlide::Advance() {
    if (m_Phase == Phase::Resting)
        return;
    if (m_Phase == Phase::Delay) {
        if (m_Stopwatch.TimeMs() < DelayMs)
            return;
        m_Phase = Phase::Sliding;
        m_Stopwatch.Start();
        return;
    }
    const long long step = m_Stopwatch.TimeMs() * 20 / 100;
    if (step >= 20) {
        m_Offset = m_Visible ? 0 : Travel;
        m_Phase = Phase::Resting;
        m_Visible = !m_Visible;
        UpdateSlide();
        return;
    }
    const int k = static_cast<int>(std::max(0LL, step) * 31 / 21);
    const int eased = m_Visible ? Easing[k] : Easing[30 - k];
    m_Offset = Travel - Travel * eased / 1000;
}

int CaptionBarSlide::NextTickMs() const {
    switch (m_Phase) {
    case Phase::Delay:
        return static_cast<int>(std::max(1LL, DelayMs - m_Stopwatch.TimeMs()));
    case Phase::Sliding:
        return StepMs;
    default:
        return -1;
    }
}

} // namespace VantelGUIFramework::Basics
