/*
 * Checks the column and row choice, hit testing, scrolling and cell release of VisuListView
 * without any drawing. CountingProvider hands out data objects that enter themselves in a shared
 * multiset while they live, so a test can see which cells the engine holds at a given moment.
 * RecordingEngine notes where cells are placed and which are removed. A test sets the provider,
 * the grid options and the size and then calls Update, which brings the cells in line with them.
 */
#include "Visualization/Layouts/VisuListView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

// Data that counts itself in a set shared with the test, which may outlive the provider.
struct CountedData : VisuListItemData {
    CountedData(int index, std::shared_ptr<std::multiset<int>> live) : index(index), live(std::move(live)) {
        // this-> is needed because the parameter of the same name has already been moved from.
        this->live->insert(index);
    }
    // Erasing by iterator removes one entry only; erasing by value would also drop a second cell
    // of the same index.
    ~CountedData() override { live->erase(live->find(index)); }
    int index;
    std::shared_ptr<std::multiset<int>> live;
};

class CountingProvider : public VisuListDataProvider {
public:
    int count = 0;
    std::shared_ptr<std::multiset<int>> cells = std::make_shared<std::multiset<int>>();
    // Refers into the set held by cells, so cells has to be declared first.
    const std::multiset<int>& live = *cells;
    int GetCount() override { return count; }
    // The caller becomes the owner and has to delete the object.
    VisuListItemData* GetItemData(int index) override { return new CountedData(index, cells); }
};

class RecordingEngine : public VisuListView {
public:
    struct Rect {
        int x, y, w, h;
    };
    std::map<int, Rect> placed;
    std::set<int> removed;
    void OnItemPlaced(int index, VisuListItemData*, int x, int y, int w, int h) override { placed[index] = {x, y, w, h}; }
    void OnItemRemoved(int index, VisuListItemData*) override { removed.insert(index); }
};

struct GridCase {
    int items, width, height, columns, rows;
};

class ListGrid : public testing::TestWithParam<GridCase> {};

TEST_P(ListGrid, ChoosesColumnsAndRowsFromTheCountAndTheViewShape) {
    const GridCase c = GetParam();
    CountingProvider provider;
    provider.count = c.items;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetSize(c.width, c.height);
    engine.Update();
    EXPECT_EQ(engine.GetColumns(), c.columns);
    EXPECT_EQ(engine.GetRows(), c.rows);
    // Every cell of a grid that fits the view is shown, and only those.
    const int shown = c.columns * c.rows == 0 ? 0 : std::min(c.items, c.columns * c.rows);
    EXPECT_EQ(static_cast<int>(provider.live.size()), shown);
}

// Ten items show the effect of shape: 3 x 4 in a square or tall view, 4 x 3 in a wide one. No
// items or no width gives an empty grid.
INSTANTIATE_TEST_SUITE_P(Counts, ListGrid,
                         testing::Values(GridCase{0, 500, 500, 0, 0}, GridCase{9, 0, 500, 0, 0},
                                         GridCase{9, 500, 500, 3, 3}, GridCase{10, 500, 500, 3, 4},
                                         GridCase{10, 803, 402, 4, 3}, GridCase{10, 402, 803, 3, 4},
                                         GridCase{4, 201, 402, 2, 2}));

TEST(ListEngine, ReleasesEveryCellWhenTheViewportCollapses) {
    CountingProvider provider;
    provider.count = 9;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetSize(500, 500);
    engine.Update();
    ASSERT_EQ(provider.live.size(), 9u);
    engine.SetSize(0, 500);
    engine.Update();
    EXPECT_TRUE(provider.live.empty());
    EXPECT_EQ(engine.removed.size(), 9u);
}

TEST(ListEngine, APointInTheSpacingBetweenCellsHitsNothing) {
    CountingProvider provider;
    provider.count = 4;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetColumnCount(2);
    engine.SetRowCount(2);
    engine.SetSpacing(10, 10);
    engine.SetStretch(true, true);
    // With stretching, (210 - 10) / 2 = 100 pixels remain for each cell.
    engine.SetSize(210, 210);
    engine.Update();
    // Cells of 100 pixels at 0 and 110 along each axis.
    EXPECT_EQ(engine.HitTest(50, 50), 0);
    EXPECT_EQ(engine.HitTest(150, 50), 1);
    EXPECT_EQ(engine.HitTest(50, 150), 2);
    EXPECT_EQ(engine.HitTest(105, 50), -1);
    EXPECT_EQ(engine.HitTest(50, 105), -1);
    EXPECT_EQ(engine.HitTest(-1, 50), -1);
}

