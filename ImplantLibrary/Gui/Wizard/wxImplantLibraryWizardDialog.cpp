/*
 * Leads the user from the options page to the page of the chosen task and hands the result to the
 * manager. The pages for options, adding and removing share one LibraryWizardData, which
 * SetImplantManager fills from the server before those pages are updated. OnNext checks the page
 * it leaves, stores the choice in that data and calls StartWork, which passes it to the updater
 * and shows the progress page. The manager is not owned and has to outlive the dialog.
 */
#include "Wizard/wxImplantLibraryWizardDialog.h"

#include "Controls/Button2.h"
#include "Manager/ImplantObservable.h"
#include "Manager/InterfaceManager.h"
#include "Web/TextScrambler.h"
#include "Windows/MessageDialog.h"
#include "Wizard/AddManufacturerPanel.h"
#include "Wizard/ExportPanel.h"
#include "Wizard/ImportPanel.h"
#include "Wizard/LibraryWizardData.h"
#include "Wizard/OptionsPanel.h"
#include "Wizard/ProgressPanel.h"
#include "Wizard/RemoveManufacturerPanel.h"
#include "Wizard/ServerListingWait.h"
#include "Wizard/WizardText.h"

#include <wx/filefn.h>
#include <wx/intl.h>

namespace ImplantLibrary {

namespace {

InterfaceManager::Libraries AsLibraries(const LibraryWizardData::Versions& versions) {
    InterfaceManager::Libraries libraries;
    for (const auto& [name, offer] : versions)
        libraries[name] = {offer.version, offer.size};
    return libraries;
}

} // namespace

wxImplantLibraryWizardDialog::wxImplantLibraryWizardDialog(wxWindow* parent, wxWindowID id,
                                                           const wxString& title, const wxPoint& position,
                                                           const wxSize& size, const wxString& name)
    : WizardDialog(parent, id, title, position, size, 0, name),
      m_Data(std::make_unique<LibraryWizardData>()) {
    // The pages take the size of their content, the wizard that of the largest page: pages made
    // 1000 pixels high would give a wizard taller than many screens, its buttons out of reach.
    const wxSize pageSize = wxDefaultSize;
    // The pages keep a plain pointer to the data, which the initializer list has already made. As
    // child windows they are deleted by the base class, after m_Data is gone, so their destructors
    // must not touch it.
    m_Options = new OptionsPanel(m_Data.get(), this, wxID_ANY, wxDefaultPosition, pageSize, wxTAB_TRAVERSAL);
    m_OptionsIndex = AddPage(m_Options);
    m_Add =
        new AddManufacturerPanel(m_Data.get(), this, wxID_ANY, wxDefaultPosition, pageSize, wxTAB_TRAVERSAL);
    m_AddIndex = AddPage(m_Add);
    m_Remove = new RemoveManufacturerPanel(m_Data.get(), this, wxID_ANY, wxDefaultPosition, pageSize,
                                           wxTAB_TRAVERSAL);
    m_RemoveIndex = AddPage(m_Remove);
    m_Import = new ImportPanel(this, wxID_ANY, wxDefaultPosition, pageSize, wxTAB_TRAVERSAL);
    m_ImportIndex = AddPage(m_Import);
    m_Export = new ExportPanel(this, wxID_ANY, wxDefaultPosition, pageSize, wxTAB_TRAVERSAL);
    m_ExportIndex = AddPage(m_Export);
    m_Progress = new ProgressPanel(this, wxID_ANY, wxDefaultPosition, pageSize, wxTAB_TRAVERSAL);
    m_ProgressIndex = AddPage(m_Progress);
    GetCancelButton()->Enable(true);
    GetOkButton()->SetLabel(wxGetTranslation("OK"));
    GetOkButton()->Enable(false);
}

// A job may go on after the dialog is closed, so the progress page is taken off the observable
// before it is deleted. The page still exists here, because child windows go later, with the base
// class.
wxImplantLibraryWizardDialog::~wxImplantLibraryWizardDialog() {
    if (m_Progress != nullptr && m_Manager != nullptr && m_Manager->GetObservable() != nullptr)
        m_Manager->GetObservable()->Unregister(m_Progress);
}

// Null changes nothing. Otherwise the order matters: the listing and the manager go into the
// shared data first, since the pages fill themselves from it.
void wxImplantLibraryWizardDialog::SetImplantManager(InterfaceManager* manager) {
    if (manager == nullptr)
        return;
    m_Manager = manager;
    // The server is asked once, the window answering while it is waited for; what it failed with is
    // told on the options page beside the choice it leaves greyed.
    InterfaceManager::Libraries libraries;
    TransferFailure failure;
    // Returns with either a listing or a failure filled in; the pages are updated in both cases.
    ServerListingWait::Fetch(*manager, GetParent(), libraries, failure);
    m_Data->SetServerListing(libraries, failure);
    m_Data->SetManager(manager);
    m_Options->UpdateOptions();
    m_Add->UpdateList();
    m_Remove->UpdateList();
    if (ImplantObservable* observable = m_Manager->GetObservable())
        observable->Register(m_Progress);
    // Next is greyed on the options page as long as no option is selected, for example in a
    // read-only library without personal implants.
    GetNextButton()->Enable(GetCurrentPage() != m_Options || m_Options->HasSelection());
}

// Finds the page by its pointer. A window that is not one of the pages leaves the current page as
// it is.
void wxImplantLibraryWizardDialog::ShowPage(wxWindow* page) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == page)
            SetPage(i);
}

