/*
 * Turns document nodes into a matching tree of controls. Visiting a frame node makes its control
 * and passes it to Attach, which sends a second creator through the node's children with the new
 * control as their parent, so the recursion follows the document down to its leaves.
 */
#include "FcLib/Controls/CtrlCreator.h"

#include "FcLib/Controls/CtrlFrame.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamText.h"

namespace FcLib {

CtrlCreator::CtrlCreator(CtrlFrame* parent, int subPageIndex, DataObserver* pageObserver)
    : m_Parent(parent), m_SubPageIndex(subPageIndex), m_PageObserver(pageObserver) {}

void CtrlCreator::VisitPage(ParameterPage* page) {
    page->AcceptChildren(*this);
}

void CtrlCreator::VisitText(ParameterFrameText* text) {
    if (m_WithoutTexts)
        return;
    Attach(new CtrlText(m_Parent, text));
}

void CtrlCreator::VisitImage(ParameterFrameImage* image) {
    Attach(new CtrlImage(m_Parent, image, m_SubPageIndex, m_PageObserver));
}

void CtrlCreator::VisitFrame(ParameterFrame* frame) {
    Attach(new CtrlFrame(m_Parent, frame, true));
}

void CtrlCreator::Attach(CtrlFrame* control) {
    if (ParameterFrame* node = control->GetNode()) {
        // Nested image frames start at sub-page 0 whatever the outer sheet. The inner creator
        // records its own m_Last, so GetLast here gives the outer control.
        CtrlCreator children(control, 0, m_PageObserver);
        // The legend lists the notes of all the frame's sheets: printed again on every later sheet, it
        // repeated the first one's.
        children.m_WithoutTexts = m_SubPageIndex > 0 && dynamic_cast<ParameterFrameImage*>(node) != nullptr;
        node->AcceptChildren(children);
    }
    control->SetScale(m_Parent->GetScaleX(), m_Parent->GetScaleY());
    m_Parent->AppendChild(control);
    m_Last = control;
}

} // namespace FcLib
