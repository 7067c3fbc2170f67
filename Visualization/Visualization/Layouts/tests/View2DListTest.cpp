/*
 * Pins down the values a 2D list and its items compute: layout, flips, image bounds, offsets,
 * conversions, synchronisation and zoom. A test builds a list of some kind, gives it a viewport or
 * layout where the result depends on one, and calls Update before it asks for items. The last test
 * needs no list and checks on which side of a plane an image rectangle lies.
 */
#include "Visualization/Layouts/ImageLaterality.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"


#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The samples are allocated but not filled, so only the size and the spacing of this image may be
// relied on.
vtkSmartPointer<vtkImageData> Image(int width, int height, double spacing) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->SetSpacing(spacing, spacing, 1.0);
    image->AllocateScalars(VTK_SHORT, 1);
    return image;
}

TEST(View2DList, ANewListHasOneItemAndNeutralValues) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetFormat(), 1);
    EXPECT_EQ(list.GetPlaneId(), -1);
    EXPECT_DOUBLE_EQ(list.GetScale(), 1.0);
    EXPECT_DOUBLE_EQ(list.GetDisplayScale(), list.GetFitScale());
    EXPECT_FALSE(list.HasSlicingRange());
    EXPECT_DOUBLE_EQ(list.GetRangeStart(), 0.0);
    EXPECT_EQ(list.GetLinkedView(0), nullptr);

    // The second constructor argument gives the list a slicing range, and with it the range starts
    // at 0.5 instead of 0.
    View2DList ranged(View2DList::AxialKind, true, true, nullptr);
    EXPECT_DOUBLE_EQ(ranged.GetRangeStart(), 0.5);
    EXPECT_EQ(ranged.GetLinkedView(2), nullptr);
}

// Covers three kinds of guard: a floor that raises the value, a signal that is sent for an
// unchanged count only when forced, and a dead band that ignores tiny changes of the step.
TEST(View2DList, SlicingValuesKeepTheirFloorsAndThresholds) {
    View2DList list(View2DList::AxialKind, true, true, nullptr);
    std::vector<std::pair<int, bool>> counts;
    struct Receiver : VisuObject {
        // A local class cannot use the variables of the function around it, so the vector is
        // handed over as a pointer, set before the signal is connected.
        std::vector<std::pair<int, bool>>* counts;
        void OnCount(int count, bool forced) { counts->emplace_back(count, forced); }
    } receiver;
    receiver.counts = &counts;
    list.RangeCountChanged.Connect(&receiver, &Receiver::OnCount);

    // 0 is raised to 1. Neither of the two unforced calls signals; only the forced one does,
    // although the count stays the same.
    list.SetRangeCount(0, false);
    EXPECT_EQ(list.GetRangeCount(), 1);
    list.SetRangeCount(1, false);
    list.SetRangeCount(1, true);
    EXPECT_EQ(counts, (std::vector<std::pair<int, bool>>{{1, true}}));

    // A zero spacing or angle step is stored as 1e-12, so it does not stay zero.
    list.SetSliceSpacing(0.0);
    EXPECT_DOUBLE_EQ(list.GetSliceSpacing(), 1e-12);
    list.SetRangeAngleStep(0.0);
    EXPECT_DOUBLE_EQ(list.GetRangeAngleStep(), 1e-12);

    // A change of 0.004 is dropped and the step stays exactly 1.0; 0.006 is taken. The second
    // change is measured from the 1.0 still held, not from the refused 1.004.
    list.SetSliceStep(1.0);
    list.SetSliceStep(1.004);
    EXPECT_DOUBLE_EQ(list.GetSliceStep(), 1.0);
    list.SetSliceStep(1.006);
    EXPECT_DOUBLE_EQ(list.GetSliceStep(), 1.006);
}

// With -1 rows the number of rows follows from the content: seven cells in three columns need
// three rows. The height is divided in whole pixels, so 500 / 3 gives 166 and 501 / 3 gives 167.
TEST(View2DList, AutomaticRowsOfAnImageListFillTheViewHeight) {
    for (const auto& [height, rowHeight] : {std::pair{500, 166}, std::pair{501, 167}}) {
        View2DList list(View2DList::StackKind, false, true, nullptr);
        list.SetViewport(0, 0, 600, height);
        list.SetLayout(-1, 3, 7);
        list.Update();
        int x, y, w, h;
        list.GetItemRect(0, x, y, w, h);
        EXPECT_EQ(h, rowHeight) << "view height " << height;
    }
    // Fewer than one column counts as one.
    View2DList list(View2DList::StackKind, false, true, nullptr);
    list.SetViewport(0, 0, 600, 500);
    list.SetLayout(-1, 0, 7);
    list.Update();
    EXPECT_NE(list.GetItem(0), nullptr);
}

