// The slices a view's slicing result stands for, by layout and slice type.
#include "App/Views/VeloSlicingResultSlices.h"

#include <gtest/gtest.h>

namespace {

TEST(SlicingResultSlices, FollowTheLayoutAndTheSliceType) {
    const double voxel[3] = {0.3, 0.25, 0.2};
    const int sizes[3] = {400, 380, 300};
    const struct {
        int mode, sliceType;
        double spacing;
        int count;
    } cases[] = {{4097, 1, 0.2, 300},   // axial in the four views: along z
                 {4097, 2, 0.3, 380},   {4097, 3, 0.25, 400},
                 {4100, 4, 0.3, 167},   // panoramic: 50 mm of 0.3 mm slices
                 {4104, 7, 0.3, 167},   {4102, 10, 0.3, 400}, {4102, 1, 0.2, 300}};
    for (const auto& c : cases) {
        double spacing = 0;
        int count = 0;
        ASSERT_TRUE(GetSlicingResultSlices(c.mode, c.sliceType, voxel, sizes, spacing, count)) << c.mode;
        EXPECT_DOUBLE_EQ(spacing, c.spacing) << c.mode << " " << c.sliceType;
        EXPECT_EQ(count, c.count) << c.mode << " " << c.sliceType;
    }
}

TEST(SlicingResultSlices, StoreNothingOutsideSlicedLayoutsOrWithoutAVoxelSize) {
    const int sizes[3] = {400, 380, 300};
    const double known[3] = {0.3, 0.3, 0.3};
    const double unknown[3] = {-1, -1, -1};
    double spacing = 0;
    int count = 0;
    EXPECT_FALSE(GetSlicingResultSlices(4106, 1, known, sizes, spacing, count));
    // floor(50 / -1 + 0.5) is -50: no result may be stored with it.
    EXPECT_FALSE(GetSlicingResultSlices(4100, 4, unknown, sizes, spacing, count));
    EXPECT_FALSE(GetSlicingResultSlices(4097, 1, unknown, sizes, spacing, count));
}

} // namespace
