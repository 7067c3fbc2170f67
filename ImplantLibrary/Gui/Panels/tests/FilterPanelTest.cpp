// The filter of the implant library page in a real window, used through XTest, with the user's
// settings store a folder of the test's own: the criteria each filter gives, the extended filter
// becoming the short filter's "Last filter", and the state kept from one panel to the next.
#include "Panels/wxFilter.h"
#include "Panels/wxFilterPanel.h"
#include "Panels/wxShortFilter.h"

#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "Controls/ToggleButton.h"
#include "ImplantGuiTesting.h"
#include "Settings/Settings.h"

#include <cstdlib>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantGuiTest::ClickAt;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Whether every ignore flag the filters touch is as given.
void ExpectIgnored(const ImplantSearchCriteria& criteria, bool texts, bool length, bool diameter, bool apical) {
    // The three texts share one expected value, so this suits criteria that ignore all of them or
    // none. A test that fills in the brand alone checks the flags one by one.
    EXPECT_EQ(texts, criteria.ignoreManufacturer);
    EXPECT_EQ(texts, criteria.ignoreBrand);
    EXPECT_EQ(texts, criteria.ignoreModel);
    EXPECT_EQ(length, criteria.ignoreLength);
    EXPECT_EQ(diameter, criteria.ignoreDiameter);
    EXPECT_EQ(apical, criteria.ignoreApicalDiameter);
}

// GoogleTest builds a new fixture for each test, so each starts with its own settings folder and
// an empty call record. The "refresh" entries in dialog.calls count the searches the filter has
// asked for.
class FilterOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // A skip in the base class only returns from the base's SetUp, so it has to be tested for
        // here.
        if (IsSkipped())
            return;
        // Must come before the first panel or Store call, so that they work on the test's folder
        // and not on the settings of the user running it.
        setenv("ORVANE_REGISTRY_USER_DIR", m_Folder.File("registry-user").c_str(), 1);
    }
    // A new panel in a new frame, shown.
    wxFilterPanel* Open() {
        // Closing the previous frame first lets its panel save its state before the new panel
        // reads it.
        Close();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "filter", wxPoint(0, 0), wxSize(700, 300));
        auto* panel = new wxFilterPanel(&dialog, m_Frame);
        ShowFrame();
        return panel;
    }
    // The frame and its panel destroyed (the panel saves its state).
    void Close() {
        if (m_Frame != nullptr) {
            m_Frame->Destroy();
            // Destroy on a frame only schedules the deletion; it is done while events are pumped,
            // and the panel's state is saved then.
            PumpEvents(50);
            m_Frame = nullptr;
        }
    }
    void Click(wxWindow* window) {
        // The pause separates this click from one just before it, which could otherwise pass for a
        // double click.
        PumpEvents(600);
        // The top left corner plus half the size: a window at (100, 40) of 80 by 20 is clicked at
        // (140, 50).
        ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        PumpEvents(100);
    }
    // Types the text into the field and presses Enter.
    void Enter(wxTextCtrl* field, const std::string& text) {
        Click(field);
        // Simulated keys go to the window that has the focus, so the click must have taken effect
        // first. A failed ASSERT leaves only this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(PumpEventsUntil([field] { return wxWindow::FindFocus() == field; }));
        wxUIActionSimulator input;
        input.Text(text.c_str());
        input.Char(WXK_RETURN);
        PumpEvents(100);
    }
    // The panel's own group of the settings, for reading what a closed panel saved or preparing
    // what the next one will find.
    Vantel::Settings Store() {
        Vantel::Settings store("VANTEL", "com.bellmoor", false, Vantel::Settings::RegistryFormat);
        store.BeginGroup("ImplantLibrary");
        return store;
    }

    OrvaneTest::ScopedTempDir m_Folder;
    ImplantGuiTest::RecordingTabManager dialog;
};

