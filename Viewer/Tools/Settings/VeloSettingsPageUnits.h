#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

class VeloParamUnits;
class wxSpinCtrl;
class wxSpinEvent;

namespace VantelGUIFramework::Basics {
class RadioButton;
}

// The measurement units page: the length unit measures are shown in (millimetre or inch; a stored
// mil shows as millimetre and stays mil until a button is chosen) and the font size of measure labels
// (8 to 28 points). The page's own units follow each choice at once, so that the dialog can hand them
// to the other pages before anything is stored. Applying a change announces the section
// (notification 30). GUI thread only.
class VeloSettingsPageUnits : public VeloSettingsPage {
public:
    VeloSettingsPageUnits();
    VeloSettingsPageUnits(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                          const wxString& name = "VeloSettingsPageUnit");
    ~VeloSettingsPageUnits() override;

    // The page is where units change: nothing to follow.
    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override;

    VeloParamUnits& GetSection() const { return *m_Section; }
    VantelGUIFramework::Basics::RadioButton* GetMillimetreRadio() const { return m_Millimetre; }
    VantelGUIFramework::Basics::RadioButton* GetInchRadio() const { return m_Inch; }
    wxSpinCtrl* GetFontSizeSpin() const { return m_FontSize; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void ConnectHandlers(bool connect);
    void OnMillimetre(wxCommandEvent& event);
    void OnInch(wxCommandEvent& event);
    void OnFontSize(wxSpinEvent& event);
    // The page's units take the edited section.
    void FollowSection();

    VeloParamUnits* m_Section = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Millimetre = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Inch = nullptr;
    wxSpinCtrl* m_FontSize = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageUnits);
};
