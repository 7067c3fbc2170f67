#pragma once

#include <functional>

#include <wx/dc.h>
#include <wx/window.h>

// The drawing steps the self-drawn controls share. GUI thread only.
namespace VantelGUIFramework::Basics {

// The colour of the dotted focus frame. The toolkit's device contexts cannot invert on every
// back end, so the frame takes one colour that stands out on the dark skin.
extern const wxColour FocusFrameColour;

// Has the control's parent paint the part of its skinned background under the control, when the
// parent provides one (IBackgoundProvider). False, with nothing drawn, when it does not.
bool DrawParentBackground(wxWindow& control, wxDC& dc);

// The outline of the rectangle dotted every second pixel in the focus-frame colour; the device
// context's pen is restored afterwards.
void DrawDottedFocusFrame(wxDC& dc, const wxRect& rect);

// A paint event of a self-drawn control: `render` draws into an off-screen bitmap of the client size,
// which is then copied to the window in one step.
void PaintBuffered(wxWindow& control, const std::function<void(wxDC&)>& render);

} // namespace VantelGUIFramework::Basics
