#pragma once

#include "VisuCore/Entities/Line.h"
#include "VisuCore/Geometry/Vector3d.h"

namespace Visualization {

// A clip contour drawn on a slice: the outline, a point of the slice's plane and a flag.
struct ClipContour {
    Entities::Line contour;
    Vector3d point;
    bool flag = false;
};

// The record holds its own copy of the contour.
ClipContour MakeClipContour(const Entities::Line& contour, const Vector3d& point, bool flag);
// Equal flags, points closer than 0.0001 and equal contours (as lines compare).
bool operator==(const ClipContour& a, const ClipContour& b);
bool operator!=(const ClipContour& a, const ClipContour& b);

} // namespace Visualization
