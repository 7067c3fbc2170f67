#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <map>
#include <utility>

class VeloParamSlidingDirection;

namespace VantelGUIFramework::Basics {
class RadioButton;
}

// The sliding directions page: for each of the seven 2D view types it shows, which way moving through
// the slices runs (the first button of a row the usual way, the second inverted). The same flags order
// the slices the snapshot and slicing tools make. Applying a change announces the section
// (notification 74). GUI thread only.
class VeloSettingsPageSlidingDirection : public VeloSettingsPage {
public:
    using RadioButton = VantelGUIFramework::Basics::RadioButton;

    VeloSettingsPageSlidingDirection();
    VeloSettingsPageSlidingDirection(wxWindow* parent, wxWindowID id,
                                     const wxPoint& position = wxDefaultPosition,
                                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                     const wxString& name = "VeloSettingsPageSlidingDirection");
    ~VeloSettingsPageSlidingDirection() override;

    void OnUnitsChanged() override {}
    // Each row's buttons from its view type's flag; a row whose type has no entry keeps its state.
    void UpdateControls() override;
    void FireEvent() override;

    VeloParamSlidingDirection& GetSection() const { return *m_Section; }
    // The row of the view type (first button: not inverted); null buttons for a type without a row.
    std::pair<RadioButton*, RadioButton*> GetRow(int viewType) const;

protected:
    void InitialisePage() override;

private:
    void Build();
    // The flag of the clicked button's row takes the row's second button.
    void OnRadio(wxCommandEvent& event);

    VeloParamSlidingDirection* m_Section = nullptr;
    std::map<int, std::pair<RadioButton*, RadioButton*>> m_Rows;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageSlidingDirection);
};
