#pragma once

#include <vector>

#include "FcLib/Layout/DecorProcessor.h"

namespace Quib {

// After a border move, marks aligned every resize handle whose border lies on the moved border's
// line; a handle alone on its line ends not aligned. Lives for one move.
class ResizeDecorAlingmenter : public DecorProcessor {
public:
    // The last column (vertical) or row of the group before the moved border.
    ResizeDecorAlingmenter(int position, bool vertical);
    ~ResizeDecorAlingmenter() override;

    void VisitResize(ResizeDecorator& decorator) override;
    void VisitCut(CutDecorator& decorator) override;
    void VisitSplit(SplitDecorator& decorator) override;

private:
    int m_Position;
    bool m_Vertical;
    std::vector<ResizeDecorator*> m_Collected;
};

} // namespace Quib
