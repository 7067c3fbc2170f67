#pragma once

#include "Core/Layouts/LayoutManager.h"

#include <wx/string.h>

// The two readers of layout description documents: a template file of the user's, and the view
// rectangles of a description. Any thread (they touch no shared state).
namespace VeloCore::CanvasLayout {

// The document of a template file as the toolkit writes it back (its own declaration line, one blank
// a level); empty for a file that is missing, larger than a description can be, nested deeper than
// the viewer's documents, not well-formed, or whose text re-saved as UTF-8 would not read again.
wxString ReadLayoutTemplate(const wxString& path);

// Adds one entry per "View" inside an element of the description's root: under the view type its
// "type" pipeline has in the view mode (0 when the mode does not show it), "posX", "posY", "sizeX" and
// "sizeY" read with either decimal separator (a missing one is 0); an entry already in the map stays.
// False, the map untouched, for an empty or malformed description.
bool ReadViewRects(const wxString& description, int viewMode, ViewRectMap& rects);

} // namespace VeloCore::CanvasLayout
