#pragma once

#include <wx/image.h>

namespace FcLib {

// What a panner shows and how it reacts to drags: the content rendered for a panel of a size, and a
// drag step over it. Held by shared pointers, deleted through the type it was made as.
class MiscDrawer {
public:
    // The content for a panel of that size; it may be smaller or larger than the panel.
    virtual wxImage Draw(int panelWidth, int panelHeight) = 0;
    // A drag step: the pointer's movement in panel pixels since the last step, the panel's size, and
    // whether the left button drives the drag (else the right one).
    virtual void Drag(int dx, int dy, int panelWidth, int panelHeight, bool leftButton) = 0;

protected:
    ~MiscDrawer() = default;
};

} // namespace FcLib
