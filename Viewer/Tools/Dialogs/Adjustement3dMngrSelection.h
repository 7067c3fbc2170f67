#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Tools/Dialogs/Adjustement3dHost.h"
#include "Tools/Dialogs/PresetSelectionPanel.h"

namespace Velo {

// The colour-set manager's selection page: the scanner's colour sets as rows (favourite, remove,
// edit), the default chosen in a combo box, a new colour set started from the one the views showed at
// opening, OK and Cancel. Changes stay in working rows until they are handed to the rendering manager
// and saved in one pass: on OK (only when the catalogue may be written), on Edit and on "Save current
// color set". GUI thread.
class Adjustement3dMngrSelection : public PresetSelectionPanel<ColorSetEntry>, public Adjustement3d::IComponent {
public:
    Adjustement3dMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // The initial, chosen and selected entries all become the entry.
    void SetCurrent(const ColorSetEntry& entry);

    const ColorSetEntry& GetInitial() const { return m_Initial; }
    const ColorSetEntry& GetSelected() const { return m_Selected; }
    void SetSelected(const ColorSetEntry& entry) { m_Selected = entry; }

private:
    void LoadRows() override;
    void ApplyPendingChanges() override;
    void ReconcileSelection() override;
    bool IsWritable(bool& available) override;
    PresetRow* CreateRow(const ColorSetEntry& entry) override;
    void Command(int code) override;
    void SelectFallback();

    ColorSetEntry m_Initial;
    ColorSetEntry m_Selected;
};

} // namespace Velo
