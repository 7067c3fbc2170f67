/*
 * Builds a combo box's drop-down list inside a panel of its own and lets the panel draw the thin
 * frame that the list lacks. Create makes the panel first, since it becomes the list's parent,
 * then routes the panel's events to this object. From then on the panel's size drives the list's
 * size, and both painters take their fill from the list's background colour.
 */
#include "Controls/BlackComboBoxPopup.h"

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {

BlackComboBoxPopup::BlackComboBoxPopup() {
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(BlackComboBoxPopup::OnListErase));
}

BlackComboBoxPopup::~BlackComboBoxPopup() {
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(BlackComboBoxPopup::OnListErase));
}

bool BlackComboBoxPopup::Create(wxWindow* parent) {
    m_Frame = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
                          "panel");
    m_Frame->SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxVListBoxComboPopup::Create(m_Frame))
        return false;
    // Without the toolkit's own border: the panel draws the frame.
    SetWindowStyle(wxBORDER_NONE | wxWANTS_CHARS | wxLB_INT_HEIGHT);
    SetBackgroundColour(*wxBLACK);
    m_Frame->Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(BlackComboBoxPopup::OnPanelPaint), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(BlackComboBoxPopup::OnPanelSize), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(BlackComboBoxPopup::OnPanelKey), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(BlackComboBoxPopup::OnPanelKey), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_MOUSEWHEEL, wxMouseEventHandler(BlackComboBoxPopup::OnPanelWheel),
                     nullptr, this);
    return true;
}

wxSize BlackComboBoxPopup::GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) {
    // One pixel on each side: a list that wants 200 x 100 gets a panel of 202 x 102, which
    // OnPanelSize turns back into 200 x 100 for the list.
    return wxVListBoxComboPopup::GetAdjustedSize(minWidth, prefHeight, maxHeight) + wxSize(2, 2);
}

void BlackComboBoxPopup::OnListErase(wxEraseEvent& event) {
    // Returning without Skip still ends the event here, so no default erase follows.
    if (event.GetDC() == nullptr)
        return;
    wxDC& dc = *event.GetDC();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void BlackComboBoxPopup::OnPanelPaint(wxPaintEvent& event) {
    wxBufferedPaintDC dc(m_Frame, wxBUFFER_CLIENT_AREA);
    const wxSize size = m_Frame->GetClientSize();
    // The frame in the stock grey pen's colour, then the list's colour inside it: filled areas, so that no
    // outline is blended.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxGREY_PEN->GetColour(), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    // One pixel in from each edge. This must match the list's place in OnPanelSize, or the list
    // covers the frame or leaves a gap beside it.
    dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
    event.Skip();
}

void BlackComboBoxPopup::OnPanelSize(wxSizeEvent&) {
    const wxSize size = m_Frame->GetClientSize();
    SetSize(1, 1, size.x - 2, size.y - 2, wxSIZE_AUTO);
}

void BlackComboBoxPopup::OnPanelKey(wxKeyEvent& event) {
    // Queues a copy for the list, which handles it in a later pass of the event loop, after this
    // handler has returned.
    AddPendingEvent(event);
}

void BlackComboBoxPopup::OnPanelWheel(wxMouseEvent& event) {
    AddPendingEvent(event);
}

} // namespace VantelGUIFramework::Basics
