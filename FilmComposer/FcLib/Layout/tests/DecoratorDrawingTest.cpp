// What the page layout draws on an item, read back from the pixels of a memory bitmap: the decorators'
// icons where they lie, the lines of a dragged or aligned border, and the item's outline over them.
#include <gtest/gtest.h>

#include <string>

#include "DrawingTesting.h"
#include "FcLib/Layout/CutDecorator.h"
#include "FcLib/Layout/ResizeDecorator.h"
#include "FcLib/Layout/SplitDecorator.h"
#include "LayoutTesting.h"

using namespace LayoutTest;
using AnnotationTest::BoundsOf;
using AnnotationTest::Canvas;
using AnnotationTest::CountNear;
using AnnotationTest::IsNear;

namespace {

// The colour of an icon of the test page.
wxColour IconColour(int kind, int direction) {
    // One pixel speaks for the whole icon, which holds as long as the test icons have a single
    // colour.
    const wxImage icon = Icon(kind, direction);
    return wxColour(icon.GetRed(0, 0), icon.GetGreen(0, 0), icon.GetBlue(0, 0));
}

const wxColour Green(0, 255, 0);
const wxColour Cyan(0, 255, 255);

// Drawing needs a display, so the tests are skipped without one. The active decorator is shared by
// all panel decorators; it is reset after each test so that a handle left active cannot change the
// next one.
class DecoratorDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }
    void TearDown() override { Quib::PanelDecorator::ResetActive(); }
};

} // namespace

// The 16 x 16 merge button starts at x = 10 + 100 - 16 = 94 and y = 10 + 50 - 8 = 52, the 10 x 16
// arrow at x = 100 and y = 10 + 25 - 8 = 27. Their rows, 52-67 and 27-42, don't overlap.
TEST_F(DecoratorDrawing, AnEditableItemDrawsItsDecoratorsUnderItsGreenOutline) {
    Page page(wxRect(0, 0, 200, 100));
    Frame* left = page.Add(wxRect(0, 0, 100, 100));
    page.Add(wxRect(100, 0, 100, 100));
    page.Manage();
    Canvas canvas(140, 140);
    // Drawn at (10, 10): the merge button right of the middle of its right edge, the resize arrow at
    // the edge's quarter point.
    left->Draw(canvas.Dc(), wxRect(10, 10, 100, 100), 0);
    canvas.Save("layout-item-decorators");
    const wxImage image = canvas.Image();
    // The middle of each edge, then a point in the arrow's rows. (109, 60) and (109, 35) lie where
    // the button and the arrow would show if the outline were drawn first.
    for (const wxPoint& onOutline :
         {wxPoint(60, 10), wxPoint(60, 109), wxPoint(10, 60), wxPoint(109, 60), wxPoint(109, 35)})
        EXPECT_TRUE(IsNear(image, onOutline.x, onOutline.y, Green, 0)) << onOutline.x << ", " << onOutline.y;
    const wxColour merge = IconColour(Quib::IUserControl::MergeArrow, Quib::RightSide);
    const wxColour resize = IconColour(Quib::IUserControl::ResizeArrow, Quib::RightSide);
    // Both icons end under the outline's last column.
    EXPECT_EQ(BoundsOf(image, merge, 0), wxRect(94, 52, 15, 16));
    // 9 columns of the arrow's 10 remain, as with the button's 15 of 16: the outline takes column
    // 109.
    EXPECT_EQ(BoundsOf(image, resize, 0), wxRect(100, 27, 9, 16));
    // Columns 11-90 lie inside the outline and left of the button's first column, 94, so nothing
    // may be drawn there.
    EXPECT_EQ(CountNear(image, wxRect(11, 11, 80, 98), *wxBLACK, 0), 80 * 98);
}

TEST_F(DecoratorDrawing, AnItemThatIsNotEditableDrawsNothing) {
    Page page(wxRect(0, 0, 200, 100));
    Frame* left = page.Add(wxRect(0, 0, 100, 100));
    page.Add(wxRect(100, 0, 100, 100));
    page.Manage();
    // Switched off after the decorators were set up, and the next check confirms the item still
    // has some. The empty picture therefore comes from the item's state, not from a lack of things
    // to draw.
    left->editable = false;
    ASSERT_FALSE(left->GetDecorators().empty());
    Canvas canvas(140, 140);
    left->Draw(canvas.Dc(), wxRect(10, 10, 100, 100), 0);
    EXPECT_EQ(CountNear(canvas.Image(), wxRect(0, 0, 140, 140), *wxBLACK, 0), 140 * 140);
}

