// Chains of touching items across a layout: how small it may become and how each item scales when it
// takes a new width or height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FcLib/Layout/LineMaps.h"
#include "LayoutTesting.h"

using namespace LayoutTest;

namespace {

struct FrameShape {
    wxRect rect;
    wxSize minimum;
};

struct Layout {
    explicit Layout(const std::vector<FrameShape>& shapes) {
        for (const FrameShape& shape : shapes) {
            frames.push_back(page.Add(shape.rect, shape.minimum));
            items.push_back(frames.back());
        }
    }

    Page page{wxRect(0, 0, 1000, 1000)};
    std::vector<Quib::ItemRect*> frames;
    Quib::ItemList items;

    // The chains as lists of frame numbers, sorted: their order follows the items' identities.
    std::vector<std::vector<int>> Chains(bool rows) const {
        Quib::LineMaps maps = Quib::EnterItems(items);
        Quib::LineMap& map = rows ? maps.vertical : maps.horizontal;
        Quib::SortEdgeLines(map);
        const wxRect bounds = Quib::ItemsBoundingBox(items);
        std::vector<std::vector<int>> chains;
        for (const Quib::Chain& chain :
             rows ? Quib::RowChains(map, bounds) : Quib::ColumnChains(map, bounds)) {
            std::vector<int> numbers;
            for (const Quib::ItemRect* item : chain.items)
                numbers.push_back(Number(item));
            chains.push_back(numbers);
        }
        std::sort(chains.begin(), chains.end());
        return chains;
    }
    int Number(const Quib::ItemRect* item) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == item)
                return static_cast<int>(i);
        return -1;
    }
    // The factors by frame number (NaN for a frame without one).
    std::vector<double> Factors(bool widths, int newLength) const {
        Quib::LineMaps maps = Quib::EnterItems(items);
        Quib::LineMap& map = widths ? maps.vertical : maps.horizontal;
        Quib::SortEdgeLines(map);
        const wxRect bounds = Quib::ItemsBoundingBox(items);
        const Quib::ScaleFactors factors = widths
                                               ? Quib::ScaleFactorsX(map, bounds, newLength, bounds.width)
                                               : Quib::ScaleFactorsY(map, bounds, newLength, bounds.height);
        std::vector<double> byNumber;
        if (factors.empty())
            return byNumber;
        for (Quib::ItemRect* frame : frames) {
            const auto found = factors.find(frame);
            byNumber.push_back(found == factors.end() ? std::nan("") : found->second);
        }
        return byNumber;
    }
};

using Chains = std::vector<std::vector<int>>;

} // namespace

TEST(LineMaps, ChainsCrossTheLayoutThroughTouchingItems) {
    struct Case {
        const char* name;
        std::vector<FrameShape> frames;
        Chains rows;
        Chains columns;
        int minWidth;
        int minHeight;
    };
    const Case cases[] = {
        {"one item", {{wxRect(10, 10, 200, 100), wxSize(20, 25)}}, {{0}}, {{0}}, 20, 25},
        {"side by side",
         {{wxRect(0, 0, 100, 100), wxSize(15, 15)}, {wxRect(100, 0, 100, 100), wxSize(15, 15)}},
         {{0, 1}},
         {{0}, {1}},
         30,
         15},
        {"stacked",
         {{wxRect(0, 0, 100, 100), wxSize(15, 40)}, {wxRect(0, 100, 100, 50), wxSize(30, 20)}},
         {{0}, {1}},
         {{0, 1}},
         30,
         60},
        // The right column is split at row 50: both of its items continue the left item's chain.
        {"one beside two stacked",
         {{wxRect(0, 0, 100, 100), wxSize(15, 15)},
          {wxRect(100, 0, 100, 50), wxSize(20, 15)},
          {wxRect(100, 50, 100, 50), wxSize(50, 15)}},
         {{0, 1}, {0, 2}},
         {{0}, {1, 2}},
         65,
         30},
        {"no items", {}, {{}}, {{}}, 0, 0},
        // An item without width is stepped over: it would be found under the same column for ever.
        {"an item without width",
         {{wxRect(0, 0, 100, 100), wxSize(15, 15)},
          {wxRect(100, 0, 0, 100), wxSize(15, 15)},
          {wxRect(100, 0, 100, 100), wxSize(15, 15)}},
         {{0, 2}},
         {},
         30,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout layout(c.frames);
        EXPECT_EQ(layout.Chains(true), c.rows);
        EXPECT_EQ(Quib::MinWidth(layout.items), c.minWidth);
        if (c.minHeight < 0)
            continue;
        EXPECT_EQ(layout.Chains(false), c.columns);
        EXPECT_EQ(Quib::MinHeight(layout.items), c.minHeight);
    }
}

TEST(LineMaps, ItemsScaleWithTheLayoutUnlessTheirMinimumHoldsThem) {
    struct Case {
        const char* name;
        std::vector<FrameShape> frames;
        bool widths;
        int newLength;
        std::vector<double> factors; // empty: the new length is impossible
    };
    const std::vector<FrameShape> sideBySide{{wxRect(0, 0, 100, 100), wxSize(15, 15)},
                                             {wxRect(100, 0, 100, 100), wxSize(15, 15)}};
    const Case cases[] = {
        {"twice as wide", sideBySide, true, 400, {2.0, 2.0}},
        {"at the minimum width", sideBySide, true, 30, {0.15, 0.15}},
        {"a pixel below the minimum width", sideBySide, true, 29, {}},
        {"at the minimum height", sideBySide, false, 15, {0.15, 0.15}},
        {"a pixel below the minimum height", sideBySide, false, 14, {}},
        // 50 x 0.7 = 35 is below 40: the first keeps 40, both share the factor (70 - 40) / 50.
        {"one item held at its minimum",
         {{wxRect(0, 0, 50, 100), wxSize(40, 15)}, {wxRect(50, 0, 50, 100), wxSize(10, 15)}},
         true,
         70,
         {0.6, 0.6}},
        // Chains [0, 1] (factor 0.75) and [0, 2] (factor 0.6, 2 held at 90): 0 keeps the smaller.
        {"an item of two chains keeps the smaller factor",
         {{wxRect(0, 0, 100, 100), wxSize(15, 15)},
          {wxRect(100, 0, 100, 50), wxSize(15, 15)},
          {wxRect(100, 50, 100, 50), wxSize(90, 15)}},
         true,
         150,
         {0.6, 0.75, 0.6}},
        // A gap leaves the chain shorter than the layout: its one item is held at its minimum, and
        // the chain scales like the layout (16 / 110) instead of dividing by nothing. The item beyond
        // the gap is in no chain.
        {"a chain of held items only",
         {{wxRect(0, 0, 50, 100), wxSize(15, 15)}, {wxRect(60, 0, 50, 100), wxSize(15, 15)}},
         true,
         16,
         {16.0 / 110.0, std::nan("")}},
        {"no items", {}, true, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout layout(c.frames);
        const std::vector<double> factors = layout.Factors(c.widths, c.newLength);
        ASSERT_EQ(factors.size(), c.factors.size());
        for (size_t i = 0; i < factors.size(); ++i) {
            if (std::isnan(c.factors[i]))
                EXPECT_TRUE(std::isnan(factors[i])) << "frame " << i;
            else
                EXPECT_DOUBLE_EQ(factors[i], c.factors[i]) << "frame " << i;
        }
    }
}
