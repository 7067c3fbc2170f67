/*
 * Provides the handler's side of event delivery: default event operations that decline, two
 * switches the dispatcher reads before it calls a handler, and queries that forward to the
 * dispatcher. The link is a plain back pointer that the dispatcher sets and clears through
 * SetDispatcher. While it is null the queries answer with fixed neutral values, so a subclass can
 * call them whether it is registered or not.
 */
#include "VisuCore/Events/InputEventHandler.h"

#include "VisuCore/Events/InputEventDispatcher.h"

namespace Visualization::Core {

struct InputEventHandler::Pimpl {
    // Not owned; null while the handler is unregistered.
    InputEventDispatcher* dispatcher = nullptr;
    bool enabled = true;
    bool receivesConsumedEvents = false;
};

InputEventHandler::InputEventHandler() : m_Pimpl(std::make_unique<Pimpl>()) {}

// The body runs before m_Pimpl is destroyed, which RemoveHandler relies on: it reads and clears
// the back pointer held there.
InputEventHandler::~InputEventHandler() {
    if (m_Pimpl->dispatcher) {
        m_Pimpl->dispatcher->RemoveHandler(this);
    }
}

// The answer replaces the consumed state, so a handler that receives consumed events and keeps
// this default reopens a consumed event for the handlers behind it.
bool InputEventHandler::OnPointerEnter(int, int) {
    return false;
}

bool InputEventHandler::OnPointerLeave(int, int) {
    return false;
}

bool InputEventHandler::OnPointerMove(int, int) {
    return false;
}

bool InputEventHandler::OnButtonDown(int, int, int) {
    return false;
}

bool InputEventHandler::OnButtonUp(int, int, int) {
    return false;
}

bool InputEventHandler::OnDoubleClick(int, int, int) {
    return false;
}

bool InputEventHandler::OnWheel(int, int, int) {
    return false;
}

bool InputEventHandler::OnKeyDown(signed char) {
    return false;
}

bool InputEventHandler::OnKeyUp(signed char) {
    return false;
}

bool InputEventHandler::IsEnabled() const {
    return m_Pimpl->enabled;
}

// Read anew for each handler during a dispatch, so a change made by an earlier handler already
// counts for the current event.
void InputEventHandler::SetEnabled(bool enabled) {
    m_Pimpl->enabled = enabled;
}

bool InputEventHandler::ReceivesConsumedEvents() const {
    return m_Pimpl->receivesConsumedEvents;
}

void InputEventHandler::SetReceivesConsumedEvents(bool receives) {
    m_Pimpl->receivesConsumedEvents = receives;
}

// Records the link only; the caller must keep the dispatcher's list in step.
void InputEventHandler::SetDispatcher(InputEventDispatcher* dispatcher) {
    m_Pimpl->dispatcher = dispatcher;
}

InputEventDispatcher* InputEventHandler::GetDispatcher() const {
    return m_Pimpl->dispatcher;
}

vtkProp* InputEventHandler::PickProp(vtkRenderer* renderer) const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->PickProp(renderer) : nullptr;
}

int InputEventHandler::GetModifierKeys() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetModifierKeys() : 0;
}

int InputEventHandler::GetCursorShape() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetCursorShape() : 0;
}

// Called during a pointer event, this keeps the shape from going back to 0 when the event ends.
void InputEventHandler::SetCursorShape(int shape) {
    if (m_Pimpl->dispatcher) {
        m_Pimpl->dispatcher->SetCursorShape(shape);
    }
}

int InputEventHandler::GetButtons() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetButtons() : 0;
}

bool InputEventHandler::IsPointerInside() const {
    return m_Pimpl->dispatcher && m_Pimpl->dispatcher->IsPointerInside();
}

int InputEventHandler::GetX() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetX() : -1;
}

int InputEventHandler::GetY() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetY() : -1;
}

int InputEventHandler::GetPreviousX() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetPreviousX() : -1;
}

int InputEventHandler::GetPreviousY() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetPreviousY() : -1;
}

// Without a dispatcher the answer is -1, while a registered handler reads 0 until the first button
// down.
int InputEventHandler::GetPressX() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetPressX() : -1;
}

int InputEventHandler::GetPressY() const {
    return m_Pimpl->dispatcher ? m_Pimpl->dispatcher->GetPressY() : -1;
}

} // namespace Visualization::Core
