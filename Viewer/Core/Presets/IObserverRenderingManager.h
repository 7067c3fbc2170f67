#pragma once

// Told when the colour-set catalogue has been edited (the panels that list colour sets refill
// their lists).
class IObserverRenderingManager {
public:
    virtual ~IObserverRenderingManager() = default;
    virtual void OnRenderingManagerChanged() = 0;
};