TEST_F(FilterOnScreen, AFreshUserGetsAllAndOneRecordMatchingEverything) {
    wxFilterPanel* panel = Open();
    wxShortFilter* shortFilter = panel->GetShortFilter();
    EXPECT_EQ(wxFilterPanel::ShortShown, panel->GetMode());
    EXPECT_TRUE(shortFilter->IsShown());
    EXPECT_FALSE(panel->GetExtendedFilter()->IsShown());
    EXPECT_FALSE(panel->GetApplyButton()->IsShown());
    EXPECT_EQ("Extended filter", panel->GetSwitchButton()->GetLabel());
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::All)->GetValue());
    EXPECT_FALSE(shortFilter->GetChoice(wxShortFilter::LastFilter)->IsEnabled());
    CriteriaList criteria;
    panel->GetCriteria(criteria);
    ASSERT_EQ(1u, criteria.size());
    ExpectIgnored(criteria[0], true, true, true, true);
    EXPECT_FALSE(criteria[0].m_FirstFlag);

    // "Favorite", clicked: one record keeping the favourites, and a new search.
    Click(shortFilter->GetChoice(wxShortFilter::Favorite));
    // The simulated click reaches the button through the event queue, so the recorded call is
    // waited for and not expected at once.
    ASSERT_TRUE(PumpEventsUntil([&] { return !dialog.calls.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"refresh"}, dialog.calls);
    panel->GetCriteria(criteria);
    ASSERT_EQ(1u, criteria.size());
    EXPECT_TRUE(criteria[0].m_FirstFlag);
    ExpectIgnored(criteria[0], true, true, true, true);
}

// The extended filter gives a pair, minimums in record 0 and maximums in record 1. With only a
// maximum length entered, record 0 ignores the length and record 1 does not.
TEST_F(FilterOnScreen, OnlyAMaximumLengthBoundsTheUpperRecordAlone) {
    wxFilterPanel* panel = Open();
    Click(panel->GetSwitchButton());
    ASSERT_EQ(wxFilterPanel::ExtendedShown, panel->GetMode());
    EXPECT_TRUE(panel->GetExtendedFilter()->IsShown());
    EXPECT_TRUE(panel->GetApplyButton()->IsShown());
    EXPECT_EQ("Short filter", panel->GetSwitchButton()->GetLabel());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(panel->GetScreenRect()), "extended-filter");
    EXPECT_TRUE(dialog.calls.empty()) << "switching searches nothing";

    ASSERT_NO_FATAL_FAILURE(Enter(panel->GetExtendedFilter()->GetField(wxFilter::LengthMax), "12,5"));
    EXPECT_EQ(std::vector<std::string>{"refresh"}, dialog.calls) << "Enter applies";
    CriteriaList criteria;
    panel->GetCriteria(criteria);
    ASSERT_EQ(2u, criteria.size());
    ExpectIgnored(criteria[0], true, true, true, true);
    ExpectIgnored(criteria[1], true, false, true, true);
    EXPECT_DOUBLE_EQ(12.5, criteria[1].m_Length) << "a comma read as the separator";
    EXPECT_FALSE(criteria[0].m_FirstFlag);
    EXPECT_FALSE(criteria[1].m_FirstFlag);

    // The favourite toggle applies at once with its new state.
    Click(panel->GetExtendedFilter()->GetFavoriteButton());
    // The second call: Enter has already recorded the first, and the record is not cleared in
    // between.
    ASSERT_TRUE(PumpEventsUntil([&] { return dialog.calls.size() == 2; }));
    panel->GetCriteria(criteria);
    // The favourite flag goes into both records, unlike a measure, which bounds only one of them.
    EXPECT_TRUE(criteria[0].m_FirstFlag);
    EXPECT_TRUE(criteria[1].m_FirstFlag);
}

