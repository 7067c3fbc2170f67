/*
 * Gives neutral answers for a row, so that a derived class overrides just what it shows; the
 * default comparison goes through the virtual GetText and so follows its texts.
 */
#include "Support/wxSortableListCtrlItemData.h"

bool wxSortableListCtrlItemData::GetColumnInfo(int, wxString& heading, int& format, int& width) const {
    heading = wxEmptyString;
    format = wxLIST_FORMAT_LEFT;
    width = wxLIST_AUTOSIZE;
    return true;
}

wxString wxSortableListCtrlItemData::GetText(int) const {
    return wxEmptyString;
}

int wxSortableListCtrlItemData::MapColumn(int displayColumn) const {
    return displayColumn;
}

int wxSortableListCtrlItemData::GetImage() const {
    return -1;
}

int wxSortableListCtrlItemData::GetColumnImage(int) const {
    return -1;
}

wxItemAttr* wxSortableListCtrlItemData::GetAttr(long) const {
    return nullptr;
}

int wxSortableListCtrlItemData::Compare(const wxSortableListCtrlItemData& other, int column) const {
    // Text order puts "10" before "9", so numeric columns need their own Compare.
    const int order = GetText(column).Cmp(other.GetText(column));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
