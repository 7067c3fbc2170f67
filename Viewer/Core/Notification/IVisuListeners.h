#pragma once

class VeloVisuHandlerInterface;

// The list of listeners of the program's visualization notifier, as the core's listener joins and
// leaves it: the program installs it (VeloCoreServices.h). GUI thread.
class IVisuListeners {
public:
    virtual void AddListener(VeloVisuHandlerInterface* listener) = 0;
    virtual void RemoveListener(VeloVisuHandlerInterface* listener) = 0;

protected:
    ~IVisuListeners() = default;
};
