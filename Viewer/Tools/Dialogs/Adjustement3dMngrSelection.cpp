#include "Tools/Dialogs/Adjustement3dMngrSelection.h"

#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Adjustment/AdjustmentControls.h"
#include "Tools/Dialogs/ColorSetListItem.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include <wx/intl.h>

namespace Velo {

namespace {

using EntryData = AdjustmentControls::EntryData<ColorSetEntry>;

VeloRenderingManager* Manager() {
    return VeloRenderingManager::HasInstance() ? &VeloRenderingManager::GetInstance() : nullptr;
}

} // namespace

Adjustement3dMngrSelection::Adjustement3dMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                       const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
    m_Page = PresetManagerParts::BuildSelectionPage(this, _("Default color set:"), _("Save current color set"));
    m_Page.combo->Bind(wxEVT_COMBOBOX, &Adjustement3dMngrSelection::OnDefaultChosen, this);
    m_Page.save->Bind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnSave, this);
    m_Page.ok->Bind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnOk, this);
    m_Page.cancel->Bind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnCancel, this);
}

Adjustement3dMngrSelection::~Adjustement3dMngrSelection() {
    m_Page.combo->Unbind(wxEVT_COMBOBOX, &Adjustement3dMngrSelection::OnDefaultChosen, this);
    m_Page.save->Unbind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnSave, this);
    m_Page.ok->Unbind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnOk, this);
    m_Page.cancel->Unbind(wxEVT_BUTTON, &Adjustement3dMngrSelection::OnCancel, this);
}

void Adjustement3dMngrSelection::SetCurrent(const ColorSetEntry& entry) {
    m_Initial = entry;
    m_Chosen = entry;
    m_Selected = entry;
}

void Adjustement3dMngrSelection::Reload() {
    LoadRows();
    RebuildList();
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

void Adjustement3dMngrSelection::RebuildList() {
    m_Page.list->DeleteAllItems();
    m_Page.combo->Clear();
    int selection = wxNOT_FOUND;
    for (const Row& row : m_Rows) {
        if (row.removed)
            continue;
        auto* item = new ColorSetListItem(m_Page.list, wxID_ANY, wxTAB_TRAVERSAL);
        item->SetMaster(this);
        item->SetData(row.entry);
        m_Page.list->AddItem(item);
        const int index = m_Page.combo->Append(wxString::FromUTF8(row.entry.label));
        m_Page.combo->SetClientObject(index, new EntryData(row.entry));
        if (row.entry.isDefault && selection == wxNOT_FOUND)
            selection = index;
    }
    if (m_Page.combo->GetCount() > 0)
        m_Page.combo->SetSelection(selection == wxNOT_FOUND ? 0 : selection);
    Layout();
}

Adjustement3dMngrSelection::Row* Adjustement3dMngrSelection::FindRow(const std::string& key) {
    for (Row& row : m_Rows)
        if (row.entry.key == key)
            return &row;
    return nullptr;
}

bool Adjustement3dMngrSelection::OnSlaveEvent(int code, const ColorSetEntry& entry) {
    switch (code) {
    case SlaveEvent::Edit: {
        const ColorSetEntry chosen = entry;
        ApplyPendingChanges();
        m_Chosen = chosen;
        if (GetHost() != nullptr)
            GetHost()->OnCommand(5);
        return false;
    }
    case SlaveEvent::Remove:
        if (Row* row = FindRow(entry.key)) {
            row->removed = true;
            // The row that reported is still inside its own click: the list is made anew after it.
            CallAfter(&Adjustement3dMngrSelection::RebuildList);
        }
        return false;
    case SlaveEvent::ToggleFavorite:
        if (Row* row = FindRow(entry.key))
            row->entry.favorite = !row->entry.favorite;
        return true;
    case SlaveEvent::SetDefault:
        for (Row& row : m_Rows)
            row.entry.isDefault = row.entry.key == entry.key;
        CallAfter(&Adjustement3dMngrSelection::RebuildList);
        return false;
    default:
        return false;
    }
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

bool Adjustement3dMngrSelection::CheckWritable() {
    VeloRenderingManager* manager = Manager();
    if (manager == nullptr)
        return false;
    if (!manager->CanSave()) {
        PresetManagerParts::ShowStatus(m_Page.status, PresetManagerParts::PermissionDeniedText());
        return false;
    }
    return true;
}

bool Adjustement3dMngrSelection::Apply() {
    if (!CheckWritable())
        return false;
    ApplyPendingChanges();
    ReconcileSelection();
    if (GetHost() != nullptr)
        GetHost()->OnCommand(1);
    return true;
}

void Adjustement3dMngrSelection::OnDefaultChosen(wxCommandEvent&) {
    const int selected = m_Page.combo->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    if (const auto* data = dynamic_cast<const EntryData*>(m_Page.combo->GetClientObject(selected)))
        OnSlaveEvent(SlaveEvent::SetDefault, data->preset);
}

void Adjustement3dMngrSelection::OnSave(wxCommandEvent&) {
    ApplyPendingChanges();
    if (GetHost() != nullptr)
        GetHost()->OnCommand(4);
}

void Adjustement3dMngrSelection::OnOk(wxCommandEvent&) {
    Apply();
}

void Adjustement3dMngrSelection::OnCancel(wxCommandEvent&) {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(2);
}

} // namespace Velo
