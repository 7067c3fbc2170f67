/*
 * Collects a choice for each personal implant, head and body or body alone, and passes the two
 * resulting lists to the manager's database upgrade. SetManager starts the work by loading the
 * implants into m_All and the list window. The user then ticks rows, a choice button sends them
 * through Assign into one of the two choice lists, and UpdateOkButton compares the list sizes with
 * m_All. Implants are matched by name, so that comparison depends on Assign keeping an implant in
 * one choice list at most, and once.
 */
#include "Dialogs/ImplantUpdateDBDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Dialogs/DialogLabel.h"
#include "Manager/InterfaceManager.h"
#include "Panels/wxImplantDataSetUpdateListCtrlItemData.h"
#include "Panels/wxImplantListUpdate.h"
#include "Windows/DialogParts.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;

namespace {

Button2* MakeButton(wxWindow* parent, wxWindowID id, const wxString& label) {
    return new Button2(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
}

// Only measures that are given count.
double Given(double measure) {
    // A negative measure and a NaN both fail the comparison and count as 0, so they cannot spoil a
    // sum.
    return measure > 0.0 ? measure : 0.0;
}

// The three names together identify an implant in this dialog. Measures are left out on purpose of
// the match: an implant is still found after its lengths were rewritten.
bool SameNames(const ImplantCatalogItem& a, const ImplantCatalogItem& b) {
    return a.m_Description.m_ManufacturerName == b.m_Description.m_ManufacturerName &&
           a.m_Description.m_BrandName == b.m_Description.m_BrandName &&
           a.m_Description.m_ModelName == b.m_Description.m_ModelName;
}

} // namespace

ImplantUpdateDBDialog::ImplantUpdateDBDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& position, const wxSize& size, long style)
    : ModalDialog(parent, id, title, position, size, style, "ModalDialog"), m_Criteria(true) {
    // The personal implants only.
    m_Criteria.ignoreIsSystem = false;
    m_Criteria.m_SystemFlag = false;
    // Builds the windows only; the list stays empty until SetManager supplies a manager.
    CreateLayout();
}

// Mirrors the Bind calls of CreateLayout. The child windows still exist here, because the
// wxWidgets base class deletes them later; once unbound, an event during that teardown cannot
// reach a dialog that is already partly destroyed.
ImplantUpdateDBDialog::~ImplantUpdateDBDialog() {
    m_SelectAll->Unbind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnSelectAll, this);
    m_UnselectAll->Unbind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnUnselectAll, this);
    m_HeadAndBody->Unbind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnHeadAndBody, this);
    m_Body->Unbind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnBodyOnly, this);
    m_Ok->Unbind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnOk, this);
    Unbind(wxEVT_LEFT_DOWN, &ImplantUpdateDBDialog::OnListClick, this);
}

void ImplantUpdateDBDialog::CreateLayout() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(
        VantelGUIFramework::Advanced::MakeDialogTitle(this, wxGetTranslation("Implant Database update")), 0,
        wxALIGN_CENTRE_HORIZONTAL | wxALL, 10);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(this), 0, wxEXPAND, 0);
    sizer->Add(MakeWhiteLabel(
                   this, wxGetTranslation("Upgrading implants database. All the following custom implants "
                                          "must be updated.")),
               0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 10);
    // Proportion 1 gives the list the height that the other rows leave, so it is the part that
    // grows with the dialog.
    m_List = new wxImplantListUpdate(this, wxID_ANY);
    m_List->CreateColumns();
    sizer->Add(m_List, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* selection = new wxBoxSizer(wxHORIZONTAL);
    m_SelectAll = MakeButton(this, wxID_ANY, wxGetTranslation("Select All"));
    m_UnselectAll = MakeButton(this, wxID_ANY, wxGetTranslation("Unselect All"));
    selection->Add(m_SelectAll, 0, wxALL, 3);
    selection->Add(m_UnselectAll, 0, wxALL, 3);
    sizer->Add(selection, 0, wxLEFT, 7);

    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    choice->Add(MakeWhiteLabel(
                    this, wxGetTranslation("Select catalog length value for the current selection") + " :"),
                0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_HeadAndBody = MakeButton(this, wxID_ANY, wxGetTranslation("Head") + " + " + wxGetTranslation("Body"));
    m_Body = MakeButton(this, wxID_ANY, wxGetTranslation("Body"));
    choice->Add(m_HeadAndBody, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choice->Add(m_Body, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(choice, 0, 0, 0);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(this), 0, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Ok = MakeButton(this, wxID_OK, wxEmptyString);
    m_Close = MakeButton(this, wxID_CANCEL, wxGetTranslation("Close"));
    buttons->Add(m_Ok, 0, wxALL, 5);
    buttons->Add(m_Close, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    SetSizer(sizer);
    Layout();

    EnableChoiceButtons(false);
    // Disabled directly and not through UpdateOkButton, which would enable it here: nothing is
    // loaded yet and 0 == 0 + 0.
    m_Ok->Enable(false);
    m_SelectAll->Bind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnSelectAll, this);
    m_UnselectAll->Bind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnUnselectAll, this);
    m_HeadAndBody->Bind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnHeadAndBody, this);
    m_Body->Bind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnBodyOnly, this);
    m_Ok->Bind(wxEVT_BUTTON, &ImplantUpdateDBDialog::OnOk, this);
    // The list passes its left clicks on to the dialog after it flipped the row's tick.
    Bind(wxEVT_LEFT_DOWN, &ImplantUpdateDBDialog::OnListClick, this);
}

