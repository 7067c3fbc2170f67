#include "Dialogs/KitImplantDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Manager/InterfaceManager.h"
#include "Panels/ImplantInfoPanel.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Windows/MessageDialog.h"
#include "Windows/Notebook.h"

#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using VantelGUIFramework::Advanced::Notebook;
using VantelGUIFramework::Basics::Button2;

KitImplantDialog::KitImplantDialog(wxWindow* parent, wxWindowID id, bool, const wxString& title,
                                   const wxPoint& position, const wxSize& size, long style)
    : ModalDialog(parent, id, title, position, size, style, "ModalDialog") {
    const wxBusyCursor busy;
    CreateLayout();
}

KitImplantDialog::~KitImplantDialog() {
    m_Cancel->Unbind(wxEVT_BUTTON, &KitImplantDialog::OnCancel, this);
    m_Hide->Unbind(wxEVT_BUTTON, &KitImplantDialog::OnHide, this);
}

void KitImplantDialog::CreateLayout() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxGetTranslation("Implant Library"),
                                                             wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                                             "StaticText");
    title->SetForegroundColour(*wxWHITE);
    sizer->Add(title, 0, wxEXPAND | wxALL, 5);

    auto* band = new wxBoxSizer(wxHORIZONTAL);
    m_Notebook = new Notebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Notebook");
    m_Notebook->SetBackgroundColour(*wxBLACK);
    m_ImplantPage = new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_ImplantPage->SetBackgroundColour(*wxBLACK);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    m_LibraryPanel = new ImplantLibraryPanel(this, m_ImplantPage);
    pageSizer->Add(m_LibraryPanel, 1, wxEXPAND, 0);
    m_ImplantPage->SetSizer(pageSizer);
    m_Notebook->AddPage(m_ImplantPage, wxGetTranslation("Implant"), true);
    band->Add(m_Notebook, 2, wxEXPAND, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_InfoPanel = new ImplantInfoPanel(this, this);
    column->Add(m_InfoPanel, 0, wxEXPAND, 0);
    band->Add(column, 1, wxEXPAND, 0);
    sizer->Add(band, 1, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // "Cancel" and "OK" keep their labels in every language.
    m_Cancel = new Button2(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    m_Ok = new Button2(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
    m_Hide = new Button2(this, wxID_ANY, wxGetTranslation("Hide"), wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "Button2");
    for (Button2* button : {m_Cancel, m_Ok, m_Hide})
        buttons->Add(button, 0, wxALL, 5);
    m_Hide->Hide();
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    SetSizer(sizer);

    EnableOk(false);
    // "OK" needs no handler of its own: the dialog's standard handling ends it.
    m_Cancel->Bind(wxEVT_BUTTON, &KitImplantDialog::OnCancel, this);
    m_Hide->Bind(wxEVT_BUTTON, &KitImplantDialog::OnHide, this);
    SetMode(1);
}

void KitImplantDialog::SetManager(InterfaceManager* manager) {
    if (manager == nullptr)
        return;
    m_Manager = manager;
    m_LibraryPanel->SetManager(manager);
    if (manager->IsBusy() && manager->GetObservable() != nullptr)
        SetMode(2);
    else
        m_LibraryPanel->RefreshList(true);
}

void KitImplantDialog::SetImplantToReplace(const ImplantCatalogItem& item) {
    m_ToReplace = item;
    m_Current = item;
    m_Notebook->SetSelection(0);
    SetMode(1);
    SetPartOptions(item.m_Abutment.baseDiameter > 0.0, item.m_Sleeve.length > 0.0);
}

bool KitImplantDialog::GetChosenImplant(ImplantCatalogItem& item) const {
    item = m_Current;
    // Without an active abutment page only an implant that comes with its abutment keeps one; without
    // an active sleeve page there is no sleeve.
    if (!item.m_Description.m_AbutmentFlag)
        item.m_Abutment = AbutmentData();
    item.m_Sleeve = SleeveData();
    return true;
}

bool KitImplantDialog::Show(bool show) {
    const bool changed = ModalDialog::Show(show);
    if (show && m_ReplacedImplantWarning) {
        m_ReplacedImplantWarning = false;
        VantelGUIFramework::Advanced::ShowMessageDialog(
            this,
            wxGetTranslation(
                "The implant that you want to replace is not in the list. We have selected another one instead."),
            wxGetTranslation("Warning"));
    }
    return changed;
}

void KitImplantDialog::SetMode(const int& mode) {
    if (mode == 0) {
        m_Cancel->Enable(false);
        m_Ok->Enable(false);
    } else if (m_Mode == 0) {
        m_Cancel->Enable(true);
        m_Ok->Enable(true);
    }
    if (mode == 2)
        EnableOk(false);
    m_Hide->Show(mode == 2);
    m_LibraryPanel->Show(mode == 1);
    if (mode == 0)
        SetPartPagesStatus(wxGetTranslation("Need a selected implant before editing this option."), false);
    else
        SetPartPagesStatus(wxEmptyString, true);
    m_Notebook->Show(mode != 2);
    m_InfoPanel->Show(mode != 2);
    m_ImplantPage->Layout();
    Layout();
    m_Mode = mode;
}

void KitImplantDialog::OnImplantChanged() {
    if (m_Updating)
        return;
    // No part page is active: the parts follow no page.
    m_PartFlags[0] = 0;
    m_PartFlags[2] = 0;
    m_InfoPanel->UpdateInfo();
}

void KitImplantDialog::RefreshLibrary() {
    m_LibraryPanel->RefreshList(false);
}

void KitImplantDialog::EnableOk(bool enable) {
    m_Ok->Enable(enable);
}

void KitImplantDialog::RequestLibraryManagement() {
    m_LibraryRequested = true;
    EndDialog(wxID_OK);
}

void KitImplantDialog::EndEdit(bool apply) {
    if (apply)
        m_LibraryPanel->RefreshList(false);
    SetMode(1);
}

void KitImplantDialog::ResetImplant() {
    m_Current = ImplantCatalogItem();
    SetPartOptions(false, false);
}

void KitImplantDialog::SetPartOptions(bool, bool) {
    m_PartFlags[0] = 0;
    m_PartFlags[2] = 0;
    OnImplantChanged();
}

void KitImplantDialog::SetPartPagesStatus(const wxString&, bool) {
    // No part page to give the status to.
}

void KitImplantDialog::SetFavorite(const Description& description, bool favorite) {
    if (m_Manager != nullptr)
        m_Manager->SetFavorite(description, favorite);
}

void KitImplantDialog::NoteReplacedImplantMissing() {
    const Description& replaced = m_ToReplace.m_Description;
    m_ReplacedImplantWarning =
        !replaced.m_ManufacturerName.empty() || !replaced.m_BrandName.empty() || !replaced.m_ModelName.empty();
}

void KitImplantDialog::OnCancel(wxCommandEvent& event) {
    if (m_Manager != nullptr)
        m_Manager->WaitForWorkers(true);
    event.Skip();
}

void KitImplantDialog::OnHide(wxCommandEvent&) {
    // The library's work goes on.
    EndDialog(wxID_CANCEL);
}

} // namespace ImplantLibrary
