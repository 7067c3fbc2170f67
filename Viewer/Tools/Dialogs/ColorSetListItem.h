#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Tools/Dialogs/MasterSlave.h"
#include "Tools/Dialogs/PresetRow.h"

namespace Velo {

// A row of the colour-set manager's list: the colour set's favourite flag, its classes as a strip of
// their colours, its label and its Edit and Remove buttons; the default's label italic, without
// favourite toggle or Remove; a system colour set without Edit or Remove. Nothing is reported before a
// master is set. GUI thread.
class ColorSetListItem : public PresetRow, public ISlave<ColorSetEntry> {
public:
    explicit ColorSetListItem(wxWindow* parent, wxWindowID id = wxID_ANY, long style = wxTAB_TRAVERSAL);

    void SetMaster(IMaster<ColorSetEntry>* master) override { m_Master = master; }
    void SetData(const ColorSetEntry& entry);
    const ColorSetEntry& GetData() const { return m_Entry; }

private:
    bool Report(int code) override;

    ColorSetEntry m_Entry;
    IMaster<ColorSetEntry>* m_Master = nullptr;
};

} // namespace Velo
