/*
 * Holds the library's service slots, each a static inside its accessor, so every caller reaches
 * the same slot and sees what start-up installed there. A slot is built on the first call of its
 * accessor, once even if threads race for it, which lets other static initialisers use it whatever
 * their order.
 */
#include "Visualization/Context/VisualizationServices.h"

namespace Visualization::Services {

Orvane::ServiceSlot<RenderWindowProvider>& RenderWindows() {
    static Orvane::ServiceSlot<RenderWindowProvider> slot;
    return slot;
}

Orvane::ServiceSlot<RenderingModel>& RenderingModels() {
    static Orvane::ServiceSlot<RenderingModel> slot;
    return slot;
}

Orvane::ServiceSlot<ViewFactory>& Views() {
    static Orvane::ServiceSlot<ViewFactory> slot;
    return slot;
}

Orvane::ServiceSlot<ILayoutCutPlanes>& LayoutCutPlanes() {
    static Orvane::ServiceSlot<ILayoutCutPlanes> slot;
    return slot;
}

Orvane::ServiceSlot<IVolumeCutPlanes>& VolumeCutPlanes() {
    static Orvane::ServiceSlot<IVolumeCutPlanes> slot;
    return slot;
}

Orvane::ServiceSlot<CutToolObjects>& CutTools() {
    static Orvane::ServiceSlot<CutToolObjects> slot;
    return slot;
}

Orvane::ServiceSlot<IGraphicObjectSet::Factory>& GraphicObjectSets() {
    static Orvane::ServiceSlot<IGraphicObjectSet::Factory> slot;
    return slot;
}

Orvane::ServiceSlot<IArchAlgorithms>& ArchAlgorithms() {
    static Orvane::ServiceSlot<IArchAlgorithms> slot;
    return slot;
}

Orvane::ServiceSlot<VolumeRenderingSupport>& RenderingSupport() {
    static Orvane::ServiceSlot<VolumeRenderingSupport> slot;
    return slot;
}

// The slot's type here is a function signature and not a class: what is installed gets called with
// the record itself.
Orvane::ServiceSlot<void(const std::string& record)>& TraceHook() {
    static Orvane::ServiceSlot<void(const std::string& record)> slot;
    return slot;
}

} // namespace Visualization::Services
