/*
 * Keeps three axis-aligned planes at whole voxel positions inside the extent. Absolute positions
 * pass through SetPosition, which clamps them, sets the plane's origin and records all three in
 * the context. Single steps go through Step, which refuses to leave the extent and does not
 * record, so StepPlane does that itself. The plane origins are the only store of the positions:
 * GetPosition reads them back by rounding.
 */
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"

#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Documents/ContextVolume.h"

#include <algorithm>
#include <cmath>

using Visualization::Core::CutPlane;

CutPlanesOrthoManager::CutPlanesOrthoManager() {
    ResetPlanes();
}

CutPlanesOrthoManager::~CutPlanesOrthoManager() = default;

void CutPlanesOrthoManager::SetContextVolume(ContextVolume* context) {
    m_Context = context;
    // Positions never stored are not applied: applying them would mark them stored, and the volume's
    // set-up, which centres the planes of a context without positions, would take them as saved.
    if (context != nullptr && context->orthoPositions.active != 0)
        SetPositions(context->orthoPositions.x, context->orthoPositions.y, context->orthoPositions.z);
}

void CutPlanesOrthoManager::Reset() {
    ResetPlanes();
}

bool CutPlanesOrthoManager::StepPlane(int id, const Vector3d& direction) {
    // The direction is compared with the stored normal, not with the axis: for plane 1, whose
    // normal points towards -Y, the direction (0, 1, 0) gives a negative product, so the plane
    // steps backwards and its Y position rises.
    if (!(Dot(direction, GetPlaneNormal(id)) >= 0.0 ? StepForward(id) : StepBackward(id)))
        return false;
    // The user's step (the wheel over a view) is a slice chosen as any other: stored with the context,
    // or the slice left is not the one the analysis opens on.
    RecordPositions();
    return true;
}

bool CutPlanesOrthoManager::MovePlaneThrough(int id, const Vector3d& point) {
    const CutPlane& plane = PlaneAt(id);
    const Vector3d normal = plane.GetNormal();
    // The normal enters twice, so its sign cancels out: with normal (0, -1, 0), origin y 10 and
    // point y 14 the product is -4, and -4 times -1 moves the candidate to 14.
    const Vector3d candidate = plane.GetOrigin() + Dot(point - plane.GetOrigin(), normal) * normal;
    // Clamped before rounding, so the conversion to an integer gets a value within the extent.
    return SetPosition(id, SnapToInt(ClampedCorner(id, candidate[id])[id]));
}

double CutPlanesOrthoManager::GetPlanePosition(int id) const {
    return GetPosition(id);
}

void CutPlanesOrthoManager::GetPlaneRange(int id, double& minimum, double& maximum) const {
    if (!IsPlaneId(id)) {
        minimum = maximum = 0.0;
        return;
    }
    minimum = m_Extent[2 * id];
    maximum = m_Extent[2 * id + 1];
}

bool CutPlanesOrthoManager::SetPlanePosition(int id, double position) {
    return SetPosition(id, SnapToInt(position));
}

Vector3d CutPlanesOrthoManager::GetPlaneNormal(int id) const {
    return PlaneAt(id).GetAxis3();
}

bool CutPlanesOrthoManager::SetAxialPosition(std::int32_t position) {
    return SetPosition(2, position);
}

std::int32_t CutPlanesOrthoManager::GetAxialPosition() const {
    return GetPosition(2);
}

void CutPlanesOrthoManager::UpdatePlaneSizes() {
    // Sizes are the distance between the outer voxel indices: an extent of 0 to 511 gives 511.
    const double x = m_Extent[1] - m_Extent[0];
    const double y = m_Extent[3] - m_Extent[2];
    const double z = m_Extent[5] - m_Extent[4];
    m_Planes[0].SetSize(y, z);
    m_Planes[1].SetSize(x, z);
    m_Planes[2].SetSize(x, y);
}

void CutPlanesOrthoManager::SetPlanePositions(std::int32_t x, std::int32_t y, std::int32_t z) {
    SetPositions(x, y, z);
}

bool CutPlanesOrthoManager::GetViewPoint(int pipelineType, std::array<double, 3>& point) const {
    if (pipelineType != PipelineType::PL_X && pipelineType != PipelineType::PL_Y &&
        pipelineType != PipelineType::PL_Z)
        return false;
    const std::array<std::int32_t, 3> positions = GetPositions();
    point = {{double(positions[0]), double(positions[1]), double(positions[2])}};
    return true;
}

