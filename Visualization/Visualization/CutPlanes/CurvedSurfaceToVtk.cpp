#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"

#include "Visualization/CutPlanes/SurfaceBand.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>

namespace Visualization::Core {

namespace {

// Band results kept by the builder's cache, in MiB.
constexpr int BandCacheMebibytes = 100;

// The offset truncated toward zero: the side the offset band lies on.
int OffsetSide(double offset) {
    return std::isfinite(offset) ? static_cast<int>(std::trunc(std::fmax(-1e9, std::fmin(offset, 1e9)))) : 0;
}

} // namespace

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

void CurvedSurfaceToVtk::TakeOffsetCurve() {
    m_OffsetBandStale = true;
    m_OffsetBuilder.SetCurvedCut(m_Surface.Get().GetOffsetCurve());
}

void CurvedSurfaceToVtk::TakeBaseCurve() {
    m_BaseBandStale = true;
    m_BaseBuilder.SetCurvedCut(m_Surface.Get().GetCurvedCut());
}

void CurvedSurfaceToVtk::OnOffsetChanged() {
    TakeOffsetCurve();
    EmitOffsetSignals();
}

void CurvedSurfaceToVtk::OnHeightChanged() {
    TakeOffsetCurve();
    TakeBaseCurve();
    OffsetBandChanged.Emit(this);
    BaseBandChanged.Emit(this);
}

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

vtkPolyData* CurvedSurfaceToVtk::Band(vtkPolyData* band, bool& stale, const CurvedCut& stacked,
                                      CurvedCutToVtk& stackedBuilder) {
    const CurvedSurface& surface = m_Surface.Get();
    if (!surface.IsValid())
        return nullptr;
    if (stale) {
        const double elevation = surface.GetElevation();
        bool fromCache = false;
        bool stored = false;
        // The base curve's points are the reference of both bands.
        vtkPoints* reference = m_BaseBuilder.GetSamplePoints(elevation);
        vtkPoints* points = stackedBuilder.GetSamplePoints(elevation);
        if (!VtkExtensionsAPI::BuildSurfaceBand(stacked.GetNumberOfSamples(), surface.GetExtent(), reference, points, 0,
                                                OffsetSide(surface.GetOffset()), true, true, false, true,
                                                BandCacheMebibytes, true, fromCache, stored, band))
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
    const double elevation = surface.GetElevation();
    return controlPoints ? builder.GetControlPoints(elevation) : builder.GetSamplePoints(elevation);
}

CurvedSurfaceRef CurvedSurfaceToVtk::GetSurface() const {
    return m_Surface;
}

} // namespace Visualization::Core
