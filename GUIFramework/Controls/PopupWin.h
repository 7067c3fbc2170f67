#pragma once

#include <wx/popupwin.h>

namespace VantelGUIFramework::Basics {

// The transient popup of the drop-down controls: shown with Popup, hidden with Dismiss, and dismissed
// by the toolkit when the user clicks outside it. The events of its children stop at it, as at a
// top-level window. GUI thread only.
class PopupWin : public wxPopupTransientWindow {
public:
    PopupWin() = default;
    // The framework passes wxBORDER_NONE.
    PopupWin(wxWindow* parent, int style);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PopupWin);
};

} // namespace VantelGUIFramework::Basics
