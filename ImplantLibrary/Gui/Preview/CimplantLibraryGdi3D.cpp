/*
 * Renders an implant and its accompanying parts in a canvas inside the parent window. The
 * constructor builds the chain of canvas, render window, renderer and assembly; SetParts fills the
 * assembly with one actor per available mesh. SetParts and HighlightPart do not render, so a new
 * model appears with ShowModel, which also fits the camera. Colours and opacity act on the actors
 * held in m_Actors, where a null entry means the part has no mesh.
 */
#include "Preview/CimplantLibraryGdi3D.h"

#include "Catalogue/CImplant3dObject.h"
#include "Preview/vtkInteractorStyleGDI.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "VisuWx/VisuGLCanvas.h"

#include <algorithm>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkAssembly.h>
#include <vtkCamera.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <wx/sizer.h>

namespace ImplantLibrary {

namespace {

// The mesh of each actor slot, by its place in the implant's order.
constexpr int MeshOfSlot[CimplantLibraryGdi3D::SlotCount] = {
    ImplantPartMeshes::Implant, ImplantPartMeshes::AbutmentPart, ImplantPartMeshes::SleevePart,
    ImplantPartMeshes::Axis, ImplantPartMeshes::RestorativeSpacePart};

// Fractions from 0 to 1, unlike the colours passed in by callers, which run from 0 to 255.
const double SleeveColour[3] = {1.0, 0.52, 0.11};

} // namespace

CimplantLibraryGdi3D::CimplantLibraryGdi3D(int, int, int width, int height, wxWindow* parent)
    : m_Width(std::max(width, 10)), m_Height(width > 10 ? height : 10), m_Parent(parent) {
    m_Parts = std::make_unique<ImplantPartMeshes>();
    m_Renderer = vtkSmartPointer<vtkRenderer>::New();
    // The toolkit cannot host a render window in a native child of its own: the window is a canvas
    // filling the parent.
    m_Canvas = new VisuWx::VisuGLCanvas(parent, wxID_ANY, wxDefaultPosition, wxSize(m_Width, m_Height));
    if (parent != nullptr) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_Canvas, 1, wxEXPAND, 0);
        parent->SetSizer(sizer);
    }
    m_RenderWindow = m_Canvas->GetRenderWindow();
    m_RenderWindow->AddRenderer(m_Renderer);
    m_Interactor = m_Canvas->GetInteractor();
    m_Style = vtkSmartPointer<vtkInteractorStyleGDI>::New();
    m_Interactor->SetInteractorStyle(m_Style);
    m_Assembly = vtkSmartPointer<vtkAssembly>::New();
    m_Renderer->AddActor(m_Assembly);
    // Tilts the whole assembly, so parts added later share the same orientation.
    m_Assembly->RotateX(-70.0);
    m_Renderer->SetBackground(0.0, 0.0, 0.0);
    SetSize(m_Width, m_Height);
}

CimplantLibraryGdi3D::~CimplantLibraryGdi3D() {
    m_Parts.reset();
    // The canvas is a window of its own and can outlive this object, so the style and the renderer
    // are taken out of it. A style that someone else has set since then is left in place.
    if (m_Interactor != nullptr && m_Interactor->GetInteractorStyle() == m_Style)
        m_Interactor->SetInteractorStyle(nullptr);
    m_Style = nullptr;
    if (m_RenderWindow != nullptr)
        m_RenderWindow->RemoveRenderer(m_Renderer);
    m_Renderer = nullptr;
    m_Assembly = nullptr;
}

void CimplantLibraryGdi3D::SetSize(int width, int height) {
    if (m_RenderWindow == nullptr)
        return;
    m_RenderWindow->SetSize(width, height);
    m_Width = width;
    m_Height = height;
}

