#pragma once

#include "Tools/Dialogs/MasterSlave.h"
#include "Tools/Dialogs/PresetRow.h"

#include <string>

namespace Velo {

// One windowing preset as the windowing-preset manager handles it.
struct VoilutEntry {
    std::string label;
    double windowCentre = 0.0;
    double windowWidth = 0.0;
    bool system = false;
    bool isDefault = false;
    bool favorite = false;
    std::string key;
};

// A row of the windowing-preset manager's list: the preset's favourite flag, the grey strip its window
// gives, its label and its Edit and Remove buttons, by the rules of the colour sets' rows. GUI thread.
class VoilutListItem : public PresetRow, public ISlave<VoilutEntry> {
public:
    explicit VoilutListItem(wxWindow* parent, wxWindowID id = wxID_ANY, long style = wxTAB_TRAVERSAL);

    void SetMaster(IMaster<VoilutEntry>* master) override { m_Master = master; }
    void SetData(const VoilutEntry& entry);
    const VoilutEntry& GetData() const { return m_Entry; }

private:
    bool Report(int code) override;

    VoilutEntry m_Entry;
    IMaster<VoilutEntry>* m_Master = nullptr;
};

} // namespace Velo
