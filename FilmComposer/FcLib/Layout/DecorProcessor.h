#pragma once

namespace Quib {

class CutDecorator;
class ResizeDecorator;
class SplitDecorator;

// A visit of each decorator by its kind (PanelDecorator::Accept).
class DecorProcessor {
public:
    virtual void VisitResize(ResizeDecorator& decorator) = 0;
    virtual void VisitCut(CutDecorator& decorator) = 0;
    virtual void VisitSplit(SplitDecorator& decorator) = 0;
    virtual ~DecorProcessor() = default;
};

} // namespace Quib
