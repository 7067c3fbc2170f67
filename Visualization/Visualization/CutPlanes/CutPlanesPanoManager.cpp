/*
 * Keeps a curved surface, a cross-section standing on one sample of its curve, an axial plane and
 * a crop box in step with one another and with a record in the volume context. A new curve goes
 * through SetCurve, which resets index, height range and cross-section; smaller edits end in
 * PlaceCrossSection, which applies the limits and saves. Changes of the surface and the
 * cross-section return as signals through the handlers at the end. A preview sets the earlier
 * curve aside until SetFinalCurve drops it or RestoreCurve brings it back. Placing the
 * cross-section needs a curve with two samples.
 */
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"

#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/CutPlanes/PanoramicCurveCache.h"
#include "Visualization/CutPlanes/PlaneColors.h"
#include "Visualization/CutPlanes/RestoredValues.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/PreferencesFunctions.h"

#include <algorithm>
#include <cmath>

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;
using Visualization::Entities::Color;

namespace {

// These ids select what the methods taking a plane id act on. Id 0 is the curved surface, which
// has no flat plane, so GetPlane returns null for it.
constexpr int SurfaceId = 0;
constexpr int CrossSectionId = 1;
constexpr int AxialPlaneId = 2;
// The record's tool id of resample tools in the volume context.
constexpr int ResampleToolId = 1;

// pi / 4, computed once as the original arithmetic does.
const double MaximumTilt = std::acos(-1.0) * 0.25;

// The vertical (0, 0, 1) turned by `tilt` radians about the horizontal unit axis (right-handed).
Vector3d TiltedVertical(const Vector3d& axis, double tilt) {
    // The general formula for turning a vector about a unit axis. For a horizontal axis the last
    // term is zero: about (1, 0, 0), a tilt of pi / 4 gives roughly (0, -0.71, 0.71).
    const Vector3d up(0.0, 0.0, 1.0);
    return std::cos(tilt) * up + std::sin(tilt) * Cross(axis, up) +
           ((1.0 - std::cos(tilt)) * Dot(axis, up)) * axis;
}

// Half away from zero.
double RoundAway(double value) {
    // The cast cuts towards zero, so the half is added with the value's own sign: 2.5 gives 3 and
    // -2.5 gives -3, where floor(value + 0.5) would give -2. The value must fit an int, which
    // SetOffset ensures by testing its limit first.
    return value >= 0.0 ? static_cast<int>(value + 0.5) : static_cast<int>(value - 0.5);
}

} // namespace

CutPlanesPanoManager::CutPlanesPanoManager() : CutPlanesCutToolManager(CutToolType::e_Resample) {
    // Runs before the connections below, so the changes made by this first reset are not passed on
    // by the handlers.
    ResetPlanes();
    ApplyColors();
    m_CrossSectionPlane.OriginChanged.Connect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    m_CrossSectionPlane.AxesChanged.Connect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    m_CrossSectionPlane.SizeChanged.Connect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    CurvedSurface& surface = m_Surface.Get();
    surface.OffsetChanged.Connect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.ExtentChanged.Connect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.ElevationChanged.Connect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.CurveChanged.Connect(this, &CutPlanesPanoManager::OnCurveChanged);
}

CutPlanesPanoManager::~CutPlanesPanoManager() {
    // Sent first, while the planes and the surface can still be read by whoever listens.
    Destroyed.Emit(this);
    m_CrossSectionPlane.OriginChanged.Disconnect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    m_CrossSectionPlane.AxesChanged.Disconnect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    m_CrossSectionPlane.SizeChanged.Disconnect(this, &CutPlanesPanoManager::OnCrossSectionChanged);
    // The surface is shared and may outlive the manager.
    CurvedSurface& surface = m_Surface.Get();
    surface.OffsetChanged.Disconnect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.ExtentChanged.Disconnect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.ElevationChanged.Disconnect(this, &CutPlanesPanoManager::OnSurfaceChanged);
    surface.CurveChanged.Disconnect(this, &CutPlanesPanoManager::OnCurveChanged);
}

void CutPlanesPanoManager::SetContextVolume(ContextVolume* context) {
    m_Context = context;
    if (context == nullptr)
        return;
    const CutPlaneToolVector stored = context->GetToolList().GetToolsOfKind(CutToolType::e_Resample);
    // Without a stored tool, or with one marked inactive, the planes stay as they are.
    if (stored.empty() || !stored.front()->active)
        return;
    try {
        RestoreFromTool(stored.front().get());
    } catch (...) {
        Visualization::LogCaughtException("CutPlanesPanoManager::SetContextVolume");
        // The stored tool stays as it is in the context; the planes go back to their defaults.
        m_Context = nullptr;
        // With the context attached, the reset would reach SaveTool by way of SetOffset, and
        // SaveTool marks the stored record inactive when there is no curve.
        ResetPlanes();
        m_Context = context;
    }
}

bool CutPlanesPanoManager::SetRange(double lower, double upper) {
    // ApplyRange moves the surface and the planes; the crop box and the saved range follow only
    // when it succeeds.
    const bool applied = ApplyRange(lower, upper);
    if (applied) {
        UpdateCropBox();
        SaveToContext();
    }
    return applied;
}

void CutPlanesPanoManager::Reset() {
    // Set here as well as by CentreCrossSection, which is refused without a curve and would then
    // leave the old tilt. The curve itself and the height range are kept.
    StoreTilt(0.0);
    SetOffset(0.0);
    CentreCrossSection(GetCrossSectionWidth(), GetCrossSectionHeight());
    SetAxialPosition(static_cast<std::int32_t>(GetSurfaceCentreZ()));
    ResetAxialPlaneShape();
}

double CutPlanesPanoManager::GetRangeMin() const {
    return HasCurve() ? m_RangeBottom : m_Extent[4];
}

double CutPlanesPanoManager::GetRangeMax() const {
    // The upper bound is derived from the surface's extent, which ApplyRange rounds to a whole
    // number: a range of 10.5 to 20.2 has the height 9.7, stored as 10, and reads back as 10.5 to
    // 20.5.
    return HasCurve() ? GetRangeMin() + m_Surface->GetExtent() : m_Extent[5];
}

bool CutPlanesPanoManager::IsRangeValid() const {
    return HasCurve();
}

