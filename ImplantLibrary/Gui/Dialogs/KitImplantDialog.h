#pragma once

#include "Dialogs/ITabManager.h"
#include "Windows/ModalDialog.h"

class wxBookCtrlEvent;
class wxPanel;

namespace VantelGUIFramework::Advanced {
class Notebook;
}
namespace VantelGUIFramework::Basics {
class Button2;
}

namespace ImplantLibrary {

class ImplantInfoPanel;
class ImplantLibraryPanel;
class InterfaceManager;
class wxImplantAddAbutmentPanel;
class wxImplantAddPanelBase;
class wxImplantAddSleevePanel;
class wxImplantEditPanel;
class wxImplantLibraryStatut;
class wxImplantRenderGDI3d;

// The modal dialog in which the clinician picks an implant of the implant library before the 3D view
// places it (or replaces one with it). It holds the one current implant, which its pages read and
// change through the dialog only, and shows one page set at a time: the library page (mode 1, where it
// starts), the edit page (mode 0: "Cancel" and "OK" disabled, the part pages too) or the loading page
// (mode 2, while the library works: "OK" disabled, "Hide" shown). Beside the "Implant" page are the
// "Abutment" page and, when asked for, the "Sleeve" page; beside the pages the 3D preview above the
// information panel. Leaving an active part page whose values do not pass asks whether to give the
// part up. GUI thread.
class KitImplantDialog : public VantelGUIFramework::Advanced::ModalDialog, public ITabManager {
public:
    KitImplantDialog(wxWindow* parent, wxWindowID id, bool withSleevePage, const wxString& title,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0);
    ~KitImplantDialog() override;

    // Not owned; null is ignored. While the manager works the dialog shows its loading page; otherwise
    // the library page searches, asking for the references that are missing.
    void SetManager(InterfaceManager* manager);
    // The implant being replaced becomes the current one, selected in the list when it is there.
    void SetImplantToReplace(const ImplantCatalogItem& item);
    // The current implant, without an abutment or a sleeve whose page is not active. Always true.
    bool GetChosenImplant(ImplantCatalogItem& item) const;
    // Whether the dialog ended so that the library wizard opens.
    bool IsLibraryManagementRequested() const { return m_LibraryRequested; }
    // Once shown, tells the user when the implant to replace was not in the list.
    bool Show(bool show = true) override;
    // The pages' fields are bound to the current implant and checked and transferred by their pages
    // when those decide: the dialog's own showing and "OK" leave them alone.
    bool Validate() override { return true; }
    bool TransferDataToWindow() override { return true; }
    bool TransferDataFromWindow() override { return true; }

    // ITabManager
    void SetMode(const int& mode) override;
    void OnImplantChanged() override;
    void RefreshLibrary() override;
    void SetEditKind(unsigned char kind) override { m_EditKind = kind; }
    void EnableOk(bool enable) override;
    void RequestLibraryManagement() override;
    void EndEdit(bool apply) override;
    void ResetImplant() override;
    void SetPartOptions(bool abutment, bool sleeve) override;
    void SetPartPagesStatus(const wxString& text, bool enable) override;
    void SetFavorite(const Description& description, bool favorite) override;
    const Description& GetCurrentImplant() override { return m_Current.m_Description; }
    Description& GetCurrentImplantForEdit() override { return m_Current.m_Description; }
    AbutmentData& GetAbutmentData() override { return m_Current.m_Abutment; }
    SleeveData& GetSleeveData() override { return m_Current.m_Sleeve; }
    PartFlags& GetPartFlags() override { return m_PartFlags; }
    void NoteReplacedImplantMissing() override;

    int GetMode() const { return m_Mode; }
    unsigned char GetEditKind() const { return m_EditKind; }
    VantelGUIFramework::Advanced::Notebook* GetNotebook() const { return m_Notebook; }
    ImplantLibraryPanel* GetLibraryPanel() const { return m_LibraryPanel; }
    ImplantInfoPanel* GetInfoPanel() const { return m_InfoPanel; }
    VantelGUIFramework::Basics::Button2* GetCancelButton() const { return m_Cancel; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    VantelGUIFramework::Basics::Button2* GetHideButton() const { return m_Hide; }
    wxImplantEditPanel* GetEditPanel() const { return m_EditPanel; }
    wxImplantAddAbutmentPanel* GetAbutmentPage() const { return m_AbutmentPage; }
    // Null without the sleeve page.
    wxImplantAddSleevePanel* GetSleevePage() const { return m_SleevePage; }
    wxImplantRenderGDI3d* GetPreview() const { return m_Preview; }
    wxImplantLibraryStatut* GetStatusPanel() const { return m_StatusPanel; }

private:
    void CreateLayout(bool withSleevePage);
    void OnCancel(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    bool IsPartActive(const wxImplantAddPanelBase* page) const;

    VantelGUIFramework::Advanced::Notebook* m_Notebook = nullptr;
    wxImplantAddAbutmentPanel* m_AbutmentPage = nullptr;
    wxImplantAddSleevePanel* m_SleevePage = nullptr;
    wxPanel* m_ImplantPage = nullptr;
    ImplantLibraryPanel* m_LibraryPanel = nullptr;
    wxImplantEditPanel* m_EditPanel = nullptr;
    ImplantInfoPanel* m_InfoPanel = nullptr;
    wxImplantRenderGDI3d* m_Preview = nullptr;
    wxImplantLibraryStatut* m_StatusPanel = nullptr;
    bool m_StatusObserving = false;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Hide = nullptr;
    bool m_LibraryRequested = false;
    InterfaceManager* m_Manager = nullptr;
    ImplantCatalogItem m_Current;
    ImplantCatalogItem m_ToReplace;
    PartFlags m_PartFlags{};
    unsigned char m_EditKind = 0;
    bool m_Updating = false;
    int m_Mode = 1;
    bool m_ReplacedImplantWarning = false;
};

} // namespace ImplantLibrary
