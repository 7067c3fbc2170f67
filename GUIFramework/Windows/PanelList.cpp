/*
 * Stacks row windows along one axis and scrolls them by placing their sizer at a negative offset
 * inside a content panel. Adding and deleting rows only freezes the list and schedules a layout;
 * Relayout then decides on the scroll bar, limits the offset, places the rows and thaws, once for
 * the whole batch. Scrolling goes through ScrollByPixels, which finishes a waiting layout first,
 * and the bar is set from the resulting position. The bar counts in rows and the offset in pixels,
 * with m_LineSize converting between them. Selection lives in the rows themselves, and changes
 * made through Select and Deselect are reported by queued list events.
 */
#include "Windows/PanelList.h"

#include "Controls/ScrollBar.h"
#include "Windows/PanelListItem.h"

#include <algorithm>
#include <cmath>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(PanelList, wxPanel);

namespace {

// Create connects and the destructor disconnects from this one table, so the two always match.
const wxEventType ScrollTypes[] = {
    wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
    wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
    wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
};

} // namespace

PanelList::PanelList(int orientation) : m_Orientation(orientation) {}

PanelList::PanelList(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position,
                     const wxSize& size, long style, const wxString& name)
    : m_Orientation(orientation) {
    Create(parent, id, position, size, style, name);
}

PanelList::~PanelList() {
    // No item sizer means Create did not get as far as connecting anything. The other methods use
    // the same test to do nothing before Create.
    if (m_ItemSizer == nullptr)
        return;
    // Rows may have been added without the scheduled layout having run; this ends the freeze that
    // it would have ended.
    ThawBatch();
    Disconnect(wxID_ANY, wxEVT_MOUSEWHEEL, wxMouseEventHandler(PanelList::OnMouseWheel));
    Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PanelList::OnLeftDClick));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PanelList::OnLeftUp));
    Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PanelList::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(PanelList::OnMotion));
    m_Content->Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PanelList::OnLeftDClick), nullptr,
                          this);
    m_Content->Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PanelList::OnLeftUp), nullptr, this);
    m_Content->Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PanelList::OnLeftDown), nullptr,
                          this);
    m_Content->Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(PanelList::OnMotion), nullptr, this);
    m_Content->Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(PanelList::OnContentSize), nullptr, this);
    for (const wxEventType type : ScrollTypes)
        Disconnect(m_ScrollBar->GetId(), type, wxScrollEventHandler(PanelList::OnScroll));
}

bool PanelList::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                       long style, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    // The size given at creation is also the least size that a surrounding sizer may give the
    // list.
    SetMinSize(size);
    if (parent != nullptr)
        SetBackgroundColour(parent->GetBackgroundColour());
    // Start values until OnContentSize stores the content panel's own size.
    m_VisibleWidth = m_VisibleHeight = 20;

    // The bar lies beside the rows, across the scrolling axis, so showing it narrows the rows but
    // leaves the visible extent along the axis alone.
    auto* outer = new wxBoxSizer(IsVertical() ? wxHORIZONTAL : wxVERTICAL);
    m_ItemSizer = new wxBoxSizer(IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    m_Content = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                            "panel");
    m_Content->SetSizer(m_ItemSizer);
    outer->Add(m_Content, 1, wxEXPAND | wxALL, 0);
    m_ScrollBar = new Basics::ScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        IsVertical() ? wxSB_VERTICAL : wxSB_HORIZONTAL, wxDefaultValidator,
                                        "scrollBar");
    // The colour set above came before the bar existed and did not reach it.
    m_ScrollBar->SetBackgroundColour(GetBackgroundColour());
    // Nothing to scroll yet.
    m_ScrollBar->Hide();
    outer->Add(m_ScrollBar, 0, wxEXPAND | wxALL, 0);
    SetSizer(outer);

    Connect(wxID_ANY, wxEVT_MOUSEWHEEL, wxMouseEventHandler(PanelList::OnMouseWheel));
    Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PanelList::OnLeftDClick));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PanelList::OnLeftUp));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PanelList::OnLeftDown));
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(PanelList::OnMotion));
    // The content's size events stop here: the toolkit never lays the rows out at offset 0.
    m_Content->Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(PanelList::OnLeftDClick), nullptr,
                       this);
    m_Content->Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(PanelList::OnLeftUp), nullptr, this);
    m_Content->Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(PanelList::OnLeftDown), nullptr, this);
    m_Content->Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(PanelList::OnMotion), nullptr, this);
    m_Content->Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(PanelList::OnContentSize), nullptr, this);
    for (const wxEventType type : ScrollTypes)
        Connect(m_ScrollBar->GetId(), type, wxScrollEventHandler(PanelList::OnScroll));
    return true;
}

