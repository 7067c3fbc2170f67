#pragma once

#include <memory>

#include "FcLib/Controls/CtrlFrame.h"

namespace Quib {
class ItemRect;
}

namespace FcLib {

class CtrlRoot;
class ParameterPage;

// The control of one printed sheet of a document page (a page of several sheets has one per sheet,
// told apart by the sub-page index): the controls of the page's frames, and in the first edit mode a
// tool bar with the remove and turn commands. Its data changes reach the root's page observer with
// its page number. GUI thread only.
class CtrlPage : public CtrlFrame {
public:
    CtrlPage(CtrlRoot* owner, ParameterPage* page, int pageNumber, int subPageIndex,
             DataObserver* pageObserver, SharedCapture capture, SharedFocus focus,
             std::shared_ptr<IUserMessage> messenger);
    // Leaves the root first.
    ~CtrlPage() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitPage(*this); }
    wxRect GetRect() const override;
    // A page is never hit itself, only its controls.
    CtrlFrame* HitSelf(const wxPoint&) override { return nullptr; }
    // Deletes itself when its sheet is past the document page's sheet count.
    void OnSubjectNotify() override;
    void OnDataChanged(int kind, int page, int value) override;

    ParameterPage* GetDocumentPage() const { return m_DocumentPage; }
    int GetPageNumber() const { return m_PageNumber; }
    void SetPageNumber(int number) { m_PageNumber = number; }
    int GetSubPageIndex() const { return m_SubPageIndex; }
    // The document page's rectangle in document units.
    wxRect GetPageRect() const;
    bool GetPrintFlag() const { return m_PrintFlag; }
    void SetPrintFlag(bool print) { m_PrintFlag = print; }
    void TouchPage();
    void SplitItem(int kind, Quib::ItemRect* cell);
    void ClearLayoutItems();
    CtrlRoot* GetOwner() const { return m_Owner; }
    void ForgetOwner() { m_Owner = nullptr; }

private:
    void BuildToolbar();

    int m_PageNumber;
    int m_SubPageIndex;
    ParameterPage* m_DocumentPage;
    bool m_PrintFlag = true;
    DataObserver* m_PageObserver;
    CtrlRoot* m_Owner;
};

} // namespace FcLib
