#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <memory>

class vtkProp;
class vtkRenderer;

namespace Visualization::Core {

class InputEventDispatcher;

// A receiver of a view's input events (a manipulator, a filter, the pixel read-out, the view
// transformation). Each event operation answers whether it consumed the event; the defaults consume
// nothing. A handler belongs to at most one dispatcher, which does not own it; destroying the handler
// takes it out of its dispatcher.
class InputEventHandler : public NotCopyable {
public:
    InputEventHandler();
    ~InputEventHandler() override;

    virtual bool OnPointerEnter(int x, int y);
    virtual bool OnPointerLeave(int x, int y);
    virtual bool OnPointerMove(int x, int y);
    // Buttons: 1 left, 2 right, 4 middle.
    virtual bool OnButtonDown(int button, int x, int y);
    virtual bool OnButtonUp(int button, int x, int y);
    virtual bool OnDoubleClick(int button, int x, int y);
    // delta +1 forward, -1 backward.
    virtual bool OnWheel(int x, int y, int delta);
    virtual bool OnKeyDown(signed char key);
    virtual bool OnKeyUp(signed char key);

    // Enabled at construction; a disabled handler receives nothing.
    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    // Off at construction: once an earlier handler consumed an event, only handlers with this on see it.
    bool ReceivesConsumedEvents() const;
    void SetReceivesConsumedEvents(bool receives);
    InputEventDispatcher* GetDispatcher() const;

    // The dispatcher's state, or a neutral answer without one: no prop, no modifiers, shape 0, no
    // buttons, outside, positions -1. Setting a shape without a dispatcher does nothing.
    vtkProp* PickProp(vtkRenderer* renderer) const;
    int GetModifierKeys() const;
    int GetCursorShape() const;
    void SetCursorShape(int shape);
    int GetButtons() const;
    bool IsPointerInside() const;
    int GetX() const;
    int GetY() const;
    int GetPreviousX() const;
    int GetPreviousY() const;
    int GetPressX() const;
    int GetPressY() const;

private:
    // Kept by the dispatcher that registers the handler.
    friend class InputEventDispatcher;
    void SetDispatcher(InputEventDispatcher* dispatcher);

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
