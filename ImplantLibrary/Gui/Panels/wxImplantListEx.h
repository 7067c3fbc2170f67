#pragma once

#include "Panels/wxImplantDataSetImplantListCtrl.h"

namespace ImplantLibrary {

class ITabManager;

// The catalogue list of the implant library page: single selection, black with white text, a star in
// each row's first cell. A press on the star flips the implant's favourite flag, shows it at once and
// hands it to the dialog (which stores it), and leaves the selection alone; a press anywhere else
// selects as usual. GUI thread.
class wxImplantListEx : public wxImplantDataSetImplantListCtrl {
public:
    // The dialog is not owned and outlives the list.
    wxImplantListEx(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0);
    ~wxImplantListEx() override;

    wxImplantDataSetListCtrlItemData* CreateItemData(const ImplantCatalogItem* item) override;

    // Whether the row shows the favourite star.
    bool IsFavorite(long row) const;
    // The row's star and its item's flag, the dialog told; nothing for a row without an item.
    void SetFavorite(long row, bool favorite);

protected:
    virtual void OnLeftDown(wxMouseEvent& event);

private:
    ITabManager* m_TabManager;
};

} // namespace ImplantLibrary
