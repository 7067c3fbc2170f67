#pragma once

namespace FcLib {

// Numbers from a start by a step: the frame index lists of the containers are numbered with it.
class Counter {
public:
    Counter(int start, int step) : m_Value(start), m_Step(step) {}
    // The current value; the counter then moves on by its step.
    int Next() {
        const int value = m_Value;
        m_Value += m_Step;
        return value;
    }

private:
    int m_Value;
    int m_Step;
};

} // namespace FcLib
