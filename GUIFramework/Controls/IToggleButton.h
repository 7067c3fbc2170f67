#pragma once

namespace VantelGUIFramework::Interfaces {

// A self-drawn toggle button: pressed or released. A click flips it and sends wxEVT_TOGGLEBUTTON with
// its id, the event's integer being the new value; setting the value sends nothing. The toggle group
// finds it by a dynamic cast of the event's object. GUI thread only.
class IToggleButton {
public:
    virtual ~IToggleButton() = default;
    virtual bool GetValue() const = 0;
    virtual void SetValue(bool pressed) = 0;
};

} // namespace VantelGUIFramework::Interfaces
