// The layout's items: which decorator a pointer event reaches, the stand-in item, the active decorator
// and the page's icons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FcLib/Layout/DummyItemRect.h"
#include "LayoutTesting.h"
#include "VisuCore/PageLayout/QuibException.h"

using namespace LayoutTest;

namespace {

using Entry = std::function<bool(Quib::ItemRect&, const wxPoint&, const wxRect&)>;

// Pairs one pointer handler of an item with the kind the page must record for it, so the same
// cases run through press, drag and release.
struct EntryPoint {
    const char* name;
    Entry call;
    int kind;
};

const EntryPoint entryPoints[] = {
    {"press", [](Quib::ItemRect& i, const wxPoint& p, const wxRect& r) { return i.OnPress(p, r); },
     Quib::Press},
    {"drag", [](Quib::ItemRect& i, const wxPoint& p, const wxRect& r) { return i.OnDrag(p, r); }, Quib::Drag},
    {"release", [](Quib::ItemRect& i, const wxPoint& p, const wxRect& r) { return i.OnRelease(p, r); },
     Quib::Release},
};

} // namespace

TEST(LayoutItems, AnEventReachesOnlyTheFirstDecoratorThatTakesIt) {
    struct Case {
        const char* name;
        bool firstHits;
        bool secondHits;
        int taker; // 0 first, 1 second, -1 none
        // Zero when the first decorator takes the event: the search stops there and the second is
        // not even asked.
        int secondHitTests;
    };
    const Case cases[] = {
        {"both take it", true, true, 0, 0},
        {"only the second takes it", false, true, 1, 1},
        {"neither takes it", false, false, -1, 1},
    };
    for (const EntryPoint& entry : entryPoints) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + ": " + c.name);
            Page page(wxRect(0, 0, 100, 100));
            Frame* item = page.Add(wxRect(0, 0, 100, 100));
            ProbeDecorator first(&page, c.firstHits);
            ProbeDecorator second(&page, c.secondHits);
            // The order of adding is the order of asking, so the first probe is hit-tested once in
            // every case, whoever takes the event.
            item->AddDecorator(&first);
            item->AddDecorator(&second);
            const bool taken = entry.call(*item, wxPoint(50, 50), wxRect(0, 0, 100, 100));
            EXPECT_EQ(taken, c.taker >= 0);
            EXPECT_EQ(first.hitTests, 1);
            EXPECT_EQ(second.hitTests, c.secondHitTests);
            // An assertion rather than an expectation, because the lines below read element 0 and
            // must not run on an empty list.
            ASSERT_EQ(page.dispatched.size(), c.taker >= 0 ? 1u : 0u);
            if (c.taker >= 0) {
                EXPECT_EQ(page.dispatched[0].kind, entry.kind);
                // Comparing addresses tells the two probes apart, which matters in the case where
                // both would take the event.
                EXPECT_EQ(page.dispatched[0].decorator, c.taker == 0 ? &first : &second);
                EXPECT_EQ(page.dispatched[0].item, item);
            }
        }
    }
}

TEST(LayoutItems, AnItemWithoutDecoratorsLeavesEveryEventToItsControl) {
    Page page(wxRect(0, 0, 100, 100));
    Frame* item = page.Add(wxRect(0, 0, 100, 100));
    for (const EntryPoint& entry : entryPoints)
        EXPECT_FALSE(entry.call(*item, wxPoint(50, 50), wxRect(0, 0, 100, 100))) << entry.name;
    // A refused event must also leave no trace at the page: the false result alone would not show
    // that nothing was dispatched.
    EXPECT_TRUE(page.dispatched.empty());
}

