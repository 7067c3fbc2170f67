/*
 * Emits a volume's signals, and moves only the change announcement to another thread. EmitLoaded
 * and EmitChargeFailed emit on whichever thread calls them.
 */
#include "Visualization/Volume/VolumeEvent.h"

#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Events/WindowSystem.h"

VolumeEvent::VolumeEvent()
    : m_Home(std::this_thread::get_id()), m_Self(std::make_shared<VolumeEvent*>(this)) {}

VolumeEvent::~VolumeEvent() = default;

void VolumeEvent::EmitChanging() {
    if (std::this_thread::get_id() == m_Home) {
        Changing.Emit(this);
        return;
    }
    // The posted call holds a weak pointer, so it does not prolong m_Self: once the event's
    // destruction has released it, lock yields null and nothing is emitted.
    const std::weak_ptr<VolumeEvent*> target = m_Self;
    const bool posted = VisuUtils::PostToGuiThread([target] {
        if (const std::shared_ptr<VolumeEvent*> event = target.lock())
            (*event)->Changing.Emit(*event);
    });
    if (!posted)
        Processing3D::Log::Instance()->Error("no window system reaches the GUI thread: the change is not announced",
                                             "VolumeEvent::EmitChanging");
}

void VolumeEvent::EmitLoaded() {
    Loaded.Emit(this);
}

void VolumeEvent::EmitChargeFailed() {
    ChargeFailed.Emit(this);
}
