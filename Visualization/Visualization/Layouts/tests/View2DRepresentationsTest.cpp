/*
 * Checks the layers that View2DRepresentations puts over the items of a View2DList: letters,
 * texts, masks, origin markers and colour triangles. A test gives a list its viewport and layout,
 * calls Update so that the items exist, attaches the representations before or after that, and
 * reads the layers back by item index once the list, an item or the preferences have changed. The
 * preferences and the image source are single instances shared by the tests, so a test that
 * changes them sets them back at its end. The last test draws for real and reads pixels, and is
 * skipped without a display.
 */
#include "Visualization/Layouts/Annotations2D.h"
#include "Visualization/Layouts/ColorTriangle2D.h"
#include "Visualization/Layouts/Mask2D.h"
#include "Visualization/Layouts/Orientations2D.h"
#include "Visualization/Layouts/OriginMarker.h"
#include "Visualization/Layouts/Slice2D.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DRepresentations.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "VisuCore/Layouts/VisuImageCollection.h"

#include "RenderingTestSupport.h"

#include <vtkActor2D.h>
#include <vtkImageActor.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A list of that many items laid out in a square window of 300 pixels, its cells made.
struct Grid {
    // A View2DRepresentations declared after the Grid is destroyed before it, so the list it was
    // given a pointer to is still there.
    View2DList list{View2DList::AxialKind, false, true, nullptr};
    // With rows and columns left at 0 only the item count is given and the list picks the shape of
    // the grid itself.
    explicit Grid(int items, int rows = 0, int columns = 0) {
        list.SetViewport(0, 0, 300, 300);
        list.SetLayout(rows, columns, items);
        // The tests call GetItem straight after construction, so the items have to exist by here.
        list.Update();
    }
};

// A hidden actor counts as no letter even when it still holds the text of an earlier code.
std::string Letter(Orientations2D& letters, int side) {
    vtkTextActor* actor = letters.GetActor(side);
    if (!actor->GetVisibility() || actor->GetInput() == nullptr)
        return "-";
    // A std::string must not be built from a null pointer, so a null input has already been
    // answered with the dash.
    return actor->GetInput();
}

TEST(View2DRepresentations, NamesEverySideCodeByItsLetterAndOthersByNone) {
    // The index is the side code. Letters repeat, so a letter cannot be turned back into its code:
    // "L" stands at 1, 7 and 9.
    const char* const expected[10] = {"R", "L", "A", "P", "F", "H", "R", "L", "B", "L"};
    for (int code = 0; code < 10; ++code) {
        ASSERT_NE(View2DRepresentations::SideLetter(code), nullptr) << code;
        EXPECT_STREQ(View2DRepresentations::SideLetter(code), expected[code]) << code;
    }
    // The values just outside either end of the table 0 to 9 give null and must not read beyond
    // it.
    EXPECT_EQ(View2DRepresentations::SideLetter(-1), nullptr);
    EXPECT_EQ(View2DRepresentations::SideLetter(10), nullptr);
}

TEST(View2DRepresentations, TheLettersFollowTheItemsSideCodes) {
    // Layers made for a shown item, and for one shown after the representations.
    for (const bool itemsFirst : {true, false}) {
        View2DList list(View2DList::AxialKind, false, true, nullptr);
        list.SetViewport(0, 0, 300, 200);
        // With the flag set, the item is there when the representations attach. Without it, the
        // item appears only in the Update after them, and its layers have to be made at that
        // moment.
        if (itemsFirst)
            list.Update();
        View2DRepresentations representations(&list, 0);
        list.Update();
        // Code 8 gives B, 0 gives R, 5 gives H, and 11 lies past the last code 9. No Update
        // follows, so the letters must change with the call itself.
        list.SetSideCodes(8, 0, 5, 11);
        Orientations2D* letters = representations.GetOrientations(0);
        ASSERT_NE(letters, nullptr);
        // Left, right, bottom, top; a code outside the table shows no letter.
        EXPECT_EQ(Letter(*letters, 0), "B");
        EXPECT_EQ(Letter(*letters, 1), "R");
        EXPECT_EQ(Letter(*letters, 2), "H");
        EXPECT_EQ(Letter(*letters, 3), "-");
        // Only the top code changes, from 11 to 4. The letter hidden before has to come back, in
        // the same layer object fetched above.
        list.SetSideCodes(8, 0, 5, 4);
        EXPECT_EQ(Letter(*letters, 3), "F");
    }
}

