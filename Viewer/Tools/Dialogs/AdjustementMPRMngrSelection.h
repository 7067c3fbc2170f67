#pragma once

#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Tools/Dialogs/AdjustementMPRHost.h"
#include "Tools/Dialogs/PresetSelectionPanel.h"
#include "Tools/Dialogs/VoilutListItem.h"

namespace Velo {

// The windowing-preset manager's selection page: the current application mode's presets as rows (the
// window read from the image file first, when there is one), the default chosen in a combo box (which
// makes it a favourite too), a new preset started from the opening windowing, OK and Cancel. Changes
// stay in working rows until they are handed to the controller (in memory) on OK (only when the preset
// file may be written), on Edit and on "Save current windowing preset"; the dialog writes the file.
// GUI thread.
class AdjustementMPRMngrSelection : public PresetSelectionPanel<VoilutEntry>, public AdjustementMPR::IComponent {
public:
    AdjustementMPRMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // The initial and the selected windowing become the adjustment.
    void SetCurrent(const VeloParamImageAdjustment& adjustment);

    const VeloParamImageAdjustment& GetSelected() const { return m_Selected; }
    void SetSelected(const VeloParamImageAdjustment& adjustment) { m_Selected = adjustment; }

private:
    void LoadRows() override;
    void ApplyPendingChanges() override;
    void ReconcileSelection() override;
    bool IsWritable(bool& available) override;
    PresetRow* CreateRow(const VoilutEntry& entry) override;
    void Command(int code) override;
    void SelectFallback();

    VeloParamImageAdjustment m_Initial;
    VeloParamImageAdjustment m_Selected;
};

} // namespace Velo
