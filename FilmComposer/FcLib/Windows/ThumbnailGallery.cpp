/*
 * Lays out tiles in a grid or a vertical box and turns left clicks on them into a selection
 * reported to listeners. A resize runs ArrangeItems, which takes a column count from
 * ChooseColumns, and ApplyLayout gives it to the grid. AddItem connects each tile's keys and left
 * button to this window; the key events keep the held flags by which LeftClickUP picks a single,
 * range or toggled selection. A double click arrives between two releases: the first release saves
 * the selection, and the pending flag makes the second one restore it.
 */
#include "FcLib/Windows/ThumbnailGallery.h"

#include <algorithm>
#include <cmath>

#include "FcLib/Windows/FCEvents.h"
#include "FcLib/Windows/IThumbnailListener.h"
#include "FcLib/Windows/ThumbnailItemWnd.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

// The smallest side of a tile, and the unit by which ChooseColumns counts how many columns and
// rows can fit.
constexpr int ItemSide = 100;
constexpr int Gap = 5;
// The width kept for the vertical scroll bar.
constexpr int BarWidth = 9;
const char* const LogSource = "FilmComposer/FcLib/ThumbnailGallery";

void LogAction(const char* format, int number) {
    TraceLog::Formatter(LogSource, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(format,
                                                                                               number);
}

} // namespace

ThumbnailGallery::ThumbnailGallery(wxWindow* parent, bool listMode, wxWindowID id, const wxPoint&,
                                   const wxSize&, long, const wxString&)
    : ScrolledWin(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ScrolledWin") {
    SetScrollRate(5, 5);
    // The film composer's refresh and item-selection notices stop here, unused.
    Bind(wxEVT_FC_REFRESH, [](wxEventRefresh&) {});
    Bind(wxEVT_FC_ITEM_SELECTION, [](wxItemSelectionEvent&) {});
    // Set to the opposite mode first, since SetListMode returns at once when the mode is unchanged
    // and the panel would be left without a sizer.
    m_ListMode = !listMode;
    SetListMode(listMode);
}

ThumbnailGallery::~ThumbnailGallery() {
    // Deleting a child window takes it out of its parent's child list, so the base destructor does
    // not delete the tiles a second time.
    for (ThumbnailItemWnd* item : m_State.items)
        delete item;
    m_State.items.clear();
    m_State.listeners.clear();
}

ThumbnailItemWnd* ThumbnailGallery::GetItem(int position) const {
    if (position < 0 || position >= GetItemCount())
        return nullptr;
    return m_State.items[size_t(position)];
}

void ThumbnailGallery::SetListMode(bool listMode) {
    if (listMode == m_ListMode)
        return;
    // The sizer of the mode being left; null on the call from the constructor. The tiles must
    // leave it before they join the new one, because the toolkit asserts when a window that is
    // still in a sizer is added to another.
    wxSizer* current = m_ListMode ? static_cast<wxSizer*>(m_ListSizer) : m_GridSizer;
    if (current != nullptr) {
        for (ThumbnailItemWnd* item : m_State.items)
            current->Detach(item);
        current->Clear(false);
    }
    m_GridSizer = nullptr;
    m_ListSizer = nullptr;
    m_ListMode = listMode;
    wxSizer* sizer = nullptr;
    if (listMode)
        sizer = m_ListSizer = new wxBoxSizer(wxVERTICAL);
    else
        sizer = m_GridSizer = new wxGridSizer(1, Gap, Gap);
    FitInside();
    Update();
    for (ThumbnailItemWnd* item : m_State.items) {
        item->SetMinSize(wxSize(ItemSide, ItemSide));
        // The border counts only with wxALL, so it spaces the list; the grid is spaced by the gaps
        // given to its constructor.
        sizer->Add(item, 0, listMode ? wxALL | wxEXPAND : wxEXPAND, Gap);
    }
    SetContentSizer(sizer, true);
    ApplyLayout();
}

