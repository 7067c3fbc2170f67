#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <vector>

class VeloParamMPR;
class wxSpinCtrl;
class wxSpinEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class CheckBox;
} // namespace VantelGUIFramework::Basics

// The MPR page: the equipment families for which the reformat tool is offered, the spacing between
// the slices of the multiplanar views (20 spacings from 100 µm to 10 mm, labelled in the page's length
// unit and relabelled when the dialog hands it other units), and, except for an ENT practice, the
// automatic arch and its clipping threshold (30 to 180 mm). Applying announces nothing. GUI thread
// only.
class VeloSettingsPageMPR : public VeloSettingsPage {
public:
    VeloSettingsPageMPR();
    VeloSettingsPageMPR(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                        const wxString& name = "VeloSettingsPageMPR");
    ~VeloSettingsPageMPR() override;

    // Relabels the spacing list in the new unit, keeping the selected position.
    void OnUnitsChanged() override;
    void UpdateControls() override;
    void FireEvent() override {}

    // The spacings offered, in micrometres: from 0 on, steps of 100 below 500, 250 below 1000, 500
    // below 5000, then 1000; 20 values.
    static std::vector<int> SpacingValues();

    VeloParamMPR& GetSection() const { return *m_Section; }
    VantelGUIFramework::Basics::BlackComboBox* GetSpacingCombo() const { return m_Spacing; }
    // The equipment boxes in their order (codes 1, 3, 2, 4, 5, 6, 7; 3 only when it has a label).
    const std::vector<VantelGUIFramework::Basics::CheckBox*>& GetEquipmentBoxes() const {
        return m_Equipment;
    }
    // Null for an ENT practice.
    VantelGUIFramework::Basics::CheckBox* GetArchBox() const { return m_Arch; }
    wxSpinCtrl* GetThresholdSpin() const { return m_Threshold; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void FillSpacings();
    wxString SpacingLabel(int micrometres) const;
    void ConnectHandlers(bool connect);
    void OnEquipment(wxCommandEvent& event);
    void OnArch(wxCommandEvent& event);
    void OnSpacing(wxCommandEvent& event);
    void OnThreshold(wxSpinEvent& event);

    VeloParamMPR* m_Section = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Spacing = nullptr;
    std::vector<VantelGUIFramework::Basics::CheckBox*> m_Equipment;
    VantelGUIFramework::Basics::CheckBox* m_Arch = nullptr;
    wxSpinCtrl* m_Threshold = nullptr;
    std::vector<int> m_Values;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageMPR);
};
