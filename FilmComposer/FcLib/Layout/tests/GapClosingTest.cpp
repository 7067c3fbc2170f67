// Closing the gaps between a page's stored frame rectangles: each side grows a pixel a pass until it
// rests on the bounds or on another rectangle's line.
#include <gtest/gtest.h>

#include <vector>

#include "FcLib/Layout/GapClosing.h"
#include "LayoutTesting.h"

namespace {

std::vector<wxRect> Grown(const std::vector<wxRect>& rects, const wxRect& bounds, int& passes) {
    std::vector<Quib::AttachedRect> attached;
    for (const wxRect& rect : rects)
        attached.emplace_back(rect);
    passes = Quib::GrowAll(attached, bounds);
    std::vector<wxRect> grown;
    for (const Quib::AttachedRect& rect : attached)
        grown.push_back(rect.rect);
    return grown;
}

} // namespace

TEST(GapClosing, FramesGrowUntilTheyRestOnTheBoundsOrOnEachOther) {
    struct Case {
        const char* name;
        wxRect bounds;
        std::vector<wxRect> rects;
        std::vector<wxRect> expected;
        int passes;
    };
    const Case cases[] = {
        // 40 passes of growth to the left and right, then one that grows nothing.
        {"one rectangle grows to the bounds",
         wxRect(0, 0, 100, 80),
         {wxRect(40, 30, 20, 20)},
         {wxRect(0, 0, 100, 80)},
         41},
        {"a gap of 10 is shared 5 and 5",
         wxRect(0, 0, 120, 100),
         {wxRect(0, 0, 50, 100), wxRect(60, 0, 60, 100)},
         {wxRect(0, 0, 55, 100), wxRect(55, 0, 65, 100)},
         6},
        // Within a pass the first grows before the second looks: the first takes the odd pixel.
        {"a gap of 9 gives 5 to the first",
         wxRect(0, 0, 120, 100),
         {wxRect(0, 0, 50, 100), wxRect(59, 0, 61, 100)},
         {wxRect(0, 0, 55, 100), wxRect(55, 0, 65, 100)},
         6},
        {"a gap of 9 gives 5 to the first, listed right to left",
         wxRect(0, 0, 120, 100),
         {wxRect(59, 0, 61, 100), wxRect(0, 0, 50, 100)},
         {wxRect(54, 0, 66, 100), wxRect(0, 0, 54, 100)},
         6},
        {"a tiling stays as it is after one pass",
         wxRect(0, 0, 200, 100),
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 60), wxRect(100, 60, 100, 40)},
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 60), wxRect(100, 60, 100, 40)},
         1},
        // The second's left side meets the first's right side at 65 although the two lie far apart
        // vertically; once attached there, the pair is not tested along the other axis again, so
        // both grow over the whole height.
        {"a side stops on the line of a rectangle far below",
         wxRect(0, 0, 200, 200),
         {wxRect(0, 0, 50, 50), wxRect(80, 150, 120, 50)},
         {wxRect(0, 0, 65, 200), wxRect(65, 0, 135, 200)},
         151},
        // A side outside the bounds never meets their line: it stays where it is.
        {"a rectangle reaching past the left bound stops there",
         wxRect(0, 0, 100, 100),
         {wxRect(-10, 20, 50, 30)},
         {wxRect(-10, 0, 110, 100)},
         61},
        {"a rectangle reaching past the right bound stops there",
         wxRect(0, 0, 100, 100),
         {wxRect(80, 0, 40, 90)},
         {wxRect(0, 0, 120, 100)},
         81},
        {"a rectangle past every bound does not grow",
         wxRect(10, 10, 50, 50),
         {wxRect(0, 0, 80, 80)},
         {wxRect(0, 0, 80, 80)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int passes = 0;
        EXPECT_EQ(Grown(c.rects, c.bounds, passes), c.expected);
        EXPECT_EQ(passes, c.passes);
    }
}

TEST(GapClosing, ASeedGrowsAmongObstaclesThatDoNotMove) {
    struct Case {
        const char* name;
        wxRect seed;
        std::vector<wxRect> obstacles;
        wxRect bounds;
        wxRect expected;
    };
    const Case cases[] = {
        {"without obstacles the seed becomes the bounds",
         wxRect(30, 40, 5, 5),
         {},
         wxRect(10, 20, 300, 200),
         wxRect(10, 20, 300, 200)},
        {"between a header and a footer",
         wxRect(50, 50, 1, 1),
         {wxRect(0, 0, 200, 20), wxRect(0, 80, 200, 20)},
         wxRect(0, 0, 200, 100),
         wxRect(0, 20, 200, 60)},
        {"beside a column on the right",
         wxRect(10, 10, 10, 10),
         {wxRect(150, 0, 50, 100)},
         wxRect(0, 0, 200, 100),
         wxRect(0, 0, 150, 100)},
        {"a seed past the bounds stops there",
         wxRect(-20, 10, 50, 10),
         {},
         wxRect(0, 0, 100, 100),
         wxRect(-20, 0, 120, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quib::GrowSeed(c.seed, c.obstacles, c.bounds), c.expected);
    }
}
