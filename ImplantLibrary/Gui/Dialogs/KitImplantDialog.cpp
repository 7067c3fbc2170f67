/*
 * Builds the implant picking dialog and coordinates its pages around one current implant,
 * m_Current. The pages, preview and information panel get the dialog itself or pointers to its
 * data, and report back through the ITabManager methods, with OnImplantChanged as the point where
 * the views are refreshed. SetMode decides which windows are visible and which buttons work.
 * m_Updating silences OnImplantChanged while the dialog itself switches or checks part pages. At
 * the end the caller reads the result with GetChosenImplant, after looking at
 * IsLibraryManagementRequested.
 */
#include "Dialogs/KitImplantDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Manager/ImplantObservable.h"
#include "Manager/InterfaceManager.h"
#include "Pages/wxImplantAddAbutmentPanel.h"
#include "Pages/wxImplantAddSleevePanel.h"
#include "Pages/wxImplantEditPanel.h"
#include "Pages/wxImplantLibraryStatut.h"
#include "Panels/ImplantInfoPanel.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Preview/wxImplantRenderGDI3d.h"
#include "Windows/MessageDialog.h"
#include "Windows/Notebook.h"

#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using VantelGUIFramework::Advanced::Notebook;
using VantelGUIFramework::Basics::Button2;

KitImplantDialog::KitImplantDialog(wxWindow* parent, wxWindowID id, bool withSleevePage, const wxString& title,
                                   const wxPoint& position, const wxSize& size, long style)
    : ModalDialog(parent, id, title, position, size, style, "ModalDialog") {
    // Shows the busy cursor while the pages are created; it ends with the constructor.
    const wxBusyCursor busy;
    CreateLayout(withSleevePage);
}

KitImplantDialog::~KitImplantDialog() {
    m_Cancel->Unbind(wxEVT_BUTTON, &KitImplantDialog::OnCancel, this);
    m_Hide->Unbind(wxEVT_BUTTON, &KitImplantDialog::OnHide, this);
    m_Notebook->Unbind(wxEVT_NOTEBOOK_PAGE_CHANGING, &KitImplantDialog::OnPageChanging, this);
    // The observable belongs to the manager and can outlive the dialog, so the status panel must
    // be taken out before the base class deletes it. The manager therefore has to be alive until
    // the dialog is destroyed.
    if (m_StatusObserving && m_Manager != nullptr && m_Manager->GetObservable() != nullptr)
        m_Manager->GetObservable()->Unregister(m_StatusPanel);
}

void KitImplantDialog::CreateLayout(bool withSleevePage) {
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
    // The library and edit panels share the "Implant" page and its sizer; SetMode shows one of
    // them at a time, and the visible one fills the page.
    m_LibraryPanel = new ImplantLibraryPanel(this, m_ImplantPage);
    pageSizer->Add(m_LibraryPanel, 1, wxEXPAND, 0);
    m_EditPanel = new wxImplantEditPanel(this, m_ImplantPage);
    pageSizer->Add(m_EditPanel, 1, wxEXPAND, 0);
    m_ImplantPage->SetSizer(pageSizer);
    m_Notebook->AddPage(m_ImplantPage, wxGetTranslation("Implant"), true);
    m_AbutmentPage = new wxImplantAddAbutmentPanel(this, m_Notebook, wxID_ANY, wxGetTranslation("Abutment"));
    m_Notebook->AddPage(m_AbutmentPage, wxGetTranslation("Abutment"));
    // Without this page m_SleevePage stays null, which the methods below have to allow for.
    if (withSleevePage) {
        m_SleevePage = new wxImplantAddSleevePanel(this, m_Notebook, wxID_ANY, wxGetTranslation("Sleeve"));
        m_Notebook->AddPage(m_SleevePage, wxGetTranslation("Sleeve"));
    }
    // Hidden windows take no room in a sizer. In modes 0 and 1 the notebook and the preview column
    // share the width 2 to 1, so 900 pixels give about 600 and 300; in mode 2 the status panel has
    // the whole band.
    band->Add(m_Notebook, 2, wxEXPAND, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_Preview = new wxImplantRenderGDI3d(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                         "panel");
    m_Preview->SetBackgroundColour(wxColour(128, 128, 128));
    // The preview gets the addresses of the dialog's own members, so a change of the implant is an
    // assignment to m_Current and needs no new SetImplant call.
    m_Preview->SetImplant(&m_Current, &m_PartFlags);
    column->Add(m_Preview, 1, wxEXPAND, 0);
    m_InfoPanel = new ImplantInfoPanel(this, this);
    column->Add(m_InfoPanel, 0, wxEXPAND, 0);
    band->Add(column, 1, wxEXPAND, 0);
    m_StatusPanel = new wxImplantLibraryStatut(this, this);
    band->Add(m_StatusPanel, 1, wxEXPAND, 0);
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

    // OK stays disabled until a page calls EnableOk, because no implant is chosen yet.
    EnableOk(false);
    // "OK" needs no handler of its own: the dialog's standard handling ends it.
    m_Cancel->Bind(wxEVT_BUTTON, &KitImplantDialog::OnCancel, this);
    m_Hide->Bind(wxEVT_BUTTON, &KitImplantDialog::OnHide, this);
    m_Notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &KitImplantDialog::OnPageChanging, this);
    // Needs the windows created above. m_Mode already starts as 1, so this call does not take the
    // branch that leaves the edit mode, and OK stays disabled.
    SetMode(1);
    m_AbutmentPage->LoadValues();
    if (m_SleevePage != nullptr)
        m_SleevePage->LoadValues();
}