// ---- rows ----

void PanelList::AddItem(PanelListItem* item) {
    if (m_ItemSizer == nullptr || item == nullptr)
        return;
    FreezeForBatch();
    if (!item->IsShown())
        item->Show();
    // Rows have to be children of the content panel, or they would not be clipped and moved with
    // it.
    if (item->GetParent() != m_Content)
        item->Reparent(m_Content);
    // The spacing follows each row, the last one too, which is why it is part of the line size
    // below.
    m_ItemSizer->Add(item, 0, wxEXPAND | (IsVertical() ? wxBOTTOM : wxRIGHT), m_Spacing);
    ScheduleRelayout();
    // One line size serves for all rows, taken from the row added last: 40 high with a spacing of
    // 2 makes 42. A line size of 0 is left at 0, and the list then counts all rows as fitting.
    if (m_LineSize != 0) {
        // The extent the row is laid out with.
        const wxSize extent = item->GetEffectiveMinSize();
        m_LineSize = (IsVertical() ? extent.y : extent.x) + m_Spacing;
    }
    // Done through SetItemSelected, so this automatic choice posts no event.
    if (!m_AllowEmptySelection && GetFirstSelected() == -1)
        SetItemSelected(0, true);
}

void PanelList::DeleteItem(wxWindow* window) {
    if (m_ItemSizer == nullptr || window == nullptr)
        return;
    // The index is found before the row leaves the sizer, because the event carries it. The event
    // is queued, so its handler runs when the row has left the list.
    const int index = GetItemIndex(window);
    if (index == -1)
        return;
    FreezeForBatch();
    m_ItemSizer->Detach(window);
    window->Destroy();
    ScheduleRelayout();
    Post(wxEVT_LIST_DELETE_ITEM, index);
}

void PanelList::DeleteAllItems() {
    if (m_ItemSizer == nullptr)
        return;
    FreezeForBatch();
    // Destroys the row windows along with their sizer entries; no delete events are posted for
    // them.
    m_ItemSizer->Clear(true);
    DeselectAll();
    ScheduleRelayout();
}

int PanelList::GetItemCount() const {
    return m_ItemSizer != nullptr ? static_cast<int>(m_ItemSizer->GetItemCount()) : 0;
}

// Null for an index out of range and for an entry whose window is no PanelListItem.
PanelListItem* PanelList::GetItem(int index) const {
    if (m_ItemSizer == nullptr || index < 0 || index >= GetItemCount())
        return nullptr;
    wxSizerItem* entry = m_ItemSizer->GetItem(static_cast<size_t>(index));
    return entry != nullptr ? dynamic_cast<PanelListItem*>(entry->GetWindow()) : nullptr;
}

int PanelList::GetItemIndex(const wxWindow* window) const {
    if (m_ItemSizer == nullptr || window == nullptr)
        return -1;
    int index = 0;
    for (const wxSizerItem* entry : m_ItemSizer->GetChildren()) {
        if (entry->GetWindow() == window)
            return index;
        ++index;
    }
    return -1;
}

PanelListItem* PanelList::ItemOf(const wxEvent& event) const {
    // Compared before it is looked at: a row may have gone while its event waited in the queue.
    const wxObject* object = event.GetEventObject();
    if (object == nullptr || m_ItemSizer == nullptr)
        return nullptr;
    for (const wxSizerItem* entry : m_ItemSizer->GetChildren())
        if (entry->GetWindow() != nullptr && static_cast<const wxObject*>(entry->GetWindow()) == object)
            return dynamic_cast<PanelListItem*>(entry->GetWindow());
    return nullptr;
}

// ---- selection ----