// A half turn flips both axes, so a vertical flip alone needs a mirror to undo the horizontal
// half. With both flips the two mirrors cancel and only the half turn is left. The flips that were
// set remain readable as they were given.
TEST(View2DList, AVerticalFlipIsAMirrorAndAHalfTurn) {
    struct Case {
        bool horizontal, vertical, mirror;
        double rotation;
    };
    for (const Case c : {Case{false, false, false, 0.0}, Case{true, false, true, 0.0}, Case{false, true, true, 180.0},
                         Case{true, true, false, 180.0}}) {
        View2DList list(View2DList::AxialKind, false, true, nullptr);
        list.SetFlips(c.horizontal, c.vertical);
        EXPECT_EQ(list.IsMirrored(), c.mirror) << c.horizontal << c.vertical;
        EXPECT_DOUBLE_EQ(list.GetRotation(), c.rotation) << c.horizontal << c.vertical;
        EXPECT_EQ(list.IsFlippedHorizontally(), c.horizontal);
        EXPECT_EQ(list.IsFlippedVertically(), c.vertical);
    }
}

// The bounds run from the first pixel's centre to the last one's: 199 * 0.5 = 99.5 and 99 * 0.5 =
// 49.5. The depth is a fixed span and does not come from the image.
TEST(View2DList, TheCentreItemsImageGivesTheBoundsEveryCellFrames) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    list.SetViewport(0, 0, 400, 200);
    list.Update();
    View2DListItem* item = list.GetItem(0);
    ASSERT_NE(item, nullptr);
    item->SetImage(Image(200, 100, 0.5));
    double bounds[6];
    list.GetImageBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{0.0, 99.5, 0.0, 49.5, -1000.0, 1000.0}));
    // The physical size counts whole pixels, 200 * 0.5 = 100, and so is one spacing larger than
    // the bounds. The fit below adds one unit to the bounds instead; height decides there, as 200
    // / 50.5 = 3.96 is less than 400 / 100.5 = 3.98.
    EXPECT_DOUBLE_EQ(item->GetPhysicalWidth(), 100.0);
    EXPECT_DOUBLE_EQ(item->GetPhysicalHeight(), 50.0);
    // 200 pixels of cell height over 50.5 units, 400 pixels of width over 100.5.
    EXPECT_NEAR(list.GetFitScale(), std::min(200 / 50.5, 400 / 100.5), 1e-12);
    // Without an image the bounds come back inverted, each maximum below its minimum, which marks
    // them as empty. A caller has to test for that before computing a size.
    item->SetImage(nullptr);
    list.GetImageBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{0.0, -1.0, 0.0, -1.0, 0.0, -1.0}));
}

// Five cells in one row have their centre at index 2, so the offsets run from -2 to 2 and offset 0
// finds the item at index 2.
TEST(View2DList, ItemsCountTheirOffsetFromTheCentreAndReportTheirSides) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    list.SetViewport(0, 0, 505, 101);
    list.SetLayout(1, 5, 5);
    list.Update();
    for (int index = 0; index < 5; ++index) {
        ASSERT_NE(list.GetItem(index), nullptr) << index;
        EXPECT_EQ(list.GetItem(index)->GetOffset(), index - 2);
    }
    EXPECT_EQ(list.GetItemFromCenter(0), list.GetItem(2));
    // Asked with 4, sides 0 and 1 give their own codes while 2 and 3 come back swapped. With 7 the
    // answer is -1, not one of the codes.
    list.SetSideCodes(0, 1, 2, 3);
    EXPECT_EQ(list.GetItemSideCode(0, 4), 0);
    EXPECT_EQ(list.GetItemSideCode(1, 4), 1);
    EXPECT_EQ(list.GetItemSideCode(2, 4), 3);
    EXPECT_EQ(list.GetItemSideCode(3, 4), 2);
    EXPECT_EQ(list.GetItemSideCode(0, 7), -1);
    // The default fill order puts index 0 top left, below the centre: the scroll direction is negated.
    const Vector3d direction = list.GetScrollDirection();
    EXPECT_EQ(std::vector<double>({direction.x, direction.y, direction.z}), (std::vector<double>{0.0, 0.0, 1.0}));
}

