#pragma once

#include <wx/gdicmn.h>

// The side flags (LeftSide 16, RightSide 32, TopSide 64, BottomSide 128) that name the decorators' edges.
#include "VisuCore/PageLayout/EdgeSegment.h"

class wxDC;

namespace Quib {

class DecorProcessor;
class EditManager;
class IUserControl;
class ItemRect;

// The kind of a pointer event handed to a decorator.
enum DecoratorEvent : int { Press = 0, Drag = 1, Release = 2 };

// A handle or button of the page layout, attached to one or more items, drawn on them and taking
// pointer events over them. The item manager makes, owns and deletes every decorator. One decorator of
// the process may be the active one, holding the pointer between a press and a release; it is a plain
// pointer, for the GUI thread only.
class PanelDecorator {
public:
    explicit PanelDecorator(IUserControl* userControl);
    PanelDecorator(const PanelDecorator&) = delete;
    PanelDecorator& operator=(const PanelDecorator&) = delete;

    // Draws the decorator's part on the item whose rectangle (in the device's pixels) is given; the
    // flag passes through unread.
    virtual void Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int flag) = 0;
    // Whether the point concerns this decorator; the point and the item's rectangle are in the same
    // coordinates. A miss may disarm a click decorator.
    virtual bool HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) = 0;
    virtual IUserControl* GetUserControl() const;
    // Reacts to an event that hit this decorator on the item. A reaction that merges or splits is the
    // decorator's last act: the edit manager may delete it.
    virtual int OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) = 0;
    virtual void Accept(DecorProcessor& processor) = 0;
    // Leaves no active decorator when this was it.
    virtual ~PanelDecorator();

    bool IsActive() const;
    void Activate();
    static void ResetActive();
    static PanelDecorator* GetActive();

private:
    IUserControl* m_UserControl;
};

// Where an icon of that size lies in the rectangle on the edge (16 left, 32 right, 64 top, 128 bottom),
// inside the rectangle, centred on the point 1 / fraction of the way along the edge (divisions cut
// toward zero); false, with the rectangle untouched, for any other edge.
bool PlaceOnEdge(const wxRect& rect, const wxSize& icon, int edge, int fraction, wxRect& placed);

} // namespace Quib