TEST(View2DRepresentations, DisplayMasksChooseTheLayersOfNormalViewsAndOfCaptures) {
    Grid grid(9);
    View2DRepresentations representations(&grid.list, 0);
    // Codes 0 to 3 all have letters, so whether a letter is visible below depends on the masks and
    // not on a missing code.
    grid.list.SetSideCodes(0, 1, 2, 3);
    const int topRight = grid.list.GetCornerIndex(View2DList::TopRight);
    // The same layers are switched from one mode to the other, and the loop leaves the list in
    // mode 1.
    for (const int mode : {0, 1}) {
        grid.list.SetDisplayMode(mode);
        for (int index = 0; index < 9; ++index) {
            SCOPED_TRACE("display mode " + std::to_string(mode) + ", item " + std::to_string(index));
            EXPECT_TRUE(representations.GetMask(index)->GetActor()->GetVisibility());
            // Actor 1 carries the position text, which normal views show and captures leave out.
            EXPECT_EQ(representations.GetAnnotations(index)->GetActor(1)->GetVisibility() != 0, mode == 0);
            EXPECT_TRUE(representations.GetOrientations(index)->GetActor(0)->GetVisibility());
            // The triangle only while capturing, on the top-right image.
            EXPECT_EQ(representations.GetColorTriangle(index)->GetActor()->GetVisibility() != 0,
                      mode == 1 && index == topRight);
        }
    }
    // A change of the masks reaches the layers already made.
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    // The preference bit changed next acts on normal views, so the list has to leave mode 1 first.
    grid.list.SetDisplayMode(0);
    preferences.SetDecorationBit(3, 0, false);
    EXPECT_FALSE(representations.GetOrientations(4)->GetActor(0)->GetVisibility());
    // The preferences outlive the test. With the bit left off, later tests that expect letters
    // would find them hidden.
    preferences.SetDecorationBit(3, 0, true);
    EXPECT_TRUE(representations.GetOrientations(4)->GetActor(0)->GetVisibility());
}

TEST(View2DRepresentations, TheOriginMarkerShowsOnTheFirstImageOfASliceListOnly) {
    struct Case {
        int kind, items;
        bool shown;
    };
    // The marker needs both an axial list and several items: nine axial items show it, a single
    // one does not, and nine stack items do not either.
    for (const Case c : {Case{View2DList::AxialKind, 9, true}, Case{View2DList::AxialKind, 1, false},
                         Case{View2DList::StackKind, 9, false}}) {
        View2DList list(c.kind, false, true, nullptr);
        list.SetViewport(0, 0, 300, 300);
        list.SetLayout(0, 0, c.items);
        list.Update();
        View2DRepresentations representations(&list, 0);
        const int first = list.GetCornerIndex(View2DList::TopLeft);
        for (int index = 0; index < c.items; ++index) {
            // Markers are made per item, so an index without an item has nothing to check.
            if (list.GetItem(index) == nullptr)
                continue;
            OriginMarker* marker = representations.GetOriginMarker(index);
            // The marker object exists for each item even where it must not show; only its actor's
            // visibility differs.
            ASSERT_NE(marker, nullptr) << "kind " << c.kind << ", " << c.items << " items, item " << index;
            EXPECT_EQ(marker->GetActor()->GetVisibility() != 0, c.shown && index == first)
                << "kind " << c.kind << ", " << c.items << " items, item " << index;
        }
    }
}

