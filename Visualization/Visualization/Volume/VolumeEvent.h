#pragma once

#include "VisuCore/Events/VisuSignal.h"

// What a volume announces, with itself (the event object) as sender.
class VolumeEvent : public VisuObject {
public:
    VolumeEvent();
    ~VolumeEvent() override;

    void EmitChanging();
    void EmitLoaded();
    void EmitChargeFailed();

    // Just before the volume's samples are reallocated or replaced by a reformatted volume, on the
    // thread doing it.
    VisuSignal<> Changing;
    // The volume's charger has a new image ready, on the GUI thread.
    VisuSignal<> Loaded;
    // The volume's charger could not make the 3D image (its GetLastError tells why; the diagnostic log
    // has it too); the full-resolution volume stays the image. On the GUI thread.
    VisuSignal<> ChargeFailed;
};
