#pragma once

#include "Windows/Panel.h"

#include <wx/event.h>
#include <wx/string.h>

namespace VantelGUIFramework::Basics {
class StaticText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace FCDesign {

// The base of the film composer's small titled tool panels: the viewer's panel skin, a title row (a
// white title and, when collapsible, a collapse toggle at its right end) in the panel's vertical main
// sizer, below which derived panels put their content (GetSizer()). What a collapse does is the
// derived panel's: the toggle's pressed state is the collapsed state. GUI thread only.
class ToolBase : public VantelGUIFramework::Basics::Panel {
public:
    ToolBase(wxWindow* parent, wxWindowID id, const wxString& title, bool collapsible,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL);
    ~ToolBase() override;
    ToolBase(const ToolBase&) = delete;
    ToolBase& operator=(const ToolBase&) = delete;

    // For derived panels; empty here.
    virtual void OnToolUpdate() {}
    // Runs at each click of the collapse toggle; here a message box telling that nothing handles it.
    virtual void OnCollapse(wxCommandEvent& event);

    VantelGUIFramework::Basics::StaticText* GetTitleText() const { return m_Title; }
    // Null for a panel that does not collapse.
    VantelGUIFramework::Basics::ToggleButton* GetCollapseToggle() const { return m_Collapse; }

private:
    VantelGUIFramework::Basics::StaticText* m_Title = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Collapse = nullptr;
};

} // namespace FCDesign