CutPlane* CutPlanesPanoManager::GetPlane(int id) {
    if (id == CrossSectionId)
        return &m_CrossSectionPlane;
    if (id == AxialPlaneId)
        return &m_AxialPlane;
    return nullptr;
}

bool CutPlanesPanoManager::StepPlane(int id, const Vector3d& direction) {
    // A direction at right angles to the normal counts as forwards.
    const int step = Dot(direction, GetPlaneNormal(id)) >= 0.0 ? 1 : -1;
    switch (id) {
    case SurfaceId:
        return SetOffset(m_Surface->GetOffset() + step);
    case CrossSectionId:
        return StepCrossSection(step);
    case AxialPlaneId:
        return SetAxialPosition(SnapToInt(GetAxialPosition() + step));
    default:
        return false;
    }
}

bool CutPlanesPanoManager::MovePlaneThrough(int id, const Vector3d& point) {
    // The surface and the cross-section follow the curve and cannot be moved through an arbitrary
    // point this way.
    if (id != AxialPlaneId)
        return false;
    const Vector3d origin = m_AxialPlane.GetOrigin();
    const Vector3d normal = m_AxialPlane.GetNormal();
    const Vector3d moved = origin + Dot(point - origin, normal) * normal;
    return SetAxialPosition(SnapToInt(moved.z));
}

// The unit depends on the id: voxels away from the curve for the surface, a sample index for the
// cross-section, a z position for the axial plane.
double CutPlanesPanoManager::GetPlanePosition(int id) const {
    switch (id) {
    case SurfaceId:
        return GetOffset();
    case CrossSectionId:
        return m_CrossSectionIndex;
    case AxialPlaneId:
        return GetAxialPosition();
    default:
        return 0.0;
    }
}

double CutPlanesPanoManager::GetPlanePositionAt(int id, double spacing, int index) const {
    switch (id) {
    case SurfaceId:
        // The unrolled surface has one offset, whatever the slice.
        return GetOffset();
    case CrossSectionId:
        // The result is not rounded: sample 20 with spacing 2.5 and index 3 gives 27.5, which
        // GetCrossSectionGeometry would round to sample 28.
        return m_CrossSectionIndex + index * spacing;
    case AxialPlaneId:
        return GetAxialPosition() + index * spacing;
    default:
        return 0.0;
    }
}

void CutPlanesPanoManager::GetPlaneRange(int id, double& minimum, double& maximum) const {
    // Set first, so an unknown id reports 0 to 0.
    minimum = maximum = 0.0;
    switch (id) {
    case SurfaceId:
        // The surface may move away from the curve by half the cross-section's width: a width of
        // 50 allows -25 to 25.
        maximum = GetCrossSectionWidth() / 2.0;
        minimum = -maximum;
        break;
    case CrossSectionId:
        maximum = GetSampleCount() - 1;
        break;
    case AxialPlaneId:
        minimum = m_Extent[4];
        maximum = m_Extent[5];
        break;
    default:
        break;
    }
}

bool CutPlanesPanoManager::SetPlanePosition(int id, double position) {
    switch (id) {
    case SurfaceId:
        return SetOffset(position);
    case CrossSectionId:
        return SetCrossSectionIndex(SnapToInt(position));
    case AxialPlaneId:
        return SetAxialPosition(SnapToInt(position));
    default:
        return false;
    }
}

Vector3d CutPlanesPanoManager::GetPlaneNormal(int id) const {
    // For the surface and the cross-section these are fixed axis directions whose sign follows the
    // direction of the curve, not the normals of the planes in the volume. StepPlane relies on the
    // sign: on a curve that does not run left to right, the direction (1, 0, 0) lowers the sample
    // index.
    const double side = m_Surface->IsLeftToRight() ? 1.0 : -1.0;
    switch (id) {
    case SurfaceId:
        return Vector3d(0.0, side, 0.0);
    case CrossSectionId:
        return Vector3d(side, 0.0, 0.0);
    case AxialPlaneId:
        return m_AxialPlane.GetNormal();
    default:
        return Vector3d();
    }
}

bool CutPlanesPanoManager::SaveToContext() {
    return m_Context != nullptr && SaveTool(0);
}

bool CutPlanesPanoManager::HasCurve() const {
    return m_Surface->IsValid();
}

// Splits the points into a flat curve and one reference height, the z of the last point: heights
// 12, 13 and 15 give 15. A coordinate that is not finite refuses the whole list and leaves both
// outputs untouched. An empty list passes, with an empty curve and height 0.
bool CutPlanesPanoManager::CurveOfPoints(const std::vector<CVisuPoint>& points, CurvedCut& curve,
                                         double& referenceHeight) {
    std::vector<Vector2d> controlPoints;
    for (const CVisuPoint& point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            return false;
        controlPoints.emplace_back(point.x, point.y);
    }
    ApplyColors();
    curve.SetPoints(controlPoints);
    referenceHeight = points.empty() ? 0.0 : points.back().z;
    return true;
}

bool CutPlanesPanoManager::SetCurveFromPoints(const std::vector<CVisuPoint>& points) {
    CurvedCut curve;
    double referenceHeight = 0.0;
    // The curve is set only if the points could be read, and an object is created for it. Nothing
    // brings the former curve back if this one is refused; ReplaceCurveFromPoints does that.
    return CurveOfPoints(points, curve, referenceHeight) &&
           SetCurveAndNotify(curve, referenceHeight, CutToolType::e_Arch, true);
}

bool CutPlanesPanoManager::ReplaceCurveFromPoints(const std::vector<CVisuPoint>& points) {
    CurvedCut curve;
    double referenceHeight = 0.0;
    return CurveOfPoints(points, curve, referenceHeight) && ReplaceCurve(curve, referenceHeight, CutToolType::e_Arch);
}

// The pointer refers to a member of this manager and must not be used after it is destroyed.
VisuSignal<>* CutPlanesPanoManager::GetChangeSignal(int index) {
    switch (index) {
    case 0:
        return &CurveChanged;
    case 1:
        return &RangeChanging;
    case 2:
        return &CrossSectionWidthChanged;
    default:
        return nullptr;
    }
}

bool CutPlanesPanoManager::GetViewPoint(int pipelineType, std::array<double, 3>& point) const {
    if ((pipelineType != PipelineType::PL_PANO && pipelineType != PipelineType::PL_PATH) ||
        GetSampleCount() < 1)
        return false;
    // The point is taken on the base curve, so the surface's offset does not shift it; its height
    // is the middle of the surface.
    const Vector2d sample =
        m_Surface->GetBaseCurve().GetSample(m_Surface->ClampBaseIndex(m_CrossSectionIndex));
    point = {{sample.x, sample.y, GetSurfaceCentreZ()}};
    return true;
}

