#include "Controls/ToggleButtonMultiModeVListBox.h"

namespace VantelGUIFramework::Advanced {

ToggleButtonMultiModeVListBox::ToggleButtonMultiModeVListBox(wxWindow* parent)
    : Basics::VListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "VListBox") {
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButtonMultiModeVListBox::OnFramedPaint));
}

ToggleButtonMultiModeVListBox::~ToggleButtonMultiModeVListBox() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButtonMultiModeVListBox::OnFramedPaint));
}

void ToggleButtonMultiModeVListBox::OnFramedPaint(wxPaintEvent& event) {
    Basics::PaintFramedList(*this, event);
}

} // namespace VantelGUIFramework::Advanced
