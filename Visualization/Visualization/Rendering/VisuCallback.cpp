/*
 * Turns toolkit events into calls of the virtual OnEvent. One command object, registered with each
 * observed object, carries this callback as client data; the static Callback recovers it from
 * there and hands the event to Dispatch. Caller and event data are stored only while the handler
 * runs, which is why GetCaller throws at other times.
 */
#include "Visualization/Rendering/VisuCallback.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"

#include <vtkCallbackCommand.h>
#include <vtkObject.h>
#include <vtkSmartPointer.h>

struct VisuCallback::Pimpl {
    vtkSmartPointer<vtkCallbackCommand> command;
    vtkObject* caller = nullptr;
    void* callData = nullptr;
};

VisuCallback::VisuCallback() : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->command = vtkSmartPointer<vtkCallbackCommand>::New();
    m_Pimpl->command->SetClientData(this);
    m_Pimpl->command->SetCallback(&VisuCallback::Callback);
}

// Observed objects hold their own references to the command, so it can outlive this callback;
// Callback ignores events whose client data is null.
VisuCallback::~VisuCallback() {
    // An object still observed must not call into a destroyed callback.
    m_Pimpl->command->SetClientData(nullptr);
}

void VisuCallback::Callback(vtkObject* caller, unsigned long eventId, void* clientData, void* callData) {
    if (clientData != nullptr && caller != nullptr)
        static_cast<VisuCallback*>(clientData)->Dispatch(caller, eventId, callData);
}

void VisuCallback::Observe(vtkObject* object, unsigned long eventId, float priority) {
    if (object != nullptr)
        object->AddObserver(eventId, m_Pimpl->command, priority);
}

bool VisuCallback::HasObserver(vtkObject* object, unsigned long eventId) const {
    return object != nullptr && object->HasObserver(eventId, m_Pimpl->command) != 0;
}

// Removal goes by command, so the observations of other callbacks on the same object stay.
void VisuCallback::Unobserve(vtkObject* object) {
    if (object != nullptr)
        object->RemoveObserver(m_Pimpl->command);
}

vtkObject* VisuCallback::GetCaller() const {
    if (m_Pimpl->caller == nullptr)
        throw Visualization::VisuNullPointerException();
    return m_Pimpl->caller;
}

void* VisuCallback::GetCallData() const {
    return m_Pimpl->callData;
}

void VisuCallback::AbortEvent() {
    m_Pimpl->command->SetAbortFlag(1);
}

void VisuCallback::Dispatch(vtkObject* caller, unsigned long eventId, void* callData) {
    m_Pimpl->caller = caller;
    m_Pimpl->callData = callData;
    try {
        OnEvent(eventId);
    } catch (...) {
        // The toolkit's dispatch cannot carry an exception.
        Visualization::LogCaughtException("VisuCallback::Dispatch");
    }
    // Reached after a caught exception too, so a failing handler leaves no stale caller behind.
    m_Pimpl->caller = nullptr;
    m_Pimpl->callData = nullptr;
}
