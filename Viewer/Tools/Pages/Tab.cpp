/*
 * Lays out a page as a splitter with the tool panels on the left and a view or a hint text on the
 * right. The constructor makes only the frame with a bare right pane; BuildContent then fills the
 * side bar and swaps in the real right pane. Resizing the page and a panel's layout notice both
 * end in OnToolLayoutChanged, which refits the scrolled stack and may move the sash. The right
 * pane can change its type, so the view methods ask by dynamic_cast what m_View currently is.
 */
#include "Tools/Pages/Tab.h"

#include "App/Look/Arts.h"
#include "App/Manager/AppManager.h"
#include "App/Views/VeloView3D.h"
#include "Core/Access/AccessController.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Tools/Panels/ToolAdjustment.h"
#include "Tools/Panels/ToolExport.h"
#include "Tools/Panels/ToolFunction.h"
#include "Tools/Strips/Tool2DView.h"
#include "Tools/Strips/Tool3DView.h"

#include "Controls/ScrollBar.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Windows/Panel.h"
#include "Windows/ScrolledWin.h"

#include <algorithm>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <vector>

namespace Velo {
namespace {

// The one tab kind that BuildContent starts with the placeholder; other kinds get a 3D view at
// once.
constexpr int ReviewTab = 4;
// The side bar's starting width and the floor when it is fitted. As the splitter's minimum pane
// size it limits the view's pane too.
constexpr int SideBarWidth = 210;
// The view option word of a tab's view containers.
constexpr int TabViewOption = 479;

// The side bar's panel of a section (0 Display, 1 functions, 2 export). Of the default size: wx 3.2
// keeps a size given at creation as the window's minimum, and the sizer would leave a panel made 0 by 0
// without height.
VeloDesign::ToolBase* CreateSectionPanel(int section, wxWindow* parent, int tabKind) {
    switch (section) {
    case 0:
        return new ToolAdjustment(parent, wxID_ANY, tabKind, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    case 1:
        return new ToolFunction(parent, wxID_ANY, tabKind, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    default:
        return new ToolExport(parent, wxID_ANY, tabKind, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    }
}

// With proportion 0 the strip takes the panel's full width but keeps its own height at the top.
void HoldStrip(wxPanel* panel, wxWindow* strip) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(strip, 0, wxEXPAND | wxALL, 0);
    panel->SetSizer(sizer);
}

} // namespace

Tab::Tab(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
         const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
    const wxColour& background = VeloDesign::Arts::GetInstance().GetBackgroundColour();
    SetBackgroundColour(background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_Splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "splitter");
    sizer->Add(m_Splitter, 1, wxEXPAND | wxALL, 0);
    m_SideBar = new wxPanel(m_Splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_SideBar->SetBackgroundColour(background);
    // A plain pane, so that the splitter can be split now; ShowViewOrPlaceholder replaces and
    // destroys it.
    m_View = new wxPanel(m_Splitter, wxID_ANY);
    m_View->SetBackgroundColour(*wxRED);
    // A minimum above zero also keeps the user from closing a pane by dragging the sash to the
    // edge.
    m_Splitter->SetMinimumPaneSize(SideBarWidth);
    m_Splitter->SplitVertically(m_SideBar, m_View, SideBarWidth);
    Bind(wxEVT_SIZE, &Tab::OnSize, this);
}

Tab::~Tab() {
    // Still null when the page goes before CreateToolPanels has made the gallery bar.
    if (m_GalleryToggle != nullptr)
        m_GalleryToggle->Unbind(wxEVT_TOGGLEBUTTON, &Tab::OnGalleryToggle, this);
    Unbind(wxEVT_SIZE, &Tab::OnSize, this);
}

void Tab::BuildContent(int tabKind) {
    CreateToolPanels(tabKind);
    ShowViewOrPlaceholder(tabKind == ReviewTab);
}

void Tab::CreateToolPanels(int tabKind) {
    auto* sideSizer = new wxBoxSizer(wxVERTICAL);
    m_SideBar->SetSizer(sideSizer);
    auto* stack = new VantelGUIFramework::Advanced::ScrolledWin(m_SideBar, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                                wxTAB_TRAVERSAL, "ScrolledWin");
    stack->SetScrollRate(5, 5);
    stack->SetBackgroundColour(m_SideBar->GetBackgroundColour());
    sideSizer->Add(stack, 1, wxEXPAND | wxALL, 1);
    auto* content = new wxBoxSizer(wxVERTICAL);
    stack->SetContentSizer(content);
    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    for (const int section : {0, 1, 2}) {
        // A section the access controller does not grant gets no panel at all, so the stack may
        // even stay empty.
        if (!access.HasSection(tabKind, section))
            continue;
        // The parent is the inner scrolled window, not the stack itself; AttachGraphicalObject
        // looks for the panels there.
        VeloDesign::ToolBase* panel = CreateSectionPanel(section, stack->GetScrolledWindow(), tabKind);
        content->Add(panel, 0, wxEXPAND | wxALL, 5);
        panel->SetToolNotificationHandler(this);
    }
    // Set after the panels are made: while it is null OnToolLayoutChanged returns at once, so a
    // size event or a panel's notice during the build cannot refit a half-filled stack.
    m_Stack = stack;
    // Outside the stack and with proportion 0, so the bar stays in place while the panels scroll
    // above it.
    sideSizer->Add(CreateGalleryBar(), 0, wxEXPAND | wxALL, 6);
    m_SideBar->Layout();
}

VantelGUIFramework::Basics::Panel* Tab::CreateGalleryBar() {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* bar = new VantelGUIFramework::Basics::Panel(m_SideBar, wxID_ANY, wxDefaultPosition, wxDefaultSize, 524300,
                                                      "Panel");
    bar->SetBackgroundColour(arts.GetBackgroundColour());
    bar->SetBackgroundImage(arts.GetGreyPanelImage());
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new VantelGUIFramework::Basics::StaticText(bar, wxID_ANY, _("Gallery"), wxDefaultPosition,
                                                             wxDefaultSize, wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(label);
    label->SetBackgroundColour(*wxBLACK);
    sizer->Add(label, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_GalleryToggle = new VantelGUIFramework::Basics::ToggleButton(bar, wxID_ANY, ">>", wxDefaultPosition,
                                                                   wxSize(16, 16), 0, wxDefaultValidator, "check");
    m_GalleryToggle->SetToolTip(_("Toggle Gallery"));
    sizer->Add(m_GalleryToggle, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bar->SetSizer(sizer);
    bar->Layout();
    m_GalleryToggle->Bind(wxEVT_TOGGLEBUTTON, &Tab::OnGalleryToggle, this);
    // A page built while the gallery is open thus starts with its toggle already set.
    SetGalleryToggle(AppManager::GetInstance().IsGalleryShown());
    return bar;
}

void Tab::SetGalleryToggle(bool shown) {
    if (m_GalleryToggle == nullptr)
        return;
    m_GalleryToggle->SetValue(shown);
    // Both button states get the same arrow, so the direction follows the flag passed in.
    const wxBitmap arrow = VeloDesign::OtherArt(shown ? "wxART_ARROWDOWNN" : "wxART_ARROWUPN");
    m_GalleryToggle->SetNormalBitmap(arrow);
    m_GalleryToggle->SetSelectedBitmap(arrow);
    m_GalleryToggle->InvalidateBestSize();
    m_GalleryToggle->Refresh();
}

void Tab::OnGalleryToggle(wxCommandEvent&) {
    wxBusyCursor busy;
    AppManager::GetInstance().ShowGallery(m_GalleryToggle->GetValue());
}

void Tab::ShowViewOrPlaceholder(bool placeholder) {
    // ReplaceWindow only finds the splitter's own panes. With the view under another parent it
    // would replace nothing, yet the Destroy below would still delete the view.
    if (m_View == nullptr || m_View->GetParent() != m_Splitter)
        return;
    wxWindow* replacement = nullptr;
    if (placeholder) {
        auto* panel = new wxPanel(m_Splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->AddStretchSpacer(1);
        auto* text = new wxStaticText(panel, wxID_ANY, _("Double click on a gallery item to display it here."),
                                      wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
        text->Wrap(300);
        text->SetForegroundColour(*wxWHITE);
        sizer->Add(text, 0, wxEXPAND | wxALL, 5);
        sizer->AddStretchSpacer(1);
        panel->SetSizer(sizer);
        replacement = panel;
    } else {
        // An existing 3D view is kept, while a request for the placeholder replaces whatever the
        // pane holds, a 3D view included.
        if (dynamic_cast<VeloView3D*>(m_View) != nullptr)
            return;
        auto* view = new VeloView3D(m_Splitter, nullptr, true, TabViewOption, wxID_ANY, "panel");
        view->SetPanelProvider(this);
        replacement = view;
    }
    replacement->SetBackgroundColour(*wxBLACK);
    Freeze();
    // The splitter does not delete the window it gives up, so that is done by hand, and only after
    // the swap, or a pane would point to a dying window. Pointers taken earlier from GetViewWindow
    // are stale from here on.
    m_Splitter->ReplaceWindow(m_View, replacement);
    m_View->Destroy();
    m_View = replacement;
    Thaw();
}

void Tab::AttachGraphicalObject(VeloGraphicalObject* object) {
    // Only direct children of these windows are reached, and only those present now: a view put in
    // later by ShowViewOrPlaceholder needs another call.
    std::vector<wxWindow*> parents{m_SideBar, m_View->GetParent()};
    if (m_Stack != nullptr)
        parents.push_back(m_Stack->GetScrolledWindow());
    for (wxWindow* parent : parents) {
        // A copy of the list, so that a child added while attaching does not disturb the loop.
        const wxWindowList children = parent->GetChildren();
        for (wxWindow* child : children)
            if (auto* handler = dynamic_cast<VeloNotificationHandlerDefault*>(child))
                handler->AttachTo(object);
    }
}

void Tab::ActivateView() {
    if (auto* view = dynamic_cast<VeloView*>(m_View))
        view->Activate();
}

void Tab::DeactivateView() {
    if (auto* view = dynamic_cast<VeloView*>(m_View))
        view->Deactivate();
}

bool Tab::KnowLayoutBeforeInput(const wxWindow* target) {
    // Input aimed at the gallery toggle leaves the view untold and answers false; any other target
    // answers true, even when the pane holds no 3D view.
    if (target == m_GalleryToggle)
        return false;
    if (auto* view = dynamic_cast<VeloView3D*>(m_View))
        view->KnowLayoutBeforeInput();
    return true;
}

void Tab::StoreViewReview() {
    if (auto* view = dynamic_cast<VeloView3D*>(m_View))
        view->SaveReview();
}

void Tab::OnSize(wxSizeEvent& event) {
    // The layout comes first because the fitting below measures the stack and the side bar at
    // their new sizes.
    if (GetAutoLayout())
        Layout();
    event.Skip();
    OnToolLayoutChanged();
}

void Tab::OnToolLayoutChanged() {
    if (m_Stack == nullptr)
        return;
    m_Stack->FitInside();
    FitSideBarWidth();
    m_Stack->Refresh();
}

void Tab::FitSideBarWidth() {
    wxSizer* content = m_Stack->GetScrolledWindow()->GetSizer();
    if (content == nullptr || m_Stack->GetVerticalBar() == nullptr || !m_Splitter->IsSplit())
        return;
    // Decided by the heights alone: the horizontal bar that a too narrow stack shows must not decide.
    const wxSize panels = content->GetMinSize();
    const bool scrolls = panels.y > m_Stack->GetClientSize().y;
    const int border = m_SideBar->GetClientSize().x - m_Stack->GetSize().x;
    // With panels 200 wide, a scroll bar of 16 and a border of 2, a scrolling stack wants 218;
    // without scrolling the sum is 202 and the floor of 210 wins.
    const int wanted =
        std::max(SideBarWidth, panels.x + (scrolls ? m_Stack->GetVerticalBar()->GetBestSize().x : 0) + border);
    const int current = m_Splitter->GetSashPosition();
    // Zero means never fitted: the sash's present place then counts as the fitted one, so the
    // first fit may also narrow the bar.
    if (m_FittedSash == 0)
        m_FittedSash = current;
    // Too narrow a bar is always widened, but it is narrowed only if the sash still stands where
    // the last fit left it. Fitted at 248 with 210 now wanted, it moves to 210; had the user
    // dragged it to 300, it would stay there.
    if (wanted != current && (current < wanted || current == m_FittedSash)) {
        m_Splitter->SetSashPosition(wanted);
        m_FittedSash = wanted;
    }
}

// The strip is created as the panel's child, so it is deleted along with the panel; false means
// there was no panel to fill.
bool Tab::Create3DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler) {
    if (panel == nullptr)
        return false;
    auto* strip = new Tool3DView(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    strip->SetNotificationHandler(handler);
    HoldStrip(panel, strip);
    return true;
}

bool Tab::Create2DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler, int& viewType) {
    if (panel == nullptr)
        return false;
    auto* strip = new Tool2DView(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    strip->SetNotificationHandler(handler);
    strip->SetPlaneId(viewType);
    HoldStrip(panel, strip);
    return true;
}

} // namespace Velo
