/*
 * Moves, turns, saves and restores three planes that share the point m_Centre, together with a
 * crop box. A plane move goes through the private SetCentre, where ValidateCentre accepts the new
 * centre or cuts it back to the cube, and the plane then follows. Turns leave the centre alone and
 * rotate the crop box by the same angle as the planes. Moves of the crop box or of one face test a
 * trial box with FitsCube and let Bisect find the farthest place that passes. A single plane's
 * move writes just that plane to the context, while turns and crop box edits end in SaveToContext.
 */
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"

#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/Geometry/OrientedBox.h"
#include "Visualization/Documents/ContextVolume.h"

#include <cmath>
#include <functional>
#include <vector>

using Visualization::Core::CutPlane;
using Visualization::Core::OrientedBox;

namespace {

bool IsFinite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <std::size_t N> bool AllFinite(const std::array<double, N>& values) {
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// A zero vector comes back unchanged instead of being divided by zero, so a degenerate axis does
// not turn into NaN.
Vector3d SafeUnit(const Vector3d& v) {
    const double length = Norm(v);
    return length > 0.0 ? v / length : v;
}

// The farthest point from `valid` towards `invalid` that still fits, by halving the interval: at most
// ten halvings, and none below a step of one voxel.
Vector3d Bisect(Vector3d valid, Vector3d invalid, const std::function<bool(const Vector3d&)>& fits) {
    // `valid` keeps passing the test and `invalid` keeps failing it, so the caller must have
    // tested both ends first. An interval 100 long shrinks through 50, 25, 12.5, 6.25, 3.125 and
    // 1.56 to 0.78 and ends after seven halvings; one 2000 long stops at the tenth with about 1.95
    // left.
    for (int count = 1; count < 11 && SquaredNorm(invalid - valid) > 1.0; ++count) {
        const Vector3d middle = 0.5 * (valid + invalid);
        if (fits(middle))
            valid = middle;
        else
            invalid = middle;
    }
    // This end has itself been tested, which the middle of the remaining interval has not.
    return valid;
}

} // namespace

CutPlanesOrientedManager::CutPlanesOrientedManager() {
    ResetPlanes();
}

CutPlanesOrientedManager::~CutPlanesOrientedManager() = default;

void CutPlanesOrientedManager::SetContextVolume(ContextVolume* context) {
    m_Context = context;
    if (context == nullptr)
        return;
    const ContextVolume::OrientedPositions& stored = context->orientedPositions;
    const Vector3d centre(stored.rotationPoint[0], stored.rotationPoint[1], stored.rotationPoint[2]);
    bool finite = IsFinite(centre);
    for (const std::array<double, 16>& matrix : stored.matrices)
        finite = finite && AllFinite(matrix);
    Vector3d displacement;
    // The stored centre is tried without clamping: outside the cube it is refused, not moved, and
    // the matrices that belong to it are then left out as well.
    if (finite && SetCentre(centre, false, displacement)) {
        for (int id = 0; id < 3; ++id)
            Visualization::Core::MatrixToPlane(m_Planes[id], stored.matrices[id].data());
    }
    // Comes after the planes, because without a stored box the new one is aligned to their
    // normals.
    RestoreCropBox();
}

void CutPlanesOrientedManager::Reset() {
    ResetPlanes();
    SaveToContext();
}

bool CutPlanesOrientedManager::StepPlane(int id, const Vector3d& direction) {
    // A direction perpendicular to the normal gives 0 and counts as forwards. The step is exactly
    // 1.0 or -1.0, the two values MovePlane compares with.
    return MovePlane(id, Dot(direction, GetPlaneNormal(id)) >= 0.0 ? 1.0 : -1.0);
}

bool CutPlanesOrientedManager::MovePlaneThrough(int id, const Vector3d& point) {
    const CutPlane& plane = PlaneAt(id);
    // The product is the signed distance from the plane to the point: with normal (0, 0, 1),
    // origin z 10 and point z 14 the plane moves by 4, whatever the point's x and y.
    return MovePlane(id, Dot(point - plane.GetOrigin(), plane.GetNormal()));
}

double CutPlanesOrientedManager::GetPlanePosition(int id) const {
    const CutPlane& plane = PlaneAt(id);
    // The origin is a corner of the plane, yet the way from there to the plane's middle is
    // perpendicular to the normal and adds nothing to the product.
    return Dot(plane.GetOrigin() - VolumeCentre(), plane.GetNormal());
}

void CutPlanesOrientedManager::GetPlaneRange(int, double& minimum, double& maximum) const {
    // An extent measuring 300 by 400 by 0 has the diagonal 500 and gives -250 to 250.
    maximum = Diagonal() * 0.5;
    minimum = -maximum;
}

bool CutPlanesOrientedManager::SetPlanePosition(int id, double position) {
    return MovePlane(id, position - GetPlanePosition(id));
}

Vector3d CutPlanesOrientedManager::GetPlaneNormal(int id) const {
    return PlaneAt(id).GetNormal();
}

bool CutPlanesOrientedManager::SetAxialPosition(std::int32_t) {
    return true;
}

std::int32_t CutPlanesOrientedManager::GetAxialPosition() const {
    return 0;
}

void CutPlanesOrientedManager::UpdatePlaneSizes() {
    const double side = Diagonal();
    for (CutPlane& plane : m_Planes)
        plane.SetSize(side, side);
}

bool CutPlanesOrientedManager::SaveToContext() {
    if (m_Context == nullptr)
        return false;
    ContextVolume::OrientedPositions& stored = m_Context->orientedPositions;
    stored.rotationPoint = {{m_Centre.x, m_Centre.y, m_Centre.z}};
    for (int id = 0; id < 3; ++id)
        Visualization::Core::PlaneToMatrix(m_Planes[id], stored.matrices[id].data());
    stored.active = 1;
    const std::array<Vector3d, 6> points = m_CropBox.GetPoints();
    // The six face points lie one after another, three numbers each, so face 4 fills values 12 to
    // 14. RestoreCropBox reads the same layout.
    for (int face = 0; face < 6; ++face) {
        for (int axis = 0; axis < 3; ++axis)
            m_Context->cropBox.values[3 * face + axis] = points[face][axis];
    }
    m_Context->cropBox.active = 1;
    return true;
}

void CutPlanesOrientedManager::SetCentre(const std::array<double, 3>& centre) {
    MoveAllThrough(Vector3d(centre[0], centre[1], centre[2]));
}

void CutPlanesOrientedManager::Rotate(double angle, const std::array<double, 3>& axis) {
    RotateAll(Vector3d(axis[0], axis[1], axis[2]), angle);
}

bool CutPlanesOrientedManager::GetViewPoint(int pipelineType, std::array<double, 3>& point) const {
    if (pipelineType != PipelineType::PL_O1 && pipelineType != PipelineType::PL_O2 &&
        pipelineType != PipelineType::PL_O3)
        return false;
    point = {{m_Centre.x, m_Centre.y, m_Centre.z}};
    return true;
}

Vector3d CutPlanesOrientedManager::GetCentre() const {
    return m_Centre;
}

CropBoxData& CutPlanesOrientedManager::GetCropBox() {
    return m_CropBox;
}

const CropBoxData& CutPlanesOrientedManager::GetCropBox() const {
    return m_CropBox;
}

void CutPlanesOrientedManager::GetState(Vector3d& centre, Matrices& matrices) const {
    centre = m_Centre;
    for (int id = 0; id < 3; ++id)
        Visualization::Core::PlaneToMatrix(m_Planes[id], matrices[id].data());
}

void CutPlanesOrientedManager::SetState(const Vector3d& centre, const Matrices& matrices) {
    bool finite = IsFinite(centre);
    for (const std::array<double, 16>& matrix : matrices)
        finite = finite && AllFinite(matrix);
    Vector3d displacement;
    // A refused state leaves the planes alone, but the crop box is still fitted to the normals
    // they have, and the result is saved.
    if (finite && SetCentre(centre, false, displacement)) {
        for (int id = 0; id < 3; ++id)
            Visualization::Core::MatrixToPlane(m_Planes[id], matrices[id].data());
    }
    FitCropBoxToPlanes();
    SaveToContext();
}

bool CutPlanesOrientedManager::MovePlane(int id, double delta) {
    CutPlane& plane = PlaneAt(id);
    const Vector3d normal = plane.GetNormal();
    Vector3d displacement;
    // The centre goes first, since it alone decides how far the move may go. While the planes are
    // perpendicular to one another, a shift along this normal lies within the other two, so they
    // still pass through the centre without being moved.
    if (!SetCentre(m_Centre + delta * normal, true, displacement))
        return false;
    // The planes' own steps keep a whole step along the stored normal.
    if (delta == 1.0)
        plane.MoveForward();
    else if (delta == -1.0)
        plane.MoveBackward();
    else
        plane.SetOrigin(plane.GetOrigin() + displacement);
    WritePlane(id);
    return true;
}

void CutPlanesOrientedManager::MoveAllThrough(const Vector3d& point) {
    // Three moves along the three normals add up to the way to the point: with normals along the
    // volume axes and the centre at (0, 0, 0), the point (3, 4, 5) is reached by steps of length
    // 3, 4 and 5. Each move is cut back to the cube by itself.
    for (int id = 0; id < 3; ++id)
        MovePlaneThrough(id, point);
    SaveToContext();
}

void CutPlanesOrientedManager::RotateAround(int id, double angle) {
    const Vector3d axis = PlaneAt(id).GetNormal();
    // The plane whose normal is the axis is left out: it would only spin within itself.
    for (int other = 0; other < 3; ++other) {
        if (other != id)
            Visualization::Core::RotatePlane(m_Planes[other], m_Centre, axis, angle);
    }
    m_CropBox.Rotate(angle, axis.x, axis.y, axis.z);
    SaveToContext();
    // Sent after the save, so a listener that reads the context finds the turned box there.
    CropBoxChanged.Emit(this);
}

void CutPlanesOrientedManager::RotateAll(const Vector3d& axis, double angle) {
    for (CutPlane& plane : m_Planes)
        Visualization::Core::RotatePlane(plane, m_Centre, axis, angle);
    m_CropBox.Rotate(angle, axis.x, axis.y, axis.z);
    SaveToContext();
    CropBoxChanged.Emit(this);
}

void CutPlanesOrientedManager::SetCropBox(const Vector3d& centre, const std::array<double, 3>& sizes) {
    const std::array<Vector3d, 3> axes = m_CropBox.GetAxes();
    std::vector<Vector3d> points;
    // The points go in as the lower and then the upper face of each axis. Along one axis, centre
    // 10 and size 4 give the face points 8 and 12.
    for (int axis = 0; axis < 3; ++axis) {
        points.push_back(centre - (sizes[axis] * 0.5) * axes[axis]);
        points.push_back(centre + (sizes[axis] * 0.5) * axes[axis]);
    }
    m_CropBox.SetPoints(points);
    SaveToContext();
    CropBoxChanged.Emit(this);
}

void CutPlanesOrientedManager::MoveCropBox(const Vector3d& point, const Vector3d& offset) {
    const std::array<double, 3> sizes = m_CropBox.GetSizes();
    const std::array<Vector3d, 3> axes = m_CropBox.GetAxes();
    // Builds the box as it would be with its centre moved, its axes and sizes kept, without
    // touching m_CropBox.
    const auto fits = [&](const Vector3d& centre) {
        OrientedBox box;
        box.centre = centre;
        for (int axis = 0; axis < 3; ++axis) {
            box.axes[axis] = SafeUnit(axes[axis]);
            box.halfSizes[axis] = sizes[axis] * 0.5;
        }
        return FitsCube(box);
    };
    const Vector3d current = m_CropBox.GetCenter();
    Vector3d target = point + offset;
    if (!fits(target)) {
        // Bisect needs a starting point that passes. If even the present box misses the cube there
        // is none, and nothing is changed, saved or signalled.
        if (!fits(current))
            return;
        target = Bisect(current, target, fits);
    }
    const Vector3d move = target - current;
    m_CropBox.Translate(move.x, move.y, move.z);
    SaveToContext();
    CropBoxChanged.Emit(this);
}

bool CutPlanesOrientedManager::MoveCropBoxFace(int face, const Vector3d& point) {
    if (face < 0 || face > 5)
        return false;
    const Vector3d normal = m_CropBox.GetNormal(face);
    const Vector3d facePoint = m_CropBox.GetPoints()[face];
    double firstSize = 0.0, secondSize = 0.0;
    Vector3d firstAxis, secondAxis;
    m_CropBox.GetFaceSizes(face, firstSize, secondSize);
    m_CropBox.GetFaceAxes(face, firstAxis, secondAxis);
    const auto fits = [&](const Vector3d& centre) {
        OrientedBox box;
        box.centre = centre;
        box.axes = {{SafeUnit(firstAxis), SafeUnit(secondAxis), SafeUnit(normal)}};
        // The face is tested as a plate 0.02 thick. The sizes follow the order of the axes above:
        // the face's two sides, then its normal.
        box.halfSizes = {{firstSize * 0.5, secondSize * 0.5, 0.01}};
        return FitsCube(box);
    };
    // The part of the way that runs along the face is dropped, so the face moves along its normal
    // only.
    Vector3d target = facePoint + Dot(point - facePoint, normal) * normal;
    if (!fits(target)) {
        if (!fits(facePoint))
            return false;
        target = Bisect(facePoint, target, fits);
    }
    const bool moved = m_CropBox.MoveFace(target, face);
    SaveToContext();
    CropBoxChanged.Emit(this);
    return moved;
}

void CutPlanesOrientedManager::FitCropBoxToPlanes() {
    const Vector3d centre = m_CropBox.GetCenter();
    const std::array<double, 3> sizes = m_CropBox.GetSizes();
    const std::array<Vector3d, 3> normals = Normals();
    std::vector<Vector3d> points;
    // Keeps the order of lower and upper face per axis that SetCropBox uses, with the plane
    // normals in place of the box's own axes.
    for (int axis = 0; axis < 3; ++axis) {
        points.push_back(centre - (sizes[axis] * 0.5) * normals[axis]);
        points.push_back(centre + (sizes[axis] * 0.5) * normals[axis]);
    }
    m_CropBox.SetPoints(points);
    CropBoxChanged.Emit(this);
}

void CutPlanesOrientedManager::ResetPlanes() {
    Vector3d displacement;
    // The volume's centre is the middle of the cube it is tested against, so it is accepted
    // without clamping.
    SetCentre(VolumeCentre(), false, displacement);
    // The axes must be reset before the origins and the crop box, which are both computed from
    // them.
    ResetAxes();
    UpdatePlaneSizes();
    const double half = Diagonal() * 0.5;
    for (CutPlane& plane : m_Planes)
        plane.SetOrigin(m_Centre - half * plane.GetAxis1() - half * plane.GetAxis2());
    ApplyColors();
    m_CropBox.Initialise(m_Extent, Normals());
    CropBoxChanged.Emit(this);
}

// Accepts a point inside the cube, bounds included. Otherwise, with `clamp`, it follows the ray
// from the present centre to the point and takes the place where that ray meets the cube. `result`
// is written only when the answer is true.
bool CutPlanesOrientedManager::ValidateCentre(const Vector3d& point, bool clamp, Vector3d& result) const {
    const Vector3d centre = VolumeCentre();
    const double half = Diagonal() * 0.5;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis)
        inside = inside && point[axis] >= centre[axis] - half && point[axis] <= centre[axis] + half;
    if (inside) {
        result = point;
        return true;
    }
    if (!clamp)
        return false;
    const Vector3d direction = point - m_Centre;
    const Vector3d corner(half, half, half);
    double entry = 0.0, exit = 0.0;
    if (!Visualization::IntersectRayBox(m_Centre, direction, centre - corner, centre + corner, entry, exit))
        return false;
    // `t` is a fraction of the way to the point. From a centre inside the cube the entry lies
    // behind, so the exit counts: from 0 towards 500 with a half edge of 250, entry is -0.5, exit
    // 0.5 and the result 250. From outside, the entry ahead is taken.
    const double t = entry >= 0.0 && !std::isnan(entry) ? entry : exit;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(t > 0.0))
        return false;
    result = m_Centre + t * direction;
    return true;
}

