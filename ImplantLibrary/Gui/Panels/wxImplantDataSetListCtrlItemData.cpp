/*
 * Supplies the manufacturer, brand and reference columns of a catalogue row, and the comparison
 * and formatting helpers that rows with measures share. Compare checks the kind of the other row,
 * then sorts identity columns as a chain of texts. CompareMeasured adds columns 3 to 5, whose
 * numbers come from the overridable Measure.
 */
#include "Panels/wxImplantDataSetListCtrlItemData.h"

#include "Panels/MeasureText.h"

#include <wx/intl.h>

namespace ImplantLibrary {

bool wxImplantDataSetListCtrlItemData::GetColumnInfo(int column, wxString& heading, int& format, int& width) const {
    static const char* const headings[] = {"Manufacturer", "Brand", "Reference"};
    format = wxLIST_FORMAT_LEFT;
    if (column >= 0 && column < 3) {
        heading = wxGetTranslation(headings[column]);
        width = 100;
    } else {
        heading = wxEmptyString;
        width = -1;
    }
    return true;
}

wxString wxImplantDataSetListCtrlItemData::GetText(int column) const {
    switch (column) {
    case 0:
        return GetManufacturer();
    case 1:
        return GetBrand();
    case 2:
        return GetReference();
    default:
        return wxEmptyString;
    }
}

int wxImplantDataSetListCtrlItemData::Compare(const wxSortableListCtrlItemData& other, int column) const {
    if (dynamic_cast<const wxImplantDataSetListCtrlItemData*>(&other) == nullptr)
        return 0;
    // Only the identity columns are handled here; other columns fall back to the comparison of the
    // general list row.
    if (column >= 0 && column < 3)
        return CompareIdentity(*this, other, column);
    return wxSortableListCtrlItemData::Compare(other, column);
}

wxString wxImplantDataSetListCtrlItemData::GetManufacturer() const {
    return wxString::FromUTF8(m_Item.m_Description.m_ManufacturerName);
}

wxString wxImplantDataSetListCtrlItemData::GetBrand() const {
    return wxString::FromUTF8(m_Item.m_Description.m_BrandName);
}

wxString wxImplantDataSetListCtrlItemData::GetReference() const {
    return wxString::FromUTF8(m_Item.m_Description.m_ModelName);
}

// Reduces the result to -1, 0 or 1, whatever size of number CmpNoCase returns.
int wxImplantDataSetListCtrlItemData::CompareNoCase(const wxString& first, const wxString& second) {
    const int order = first.CmpNoCase(second);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int wxImplantDataSetListCtrlItemData::CompareNumbers(double first, double second) {
    return first > second ? 1 : first < second ? -1 : 0;
}

int wxImplantDataSetListCtrlItemData::CompareIdentity(const wxSortableListCtrlItemData& first,
                                                      const wxSortableListCtrlItemData& second, int column) {
    int order = 0;
    // Ties are broken by the columns to the right, never by those to the left. Sorting by brand
    // (1) compares the references (2) when the brands match, and leaves the manufacturer out.
    for (int i = column; i < 3 && order == 0; ++i)
        order = CompareNoCase(first.GetText(i), second.GetText(i));
    return order;
}

wxString wxImplantDataSetListCtrlItemData::MeasureText(double measure, const wxString& missing) {
    // A measure of 0 or less counts as absent: 3.5 becomes "3.50 mm", 0 gives the caller's
    // placeholder.
    return measure > 0.0 ? FixedText(measure, 2) + " mm" : missing;
}

int wxImplantDataSetListCtrlItemData::CompareMeasured(const wxImplantDataSetListCtrlItemData& other, int column) const {
    // Compares the numbers and not the texts, since as text "10.00 mm" would sort before "9.00
    // mm".
    if (column >= 3 && column < 6)
        return CompareNumbers(Measure(column), other.Measure(column));
    return wxImplantDataSetListCtrlItemData::Compare(other, column);
}

} // namespace ImplantLibrary