// Returns false on every path, because the page to show is chosen here and does not follow the
// order in which pages were added: with export selected, the options page leads straight to the
// export page.
bool wxImplantLibraryWizardDialog::OnNext() {
    wxPanel* current = GetCurrentPage();
    if (current == m_Options) {
        switch (m_Options->GetSelectedOption()) {
        case OptionsPanel::Add:
            // The list is filled again on every entry, so it reflects what earlier work has
            // changed.
            m_Add->UpdateList();
            ShowPage(m_Add);
            break;
        case OptionsPanel::Remove:
            m_Remove->UpdateList();
            ShowPage(m_Remove);
            break;
        case OptionsPanel::Import:
            // Takes back the mark that a refused attempt may have left on the page.
            m_Import->SetValid(true);
            ShowPage(m_Import);
            break;
        case OptionsPanel::Export:
            m_Export->SetValid(true);
            ShowPage(m_Export);
            break;
        default:
            break;
        }
    } else if (current == m_Add) {
        // StartWork passes every selection to the updater in one call, so leftovers of another
        // task are cleared first; names still marked for removal would otherwise be removed along
        // with this download.
        m_Data->ClearSelection();
        m_Add->CollectSelection();
        // Only what the server offers is added: a folder library alone is no choice here.
        if (m_Data->downloadSelection.empty()) {
            VantelGUIFramework::Advanced::ShowMessageDialog(
                this, wxGetTranslation("Please, select manufacturer to add."), wxGetTranslation("Warning"));
            return false;
        }
        StartWork();
    } else if (current == m_Remove) {
        m_Data->ClearSelection();
        m_Remove->CollectSelection();
        if (m_Data->removeSelection.empty()) {
            VantelGUIFramework::Advanced::ShowMessageDialog(
                this, wxGetTranslation("Please, select manufacturer to remove."),
                wxGetTranslation("Warning"));
            return false;
        }
        StartWork();
    } else if (current == m_Import) {
        m_Data->ClearSelection();
        m_Data->importFolder = m_Import->GetFolder();
        // An empty text is no directory either and is refused the same way. The folder is cleared
        // again so that a refused choice does not stay in the data.
        if (!wxDirExists(WizardText::FromUtf8(m_Data->importFolder))) {
            m_Data->importFolder.clear();
            m_Import->SetValid(false);
            return false;
        }
        m_Import->SetValid(true);
        StartWork();
    } else if (current == m_Export) {
        m_Data->ClearSelection();
        m_Data->exportFile = m_Export->GetFileName();
        if (m_Data->exportFile.empty()) {
            m_Export->SetValid(false);
            return false;
        }
        m_Export->SetValid(true);
        StartWork();
    } else {
        if (current == m_Progress) {
            m_Data->ClearSelection();
            m_Options->UpdateOptions();
        }
        ShowPage(m_Options);
    }
    return false;
}

