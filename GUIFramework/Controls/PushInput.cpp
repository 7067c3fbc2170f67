/*
 * Turns the mouse and key events of a window into calls of a click callback. A press sets
 * m_Pressed and captures the mouse; the release, or the loss of the capture, clears it, and each
 * time the control is refreshed so that its picture can follow IsPressed. The space key has its
 * own flag between key down and key up, while Enter acts at once. The destructor takes back the
 * connections, so the control must still exist then.
 */
#include "Controls/PushInput.h"

namespace VantelGUIFramework::Basics {

PushInput::PushInput(wxWindow& control, std::function<void()> click) : m_Control(control), m_Click(std::move(click)) {
    m_Control.Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PushInput::OnLeftDown), nullptr, this);
    // A quick second press arrives as a double click in place of a left-down event; treated as a
    // press, it makes two fast clicks count as two.
    m_Control.Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PushInput::OnLeftDown), nullptr, this);
    m_Control.Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PushInput::OnLeftUp), nullptr, this);
    m_Control.Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(PushInput::OnCaptureLost),
                      nullptr, this);
    m_Control.Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(PushInput::OnKeyDown), nullptr, this);
    m_Control.Connect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(PushInput::OnKeyUp), nullptr, this);
    m_Control.Connect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(PushInput::OnKillFocus), nullptr, this);
}

PushInput::~PushInput() {
    m_Control.Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PushInput::OnLeftDown), nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PushInput::OnLeftDown), nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PushInput::OnLeftUp), nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(PushInput::OnCaptureLost),
                         nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(PushInput::OnKeyDown), nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(PushInput::OnKeyUp), nullptr, this);
    m_Control.Disconnect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(PushInput::OnKillFocus), nullptr, this);
    if (m_Control.HasCapture())
        m_Control.ReleaseMouse();
}

void PushInput::OnLeftDown(wxMouseEvent&) {
    if (!m_Control.IsEnabled())
        return;
    if (m_Control.AcceptsFocus())
        m_Control.SetFocus();
    m_Pressed = true;
    if (!m_Control.HasCapture())
        m_Control.CaptureMouse();
    m_Control.Refresh(true, nullptr);
}

void PushInput::OnLeftUp(wxMouseEvent& event) {
    if (m_Control.HasCapture())
        m_Control.ReleaseMouse();
    // The capture and the flag are given up before the callback runs, so a dialog opened by it
    // finds the mouse free and IsPressed false.
    const bool wasPressed = m_Pressed;
    m_Pressed = false;
    m_Control.Refresh(true, nullptr);
    // The captured mouse reports its release even from outside the control, so the position
    // decides: a press dragged out and let go there is no click.
    if (wasPressed && m_Control.IsEnabled() && m_Control.GetClientRect().Contains(event.GetPosition()))
        m_Click();
}

void PushInput::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_Pressed = false;
    m_Control.Refresh(true, nullptr);
}

void PushInput::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        // Held down, the key repeats: the control goes off once, when it is released.
        m_SpaceDown = true;
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (m_Control.IsEnabled())
            m_Click();
        return;
    default:
        event.Skip();
    }
}

void PushInput::OnKeyUp(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    const bool wasDown = m_SpaceDown;
    m_SpaceDown = false;
    if (wasDown && m_Control.IsEnabled())
        m_Click();
}

void PushInput::OnKillFocus(wxFocusEvent& event) {
    // Once the focus has gone, the release of a held space key is reported elsewhere; a flag left
    // set would let a later key up click without its own key down.
    m_SpaceDown = false;
    event.Skip();
}

} // namespace VantelGUIFramework::Basics