int CutPlanesPanoManager::GetCurrentSample() const {
    return m_CrossSectionIndex;
}

std::array<double, 2> CutPlanesPanoManager::GetCurvePoint(int sample) const {
    if (GetSampleCount() < 1)
        return {{0.0, 0.0}};
    const Vector2d point = m_Surface->GetBaseCurve().GetSample(m_Surface->ClampBaseIndex(sample));
    return {{point.x, point.y}};
}

bool CutPlanesPanoManager::ProjectOnCurve(double x, double y, int& sample, std::array<double, 2>& point,
                                          std::array<double, 2>& normal) const {
    // A single sample has no direction and so no normal to report. The outputs stay untouched on
    // false.
    if (GetSampleCount() < 2)
        return false;
    const CurvedCut& curve = m_Surface->GetBaseCurve();
    double abscissa = 0.0;
    const int index = curve.ProjectPoint(Vector2d(x, y), abscissa);
    const Vector2d at = curve.GetSample(index);
    const Vector2d n = curve.GetNormal(index);
    sample = index;
    point = {{at.x, at.y}};
    normal = {{n.x, n.y}};
    return true;
}

double CutPlanesPanoManager::GetMiddleHeight() const {
    return GetSurfaceCentreZ();
}

double CutPlanesPanoManager::GetTilt() const {
    return m_Tilt;
}

bool CutPlanesPanoManager::SetTilt(double tilt) {
    // The tilt is not limited here; ChangeTilt clamps it beforehand, and ClampTilt is there for
    // callers with a value of their own.
    return PlaceCrossSection(m_CrossSectionIndex, tilt, GetSurfaceCentreZ(), GetCrossSectionWidth(),
                             GetCrossSectionHeight());
}

double CutPlanesPanoManager::GetMaxTilt() const {
    return MaximumTilt;
}

std::array<double, 3> CutPlanesPanoManager::GetPlaneAxis1() const {
    const Vector3d axis = GetCrossSectionAxis();
    return {{axis.x, axis.y, axis.z}};
}

std::array<double, 3> CutPlanesPanoManager::GetPlaneCentre() const {
    const Vector3d centre = GetCrossSectionCentre();
    return {{centre.x, centre.y, centre.z}};
}

double CutPlanesPanoManager::GetSecondPlaneWidth() const {
    return GetCrossSectionWidth();
}

void CutPlanesPanoManager::SetSecondPlaneWidth(double width) {
    SetCrossSectionWidth(width);
}

void CutPlanesPanoManager::SetOffset(int offset) {
    // The cast selects the overload for double; without it this method would call itself without
    // end.
    SetOffset(static_cast<double>(offset));
}

double CutPlanesPanoManager::TakeHeight(double height) {
    return ClampToRange(height);
}

void CutPlanesPanoManager::SetCrossSectionSample(int sample) {
    SetCrossSectionIndex(sample);
}

CurvedSurface& CutPlanesPanoManager::GetCurvedSurface() {
    return m_Surface.Get();
}

const CurvedSurface& CutPlanesPanoManager::GetCurvedSurface() const {
    return m_Surface.Get();
}

Visualization::Core::CurvedSurfaceRef CutPlanesPanoManager::GetCurvedSurfaceRef() const {
    // Hands out a share in the surface, unlike GetCurvedSurface, whose reference does not keep it
    // alive.
    return m_Surface;
}

int CutPlanesPanoManager::GetSampleCount() const {
    return HasCurve() ? m_Surface->GetBaseCurve().GetNumberOfSamples() : 0;
}

CutPlane& CutPlanesPanoManager::GetCrossSectionPlane() {
    return m_CrossSectionPlane;
}

CropBoxData& CutPlanesPanoManager::GetCropBox() {
    return m_CropBox;
}

int CutPlanesPanoManager::GetCrossSectionIndex() const {
    return m_CrossSectionIndex;
}

int CutPlanesPanoManager::GetOffset() const {
    return SnapToInt(m_Surface->GetOffset());
}

double CutPlanesPanoManager::GetCrossSectionWidth() const {
    return m_CrossSectionPlane.GetWidth();
}

double CutPlanesPanoManager::GetCrossSectionHeight() const {
    return m_CrossSectionPlane.GetHeight();
}

double CutPlanesPanoManager::GetSurfaceCentreZ() const {
    // Measured from the bottom of the range, which without a curve is the bottom of the volume.
    return GetRangeMin() + m_Surface->GetExtent() * 0.5;
}

Vector3d CutPlanesPanoManager::GetCrossSectionAxis() const {
    return m_CrossSectionPlane.GetAxis1();
}

Vector3d CutPlanesPanoManager::GetCrossSectionCentre() const {
    // The plane's origin is a corner, so half of each side leads to the middle. This undoes the
    // subtraction in PlaceCrossSection.
    return m_CrossSectionPlane.GetOrigin() + (GetCrossSectionWidth() / 2.0) * m_CrossSectionPlane.GetAxis1() +
           (GetCrossSectionHeight() / 2.0) * m_CrossSectionPlane.GetAxis2();
}

// The two width limits are unnamed and never written, so the caller's defaults for them stand. The
// minimum height is replaced only when the voxel spacing is valid and the lookup succeeds.
void CutPlanesPanoManager::GetCrossSectionLimits(double& minimumHeight, double&, double&) const {
    // With a known spacing every kind has its minimum height; the panoramic kinds give no widths.
    double height = minimumHeight, unusedSmallest = 0.0, unusedLargest = 0.0;
    if (CVisuPreferences::Instance().IsVoxelSpacingValid() &&
        Visualization::GetCutToolMinimumExtents(CutToolType::e_Arch, height, unusedSmallest, unusedLargest))
        minimumHeight = height;
}

