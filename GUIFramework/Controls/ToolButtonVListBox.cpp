/*
 * Hooks the list's paint event to its own handler for as long as the list exists, so the rows are
 * painted first and the frame is then drawn over their edges.
 */
#include "Controls/ToolButtonVListBox.h"

namespace VantelGUIFramework::Advanced {

ToolButtonVListBox::ToolButtonVListBox(wxWindow* parent)
    : Basics::VListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "VListBox") {
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToolButtonVListBox::OnFramedPaint));
}

ToolButtonVListBox::~ToolButtonVListBox() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToolButtonVListBox::OnFramedPaint));
}

void ToolButtonVListBox::OnFramedPaint(wxPaintEvent& event) {
    Basics::PaintFramedList(*this, event);
}

} // namespace VantelGUIFramework::Advanced
