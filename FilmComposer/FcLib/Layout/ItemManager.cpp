/*
 * Keeps the page's items as a gapless layout while they are resized, merged, split, replaced or
 * moved to a new area. A pointer event enters through OnDecoratorEvent, goes to the decorator, and
 * comes back as a call of Resize, Merge or Split on this object. The manager owns the decorators
 * while the items hold plain pointers to them, so the items must be cleared before decorators are
 * freed. Decorators are derived from the item rectangles and are rebuilt as a whole by
 * UpdateDecorators. Items are created and deleted through the page, and the list here must follow
 * each such change.
 */
#include "FcLib/Layout/ItemManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "FcLib/Layout/BorderMoves.h"
#include "FcLib/Layout/CutDecorator.h"
#include "FcLib/Layout/IUserControl.h"
#include "FcLib/Layout/LayoutAxis.h"
#include "FcLib/Layout/LineMaps.h"
#include "FcLib/Layout/ResizeDecorAlingmenter.h"
#include "FcLib/Layout/ResizeDecorator.h"
#include "FcLib/Layout/SplitDecorator.h"

namespace Quib {

namespace {

bool Holds(const ItemList& items, const ItemRect* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

// Builds the decorators at once, so the page must already be able to answer GetImage, GetRect,
// CanRemove and Refresh.
ItemManager::ItemManager(IUserControl* userControl, const ItemList& items)
    : m_Items(items), m_UserControl(userControl) {
    UpdateDecorators();
}

// Takes the decorators off the items but does not delete the items, which must therefore still be
// alive here.
ItemManager::~ItemManager() {
    DestroyDecorators();
    m_Items.clear();
}

void ItemManager::Resize(ItemList first, ItemList second, const wxPoint& position) {
    const wxRect firstBox = ItemsBoundingBox(first);
    const wxRect secondBox = ItemsBoundingBox(second);
    // Groups with the same top lie side by side: their border is vertical.
    const bool vertical = firstBox.y == secondBox.y;
    const int border = MoveBorder(first, second, firstBox, secondBox, position, vertical ? AlongX : AlongY);
    ResizeDecorAlingmenter aligner(border, vertical);
    // The existing decorators are shifted to the new border, not rebuilt: a decorator that asks
    // for the move is still inside its own event, and a rebuild would destroy it.
    for (const auto& decorator : m_Decorators)
        decorator->Accept(aligner);
    m_UserControl->Refresh();
}

// Stretches each neighbour over the room along one axis. With room x 100, width 50, a left
// neighbour at x 0, width 100 becomes x 0, width 150; a right one at x 150, width 80 becomes x
// 100, width 130. The decorators stay as they are until the release handling in OnDecoratorEvent
// rebuilds them.
void ItemManager::Merge(ItemRect* item, const ItemList& neighbours) {
    const wxRect room = item->GetRect();
    // Beside its neighbours (the same top) the item's width goes to them, else its height.
    const LayoutAxis axis = room.y == ItemsBoundingBox(neighbours).y ? AlongX : AlongY;
    for (ItemRect* neighbour : neighbours) {
        wxRect r = neighbour->GetRect();
        axis.Length(r) += axis.Length(room);
        // The minimum moves the start only for a neighbour that lies after the room; one before it
        // keeps its start.
        axis.Start(r) = std::min(axis.Start(r), axis.Start(room));
        neighbour->SetRect(r);
    }
    m_Items.remove(item);
    // The item has left the list, so a later DestroyDecorators would no longer reach it.
    item->ClearDecorators();
    m_UserControl->RemoveItem(item);
    m_UserControl->Refresh();
}

// Kinds 1, 16 and 32 give two columns, with the new item on the left for 16 only; 2, 4 and 8 give
// two rows, with the new item on top for 4 only. Other kinds do nothing.
void ItemManager::Split(int kind, ItemRect* item) {
    switch (kind) {
    case 1:
    case 16:
    case 32:
        SplitIntoCells(item, 2, 1, kind == 16);
        break;
    case 2:
    case 4:
    case 8:
        SplitIntoCells(item, 1, 2, kind == 4);
        break;
    default:
        break;
    }
}

// Keeps the old item in one end cell and has the page create an item for the other. A width of 101
// in two columns gives a first cell of 50 and a last one of 51. An item not in the list, or a cell
// below the item's minimum size, leaves everything unchanged.
void ItemManager::SplitIntoCells(ItemRect* item, int columns, int rows, bool newFirst) {
    if (item == nullptr || !Holds(m_Items, item))
        return;
    const wxRect r = item->GetRect();
    const int cellWidth = r.width / columns;
    const int cellHeight = r.height / rows;
    const wxSize minimum = item->GetMinSize();
    // The rounded-down cell is the smaller of the two, so testing it covers the last cell as well.
    if (!wxRect(0, 0, cellWidth, cellHeight).Contains(wxRect(0, 0, minimum.GetWidth(), minimum.GetHeight())))
        return;
    const wxRect first(r.x, r.y, cellWidth, cellHeight);
    const wxPoint lastCorner(r.x + (columns - 1) * cellWidth, r.y + (rows - 1) * cellHeight);
    // The last cell reaches the item's far edges and so takes the remainder of an odd length.
    const wxRect last(lastCorner, wxSize(r.x + r.width - lastCorner.x, r.y + r.height - lastCorner.y));
    const wxRect& created = newFirst ? first : last;
    ItemRect* newItem = m_UserControl->CreateItem(created.GetPosition(), created.GetSize(),
                                                  m_UserControl->GetRect().GetSize());
    m_Items.push_back(newItem);
    item->SetRect(newFirst ? last : first);
    UpdateDecorators();
}

// A release ends the edit: the decorators are rebuilt from the final rectangles and the page's
// answer replaces the decorator's. After the event neither decorator nor item may be used, since a
// merge deletes the item and the rebuild frees the decorator.
int ItemManager::OnDecoratorEvent(int kind, PanelDecorator* decorator, ItemRect* item) {
    const int result = decorator->OnItemEvent(item, static_cast<DecoratorEvent>(kind), this);
    if (kind != Release)
        return result;
    UpdateDecorators();
    return m_UserControl->OnLayoutChanged();
}

void ItemManager::SetSplitKind(int kind) {
    m_SplitKind = kind;
    UpdateDecorators();
}

bool ItemManager::SetArea(const wxRect& area) {
    // Both directions are tested before either is changed, so a refusal never leaves only the
    // height scaled.
    if (!CanResizeHeight(m_Items, area.height) || !CanResizeWidth(m_Items, area.width))
        return false;
    ResizeHeight(m_Items, area.height);
    ResizeWidth(m_Items, area.width);
    // Scaling keeps the top left corner, so the whole layout is then shifted by one common offset,
    // which preserves the shared edges.
    const wxRect box = ItemsBoundingBox(m_Items);
    for (ItemRect* item : m_Items) {
        wxRect r = item->GetRect();
        r.Offset(area.x - box.x, area.y - box.y);
        item->SetRect(r);
    }
    return true;
}

wxSize ItemManager::GetMinSize() const {
    return wxSize(MinWidth(m_Items), MinHeight(m_Items));
}

void ItemManager::Reset() {
    // No decorator may keep an item the page is about to delete.
    DestroyDecorators();
    for (ItemRect* item : m_Items)
        m_UserControl->RemoveItem(item);
    m_Items.clear();
    CreateInitialItem();
    UpdateDecorators();
}

void ItemManager::CreateInitialItem() {
    const wxRect area = m_UserControl->GetRect();
    m_Items.push_back(m_UserControl->CreateItem(area.GetPosition(), area.GetSize(), area.GetSize()));
}

// The item must not be in the list yet: the others give up its full height, and InsertStrip adds
// it.
bool ItemManager::AddStripItem(ItemRect* item, bool atTop) {
    if (!InsertStrip(item, item->GetRect().height, atTop))
        return false;
    UpdateDecorators();
    return true;
}

// Swaps a strip for one of another height, and only the difference is taken from the other items.
// On failure the old item is kept, but at the end of the list.
bool ItemManager::ReplaceStripItem(ItemRect* oldItem, ItemRect* newItem) {
    // Taken out first, so that the bounding box and the scaling in InsertStrip concern the
    // remaining items only.
    m_Items.remove(oldItem);
    const wxRect oldRect = oldItem->GetRect();
    const wxRect newRect = newItem->GetRect();
    // The old strip counts as the top one when no remaining item starts above it.
    const bool atTop = std::none_of(m_Items.begin(), m_Items.end(),
                                    [&](const ItemRect* item) { return item->GetRect().y < oldRect.y; });
    if (!InsertStrip(newItem, newRect.height - oldRect.height, atTop)) {
        m_Items.push_back(oldItem);
        return false;
    }
    oldItem->ClearDecorators();
    m_UserControl->RemoveItem(oldItem);
    m_UserControl->Refresh();
    UpdateDecorators();
    return true;
}

// Shrinks the listed items by the height change (a negative one enlarges them) and puts the strip
// above or below them, at their full width. Replacing a top strip of 100 by one of 150 over items
// at y 100, height 500: they shrink to 450 and move to y 150, and the strip lands at 100 + 50 -
// 150 = 0.
bool ItemManager::InsertStrip(ItemRect* item, int heightChange, bool atTop) {
    const wxRect box = ItemsBoundingBox(m_Items);
    // Refused before any rectangle or the list has changed.
    if (!ResizeHeight(m_Items, box.height - heightChange))
        return false;
    const int height = item->GetRect().height;
    int y = box.y + box.height - heightChange;
    if (atTop) {
        for (ItemRect* other : m_Items) {
            wxRect r = other->GetRect();
            r.y += heightChange;
            other->SetRect(r);
        }
        y = box.y + heightChange - height;
    }
    m_Items.push_back(item);
    item->SetRect(wxRect(box.x, y, box.width, height));
    return true;
}

// Needed after any change to the list or to which edges touch. It invalidates every decorator
// pointer held elsewhere.
void ItemManager::UpdateDecorators() {
    DestroyDecorators();
    CreateCutDecorators();
    if (m_SplitKind != NoSplit)
        CreateSplitDecorators();
    CreateResizeDecorators();
    m_UserControl->Refresh();
}

void ItemManager::DestroyDecorators() {
    for (ItemRect* item : m_Items)
        item->ClearDecorators();
    m_Decorators.clear();
}

// Makes two kinds of button: delete buttons for full-width strips at the area's top or bottom, and
// merge buttons for pairs that share a whole edge. An item can get both; a top strip over a single
// full-width item has the delete button on its top edge and a merge button on its bottom edge.
void ItemManager::CreateCutDecorators() {
    const wxImage mergeUp = m_UserControl->GetImage(IUserControl::MergeArrow, TopSide);
    const wxImage mergeDown = m_UserControl->GetImage(IUserControl::MergeArrow, BottomSide);
    const wxImage mergeLeft = m_UserControl->GetImage(IUserControl::MergeArrow, LeftSide);
    const wxImage mergeRight = m_UserControl->GetImage(IUserControl::MergeArrow, RightSide);
    const wxImage remove = m_UserControl->GetImage(IUserControl::DeleteIcon, RightSide);
    const wxRect area = m_UserControl->GetRect();

    // A removable full-width item at the top or bottom: a delete button, its neighbours the partners.
    for (ItemRect* strip : m_Items) {
        const wxRect e = strip->GetRect();
        if (e.width != area.width || !m_UserControl->CanRemove(strip))
            continue;
        const bool top = e.y == area.y;
        if (!top && e.y + e.height != area.y + area.height)
            continue;
        auto cut = std::make_unique<CutDecorator>(m_UserControl);
        cut->AddItem(strip, top ? TopSide : BottomSide, remove);
        for (ItemRect* partner : m_Items) {
            const wxRect p = partner->GetRect();
            // Only items that touch the strip's inner edge become partners. They are registered
            // without getting the decorator, so the strip alone shows this button.
            if (top ? p.y == e.y + e.height : p.y + p.height == e.y)
                cut->AddItem(partner, top ? BottomSide : TopSide, top ? mergeDown : mergeUp);
        }
        strip->AddDecorator(cut.get());
        m_Decorators.push_back(std::move(cut));
    }

    // Neighbours sharing a whole edge: a merge button on each that may be removed.
    struct Entry {
        ItemRect* item;
        int orientation;
        const wxImage* image;
    };
    for (auto a = m_Items.begin(); a != m_Items.end(); ++a) {
        // Each pair is visited once, so both orders are tested along each axis. The item paired
        // with itself matches no case unless its rectangle is empty.
        for (auto b = a; b != m_Items.end(); ++b) {
            const wxRect ra = (*a)->GetRect();
            const wxRect rb = (*b)->GetRect();
            std::array<Entry, 2> pair;
            if (ra.height == rb.height && ra.y == rb.y && ra.x == rb.x + rb.width)
                pair = {{{*a, LeftSide, &mergeLeft}, {*b, RightSide, &mergeRight}}};
            else if (ra.height == rb.height && ra.y == rb.y && ra.x + ra.width == rb.x)
                pair = {{{*b, LeftSide, &mergeLeft}, {*a, RightSide, &mergeRight}}};
            else if (ra.width == rb.width && ra.x == rb.x && ra.y == rb.y + rb.height)
                pair = {{{*a, TopSide, &mergeUp}, {*b, BottomSide, &mergeDown}}};
            else if (ra.width == rb.width && ra.x == rb.x && ra.y + ra.height == rb.y)
                pair = {{{*b, TopSide, &mergeUp}, {*a, BottomSide, &mergeDown}}};
            else
                continue;
            auto cut = std::make_unique<CutDecorator>(m_UserControl);
            for (const Entry& entry : pair) {
                if (m_UserControl->CanRemove(entry.item))
                    entry.item->AddDecorator(cut.get());
                // Registered even when it may not be removed, because it must still receive the
                // room of the other.
                cut->AddItem(entry.item, entry.orientation, *entry.image);
            }
            m_Decorators.push_back(std::move(cut));
        }
    }
}

void ItemManager::CreateSplitDecorators() {
    for (ItemRect* item : m_Items) {
        if (!item->IsSplittable())
            continue;
        auto split = std::make_unique<SplitDecorator>(m_UserControl, m_SplitKind);
        item->AddDecorator(split.get());
        m_Decorators.push_back(std::move(split));
    }
}

// Finds the borders where items meet and makes one handle for each, shared by the items on both
// sides, so that dragging it moves them together.
void ItemManager::CreateResizeDecorators() {
    const wxImage up = m_UserControl->GetImage(IUserControl::ResizeArrow, TopSide);
    const wxImage down = m_UserControl->GetImage(IUserControl::ResizeArrow, BottomSide);
    const wxImage left = m_UserControl->GetImage(IUserControl::ResizeArrow, LeftSide);
    const wxImage right = m_UserControl->GetImage(IUserControl::ResizeArrow, RightSide);
    LineMaps maps = EnterItems(m_Items);
    SortEdgeLines(maps.horizontal);
    SortEdgeLines(maps.vertical);
    std::vector<SharedBorder> borders;
    MatchAdjacentLines(maps.horizontal, borders);
    MatchAdjacentLines(maps.vertical, borders);
    const auto arrow = [&](int edge) -> const wxImage& {
        return edge == TopSide ? up : edge == BottomSide ? down : edge == LeftSide ? left : right;
    };
    for (const SharedBorder& border : borders) {
        // Each side's edge on the border; the items below a horizontal border come first.
        int firstEdge = 0;
        int secondEdge = 0;
        switch (border.orientation) {
        case RightSide:
            firstEdge = RightSide;
            secondEdge = LeftSide;
            break;
        case LeftSide:
            firstEdge = LeftSide;
            secondEdge = RightSide;
            break;
        case TopSide:
        case BottomSide:
            firstEdge = TopSide;
            secondEdge = BottomSide;
            break;
        default:
            // A border with any other orientation gets no handle.
            continue;
        }
        // For BottomSide the first items end at the border and lie above it, so the groups are
        // swapped to match the edges chosen above: the first group then touches the border with
        // its top.
        const bool belowFirst = border.orientation == BottomSide;
        auto handle = std::make_unique<ResizeDecorator>(
            m_UserControl, belowFirst ? border.secondItems : border.firstItems,
            belowFirst ? border.firstItems : border.secondItems, firstEdge, secondEdge, arrow(firstEdge),
            arrow(secondEdge));
        for (ItemRect* item : handle->GetFirstSide().items)
            item->AddDecorator(handle.get());
        for (ItemRect* item : handle->GetSecondSide().items)
            item->AddDecorator(handle.get());
        m_Decorators.push_back(std::move(handle));
    }
}

} // namespace Quib