int CutPlanesPanoManager::GetOffsetCurveIndex() const {
    if (GetSampleCount() < 2 || m_Surface->GetOffsetCurve().GetNumberOfSamples() < 1)
        return 0;
    const CurvedCut& curve = m_Surface->GetBaseCurve();
    const int index = m_Surface->ClampBaseIndex(m_CrossSectionIndex);
    // The offset curve has samples of its own, so the index cannot be carried over. The point
    // facing the base sample is built and projected instead: sample (100, 50) with normal (0, 1)
    // and offset 5 gives (100, 55).
    const Vector2d facing = curve.GetSample(index) + double(GetOffset()) * curve.GetNormal(index);
    double abscissa = 0.0;
    return m_Surface->GetOffsetCurve().ProjectPoint(facing, abscissa);
}

// Computes where a neighbouring cross-section would stand, moving nothing. The construction is the
// one in PlaceCrossSection, and the two must stay alike or the neighbours will not line up with
// the current plane. The tilt is the caller's, the size the current one.
bool CutPlanesPanoManager::GetCrossSectionGeometry(int index, double spacing, double tilt, Vector3d& origin,
                                                   Vector3d& axis1, Vector3d& axis2, Vector3d& normal,
                                                   double& width, double& height) const {
    const int samples = GetSampleCount();
    if (samples < 2)
        return false;
    // Rounded to the nearest sample: current sample 20, spacing 2.5 and index -3 give 12.5 and so
    // sample 13. The bounds are tested on the double, before the cast, so NaN or a huge value does
    // not reach the conversion to int.
    const double at = std::floor(index * spacing + m_CrossSectionIndex + 0.5);
    if (!(at >= 0.0 && at <= samples - 1))
        return false;
    const int k = static_cast<int>(at);
    const CurvedCut& curve = m_Surface->GetBaseCurve();
    const Vector2d point = curve.GetSample(k);
    const Vector2d n = curve.GetNormal(k);
    const Vector3d across(n.x, n.y, 0.0);
    const Vector3d up = TiltedVertical(across, tilt);
    width = GetCrossSectionWidth();
    height = GetCrossSectionHeight();
    const Vector3d centre(point.x, point.y, GetSurfaceCentreZ());
    origin = centre - (width / 2.0) * across - (height / 2.0) * up;
    axis1 = across;
    axis2 = up;
    normal = Cross(across, up);
    return true;
}

bool CutPlanesPanoManager::SetCrossSectionIndex(int index) {
    const int samples = GetSampleCount();
    // An index past either end goes to that end: with 200 samples, 250 becomes 199. Without a
    // curve, PlaceCrossSection then refuses what comes out.
    if (index < 1)
        index = 0;
    else if (index >= samples)
        index = samples - 1;
    return PlaceCrossSection(index, m_Tilt, GetSurfaceCentreZ(), GetCrossSectionWidth(),
                             GetCrossSectionHeight());
}

bool CutPlanesPanoManager::StepCrossSection(int step) {
    // On a usable curve, a step past an end leaves the cross-section on the last sample there and
    // still counts as placed.
    return SetCrossSectionIndex(m_CrossSectionIndex + step);
}

void CutPlanesPanoManager::ChangeTilt(double delta) {
    SetTilt(std::clamp(m_Tilt + delta, -MaximumTilt, MaximumTilt));
}

bool CutPlanesPanoManager::SetCrossSectionWidth(double width) {
    const bool placed =
        PlaceCrossSection(m_CrossSectionIndex, m_Tilt, GetSurfaceCentreZ(), width, GetCrossSectionHeight());
    // The width may have been limited on the way, so a listener should read it from the manager.
    if (placed)
        CrossSectionWidthChanged.Emit(this);
    return placed;
}

bool CutPlanesPanoManager::SetOffset(double offset) {
    if (!std::isfinite(offset))
        return false;
    // Half the width, rounded: 50 gives 25 and 51 gives 26. With width 50, an offset of 24.6
    // becomes 25 and one of 30 is cut to 25.
    const double limit = std::floor((GetCrossSectionWidth() + 1.0) * 0.5);
    double value;
    if (std::fabs(offset) <= limit)
        value = RoundAway(offset);
    else
        value = offset > 0.0 ? limit : -limit;
    m_Surface->SetOffset(value);
    // The answer is that of the save: it tells whether the record was written, not whether the
    // offset changed.
    return SaveToContext();
}

void CutPlanesPanoManager::StoreTilt(double tilt) {
    // Differences up to 0.0001 radians are neither stored nor signalled, so repeated placing at
    // the same tilt stays silent.
    if (std::fabs(tilt - m_Tilt) > 0.0001) {
        m_Tilt = tilt;
        TiltChanged.Emit(this);
    }
}

bool CutPlanesPanoManager::CentreCrossSection(double width, double height) {
    // With 201 samples the cross-section goes to sample 100, upright.
    return PlaceCrossSection(GetSampleCount() / 2, 0.0, GetSurfaceCentreZ(), width, height);
}

// Every placement of the cross-section ends here. All conditions are checked before anything is
// stored, so a refusal leaves index, tilt and plane as they were. The bounds on centreZ are
// written as negations so that NaN is refused too. Width and height are then limited rather than
// refused.
bool CutPlanesPanoManager::PlaceCrossSection(int index, double tilt, double centreZ, double width,
                                             double height) {
    const int samples = GetSampleCount();
    // A curve too short to have two samples has no normal to stand the cross-section on.
    if (samples < 2 || index < 0 || index >= samples || !(centreZ <= m_Extent[5]) ||
        !(centreZ >= m_Extent[4]) || !std::isfinite(tilt) || !std::isfinite(width) || !std::isfinite(height))
        return false;
    const CurvedCut& curve = m_Surface->GetBaseCurve();
    const Vector2d point = curve.GetSample(index);
    const Vector2d n = curve.GetNormal(index);

    const double x = double(m_Extent[1]) - m_Extent[0];
    const double y = double(m_Extent[3]) - m_Extent[2];
    double minimumHeight = 10.0;
    double minimumWidth = 10.0;
    // The widest section is the diagonal of the volume's base: 300 by 400 allows 500.
    double maximumWidth = std::sqrt(x * x + y * y);
    GetCrossSectionLimits(minimumHeight, minimumWidth, maximumWidth);
    if (width < minimumWidth)
        width = minimumWidth;
    else if (width > maximumWidth)
        width = maximumWidth;
    const double volumeHeight = double(m_Extent[5]) - m_Extent[4];
    // In a volume lower than the minimum, a quarter of its height serves as the minimum instead:
    // height 8 with a minimum of 10 gives 2.
    if (minimumHeight > volumeHeight)
        minimumHeight = volumeHeight * 0.25;
    // Only a lower limit applies here; a tilted plane may be longer than the volume is high.
    if (minimumHeight > height)
        height = minimumHeight;

    // Index and tilt are stored before the plane is touched, because the plane's signals reach
    // listeners that read them from the manager.
    m_CrossSectionIndex = index;
    StoreTilt(tilt);
    const Vector3d across(n.x, n.y, 0.0);
    const Vector3d up = TiltedVertical(across, tilt);
    const Vector3d centre(point.x, point.y, centreZ);
    // The plane is defined by its corner, half a side back from the centre in both directions.
    // Origin, axes and size each have a change signal of their own, so a listener can be called
    // before all three are set.
    m_CrossSectionPlane.SetOrigin(centre - (width / 2.0) * across - (height / 2.0) * up);
    m_CrossSectionPlane.SetAxes(across, up, Cross(across, up));
    m_CrossSectionPlane.SetSize(width, height);

    // The panoramic offset never lies further from the curve than half the cross-section.
    const int half = static_cast<int>(width / 2.0 + 0.5);
    if (half < GetOffset())
        SetOffset(double(half));
    else if (-half > GetOffset())
        SetOffset(double(-half));
    // The offset may not have needed correcting, so the save is made here in any case.
    SaveToContext();
    return true;
}