TEST(LayoutItems, ClearingDecoratorsForgetsThemWithoutDeletingThem) {
    Page page(wxRect(0, 0, 100, 100));
    Frame* item = page.Add(wxRect(0, 0, 100, 100));
    ProbeDecorator probe(&page, true);
    item->AddDecorator(&probe);
    // The same decorator added twice is held twice; the list does not filter duplicates.
    item->AddDecorator(&probe);
    EXPECT_EQ(item->GetDecorators().size(), 2u);
    // The probe lives on the stack, so the item must only drop its pointers here; deleting them
    // would destroy an object it does not own, and twice over.
    item->ClearDecorators();
    EXPECT_TRUE(item->GetDecorators().empty());
    // The probe would accept any point, so a refused press together with a hit-test count of zero
    // shows that it was no longer consulted.
    EXPECT_FALSE(item->OnPress(wxPoint(1, 1), wxRect(0, 0, 100, 100)));
    EXPECT_EQ(probe.hitTests, 0);
}

TEST(LayoutItems, AStandInItemAnswersItsRectangleAsGivenAndTheSmallestMinimum) {
    // An empty width, an empty height and a negative origin must come back unchanged: the 1 by 1
    // minimum size is reported beside the rectangle and does not enlarge it.
    const wxRect rects[] = {wxRect(3, 4, 50, 60), wxRect(10, 20, 0, 40), wxRect(-5, 7, 30, 0)};
    for (const wxRect& rect : rects) {
        SCOPED_TRACE(::testing::PrintToString(rect));
        const Quib::DummyItemRect fromRect(rect);
        const Quib::DummyItemRect fromNumbers(rect.x, rect.y, rect.width, rect.height);
        // Both ways of construction must give the same item, so each check runs on both.
        for (const Quib::DummyItemRect* item : {&fromRect, &fromNumbers}) {
            EXPECT_EQ(item->GetRect(), rect);
            EXPECT_EQ(item->GetMinSize(), wxSize(1, 1));
            EXPECT_EQ(item->GetPointerPosition(), wxRealPoint(0.0, 0.0));
            EXPECT_FALSE(item->IsEditable());
            EXPECT_FALSE(item->IsSplittable());
            EXPECT_TRUE(item->GetDecorators().empty());
        }
    }
    Quib::DummyItemRect moved(0, 0, 1, 1);
    moved.SetRect(wxRect(8, 9, 10, 11));
    EXPECT_EQ(moved.GetRect(), wxRect(8, 9, 10, 11));
}

TEST(LayoutItems, DeletingTheActiveDecoratorLeavesNoneActive) {
    Page page(wxRect(0, 0, 100, 100));
    ProbeDecorator other(&page, true);
    {
        ProbeDecorator active(&page, true);
        active.Activate();
        EXPECT_TRUE(active.IsActive());
        EXPECT_FALSE(other.IsActive());
        EXPECT_EQ(Quib::PanelDecorator::GetActive(), &active);
    }
    // The active decorator is held in static state. The end of the block destroyed it, and its
    // destruction has to clear that pointer, or it would dangle.
    EXPECT_EQ(Quib::PanelDecorator::GetActive(), nullptr);
    other.Activate();
    { ProbeDecorator bystander(&page, true); }
    // Destroying a decorator that is not the active one must leave the active one in place, so the
    // clearing depends on which decorator goes.
    EXPECT_EQ(Quib::PanelDecorator::GetActive(), &other);
    Quib::PanelDecorator::ResetActive();
    EXPECT_EQ(Quib::PanelDecorator::GetActive(), nullptr);
}

TEST(LayoutItems, ThePageRefusesAnIconOfAnUnknownKind) {
    // The contract the decorator building relies on, as the test page keeps it.
    Page page(wxRect(0, 0, 100, 100));
    // One number below zero and one just past DeleteIcon, which the last check shows to be 2.
    for (int kind : {-1, 3}) {
        try {
            page.GetImage(kind, 32);
            // Reached only when GetImage returns instead of throwing; without it a missing
            // exception would pass unnoticed.
            ADD_FAILURE() << "kind " << kind << " gave an icon";
        } catch (const Quib::Exception& failure) {
            EXPECT_STREQ(failure.what(), "No such icon");
        }
    }
    EXPECT_EQ(IconCode(page.GetImage(Quib::IUserControl::DeleteIcon, 32)), std::make_pair(2, 32));
}
