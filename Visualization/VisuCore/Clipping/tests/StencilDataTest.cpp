/*
 * Checks the run editing of vtkImageStencilDataEx: insertion, merging, removal, and the operations
 * that take a second stencil. The tests build a stencil with Stencil, edit it and read rows back
 * with RowRuns, which goes through the toolkit's iterator and not the class's storage. Runs are
 * compared in stored order, so an expectation also fixes where a run lands in its row. Both ends
 * of a run are inclusive here, while the stored end is one past the last x.
 */
#include "VisuCore/Clipping/vtkImageStencilDataEx.h"

#include <gtest/gtest.h>
#include <vtkSmartPointer.h>

#include <utility>
#include <vector>

namespace {

using Runs = std::vector<std::pair<int, int>>;

// Take adopts the reference that New returns. AllocateExtents has to follow SetExtent, since it
// sizes the row tables from the extent; without it RowOf finds no row and insertions do nothing.
vtkSmartPointer<vtkImageStencilDataEx> Stencil(int x0, int x1, int y0, int y1, int z0 = 0, int z1 = 0) {
    auto stencil = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
    stencil->SetExtent(x0, x1, y0, y1, z0, z1);
    stencil->AllocateExtents();
    return stencil;
}

// The runs of one row in their stored order, as first and last x.
Runs RowRuns(vtkImageStencilData* stencil, int y, int z = 0) {
    Runs runs;
    const int* extent = stencil->GetExtent();
    int iter = 0;
    int r1 = 0;
    int r2 = 0;
    while (stencil->GetNextExtent(r1, r2, extent[0], extent[1], y, z, iter)) {
        // A run that clipping left empty comes back with r2 below r1; it is skipped and the loop
        // goes on.
        if (r2 >= r1) {
            runs.emplace_back(r1, r2);
        }
    }
    return runs;
}

TEST(StencilRuns, ARunBeforeAllOthersLandsFirst) {
    auto stencil = Stencil(0, 99, 0, 0);
    stencil->InsertAndMergeExtent(50, 60, 0, 0);
    stencil->InsertAndMergeExtent(20, 30, 0, 0);
    stencil->InsertAndMergeExtent(0, 5, 0, 0);
    stencil->InsertAndMergeExtent(40, 42, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{0, 5}, {20, 30}, {40, 42}, {50, 60}}));
}

TEST(StencilRuns, ARunBridgingOthersMergesThemIntoOne) {
    auto stencil = Stencil(0, 99, 0, 0);
    stencil->InsertAndMergeExtent(10, 20, 0, 0);
    stencil->InsertAndMergeExtent(30, 40, 0, 0);
    stencil->InsertAndMergeExtent(50, 60, 0, 0);
    // 15..35 starts in 10..20 and ends in 30..40: the first run is stretched to 35, then takes
    // over the end 40 of the second, while 50..60 starts past 35 and stays.
    stencil->InsertAndMergeExtent(15, 35, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{10, 40}, {50, 60}}));
    stencil->InsertAndMergeExtent(5, 70, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{5, 70}}));
    // Runs already covered, or extended only at their start, change as little as needed.
    stencil->InsertAndMergeExtent(8, 9, 0, 0);
    stencil->InsertAndMergeExtent(2, 6, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{2, 70}}));
}

TEST(StencilRuns, RemovingARangeRemovesEveryRunInsideIt) {
    auto stencil = Stencil(0, 99, 0, 0);
    for (int start : {10, 20, 30, 40, 50}) {
        stencil->InsertAndMergeExtent(start, start + 5, 0, 0);
    }
    // 45 is the last x of 40..45, so that run lies wholly inside too. Three neighbouring runs go,
    // which needs the run that moves into a freed place to be examined as well.
    stencil->RemoveExtent(18, 45, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{10, 15}, {50, 55}}));
}

TEST(StencilRuns, RemovingTheMiddleOfARunAppendsItsRightPart) {
    auto stencil = Stencil(0, 99, 0, 0);
    stencil->InsertAndMergeExtent(10, 40, 0, 0);
    stencil->InsertAndMergeExtent(60, 70, 0, 0);
    stencil->RemoveExtent(20, 25, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{10, 19}, {60, 70}, {26, 40}}));
    // Cutting only a run's start or end.
    stencil->RemoveExtent(55, 62, 0, 0);
    stencil->RemoveExtent(35, 50, 0, 0);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{10, 19}, {63, 70}, {26, 34}}));
}

TEST(StencilRuns, RemovingTheWholeRowEmptiesItForLaterInsertions) {
    auto stencil = Stencil(0, 99, 0, 1);
    // Nine runs take 18 integers, so the row has left its fixed slot when it is emptied and has to
    // return there.
    for (int start = 0; start < 90; start += 10) {
        stencil->InsertAndMergeExtent(start, start + 3, 1, 0);
    }
    stencil->RemoveExtent(0, 99, 1, 0);
    EXPECT_TRUE(RowRuns(stencil, 1).empty());
    stencil->InsertAndMergeExtent(7, 8, 1, 0);
    stencil->InsertAndMergeExtent(1, 2, 1, 0);
    EXPECT_EQ(RowRuns(stencil, 1), (Runs{{1, 2}, {7, 8}}));
    // Rows outside the extent are left alone.
    stencil->InsertAndMergeExtent(1, 2, 5, 0);
    stencil->RemoveExtent(1, 2, 0, 3);
}

