/*
 * Lists the installed manufacturers for removal and collects the checked names. UpdateList
 * rebuilds the rows from the shared data, and CollectSelection reads them back from the row
 * labels.
 */
#include "Wizard/RemoveManufacturerPanel.h"

#include "Wizard/LibraryWizardData.h"
#include "Wizard/ManufacturerPanel.h"
#include "Wizard/WizardText.h"

#include <set>

#include <wx/intl.h>

namespace ImplantLibrary {

RemoveManufacturerPanel::RemoveManufacturerPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id,
                                                 const wxPoint& position, const wxSize& size, long style)
    : ManufacturerListPanel(data, parent, id, position, size, style, wxGetTranslation("Remove Manufacturer"),
                            wxGetTranslation("This manufacturer was created by you. If you delete this "
                                             "manufacturer, you will not be able to get it back.")) {}

void RemoveManufacturerPanel::UpdateList() {
    DeleteRows();
    if (m_Data == nullptr)
        return;
    // Sorts without regard to case and merges names that differ only in it: "ABC" and "abc" give
    // one row, with the name met first.
    std::set<std::string, NoCaseLess> ordered;
    for (const auto& entry : m_Data->installed)
        ordered.insert(entry.first);
    for (const std::string& name : ordered)
        AddRow(WizardText::FromUtf8(name), wxString(), false);
    // Rows are created checked, so removal has to be opted into by unchecking them all here.
    SelectAll(false);
}

void RemoveManufacturerPanel::CollectSelection() {
    if (m_Data == nullptr)
        return;
    for (int i = 0; i < GetRowCount(); ++i) {
        const ManufacturerPanel* row = GetRow(i);
        if (row != nullptr && row->IsChecked())
            m_Data->removeSelection.push_back(row->GetManufacturerName());
    }
}

} // namespace ImplantLibrary
