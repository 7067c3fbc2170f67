/*
 * Sends each announcement to the matching signal and stores nothing, so the actor must already
 * hold the new value when one of these is called.
 */
#include "Visualization/Rendering/Actor3DSignals.h"

namespace Visualization::Core {

Actor3DSignals::~Actor3DSignals() = default;

void Actor3DSignals::EmitColorChanged(const Entities::Color& color) {
    ColorChanged.Emit(this, color);
}

void Actor3DSignals::EmitVisibilityChanged(bool visible) {
    VisibilityChanged.Emit(this, visible);
}

void Actor3DSignals::EmitOpacityChanged(double opacity) {
    OpacityChanged.Emit(this, opacity);
}

} // namespace Visualization::Core
