#pragma once

#include "Visualization/Processing/IIntersectorInfoPoints.h"

#include <memory>

namespace Visualization::Processing {

// The curve cache reachable from any thread: every operation runs under one mutex for its whole
// duration, the computation of an offset curve included, so two threads asking for one offset get the
// one curve computed once. A handle on a shared body: copies share the cache and the mutex.
class IntersectorInfoPointsThreadSafe : public IIntersectorInfoPoints {
public:
    // Over a new IntersectorInfoPointsProxy.
    IntersectorInfoPointsThreadSafe();
    // Over the cache given (not null).
    explicit IntersectorInfoPointsThreadSafe(std::unique_ptr<IIntersectorInfoPoints> cache);
    IntersectorInfoPointsThreadSafe(const IntersectorInfoPointsThreadSafe& other);
    IntersectorInfoPointsThreadSafe& operator=(const IntersectorInfoPointsThreadSafe& other);
    ~IntersectorInfoPointsThreadSafe() override;

    void SetCurvedCut(const Visualization::Core::CurvedCut& cut) override;
    void RemoveOffset(int offset) override;
    void ClearOffsets() override;
    bool GetCurvedCut(int offset, Visualization::Core::CurvedCut& out) override;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

// The process's one curve cache, made on first use (from any thread) and destroyed at exit. The
// panoramic manager hands it every new curve.
IntersectorInfoPointsThreadSafe& GetIntersectorInfoPoints();

} // namespace Visualization::Processing