bool PanelList::IsSelected(int index) const {
    const PanelListItem* item = GetItem(index);
    return item != nullptr && item->IsSelected();
}

int PanelList::GetSelectedCount() const {
    if (m_ItemSizer == nullptr)
        return 0;
    int count = 0;
    for (const wxSizerItem* entry : m_ItemSizer->GetChildren())
        if (const auto* item = dynamic_cast<const PanelListItem*>(entry->GetWindow()))
            count += item->IsSelected() ? 1 : 0;
    return count;
}

int PanelList::GetFirstSelected() const {
    if (m_ItemSizer == nullptr)
        return -1;
    int index = 0;
    for (const wxSizerItem* entry : m_ItemSizer->GetChildren()) {
        if (const auto* item = dynamic_cast<const PanelListItem*>(entry->GetWindow()))
            if (item->IsSelected())
                return index;
        // Entries of another kind are counted as well, so the result is an index that GetItem
        // understands.
        ++index;
    }
    return -1;
}

void PanelList::Select(int index) {
    PanelListItem* item = GetItem(index);
    // An index that names no row selects nothing, and nobody is told of a selection with no row.
    if (item == nullptr)
        return;
    // In single selection the old row's deselected event is queued before the new row's selected
    // event, also when both are the same row.
    if (!m_MultipleSelection)
        DeselectAll();
    item->SetSelected(true);
    Post(wxEVT_LIST_ITEM_SELECTED, index);
}

// Posts only on a real change, so a row that is not selected causes no event.
void PanelList::Deselect(int index) {
    PanelListItem* item = GetItem(index);
    if (item == nullptr || !item->IsSelected())
        return;
    item->SetSelected(false);
    Post(wxEVT_LIST_ITEM_DESELECTED, index);
}

int PanelList::DeselectAll() {
    if (m_ItemSizer == nullptr)
        return 0;
    int index = 0;
    for (const wxSizerItem* entry : m_ItemSizer->GetChildren()) {
        if (auto* item = dynamic_cast<PanelListItem*>(entry->GetWindow()))
            if (item->IsSelected()) {
                item->SetSelected(false);
                Post(wxEVT_LIST_ITEM_DESELECTED, index);
            }
        ++index;
    }
    return index;
}

// Changes just this row: no event is posted, and other selected rows stay selected even in single
// selection.
void PanelList::SetItemSelected(int index, bool selected) {
    if (PanelListItem* item = GetItem(index))
        item->SetSelected(selected);
}

void PanelList::ToggleItemSelected(int index) {
    if (PanelListItem* item = GetItem(index))
        item->SetSelected(!item->IsSelected());
}

// The row index travels as the event's integer, to be read with GetInt. Queuing means that
// handlers run after the current call, so one that changes the list does not disturb a loop over
// the rows.
void PanelList::Post(wxEventType type, int index) {
    wxListEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(index);
    GetEventHandler()->AddPendingEvent(event);
}

// ---- scrolling ----

int PanelList::VisibleExtent() const {
    return IsVertical() ? m_VisibleHeight : m_VisibleWidth;
}

int PanelList::TotalExtent() const {
    if (m_Content == nullptr)
        return VisibleExtent();
    const wxSize best = m_Content->GetBestVirtualSize();
    // Never less than the view, so the lowest offset Clamp allows, view minus total, is at most 0.
    return std::max(IsVertical() ? best.y : best.x, VisibleExtent());
}

// Counts whole rows that fit. With a view of 200 and lines of 42 the quotient is 4.76: 4 rows all
// fit, while of 10 rows 4 are visible and allFit is false. A view smaller than one line gives 0
// rows with allFit true.
int PanelList::VisibleLines(bool& allFit) const {
    const int count = GetItemCount();
    if (m_LineSize <= 0) {
        allFit = true;
        return count;
    }
    const double fit = static_cast<double>(VisibleExtent()) / m_LineSize;
    if (count < fit) {
        allFit = true;
        return count;
    }
    const int lines = static_cast<int>(fit);
    allFit = lines <= 0;
    return lines;
}

