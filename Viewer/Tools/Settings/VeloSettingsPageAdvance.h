#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <map>

class VeloParamAdvance;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class CheckBox;
} // namespace VantelGUIFramework::Basics

// The advanced options page: the switches of hidden and expert features, the decimation threshold of
// imported meshes and the logging level. The dialog shows it only while its own first switch ("Show
// this setting page in preferences.") is on. The decimation box needs the mesh import tool, the
// threshold both. Applying announces nothing. GUI thread only.
class VeloSettingsPageAdvance : public VeloSettingsPage {
public:
    // The control ids: check boxes 1 to 7, 9 to 12, 14 and 16 to 19, the threshold 13, the level 15.
    enum : int { ThresholdId = 13, LoggingLevelId = 15 };

    VeloSettingsPageAdvance();
    VeloSettingsPageAdvance(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = "VeloSettingsPageAdvance");
    ~VeloSettingsPageAdvance() override;

    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override {}

    VeloParamAdvance& GetSection() const { return *m_Section; }
    // The check box of the id; null for another id.
    VantelGUIFramework::Basics::CheckBox* GetCheckBox(int id) const;
    wxTextCtrl* GetThresholdText() const { return m_Threshold; }
    VantelGUIFramework::Basics::BlackComboBox* GetLoggingCombo() const { return m_LoggingLevel; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void ApplyEnabling();
    bool* Switch(int id) const;
    void OnCheckBox(wxCommandEvent& event);
    void OnThreshold(wxCommandEvent& event);
    void OnLoggingLevel(wxCommandEvent& event);

    VeloParamAdvance* m_Section = nullptr;
    std::map<int, VantelGUIFramework::Basics::CheckBox*> m_Boxes;
    wxTextCtrl* m_Threshold = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_LoggingLevel = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageAdvance);
    wxDECLARE_EVENT_TABLE();
};