void ImplantUpdateDBDialog::SetManager(InterfaceManager* manager) {
    if (manager == nullptr)
        return;
    // Stored before loading, since LoadImplants returns at once without a manager.
    m_Manager = manager;
    LoadImplants();
}

void ImplantUpdateDBDialog::LoadImplants() {
    if (m_Manager == nullptr)
        return;
    wxBusyCursor busy;
    // The search must come first, as the next line fetches the items it found.
    m_Manager->SearchImplants(m_Criteria);
    m_All = m_Manager->GetCatalogItems();
    // The stored catalogue length is the body's until the user's choice measures it again.
    for (ImplantCatalogItem& item : m_All) {
        // The copy has to precede the reset or the stored length is lost. A stored 11.5 becomes a
        // second length of 11.5 and a catalogue length of 0.
        item.m_Description.m_SecondCatalogueLength = item.m_Description.m_CatalogueLength;
        item.m_Description.m_CatalogueLength = 0.0;
    }
    m_List->DeleteAllRows();
    m_List->SetImplants(m_All);
    // Without personal implants the sizes are 0 == 0 + 0 and OK is enabled at once, so there is
    // nothing to choose and the upgrade can go on.
    UpdateOkButton();
}

void ImplantUpdateDBDialog::UpdateOkButton() {
    // Comparing sizes is enough because Assign neither repeats an implant nor leaves it in both
    // lists. With 5 implants, 3 + 1 assigned keeps OK disabled; assigning the fifth enables it.
    m_Ok->Enable(m_All.size() == m_HeadAndBodyList.size() + m_BodyOnlyList.size());
}

void ImplantUpdateDBDialog::EnableChoiceButtons(bool enable) {
    m_HeadAndBody->Enable(enable);
    m_Body->Enable(enable);
}

bool ImplantUpdateDBDialog::ContainsImplant(const ImplantCatalogList& list, const ImplantCatalogItem& item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const ImplantCatalogItem& each) { return SameNames(each, item); });
}

void ImplantUpdateDBDialog::OnSelectAll(wxCommandEvent& event) {
    m_List->CheckAll();
    // Ticking from code is no mouse click, so OnListClick is not relied on and the buttons are set
    // here.
    EnableChoiceButtons(true);
    event.Skip();
}

void ImplantUpdateDBDialog::OnUnselectAll(wxCommandEvent& event) {
    m_List->UncheckAll();
    EnableChoiceButtons(false);
    event.Skip();
}

void ImplantUpdateDBDialog::OnListClick(wxMouseEvent&) {
    // Counts again after each click, so unticking the last row disables the choice buttons.
    EnableChoiceButtons(m_List->GetCheckedCount() > 0);
}

void ImplantUpdateDBDialog::Assign(bool headAndBody) {
    // Two references name the target and the opposite list, so the loop below is the same for both
    // choices.
    ImplantCatalogList& chosen = headAndBody ? m_HeadAndBodyList : m_BodyOnlyList;
    ImplantCatalogList& other = headAndBody ? m_BodyOnlyList : m_HeadAndBodyList;
    for (long row = 0; row < m_List->GetItemCount(); ++row) {
        if (!m_List->IsChecked(row))
            continue;
        // The cast gives null for a row without data of this type; such a row is unticked but not
        // assigned.
        auto* data = dynamic_cast<wxImplantDataSetUpdateListCtrlItemData*>(m_List->GetRowData(row));
        // An implant already in the chosen list is left alone. A second copy would raise the
        // total, and OK could be enabled while another implant is still unassigned.
        if (data != nullptr && !ContainsImplant(chosen, data->GetItem())) {
            const ImplantCatalogItem& item = data->GetItem();
            // Taking the implant out of the other list is what turns a second choice into a move;
            // it does nothing on a first choice.
            other.erase(std::remove_if(other.begin(), other.end(),
                                       [&](const ImplantCatalogItem& each) { return SameNames(each, item); }),
                        other.end());
            // The copies keep the catalogue length 0: the manager measures it from the list they are in.
            chosen.push_back(item);
            auto& description = data->GetItem().m_Description;
            // Computed from the second length, which is not changed here, so switching choices
            // does not add up. A body of 10.0 and a head of 1.8 give 11.8 for both and 10.0 for
            // the body alone; a head of -1 adds 0.
            description.m_CatalogueLength = Given(description.m_SecondCatalogueLength) +
                                            (headAndBody ? Given(description.m_HeadLength) : 0.0);
        }
        m_List->SetChecked(row, false);
    }
    UpdateOkButton();
    // The loop has unticked the rows, so there is no selection left for a choice to act on.
    EnableChoiceButtons(false);
}

void ImplantUpdateDBDialog::OnHeadAndBody(wxCommandEvent& event) {
    Assign(true);
    event.Skip();
}

void ImplantUpdateDBDialog::OnBodyOnly(wxCommandEvent& event) {
    Assign(false);
    event.Skip();
}

void ImplantUpdateDBDialog::OnOk(wxCommandEvent& event) {
    if (m_Manager != nullptr) {
        wxBusyCursor busy;
        // A failed upgrade is the manager's to log: the dialog ends with OK whatever it answers.
        m_Manager->UpgradeDataBase(m_HeadAndBodyList, m_BodyOnlyList);
    }
    // Skipping lets the dialog's standard handling of wxID_OK end it, after the upgrade call has
    // returned.
    event.Skip();
}

} // namespace ImplantLibrary
