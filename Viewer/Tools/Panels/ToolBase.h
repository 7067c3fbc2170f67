#pragma once

#include "Windows/Panel.h"

class wxBoxSizer;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class StaticText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VeloDesign {

class IToolNotificationHandler;

// The base of the panels stacked in a tab page's side bar: the black panel skin, a title bar with the
// translated title and, for a panel that folds, an arrow toggle at its right end (released: folded,
// "Expand" offered; pressed: unfolded, "Collapse" offered). What folding means is the subclass's
// (ToggleCollapse); the base only keeps the arrow's tooltip. It remembers the tab kind of its page, for
// the access controller's questions, and the page's notification interface (not owned, null until the
// page sets it: subclasses test it before calling). Subclasses add their content to the main sizer,
// below the title bar. GUI thread.
class ToolBase : public VantelGUIFramework::Basics::Panel {
public:
    ToolBase(wxWindow* parent, wxWindowID id, const int& tabKind, const wxString& title, const bool& collapsible,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL);
    ~ToolBase() override;

    void SetToolNotificationHandler(IToolNotificationHandler* handler) { m_Handler = handler; }
    IToolNotificationHandler* GetToolNotificationHandler() const { return m_Handler; }
    void SetTabKind(const int& tabKind) { m_TabKind = tabKind; }
    const int& GetTabKind() const { return m_TabKind; }

    // Empty here; a panel with object lists empties them.
    virtual void ResetContent();
    // The arrow's click: its tooltip follows its state. An override folds first, then calls this.
    virtual void ToggleCollapse(wxCommandEvent& event);

    // Shows or hides the panel, and has the side bar lay itself out again when that changed anything
    // (a review item shown without its panels).
    void ShowInLayout(bool show);

    VantelGUIFramework::Basics::StaticText* GetTitleText() const { return m_Title; }
    // Null when the panel does not fold.
    VantelGUIFramework::Basics::ToggleButton* GetCollapseArrow() const { return m_Arrow; }
    wxBoxSizer* GetMainSizer() const { return m_MainSizer; }
    wxBoxSizer* GetTitleBar() const { return m_TitleBar; }

private:
    void OnArrow(wxCommandEvent& event) { ToggleCollapse(event); }

    VantelGUIFramework::Basics::StaticText* m_Title = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Arrow = nullptr;
    IToolNotificationHandler* m_Handler = nullptr;
    int m_TabKind = 0;
    wxBoxSizer* m_MainSizer = nullptr;
    wxBoxSizer* m_TitleBar = nullptr;
};

} // namespace VeloDesign