void ThumbnailGallery::AddItem(ThumbnailItemWnd* item) {
    // Taken before the push, so the first item gets position 0, the same as its index in the
    // vector.
    item->SetListPosition(GetItemCount());
    m_State.items.push_back(item);
    wxSizer* sizer = m_ListMode ? static_cast<wxSizer*>(m_ListSizer) : m_GridSizer;
    if (sizer == nullptr)
        return;
    item->SetMinSize(wxSize(ItemSide, ItemSide));
    if (m_ListMode)
        sizer->Add(item, 0, wxALL | wxEXPAND, Gap);
    else
        sizer->Add(item, 1, wxEXPAND, Gap);
    // Key and mouse events do not propagate to parent windows, so without these connections the
    // gallery would miss what happens over a tile.
    item->Connect(wxEVT_KEY_DOWN, wxKeyEventHandler(ThumbnailGallery::KeyDownForwarder), nullptr, this);
    item->Connect(wxEVT_KEY_UP, wxKeyEventHandler(ThumbnailGallery::KeyUpForwarder), nullptr, this);
    item->Connect(wxEVT_LEFT_UP, wxMouseEventHandler(ThumbnailGallery::LeftUpForwarder), nullptr, this);
    item->Connect(wxEVT_LEFT_DCLICK, wxMouseEventHandler(ThumbnailGallery::DoubleClickForwarder), nullptr,
                  this);
}

// Looks for the column and row counts that hold n tiles with near-square cells and few empty
// places. Six items in 514 x 405 give W = 500, H = 400 and at most 5 x 4 cells; the search ends at
// 3 columns by 2 rows, with cells of about 162 x 195.
int ThumbnailGallery::ChooseColumns(int n, int clientWidth, int clientHeight) {
    const int W = clientWidth - BarWidth - Gap;
    if (W <= 0)
        return 1;
    const int maxCols = W / ItemSide;
    const int H = clientHeight - Gap;
    const int maxRows = H / ItemSide;
    const int capacity = maxCols * maxRows;
    // Narrower than one tile the search has no column to offer: one column then.
    if (n == 1 || maxCols < 1)
        return 1;
    // With as many items as fit, or more, the rows run on below the client area and the full width
    // is used. This also covers an area lower than one tile, where the capacity is zero or less,
    // so the search has at least one row to try.
    if (n >= capacity)
        return maxCols;
    int bestColumns = 0, bestCells = capacity + 1;
    double bestRatio = 100;
    for (int c = maxCols; c >= 1; --c)
        for (int r = maxRows; r >= 1; --r) {
            if (c * r < n)
                continue;
            const double w = double(W) / c - Gap;
            const double h = double(H) / r - Gap;
            const double ratio = std::max(w, h) / std::min(w, h);
            const double d = std::fabs(ratio - 1);
            const double dBest = std::fabs(bestRatio - 1);
            // A candidate at least as square as the best wins if it has no more cells, or if its
            // deviation from square is 1.4 times smaller. A less square one wins only with fewer
            // cells and within a 1.4 tolerance: after 5 x 4 cells of ratio 1, 5 x 3 of ratio 1.35
            // is taken, since 0.35 is below 0.4.
            bool better = false;
            if (d <= dBest)
                better = c * r <= bestCells || d * 1.4 <= dBest;
            else
                better = c * r < bestCells && d <= std::fabs(bestRatio * 1.4 - 1);
            if (better) {
                bestColumns = c;
                bestCells = c * r;
                bestRatio = ratio;
            }
        }
    return std::max(bestColumns, 1);
}

void ThumbnailGallery::ArrangeItems(int count) {
    Freeze();
    if (m_SingleColumn) {
        m_Columns = 1;
    } else {
        const wxSize client = GetClientSize();
        m_Columns = ChooseColumns(count, client.x, client.y);
        // No room for even one column: the layout is skipped, but Thaw must still match the Freeze
        // above or the panel would stop repainting.
        if (client.x - BarWidth - Gap <= 0) {
            Thaw();
            return;
        }
    }
    ApplyLayout();
    Thaw();
}

