// The layout editor of a page: the decorators it builds from the tiling, and the edits it carries out
// (border drags, merges, splits, new areas, header and footer strips, starting again).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FcLib/Layout/CutDecorator.h"
#include "FcLib/Layout/DecorProcessor.h"
#include "FcLib/Layout/GapClosing.h"
#include "FcLib/Layout/ResizeDecorator.h"
#include "FcLib/Layout/SplitDecorator.h"
#include "LayoutTesting.h"

using namespace LayoutTest;

namespace {

// A decorator as text: "C" with its entries (item:edge:icon kind/direction), "S" with its split kind,
// "R" with its two sides (items:edge:icon), items by their number on the page.
class Describer : public Quib::DecorProcessor {
public:
    // A frame's place in this vector is the number it gets in the text, so it must be in the order
    // the expected strings count in. The vector is copied, the frames behind the pointers are not
    // and must outlive the describer.
    explicit Describer(const std::vector<Quib::ItemRect*>& frames) : m_Frames(frames) {}

    // The order of the two sides is part of the text: a border whose first and second side were
    // swapped would not compare equal.
    void VisitResize(Quib::ResizeDecorator& d) override {
        m_Text = "R " + Side(d.GetFirstSide()) + " | " + Side(d.GetSecondSide());
    }
    // The loop runs over the numbered frames and looks each one up in the entries, instead of
    // walking the entries themselves. The text thus comes out in frame order, whatever order the
    // entries are kept in, and can be compared with a literal.
    void VisitCut(Quib::CutDecorator& d) override {
        m_Text = "C";
        for (size_t i = 0; i < m_Frames.size(); ++i) {
            const auto entry = d.GetEntries().find(m_Frames[i]);
            if (entry != d.GetEntries().end())
                m_Text += " " + std::to_string(i) + ":" + std::to_string(entry->second.orientation) + ":" +
                          Icon(entry->second.image);
        }
    }
    void VisitSplit(Quib::SplitDecorator& d) override { m_Text = "S" + std::to_string(d.GetSplitKind()); }

    // Accept calls back into one of the Visit methods, which leaves its text in m_Text because it
    // returns nothing itself. The text is reset first, so a decorator that calls none of them
    // shows up as "?" and not as the text of the one before it.
    std::string Of(Quib::PanelDecorator& decorator) {
        m_Text = "?";
        decorator.Accept(*this);
        return m_Text;
    }

private:
    static std::string Icon(const wxImage& image) {
        const auto code = IconCode(image);
        return std::to_string(code.first) + "/" + std::to_string(code.second);
    }
    // Goes through the frames, not through side.items, so several items on one side are listed by
    // rising number. Two stacked frames 1 and 2 whose left edges form one border give
    // "1,2:16:0/16".
    std::string Side(const Quib::ResizeDecorator::Side& side) const {
        std::string numbers;
        for (size_t i = 0; i < m_Frames.size(); ++i) {
            if (std::find(side.items.begin(), side.items.end(), m_Frames[i]) != side.items.end())
                numbers += (numbers.empty() ? "" : ",") + std::to_string(i);
        }
        return numbers + ":" + std::to_string(side.alignment) + ":" + Icon(side.image);
    }

    std::vector<Quib::ItemRect*> m_Frames;
    std::string m_Text;
};

// Both views of the decorators in one value: the manager's own list and what each frame refers to.
// Comparing the two separately shows a decorator that was built but not handed to its frame, or
// the reverse.
struct Built {
    std::vector<std::string> decorators;
    std::vector<std::vector<int>> ofItems; // by frame: the places of its decorators in the manager's list
};

// Describes the list in the manager's order and then turns each frame's decorator pointers into
// places in that list. The expected values can so be written as small numbers instead of
// addresses.
Built Describe(const Quib::ItemManager& manager, const std::vector<Quib::ItemRect*>& frames) {
    Built built;
    Describer describer(frames);
    // Plain pointers for comparing only; the manager keeps the decorators, and a rebuild would
    // make these stale, so they stay local.
    std::vector<const Quib::PanelDecorator*> owned;
    for (const auto& decorator : manager.GetDecorators()) {
        built.decorators.push_back(describer.Of(*decorator));
        owned.push_back(decorator.get());
    }
    for (const Quib::ItemRect* frame : frames) {
        std::vector<int> places;
        for (const Quib::PanelDecorator* decorator : frame->GetDecorators()) {
            const auto found = std::find(owned.begin(), owned.end(), decorator);
            // A frame that still refers to a decorator the manager has dropped gets -1 here, a
            // place no expected list contains.
            places.push_back(found == owned.end() ? -1 : static_cast<int>(found - owned.begin()));
        }
        built.ofItems.push_back(places);
    }
    return built;
}

// Whether the rectangles cover the area exactly, without overlapping.
::testing::AssertionResult Tiles(const std::vector<wxRect>& rects, const wxRect& area) {
    // Three checks together prove the tiling: no rectangle leaves the area, no two overlap, and
    // their sizes add up to the area's. Without the first two, the sum alone could match by
    // chance, with an overlap making up for a gap.
    long covered = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!area.Contains(rects[i]))
            return ::testing::AssertionFailure() << ::testing::PrintToString(rects[i]) << " leaves the area";
        covered += static_cast<long>(rects[i].width) * rects[i].height;
        // Starting at i + 1 tests each pair once and keeps a rectangle from being tested against
        // itself. Rectangles that merely share a border do not intersect: one of width 100 at 0
        // ends on column 99, its neighbour starts on 100.
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i].Intersects(rects[j]))
                return ::testing::AssertionFailure() << ::testing::PrintToString(rects[i]) << " overlaps "
                                                     << ::testing::PrintToString(rects[j]);
    }
    if (covered != static_cast<long>(area.width) * area.height)
        return ::testing::AssertionFailure() << "gaps: " << covered << " pixels covered";
    return ::testing::AssertionSuccess();
}

