#include "Tools/Dialogs/AdjustementMPRMngrSelection.h"

#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Tools/Adjustment/AdjustmentControls.h"
#include "VolumeLoading/DCMReader.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include <wx/intl.h>

namespace Velo {

namespace {

using ClientDataMPR = AdjustmentControls::EntryData<VoilutEntry>;

// The origins of a chosen windowing: the file's window, the analysis's, a preset of the mode.
constexpr int FileOrigin = 0;
constexpr int AnalysisOrigin = 2;
constexpr int PresetOrigin = 3;

VeloWindowingPresetsController* Controller() {
    return VeloWindowingPresetsController::HasInstance() ? &VeloWindowingPresetsController::GetInstance() : nullptr;
}

VeloParamImageAdjustment Windowing(const WindowingPreset& preset, int origin) {
    return VeloParamImageAdjustment(0.0, 0.0, false, preset.windowCentre, preset.windowWidth, true, origin,
                                    preset.label, false);
}

} // namespace

AdjustementMPRMngrSelection::AdjustementMPRMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                         const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
    m_Page = PresetManagerParts::BuildSelectionPage(this, _("Default windowing preset:"),
                                                    _("Save current windowing preset"));
    m_Page.combo->Bind(wxEVT_COMBOBOX, &AdjustementMPRMngrSelection::OnDefaultChosen, this);
    m_Page.save->Bind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnSave, this);
    m_Page.ok->Bind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnOk, this);
    m_Page.cancel->Bind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnCancel, this);
}

AdjustementMPRMngrSelection::~AdjustementMPRMngrSelection() {
    m_Page.combo->Unbind(wxEVT_COMBOBOX, &AdjustementMPRMngrSelection::OnDefaultChosen, this);
    m_Page.save->Unbind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnSave, this);
    m_Page.ok->Unbind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnOk, this);
    m_Page.cancel->Unbind(wxEVT_BUTTON, &AdjustementMPRMngrSelection::OnCancel, this);
}

void AdjustementMPRMngrSelection::SetCurrent(const VeloParamImageAdjustment& adjustment) {
    m_Initial = adjustment;
    m_Selected = adjustment;
}

void AdjustementMPRMngrSelection::Reload() {
    LoadRows();
    RebuildList();
}

void AdjustementMPRMngrSelection::LoadRows() {
    VeloWindowingPresetsController* controller = Controller();
    if (controller == nullptr)
        return;
    m_Rows.clear();
    WindowingPreset file;
    if (controller->GetPresetFromFile(file)) {
        Row row;
        row.entry.label = file.label;
        row.entry.windowCentre = file.windowCentre;
        row.entry.windowWidth = file.windowWidth;
        row.entry.system = file.system;
        std::string defaultKey;
        row.entry.isDefault = !controller->GetDefaultVOILutKey(defaultKey);
        row.entry.favorite = controller->IsPresetFromFileFavorite();
        // A UID is plain ASCII.
        const std::u16string uid = VeloCore::GenerateUID();
        row.entry.key.assign(uid.begin(), uid.end());
        m_Rows.push_back(row);
    }
    const std::vector<std::string> keys = controller->GetVOILutKeys();
    const std::vector<WindowingPresetAssociation> associations = controller->GetAssociations();
    for (size_t i = 0; i < keys.size() && i < associations.size(); ++i) {
        WindowingPreset preset;
        controller->GetVOILut(keys[i], preset);
        Row row;
        row.entry.label = preset.label;
        row.entry.windowCentre = preset.windowCentre;
        row.entry.windowWidth = preset.windowWidth;
        row.entry.system = preset.system;
        row.entry.isDefault = associations[i].isDefault;
        row.entry.favorite = associations[i].isFavorite;
        row.entry.key = keys[i];
        m_Rows.push_back(row);
    }
}

void AdjustementMPRMngrSelection::RebuildList() {
    m_Page.list->DeleteAllItems();
    m_Page.combo->Clear();
    for (const Row& row : m_Rows) {
        if (row.removed)
            continue;
        const int index = m_Page.combo->Append(wxString::FromUTF8(row.entry.label));
        m_Page.combo->SetClientObject(index, new ClientDataMPR(row.entry));
        if (row.entry.isDefault)
            m_Page.combo->SetSelection(index);
        auto* item = new VoilutListItem(m_Page.list, wxID_ANY, wxTAB_TRAVERSAL);
        item->SetMaster(this);
        item->SetData(row.entry);
        m_Page.list->AddItem(item);
    }
    Layout();
}

AdjustementMPRMngrSelection::Row* AdjustementMPRMngrSelection::FindRow(const std::string& key) {
    for (Row& row : m_Rows)
        if (row.entry.key == key)
            return &row;
    return nullptr;
}

