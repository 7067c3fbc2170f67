/*
 * Lays out a virtualised grid and keeps data for the cells in view. Setters record options on two
 * ListAxis records and raise due bits; Layout turns the options into counts, sizes, pitches and
 * scroll limits, and Update then places visible cells through the virtual hooks and releases the
 * rest. A 16-bit stamp, raised by each pass and copied into each cell it places, tells current
 * cells from leftovers. Setters only mark work as due, so the owner must call Update afterwards;
 * provider notifications run it themselves once a first pass has been done.
 */
#include "Visualization/Layouts/VisuListView.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

enum AxisFlag { AlignmentBits = 0xF, OverflowFlag = 0x10, StretchFlag = 0x20, OverlapFlag = 0x40 };
// The low 16 bits hold the stamp of the current pass. LayoutDue means counts and sizes are out of
// date, PlacementDue that cells must be visited again, and LaidOut that Update has completed at
// least once.
enum StateFlag { StampBits = 0xFFFF, LayoutDue = 1 << 16, PlacementDue = 1 << 17, LaidOut = 1 << 18 };
// Lives in a cell's word, not in the state flags, so sharing its bit position with LayoutDue does
// not matter.
constexpr unsigned CreatedBit = 1u << 16;

// The first group of numbers holds the requests, where -1 means unset; the second holds what the
// last Layout derived from them. Layout writes only the second group and the scroll, so defaults
// never overwrite a request.
struct ListAxis {
    unsigned flags = 0;
    int requestedCount = -1, aspectWeight = -1, minimumSize = -1, maximumSize = -1, preferredSize = -1, spacing = -1;
    int count = 0, weight = 0, minimum = 0, maximum = 0, size = 0, spacingUsed = 0, pitch = 0, lead = 0, content = 0;
    int viewport = 0;
    int scroll = 0;

    bool Has(unsigned flag) const { return (flags & flag) != 0; }
    int Alignment() const { return static_cast<int>(flags & AlignmentBits); }
    int MaxScroll() const { return std::max(0, content - viewport); }
};

bool SetFlag(ListAxis& axis, unsigned flag, bool on) {
    const unsigned flags = on ? (axis.flags | flag) : (axis.flags & ~flag);
    if (flags == axis.flags)
        return false;
    axis.flags = flags;
    return true;
}

// Values below the lowest are folded into -1 before the comparison, so replacing one unset value
// by another does not count as a change and causes no new layout.
bool SetOption(int& option, int value, int lowest) {
    if (value < lowest)
        value = -1;
    if (option == value)
        return false;
    option = value;
    return true;
}

// Integer division rounding down, so that points left of or above the first cell fall outside it.
int FloorDiv(int a, int b) {
    int q = a / b;
    // Division truncates towards zero, so -30 / 101 gives 0; the correction makes it -1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Lowers the larger of the two values to the weight ratio of the two axes.
void BringToRatio(int& p, int& s, int pWeight, int sWeight) {
    // With p = s = 100 and weights 2:1, a is 200, so s drops to 50; with weights 1:2, a is 50 and
    // p drops to it. The products are formed in 64 bits because two int factors can overflow. Both
    // weights must be at least 1.
    const int a = static_cast<int>(static_cast<long long>(s) * pWeight / sWeight);
    if (a == p)
        return;
    if (a < p)
        p = a;
    else
        s = static_cast<int>(static_cast<long long>(p) * sWeight / pWeight);
}

// The minimum is applied last, so it wins over a smaller maximum.
void ClampSize(ListAxis& axis) {
    axis.size = std::min(axis.size, axis.maximum);
    axis.size = std::max(axis.size, axis.minimum);
}

// Gives the offset of the first cell. Centre (0) and both spread codes (3 and 12) take half of the
// free space, bottom (2) and right (8) take all of it. The code must already be mirrored for the
// fill direction.
int LeadOf(int code, int freeSpace) {
    if (code == 0 || code == 3 || code == 12)
        return freeSpace / 2;
    if (code == 2 || code == 8)
        return freeSpace;
    return 0;
}

} // namespace

VisuListItemData::~VisuListItemData() = default;

VisuListDataProvider::~VisuListDataProvider() {
    // DetachProvider takes the engine off the list, which ends the loop. The derived provider is
    // already destroyed here, so releases go to the base version, and GetCount is not called
    // because the pointer is cleared before the count is read.
    while (!m_Views.empty())
        m_Views.front()->DetachProvider(true);
}

