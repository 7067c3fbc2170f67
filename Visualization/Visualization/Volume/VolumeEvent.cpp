#include "Visualization/Volume/VolumeEvent.h"

VolumeEvent::VolumeEvent() = default;

VolumeEvent::~VolumeEvent() = default;

void VolumeEvent::EmitChanging() {
    Changing.Emit(this);
}

void VolumeEvent::EmitLoaded() {
    Loaded.Emit(this);
}

void VolumeEvent::EmitChargeFailed() {
    ChargeFailed.Emit(this);
}
