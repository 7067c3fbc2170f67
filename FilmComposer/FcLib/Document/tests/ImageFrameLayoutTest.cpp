// The image frame's grid, pages, start views, zoom about an anchor and image-type words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcTesting.h"

using namespace FcLib;
using namespace FcTest;

namespace {

// Lays out image frames and reads back the grid, the pages, the view origins and the zoom. Tests
// of the frame itself make their own ParameterFrameImage and give it a rectangle, then images if
// needed, then settings, because the layout calls work from all of these. The grid is read from
// the frame, while zoom and view origin are read from the info of its first image. A view origin
// is the offset of the image's corner from the cell's corner, as a fraction of the image's shown
// size. The remaining tests call the free helper functions directly.
std::shared_ptr<ImageContainer> Images(int count, int width = 40, int height = 30) {
    std::vector<std::shared_ptr<ImageData>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(Frame(width, height, 1, 1));
    return Container(frames);
}

} // namespace

TEST(ImageFrameLayout, AFixedGridFillsTheLastRowOfAPageHoldingMoreThanOneRow) {
    // Six images already fill two rows of three, yet the page is filled up to 9. Three images take
    // one row and stay 3, and so do 12, whose second page holds a single row of 3.
    struct Case {
        int images, shown;
    } cases[] = {{7, 9}, {6, 9}, {3, 3}, {12, 12}};
    for (const Case& c : cases) {
        ParameterFrameImage frame;
        frame.SetRectFields(0, 0, 300, 300);
        frame.SetImageContainer(Images(c.images), {});
        frame.SetFixedGrid(true);
        frame.SetColumns(3);
        frame.SetRows(3);
        frame.LayoutGrid();
        // The blanks are put into the frame's own container, so its frame count includes them and
        // is no longer the number of real images.
        EXPECT_EQ(frame.GetImageContainer()->GetFrameCount(), c.shown) << c.images;
        // Laid out again, the blanks are taken away first and put back.
        frame.LayoutGrid();
        EXPECT_EQ(frame.GetImageContainer()->GetFrameCount(), c.shown) << c.images;
    }
}

TEST(ImageFrameLayout, AFitGridIsNearlySquare) {
    struct Case {
        // The columns are the whole part of the square root of the image count and the rows round
        // up: 10 images give 3 columns, and 10 / 3 needs 4 rows.
        int images, columns, rows;
    } cases[] = {{5, 2, 3}, {1, 1, 1}, {10, 3, 4}};
    for (const Case& c : cases) {
        ParameterFrameImage frame;
        frame.SetRectFields(0, 0, 300, 300);
        frame.SetImageContainer(Images(c.images), {});
        frame.LayoutGrid();
        EXPECT_EQ(frame.GetColumns(), c.columns) << c.images;
        EXPECT_EQ(frame.GetRows(), c.rows) << c.images;
        EXPECT_EQ(frame.GetCellWidth(), 300 / c.columns);
    }
}

TEST(ImageFrameLayout, CellsTooSmallTakeFifteenShapedAfterTheFirstImage) {
    ParameterFrameImage frame;
    frame.SetRectFields(0, 0, 40, 40);
    // Sixteen images would need a 4 by 4 grid, whose cells in a 40 by 40 frame are only 10 wide
    // and high. The height becomes 15 and the width follows the 20 by 10 image, so 30. Then 40 /
    // 30 leaves one column and 40 / 15 two rows.
    frame.SetImageContainer(Images(16, 20, 10), {});
    frame.LayoutGrid();
    EXPECT_EQ(frame.GetCellHeight(), 15);
    EXPECT_EQ(frame.GetCellWidth(), 30);
    EXPECT_EQ(frame.GetColumns(), 1);
    EXPECT_EQ(frame.GetRows(), 2);
}