bool CutPlanesOrientedManager::SetCentre(const Vector3d& point, bool clamp, Vector3d& displacement) {
    Vector3d result;
    if (!ValidateCentre(point, clamp, result))
        return false;
    // Taken before m_Centre is overwritten; after clamping it can be shorter than the caller's
    // step.
    displacement = result - m_Centre;
    m_Centre = result;
    return true;
}

Vector3d CutPlanesOrientedManager::VolumeCentre() const {
    // The conversion to double comes before the sum, which avoids integer overflow and keeps
    // halves: 0 to 511 gives 255.5.
    return {(double(m_Extent[0]) + m_Extent[1]) * 0.5, (double(m_Extent[2]) + m_Extent[3]) * 0.5,
            (double(m_Extent[4]) + m_Extent[5]) * 0.5};
}

double CutPlanesOrientedManager::Diagonal() const {
    const double x = double(m_Extent[1]) - m_Extent[0];
    const double y = double(m_Extent[3]) - m_Extent[2];
    const double z = double(m_Extent[5]) - m_Extent[4];
    return std::sqrt(x * x + y * y + z * z);
}

OrientedBox CutPlanesOrientedManager::Cube() const {
    OrientedBox cube;
    cube.centre = VolumeCentre();
    cube.axes = {{Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0), Vector3d(0.0, 0.0, 1.0)}};
    const double half = Diagonal() * 0.5;
    cube.halfSizes = {{half, half, half}};
    return cube;
}

