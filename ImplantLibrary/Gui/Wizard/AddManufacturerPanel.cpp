/*
 * Fills a checklist from the wizard's candidates and writes the checked names back to the same
 * data. UpdateList rebuilds the rows from scratch; CollectSelection later looks each checked name
 * up in the local and server listings and copies what it finds into the matching selection.
 */
#include "Wizard/AddManufacturerPanel.h"

#include "Wizard/LibraryWizardData.h"
#include "Wizard/ManufacturerPanel.h"
#include "Wizard/WizardText.h"

#include <map>

#include <wx/intl.h>

namespace ImplantLibrary {

AddManufacturerPanel::AddManufacturerPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id,
                                           const wxPoint& position, const wxSize& size, long style)
    : ManufacturerListPanel(data, parent, id, position, size, style, wxGetTranslation("Add Manufacturer"),
                            wxGetTranslation("Update from the web will be done")) {}

void AddManufacturerPanel::UpdateList() {
    DeleteRows();
    if (m_Data == nullptr)
        return;
    // Names that differ only in letter case make one row: the first name, the last one's values.
    std::map<std::string, ManufacturerCandidate, NoCaseLess> ordered;
    for (const auto& [name, candidate] : m_Data->candidates) {
        // An insertion that fails leaves the first spelling as the key, and only the value is then
        // replaced: "Abc" followed by "abc" gives one row named "Abc" with the second's size and
        // origin.
        const auto [at, added] = ordered.emplace(name, candidate);
        if (!added)
            at->second = candidate;
    }
    for (const auto& [name, candidate] : ordered) {
        const wxString details =
            candidate.size.empty() ? wxString() : WizardText::FromUtf8(candidate.size) + " MB";
        AddRow(WizardText::FromUtf8(name), details, candidate.fromWeb);
    }
    // Comes after the rows are added, as it has to act on them.
    SelectAll(true);
}

void AddManufacturerPanel::CollectSelection() {
    if (m_Data == nullptr)
        return;
    for (int i = 0; i < GetRowCount(); ++i) {
        const ManufacturerPanel* row = GetRow(i);
        if (row == nullptr || !row->IsChecked())
            continue;
        const std::string name = row->GetManufacturerName();
        const auto local = m_Data->localListing.find(name);
        if (local != m_Data->localListing.end())
            m_Data->folderSelection[name] = local->second;
        // Looked up independently of the local listing, so a name in both enters both selections.
        const auto server = m_Data->serverListing.find(name);
        if (server != m_Data->serverListing.end())
            m_Data->downloadSelection[name] = server->second;
    }
}

} // namespace ImplantLibrary
