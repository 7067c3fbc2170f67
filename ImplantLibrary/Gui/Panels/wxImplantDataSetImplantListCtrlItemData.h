#pragma once

#include "Panels/wxImplantDataSetListCtrlItemData.h"

namespace ImplantLibrary {

// A row of the implant library's catalogue list: the identity columns (200 pixels each) and the
// catalogue length, diameter and apical diameter ("%.2f mm", right aligned, 100 pixels; "--" or "(--"
// without a measure), sorted by the identity chains or the measures as numbers. GUI thread.
class wxImplantDataSetImplantListCtrlItemData : public wxImplantDataSetListCtrlItemData {
public:
    wxImplantDataSetImplantListCtrlItemData() = default;
    explicit wxImplantDataSetImplantListCtrlItemData(const ImplantCatalogItem& item)
        : wxImplantDataSetListCtrlItemData(item) {}

    int GetColumnCount() const override { return 6; }
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override;
    wxString GetText(int column) const override;
    // 0 against a row of another kind.
    int Compare(const wxSortableListCtrlItemData& other, int column) const override;

protected:
    double Measure(int column) const override;
};

} // namespace ImplantLibrary
