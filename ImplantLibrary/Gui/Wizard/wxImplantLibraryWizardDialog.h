#pragma once

#include "Windows/WizardDialog.h"

#include <memory>
#include <string>

namespace ImplantLibrary {

class AddManufacturerPanel;
class ExportPanel;
class ImportPanel;
class InterfaceManager;
class LibraryWizardData;
class OptionsPanel;
class ProgressPanel;
class RemoveManufacturerPanel;

// The wizard that changes the implant library's content: add manufacturer libraries from the update
// server, remove manufacturers, import a personal library from a folder or export the personal implants
// into a zip file. An options page leads to one page per option, whose Next hands the choice to the
// manager's updater in one call and shows the progress page; Previous always returns to the options
// page. While work runs OK reads "Hide" (the wizard closes, the work goes on) and Cancel stops the work
// and waits for it. GUI thread.
class wxImplantLibraryWizardDialog : public VantelGUIFramework::Advanced::WizardDialog {
public:
    wxImplantLibraryWizardDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& position = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, const wxString& name = "WizardDialog");
    ~wxImplantLibraryWizardDialog() override;

    // Binds the manager (not owned): the server's listing is asked for once, on a worker while a dialog
    // shows the wait (ServerListingWait), then every page is filled and the progress page observes the
    // manager.
    void SetImplantManager(InterfaceManager* manager);

    void ShowWorkButtons();
    void SetWorkDone(bool done);

    // A folder of libraries with its local listing "locallisting.xml" (the folder text ends with its
    // separator).
    void SetSourceFolder(const wxString& folder);
    void LoadLocalListing();
    void InstallFolderLibraries();

    LibraryWizardData& GetData() { return *m_Data; }
    OptionsPanel* GetOptionsPage() const { return m_Options; }
    AddManufacturerPanel* GetAddPage() const { return m_Add; }
    RemoveManufacturerPanel* GetRemovePage() const { return m_Remove; }
    ImportPanel* GetImportPage() const { return m_Import; }
    ExportPanel* GetExportPage() const { return m_Export; }
    ProgressPanel* GetProgressPage() const { return m_Progress; }

protected:
    void OnFinish() override;
    bool OnNext() override;
    bool OnPrevious() override;
    void OnCancel() override;

private:
    void StartWork();
    void ShowPage(wxWindow* page);

    InterfaceManager* m_Manager = nullptr;
    std::unique_ptr<LibraryWizardData> m_Data;
    OptionsPanel* m_Options = nullptr;
    AddManufacturerPanel* m_Add = nullptr;
    RemoveManufacturerPanel* m_Remove = nullptr;
    ProgressPanel* m_Progress = nullptr;
    ImportPanel* m_Import = nullptr;
    ExportPanel* m_Export = nullptr;
    int m_OptionsIndex = 0;
    int m_AddIndex = 0;
    int m_RemoveIndex = 0;
    int m_ImportIndex = 0;
    int m_ExportIndex = 0;
    int m_ProgressIndex = 0;
    wxString m_SourceFolder;
};

} // namespace ImplantLibrary
