#pragma once

#include "Tools/Rows/ListItem.h"

#include <string>

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace Velo {

// The row of a region of the virtual scalpel: its name, renamed in place (double click or F2) in the
// library, which answers with the region notice that renames the row; an empty name is refused and
// the library's name comes back. Its edit button opens the scalpel on the region (41), tells the
// library's name when the row's differs (75) and puts the views back into editing (34).
class ScalpelItem : public ListItem {
public:
    ScalpelItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL, const wxString& name = "ScalpelItem");

    // The region's name (the window's own name stays the toolkit's SetName and GetName).
    using ListItem::SetName;
    void SetName(const std::string& name);
    std::string GetRegionName() const;

    VantelGUIFramework::Basics::StaticText* GetNameText() const { return m_NameText; }
    VantelGUIFramework::Basics::Button* GetEditButton() const { return m_Edit; }

protected:
    bool CreateControls() override;
    virtual void OnNameEdited(wxCommandEvent& event);
    virtual void OnEdit(wxCommandEvent& event);

private:
    VantelGUIFramework::Basics::StaticText* m_NameText = nullptr;
    VantelGUIFramework::Basics::Button* m_Edit = nullptr;
};

} // namespace Velo
