/*
 * Computes offset curves from a base curve on first request and keeps them by offset until the
 * base changes or they are removed. Curves are cloned on the way in and out, so callers cannot
 * alter the cached ones.
 */
#include "Visualization/Processing/IntersectorInfoPointsProxy.h"

#include "VisuCore/CutPlanes/CurvedCut.h"

#include <map>

using Visualization::Core::CurvedCut;

namespace Visualization::Processing {

struct IntersectorInfoPointsProxy::Body {
    // Every curve here is a body of its own, never shared with a caller.
    std::map<int, CurvedCut> cache;
    CurvedCut baseCut;
};

IntersectorInfoPointsProxy::IntersectorInfoPointsProxy() : m_Body(std::make_shared<Body>()) {}
IntersectorInfoPointsProxy::IntersectorInfoPointsProxy(const IntersectorInfoPointsProxy& other) = default;
IntersectorInfoPointsProxy&
IntersectorInfoPointsProxy::operator=(const IntersectorInfoPointsProxy& other) = default;
IntersectorInfoPointsProxy::~IntersectorInfoPointsProxy() = default;

void IntersectorInfoPointsProxy::SetCurvedCut(const CurvedCut& cut) {
    // An equal curve keeps the offset curves already computed.
    if (cut.Equals(m_Body->baseCut))
        return;
    m_Body->baseCut = cut.Clone();
    // The kept curves belong to the old base and would otherwise still be handed out.
    ClearOffsets();
}

void IntersectorInfoPointsProxy::RemoveOffset(int offset) {
    m_Body->cache.erase(offset);
}

void IntersectorInfoPointsProxy::ClearOffsets() {
    m_Body->cache.clear();
}

bool IntersectorInfoPointsProxy::GetCurvedCut(int offset, CurvedCut& out) {
    auto found = m_Body->cache.find(offset);
    if (found == m_Body->cache.end()) {
        if (m_Body->baseCut.IsEmpty())
            return false;
        // The curve is computed before it is inserted, so a throw leaves no entry and the next
        // request tries again.
        found = m_Body->cache.emplace(offset, ComputeOffsetCurve(m_Body->baseCut, offset)).first;
    }
    // An empty result stays cached: later requests answer false without computing it, and out is
    // untouched.
    if (found->second.IsEmpty())
        return false;
    out = found->second.Clone();
    return true;
}

int IntersectorInfoPointsProxy::GetOffsetCount() const {
    return static_cast<int>(m_Body->cache.size());
}

CurvedCut IntersectorInfoPointsProxy::ComputeOffsetCurve(const CurvedCut& base, int offset) const {
    CurvedCut moved = base.Clone();
    moved.Offset(static_cast<double>(offset));
    return moved;
}

} // namespace Visualization::Processing
