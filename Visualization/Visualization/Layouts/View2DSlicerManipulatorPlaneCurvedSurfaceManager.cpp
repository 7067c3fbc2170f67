/*
 * Answers where a point lands on a curve parallel to the arch and remembers the answers. A lookup
 * searches the list first; on a miss it refreshes the private surface copy, shifts that copy's
 * offset curve onto the point and projects the point there. The copy is lazy: a curve signal marks
 * it dirty, and the next lookup that misses copies it again. The list runs from most to least
 * recently used.
 */
#include "Visualization/Layouts/View2DSlicerManipulatorPlaneCurvedSurfaceManager.h"

#include "Visualization/CutPlanes/CutPlanesPanoManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The machine epsilon of a double, so a kept answer serves practically identical questions and not
// merely close ones.
constexpr double Tolerance = 2.220446049250313e-16;

} // namespace

View2DSlicerManipulatorPlaneCurvedSurfaceManager& View2DSlicerManipulatorPlaneCurvedSurfaceManager::Instance() {
    static View2DSlicerManipulatorPlaneCurvedSurfaceManager instance;
    return instance;
}

View2DSlicerManipulatorPlaneCurvedSurfaceManager::View2DSlicerManipulatorPlaneCurvedSurfaceManager() = default;

View2DSlicerManipulatorPlaneCurvedSurfaceManager::~View2DSlicerManipulatorPlaneCurvedSurfaceManager() = default;

// Leaves m_Source as it is; the callers overwrite it straight afterwards.
void View2DSlicerManipulatorPlaneCurvedSurfaceManager::Disconnect() {
    if (m_Source == nullptr)
        return;
    m_Source->CurveChanged.Disconnect(this, &View2DSlicerManipulatorPlaneCurvedSurfaceManager::Reset);
    m_Source->Destroyed.Disconnect(this, &View2DSlicerManipulatorPlaneCurvedSurfaceManager::OnSourceGone);
}

Visualization::Core::CurvedSurface& View2DSlicerManipulatorPlaneCurvedSurfaceManager::SetSource(
    CutPlanesPanoManager* manager) {
    // The old manager's signals are cut before the pointer changes, since Disconnect works on
    // m_Source. Reset then marks the copy dirty, so the new surface is taken below.
    if (manager != m_Source) {
        Disconnect();
        m_Source = manager;
        if (manager != nullptr) {
            Reset();
            manager->CurveChanged.Connect(this, &View2DSlicerManipulatorPlaneCurvedSurfaceManager::Reset);
            manager->Destroyed.Connect(this, &View2DSlicerManipulatorPlaneCurvedSurfaceManager::OnSourceGone);
        }
    }
    if (m_Dirty && manager != nullptr) {
        m_Surface.Copy(manager->GetCurvedSurface());
        m_Dirty = false;
    }
    return m_Surface;
}

CutPlanesPanoManager* View2DSlicerManipulatorPlaneCurvedSurfaceManager::GetSource() const {
    return m_Source;
}

std::list<View2DSlicerManipulatorPlaneCurvedSurfaceManager::Entry>::iterator
View2DSlicerManipulatorPlaneCurvedSurfaceManager::Find(const Vector2d& p, double shift) {
    return std::find_if(m_Cache.begin(), m_Cache.end(), [&p, shift](const Entry& entry) {
        return Norm(entry.key - p) < Tolerance && std::abs(entry.shift - shift) <= Tolerance;
    });
}

double View2DSlicerManipulatorPlaneCurvedSurfaceManager::Lookup(CutPlanesPanoManager* manager, const Vector2d& p,
                                                                double shift, Vector2d& out) {
    const auto hit = Find(p, shift);
    if (hit != m_Cache.end()) {
        // Splicing relinks the node without copying it, so hit stays valid for the reads that
        // follow.
        m_Cache.splice(m_Cache.begin(), m_Cache, hit);
        out = hit->point;
        return hit->position;
    }
    Visualization::Core::CurvedSurface& surface = SetSource(manager);
    // Copied because out may be the same object as p, and the entry stored below still needs the
    // original point.
    const Vector2d key = p;
    surface.SetOffsetFromPoint(key.x, key.y);
    const Visualization::Core::CurvedCut& curve = surface.GetOffsetCurve();
    double abscissa = 0.0;
    const auto segment = static_cast<unsigned>(curve.ProjectPoint(key, abscissa));
    const double last = std::max(0, curve.GetNumberOfSamples() - 1);
    // Segment 12, abscissa 0.25 and shift 3 give 15.25; on a curve of 15 samples that is held at
    // 14, the last index.
    const double position = std::clamp(shift + abscissa + segment, 0.0, last);
    out = curve.GetPointAt(position);
    m_Cache.push_front({key, shift, position, out});
    while (m_Cache.size() > CacheLimit)
        m_Cache.pop_back();
    return position;
}

void View2DSlicerManipulatorPlaneCurvedSurfaceManager::Reset() {
    m_Surface.Reset();
    m_Cache.clear();
    m_Dirty = true;
}

void View2DSlicerManipulatorPlaneCurvedSurfaceManager::OnSourceGone() {
    m_Source = nullptr;
    m_Surface.Reset();
    m_Cache.clear();
    m_Dirty = false;
}

void View2DSlicerManipulatorPlaneCurvedSurfaceManager::Detach() {
    Disconnect();
    m_Source = nullptr;
}

std::size_t View2DSlicerManipulatorPlaneCurvedSurfaceManager::GetEntryCount() const {
    return m_Cache.size();
}

// Repeats the test of Find, which is not const, and leaves the order of use unchanged.
bool View2DSlicerManipulatorPlaneCurvedSurfaceManager::IsCached(const Vector2d& p, double shift) const {
    return std::any_of(m_Cache.begin(), m_Cache.end(), [&p, shift](const Entry& entry) {
        return Norm(entry.key - p) < Tolerance && std::abs(entry.shift - shift) <= Tolerance;
    });
}
