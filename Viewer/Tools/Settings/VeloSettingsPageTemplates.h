#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <map>
#include <vector>

class VeloParamTemplates;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

// The templates page: the print template of each screen layout, among the templates installed for the
// print application (shown only when there is one), the quadrant of the 3D view in the "4 Views"
// layout (not offered when the run started without 3D) and the review layout's default column count.
// Applying a change announces the section (notification 31). GUI thread only.
class VeloSettingsPageTemplates : public VeloSettingsPage {
public:
    // The quadrant buttons' ids 1 to 4, the print-template combo boxes' 5 to 10, the review columns' 11.
    enum : int { ReviewColumnsId = 11 };

    VeloSettingsPageTemplates();
    VeloSettingsPageTemplates(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                              const wxString& name = "VeloSettingsPageTemplates");
    ~VeloSettingsPageTemplates() override;

    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override;

    VeloParamTemplates& GetSection() const { return *m_Section; }
    // The print-template combo box of the layout key ("4 Views", "Oblique Slicing", "TMJ Slicing",
    // "Implants", "Review", "Single View"); null when the print section is not built.
    VantelGUIFramework::Basics::BlackComboBox* GetPrintTemplateCombo(const wxString& layout) const;
    // The quadrant button of the quadrant code (0 top right, 1 top left, 2 bottom right, 3 bottom left);
    // null when the quadrant section is not built.
    VantelGUIFramework::Basics::ToggleButton* GetQuadrantButton(int quadrant) const;
    VantelGUIFramework::Basics::BlackComboBox* GetReviewColumnsCombo() const { return m_ReviewColumns; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void BuildPrintSection(wxSizer* sizer);
    void BuildQuadrantSection(wxSizer* sizer);
    void OnQuadrant(wxCommandEvent& event);
    void OnPrintTemplate(wxCommandEvent& event);
    void OnReviewColumns(wxCommandEvent& event);

    VeloParamTemplates* m_Section = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_QuadrantButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    VantelGUIFramework::Basics::BlackComboBox* m_PrintTemplates[6] = {nullptr, nullptr, nullptr,
                                                                      nullptr, nullptr, nullptr};
    VantelGUIFramework::Basics::BlackComboBox* m_ReviewColumns = nullptr;
    // Each built quadrant button and the quadrant key it stands for.
    std::map<VantelGUIFramework::Basics::ToggleButton*, wxString> m_QuadrantKeys;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageTemplates);
    wxDECLARE_EVENT_TABLE();
};
