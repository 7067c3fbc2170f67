#pragma once

#include <string>

#include "Windows/PanelListItem.h"

class wxStaticText;

namespace VantelGUIFramework::Basics {
class CheckBox;
}

namespace ImplantLibrary {

// One row of the library wizard's manufacturer lists: a check box labelled with the manufacturer's
// name, checked at construction, and a details text at the right (the download size). Clicks on either
// act on the row. GUI thread.
class ManufacturerPanel : public VantelGUIFramework::Advanced::PanelListItem {
public:
    ManufacturerPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void SetManufacturerName(const wxString& name);
    // UTF-8.
    std::string GetManufacturerName() const;
    void SetDetails(const wxString& details);
    wxString GetDetails() const;
    void SetChecked(bool checked);
    bool IsChecked() const;
    // Where the library comes from does not change the row.
    void SetFromWeb(bool) {}

    VantelGUIFramework::Basics::CheckBox* GetCheckBox() const { return m_CheckBox; }

private:
    VantelGUIFramework::Basics::CheckBox* m_CheckBox = nullptr;
    wxStaticText* m_Details = nullptr;
};

} // namespace ImplantLibrary
