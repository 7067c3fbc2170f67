#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Tools/Dialogs/Adjustement3dHost.h"
#include "Tools/Dialogs/MasterSlave.h"
#include "Tools/Dialogs/PresetManagerParts.h"

#include <wx/panel.h>

#include <vector>

class wxCommandEvent;

namespace Velo {

// The colour-set manager's selection page: the scanner's colour sets as rows (favourite, remove,
// edit), the default chosen in a combo box, a new colour set started from the one the views showed at
// opening, OK and Cancel. Changes stay in working rows until they are handed to the rendering manager
// and saved in one pass: on OK (only when the catalogue may be written), on Edit and on "Save current
// color set". GUI thread.
class Adjustement3dMngrSelection : public wxPanel, public Adjustement3d::IComponent, public IMaster<ColorSetEntry> {
public:
    struct Row {
        bool removed = false;
        ColorSetEntry entry;
    };

    Adjustement3dMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~Adjustement3dMngrSelection() override;

    // The initial, chosen and selected entries all become the entry.
    void SetCurrent(const ColorSetEntry& entry);
    // The rows read again from the rendering manager and listed.
    void Reload();
    bool OnSlaveEvent(int code, const ColorSetEntry& entry) override;

    const ColorSetEntry& GetInitial() const { return m_Initial; }
    const ColorSetEntry& GetChosen() const { return m_Chosen; }
    const ColorSetEntry& GetSelected() const { return m_Selected; }
    void SetSelected(const ColorSetEntry& entry) { m_Selected = entry; }
    const std::vector<Row>& GetRows() const { return m_Rows; }
    const PresetManagerParts::SelectionPage& GetControls() const { return m_Page; }

    // What OK does: false, with the message shown and nothing applied, when the catalogue cannot be
    // written; then the rows applied, the selection reconciled and the dialog told to apply.
    bool Apply();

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
    ColorSetEntry m_Initial;
    ColorSetEntry m_Chosen;
    ColorSetEntry m_Selected;
    std::vector<Row> m_Rows;
};

} // namespace Velo