bool AdjustementMPRMngrSelection::OnSlaveEvent(int code, const VoilutEntry& entry) {
    switch (code) {
    case SlaveEvent::Edit: {
        const VoilutEntry chosen = entry;
        ApplyPendingChanges();
        m_Chosen = chosen;
        if (GetHost() != nullptr)
            GetHost()->OnCommand(4);
        return false;
    }
    case SlaveEvent::Remove:
        if (Row* row = FindRow(entry.key)) {
            row->removed = true;
            // The row that reported is still inside its own click: the list is made anew after it.
            CallAfter(&AdjustementMPRMngrSelection::RebuildList);
        }
        return false;
    case SlaveEvent::ToggleFavorite:
        if (Row* row = FindRow(entry.key))
            row->entry.favorite = !row->entry.favorite;
        return true;
    case SlaveEvent::SetDefault:
        for (Row& row : m_Rows) {
            row.entry.isDefault = row.entry.key == entry.key;
            if (row.entry.isDefault)
                row.entry.favorite = true;
        }
        CallAfter(&AdjustementMPRMngrSelection::RebuildList);
        return false;
    default:
        return false;
    }
}

void AdjustementMPRMngrSelection::ApplyPendingChanges() {
    VeloWindowingPresetsController* controller = Controller();
    if (controller == nullptr)
        return;
    const wxString fileLabel = VeloWindowingPresetsController::GetPresetFromFileLabel();
    for (const Row& row : m_Rows) {
        if (row.removed) {
            controller->RemoveVOILut(row.entry.key);
        } else {
            WindowingPreset preset;
            if (controller->GetVOILut(row.entry.key, preset)) {
                preset.label = row.entry.label;
                preset.windowCentre = row.entry.windowCentre;
                preset.windowWidth = row.entry.windowWidth;
                preset.system = row.entry.system;
                controller->UpdateVOILut(row.entry.key, preset, row.entry.isDefault, row.entry.favorite);
            }
        }
        if (wxString::FromUTF8(row.entry.label) == fileLabel)
            controller->SetPresetFromFileFavorite(row.entry.favorite);
    }
}

void AdjustementMPRMngrSelection::ReconcileSelection() {
    if (Controller() == nullptr)
        return;
    const auto kept = [](const Row& row) { return !row.removed && (row.entry.favorite || row.entry.isDefault); };
    for (const Row& row : m_Rows) {
        if (row.entry.label == m_Initial.m_PresetName && !kept(row) && m_Selected.m_PresetName == m_Initial.m_PresetName)
            SelectFallback();
    }
    bool listed = false;
    for (const Row& row : m_Rows)
        listed = listed || (kept(row) && row.entry.label == m_Selected.m_PresetName);
    if (!listed)
        SelectFallback();
}

void AdjustementMPRMngrSelection::SelectFallback() {
    VeloWindowingPresetsController* controller = Controller();
    if (controller == nullptr)
        return;
    WindowingPreset analysis;
    if (controller->GetAnalysisPreset(analysis) && !controller->HasVOILutWithWindow(analysis)) {
        m_Selected = Windowing(analysis, AnalysisOrigin);
        return;
    }
    std::string key;
    WindowingPreset preset;
    if (controller->GetDefaultVOILutKey(key) && controller->GetVOILut(key, preset))
        m_Selected = Windowing(preset, PresetOrigin);
    else if (controller->GetPresetFromFile(preset))
        m_Selected = Windowing(preset, FileOrigin);
}

bool AdjustementMPRMngrSelection::CheckWritable() {
    VeloWindowingPresetsController* controller = Controller();
    if (controller == nullptr)
        return false;
    if (!controller->IsConfigFileWritable()) {
        PresetManagerParts::ShowStatus(m_Page.status, PresetManagerParts::PermissionDeniedText());
        return false;
    }
    return true;
}

bool AdjustementMPRMngrSelection::Apply() {
    if (!CheckWritable())
        return false;
    ApplyPendingChanges();
    ReconcileSelection();
    if (GetHost() != nullptr)
        GetHost()->OnCommand(0);
    return true;
}

void AdjustementMPRMngrSelection::OnDefaultChosen(wxCommandEvent&) {
    const int selected = m_Page.combo->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    if (const auto* data = dynamic_cast<const ClientDataMPR*>(m_Page.combo->GetClientObject(selected)))
        OnSlaveEvent(SlaveEvent::SetDefault, data->preset);
}

void AdjustementMPRMngrSelection::OnSave(wxCommandEvent&) {
    ApplyPendingChanges();
    if (GetHost() != nullptr)
        GetHost()->OnCommand(3);
}

void AdjustementMPRMngrSelection::OnOk(wxCommandEvent&) {
    Apply();
}

void AdjustementMPRMngrSelection::OnCancel(wxCommandEvent&) {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(1);
}

} // namespace Velo