void KitImplantDialog::SetManager(InterfaceManager* manager) {
    if (manager == nullptr)
        return;
    m_Manager = manager;
    m_Preview->SetManager(manager);
    m_LibraryPanel->SetManager(manager);
    m_EditPanel->SetManager(manager);
    // A manager that is busy but has no observable could not report its progress, so that case
    // goes to the search as well.
    if (manager->IsBusy() && manager->GetObservable() != nullptr) {
        // The flag keeps a repeated call from registering the panel twice and tells the destructor
        // to unregister it.
        if (!m_StatusObserving)
            manager->GetObservable()->Register(m_StatusPanel);
        m_StatusObserving = true;
        SetMode(2);
    } else {
        m_LibraryPanel->RefreshList(true);
    }
}

void KitImplantDialog::SetImplantToReplace(const ImplantCatalogItem& item) {
    // Kept apart from m_Current, which later selections change; NoteReplacedImplantMissing still
    // needs the original names.
    m_ToReplace = item;
    m_Current = item;
    m_Notebook->SetSelection(0);
    SetMode(1);
    // A part counts as present when its key measure is above 0. A base diameter of 4.5 with a
    // sleeve length of 0 activates the abutment page and not the sleeve page. This call also
    // refreshes the preview and the information panel.
    SetPartOptions(item.m_Abutment.baseDiameter > 0.0, item.m_Sleeve.length > 0.0);
}

// A null page counts as inactive, so a dialog without the sleeve page needs no special case.
bool KitImplantDialog::IsPartActive(const wxImplantAddPanelBase* page) const {
    return page != nullptr && page->IsActive();
}

bool KitImplantDialog::GetChosenImplant(ImplantCatalogItem& item) const {
    // The parts are removed from the caller's item alone; m_Current keeps its data in case a page
    // is activated again.
    item = m_Current;
    // Only an active part page gives its part, but an implant that comes with its abutment keeps it.
    if (!item.m_Description.m_AbutmentFlag && !IsPartActive(m_AbutmentPage))
        item.m_Abutment = AbutmentData();
    if (!IsPartActive(m_SleevePage))
        item.m_Sleeve = SleeveData();
    return true;
}

bool KitImplantDialog::Show(bool show) {
    // The dialog is shown first so that the warning appears above a visible window.
    const bool changed = ModalDialog::Show(show);
    if (show && m_ReplacedImplantWarning) {
        // Cleared before the message opens, so the warning is given once even if Show runs again
        // meanwhile.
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
        // The edit kind is read here, so SetEditKind must be called before mode 0 is entered.
        m_EditPanel->EnableIdentity(m_EditKind == 0);
        m_EditPanel->ShowFillMessage(m_EditKind != 0, true);
        m_Cancel->Enable(false);
        m_Ok->Enable(false);
    } else if (m_Mode == 0) {
        // Leaving the edit mode gives both buttons back. This must stay before the check for mode
        // 2: going from 0 to 2 enables OK here and disables it again just below.
        m_Cancel->Enable(true);
        m_Ok->Enable(true);
    }
    if (mode == 2)
        EnableOk(false);
    m_Hide->Show(mode == 2);
    m_LibraryPanel->Show(mode == 1);
    m_EditPanel->Show(mode == 0);
    if (mode == 0)
        SetPartPagesStatus(wxGetTranslation("Need a selected implant before editing this option."), false);
    else
        SetPartPagesStatus(wxEmptyString, true);
    m_StatusPanel->Show(mode == 2);
    m_Notebook->Show(mode != 2);
    m_Preview->Show(mode != 2);
    m_InfoPanel->Show(mode != 2);
    // The inner page is laid out on its own because its two panels have changed places; the second
    // call arranges the dialog around it.
    m_ImplantPage->Layout();
    Layout();
    // Stored last, since the branch for leaving the edit mode compares with the previous mode.
    m_Mode = mode;
}