// Hands over the whole selection at once; the parts that do not belong to the current task are
// empty, since OnNext cleared them. The buttons are set after the page change, so the state they
// end in is that of running work.
void wxImplantLibraryWizardDialog::StartWork() {
    if (m_Manager != nullptr)
        m_Manager->StartUpdater(WizardText::ToUtf8(m_SourceFolder), AsLibraries(m_Data->folderSelection),
                                AsLibraries(m_Data->downloadSelection), m_Data->removeSelection,
                                m_Data->importFolder, m_Data->exportFile);
    ShowPage(m_Progress);
    ShowWorkButtons();
}

// Skips the task pages and goes straight to the options, which are worked out again because
// finished work may have changed what can be added or removed.
bool wxImplantLibraryWizardDialog::OnPrevious() {
    m_Options->UpdateOptions();
    ShowPage(m_Options);
    GetOkButton()->SetLabel(wxGetTranslation("OK"));
    GetOkButton()->Enable(false);
    GetCancelButton()->Enable(true);
    return false;
}

void wxImplantLibraryWizardDialog::OnCancel() {
    if (m_Manager != nullptr)
        m_Manager->WaitForWorkers(true);
}

// Empty so that closing with "Hide" leaves the job running; stopping it is left to OnCancel.
void wxImplantLibraryWizardDialog::OnFinish() {}

void wxImplantLibraryWizardDialog::ShowWorkButtons() {
    GetNextButton()->Enable(false);
    GetPreviousButton()->Enable(false);
    GetCancelButton()->Enable(true);
    GetOkButton()->SetLabel(wxGetTranslation("Hide"));
    GetOkButton()->Enable(true);
}

// Previous and Cancel are opposites: while work runs it can be cancelled, afterwards the user can
// go back. With false the label and state of OK stay as ShowWorkButtons left them.
void wxImplantLibraryWizardDialog::SetWorkDone(bool done) {
    if (done) {
        GetOkButton()->SetLabel(wxGetTranslation("OK"));
        GetOkButton()->Enable(true);
    }
    GetPreviousButton()->Enable(done);
    GetCancelButton()->Enable(!done);
}

// The folder must be stored before the listing is read from it, and the data refreshed before the
// options are worked out from it.
void wxImplantLibraryWizardDialog::SetSourceFolder(const wxString& folder) {
    m_SourceFolder = folder;
    LoadLocalListing();
    m_Data->Refresh();
    m_Options->UpdateOptions();
}

// A folder "/data/libs/" gives "/data/libs/locallisting.xml"; without the last separator the name
// would run on as "/data/libslocallisting.xml".
void wxImplantLibraryWizardDialog::LoadLocalListing() {
    // The folder text ends with its separator: the name follows it directly.
    m_Data->AddLocalListing(ReadScrambledFile(WizardText::ToUtf8(m_SourceFolder) + "locallisting.xml"));
}

// Installs everything in the local listing without asking on a page, and goes through
// InstallLibraries rather than the updater call that StartWork makes.
void wxImplantLibraryWizardDialog::InstallFolderLibraries() {
    m_Data->ClearSelection();
    m_Data->folderSelection = m_Data->localListing;
    if (m_Manager != nullptr)
        m_Manager->InstallLibraries(AsLibraries(m_Data->localListing), WizardText::ToUtf8(m_SourceFolder));
}

} // namespace ImplantLibrary
