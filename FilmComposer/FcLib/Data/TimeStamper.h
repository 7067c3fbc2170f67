#pragma once

namespace FcLib {

// The identifier and change stamp of every document node, container and frame that can change: caches
// compare stamps to decide whether to draw again. The identifier is given at construction from a
// process-wide count starting at 1; the stamp is the process clock at the last change (milliseconds
// since the process first asked). Stampers are never copied: each object builds its own. Made and
// touched on the GUI thread; the identifier count may be taken from any thread.
class TimeStamper {
public:
    TimeStamper();
    virtual ~TimeStamper();
    TimeStamper(const TimeStamper&) = delete;
    TimeStamper& operator=(const TimeStamper&) = delete;

    // The stamp of the last change; derived classes answer a later one where they gather others.
    virtual int GetTimeStamp() const;
    // Stamps the object with the clock now, and answers the stamp.
    int Touch();
    int GetId() const { return m_Id; }

private:
    int m_Id;
    int m_Stamp = 0;
};

} // namespace FcLib
