#pragma once

#include "Pages/wxImplantEditBase.h"

#include "Mesh/ImplantModelDescription.h"

#include <wx/string.h>

class NxImage;

namespace ImplantLibrary {

class ITabManager;
class InterfaceManager;

// The edit page of the implant dialog: creates a personal implant model or edits the dialog's current
// one. Every change is checked (a name triple already in the library, an empty reference, a dimension
// out of range turn their labels red and disable "OK") and, when the form is valid, stored into the
// dialog's current implant; "OK" saves it through the manager. The head and body template pictures
// are the thumbnails saved beside their templates, made when missing (kept in memory while the program
// runs where the folder refuses them). GUI thread.
class wxImplantEditPanel : public wxImplantEditBase {
public:
    // The dialog is not owned and outlives the page; the validators point into its current implant.
    wxImplantEditPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxTAB_TRAVERSAL);

    void OnFieldChanged(wxCommandEvent& event) override;
    void OnHeadModelSelected(wxCommandEvent& event) override;
    void OnBodyModelSelected(wxCommandEvent& event) override;
    void OnColourChanged(wxCommandEvent& event) override;
    void OnOk(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    // Null is ignored.
    virtual void SetManager(InterfaceManager* manager);
    // The current implant into the form; false without a manager.
    virtual bool LoadForm();
    // Checks and marks the fields; whether the form may be saved.
    virtual bool CheckForm();
    // Showing fills the template lists once and reloads the form.
    bool Show(bool show = true) override;

    // Saves the form when its validators pass (the dialog's OK on the edit page).
    void Apply();
    void EnableIdentity(bool enable);
    // "Please fill all the fields." shown or not; with store, the page edits (show) or creates.
    void ShowFillMessage(bool show, bool store);

    bool IsEditMode() const { return m_EditMode; }
    const wxString& GetHeadTemplate() const { return m_HeadTemplate; }
    const wxString& GetBodyTemplate() const { return m_BodyTemplate; }

    // The picture of a template text (an empty one: a plain cylinder), 180 x 180, as the lists show them.
    bool CreateThumbnail(const wxString& templateText, NxImage& image) const;

private:
    bool IsUnique();
    void MarkField(wxWindow* label, wxWindow* field, const wxString& name, bool ok, bool testEmpty);
    void StoreForm(bool valid);
    void ReadSelectedTemplates();
    std::string SelectedTemplateText();
    void ResetLabels();
    void FillModelLists();
    bool FillModelList(const wxString& subFolder, ModelerList* list);
    bool SaveThumbnail(const wxString& templateText, const std::string& path, NxImage& image) const;
    void SaveImplant();
    bool SaveNewImplant();
    bool SaveEditedImplant();
    Orvane::DataModule::ImplantModelDescription Saved(const Orvane::DataModule::ImplantModelDescription& current);

    wxString m_HeadTemplate;
    wxString m_BodyTemplate;
    wxString m_Manufacturer;
    wxString m_Brand;
    wxString m_Reference;
    wxString m_LibraryFolder;
    bool m_EditMode = false;
    InterfaceManager* m_Manager = nullptr;
    ITabManager* m_TabManager;
    bool m_ListsFilled = false;
    bool m_Loading = false;
    Orvane::DataModule::ImplantModelDescription m_Previous;
};

} // namespace ImplantLibrary
