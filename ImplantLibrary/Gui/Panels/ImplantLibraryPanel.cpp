/*
 * Keeps the filter's criteria, the rows of the last search and the dialog's current implant in
 * step. RefreshList searches through the manager, refills the list and ends in UpdateSelection,
 * which selects a row and calls OnItemSelected; that handler copies the row into the dialog's
 * current implant and sets the buttons. The current implant is thus both what the row is found by
 * and what choosing a row changes. Until SetManager has been given a manager, RefreshList does
 * nothing. Sorting moves the rows but not the places in the search result, so rows are looked up
 * by their names.
 */
#include "Panels/ImplantLibraryPanel.h"

#include "Controls/Button2.h"
#include "Dialogs/ITabManager.h"
#include "Dialogs/ImplantRefDialog.h"
#include "Manager/InterfaceManager.h"
#include "Panels/wxFilterPanel.h"
#include "Panels/wxImplantListEx.h"
#include "Windows/ModalDialog.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;

namespace {

wxStaticBoxSizer* GroupBox(wxWindow* parent, const wxString& title) {
    auto* box = new wxStaticBox(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    box->SetForegroundColour(*wxWHITE);
    return new wxStaticBoxSizer(box, wxVERTICAL);
}

} // namespace

ImplantLibraryPanel::ImplantLibraryPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                         const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_TabManager(tabManager) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* filterBox = GroupBox(this, "Filter");
    m_FilterPanel = new wxFilterPanel(tabManager, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    filterBox->Add(m_FilterPanel, 0, wxEXPAND | wxALL, 5);
    sizer->Add(filterBox, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* catalogBox = GroupBox(this, "Catalog");
    m_List = new wxImplantListEx(tabManager, this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLC_SINGLE_SEL | wxLC_VIRTUAL);
    m_List->CreateColumns();
    // Its best width is the sum of its columns' widths; it scrolls instead of pushing the dialog's
    // other panels out.
    m_List->SetMinSize(wxSize(200, 100));
    // Why the catalogue is empty and its actions greyed, while the library cannot be read.
    m_Problem =
        new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "problem");
    m_Problem->SetForegroundColour(wxColour(255, 64, 64));
    m_Problem->Hide();
    // Proportion 0 above the list: a sizer skips hidden windows, so the text takes no room while
    // there is no problem.
    catalogBox->Add(m_Problem, 0, wxEXPAND | wxALL, 5);
    catalogBox->Add(m_List, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const auto button = [this](const char* label) {
        return new Button2(this, wxID_ANY, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "Button2");
    };
    m_CreateButton = button("Create your own implant");
    m_ManageButton = button("Manage Library");
    m_RemoveButton = button("Remove");
    m_EditButton = button("Edit");
    buttons->Add(m_CreateButton, 0, wxALL, 5);
    buttons->Add(m_ManageButton, 0, wxALL, 5);
    buttons->Add(m_RemoveButton, 0, wxEXPAND | wxALL, 5);
    buttons->Add(m_EditButton, 0, wxEXPAND | wxALL, 5);
    catalogBox->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(catalogBox, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);

    // No row is selected yet; OnItemSelected enables these two once a personal implant is.
    m_RemoveButton->Enable(false);
    m_EditButton->Enable(false);

    m_CreateButton->Bind(wxEVT_BUTTON, &ImplantLibraryPanel::OnCreate, this);
    m_EditButton->Bind(wxEVT_BUTTON, &ImplantLibraryPanel::OnEdit, this);
    m_RemoveButton->Bind(wxEVT_BUTTON, &ImplantLibraryPanel::OnRemove, this);
    m_ManageButton->Bind(wxEVT_BUTTON, &ImplantLibraryPanel::OnManageLibrary, this);
    // Bound on the panel with the list's id, which works because list events propagate to the
    // parent window.
    Bind(wxEVT_LIST_ITEM_SELECTED, &ImplantLibraryPanel::OnItemSelected, this, m_List->GetId());
    // Bound after the list's own sorting handler, so it runs first and stands in for it.
    m_List->Bind(wxEVT_LIST_COL_CLICK, &ImplantLibraryPanel::OnColumnClick, this);
}

// An Unbind must repeat the arguments of its Bind, the list's id included, or it finds no match.
// The child windows still exist here: the wxWindow base destroys them after this body has run.
ImplantLibraryPanel::~ImplantLibraryPanel() {
    m_CreateButton->Unbind(wxEVT_BUTTON, &ImplantLibraryPanel::OnCreate, this);
    m_EditButton->Unbind(wxEVT_BUTTON, &ImplantLibraryPanel::OnEdit, this);
    m_RemoveButton->Unbind(wxEVT_BUTTON, &ImplantLibraryPanel::OnRemove, this);
    m_ManageButton->Unbind(wxEVT_BUTTON, &ImplantLibraryPanel::OnManageLibrary, this);
    Unbind(wxEVT_LIST_ITEM_SELECTED, &ImplantLibraryPanel::OnItemSelected, this, m_List->GetId());
    m_List->Unbind(wxEVT_LIST_COL_CLICK, &ImplantLibraryPanel::OnColumnClick, this);
}

void ImplantLibraryPanel::SetManager(InterfaceManager* manager) {
    if (manager != nullptr)
        m_Manager = manager;
}

void ImplantLibraryPanel::RefreshList(bool checkReferences) {
    const wxBusyCursor busy;
    // This test also covers ApplyFilter, ShowProblem and CheckReferences, which use the manager
    // without testing it and are called from here.
    if (m_Manager == nullptr)
        return;
    // The search opens a library another program held at its opening, once free: the problem shown is
    // the one left after it.
    ApplyFilter();
    ShowProblem();
    const ImplantCatalogList& items = m_Manager->GetCatalogItems();
    // The new rows must be in place before UpdateSelection, which looks the current implant up in
    // both the search result and the list.
    m_List->DeleteAllRows();
    m_List->SetImplants(items);
    UpdateSelection();
    if (checkReferences)
        CheckReferences();
}

// Selecting also refreshes the buttons and the state of the dialog's part pages. Hiding leaves
// them all as they are.
bool ImplantLibraryPanel::Show(bool show) {
    if (show)
        UpdateSelection();
    return wxPanel::Show(show);
}

void ImplantLibraryPanel::ShowProblem() {
    const std::string problem = m_Manager->GetDataBaseProblem();
    const wxString text =
        problem.empty() ? wxString()
                        : wxGetTranslation("Cannot open the data base") + "\n" + wxString::FromUTF8(problem);
    // Both the text and the visibility must already match for the new layout to be spared.
    if (text == m_Problem->GetLabel() && m_Problem->IsShown() == !text.empty())
        return;
    m_Problem->SetLabel(text);
    m_Problem->Show(!text.empty());
    // Wraps at the list's width but never below 200 pixels, which covers a list not laid out yet:
    // a width of 120 wraps at 200, one of 640 at 640.
    if (!text.empty())
        m_Problem->Wrap(std::max(200, m_List->GetSize().x));
    Layout();
}

// One record is a plain search; two are the lower and the upper end of a range, in that order.
// With another count no search runs here, and RefreshList shows the result the manager already
// holds.
void ImplantLibraryPanel::ApplyFilter() {
    CriteriaList criteria;
    m_FilterPanel->GetCriteria(criteria);
    if (criteria.size() == 1)
        m_Manager->SearchImplants(criteria[0]);
    else if (criteria.size() == 2)
        m_Manager->SearchImplantsInRange(criteria[0], criteria[1]);
}

// Scans the rows in their displayed order, so it stays right after a sort. All three names must
// match exactly, and the first match wins when several rows carry the same names.
long ImplantLibraryPanel::RowOf(const std::string& manufacturer, const std::string& brand,
                                const std::string& model) const {
    for (long row = 0; row < m_List->GetItemCount(); ++row) {
        const ImplantCatalogItem* item = m_List->GetImplant(row);
        if (item != nullptr && item->m_Description.m_ManufacturerName == manufacturer &&
            item->m_Description.m_BrandName == brand && item->m_Description.m_ModelName == model)
            return row;
    }
    return -1;
}

// The current implant's place in the last search tells whether it is there at all, and RowOf then
// gives the row it occupies now. With an empty list there is nothing to select: the current
// implant is reset and the part pages are disabled with a message.
void ImplantLibraryPanel::UpdateSelection() {
    if (m_TabManager == nullptr)
        return;
    const long rows = m_List->GetItemCount();
    if (rows > 0) {
        m_TabManager->SetPartPagesStatus(wxEmptyString, true);
        const auto& current = m_TabManager->GetCurrentImplant();
        const std::string manufacturer = current.m_ManufacturerName;
        const std::string brand = current.m_BrandName;
        const std::string model = current.m_ModelName;
        const int position = m_Manager != nullptr ? m_Manager->FindInLastSearch(manufacturer, brand, model) : -1;
        long row = 0;
        // The implant is not in the result, for instance because the filter excludes it. The
        // dialog is told before row 0 takes its place as the current implant.
        if (position == -1) {
            m_TabManager->NoteReplacedImplantMissing();
        } else {
            // The search's place is the row's only until the user sorts the list: the row holding the
            // model is looked up.
            row = RowOf(manufacturer, brand, model);
            // Without a row of that name, place 7 of the search selects row 7 in a list of 10
            // rows, but row 0 in a list of 5.
            if (row < 0)
                row = position < rows ? position : 0;
        }
        m_List->Select(row);
        m_List->Focus(row);
        m_List->EnsureVisible(row);
        // Called directly, so that the current implant and the buttons are refreshed even if
        // Select changed nothing and sent no event. The handler reads the list's selection and not
        // the event, so an empty event will do, but the row must be selected first.
        wxListEvent selected;
        OnItemSelected(selected);
    } else {
        m_TabManager->ResetImplant();
        UpdateButtons(true);
        m_TabManager->SetPartPagesStatus(wxGetTranslation("Need a selected implant before editing this option."),
                                         false);
    }
}

// Applies the user's rights only; OnItemSelected then narrows Remove and Edit to personal
// implants. "Manage Library" is enabled in the empty case and otherwise left as it is. Without a
// manager the other three are disabled.
void ImplantLibraryPanel::UpdateButtons(bool empty) {
    m_CreateButton->Enable(m_Manager != nullptr && m_Manager->CanWrite());
    if (empty) {
        m_ManageButton->Enable(true);
        m_RemoveButton->Enable(false);
        m_EditButton->Enable(false);
    } else {
        m_RemoveButton->Enable(m_Manager != nullptr && m_Manager->CanDelete());
        m_EditButton->Enable(m_Manager != nullptr && m_Manager->CanWrite());
    }
}

// Makes the selected row the dialog's current implant. Without a row or a dialog nothing is
// copied, and Remove and Edit end up disabled because personal stays false.
void ImplantLibraryPanel::OnItemSelected(wxListEvent& event) {
    bool personal = false;
    const long row = m_List->GetFirstSelected();
    const ImplantCatalogItem* item = row >= 0 ? m_List->GetImplant(row) : nullptr;
    if (item != nullptr && m_TabManager != nullptr) {
        // A copy, so that the abutment fetched next is not written into the list's item. It is
        // handed to the dialog only when the implant's abutment flag is set; otherwise the
        // dialog's abutment data is not touched here.
        ImplantCatalogItem copy = *item;
        if (m_Manager != nullptr)
            m_Manager->GetAbutment(copy.m_Description, copy.m_Abutment);
        m_TabManager->GetCurrentImplantForEdit() = copy.m_Description;
        if (copy.m_Description.m_AbutmentFlag)
            m_TabManager->GetAbutmentData() = copy.m_Abutment;
        m_TabManager->SetPartOptions(false, false);
        m_TabManager->EnableOk(true);
        personal = !copy.m_Description.m_SystemFlag;
    }
    UpdateButtons(false);
    // UpdateButtons has just set the rights, and this can only take away: a user who may delete
    // still gets a disabled Remove on a system implant.
    m_RemoveButton->Enable(m_RemoveButton->IsEnabled() && personal);
    m_EditButton->Enable(m_EditButton->IsEnabled() && personal);
    event.Skip();
}

// Starts from a reset implant with edit kind 0, whereas OnEdit keeps the current implant and uses
// kind 1. Both then go to mode 0.
void ImplantLibraryPanel::OnCreate(wxCommandEvent& event) {
    if (m_TabManager != nullptr) {
        m_TabManager->ResetImplant();
        m_TabManager->SetEditKind(0);
        m_TabManager->SetMode(0);
    }
    event.Skip();
}

void ImplantLibraryPanel::OnEdit(wxCommandEvent& event) {
    if (m_TabManager != nullptr) {
        m_TabManager->SetEditKind(1);
        m_TabManager->SetMode(0);
    }
    event.Skip();
}

void ImplantLibraryPanel::OnRemove(wxCommandEvent& event) {
    // The button is disabled for system implants, but the flag is tested here too, so that
    // deleting does not depend on the button's state alone.
    if (m_TabManager != nullptr && m_Manager != nullptr && !m_TabManager->GetCurrentImplant().m_SystemFlag) {
        // No question asked: only personal models go, and a failure leaves the list as the database has it.
        const ITabManager::Description current = m_TabManager->GetCurrentImplant();
        m_Manager->DeleteImplantCopy(current);
        RefreshList(false);
    }
    event.Skip();
}

void ImplantLibraryPanel::OnManageLibrary(wxCommandEvent& event) {
    if (m_TabManager != nullptr)
        m_TabManager->RequestLibraryManagement();
    event.Skip();
}

// Consumed, so that the list's own handler does not sort a second time.
void ImplantLibraryPanel::OnColumnClick(wxListEvent& event) {
    m_List->SortByColumn(event.GetColumn());
    // The list keeps its selected place, not its selected row: the current implant's row is selected
    // again where the sort put it.
    if (m_TabManager == nullptr)
        return;
    const auto& current = m_TabManager->GetCurrentImplant();
    const long row = RowOf(current.m_ManufacturerName, current.m_BrandName, current.m_ModelName);
    // If the current implant moves from row 2 to row 9, the list still marks row 2 and row 9 has
    // to be selected. When no row holds the implant, the selection stays where it is.
    if (row >= 0 && row != m_List->GetFirstSelected()) {
        m_List->Select(row);
        m_List->Focus(row);
    }
}

// Opens one modal dialog after another, for the items whose model name is empty. Each such item is
// made the current implant before its dialog opens, and cancelling one goes on to the next.
void ImplantLibraryPanel::CheckReferences() {
    if (m_TabManager == nullptr)
        return;
    // A copy: the dialogs change the manager's result as they store references.
    const ImplantCatalogList items = m_Manager->GetCatalogItems();
    bool changed = false;
    for (const ImplantCatalogItem& item : items) {
        if (!item.m_Description.m_ModelName.empty())
            continue;
        m_TabManager->GetCurrentImplantForEdit() = item.m_Description;
        ImplantRefDialog dialog(m_TabManager, this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(400, 300),
                                VantelGUIFramework::Advanced::ModalDialog::NoCover);
        dialog.Centre(wxBOTH);
        dialog.SetImplant(item);
        dialog.SetManager(m_Manager);
        if (dialog.ShowModal() == wxID_OK)
            changed = true;
    }
    // One refresh after the loop serves all stored references. Passing true would come back into
    // this method and ask again about the items the user has just cancelled.
    if (changed)
        RefreshList(false);
}

} // namespace ImplantLibrary
