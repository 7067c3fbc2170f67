// The thumbnail gallery: the column count its size and item count give, and its selection by real
// clicks and modifier keys (XTest) on an X server of the test's own, as its listeners hear it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "FcLib/Windows/IThumbnailListener.h"
#include "FcLib/Windows/ImageLister.h"
#include "FcLib/Windows/ThumbnailImage.h"
#include "GuiTest.h"
#include "LogRecords.h"
#include "ThumbnailTesting.h"
#include "TraceLog/TraceLogManager.h"

using FcLib::ImageLister;
using FcLib::ThumbnailGallery;
using FcLib::ThumbnailImage;
using OrvaneTest::PumpEvents;

namespace {

using Numbers = std::vector<int>;

// Keeps every report as a full list in the order it came, so tests can check both what was
// selected and how often the listener was called.
class Recorder : public FcLib::IThumbnailListener {
public:
    void OnSelectionChanged(std::vector<int> numbers) override { heard.push_back(std::move(numbers)); }
    std::vector<Numbers> heard;
};

class Gallery : public FcThumbnailTest::ThumbnailWindowTest {
protected:
    // A gallery of n items numbered from 1 filling a frame of that client size, shown.
    void Show(int n, const wxSize& client = wxSize(600, 400)) {
        // The client size is set apart from the constructor, whose size would include the window's
        // decoration. The column tests depend on the exact inner size.
        m_Frame = new wxFrame(nullptr, wxID_ANY, "gallery", wxPoint(0, 0), wxDefaultSize);
        m_Frame->SetClientSize(client);
        m_Gallery = new ImageLister(m_Frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_Gallery, 1, wxEXPAND);
        m_Frame->SetSizer(sizer);
        m_Gallery->AddListener(&m_Recorder);
        for (int k = 1; k <= n; ++k)
            m_Gallery->AddItem(new ThumbnailImage(m_Gallery->GetScrolledWindow(), k));
        // The layout gives the gallery its size, and the columns are chosen from that size, so it
        // has to come before ArrangeItems.
        m_Frame->Layout();
        m_Gallery->ArrangeItems(n);
        ShowFrame(300);
    }
    // A click, and the events until the listener heard of it.
    void Click(int number) {
        // The count is taken before the click and the wait ends when it grows, so an earlier
        // report cannot pass for this one. Items are numbered from 1 but stored from 0, hence the
        // number - 1.
        const size_t heard = m_Recorder.heard.size();
        ClickOn(m_Gallery->GetItem(number - 1));
        EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return m_Recorder.heard.size() > heard; }, 3000))
            << "the click on " << number << " was not reported";
    }
    // Asks the items themselves, so a test can compare what is selected with what the listener was
    // told.
    Numbers Selected() const {
        Numbers numbers;
        for (int i = 0; i < m_Gallery->GetItemCount(); ++i)
            if (m_Gallery->GetItem(i)->IsSelected())
                numbers.push_back(m_Gallery->GetItem(i)->GetIndex());
        return numbers;
    }
    // No item has the number -1, so "nothing was reported" stays distinct from a reported empty
    // selection.
    Numbers LastHeard() const { return m_Recorder.heard.empty() ? Numbers{-1} : m_Recorder.heard.back(); }

    ImageLister* m_Gallery = nullptr;
    Recorder m_Recorder;
};

} // namespace

