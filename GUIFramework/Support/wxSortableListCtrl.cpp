/*
 * Shows item data objects as the rows of a report list and sorts them by a column. A header click
 * goes through SortByColumn, which settles column and direction, to Sort, which moves the
 * indicator and orders the rows with CompareRows. The two storage modes part inside the methods:
 * ordinary rows carry a raw pointer in the control, virtual rows sit in a vector that the
 * OnGetItem callbacks read through GetRowData. Whoever changes the rows must keep the control's
 * count and the vector in step, and must free ordinary item data by hand.
 */
#include "Support/wxSortableListCtrl.h"

#include <algorithm>

#include <wx/image.h>

namespace {

const wxColour ArrowColour(172, 168, 153);
const wxColour ArrowMask(255, 0, 255);

// A solid triangle five rows high, 1 to 9 pixels wide, centred on column 8 of a 16 x 16 picture, on
// the mask colour: pointing up (rows 5 to 9) or down (rows 6 to 10).
wxBitmap SortArrow(bool up) {
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), ArrowMask.Red(), ArrowMask.Green(), ArrowMask.Blue());
    // Step 0 is the tip and step 4 the base. Pointing up, the tip is row 5, column 8, and the base
    // is row 9, columns 4 to 12; pointing down, the tip is row 10 and the base row 6.
    for (int step = 0; step < 5; ++step) {
        const int y = up ? 5 + step : 10 - step;
        for (int x = 8 - step; x <= 8 + step; ++x)
            image.SetRGB(x, y, ArrowColour.Red(), ArrowColour.Green(), ArrowColour.Blue());
    }
    return wxBitmap(image);
}

// Carries both sort settings through the single integer that the native sort callback receives.
struct SortOrder {
    int column;
    int direction;
};

int wxCALLBACK CompareNativeRows(wxIntPtr first, wxIntPtr second, wxIntPtr order) {
    const auto* sort = reinterpret_cast<const SortOrder*>(order);
    return wxSortableListCtrl::CompareRows(reinterpret_cast<const wxSortableListCtrlItemData*>(first),
                                           reinterpret_cast<const wxSortableListCtrlItemData*>(second),
                                           sort->column, sort->direction);
}

} // namespace

// The other view modes are stripped because they exclude report mode; further flags such as
// wxLC_VIRTUAL go through unchanged.
wxSortableListCtrl::wxSortableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                       const wxSize& size, long style)
    : wxListView(parent, id, position, size,
                 (style & ~(wxLC_ICON | wxLC_SMALL_ICON | wxLC_LIST)) | wxLC_REPORT, wxDefaultValidator,
                 "listCtrl") {
    m_SortColumn = -1;
    m_SortDirection = 1;
    m_Images = std::make_unique<wxImageList>(16, 16, true, 1);
    // The order of these two calls fixes the arrows' indices, 0 for up and 1 for down, and row
    // images follow from 2.
    m_Images->Add(SortArrow(true), ArrowMask);
    m_Images->Add(SortArrow(false), ArrowMask);
    // SetImageList leaves ownership with m_Images, whereas AssignImageList would hand it to the
    // control and lead to a double delete.
    SetImageList(m_Images.get(), wxIMAGE_LIST_SMALL);
    Bind(wxEVT_LIST_COL_CLICK, &wxSortableListCtrl::OnColumnClick, this, GetId());
}

wxSortableListCtrl::~wxSortableListCtrl() {
    Unbind(wxEVT_LIST_COL_CLICK, &wxSortableListCtrl::OnColumnClick, this, GetId());
    // The base class knows nothing of the item data behind ordinary rows, so they are freed while
    // the control can still list them.
    DeleteAllRows();
    // The control only refers to the image list; it goes after the control has let it go.
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    m_Images.reset();
}

int wxSortableListCtrl::SetupColumns(const wxSortableListCtrlItemData* prototype) {
    if (prototype == nullptr)
        return GetColumnCount();
    // Decided once: a later call renames the columns of the first.
    const bool append = GetColumnCount() == 0;
    for (int i = 0; i < prototype->GetColumnCount(); ++i) {
        wxString heading;
        int format = wxLIST_FORMAT_LEFT;
        int width = wxLIST_AUTOSIZE;
        if (!prototype->GetColumnInfo(prototype->MapColumn(i), heading, format, width))
            continue;
        if (append) {
            const long column = AppendColumn(heading, static_cast<wxListColumnFormat>(format), width);
            // A width given for the rows must still leave room for the whole heading: the header
            // cuts what does not fit.
            if (width >= 0 && column >= 0) {
                // The column is first sized to its heading and then only widened. If the heading
                // needs 70 pixels, a width of 40 leaves 70 and a width of 120 gives 120.
                SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
                if (GetColumnWidth(column) < width)
                    SetColumnWidth(column, width);
            }
        } else if (i < GetColumnCount()) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            column.SetText(heading);
            SetColumn(i, column);
        }
    }
    return GetColumnCount();
}

