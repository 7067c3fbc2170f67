#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/CutPlanes/CurvedCutToVtk.h"
#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "VisuCore/Events/VisuSignal.h"

#include <vtkSmartPointer.h>

class vtkDoubleArray;
class vtkPoints;
class vtkPolyData;

namespace Visualization::Core {

// Keeps the toolkit geometry of one curved surface: the vertical band over its offset curve and over
// its base curve, and for each curve its samples, its control points (the second output) and its sample
// normals at the surface's elevation. The surface's changes only mark outputs stale and pass the new
// curves on; the work is done when a consumer asks. Eight signals (sender this object) tell the
// consumers which outputs changed: an offset change touches only the offset outputs. Every getter
// answers null while the surface is not valid. GUI thread only.
class CurvedSurfaceToVtk : public VisuObject, public Visualization::NotCopyable {
public:
    explicit CurvedSurfaceToVtk(const CurvedSurfaceRef& surface);
    ~CurvedSurfaceToVtk() override;

    // Rebuilt when stale; null when the surface is not valid or has no band (no extent, no samples),
    // and the band stays stale then.
    vtkPolyData* GetOffsetBand();
    vtkPolyData* GetBaseBand();
    vtkPoints* GetOffsetPoints();
    vtkPoints* GetOffsetSecondOutput();
    vtkDoubleArray* GetOffsetNormals();
    vtkPoints* GetBasePoints();
    vtkPoints* GetBaseSecondOutput();
    vtkDoubleArray* GetBaseNormals();
    CurvedSurfaceRef GetSurface() const;

    VisuSignal<> OffsetBandChanged;
    VisuSignal<> OffsetPointsChanged;
    VisuSignal<> OffsetSecondOutputChanged;
    VisuSignal<> OffsetNormalsChanged;
    VisuSignal<> BaseBandChanged;
    VisuSignal<> BasePointsChanged;
    VisuSignal<> BaseSecondOutputChanged;
    VisuSignal<> BaseNormalsChanged;

private:
    void OnOffsetChanged();
    // Extent or elevation: both bands change, the curves do not.
    void OnHeightChanged();
    void OnCurveChanged();
    void TakeOffsetCurve();
    void TakeBaseCurve();
    vtkPolyData* Band(vtkPolyData* band, bool& stale, const CurvedCut& stacked, CurvedCutToVtk& stackedBuilder);
    // The builder's samples or control points at the elevation; null while the surface is not valid.
    vtkPoints* Points(CurvedCutToVtk& builder, bool controlPoints) const;

    void EmitOffsetSignals();
    void EmitBaseSignals();

    CurvedSurfaceRef m_Surface;
    vtkSmartPointer<vtkPolyData> m_OffsetBand;
    CurvedCutToVtk m_OffsetBuilder;
    vtkSmartPointer<vtkPolyData> m_BaseBand;
    CurvedCutToVtk m_BaseBuilder;
    bool m_OffsetBandStale = true;
    bool m_BaseBandStale = true;
};

} // namespace Visualization::Core
