#pragma once

#include "App/Containers/IIntegratedToolsCreator.h"
#include "App/Windows/ITabPage.h"
#include "Tools/Panels/IToolNotificationHandler.h"

#include <wx/panel.h>

class wxCommandEvent;
class wxSizeEvent;
class wxSplitterWindow;

namespace VantelGUIFramework::Advanced {
class ScrolledWin;
}
namespace VantelGUIFramework::Basics {
class Panel;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// One page of the main frame's notebook: on the left the side bar, a scrolled stack of the tool panels
// the tab kind has (Display, functions, export) above the gallery bar with its toggle; on the right the
// tab's 3D view, or on the review tab a placeholder until a gallery item is opened. It re-fits the stack
// when a panel folds or the page changes size, and makes the tool strips of the views. The page reacts
// to no notification: its panels and view get them through the page's graphical object. GUI thread.
class Tab : public wxPanel,
            public ITabPage,
            public VeloDesign::IToolNotificationHandler,
            public VeloCore::IIntegratedToolsCreator {
public:
    Tab(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
        const wxString& name = "VeloTab");
    ~Tab() override;

    wxWindow* GetWindow() override { return this; }
    // The side bar's panels, then the view (the placeholder on the review tab).
    void BuildContent(int tabKind) override;
    // Every tool panel and the view that are handlers attached to the object.
    void AttachGraphicalObject(VeloGraphicalObject* object) override;
    // The placeholder, or the 3D view (made once, then kept).
    void ShowViewOrPlaceholder(bool placeholder) override;
    void ActivateView() override;
    void DeactivateView() override;
    void StoreViewReview() override;
    void SetGalleryToggle(bool shown) override;
    bool KnowLayoutBeforeInput(const wxWindow* target) override;

    void OnToolLayoutChanged() override;
    bool Create3DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler) override;
    bool Create2DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler, int& viewType) override;

    wxWindow* GetSideBar() const { return m_SideBar; }
    wxWindow* GetViewWindow() const { return m_View; }
    VantelGUIFramework::Advanced::ScrolledWin* GetToolStack() const { return m_Stack; }
    VantelGUIFramework::Basics::ToggleButton* GetGalleryToggle() const { return m_GalleryToggle; }

protected:
    virtual void OnSize(wxSizeEvent& event);

private:
    void CreateToolPanels(int tabKind);
    // The side bar as wide as its panels, and as the vertical scroll bar beside them while they are
    // taller than the bar: the panels are never cut at its right edge.
    void FitSideBarWidth();
    VantelGUIFramework::Basics::Panel* CreateGalleryBar();
    void OnGalleryToggle(wxCommandEvent& event);

    wxSplitterWindow* m_Splitter = nullptr;
    wxPanel* m_SideBar = nullptr;
    wxWindow* m_View = nullptr;
    VantelGUIFramework::Advanced::ScrolledWin* m_Stack = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_GalleryToggle = nullptr;
    // The sash's place as the side bar was last fitted; the user's own place is kept.
    int m_FittedSash = 0;
};

} // namespace Velo
