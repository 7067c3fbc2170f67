/*
 * Shows one windowing preset in a row and reports the row's events to the list's master together
 * with the whole preset.
 */
#include "Tools/Dialogs/VoilutListItem.h"

#include "Tools/Adjustment/ToolAdjustmentMPR.h"

#include <wx/intl.h>

namespace Velo {

VoilutListItem::VoilutListItem(wxWindow* parent, wxWindowID id, long style)
    : PresetRow(parent, _("Voilut label"), _("Edit voilut"), id, style) {}

void VoilutListItem::SetData(const VoilutEntry& entry) {
    m_Entry = entry;
    ShowPreset(wxString::FromUTF8(entry.label),
               ToolAdjustmentMPR::BuildWindowingPreview(entry.windowCentre, entry.windowWidth), entry.isDefault,
               entry.favorite, entry.system);
}

// Without a master the event counts as not handled and the result is false.
bool VoilutListItem::Report(int code) {
    return m_Master != nullptr && m_Master->OnSlaveEvent(code, m_Entry);
}

} // namespace Velo
