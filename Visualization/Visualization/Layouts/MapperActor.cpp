#include "Visualization/Layouts/MapperActor.h"

#include <vtkCoordinate.h>

// The toolkit's immediate-mode switch is gone from its OpenGL2 back end, which draws every mapper from
// buffers it keeps up to date itself: there is nothing to set.
MapperActor::MapperActor() = default;

MapperActor2D::MapperActor2D() {
    actor->GetPositionCoordinate()->SetCoordinateSystemToWorld();
}

void MapperActor2D::SetPosition(const Vector3d& point) {
    actor->GetPositionCoordinate()->SetValue(point.x, point.y, point.z);
}
