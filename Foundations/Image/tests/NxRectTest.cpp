/*
 * Exercises integer rectangles given by origin and extent, where the last column is x + width - 1.
 * Empty results have zero extents, and the operations differ in whether they also clear the
 * origin. Most cases change a rectangle in place and compare all four fields through one helper,
 * and the last one applies a rectangle to a pixel buffer.
 */
#include "Image/NxRect.h"
#include "Image/NxBuffer2D.h"

#include <gtest/gtest.h>

#include <ostream>

// Placed outside the unnamed namespace, beside NxRect, so that argument-dependent lookup finds it
// from inside the gtest message templates.
static std::ostream& operator<<(std::ostream& os, const NxRect& r) {
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

void ExpectRect(const NxRect& r, int x, int y, int w, int h) {
    EXPECT_TRUE(r.x == x && r.y == y && r.width == w && r.height == h)
        << r << " expected (" << x << ", " << y << ", " << w << ", " << h << ")";
}

TEST(Rect, NeverStoresANegativeExtent) {
    ExpectRect(NxRect(3, 4, -5, -1), 3, 4, 0, 0);
    NxRect r(1, 1, 4, 4);
    r.Inflate(-2, 0, -2, 0);
    ExpectRect(r, 0, 0, 0, 0); // a width below 1 clears the rectangle
    r = NxRect(1, 1, 4, 4);
    r.Deflate(1, 1, 1, 1);
    ExpectRect(r, 2, 2, 2, 2);
    // The order is left, top, right, bottom: x = 2 - 2, width = 2 + 2 + 1, height = 2 + 0 + 3.
    r.Inflate(2, 0, 1, 3);
    ExpectRect(r, 0, 2, 5, 5);
}

TEST(Rect, ClipsColumnsThenRowsAndClearsWhatFallsOutside) {
    struct Case {
        NxRect in;
        bool result;
        NxRect out;
    };
    const Case cases[] = {
        {{-10, 90, 30, 30}, true, {0, 90, 20, 10}}, {{100, 0, 5, 5}, false, {0, 0, 0, 0}},
        {{-5, -5, 5, 5}, false, {0, 0, 0, 0}},      {{10, 10, 0, 5}, false, {0, 0, 0, 0}},
        {{0, 0, 100, 100}, true, {0, 0, 100, 100}}, {{-1, -1, 200, 200}, true, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        NxRect r(c.in);
        EXPECT_EQ(r.ClipTo(0, 0, 100, 100), c.result) << c.in;
        ExpectRect(r, c.out.x, c.out.y, c.out.width, c.out.height);
    }
}

TEST(Rect, IntersectionKeepsSharedCellsOnly) {
    NxRect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Intersect(NxRect(9, 2, 10, 3)));
    ExpectRect(a, 9, 2, 1, 3); // one shared column
    NxRect b(0, 0, 10, 10);
    EXPECT_FALSE(b.Intersect(NxRect(20, 30, 5, 5)));
    // Unlike ClipTo, a failed Intersect keeps an origin, the larger start on both axes, and zeroes
    // just the extents.
    ExpectRect(b, 20, 30, 0, 0);
    EXPECT_TRUE(NxRect(0, 0, 4, 4).Intersects(NxRect(3, 3, 4, 4)));
    EXPECT_FALSE(NxRect(0, 0, 4, 4).Intersects(NxRect(4, 0, 4, 4)));
}

TEST(Rect, AlignsOutwardsToWholeGridCells) {
    NxRect r(5, 7, 10, 2);
    EXPECT_TRUE(r.AlignTo(8, 4));
    // Columns 5 to 14 grow to 0 to 15, rows 7 to 8 grow to 4 to 11. A grid of 1 or 0 leaves its
    // axis alone.
    ExpectRect(r, 0, 4, 16, 8);
    NxRect unchanged(5, 7, 10, 2);
    unchanged.AlignTo(1, 0);
    ExpectRect(unchanged, 5, 7, 10, 2);
}

TEST(Rect, CornersFlipsRotationsAndScaling) {
    NxRect r;
    r.FromCorners(7, 2, 3, 5);
    // Corners are inclusive and may come in either order: 3 to 7 is 5 columns.
    ExpectRect(r, 3, 2, 5, 4);
    r.FromCorners(INT32_MIN + 1, 0, INT32_MAX, 0);
    // The span would be 4294967295 columns, more than an int holds, so the width becomes 0.
    EXPECT_EQ(r.width, 0);

    NxRect f(1, 2, 3, 4);
    f.Flip(10, 20, true, true);
    // Mirrored in a 10 by 20 frame: x = 10 - 1 - 3 and y = 20 - 2 - 4.
    ExpectRect(f, 6, 14, 3, 4);

    struct Case {
        int turns;
        NxRect out;
    };
    // One turn is counterclockwise and swaps the extents: x = 2, the old y, and y = 10 - 1 - 3 =
    // 6. Turns count modulo 4, so 5 equals 1 and -1 equals 3.
    const Case turns[] = {{0, {1, 2, 3, 4}},  {1, {2, 6, 4, 3}}, {2, {6, 14, 3, 4}},
                          {3, {14, 1, 4, 3}}, {5, {2, 6, 4, 3}}, {-1, {14, 1, 4, 3}}};
    for (const Case& c : turns) {
        NxRect q(1, 2, 3, 4);
        q.Rotate(10, 20, c.turns);
        ExpectRect(q, c.out.x, c.out.y, c.out.width, c.out.height);
    }

    NxRect s(3, 4, 5, 6);
    s.Scale(1.5);
    // Halves round up, and the width is scaled by itself: 7.5 gives 8, while scaled edges would
    // give 12 - 5 = 7.
    ExpectRect(s, 5, 6, 8, 9);
}

TEST(Rect, UnionInsideAndOutside) {
    NxRect u(0, 0, 2, 2);
    u.Union(NxRect(5, 6, 1, 1));
    ExpectRect(u, 0, 0, 6, 7);
    u.Union(NxRect());
    ExpectRect(u, 0, 0, 6, 7);

    const NxRect frame(0, 0, 10, 10);
    EXPECT_TRUE(NxRect(2, 2, 3, 3).IsInside(frame));
    // This one reaches column 10 and straddles the border, so it is neither inside nor outside. An
    // empty rectangle is neither as well.
    EXPECT_FALSE(NxRect(8, 8, 3, 3).IsInside(frame));
    EXPECT_TRUE(NxRect(10, 0, 3, 3).IsOutside(frame));
    EXPECT_FALSE(NxRect(8, 8, 3, 3).IsOutside(frame));
    EXPECT_FALSE(NxRect().IsInside(frame));
    EXPECT_FALSE(NxRect().IsOutside(frame));
    EXPECT_TRUE(NxRect(1, 1, 2, 2).Contains(2, 2));
    EXPECT_FALSE(NxRect(1, 1, 2, 2).Contains(3, 1));
    EXPECT_TRUE(NxRect(1, 1, 2, 2).OverlapsColumns(2, 5));
    EXPECT_FALSE(NxRect(1, 1, 2, 2).OverlapsRows(3, 5));
}

TEST(Rect, ViewOfABufferIsAlignedThenClipped) {
    unsigned char pixels[8 * 8] = {};
    NxBuffer2D buffer(8, 8, 1, 8, 8, true);
    buffer.SetPlane(pixels, 0);
    NxBuffer2D view;
    ASSERT_TRUE(NxRect(3, 5, 2, 2).GetView(buffer, view, 4, 4));
    // Columns 3 to 4 widen to 0 to 7 and rows 5 to 6 to 4 to 7. The view points into the pixels
    // array and copies nothing.
    EXPECT_EQ(view.GetPlane(0), pixels + 4 * 8 + 0);
    EXPECT_EQ(view.width, 8);
    EXPECT_EQ(view.height, 4);
    EXPECT_FALSE(NxRect(9, 9, 2, 2).GetView(buffer, view, 1, 1));
}

} // namespace
