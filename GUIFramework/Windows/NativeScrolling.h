#pragma once

#include <wx/window.h>

namespace VantelGUIFramework::Utils {

// Hides the native scroll bars of a toolkit window that scrolls (created with wxHSCROLL or wxVSCROLL)
// for good, while it goes on scrolling and sizing its content as before. (The toolkit's own way,
// ShowScrollbars with wxSHOW_SB_NEVER, also stops its sizer from laying the content out beyond the
// window.) False when the window has no native scrolled area. GUI thread only.
bool HideNativeScrollbars(wxWindow& window);

} // namespace VantelGUIFramework::Utils
