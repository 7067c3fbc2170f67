/*
 * Puts one mutex around each operation of an inner curve cache, by default an
 * IntersectorInfoPointsProxy. The mutex lives in the shared body next to the cache, so copies of a
 * handle lock the same one. It is not recursive, so the inner cache must not call back into a
 * handle on the same body.
 */
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "Visualization/Processing/IntersectorInfoPointsProxy.h"

#include <mutex>

using Visualization::Core::CurvedCut;

namespace Visualization::Processing {

struct IntersectorInfoPointsThreadSafe::Body {
    explicit Body(std::unique_ptr<IIntersectorInfoPoints> inner) : cache(std::move(inner)) {}
    std::unique_ptr<IIntersectorInfoPoints> cache;
    std::mutex mutex;
};

IntersectorInfoPointsThreadSafe::IntersectorInfoPointsThreadSafe()
    : IntersectorInfoPointsThreadSafe(std::make_unique<IntersectorInfoPointsProxy>()) {}

IntersectorInfoPointsThreadSafe::IntersectorInfoPointsThreadSafe(
    std::unique_ptr<IIntersectorInfoPoints> cache)
    : m_Body(std::make_shared<Body>(std::move(cache))) {}

IntersectorInfoPointsThreadSafe::IntersectorInfoPointsThreadSafe(
    const IntersectorInfoPointsThreadSafe& other) = default;
// Assignment swaps the shared body without locking, so a handle must not be assigned while another
// thread uses that same handle.
IntersectorInfoPointsThreadSafe&
IntersectorInfoPointsThreadSafe::operator=(const IntersectorInfoPointsThreadSafe& other) = default;
IntersectorInfoPointsThreadSafe::~IntersectorInfoPointsThreadSafe() = default;

void IntersectorInfoPointsThreadSafe::SetCurvedCut(const CurvedCut& cut) {
    const std::lock_guard<std::mutex> lock(m_Body->mutex);
    m_Body->cache->SetCurvedCut(cut);
}

void IntersectorInfoPointsThreadSafe::RemoveOffset(int offset) {
    const std::lock_guard<std::mutex> lock(m_Body->mutex);
    m_Body->cache->RemoveOffset(offset);
}

void IntersectorInfoPointsThreadSafe::ClearOffsets() {
    const std::lock_guard<std::mutex> lock(m_Body->mutex);
    m_Body->cache->ClearOffsets();
}

bool IntersectorInfoPointsThreadSafe::GetCurvedCut(int offset, CurvedCut& out) {
    // The lock also covers the copy into out, and is released if computing the curve throws.
    const std::lock_guard<std::mutex> lock(m_Body->mutex);
    return m_Body->cache->GetCurvedCut(offset, out);
}

IntersectorInfoPointsThreadSafe& GetIntersectorInfoPoints() {
    // The language makes the initialisation of a local static thread-safe, so simultaneous first
    // calls get one cache.
    static IntersectorInfoPointsThreadSafe cache;
    return cache;
}

} // namespace Visualization::Processing
