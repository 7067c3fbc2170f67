/*
 * Checks where drawing starts and which way the axes run for each orientation mode, using settings
 * held in memory, so no display is needed.
 */
#include "Common/DrawingOrigin.h"

#include <gtest/gtest.h>

#include "FakeDrawingSettings.h"

using namespace Foundations::Common;

TEST(DrawingOrigin, OrientationModePicksTheCornerOfTheScaledArea) {
    struct Case {
        int mode, x, y, xLeftToRight, yBottomUp;
    };
    // The area is 200 by 100 after scaling. Mirrored x starts at 10 + 200 = 210. Bottom-up y
    // starts at 20 + 100 = 120 in mode 3, but one pixel less, 119, in mode 2.
    const Case cases[] = {{0, 10, 20, 1, 0}, {1, 210, 20, 0, 0}, {2, 10, 119, 1, 1}, {3, 210, 120, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FakeDrawingSettings settings(100, 50, c.mode);
        settings.SetScale(2.0f, 2.0f);
        settings.SetOffset(10, 20);
        int x = 0, y = 0, first = -1, second = -1;
        EXPECT_TRUE(ComputeDrawingOrigin(settings, x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_TRUE(GetAxisFlags(settings, first, second));
        EXPECT_EQ(first, c.xLeftToRight);
        EXPECT_EQ(second, c.yBottomUp);
    }
}

TEST(DrawingOrigin, ScaledSizeRoundsHalfUp) {
    FakeDrawingSettings settings(3, 3, 3);
    settings.SetScale(1.5f, 1.5f); // 4.5 + 0.5 gives 5
    int x = 0, y = 0;
    ASSERT_TRUE(ComputeDrawingOrigin(settings, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
}

// Mode 4 is the first value past the valid range.
TEST(DrawingOrigin, UnknownModeLeavesTheOutputsAlone) {
    FakeDrawingSettings settings(100, 50, 4);
    int x = -7, y = -8;
    EXPECT_FALSE(ComputeDrawingOrigin(settings, x, y));
    EXPECT_FALSE(GetAxisFlags(settings, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);
}
