#pragma once

#include "Visualization/Processing/IIntersectorInfoPoints.h"

#include <memory>

namespace Visualization::Processing {

// The curve cache itself: the base curve and the offset curves computed from it, ordered by offset.
// A handle on a shared body: copies share the cache. Not locked (IntersectorInfoPointsThreadSafe is).
class IntersectorInfoPointsProxy : public IIntersectorInfoPoints {
public:
    IntersectorInfoPointsProxy();
    IntersectorInfoPointsProxy(const IntersectorInfoPointsProxy& other);
    IntersectorInfoPointsProxy& operator=(const IntersectorInfoPointsProxy& other);
    ~IntersectorInfoPointsProxy() override;

    void SetCurvedCut(const Visualization::Core::CurvedCut& cut) override;
    void RemoveOffset(int offset) override;
    void ClearOffsets() override;
    bool GetCurvedCut(int offset, Visualization::Core::CurvedCut& out) override;

    // How many offset curves are kept.
    int GetOffsetCount() const;

protected:
    // A new curve: the base moved by the offset along its normals. Throws like CurvedCut::Offset for a
    // base with coincident samples.
    virtual Visualization::Core::CurvedCut ComputeOffsetCurve(const Visualization::Core::CurvedCut& base,
                                                              int offset) const;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Processing
