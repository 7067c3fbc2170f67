/*
 * Supplies an update-list row with headings, cell texts, picture and sort order: three inherited
 * identity columns followed by three lengths. Measure picks the length for a column and GetText
 * formats what it returns, while Compare leaves the ordering to the base class once the other row
 * proves to be of the same kind.
 */
#include "Panels/wxImplantDataSetUpdateListCtrlItemData.h"

#include <wx/intl.h>

namespace ImplantLibrary {

int wxImplantDataSetUpdateListCtrlItemData::s_ImageBase = 0;

bool wxImplantDataSetUpdateListCtrlItemData::GetColumnInfo(int column, wxString& heading, int& format,
                                                           int& width) const {
    static const char* const headings[] = {"Manufacturer", "Brand",       "Reference",
                                           "Head Length",  "Body Length", "Catalog Length"};
    // Still true outside 0 to 5, with the three outputs untouched, so the caller must have set
    // them beforehand.
    if (column < 0 || column >= 6)
        return true;
    heading = wxGetTranslation(headings[column]);
    format = column >= 3 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT;
    width = 100;
    return true;
}

double wxImplantDataSetUpdateListCtrlItemData::Measure(int column) const {
    const auto& description = GetItem().m_Description;
    // Whatever is not 3 or 4 reads the catalogue length; GetText lets only 3 to 5 through.
    return column == 3 ? description.m_HeadLength : column == 4 ? description.m_SecondCatalogueLength : description.m_CatalogueLength;
}

wxString wxImplantDataSetUpdateListCtrlItemData::GetText(int column) const {
    if (column < 3)
        return wxImplantDataSetListCtrlItemData::GetText(column);
    if (column >= 6)
        return wxEmptyString;
    return MeasureText(Measure(column), column == 5 ? "--" : "(--");
}

int wxImplantDataSetUpdateListCtrlItemData::GetImage() const {
    return m_Checked ? s_ImageBase + 1 : s_ImageBase;
}

int wxImplantDataSetUpdateListCtrlItemData::Compare(const wxSortableListCtrlItemData& other, int column) const {
    const auto* row = dynamic_cast<const wxImplantDataSetUpdateListCtrlItemData*>(&other);
    return row != nullptr ? CompareMeasured(*row, column) : 0;
}

} // namespace ImplantLibrary
