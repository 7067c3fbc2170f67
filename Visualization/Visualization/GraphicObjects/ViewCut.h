#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <cstdint>
#include <functional>

class vtkActor;
class vtkPolyDataMapper;

namespace Visualization::Processing {
class IntersectorInfo;
}

// The cut of an object's surface by the slice a 2D view shows, as the kinds with a surface (implants,
// root canals, meshes) draw it, and a point in that slice's coordinates. GUI thread only.
namespace Visualization::GraphicObjects {

struct ObjectViewDescription;

// The slab a cut asked for: its number of slices and its method (1 one slice, 2 a slab); 0 and 0 when
// the view had no slicer to cut by.
struct ViewCutRequest {
    std::uint32_t depth = 0;
    std::int32_t method = 0;
};

using SurfaceCutter = std::function<void(const Visualization::Processing::IntersectorInfo& request,
                                         vtkPolyDataMapper* mapper)>;

// Gives the actor a new mapper filled, when `shown`, by `cut` with the request of the view's slice: the
// bounded plane of a cut-plane slicer (its normal turned towards the camera, the actor placed by the
// slice transform) or the offset curve of a curved-cut slices manager. A view with a slab of several
// slices asks a slab (method 2), of one slice when `thin` (the object is dragged or the view is cut as
// one slice); a view of one slice asks one slice (method 1). The actor keeps its mapper when the view
// has neither slicer.
ViewCutRequest FillViewCut(const ObjectViewDescription& view, bool thin, bool shown, vtkActor* actor,
                           const SurfaceCutter& cut);

// The point in the coordinates of the view's slice: through the inverse of a plane slicer's slice
// transform; unrolled at its own place on the arch by a curved-cut slices manager (position along the
// curve, height above the surface's bottom, signed distance along the curve's normal there); unchanged
// without a slicer.
Vector3d WorldToViewSlice(const Vector3d& point, const ObjectViewDescription& view);

} // namespace Visualization::GraphicObjects
