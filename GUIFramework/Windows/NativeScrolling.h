#pragma once

#include <wx/window.h>

namespace VantelGUIFramework::Utils {

// Hides the native scroll bars of a toolkit window that scrolls (created with wxHSCROLL or wxVSCROLL)
// for good, while it goes on scrolling and sizing its content as before. (The toolkit's own way,
// ShowScrollbars with wxSHOW_SB_NEVER, also stops its sizer from laying the content out beyond the
// window.) False when the window has no native scrolled area. GUI thread only.
bool HideNativeScrollbars(wxWindow& window);
// Keeps the native scroll bars of a toolkit window that scrolls drawn while its content is larger than
// it, not only while it scrolls (the toolkit's overlay bars show only then, and a reader is not told
// that there is more). False when the window has no native scrolled area. GUI thread only.
bool KeepNativeScrollbarsShown(wxWindow& window);

} // namespace VantelGUIFramework::Utils
