/*
 * Draws an item's decorators and outline, and routes pointer events to the first decorator whose
 * hit test accepts the point. The press, drag and release entry points differ only in the event
 * kind and share one search over the decorator list. List order therefore decides both which
 * decorator is painted later and which is asked first.
 */
#include "FcLib/Layout/ItemRect.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include "FcLib/Layout/IUserControl.h"
#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

ItemRect::ItemRect() = default;

ItemRect::~ItemRect() {
    m_Decorators.clear();
}

void ItemRect::Draw(wxDC& dc, const wxRect& rect, int flag) {
    if (!IsEditable())
        return;
    for (PanelDecorator* decorator : m_Decorators)
        decorator->Draw(this, dc, rect, flag);
    // The outline runs through the rectangle's own last column and row: x 10 with width 5 gives
    // 14, not 15.
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    dc.SetPen(*wxGREEN_PEN);
    dc.DrawLine(rect.x, rect.y, right, rect.y);
    dc.DrawLine(rect.x, bottom, right, bottom);
    dc.DrawLine(rect.x, rect.y, rect.x, bottom);
    dc.DrawLine(right, rect.y, right, bottom);
}

bool ItemRect::IsSplittable() const {
    return false;
}

void ItemRect::AddDecorator(PanelDecorator* decorator) {
    m_Decorators.push_back(decorator);
}

void ItemRect::ClearDecorators() {
    m_Decorators.clear();
}

bool ItemRect::OnPress(const wxPoint& point, const wxRect& rect) {
    return OfferEvent(Press, point, rect);
}

bool ItemRect::OnDrag(const wxPoint& point, const wxRect& rect) {
    return OfferEvent(Drag, point, rect);
}

bool ItemRect::OnRelease(const wxPoint& point, const wxRect& rect) {
    return OfferEvent(Release, point, rect);
}

bool ItemRect::OfferEvent(int kind, const wxPoint& point, const wxRect& rect) {
    for (PanelDecorator* decorator : m_Decorators) {
        // A hit ends the search, so decorators later in the list get no hit test for this event.
        if (decorator->HitTest(this, point, rect)) {
            // The dispatch may rebuild the decorators or delete this item: leave at once.
            decorator->GetUserControl()->Dispatch(kind, decorator, this);
            return true;
        }
    }
    return false;
}

wxRect ItemsBoundingBox(const ItemList& items) {
    wxRect box(0, 0, 0, 0);
    for (const ItemRect* item : items)
        box.Union(item->GetRect());
    return box;
}

} // namespace Quib
