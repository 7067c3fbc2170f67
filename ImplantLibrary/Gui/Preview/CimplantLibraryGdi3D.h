#pragma once

#include <array>
#include <memory>

#include <vtkActor.h>
#include <vtkAssembly.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "Preview/vtkInteractorStyleGDI.h"

class vtkRenderWindow;
class vtkRenderWindowInteractor;
class wxWindow;

namespace VisuWx {
class VisuGLCanvas;
}

namespace ImplantLibrary {

struct ImplantPartMeshes;

// The implant preview's drawing: a renderer on black in a render window of its own, child of the
// parent window, with an interactor whose style turns the model with the left button, and an assembly
// of up to five actors (body, abutment, sleeve, axis, restorative space) tipped by -70 degrees about X.
// The body takes the implant's colour, the abutment the kits' abutment colour, the sleeve orange; all
// but a highlighted part may be half transparent. GUI thread.
class CimplantLibraryGdi3D {
public:
    enum Slot { Body, Abutment, Sleeve, Axis, RestorativeSpace, SlotCount, NoSlot = SlotCount };

    // The render window lies over the parent's client area; x and y are not used.
    CimplantLibraryGdi3D(int x, int y, int width, int height, wxWindow* parent);
    ~CimplantLibraryGdi3D();
    CimplantLibraryGdi3D(const CimplantLibraryGdi3D&) = delete;
    CimplantLibraryGdi3D& operator=(const CimplantLibraryGdi3D&) = delete;

    void SetSize(int width, int height);
    // The five meshes in the implant's order (body, axis, abutment, sleeve, restorative space) become
    // the actors, the body in the colour (0 to 255 each); false, nothing changed, when the pipeline is
    // incomplete.
    bool SetParts(const ImplantPartMeshes& parts, const double colour[3]);
    void SetPartColour(int slot, const double colour[3]);
    // The slot shown opaque and the others half transparent; NoSlot shows all opaque.
    void HighlightPart(int slot);
    // Visible, the camera reset to what shows, drawn.
    void ShowModel();
    void HideModel();
    bool HasModel() const;

    vtkRenderer* GetRenderer() const { return m_Renderer; }
    vtkRenderWindow* GetRenderWindow() const { return m_RenderWindow; }
    vtkRenderWindowInteractor* GetInteractor() const { return m_Interactor; }
    vtkAssembly* GetAssembly() const { return m_Assembly; }
    vtkActor* GetActor(int slot) const { return slot >= 0 && slot < SlotCount ? m_Actors[slot].Get() : nullptr; }
    int GetHighlightedPart() const { return m_Highlighted; }
    VisuWx::VisuGLCanvas* GetCanvas() const { return m_Canvas; }

private:
    int m_Width;
    int m_Height;
    wxWindow* m_Parent;
    VisuWx::VisuGLCanvas* m_Canvas = nullptr;
    vtkSmartPointer<vtkRenderer> m_Renderer;
    vtkRenderWindow* m_RenderWindow = nullptr;
    vtkRenderWindowInteractor* m_Interactor = nullptr;
    vtkSmartPointer<vtkInteractorStyleGDI> m_Style;
    vtkSmartPointer<vtkAssembly> m_Assembly;
    std::array<vtkSmartPointer<vtkActor>, SlotCount> m_Actors;
    std::array<vtkSmartPointer<vtkPolyDataMapper>, SlotCount> m_Mappers;
    std::unique_ptr<ImplantPartMeshes> m_Parts;
    int m_Highlighted = NoSlot;
};

} // namespace ImplantLibrary