TEST(ImageFrameLayout, PagesAreTheGridsFilledInTurn) {
    ParameterFrameImage frame;
    EXPECT_EQ(frame.GetPageCount(), 1) << "no images";
    frame.SetRectFields(0, 0, 200, 200);
    frame.SetImageContainer(Images(10), {});
    // The false answer only tells that the images do not fit on one page. The grid is set all the
    // same, as 10 images in cells of 2 by 2 make the 3 pages below.
    EXPECT_TRUE(frame.SetGrid(2, 2) == false) << "four cells do not hold ten images";
    EXPECT_EQ(frame.GetPageCount(), 3);
    // A count of zero is refused and the former grid stays, so this false means something else
    // than the one above.
    EXPECT_FALSE(frame.SetGrid(0, 2));
    EXPECT_EQ(frame.GetColumns(), 2);
}

TEST(ImageFrameLayout, StartViewPlacesImagesByTheAlignments) {
    ParameterFrameImage frame;
    frame.SetRectFields(0, 0, 100, 100);
    frame.SetImageContainer(Images(1, 50, 50), {});
    frame.SetScaleMode(ParameterFrameImage::ScaleTrueSize);
    frame.SetHorizontalAlignment(ParameterFrameImage::Left);
    frame.SetVerticalAlignment(ParameterFrameImage::Top);
    frame.SetStartView(-1, -1);
    const ImageDataInfo& info = frame.GetImageContainer()->GetFrame(0)->GetInfo();
    EXPECT_DOUBLE_EQ(info.m_ViewOriginX, 0.0);
    EXPECT_DOUBLE_EQ(info.m_ViewOriginY, 0.0);
    frame.SetHorizontalAlignment(ParameterFrameImage::Center);
    // The origin is stored in the image's info, so the start view is set again after the alignment
    // has changed and before the origin is read.
    frame.SetStartView(-1, -1);
    // Centring leaves 100 - 50 = 50 free, half of it on the left: 25 / 50 of the image's size is
    // 0.5.
    EXPECT_DOUBLE_EQ(frame.GetImageContainer()->GetFrame(0)->GetInfo().m_ViewOriginX, 0.5);
}

TEST(ImageFrameLayout, ASmallImageCannotBePannedOutOfItsCellAndALargeOneAlwaysCoversIt) {
    struct Case {
        // The far limit is (cell - size) / size. An image of 50 in a cell of 100 may lie from 0 to
        // 1, one of 200 from -0.5 to 0. Values within the limits stay as they are.
        double cell, size, origin, clamped;
    } cases[] = {
        {100, 50, 1.3, 1.0}, {100, 50, -0.2, 0.0}, {100, 50, 0.3, 0.3},
        {100, 200, 0.2, 0.0}, {100, 200, -0.7, -0.5}, {100, 200, -0.25, -0.25},
    };
    for (const Case& c : cases) {
        double x = c.origin, y = c.origin;
        // The origins are changed in place, and both axes get the same numbers, so each limit is
        // checked across and down.
        ClampViewOrigin(c.cell, c.cell, c.size, c.size, x, y);
        EXPECT_DOUBLE_EQ(x, c.clamped) << c.size << " at " << c.origin;
        EXPECT_DOUBLE_EQ(y, c.clamped);
    }
}

