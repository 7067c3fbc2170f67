#pragma once

#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"

#include <memory>

namespace Visualization::Core {

// One surface geometry shared between its consumers: copies share it, the last one destroys it (and
// with it its hold on the surface).
class CurvedSurfaceToVtkRef {
public:
    // On a new empty surface of its own.
    CurvedSurfaceToVtkRef();
    explicit CurvedSurfaceToVtkRef(const CurvedSurfaceRef& surface);
    CurvedSurfaceToVtkRef(const CurvedSurfaceToVtkRef& other);
    CurvedSurfaceToVtkRef& operator=(const CurvedSurfaceToVtkRef& other);
    virtual ~CurvedSurfaceToVtkRef();

    // Equal when both share one object.
    bool operator==(const CurvedSurfaceToVtkRef& other) const;
    bool operator!=(const CurvedSurfaceToVtkRef& other) const;

    CurvedSurfaceToVtk& Get() const;
    CurvedSurfaceToVtk* operator->() const;

private:
    std::shared_ptr<CurvedSurfaceToVtk> m_Geometry;
};

} // namespace Visualization::Core
