#pragma once

#include "FcLib/Document/ParamProcessor.h"

namespace FcLib {

class CtrlFrame;
class DataObserver;

// Builds the controls of document nodes under a parent control: a text control per text frame, an
// image control per image frame (of the creator's sub-page, reporting to its page observer), a
// printable frame control per plain frame, each with the controls of its own children, the parent's
// scale, appended to the parent's children. A page hands the creator on to its frames. An image
// frame's notes legend (its own text frames) goes on its first sheet alone: on the later sheets of a
// frame printed over several, its image control gets the controls of its other children only.
class CtrlCreator : public ParamProcessor {
public:
    CtrlCreator(CtrlFrame* parent, int subPageIndex, DataObserver* pageObserver);

    void VisitRoot(ParameterRoot*) override {}
    void VisitPage(ParameterPage* page) override;
    void VisitText(ParameterFrameText* text) override;
    void VisitImage(ParameterFrameImage* image) override;
    void VisitFrame(ParameterFrame* frame) override;

    // The control made last; none before the first.
    CtrlFrame* GetLast() const { return m_Last; }

private:
    void Attach(CtrlFrame* control);

    CtrlFrame* m_Parent;
    CtrlFrame* m_Last = nullptr;
    // The text frames among the nodes visited are left out.
    bool m_WithoutTexts = false;
    int m_SubPageIndex;
    DataObserver* m_PageObserver;
};

} // namespace FcLib
