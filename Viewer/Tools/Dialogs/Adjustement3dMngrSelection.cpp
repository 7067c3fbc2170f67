#include "Tools/Dialogs/Adjustement3dMngrSelection.h"

#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Dialogs/ColorSetListItem.h"

#include <wx/intl.h>

namespace Velo {

namespace {

VeloRenderingManager* Manager() {
    return VeloRenderingManager::HasInstance() ? &VeloRenderingManager::GetInstance() : nullptr;
}

} // namespace

Adjustement3dMngrSelection::Adjustement3dMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                       const wxSize& size, long style)
    : PresetSelectionPanel(parent, id, position, size, style, _("Default color set:"), _("Save current color set"),
                           Commands{5, 4, 1, 2}, true, false) {}

void Adjustement3dMngrSelection::SetCurrent(const ColorSetEntry& entry) {
    m_Initial = entry;
    m_Chosen = entry;
    m_Selected = entry;
}

void Adjustement3dMngrSelection::Command(int code) {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(code);
}

PresetRow* Adjustement3dMngrSelection::CreateRow(const ColorSetEntry& entry) {
    auto* item = new ColorSetListItem(m_Page.list, wxID_ANY, wxTAB_TRAVERSAL);
    item->SetMaster(this);
    item->SetData(entry);
    return item;
}

void Adjustement3dMngrSelection::LoadRows() {
    VeloRenderingManager* manager = Manager();
    if (manager == nullptr)
        return;
    m_Rows.clear();
    for (const ColorSetEntry& entry : manager->GetColorSets(false))
        m_Rows.push_back(Row{false, entry});
    bool anyDefault = false;
    for (const Row& row : m_Rows)
        anyDefault = anyDefault || row.entry.isDefault;
    if (!anyDefault && !m_Rows.empty())
        m_Rows.front().entry.isDefault = true;
}

void Adjustement3dMngrSelection::ApplyPendingChanges() {
    VeloRenderingManager* manager = Manager();
    if (manager == nullptr)
        return;
    for (const Row& row : m_Rows) {
        if (row.removed)
            manager->RemoveColorSet(row.entry.key);
        else
            manager->UpdateColorSetEntry(row.entry);
    }
    manager->Save();
}

void Adjustement3dMngrSelection::ReconcileSelection() {
    if (Manager() == nullptr)
        return;
    for (const Row& row : m_Rows) {
        const bool gone = row.removed || !(row.entry.favorite || row.entry.isDefault);
        if (row.entry.key == m_Initial.key && m_Selected.key == m_Initial.key) {
            if (gone)
                SelectFallback();
            continue;
        }
        if (row.entry.key == m_Selected.key && gone)
            m_Selected = m_Initial;
    }
}

void Adjustement3dMngrSelection::SelectFallback() {
    VeloRenderingManager* manager = Manager();
    if (manager->HasContextColorSet()) {
        manager->GetCurrentColorSet(m_Selected);
        return;
    }
    ColorSetEntry fallback;
    if (!manager->GetManufacturerDefaultColorSet(fallback))
        fallback = ColorSetEntry();
    m_Selected = fallback;
}

bool Adjustement3dMngrSelection::IsWritable(bool& available) {
    VeloRenderingManager* manager = Manager();
    available = manager != nullptr;
    return available && manager->CanSave();
}

} // namespace Velo
