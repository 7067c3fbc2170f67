/*
 * Gives a strip the look of the window behind it by fetching the background from its parent, both
 * for itself and for its children. A child's request is moved into the parent's coordinates on the
 * way and then answered by the parent.
 */
#include "Windows/NotebookPanel.h"

#include "Controls/ControlDrawing.h"

#include <wx/brush.h>

namespace VantelGUIFramework::Advanced {

NotebookPanel::NotebookPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                             long style, const wxString& name) {
    // Painted whole by the paint handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxPanel::Create(parent, id, position, size, style, name);
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(NotebookPanel::OnPaint));
}

NotebookPanel::~NotebookPanel() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(NotebookPanel::OnPaint));
}

// A tab at (200, 0) in a strip at (9, 8) asks the parent for the area at (209, 8).
void NotebookPanel::DrawBackground(wxDC& dc, const wxRect& childRect) {
    // The child's rectangle in the parent's client coordinates, through this panel's own position.
    if (auto* provider = dynamic_cast<Interfaces::IBackgoundProvider*>(GetParent()))
        provider->DrawBackground(dc, wxRect(childRect.GetTopLeft() + GetPosition(), childRect.GetSize()));
}

void NotebookPanel::OnPaint(wxPaintEvent&) {
    Basics::PaintBuffered(*this, [this](wxDC& dc) {
        // The parent's colour is laid down first, so the buffer has defined contents wherever the
        // parent's background leaves it uncovered.
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        dc.Clear();
        Basics::DrawParentBackground(*this, dc);
    });
}

} // namespace VantelGUIFramework::Advanced
