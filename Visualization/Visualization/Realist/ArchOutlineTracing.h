#pragma once

#include "Visualization/Realist/ArchPoints.h"

class NxBuffer2D;
class vtkPoints;
class vtkPolyData;

// The arch traced as a line through the middle of the bright band of teeth and bone, from the closed
// arch mask and the projection (ArchImagePreparation.h). Hulls are the toolkit's convex hulls of the
// non-zero pixels; curves are resampled through the toolkit's cardinal splines on their arc length.
// Angles use the literal values 1.570796325 (a quarter turn) and 6.2831853 (a turn).
namespace AutoArch {

// The sample at the integer parts of x and y, as a double; 0 outside the image.
double PixelAt(const NxBuffer2D& image, double x, double y);

// The mask's convex hull opened at its longest edge along x (or along y when that is longer): the
// edge's two ends are left out and the rest runs from the point after it around to the point before
// it, turned so that its last point lies right of its second. False for a hull of fewer than 2 points.
bool ArchOutline(const NxBuffer2D& mask, ArchPoints& out);

// The outline at unit arc length, at whole pixels inside width x height, from arc length 1 to the
// end (rounded), runs of equal points kept once. False for fewer than 2 points or a length of 0.
bool ResampleOutline(const ArchPoints& outline, int width, int height, ArchPoints& out);

// The points of the image's convex hull after the first, strictly inside the image's frame. False for
// an empty image or a hull of at most one point.
bool HullPoints(const NxBuffer2D& image, ArchPoints& out);

// Each sample replaced by its nearest hull point (the first of equals; hull point 0 when none is
// nearer than 1500); of these, each one whose next one differs from it in both coordinates and lies
// with it strictly inside the image. False for an empty hull.
bool MatchToHull(const ArchPoints& hull, const NxBuffer2D& image, const ArchPoints& samples, ArchPoints& out);

// The centres of the bright runs across the points' line (ProfileAlongNormals, reach 200, offset 0)
// that lie within 1 .. width - 1 and 1 .. height - 1.
bool TraceBandCentres(const ArchPoints& points, const NxBuffer2D& image, ArchPoints& out);

// For each segment, the image read along its normal through its first point, `reach` pixels forward
// and backward (plus `offset` the other way); on the brighter side, the middle of the non-zero samples
// of the profile from the point outwards, when more than 15. False for fewer than 2 points.
bool ProfileAlongNormals(const ArchPoints& points, int reach, int offset, const NxBuffer2D& image,
                         ArchPoints& out);

// The direction of segment i (points i and i + 1) turned by a quarter; always true.
bool SegmentNormalAngle(const ArchPoints& points, std::size_t i, double& angle);

// forward + backward + 1 points on the line through (x0, y0) in direction `angle`, one pixel apart
// along the dominant axis, from `backward` steps behind the point to `forward` steps ahead; always
// true.
bool SampleLine(double x0, double y0, double angle, int forward, int backward, ArchPoints& out);

// The curve at unit spacing, thinned to about 500 points (every step-th, step = m / 500 rounded, at
// least 1). False when nothing is left.
bool ResampleCurve(const ArchPoints& points, ArchPoints& out);

// `polyline` becomes the points at unit arc length along the cardinal splines through `points`,
// resampled twice, with one line through them. False for fewer than 2 points or a length of 0.
bool ResampleUnitSpacing(vtkPoints* points, vtkPolyData* polyline);

double Distance(const ArchPoint& a, const ArchPoint& b);
// Both coordinates differ by less than 2.220446e-16.
bool SamePoint(const ArchPoint& a, const ArchPoint& b);

} // namespace AutoArch
