#pragma once

#include <vector>

#include <wx/gdicmn.h>

namespace Quib {

// A frame rectangle while gaps are closed, with the sides that rest on the bounds or on another
// rectangle's line (attached sides grow no more).
struct AttachedRect {
    explicit AttachedRect(const wxRect& rectangle) : rect(rectangle) {}
    // The same rectangle with the same flags.
    bool operator==(const AttachedRect& other) const;
    bool operator!=(const AttachedRect& other) const { return !(*this == other); }

    wxRect rect;
    bool leftAttached = false;
    bool rightAttached = false;
    bool topAttached = false;
    bool bottomAttached = false;
};

// Grows every rectangle in place, one pixel per free side and pass, each side until it rests on the
// bounds or on a line where another rectangle begins or ends; within a pass each rectangle sees the
// others as they stand then. Answers the number of passes, the last of which grew nothing: of the
// order of the largest gap in pixels. A side already on or past the bounds' line grows no more. Plain
// rectangles: any thread.
int GrowAll(std::vector<AttachedRect>& rects, const wxRect& bounds);

// The seed grown the same way among obstacles that do not move; the grown rectangle.
wxRect GrowSeed(const wxRect& seed, const std::vector<wxRect>& obstacles, const wxRect& bounds);

} // namespace Quib
