/*
 * Builds clip contour records and compares them, with a tolerance for the point.
 */
#include "VisuCore/Clipping/ClipContour.h"

#include "VisuCore/Geometry/GeometryUtils.h"

namespace Visualization {

ClipContour MakeClipContour(const Entities::Line& contour, const Vector3d& point, bool flag) {
    return ClipContour{contour.Clone(), point, flag};
}

bool operator==(const ClipContour& a, const ClipContour& b) {
    // The tolerance makes equality non-transitive: of points at 0, 0.00006 and 0.00012 on a line,
    // neighbours match but the ends differ.
    return a.flag == b.flag && Distance(a.point, b.point) < 0.0001 && a.contour == b.contour;
}

bool operator!=(const ClipContour& a, const ClipContour& b) {
    return !(a == b);
}

} // namespace Visualization
