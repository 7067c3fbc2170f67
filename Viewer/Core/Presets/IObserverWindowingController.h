#pragma once

// Told when the windowing presets have been edited (the panels that offer presets refill their
// lists).
class IObserverWindowingController {
public:
    virtual ~IObserverWindowingController() = default;
    virtual void OnPresetsChanged() = 0;
};
