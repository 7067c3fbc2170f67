/*
 * Keeps three planes wired to one pair of handlers. A plane's signal reaches a handler here, IdOf
 * turns the sender's address into an id, and the subclass's EmitPlaneChanged gets that id with a
 * flag telling a move from a turn or resize. The constructor only connects the signals; axes and
 * colours are set when ResetAxes and ApplyColors are called. Ids 0 to 2 index the planes, the
 * default axes and the colour items alike.
 */
#include "Visualization/CutPlanes/CutPlanesThreePlanesManager.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "Visualization/CutPlanes/PlaneColors.h"

using Visualization::Core::CutPlane;

namespace {

// In each row the normal equals axis1 x axis2; for row 1, (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
struct DefaultAxes {
    Vector3d axis1;
    Vector3d axis2;
    Vector3d normal;
};

// The coronal plane's axes are not right-handed: its stored normal points towards -Y.
const DefaultAxes Axes[3] = {
    {{0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
    {{1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, -1.0, 0.0}},
    {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
};

} // namespace

CutPlanesThreePlanesManager::CutPlanesThreePlanesManager() {
    for (CutPlane& plane : m_Planes) {
        plane.OriginChanged.Connect(this, &CutPlanesThreePlanesManager::OnPlaneOriginChanged);
        plane.AxesChanged.Connect(this, &CutPlanesThreePlanesManager::OnPlaneShapeChanged);
        plane.SizeChanged.Connect(this, &CutPlanesThreePlanesManager::OnPlaneShapeChanged);
    }
}

// Runs before m_Planes is destroyed, so the signals still exist to disconnect from; each Connect
// in the constructor has its match here.
CutPlanesThreePlanesManager::~CutPlanesThreePlanesManager() {
    for (CutPlane& plane : m_Planes) {
        plane.OriginChanged.Disconnect(this, &CutPlanesThreePlanesManager::OnPlaneOriginChanged);
        plane.AxesChanged.Disconnect(this, &CutPlanesThreePlanesManager::OnPlaneShapeChanged);
        plane.SizeChanged.Disconnect(this, &CutPlanesThreePlanesManager::OnPlaneShapeChanged);
    }
}

void CutPlanesThreePlanesManager::UpdateColors() {
    ApplyColors();
}

CutPlane* CutPlanesThreePlanesManager::GetPlane(int id) {
    return IsPlaneId(id) ? &m_Planes[id] : nullptr;
}

// A negative index steps backwards: from position 10 with spacing 0.5, index -2 gives 9.
double CutPlanesThreePlanesManager::GetPlanePositionAt(int id, double spacing, int index) const {
    return GetPlanePosition(id) + index * spacing;
}

void CutPlanesThreePlanesManager::ApplyColors() {
    static const VisuPreferencesColor::Item items[3] = {
        VisuPreferencesColor::PlaneX, VisuPreferencesColor::PlaneY, VisuPreferencesColor::PlaneZ};
    for (int id = 0; id < 3; ++id)
        Visualization::FollowPreferredColor(m_Planes[id], items[id]);
}

void CutPlanesThreePlanesManager::ResetAxes() {
    for (int id = 0; id < 3; ++id)
        m_Planes[id].SetAxes(Axes[id].axis1, Axes[id].axis2, Axes[id].normal);
}

// Checks the id first because std::array's operator[] does not; GetPlane answers null for the same
// ids instead.
const CutPlane& CutPlanesThreePlanesManager::PlaneAt(int id) const {
    if (!IsPlaneId(id))
        throw Visualization::CustomException("invalid plane ID");
    return m_Planes[id];
}

CutPlane& CutPlanesThreePlanesManager::PlaneAt(int id) {
    if (!IsPlaneId(id))
        throw Visualization::CustomException("invalid plane ID");
    return m_Planes[id];
}

bool CutPlanesThreePlanesManager::IsPlaneId(int id) {
    return id >= 0 && id < 3;
}

void CutPlanesThreePlanesManager::OnPlaneOriginChanged() {
    EmitPlaneChanged(IdOf(GetSender()), true);
}

void CutPlanesThreePlanesManager::OnPlaneShapeChanged() {
    EmitPlaneChanged(IdOf(GetSender()), false);
}

// Compares addresses within m_Planes, so a copy of a plane is not recognised and a null sender
// gives -1.
int CutPlanesThreePlanesManager::IdOf(const VisuObject* plane) const {
    for (int id = 0; id < 3; ++id) {
        if (plane == &m_Planes[id])
            return id;
    }
    return -1;
}
