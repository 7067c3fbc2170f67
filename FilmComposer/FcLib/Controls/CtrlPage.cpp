/*
 * Ties one sheet of a document page to its controls: the constructor has a CtrlCreator visit the
 * document page to create them, then adds the tool bar. Layout calls pass straight to the document
 * page, while data changes go up to the page observer. The page's life ends either from outside or
 * by its own hand in OnSubjectNotify, and the destructor unlinks it from the root in both cases.
 */
#include "FcLib/Controls/CtrlPage.h"

#include <wx/intl.h>

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlCreator.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Controls/PageCommands.h"
#include "FcLib/Document/ParamPage.h"

namespace FcLib {

namespace {

constexpr int ToolbarHeight = 18;
constexpr int ButtonSize = 16;

} // namespace

CtrlPage::CtrlPage(CtrlRoot* owner, ParameterPage* page, int pageNumber, int subPageIndex,
                   DataObserver* pageObserver, SharedCapture capture, SharedFocus focus,
                   std::shared_ptr<IUserMessage> messenger)
    : CtrlFrame(nullptr, page, true), m_PageNumber(pageNumber), m_SubPageIndex(subPageIndex),
      m_DocumentPage(page), m_PageObserver(pageObserver), m_Owner(owner) {
    // Set before the creator runs, since it is handed this page while the constructor is still at
    // work.
    m_Focus = std::move(focus);
    m_Messenger = std::move(messenger);
    m_Capture = std::move(capture);
    CtrlCreator creator(this, m_SubPageIndex, this);
    page->Accept(creator);
    BuildToolbar();
}

CtrlPage::~CtrlPage() {
    // Null after ForgetOwner, and then there is no root to leave.
    if (m_Owner != nullptr)
        m_Owner->Unlink(this);
}

void CtrlPage::BuildToolbar() {
    // Only state 0 gets a tool bar, and a second call keeps the existing one.
    if (m_DocumentPage->GetState() != 0 || m_Toolbar != nullptr)
        return;
    auto* toolbox = new CtrlToolBox(
        this, wxRect(0, -ToolbarHeight, m_DocumentPage->GetPageRect().width, ToolbarHeight), ButtonSize);
    toolbox->AddTool(new CtrlButton(toolbox, std::make_shared<RemovePageFunctor>(m_DocumentPage, this),
                                     ControlArt("wxART_REMOVEN", ButtonSize),
                                     ControlArt("wxART_REMOVED", ButtonSize),
                                     wxGetTranslation("Remove Page")));
    const wxImage turn = ControlArt("wxART_LANDSCAPE_PORTRAIT_O", ButtonSize);
    toolbox->AddTool(new CtrlButton(toolbox, std::make_shared<RotatePageBy90>(m_DocumentPage, this), turn,
                                     turn, wxGetTranslation("Rotate Page")));
    SetToolbar(toolbox);
    // The new box takes over the scale the page has now.
    toolbox->SetScale(m_ScaleX, m_ScaleY);
}

wxRect CtrlPage::GetPageRect() const {
    return m_DocumentPage->GetPageRect();
}

wxRect CtrlPage::GetRect() const {
    return ToDrawing(GetPageRect());
}

void CtrlPage::OnSubjectNotify() {
    // When two sheets shrink to one, index 1 goes and index 0 stays. No member may be touched
    // after the delete.
    if (m_SubPageIndex >= m_DocumentPage->GetPageCount())
        delete this;
}

void CtrlPage::OnDataChanged(int kind, int, int value) {
    // The incoming page argument is dropped for this page's own number; without an observer the
    // change ends here.
    if (m_PageObserver != nullptr)
        m_PageObserver->OnDataChanged(kind, m_PageNumber, value);
}

void CtrlPage::TouchPage() {
    m_DocumentPage->Touch();
}

void CtrlPage::SplitItem(int kind, Quib::ItemRect* cell) {
    m_DocumentPage->SplitItem(kind, cell);
}

void CtrlPage::ClearLayoutItems() {
    m_DocumentPage->ClearLayoutItems();
}

} // namespace FcLib
