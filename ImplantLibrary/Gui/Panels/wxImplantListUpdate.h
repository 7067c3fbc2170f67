#pragma once

#include "Panels/wxImplantDataSetImplantListCtrl.h"

namespace ImplantLibrary {

// The catalogue list with a check box in each row (the implant database update list): a left click on
// a row, without Control or Shift, flips its check box and leaves the selection alone; right clicks do
// nothing. Black, with white text. GUI thread.
class wxImplantListUpdate : public wxImplantDataSetImplantListCtrl {
public:
    wxImplantListUpdate(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0);
    ~wxImplantListUpdate() override;

    wxImplantDataSetListCtrlItemData* CreateItemData(const ImplantCatalogItem* item) override;

    // False for a row without a check box.
    bool IsChecked(long row) const;
    void ToggleChecked(long row);
    void SetChecked(long row, bool checked);
    int GetCheckedCount() const;
    void SetAllChecked(bool checked);
    void CheckAll() { SetAllChecked(true); }
    void UncheckAll() { SetAllChecked(false); }

protected:
    virtual void OnRightDown(wxMouseEvent& event);
    virtual void OnLeftDown(wxMouseEvent& event);
};

} // namespace ImplantLibrary