TEST(GalleryColumns, FollowTheSizeAndTheItemCount) {
    struct Case {
        const char* what;
        int n, width, height, columns;
    };
    // Four cases share the size 414 x 210: 2, 6, 8 and 20 items give 2, 3, 4 and 4 columns. Four
    // is the most that fit, and fewer items may give fewer columns. However narrow the gallery,
    // the result never falls below 1. ChooseColumns is static, so these cases need no window or
    // display.
    const Case cases[] = {
        {"one item", 1, 900, 900, 1},
        {"six items in 414 x 210 keep tiles near square", 6, 414, 210, 3},
        {"as many as fit", 8, 414, 210, 4},
        {"more than fit", 20, 414, 210, 4},
        {"two in a wide strip", 2, 414, 210, 2},
        {"narrower than one tile", 2, 50, 300, 1},
        {"no width left beside the bar", 5, 14, 300, 1},
        {"no height for one row", 5, 414, 60, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThumbnailGallery::ChooseColumns(c.n, c.width, c.height), c.columns) << c.what;
}

TEST_F(Gallery, SixItemsIn414By210LieInThreeColumns) {
    Show(6, wxSize(414, 210));
    ASSERT_EQ(m_Gallery->GetClientSize(), wxSize(414, 210));
    EXPECT_EQ(m_Gallery->GetColumnCount(), 3);
    // With three columns, positions 0 to 2 make the first row. Position 3 starts the second, lower
    // down and at the same x as position 0.
    const int y0 = m_Gallery->GetItem(0)->GetPosition().y;
    EXPECT_EQ(m_Gallery->GetItem(2)->GetPosition().y, y0);
    EXPECT_GT(m_Gallery->GetItem(3)->GetPosition().y, y0);
    EXPECT_EQ(m_Gallery->GetItem(3)->GetPosition().x, m_Gallery->GetItem(0)->GetPosition().x);
    OrvaneTest::SaveScreenshot(Shot(m_Gallery), "gallery-six-items");
}

TEST_F(Gallery, ANarrowGalleryShowsOneColumn) {
    Show(3, wxSize(50, 400));
    EXPECT_EQ(m_Gallery->GetColumnCount(), 1);
    EXPECT_GT(m_Gallery->GetItem(1)->GetPosition().y, m_Gallery->GetItem(0)->GetPosition().y);
}

TEST_F(Gallery, APlainClickSelectsOneAndAgainClearsAll) {
    std::vector<std::string> records;
    // The outputter writes into the local `records`, so it must be removed before that vector
    // goes. The checks from Show to RemoveOutputters are EXPECTs, which do not leave the test
    // early.
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&records, TraceLog::LevelInformation)));
    Show(10);
    // Clearing the selection is reported too, so the recorder is emptied afterwards. This way the
    // three clicks account for all three reports.
    m_Gallery->SelectAll(false);
    m_Recorder.heard.clear();
    Click(3);
    EXPECT_EQ(LastHeard(), Numbers{3});
    EXPECT_EQ(Selected(), Numbers{3});
    Click(3);
    EXPECT_EQ(LastHeard(), Numbers{});
    EXPECT_EQ(Selected(), Numbers{});
    Click(6);
    EXPECT_EQ(LastHeard(), Numbers{6});
    EXPECT_EQ(m_Recorder.heard.size(), 3u);
    TraceLog::RemoveOutputters();
    // Item 3 was clicked twice and item 6 once, so two records carry the 3.
    EXPECT_EQ(FcTest::CountStartingWith(records, "<<= ThumbnailGallery::LeftClickUP 3"), 2);
}

TEST_F(Gallery, ShiftSelectsTheRangeAndCtrlToggles) {
    Show(10);
    m_Gallery->SelectAll(false);
    Click(2);
    Key(WXK_SHIFT, true);
    Click(5);
    Key(WXK_SHIFT, false);
    EXPECT_EQ(LastHeard(), (Numbers{2, 3, 4, 5}));
    // The range runs from the anchor either way.
    Key(WXK_SHIFT, true);
    // The anchor is still 2, since the Shift click on 5 did not move it. The new range 1 to 2
    // replaces the old one, so 3, 4 and 5 are dropped.
    Click(1);
    Key(WXK_SHIFT, false);
    EXPECT_EQ(LastHeard(), (Numbers{1, 2}));

    Key(WXK_CONTROL, true);
    Click(7);
    EXPECT_EQ(LastHeard(), (Numbers{1, 2, 7}));
    // Item 1 is already selected, so Ctrl takes it out and leaves 2 and 7.
    Click(1);
    Key(WXK_CONTROL, false);
    EXPECT_EQ(LastHeard(), (Numbers{2, 7}));
    // Ctrl made item 1 the anchor: Shift now selects from it.
    Key(WXK_SHIFT, true);
    // A Shift click without Ctrl replaces the selection, so 7 goes and the range 1 to 3 remains,
    // with item 1 selected again.
    Click(3);
    Key(WXK_SHIFT, false);
    EXPECT_EQ(LastHeard(), (Numbers{1, 2, 3}));
}

TEST_F(Gallery, CtrlAndShiftTogetherAddTheRangeAndToggleTheItem) {
    Show(10);
    m_Gallery->SelectAll(false);
    Click(8);
    Key(WXK_CONTROL, true);
    Click(2);
    EXPECT_EQ(LastHeard(), (Numbers{2, 8}));
    Key(WXK_SHIFT, true);
    // The range runs to 8, not to 2, the item clicked last. From 2 it would have given 2, 3, 4 and
    // 8 once 5 was toggled off.
    Click(5);
    Key(WXK_SHIFT, false);
    Key(WXK_CONTROL, false);
    // 8 stays; 5..8 selected by the range, then 5 toggled off.
    EXPECT_EQ(LastHeard(), (Numbers{2, 6, 7, 8}));
    EXPECT_EQ(Selected(), (Numbers{2, 6, 7, 8}));
    // Item 5 became the anchor: a Shift click on it selects it alone.
    Key(WXK_SHIFT, true);
    Click(5);
    Key(WXK_SHIFT, false);
    EXPECT_EQ(LastHeard(), Numbers{5});
}

