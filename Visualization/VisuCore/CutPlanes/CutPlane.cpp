/*
 * Holds a plane's placement, size and colour and tells listeners about each write. A setter stores
 * first and emits afterwards, the specific signal before the general Changed, so a handler reads
 * the new value. The shorter setters and Copy go through the full ones and signal the same way.
 * The centre is not stored but worked out from origin, axes and size.
 */
#include "VisuCore/CutPlanes/CutPlane.h"

namespace Visualization::Core {

CutPlane::CutPlane() = default;

CutPlane::~CutPlane() = default;

Vector3d CutPlane::GetOrigin() const {
    return m_Origin;
}

Vector3d CutPlane::GetAxis1() const {
    return m_Axis1;
}

Vector3d CutPlane::GetAxis2() const {
    return m_Axis2;
}

Vector3d CutPlane::GetAxis3() const {
    return m_Axis3;
}

void CutPlane::GetAxes(Vector3d& axis1, Vector3d& axis2, Vector3d& axis3) const {
    axis1 = m_Axis1;
    axis2 = m_Axis2;
    axis3 = m_Axis3;
}

double CutPlane::GetWidth() const {
    return m_Width;
}

double CutPlane::GetHeight() const {
    return m_Height;
}

void CutPlane::GetSize(double& width, double& height) const {
    width = m_Width;
    height = m_Height;
}

double CutPlane::GetAspectRatio() const {
    return m_Height > 0.0 ? m_Width / m_Height : 0.0;
}

Entities::Color CutPlane::GetColor() const {
    return m_Color;
}

Vector3d CutPlane::GetNormal() const {
    return Cross(m_Axis1, m_Axis2);
}

Vector3d CutPlane::HalfDiagonal() const {
    // Normalising lets the size alone set the extent: axes (2, 0, 0) and (0, 3, 0) with size 10 by
    // 4 give (5, 2, 0).
    return 0.5 * (m_Width * Normalized(m_Axis1) + m_Height * Normalized(m_Axis2));
}

Vector3d CutPlane::GetCenter() const {
    return m_Origin + HalfDiagonal();
}

void CutPlane::SetOrigin(const Vector3d& origin) {
    m_Origin = origin;
    EmitOriginChanged(OriginSet);
    EmitChanged();
}

void CutPlane::SetCenter(const Vector3d& center) {
    // Uses the present axes and size, so set those first; a later SetSize keeps the corner and
    // shifts the centre. A zero axis throws before the origin changes.
    m_Origin = center - HalfDiagonal();
    EmitOriginChanged(OriginSet);
    EmitChanged();
}

void CutPlane::MoveForward() {
    // The step is axis 3 at its full length: (0, 0, 0.5) takes z from 10 to 10.5.
    m_Origin += m_Axis3;
    EmitOriginChanged(OriginMovedForward);
    EmitChanged();
}

void CutPlane::MoveBackward() {
    m_Origin -= m_Axis3;
    EmitOriginChanged(OriginMovedBackward);
    EmitChanged();
}

void CutPlane::SetAxes(const Vector3d& axis1, const Vector3d& axis2, const Vector3d& axis3) {
    m_Axis1 = axis1;
    m_Axis2 = axis2;
    m_Axis3 = axis3;
    EmitAxesChanged();
    EmitChanged();
}

void CutPlane::SetAxes(const Vector3d& axis1, const Vector3d& axis2) {
    // The product's length becomes the step: (2, 0, 0) and (0, 3, 0) step by 6, parallel axes not
    // at all.
    SetAxes(axis1, axis2, Cross(axis1, axis2));
}

void CutPlane::SetSize(double width, double height) {
    m_Width = width;
    m_Height = height;
    EmitSizeChanged();
    EmitChanged();
}

void CutPlane::SetWidth(double width) {
    SetSize(width, m_Height);
}

void CutPlane::SetHeight(double height) {
    SetSize(m_Width, height);
}

void CutPlane::SetColor(const Entities::Color& color) {
    m_Color = color;
    EmitColorChanged();
}

void CutPlane::Copy(const CutPlane& other) {
    if (&other == this)
        return;
    // Handlers run between these steps and can see old and new values mixed; the Changed from
    // SetSize, the last of three, finds everything copied.
    SetOrigin(other.m_Origin);
    SetAxes(other.m_Axis1, other.m_Axis2, other.m_Axis3);
    SetColor(other.m_Color);
    SetSize(other.m_Width, other.m_Height);
}

void CutPlane::EmitChanged() {
    Changed.Emit(this);
}

void CutPlane::EmitOriginChanged(int change) {
    OriginChanged.Emit(this, change);
}

void CutPlane::EmitAxesChanged() {
    AxesChanged.Emit(this);
}

void CutPlane::EmitSizeChanged() {
    SizeChanged.Emit(this);
}

void CutPlane::EmitColorChanged() {
    ColorChanged.Emit(this, m_Color);
}

} // namespace Visualization::Core