// A rectangle placed in a cell: cut to the cell first, then put by the horizontal codes 1 (left) and 2
// (right), the vertical codes 3 (top) and 4 (bottom), any other code (a vertical code given as the
// horizontal one, autoFit) centring it; the corner cut toward zero, also left of and above the origin.
TEST(ImageFrameLayout, ARectangleAlignedInACellIsCutToItAndPlacedByTheCodes) {
    // The sum of corner and offset is cut, not the offset alone. Centring 41 in a width of 100
    // gives 10 + 29.5, cut to 39. With the cell at -50 it gives -20.5, cut to -20, where cutting
    // the offset first would give -21.
    const wxRect cell(10, 20, 100, 60);
    struct Case {
        wxRect cell;
        wxSize size;
        int horizontal, vertical;
        wxRect placed;
    } cases[] = {
        {cell, {40, 30}, 1, 3, {10, 20, 40, 30}},
        {cell, {40, 30}, 2, 4, {70, 50, 40, 30}},
        {cell, {40, 30}, 0, 0, {40, 35, 40, 30}},
        {cell, {40, 30}, 3, 1, {40, 35, 40, 30}},
        {cell, {41, 31}, 0, 0, {39, 34, 41, 31}},
        {cell, {41, 31}, 5, 7, {39, 34, 41, 31}},
        {cell, {41, 31}, 1, 4, {10, 49, 41, 31}},
        {cell, {150, 90}, 2, 4, {10, 20, 100, 60}},
        {cell, {150, 90}, 0, 0, {10, 20, 100, 60}},
        {cell, {150, 30}, 0, 4, {10, 50, 100, 30}},
        {cell, {40, 200}, 2, 3, {70, 20, 40, 60}},
        {cell, {0, 0}, 0, 0, {60, 50, 0, 0}},
        {{-50, -40, 100, 60}, {41, 31}, 0, 0, {-20, -25, 41, 31}},
        {{-50, -40, 100, 60}, {41, 31}, 2, 4, {9, -11, 41, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " codes " << c.horizontal << ", "
                                        << c.vertical << " in a cell at " << c.cell.x << ", " << c.cell.y);
        // Compared as text, a mismatch prints both rectangles as readable numbers.
        const auto text = [](const wxRect& r) {
            return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
                   std::to_string(r.height);
        };
        EXPECT_EQ(text(AlignRectInCell(c.cell, c.size, c.horizontal, c.vertical)), text(c.placed));
    }
}

TEST(ImageFrameLayout, ZoomAboutAnAnchorKeepsThatPointInPlace) {
    ParameterFrameImage frame;
    frame.SetRectFields(0, 0, 100, 100);
    frame.SetImageContainer(Images(1, 100, 100), {});
    frame.SetScaleMode(ParameterFrameImage::ScaleTrueSize);
    frame.SetStartView(-1, -1);
    // The numbers below need a cell exactly as large as the image at zoom 1, so the test stops
    // here if the cell differs.
    ASSERT_EQ(frame.GetCellWidth(), 100);
    // At zoom 1 the image covers the cell; the point under (30, 40) is image point (30, 40).
    frame.SetZoom(ParameterFrameImage::ScaleUserDefined, 2.0, 30, 40);
    const ImageDataInfo& info = frame.GetImageContainer()->GetFrame(0)->GetInfo();
    EXPECT_DOUBLE_EQ(info.m_Zoom, 2.0);
    // Image point (30, 40) now lies 60, 80 from the image's corner: the corner moved to (-30, -40).
    EXPECT_DOUBLE_EQ(info.m_ViewOriginX * 200, -30.0);
    EXPECT_DOUBLE_EQ(info.m_ViewOriginY * 200, -40.0);
    // Zooming out again about a point near the corner would leave a strip empty: the clamp keeps the
    // image at the cell's corner.
    frame.SetZoom(ParameterFrameImage::ScaleUserDefined, 0.5, 0, 0);
    // At zoom 2 the corner was at -30. Going to 0.5 about (0, 0) brings it to -7.5, which is -0.15
    // of the new size of 50 and below the limit of 0 for an image smaller than its cell.
    EXPECT_DOUBLE_EQ(frame.GetImageContainer()->GetFrame(0)->GetInfo().m_ViewOriginX, 0.0);
}

TEST(ImageFrameLayout, ImageTypeWordsIgnoreCase) {
    for (const char* word : {"pano", "PANO", "Pano"})
        EXPECT_EQ(ImageTypeFromName(word), 2) << word;
    EXPECT_EQ(ImageTypeFromName("tmjear lateral right"), 18);
    // The whole word has to match: a longer word that begins with a known one gives 0, as an
    // unknown word does.
    EXPECT_EQ(ImageTypeFromName("Panorama"), 0);
    EXPECT_EQ(ImageTypeName(40), "None");
    ParameterFrameImage frame;
    frame.SetImageTypeName("pano");
    EXPECT_EQ(frame.GetImageTypeWord(), "PANO");
}

TEST(ImageFrameLayout, AnUnknownScaleModeIsRefused) {
    ParameterFrameImage frame;
    frame.SetRectFields(0, 0, 100, 100);
    frame.SetImageContainer(Images(1), {});
    // The setter takes the number without complaint. The error comes only when the frame is laid
    // out again.
    frame.SetScaleMode(7);
    EXPECT_ANY_THROW(frame.Relayout(-1, -1));
}
