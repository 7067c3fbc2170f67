// The handles and buttons of the page layout on their own: where they lie on an item, which points
// they take, and what their events ask of the edit manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FcLib/Layout/CutDecorator.h"
#include "FcLib/Layout/ResizeDecorator.h"
#include "FcLib/Layout/SplitDecorator.h"
#include "LayoutTesting.h"
#include "VisuCore/PageLayout/QuibException.h"

using namespace LayoutTest;

namespace {

// Runs the call and answers the message of the Quib::Exception it throws ("" when none).
std::string FailureOf(const std::function<void()>& call) {
    // Other exception types pass through and fail the test. A call that returns normally gives "",
    // which matches none of the messages expected below.
    try {
        call();
    } catch (const Quib::Exception& failure) {
        return failure.what();
    }
    return "";
}

// The tests here depend on an image's size, not on its colour.
wxImage Solid(int width, int height) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 10, 10);
    return image;
}

// Activating a handle sets state shared by all panel decorators. Clearing it after each test
// matters most for split areas, which take no point while another decorator is active.
class ActiveReset : public ::testing::Test {
protected:
    void TearDown() override { Quib::PanelDecorator::ResetActive(); }
};

using ResizeDecorators = ActiveReset;
using SplitDecorators = ActiveReset;

} // namespace