// A page whose frames are numbered in the order they were added.
struct Layout {
    explicit Layout(const wxRect& area) : page(area) {}
    // Frames have to be added before the test calls page.Manage() if the manager is to hold them.
    // The default minimum of 15 by 15 is what the size limits in the tests are worked out from.
    Frame* Add(const wxRect& rect, const wxSize& minimum = wxSize(15, 15)) {
        frames.push_back(page.Add(rect, minimum));
        return static_cast<Frame*>(frames.back());
    }
    // Uses at(), so a wrong number in a test's table throws instead of reading past the end. The
    // cast holds because frames is filled from page.Add, which hands out Frame objects.
    Frame* At(size_t number) const { return static_cast<Frame*>(frames.at(number)); }

    Page page;
    std::vector<Quib::ItemRect*> frames;
};

class ItemManagers : public ::testing::Test {
protected:
    // The active decorator is shared by all tests, while the decorators belong to one test's page.
    // A test that stops between press and release would otherwise leave the next one a pointer to
    // a decorator that is gone.
    void TearDown() override { Quib::PanelDecorator::ResetActive(); }
};

} // namespace

// Builds each page from its rectangles and compares the complete decorator list, order included,
// as well as the places each frame refers to.
TEST_F(ItemManagers, DecoratorsFollowTheTiling) {
    struct Case {
        const char* name;
        wxRect area;
        std::vector<wxRect> rects;
        // This and the next list hold places in rects, not rectangles: {0} means the first frame.
        std::vector<int> fixed;
        std::vector<int> unsplittable;
        int splitKind;
        Built expected;
    };
    const wxRect wide(0, 0, 200, 100);
    const std::vector<wxRect> sideBySide{wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 100)};
    // Reading an expected value: in "R 1:64:0/64 | 0:128:0/128" the upper edge (64) of frame 1
    // meets the lower edge (128) of frame 0; 32 and 16 are likewise right and left edges. {{0, 2,
    // 3}, {1, 2, 3}} then says that frame 0 has the decorators at places 0, 2 and 3, and that both
    // frames share 2 and 3.
    const Case cases[] = {
        {"one removable item", wide, {wide}, {}, {}, 0, {{"C 0:64:2/32"}, {{0}}}},
        {"one item the page keeps", wide, {wide}, {0}, {}, 0, {{}, {{}}}},
        {"two equal neighbours",
         wide,
         sideBySide,
         {},
         {},
         0,
         {{"C 0:32:1/32 1:16:1/16", "R 0:32:0/32 | 1:16:0/16"}, {{0, 1}, {0, 1}}}},
        {"two stacked full-width items",
         wide,
         {wxRect(0, 0, 200, 50), wxRect(0, 50, 200, 50)},
         {},
         {},
         0,
         {{"C 0:64:2/32 1:128:1/128", "C 0:64:1/64 1:128:2/32", "C 0:128:1/128 1:64:1/64",
           "R 1:64:0/64 | 0:128:0/128"},
          {{0, 2, 3}, {1, 2, 3}}}},
        // Neighbours of different heights share a border but no merge button.
        {"one beside two stacked",
         wide,
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 60), wxRect(100, 60, 100, 40)},
         {},
         {},
         0,
         {{"C 1:128:1/128 2:64:1/64", "R 2:64:0/64 | 1:128:0/128", "R 0:32:0/32 | 1,2:16:0/16"},
          {{2}, {0, 1, 2}, {0, 1, 2}}}},
        {"a split kind, one item splittable",
         wide,
         sideBySide,
         {},
         {1},
         16,
         {{"C 0:32:1/32 1:16:1/16", "S16", "R 0:32:0/32 | 1:16:0/16"}, {{0, 1, 2}, {0, 2}}}},
        // A kept item stays its partner's merge target without a button of its own.
        {"the left one kept",
         wide,
         sideBySide,
         {0},
         {},
         0,
         {{"C 0:32:1/32 1:16:1/16", "R 0:32:0/32 | 1:16:0/16"}, {{1}, {0, 1}}}},
        {"both kept",
         wide,
         sideBySide,
         {0, 1},
         {},
         0,
         {{"C 0:32:1/32 1:16:1/16", "R 0:32:0/32 | 1:16:0/16"}, {{1}, {1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(c.area);
        for (const wxRect& rect : c.rects)
            layout.Add(rect);
        // Kept and unsplittable frames are marked before Manage, because that call builds the
        // decorators and, for a split kind of 0, nothing rebuilds them afterwards.
        for (int number : c.fixed)
            layout.page.fixed.insert(layout.frames[number]);
        for (int number : c.unsplittable)
            layout.At(number)->splittable = false;
        Quib::ItemManager& manager = layout.page.Manage();
        // 0 stands for leaving the manager as Manage set it up, so those cases also show that no
        // "S" decorator appears unless a kind is set.
        if (c.splitKind != 0)
            manager.SetSplitKind(c.splitKind);
        const Built built = Describe(manager, layout.frames);
        EXPECT_EQ(built.decorators, c.expected.decorators);
        EXPECT_EQ(built.ofItems, c.expected.ofItems);
    }
}

// The left or upper cell gets half the size rounded down and the other cell the rest, whichever of
// the two is new. 101 columns become 50 and 51: with kind 16 the new item has the 50, with kind 1
// the old one keeps them. A half below the minimum stops the split: 29 gives 14, while 30 gives 15
// and passes.
TEST_F(ItemManagers, ASplitCutsTheItemInTwoCellsByTheKind) {
    struct Case {
        const char* name;
        wxRect item;
        int kind;
        wxRect old;
        wxRect created; // empty: no split
    };
    const wxRect whole(0, 0, 101, 81);
    const Case cases[] = {
        {"kind 16: a new left column", whole, 16, wxRect(50, 0, 51, 81), wxRect(0, 0, 50, 81)},
        {"kind 1: a new right column", whole, 1, wxRect(0, 0, 50, 81), wxRect(50, 0, 51, 81)},
        {"kind 32: a new right column", whole, 32, wxRect(0, 0, 50, 81), wxRect(50, 0, 51, 81)},
        {"kind 4: a new upper row", whole, 4, wxRect(0, 40, 101, 41), wxRect(0, 0, 101, 40)},
        {"kind 2: a new lower row", whole, 2, wxRect(0, 0, 101, 40), wxRect(0, 40, 101, 41)},
        {"kind 8: a new lower row", whole, 8, wxRect(0, 0, 101, 40), wxRect(0, 40, 101, 41)},
        {"kind 0", whole, 0, whole, wxRect()},
        {"kind 64", whole, 64, whole, wxRect()},
        // Columns of 14 would be below the minimum width of 15; rows of 40 are not.
        {"29 wide, in columns", wxRect(0, 0, 29, 81), 16, wxRect(0, 0, 29, 81), wxRect()},
        {"29 wide, in rows", wxRect(0, 0, 29, 81), 4, wxRect(0, 40, 29, 41), wxRect(0, 0, 29, 40)},
        {"30 wide, in columns", wxRect(0, 0, 30, 81), 16, wxRect(15, 0, 15, 81), wxRect(0, 0, 15, 81)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(c.item);
        Frame* item = layout.Add(c.item);
        Quib::ItemManager& manager = layout.page.Manage();
        // Taken after Manage, which has already fetched images for the first build, so that only
        // what Split causes is counted.
        const int fetched = layout.page.imagesFetched;
        manager.Split(c.kind, item);
        EXPECT_EQ(item->GetRect(), c.old);
        // A refused split must leave no trace: the item keeps its rectangle, no item is created
        // and the existing decorators stay in place.
        if (c.created.IsEmpty()) {
            EXPECT_TRUE(layout.page.created.empty());
            EXPECT_EQ(manager.GetItems().size(), 1u);
            EXPECT_EQ(layout.page.imagesFetched, fetched) << "decorators rebuilt";
            continue;
        }
        // Stops the case here if nothing was created, since the lines below read element 0.
        ASSERT_EQ(layout.page.created.size(), 1u);
        EXPECT_EQ(layout.page.created[0]->GetRect(), c.created);
        // The page is told the size of the item before the cut, 101 by 81 for the whole one, not
        // the size of the new cell.
        EXPECT_EQ(layout.page.referenceSizes[0], c.item.GetSize());
        // The new item follows the old one in the list even when it lies to its left or above it;
        // list order is not page order.
        EXPECT_EQ(manager.GetItems(), Items({item, layout.page.created[0]}));
        // One rebuild for two items fetches nine images, so exactly nine more means the decorators
        // were rebuilt once, not twice.
        EXPECT_EQ(layout.page.imagesFetched, fetched + 9) << "decorators not rebuilt";
        EXPECT_FALSE(layout.page.created[0]->GetDecorators().empty());
    }
}

TEST_F(ItemManagers, AnItemTheManagerDoesNotHoldIsNotSplit) {
    Layout layout(wxRect(0, 0, 100, 100));
    layout.Add(wxRect(0, 0, 100, 100));
    Quib::ItemManager& manager = layout.page.Manage();
    // Added after Manage, so the page has this frame but the manager does not. It has the same
    // rectangle as the managed one, which shows that the item is looked up by identity and not by
    // place.
    Frame* stranger = layout.page.Add(wxRect(0, 0, 100, 100));
    manager.Split(16, stranger);
    manager.Split(16, nullptr);
    EXPECT_TRUE(layout.page.created.empty());
}

TEST_F(ItemManagers, AClickInTheSplitAreaSplitsTheItem) {
    Layout layout(wxRect(0, 0, 100, 100));
    Frame* item = layout.Add(wxRect(0, 0, 100, 100));
    Quib::ItemManager& manager = layout.page.Manage();
    manager.SetSplitKind(16);
    // The rectangle and the points are in the frame's own control, which starts at (0, 0) wherever
    // the frame lies on the page.
    const wxRect rect(0, 0, 100, 100);
    EXPECT_TRUE(item->OnPress(wxPoint(50, 50), rect));
    EXPECT_TRUE(item->OnRelease(wxPoint(50, 50), rect));
    ASSERT_EQ(layout.page.created.size(), 1u);
    EXPECT_EQ(layout.page.created[0]->GetRect(), wxRect(0, 0, 50, 100));
    EXPECT_EQ(item->GetRect(), wxRect(50, 0, 50, 100));
    // The press and the release together report one change of the layout, not one each.
    EXPECT_EQ(layout.page.layoutChanges, 1);
    // Near the border, away from its handle and merge button, the click goes to the frame's control.
    EXPECT_FALSE(item->OnPress(wxPoint(5, 90), wxRect(0, 0, 50, 100)));
}

// Each neighbour moves only the edge that touched the merged item. In the last case both upper
// items grow from 70 to 100 rows and keep their widths of 150 and 50.
TEST_F(ItemManagers, AMergedItemLeavesItsRoomToItsNeighbours) {
    struct Case {
        const char* name;
        std::vector<wxRect> rects; // the first is merged into the others
        std::vector<wxRect> expected;
    };
    const Case cases[] = {
        {"into the items on its right",
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 50), wxRect(100, 50, 100, 50)},
         {wxRect(0, 0, 200, 50), wxRect(0, 50, 200, 50)}},
        {"into the item on its left",
         {wxRect(120, 0, 80, 100), wxRect(0, 0, 120, 100)},
         {wxRect(0, 0, 200, 100)}},
        {"into the item below", {wxRect(0, 0, 200, 40), wxRect(0, 40, 200, 60)}, {wxRect(0, 0, 200, 100)}},
        {"into the items above",
         {wxRect(0, 70, 200, 30), wxRect(0, 0, 150, 70), wxRect(150, 0, 50, 70)},
         {wxRect(0, 0, 150, 100), wxRect(150, 0, 50, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(wxRect(0, 0, 200, 100));
        for (const wxRect& rect : c.rects)
            layout.Add(rect);
        Quib::ItemManager& manager = layout.page.Manage();
        // Everything but the first frame, in the order of adding. The same list serves as the
        // argument, as the items to measure and as the expected content of the manager.
        const Quib::ItemList neighbours(layout.frames.begin() + 1, layout.frames.end());
        const int refreshes = layout.page.refreshes;
        manager.Merge(layout.frames[0], neighbours);
        EXPECT_EQ(Rects(neighbours), c.expected);
        EXPECT_EQ(manager.GetItems(), neighbours);
        EXPECT_EQ(layout.page.removed, 1);
        // The merged frame has left the page by now, so its pointer serves as an address to ask
        // about and its rectangle is not read.
        EXPECT_FALSE(layout.page.Owns(layout.frames[0]));
        EXPECT_GT(layout.page.refreshes, refreshes);
    }
}

TEST_F(ItemManagers, AMergeButtonActsOnlyOnAPressAndReleaseOnIt) {
    struct Step {
        int kind;
        wxPoint point;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool merges;
    };
    // The right item's merge button lies at (0, 42) to (15, 57) of its control.
    const wxPoint on(5, 50), off(50, 50);
    // A press on the button arms it, moving off it disarms it, and coming back for the release
    // does not arm it again. A small move from x 5 to x 8 stays within the button's 15 pixels and
    // still merges.
    const Case cases[] = {
        {"press and release on it", {{Quib::Press, on}, {Quib::Release, on}}, true},
        {"press, move off, release on it",
         {{Quib::Press, on}, {Quib::Drag, off}, {Quib::Release, on}},
         false},
        {"press off, release on it", {{Quib::Press, off}, {Quib::Release, on}}, false},
        {"release on it", {{Quib::Release, on}}, false},
        {"press on it, move on it, release on it",
         {{Quib::Press, on}, {Quib::Drag, on + wxPoint(3, 0)}, {Quib::Release, on}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(wxRect(0, 0, 200, 100));
        Frame* left = layout.Add(wxRect(0, 0, 100, 100));
        Frame* right = layout.Add(wxRect(100, 0, 100, 100));
        Quib::ItemManager& manager = layout.page.Manage();
        // Only the right frame gets the events, so x 5 in its control is column 105 of the page.
        const wxRect rect(0, 0, 100, 100);
        for (const Step& step : c.steps) {
            // The handlers' return values are left aside, because a step off the button may well
            // be declined. What counts is the layout after the last step.
            if (step.kind == Quib::Press)
                right->OnPress(step.point, rect);
            else if (step.kind == Quib::Drag)
                right->OnDrag(step.point, rect);
            else
                right->OnRelease(step.point, rect);
        }
        if (c.merges) {
            EXPECT_EQ(Rects(manager.GetItems()), std::vector<wxRect>{wxRect(0, 0, 200, 100)});
            // The surviving item must be the left one: the frame whose button was clicked is the
            // one that goes.
            EXPECT_EQ(manager.GetItems().front(), left);
            EXPECT_EQ(layout.page.removed, 1);
        } else {
            EXPECT_EQ(Rects(manager.GetItems()),
                      (std::vector<wxRect>{wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 100)}));
            EXPECT_EQ(layout.page.removed, 0);
        }
    }
}

// Dragging moves the two frames at once but leaves the decorators alone, so the active handle
// still exists for the next event. The release then ends the drag, rebuilds the decorators and
// reports the change.
TEST_F(ItemManagers, OnlyAReleaseRebuildsTheDecorators) {
    Layout layout(wxRect(0, 0, 200, 100));
    Frame* left = layout.Add(wxRect(0, 0, 100, 100));
    Frame* right = layout.Add(wxRect(100, 0, 100, 100));
    Quib::ItemManager& manager = layout.page.Manage();
    const int fetched = layout.page.imagesFetched;
    // The left item's resize handle: its right edge, (90, 17) to (99, 32).
    const wxRect rect(0, 0, 100, 100);
    // The border follows this position, not the point passed to OnDrag: x 140 makes the left frame
    // 140 wide although the event says 60.
    left->pointer = wxRealPoint(140.0, 20.0);
    // For two neighbours the border handle comes after the merge button in the frame's list, so
    // back() is the handle. The answer 0 says that a press alone does not change the layout.
    EXPECT_EQ(layout.page.Dispatch(Quib::Press, left->GetDecorators().back(), left), 0);
    EXPECT_TRUE(left->OnDrag(wxPoint(60, 20), rect));
    EXPECT_EQ(layout.page.imagesFetched, fetched);
    EXPECT_EQ(layout.page.layoutChanges, 0);
    EXPECT_NE(Quib::PanelDecorator::GetActive(), nullptr);
    EXPECT_EQ(left->GetRect(), wxRect(0, 0, 140, 100));
    EXPECT_EQ(right->GetRect(), wxRect(140, 0, 60, 100));

    EXPECT_TRUE(left->OnRelease(wxPoint(60, 20), rect));
    EXPECT_EQ(layout.page.imagesFetched, fetched + 9);
    EXPECT_EQ(layout.page.layoutChanges, 1);
    EXPECT_EQ(Quib::PanelDecorator::GetActive(), nullptr);
    EXPECT_EQ(layout.page.dispatched.back().kind, Quib::Release);
    // The manager is asked directly for its answer to a release, with the first decorator of the
    // rebuilt list; those from before the release are no longer valid.
    EXPECT_EQ(manager.OnDecoratorEvent(Quib::Release, left->GetDecorators().front(), left),
              Page::LayoutChangedAnswer);
}

TEST_F(ItemManagers, ADraggedBorderLinesUpWithTheBordersOnItsLine) {
    struct Case {
        const char* name;
        double pointerX; // relative to the upper left item
        int upperBorder;
        bool aligned;
    };
    // The lower row's border lies after column 119.
    const Case cases[] = {
        {"onto the lower border", 120.4, 120, true},
        {"beside the lower border", 110.0, 110, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(wxRect(0, 0, 200, 300));
        Frame* a = layout.Add(wxRect(0, 0, 100, 100));
        Frame* b = layout.Add(wxRect(100, 0, 100, 100));
        // This full-width row keeps the upper and the lower border apart, so they are two handles
        // that can line up and not one border running down the page.
        layout.Add(wxRect(0, 100, 200, 100));
        layout.Add(wxRect(0, 200, 120, 100));
        layout.Add(wxRect(120, 200, 80, 100));
        Quib::ItemManager& manager = layout.page.Manage();
        const wxRect rect(0, 0, 100, 100);
        // a's handle on the border with b: (90, 17) to (99, 32).
        ASSERT_TRUE(a->OnPress(wxPoint(95, 20), rect));
        // Set only after the press, so the jump from the old border to the new one happens in the
        // single drag below. A position of 120.4 lands on the whole column 120.
        a->pointer = wxRealPoint(c.pointerX, 50.0);
        ASSERT_TRUE(a->OnDrag(wxPoint(static_cast<int>(c.pointerX), 50), rect));
        EXPECT_EQ(a->GetRect(), wxRect(0, 0, c.upperBorder, 100));
        EXPECT_EQ(b->GetRect(), wxRect(c.upperBorder, 0, 200 - c.upperBorder, 100));
        int vertical = 0, aligned = 0;
        for (const auto& decorator : manager.GetDecorators()) {
            // The manager's list also holds merge buttons, which have no sides and are passed
            // over.
            const auto* handle = dynamic_cast<const Quib::ResizeDecorator*>(decorator.get());
            if (handle == nullptr)
                continue;
            // A border between columns has a right edge as its first side, one between rows an
            // upper edge, so this picks out the upright ones.
            const bool isVertical = handle->GetFirstSide().alignment == Quib::RightSide;
            vertical += isVertical;
            aligned += handle->IsAligned();
            if (isVertical) {
                EXPECT_EQ(handle->IsAligned(), c.aligned);
            }
        }
        EXPECT_EQ(vertical, 2);
        // Both upright handles count, the dragged one and the one it meets. A total of exactly 2
        // also shows that the handles between the rows are not marked.
        EXPECT_EQ(aligned, c.aligned ? 2 : 0);
        a->OnRelease(wxPoint(50, 50), rect);
    }
}

TEST_F(ItemManagers, ANewAreaScalesTheLayoutOrIsRefusedBelowItsMinimum) {
    Layout layout(wxRect(5, 5, 200, 200));
    layout.Add(wxRect(5, 5, 100, 100));
    layout.Add(wxRect(105, 5, 100, 100));
    layout.Add(wxRect(5, 105, 100, 100));
    layout.Add(wxRect(105, 105, 100, 100));
    Quib::ItemManager& manager = layout.page.Manage();
    // Two columns and two rows of 15 each.
    EXPECT_EQ(manager.GetMinSize(), wxSize(30, 30));
    const std::vector<wxRect> before = layout.page.ManagedRects();
    // Too narrow, too low, and both: one dimension below 30 is enough for a refusal, even if the
    // other has plenty of room.
    for (const wxRect& tooSmall : {wxRect(5, 5, 29, 300), wxRect(5, 5, 300, 29), wxRect(0, 0, 10, 10)}) {
        SCOPED_TRACE(::testing::PrintToString(tooSmall));
        EXPECT_FALSE(manager.SetArea(tooSmall));
        EXPECT_EQ(layout.page.ManagedRects(), before);
        // No frame was given a rectangle at all, so the refusal comes before the layout is touched
        // and is not a change that was undone.
        for (size_t i = 0; i < layout.frames.size(); ++i)
            EXPECT_EQ(layout.At(i)->rectsSet, 0);
    }
    // Rows to 1.5 times (the border to row 157), columns to twice (to column 210), then moved by (15, 25).
    ASSERT_TRUE(manager.SetArea(wxRect(20, 30, 400, 300)));
    // The inner borders are scaled together with the area's offset of 5, so the halves come out
    // unequal. Column 105 times 2 is 210, plus 15 gives 225, which leaves 205 and 195 columns. Row
    // 105 times 1.5 is 157.5, cut to 157, plus 25 gives 182, which leaves 152 and 148 rows.
    EXPECT_EQ(layout.page.ManagedRects(),
              (std::vector<wxRect>{wxRect(20, 30, 205, 152), wxRect(225, 30, 195, 152),
                                   wxRect(20, 182, 205, 148), wxRect(225, 182, 195, 148)}));
    // The minimum itself is still accepted, even though the columns and rows it starts from are
    // unequal.
    ASSERT_TRUE(manager.SetArea(wxRect(20, 30, 30, 30)));
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(20, 30, 30, 30)));
}

TEST_F(ItemManagers, StripsAreAddedAndReplacedWhenTheOtherItemsMakeRoom) {
    Layout layout(wxRect(0, 0, 200, 300));
    Frame* top = layout.Add(wxRect(0, 0, 200, 150));
    Frame* bottom = layout.Add(wxRect(0, 150, 200, 150));
    Quib::ItemManager& manager = layout.page.Manage();

    // Only the height of a strip matters here; the width of 0 is replaced by the page's full 200.
    Frame* header = layout.page.Add(wxRect(0, 0, 0, 60));
    ASSERT_TRUE(manager.AddStripItem(header, true));
    EXPECT_EQ(header->GetRect(), wxRect(0, 0, 200, 60));
    // The header takes 60 of 300 rows. The two equal items share the remaining 240 in their old
    // proportion, 120 each, and move down below it.
    EXPECT_EQ(top->GetRect(), wxRect(0, 60, 200, 120));
    EXPECT_EQ(bottom->GetRect(), wxRect(0, 180, 200, 120));
    EXPECT_FALSE(header->GetDecorators().empty()) << "decorators not rebuilt";

    Frame* footer = layout.page.Add(wxRect(0, 0, 0, 40));
    ASSERT_TRUE(manager.AddStripItem(footer, false));
    // Three items now share 260 rows. Where exactly their borders fall is left open; only the
    // footer's place and a tiling without gaps are asked for.
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(0, 0, 200, 300)));
    EXPECT_EQ(footer->GetRect(), wxRect(0, 260, 200, 40));

    // A taller footer: the others give up 30 rows.
    Frame* taller = layout.page.Add(wxRect(0, 0, 200, 70));
    ASSERT_TRUE(manager.ReplaceStripItem(footer, taller));
    EXPECT_EQ(taller->GetRect(), wxRect(0, 230, 200, 70));
    // The new footer stands at the end of the list, where the old one was.
    EXPECT_EQ(manager.GetItems().back(), taller);
    EXPECT_EQ(layout.page.removed, 1);
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(0, 0, 200, 300)));

    // Too tall: the three others keep at least 15 rows each, and a footer of 256 would leave them 44.
    const std::vector<wxRect> before = layout.page.ManagedRects();
    Frame* tooTall = layout.page.Add(wxRect(0, 0, 200, 256));
    EXPECT_FALSE(manager.ReplaceStripItem(taller, tooTall));
    EXPECT_EQ(manager.GetItems().back(), taller);
    EXPECT_EQ(layout.page.ManagedRects(), before);
    // The refused frame keeps the size it came with, and the footer it was to replace stays on the
    // page.
    EXPECT_EQ(tooTall->GetRect(), wxRect(0, 0, 200, 256));
    EXPECT_EQ(layout.page.removed, 1);
    // One row less is just possible: 300 - 255 leaves 45 rows, exactly 15 for each of the three
    // others.
    ASSERT_TRUE(manager.ReplaceStripItem(taller, layout.page.Add(wxRect(0, 0, 200, 255))));
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(0, 0, 200, 300)));

    // Four items of at least 15 rows leave no room for a strip of 241.
    const std::vector<wxRect> full = layout.page.ManagedRects();
    // 300 - 241 leaves 59 rows, one short of the 60 that four items need.
    EXPECT_FALSE(manager.AddStripItem(layout.page.Add(wxRect(0, 0, 0, 241)), false));
    EXPECT_EQ(layout.page.ManagedRects(), full);
}

