#pragma once

namespace Visualization::Core {
class CurvedCut;
}

namespace Visualization::Processing {

// The curves of the panoramic arch by offset: the curve at offset k is the base curve moved k along
// its normals. Curves handed out are independent copies.
class IIntersectorInfoPoints {
public:
    virtual ~IIntersectorInfoPoints();

    // A curve equal to the one held changes nothing; any other becomes the base and forgets every
    // offset curve.
    virtual void SetCurvedCut(const Visualization::Core::CurvedCut& cut) = 0;
    virtual void RemoveOffset(int offset) = 0;
    virtual void ClearOffsets() = 0;
    // The curve at the offset, computed once and kept; false, and `out` untouched, without a base
    // curve.
    virtual bool GetCurvedCut(int offset, Visualization::Core::CurvedCut& out) = 0;
};

} // namespace Visualization::Processing