// Sets the height range on the surface, brings the axial plane into it and fits the cross-section
// to it. Without a usable curve the last step is refused, so the answer is false although the new
// range has been stored. The crop box is left to the caller.
bool CutPlanesPanoManager::ApplyRange(double lower, double upper) {
    if (!Visualization::IsVoxelValue(lower) || !Visualization::IsVoxelValue(upper) || upper < lower)
        return false;
    const double height = upper - lower;
    const double centre = lower + height * 0.5;
    // Sent before the first change, so listeners can still read the old range.
    if (GetRangeMin() != lower || GetRangeMax() != upper)
        RangeChanging.Emit(this);
    m_RangeBottom = lower;
    m_Surface->SetElevation(lower);
    // The surface's height is a whole number, rounded half up; the cross-section below gets the
    // exact height.
    m_Surface->SetExtent(static_cast<int>(height + 0.5));
    const Vector3d axial = m_AxialPlane.GetOrigin();
    // Comes after the new bottom and extent are in place, since the axial position is checked
    // against the range.
    m_AxialPlane.SetOrigin(Vector3d(axial.x, axial.y, ClampToRangeOrCentre(axial.z)));
    ClearCurveCache();
    return PlaceCrossSection(m_CrossSectionIndex, m_Tilt, centre, GetCrossSectionWidth(), height);
}

void CutPlanesPanoManager::UpdateCropBox() {
    double lower = m_Extent[4];
    double upper = m_Extent[5];
    // With a curve the box covers the surface's height range, without one the whole height of the
    // volume. In x and y it is always the full extent.
    if (HasCurve()) {
        lower = Snap(GetRangeMin());
        upper = Snap(GetRangeMax());
    }
    const double x0 = m_Extent[0], x1 = m_Extent[1], y0 = m_Extent[2], y1 = m_Extent[3];
    const double xc = (x0 + x1) / 2.0, yc = (y0 + y1) / 2.0, zc = (lower + upper) / 2.0;
    // The six points are the face centres, lower before upper on each axis.
    m_CropBox.SetPoints(
        {{x0, yc, zc}, {x1, yc, zc}, {xc, y0, zc}, {xc, y1, zc}, {xc, yc, lower}, {xc, yc, upper}});
    CropBoxChanged.Emit(this);
}

bool CutPlanesPanoManager::ResetGeometry() {
    ResetAxialPlaneShape();
    double width = 0.0, above = 0.0, below = 0.0;
    ComputeDefaultExtent(m_ToolKind, m_ReferenceHeight, width, above, below);
    const double z0 = m_Extent[4], z1 = m_Extent[5];
    // Both ends are cut to the volume. With reference height 100, 40 below, 30 above and a volume
    // from 0 to 120, the range is 60 to 120 and the height 60.
    const double lower = std::clamp(m_ReferenceHeight - below, z0, z1);
    const double upper = std::clamp(m_ReferenceHeight + above, z0, z1);
    const double height = std::floor(upper + 0.5 - lower);
    // Set directly on the plane, because ApplyRange places the cross-section with the width it
    // finds there. Without a curve both placements are refused, and these two lines alone give the
    // plane its size.
    m_CrossSectionPlane.SetHeight(height);
    m_CrossSectionPlane.SetWidth(width);
    ApplyRange(lower, upper);
    // Last, since ApplyRange keeps the present index and tilt, while a reset puts the section
    // upright on the middle sample.
    return CentreCrossSection(width, height);
}

bool CutPlanesPanoManager::SetCurve(const CurvedCut& curve, double referenceHeight, int kind) {
    m_ReferenceHeight = referenceHeight;
    m_ToolKind = kind;
    m_CurveKind = kind;
    // The old index may lie beyond the end of the new curve, so it goes back to the start before
    // the surface changes and its signals go out.
    m_CrossSectionIndex = 0;
    m_Surface->SetCurvedCut(curve);
    TakeCurveIntoCaches();
    ClearCurveCache();
    // Needs the new curve, reference height and kind already stored: the default range is computed
    // from them and the cross-section stands on the new samples.
    const bool placed = ResetGeometry();
    if (placed) {
        UpdateCropBox();
        SaveToContext();
    }
    return placed;
}

bool CutPlanesPanoManager::SetCurveAndNotify(const CurvedCut& curve, double referenceHeight, int kind,
                                             bool createObject) {
    bool set = SetCurve(curve, referenceHeight, kind);
    if (set && createObject) {
        // Objects exist for these two kinds only. Another kind makes the answer false, even though
        // the curve itself has been set.
        if (kind == CutToolType::e_Arch || kind == CutToolType::e_TemporalBone) {
            if (CutToolObjects* objects = GetCutToolObjects())
                objects->CreateResampleObject(kind == CutToolType::e_TemporalBone);
        } else {
            set = false;
        }
    }
    if (set)
        UpdateCropBox();
    // The views take their orientation again for the new curve.
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.LeftToRightChanged.Emit(&preferences, preferences.GetLeftToRight());
    return set;
}

