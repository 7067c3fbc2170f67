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
    // `dc` is the child's; `childRect` the child's rectangle in the provider's client coordinates (its
    // GetRect), of which only the top-left corner counts. With a background ready the provider draws
    // its background bitmap at minus that corner, with mask; without one it clears the device context.
    // (Not the child's screen rectangle: turning it into and out of screen coordinates asked the window
    // system twice at every paint of every such child.)
    virtual void DrawBackground(wxDC& dc, const wxRect& childRect) = 0;
};

} // namespace VantelGUIFramework::Interfaces
