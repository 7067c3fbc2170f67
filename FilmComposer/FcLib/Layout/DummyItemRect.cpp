/*
 * Keeps a bare rectangle and answers the item interface from it, so a border move can store a
 * result with SetRect and the caller can read it back.
 */
#include "FcLib/Layout/DummyItemRect.h"

namespace Quib {

DummyItemRect::DummyItemRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    : m_Rect(x, y, width, height) {}

DummyItemRect::DummyItemRect(const wxRect& rect) : m_Rect(rect) {}

DummyItemRect::~DummyItemRect() = default;

void DummyItemRect::SetRect(const wxRect& rect) {
    m_Rect = rect;
}

wxRect DummyItemRect::GetRect() const {
    return m_Rect;
}

wxSize DummyItemRect::GetMinSize() const {
    // A border move can shrink it down to a single row or column.
    return wxSize(1, 1);
}

wxRealPoint DummyItemRect::GetPointerPosition() const {
    return wxRealPoint(0.0, 0.0);
}

bool DummyItemRect::IsEditable() const {
    return false;
}

} // namespace Quib
