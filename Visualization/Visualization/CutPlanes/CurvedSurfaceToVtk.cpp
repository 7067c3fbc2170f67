/*
 * Feeds the curves of a surface to two curve builders and stacks their samples into band meshes on
 * request. A signal of the surface first hands the new curves to the builders and marks the bands
 * stale, and then tells the consumers. The getters do the remaining work: bands are rebuilt while
 * their stale flag is set, and points are asked from the builders at the elevation of that moment.
 * The offset band also depends on the base builder, so both builders have to be current before a
 * signal goes out.
 */
#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"

#include "Visualization/VolumeRendering/CurvedSurfaceMesh.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>

namespace Visualization::Core {

namespace {

// The points a band's simplified curve keeps, and the density of its rows.
constexpr int BandPointBudget = 100;

// The offset truncated toward zero: the side the offset band lies on.
int OffsetSide(double offset) {
    // 2.7 gives 2, and both 0.4 and -0.4 give 0. The clamp to 1e9 keeps the cast within the range
    // of int, and an infinite or undefined offset counts as 0.
    return std::isfinite(offset) ? static_cast<int>(std::trunc(std::fmax(-1e9, std::fmin(offset, 1e9)))) : 0;
}

} // namespace

// The builders start with the surface's current curves and both bands start stale, so a getter
// works before the first signal. Extent and elevation share one handler.
CurvedSurfaceToVtk::CurvedSurfaceToVtk(const CurvedSurfaceRef& surface)
    : m_Surface(surface), m_OffsetBand(vtkSmartPointer<vtkPolyData>::New()),
      m_OffsetBuilder(surface.Get().GetOffsetCurve()), m_BaseBand(vtkSmartPointer<vtkPolyData>::New()),
      m_BaseBuilder(surface.Get().GetCurvedCut()) {
    CurvedSurface& observed = m_Surface.Get();
    observed.OffsetChanged.Connect(this, &CurvedSurfaceToVtk::OnOffsetChanged);
    observed.ExtentChanged.Connect(this, &CurvedSurfaceToVtk::OnHeightChanged);
    observed.ElevationChanged.Connect(this, &CurvedSurfaceToVtk::OnHeightChanged);
    observed.CurveChanged.Connect(this, &CurvedSurfaceToVtk::OnCurveChanged);
}

CurvedSurfaceToVtk::~CurvedSurfaceToVtk() = default;

// Called before the signals are emitted, because a consumer may ask for the new geometry from
// within its slot.
void CurvedSurfaceToVtk::TakeOffsetCurve() {
    m_OffsetBandStale = true;
    m_OffsetBuilder.SetCurvedCut(m_Surface.Get().GetOffsetCurve());
}

void CurvedSurfaceToVtk::TakeBaseCurve() {
    m_BaseBandStale = true;
    m_BaseBuilder.SetCurvedCut(m_Surface.Get().GetCurvedCut());
}

// The base curve does not depend on the offset, so its builder and band stay as they are.
void CurvedSurfaceToVtk::OnOffsetChanged() {
    TakeOffsetCurve();
    EmitOffsetSignals();
}

// The point signals are not emitted here, although the points are delivered at the surface's
// elevation. A consumer that depends on the height has to listen to a band signal.
void CurvedSurfaceToVtk::OnHeightChanged() {
    TakeOffsetCurve();
    TakeBaseCurve();
    OffsetBandChanged.Emit(this);
    BaseBandChanged.Emit(this);
}

// Both curves are taken before the first signal. Otherwise a consumer answering OffsetBandChanged
// would get an offset band built against the points of the old base curve.
void CurvedSurfaceToVtk::OnCurveChanged() {
    TakeOffsetCurve();
    TakeBaseCurve();
    EmitOffsetSignals();
    EmitBaseSignals();
}

void CurvedSurfaceToVtk::EmitOffsetSignals() {
    OffsetBandChanged.Emit(this);
    OffsetPointsChanged.Emit(this);
    OffsetSecondOutputChanged.Emit(this);
    OffsetNormalsChanged.Emit(this);
}

void CurvedSurfaceToVtk::EmitBaseSignals() {
    BaseBandChanged.Emit(this);
    BasePointsChanged.Emit(this);
    BaseSecondOutputChanged.Emit(this);
    BaseNormalsChanged.Emit(this);
}

// The flag is the caller's own stale flag, passed by reference and cleared only after a successful
// build; a failure is therefore tried again at the next request. The mesh is written into the same
// vtkPolyData each time, so consumers can keep their pointer.
vtkPolyData* CurvedSurfaceToVtk::Band(vtkPolyData* band, bool& stale, const CurvedCut& stacked,
                                      CurvedCutToVtk& stackedBuilder) {
    const CurvedSurface& surface = m_Surface.Get();
    if (!surface.IsValid())
        return nullptr;
    if (stale) {
        const double elevation = surface.GetElevation();
        // The mesh builder receives the addresses of these two flags, so they have to live until
        // the call returns. Their values are not read here.
        bool polygonsBuilt = false;
        bool normalsBuilt = false;
        VtkExtensionsAPI::CurvedSurfaceMeshParameters parameters;
        parameters.SampleCount = stacked.GetNumberOfSamples();
        parameters.Height = surface.GetExtent();
        // The base curve's points are the reference of both bands: a new base curve empties the cache.
        parameters.ReferencePoints = m_BaseBuilder.GetSamplePoints(elevation);
        parameters.Curve = stackedBuilder.GetSamplePoints(elevation);
        parameters.ReuseFirst = 0;
        parameters.ReuseSecond = OffsetSide(surface.GetOffset());
        parameters.BuildPolygons = true;
        parameters.BuildNormals = true;
        parameters.AllowReuse = false;
        parameters.SimplifyCurve = true;
        parameters.PointBudget = BandPointBudget;
        parameters.BuildTextureCoordinates = true;
        parameters.PolygonsBuilt = &polygonsBuilt;
        parameters.NormalsBuilt = &normalsBuilt;
        parameters.Output = band;
        if (!VtkExtensionsAPI::BuildCurvedSurfaceMesh(parameters))
            return nullptr;
        stale = false;
    }
    return band;
}

vtkPolyData* CurvedSurfaceToVtk::GetOffsetBand() {
    return Band(m_OffsetBand, m_OffsetBandStale, m_Surface.Get().GetOffsetCurve(), m_OffsetBuilder);
}

vtkPolyData* CurvedSurfaceToVtk::GetBaseBand() {
    return Band(m_BaseBand, m_BaseBandStale, m_Surface.Get().GetBaseCurve(), m_BaseBuilder);
}

vtkPoints* CurvedSurfaceToVtk::GetOffsetPoints() {
    return Points(m_OffsetBuilder, false);
}

vtkPoints* CurvedSurfaceToVtk::GetOffsetSecondOutput() {
    return Points(m_OffsetBuilder, true);
}

vtkDoubleArray* CurvedSurfaceToVtk::GetOffsetNormals() {
    // The normals are asked without an elevation, unlike the points.
    return m_Surface.Get().IsValid() ? m_OffsetBuilder.GetSampleNormals() : nullptr;
}

vtkPoints* CurvedSurfaceToVtk::GetBasePoints() {
    return Points(m_BaseBuilder, false);
}

vtkPoints* CurvedSurfaceToVtk::GetBaseSecondOutput() {
    return Points(m_BaseBuilder, true);
}

vtkDoubleArray* CurvedSurfaceToVtk::GetBaseNormals() {
    return m_Surface.Get().IsValid() ? m_BaseBuilder.GetSampleNormals() : nullptr;
}

vtkPoints* CurvedSurfaceToVtk::Points(CurvedCutToVtk& builder, bool controlPoints) const {
    const CurvedSurface& surface = m_Surface.Get();
    if (!surface.IsValid())
        return nullptr;
    // Read at each call, so a changed elevation reaches the points without any stale flag for
    // them.
    const double elevation = surface.GetElevation();
    return controlPoints ? builder.GetControlPoints(elevation) : builder.GetSamplePoints(elevation);
}

CurvedSurfaceRef CurvedSurfaceToVtk::GetSurface() const {
    return m_Surface;
}

} // namespace Visualization::Core
