/*
 * Turns each input event of a view into calls on the registered handlers. An entry point first
 * resets the consumed flag and updates the pointer or button state where the event carries any,
 * then hands Dispatch a lambda that picks the handler operation; the getters therefore already
 * show the new state while handlers run. Dispatch walks a snapshot of the priority-ordered list
 * and checks each entry's serial against the live list. A registration has two sides, a list entry
 * here and a back pointer in the handler, and AddHandler, RemoveHandler and both destructors keep
 * them in step.
 */
#include "VisuCore/Events/InputEventDispatcher.h"

#include "VisuCore/Events/InputEventHandler.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Visualization::Core {

namespace {

struct Registration {
    InputEventHandler* handler;
    // Tells a registration from a later one of the same handler (or of a new handler at the same
    // address) while a dispatch walks its copy of the list.
    std::uint64_t serial;
};

} // namespace

struct InputEventDispatcher::Pimpl {
    // Kept across button, wheel and key events; the end of a pointer event may put it back to 0.
    int cursorShape = 0;
    // -1 means no known position: before the first pointer event and after a leave.
    int x = -1;
    int y = -1;
    int previousX = -1;
    int previousY = -1;
    // The last press stays readable after the button is released.
    int pressX = 0;
    int pressY = 0;
    int buttons = 0;
    bool inside = false;
    bool cursorRequested = false;
    bool consumed = false;
    // Key: minus the priority, so that the walk meets the highest priority first; equal keys keep the
    // order of insertion.
    std::multimap<int, Registration> handlers;
    // Counts up and is never reset, so a handler added again gets a serial that no earlier walk
    // holds.
    std::uint64_t nextSerial = 0;

    // Linear search, since the map is ordered by priority and not by serial.
    bool IsRegistered(std::uint64_t serial) const {
        for (const auto& entry : handlers) {
            if (entry.second.serial == serial) {
                return true;
            }
        }
        return false;
    }
};

InputEventDispatcher::InputEventDispatcher() : m_Pimpl(std::make_unique<Pimpl>()) {}

// Clears the back pointers; a handler destroyed later would otherwise call RemoveHandler on a dead
// dispatcher.
InputEventDispatcher::~InputEventDispatcher() {
    for (auto& entry : m_Pimpl->handlers) {
        if (entry.second.handler->GetDispatcher() == this) {
            entry.second.handler->SetDispatcher(nullptr);
        }
    }
}

void InputEventDispatcher::AddHandler(InputEventHandler* handler, int priority) {
    if (!handler) {
        return;
    }
    // Also taken when the previous dispatcher is this one: the old entry goes and a new serial is
    // issued, so a handler added again during an event, before its turn, is skipped for that
    // event.
    if (InputEventDispatcher* previous = handler->GetDispatcher()) {
        previous->RemoveHandler(handler);
    }
    // Priority 10 is stored under key -10 and so comes before priority 0 under key 0.
    m_Pimpl->handlers.emplace(-priority, Registration{handler, m_Pimpl->nextSerial++});
    handler->SetDispatcher(this);
}

void InputEventDispatcher::RemoveHandler(InputEventHandler* handler) {
    auto& handlers = m_Pimpl->handlers;
    for (auto entry = handlers.begin(); entry != handlers.end();) {
        // erase returns the following entry; advancing the erased iterator itself would be
        // undefined.
        entry = entry->second.handler == handler ? handlers.erase(entry) : std::next(entry);
    }
    if (handler && handler->GetDispatcher() == this) {
        handler->SetDispatcher(nullptr);
    }
}

template <class Call> void InputEventDispatcher::Dispatch(Call call) {
    // The walk goes over a copy, so that handlers can join or leave during it; each one is checked
    // against the live list before it is called.
    std::vector<Registration> walk;
    walk.reserve(m_Pimpl->handlers.size());
    for (const auto& entry : m_Pimpl->handlers) {
        walk.push_back(entry.second);
    }
    for (const Registration& registration : walk) {
        // Must come before the handler pointer is used: a handler destroyed by an earlier call has
        // left the live list, but its pointer is still in the walk.
        if (!m_Pimpl->IsRegistered(registration.serial)) {
            continue;
        }
        InputEventHandler& handler = *registration.handler;
        if (!handler.IsEnabled() || (m_Pimpl->consumed && !handler.ReceivesConsumedEvents())) {
            continue;
        }
        // Overwrites, does not accumulate: if A answers true and B, which receives consumed
        // events, answers false, an ordinary handler C behind them is called too. The flag is
        // written after the call returns, so a handler must not destroy the dispatcher.
        m_Pimpl->consumed = call(handler);
    }
}

