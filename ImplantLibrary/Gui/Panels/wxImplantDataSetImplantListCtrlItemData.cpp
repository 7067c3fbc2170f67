/*
 * Extends the three identity columns with three measures, taking the texts of columns 0 to 2 from
 * the base class. Display and sorting both go through Measure, so they use the same number.
 */
#include "Panels/wxImplantDataSetImplantListCtrlItemData.h"

#include <wx/intl.h>

namespace ImplantLibrary {

bool wxImplantDataSetImplantListCtrlItemData::GetColumnInfo(int column, wxString& heading, int& format,
                                                            int& width) const {
    static const char* const headings[] = {"Manufacturer",   "Brand",    "Reference",
                                           "Catalog Length", "Diameter", "Apical Diameter"};
    // A column outside 0 to 5 still succeeds, with an empty heading and width -1.
    if (column < 0 || column >= 6) {
        heading = wxEmptyString;
        format = wxLIST_FORMAT_LEFT;
        width = -1;
        return true;
    }
    heading = wxGetTranslation(headings[column]);
    format = column >= 3 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT;
    width = column >= 3 ? 100 : 200;
    return true;
}

// Any column but 3 and 4 yields the lower diameter, so callers keep to 3 to 5.
double wxImplantDataSetImplantListCtrlItemData::Measure(int column) const {
    const auto& description = GetItem().m_Description;
    return column == 3   ? description.m_CatalogueLength
           : column == 4 ? description.m_UpperDiameter
                         : description.m_LowerDiameter;
}

wxString wxImplantDataSetImplantListCtrlItemData::GetText(int column) const {
    // Negative columns also go to the base class, which answers them with an empty text.
    if (column < 3)
        return wxImplantDataSetListCtrlItemData::GetText(column);
    if (column >= 6)
        return wxEmptyString;
    return MeasureText(Measure(column), column == 3 ? "--" : "(--");
}

int wxImplantDataSetImplantListCtrlItemData::Compare(const wxSortableListCtrlItemData& other, int column) const {
    const auto* row = dynamic_cast<const wxImplantDataSetImplantListCtrlItemData*>(&other);
    return row != nullptr ? CompareMeasured(*row, column) : 0;
}

} // namespace ImplantLibrary
