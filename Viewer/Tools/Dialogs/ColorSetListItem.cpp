/*
 * Shows one colour set in a preset row and reports the row's events to its master along with that
 * set.
 */
#include "Tools/Dialogs/ColorSetListItem.h"

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Tools/Adjustment/ToolAdjustment3D.h"

#include <wx/intl.h>

namespace Velo {

ColorSetListItem::ColorSetListItem(wxWindow* parent, wxWindowID id, long style)
    : PresetRow(parent, _("Color set label"), _("Edit color set"), id, style) {}

// The entry is converted to a 3D adjustment only to obtain the classes that the palette preview is
// drawn from.
void ColorSetListItem::SetData(const ColorSetEntry& entry) {
    m_Entry = entry;
    VeloParam3DAdjustment adjustment;
    ColorSetEntryToAdjustment(entry, adjustment);
    ShowPreset(wxString::FromUTF8(entry.label), ToolAdjustment3D::BuildPalettePreview(adjustment.m_Classes),
               entry.isDefault, entry.favorite, entry.system);
}

// Returns the master's answer, or false without a master.
bool ColorSetListItem::Report(int code) {
    return m_Master != nullptr && m_Master->OnSlaveEvent(code, m_Entry);
}

} // namespace Velo