// From a successful call on, the list deletes the item data, so the same object must not be added
// twice. After false it still belongs to the caller.
bool wxSortableListCtrl::AddItem(wxSortableListCtrlItemData* itemData, long* row) {
    if (itemData == nullptr)
        return false;
    if (IsVirtual()) {
        m_VirtualRows.emplace_back(itemData);
        const long index = static_cast<long>(m_VirtualRows.size()) - 1;
        // The control must know the new count before the row can be repainted.
        SetItemCount(static_cast<long>(m_VirtualRows.size()));
        if (row != nullptr)
            *row = index;
        RefreshItem(index);
        return true;
    }
    const long index = InsertItem(GetItemCount(), wxEmptyString);
    if (index < 0)
        return false;
    SetItemPtrData(index, reinterpret_cast<wxUIntPtr>(itemData));
    if (row != nullptr)
        *row = index;
    UpdateRow(index, itemData);
    return true;
}

bool wxSortableListCtrl::UpdateRow(long row, const wxSortableListCtrlItemData* itemData) {
    // The virtual mode ignores the item data passed in: the repaint fetches the cells from the
    // object stored for that row.
    if (IsVirtual()) {
        if (row >= 0 && row < GetItemCount())
            RefreshItem(row);
        return true;
    }
    if (itemData == nullptr || row < 0 || row >= GetItemCount())
        return false;
    SetItemImage(row, itemData->GetImage());
    // Only into columns the list has.
    const int columns = std::min(itemData->GetColumnCount(), GetColumnCount());
    for (int i = 0; i < columns; ++i)
        SetItem(row, i, itemData->GetText(itemData->MapColumn(i)));
    return true;
}

bool wxSortableListCtrl::RefreshRow(long row) {
    if (IsVirtual()) {
        if (row >= 0 && row < GetItemCount())
            RefreshItem(row);
        return true;
    }
    return UpdateRow(row, GetRowData(row));
}

wxSortableListCtrlItemData* wxSortableListCtrl::GetRowData(long row) const {
    if (IsVirtual())
        return row >= 0 && row < static_cast<long>(m_VirtualRows.size()) ? m_VirtualRows[row].get() : nullptr;
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<wxSortableListCtrlItemData*>(GetItemData(row));
}

long wxSortableListCtrl::FindRow(const wxSortableListCtrlItemData* itemData) const {
    // Rows without item data hold a null pointer, so a search for null would otherwise find one of
    // them.
    if (itemData == nullptr)
        return -1;
    if (IsVirtual()) {
        for (size_t i = 0; i < m_VirtualRows.size(); ++i)
            if (m_VirtualRows[i].get() == itemData)
                return static_cast<long>(i);
        return -1;
    }
    for (long i = 0; i < GetItemCount(); ++i)
        if (GetItemData(i) == reinterpret_cast<wxUIntPtr>(itemData))
            return i;
    return -1;
}

bool wxSortableListCtrl::DeleteRow(long row) {
    wxSortableListCtrlItemData* itemData = GetRowData(row);
    if (itemData == nullptr)
        return false;
    if (IsVirtual()) {
        // Erasing the entry destroys the item data, so the local pointer must not be used after
        // this.
        m_VirtualRows.erase(m_VirtualRows.begin() + row);
        SetItemCount(static_cast<long>(m_VirtualRows.size()));
        RefreshVisibleRows();
    } else {
        // The row goes first, so that the control never holds a pointer to freed item data.
        DeleteItem(row);
        delete itemData;
    }
    const long count = GetItemCount();
    if (count > 0) {
        // With three rows, deleting row 0 selects the new row 0, and deleting row 2 selects row 1.
        const long next = std::min(row, count - 1);
        Select(next);
        EnsureVisible(next);
    }
    return true;
}

void wxSortableListCtrl::DeleteAllRows() {
    if (IsVirtual()) {
        m_VirtualRows.clear();
        SetItemCount(0);
        DeleteAllItems();
        return;
    }
    // The pointers are collected first because they can no longer be reached once the rows are
    // gone. Null entries do no harm to delete.
    std::vector<wxSortableListCtrlItemData*> owned;
    for (long i = 0; i < GetItemCount(); ++i)
        owned.push_back(GetRowData(i));
    DeleteAllItems();
    for (wxSortableListCtrlItemData* itemData : owned)
        delete itemData;
}

int wxSortableListCtrl::GetImageCount() const {
    return m_Images != nullptr ? m_Images->GetImageCount() : 0;
}

int wxSortableListCtrl::AddImage(const wxBitmap& bitmap, const wxColour& maskColour) {
    if (m_Images == nullptr || !bitmap.IsOk())
        return -1;
    return m_Images->Add(bitmap, maskColour);
}

