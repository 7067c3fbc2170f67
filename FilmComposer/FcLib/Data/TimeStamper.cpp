#include "FcLib/Data/TimeStamper.h"

#include <atomic>
#include <chrono>

namespace FcLib {

namespace {

std::atomic<int> g_NextId{1};

// The process clock: milliseconds since the first stamp, as the suite's stamps have always counted.
int ProcessClock() {
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

TimeStamper::TimeStamper() : m_Id(g_NextId++) {
    Touch();
}

TimeStamper::~TimeStamper() = default;

int TimeStamper::GetTimeStamp() const {
    return m_Stamp;
}

int TimeStamper::Touch() {
    m_Stamp = ProcessClock();
    return m_Stamp;
}

} // namespace FcLib