// The two flags are independent. With both set, cyan is expected because that line is painted over
// the green one.
TEST_F(DecoratorDrawing, AResizeHandleLinesItsEdgeGreenWhileDraggedAndCyanWhenAligned) {
    struct Case {
        const char* name;
        bool active;
        bool aligned;
        wxColour line; // black: no line
    };
    const Case cases[] = {
        {"idle", false, false, *wxBLACK},
        {"dragged", true, false, Green},
        {"aligned", false, true, Cyan},
        {"dragged and aligned", true, true, Cyan},
    };
    for (const Case& c : cases) {
        for (const int edge : {Quib::RightSide, Quib::BottomSide}) {
            SCOPED_TRACE(std::string(c.name) + (edge == Quib::RightSide ? ", right edge" : ", bottom edge"));
            // Both items fill the same rectangle. That does no harm, since drawing uses the
            // rectangle passed in and the side found for the item.
            Page page(wxRect(0, 0, 100, 100));
            Frame* item = page.Add(wxRect(0, 0, 100, 100));
            Frame* other = page.Add(wxRect(0, 0, 100, 100));
            const wxImage arrow = Icon(Quib::IUserControl::ResizeArrow, edge);
            Quib::ResizeDecorator handle(&page, Items({item}), Items({other}), edge, Quib::LeftSide, arrow,
                                         arrow);
            if (c.active)
                handle.Activate();
            if (c.aligned)
                handle.SetAligned();
            Canvas canvas(140, 140);
            handle.Draw(item, canvas.Dc(), wxRect(10, 10, 100, 100), 0);
            const wxImage image = canvas.Image();
            const wxColour icon = IconColour(Quib::IUserControl::ResizeArrow, edge);
            const bool right = edge == Quib::RightSide;
            // The arrow: (100, 27) on the right edge, (30, 94) on the bottom one; the line one pixel
            // wide along the edge, over the arrow.
            const wxRect arrowRect = right ? wxRect(100, 27, 10, 16) : wxRect(30, 94, 10, 16);
            const wxRect onLine = right ? wxRect(109, 10, 1, 100) : wxRect(10, 109, 100, 1);
            // The 40 pixels just inside the line, past the arrow, which ends at row 42 or column
            // 39. If they stay black, the line is no thicker than one pixel.
            const wxRect besideLine = right ? wxRect(108, 60, 1, 40) : wxRect(50, 108, 40, 1);
            // Two pixels in from the arrow's corner, clear of the line that covers its last column
            // or row.
            EXPECT_TRUE(IsNear(image, arrowRect.x + 2, arrowRect.y + 2, icon, 0));
            if (c.line == *wxBLACK) {
                EXPECT_EQ(BoundsOf(image, icon, 0), arrowRect);
                // The arrow touches the edge with its 16 rows on the right or its 10 columns at
                // the bottom; the rest of the 100 pixels must be untouched.
                EXPECT_EQ(CountNear(image, onLine, *wxBLACK, 0), 100 - (right ? 16 : 10));
            } else {
                // The toolkit smooths the line's two end pixels a little.
                EXPECT_EQ(CountNear(image, onLine, c.line, 0), 98);
                EXPECT_EQ(CountNear(image, onLine, c.line, 40), 100);
            }
            EXPECT_EQ(CountNear(image, besideLine, *wxBLACK, 0), 40);
        }
    }
}

// The button starts at x = 10 + 100/2 - 16/2 = 52, on the item's top row 10.
TEST_F(DecoratorDrawing, AMergeButtonDrawsItsIconOnTheMiddleOfItsEdge) {
    Page page(wxRect(0, 0, 100, 50));
    Frame* item = page.Add(wxRect(0, 0, 100, 50));
    Quib::CutDecorator cut(&page);
    cut.AddItem(item, Quib::TopSide, Icon(Quib::IUserControl::MergeArrow, Quib::TopSide));
    Canvas canvas(140, 80);
    cut.Draw(item, canvas.Dc(), wxRect(10, 10, 100, 50), 0);
    const wxImage image = canvas.Image();
    const wxColour icon = IconColour(Quib::IUserControl::MergeArrow, Quib::TopSide);
    EXPECT_EQ(BoundsOf(image, icon, 0), wxRect(52, 10, 16, 16));
    // All 16 x 16 pixels have the icon's colour, so nothing is painted over the button when it is
    // drawn by itself.
    EXPECT_EQ(CountNear(image, wxRect(52, 10, 16, 16), icon, 0), 256);
}

TEST_F(DecoratorDrawing, ASplitAreaDrawsNothing) {
    Page page(wxRect(0, 0, 100, 100));
    Frame* item = page.Add(wxRect(0, 0, 100, 100));
    Quib::SplitDecorator split(&page, 16);
    Canvas canvas(120, 120);
    split.Draw(item, canvas.Dc(), wxRect(10, 10, 100, 100), 0);
    // The canvas starts black, so a single drawn pixel of another colour would lower the count.
    EXPECT_EQ(CountNear(canvas.Image(), wxRect(0, 0, 120, 120), *wxBLACK, 0), 120 * 120);
}