VisuListItemData* VisuListDataProvider::GetItemData(int /*index*/) {
    return nullptr;
}

void VisuListDataProvider::ReleaseItemData(VisuListItemData* data) {
    delete data;
}

void VisuListDataProvider::NotifyCountChanged() {
    // Engines run their hooks during the loop, and a hook may attach or detach an engine;
    // iterating over a copy keeps the iterators valid.
    const std::vector<VisuListView*> views = m_Views;
    for (VisuListView* view : views)
        view->OnCountChanged();
}

void VisuListDataProvider::NotifyItemsChanged(int first, int last) {
    const std::vector<VisuListView*> views = m_Views;
    for (VisuListView* view : views)
        view->OnItemsChanged(first, last);
}

struct VisuListView::State {
    // The low 16 bits of the word hold the stamp of the pass that last placed the cell, and
    // CreatedBit says that its data has been requested. Data alone cannot show this, since a
    // provider may return none.
    struct Cell {
        VisuListItemData* data = nullptr;
        unsigned word = 0;
    };

    VisuListDataProvider* provider = nullptr;
    int itemCount = 0;
    // The item shown in the first place of the grid; the following places count on from it.
    int firstIndex = 0;
    unsigned flags = 0;
    std::map<int, Cell> cells;
    bool keepAspect = false;
    int order = 0;
    int directions = TopToBottom | LeftToRight;
    ListAxis horizontal, vertical;

    // The axis along which consecutive indices run: horizontal for row by row, vertical for order
    // 1. Any order other than 1 acts as 0.
    ListAxis& Primary() { return order == 1 ? vertical : horizontal; }
    ListAxis& Secondary() { return order == 1 ? horizontal : vertical; }
    unsigned Stamp() const { return flags & StampBits; }
    void Due() { flags |= LayoutDue | PlacementDue; }
    // Hands its argument back, so a setter can mark the work and return its answer in one
    // expression.
    bool Changed(bool changed) {
        if (changed)
            Due();
        return changed;
    }
    void Layout();
    // The rectangle in engine coordinates of grid cell (j along the primary axis, i along the other).
    void CellRect(int j, int i, int& x, int& y, int& w, int& h);
};

