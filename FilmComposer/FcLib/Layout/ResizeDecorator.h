#pragma once

#include <wx/image.h>

#include "FcLib/Layout/ItemRect.h"
#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

// The drag handle of one border that two groups of items share exactly. Attached to every item of both
// sides, it draws an arrow on the border edge of each; a press on an arrow makes it the active
// decorator, each drag asks the edit manager to move the border to the pointer, the release ends the
// drag. While active it draws a green line along the border edge; aligned with another border just
// moved onto the same line, a cyan one.
class ResizeDecorator : public PanelDecorator {
public:
    // The items of one side of the border, the edge of theirs on it (16 left, 32 right, 64 top,
    // 128 bottom) and their arrow.
    struct Side {
        ItemList items;
        int alignment;
        wxImage image;
    };

    ResizeDecorator(IUserControl* userControl, const ItemList& firstItems, const ItemList& secondItems,
                    int firstAlignment, int secondAlignment, const wxImage& firstImage,
                    const wxImage& secondImage);
    ~ResizeDecorator() override;

    void Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int flag) override;
    // Always while active; otherwise on the item's handle.
    bool HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) override;
    int OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) override;
    void Accept(DecorProcessor& processor) override;

    // The side that holds the item, the first searched first; Quib::Exception "ResizeDecorator not such
    // window" for an item of neither.
    const Side& FindSide(ItemRect* item) const;
    // Where the item's arrow lies in the item's rectangle: on the border edge, centred on its quarter
    // point. Quib::Exception "Invalid alignement" for a side of no known edge.
    wxRect GetHandleRect(ItemRect* item, const wxRect& rect) const;
    const Side& GetFirstSide() const { return m_First; }
    const Side& GetSecondSide() const { return m_Second; }

    void SetAligned() { m_Aligned = true; }
    void ClearAligned() { m_Aligned = false; }
    bool IsAligned() const { return m_Aligned; }
    // Whether the border lies on the column (vertical) or row given as the last column (row) of the
    // group before it; a border of the other direction never does.
    bool IsOnLine(int position, bool vertical) const;

private:
    Side m_First;
    Side m_Second;
    bool m_Aligned = false;
};

// The strip of that thickness inside the rectangle along the edge (16 left, 32 right, 64 top,
// 128 bottom); (0, 0, 0, 0) for any other edge.
wxRect EdgeStrip(const wxRect& rect, int thickness, int alignment);

} // namespace Quib
