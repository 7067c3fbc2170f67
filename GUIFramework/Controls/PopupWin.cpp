#include "Controls/PopupWin.h"

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(PopupWin, wxPopupTransientWindow);

PopupWin::PopupWin(wxWindow* parent, int style) : wxPopupTransientWindow(parent, style) {
    // The popup is not a top-level window to the toolkit's events: without this, the events of the
    // controls inside it (the list's own selection events) would go on to its owner as if they were
    // the owner's.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
}

} // namespace VantelGUIFramework::Basics
