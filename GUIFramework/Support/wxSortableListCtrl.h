#pragma once

#include "Support/wxSortableListCtrlItemData.h"

#include <memory>
#include <vector>

#include <wx/imaglist.h>
#include <wx/listctrl.h>

// A report-mode list whose rows are item data objects (wxSortableListCtrlItemData): the item data
// supply the headings, cells, images and comparison, and a click on a column header sorts by that
// column, ascending first, then the other way round at each further click, with the sort indicator in
// the header. In the ordinary mode the toolkit's rows carry the item data; in the virtual mode
// (wxLC_VIRTUAL) the list keeps the item data in an array, in display order, and answers the cells
// itself. The list owns every row's item data. Rows without item data (put in by other means) sort
// before all others ascending and after them descending. New rows are appended, not sorted in. The
// small image list holds the two sort arrows (0 up, 1 down) before the rows' images. GUI thread only.
class wxSortableListCtrl : public wxListView {
public:
    wxSortableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);
    ~wxSortableListCtrl() override;

    // The prototype's columns: appended when the list has none yet, else only their headings renamed.
    // The list's column count.
    int SetupColumns(const wxSortableListCtrlItemData* prototype);
    // Appends the row and takes its item data (false, with nothing taken, for null or a failed insert);
    // its index into `row` when given.
    bool AddItem(wxSortableListCtrlItemData* itemData, long* row = nullptr);
    // Writes the item data's image and texts into the row (the virtual mode repaints it).
    bool UpdateRow(long row, const wxSortableListCtrlItemData* itemData);
    bool RefreshRow(long row);
    // Null outside the rows and for a row without item data.
    wxSortableListCtrlItemData* GetRowData(long row) const;
    long FindRow(const wxSortableListCtrlItemData* itemData) const;
    // Deletes the row and its item data (false for a row without). Where rows remain, the row now at
    // that index, or the last one, is selected and shown.
    bool DeleteRow(long row);
    void DeleteAllRows();

    int GetImageCount() const;
    // A row image after the two arrows; -1 for an invalid bitmap.
    int AddImage(const wxBitmap& bitmap, const wxColour& maskColour);

    // The header click: the current sort column turns round, another one sorts ascending. -1 stands
    // for the current sort column; other columns outside the list are ignored.
    void SortByColumn(int column);
    // A column outside the list keeps the sort column (0 when there was none); a direction's sign
    // counts, 0 keeps the direction.
    void SetSort(int column, int direction);
    // Removes the indicator; then, for a column of the list and a direction of 1 or -1, shows it there
    // and sorts the rows.
    void Sort(int column, int direction);
    int GetSortColumn() const { return m_SortColumn; }
    int GetSortDirection() const { return m_SortDirection; }

    // The order of two rows' item data for a sort on a column in a direction (-1, 0 or 1).
    static int CompareRows(const wxSortableListCtrlItemData* first, const wxSortableListCtrlItemData* second,
                           int column, int direction);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    int OnGetItemColumnImage(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    void OnColumnClick(wxListEvent& event);
    void RefreshVisibleRows();

    int m_SortDirection = 1;
    int m_SortColumn = -1;
    std::unique_ptr<wxImageList> m_Images;
    std::vector<std::unique_ptr<wxSortableListCtrlItemData>> m_VirtualRows;
    bool m_Sorting = false;
};
