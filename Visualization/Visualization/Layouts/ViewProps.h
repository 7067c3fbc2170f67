#pragma once

#include <vtkProp.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace Visualization {

// Moves a layer's prop from the renderer it was in to another (none: out of every view); false when it was
// already there, so that the caller asks no render for nothing.
inline bool MoveViewProp(vtkSmartPointer<vtkRenderer>& held, vtkRenderer* renderer, vtkProp* prop) {
    if (renderer == held)
        return false;
    if (held != nullptr)
        held->RemoveViewProp(prop);
    if (renderer != nullptr)
        renderer->AddViewProp(prop);
    held = renderer;
    return true;
}

} // namespace Visualization