void InputEventDispatcher::PointerEvent(int kind, int x, int y) {
    Pimpl& state = *m_Pimpl;
    state.consumed = false;
    state.cursorRequested = false;
    // Taken before x and y are overwritten: a move to 10, 20 and then to 15, 20 leaves previous at
    // 10, 20. The first event after a leave finds -1, -1 here.
    state.previousX = state.x;
    state.previousY = state.y;
    state.x = x;
    state.y = y;
    if (kind == PointerEnter) {
        state.inside = true;
    } else if (kind == PointerLeave) {
        state.inside = false;
        // Handlers still get the event's own x and y as arguments; only the stored positions are
        // forgotten.
        state.x = state.y = state.previousX = state.previousY = -1;
    }
    Dispatch([kind, x, y](InputEventHandler& handler) {
        switch (kind) {
        case PointerEnter:
            return handler.OnPointerEnter(x, y);
        case PointerLeave:
            return handler.OnPointerLeave(x, y);
        default:
            return handler.OnPointerMove(x, y);
        }
    });
    if (!state.cursorRequested && !state.consumed) {
        state.cursorShape = 0;
    }
}

void InputEventDispatcher::ButtonEvent(int kind, int button, int x, int y) {
    Pimpl& state = *m_Pimpl;
    state.consumed = false;
    if (kind == ButtonDown) {
        // The mask keeps the three button bits. With left held (1), right down gives 3, and left
        // up then leaves 2.
        state.buttons |= button & 7;
        state.pressX = x;
        state.pressY = y;
    } else if (kind == ButtonUp) {
        state.buttons &= ~(button & 7);
    }
    Dispatch([kind, button, x, y](InputEventHandler& handler) {
        switch (kind) {
        case ButtonDown:
            return handler.OnButtonDown(button, x, y);
        case ButtonUp:
            return handler.OnButtonUp(button, x, y);
        default:
            return handler.OnDoubleClick(button, x, y);
        }
    });
}

void InputEventDispatcher::WheelEvent(int x, int y, int delta) {
    m_Pimpl->consumed = false;
    Dispatch([x, y, delta](InputEventHandler& handler) { return handler.OnWheel(x, y, delta); });
}

void InputEventDispatcher::KeyEvent(int kind, signed char key) {
    m_Pimpl->consumed = false;
    Dispatch([kind, key](InputEventHandler& handler) {
        return kind == KeyDown ? handler.OnKeyDown(key) : handler.OnKeyUp(key);
    });
}

int InputEventDispatcher::GetCursorShape() const {
    return m_Pimpl->cursorShape;
}

void InputEventDispatcher::SetCursorShape(int shape) {
    m_Pimpl->cursorShape = shape;
    m_Pimpl->cursorRequested = true;
}

int InputEventDispatcher::GetButtons() const {
    return m_Pimpl->buttons;
}

bool InputEventDispatcher::IsPointerInside() const {
    return m_Pimpl->inside;
}

int InputEventDispatcher::GetX() const {
    return m_Pimpl->x;
}

int InputEventDispatcher::GetY() const {
    return m_Pimpl->y;
}

int InputEventDispatcher::GetPreviousX() const {
    return m_Pimpl->previousX;
}

int InputEventDispatcher::GetPreviousY() const {
    return m_Pimpl->previousY;
}

int InputEventDispatcher::GetPressX() const {
    return m_Pimpl->pressX;
}

int InputEventDispatcher::GetPressY() const {
    return m_Pimpl->pressY;
}

bool InputEventDispatcher::IsEventConsumed() const {
    return m_Pimpl->consumed;
}

} // namespace Visualization::Core
