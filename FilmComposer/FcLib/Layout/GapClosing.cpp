#include "FcLib/Layout/GapClosing.h"

namespace Quib {

namespace {

bool GrowStep(AttachedRect& r) {
    bool grew = false;
    if (!r.leftAttached) {
        --r.rect.x;
        ++r.rect.width;
        grew = true;
    }
    if (!r.rightAttached) {
        ++r.rect.width;
        grew = true;
    }
    if (!r.topAttached) {
        --r.rect.y;
        ++r.rect.height;
        grew = true;
    }
    if (!r.bottomAttached) {
        ++r.rect.height;
        grew = true;
    }
    return grew;
}

bool AttachLeftRight(AttachedRect& a, AttachedRect& b) {
    if (a.rect.x + a.rect.width != b.rect.x)
        return false;
    a.rightAttached = true;
    b.leftAttached = true;
    return true;
}

bool AttachTopBottom(AttachedRect& a, AttachedRect& b) {
    if (a.rect.y + a.rect.height != b.rect.y)
        return false;
    a.bottomAttached = true;
    b.topAttached = true;
    return true;
}

bool AttachAndGrow(AttachedRect& r, const wxRect& bounds, std::vector<AttachedRect>& list) {
    // On or past the bounds' line: a side outside the bounds would never meet it and grow for ever.
    if (r.rect.x <= bounds.x)
        r.leftAttached = true;
    if (r.rect.x + r.rect.width >= bounds.x + bounds.width)
        r.rightAttached = true;
    if (r.rect.y <= bounds.y)
        r.topAttached = true;
    if (r.rect.y + r.rect.height >= bounds.y + bounds.height)
        r.bottomAttached = true;
    for (AttachedRect& q : list) {
        if (q == r)
            continue;
        if (!AttachLeftRight(r, q) && !AttachLeftRight(q, r) && !AttachTopBottom(r, q))
            AttachTopBottom(q, r);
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