void KitImplantDialog::OnImplantChanged() {
    if (m_Updating)
        return;
    // Entry 0 stands for the abutment and entry 2 for the sleeve; entry 1 is not touched here. The
    // flags are set before the preview is redrawn because it reads them.
    m_PartFlags[0] = IsPartActive(m_AbutmentPage) ? 1 : 0;
    m_PartFlags[2] = IsPartActive(m_SleevePage) ? 1 : 0;
    m_Preview->Invalidate();
    m_Preview->UpdateView();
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
    // Ends with the same result as a chosen implant, so the flag set above is what tells the
    // caller the two cases apart.
    EndDialog(wxID_OK);
}

void KitImplantDialog::EndEdit(bool apply) {
    if (apply) {
        // Applied before the list is refreshed, so that the new search can show the edited
        // implant.
        m_EditPanel->Apply();
        m_LibraryPanel->RefreshList(false);
    }
    SetMode(1);
}

void KitImplantDialog::ResetImplant() {
    // Assigned in place, which keeps the preview's pointer valid; SetPartOptions then turns the
    // parts off and refreshes the views.
    m_Current = ImplantCatalogItem();
    SetPartOptions(false, false);
}

void KitImplantDialog::SetPartOptions(bool abutment, bool sleeve) {
    m_PartFlags[0] = 0;
    m_PartFlags[2] = 0;
    // Activating the pages may report changes one by one. They are ignored here, and the single
    // call at the end sets the flags from the pages' final state.
    m_Updating = true;
    m_AbutmentPage->Activate(abutment);
    if (m_SleevePage != nullptr)
        m_SleevePage->Activate(sleeve);
    m_Updating = false;
    OnImplantChanged();
}

void KitImplantDialog::SetPartPagesStatus(const wxString& text, bool enable) {
    // The casts give both pointers one type for the list; a missing sleeve page stays null and is
    // passed over.
    for (wxImplantAddPanelBase* page : {static_cast<wxImplantAddPanelBase*>(m_AbutmentPage),
                                        static_cast<wxImplantAddPanelBase*>(m_SleevePage)}) {
        if (page == nullptr)
            continue;
        // Disabling also deactivates the part, but enabling does not activate it again: a part
        // that was on when the edit mode began is off after it.
        if (!enable)
            page->Activate(false);
        page->SetStatus(text, enable);
    }
}

void KitImplantDialog::SetFavorite(const Description& description, bool favorite) {
    if (m_Manager != nullptr)
        m_Manager->SetFavorite(description, favorite);
}

void KitImplantDialog::NoteReplacedImplantMissing() {
    const Description& replaced = m_ToReplace.m_Description;
    // With all three names empty no implant was given for replacement, so there is nothing to warn
    // about.
    m_ReplacedImplantWarning =
        !replaced.m_ManufacturerName.empty() || !replaced.m_BrandName.empty() || !replaced.m_ModelName.empty();
}

void KitImplantDialog::OnCancel(wxCommandEvent& event) {
    // Called before the event is skipped, so the manager's workers are dealt with before the
    // standard handling closes the dialog. OnHide makes no such call.
    if (m_Manager != nullptr)
        m_Manager->WaitForWorkers(true);
    event.Skip();
}

void KitImplantDialog::OnHide(wxCommandEvent&) {
    // The library's work goes on.
    EndDialog(wxID_CANCEL);
}

void KitImplantDialog::OnPageChanging(wxBookCtrlEvent& event) {
    // The cast gives null for the "Implant" page, which can be left without a check.
    auto* page = dynamic_cast<wxImplantAddPanelBase*>(m_Notebook->GetPage(event.GetOldSelection()));
    if (page != nullptr && page->IsActive()) {
        // Keeps changes reported during the check from refreshing the views halfway.
        m_Updating = true;
        if (!page->CheckValues(false)) {
            wxMessageDialog question(this, wxGetTranslation("Cancel creation?"), wxGetTranslation("Confirm"),
                                     wxYES_NO | wxCENTRE);
            if (question.ShowModal() == wxID_YES) {
                page->Activate(false);
                // Must be false again before the next call, which would otherwise return at once
                // and leave the abandoned part in the preview.
                m_Updating = false;
                OnImplantChanged();
            } else {
                // Stays on the page with its values. Skipping the event afterwards does not undo
                // the veto.
                event.Veto();
            }
        }
        m_Updating = false;
    }
    event.Skip();
}

} // namespace ImplantLibrary