bool CutPlanesPanoManager::SetCurveOfCurrentKind(const CurvedCut& curve, double referenceHeight,
                                                 bool createObject) {
    // Uses the kind of the tool now drawing, which can differ from the kind of the curve on show
    // after SetEditMode.
    return SetCurveAndNotify(curve, referenceHeight, m_ToolKind, createObject);
}

bool CutPlanesPanoManager::PreviewCurve(const CurvedCut& curve, double referenceHeight) {
    // Only the first preview puts the curve aside. Later ones replace a preview, and storing that
    // would lose the curve RestoreCurve has to bring back.
    if (!m_PreviewShown) {
        m_StoredCurve = m_Surface->GetBaseCurve().Clone();
        m_StoredHeight = m_ReferenceHeight;
        // The curve's own kind is kept, not the tool's, which may already have been switched for
        // the new drawing.
        m_StoredKind = m_CurveKind;
        m_PreviewShown = true;
    }
    return SetCurveOfCurrentKind(curve, referenceHeight, false);
}

bool CutPlanesPanoManager::SetFinalCurve(const CurvedCut& curve, double referenceHeight) {
    // On refusal the stored curve and the preview state stay, so RestoreCurve still works.
    if (!ReplaceCurve(curve, referenceHeight, m_ToolKind))
        return false;
    m_StoredCurve = CurvedCut();
    return true;
}

bool CutPlanesPanoManager::ReplaceCurve(const CurvedCut& curve, double referenceHeight, int kind) {
    // Tried as a preview is shown: the arch there is, and what stands on it, stay if it is refused (the
    // curve from before a preview is put back by RestoreCurve, one shown without a preview here).
    const bool previewing = m_PreviewShown;
    const CurvedCut before = previewing ? CurvedCut() : m_Surface->GetBaseCurve().Clone();
    const double beforeHeight = m_ReferenceHeight;
    const int beforeKind = m_CurveKind, toolKind = m_ToolKind;
    m_PreviewShown = true;
    const bool taken = SetCurveAndNotify(curve, referenceHeight, kind, false);
    if (!taken) {
        // The curve from before is set again without creating objects, as its own were not
        // removed. With fewer than two points there was no curve to return to, and the manager
        // goes back to having none.
        if (!previewing && before.GetNumberOfPoints() >= 2)
            SetCurveAndNotify(before, beforeHeight, beforeKind, false);
        else if (!previewing)
            ClearCurve();
        // Each attempt above overwrote the tool's kind with that of the curve it set, so the kind
        // in use before the call is put back.
        m_ToolKind = toolKind;
        m_PreviewShown = previewing;
        return false;
    }
    m_PreviewShown = false;
    // The old arch's objects go now, its curve emptied with them and its views' measures and notes.
    if (CutToolObjects* objects = GetCutToolObjects())
        objects->RemoveResampleObjects();
    // Set a second time because removing the old objects emptied the curve; this pass also creates
    // the new object.
    return SetCurveAndNotify(curve, referenceHeight, kind, true);
}

void CutPlanesPanoManager::RestoreCurve() {
    if (!m_PreviewShown)
        return;
    // Still a preview while the curve from before it comes back: the measures standing on that curve
    // stay.
    // The curve comes back as the kind it was drawn as (an arch under a temporal bone's drawing), the tool
    // still drawing its own.
    const CurvedCut stored = m_StoredCurve;
    // The member is emptied first and the local copy used, so no stored curve remains once the
    // preview is over.
    m_StoredCurve = CurvedCut();
    const int toolKind = m_ToolKind;
    if (stored.GetNumberOfPoints() >= 2)
        SetCurveAndNotify(stored, m_StoredHeight, m_StoredKind, false);
    else
        ClearCurve();
    // SetCurve has just made the restored curve's kind the tool's kind; this undoes that part.
    m_ToolKind = toolKind;
    m_PreviewShown = false;
}

bool CutPlanesPanoManager::MoveControlPoint(int index, const Vector2d& point) {
    const CurvedCut& current = m_Surface->GetBaseCurve();
    const int count = current.GetNumberOfPoints();
    if (count < 2 || index < 0 || index >= count)
        return false;
    // The point must stay more than one voxel away from this neighbour, the previous control
    // point, or the second one when the first is moved.
    const Vector2d neighbour = current.GetPoint(index == 0 ? 1 : index - 1);
    if (!(Norm(point - neighbour) > 1.0))
        return false;
    // The change is made on a copy, so the refusals below leave the curve on show untouched.
    CurvedCut copy = current.Clone();
    const bool leftToRight = m_Surface->IsLeftToRight();
    const Vector2d limited(std::clamp(point.x, double(m_Extent[0]), double(m_Extent[1])),
                           std::clamp(point.y, double(m_Extent[2]), double(m_Extent[3])));
    copy.SetPoint(index, limited);
    for (const Vector2d& controlPoint : copy.GetPoints()) {
        if (!IsInsideExtent(controlPoint))
            return false;
    }
    const int samples = GetSampleCount();
    // The cross-section keeps its relative place on the curve, as the number of samples may
    // change: index 50 of 201 samples is a quarter of the way and becomes index 60 of 241.
    const double fraction = samples > 1 ? double(m_CrossSectionIndex) / (samples - 1) : 0.0;
    // Sample 0 exists on both curves, so the index stays valid while one replaces the other.
    SetCrossSectionIndex(0);
    m_Surface->SetCurvedCut(copy);
    SetCrossSectionIndex(static_cast<int>(std::floor((GetSampleCount() - 1) * fraction + 0.5)));
    ClearCurveCache();
    TakeCurveIntoCaches();
    SaveToContext();
    // Moving an end point can turn the curve round, which reverses the normals that GetPlaneNormal
    // reports.
    if (m_Surface->IsLeftToRight() != leftToRight)
        DirectionChanged.Emit(this);
    return true;
}

