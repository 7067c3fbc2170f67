/*
 * Sets up the 2D view containers, one class per slice orientation or curve. Each constructor
 * applies the colours and then builds the slice choosers. Later, the spacing and dimension setters
 * pick the volume axis that matters to that view and hand it to the shared base as a pixel size
 * and a largest slab thickness. The classes differ mainly in which axis they pick.
 */
#include "App/Containers/VeloPlaneContainers.h"

#include "Core/Vocabulary/ViewIdentifiers.h"

#include <algorithm>
#include <cmath>

namespace {

int Truncated(double value) {
    // The cast drops the fraction towards zero, so 511.9 gives 511.
    return static_cast<int>(value);
}

// The largest slab along a curve: 50 millimetres of slices.
int CurveSlab(double spacing) {
    // Adding 0.5 before the floor rounds to the nearest whole slice: a spacing of 0.3 gives
    // 166.67, then 167.17, so 167.
    return static_cast<int>(std::floor(50.0 / spacing + 0.5));
}

} // namespace

VeloAxialContainer::VeloAxialContainer(const VeloViewContainerCreation& creation) : Velo2DViewContainer(creation) {
    if (IsAxialToolsLayout(m_ViewMode))
        CreateIntegratedTools(false);
    VeloViewContainer::ApplyColours();
    // The qualified name fixes the call to this class's version; during construction an override
    // in a further derived class would not run anyway.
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
// The pixel size follows y, while the thickness limit below follows x, the axis across sagittal
// slices.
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
    // Both setters of this class pass a limit to SetMaxThickness, so their order matters: spacing
    // 0.5 asks for 100 slices, a later x dimension of 512 asks for 512.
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
    // The flag is true for the two segment views alone; other view types handled by this class
    // pass false.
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
    // Takes the longest axis, so the limit does not depend on how the volume is turned: 512, 512
    // and 300 give 512.
    int slab = Truncated(std::max({x, y, z}));
    SetMaxThickness(slab);
}
void VeloOrientContainer::CreateToolBarControls() {
    CreateSliceChoosers(true);
    // Unlike the other containers here, this one adds scalpel buttons, after the slice choosers.
    CreateScalpelButtons();
}
