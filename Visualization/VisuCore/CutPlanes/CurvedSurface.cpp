/*
 * Keeps a base curve and the parallel curve derived from it, and reports changes to listeners.
 * Curve changes run through SetOffset, which rebuilds the derived curve, so OffsetChanged goes out
 * before CurveChanged. The index functions relate samples of the two curves, whose counts can
 * differ. The flattening transform is a snapshot of the offset curve and elevation and does not
 * follow later changes.
 */
#include "VisuCore/CutPlanes/CurvedSurface.h"

#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>

namespace Visualization::Core {

namespace {

// Without samples the upper bound is -1 and the outer max turns it into 0, an index no sample has.
int Clamp(int index, const CurvedCut& curve) {
    return std::max(0, std::min(index, curve.GetNumberOfSamples() - 1));
}

// The index of `to` at the proportion of `from` that `index` marks.
int MapIndex(int index, const CurvedCut& from, const CurvedCut& to) {
    const int fromSamples = from.GetNumberOfSamples();
    const int toSamples = to.GetNumberOfSamples();
    if (fromSamples < 2 || toSamples < 1)
        return 0;
    // Counting intervals maps the last index to the last; a single source sample would divide by
    // zero. From 101 samples to 51, index 25 gives 0.25, then 12.5, and rounds up to 13.
    const double proportion = static_cast<double>(Clamp(index, from)) / (fromSamples - 1);
    return static_cast<int>(std::floor((toSamples - 1) * proportion + 0.5));
}

} // namespace

CurvedSurface::CurvedSurface() = default;

CurvedSurface::~CurvedSurface() = default;

bool CurvedSurface::IsValid() const {
    return m_BaseCurve.GetNumberOfPoints() > 1;
}

bool CurvedSurface::IsLeftToRight() const {
    if (!IsValid())
        return true;
    return m_BaseCurve.GetPoint(m_BaseCurve.GetNumberOfPoints() - 1).x > m_BaseCurve.GetPoint(0).x;
}

CurvedCut CurvedSurface::GetCurvedCut() const {
    return m_BaseCurve;
}

const CurvedCut& CurvedSurface::GetBaseCurve() const {
    return m_BaseCurve;
}

const CurvedCut& CurvedSurface::GetOffsetCurve() const {
    return m_OffsetCurve;
}

double CurvedSurface::GetOffset() const {
    return m_Offset;
}

double CurvedSurface::GetElevation() const {
    return m_Elevation;
}

int CurvedSurface::GetExtent() const {
    return m_Extent;
}

Entities::Color CurvedSurface::GetColor() const {
    return m_Color;
}

Vector3d CurvedSurface::GetPoint3D(int index) const {
    return Vector3d(m_OffsetCurve.GetSample(index), m_Elevation);
}

Vector3d CurvedSurface::GetBasePoint3D(int index) const {
    return Vector3d(m_BaseCurve.GetSample(index), m_Elevation);
}

void CurvedSurface::SetCurvedCut(const CurvedCut& curve) {
    // The clone cuts the tie to the caller's handle. Both members share it only until SetOffset
    // gives the offset curve its own body.
    const CurvedCut copy = curve.Clone();
    m_OffsetCurve = copy;
    m_BaseCurve = copy;
    SetOffset(m_Offset);
    EmitCurveChanged();
}

void CurvedSurface::SetOffset(double offset) {
    // Starting from the base keeps offsets from adding up: 3 and then 5 leaves the curve 5 away,
    // not 8. Without the clone, the in-place shift would move the base curve too.
    m_OffsetCurve = m_BaseCurve.Clone();
    m_Offset = offset;
    m_OffsetCurve.Offset(offset);
    EmitOffsetChanged();
}

void CurvedSurface::SetOffsetFromPoint(double x, double y) {
    const CurvedCut curve = m_BaseCurve;
    const Vector2d point(x, y);
    double fraction = 0.0;
    const int index = curve.ProjectPoint(point, fraction);
    const double position = index + fraction;
    const Vector2d onCurve = curve.GetPointAt(position);
    const Vector2d normal = curve.GetNormalAt(position);
    // For a curve running along +x at y = 0 the normal is (0, -1), so the point (10, -4) gives
    // offset 4 and (10, 4) gives -4.
    const double sign = Dot(point - onCurve, normal) >= 0.0 ? 1.0 : -1.0;
    SetOffset(sign * Norm(point - onCurve));
}

void CurvedSurface::SetElevation(double elevation) {
    m_Elevation = elevation;
    EmitElevationChanged();
}

void CurvedSurface::SetExtent(int extent) {
    if (extent == m_Extent)
        return;
    m_Extent = extent;
    EmitExtentChanged();
}

void CurvedSurface::SetColor(const Entities::Color& color) {
    if (color == m_Color)
        return;
    m_Color = color;
    EmitColorChanged();
}

void CurvedSurface::Translate(const Vector3d& v) {
    std::vector<Vector2d> points = m_BaseCurve.GetPoints();
    for (Vector2d& point : points)
        point += Vector2d(v.x, v.y);
    // One call resamples once for all points. It writes into the shared body, so handles from
    // GetCurvedCut move too.
    m_BaseCurve.SetPoints(points);
    // OffsetChanged fires here with the old elevation; CurveChanged comes once both are in place,
    // and ElevationChanged is not emitted.
    SetOffset(m_Offset);
    m_Elevation += v.z;
    EmitCurveChanged();
}

void CurvedSurface::Copy(const CurvedSurface& other) {
    if (&other == this)
        return;
    // This rebuilds at the present offset and the next call applies the other's, so OffsetChanged
    // fires twice.
    SetCurvedCut(other.m_BaseCurve);
    SetOffset(other.m_Offset);
    SetColor(other.m_Color);
    SetExtent(other.m_Extent);
    SetElevation(other.m_Elevation);
}

void CurvedSurface::Reset() {
    const CurvedSurface empty;
    Copy(empty);
}

int CurvedSurface::ClampBaseIndex(int index) const {
    return Clamp(index, m_BaseCurve);
}

int CurvedSurface::ClampOffsetIndex(int index) const {
    return Clamp(index, m_OffsetCurve);
}

int CurvedSurface::BaseToOffsetIndex(int index) const {
    return MapIndex(index, m_BaseCurve, m_OffsetCurve);
}

int CurvedSurface::OffsetToBaseIndex(int index) const {
    return MapIndex(index, m_OffsetCurve, m_BaseCurve);
}

vtkSmartPointer<vtkTransform> CurvedSurface::GetFlatteningTransform(const Vector3d& point) const {
    double fraction = 0.0;
    const int index = m_OffsetCurve.ProjectPoint(Vector2d(point.x, point.y), fraction);
    const double position = fraction > 0.0 && fraction <= 1.000005 ? index + fraction : index;
    const Vector2d normal = m_OffsetCurve.GetNormal(index);
    vtkNew<vtkMatrix4x4> frame;
    frame->SetElement(0, 0, normal.y);
    frame->SetElement(0, 1, 0.0);
    frame->SetElement(0, 2, normal.x);
    frame->SetElement(1, 0, -normal.x);
    frame->SetElement(1, 1, 0.0);
    frame->SetElement(1, 2, normal.y);
    frame->SetElement(2, 0, 0.0);
    frame->SetElement(2, 1, 1.0);
    frame->SetElement(2, 2, 0.0);
    frame->Invert();
    const Vector3d sample(m_OffsetCurve.GetSample(index), point.z);

    auto transform = vtkSmartPointer<vtkTransform>::New();
    transform->Identity();
    // Pre-multiplied steps act in reverse: a point is first shifted by -sample, then taken through
    // the inverted frame.
    transform->PreMultiply();
    transform->Concatenate(frame);
    transform->Translate(-sample.x, -sample.y, -sample.z);
    // Post-multiplied, the last shift acts after the frame. The height of the given point cancels
    // out: with elevation 20, world z 35 lands at 15 whatever point.z is.
    transform->PostMultiply();
    transform->Translate(position, point.z - m_Elevation, 0.0);
    return transform;
}

void CurvedSurface::EmitOffsetChanged() {
    OffsetChanged.Emit(this);
}

void CurvedSurface::EmitColorChanged() {
    ColorChanged.Emit(this, m_Color);
}

void CurvedSurface::EmitExtentChanged() {
    ExtentChanged.Emit(this);
}

void CurvedSurface::EmitElevationChanged() {
    ElevationChanged.Emit(this);
}

void CurvedSurface::EmitCurveChanged() {
    CurveChanged.Emit(this);
}

} // namespace Visualization::Core
