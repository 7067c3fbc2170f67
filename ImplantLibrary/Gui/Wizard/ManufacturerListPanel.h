#pragma once

#include <string>

#include <wx/panel.h>

class wxCommandEvent;

namespace VantelGUIFramework::Advanced {
class PanelList;
}
namespace VantelGUIFramework::Basics {
class CheckBox;
}

namespace ImplantLibrary {

class LibraryWizardData;
class ManufacturerPanel;

// The order of the wizard's manufacturer lists: byte by byte after the C library's lower-casing, a
// prefix before the longer name.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// What the add and remove pages of the library wizard share: a title, a note, a "Select All" box and a
// list of manufacturer rows, one per name. The data is not owned. GUI thread.
class ManufacturerListPanel : public wxPanel {
public:
    ~ManufacturerListPanel() override;

    // The rows rebuilt from the data.
    virtual void UpdateList() = 0;
    // The checked rows into the data's selections.
    virtual void CollectSelection() = 0;
    // Every row's box, then "Select All", set to the value.
    void SelectAll(bool select);

    int GetRowCount() const;
    // Null out of range.
    ManufacturerPanel* GetRow(int index) const;
    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    VantelGUIFramework::Basics::CheckBox* GetSelectAllBox() const { return m_SelectAll; }

protected:
    ManufacturerListPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id, const wxPoint& position,
                          const wxSize& size, long style, const wxString& title, const wxString& note);
    // A new last row.
    void AddRow(const wxString& name, const wxString& details, bool fromWeb);
    void DeleteRows();

    LibraryWizardData* m_Data;

private:
    void OnSelectAll(wxCommandEvent& event);

    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_SelectAll = nullptr;
};

} // namespace ImplantLibrary
