#pragma once

#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Tools/Dialogs/AdjustementMPRHost.h"
#include "Tools/Dialogs/MasterSlave.h"
#include "Tools/Dialogs/PresetManagerParts.h"
#include "Tools/Dialogs/VoilutListItem.h"

#include <wx/panel.h>

#include <vector>

class wxCommandEvent;

namespace Velo {

// The windowing-preset manager's selection page: the current application mode's presets as rows (the
// window read from the image file first, when there is one), the default chosen in a combo box (which
// makes it a favourite too), a new preset started from the opening windowing, OK and Cancel. Changes
// stay in working rows until they are handed to the controller (in memory) on OK (only when the preset
// file may be written), on Edit and on "Save current windowing preset"; the dialog writes the file.
// GUI thread.
class AdjustementMPRMngrSelection : public wxPanel, public AdjustementMPR::IComponent, public IMaster<VoilutEntry> {
public:
    struct Row {
        bool removed = false;
        VoilutEntry entry;
    };

    AdjustementMPRMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~AdjustementMPRMngrSelection() override;

    // The initial and the selected windowing become the adjustment.
    void SetCurrent(const VeloParamImageAdjustment& adjustment);
    void Reload();
    bool OnSlaveEvent(int code, const VoilutEntry& entry) override;
    // What OK does: false, with the message shown and nothing applied, when the preset file cannot be
    // written; then the rows handed over, the selection reconciled and the dialog told to apply.
    bool Apply();

    const VoilutEntry& GetChosen() const { return m_Chosen; }
    const VeloParamImageAdjustment& GetSelected() const { return m_Selected; }
    void SetSelected(const VeloParamImageAdjustment& adjustment) { m_Selected = adjustment; }
    const std::vector<Row>& GetRows() const { return m_Rows; }
    const PresetManagerParts::SelectionPage& GetControls() const { return m_Page; }

private:
    void LoadRows();
    void RebuildList();
    void ApplyPendingChanges();
    void ReconcileSelection();
    void SelectFallback();
    bool CheckWritable();
    Row* FindRow(const std::string& key);

    void OnDefaultChosen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    PresetManagerParts::SelectionPage m_Page;
    VoilutEntry m_Chosen;
    VeloParamImageAdjustment m_Initial;
    VeloParamImageAdjustment m_Selected;
    std::vector<Row> m_Rows;
};

} // namespace Velo