TEST(View2DList, ConvertingBetweenEqualSpacesLeavesThePoint) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    list.Update();
    View2DListItem* item = list.GetItem(0);
    ASSERT_NE(item, nullptr);
    double x, y, z;
    item->Convert(2, 2, 3.0, 4.0, 5.0, &x, &y, &z);
    EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{3.0, 4.0, 5.0}));
    // The pair 7 and 0 leaves the point unchanged as well, and the output for z may be null when
    // the caller does not need it.
    item->Convert(7, 0, 3.0, 4.0, 5.0, &x, &y, nullptr);
    EXPECT_EQ(std::vector<double>({x, y}), (std::vector<double>{3.0, 4.0}));
}

// The refusal works from both ends: a review list takes no partner, and another list does not take
// a review list.
TEST(View2DList, AReviewListNeverSynchronises) {
    View2DList review(View2DList::ReviewKind, false, true, nullptr);
    View2DList axial(View2DList::AxialKind, false, true, nullptr);
    review.AddSyncList(&axial);
    axial.AddSyncList(&review);
    EXPECT_TRUE(review.GetSyncLists().empty());
    EXPECT_TRUE(axial.GetSyncLists().empty());
    {
        // The inner scope ends the coronal list's life while the axial one still refers to it. Its
        // destruction has to remove it from the partner's lists, or a dangling pointer would stay
        // behind.
        View2DList coronal(View2DList::CoronalKind, false, true, nullptr);
        axial.AddSyncList(&coronal);
        EXPECT_EQ(axial.FindSyncList(View2DList::CoronalKind, nullptr), &coronal);
    }
    EXPECT_TRUE(axial.GetSyncLists().empty());
}

TEST(View2DList, APanoramicListZoomsOnlyWithAValidRange) {
    // This list is given no range, so the request for 2 is ignored and the factor stays 1. The
    // axial list below takes the same request without such a condition.
    View2DList list(View2DList::PanoramicKind, false, true, nullptr);
    list.SetZoomFactor(2.0);
    EXPECT_DOUBLE_EQ(list.GetZoomFactor(), 1.0);
    list.SetZoomFactor(1.0);
    EXPECT_DOUBLE_EQ(list.GetZoomFactor(), 1.0);
    View2DList axial(View2DList::AxialKind, false, true, nullptr);
    axial.SetZoomFactor(2.0);
    EXPECT_DOUBLE_EQ(axial.GetZoomFactor(), 2.0);
}

// A plane across the x axis with its normal along +x or -x, and the code expected for a rectangle
// that spans x from 0 to 10.
struct LateralityCase {
    double planeX;
    double normalX;
    int expected;
};

// The rectangle's centre is at x = 5. Measured along the normal from the plane, it lies at 0, 2,
// -2 and 2 in the four cases, which goes with the codes 0, 16, 1 and 16.
TEST(ImageLaterality, TellsTheSideOfAPlaneAnImageLiesOn) {
    const double origin[3] = {0.0, 0.0, 0.0}, axis1[3] = {10.0, 0.0, 0.0}, axis2[3] = {0.0, 10.0, 0.0};
    for (const LateralityCase c : {LateralityCase{5.0, 1.0, 0}, LateralityCase{3.0, 1.0, 16},
                                   LateralityCase{3.0, -1.0, 1}, LateralityCase{7.0, -1.0, 16}}) {
        ImageLaterality laterality;
        laterality.SetRectangle(origin, axis1, axis2);
        const double planeOrigin[3] = {c.planeX, 0.0, 0.0}, normal[3] = {c.normalX, 0.0, 0.0};
        laterality.SetPlane(planeOrigin, normal);
        EXPECT_EQ(laterality.Evaluate(), c.expected) << c.planeX << " " << c.normalX;
    }
    // Here the rectangle lies in the plane itself, so no distance tells a side, and the code is
    // 16.
    ImageLaterality inPlane;
    inPlane.SetRectangle(origin, axis1, axis2);
    const double planeOrigin[3] = {2.0, 3.0, 0.0}, normal[3] = {0.0, 0.0, -1.0};
    inPlane.SetPlane(planeOrigin, normal);
    EXPECT_EQ(inPlane.Evaluate(), 16);
    // The skewed axis is no longer perpendicular to the first one (their dot product is 10), and
    // the result drops to 0. The plane is unchanged since the check before, so the difference
    // comes from the rectangle alone.
    const double skew[3] = {1.0, 10.0, 0.0};
    inPlane.SetRectangle(origin, axis1, skew);
    EXPECT_EQ(inPlane.Evaluate(), 0);
}

} // namespace
