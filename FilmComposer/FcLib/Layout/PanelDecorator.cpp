/*
 * Tracks the one active decorator in a shared pointer and computes where icons sit on a
 * rectangle's edges. Activating a decorator replaces the previous holder without notifying it, and
 * destroying the holder clears the pointer so that it does not dangle.
 */
#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

namespace {

// The decorator that holds the pointer; GUI thread only, so unguarded.
PanelDecorator* g_Active = nullptr;

} // namespace

PanelDecorator::PanelDecorator(IUserControl* userControl) : m_UserControl(userControl) {}

PanelDecorator::~PanelDecorator() {
    // Deleting some other decorator must leave the current holder in place.
    if (g_Active == this)
        g_Active = nullptr;
}

IUserControl* PanelDecorator::GetUserControl() const {
    return m_UserControl;
}

bool PanelDecorator::IsActive() const {
    return g_Active == this;
}

void PanelDecorator::Activate() {
    g_Active = this;
}

void PanelDecorator::ResetActive() {
    g_Active = nullptr;
}

PanelDecorator* PanelDecorator::GetActive() {
    return g_Active;
}

bool PlaceOnEdge(const wxRect& rect, const wxSize& icon, int edge, int fraction, wxRect& placed) {
    const int w = icon.GetWidth();
    const int h = icon.GetHeight();
    switch (edge) {
    case LeftSide:
        // With y 0, height 60, fraction 2 and an icon 16 high, the top lands at 30 - 8 = 22; the
        // fraction must not be 0.
        placed = wxRect(rect.x, rect.y + rect.height / fraction - h / 2, w, h);
        return true;
    case RightSide:
        placed = wxRect(rect.x + rect.width - w, rect.y + rect.height / fraction - h / 2, w, h);
        return true;
    case TopSide:
        placed = wxRect(rect.x + rect.width / fraction - w / 2, rect.y, w, h);
        return true;
    case BottomSide:
        placed = wxRect(rect.x + rect.width / fraction - w / 2, rect.y + rect.height - h, w, h);
        return true;
    default:
        return false;
    }
}

} // namespace Quib
