#pragma once

#include <string>

#include <wx/listbase.h>
#include <wx/panel.h>

class wxStaticText;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace ImplantLibrary {

class ITabManager;
class InterfaceManager;
class wxFilterPanel;
class wxImplantListEx;

// The library page of the implant dialog: the filter above the catalogue the last search gave, the
// dialog's current implant kept in step with the selected row, and the actions "Create your own
// implant", "Manage Library", "Remove" and "Edit" (the last two for personal implants only, as the
// user's rights allow). It reaches the library only through the manager and its dialog only through
// the dialog's interface. GUI thread.
class ImplantLibraryPanel : public wxPanel {
public:
    // The dialog is not owned and outlives the panel.
    ImplantLibraryPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL);
    ~ImplantLibraryPanel() override;

    // Not owned; null is ignored.
    void SetManager(InterfaceManager* manager);
    // Searches with the filter's criteria and fills the list with the result, the current implant's
    // row selected; with checkReferences, asks for a reference for each item without one.
    void RefreshList(bool checkReferences);
    // Showing first selects the current implant's row again.
    bool Show(bool show = true) override;

    wxImplantListEx* GetList() const { return m_List; }
    wxFilterPanel* GetFilterPanel() const { return m_FilterPanel; }
    VantelGUIFramework::Basics::Button2* GetCreateButton() const { return m_CreateButton; }
    VantelGUIFramework::Basics::Button2* GetEditButton() const { return m_EditButton; }
    VantelGUIFramework::Basics::Button2* GetRemoveButton() const { return m_RemoveButton; }
    VantelGUIFramework::Basics::Button2* GetManageButton() const { return m_ManageButton; }
    // Why the library cannot be used, shown over the empty list; hidden while it can.
    wxStaticText* GetProblem() const { return m_Problem; }

protected:
    virtual void OnCreate(wxCommandEvent& event);
    virtual void OnEdit(wxCommandEvent& event);
    virtual void OnRemove(wxCommandEvent& event);
    virtual void OnManageLibrary(wxCommandEvent& event);
    virtual void OnItemSelected(wxListEvent& event);
    virtual void OnColumnClick(wxListEvent& event);

private:
    // The library's problem over the list, when it cannot be read.
    void ShowProblem();
    void ApplyFilter();
    void UpdateSelection();
    void UpdateButtons(bool empty);
    void CheckReferences();
    // The list's row of the model, -1 when none holds it.
    long RowOf(const std::string& manufacturer, const std::string& brand, const std::string& model) const;

    wxImplantListEx* m_List = nullptr;
    VantelGUIFramework::Basics::Button2* m_CreateButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_EditButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_RemoveButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_ManageButton = nullptr;
    wxFilterPanel* m_FilterPanel = nullptr;
    wxStaticText* m_Problem = nullptr;
    ITabManager* m_TabManager;
    InterfaceManager* m_Manager = nullptr;
};

} // namespace ImplantLibrary
