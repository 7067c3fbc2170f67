#pragma once

#include "Browser/BrowserRecords.h"

#include <wx/panel.h>

class wxSizer;

namespace VantelGUIFramework::Advanced {
class PanelList;
}

namespace Glimmer {

// The page that lists the volume records, one row (VolumesItem) each, under the title "Select a
// Volume". The page selects nothing itself: the list reports the user's selection to the frame. GUI
// thread.
class VolumePanel : public wxPanel {
public:
    explicit VolumePanel(wxWindow* parent);

    // Appends one row per record, in order.
    void SetVolumes(VolumeRecords volumes);
    // The first selected row, -1 when none.
    int GetSelection() const;

    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }

private:
    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
};

// What a list page shows first: its title in white and, below it, the list that takes the rest of the
// page, white on black. The list.
VantelGUIFramework::Advanced::PanelList* AddTitledList(wxWindow* page, wxSizer* sizer, int titleId,
                                                       const wxString& title, int listId);

} // namespace Glimmer
