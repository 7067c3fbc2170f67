#pragma once

#include "Panels/wxPanelFilterFactory.h"
#include "Settings/Settings.h"

#include <wx/panel.h>

class wxBoxSizer;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace ImplantLibrary {

class ITabManager;
class wxFilter;
class wxShortFilter;

// The "Filter" box of the implant library page: the short filter, or the extended filter with its
// "Apply" button, one at a time, switched by a button. Leaving an applied extended filter makes its
// pair the short filter's "Last filter". The short filter's choice and the last applied extended
// filter are kept in the user's settings (group "ImplantLibrary") from one run to the next: read when
// the panel is made, written when it goes. GUI thread.
class wxFilterPanel : public wxPanel {
public:
    enum Mode { ShortShown = 0, ExtendedShown = -1 };

    // The listener is not owned and outlives the panel.
    wxFilterPanel(ITabManager* listener, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL);
    ~wxFilterPanel() override;

    // The criteria of the filter shown.
    virtual void GetCriteria(CriteriaList& criteria);

    int GetMode() const { return m_Mode; }
    wxShortFilter* GetShortFilter() const { return m_ShortFilter; }
    wxFilter* GetExtendedFilter() const { return m_ExtendedFilter; }
    VantelGUIFramework::Basics::Button2* GetSwitchButton() const { return m_SwitchButton; }
    VantelGUIFramework::Basics::Button2* GetApplyButton() const { return m_ApplyButton; }

private:
    void UpdateMode();
    void OnSwitch(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void LoadState();
    void SaveState();

    wxShortFilter* m_ShortFilter = nullptr;
    wxFilter* m_ExtendedFilter = nullptr;
    wxBoxSizer* m_Sizer = nullptr;
    wxBoxSizer* m_ButtonRow = nullptr;
    VantelGUIFramework::Basics::Button2* m_SwitchButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_ApplyButton = nullptr;
    int m_Mode = ShortShown;
    ITabManager* m_Listener;
    Vantel::Settings m_Settings;
};

} // namespace ImplantLibrary
