#pragma once

#include <atomic>

namespace FcLib {

// The identifier and change stamp of every document node, container and frame that can change: caches
// compare stamps to decide whether to draw again. Identifiers come from a process-wide count starting
// at 1, stamps from another process-wide count that only grows, so that two changes, however close,
// never share a stamp and a later change always has the larger one. Stampers are never copied: each
// object builds its own. Any thread may make, touch and read a stamper (loader threads touch frames).
class TimeStamper {
public:
    TimeStamper();
    virtual ~TimeStamper();
    TimeStamper(const TimeStamper&) = delete;
    TimeStamper& operator=(const TimeStamper&) = delete;

    // The stamp of the last change; derived classes answer a later one where they gather others.
    virtual int GetTimeStamp() const;
    // Stamps the object with a new stamp, later than every one given before, and answers it.
    int Touch();
    int GetId() const { return m_Id; }

private:
    const int m_Id;
    std::atomic<int> m_Stamp{0};
};

} // namespace FcLib
