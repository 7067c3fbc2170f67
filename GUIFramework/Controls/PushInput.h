#pragma once

#include <functional>

#include <wx/event.h>
#include <wx/window.h>

namespace VantelGUIFramework::Basics {

// The input of a self-drawn push control, as a native button has it: a press of the left button
// inside the control and its release inside is one click, and so are the space key (when released)
// and Enter while the control has the focus. Nothing acts while the control is disabled. The handlers
// are connected to the control for the object's life. GUI thread only.
class PushInput : public wxEvtHandler {
public:
    PushInput(wxWindow& control, std::function<void()> click);
    ~PushInput() override;
    PushInput(const PushInput&) = delete;
    PushInput& operator=(const PushInput&) = delete;

    // The left button went down inside and has not come up yet.
    bool IsPressed() const { return m_Pressed; }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxWindow& m_Control;
    std::function<void()> m_Click;
    bool m_Pressed = false;
    bool m_SpaceDown = false;
};

} // namespace VantelGUIFramework::Basics
