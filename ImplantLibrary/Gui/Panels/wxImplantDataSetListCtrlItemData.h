#pragma once

#include "Catalogue/ImplantCatalogItem.h"
#include "Support/wxSortableListCtrlItemData.h"

namespace ImplantLibrary {

// A row of the implant library's lists that holds a whole catalogue item: three identity columns
// (manufacturer, brand, reference), left aligned, 100 pixels wide, sorted by the clicked column and
// then by the columns right of it, ignoring letter case. GUI thread.
class wxImplantDataSetListCtrlItemData : public wxSortableListCtrlItemData {
public:
    // A blank catalogue item.
    wxImplantDataSetListCtrlItemData() = default;
    explicit wxImplantDataSetListCtrlItemData(const ImplantCatalogItem& item) : m_Item(item) {}

    int GetColumnCount() const override { return 3; }
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override;
    wxString GetText(int column) const override;
    // 0 against a row of another kind.
    int Compare(const wxSortableListCtrlItemData& other, int column) const override;

    const ImplantCatalogItem& GetItem() const { return m_Item; }
    ImplantCatalogItem& GetItem() { return m_Item; }
    wxString GetManufacturer() const;
    wxString GetBrand() const;
    wxString GetReference() const;

    // -1, 0 or 1: the texts compared ignoring letter case, a text before the longer ones it begins.
    static int CompareNoCase(const wxString& first, const wxString& second);
    // -1, 0 or 1 for the numbers.
    static int CompareNumbers(double first, double second);
    // The texts of the columns from `column` to the third compared in turn, the first difference
    // deciding.
    static int CompareIdentity(const wxSortableListCtrlItemData& first, const wxSortableListCtrlItemData& second,
                               int column);

protected:
    // What rows with three measures after the identity columns share. The measure of a column (3 to
    // 5); none (-1) by default.
    virtual double Measure(int) const { return -1.0; }
    // A measure's cell: "%.2f mm", the mark of a missing measure for 0 or less.
    static wxString MeasureText(double measure, const wxString& missing);
    // Against a row of the same kind: the identity chains, the measures as numbers (a missing one
    // before every real one), any other column as this class compares it.
    int CompareMeasured(const wxImplantDataSetListCtrlItemData& other, int column) const;

private:
    ImplantCatalogItem m_Item;
};

} // namespace ImplantLibrary
