#include "FcLib/Layout/GapClosing.h"

#include "FcLib/Layout/LayoutAxis.h"

namespace Quib {

namespace {

// The flags of the sides at the start (left, top) and the end (right, bottom) along the axis.
bool& StartAttached(AttachedRect& r, const LayoutAxis& axis) {
    return axis.alongX ? r.leftAttached : r.topAttached;
}

bool& EndAttached(AttachedRect& r, const LayoutAxis& axis) {
    return axis.alongX ? r.rightAttached : r.bottomAttached;
}

bool GrowStep(AttachedRect& r) {
    bool grew = false;
    for (const LayoutAxis& axis : {AlongX, AlongY}) {
        if (!StartAttached(r, axis)) {
            --axis.Start(r.rect);
            ++axis.Length(r.rect);
            grew = true;
        }
        if (!EndAttached(r, axis)) {
            ++axis.Length(r.rect);
            grew = true;
        }
    }
    return grew;
}

// When a ends on the line where b begins along the axis: a's end and b's start are attached.
bool Attach(AttachedRect& a, AttachedRect& b, const LayoutAxis& axis) {
    if (axis.End(a.rect) != axis.Start(b.rect))
        return false;
    EndAttached(a, axis) = true;
    StartAttached(b, axis) = true;
    return true;
}

bool AttachAndGrow(AttachedRect& r, const wxRect& bounds, std::vector<AttachedRect>& list) {
    // On or past the bounds' line: a side outside the bounds would never meet it and grow for ever.
    for (const LayoutAxis& axis : {AlongX, AlongY}) {
        if (axis.Start(r.rect) <= axis.Start(bounds))
            StartAttached(r, axis) = true;
        if (axis.End(r.rect) >= axis.End(bounds))
            EndAttached(r, axis) = true;
    }
    for (AttachedRect& q : list) {
        if (q == r)
            continue;
        // The first line that meets decides: left to right, then top to bottom.
        if (!Attach(r, q, AlongX) && !Attach(q, r, AlongX) && !Attach(r, q, AlongY))
            Attach(q, r, AlongY);
    }
    return GrowStep(r);
}

} // namespace

bool AttachedRect::operator==(const AttachedRect& other) const {
    return rect == other.rect && leftAttached == other.leftAttached && rightAttached == other.rightAttached &&
           topAttached == other.topAttached && bottomAttached == other.bottomAttached;
}

int GrowAll(std::vector<AttachedRect>& rects, const wxRect& bounds) {
    int passes = 0;
    bool grew = true;
    while (grew) {
        grew = false;
        ++passes;
        for (AttachedRect& r : rects)
            grew = AttachAndGrow(r, bounds, rects) || grew;
    }
    return passes;
}

wxRect GrowSeed(const wxRect& seed, const std::vector<wxRect>& obstacles, const wxRect& bounds) {
    std::vector<AttachedRect> working;
    working.reserve(obstacles.size());
    for (const wxRect& obstacle : obstacles)
        working.emplace_back(obstacle);
    AttachedRect grown(seed);
    while (AttachAndGrow(grown, bounds, working)) {
    }
    return grown.rect;
}

} // namespace Quib