// Runs only when due and calls no hooks, so GetCellRect and HitTest can use it between passes. It
// leaves PlacementDue set, and the next Update still places the cells. The steps build on each
// other: ratio and limits, counts, pitch and size, lead, then content and scroll.
void VisuListView::State::Layout() {
    if ((flags & LayoutDue) == 0)
        return;
    flags &= ~LayoutDue;
    ListAxis& p = Primary();
    ListAxis& s = Secondary();

    // Alignment as the cells are filled: a right-to-left or bottom-to-top list mirrors its code.
    int hCode = horizontal.Alignment(), vCode = vertical.Alignment();
    // CellRect mirrors finished positions, so the code is swapped beforehand: AlignLeft (4)
    // becomes 8, the free space goes in front of the cells, and mirroring then brings them to the
    // left edge. Centre and spread are symmetric and stay as they are.
    if (directions & RightToLeft)
        hCode = ((hCode & AlignLeft) ? AlignRight : 0) | ((hCode & AlignRight) ? AlignLeft : 0);
    if (directions & BottomToTop)
        vCode = ((vCode & AlignTop) ? AlignBottom : 0) | ((vCode & AlignBottom) ? AlignTop : 0);
    const int pCode = (&p == &horizontal) ? hCode : vCode;
    const int sCode = (&s == &horizontal) ? hCode : vCode;

    // Kept to decide at the end whether the scroll position still refers to the same grid.
    const int previousP = p.count, previousS = s.count;
    p.count = s.count = -1;
    p.weight = s.weight = 1;
    if (keepAspect) {
        // The first option set on both axes supplies the ratio, explicit weights before sizes;
        // with none it stays 1:1. Requiring at least 1 on both sides also keeps BringToRatio from
        // dividing by zero.
        for (int ListAxis::*option : {&ListAxis::aspectWeight, &ListAxis::preferredSize, &ListAxis::minimumSize,
                                      &ListAxis::maximumSize})
            if (p.*option >= 1 && s.*option >= 1) {
                p.weight = p.*option;
                s.weight = s.*option;
                break;
            }
    }
    for (ListAxis* axis : {&p, &s}) {
        // The default minimum applies to an explicit preferred size too: a preferred size of 30
        // without a minimum becomes 50.
        axis->minimum = axis->minimumSize >= 1 ? axis->minimumSize : 50;
        axis->maximum = axis->maximumSize >= 1 ? axis->maximumSize : INT_MAX;
        axis->size = axis->preferredSize >= 1 ? axis->preferredSize : 100;
        ClampSize(*axis);
        axis->spacingUsed = axis->spacing >= 0 ? axis->spacing : 1;
    }
    // The minimums are lowered to the ratio before the sizes are clamped against them. With
    // weights 2:1 and the defaults, the minimums 50 and 50 become 50 and 25, and the sizes 100 and
    // 100 become 100 and 50.
    if (keepAspect) {
        BringToRatio(p.minimum, s.minimum, p.weight, s.weight);
        ClampSize(p);
        ClampSize(s);
        BringToRatio(p.size, s.size, p.weight, s.weight);
    }

    const int n = itemCount;
    // An empty grid also gets no spacing, so that with a pitch equal to the size the content
    // formula below gives (0 - 1) * pitch + size = 0.
    if (n < 1 || p.viewport < 1 || s.viewport < 1) {
        p.count = s.count = 0;
        p.spacingUsed = s.spacingUsed = 0;
    } else {
        for (ListAxis* axis : {&p, &s}) {
            const ListAxis& other = axis == &p ? s : p;
            if (axis->requestedCount >= 1)
                axis->count = axis->requestedCount;
            else if (!axis->Has(OverflowFlag) && other.Has(OverflowFlag))
                axis->count = std::clamp((axis->viewport + axis->spacingUsed) / (axis->size + axis->spacingUsed), 1, n);
        }
        // The open count is the quotient rounded up: 10 items in lines of 4 need (10 - 1) / 4 + 1
        // = 3 lines. With both counts requested no branch applies, and a 2 by 2 grid shows just
        // four of the ten items, chosen by firstIndex.
        if (p.count == -1 && s.count >= 1) {
            p.count = (n - 1) / s.count + 1;
        } else if (s.count == -1 && p.count >= 1) {
            s.count = (n - 1) / p.count + 1;
        } else if (p.count == -1 && s.count == -1) {
            const auto fit = [](const ListAxis& a) {
                return static_cast<double>(a.viewport + a.spacingUsed) / static_cast<double>(a.size + a.spacingUsed);
            };
            // Splits n so that the two counts stand in the proportion of the cells fitting along
            // each axis. Ten items in a 400 by 200 view with size 100 and spacing 1 give r of
            // about 4.47 against 2.24, hence 4 along the primary axis and 3 lines.
            const double r = std::sqrt(static_cast<double>(n) * fit(p) / fit(s));
            if (r > static_cast<double>(n) / r) {
                p.count = std::min(static_cast<int>(r + 0.5), n);
                p.count = std::max(p.count, 1);
                s.count = (n - 1) / p.count + 1;
            } else {
                s.count = std::min(static_cast<int>(static_cast<double>(n) / r + 0.5), n);
                s.count = std::max(s.count, 1);
                p.count = (n - 1) / s.count + 1;
                // Rounding p up can leave the last line empty: nine items with s = 4 give p = 3,
                // and three lines already hold all nine.
                if (p.count * (s.count - 1) >= n)
                    --s.count;
            }
        }
    }

    for (ListAxis* axis : {&p, &s}) {
        if (axis->count >= 1) {
            // The pitch is the distance between the starts of neighbouring cells, here an equal
            // share of the view; room is that share without its spacing.
            axis->pitch = (axis->viewport + axis->spacingUsed) / axis->count;
            const int room = axis->pitch - axis->spacingUsed;
            if (room > axis->size && axis->Has(StretchFlag))
                axis->size = room;
            // A cell larger than its share either keeps its size and lets the content outgrow the
            // view, or shrinks to the share.
            if (room < axis->size) {
                if (axis->Has(OverflowFlag))
                    axis->pitch = axis->size + axis->spacingUsed;
                else
                    axis->size = room;
            }
        } else {
            axis->pitch = axis->size + axis->spacingUsed;
        }
    }
    // Stretching and shrinking ignored the limits, so they are applied again, and then the ratio,
    // which only lowers a size.
    ClampSize(p);
    ClampSize(s);
    if (keepAspect)
        BringToRatio(p.size, s.size, p.weight, s.weight);

    for (ListAxis* axis : {&p, &s}) {
        const int code = axis == &p ? pCode : sCode;
        const int k = axis->size + axis->spacingUsed;
        // The minimum may have pushed the size above its share. Three cells in a view of 99 with
        // spacing 1 get a pitch of 33, but a minimum of 50 raises it to 51 and the content to 152,
        // even without OverflowFlag. OverlapFlag keeps the 33 and lets the cells cover each other.
        if (axis->pitch < k && !axis->Has(OverlapFlag))
            axis->pitch = k;
        // Spread puts the first and last cells at the edges: three cells of 100 in a view of 400
        // get a pitch of (400 - 100) / 2 = 150. One cell has no gaps to widen, so it is packed and
        // LeadOf centres it. Other codes pack the cells and leave the rest to the lead.
        if (axis->pitch > k) {
            if ((code == 12 || code == 3) && axis->count > 1)
                axis->pitch = (axis->viewport - axis->size) / (axis->count - 1);
            else
                axis->pitch = k;
        }
        const int freeSpace = std::max(0, axis->viewport - axis->size - (axis->count - 1) * axis->pitch);
        axis->lead = LeadOf(code, freeSpace);
    }

    // With unchanged counts the scroll keeps its relative place: 300 of a content of 1000 becomes
    // 600 of 2000. Other counts move items to other lines, so the old position means nothing and
    // scrolling restarts at 0.
    const bool sameCounts = p.count == previousP && s.count == previousS;
    for (ListAxis* axis : {&p, &s}) {
        const int oldContent = axis->content;
        axis->content = (axis->count - 1) * axis->pitch + axis->size;
        if (sameCounts) {
            if (oldContent > 0)
                axis->scroll = static_cast<int>(static_cast<double>(axis->content) * axis->scroll / oldContent + 0.5);
            axis->scroll = std::min(axis->scroll, axis->content - axis->viewport);
            // Comes after the upper limit, which is negative when the content is smaller than the
            // view.
            axis->scroll = std::max(axis->scroll, 0);
        } else {
            axis->scroll = 0;
        }
    }
}

