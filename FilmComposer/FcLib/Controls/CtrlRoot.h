#pragma once

#include <memory>

#include "FcLib/Controls/CaptureRecord.h"
#include "FcLib/Controls/CtrlBase.h"
#include "FcLib/Controls/FocusedItem.h"
#include "FcLib/Controls/IUserMessage.h"
#include "FcLib/Controls/TreeProcessor.h"

class wxWindow;

namespace FcLib {

class CtrlPage;
class ParameterRoot;

// The top of the control tree over a document: one page control per printed sheet of every document
// page, in document order, numbered from 0, kept in step with the document's pages as their sheet
// counts change and pages come and go. Owns the tree's capture record and focus. GUI thread only.
class CtrlRoot : public CtrlBase<CtrlPage>, public TreeDispatcher {
public:
    // The host window may be none (printing); the page observer (not owned) hears every page's data
    // changes with the page number filled in. The pages' messages go to the messenger given (a host
    // shows them), else to a sink of each page's own that shows nothing.
    CtrlRoot(ParameterRoot* document, DataObserver* pageObserver, wxWindow* host = nullptr,
             std::shared_ptr<IUserMessage> messenger = nullptr);
    // Deletes every page (none finds itself among the children meanwhile).
    ~CtrlRoot() override;

    // Also forgets the current page when that is the page.
    void Unlink(CtrlPage* page) override;
    void Dispatch(TreeProcessor& processor) override { processor.VisitRoot(*this); }
    // Renumbers the pages, then tells the watchers.
    void Refresh() override;
    // A document page changed: its sheets' page controls follow its sheet count.
    void OnSubjectChanged(Deleter* child) override;
    // A document page was added: one page control at the end (later sheets come with a change).
    void OnChildAdded(Deleter* child) override;

    const SharedCapture& GetCaptureRecord() const { return m_Capture; }
    const SharedFocus& GetFocus() const { return m_Focus; }
    CtrlPage* GetCurrentPage() const { return m_CurrentPage; }
    void SetCurrentPage(CtrlPage* page) { m_CurrentPage = page; }
    bool IsEmpty() const { return m_Children.empty(); }
    ParameterRoot* GetDocument() const { return m_Document; }
    DataObserver* GetPageObserver() const { return m_PageObserver; }

private:
    void Renumber(size_t from);
    void AddMissingPages(CtrlPage* after);
    std::shared_ptr<IUserMessage> NewMessenger() const;

    ParameterRoot* m_Document;
    DataObserver* m_PageObserver;
    SharedCapture m_Capture;
    SharedFocus m_Focus;
    CtrlPage* m_CurrentPage = nullptr;
    std::shared_ptr<IUserMessage> m_Messenger;
};

} // namespace FcLib
