#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

namespace FcLib {

// The two scales drawn over an image frame while its brightness and contrast are adjusted on screen:
// a rounded bar with a track, end ticks, a triangular pointer at the value and the value as a number.
// The horizontal one runs along the frame's top edge from left (minimum) to right, 20 pixels in from
// each side; the vertical one along its right edge from bottom (minimum) to top, 30 in from the top and
// 10 from the bottom. Values outside the range are drawn outside the track. The minimum must differ from
// the maximum. The context's drawing state is put back on return. GUI thread only.
void DrawHorizontalScale(wxDC& dc, const wxRect& frame, int minimum, int maximum, int value,
                         const wxString& faceName);
void DrawVerticalScale(wxDC& dc, const wxRect& frame, int minimum, int maximum, int value,
                       const wxString& faceName);

} // namespace FcLib
