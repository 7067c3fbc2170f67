/*
 * Marks the resize decorators that lie on one line as it visits them and unmarks the others,
 * leaving the final decision about a lone match to its destructor.
 */
#include "FcLib/Layout/ResizeDecorAlingmenter.h"

#include "FcLib/Layout/ResizeDecorator.h"

namespace Quib {

ResizeDecorAlingmenter::ResizeDecorAlingmenter(int position, bool vertical)
    : m_Position(position), m_Vertical(vertical) {}

// The marks are final only after this has run, and the collected decorators must still exist then.
ResizeDecorAlingmenter::~ResizeDecorAlingmenter() {
    // Aligned means lined up with another border.
    if (m_Collected.size() == 1)
        m_Collected.front()->ClearAligned();
}

void ResizeDecorAlingmenter::VisitResize(ResizeDecorator& decorator) {
    if (decorator.IsOnLine(m_Position, m_Vertical)) {
        m_Collected.push_back(&decorator);
        decorator.SetAligned();
    } else {
        decorator.ClearAligned();
    }
}

void ResizeDecorAlingmenter::VisitCut(CutDecorator& /*decorator*/) {}

void ResizeDecorAlingmenter::VisitSplit(SplitDecorator& /*decorator*/) {}

} // namespace Quib
