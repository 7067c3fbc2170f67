/*
 * Moves a manipulator's 2D actors in and out of a renderer and switches their visibility, for
 * whichever actors the concrete private part collects. The state, from the renderer to the flags,
 * sits in that private part, which the base class holds. A changed viewport or flag calls
 * Modified, while attaching actors or changing their visibility calls RenderModified.
 */
#include "Visualization/Layouts/SlicerManipulator2D.h"

#include <vtkProp.h>
#include <vtkRenderer.h>

SlicerManipulator2DPimpl::SlicerManipulator2DPimpl(int i) : index(i) {}

SlicerManipulator2DPimpl::~SlicerManipulator2DPimpl() = default;

void SlicerManipulator2DPimpl::CollectDetachableProps(std::vector<vtkProp*>&) {}

SlicerManipulator2D::SlicerManipulator2D(SlicerManipulator2DPimpl* pimpl) : Manipulator2D(pimpl) {}

SlicerManipulator2D::~SlicerManipulator2D() {
    // Works from this base destructor because the actors are collected through virtual methods of
    // the private part, which is still alive here, and not through the half-destroyed manipulator.
    SetRenderer(nullptr);
}

SlicerManipulator2DPimpl& SlicerManipulator2D::GetSlicerPimpl() const {
    // Valid because the constructor takes nothing but a SlicerManipulator2DPimpl.
    return static_cast<SlicerManipulator2DPimpl&>(*GetManipulatorPimpl());
}

std::vector<vtkProp*> SlicerManipulator2D::CollectAllProps() const {
    std::vector<vtkProp*> props;
    // CollectProps replaces the list's content, so it has to run before CollectDetachableProps,
    // which appends.
    GetSlicerPimpl().CollectProps(props);
    GetSlicerPimpl().CollectDetachableProps(props);
    return props;
}

void SlicerManipulator2D::SetRenderer(vtkRenderer* renderer) {
    SlicerManipulator2DPimpl& p = GetSlicerPimpl();
    if (renderer == p.renderer)
        return;
    const std::vector<vtkProp*> props = CollectAllProps();
    if (p.renderer != nullptr)
        for (vtkProp* prop : props)
            p.renderer->RemoveActor(prop);
    p.renderer = renderer;
    if (renderer == nullptr)
        return;
    for (vtkProp* prop : props)
        if (prop != nullptr)
            renderer->AddActor(prop);
    RenderModified();
}

vtkRenderer* SlicerManipulator2D::GetRenderer() const {
    return GetSlicerPimpl().renderer;
}

int SlicerManipulator2D::GetIndex() const {
    return GetSlicerPimpl().index;
}

void SlicerManipulator2D::SetViewport(int x, int y, int width, int height) {
    int* viewport = GetSlicerPimpl().viewport;
    if (viewport[0] == x && viewport[1] == y && viewport[2] == width && viewport[3] == height)
        return;
    viewport[0] = x;
    viewport[1] = y;
    viewport[2] = width;
    viewport[3] = height;
    Modified();
}

void SlicerManipulator2D::GetViewport(int viewport[4]) const {
    for (int i = 0; i < 4; ++i)
        viewport[i] = GetSlicerPimpl().viewport[i];
}

namespace {

// Tells whether the flags changed, so that setting the same value twice causes no second update:
// with flags 1, switching bit 2 on gives 3 and true, and a repeat gives false.
bool SetBit(unsigned char& flags, unsigned char bit, bool on) {
    const unsigned char changed = on ? static_cast<unsigned char>(flags | bit) : static_cast<unsigned char>(flags & ~bit);
    if (changed == flags)
        return false;
    flags = changed;
    return true;
}

} // namespace

void SlicerManipulator2D::SetFlag0(bool on) {
    if (SetBit(GetSlicerPimpl().flags, 1, on))
        Modified();
}

void SlicerManipulator2D::SetFlag1(bool on) {
    if (SetBit(GetSlicerPimpl().flags, 2, on))
        Modified();
}

bool SlicerManipulator2D::GetFlag0() const {
    return (GetSlicerPimpl().flags & 1) != 0;
}

bool SlicerManipulator2D::GetFlag1() const {
    return (GetSlicerPimpl().flags & 2) != 0;
}

void SlicerManipulator2D::AttachProps() {
    vtkRenderer* renderer = GetSlicerPimpl().renderer;
    if (renderer == nullptr)
        return;
    // Brings back what DetachProps took out; actors still in the renderer are skipped.
    for (vtkProp* prop : CollectAllProps())
        if (prop != nullptr && !renderer->HasViewProp(prop))
            renderer->AddActor(prop);
    RenderModified();
}

void SlicerManipulator2D::DetachProps() {
    vtkRenderer* renderer = GetSlicerPimpl().renderer;
    if (renderer == nullptr)
        return;
    // Just the detachable group is taken out, and the renderer stays set so that AttachProps can
    // add the group again.
    std::vector<vtkProp*> props;
    GetSlicerPimpl().CollectDetachableProps(props);
    for (vtkProp* prop : props)
        renderer->RemoveActor(prop);
}

void SlicerManipulator2D::SetVisible(bool visible) {
    // A render is asked for only if an actor's visibility really differs.
    for (vtkProp* prop : CollectAllProps())
        if (prop != nullptr && (prop->GetVisibility() != 0) != visible) {
            prop->SetVisibility(visible ? 1 : 0);
            RenderModified();
        }
}

bool SlicerManipulator2D::IsVisible() const {
    for (vtkProp* prop : CollectAllProps())
        if (prop != nullptr && prop->GetVisibility() != 0)
            return true;
    return false;
}

void SlicerManipulator2D::SetFullLine(bool) {}

bool SlicerManipulator2D::IsFullLine() const {
    return false;
}

int SlicerManipulator2D::GetActivePart() const {
    return -1;
}
