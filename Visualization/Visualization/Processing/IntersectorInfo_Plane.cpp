/*
 * Manages the reference an owning plane request holds on its vtkPlane. Copies of a request that
 * does not own share the bare pointer, so the caller must keep that plane alive.
 */
#include "Visualization/Processing/IntersectorInfo_Plane.h"

#include <vtkPlane.h>

namespace Visualization::Processing {

IntersectorInfo_Plane::IntersectorInfo_Plane() = default;

IntersectorInfo_Plane::IntersectorInfo_Plane(const IntersectorInfo_Plane& other)
    : IntersectorInfo(other), Plane(other.Plane), OwnsPlane(other.OwnsPlane) {
    if (OwnsPlane && Plane != nullptr)
        Plane->Register(nullptr);
}

IntersectorInfo_Plane& IntersectorInfo_Plane::operator=(const IntersectorInfo_Plane& other) {
    if (this == &other)
        return *this;
    // The new reference is taken before the old one is dropped, so a plane held by both requests
    // goes from 2 references to 3 and back.
    if (other.OwnsPlane && other.Plane != nullptr)
        other.Plane->Register(nullptr);
    if (OwnsPlane && Plane != nullptr)
        Plane->Delete();
    IntersectorInfo::operator=(other);
    Plane = other.Plane;
    OwnsPlane = other.OwnsPlane;
    return *this;
}

IntersectorInfo_Plane::~IntersectorInfo_Plane() {
    if (OwnsPlane && Plane != nullptr)
        Plane->Delete();
}

bool IntersectorInfo_Plane::IsValid() const {
    return Plane != nullptr;
}

} // namespace Visualization::Processing