// The number of positions the bar can take. 10 rows with 4 visible give 10 - 4 + 1 = 7, positions
// 0 to 6; rows that all fit give 0. When the rows fill the view exactly the result is 1, a single
// position, which Relayout also treats as nothing to scroll.
int PanelList::GetScrollRange(int) const {
    bool allFit = false;
    const int lines = VisibleLines(allFit);
    return GetItemCount() - lines + (allFit ? 0 : 1);
}

// Cuts a step so that the offset stays between view minus total and 0. With a view of 200, a total
// of 420 and an offset of -100, a step of 150 becomes 100 and ends at 0, and a step of -150
// becomes 200 - 420 + 100 = -120 and ends at -220.
int PanelList::Clamp(int offset, int step) const {
    // A positive step shows earlier rows, a negative one later rows.
    if (step > 0)
        return std::min(step, -offset);
    if (step < 0)
        return std::max(step, VisibleExtent() - TotalExtent() - offset);
    return 0;
}

// Turns the offset into rows scrolled past, rounded up. For 10 rows and a total of 420, an offset
// of -84 is position 2, -100 is 3, and the lowest offset in a view of 200, -220, is 6, the last
// position of the range of 7.
int PanelList::ComputePosition() const {
    const int total = TotalExtent();
    if (total <= 0)
        return 0;
    return static_cast<int>(std::ceil(static_cast<double>(GetItemCount()) * -m_Offset / total));
}

void PanelList::ScrollWindow(int dx, int dy, const wxRect*) {
    const int step = Clamp(m_Offset, IsVertical() ? dy : dx);
    // At either end the step is cut to 0, which saves placing and painting the rows again.
    if (step == 0)
        return;
    m_Offset += step;
    // The rows are placed again at the new offset: a scroll of the content panel on GTK moves its
    // origin, which the sizer's placement would count a second time.
    PlaceItems();
    m_Content->Refresh();
    // Only the number is brought up to date here; the callers move the bar itself.
    m_Position = ComputePosition();
}

void PanelList::ScrollByPixels(int pixels) {
    // Rows still waiting for their layout would make the total extent and the limits from Clamp
    // out of date.
    if (m_LayoutPending)
        Relayout();
    if (IsVertical())
        ScrollWindow(0, pixels);
    else
        ScrollWindow(pixels, 0);
}

void PanelList::ScrollUp(int count) {
    ScrollByPixels(count * m_LineSize);
    UpdateScrollBar();
}

void PanelList::ScrollDown(int count) {
    ScrollByPixels(-count * m_LineSize);
    UpdateScrollBar();
}

void PanelList::EnsureVisible(PanelListItem* item) {
    if (item == nullptr || GetItemIndex(item) == -1)
        return;
    // The row's rectangle is read next and holds only after the waiting layout is done.
    if (m_LayoutPending)
        Relayout();
    // Relative to the content panel, so the current offset is already in it: in a view of 200, a
    // row at 252 scrolls by -252 and one at -42 by 42, each to the start of the view. Near the end
    // of the list Clamp stops earlier and the row stays further down.
    const wxRect rect = item->GetRect();
    const int start = IsVertical() ? rect.y : rect.x;
    const int extent = IsVertical() ? rect.height : rect.width;
    if (start >= 0 && start + extent <= VisibleExtent())
        return;
    ScrollByPixels(-start);
    UpdateScrollBar();
}

void PanelList::UpdateScrollBar() {
    m_Position = ComputePosition();
    m_ScrollBar->SetScrollbar(m_Position, 1, GetScrollRange(m_Orientation), 1, true);
}

// ---- layout ----

void PanelList::FreezeForBatch() {
    // One freeze for the whole batch, up to its layout: the toolkit freezes and thaws every child
    // with the list, which for each row added would take time in proportion to the rows.
    if (m_BatchFrozen || IsFrozen())
        return;
    Freeze();
    // Marks the freeze as the list's own. When a caller has frozen the list already, no second
    // freeze is added and ThawBatch leaves the caller's alone.
    m_BatchFrozen = true;
}

void PanelList::ThawBatch() {
    if (!m_BatchFrozen)
        return;
    m_BatchFrozen = false;
    Thaw();
}

