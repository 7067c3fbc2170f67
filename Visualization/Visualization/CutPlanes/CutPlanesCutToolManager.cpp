/*
 * Keeps one horizontal plane inside a vertical span and turns its movements into the manager's
 * signals. Position and bound setters all lead to ClampToRange or to the derived class's
 * ApplyRange, so this code stores no span of its own. Signals of m_AxialPlane return through two
 * private handlers, which lets a plane moved directly through GetAxialPlane be announced just like
 * one moved by SetAxialPosition.
 */
#include "Visualization/CutPlanes/CutPlanesCutToolManager.h"

#include "Visualization/Context/VisualizationServices.h"

using Visualization::Core::CutPlane;

CutPlanesCutToolManager::CutPlanesCutToolManager(int toolKind) : m_ToolKind(toolKind) {
    m_AxialPlane.OriginChanged.Connect(this, &CutPlanesCutToolManager::OnAxialOriginChanged);
    m_AxialPlane.AxesChanged.Connect(this, &CutPlanesCutToolManager::OnAxialShapeChanged);
    m_AxialPlane.SizeChanged.Connect(this, &CutPlanesCutToolManager::OnAxialShapeChanged);
}

CutPlanesCutToolManager::~CutPlanesCutToolManager() {
    // m_AxialPlane outlives this destructor body, so the handlers are detached while the manager's
    // signals still exist.
    m_AxialPlane.OriginChanged.Disconnect(this, &CutPlanesCutToolManager::OnAxialOriginChanged);
    m_AxialPlane.AxesChanged.Disconnect(this, &CutPlanesCutToolManager::OnAxialShapeChanged);
    m_AxialPlane.SizeChanged.Disconnect(this, &CutPlanesCutToolManager::OnAxialShapeChanged);
}

bool CutPlanesCutToolManager::GetDefaultRange(double& lower, double& upper) const {
    return ComputeDefaultRange(m_ToolKind, lower, upper);
}

void CutPlanesCutToolManager::UpdateColors() {}

bool CutPlanesCutToolManager::SetAxialPosition(std::int32_t position) {
    // The clamp uses the span of this moment, so a new span must be in place before the position
    // is set.
    m_AxialPlane.SetOrigin(Vector3d(m_Extent[0], m_Extent[2], ClampToRange(position)));
    return true;
}

std::int32_t CutPlanesCutToolManager::GetAxialPosition() const {
    return SnapToInt(m_AxialPlane.GetOrigin().z);
}

bool CutPlanesCutToolManager::SetRangeMin(double value) {
    // The other bound is read at call time: moving both bounds in two calls passes through an
    // intermediate span, which ApplyRange may refuse.
    return ApplyRange(value, GetRangeMax());
}

bool CutPlanesCutToolManager::SetRangeMax(double value) {
    return ApplyRange(GetRangeMin(), value);
}

VisuSignal<std::int32_t>* CutPlanesCutToolManager::GetPositionChanged() {
    return &AxialPositionChanged;
}

double CutPlanesCutToolManager::GetScoutValue() const {
    return m_ReferenceHeight;
}

void CutPlanesCutToolManager::SetToolMode(int mode, int variant) {
    SetEditMode(mode, variant);
}

CutPlane& CutPlanesCutToolManager::GetAxialPlane() {
    return m_AxialPlane;
}

int CutPlanesCutToolManager::GetToolKind() const {
    return m_ToolKind;
}

int CutPlanesCutToolManager::GetEditMode() const {
    return m_EditMode;
}

void CutPlanesCutToolManager::SetCutToolObjects(CutToolObjects* objects) {
    m_Objects = objects;
}

CutToolObjects* CutPlanesCutToolManager::GetCutToolObjects() const {
    return m_Objects != nullptr ? m_Objects : Visualization::Services::CutTools().Peek();
}

void CutPlanesCutToolManager::ResetAxialPlaneShape() {
    m_AxialPlane.SetAxes(Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0), Vector3d(0.0, 0.0, 1.0));
    // Converted to double before subtracting, since the difference of two extreme 32-bit bounds
    // could overflow. Bounds 0 and 511 give a size of 511.
    m_AxialPlane.SetSize(double(m_Extent[1]) - m_Extent[0], double(m_Extent[3]) - m_Extent[2]);
}

std::int32_t CutPlanesCutToolManager::AnnouncedAxialPosition() const {
    return GetAxialPosition();
}

void CutPlanesCutToolManager::OnAxialOriginChanged() {
    // The slice goes out before the general signals, and through a virtual call, so a derived
    // manager can announce another slice than the plane's own.
    AxialPositionChanged.Emit(this, AnnouncedAxialPosition());
    AxialPlaneChanged.Emit(this);
    Changed.Emit(this);
}

void CutPlanesCutToolManager::OnAxialShapeChanged() {
    AxialPlaneChanged.Emit(this);
    Changed.Emit(this);
}