// Uses the results of Layout as they are, so the caller must have run it. Mirroring comes last, on
// finished horizontal and vertical values: with a view 400 wide, a cell at x = 0 of width 100
// moves to 300.
void VisuListView::State::CellRect(int j, int i, int& x, int& y, int& w, int& h) {
    ListAxis& p = Primary();
    ListAxis& s = Secondary();
    int a = j * p.pitch + p.lead - p.scroll, b = i * s.pitch + s.lead - s.scroll;
    int aw = p.size, bh = s.size;
    if (order == 1) {
        std::swap(a, b);
        std::swap(aw, bh);
    }
    x = a;
    y = b;
    w = aw;
    h = bh;
    if (directions & RightToLeft)
        x = horizontal.viewport - x - w;
    if (directions & BottomToTop)
        y = vertical.viewport - y - h;
}

VisuListView::VisuListView() : m_State(std::make_unique<State>()) {}

VisuListView::~VisuListView() {
    // Derived overrides can no longer be reached from here, so the data is released without hooks.
    // Without a provider the count is 0 and there are no cells to release. Leaving the list stops
    // later notifications from reaching a destroyed engine.
    if (m_State->provider != nullptr) {
        for (auto& entry : m_State->cells)
            m_State->provider->ReleaseItemData(entry.second.data);
        m_State->cells.clear();
        auto& views = m_State->provider->m_Views;
        views.erase(std::remove(views.begin(), views.end(), this), views.end());
    }
}

bool VisuListView::SetViewport(int /*x*/, int /*y*/, int width, int height) {
    return SetSize(width, height);
}

