/*
 * Walks up the parents of a window for an explicitly set background colour, and reads the text
 * direction from the application object, with fixed answers when there is nothing to read.
 */
#include "Background/LayoutUtils.h"

#include <wx/app.h>

namespace VantelGUIFramework::Utils {

wxColour GetInheritedBackgroundColour(const wxWindow* window) {
    for (const wxWindow* w = window; w != nullptr; w = w->GetParent()) {
        if (w->UseBgCol())
            return w->GetBackgroundColour();
    }
    return *wxRED;
}

wxLayoutDirection GetAppLayoutDirection() {
    return wxTheApp != nullptr ? wxTheApp->GetLayoutDirection() : wxLayout_LeftToRight;
}

bool IsRightToLeftLayout() {
    return GetAppLayoutDirection() == wxLayout_RightToLeft;
}

} // namespace VantelGUIFramework::Utils
