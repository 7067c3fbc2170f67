/*
 * Turns the favourite flag in the item's description into one of two neighbouring pictures, which
 * GetColumnImage gives to the first column and withholds from the others with -1.
 */
#include "Panels/wxImplantListItemEx.h"

namespace ImplantLibrary {

int wxImplantListItemEx::s_ImageBase = 0;

bool wxImplantListItemEx::GetColumnInfo(int column, wxString& heading, int& format, int& width) const {
    if (column < GetColumnCount())
        return wxImplantDataSetImplantListCtrlItemData::GetColumnInfo(column, heading, format, width);
    return true;
}

int wxImplantListItemEx::GetImage() const {
    return IsFavorite() ? s_ImageBase + 1 : s_ImageBase;
}

int wxImplantListItemEx::GetColumnImage(int column) const {
    return column == 0 ? GetImage() : -1;
}

} // namespace ImplantLibrary