TEST_F(Gallery, AShiftClickBeforeAnyPlainClickChangesNothingYetIsReported) {
    Show(6);
    m_Gallery->SelectAll(false);
    // SetItemSelected counts positions from 0, so 3 selects the item numbered 4. Position 6 is
    // past the last of six items and is ignored, which is why the expected report holds 4 alone.
    m_Gallery->SetItemSelected(3, true);
    m_Gallery->SetItemSelected(6, true);
    m_Recorder.heard.clear();
    // The modifier keys reach the gallery through the item that has the focus.
    m_Gallery->GetItem(0)->SetFocus();
    PumpEvents(50);
    Key(WXK_SHIFT, true);
    Click(2);
    Key(WXK_SHIFT, false);
    // The whole record is compared, so the click must be reported exactly once as well as leave
    // the selection alone.
    EXPECT_EQ(m_Recorder.heard, std::vector<Numbers>{Numbers{4}});
}

TEST_F(Gallery, ADoubleClickEndsWithTheSelectionItFound) {
    Show(10);
    m_Gallery->SelectAll(false);
    Click(2);
    Key(WXK_SHIFT, true);
    Click(4);
    Key(WXK_SHIFT, false);
    m_Recorder.heard.clear();
    // Position 6 holds item 7. Click is not used here because it waits for one report, and a
    // double click gives two.
    m_Input.MouseMove(m_Gallery->GetItem(6)->GetScreenRect().GetPosition() + wxPoint(50, 50));
    PumpEvents(40);
    m_Input.MouseDblClick();
    OrvaneTest::PumpEventsUntil([&] { return m_Recorder.heard.size() >= 2; }, 3000);
    // A further wait, so that a third, unwanted report would still arrive and fail the count
    // below.
    PumpEvents(100);
    ASSERT_EQ(m_Recorder.heard.size(), 2u);
    // The first half of the double click acts as a plain click and selects 7 alone. The second
    // half brings back the 2, 3 and 4 selected before it.
    EXPECT_EQ(m_Recorder.heard[0], Numbers{7});
    EXPECT_EQ(m_Recorder.heard[1], (Numbers{2, 3, 4}));
    EXPECT_EQ(Selected(), (Numbers{2, 3, 4}));
}

TEST_F(Gallery, SelectAllIsReportedAndPositionsOutsideAreIgnored) {
    Show(4);
    m_Recorder.heard.clear();
    m_Gallery->SelectAll(true);
    EXPECT_EQ(LastHeard(), (Numbers{1, 2, 3, 4}));
    // Four items have the positions 0 to 3, so 4 is one past the end and -1 one before the start.
    // Neither call may change the selection.
    m_Gallery->SetItemSelected(4, false);
    m_Gallery->SetItemSelected(-1, false);
    m_Gallery->SetItemImage(4, wxImage(5, 5));
    EXPECT_EQ(Selected(), (Numbers{1, 2, 3, 4}));
    m_Gallery->SelectAll(false);
    EXPECT_EQ(LastHeard(), Numbers{});
}

TEST_F(Gallery, AListShowsItsItemsOneUnderAnother) {
    // Show builds an ImageLister, so the list is set up by hand. The frame still goes into
    // m_Frame, but m_Gallery stays null, so Click and Selected cannot be used in this test.
    m_Frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(400, 500));
    auto* list = new ThumbnailGallery(m_Frame, true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    m_Frame->SetSizer(sizer);
    for (int k = 1; k <= 3; ++k)
        list->AddItem(new ThumbnailImage(list->GetScrolledWindow(), k));
    m_Frame->Layout();
    list->ArrangeItems(3);
    ShowFrame(300);
    EXPECT_TRUE(list->IsListMode());
    EXPECT_EQ(list->GetItem(1)->GetPosition().x, list->GetItem(0)->GetPosition().x);
    // GetBottom is the last pixel row of the item, so a top at least 5 below it leaves four or
    // more clear rows between neighbours.
    EXPECT_GE(list->GetItem(1)->GetPosition().y, list->GetItem(0)->GetRect().GetBottom() + 5);
    EXPECT_GE(list->GetItem(2)->GetPosition().y, list->GetItem(1)->GetRect().GetBottom() + 5);
}