TEST(ListEngine, AFirstCellAfterALeadingMarginIsNotHitInTheMargin) {
    CountingProvider provider;
    provider.count = 1;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetColumnCount(1);
    engine.SetRowCount(1);
    // The margin is (300 - 100) / 2 = 100 on each side. A hit at 95 lies 5 before the cell, and
    // integer division of -5 by 100 would give 0, the first cell.
    engine.SetPreferredSize(100, 100);
    engine.SetSize(300, 300);
    engine.Update();
    // One centred cell of 100 pixels at 100..199.
    ASSERT_EQ(engine.placed.at(0).x, 100);
    EXPECT_EQ(engine.HitTest(95, 150), -1);
    EXPECT_EQ(engine.HitTest(150, 150), 0);
}

TEST(ListEngine, ScrollingMakesTheCellsThatEnterAndReleasesThoseThatLeaveAndStopsAtTheEnd) {
    CountingProvider provider;
    provider.count = 40;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetOverflowY(true);
    engine.SetPreferredSizeY(100);
    engine.SetSpacingY(1);
    engine.SetSize(404, 450);
    engine.Update();
    // Four columns of the default width fit, so ten rows of 101 pixels: content 1009.
    ASSERT_EQ(engine.GetColumns(), 4);
    ASSERT_EQ(engine.GetRows(), 10);
    EXPECT_EQ(engine.GetContentHeight(), 1009);
    // Row 4 starts at 404, within the 450 visible pixels, and row 5 at 505, so five rows of four
    // cells exist.
    EXPECT_EQ(provider.live, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    // Row 4 covers 404 to 503 and still shows at 500, so 16 is the first cell; the view ends at
    // 950, past the start of row 9 at 909.
    engine.SetScrollY(500);
    engine.Update();
    EXPECT_EQ(*provider.live.begin(), 16);
    EXPECT_EQ(*provider.live.rbegin(), 39);
    EXPECT_TRUE(engine.removed.count(0) == 1 && engine.removed.count(15) == 1);

    engine.SetScrollY(5000);
    // The limit is applied by SetScrollY itself, without an Update.
    EXPECT_EQ(engine.GetScrollY(), 1009 - 450);
}

TEST(ListEngine, ARightToLeftListShowsItsFirstIndexInTheRightmostColumn) {
    CountingProvider provider;
    provider.count = 3;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetColumnCount(3);
    engine.SetRowCount(1);
    engine.SetDirections(VisuListView::TopToBottom | VisuListView::RightToLeft);
    engine.SetSize(303, 100);
    engine.Update();
    EXPECT_GT(engine.placed.at(0).x, engine.placed.at(2).x);
    // Hit testing follows the mirrored columns as well.
    EXPECT_EQ(engine.HitTest(300, 50), 0);
}

TEST(ListEngine, ARefreshOfOneItemPlacesOnlyThatCellAgain) {
    CountingProvider provider;
    provider.count = 4;
    RecordingEngine engine;
    engine.SetDataProvider(&provider);
    engine.SetSize(202, 202);
    engine.Update();
    engine.placed.clear();
    // The provider reaches the engine directly; no Update is called for the new placement.
    provider.NotifyItemsChanged(2, 2);
    EXPECT_EQ(engine.placed.size(), 1u);
    EXPECT_EQ(engine.placed.count(2), 1u);
    EXPECT_EQ(provider.live.size(), 4u);
}

TEST(ListEngine, AProviderThatGoesFirstLeavesTheEngineEmpty) {
    RecordingEngine engine;
    std::shared_ptr<std::multiset<int>> cells;
    {
        CountingProvider provider;
        // This copy keeps the set alive after the provider is gone, so it can still be read.
        cells = provider.cells;
        provider.count = 4;
        engine.SetDataProvider(&provider);
        engine.SetSize(202, 202);
        engine.Update();
        ASSERT_EQ(provider.live.size(), 4u);
    }
    EXPECT_TRUE(cells->empty());
    EXPECT_EQ(engine.GetItemCount(), 0);
    EXPECT_EQ(engine.GetDataProvider(), nullptr);
    EXPECT_EQ(engine.removed.size(), 4u);
}

} // namespace
