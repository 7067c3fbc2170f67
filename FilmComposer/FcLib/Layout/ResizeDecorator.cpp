/*
 * Places, draws and hit-tests the arrow of a border shared by two item groups, and turns its drag
 * into resize requests. Drawing and the idle hit test both take the arrow's place from the same
 * calculation, so the visible arrow and the clickable spot agree. A press makes this the active
 * decorator, drags reach the edit manager while it stays active, and the release gives that state
 * up. Aligning is separate: a processor visits the decorator, asks whether its border lies on a
 * given line and sets the flag that the next drawing shows.
 */
#include "FcLib/Layout/ResizeDecorator.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>

#include "FcLib/Layout/DecorProcessor.h"
#include "FcLib/Layout/EditManager.h"
#include "FcLib/Layout/LayoutAxis.h"
#include "VisuCore/PageLayout/EdgeSegment.h"
#include "VisuCore/PageLayout/QuibException.h"

namespace Quib {

namespace {

bool Holds(const ItemList& items, const ItemRect* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

ResizeDecorator::ResizeDecorator(IUserControl* userControl, const ItemList& firstItems,
                                 const ItemList& secondItems, int firstAlignment, int secondAlignment,
                                 const wxImage& firstImage, const wxImage& secondImage)
    : PanelDecorator(userControl), m_First{firstItems, firstAlignment, firstImage}, m_Second{secondItems,
                                                                                             secondAlignment,
                                                                                             secondImage} {}

ResizeDecorator::~ResizeDecorator() = default;

// Compares pointers, not rectangles. The reference points into this decorator, so it must not
// outlive it.
const ResizeDecorator::Side& ResizeDecorator::FindSide(ItemRect* item) const {
    if (Holds(m_First.items, item))
        return m_First;
    if (Holds(m_Second.items, item))
        return m_Second;
    throw Exception("ResizeDecorator not such window");
}

// A 10 x 16 arrow on the right edge of (7, 9, 40, 80) lands at x = 7 + 40 - 10 = 37 and y = 9 +
// 80/4 - 16/2 = 21.
wxRect ResizeDecorator::GetHandleRect(ItemRect* item, const wxRect& rect) const {
    const Side& side = FindSide(item);
    wxRect handle;
    // On the quarter point, clear of a merge button on the edge's middle.
    if (!PlaceOnEdge(rect, side.image.GetSize(), side.alignment, 4, handle))
        throw Exception("Invalid alignement");
    return handle;
}

void ResizeDecorator::Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int /*flag*/) {
    const wxRect handle = GetHandleRect(item, rect);
    const Side& side = FindSide(item);
    dc.DrawBitmap(wxBitmap(side.image), handle.GetTopLeft(), false);
    // Drawn after the arrow, so the line covers the arrow's outermost pixels. Cyan comes after
    // green and wins when both states hold.
    const wxRect strip = EdgeStrip(rect, 1, side.alignment);
    if (IsActive()) {
        dc.SetPen(*wxGREEN_PEN);
        dc.SetBrush(*wxGREEN_BRUSH);
        dc.DrawRectangle(strip);
    }
    if (m_Aligned) {
        dc.SetPen(*wxCYAN_PEN);
        dc.SetBrush(*wxCYAN_BRUSH);
        dc.DrawRectangle(strip);
    }
}

bool ResizeDecorator::HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) {
    // Answers before any lookup, so the pointer may leave the arrow, or the item, without ending
    // the drag.
    if (IsActive())
        return true;
    return GetHandleRect(item, rect).Contains(point);
}

int ResizeDecorator::OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) {
    switch (kind) {
    case Press:
        if (!IsActive())
            Activate();
        break;
    case Drag:
        if (IsActive()) {
            // Called for its exception alone: a drag through an item of neither group must not
            // move the border.
            FindSide(item);
            const wxRect r = item->GetRect();
            const wxRealPoint pointer = item->GetPointerPosition();
            // The pointer is relative to the item, so its origin is added before the cast cuts the
            // sum toward zero: 100 + 50.7 gives 150.
            const wxPoint target(static_cast<int>(r.x + pointer.x), static_cast<int>(r.y + pointer.y));
            manager->Resize(m_First.items, m_Second.items, target);
        }
        break;
    case Release:
        if (IsActive())
            ResetActive();
        break;
    default:
        break;
    }
    return 0;
}

void ResizeDecorator::Accept(DecorProcessor& processor) {
    processor.VisitResize(*this);
}

bool ResizeDecorator::IsOnLine(int position, bool vertical) const {
    const wxRect a = ItemsBoundingBox(m_First.items);
    const wxRect b = ItemsBoundingBox(m_Second.items);
    // Groups with the same top lie side by side: their border is vertical.
    const LayoutAxis axis = a.y == b.y ? AlongX : AlongY;
    if (vertical != axis.alongX)
        return false;
    // The groups may be listed in either order, so both are tried as the one before the border.
    // With columns 0-99 and 100-159 the answer is true for 99, not for 100.
    return (axis.Start(a) < axis.Start(b) && axis.End(a) - 1 == position) ||
           (axis.Start(b) < axis.Start(a) && axis.End(b) - 1 == position);
}

wxRect EdgeStrip(const wxRect& rect, int thickness, int alignment) {
    switch (alignment) {
    case LeftSide:
        return wxRect(rect.x, rect.y, thickness, rect.height);
    case RightSide:
        return wxRect(rect.x + rect.width - thickness, rect.y, thickness, rect.height);
    case TopSide:
        return wxRect(rect.x, rect.y, rect.width, thickness);
    case BottomSide:
        return wxRect(rect.x, rect.y + rect.height - thickness, rect.width, thickness);
    default:
        return wxRect(0, 0, 0, 0);
    }
}

} // namespace Quib
