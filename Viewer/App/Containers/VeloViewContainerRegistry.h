#pragma once

#include "Core/Notification/IViewHandlerRegistry.h"

#include <vector>

class VeloViewContainer;
class VeloViewToolBarNotificationHandler;
class wxWindow;
struct VeloViewContainerCreation;

// The process-wide registry of view containers, in the order they were made: the canvases find their
// own containers in it, the visualization library's notification handler the container of a view
// window. The registry does not own the containers (they are child windows of their canvas); a
// container destroyed by the toolkit leaves it. It may hold null entries, which every operation
// skips. GUI thread.

// The container class of the record's view type, made and registered; null for a view type that has
// none, registered all the same as a null entry.
VeloViewContainer* CreateViewContainer(const VeloViewContainerCreation& creation);
// The first registered container whose view window (the window the library renders into) is the
// native window; null for none.
VeloViewContainer* FindViewContainerByWindow(void* window);
// Every registered container of the canvas takes the handler.
void SetCanvasToolBarHandler(wxWindow* canvas, VeloViewToolBarNotificationHandler* handler);
// Removes every container of the canvas from the registry, the others keeping their order; destroys
// each removed one at once when asked.
void RemoveViewContainersOf(wxWindow* canvas, bool destroy);
// The registered containers whose parent is the window, in registry order.
std::vector<VeloViewContainer*> GetViewContainersOf(const wxWindow* window);
// The refresh hook of a canvas's 2D (0x200000) or 3D (0x100000) views: the views draw themselves, so
// it does nothing and answers 0.
int RefreshViewContainersOf(wxWindow* canvas, int viewTypeMask);
// Every registered entry, null ones included, in registry order.
const std::vector<VeloViewContainer*>& GetViewContainers();

// The registry as the application core asks it: the notification handler of the view that shows a
// library view, found through the view's container, its canvas and the canvas's view. The program's
// start-up installs one (VeloCore::Services::ViewHandlers).
class VeloViewHandlerRegistry final : public IViewHandlerRegistry {
public:
    VeloNotificationHandlerDefault* FindViewHandler(const VisuViewInfo& view) override;
};
