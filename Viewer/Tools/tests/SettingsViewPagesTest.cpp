// The sliding directions and view orientation pages on an X server of the test's own, used through
// their controls' events: what each shows of the stored section, what it stores when applied, and
// what it announces.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPageSlidingDirection.h"
#include "Tools/Settings/VeloSettingsPageViewOrientation.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include "Controls/StaticText.h"

using namespace SettingsTest;
using VantelGUIFramework::Basics::RadioButton;

namespace {

using ViewPagesTest = SettingsFixture;

// Clicks through two settings pages and compares what the controls show, what the page's own
// section holds and what a freshly loaded section reads from the store. A click changes the page's
// section at once, while the store and the listeners on the tab learn of it only through Apply.
// Tests that start from stored values save them before making the page, because the page shows
// what the store holds at that time. The array below gives the view types whose rows the sliding
// direction tests walk through.
const int ShownViewTypes[] = {0x200001, 0x200002, 0x200004, 0x200008, 0x200010, 0x200100, 0x200400};

// --- Sliding directions page ---

TEST_F(ViewPagesTest, NothingStoredSelectsTheFirstButtonOfEveryRow) {
    auto* page = MakePage<VeloSettingsPageSlidingDirection>(12);
    ASSERT_NE(page, nullptr);
    // Nothing was saved, so no direction is inverted, and a direction that is not inverted stands
    // on the first button.
    for (const int type : ShownViewTypes) {
        const auto [first, second] = page->GetRow(type);
        // The assertion ends the test before a missing row's null buttons are used.
        ASSERT_NE(first, nullptr) << std::hex << type;
        EXPECT_TRUE(first->GetValue()) << std::hex << type;
        EXPECT_FALSE(second->GetValue()) << std::hex << type;
    }
    EXPECT_EQ(page->GetRow(0x200001).second->GetLabel(), "bottom to top");
    EXPECT_EQ(page->GetRow(0x200400).first->GetLabel(), "internal to external");
    // GetRow answers an unknown view type with null buttons, so callers have to check before they
    // use a row.
    EXPECT_EQ(page->GetRow(0x200020).first, nullptr) << "a view type the page does not show";
}

TEST_F(ViewPagesTest, AStoredInvertedAxialOpensOnItsSecondButtonAndResetBringsTheFirstBack) {
    // Two of the rows are inverted and the others left alone, so the checks also show that a flag
    // reaches only its own row.
    VeloParamSlidingDirection stored;
    stored.m_Inverted[0x200001] = true;
    stored.m_Inverted[0x200400] = true;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageSlidingDirection>(12);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetRow(0x200001).second->GetValue());
    EXPECT_TRUE(page->GetRow(0x200400).second->GetValue());
    EXPECT_TRUE(page->GetRow(0x200002).first->GetValue());
    PressReset(page);
    for (const int type : ShownViewTypes)
        EXPECT_TRUE(page->GetRow(type).first->GetValue()) << std::hex << type;
    // A fresh section is loaded because the page now shows the reset values; only the store can
    // tell whether Reset wrote them.
    VeloParamSlidingDirection reread;
    reread.Load(wxEmptyString);
    EXPECT_TRUE(reread.IsInverted(0x200001)) << "Reset stores nothing";
}

TEST_F(ViewPagesTest, AChosenDirectionSetsItsFlagAndIsStoredAndAnnouncedOnlyWhenApplied) {
    auto* page = MakePage<VeloSettingsPageSlidingDirection>(12);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Apply(wxEmptyString)) << "unchanged: nothing stored";
    EXPECT_TRUE(Heard().empty());

    // Three clicks, there, back and there again, follow the flag both ways and still leave one net
    // change for Apply to store.
    Choose(page->GetRow(0x200001).second);
    EXPECT_TRUE(page->GetSection().IsInverted(0x200001));
    Choose(page->GetRow(0x200001).first);
    EXPECT_FALSE(page->GetSection().IsInverted(0x200001)) << "\"top to bottom\" clears it again";
    Choose(page->GetRow(0x200001).second);
    EXPECT_FALSE(page->GetSection().IsInverted(0x200002)) << "only the row's own view type";
    // The same object is loaded again after Apply, so its flag must go from false to true through
    // the store alone.
    VeloParamSlidingDirection stored;
    stored.Load(wxEmptyString);
    EXPECT_FALSE(stored.IsInverted(0x200001)) << "nothing stored before the page is applied";

    NotificationTest::Events events;
    // The recording manager is in place only during this call, so the events are what this one
    // Apply logged.
    EXPECT_TRUE(ApplyLogged(page, events));
    EXPECT_EQ(events, NotificationTest::Events{"log3:VeloSettingsPageSlidingDirection::FireEvent"});
    EXPECT_EQ(Heard(), std::vector<int>{74});
    stored.Load(wxEmptyString);
    EXPECT_TRUE(stored.IsInverted(0x200001));
    EXPECT_FALSE(stored.IsInverted(0x200002));
    EXPECT_FALSE(page->Apply(wxEmptyString)) << "applied again unchanged";
    // The log keeps growing over the test, so a single entry means that the second Apply announced
    // nothing.
    EXPECT_EQ(Heard(), std::vector<int>{74});
}

// --- View orientation page ---

using Page = VeloSettingsPageViewOrientation;

