#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/Updatable.h"

namespace Visualization::Core {

// The change signals of a 3D actor, emitted with this object as sender.
class Actor3DSignals : public VisuUtils::Updatable {
public:
    ~Actor3DSignals() override;

    void EmitColorChanged(const Entities::Color& color);
    void EmitVisibilityChanged(bool visible);
    void EmitOpacityChanged(double opacity);

    VisuSignal<Entities::Color> ColorChanged;
    VisuSignal<bool> VisibilityChanged;
    VisuSignal<double> OpacityChanged;
    // For actors that change otherwise; the library's own actors never emit it.
    VisuSignal<> Changed;
};

} // namespace Visualization::Core