TEST_F(ItemManagers, StartingAgainLeavesOneItemAndNoDecoratorOfTheRemovedOnes) {
    Layout layout(wxRect(10, 20, 200, 100));
    // The check below compares addresses. A removed frame that is still there keeps its address,
    // so the new frame cannot be mistaken for it.
    layout.page.keepRemoved = true;
    layout.Add(wxRect(10, 20, 100, 100));
    layout.Add(wxRect(110, 20, 100, 100));
    Quib::ItemManager& manager = layout.page.Manage();
    // A copy of the pointers from before the reset, to be looked for among the entries afterwards.
    const std::vector<Quib::ItemRect*> old = layout.frames;
    manager.Reset();
    EXPECT_EQ(layout.page.removed, 2);
    ASSERT_EQ(layout.page.created.size(), 1u);
    ASSERT_EQ(manager.GetItems(), Items({layout.page.created[0]}));
    // The new item fills the whole area, including its offset of (10, 20), and not just its size.
    EXPECT_EQ(layout.page.created[0]->GetRect(), wxRect(10, 20, 200, 100));
    EXPECT_EQ(layout.page.referenceSizes[0], wxSize(200, 100));
    // Only the removable item's delete button is left, and every decorator refers to items the page
    // still has.
    ASSERT_EQ(manager.GetDecorators().size(), 1u);
    for (const auto& decorator : manager.GetDecorators()) {
        const auto* cut = dynamic_cast<const Quib::CutDecorator*>(decorator.get());
        ASSERT_NE(cut, nullptr);
        for (const auto& entry : cut->GetEntries()) {
            EXPECT_TRUE(layout.page.Owns(entry.first));
            EXPECT_EQ(std::find(old.begin(), old.end(), entry.first), old.end());
        }
    }
    // The frame itself refers to that one decorator too, so the list and the item agree.
    EXPECT_EQ(layout.page.created[0]->GetDecorators().size(), 1u);
}