bool CutPlanesPanoManager::TranslateCurve(const Vector2d& delta) {
    CurvedCut copy = m_Surface->GetBaseCurve().Clone();
    Vector2d move = delta;
    // Shortens the move until every control point can make it within the extent, each axis by
    // itself, so the curve keeps its shape. With x bounds 0 to 511, points at 500 and 300 and a
    // move of 20, the first point allows 11 and both move by 11.
    for (const Vector2d& controlPoint : copy.GetPoints()) {
        const Vector2d moved(std::clamp(controlPoint.x + move.x, double(m_Extent[0]), double(m_Extent[1])),
                             std::clamp(controlPoint.y + move.y, double(m_Extent[2]), double(m_Extent[3])));
        const Vector2d allowed = moved - controlPoint;
        if (std::fabs(allowed.x) < std::fabs(move.x))
            move.x = allowed.x;
        if (std::fabs(allowed.y) < std::fabs(move.y))
            move.y = allowed.y;
    }
    std::vector<Vector2d> points = copy.GetPoints();
    for (Vector2d& controlPoint : points) {
        controlPoint += move;
        // Checks the sums themselves: rounding, or a point that was outside before, can still
        // leave one beyond the bounds, and then nothing is changed.
        if (!IsInsideExtent(controlPoint))
            return false;
    }
    copy.SetPoints(points);
    m_Surface->SetCurvedCut(copy);
    m_CrossSectionPlane.OriginChanged.Emit(&m_CrossSectionPlane, 0);
    // The index is kept, but the plane has to be placed again on the shifted sample.
    SetCrossSectionIndex(m_CrossSectionIndex);
    ClearCurveCache();
    TakeCurveIntoCaches();
    SaveToContext();
    return true;
}

void CutPlanesPanoManager::ClearCurve() {
    m_Surface->SetCurvedCut(CurvedCut());
    TakeCurveIntoCaches();
    SetCurveColor(CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::Panoramic));
    // With the curve gone, this brings the crop box back to the whole volume.
    UpdateCropBox();
    // Resetting also saves, by way of SetOffset, and without a curve that marks the stored record
    // inactive.
    ResetState();
    CurveCleared.Emit(this);
}

void CutPlanesPanoManager::ResetState() {
    StoreTilt(0.0);
    m_CrossSectionIndex = 0;
    SetOffset(0.0);
    // Comes last: it computes the range from the reference height and puts the cross-section on
    // the middle sample if there is a curve.
    ResetGeometry();
}

void CutPlanesPanoManager::SetCurveColor(const Color& color) {
    // An unchanged colour raises no signals.
    if (color == m_Surface->GetColor())
        return;
    m_Surface->SetColor(color);
    CurveColorChanged.Emit(this, color);
    Changed.Emit(this);
}

bool CutPlanesPanoManager::SetEditMode(int mode, int objectTypeRow) {
    // A new curve's creation leaves the one there is: it goes when the new one is drawn (ReplaceCurve),
    // and stays when none is.
    if (ObjectType::IsKindOf(objectTypeRow, ObjectType::e_Resample))
        m_ToolKind = ToToolKind(objectTypeRow);
    // Only a change of mode is signalled; a new tool kind alone is not.
    if (mode != m_EditMode) {
        m_EditMode = mode;
        Changed.Emit(this);
    }
    return true;
}

void CutPlanesPanoManager::SetContextVolumeKeepingCurve(ContextVolume* context, bool keep) {
    // Set before the context is attached, because a failed restore calls ResetPlanes, which reads
    // the flag and clears it, so it holds for one reset.
    m_KeepCurveOnReset = keep;
    SetContextVolume(context);
}

void CutPlanesPanoManager::ReloadContextTools(ContextVolume& context) {
    SetContextVolumeKeepingCurve(&context, true);
}

bool CutPlanesPanoManager::SaveTool(int index) {
    if (m_Context == nullptr)
        return false;
    CutPlaneToolList& list = m_Context->GetToolList();
    CCutPlaneResamplesTool tool;
    // The stored record is loaded first, so fields not assigned below keep their values when it is
    // written back.
    const bool stored = list.GetResampleTool(ResampleToolId, index, tool);
    if (!HasCurve()) {
        if (stored) {
            // Without a curve the record is marked inactive, not removed; SetContextVolume then
            // passes it over.
            tool.active = false;
            list.AddOrReplaceTool(tool);
        }
        return false;
    }
    if (!stored)
        tool.id = index;
    const CurvedCut& curve = m_Surface->GetBaseCurve();
    tool.type = m_ToolKind;
    tool.active = true;
    tool.offset = GetOffset();
    tool.curvePlane.points.clear();
    // The curve is flat, so each point is saved with the reference height as z, and
    // RestoreFromTool reads that height back from the last point.
    for (const Vector2d& point : curve.GetPoints())
        tool.curvePlane.points.emplace_back(point.x, point.y, m_ReferenceHeight);
    tool.curvePlane.height = m_Surface->GetExtent();
    tool.curvePlane.bottom = GetRangeMin();
    const Vector2d first = curve.GetPoint(0);
    tool.curvePlane.origin = CVisuPoint(first.x, first.y, m_ReferenceHeight);
    tool.pathPlane.height = GetCrossSectionHeight();
    tool.pathPlane.width = GetCrossSectionWidth();
    tool.pathPlane.position = m_CrossSectionIndex;
    tool.pathPlane.angle = m_Tilt;
    list.AddOrReplaceTool(tool);
    return true;
}