void PanelList::ScheduleRelayout() {
    if (m_LayoutPending)
        return;
    m_LayoutPending = true;
    // Runs from the event loop after the current handler, so many rows added in a row share one
    // layout. The flag is tested again because Layout or a scroll may have done the work
    // meanwhile.
    CallAfter([this] {
        if (m_LayoutPending)
            Relayout();
    });
}

bool PanelList::Layout() {
    // The outer sizer goes first, so that Relayout works with the current bounds. A caller of
    // Layout thus gets the rows placed at once and need not wait for the scheduled run.
    const bool done = wxPanel::Layout();
    if (m_LayoutPending && !m_InRelayout)
        Relayout();
    return done;
}

void PanelList::PlaceItems() {
    if (m_ItemSizer == nullptr || m_Content == nullptr)
        return;
    wxSize size = m_Content->GetSize();
    // The place that the outer sizer has assigned is preferred to the window's own size.
    if (wxSizer* outer = GetSizer())
        if (wxSizerItem* entry = outer->GetItem(m_Content))
            size = entry->GetRect().GetSize();
    // Along the axis the rows keep their own extents even where they do not fit (the sizer would
    // squeeze them into the view).
    const wxSize least = m_ItemSizer->GetMinSize();
    if (IsVertical()) {
        size.y = std::max(size.y, least.y);
        // Starting the sizer at the offset moves all rows together: with lines of 42 and an offset
        // of -84, the third row lands at 0.
        m_ItemSizer->SetDimension(wxPoint(0, m_Offset), size);
    } else {
        size.x = std::max(size.x, least.x);
        m_ItemSizer->SetDimension(wxPoint(m_Offset, 0), size);
    }
}

void PanelList::Relayout() {
    if (m_ItemSizer == nullptr || m_InRelayout)
        return;
    // Showing or hiding the bar resizes the content, which calls back into OnContentSize; the flag
    // keeps that from starting a second layout inside this one.
    m_InRelayout = true;
    m_LayoutPending = false;
    const int range = GetScrollRange(m_Orientation);
    // Two positions are the least worth a bar; between this test and the next a bar already in the
    // right state is left alone.
    if (range >= 2 && !m_ScrollBar->IsShown()) {
        m_ScrollBar->Show();
        wxPanel::Layout();
        // Read directly, so the values are right for the steps below whenever the size event
        // arrives.
        m_VisibleWidth = m_Content->GetSize().x;
        m_VisibleHeight = m_Content->GetSize().y;
    } else if (range <= 1 && m_ScrollBar->IsShown()) {
        m_ScrollBar->Hide();
        // Without a bar the rows fit, so they go back to the start of the view.
        m_Offset = 0;
        wxPanel::Layout();
        m_VisibleWidth = m_Content->GetSize().x;
        m_VisibleHeight = m_Content->GetSize().y;
    }
    // Treats the old offset as one step from 0 and so brings it back into range after rows have
    // gone: with a view of 200 and a total now of 336, an offset of -220 becomes -136.
    m_Offset = Clamp(0, m_Offset);
    PlaceItems();
    // Thawed only now, when the rows are in place, so that no half-finished layout is painted.
    ThawBatch();
    Refresh();
    Update();
    UpdateScrollBar();
    m_InRelayout = false;
}

void PanelList::OnContentSize(wxSizeEvent& event) {
    m_VisibleWidth = event.GetSize().x;
    m_VisibleHeight = event.GetSize().y;
    // The new extents are stored in any case, but a layout under way goes on by itself.
    if (m_InRelayout)
        return;
    Relayout();
}

wxSize PanelList::DoGetBestSize() const {
    if (m_Content == nullptr || m_ScrollBar == nullptr)
        return wxSize(0, 0);
    wxSize best = m_Content->GetBestSize();
    // The bar's width is counted even while it is hidden, so the best size does not jump when it
    // appears.
    const wxSize bar = m_ScrollBar->GetBestSize();
    if (IsVertical())
        best.x += bar.x;
    else
        best.y += bar.y;
    return best;
}

bool PanelList::SetBackgroundColour(const wxColour& colour) {
    const bool changed = wxPanel::SetBackgroundColour(colour);
    // Create sets the colour before the bar and the content panel exist, hence the tests.
    if (m_ScrollBar != nullptr)
        m_ScrollBar->SetBackgroundColour(colour);
    if (m_Content != nullptr)
        m_Content->SetBackgroundColour(colour);
    return changed;
}

