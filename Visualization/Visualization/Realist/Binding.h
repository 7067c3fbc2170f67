#pragma once

#include "Visualization/Realist/R3DContainers.h"

namespace R3D {

class IController;

// Translation between the application's rendering presets and the realistic controller. Presets hold
// limits in percent (the controller takes fractions); colours, opacity, gradient and light pass as they
// are; a negative value is not set and never applied. Each operation answers false, doing nothing, for
// a null controller or one that is not a realistic controller. No state; GUI thread.
namespace Binding {

// Overall opacity and gradient, class colours (a class whose H, S or V is negative is skipped) and
// light; one update when the light is complete or anything changed.
bool SetAdjustment(IController* controller, const Container::Rendering& rendering);
// Class limits one class at a time (classes with both limits set); one update when any changed.
bool SetLimits(IController* controller, const Container::Rendering& rendering);
// The whole class list at once, its limits divided by 100 in the caller's rendering; then an update.
bool Reset(IController* controller, Container::Rendering& rendering);
// The controller's state into the rendering: gradient, opacity, one class per type, light. The names
// and identifier stay.
bool Get(IController* controller, Container::Rendering& rendering);

} // namespace Binding

} // namespace R3D
