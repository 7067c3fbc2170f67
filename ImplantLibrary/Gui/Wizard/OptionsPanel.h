#pragma once

#include <array>

#include <wx/panel.h>

class wxStaticText;

namespace VantelGUIFramework::Basics {
class RadioButton;
}

namespace ImplantLibrary {

class LibraryWizardData;

// The library wizard's first page: four exclusive options (add and remove manufacturers, import and
// export the personal library), each with its description, enabled as the library allows. The data is
// not owned. GUI thread.
class OptionsPanel : public wxPanel {
public:
    enum Option { None = 0, Add = 1, Remove = 2, Import = 3, Export = 4 };

    OptionsPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL);

    void EnableAdd(bool enable) { EnableOption(Add, enable); }
    void EnableRemove(bool enable) { EnableOption(Remove, enable); }
    void EnableImport(bool enable) { EnableOption(Import, enable); }
    void EnableExport(bool enable) { EnableOption(Export, enable); }
    bool HasSelection() const { return GetSelectedOption() != None; }
    // The first checked option in the order add, remove, import, export; None when none is.
    int GetSelectedOption() const;
    // Checks add, import or export; any other kind changes nothing (remove is never preselected).
    void SelectOption(int option);
    // Refreshes the data, then enables the options the library allows and preselects one: add when
    // there is something to add, else import, both only with write access; export when nothing else
    // can be done. Enabling or disabling never unchecks an option. While the library cannot be read,
    // the page says so under the options; while adding is greyed for want of the update server's list,
    // what the server failed with shows under the add option.
    void UpdateOptions();

    VantelGUIFramework::Basics::RadioButton* GetRadio(int option) const;
    // Why the options are greyed, shown while the library cannot be read.
    wxStaticText* GetProblem() const { return m_Problem; }
    // Why adding is greyed, shown while the update server's list did not come.
    wxStaticText* GetServerProblem() const { return m_ServerProblem; }

private:
    void EnableOption(int option, bool enable);

    std::array<VantelGUIFramework::Basics::RadioButton*, 4> m_Radios{};
    std::array<wxStaticText*, 4> m_Descriptions{};
    wxStaticText* m_Problem = nullptr;
    wxStaticText* m_ServerProblem = nullptr;
    LibraryWizardData* m_Data;
};

} // namespace ImplantLibrary