bool VisuListView::Update() {
    State& st = *m_State;
    if ((st.flags & PlacementDue) == 0)
        return false;
    // Cleared before any hook runs: a change made inside a hook makes a further pass due, while a
    // nested Update without such a change returns at once.
    st.flags &= ~PlacementDue;
    st.flags = (st.flags & ~StampBits) | ((st.Stamp() + 1) & StampBits);
    st.Layout();
    const unsigned stamp = st.Stamp();
    ListAxis& p = st.Primary();
    ListAxis& s = st.Secondary();
    const int n = st.itemCount;
    // When this fails no cell receives the new stamp, so the loop at the end releases them all.
    if (n > 0 && p.viewport > 0 && s.viewport > 0 && p.count > 0 && s.count > 0) {
        const auto range = [](const ListAxis& axis, int& from, int& to) {
            if (axis.pitch < 1) {
                from = to = 0;
                return;
            }
            from = std::max(0, (axis.scroll + axis.spacingUsed) / axis.pitch);
            to = std::min(axis.count - 1, (axis.viewport + axis.scroll - 1) / axis.pitch);
        };
        int pFrom, pTo, sFrom, sTo;
        range(p, pFrom, pTo);
        range(s, sFrom, sTo);
        for (int i = sFrom; i <= sTo; ++i)
            for (int j = pFrom; j <= pTo; ++j) {
                const int index = j + i * p.count + st.firstIndex;
                // The last line may have more places than items, and firstIndex can shift places
                // outside the item range.
                if (index < 0 || index >= n)
                    continue;
                auto inserted = st.cells.emplace(index, State::Cell{});
                State::Cell& cell = inserted.first->second;
                // A new cell starts half the stamp range away from the current stamp. A plain 0
                // would look already placed whenever the stamp has wrapped round to 0.
                if (inserted.second)
                    cell.word = (stamp + 0x8000) & StampBits;
                // Normally no existing cell carries the new stamp yet; after OnItemsChanged has
                // lowered it, this is what leaves unchanged cells alone.
                if ((cell.word & StampBits) == stamp)
                    continue;
                if ((cell.word & CreatedBit) == 0) {
                    cell.word |= CreatedBit;
                    cell.data = st.provider != nullptr ? st.provider->GetItemData(index) : nullptr;
                    OnItemCreated(index, cell.data);
                }
                int x, y, w, h;
                st.CellRect(j, i, x, y, w, h);
                // The placement may create or release other cells: find the entry again afterwards.
                OnItemPlaced(index, cell.data, x, y, w, h);
                auto again = st.cells.find(index);
                if (again != st.cells.end())
                    again->second.word = (again->second.word & ~StampBits) | stamp;
            }
    }
    // Cells without the current stamp have left the view or the grid. Each is erased before its
    // hook runs, so the hook no longer finds it, and its data is released only after the hook has
    // seen it.
    for (auto it = st.cells.begin(); it != st.cells.end();) {
        if ((it->second.word & StampBits) == stamp) {
            ++it;
            continue;
        }
        const int index = it->first;
        VisuListItemData* data = it->second.data;
        it = st.cells.erase(it);
        OnItemRemoved(index, data);
        if (st.provider != nullptr)
            st.provider->ReleaseItemData(data);
        else
            delete data;
    }
    st.flags |= LaidOut;
    OnLayoutDone();
    return true;
}

void VisuListView::OnItemCreated(int, VisuListItemData*) {}
void VisuListView::OnItemRemoved(int, VisuListItemData*) {}
void VisuListView::OnItemUnchanged(int, VisuListItemData*) {}
void VisuListView::OnLayoutDone() {}

// The order matters: the cells are taken out first so hooks see none, their data goes back while
// the provider is still known, and only then is the pointer cleared, which makes OnCountChanged
// set the count to 0.
void VisuListView::DetachProvider(bool notify) {
    State& st = *m_State;
    std::map<int, State::Cell> cells;
    cells.swap(st.cells);
    for (auto& entry : cells) {
        if (notify)
            OnItemRemoved(entry.first, entry.second.data);
        if (st.provider != nullptr)
            st.provider->ReleaseItemData(entry.second.data);
    }
    if (st.provider != nullptr) {
        auto& views = st.provider->m_Views;
        views.erase(std::remove(views.begin(), views.end(), this), views.end());
    }
    st.provider = nullptr;
    OnCountChanged();
}

bool VisuListView::SetDataProvider(VisuListDataProvider* provider) {
    State& st = *m_State;
    if (provider == st.provider)
        return false;
    DetachProvider(true);
    st.provider = provider;
    if (provider != nullptr)
        provider->m_Views.push_back(this);
    OnCountChanged();
    // If the engine was laid out before, the count change has already filled the visible cells,
    // and this asks for their data a second time. Otherwise there are no cells yet and nothing
    // happens.
    OnItemsChanged(0, st.itemCount - 1);
    return true;
}

VisuListDataProvider* VisuListView::GetDataProvider() const {
    return m_State->provider;
}

void VisuListView::OnCountChanged() {
    State& st = *m_State;
    const int count = st.provider != nullptr ? std::max(0, st.provider->GetCount()) : 0;
    if (count == st.itemCount)
        return;
    // Cells past the new end go before the count drops, so OnItemRemoved still sees the old count.
    // Growth needs no such step, only a new layout.
    if (count < st.itemCount) {
        for (auto it = st.cells.lower_bound(count); it != st.cells.end();) {
            const int index = it->first;
            VisuListItemData* data = it->second.data;
            it = st.cells.erase(it);
            OnItemRemoved(index, data);
            if (st.provider != nullptr)
                st.provider->ReleaseItemData(data);
        }
    }
    st.itemCount = count;
    st.Due();
    if (st.flags & LaidOut)
        Update();
}

