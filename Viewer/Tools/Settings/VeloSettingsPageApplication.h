#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <vector>

class VeloParamApplication;
class wxBoxSizer;

namespace VantelGUIFramework::Basics {
class RadioButton;
}

// The application page: the user's application mode (easy or advanced; not offered to an imaging
// centre) and the tab the main frame opens with, among the tabs the access controller enables (never
// the review tab); with the advanced "Show Business Mode" switch on, the application type read-only.
// Both choices take effect at the next start; applying announces nothing. GUI thread only.
class VeloSettingsPageApplication : public VeloSettingsPage {
public:
    VeloSettingsPageApplication();
    VeloSettingsPageApplication(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                const wxString& name = "VeloSettingsPageApplication");
    ~VeloSettingsPageApplication() override;

    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override {}

    VeloParamApplication& GetSection() const { return *m_Section; }
    // Null for an imaging centre.
    VantelGUIFramework::Basics::RadioButton* GetEasyRadio() const { return m_EasyRadio; }
    VantelGUIFramework::Basics::RadioButton* GetAdvancedRadio() const { return m_AdvancedRadio; }
    // The start-tab buttons in their order, and the tab key each stands for.
    const std::vector<VantelGUIFramework::Basics::RadioButton*>& GetTabRadios() const { return m_TabRadios; }
    static wxString TabKeyOf(const wxWindow* button);

protected:
    void InitialisePage() override;

private:
    void Build();
    void OnMode(wxCommandEvent& event);
    void OnTab(wxCommandEvent& event);

    VeloParamApplication* m_Section = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_EasyRadio = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_AdvancedRadio = nullptr;
    wxBoxSizer* m_TabSizer = nullptr;
    std::vector<VantelGUIFramework::Basics::RadioButton*> m_TabRadios;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageApplication);
};