// The four letters of a preview, top, left, right, bottom, and its picture.
std::string Preview(const Page& page, Page::Preview preview) {
    // In "ARLP A1" the A is at the top, R left, L right and P at the bottom, and A1 is the tail of
    // the picture's name. The first 21 characters of that name are cut off; substr throws if the
    // name is shorter than that.
    std::string text;
    for (const Page::Edge edge : {Page::Top, Page::Left, Page::Right, Page::Bottom})
        text += std::string(page.GetLetter(preview, edge)->GetLabel().utf8_str());
    return text + " " + std::string(page.GetPictureArt(preview).utf8_str()).substr(21);
}

TEST_F(ViewPagesTest, TheDefaultOrientationShowsItsButtonsLettersAndPictures) {
    auto* page = MakePage<Page>(10);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetButton(Page::FeetToHead)->GetValue());
    EXPECT_TRUE(page->GetButton(Page::FaceToBack)->GetValue());
    EXPECT_TRUE(page->GetButton(Page::LeftToRight)->GetValue());
    EXPECT_FALSE(page->GetButton(Page::HeadToFeet)->GetValue());
    EXPECT_EQ(Preview(*page, Page::Axial), "ARLP A1");
    EXPECT_EQ(Preview(*page, Page::Coronal), "HRLF C1");
    EXPECT_EQ(Preview(*page, Page::Sagittal), "HAPF S1");
}

TEST_F(ViewPagesTest, EachChoiceTurnsThePreviewsAtOnce) {
    struct Case {
        Page::Button button;
        const char* axial;
        const char* coronal;
        const char* sagittal;
    };
    // The cases build on each other, since one page takes all four clicks. The axial top is A when
    // exactly one of the flags m_FrontToBack and m_HeadToFeet is set, otherwise P. The start has
    // only the first set and shows A; HeadToFeet sets both and gives P; BackToFace leaves only the
    // second and gives A again; FeetToHead clears both and gives P. Reordering the rows would
    // change the expected letters.
    const Case cases[] = {
        {Page::HeadToFeet, "PRLA A2", "HRLF C1", "HAPF S1"},
        {Page::BackToFace, "ALRP A1", "HLRF C2", "HAPF S1"},
        {Page::RightToLeft, "ALRP A1", "HLRF C2", "HPAF S2"},
        {Page::FeetToHead, "PLRA A2", "HLRF C2", "HPAF S2"},
    };
    auto* page = MakePage<Page>(10);
    ASSERT_NE(page, nullptr);
    for (const Case& test : cases) {
        Choose(page->GetButton(test.button));
        EXPECT_EQ(Preview(*page, Page::Axial), test.axial) << test.button;
        EXPECT_EQ(Preview(*page, Page::Coronal), test.coronal) << test.button;
        EXPECT_EQ(Preview(*page, Page::Sagittal), test.sagittal) << test.button;
    }
    // HeadToFeet was chosen and taken back by FeetToHead, while the other two flags were turned
    // once, so all three end as false.
    EXPECT_FALSE(page->GetSection().m_FrontToBack);
    EXPECT_FALSE(page->GetSection().m_HeadToFeet);
    EXPECT_FALSE(page->GetSection().m_LeftToRight);
}

TEST_F(ViewPagesTest, ResetShowsTheDefaultsAndStoresNothing) {
    const VeloParamViewOrientation stored(false, true, false, false);
    // A copy is saved because stored is const and has to stay as it is for the comparison at the
    // end.
    ASSERT_TRUE(VeloParamViewOrientation(stored).Save(wxEmptyString));
    auto* page = MakePage<Page>(10);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Preview(*page, Page::Axial), "ALRP A1") << "both switches turned: the axial top stays A";
    EXPECT_TRUE(page->GetButton(Page::HeadToFeet)->GetValue());
    PressReset(page);
    EXPECT_EQ(Preview(*page, Page::Axial), "ARLP A1");
    EXPECT_EQ(Preview(*page, Page::Sagittal), "HAPF S1");
    EXPECT_TRUE(page->GetButton(Page::FaceToBack)->GetValue());
    VeloParamViewOrientation reread;
    reread.Load(wxEmptyString);
    EXPECT_TRUE(reread == stored) << "Reset stores nothing";
    // Reset is silent too: neither it nor opening the page sends a notification.
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ViewPagesTest, AnAppliedOrientationIsStoredWithBuccalToLingualAndAnnounced) {
    ASSERT_TRUE(VeloParamViewOrientation(true, false, true, false).Save(wxEmptyString));
    auto* page = MakePage<Page>(10);
    ASSERT_NE(page, nullptr);
    // Loading and showing a stored section does not count as a change.
    EXPECT_FALSE(page->Apply(wxEmptyString));
    Choose(page->GetButton(Page::BackToFace));
    NotificationTest::Events events;
    EXPECT_TRUE(ApplyLogged(page, events));
    EXPECT_EQ(events, NotificationTest::Events{"log3:VeloSettingsPageViewOrientation::FireEvent"});
    EXPECT_EQ(Heard(), std::vector<int>{67});
    VeloParamViewOrientation reread;
    reread.Load(wxEmptyString);
    // Only the first value differs from the section saved at the start, so Apply has to write the
    // other three back as it loaded them.
    EXPECT_TRUE(reread == VeloParamViewOrientation(false, false, true, false)) << reread.ToString();
}

} // namespace