TEST(StencilRuns, ARowGrowingAndShrinkingKeepsItsRuns) {
    auto stencil = Stencil(0, 199, 0, 0);
    Runs expected;
    // Storage grows when a run is added to 2, 4, 8 or 16 integers. Nine runs, 18 integers, cross
    // all four steps, and the removals below cross them downwards to the empty row.
    for (int k = 0; k < 9; ++k) {
        stencil->InsertAndMergeExtent(20 * k, 20 * k + 4, 0, 0);
        expected.emplace_back(20 * k, 20 * k + 4);
        ASSERT_EQ(RowRuns(stencil, 0), expected) << "after " << k + 1 << " runs";
    }
    while (!expected.empty()) {
        const auto run = expected.front();
        stencil->RemoveExtent(run.first, run.second, 0, 0);
        expected.erase(expected.begin());
        ASSERT_EQ(RowRuns(stencil, 0), expected) << expected.size() << " runs left";
    }
}

TEST(StencilRuns, AddingAStencilReachingOutsideGrowsTheExtent) {
    auto stencil = Stencil(0, 9, 0, 1);
    stencil->InsertAndMergeExtent(2, 4, 1, 0);
    auto other = Stencil(5, 14, 1, 2, 0, 1);
    other->InsertAndMergeExtent(8, 12, 1, 0);
    other->InsertAndMergeExtent(5, 6, 2, 1);
    // The other stencil reaches past x 9, y 1 and z 0, so the union is allocated and the runs of
    // both are inserted into it.
    stencil->Add(other);
    const int* extent = stencil->GetExtent();
    EXPECT_EQ(std::vector<int>(extent, extent + 6), (std::vector<int>{0, 14, 0, 2, 0, 1}));
    EXPECT_EQ(RowRuns(stencil, 1, 0), (Runs{{2, 4}, {8, 12}}));
    EXPECT_EQ(RowRuns(stencil, 2, 1), (Runs{{5, 6}}));
    EXPECT_TRUE(RowRuns(stencil, 0, 1).empty());

    // A stencil inside the extent only adds its runs.
    auto inside = Stencil(0, 3, 0, 0);
    inside->InsertAndMergeExtent(0, 3, 0, 0);
    stencil->Add(inside);
    EXPECT_EQ(RowRuns(stencil, 0, 0), (Runs{{0, 3}}));
    EXPECT_EQ(stencil->GetExtent()[1], 14);
}

TEST(StencilRuns, SubtractAndReplaceWorkWhereTheExtentsMeet) {
    auto stencil = Stencil(0, 19, 0, 1);
    stencil->Fill();
    auto hole = Stencil(5, 30, 1, 4);
    hole->InsertAndMergeExtent(8, 25, 1, 0);
    // The extents meet at x 5..19 in row 1, so the hole 8..25 is clipped to 8..19 and 0..7 is
    // left.
    stencil->Subtract(hole);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{0, 19}}));
    EXPECT_EQ(RowRuns(stencil, 1), (Runs{{0, 7}}));

    auto patch = Stencil(2, 10, 0, 0);
    patch->InsertAndMergeExtent(4, 5, 0, 0);
    // Clearing 2..10 first leaves 0..1 and 11..19; then 4..5 goes in between them.
    stencil->Replace(patch);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{0, 1}, {4, 5}, {11, 19}}));
}

TEST(StencilRuns, EmptyOrDisjointStencilsChangeNothing) {
    auto stencil = Stencil(0, 9, 0, 0);
    stencil->InsertAndMergeExtent(1, 2, 0, 0);
    const vtkMTimeType before = stencil->GetMTime();
    auto empty = Stencil(0, -1, 0, -1, 0, -1);
    // This one is not passed to Add, which would grow the extent to hold it.
    auto far = Stencil(50, 60, 0, 0);
    far->Fill();
    stencil->Add(empty);
    stencil->Subtract(far);
    stencil->Replace(far);
    stencil->InternalAdd(far);
    stencil->Add(nullptr);
    EXPECT_EQ(stencil->GetMTime(), before);
    EXPECT_EQ(RowRuns(stencil, 0), (Runs{{1, 2}}));
}

TEST(StencilRuns, TheClassIsTheToolkitsStencilOfItsOwnName) {
    auto stencil = Stencil(0, 9, 0, 0);
    EXPECT_STREQ(stencil->GetClassName(), "vtkImageStencilDataEx");
    EXPECT_TRUE(stencil->IsA("vtkImageStencilData"));
    auto copy = vtkSmartPointer<vtkImageStencilData>::Take(stencil->NewInstance());
    EXPECT_TRUE(copy->IsA("vtkImageStencilDataEx"));
    // A copy made by the toolkit can be edited by the corrected routines.
    stencil->InsertAndMergeExtent(0, 1, 0, 0);
    stencil->InsertAndMergeExtent(3, 4, 0, 0);
    stencil->InsertAndMergeExtent(6, 7, 0, 0);
    auto deep = Stencil(0, 0, 0, 0);
    deep->DeepCopy(stencil);
    // The copied row holds six integers, so 9..9 is written in place. That needs the toolkit's
    // DeepCopy to leave room for eight, by the same power-of-two rule.
    deep->InsertAndMergeExtent(9, 9, 0, 0);
    deep->RemoveExtent(3, 4, 0, 0);
    EXPECT_EQ(RowRuns(deep, 0), (Runs{{0, 1}, {6, 7}, {9, 9}}));
}

} // namespace
