#include "FcLib/Controls/CtrlToolBox.h"

#include "FcLib/Controls/CtrlControl.h"

namespace FcLib {

CtrlToolBox::CtrlToolBox(CtrlFrame* parent, const wxRect& rect, int buttonSize)
    : CtrlFrame(parent, nullptr, false), m_Rect(rect), m_ButtonSize(buttonSize) {}

CtrlToolBox::~CtrlToolBox() = default;

void CtrlToolBox::Unlink(CtrlFrame* child) {
    CtrlFrame::Unlink(child);
    PlaceChildren();
}

void CtrlToolBox::SetScale(double x, double y) {
    CtrlFrame::SetScale(x, y);
    PlaceChildren();
}

wxRect CtrlToolBox::GetRect() const {
    return ToDrawing(m_Rect);
}

void CtrlToolBox::AddChild(CtrlFrame* control) {
    AppendChild(control);
    PlaceChildren();
}

bool CtrlToolBox::Contains(const CtrlFrame* control) const {
    return HasChild(control);
}

void CtrlToolBox::Layout(int width) {
    m_Rect.width = width;
    PlaceChildren();
}

void CtrlToolBox::PlaceChildren() {
    int x = 0;
    for (CtrlFrame* child : m_Children)
        if (auto* control = dynamic_cast<CtrlControl*>(child)) {
            control->SetPosition(wxPoint(x, 0));
            x += control->GetRect().width;
        }
}

} // namespace FcLib
