#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>

namespace VantelGUIFramework::Interfaces {

// A window that owns a skinned background and paints the part of it under a child, so that the
// child's own drawing looks transparent. A child finds it by a dynamic cast of its parent. GUI thread
// only.
class IBackgoundProvider {
public:
    virtual ~IBackgoundProvider() = default;
    // `dc` is the child's; `screenRect` the child's rectangle in screen coordinates (its
    // GetScreenRect), of which only the top-left corner counts. With a background ready the provider
    // draws its background bitmap at minus the corner's client position, with mask; without one it
    // clears the device context.
    virtual void DrawBackground(wxDC& dc, const wxRect& screenRect) = 0;
};

} // namespace VantelGUIFramework::Interfaces
