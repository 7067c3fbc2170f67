/*
 * Converts cut planes to and from matrices, turns them and measures against them. The work rests
 * on a few base functions: the plane overloads unpack origin and axes and pass them on, and
 * AlignPlaneToPoint ends in RotatePlane. Nothing is kept between calls; results go out through the
 * plane's setters or the output arguments. Angles are in radians throughout, and become degrees
 * just where VTK is called.
 */
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/Geometry/Tolerances.h"

#include <vtkNew.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>

namespace Visualization::Core {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

// Applies the linear part of the transform and leaves out any translation, so a caller turning a
// point has to handle the centre itself.
Vector3d TransformVector(vtkTransform* transform, const Vector3d& v) {
    double in[3] = {v.x, v.y, v.z};
    double out[3];
    transform->TransformVector(in, out);
    return Vector3d(out[0], out[1], out[2]);
}

} // namespace

void BuildMatrix(const Vector3d& origin, const Vector3d& u, const Vector3d& v, const Vector3d& w, double matrix[16]) {
    for (int row = 0; row < 3; ++row) {
        matrix[4 * row + 0] = u[row];
        matrix[4 * row + 1] = v[row];
        matrix[4 * row + 2] = w[row];
        matrix[4 * row + 3] = origin[row];
    }
    matrix[12] = 0.0;
    matrix[13] = 0.0;
    matrix[14] = 0.0;
    matrix[15] = 1.0;
}

// The last row is not read, so a matrix with a projective part loses it here.
void DecomposeMatrix(const double matrix[16], Vector3d& origin, Vector3d& u, Vector3d& v, Vector3d& w) {
    for (int row = 0; row < 3; ++row) {
        u[row] = matrix[4 * row + 0];
        v[row] = matrix[4 * row + 1];
        w[row] = matrix[4 * row + 2];
        origin[row] = matrix[4 * row + 3];
    }
}

// The third column is the normal, not axis 3: after MatrixToPlane the plane has its normal as
// third axis.
void PlaneToMatrix(const CutPlane& plane, double matrix[16]) {
    BuildMatrix(plane.GetOrigin(), plane.GetAxis1(), plane.GetAxis2(), plane.GetNormal(), matrix);
}

void MatrixToPlane(CutPlane& plane, const double matrix[16]) {
    Vector3d origin, u, v, w;
    DecomposeMatrix(matrix, origin, u, v, w);
    plane.SetOrigin(origin);
    plane.SetAxes(u, v, w);
}

double SignedDistance(const Vector3d& point, const CutPlane& plane) {
    return SignedDistance(point, plane.GetOrigin(), plane.GetNormal());
}

// With normal (0, 0, 2) a point 3 above the origin gives 6, not 3; the sign tells the side.
double SignedDistance(const Vector3d& point, const Vector3d& planeOrigin, const Vector3d& normal) {
    return Dot(normal, point - planeOrigin);
}

void RotatePlane(const CutPlane& source, CutPlane& destination, const Vector3d& center, const Vector3d& axis,
                 double angle) {
    vtkNew<vtkTransform> rotation;
    rotation->RotateWXYZ(angle * DegreesPerRadian, axis.x, axis.y, axis.z);
    // The rotation turns about the world origin, so the centre is subtracted first and added back
    // afterwards. All four results are computed before the first setter runs, which is what lets
    // source and destination be one plane.
    const Vector3d origin = TransformVector(rotation, source.GetOrigin() - center) + center;
    const Vector3d axis1 = TransformVector(rotation, source.GetAxis1());
    const Vector3d axis2 = TransformVector(rotation, source.GetAxis2());
    const Vector3d axis3 = TransformVector(rotation, source.GetAxis3());
    destination.SetOrigin(origin);
    destination.SetAxes(axis1, axis2, axis3);
}

void RotatePlane(CutPlane& plane, const Vector3d& center, const Vector3d& axis, double angle) {
    RotatePlane(plane, plane, center, axis, angle);
}

int GetMainAxis(const CutPlane& plane) {
    const Vector3d normal = plane.GetNormal();
    return Visualization::MainAxisIndex(normal.x, normal.y, normal.z);
}

double AngleToPlane(const CutPlane& plane, const Vector3d& v) {
    const Vector3d normal = plane.GetNormal();
    const double lengths = Norm(normal) * Norm(v);
    if (lengths < Visualization::Epsilon)
        return 0.0;
    // Rounding can push the quotient just past 1, where asin gives NaN, hence the clamp. Normal
    // (0, 0, 2) and v (1, 0, 1) give 2 / 2.828 = 0.707, so pi / 4.
    return std::asin(std::clamp(Dot(normal, v) / lengths, -1.0, 1.0));
}

Vector3d OriginFromCenter(const Vector3d& center, const Vector3d& u, const Vector3d& v, double width, double height) {
    // Centre (10, 10, 0) with unit X and Y axes, width 4 and height 6 gives the corner (8, 7, 0).
    return center - (0.5 * width * u + 0.5 * height * v);
}

void SetPlaneFromCenter(CutPlane& plane, const Vector3d& center, const Vector3d& u, const Vector3d& v,
                        const Vector3d& w, double width, double height) {
    plane.SetOrigin(OriginFromCenter(center, u, v, width, height));
    plane.SetAxes(u, v, w);
    plane.SetSize(width, height);
}

void AlignPlaneToPoint(CutPlane& plane, const Vector3d& pivot, const Vector3d& axis, const Vector3d& target) {
    Vector3d foot;
    Visualization::ClosestPointOnLine(target, pivot, pivot + axis, foot);
    // Unit length is needed below, where the normal is used twice: a normal of length 2 would make
    // the projection step four times too long.
    const Vector3d normal = Normalized(plane.GetNormal());
    // Drops the target onto the plane through the pivot, not through the plane's own origin. With
    // pivot 0, axis Y, normal Z and target (3, 0, 3) the foot is 0 and the projection (3, 0, 0),
    // 45 degrees from the target. A target already in that plane is its own projection and gives
    // no turn.
    const Vector3d projected = target - Dot(normal, target - pivot) * normal;
    const double angle = Visualization::SignedAngle(projected - foot, target - foot, plane.GetAxis2());
    RotatePlane(plane, pivot, axis, angle);
}

} // namespace Visualization::Core
