/*
 * Moves windowing presets between the presets controller and the page's working rows, and keeps
 * the selected windowing in step with them. LoadRows fills m_Rows, the page's edits change those
 * rows, and ApplyPendingChanges hands them back to the controller. ReconcileSelection then
 * compares the rows with the selected windowing and calls SelectFallback when no kept row carries
 * its name. Without a controller instance these steps leave the rows and the selection as they
 * are.
 */
#include "Tools/Dialogs/AdjustementMPRMngrSelection.h"

#include "Core/Presets/VeloWindowingPresetsController.h"
#include "VolumeLoading/DCMReader.h"

#include <wx/intl.h>

namespace Velo {

namespace {

// The origins of a chosen windowing: the file's window, the analysis's, a preset of the mode.
constexpr int FileOrigin = 0;
constexpr int AnalysisOrigin = 2;
constexpr int PresetOrigin = 3;

// HasInstance is asked first, so GetInstance is not called when there is no instance. The pointer
// is fetched anew by each caller and not stored.
VeloWindowingPresetsController* Controller() {
    return VeloWindowingPresetsController::HasInstance() ? &VeloWindowingPresetsController::GetInstance() : nullptr;
}

// Carries a window only: the first pair of values is zero with its flag false, the second holds
// the preset's centre and width with its flag true.
VeloParamImageAdjustment Windowing(const WindowingPreset& preset, int origin) {
    return VeloParamImageAdjustment(0.0, 0.0, false, preset.windowCentre, preset.windowWidth, true, origin,
                                    preset.label, false);
}

} // namespace

AdjustementMPRMngrSelection::AdjustementMPRMngrSelection(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                         const wxSize& size, long style)
    : PresetSelectionPanel(parent, id, position, size, style, _("Default windowing preset:"),
                           _("Save current windowing preset"), Commands{4, 3, 0, 1}, false, true) {}

// Both start out equal, so ReconcileSelection can tell by the preset names whether the selection
// has since moved away from the opening windowing.
void AdjustementMPRMngrSelection::SetCurrent(const VeloParamImageAdjustment& adjustment) {
    m_Initial = adjustment;
    m_Selected = adjustment;
}

// Returns before clearing when there is no controller, so rows loaded earlier stay.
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
        // The file's window is the default exactly when the controller names no default key; only
        // the return value counts here, not the key.
        row.entry.isDefault = !controller->GetDefaultVOILutKey(defaultKey);
        row.entry.favorite = controller->IsPresetFromFileFavorite();
        // A UID is plain ASCII.
        const std::u16string uid = VeloCore::GenerateUID();
        // The file's window comes without a key, so its row gets a fresh one at each load.
        row.entry.key.assign(uid.begin(), uid.end());
        m_Rows.push_back(row);
    }
    const std::vector<std::string> keys = controller->GetVOILutKeys();
    const std::vector<WindowingPresetAssociation> associations = controller->GetAssociations();
    // Keys and associations are paired by index and the loop ends with the shorter list: five keys
    // and four associations give four rows.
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

// Rows marked as removed are deleted by key; the others overwrite what the controller holds under
// their key.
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
            // Starting from the stored preset changes only the four fields a row carries. A key
            // the controller does not find is passed over, not added.
            if (controller->GetVOILut(row.entry.key, preset)) {
                preset.label = row.entry.label;
                preset.windowCentre = row.entry.windowCentre;
                preset.windowWidth = row.entry.windowWidth;
                preset.system = row.entry.system;
                controller->UpdateVOILut(row.entry.key, preset, row.entry.isDefault, row.entry.favorite);
            }
        }
        // The file's window is recognised by its label, and its favourite flag has a setter of its
        // own.
        if (wxString::FromUTF8(row.entry.label) == fileLabel)
            controller->SetPresetFromFileFavorite(row.entry.favorite);
    }
}

// A row is kept while it is not removed and is a favourite or the default. If the opening preset
// "Bone" is still selected but has lost both flags, the fallback replaces it; the second pass does
// the same for any selected name that no kept row has.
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

// Tries the analysis's window first, then the default preset, then the file's window. If none of
// them is there, the selection stays as it was.
void AdjustementMPRMngrSelection::SelectFallback() {
    VeloWindowingPresetsController* controller = Controller();
    if (controller == nullptr)
        return;
    WindowingPreset analysis;
    // The analysis's window is passed over when the controller already has a preset with that
    // window.
    if (controller->GetAnalysisPreset(analysis) && !controller->HasVOILutWithWindow(analysis)) {
        m_Selected = Windowing(analysis, AnalysisOrigin);
        return;
    }
    std::string key;
    WindowingPreset preset;
    // The key is filled by the first call before the second uses it; a default key without a
    // preset falls through to the file's window.
    if (controller->GetDefaultVOILutKey(key) && controller->GetVOILut(key, preset))
        m_Selected = Windowing(preset, PresetOrigin);
    else if (controller->GetPresetFromFile(preset))
        m_Selected = Windowing(preset, FileOrigin);
}

// Tells two negative answers apart: available is false without a controller, and true with a false
// result when the file cannot be written.
bool AdjustementMPRMngrSelection::IsWritable(bool& available) {
    VeloWindowingPresetsController* controller = Controller();
    available = controller != nullptr;
    return available && controller->IsConfigFileWritable();
}

void AdjustementMPRMngrSelection::Command(int code) {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(code);
}

// The row is a child window of the list, which destroys it. The master is set so that the row's
// reports reach this page.
PresetRow* AdjustementMPRMngrSelection::CreateRow(const VoilutEntry& entry) {
    auto* item = new VoilutListItem(m_Page.list, wxID_ANY, wxTAB_TRAVERSAL);
    item->SetMaster(this);
    item->SetData(entry);
    return item;
}

} // namespace Velo
