#pragma once

#include <memory>

class vtkObject;

// Turns the rendering toolkit's observer events into a virtual call. Every handler runs inside a guard
// that swallows what it throws, so no exception crosses the toolkit's event dispatch.
class VisuCallback {
public:
    VisuCallback();
    VisuCallback(const VisuCallback&) = delete;
    VisuCallback& operator=(const VisuCallback&) = delete;
    virtual ~VisuCallback();

    // Observes the event of the object (which must outlive the observation or be unobserved first).
    void Observe(vtkObject* object, unsigned long eventId, float priority = 0.0f);
    bool HasObserver(vtkObject* object, unsigned long eventId) const;
    // Removes every observation of the object by this callback.
    void Unobserve(vtkObject* object);

    // The object whose event is being handled; Visualization::VisuNullPointerException outside an event.
    vtkObject* GetCaller() const;

protected:
    // The event handler.
    virtual void OnEvent(unsigned long eventId) = 0;
    // Records the caller and its data, runs OnEvent under the guard, then forgets them.
    virtual void Dispatch(vtkObject* caller, unsigned long eventId, void* callData);
    // The event's data (for a progress event a double), null outside an event.
    void* GetCallData() const;
    // Tells the toolkit to stop passing the current event to further observers.
    void AbortEvent();

private:
    static void Callback(vtkObject* caller, unsigned long eventId, void* clientData, void* callData);

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
