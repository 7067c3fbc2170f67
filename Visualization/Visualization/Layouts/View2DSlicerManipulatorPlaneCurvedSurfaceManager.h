#pragma once

#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Geometry/Vector2d.h"

#include <cstddef>
#include <list>

class CutPlanesPanoManager;

// Where a point lands when moved a distance along the curve that runs parallel to the panoramic arch
// through it: the implant lines of the views across the arch ask it on every update, for the same
// positions. It keeps its own copy of the panoramic manager's curved surface (whose offset the lookups
// change) and the answers of the 79 most recent questions. One object for the process, made on first
// use and destroyed at exit. GUI thread only, no lock.
class View2DSlicerManipulatorPlaneCurvedSurfaceManager : public VisuObject {
public:
    // The most recent questions kept, at most.
    static constexpr std::size_t CacheLimit = 79;

    static View2DSlicerManipulatorPlaneCurvedSurfaceManager& Instance();
    ~View2DSlicerManipulatorPlaneCurvedSurfaceManager() override;

    // Follows that manager (none: none), copying its surface when the copy is out of date; the copy.
    Visualization::Core::CurvedSurface& SetSource(CutPlanesPanoManager* manager);
    CutPlanesPanoManager* GetSource() const;
    // The position on the parallel curve through p, `shift` samples further along it (limited to the
    // curve's samples), and the point there (`out` may be `p`). The manager's surface is copied first
    // when needed. Throws Visualization::CustomException for a curve of fewer than two samples.
    double Lookup(CutPlanesPanoManager* manager, const Vector2d& p, double shift, Vector2d& out);
    // The curve changed: the copy and the answers go.
    void Reset();
    // The source goes away: it is forgotten with the copy and the answers.
    void OnSourceGone();
    // A plane line goes: the source is forgotten; the answers stay.
    void Detach();
    std::size_t GetEntryCount() const;
    // Whether the answer to that question is kept.
    bool IsCached(const Vector2d& p, double shift) const;

private:
    struct Entry {
        Vector2d key;
        double shift;
        double position;
        Vector2d point;
    };

    View2DSlicerManipulatorPlaneCurvedSurfaceManager();
    void Disconnect();
    std::list<Entry>::iterator Find(const Vector2d& p, double shift);

    CutPlanesPanoManager* m_Source = nullptr;
    Visualization::Core::CurvedSurface m_Surface;
    std::list<Entry> m_Cache;
    bool m_Dirty = false;
};
