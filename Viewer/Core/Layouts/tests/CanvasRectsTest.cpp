// The rectangle arithmetic of the canvas: fractions clamped into the window (each clamped value
// logged), whole percents, pixels, and the overlap test that reports the built-in layouts whose
// views lie over each other.
#include "Core/Layouts/LayoutManager.h"
#include "Core/Layouts/dRect.h"

#include "LayoutsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace VeloCore::CanvasLayout;

// Must equal the level and text ClampToUnit logs, character for character; otherwise the counts
// below drop to 0.
const std::string Clamped = "log3:Invalid value, entry must be greater than 0. and less than 1.";

class CanvasRects : public LayoutsTest {
protected:
    // Counts since the last events.clear(), which is why the tests clear between steps.
    long ClampMessages() const { return std::count(events.begin(), events.end(), Clamped); }
};

std::vector<double> Values(const dRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

TEST_F(CanvasRects, FractionsOutsideTheWindowAreClampedAndEachIsReported) {
    // 1.2 and -0.1 are changed and the two 0.5 are not, hence two messages.
    const dRectPercent outside(1.2, -0.1, 0.5, 0.5);
    EXPECT_EQ(Values(outside), (std::vector<double>{1, 0, 0.5, 0.5}));
    EXPECT_EQ(ClampMessages(), 2);
    events.clear();
    const dRectPercent edges(0, 1, 0, 1);
    EXPECT_EQ(Values(edges), (std::vector<double>{0, 1, 0, 1}));
    EXPECT_TRUE(events.empty());
    // Whole numbers are taken as fractions, not scaled: 3 and 2 both become 1, and 0 and 1 pass.
    const dRectPercent fromPixels(wxRect(3, 0, 1, 2));
    EXPECT_EQ(Values(fromPixels), (std::vector<double>{1, 0, 1, 1}));
    EXPECT_EQ(ClampMessages(), 2);
    events.clear();
    // Copies and the default rectangle are taken as they are.
    dRectPercent unclamped;
    // Writing a field directly bypasses Clamp, and the defaulted copy constructor does not call it
    // either.
    unclamped.x = 4;
    const dRectPercent copy(unclamped);
    EXPECT_EQ(copy.x, 4);
    EXPECT_TRUE(events.empty());
}

TEST_F(CanvasRects, RectanglesTruncateToWholePixelsAndPercents) {
    // -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(dRect(1.9, -1.9, 10.99, 0.5).ToWxRect(), wxRect(1, -1, 10, 0));
    EXPECT_EQ(dRect(wxRect(2, 3, 4, 5)).ToWxRect(), wxRect(2, 3, 4, 5));
    EXPECT_EQ(dRectPercent(0.33, 0, 0.67, 1).ToPercentRect(), wxRect(33, 0, 67, 100));
    // The canvas starts at (10, 20) to show that its position is left out: the view begins at 300,
    // 200 and not at 310, 220.
    const dRect canvas(10, 20, 600, 400);
    EXPECT_EQ(ToPixelRect(canvas, dRectPercent(0.5, 0.5, 0.5, 0.5)), wxRect(300, 200, 300, 200));
    EXPECT_EQ(ToPixelRect(canvas, dRectPercent(0, 0, 0.33, 1)), wxRect(0, 0, 198, 400));
}

TEST_F(CanvasRects, OnlyACornerInsideTheOtherRectangleIsAnOverlap) {
    // In whole percents, touching edges mean one rectangle ends at 49 and the other starts at 50.
    // The crossing pair covers columns 40 to 59 and rows 40 to 59, so each one's corners lie
    // outside the other.
    const struct {
        const char* what;
        dRectPercent a, b;
        bool overlaps;
    } cases[] = {
        {"edges touch", {0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, false},
        {"corners meet", {0, 0, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}, false},
        {"one lies over the other", {0, 0, 0.5, 0.5}, {0.25, 0.25, 0.5, 0.5}, true},
        {"one inside the other", {0, 0, 1, 1}, {0.4, 0.4, 0.1, 0.1}, true},
        {"crossing without a corner inside", {0.4, 0, 0.2, 1}, {0, 0.4, 1, 0.2}, false},
        {"the same", {0.1, 0.1, 0.2, 0.2}, {0.1, 0.1, 0.2, 0.2}, true},
    };
    // Asked both ways round, since the answer must not depend on which view was placed first.
    for (const auto& test : cases) {
        EXPECT_EQ(test.a.Overlaps(test.b), test.overlaps) << test.what;
        EXPECT_EQ(test.b.Overlaps(test.a), test.overlaps) << test.what << ", the other way";
    }
}

TEST_F(CanvasRects, TheFullWindowViewsOfThreeBuiltInLayoutsOverlapAndNoOtherLayoutsDo) {
    const LayoutManager layouts;
    for (const int mode : {4097, 4098, 4099, 4100, 4102, 4103, 4104, 4105, 16385, 16388, 16404}) {
        // A fresh map for each mode, because GetViewRects keeps entries already present and would
        // mix two layouts.
        ViewRectMap rects;
        ASSERT_TRUE(layouts.GetViewRects(mode, rects)) << mode;
        // What placing the views one after another reports.
        std::vector<dRectPercent> placed;
        int overlapping = 0;
        for (const auto& [viewType, rect] : rects) {
            const dRectPercent fractions(rect.x, rect.y, rect.width, rect.height);
            // Adds at most 1 for a view, however many earlier ones it overlaps.
            overlapping += std::any_of(placed.begin(), placed.end(),
                                       [&fractions](const dRectPercent& other) { return other.Overlaps(fractions); });
            // Added only after the check, or each view would overlap itself.
            placed.push_back(fractions);
        }
        // In these three modes each view after the first overlaps one already placed, so four
        // views would count 3; in the others the count must be 0.
        const bool overlaps = mode == 4098 || mode == 4099 || mode == 4105;
        EXPECT_EQ(overlapping, overlaps ? static_cast<int>(rects.size()) - 1 : 0) << mode;
    }
}

} // namespace