bool CimplantLibraryGdi3D::SetParts(const ImplantPartMeshes& parts, const double colour[3]) {
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    // Checked before anything is changed, so a false result leaves the previous model as it was.
    if (m_Parts == nullptr || m_Assembly == nullptr || m_Renderer == nullptr || append == nullptr)
        return false;
    *m_Parts = parts;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The assembly holds its own reference to the old actor; clearing the pointers alone would
        // leave the old part on screen beside the new one.
        if (m_Actors[slot] != nullptr)
            m_Assembly->RemovePart(m_Actors[slot]);
        m_Actors[slot] = nullptr;
        m_Mappers[slot] = nullptr;
        // A part without a mesh leaves its slot null, and the colouring and highlighting code
        // tests for that.
        vtkPolyData* mesh = m_Parts->parts[MeshOfSlot[slot]];
        if (mesh == nullptr)
            continue;
        m_Actors[slot] = vtkSmartPointer<vtkActor>::New();
        m_Mappers[slot] = vtkSmartPointer<vtkPolyDataMapper>::New();
        vtkProperty* property = m_Actors[slot]->GetProperty();
        property->SetAmbient(0.1);
        property->SetDiffuse(0.7);
        property->SetSpecular(0.2);
        // Collects the meshes only to measure their common bounds further down; each part is drawn
        // through its own mapper.
        append->AddInputData(mesh);
        m_Mappers[slot]->SetInputData(mesh);
        // Otherwise scalars stored in the mesh could override the colours set below.
        m_Mappers[slot]->ScalarVisibilityOff();
        m_Actors[slot]->SetMapper(m_Mappers[slot]);
        m_Assembly->AddPart(m_Actors[slot]);
    }
    if (m_Actors[Abutment] != nullptr)
        m_Actors[Abutment]->GetProperty()->SetColor(Visualization::GraphicObjects::Implant::KitColours().abutment);
    if (m_Actors[Sleeve] != nullptr)
        m_Actors[Sleeve]->GetProperty()->SetColor(SleeveColour[0], SleeveColour[1], SleeveColour[2]);
    // VTK expects fractions: 255 becomes 1.0 and 51 becomes 0.2.
    if (m_Actors[Body] != nullptr)
        m_Actors[Body]->GetProperty()->SetColor(colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0);
    // The actors are new and opaque, so the remembered highlight has to be applied again.
    HighlightPart(m_Highlighted);
    m_Assembly->Modified();
    if (m_Parts->parts[ImplantPartMeshes::Implant] != nullptr) {
        // The output has no valid bounds until the filter has run. Bounds come as x, y and z
        // pairs, so the test compares height in z with width in x: 12 high and 4 wide keeps the
        // vertical angle, 3 high and 4 wide uses the horizontal one.
        append->Update();
        double bounds[6];
        append->GetOutput()->GetBounds(bounds);
        // A model no taller than wide fills the width.
        m_Renderer->GetActiveCamera()->SetUseHorizontalViewAngle(bounds[5] - bounds[4] <= bounds[1] - bounds[0]);
    }
    return true;
}

// Takes components from 0 to 255 and renders at once. The colour belongs to the current actor, so
// the next SetParts replaces it.
void CimplantLibraryGdi3D::SetPartColour(int slot, const double colour[3]) {
    if (GetActor(slot) == nullptr)
        return;
    m_Actors[slot]->GetProperty()->SetColor(colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0);
    m_RenderWindow->Render();
}

void CimplantLibraryGdi3D::HighlightPart(int slot) {
    // Remembered even while there are no actors, so that SetParts can apply it later. With slot 2
    // highlighted, part 2 gets opacity 1.0 and the others 0.5; NoSlot makes them all opaque.
    m_Highlighted = slot;
    for (int part = 0; part < SlotCount; ++part)
        if (m_Actors[part] != nullptr)
            m_Actors[part]->GetProperty()->SetOpacity(slot == NoSlot || slot == part ? 1.0 : 0.5);
}

void CimplantLibraryGdi3D::ShowModel() {
    // Visibility comes first because ResetCamera fits visible props only; a hidden assembly would
    // not be framed.
    if (m_Assembly->GetVisibility() == 0)
        m_Assembly->VisibilityOn();
    m_Renderer->ResetCamera();
    m_Renderer->Modified();
    m_RenderWindow->Render();
}

// Does not render, so the picture on screen changes with the next render.
void CimplantLibraryGdi3D::HideModel() {
    if (m_Assembly->GetVisibility() != 0)
        m_Assembly->VisibilityOff();
}

bool CimplantLibraryGdi3D::HasModel() const {
    // Only the implant mesh counts; a set with just a sleeve or an abutment is not a model.
    return m_Parts != nullptr && m_Parts->parts[ImplantPartMeshes::Implant] != nullptr;
}

} // namespace ImplantLibrary