TEST(View2DRepresentations, TheTextsFollowTheListsScaleAndTheItemsSlicePosition) {
    // One row of three, so item 1 is the centre slice and item 0 a neighbour.
    Grid grid(3, 1, 3);
    View2DRepresentations representations(&grid.list, 0);
    // The list zooms only with an image to fit.
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(100, 100, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    grid.list.GetItem(1)->SetImage(image);
    grid.list.SetScale(1.5);
    grid.list.GetItem(1)->SetSlicePosition(42.0, -1.0);
    Annotations2D* centre = representations.GetAnnotations(1);
    // The scale is written with two decimals and the position without any: 1.5 becomes "1.50" and
    // 42.0 becomes "42".
    EXPECT_EQ(centre->GetText(0), "zoom: 1.50");
    EXPECT_EQ(centre->GetText(1), "42 pxl");
    // The zoom is written on the current slice only.
    EXPECT_FALSE(representations.GetAnnotations(0)->GetActor(0)->GetVisibility());
    EXPECT_TRUE(centre->GetActor(0)->GetVisibility());
}

// Each image of a review's image list is numbered by its place in its series, the one before the
// middle too (its number, -1, had been taken for none and left out); an item without an image has none.
TEST(View2DRepresentations, EachImageOfAnImageListShowsItsNumberMinusOneToo) {
    VisuImageCollection images;
    for (const int position : {-1, 0, 1}) {
        VisuImageContainer image;
        image.SetViewType(PipelineType::PL_STACK);
        image.SetStackPosition(position);
        images.push_back(image);
    }
    // The image source is global and is read by the list made below, so the images have to be in
    // place first.
    LayoutImagesSource::Instance().SetImages(images);
    View2DList list{View2DList::StackKind, false, true, nullptr};
    list.SetViewport(0, 0, 300, 300);
    // Five cells for three images, so some items have no image and must show no number.
    list.SetLayout(1, 5, 5);
    list.Update();
    View2DRepresentations representations(&list, 0);
    for (int index = 0; index < list.GetItemCount(); ++index) {
        const int offset = list.GetItem(index)->GetOffset();
        SCOPED_TRACE(offset);
        Annotations2D* texts = representations.GetAnnotations(index);
        ASSERT_NE(texts, nullptr);
        const bool shown = offset >= -1 && offset <= 1;
        EXPECT_EQ(texts->GetActor(1)->GetVisibility() != 0, shown);
        if (shown) {
            // Only the start of the text is compared: for offset -1 its first two characters must
            // be "-1", and what follows is left open.
            EXPECT_EQ(texts->GetText(1).substr(0, std::to_string(offset).size()), std::to_string(offset));
        }
    }
    // Emptied again so that stack lists of later tests do not find these images.
    LayoutImagesSource::Instance().SetImages({});
}

TEST(View2DRepresentations, AnItemThatGoesTakesItsLayersWithIt) {
    Grid grid(3, 1, 3);
    View2DRepresentations representations(&grid.list, 0);
    EXPECT_EQ(representations.GetLayeredItemCount(), 3);
    // The smart pointers keep the triangle and the renderer alive after their item is gone, so the
    // renderer can still be asked about the triangle at the end.
    vtkSmartPointer<vtkActor2D> triangle = representations.GetColorTriangle(2)->GetActor();
    vtkSmartPointer<vtkRenderer> renderer = grid.list.GetItem(2)->GetBaseRenderer();
    EXPECT_TRUE(renderer->HasViewProp(triangle));

    grid.list.SetLayout(1, 1, 1);
    grid.list.Update();
    ASSERT_EQ(grid.list.GetItem(2), nullptr);
    // Of the three layered items only item 0 is left.
    EXPECT_EQ(representations.GetLayeredItemCount(), 1);
    for (int index : {1, 2}) {
        // Each getter has to answer null for a removed item, not a pointer to a deleted layer.
        EXPECT_EQ(representations.GetSlice(index), nullptr);
        EXPECT_EQ(representations.GetMask(index), nullptr);
        EXPECT_EQ(representations.GetColorTriangle(index), nullptr);
        EXPECT_EQ(representations.GetOriginMarker(index), nullptr);
        EXPECT_EQ(representations.GetAnnotations(index), nullptr);
        EXPECT_EQ(representations.GetOrientations(index), nullptr);
    }
    // The layer must have been taken out of the renderer, not merely forgotten by the
    // representations.
    EXPECT_FALSE(renderer->HasViewProp(triangle));
    // Later changes reach only the layers that remain.
    CVisuPreferences::Instance().SetDecorationBit(0, 0, false);
    EXPECT_FALSE(representations.GetMask(0)->GetActor()->GetVisibility());
    CVisuPreferences::Instance().SetDecorationBit(0, 0, true);
}

// A skip in SetUp keeps the test body from running, so nothing is rendered without a display.
class RepresentationsDrawing : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "drawing needs an X display";
    }
};

