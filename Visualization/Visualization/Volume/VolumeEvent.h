#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <memory>
#include <thread>

// What a volume announces, with itself (the event object) as sender. Both signals are emitted on the
// thread that made the event (the GUI thread, which makes the facade and its volume).
class VolumeEvent : public VisuObject {
public:
    VolumeEvent();
    ~VolumeEvent() override;

    // On the event's own thread, emits Changing at once. On another thread (the loader's, which
    // reallocates the samples), posts the emission to the GUI thread (PostToGuiThread) and returns: it
    // runs there after what was posted before, unless the event is gone by then. Without a window
    // system to post to, the change is logged and not announced.
    void EmitChanging();
    void EmitLoaded();
    void EmitChargeFailed();

    // The volume's samples are about to be reallocated or replaced by a reformatted volume (announced
    // later when that happens on another thread, see EmitChanging).
    VisuSignal<> Changing;
    // The volume's charger has a new image ready, on the GUI thread.
    VisuSignal<> Loaded;
    // The volume's charger could not make the 3D image (its GetLastError tells why; the diagnostic log
    // has it too); the full-resolution volume stays the image. On the GUI thread.
    VisuSignal<> ChargeFailed;

private:
    const std::thread::id m_Home;
    // What a posted emission reaches the event through; it goes with the event.
    std::shared_ptr<VolumeEvent*> m_Self;
};
