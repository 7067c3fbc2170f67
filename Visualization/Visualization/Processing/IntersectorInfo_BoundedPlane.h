#pragma once

#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/Processing/IntersectorInfo_Plane.h"

namespace Visualization::Processing {

// A cut by the rectangle origin + a * Width * AxisU + b * Height * AxisV (a, b in [0, 1]) of a plane,
// the origin being the plane's. The intersectors cut by the whole plane; the rectangle, thickened by
// the depth's half thickness, tells which objects can be met at all. Valid when the plane is set, both
// axes have a length and both extents are above 0.
class IntersectorInfo_BoundedPlane : public IntersectorInfo_Plane {
public:
    bool IsValid() const override;

    Vector3d AxisU;
    Vector3d AxisV;
    double Width = 0.0;
    double Height = 0.0;
};

} // namespace Visualization::Processing