// ---- input ----

void PanelList::OnMouseWheel(wxMouseEvent& event) {
    // One wheel event moves by one line, by the sign of the rotation and not by its amount. The
    // bar is redrawn only when the position changed.
    const int before = m_Position;
    ScrollByPixels(event.GetWheelRotation() > 0 ? m_LineSize : -m_LineSize);
    if (m_Position != before)
        UpdateScrollBar();
    event.Skip();
}

// Arrow and page events both move by one line. A dragged thumb moves by the difference in rows:
// from position 2 to 5 with lines of 42 the step is -126, towards later rows. Other scroll events
// leave the rows where they are.
void PanelList::OnScroll(wxScrollEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLL_PAGEUP)
        ScrollByPixels(m_LineSize);
    else if (type == wxEVT_SCROLL_LINEDOWN || type == wxEVT_SCROLL_PAGEDOWN)
        ScrollByPixels(-m_LineSize);
    else if (type == wxEVT_SCROLL_THUMBTRACK)
        ScrollByPixels((m_Position - event.GetPosition()) * m_LineSize);
    else
        return;
    // The bar shows where the rows are.
    m_ScrollBar->SetThumbPosition(m_Position);
    m_ScrollBar->Refresh();
}

void PanelList::OnLeftDown(wxMouseEvent& event) {
    // Each press starts afresh, so a release can act only on the press right before it.
    m_PendingIndex = -1;
    if (PanelListItem* item = ItemOf(event)) {
        const int index = GetItemIndex(item);
        if (item->IsSelected()) {
            // The release decides.
            m_PendingIndex = index;
        } else if (event.ControlDown() && m_MultipleSelection) {
            // Tested before Shift, so with both keys down the row is added alone. In single
            // selection neither key matters and the press counts as a plain one.
            Select(index);
        } else if (event.ShiftDown() && m_MultipleSelection) {
            // Read before the selection is cleared, as it is the fixed end of the range. With row
            // 4 selected first, a press on row 1 selects 1 to 4, and one on row 6 selects 4 to 6.
            const int first = GetFirstSelected();
            DeselectAll();
            if (first == -1) {
                Select(index);
            } else {
                for (int i = std::min(first, index); i <= std::max(first, index); ++i)
                    Select(i);
            }
        } else {
            DeselectAll();
            Select(index);
        }
    } else if (m_AllowEmptySelection) {
        // A press beside the rows clears the selection only where an empty one is allowed.
        DeselectAll();
    }
    m_Content->SetFocus();
}

void PanelList::OnLeftUp(wxMouseEvent& event) {
    if (m_PendingIndex == -1) {
        event.Skip();
        return;
    }
    // The index is taken and reset first, so a second release without a new press does nothing.
    const int pending = m_PendingIndex;
    m_PendingIndex = -1;
    const int selected = GetSelectedCount();
    // With several rows selected, a plain click on one of them leaves just that row. With Ctrl it
    // is taken out of the selection. A single selected row is deselected only if the selection may
    // be empty; otherwise the click changes nothing.
    if (selected > 1 && !event.ControlDown()) {
        DeselectAll();
        Select(pending);
    } else if (m_AllowEmptySelection || selected != 1) {
        Deselect(pending);
    }
}

void PanelList::OnLeftDClick(wxMouseEvent& event) {
    if (PanelListItem* item = ItemOf(event))
        Post(wxEVT_LIST_ITEM_ACTIVATED, GetItemIndex(item));
    else
        event.Skip();
}

void PanelList::OnMotion(wxMouseEvent& event) {
    if (wxWindow* parent = GetParent()) {
        // Mouse events do not climb to the parent by themselves. The parent gets a copy that names
        // the list as its source, while the original keeps its own source for the handlers that
        // follow.
        wxMouseEvent copy(event);
        copy.SetEventObject(this);
        parent->GetEventHandler()->AddPendingEvent(copy);
    }
    event.Skip();
}

} // namespace VantelGUIFramework::Advanced