TEST_F(ItemManagers, AThirtyFramePageClosesItsGapsAndIsEditedAsATiling) {
    // Six columns and five rows of 90 x 90 frames stored 10 pixels apart and 10 from the page's edges.
    const wxRect area(0, 0, 610, 510);
    std::vector<Quib::AttachedRect> stored;
    // Filled row by row, so a frame's number is 6 * row + column: 7 is the second frame of the
    // second row, 29 the last one.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            stored.emplace_back(wxRect(10 + 100 * column, 10 + 100 * row, 90, 90));
    const int passes = Quib::GrowAll(stored, area);
    // The largest gap to close is 10 pixels (to the edges); a last pass grows nothing.
    EXPECT_LE(passes, 11);
    EXPECT_EQ(passes, 11);

    Layout layout(area);
    for (const Quib::AttachedRect& rect : stored)
        layout.Add(rect.rect);
    std::vector<wxRect> grown;
    for (const Quib::ItemRect* frame : layout.frames)
        grown.push_back(frame->GetRect());
    // Everything below assumes a page without gaps, so the test stops here if growing left any.
    ASSERT_TRUE(Tiles(grown, area));
    // Gaps between frames are shared half and half; the edge columns and rows take the margins.
    EXPECT_EQ(grown[0], wxRect(0, 0, 105, 105));
    // Stored at 110 with 90 columns, this inner frame gains 5 pixels on each side: 105 to 205. The
    // last frame starts at 510, moves its left side to 505 and its right side over the full margin
    // to 610, hence 105.
    EXPECT_EQ(grown[7], wxRect(105, 105, 100, 100));
    EXPECT_EQ(grown[29], wxRect(505, 405, 105, 105));

    Quib::ItemManager& manager = layout.page.Manage();
    int cuts = 0, resizes = 0, others = 0;
    for (const auto& decorator : manager.GetDecorators()) {
        if (dynamic_cast<const Quib::CutDecorator*>(decorator.get()) != nullptr)
            ++cuts;
        else if (dynamic_cast<const Quib::ResizeDecorator*>(decorator.get()) != nullptr)
            ++resizes;
        else
            ++others;
    }
    // 5 x 5 pairs side by side and 6 x 4 pairs stacked; 5 column borders and 4 row borders.
    EXPECT_EQ(cuts, 49);
    // A border across the whole page has one handle, however many frames lie along it.
    EXPECT_EQ(resizes, 9);
    // No split kind was set, so there is nothing but buttons and borders.
    EXPECT_EQ(others, 0);
    // Six columns and five rows of at least 15 pixels each.
    EXPECT_EQ(manager.GetMinSize(), wxSize(90, 75));

    // Wider but lower than before: the columns stretch while the rows shrink, in one call.
    ASSERT_TRUE(manager.SetArea(wxRect(5, 5, 700, 400)));
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(5, 5, 700, 400)));
    // One column short of the 90 needed. The check that follows uses the earlier area, because a
    // refusal keeps the layout as it was.
    EXPECT_FALSE(manager.SetArea(wxRect(5, 5, 89, 400)));
    EXPECT_TRUE(Tiles(layout.page.ManagedRects(), wxRect(5, 5, 700, 400)));
}