bool CutPlanesPanoManager::RestoreFromTool(const CCutPlaneTool* tool) {
    const auto* record = dynamic_cast<const CCutPlaneResamplesTool*>(tool);
    if (record == nullptr)
        return false;
    using Visualization::IsVoxelValue;
    const CCurvePlane& surface = record->curvePlane;
    const CPathPlane& path = record->pathPlane;
    // Every number is checked before it is used, and one bad value refuses the record. Up to the
    // assignment of m_ToolKind only local values are set, so a refusal leaves the curve and the
    // planes as they were.
    bool readable = IsVoxelValue(surface.origin.z) && IsVoxelValue(surface.height) &&
                    IsVoxelValue(surface.bottom) && IsVoxelValue(path.angle) && IsVoxelValue(path.width) &&
                    IsVoxelValue(path.height);
    for (const CVisuPoint& point : surface.points)
        readable = readable && IsVoxelValue(point);
    if (!readable)
        return false;

    const int kind = record->type;
    const double offset = record->offset;
    double bottom = surface.origin.z;
    // Control points outside the volume are drawn back to its edge, as a moved control point is.
    std::vector<Vector2d> points;
    for (const CVisuPoint& point : surface.points)
        points.emplace_back(std::clamp(point.x, double(m_Extent[0]), double(m_Extent[1])),
                            std::clamp(point.y, double(m_Extent[2]), double(m_Extent[3])));
    double referenceHeight = surface.points.empty() ? 0.0 : surface.points.back().z;
    double height = surface.height;
    // A record without a height gets the default one for its kind: with reference height 100, 30
    // above and 40 below, the height is 70 and the bottom 60.
    if (height <= 0.0) {
        double width = 0.0, above = 0.0, below = 0.0;
        ComputeDefaultExtent(kind, referenceHeight, width, above, below);
        height = above + below;
        bottom = referenceHeight - below;
    }
    const double tilt = path.angle;
    const double width = path.width;
    double crossHeight = path.height;
    double crossCentre = bottom + crossHeight / 2.0;
    if (crossHeight <= 0.0) {
        // A tilted plane needs a longer side to cover the same vertical height: 40 at a tilt of pi
        // / 4 needs about 56.6.
        crossHeight = height / std::cos(tilt);
        crossCentre = bottom + crossHeight / 2.0;
    }
    // A bottom above the reference height cannot belong to one surface. The cross-section's centre
    // and height replace the pair if both are positive, otherwise the middle and the height of the
    // volume.
    if (bottom > referenceHeight) {
        if (crossHeight > 0.0 && crossCentre > 0.0) {
            referenceHeight = crossCentre;
            height = crossHeight;
        } else {
            height = double(m_Extent[5]) - m_Extent[4];
            referenceHeight = m_Extent[4] + height / 2.0;
        }
    }
    // What the record leads to must be voxel values too (a tilt near a right angle does not).
    if (!IsVoxelValue(height) || height < 0.0 || !IsVoxelValue(referenceHeight) ||
        !IsVoxelValue(crossHeight) || !IsVoxelValue(crossCentre) || !IsVoxelValue(surface.bottom + height))
        return false;

    m_ToolKind = kind;
    m_CurveKind = kind;
    CurvedCut curve;
    curve.SetPoints(points);
    int index = path.position;
    // A position of -1 stands for the middle of the curve: 200 samples give sample 100.
    if (index == -1)
        index = curve.GetNumberOfSamples() / 2;
    // The curve must be on the surface before PlaceCrossSection runs, as that reads its samples
    // and normals.
    m_Surface->SetCurvedCut(curve);
    m_Surface->SetExtent(static_cast<int>(height + 0.5));
    m_ReferenceHeight = referenceHeight;
    TakeCurveIntoCaches();
    // A position that cannot be used, such as an index past the last sample, leads to the default
    // geometry, not to a failed restore.
    if (!PlaceCrossSection(index, tilt, crossCentre, width, crossHeight))
        ResetGeometry();
    // Follows the placement, because the limit for the offset comes from the restored width.
    SetOffset(offset);
    // Decides the final height of the cross-section: ApplyRange places it again at the middle of
    // this range.
    const bool ranged = SetRange(surface.bottom, surface.bottom + height);
    // Uses the range just set; the cast drops the fraction, so a middle of 60.5 puts the plane at
    // 60.
    SetAxialPosition(static_cast<std::int32_t>(GetSurfaceCentreZ()));
    return ranged;
}

void CutPlanesPanoManager::SetCurveCache(PanoramicCurveCache* cache) {
    // The manager does not delete the cache, so it must stay alive while it is set here. With
    // null, ClearCurveCache empties the common intersection cache instead.
    m_CurveCache = cache;
}

// Returns true when the value had to be changed, so true does not mean that the tilt was
// acceptable.
bool CutPlanesPanoManager::ClampTilt(double& tilt) {
    if (tilt > MaximumTilt) {
        tilt = MaximumTilt;
        return true;
    }
    if (tilt < -MaximumTilt) {
        tilt = -MaximumTilt;
        return true;
    }
    return false;
}

int CutPlanesPanoManager::ToObjectType(int toolKind) {
    // Every kind but the temporal bone becomes an arch, here and in ToToolKind, so only these two
    // survive a conversion there and back.
    return toolKind == CutToolType::e_TemporalBone ? ObjectType::e_Resample_TemporalBone
                                                   : ObjectType::e_Resample_Arch;
}

int CutPlanesPanoManager::ToToolKind(int objectTypeRow) {
    return objectTypeRow == ObjectType::e_Resample_TemporalBone ? CutToolType::e_TemporalBone
                                                                : CutToolType::e_Arch;
}

void CutPlanesPanoManager::ApplyColors() {
    Visualization::FollowPreferredColor(m_CrossSectionPlane, VisuPreferencesColor::Path);
    Visualization::FollowPreferredColor(m_AxialPlane, VisuPreferencesColor::PlaneZ);
    Visualization::FollowPreferredColor(m_Surface.Get(), VisuPreferencesColor::Panoramic);
}

void CutPlanesPanoManager::ResetPlanes() {
    // When the curve is kept, the tilt, offset, range and cross-section are still reset on it.
    if (!m_KeepCurveOnReset) {
        m_Surface->SetCurvedCut(CurvedCut());
        TakeCurveIntoCaches();
    }
    m_KeepCurveOnReset = false;
    ResetState();
    // The axial plane goes to the middle of the surface, so the range must have been reset before.
    SetAxialPosition(static_cast<std::int32_t>(GetSurfaceCentreZ()));
    UpdateCropBox();
}

bool CutPlanesPanoManager::IsInsideExtent(const Vector2d& point) const {
    // Points on the boundary count as inside, which lets through the values that std::clamp puts
    // exactly there.
    return point.x >= m_Extent[0] && point.x <= m_Extent[1] && point.y >= m_Extent[2] &&
           point.y <= m_Extent[3];
}

void CutPlanesPanoManager::TakeCurveIntoCaches() {
    if (m_CurveCache != nullptr)
        m_CurveCache->TakeCurve(m_Surface->GetBaseCurve());
}

void CutPlanesPanoManager::ClearCurveCache() {
    if (m_CurveCache != nullptr)
        m_CurveCache->Clear();
    else
        Visualization::GetPointSetIntersectionCache().Clear();
}

void CutPlanesPanoManager::OnCrossSectionChanged() {
    CrossSectionChanged.Emit(this);
    Changed.Emit(this);
}

void CutPlanesPanoManager::OnSurfaceChanged() {
    SurfaceChanged.Emit(this);
    Changed.Emit(this);
}

void CutPlanesPanoManager::OnCurveChanged() {
    // A new curve also changes the shape of the surface, so listeners to either signal are told
    // before the general one.
    CurveChanged.Emit(this);
    SurfaceChanged.Emit(this);
    Changed.Emit(this);
}
