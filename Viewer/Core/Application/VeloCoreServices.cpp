/*
 * Each accessor owns one function-local static slot, built on its first call, so the order in
 * which translation units initialise their statics does not matter.
 */
#include "Core/Application/VeloCoreServices.h"

namespace VeloCore::Services {

Orvane::ServiceSlot<IMedicalObjectRegistry>& MedicalObjects() {
    static Orvane::ServiceSlot<IMedicalObjectRegistry> slot;
    return slot;
}

Orvane::ServiceSlot<IViewHandlerRegistry>& ViewHandlers() {
    static Orvane::ServiceSlot<IViewHandlerRegistry> slot;
    return slot;
}

Orvane::ServiceSlot<IVisuListeners>& VisuListeners() {
    static Orvane::ServiceSlot<IVisuListeners> slot;
    return slot;
}

} // namespace VeloCore::Services
