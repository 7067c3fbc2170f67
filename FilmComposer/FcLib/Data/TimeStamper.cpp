#include "FcLib/Data/TimeStamper.h"

namespace FcLib {

namespace {

std::atomic<int> g_NextId{1};
// A clock's reading was once the stamp: changes within one tick got equal stamps, and a cache kept the
// picture of a changed image. A count never repeats.
std::atomic<int> g_LastStamp{0};

} // namespace

TimeStamper::TimeStamper() : m_Id(g_NextId.fetch_add(1)) {
    Touch();
}

TimeStamper::~TimeStamper() = default;

int TimeStamper::GetTimeStamp() const {
    return m_Stamp.load();
}

int TimeStamper::Touch() {
    const int stamp = g_LastStamp.fetch_add(1) + 1;
    // A later stamp of another thread may already be stored: keep the larger one, so a stamper's
    // stamp never moves back.
    int held = m_Stamp.load();
    while (held < stamp && !m_Stamp.compare_exchange_weak(held, stamp)) {
    }
    return m_Stamp.load();
}

} // namespace FcLib