std::int32_t CutPlanesOrthoManager::GetPosition(int id) const {
    // Only the coordinate along the plane's own axis counts; the other two hold the extent's lower
    // corner.
    return SnapToInt(PlaneAt(id).GetOrigin()[id]);
}

std::array<std::int32_t, 3> CutPlanesOrthoManager::GetPositions() const {
    return {{GetPosition(0), GetPosition(1), GetPosition(2)}};
}

bool CutPlanesOrthoManager::SetPosition(int id, std::int32_t value) {
    CutPlane& plane = PlaneAt(id);
    // The whole origin is replaced: with an extent of 0 to 99 on each axis, plane 2 set to 120
    // lands at (0, 0, 99).
    plane.SetOrigin(ClampedCorner(id, value));
    RecordPositions();
    return true;
}

void CutPlanesOrthoManager::RecordPositions() {
    if (m_Context == nullptr)
        return;
    const std::array<std::int32_t, 3> positions = GetPositions();
    m_Context->orthoPositions.x = positions[0];
    m_Context->orthoPositions.y = positions[1];
    m_Context->orthoPositions.z = positions[2];
    m_Context->orthoPositions.active = 1;
    m_Context->axialPositionActive = 1;
}

bool CutPlanesOrthoManager::SetPositions(std::int32_t x, std::int32_t y, std::int32_t z) {
    // Three separate statements, because chained calls would stop at the first false. The values
    // must arrive as copies: the first call already records all three present positions,
    // overwriting the y and z that SetContextVolume read from the context.
    const bool first = SetPosition(0, x);
    const bool second = SetPosition(1, y);
    const bool third = SetPosition(2, z);
    return first && second && third;
}

bool CutPlanesOrthoManager::CentrePositions() {
    // Integer division truncates towards zero, as the saved positions expect.
    return SetPositions((m_Extent[0] + m_Extent[1]) / 2, (m_Extent[2] + m_Extent[3]) / 2,
                        (m_Extent[4] + m_Extent[5]) / 2);
}

bool CutPlanesOrthoManager::StepForward(int id) {
    return Step(id, true);
}

bool CutPlanesOrthoManager::StepBackward(int id) {
    return Step(id, false);
}

void CutPlanesOrthoManager::ResetPlanes() {
    CentrePositions();
    ResetAxes();
    UpdatePlaneSizes();
    ApplyColors();
}

void CutPlanesOrthoManager::EmitPlaneChanged(int id, bool originMoved) {
    switch (id) {
    case 0:
        PlaneXChanged.Emit(this);
        break;
    case 1:
        PlaneYChanged.Emit(this);
        break;
    case 2:
        // The axial signal carries a position, so it is left out when the origin has not moved,
        // and it precedes the plane's own signal.
        if (originMoved)
            AxialPositionChanged.Emit(this, GetPosition(2));
        PlaneZChanged.Emit(this);
        break;
    default:
        return;
    }
    Changed.Emit(this);
}

bool CutPlanesOrthoManager::Step(int id, bool forwards) {
    const Vector3d normal = GetPlaneNormal(id);
    const double position = GetPosition(id);
    // The stored normal gives the sign: plane 1 at position 0 stepped forwards leads to -1, which
    // is refused in an extent starting at 0.
    const double candidate = Snap(forwards ? position + normal[id] : position - normal[id]);
    // The other two coordinates sit on their lower bounds and pass the test below, so the
    // candidate decides it.
    Vector3d corner(m_Extent[0], m_Extent[2], m_Extent[4]);
    corner[id] = candidate;
    for (int axis = 0; axis < 3; ++axis) {
        if (corner[axis] < m_Extent[2 * axis] || corner[axis] > m_Extent[2 * axis + 1])
            return false;
    }
    if (forwards)
        m_Planes[id].MoveForward();
    else
        m_Planes[id].MoveBackward();
    return true;
}

// Needs an extent whose lower bounds do not exceed the upper ones, as std::clamp requires.
Vector3d CutPlanesOrthoManager::ClampedCorner(int id, double value) const {
    Vector3d corner(m_Extent[0], m_Extent[2], m_Extent[4]);
    corner[id] = value;
    for (int axis = 0; axis < 3; ++axis)
        corner[axis] = std::clamp(corner[axis], double(m_Extent[2 * axis]), double(m_Extent[2 * axis + 1]));
    return corner;
}