// A window of the list's pixels, read after a render.
struct Pixels {
    vtkSmartPointer<vtkUnsignedCharArray> data = vtkSmartPointer<vtkUnsignedCharArray>::New();
    int width = 0;
    explicit Pixels(View2DList& list, int w, int h) : width(w) {
        // Pending changes are laid out before the render, otherwise the pixels could show an older
        // state.
        list.Update();
        list.Render();
        RenderingTestSupport::PinGraphicsDriver();
        // The corners are inclusive, hence the minus 1. The 0 before the array asks for the back
        // buffer.
        list.GetRenderWindow()->GetRGBACharPixelData(0, 0, w - 1, h - 1, 0, data);
    }
    RenderingTestSupport::Rgb At(int x, int y) const {
        // Four bytes per pixel, rows counted from the bottom: in a 300 wide window (20, 100)
        // starts at byte 4 * (100 * 300 + 20) = 120080. Alpha is dropped.
        const unsigned char* p = data->GetPointer(4 * (y * width + x));
        return {p[0], p[1], p[2]};
    }
};

TEST_F(RepresentationsDrawing, TheFrameBlacksOutTheCellAroundTheImageAndTheTriangleMarksTheCorner) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    list.SetViewport(0, 0, 300, 200);
    list.SetBackground(0.0, 0.0, 1.0);
    View2DRepresentations representations(&list, 0);
    list.Update();
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    // Without saturation and with a linear ramp over 0 to 255, a sample shows as the grey of its
    // own value: 200 gives about 200.
    table->SetRange(0.0, 255.0);
    table->SetNumberOfTableValues(256);
    table->SetRampToLinear();
    table->SetSaturationRange(0.0, 0.0);
    table->SetValueRange(0.0, 1.0);
    table->Build();
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(100, 100, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    // One unsigned char per pixel, so 100 * 100 bytes fill the image exactly.
    std::memset(image->GetScalarPointer(), 200, 100 * 100);
    list.GetItem(0)->SetLevelWidthObject(table);
    list.GetItem(0)->SetImage(image);
    list.SetDisplayMode(1);

    const Pixels pixels(list, 300, 200);
    // The square image fits the cell's height, in its middle; the sides are the frame's black, not the
    // list's blue background.
    const RenderingTestSupport::Rgb grey = pixels.At(150, 100);
    EXPECT_NEAR(grey[0], 200, 3);
    // The square image is about 200 pixels wide in the middle of 300, from x 50 to 250, so x 20
    // and x 280 fall on the frame.
    EXPECT_EQ(pixels.At(20, 100), (RenderingTestSupport::Rgb{0, 0, 0}));
    EXPECT_EQ(pixels.At(280, 60), (RenderingTestSupport::Rgb{0, 0, 0}));
    // While capturing, the triangle of the axial plane's colour fills the top right corner.
    const Visualization::Entities::Color colour =
        CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::PlaneZ);
    // Three pixels in from the top right corner, as y grows upwards.
    const RenderingTestSupport::Rgb corner = pixels.At(297, 197);
    EXPECT_NEAR(corner[0], colour.GetRed() * 255, 2);
    EXPECT_NEAR(corner[1], colour.GetGreen() * 255, 2);
    EXPECT_NEAR(corner[2], colour.GetBlue() * 255, 2);
}

} // namespace
