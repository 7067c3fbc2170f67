#pragma once

#include "Visualization/Processing/IntersectorInfo.h"

class vtkPlane;

namespace Visualization::Processing {

// A cut by an unbounded plane (origin and normal). Valid when a plane is set. The plane is the
// caller's unless OwnsPlane is set, in which case the request releases it with itself; a copy of an
// owning request takes a reference of its own.
class IntersectorInfo_Plane : public IntersectorInfo {
public:
    IntersectorInfo_Plane();
    IntersectorInfo_Plane(const IntersectorInfo_Plane& other);
    IntersectorInfo_Plane& operator=(const IntersectorInfo_Plane& other);
    ~IntersectorInfo_Plane() override;

    bool IsValid() const override;

    vtkPlane* Plane = nullptr;
    bool OwnsPlane = false;
};

} // namespace Visualization::Processing
