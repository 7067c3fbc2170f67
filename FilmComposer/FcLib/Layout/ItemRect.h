#pragma once

#include <list>

#include <wx/gdicmn.h>

class wxDC;

namespace Quib {

class ItemRect;
class PanelDecorator;

// Items in a layout's order; the lists never own the items.
using ItemList = std::list<ItemRect*>;

// A rectangle of a page's layout (an image or text frame): the page's frames tile the page's layout
// area, in integer pixels, without gaps or overlaps. Its decorators (resize handles, merge buttons,
// split areas) belong to the item manager; the item only refers to them, in the order they take
// pointer events. GUI thread only.
class ItemRect {
public:
    ItemRect();
    ItemRect(const ItemRect&) = delete;
    ItemRect& operator=(const ItemRect&) = delete;

    // Draws the decorators in list order and the green outline of the rectangle over them; an item
    // that is not editable draws nothing at all. The flag passes through to the decorators.
    virtual void Draw(wxDC& dc, const wxRect& rect, int flag);
    virtual void SetRect(const wxRect& rect) = 0;
    virtual wxRect GetRect() const = 0;
    // The smallest width and height the item takes.
    virtual wxSize GetMinSize() const = 0;
    // The last pointer position over the item, relative to its top-left corner, in layout units.
    virtual wxRealPoint GetPointerPosition() const = 0;
    // Whether the item manager gives the item a split area.
    virtual bool IsSplittable() const;
    virtual ~ItemRect();
    virtual bool IsEditable() const = 0;

    // Appends without looking: the same decorator may be added twice.
    void AddDecorator(PanelDecorator* decorator);
    // Forgets the decorators without deleting them.
    void ClearDecorators();
    const std::list<PanelDecorator*>& GetDecorators() const { return m_Decorators; }

    // The pointer entry points of the control that shows the item: the first decorator whose hit test
    // takes the point gets the event through its user control's Dispatch, and the answer is true;
    // false, when none takes it, leaves the event to the control. The point and the rectangle are in
    // the same coordinates (the control's). A taken event may delete the item (a merge): nothing of the
    // item is touched after the dispatch.
    bool OnPress(const wxPoint& point, const wxRect& rect);
    bool OnDrag(const wxPoint& point, const wxRect& rect);
    bool OnRelease(const wxPoint& point, const wxRect& rect);

private:
    bool OfferEvent(int kind, const wxPoint& point, const wxRect& rect);

    std::list<PanelDecorator*> m_Decorators;
};

// The union of the items' rectangles (wxRect::Union, in which a rectangle of no width or height adds
// nothing); (0, 0, 0, 0) for no items.
wxRect ItemsBoundingBox(const ItemList& items);

} // namespace Quib
