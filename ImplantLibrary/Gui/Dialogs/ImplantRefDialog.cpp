/*
 * Asks for a new reference for the current implant and stores it when OK is pressed. The dialog
 * keeps no implant itself: it reads the current one from the tab manager and reaches the library
 * through the interface manager. Each change of the text runs the uniqueness check, which colours
 * the field and switches OK; OK then sends the old and the renamed description to the library.
 * SetManager has to be called before the user types, since without a manager no reference is
 * accepted.
 */
#include "Dialogs/ImplantRefDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Dialogs/DialogLabel.h"
#include "Database/ImplantSearchCriteria.h"
#include "Dialogs/ITabManager.h"
#include "Manager/InterfaceManager.h"
#include "Panels/ImplantInfoPanel.h"
#include "Windows/DialogParts.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;

ImplantRefDialog::ImplantRefDialog(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& position, const wxSize& size, long style)
    : ModalDialog(parent, id, title, position, size, style, "ModalDialog"), m_TabManager(tabManager) {
    CreateLayout();
}

// The child controls are deleted later, by the base class; unbinding first keeps their events from
// reaching a dialog that is already partly destroyed.
ImplantRefDialog::~ImplantRefDialog() {
    m_Reference->Unbind(wxEVT_TEXT, &ImplantRefDialog::OnText, this);
    m_Ok->Unbind(wxEVT_BUTTON, &ImplantRefDialog::OnOk, this);
}

void ImplantRefDialog::CreateLayout() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(this, wxGetTranslation("Invalid implant reference")), 0,
               wxEXPAND | wxALL, 5);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(this), 0, wxEXPAND, 0);
    sizer->Add(MakeWhiteLabel(this, wxGetTranslation("The following implant has no reference") + ":"), 0,
               wxEXPAND | wxALL, 5);

    sizer->AddStretchSpacer();
    auto* infoRow = new wxBoxSizer(wxHORIZONTAL);
    m_Info = new ImplantInfoPanel(m_TabManager, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    infoRow->Add(m_Info, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(infoRow, 0, wxEXPAND | wxALL, 5);
    sizer->AddStretchSpacer();

    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(MakeWhiteLabel(this, wxGetTranslation("Please enter a new reference(mandatory)") + ":"), 0,
               wxEXPAND | wxALL, 5);
    m_Reference = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "text");
    m_Reference->SetForegroundColour(*wxBLACK);
    group->Add(m_Reference, 0, wxEXPAND | wxALL, 5);
    sizer->Add(group, 0, wxEXPAND, 0);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(this), 0, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    m_Ok = new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                       "Button2");
    buttons->Add(m_Cancel, 0, wxALL, 5);
    buttons->Add(m_Ok, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The field starts empty and no text event has come yet, so OK has to be switched off by hand.
    m_Ok->Enable(false);
    SetSizer(sizer);
    Layout();
    // Bound once the OK button exists, because the handler switches it.
    m_Reference->Bind(wxEVT_TEXT, &ImplantRefDialog::OnText, this);
    // "Cancel" needs no handler of its own: the dialog's standard handling ends it.
    m_Ok->Bind(wxEVT_BUTTON, &ImplantRefDialog::OnOk, this);
}

// A null manager is ignored and the one set before stays.
void ImplantRefDialog::SetManager(InterfaceManager* manager) {
    if (manager != nullptr)
        m_Manager = manager;
}

// The argument is not read: the info panel was given the tab manager when it was made and is only
// told to update.
void ImplantRefDialog::SetImplant(const ImplantCatalogItem&) {
    m_Info->Show();
    m_Info->UpdateInfo();
    // The toolkit's fields and texts may need more room than the size asked for: the dialog grows
    // until its buttons show.
    const wxSize least = GetSizer()->GetMinSize();
    const wxSize client = GetClientSize();
    // Each direction grows on its own and never shrinks: a client area of 500 x 250 that needs 400
    // x 300 becomes 500 x 300.
    if (least.x > client.x || least.y > client.y)
        SetClientSize(wxSize(std::max(least.x, client.x), std::max(least.y, client.y)));
    Layout();
}

// Answers false while a manager or the field is missing, which keeps OK disabled.
bool ImplantRefDialog::IsReferenceUnique() const {
    if (m_Manager == nullptr || m_Reference == nullptr || m_TabManager == nullptr)
        return false;
    const auto& current = m_TabManager->GetCurrentImplant();
    const std::string reference = m_Reference->GetValue().utf8_string();
    // The unchanged reference passes without a search, which could find the implant itself. If the
    // current reference is empty, an empty field passes here too, so OnText has to test for
    // emptiness on its own.
    if (reference == current.m_ModelName)
        return true;
    // The search is limited to the implant's own manufacturer and brand, so the same reference
    // under another brand does not stand in the way.
    ImplantSearchCriteria criteria(true);
    criteria.m_ManufacturerName = current.m_ManufacturerName;
    criteria.m_BrandName = current.m_BrandName;
    criteria.m_ModelName = reference;
    criteria.exactManufacturer = true;
    criteria.exactBrand = true;
    criteria.exactModel = true;
    criteria.ignoreManufacturer = false;
    criteria.ignoreBrand = false;
    criteria.ignoreModel = false;
    return m_Manager->CountImplants(criteria) <= 0;
}

void ImplantRefDialog::OnText(wxCommandEvent& event) {
    const bool empty = m_Reference->GetValue().empty();
    const bool valid = IsReferenceUnique() && !empty;
    const wxString message = !empty ? wxGetTranslation("Implant already exists in the library, it will not be added twice.")
                                    : wxGetTranslation("Reference") + wxGetTranslation(" is mandatory. Set not empty value.");
    m_Reference->SetToolTip(valid ? wxString() : message);
    const wxColour colour = valid ? *wxBLACK : *wxRED;
    // The field is repainted only when its validity changes, not at each key press.
    if (m_Reference->GetForegroundColour() != colour) {
        m_Reference->SetForegroundColour(colour);
        m_Reference->Refresh();
    }
    m_Ok->Enable(valid);
    event.Skip();
}

// The reference is stored before the event is skipped, as skipping lets the dialog's standard OK
// handling run and end it.
void ImplantRefDialog::OnOk(wxCommandEvent& event) {
    if (!m_Reference->GetValue().empty())
        ApplyReference();
    event.Skip();
}

void ImplantRefDialog::ApplyReference() {
    if (m_Manager == nullptr || m_TabManager == nullptr)
        return;
    // Copies, not references: the old description must stay as it was beside the renamed one,
    // which differs from it in the model name alone.
    const ITabManager::Description current = m_TabManager->GetCurrentImplant();
    ITabManager::Description renamed = current;
    renamed.m_ModelName = m_Reference->GetValue().utf8_string();
    // A refusal is not told: the next search brings the implant back without a reference.
    m_Manager->UpdatePersonalImplant(current, renamed);
}

} // namespace ImplantLibrary