// Follows one filter from the extended form to the short filter's "Last filter", then into the
// settings store and back into a new panel.
TEST_F(FilterOnScreen, AnAppliedExtendedFilterBecomesTheLastFilterAndIsKept) {
    wxFilterPanel* panel = Open();
    Click(panel->GetSwitchButton());
    wxFilter* extended = panel->GetExtendedFilter();
    ASSERT_NO_FATAL_FAILURE(Enter(extended->GetField(wxFilter::Brand), "Line"));
    // The brand field keeps its text, so this second Enter applies the brand and the minimum
    // diameter together.
    ASSERT_NO_FATAL_FAILURE(Enter(extended->GetField(wxFilter::DiameterMin), "3.5"));
    CriteriaList applied;
    extended->GetCriteria(applied);

    Click(panel->GetSwitchButton());
    ASSERT_EQ(wxFilterPanel::ShortShown, panel->GetMode());
    wxShortFilter* shortFilter = panel->GetShortFilter();
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::LastFilter)->IsEnabled());
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::LastFilter)->GetValue());
    CriteriaList criteria;
    panel->GetCriteria(criteria);
    ASSERT_EQ(2u, criteria.size());
    EXPECT_EQ("Line", criteria[0].m_BrandName);
    EXPECT_FALSE(criteria[0].ignoreBrand);
    EXPECT_TRUE(criteria[0].ignoreManufacturer);
    // 3.5 is a minimum and so belongs to the first record alone, while the brand is expected in
    // both.
    EXPECT_DOUBLE_EQ(3.5, criteria[0].m_UpperDiameter);
    EXPECT_FALSE(criteria[1].ignoreBrand) << "the texts in both records";
    EXPECT_TRUE(criteria[1].ignoreModel);
    EXPECT_TRUE(criteria[1].ignoreDiameter) << "no maximum diameter";
    EXPECT_EQ(applied.size(), criteria.size());

    // The next panel finds the pair and the choice again.
    Close();
    // Readable only after Close, since the panel writes its state as it is destroyed.
    EXPECT_EQ("Line", Store().Value("BrandName", std::string()));
    // 2 is stored while "Last filter" is chosen. The default of 0 differs from it, so a value that
    // was never saved fails the test.
    EXPECT_EQ(2, Store().Value("LastFilter", int32_t(0)));
    panel = Open();
    shortFilter = panel->GetShortFilter();
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::LastFilter)->GetValue());
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::LastFilter)->IsEnabled());
    panel->GetCriteria(criteria);
    ASSERT_EQ(2u, criteria.size());
    EXPECT_EQ("Line", criteria[1].m_BrandName);
    EXPECT_FALSE(criteria[0].ignoreDiameter);
    EXPECT_DOUBLE_EQ(3.5, criteria[0].m_UpperDiameter);
    // A restored measure is written with two decimals, so the "3.5" typed earlier comes back as
    // "3.50".
    EXPECT_EQ("3.50", panel->GetExtendedFilter()->GetField(wxFilter::DiameterMin)->GetValue());
    EXPECT_EQ("", panel->GetExtendedFilter()->GetField(wxFilter::DiameterMax)->GetValue())
        << "a measure of 0 stays an empty field";
    EXPECT_EQ("Line", panel->GetExtendedFilter()->GetField(wxFilter::Brand)->GetValue());
}

TEST_F(FilterOnScreen, SwitchingWithoutApplyingLeavesTheShortFilterAsItWas) {
    wxFilterPanel* panel = Open();
    Click(panel->GetSwitchButton());
    Click(panel->GetExtendedFilter()->GetField(wxFilter::Manufacturer));
    // Typed without Enter, so the text stays in the field and is not applied.
    wxUIActionSimulator().Text("Maker");
    PumpEvents(100);
    Click(panel->GetSwitchButton());
    EXPECT_TRUE(panel->GetShortFilter()->GetChoice(wxShortFilter::All)->GetValue());
    EXPECT_FALSE(panel->GetShortFilter()->GetChoice(wxShortFilter::LastFilter)->IsEnabled());
    EXPECT_TRUE(dialog.calls.empty());
    Close();
    EXPECT_FALSE(Store().Contains("Manufacturer")) << "nothing applied, nothing kept";
    // The default of -1 tells a stored 0, the choice "All", from no stored value at all.
    EXPECT_EQ(0, Store().Value("LastFilter", int32_t(-1)));
}

// The store is given a favourite and a minimum length of 0, neither of which bounds a measure,
// along with the choice of "Last filter". The panel has to keep the choice but build no pair from
// it, so one record that ignores all texts and measures comes out, and the saved favourite is
// dropped as well.
TEST_F(FilterOnScreen, ASavedFavouriteAloneRestoresNoFilter) {
    {
        Vantel::Settings store = Store();
        store.SetValue("ExtendedFavorite", true);
        store.SetValue("LengthMin", 0.0);
        store.SetValue("LastFilter", int32_t(2));
        // Written out before the panel opens, as the panel reads the settings through a store
        // object of its own.
        ASSERT_TRUE(store.Sync());
    }
    wxFilterPanel* panel = Open();
    wxShortFilter* shortFilter = panel->GetShortFilter();
    EXPECT_TRUE(shortFilter->GetChoice(wxShortFilter::LastFilter)->GetValue()) << "the choice is kept";
    EXPECT_FALSE(shortFilter->GetChoice(wxShortFilter::LastFilter)->IsEnabled()) << "but there is no pair";
    CriteriaList criteria;
    panel->GetCriteria(criteria);
    ASSERT_EQ(1u, criteria.size());
    ExpectIgnored(criteria[0], true, true, true, true);
    EXPECT_FALSE(criteria[0].m_FirstFlag) << "the match-everything record";
    EXPECT_FALSE(panel->GetExtendedFilter()->GetFavoriteButton()->GetValue());
}

} // namespace
