/*
 * Draws the panoramic layout in 3D: a curved surface, a cross-section plane and an axial plane,
 * with the curve and a meeting line on top. Initialize connects the manager's signals to the
 * colours alone, so geometry changes wait for a call to Update. Update reads the planes and the
 * curve from the manager, refreshes the pieces, reapplies visibility and rebuilds the lines.
 * Whether a curve exists decides how much is shown, and it is asked anew each time.
 */
#include "Visualization/Rendering/CPlanesRepresentation3DCurved.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

namespace {

CutPlanesPanoManager& Manager() {
    return *CutPlanes::Instance().GetPanoManager();
}

constexpr int CrossSection = 1;
constexpr int Axial = 2;

} // namespace

CPlanesRepresentation3DCurved::CPlanesRepresentation3DCurved()
    : CPlanesRepresentation3DFlatPlanes(2, {PipelineType::PL_PANO, PipelineType::PL_PATH, PipelineType::PL_Z},
                                        {PipelineType::PL_PANO, PipelineType::PL_PATH, PipelineType::PL_Z}, {0, 1, 2}) {
    m_Pieces[0].plane.SetVisible(false);
}

CPlanesRepresentation3DCurved::~CPlanesRepresentation3DCurved() {
    // Must happen here, while the surface member still exists; a base destructor could no longer
    // reach it.
    RemoveFromRenderer();
}

Visualization::Core::CurvedSurfaceRepresentation& CPlanesRepresentation3DCurved::GetSurfaceRepresentation() {
    return m_Surface;
}

bool CPlanesRepresentation3DCurved::SetDisplayMode(int mode) {
    m_DisplayMode = mode;
    if (mode < 0 || mode > 2)
        return false;
    m_Pieces[CrossSection].plane.SetDisplayMode(mode);
    m_Pieces[Axial].plane.SetDisplayMode(mode);
    m_Surface.SetDisplayMode(mode);
    if (m_Renderer != nullptr) {
        // Taking the lines out and adding them again puts them at the end of the renderer's prop
        // list, after the planes and the surface.
        RemoveLineActors(m_Renderer);
        AddLineActors(m_Renderer);
    }
    return true;
}

void CPlanesRepresentation3DCurved::SetVisibility(bool visible) {
    // Stores the wish, not the outcome. With true and no curve just the axial plane shows; when a
    // curve appears, Update passes the stored value again and the rest follows.
    m_Visible = visible;
    const bool curved = visible && Manager().HasCurve();
    m_Pieces[0].plane.SetVisible(false);
    m_Pieces[CrossSection].plane.SetVisible(curved);
    m_Surface.SetVisible(curved);
    SetLinesVisible(curved);
    m_Pieces[Axial].plane.SetVisible(visible);
}

void CPlanesRepresentation3DCurved::RegisterPickIds(std::map<vtkProp*, int>& ids) {
    // The surface answers for plane 0, since piece 0 is kept hidden.
    ids[m_Surface.GetSurfaceActor()] = 0;
    ids[m_Pieces[CrossSection].plane.GetPlaneActor()] = 1;
    ids[m_Pieces[Axial].plane.GetPlaneActor()] = 2;
}

void CPlanesRepresentation3DCurved::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Renderer)
        return;
    // Leaves the old renderer before the base class takes the new one, as the removal relies on
    // the stored pointer. With null this is a plain detach.
    RemoveFromRenderer();
    CPlanesRepresentation3DFlatPlanes::SetRenderer(renderer);
    if (renderer != nullptr)
        m_Surface.AddToRenderer(renderer);
}

void CPlanesRepresentation3DCurved::RemoveFromRenderer() {
    // The surface goes first, while the stored pointer still names the renderer it has to leave.
    if (m_Renderer != nullptr)
        m_Surface.RemoveFromRenderer(m_Renderer);
    CPlanesRepresentation3DFlatPlanes::RemoveFromRenderer();
}

void CPlanesRepresentation3DCurved::UpdateColors() {
    ApplyPieceColors();
    m_Surface.SetColor(Visualization::GetPipelineColor(PipelineType::PL_PANO));
    // Sent last, so listeners find the planes and the surface already recoloured.
    ColorsChanged.Emit(this);
}

bool CPlanesRepresentation3DCurved::Initialize() {
    UpdateColors();
    CutPlanesPanoManager& manager = Manager();
    manager.CurveColorChanged.Connect(this, &CPlanesRepresentation3DCurved::UpdateColors);
    manager.SurfaceChanged.Connect(this, &CPlanesRepresentation3DCurved::UpdateColors);
    MakeLineActors();
    // Brings the pieces in line with the current curve state, before any Update.
    SetVisibility(m_Visible);
    return true;
}

bool CPlanesRepresentation3DCurved::Update() {
    CutPlanesPanoManager& manager = Manager();
    const bool curved = manager.HasCurve();
    Visualization::Core::CutPlane* axial = manager.GetPlane(Axial);
    Visualization::Core::CutPlane* crossSection = manager.GetPlane(CrossSection);
    if (axial != nullptr)
        ShowPlane(Axial, *axial, m_Pieces[Axial].plane.GetDisplayMode() == 2);
    vtkPolyData* surface = nullptr;
    vtkPoints* curve = nullptr;
    if (curved) {
        if (crossSection != nullptr)
            ShowPlane(CrossSection, *crossSection, m_Pieces[CrossSection].plane.GetDisplayMode() == 2);
        Visualization::Core::CurvedSurfaceToVtk& geometry = CutPlanes::Instance().GetCurvedSurfaceToVtk().Get();
        surface = geometry.GetOffsetBand();
        curve = geometry.GetOffsetPoints();
        m_Surface.SetColor(manager.GetCurvedSurface().GetColor());
        m_Surface.SetSurface(surface);
        // Without a visualisation manager there is no volume to ask, and the surface keeps the
        // image it has.
        if (CVisuManager::Exists())
            m_Surface.SetImage(CVisuManager::Instance()->GetVolume().GetImageData());
    }
    // A curve that came or went shows or hides the cross-section, the surface and the lines.
    SetVisibility(m_Visible);

    // Cleared before the test, so that losing the curve or the axial plane leaves no stale lines.
    ClearLines();
    if (curved && curve != nullptr && axial != nullptr) {
        const double z = axial->GetOrigin().z;
        auto points = vtkSmartPointer<vtkPoints>::New();
        auto lines = vtkSmartPointer<vtkCellArray>::New();
        const vtkIdType n = curve->GetNumberOfPoints();
        // One polyline cell of n points: the count is given first, then exactly n ids must follow.
        lines->InsertNextCell(n);
        for (vtkIdType i = 0; i < n; ++i) {
            const double* p = curve->GetPoint(i);
            // The curve is flattened onto the axial plane's height, which takes that plane as
            // horizontal: with its origin at z = 40, the curve point (12, 30, 5) becomes (12, 30,
            // 40).
            points->InsertNextPoint(p[0], p[1], z);
            lines->InsertCellPoint(i);
        }
        GetLine(0)->SetPoints(points);
        GetLine(0)->SetLines(lines);
        ComputeLine(1, CrossSection, Axial);
    }
    return true;
}