void ThumbnailGallery::ApplyLayout() {
    if (!m_ListMode && m_GridSizer != nullptr) {
        m_GridSizer->SetCols(m_Columns);
        SetContentSizer(m_GridSizer, false);
    }
    // The virtual size is worked out again after the column count is set, as that count decides
    // how tall the content is.
    FitInside();
    if (wxWindow* inner = GetScrolledWindow())
        inner->Layout();
}

void ThumbnailGallery::OnSize(wxSizeEvent& event) {
    if (!m_State.items.empty())
        ArrangeItems(GetItemCount());
    event.Skip();
    ApplyLayout();
}

void ThumbnailGallery::OnScrollWin(wxScrollWinEvent& event) {
    event.Skip();
}

// Not skipped, so a line scroll ends here, after OnScrollWin has seen it and let it pass.
void ThumbnailGallery::OnScrollLineUp(wxScrollWinEvent&) {}

void ThumbnailGallery::OnScrollLineDown(wxScrollWinEvent&) {}

void ThumbnailGallery::OnKeyDown(wxKeyEvent& event) {
    if (event.ControlDown())
        m_State.ctrlHeld = true;
    if (event.ShiftDown())
        m_State.shiftHeld = true;
    event.Skip();
}

void ThumbnailGallery::OnKeyUp(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_CONTROL)
        m_State.ctrlHeld = false;
    else if (event.GetKeyCode() == WXK_SHIFT)
        m_State.shiftHeld = false;
    event.Skip();
}

void ThumbnailGallery::OnMotion(wxMouseEvent& event) {
    event.Skip();
}

void ThumbnailGallery::OnEnterWindow(wxMouseEvent& event) {
    event.Skip();
}

void ThumbnailGallery::OnLeaveWindow(wxMouseEvent& event) {
    event.Skip();
}

void ThumbnailGallery::RepaintItems() {
    for (ThumbnailItemWnd* item : m_State.items) {
        item->Update();
        item->Refresh(true, nullptr);
    }
}

// Collects the items' own numbers in order of addition; with nothing selected the listeners get an
// empty list.
void ThumbnailGallery::NotifyListeners() {
    std::vector<int> numbers;
    for (ThumbnailItemWnd* item : m_State.items)
        if (item->IsSelected())
            numbers.push_back(item->GetIndex());
    for (IThumbnailListener* listener : m_State.listeners)
        listener->OnSelectionChanged(numbers);
}

void ThumbnailGallery::SelectOnly(ThumbnailItemWnd* item) {
    // Tiles start out selected, so without the anchor test the very first click would clear
    // everything instead of selecting its tile. Once an anchor exists, a plain click on any
    // selected tile clears the selection.
    const bool deselect = m_State.anchor != nullptr && item->IsSelected();
    for (ThumbnailItemWnd* other : m_State.items)
        other->SetSelected(other == item && !deselect);
    m_State.anchor = item;
    RepaintItems();
}

// Walks the items once; the first of clicked item and anchor opens the range and the second closes
// it, so the direction does not matter. With the anchor at 4 and a click on 1, items 1 to 4 are
// selected. When both are the same item the range closes at once. Items outside keep their state
// only while Ctrl is held.
void ThumbnailGallery::SelectRange(ThumbnailItemWnd* item) {
    if (m_State.anchor == nullptr)
        return;
    bool inside = false, done = false;
    for (ThumbnailItemWnd* other : m_State.items) {
        bool inRange = false;
        if (!done && (other == item || other == m_State.anchor)) {
            inRange = true;
            if (inside || item == m_State.anchor)
                done = true;
            inside = !done;
        } else {
            inRange = inside;
        }
        if (inRange)
            other->SetSelected(true);
        else if (!m_State.ctrlHeld)
            other->SetSelected(false);
    }
    RepaintItems();
}