void VisuListView::OnItemsChanged(int first, int last) {
    State& st = *m_State;
    if (st.provider == nullptr)
        return;
    bool changed = false;
    for (auto it = st.cells.lower_bound(first); it != st.cells.end() && it->first <= last; ++it) {
        VisuListItemData* data = st.provider->GetItemData(it->first);
        // The pointer decides what counts as changed: a provider has to return the same object for
        // an unchanged item, and one that makes a new object on each call has every cell in the
        // range replaced.
        if (data == it->second.data) {
            OnItemUnchanged(it->first, data);
            continue;
        }
        changed = true;
        OnItemRemoved(it->first, it->second.data);
        st.provider->ReleaseItemData(it->second.data);
        it->second.data = data;
        OnItemCreated(it->first, data);
        // Sets the cell apart from the coming stamp so it is placed again. CreatedBit stays set,
        // so Update does not request the data a second time.
        it->second.word = (it->second.word & ~StampBits) | ((st.Stamp() + 0x8000) & StampBits);
    }
    if (!changed)
        return;
    // With stamp 7, the stamp drops to 6 and the pass raises it to 7 again, so only replaced cells
    // are placed. If a pass is already due the stamp stays: that pass may have to move every cell,
    // and lowering it twice would miss the cells' stamps.
    if ((st.flags & PlacementDue) == 0) {
        // The next pass raises the stamp back to the current one: unchanged cells stay in place.
        st.flags = (st.flags & ~StampBits) | ((st.Stamp() - 1) & StampBits);
    }
    st.flags |= PlacementDue;
    if (st.flags & LaidOut)
        Update();
}

bool VisuListView::SetSize(int width, int height) {
    State& st = *m_State;
    width = std::max(0, width);
    height = std::max(0, height);
    if (st.horizontal.viewport == width && st.vertical.viewport == height)
        return false;
    st.horizontal.viewport = width;
    st.vertical.viewport = height;
    return st.Changed(true);
}

// Zero and negative counts both mean that Layout chooses the number of columns.
bool VisuListView::SetColumnCount(int count) {
    return m_State->Changed(SetOption(m_State->horizontal.requestedCount, std::max(0, count), 0));
}
bool VisuListView::SetRowCount(int count) {
    return m_State->Changed(SetOption(m_State->vertical.requestedCount, std::max(0, count), 0));
}
int VisuListView::GetColumnCount() const {
    return std::max(0, m_State->horizontal.requestedCount);
}
int VisuListView::GetRowCount() const {
    return std::max(0, m_State->vertical.requestedCount);
}
int VisuListView::GetColumns() const {
    return m_State->horizontal.count;
}
int VisuListView::GetRows() const {
    return m_State->vertical.count;
}
int VisuListView::GetItemCount() const {
    return m_State->itemCount;
}

bool VisuListView::SetFirstIndex(int index) {
    if (m_State->firstIndex == index)
        return false;
    m_State->firstIndex = index;
    // The counts depend on the number of items, not on where the grid starts, so no new layout is
    // needed.
    m_State->flags |= PlacementDue;
    return true;
}
int VisuListView::GetFirstIndex() const {
    return m_State->firstIndex;
}

bool VisuListView::SetOrder(int order) {
    if (m_State->order == order)
        return false;
    m_State->order = order;
    return m_State->Changed(true);
}
int VisuListView::GetOrder() const {
    return m_State->order;
}
bool VisuListView::SetDirections(int directions) {
    if (m_State->directions == directions)
        return false;
    m_State->directions = directions;
    return m_State->Changed(true);
}
int VisuListView::GetDirections() const {
    return m_State->directions;
}
bool VisuListView::SetKeepAspect(bool keep) {
    if (m_State->keepAspect == keep)
        return false;
    m_State->keepAspect = keep;
    return m_State->Changed(true);
}

bool VisuListView::SetAlignmentX(int code) {
    ListAxis& a = m_State->horizontal;
    const unsigned flags = (a.flags & ~AlignmentBits) | (static_cast<unsigned>(code) & AlignmentBits);
    if (flags == a.flags)
        return false;
    a.flags = flags;
    return m_State->Changed(true);
}
bool VisuListView::SetAlignmentY(int code) {
    ListAxis& a = m_State->vertical;
    const unsigned flags = (a.flags & ~AlignmentBits) | (static_cast<unsigned>(code) & AlignmentBits);
    if (flags == a.flags)
        return false;
    a.flags = flags;
    return m_State->Changed(true);
}
bool VisuListView::SetAlignment(int horizontal, int vertical) {
    // Both calls are made before the results are combined; written as one || expression, a change
    // on the first axis would skip the second.
    const bool a = SetAlignmentX(horizontal);
    const bool b = SetAlignmentY(vertical);
    return a || b;
}

