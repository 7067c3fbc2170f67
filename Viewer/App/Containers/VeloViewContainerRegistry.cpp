/*
 * Creates the container window for a view type and keeps a process-wide list of the containers,
 * through which the other functions find them by view window or by parent canvas.
 * CreateViewContainer adds to the list; an entry leaves it when its window is destroyed or when
 * RemoveViewContainersOf takes it out. The list holds plain pointers and takes no lock, so its use
 * belongs on the GUI thread. FindViewHandler goes from a library view to its container and then
 * two parents up to the notification handler.
 */
#include "App/Containers/VeloViewContainerRegistry.h"

#include "App/Containers/VeloPlaneContainers.h"

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <algorithm>

namespace {

std::vector<VeloViewContainer*>& Registry() {
    static std::vector<VeloViewContainer*> containers;
    return containers;
}

// Related view types share a class, and the localizers use the base class itself. An unlisted type
// gives null.
VeloViewContainer* MakeContainer(const VeloViewContainerCreation& creation) {
    switch (creation.viewType) {
    case VeloViewType::View3D: case VeloViewType::View3DOrient: case VeloViewType::View3DPano:
    case VeloViewType::View3DSeg1: case VeloViewType::View3DSeg2:
        return new Velo3DViewContainer(creation);
    case VeloViewType::Axial:
        return new VeloAxialContainer(creation);
    case VeloViewType::Coronal:
        return new VeloCoronalContainer(creation);
    case VeloViewType::Sagittal:
        return new VeloSagittalContainer(creation);
    case VeloViewType::Panoramic: case VeloViewType::Segment1: case VeloViewType::Segment2:
        return new VeloPanoramicContainer(creation);
    case VeloViewType::Oblique: case VeloViewType::Oblique1: case VeloViewType::Oblique2:
        return new VeloOblicContainer(creation);
    case VeloViewType::Orient1:
        return new VeloOrient1Container(creation);
    case VeloViewType::Orient2:
        return new VeloOrient2Container(creation);
    case VeloViewType::Orient3:
        return new VeloOrient3Container(creation);
    case VeloViewType::Stack:
        return new VeloStackContainer(creation);
    case VeloViewType::Localizer1: case VeloViewType::Localizer2:
        return new VeloViewContainer(creation);
    default:
        return nullptr;
    }
}

} // namespace

VeloViewContainer* CreateViewContainer(const VeloViewContainerCreation& creation) {
    VeloViewContainer* container = MakeContainer(creation);
    // Null is listed too when the view type is unknown, so loops over the list must test each
    // entry.
    Registry().push_back(container);
    if (container != nullptr) {
        // A container the toolkit destroys (with its canvas) leaves no dangling entry behind.
        container->Bind(wxEVT_DESTROY, [container](wxWindowDestroyEvent& event) {
            event.Skip();
            // Destroy events travel up from child windows, so the end of a toolbar button, for
            // example, also arrives here and must not unlist the container.
            if (event.GetEventObject() != container)
                return;
            auto& list = Registry();
            list.erase(std::remove(list.begin(), list.end(), container), list.end());
        });
    }
    return container;
}

// Compares addresses of wxWindow objects, not native handles. A container matches only after
// SetViewWindow has been called on it.
VeloViewContainer* FindViewContainerByWindow(void* window) {
    if (window == nullptr)
        return nullptr;
    for (VeloViewContainer* container : Registry())
        if (container != nullptr && static_cast<void*>(container->GetViewWindow()) == window)
            return container;
    return nullptr;
}

void SetCanvasToolBarHandler(wxWindow* canvas, VeloViewToolBarNotificationHandler* handler) {
    for (VeloViewContainer* container : GetViewContainersOf(canvas))
        container->SetToolBarHandler(handler);
}

// With `destroy` false the containers live on but can no longer be found here.
void RemoveViewContainersOf(wxWindow* canvas, bool destroy) {
    const std::vector<VeloViewContainer*> copy = Registry();
    Registry().clear();
    std::vector<VeloViewContainer*> removed;
    for (VeloViewContainer* container : copy) {
        if (container != nullptr && container->GetParent() == canvas)
            removed.push_back(container);
        else
            Registry().push_back(container);
    }
    // Destruction waits until the list is rebuilt, because each destroy event edits that same
    // list.
    if (destroy)
        for (VeloViewContainer* container : removed)
            container->Destroy();
}

std::vector<VeloViewContainer*> GetViewContainersOf(const wxWindow* window) {
    std::vector<VeloViewContainer*> containers;
    for (VeloViewContainer* container : Registry())
        if (container != nullptr && container->GetParent() == window)
            containers.push_back(container);
    return containers;
}

int RefreshViewContainersOf(wxWindow*, int) {
    return 0;
}

// This is the live list, nulls included: creating or destroying a container while iterating over
// it invalidates the iterators. GetViewContainersOf returns a separate vector.
const std::vector<VeloViewContainer*>& GetViewContainers() {
    return Registry();
}

// Null at any step, or an owner that isn't such a handler, gives null.
VeloNotificationHandlerDefault* VeloViewHandlerRegistry::FindViewHandler(const VisuViewInfo& view) {
    const VeloViewContainer* container = FindViewContainerByWindow(view.GetWindowHandle());
    wxWindow* canvas = container != nullptr ? container->GetParent() : nullptr;
    wxWindow* owner = canvas != nullptr ? canvas->GetParent() : nullptr;
    return dynamic_cast<VeloNotificationHandlerDefault*>(owner);
}
