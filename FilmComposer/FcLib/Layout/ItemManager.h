#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

#include "FcLib/Layout/EditManager.h"
#include "FcLib/Layout/ItemRect.h"

namespace Quib {

class IUserControl;
class PanelDecorator;

// The layout editor of one page: its items tile the page's layout area, and the manager carries out
// the edits (border moves, merges, splits, fitting the layout into a new area, full-width strips at the
// top or bottom) and owns the decorators through which the user asks for them, rebuilt after every
// completed edit. The page owns the items and the manager only refers to them. What the minimum sizes
// forbid answers false and changes nothing; inconsistent calls throw Quib::Exception. GUI thread only.
class ItemManager : public EditManager {
public:
    // Split kinds: a vertical cut into two columns, the new item left (16) or right (1, 32); a
    // horizontal cut into two rows, the new item above (4) or below (2, 8); 0 offers no split.
    enum SplitKind { NoSplit = 0 };

    // The items must already tile the page's layout area (gaps closed, GapClosing.h).
    ItemManager(IUserControl* userControl, const ItemList& items);
    ~ItemManager() override;
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // Moves the border between the groups to the position and marks the handles that line up with the
    // moved border; the decorators are rebuilt by the release that ends the drag. A move the minimum
    // sizes leave no room for throws before anything changed.
    void Resize(ItemList first, ItemList second, const wxPoint& position) override;
    // Widens (lengthens) the neighbours over the item's room and removes the item from the page.
    void Merge(ItemRect* item, const ItemList& neighbours) override;
    // Splits the item into two cells by the kind, unless a cell would be below the item's minimum size.
    void Split(int kind, ItemRect* item) override;

    // The page's Dispatch: the decorator reacts; a release then rebuilds the decorators and answers the
    // page's OnLayoutChanged.
    int OnDecoratorEvent(int kind, PanelDecorator* decorator, ItemRect* item);
    void SetSplitKind(int kind);
    int GetSplitKind() const { return m_SplitKind; }
    // Fits the layout into the rectangle; false, with nothing changed, below the minimum size.
    bool SetArea(const wxRect& area);
    // The smallest width and height the layout can take.
    wxSize GetMinSize() const;
    // Removes every item from the page and starts again with one item over the layout area.
    void Reset();
    // Makes room for a full-width item at the top or bottom and adds it; false when the other items
    // cannot give up its height.
    bool AddStripItem(ItemRect* item, bool atTop);
    // Puts the new full-width item in the old one's place, the others giving or taking the difference
    // of height, and removes the old one from the page; false, with nothing changed and the old item
    // still managed, when they cannot.
    bool ReplaceStripItem(ItemRect* oldItem, ItemRect* newItem);

    const ItemList& GetItems() const { return m_Items; }
    const std::vector<std::unique_ptr<PanelDecorator>>& GetDecorators() const { return m_Decorators; }
    // Throws the decorators away and builds them again from the tiling: merge buttons, split areas
    // (with a split kind), resize handles, in that order; then refreshes the page.
    void UpdateDecorators();

private:
    void DestroyDecorators();
    void CreateCutDecorators();
    void CreateSplitDecorators();
    void CreateResizeDecorators();
    void SplitIntoCells(ItemRect* item, int columns, int rows, bool newFirst);
    bool InsertStrip(ItemRect* item, int heightChange, bool atTop);
    void CreateInitialItem();

    ItemList m_Items;
    std::vector<std::unique_ptr<PanelDecorator>> m_Decorators;
    IUserControl* m_UserControl;
    int m_SplitKind = NoSplit;
};

} // namespace Quib
