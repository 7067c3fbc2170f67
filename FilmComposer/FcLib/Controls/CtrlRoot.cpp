/*
 * Turns a document into one row of page controls, a control for each sheet, and keeps the row in
 * step with the document. The constructor builds the row, and later the document's notices drive
 * it: a changed page adds controls or tells the surplus ones, an added page appends one. Watchers
 * hear of these changes from here. The pages made here share one capture record and one focus
 * cell.
 */
#include "FcLib/Controls/CtrlRoot.h"

#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"

namespace FcLib {

CtrlRoot::CtrlRoot(ParameterRoot* document, DataObserver* pageObserver, wxWindow* host,
                   std::shared_ptr<IUserMessage> messenger)
    : CtrlBase<CtrlPage>(document != nullptr ? static_cast<Deleter*>(document) : nullptr),
      m_Document(document), m_PageObserver(pageObserver), m_Capture(std::make_shared<CaptureRecord>(host)),
      m_Focus(std::make_shared<FocusCell>()), m_Messenger(std::move(messenger)) {
    if (document == nullptr)
        return;
    int number = 0;
    // The loop runs over a copy of the child list, so a change to that list meanwhile cannot
    // invalidate it. The number runs on over the whole document while the sheet restarts: pages of
    // 2 and 3 sheets give numbers 0 to 4 with sheets 0, 1, 0, 1, 2.
    for (ParameterPage* page : std::vector<ParameterPage*>(document->GetChildren())) {
        const int sheets = page->GetPageCount();
        for (int sheet = 0; sheet < sheets; ++sheet)
            AppendChild(new CtrlPage(this, page, number++, sheet, m_PageObserver, m_Capture, m_Focus,
                                     NewMessenger()));
    }
}

std::shared_ptr<IUserMessage> CtrlRoot::NewMessenger() const {
    return m_Messenger != nullptr ? m_Messenger : std::make_shared<DummyMessanger>();
}

CtrlRoot::~CtrlRoot() {
    // While this is still a root: the pages leave it (finding nothing) as they go.
    DeleteChildren();
}

void CtrlRoot::Unlink(CtrlPage* page) {
    CtrlBase<CtrlPage>::Unlink(page);
    // The field is a plain pointer, which would dangle once the page is deleted.
    if (page == m_CurrentPage)
        m_CurrentPage = nullptr;
}

void CtrlRoot::Renumber(size_t from) {
    for (size_t i = from; i < m_Children.size(); ++i)
        m_Children[i]->SetPageNumber(static_cast<int>(i));
}

void CtrlRoot::Refresh() {
    Renumber(0);
    CtrlBase<CtrlPage>::Refresh();
}

void CtrlRoot::OnSubjectChanged(Deleter* child) {
    auto* page = dynamic_cast<ParameterPage*>(child);
    if (page == nullptr)
        return;
    std::vector<CtrlPage*> collected;
    for (CtrlPage* control : m_Children)
        if (control->GetDocumentPage() == page)
            collected.push_back(control);
    const size_t sheets = static_cast<size_t>(page->GetPageCount());
    if (sheets < collected.size()) {
        for (CtrlPage* control : collected)
            control->OnSubjectNotify();
        ForEachWatcher([](IDelete& watcher) { watcher.OnSubjectNotify(); });
    } else {
        // The last control collected carries the page's highest sheet, so new sheets continue from
        // it. With equal counts nothing is added, but the watchers are still told.
        if (!collected.empty())
            AddMissingPages(collected.back());
        ForEachWatcher([this](IDelete& watcher) { watcher.OnSubjectChanged(this); });
    }
    Renumber(0);
}

// After number 4, sheet 1 of a page with 4 sheets, it makes number 5 for sheet 2 and number 6 for
// sheet 3, then renumbers from index 6 so that the following pages move up.
void CtrlRoot::AddMissingPages(CtrlPage* after) {
    ParameterPage* page = after->GetDocumentPage();
    int number = after->GetPageNumber() + 1;
    int sheet = after->GetSubPageIndex() + 1;
    const std::shared_ptr<IUserMessage> messenger = after->GetMessenger();
    CtrlPage* previous = after;
    while (sheet < page->GetPageCount()) {
        auto* made = new CtrlPage(this, page, number, sheet, m_PageObserver, m_Capture, m_Focus, messenger);
        // Searched for again in each pass, because an insertion invalidates iterators.
        const auto at = std::find(m_Children.begin(), m_Children.end(), previous);
        InsertChild(static_cast<size_t>(at - m_Children.begin()) + 1, made);
        ForEachWatcher([made](IDelete& watcher) { watcher.OnChildAdded(made); });
        previous = made;
        ++number;
        ++sheet;
    }
    Renumber(static_cast<size_t>(std::max(0, number - 1)));
}

void CtrlRoot::OnChildAdded(Deleter* child) {
    auto* page = dynamic_cast<ParameterPage*>(child);
    if (page == nullptr)
        return;
    std::shared_ptr<IUserMessage> messenger =
        m_Children.empty() ? NewMessenger() : m_Children.front()->GetMessenger();
    auto* made = new CtrlPage(this, page, static_cast<int>(m_Children.size()), 0, m_PageObserver, m_Capture,
                              m_Focus, messenger);
    AppendChild(made);
    ForEachWatcher([made](IDelete& watcher) { watcher.OnChildAdded(made); });
}

} // namespace FcLib
