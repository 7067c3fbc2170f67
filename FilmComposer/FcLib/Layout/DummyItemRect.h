#pragma once

#include <cstdint>

#include "FcLib/Layout/ItemRect.h"

namespace Quib {

// An item without a window: a stand-in neighbour for the border moves (the room below or right of a
// layout whose outer border moves). Its minimum is 1 by 1; it is neither editable nor splittable, so it
// draws nothing.
class DummyItemRect : public ItemRect {
public:
    DummyItemRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    explicit DummyItemRect(const wxRect& rect);
    ~DummyItemRect() override;

    void SetRect(const wxRect& rect) override;
    wxRect GetRect() const override;
    wxSize GetMinSize() const override;
    wxRealPoint GetPointerPosition() const override;
    bool IsEditable() const override;

private:
    wxRect m_Rect;
};

} // namespace Quib
