#pragma once

#include "Panels/wxImplantDataSetListCtrlItemData.h"

namespace ImplantLibrary {

// A row of the implant database update list: the identity columns, the head, body and catalogue
// lengths ("%.2f mm", right aligned; "(--" or "--" without a length) and a check mark, the row's image
// (the unchecked picture at the image base of the list's image list, the checked one after it). GUI
// thread.
class wxImplantDataSetUpdateListCtrlItemData : public wxImplantDataSetListCtrlItemData {
public:
    wxImplantDataSetUpdateListCtrlItemData() = default;
    explicit wxImplantDataSetUpdateListCtrlItemData(const ImplantCatalogItem& item)
        : wxImplantDataSetListCtrlItemData(item) {}

    int GetColumnCount() const override { return 6; }
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override;
    wxString GetText(int column) const override;
    int GetImage() const override;
    // Lengths compared as numbers (a missing length before every real one); 0 against another kind
    // of row.
    int Compare(const wxSortableListCtrlItemData& other, int column) const override;

    void SetChecked(bool checked) { m_Checked = checked; }
    bool IsChecked() const { return m_Checked; }
    // Where the owning list put the unchecked picture.
    static void SetImageBase(int base) { s_ImageBase = base; }
    static int GetImageBase() { return s_ImageBase; }

protected:
    // The head, body and catalogue lengths.
    double Measure(int column) const override;

private:
    bool m_Checked = false;
    static int s_ImageBase;
};

} // namespace ImplantLibrary
