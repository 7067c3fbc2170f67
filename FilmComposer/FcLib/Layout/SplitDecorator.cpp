#include "FcLib/Layout/SplitDecorator.h"

#include <wx/gdicmn.h>

#include "FcLib/Layout/DecorProcessor.h"
#include "FcLib/Layout/EditManager.h"

namespace Quib {

namespace {

// How far inside the item a click must land to split it rather than reach a border's handle.
constexpr int BorderMargin = 20;

} // namespace

SplitDecorator::SplitDecorator(IUserControl* userControl, int splitKind)
    : PanelDecorator(userControl), m_SplitKind(splitKind) {}

SplitDecorator::~SplitDecorator() = default;

void SplitDecorator::Draw(ItemRect* /*item*/, wxDC& /*dc*/, const wxRect& /*rect*/, int /*flag*/) {}

bool SplitDecorator::HitTest(ItemRect* /*item*/, const wxPoint& point, const wxRect& rect) {
    if (GetActive() != nullptr && GetActive() != this)
        return false;
    // The toolkit's deflation: a side shorter than twice the margin becomes empty at its middle.
    if (wxRect(rect).Inflate(-BorderMargin, -BorderMargin).Contains(point))
        return true;
    m_Pressed = false;
    return false;
}

int SplitDecorator::OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) {
    if (kind == Press) {
        m_Pressed = true;
    } else if (kind == Release && m_Pressed) {
        m_Pressed = false;
        // A split rebuilds every decorator, this one included: nothing follows it.
        manager->Split(m_SplitKind, item);
    }
    return 0;
}

void SplitDecorator::Accept(DecorProcessor& processor) {
    processor.VisitSplit(*this);
}

} // namespace Quib