bool VisuListView::SetOverflowX(bool on) {
    return m_State->Changed(SetFlag(m_State->horizontal, OverflowFlag, on));
}
bool VisuListView::SetOverflowY(bool on) {
    return m_State->Changed(SetFlag(m_State->vertical, OverflowFlag, on));
}
bool VisuListView::SetOverflow(bool horizontal, bool vertical) {
    const bool a = SetOverflowX(horizontal);
    const bool b = SetOverflowY(vertical);
    return a || b;
}
bool VisuListView::IsOverflowY() const {
    return m_State->vertical.Has(OverflowFlag);
}
bool VisuListView::SetStretchX(bool on) {
    return m_State->Changed(SetFlag(m_State->horizontal, StretchFlag, on));
}
bool VisuListView::SetStretchY(bool on) {
    return m_State->Changed(SetFlag(m_State->vertical, StretchFlag, on));
}
bool VisuListView::SetStretch(bool horizontal, bool vertical) {
    const bool a = SetStretchX(horizontal);
    const bool b = SetStretchY(vertical);
    return a || b;
}
bool VisuListView::SetOverlapX(bool on) {
    return m_State->Changed(SetFlag(m_State->horizontal, OverlapFlag, on));
}
bool VisuListView::SetOverlapY(bool on) {
    return m_State->Changed(SetFlag(m_State->vertical, OverlapFlag, on));
}
bool VisuListView::SetOverlap(bool horizontal, bool vertical) {
    const bool a = SetOverlapX(horizontal);
    const bool b = SetOverlapY(vertical);
    return a || b;
}

// Weights take effect only with keepAspect on and both values set; a single one is stored but
// passed over by Layout.
bool VisuListView::SetAspectWeight(int horizontal, int vertical) {
    const bool a = SetOption(m_State->horizontal.aspectWeight, horizontal, 1);
    const bool b = SetOption(m_State->vertical.aspectWeight, vertical, 1);
    return m_State->Changed(a || b);
}
bool VisuListView::SetMinimumSizeX(int value) {
    return m_State->Changed(SetOption(m_State->horizontal.minimumSize, value, 1));
}
bool VisuListView::SetMinimumSizeY(int value) {
    return m_State->Changed(SetOption(m_State->vertical.minimumSize, value, 1));
}
bool VisuListView::SetMinimumSize(int horizontal, int vertical) {
    const bool a = SetMinimumSizeX(horizontal);
    const bool b = SetMinimumSizeY(vertical);
    return a || b;
}
bool VisuListView::SetMaximumSize(int horizontal, int vertical) {
    const bool a = SetOption(m_State->horizontal.maximumSize, horizontal, 1);
    const bool b = SetOption(m_State->vertical.maximumSize, vertical, 1);
    return m_State->Changed(a || b);
}
bool VisuListView::SetPreferredSizeX(int value) {
    return m_State->Changed(SetOption(m_State->horizontal.preferredSize, value, 1));
}
bool VisuListView::SetPreferredSizeY(int value) {
    return m_State->Changed(SetOption(m_State->vertical.preferredSize, value, 1));
}
bool VisuListView::SetPreferredSize(int horizontal, int vertical) {
    const bool a = SetPreferredSizeX(horizontal);
    const bool b = SetPreferredSizeY(vertical);
    return a || b;
}
bool VisuListView::SetSpacingX(int value) {
    return m_State->Changed(SetOption(m_State->horizontal.spacing, value, 0));
}
bool VisuListView::SetSpacingY(int value) {
    return m_State->Changed(SetOption(m_State->vertical.spacing, value, 0));
}
bool VisuListView::SetSpacing(int horizontal, int vertical) {
    const bool a = SetSpacingX(horizontal);
    const bool b = SetSpacingY(vertical);
    return a || b;
}