// Along the edge the image is centred on the quarter point; across it, the image lies flush with
// the edge. For the bottom edge of (7, 9, 40, 80), x = 7 + 10 - 5 = 12 and y = 9 + 80 - 16 = 73.
// On an edge 20 long the quarter point is 5, so a 16 high image starts at 5 - 8 = -3.
TEST_F(ResizeDecorators, TheHandleLiesOnTheBorderEdgeAtItsQuarterPoint) {
    struct Case {
        const char* name;
        wxRect rect;
        int alignment;
        wxRect handle;
    };
    // A 10 x 16 image.
    const Case cases[] = {
        {"right edge of 40 x 80", wxRect(7, 9, 40, 80), Quib::RightSide, wxRect(37, 21, 10, 16)},
        {"left edge of 40 x 80", wxRect(7, 9, 40, 80), Quib::LeftSide, wxRect(7, 21, 10, 16)},
        {"top edge of 40 x 80", wxRect(7, 9, 40, 80), Quib::TopSide, wxRect(12, 9, 10, 16)},
        {"bottom edge of 40 x 80", wxRect(7, 9, 40, 80), Quib::BottomSide, wxRect(12, 73, 10, 16)},
        // An image taller than a quarter of the edge reaches outside the item.
        {"left edge of 40 x 20", wxRect(0, 0, 40, 20), Quib::LeftSide, wxRect(0, -3, 10, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(c.rect);
        Frame* item = page.Add(c.rect);
        Frame* other = page.Add(c.rect);
        // The tested item is in the second group, and the first has another edge and a 1 x 1
        // image. Using the wrong side would give a visibly different handle.
        Quib::ResizeDecorator handle(&page, Items({other}), Items({item}), Quib::TopSide, c.alignment,
                                     Solid(1, 1), Solid(10, 16));
        EXPECT_EQ(handle.GetHandleRect(item, c.rect), c.handle);
        const wxPoint inside = c.handle.GetTopLeft();
        EXPECT_TRUE(handle.HitTest(item, inside, c.rect));
        // The toolkit's bottom right is the last pixel inside the rectangle, so it still hits, and
        // one pixel further right or down misses.
        EXPECT_TRUE(handle.HitTest(item, c.handle.GetBottomRight(), c.rect));
        EXPECT_FALSE(handle.HitTest(item, inside - wxPoint(1, 0), c.rect));
        EXPECT_FALSE(handle.HitTest(item, inside - wxPoint(0, 1), c.rect));
        EXPECT_FALSE(handle.HitTest(item, c.handle.GetBottomRight() + wxPoint(1, 0), c.rect));
        EXPECT_FALSE(handle.HitTest(item, c.handle.GetBottomRight() + wxPoint(0, 1), c.rect));
    }
}

// Lookup and placing fail with different messages, and an idle hit test passes both on, because it
// has to place the handle first.
TEST_F(ResizeDecorators, ItemsOfNeitherSideAndUnknownEdgesAreRefused) {
    Page page(wxRect(0, 0, 100, 100));
    Frame* left = page.Add(wxRect(0, 0, 50, 100));
    Frame* right = page.Add(wxRect(50, 0, 50, 100));
    Frame* stranger = page.Add(wxRect(0, 0, 10, 10));
    // 240 names none of the four edges. The constructor accepts it; the failure comes when a
    // handle is placed for that side.
    Quib::ResizeDecorator handle(&page, Items({left}), Items({right}), Quib::RightSide, 240, Solid(10, 16),
                                 Solid(10, 16));
    const wxRect rect(0, 0, 50, 100);
    // Addresses are compared to show that the lookup answers the stored side itself, not a copy.
    EXPECT_EQ(&handle.FindSide(left), &handle.GetFirstSide());
    EXPECT_EQ(&handle.FindSide(right), &handle.GetSecondSide());
    EXPECT_EQ(FailureOf([&] { handle.FindSide(stranger); }), "ResizeDecorator not such window");
    EXPECT_EQ(FailureOf([&] { handle.HitTest(stranger, wxPoint(1, 1), rect); }),
              "ResizeDecorator not such window");
    EXPECT_EQ(FailureOf([&] { handle.GetHandleRect(right, rect); }), "Invalid alignement");
    EXPECT_EQ(FailureOf([&] { handle.HitTest(right, wxPoint(1, 1), rect); }), "Invalid alignement");
    RecordingEditor editor;
    // Needed for the drag below: an idle handle ignores a drag without looking the item up, so
    // nothing would be thrown.
    handle.Activate();
    EXPECT_EQ(FailureOf([&] { handle.OnItemEvent(stranger, Quib::Drag, &editor); }),
              "ResizeDecorator not such window");
    // The lookup throws before the edit manager is asked for anything.
    EXPECT_TRUE(editor.resized.empty());
}

// Follows one handle through its whole cycle: a drag is ignored before the press, forwarded
// between press and release, and ignored again afterwards.
TEST_F(ResizeDecorators, APressedHandleHoldsThePointerAndDragsTheBorderToIt) {
    Page page(wxRect(0, 0, 200, 100));
    Frame* left = page.Add(wxRect(0, 0, 100, 100));
    Frame* right = page.Add(wxRect(100, 0, 100, 100));
    Frame* elsewhere = page.Add(wxRect(0, 100, 200, 50));
    Quib::ResizeDecorator handle(&page, Items({left}), Items({right}), Quib::RightSide, Quib::LeftSide,
                                 Solid(10, 16), Solid(10, 16));
    Quib::ResizeDecorator other(&page, Items({left}), Items({elsewhere}), Quib::BottomSide, Quib::TopSide,
                                Solid(10, 16), Solid(10, 16));
    RecordingEditor editor;
    // The fraction and the negative value show how the position is rounded: -3.9 has to become -3,
    // where rounding down would give -4.
    right->pointer = wxRealPoint(50.7, -3.9);

    handle.OnItemEvent(right, Quib::Drag, &editor);
    EXPECT_TRUE(editor.resized.empty()) << "a drag before the press";

    // Another handle is active when the press arrives, so the press must take its place.
    other.Activate();
    handle.OnItemEvent(right, Quib::Press, &editor);
    EXPECT_TRUE(handle.IsActive());
    // While active, every point of its items is its own.
    EXPECT_TRUE(handle.HitTest(right, wxPoint(60, 90), wxRect(0, 0, 100, 100)));
    // The point lies outside the item's rectangle altogether, and the other group's item is asked,
    // not the one pressed.
    EXPECT_TRUE(handle.HitTest(left, wxPoint(-500, 500), wxRect(0, 0, 100, 100)));

    handle.OnItemEvent(right, Quib::Drag, &editor);
    ASSERT_EQ(editor.resized.size(), 1u);
    // The groups arrive in the order given to the constructor, although the drag came through an
    // item of the second.
    EXPECT_EQ(editor.resized[0].first, Items({left}));
    EXPECT_EQ(editor.resized[0].second, Items({right}));
    // The item's origin plus the pointer, each cut toward zero: (150.7, -3.9).
    EXPECT_EQ(editor.resized[0].position, wxPoint(150, -3));

    handle.OnItemEvent(right, Quib::Release, &editor);
    // The release leaves no decorator active; the handle active before the press does not come
    // back.
    EXPECT_EQ(Quib::PanelDecorator::GetActive(), nullptr);
    handle.OnItemEvent(right, Quib::Drag, &editor);
    EXPECT_EQ(editor.resized.size(), 1u) << "a drag after the release";
}

// The line is named by the last column or row before the border. A group covering columns 0-99 has
// its border on 99, while 100 is already the first column of the next group. The listing order of
// the groups must not matter, and a matching number in the other direction does not count.
TEST_F(ResizeDecorators, ABorderLiesOnALineOnlyInItsOwnDirection) {
    struct Case {
        const char* name;
        wxRect first;
        wxRect second;
        int position;
        bool vertical;
        bool onLine;
    };
    const Case cases[] = {
        {"side by side, on its column", wxRect(0, 0, 100, 50), wxRect(100, 0, 60, 50), 99, true, true},
        {"side by side, groups listed right first", wxRect(100, 0, 60, 50), wxRect(0, 0, 100, 50), 99, true,
         true},
        {"side by side, asked for a row", wxRect(0, 0, 100, 50), wxRect(100, 0, 60, 50), 99, false, false},
        {"side by side, the next column", wxRect(0, 0, 100, 50), wxRect(100, 0, 60, 50), 100, true, false},
        {"stacked, on its row", wxRect(0, 0, 100, 40), wxRect(0, 40, 100, 60), 39, false, true},
        {"stacked, groups listed lower first", wxRect(0, 40, 100, 60), wxRect(0, 0, 100, 40), 39, false,
         true},
        {"stacked, asked for a column", wxRect(0, 0, 100, 40), wxRect(0, 40, 100, 60), 39, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        Frame* first = page.Add(c.first);
        Frame* second = page.Add(c.second);
        // Right and left edges are passed even for the stacked groups: the answer is drawn from
        // the groups' rectangles, not from these edges.
        const Quib::ResizeDecorator handle(&page, Items({first}), Items({second}), Quib::RightSide,
                                           Quib::LeftSide, Solid(10, 16), Solid(10, 16));
        EXPECT_EQ(handle.IsOnLine(c.position, c.vertical), c.onLine);
    }
}

// On the right and bottom the thickness is taken off the far end, so the strip stays inside: 10 +
// 30 - 2 = 38 for two columns, 20 + 40 - 3 = 57 for three rows. An unknown edge gives an empty
// rectangle here instead of an exception.
TEST(EdgeStrips, AStripLiesInsideTheRectangleAlongTheNamedEdge) {
    const wxRect rect(10, 20, 30, 40);
    EXPECT_EQ(Quib::EdgeStrip(rect, 1, Quib::LeftSide), wxRect(10, 20, 1, 40));
    EXPECT_EQ(Quib::EdgeStrip(rect, 2, Quib::RightSide), wxRect(38, 20, 2, 40));
    EXPECT_EQ(Quib::EdgeStrip(rect, 1, Quib::TopSide), wxRect(10, 20, 30, 1));
    EXPECT_EQ(Quib::EdgeStrip(rect, 3, Quib::BottomSide), wxRect(10, 57, 30, 3));
    EXPECT_EQ(Quib::EdgeStrip(rect, 1, 240), wxRect(0, 0, 0, 0));
}

// Centred along the edge and flush with it. For the top, x = 3 + 50 - 8 = 45; for the left, y = 4
// + 25 - 8 = 21. The far edges subtract the button's size: 4 + 50 - 16 = 38 at the bottom, 3 + 100
// - 16 = 87 on the right.
TEST(CutDecorators, TheButtonLiesOnTheMiddleOfItsEdge) {
    struct Case {
        const char* name;
        int orientation;
        wxRect button;
    };
    // A 100 x 50 item at (3, 4) and a 16 x 16 button.
    const Case cases[] = {
        {"top", Quib::TopSide, wxRect(45, 4, 16, 16)},
        {"bottom", Quib::BottomSide, wxRect(45, 38, 16, 16)},
        {"left", Quib::LeftSide, wxRect(3, 21, 16, 16)},
        {"right", Quib::RightSide, wxRect(87, 21, 16, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        Frame* item = page.Add(wxRect(3, 4, 100, 50));
        Quib::CutDecorator cut(&page);
        cut.AddItem(item, c.orientation, Solid(16, 16));
        EXPECT_EQ(cut.GetItemRect(item, wxRect(3, 4, 100, 50)), c.button);
    }
}

TEST(CutDecorators, AnItemKeepsItsFirstEntryAndStrangersAreRefused) {
    Page page(wxRect(0, 0, 200, 200));
    Frame* item = page.Add(wxRect(0, 0, 100, 50));
    Frame* odd = page.Add(wxRect(0, 50, 100, 50));
    Frame* stranger = page.Add(wxRect(100, 0, 100, 100));
    Quib::CutDecorator cut(&page);
    cut.AddItem(item, Quib::TopSide, Solid(16, 16));
    // A second entry for the same item, with another edge and a smaller image, has to be ignored:
    // the two checks below still find the first.
    cut.AddItem(item, Quib::LeftSide, Solid(8, 8));
    // An unknown edge is accepted when added and refused when the button's place is computed.
    cut.AddItem(odd, 240, Solid(16, 16));
    EXPECT_EQ(cut.FindEntry(item).orientation, Quib::TopSide);
    EXPECT_EQ(cut.FindEntry(item).image.GetWidth(), 16);
    const wxRect rect(0, 0, 100, 50);
    EXPECT_EQ(FailureOf([&] { cut.FindEntry(stranger); }), "This window isn't handled");
    // The hit test looks the item up and places its button, so it fails with the same messages as
    // those two calls.
    EXPECT_EQ(FailureOf([&] { cut.HitTest(stranger, wxPoint(1, 1), rect); }), "This window isn't handled");
    EXPECT_EQ(FailureOf([&] { cut.GetItemRect(odd, rect); }),
              "Unknown orientation in CutDecorator::GetItemRect");
    EXPECT_EQ(FailureOf([&] { cut.HitTest(odd, wxPoint(1, 1), rect); }),
              "Unknown orientation in CutDecorator::GetItemRect");
}

// A press arms the button, a hit test that misses disarms it, and a release merges if it is still
// armed. A drag in between changes nothing.
TEST(CutDecorators, AMergeNeedsAPressAndAReleaseWithNoMissBetween) {
    struct Case {
        const char* name;
        std::vector<int> events; // a kind, or -1 for a hit test that misses
        bool merges;
    };
    // In the last case the first release disarms the button, so the second one must not merge
    // again.
    const Case cases[] = {
        {"press, release", {Quib::Press, Quib::Release}, true},
        {"press, drag, release", {Quib::Press, Quib::Drag, Quib::Release}, true},
        {"release alone", {Quib::Release}, false},
        {"press, a miss, release", {Quib::Press, -1, Quib::Release}, false},
        {"press, release, release", {Quib::Press, Quib::Release, Quib::Release}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        Frame* item = page.Add(wxRect(0, 0, 100, 100));
        Frame* partner = page.Add(wxRect(100, 0, 100, 100));
        Quib::CutDecorator cut(&page);
        cut.AddItem(item, Quib::RightSide, Solid(16, 16));
        cut.AddItem(partner, Quib::LeftSide, Solid(16, 16));
        RecordingEditor editor;
        for (int event : c.events) {
            // The button covers columns 84-99 and rows 42-57 of the item, so (50, 50) misses it.
            if (event < 0)
                EXPECT_FALSE(cut.HitTest(item, wxPoint(50, 50), wxRect(0, 0, 100, 100)));
            else
                cut.OnItemEvent(item, static_cast<Quib::DecoratorEvent>(event), &editor);
        }
        ASSERT_EQ(editor.merged.size(), c.merges ? 1u : 0u);
        if (c.merges) {
            EXPECT_EQ(editor.merged[0].first, item);
            // The item itself is not among its partners: the list holds the button's other item.
            EXPECT_EQ(editor.merged[0].second, Items({partner}));
        }
        // Holds after every sequence, whether it merged or not.
        EXPECT_FALSE(cut.IsPressed());
    }
}

// The request is still made when the button has a single item. The edit manager gets an empty
// partner list, so it has to cope with one.
TEST(CutDecorators, AButtonWithoutPartnersMergesIntoNobody) {
    Page page(wxRect(0, 0, 200, 200));
    Frame* item = page.Add(wxRect(0, 0, 200, 200));
    Quib::CutDecorator cut(&page);
    cut.AddItem(item, Quib::TopSide, Solid(12, 12));
    RecordingEditor editor;
    cut.OnItemEvent(item, Quib::Press, &editor);
    cut.OnItemEvent(item, Quib::Release, &editor);
    ASSERT_EQ(editor.merged.size(), 1u);
    EXPECT_TRUE(editor.merged[0].second.empty());
}

// The margin of 20 on each side leaves columns 20-79 of an item 100 wide. At 41 wide one column
// remains, 20; at 40 none does, and at 30 the margins overlap and the area is empty as well. The
// offset case shows that the margin is measured from the item's own corner: 30 + 20 = 50.
TEST_F(SplitDecorators, OnlyPointsWellInsideTheItemReachTheSplitArea) {
    struct Case {
        const char* name;
        wxRect rect;
        std::vector<wxPoint> taken;
        std::vector<wxPoint> missed;
    };
    const Case cases[] = {
        {"100 x 100",
         wxRect(0, 0, 100, 100),
         {wxPoint(20, 20), wxPoint(79, 79), wxPoint(50, 20), wxPoint(20, 79)},
         {wxPoint(19, 50), wxPoint(80, 50), wxPoint(50, 19), wxPoint(50, 80), wxPoint(0, 0)}},
        {"100 x 100 away from the origin",
         wxRect(30, 40, 100, 100),
         {wxPoint(50, 60), wxPoint(109, 119)},
         {wxPoint(49, 60), wxPoint(110, 119), wxPoint(50, 59)}},
        {"30 wide",
         wxRect(0, 0, 30, 100),
         {},
         {wxPoint(15, 50), wxPoint(0, 50), wxPoint(29, 99), wxPoint(20, 20)}},
        {"40 wide", wxRect(0, 0, 40, 100), {}, {wxPoint(20, 50), wxPoint(19, 50)}},
        {"41 wide", wxRect(0, 0, 41, 100), {wxPoint(20, 50)}, {wxPoint(19, 50), wxPoint(21, 50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        Frame* item = page.Add(c.rect);
        Quib::SplitDecorator split(&page, 16);
        for (const wxPoint& point : c.taken)
            EXPECT_TRUE(split.HitTest(item, point, c.rect)) << point.x << ", " << point.y;
        for (const wxPoint& point : c.missed)
            EXPECT_FALSE(split.HitTest(item, point, c.rect)) << point.x << ", " << point.y;
    }
}

// Goes through the armed state step by step. The kind, 4, is handed to the edit manager unchanged,
// together with the item that got the release.
TEST_F(SplitDecorators, AClickSplitsByTheKindAndAnotherHeldPointerKeepsItArmed) {
    Page page(wxRect(0, 0, 200, 200));
    Frame* item = page.Add(wxRect(0, 0, 100, 100));
    Frame* neighbour = page.Add(wxRect(100, 0, 100, 100));
    Quib::SplitDecorator split(&page, 4);
    Quib::ResizeDecorator handle(&page, Items({item}), Items({neighbour}), Quib::RightSide, Quib::LeftSide,
                                 Solid(10, 16), Solid(10, 16));
    RecordingEditor editor;
    const wxRect rect(0, 0, 100, 100);

    split.OnItemEvent(item, Quib::Release, &editor);
    EXPECT_TRUE(editor.split.empty()) << "a release without a press";

    split.OnItemEvent(item, Quib::Press, &editor);
    // Makes another decorator the active one while the split area is armed.
    handle.Activate();
    // While a handle is dragged over the item the area takes nothing and stays armed, even off it.
    EXPECT_FALSE(split.HitTest(item, wxPoint(50, 50), rect));
    // This point is inside the margin and would normally disarm the area. It doesn't, because the
    // check for another active decorator answers first and leaves the flag alone.
    EXPECT_FALSE(split.HitTest(item, wxPoint(1, 1), rect));
    EXPECT_TRUE(split.IsPressed());
    Quib::PanelDecorator::ResetActive();

    // Neither splits nor disarms, so the release that follows still counts as the end of the
    // click.
    split.OnItemEvent(item, Quib::Drag, &editor);
    split.OnItemEvent(item, Quib::Release, &editor);
    ASSERT_EQ(editor.split.size(), 1u);
    // The cast makes the pair's type that of the recorded one, which holds the base class pointer.
    EXPECT_EQ(editor.split[0], std::make_pair(4, static_cast<Quib::ItemRect*>(item)));

    split.OnItemEvent(item, Quib::Press, &editor);
    // With no other decorator active, the same point now disarms the area, and the release after
    // it splits nothing.
    EXPECT_FALSE(split.HitTest(item, wxPoint(1, 1), rect));
    split.OnItemEvent(item, Quib::Release, &editor);
    EXPECT_EQ(editor.split.size(), 1u) << "a miss between press and release";
}
