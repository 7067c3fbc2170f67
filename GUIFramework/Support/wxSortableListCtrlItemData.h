#pragma once

#include <wx/listbase.h>
#include <wx/string.h>

// What a row of the sortable list is: it supplies the column headings, the cell texts, the images and
// the comparison by which the list sorts. Rows are owned by their list. GUI thread only.
class wxSortableListCtrlItemData {
public:
    virtual ~wxSortableListCtrlItemData() = default;

    virtual int GetColumnCount() const = 0;
    // By default: an empty heading, left aligned, sized automatically; true.
    virtual bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const;
    // By default empty.
    virtual wxString GetText(int column) const;
    // The data column shown in a display column; by default the same.
    virtual int MapColumn(int displayColumn) const;
    // Image indices of the list's image list; by default none (-1).
    virtual int GetImage() const;
    virtual int GetColumnImage(int column) const;
    // The row's look; by default none.
    virtual wxItemAttr* GetAttr(long row) const;
    // -1, 0 or 1: by default the case-sensitive comparison of the two rows' texts in the column.
    virtual int Compare(const wxSortableListCtrlItemData& other, int column) const;
};
