#include "App/Containers/VeloPlaneContainers.h"

#include "Core/Vocabulary/ViewIdentifiers.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<VeloViewContainer*>& Containers() {
    static std::vector<VeloViewContainer*> containers;
    return containers;
}

int Truncated(double value) {
    return static_cast<int>(value);
}

// The largest slab along a curve: 50 millimetres of slices.
int CurveSlab(double spacing) {
    return static_cast<int>(std::floor(50.0 / spacing + 0.5));
}

} // namespace

VeloAxialContainer::VeloAxialContainer(const VeloViewContainerCreation& creation) : Velo2DViewContainer(creation) {
    if (IsAxialToolsLayout(m_ViewMode))
        CreateIntegratedTools(false);
    VeloViewContainer::ApplyColours();
    VeloAxialContainer::CreateToolBarControls();
}
void VeloAxialContainer::SetPixelSpacing(double&, double&, double& z) {
    SetPixelSize(z);
}
void VeloAxialContainer::SetVolumeDimensions(double&, double&, double& z) {
    int slab = Truncated(z);
    SetMaxThickness(slab);
}
void VeloAxialContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
}

VeloSagittalContainer::VeloSagittalContainer(const VeloViewContainerCreation& creation)
    : Velo2DViewContainer(creation) {
    VeloViewContainer::ApplyColours();
    VeloSagittalContainer::CreateToolBarControls();
}
void VeloSagittalContainer::SetPixelSpacing(double&, double& y, double&) {
    SetPixelSize(y);
}
void VeloSagittalContainer::SetVolumeDimensions(double& x, double&, double&) {
    int slab = Truncated(x);
    SetMaxThickness(slab);
}
void VeloSagittalContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
}

VeloCoronalContainer::VeloCoronalContainer(const VeloViewContainerCreation& creation)
    : Velo2DViewContainer(creation) {
    VeloViewContainer::ApplyColours();
    VeloCoronalContainer::CreateToolBarControls();
}
void VeloCoronalContainer::SetPixelSpacing(double& x, double&, double&) {
    SetPixelSize(x);
}
void VeloCoronalContainer::SetVolumeDimensions(double&, double& y, double&) {
    int slab = Truncated(y);
    SetMaxThickness(slab);
}
void VeloCoronalContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
}

VeloOblicContainer::VeloOblicContainer(const VeloViewContainerCreation& creation) : Velo2DViewContainer(creation) {
    VeloViewContainer::ApplyColours();
    VeloOblicContainer::CreateToolBarControls();
}
void VeloOblicContainer::SetPixelSpacing(double& x, double&, double&) {
    SetPixelSize(x);
    int slab = CurveSlab(x);
    SetMaxThickness(slab);
}
void VeloOblicContainer::SetVolumeDimensions(double& x, double&, double&) {
    int slab = Truncated(x);
    SetMaxThickness(slab);
}
void VeloOblicContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
}

VeloPanoramicContainer::VeloPanoramicContainer(const VeloViewContainerCreation& creation)
    : Velo2DViewContainer(creation) {
    VeloViewContainer::ApplyColours();
    VeloPanoramicContainer::CreateToolBarControls();
}
void VeloPanoramicContainer::SetPixelSpacing(double& x, double&, double&) {
    SetPixelSize(x);
    int slab = CurveSlab(x);
    SetMaxThickness(slab);
}
void VeloPanoramicContainer::SetVolumeDimensions(double& x, double&, double&) {
    int slab = Truncated(x);
    SetMaxThickness(slab);
}
void VeloPanoramicContainer::CreateToolBarControls() {
    CreateSliceChoosers(m_ViewType == VeloViewType::Segment1 || m_ViewType == VeloViewType::Segment2);
}

VeloOrientContainer::VeloOrientContainer(const VeloViewContainerCreation& creation) : Velo2DViewContainer(creation) {
    VeloViewContainer::ApplyColours();
    VeloOrientContainer::CreateToolBarControls();
}
void VeloOrientContainer::SetPixelSpacing(double& x, double&, double&) {
    SetPixelSize(x);
}
void VeloOrientContainer::SetVolumeDimensions(double& x, double& y, double& z) {
    int slab = Truncated(std::max({x, y, z}));
    SetMaxThickness(slab);
}
void VeloOrientContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
    CreateScalpelButtons();
}

VeloViewContainer* CreateViewContainer(const VeloViewContainerCreation& creation) {
    VeloViewContainer* container = nullptr;
    switch (creation.viewType) {
    case VeloViewType::View3D: case VeloViewType::View3DOrient: case VeloViewType::View3DPano:
    case VeloViewType::View3DSeg1: case VeloViewType::View3DSeg2:
        container = new Velo3DViewContainer(creation);
        break;
    case VeloViewType::Axial:
        container = new VeloAxialContainer(creation);
        break;
    case VeloViewType::Coronal:
        container = new VeloCoronalContainer(creation);
        break;
    case VeloViewType::Sagittal:
        container = new VeloSagittalContainer(creation);
        break;
    case VeloViewType::Panoramic: case VeloViewType::Segment1: case VeloViewType::Segment2:
        container = new VeloPanoramicContainer(creation);
        break;
    case VeloViewType::Oblique: case VeloViewType::Oblique1: case VeloViewType::Oblique2:
        container = new VeloOblicContainer(creation);
        break;
    case VeloViewType::Orient1:
        container = new VeloOrient1Container(creation);
        break;
    case VeloViewType::Orient2:
        container = new VeloOrient2Container(creation);
        break;
    case VeloViewType::Orient3:
        container = new VeloOrient3Container(creation);
        break;
    case VeloViewType::Stack:
        container = new VeloStackContainer(creation);
        break;
    case VeloViewType::Localizer1: case VeloViewType::Localizer2:
        container = new VeloViewContainer(creation);
        break;
    default:
        return nullptr;
    }
    Containers().push_back(container);
    // A container destroyed with its canvas leaves the list.
    container->Bind(wxEVT_DESTROY, [container](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != container)
            return;
        auto& list = Containers();
        list.erase(std::remove(list.begin(), list.end(), container), list.end());
    });
    return container;
}

const std::vector<VeloViewContainer*>& GetViewContainers() {
    return Containers();
}
