#pragma once

#include <map>
#include <memory>
#include <vector>

// A virtualised grid of cells: the provider says how many cells there are and makes the data of one cell
// on request; the engine decides how many rows and columns are shown, how large each cell is, where it
// lies in the view and which cells are visible, and keeps data only for the visible cells (made when a
// cell enters the view, released when it leaves). Engine coordinates have their origin at the top-left
// of the view, y downwards. Nothing here throws. GUI thread only.

// The data of one cell.
class VisuListItemData {
public:
    virtual ~VisuListItemData();
};

class VisuListView;

class VisuListDataProvider {
public:
    VisuListDataProvider() = default;
    VisuListDataProvider(const VisuListDataProvider&) = delete;
    VisuListDataProvider& operator=(const VisuListDataProvider&) = delete;
    // Every engine still attached lets go (its cells released, its count 0).
    virtual ~VisuListDataProvider();

    virtual int GetCount() = 0;
    // A new cell's data; none in the base.
    virtual VisuListItemData* GetItemData(int index);
    // Deletes the data (none is ignored).
    virtual void ReleaseItemData(VisuListItemData* data);

    // Every attached engine takes the new count.
    void NotifyCountChanged();
    // Every attached engine asks again for the data of its cells in first..last.
    void NotifyItemsChanged(int first, int last);

private:
    friend class VisuListView;
    std::vector<VisuListView*> m_Views;
};

class VisuListView {
public:
    // Alignment bits of an axis: the horizontal axis reads 4 left, 8 right, 12 spread, 0 centre; the
    // vertical axis 1 top, 2 bottom, 3 spread, 0 centre.
    enum Alignment { AlignTop = 1, AlignBottom = 2, AlignLeft = 4, AlignRight = 8 };
    // Fill directions (a bit set).
    enum Direction { TopToBottom = 1, BottomToTop = 2, LeftToRight = 4, RightToLeft = 8 };

    VisuListView();
    VisuListView(const VisuListView&) = delete;
    VisuListView& operator=(const VisuListView&) = delete;
    // Releases every cell through the provider without OnItemRemoved and leaves the provider.
    virtual ~VisuListView();

    // The base sets the engine size.
    virtual bool SetViewport(int x, int y, int width, int height);
    // The placement pass: only when placement is due (false otherwise).
    virtual bool Update();
    virtual void OnItemCreated(int index, VisuListItemData* data);
    virtual void OnItemPlaced(int index, VisuListItemData* data, int x, int y, int width, int height) = 0;
    virtual void OnItemRemoved(int index, VisuListItemData* data);
    virtual void OnItemUnchanged(int index, VisuListItemData* data);
    virtual void OnLayoutDone();

    // Each setter answers whether something changed.
    bool SetDataProvider(VisuListDataProvider* provider);
    VisuListDataProvider* GetDataProvider() const;
    bool SetSize(int width, int height);
    bool SetColumnCount(int count);
    bool SetRowCount(int count);
    int GetColumnCount() const;
    int GetRowCount() const;
    // The counts of the last layout.
    int GetColumns() const;
    int GetRows() const;
    int GetItemCount() const;
    bool SetFirstIndex(int index);
    int GetFirstIndex() const;
    // 0 fills row by row, 1 column by column.
    bool SetOrder(int order);
    int GetOrder() const;
    bool SetDirections(int directions);
    int GetDirections() const;
    bool SetKeepAspect(bool keep);
    bool SetAlignment(int horizontal, int vertical);
    bool SetAlignmentX(int code);
    bool SetAlignmentY(int code);
    // Overflow: cells keep their size and the content may exceed the view along that axis. Stretch:
    // cells grow to fill their pitch. Overlap: a pitch smaller than size plus spacing stays.
    bool SetOverflow(bool horizontal, bool vertical);
    bool SetOverflowX(bool on);
    bool SetOverflowY(bool on);
    bool SetStretch(bool horizontal, bool vertical);
    bool SetStretchX(bool on);
    bool SetStretchY(bool on);
    bool SetOverlap(bool horizontal, bool vertical);
    bool SetOverlapX(bool on);
    bool SetOverlapY(bool on);
    bool IsOverflowY() const;
    // Values below 1 unset the option (spacing: below 0).
    bool SetAspectWeight(int horizontal, int vertical);
    bool SetMinimumSize(int horizontal, int vertical);
    bool SetMinimumSizeX(int value);
    bool SetMinimumSizeY(int value);
    bool SetMaximumSize(int horizontal, int vertical);
    bool SetPreferredSize(int horizontal, int vertical);
    bool SetPreferredSizeX(int value);
    bool SetPreferredSizeY(int value);
    bool SetSpacing(int horizontal, int vertical);
    bool SetSpacingX(int value);
    bool SetSpacingY(int value);
    // Scroll positions in pixels, mirrored for the right-to-left and bottom-to-top directions, kept
    // between 0 and content - view once the content is known.
    bool SetScrollX(int position);
    bool SetScrollY(int position);
    int GetScrollX() const;
    int GetScrollY() const;

    // After a layout.
    int GetCellWidth() const;
    int GetCellHeight() const;
    int GetContentWidth() const;
    int GetContentHeight() const;
    int GetWidth() const;
    int GetHeight() const;

    bool NeedsLayout() const;
    // The cells are placed again on the next pass.
    void InvalidateCells();
    // The cell of that index, whether visible or not; -1 four times outside the grid.
    void GetCellRect(int index, int& x, int& y, int& width, int& height);
    // The index of the cell under the point, -1 outside every cell (also in the spacing).
    int HitTest(int x, int y);
    // After a placement pass: the data of that cell, none when it is not placed.
    VisuListItemData* GetItemData(int index);

private:
    friend class VisuListDataProvider;
    void OnCountChanged();
    void OnItemsChanged(int first, int last);
    void DetachProvider(bool notify);

    struct State;
    std::unique_ptr<State> m_State;
};