bool CutPlanesOrientedManager::FitsCube(const OrientedBox& box) const {
    // Overlap is enough: a box that reaches out of the cube still passes, one wholly outside does
    // not.
    return Visualization::Core::OrientedBoxesOverlap(box, Cube());
}

void CutPlanesOrientedManager::RestoreCropBox() {
    if (m_Context != nullptr && m_Context->cropBox.active != 0) {
        const std::array<double, 18>& values = m_Context->cropBox.values;
        std::vector<Vector3d> points;
        for (int face = 0; face < 6; ++face)
            points.emplace_back(values[3 * face], values[3 * face + 1], values[3 * face + 2]);
        m_CropBox.SetPoints(points);
        // A box that is no longer rectangular (or holds no numbers) is not shown: everything resets.
        if (!m_CropBox.IsRectangular())
            ResetPlanes();
    } else {
        // No stored box: the extent's box is built along the normals the planes have now.
        m_CropBox.Initialise(m_Extent, Normals());
    }
    CropBoxChanged.Emit(this);
}

std::array<Vector3d, 3> CutPlanesOrientedManager::Normals() const {
    return {{m_Planes[0].GetNormal(), m_Planes[1].GetNormal(), m_Planes[2].GetNormal()}};
}

void CutPlanesOrientedManager::WritePlane(int id) {
    if (m_Context == nullptr)
        return;
    ContextVolume::OrientedPositions& stored = m_Context->orientedPositions;
    // The centre is written with the plane, since a move changes both; the other matrices and the
    // crop box stay as stored.
    stored.rotationPoint = {{m_Centre.x, m_Centre.y, m_Centre.z}};
    Visualization::Core::PlaneToMatrix(m_Planes[id], stored.matrices[id].data());
}

void CutPlanesOrientedManager::EmitPlaneChanged(int id, bool) {
    // The plane's own signal goes first, then the general one; an unknown id raises neither.
    switch (id) {
    case 0:
        PlaneO1Changed.Emit(this);
        break;
    case 1:
        PlaneO2Changed.Emit(this);
        break;
    case 2:
        PlaneO3Changed.Emit(this);
        break;
    default:
        return;
    }
    Changed.Emit(this);
}