namespace {

// The stored scroll counts in fill direction. For a mirrored axis with content 1000 and view 400,
// position 0 is stored as 600. The limits come from the last Layout, and the next one clamps
// again. Scrolling changes no sizes, so only placement becomes due.
bool SetScroll(ListAxis& axis, bool mirrored, int position, unsigned& flags) {
    int stored = mirrored ? axis.content - axis.viewport - position : position;
    // A position past the content would show an empty view.
    if (axis.content > 0)
        stored = std::clamp(stored, 0, axis.MaxScroll());
    if (stored == axis.scroll)
        return false;
    axis.scroll = stored;
    flags |= PlacementDue;
    return true;
}

} // namespace

bool VisuListView::SetScrollX(int position) {
    return SetScroll(m_State->horizontal, (m_State->directions & RightToLeft) != 0, position, m_State->flags);
}
bool VisuListView::SetScrollY(int position) {
    return SetScroll(m_State->vertical, (m_State->directions & BottomToTop) != 0, position, m_State->flags);
}
int VisuListView::GetScrollX() const {
    const ListAxis& a = m_State->horizontal;
    return (m_State->directions & RightToLeft) ? a.content - a.viewport - a.scroll : a.scroll;
}
int VisuListView::GetScrollY() const {
    const ListAxis& a = m_State->vertical;
    return (m_State->directions & BottomToTop) ? a.content - a.viewport - a.scroll : a.scroll;
}

int VisuListView::GetCellWidth() const {
    return m_State->horizontal.size;
}
int VisuListView::GetCellHeight() const {
    return m_State->vertical.size;
}
int VisuListView::GetContentWidth() const {
    return m_State->horizontal.content;
}
int VisuListView::GetContentHeight() const {
    return m_State->vertical.content;
}
int VisuListView::GetWidth() const {
    return m_State->horizontal.viewport;
}
int VisuListView::GetHeight() const {
    return m_State->vertical.viewport;
}

// While this is true, the counts, cell sizes and content sizes returned by the getters are still
// those of the previous layout.
bool VisuListView::NeedsLayout() const {
    return (m_State->flags & LayoutDue) != 0;
}

void VisuListView::InvalidateCells() {
    State& st = *m_State;
    // The stamp is not lowered here, unlike in OnItemsChanged, so the next pass places every
    // visible cell again while keeping its data.
    st.flags |= PlacementDue;
}

void VisuListView::GetCellRect(int index, int& x, int& y, int& width, int& height) {
    State& st = *m_State;
    x = y = width = height = -1;
    if (index < 0 || index >= st.itemCount)
        return;
    st.Layout();
    const ListAxis& p = st.Primary();
    const ListAxis& s = st.Secondary();
    const int k = index - st.firstIndex;
    if (k < 0 || p.count < 1 || k >= p.count * s.count)
        return;
    st.CellRect(k % p.count, k / p.count, x, y, width, height);
}

int VisuListView::HitTest(int x, int y) {
    State& st = *m_State;
    if (x < 0 || x >= st.horizontal.viewport || y < 0 || y >= st.vertical.viewport)
        return -1;
    st.Layout();
    // The point is mirrored instead of the cells, so the rest of the test works in fill direction.
    if (st.directions & RightToLeft)
        x = st.horizontal.viewport - x;
    if (st.directions & BottomToTop)
        y = st.vertical.viewport - y;
    int a = x, b = y;
    if (st.order == 1)
        std::swap(a, b);
    const ListAxis& p = st.Primary();
    const ListAxis& s = st.Secondary();
    if (p.pitch < 1 || s.pitch < 1)
        return -1;
    // Reverses the formula of CellRect. With a lead of 50 and pitch 101, a point at 20 gives -30
    // and so line -1; plain division would give 0 and report a hit on the first cell.
    const int j = FloorDiv(p.scroll + a - p.lead, p.pitch);
    const int i = FloorDiv(s.scroll + b - s.lead, s.pitch);
    if (j < 0 || j >= p.count || i < 0 || i >= s.count)
        return -1;
    // The offset within the pitch must lie inside the cell: with size 100 and pitch 101, offset
    // 100 is spacing.
    if (a + p.scroll - j * p.pitch - p.lead >= p.size || b + s.scroll - i * s.pitch - s.lead >= s.size)
        return -1;
    const int index = j + i * p.count + st.firstIndex;
    return index >= 0 && index < st.itemCount ? index : -1;
}

VisuListItemData* VisuListView::GetItemData(int index) {
    // May run a whole pass with its hooks. Called from inside a hook it normally returns at once,
    // since the running pass has already cleared PlacementDue.
    Update();
    auto it = m_State->cells.find(index);
    return it != m_State->cells.end() ? it->second.data : nullptr;
}
