#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <memory>

class vtkProp;
class vtkRenderer;

namespace Visualization::Core {

class InputEventHandler;

// The input of one view in a small vocabulary of its own: pointer enter, leave and move, button down,
// up and double click, wheel, key down and up. It keeps the view's pointer and button state and offers
// every event to its handlers, highest priority first (equal priorities in the order added). A handler
// that answers true consumes the event: the handlers after it see it only when they ask for consumed
// events, and each handler that sees it sets the consumed state anew. The owning view supplies the two
// services that need the rendering toolkit. Handlers may be added or removed (or destroyed) from inside
// a handler: a handler added during an event sees the next one, a handler removed during an event is
// not called any more.
class InputEventDispatcher : public NotCopyable {
public:
    enum PointerEventKind { PointerEnter = 0, PointerLeave = 1, PointerMove = 2 };
    enum ButtonEventKind { ButtonDown = 0, ButtonUp = 1, DoubleClick = 2 };
    enum KeyEventKind { KeyDown = 0, KeyUp = 1 };
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum ModifierKey { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

    InputEventDispatcher();
    // Handlers still registered are left without a dispatcher; they live on.
    ~InputEventDispatcher() override;

    // The prop under the current pointer position in that renderer, or null.
    virtual vtkProp* PickProp(vtkRenderer* renderer) = 0;
    // Bit 0 shift, bit 1 control, bit 2 alt; 0 without an interactor.
    virtual int GetModifierKeys() = 0;

    // A null handler is ignored. A handler of another dispatcher leaves that one first; a handler already
    // registered here takes the new priority (behind the handlers that already have it).
    void AddHandler(InputEventHandler* handler, int priority);
    // Nothing for a handler that is not registered.
    void RemoveHandler(InputEventHandler* handler);

    // Enter marks the pointer inside, leave outside and forgets the positions (-1). After the event the
    // cursor shape returns to 0 unless a handler requested one during it or consumed it.
    void PointerEvent(int kind, int x, int y);
    // Down adds the button's bits to the held buttons and records the press position, up removes them; a
    // double click changes no state. The pointer position is left as it is.
    void ButtonEvent(int kind, int button, int x, int y);
    void WheelEvent(int x, int y, int delta);
    void KeyEvent(int kind, signed char key);

    int GetCursorShape() const;
    // Stores the shape and marks it requested for the current pointer event.
    void SetCursorShape(int shape);
    int GetButtons() const;
    bool IsPointerInside() const;
    int GetX() const;
    int GetY() const;
    int GetPreviousX() const;
    int GetPreviousY() const;
    int GetPressX() const;
    int GetPressY() const;
    // As the last event left it.
    bool IsEventConsumed() const;

private:
    template <class Call> void Dispatch(Call call);

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
