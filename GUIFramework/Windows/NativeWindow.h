#pragma once

#include "Windows/FrameGeometry.h"

#include <wx/toplevel.h>

// What the skinned frame asks of the windowing system for its own window: dragging and resizing
// from its self-drawn caption and borders, and the system's decorations. With a window manager the
// manager does the drag; without one the toolkit moves the window itself. GUI thread only, from the
// handler of the mouse event that starts the drag.
namespace VantelGUIFramework::Utils {

// Moves the window with the pointer until the button is released; `screenPoint` is where the pointer
// was pressed. Button 0 follows the pointer until the next click.
void BeginMoveDrag(wxTopLevelWindow& window, const wxPoint& screenPoint, int button);
// Resizes the window from an edge or corner (the hit-test answers Left to BottomRight) until the
// button is released. Nothing for any other answer.
void BeginResizeDrag(wxTopLevelWindow& window, Basics::FrameHit edge, const wxPoint& screenPoint, int button);
// Turns the system's caption and borders on or off.
void SetDecorated(wxTopLevelWindow& window, bool decorated);
// Takes the window's shape away, so that all of it shows again at any size. (The toolkit's own
// SetShape with an empty region leaves the last shape on the window under GTK.)
void ClearShape(wxTopLevelWindow& window);

} // namespace VantelGUIFramework::Utils
