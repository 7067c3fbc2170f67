#include "Controls/StaticTextEditCtrl.h"

#include "Controls/StaticText.h"

#include <algorithm>

#include <wx/app.h>

namespace VantelGUIFramework::Basics {

StaticTextEditCtrl::StaticTextEditCtrl(StaticText* label)
    : wxTextCtrl(label->GetParent(), wxID_ANY, label->GetLabel(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                 wxDefaultValidator, "text"),
      m_Label(label) {
    PlaceOverText();
    SetFocus();
    SetSelection(0, GetLastPosition());
    Raise();
    Show(true);

    Connect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(StaticTextEditCtrl::OnKillFocus));
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(StaticTextEditCtrl::OnKeyDown));
    Connect(wxID_ANY, wxEVT_TEXT_ENTER, wxCommandEventHandler(StaticTextEditCtrl::OnTextEnter));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(StaticTextEditCtrl::OnMouseDown));
    Connect(wxID_ANY, wxEVT_RIGHT_DOWN, wxMouseEventHandler(StaticTextEditCtrl::OnMouseDown));
    Connect(wxID_ANY, wxEVT_MIDDLE_DOWN, wxMouseEventHandler(StaticTextEditCtrl::OnMouseDown));
    Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(StaticTextEditCtrl::OnLeaveWindow));
    Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(StaticTextEditCtrl::OnCaptureLost));

    m_Label->Show(false);
    m_Label->Connect(wxID_ANY, wxEVT_SIZE, wxEventHandler(StaticTextEditCtrl::OnLabelMoved), nullptr, this);
    m_Label->Connect(wxID_ANY, wxEVT_MOVE, wxEventHandler(StaticTextEditCtrl::OnLabelMoved), nullptr, this);
    m_Label->Connect(wxID_ANY, wxEVT_DESTROY, wxWindowDestroyEventHandler(StaticTextEditCtrl::OnLabelDestroyed),
                     nullptr, this);
}

StaticTextEditCtrl::~StaticTextEditCtrl() {
    if (wxWindow::GetCapture() == this)
        ReleaseMouse();
    if (m_Label != nullptr) {
        m_Label->Disconnect(wxID_ANY, wxEVT_SIZE, wxEventHandler(StaticTextEditCtrl::OnLabelMoved), nullptr, this);
        m_Label->Disconnect(wxID_ANY, wxEVT_MOVE, wxEventHandler(StaticTextEditCtrl::OnLabelMoved), nullptr, this);
        m_Label->Disconnect(wxID_ANY, wxEVT_DESTROY,
                            wxWindowDestroyEventHandler(StaticTextEditCtrl::OnLabelDestroyed), nullptr, this);
        m_Label->Show(true);
    }
}

void StaticTextEditCtrl::PlaceOverText() {
    if (m_Label == nullptr)
        return;
    const wxPoint position = m_Label->GetPosition();
    const wxSize size = m_Label->GetSize();
    const int height = std::max(GetBestSize().y, size.y);
    SetSize(position.x, position.y + (size.y - height) / 2, size.x, height, wxSIZE_AUTO);
}

void StaticTextEditCtrl::Close() {
    if (wxTheApp != nullptr && !wxTheApp->IsScheduledForDestruction(this))
        wxTheApp->ScheduleForDestruction(this);
    Show(false);
}

void StaticTextEditCtrl::Commit() {
    if (wxTheApp != nullptr && wxTheApp->IsScheduledForDestruction(this))
        return;
    if (m_Label == nullptr || GetValue() == m_Label->GetLabel()) {
        Close();
        return;
    }
    const wxString value = GetValue();
    m_Label->SetLabel(value);
    wxCommandEvent event(wxEVT_TEXT, m_Label->GetId());
    event.SetEventObject(m_Label);
    event.SetString(value);
    const bool processed = m_Label->ProcessWindowEvent(event);
    // A handler that put another text in the label (or removed it) leaves the user editing.
    if (!processed || (m_Label != nullptr && m_Label->GetLabel() == value))
        Close();
}

void StaticTextEditCtrl::OnKillFocus(wxFocusEvent& event) {
    Commit();
    event.Skip();
}

void StaticTextEditCtrl::OnTextEnter(wxCommandEvent&) {
    Commit();
}

void StaticTextEditCtrl::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
    else
        event.Skip();
}

void StaticTextEditCtrl::OnMouseDown(wxMouseEvent& event) {
    if (GetClientRect().Contains(event.GetPosition()))
        event.Skip();
    else
        Commit();
}

void StaticTextEditCtrl::OnLeaveWindow(wxMouseEvent& event) {
    // Held, the mouse brings the next click outside to the editor, which then commits.
    if (wxWindow::GetCapture() != this)
        CaptureMouse();
    event.Skip();
}

void StaticTextEditCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void StaticTextEditCtrl::OnLabelMoved(wxEvent& event) {
    PlaceOverText();
    event.Skip();
}

void StaticTextEditCtrl::OnLabelDestroyed(wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == m_Label) {
        m_Label = nullptr;
        Close();
    }
    event.Skip();
}

} // namespace VantelGUIFramework::Basics
