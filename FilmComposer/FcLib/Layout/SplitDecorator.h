#pragma once

#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

// The split area of a splittable item: a click at least 20 pixels inside the item splits it by the
// split kind. It draws nothing and takes no event while another decorator holds the pointer. A press
// in the area arms it, a release there while armed splits, a hit test that misses disarms it.
class SplitDecorator : public PanelDecorator {
public:
    SplitDecorator(IUserControl* userControl, int splitKind);
    ~SplitDecorator() override;

    void Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int flag) override;
    bool HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) override;
    int OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) override;
    void Accept(DecorProcessor& processor) override;

    int GetSplitKind() const { return m_SplitKind; }
    bool IsPressed() const { return m_Pressed; }

private:
    int m_SplitKind;
    bool m_Pressed = false;
};

} // namespace Quib