void wxSortableListCtrl::SortByColumn(int column) {
    if (column == -1)
        column = m_SortColumn;
    if (column < 0 || column >= GetColumnCount())
        return;
    if (column == m_SortColumn) {
        // Three clicks on column 2 give 1, -1, 1; a click on column 3 then starts at 1 again.
        m_SortDirection = m_SortDirection == 0 ? 1 : -m_SortDirection;
    } else {
        m_SortColumn = column;
        m_SortDirection = 1;
    }
    Sort(m_SortColumn, m_SortDirection);
}

// Unlike SortByColumn, this sets the direction instead of turning it round, so repeating a call
// with a nonzero direction keeps the order. In a list of four columns with no sort column yet,
// SetSort(7, -3) sorts column 0 descending.
void wxSortableListCtrl::SetSort(int column, int direction) {
    if (column >= 0 && column < GetColumnCount())
        m_SortColumn = column;
    else if (m_SortColumn == -1)
        m_SortColumn = 0;
    if (direction != 0)
        m_SortDirection = direction > 0 ? 1 : -1;
    else if (m_SortDirection == 0)
        m_SortDirection = 1;
    Sort(m_SortColumn, m_SortDirection);
}

void wxSortableListCtrl::Sort(int column, int direction) {
    // The old indicator goes before the arguments are checked, so an invalid column or direction
    // leaves the header without one and the rows as they were.
    RemoveSortIndicator();
    if (column < 0 || column >= GetColumnCount() || (direction != 1 && direction != -1))
        return;
    ShowSortIndicator(column, direction == 1);
    // A sort asked for by a comparison of the running one is not started.
    if (m_Sorting)
        return;
    m_Sorting = true;
    if (!IsVirtual()) {
        // The control gets the address of this local, which is enough because SortItems returns
        // only when the sort is done.
        SortOrder order{column, direction};
        SortItems(CompareNativeRows, reinterpret_cast<wxIntPtr>(&order));
    } else if (!m_VirtualRows.empty()) {
        // Stable: rows that compare equal keep their order, and a comparison that is no strict order
        // cannot take the sort outside the array.
        std::stable_sort(m_VirtualRows.begin(), m_VirtualRows.end(),
                         [column, direction](const std::unique_ptr<wxSortableListCtrlItemData>& first,
                                             const std::unique_ptr<wxSortableListCtrlItemData>& second) {
                             return CompareRows(first.get(), second.get(), column, direction) < 0;
                         });
        RefreshVisibleRows();
    }
    m_Sorting = false;
}

// The column is a display column, mapped here to a data column before Compare sees it. Reversing
// the sign afterwards turns the placing of null rows round as well.
int wxSortableListCtrl::CompareRows(const wxSortableListCtrlItemData* first,
                                    const wxSortableListCtrlItemData* second, int column, int direction) {
    int order = 0;
    if (first == nullptr && second == nullptr)
        order = 0;
    else if (first == nullptr)
        order = -1;
    else if (second == nullptr)
        order = 1;
    else
        order = first->Compare(*second, second->MapColumn(column));
    return direction < 0 ? -order : order;
}

void wxSortableListCtrl::RefreshVisibleRows() {
    const long count = GetItemCount();
    if (count <= 0)
        return;
    const long top = std::max(0L, GetTopItem());
    // The range goes one row past the full page to take in a row cut off at the bottom edge. With
    // top 10, 20 rows a page and 25 rows, it ends at 24.
    const long last = std::min(top + GetCountPerPage(), count - 1);
    if (top <= last)
        RefreshItems(top, last);
}

// In virtual mode the control calls this and the callbacks below whenever it paints, so they
// should stay cheap.
wxString wxSortableListCtrl::OnGetItemText(long item, long column) const {
    const wxSortableListCtrlItemData* itemData = GetRowData(item);
    return itemData != nullptr ? itemData->GetText(itemData->MapColumn(static_cast<int>(column)))
                               : wxString();
}

int wxSortableListCtrl::OnGetItemImage(long item) const {
    const wxSortableListCtrlItemData* itemData = GetRowData(item);
    return itemData != nullptr ? itemData->GetImage() : -1;
}

int wxSortableListCtrl::OnGetItemColumnImage(long item, long column) const {
    const wxSortableListCtrlItemData* itemData = GetRowData(item);
    return itemData != nullptr ? itemData->GetColumnImage(itemData->MapColumn(static_cast<int>(column))) : -1;
}

wxItemAttr* wxSortableListCtrl::OnGetItemAttr(long item) const {
    const wxSortableListCtrlItemData* itemData = GetRowData(item);
    return itemData != nullptr ? itemData->GetAttr(item) : nullptr;
}

void wxSortableListCtrl::OnColumnClick(wxListEvent& event) {
    SortByColumn(event.GetColumn());
    // Passing the event on lets other handlers see the click, after the rows are sorted.
    event.Skip();
}
