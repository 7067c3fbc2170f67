/*
 * Holds one slot per service in a function-local static, so a slot is built the first time its
 * accessor is called, even when that call comes from another file's static initializer. Later
 * calls return a reference to the same object, which is how an implementation installed through an
 * accessor reaches the views that ask for it afterwards. The accessors share no state.
 */
#include "App/Views/VeloViewServices.h"

#include "App/Implants/ImplantDialogs.h"
#include "App/Manager/IViewerDialogs.h"
#include "App/Windows/ITabPage.h"
#include "App/Windows/IImageGallery.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/ISharedCanvas.h"
#include "App/Volume/IImplantModels.h"

namespace Velo::Services {

Orvane::ServiceSlot<ISharedCanvas>& SharedCanvas() {
    static Orvane::ServiceSlot<ISharedCanvas> slot;
    return slot;
}

Orvane::ServiceSlot<IImplantDialogs>& ImplantDialogs() {
    static Orvane::ServiceSlot<IImplantDialogs> slot;
    return slot;
}

Orvane::ServiceSlot<ICanvasLibrary>& CanvasLibrary() {
    static Orvane::ServiceSlot<ICanvasLibrary> slot;
    return slot;
}

Orvane::ServiceSlot<IImplantModels>& ImplantModels() {
    static Orvane::ServiceSlot<IImplantModels> slot;
    return slot;
}

Orvane::ServiceSlot<ITabPages>& TabPages() {
    static Orvane::ServiceSlot<ITabPages> slot;
    return slot;
}

Orvane::ServiceSlot<IViewerDialogs>& ViewerDialogs() {
    static Orvane::ServiceSlot<IViewerDialogs> slot;
    return slot;
}

Orvane::ServiceSlot<IImageGalleryMaker>& ImageGallery() {
    static Orvane::ServiceSlot<IImageGalleryMaker> slot;
    return slot;
}

} // namespace Velo::Services