void ThumbnailGallery::ToggleItem(ThumbnailItemWnd* item) {
    const bool was = item->IsSelected();
    item->SetSelected(!was);
    if (was)
        m_State.anchor = item;
    RepaintItems();
}

// The event is not skipped. Connected handlers run before a tile's own event table, so the tile
// does not hand the same release over again, which would undo a toggle.
void ThumbnailGallery::LeftClickUP(wxMouseEvent& event) {
    auto* item = dynamic_cast<ThumbnailItemWnd*>(event.GetEventObject());
    if (item == nullptr || !m_Selectable)
        return;
    // The release that ends a double click: it selects nothing itself but puts back the saved
    // states. An item added since the save has none and becomes unselected.
    if (m_DoubleClickPending) {
        for (size_t i = 0; i < m_State.items.size(); ++i)
            m_State.items[i]->SetSelected(i < m_State.saved.size() && m_State.saved[i]);
        NotifyListeners();
        Refresh(true, nullptr);
        m_DoubleClickPending = false;
        return;
    }
    // Must come before the selection changes, as a double click may still follow this release.
    m_State.saved.resize(m_State.items.size(), false);
    for (size_t i = 0; i < m_State.items.size(); ++i)
        m_State.saved[i] = m_State.items[i]->IsSelected();
    if (!m_State.shiftHeld && !m_State.ctrlHeld) {
        SelectOnly(item);
    } else {
        if (m_State.shiftHeld)
            SelectRange(item);
        if (m_State.ctrlHeld)
            ToggleItem(item);
    }
    NotifyListeners();
    LogAction("<<= ThumbnailGallery::LeftClickUP %i", item->GetIndex());
}

void ThumbnailGallery::DoubleClick(wxMouseEvent& event) {
    if (auto* item = dynamic_cast<ThumbnailItemWnd*>(event.GetEventObject())) {
        m_DoubleClickPending = true;
        for (ThumbnailItemWnd* other : m_State.items)
            other->SetSelected(false);
        RepaintItems();
        item->SetSelected(true);
        m_State.anchor = item;
        RepaintItems();
        LogAction("<<= ThumbnailGallery::DoubleClick item %i", item->GetIndex());
    }
    // Skipped, so the tile's own handler passes the double click here once more; the second run
    // sets the same state again.
    event.Skip();
}

void ThumbnailGallery::SelectAll(bool select) {
    for (ThumbnailItemWnd* item : m_State.items)
        item->SetSelected(select);
    RepaintItems();
    NotifyListeners();
    RepaintItems();
}

void ThumbnailGallery::SetItemSelected(int position, bool select) {
    if (ThumbnailItemWnd* item = GetItem(position))
        item->SetSelected(select);
}

void ThumbnailGallery::SetItemImage(int position, const wxImage& image) {
    if (ThumbnailItemWnd* item = GetItem(position))
        item->SetImage(image);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ThumbnailGallery, VantelGUIFramework::Advanced::ScrolledWin)
    EVT_SIZE(ThumbnailGallery::SizeForwarder)
    EVT_SCROLLWIN(ThumbnailGallery::ScrollForwarder)
    EVT_SCROLLWIN_LINEUP(ThumbnailGallery::LineUpForwarder)
    EVT_SCROLLWIN_LINEDOWN(ThumbnailGallery::LineDownForwarder)
    EVT_KEY_DOWN(ThumbnailGallery::KeyDownForwarder)
    EVT_KEY_UP(ThumbnailGallery::KeyUpForwarder)
    EVT_LEFT_UP(ThumbnailGallery::LeftUpForwarder)
    EVT_LEFT_DCLICK(ThumbnailGallery::DoubleClickForwarder)
    EVT_MOTION(ThumbnailGallery::MotionForwarder)
    EVT_ENTER_WINDOW(ThumbnailGallery::EnterForwarder)
    EVT_LEAVE_WINDOW(ThumbnailGallery::LeaveForwarder)
wxEND_EVENT_TABLE()

} // namespace FcLib
