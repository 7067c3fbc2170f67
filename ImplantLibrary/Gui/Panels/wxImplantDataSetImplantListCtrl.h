#pragma once

#include "Catalogue/ImplantCatalogItem.h"
#include "Support/wxSortableListCtrl.h"

namespace ImplantLibrary {

class wxImplantDataSetListCtrlItemData;

// The list of catalogue items of the implant library's windows: one row per item, each holding a copy
// of its item, in report view with horizontal rules; a click on a header sorts by that column. GUI
// thread.
class wxImplantDataSetImplantListCtrl : public wxSortableListCtrl {
public:
    wxImplantDataSetImplantListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = 0);

    // The columns of the rows this list makes.
    virtual void CreateColumns();
    // A new row holding a copy of the item; a blank one, which only describes the columns, without.
    virtual wxImplantDataSetListCtrlItemData* CreateItemData(const ImplantCatalogItem* item);

    // Appends a row for the item; false when the row could not be made or inserted.
    bool AppendImplant(const ImplantCatalogItem& item);
    // The item of the row; null outside the rows.
    const ImplantCatalogItem* GetImplant(long row) const;
    // A row holding a personal (not a system) implant.
    bool IsUserImplant(long row) const;
    // Appends a row per item in the list's order, after the rows there are; the answer of the last
    // append (false for an empty list).
    bool SetImplants(const ImplantCatalogList& items);

protected:
    // The art provider's picture of the id (client "wxART_OTHER_C", its own size) appended to the
    // image list; nothing for a missing picture.
    void AddArtImage(const char* artId);
};

} // namespace ImplantLibrary
