#include "Visualization/Layouts/SlicerManipulator2D.h"

#include <vtkProp.h>
#include <vtkRenderer.h>

SlicerManipulator2DPimpl::SlicerManipulator2DPimpl(int indexValue) : index(indexValue) {}

SlicerManipulator2DPimpl::~SlicerManipulator2DPimpl() = default;

void SlicerManipulator2DPimpl::CollectDetachableProps(std::vector<vtkProp*>&) {}

SlicerManipulator2D::SlicerManipulator2D(SlicerManipulator2DPimpl* pimpl) : Manipulator2D(pimpl) {}

SlicerManipulator2D::~SlicerManipulator2D() {
    SetRenderer(nullptr);
}

SlicerManipulator2DPimpl& SlicerManipulator2D::GetSlicerPimpl() const {
    return *static_cast<SlicerManipulator2DPimpl*>(GetManipulatorPimpl());
}

std::vector<vtkProp*> SlicerManipulator2D::CollectAllProps() const {
    std::vector<vtkProp*> props;
    GetSlicerPimpl().CollectProps(props);
    GetSlicerPimpl().CollectDetachableProps(props);
    return props;
}

void SlicerManipulator2D::SetRenderer(vtkRenderer* renderer) {
    SlicerManipulator2DPimpl* pimpl = &GetSlicerPimpl();
    if (pimpl->renderer == renderer)
        return;
    const std::vector<vtkProp*> props = CollectAllProps();
    if (pimpl->renderer != nullptr)
        for (vtkProp* prop : props)
            if (prop != nullptr)
                pimpl->renderer->RemoveActor(prop);
    pimpl->renderer = renderer;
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

void SlicerManipulator2D::SetFlag(unsigned char bit, bool on) {
    unsigned char& flags = GetSlicerPimpl().flags;
    if (((flags & bit) != 0) == on)
        return;
    flags = on ? static_cast<unsigned char>(flags | bit) : static_cast<unsigned char>(flags & ~bit);
    Modified();
}

void SlicerManipulator2D::SetFlag0(bool on) {
    SetFlag(1, on);
}

void SlicerManipulator2D::SetFlag1(bool on) {
    SetFlag(2, on);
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
    for (vtkProp* prop : CollectAllProps())
        if (prop != nullptr && !renderer->HasViewProp(prop))
            renderer->AddActor(prop);
    RenderModified();
}

void SlicerManipulator2D::DetachProps() {
    vtkRenderer* renderer = GetSlicerPimpl().renderer;
    if (renderer == nullptr)
        return;
    std::vector<vtkProp*> detachable;
    GetSlicerPimpl().CollectDetachableProps(detachable);
    for (vtkProp* prop : detachable)
        if (prop != nullptr)
            renderer->RemoveActor(prop);
}

void SlicerManipulator2D::SetVisible(bool visible) {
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
