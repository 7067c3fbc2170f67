// The abutment and sleeve pages, the picture list and the loading page in real windows of a frame of
// the test's own, over a recording dialog: their checks as values are typed in, what they write into
// the current implant, and what they ask of the dialog.
#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "ImplantGuiTesting.h"
#include "Manager/ImplantLibraryEvents.h"
#include "Manager/ImplantObservable.h"
#include "Pages/ModelerList.h"
#include "Windows/PanelListItem.h"
#include "Pages/wxImplantAddAbutmentPanel.h"
#include "Pages/wxImplantAddSleevePanel.h"
#include "Pages/wxImplantLibraryStatut.h"

#include <thread>

#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantGuiTest::ClickAt;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;

namespace {

class PartPages : public SkinTesting::FrameTest {
protected:
    // A skip in the base's SetUp returns only from that call, so it is asked for again here before
    // any window is made. The frame gets a vertical sizer because each test adds its page through
    // GetSizer().
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "pages", wxPoint(0, 0), wxSize(500, 600));
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    // Makes a page over the recording dialog, lets it fill the frame and shows it. The page is not
    // activated: a test does that itself, after putting into the dialog's current implant what the
    // page is to read from it.
    template <typename Page>
    Page* Show() {
        auto* page = new Page(&dialog, m_Frame, wxID_ANY, "Part");
        m_Frame->GetSizer()->Add(page, 1, wxEXPAND);
        m_Frame->Layout();
        ShowFrame();
        return page;
    }
    static void Click(wxWindow* window) { ImplantGuiTest::ClickOnWindow(window); }
    static void TypeInto(wxTextCtrl* field, const std::string& keys) { ImplantGuiTest::TypeInto(field, keys); }
    static bool IsRed(wxWindow* window) { return window->GetForegroundColour() == *wxRED; }
    // The verdict of the latest check. Other calls, such as "changed", can be recorded after it,
    // so the list is searched from its end for the last "ok on" or "ok off"; with neither recorded
    // the answer is false.
    bool LastOk() const {
        for (auto call = dialog.calls.rbegin(); call != dialog.calls.rend(); ++call)
            if (*call == "ok on" || *call == "ok off")
                return *call == "ok on";
        return false;
    }

    // The pages get its address and write straight into its current implant and its part flags, so
    // the tests read their results here.
    ImplantGuiTest::RecordingTabManager dialog;
};

// Walks the outer diameter through 3, 4 and 5 against an inner one of 4, then the distance from 20
// to 20.5, looking each time at the labels, the verdict and the sleeve left in the implant.
TEST_F(PartPages, TheSleevesOuterDiameterMustExceedItsInnerOneAndItsDistanceStayWithin20Mm) {
    auto* page = Show<wxImplantAddSleevePanel>();
    // The flag is already up before Activate is called: making the page is enough. Slot 2 belongs
    // to the sleeve, as slot 0 does to the abutment in the tests below.
    EXPECT_EQ(1, dialog.flags[2]) << "a new sleeve page asks for a sleeve";
    page->Activate(true);
    PumpEvents(100);
    ASSERT_TRUE(page->GetFieldArea()->IsEnabled());
    using F = wxImplantAddSleevePanel;
    TypeInto(page->GetField(F::Inner), "4");
    TypeInto(page->GetField(F::Outer), "3");
    TypeInto(page->GetField(F::Length), "3");
    TypeInto(page->GetField(F::Distance), "20");
    EXPECT_FALSE(IsRed(page->GetLabel(F::Inner)));
    EXPECT_TRUE(IsRed(page->GetLabel(F::Outer)));
    EXPECT_EQ("External diameter : must be comprised between 4 mm and 11 mm\n",
              page->GetField(F::Outer)->GetToolTipText())
        << "the inner diameter is the lower limit";
    EXPECT_FALSE(LastOk());
    // -1 stands for a measure that is not set. The inner diameter, length and distance are valid
    // by themselves, yet one wrong field takes all four out of the implant.
    for (const double measure : {dialog.current.m_Sleeve.internalDiameter, dialog.current.m_Sleeve.externalDiameter,
                                 dialog.current.m_Sleeve.length, dialog.current.m_Sleeve.distanceToImplant})
        EXPECT_DOUBLE_EQ(-1.0, measure) << "an invalid page leaves no sleeve";

    // With 3 against 4 only the outer label was red; 4 against 4 marks both.
    TypeInto(page->GetField(F::Outer), "4");
    EXPECT_TRUE(IsRed(page->GetLabel(F::Inner))) << "equal diameters are both wrong";
    EXPECT_TRUE(IsRed(page->GetLabel(F::Outer)));
    EXPECT_FALSE(LastOk());

    // Only the outer field is typed into, yet the inner label recovers too: a change in one
    // diameter has the other judged again.
    TypeInto(page->GetField(F::Outer), "5");
    EXPECT_FALSE(IsRed(page->GetLabel(F::Inner)));
    EXPECT_FALSE(IsRed(page->GetLabel(F::Outer)));
    EXPECT_TRUE(LastOk()) << "a distance of 20 mm is valid";
    EXPECT_DOUBLE_EQ(5.0, dialog.current.m_Sleeve.externalDiameter);
    EXPECT_DOUBLE_EQ(20.0, dialog.current.m_Sleeve.distanceToImplant);

    // The diameters are still good here, so the -1 read from the inner one shows that the wrong
    // distance alone empties the sleeve.
    TypeInto(page->GetField(F::Distance), "20.5");
    EXPECT_TRUE(IsRed(page->GetLabel(F::Distance)));
    EXPECT_FALSE(LastOk());
    EXPECT_DOUBLE_EQ(-1.0, dialog.current.m_Sleeve.internalDiameter);

    // Unchecked, the page disables its fields and keeps their values.
    Click(page->GetCreateCheckBox());
    EXPECT_FALSE(page->IsActive());
    EXPECT_FALSE(page->GetFieldArea()->IsEnabled());
    EXPECT_EQ("4", page->GetField(F::Inner)->GetValue());
    EXPECT_EQ("changed", dialog.calls.back());
}

// The base diameter of 6 sets both moving limits: the height of the angle starts at 6 / 2 = 3 and
// the output diameter ends at 6. The head diameter must be in the implant before Activate, which
// derives the base from it.
TEST_F(PartPages, AnAngledAbutmentsLimitsFollowItsBaseDiameterAndAnInvalidPageKeepsOnlyModeAndBase) {
    dialog.current.m_Description.m_HeadDiameter = 6.0;
    auto* page = Show<wxImplantAddAbutmentPanel>();
    page->Activate(true);
    PumpEvents(100);
    EXPECT_EQ("Base diameter : 6 mm", page->GetBaseDiameterText()->GetLabel());
    EXPECT_EQ(1, dialog.flags[0]);
    using F = wxImplantAddAbutmentPanel;
    EXPECT_FALSE(page->GetField(F::Angle)->IsShownOnScreen()) << "straight at first";
    // The measures are still empty, so the check made by this click fails; mode 2 is there all the
    // same because an invalid page resets the measures but not the mode.
    Click(page->GetAngledButton());
    EXPECT_EQ(2, dialog.current.m_Abutment.mode);
    EXPECT_TRUE(page->GetField(F::Angle)->IsShownOnScreen());
    TypeInto(page->GetField(F::Height), "5");
    TypeInto(page->GetField(F::Angle), "15");
    TypeInto(page->GetField(F::OutputDiameter), "4");
    // 2.5 lies within the fixed range of the field, 0.01 to 20, and fails only against the limit
    // of 3 taken from the base.
    TypeInto(page->GetField(F::AngleHeight), "2.5");
    EXPECT_TRUE(IsRed(page->GetLabel(F::AngleHeight))) << "at least half the base diameter";
    EXPECT_FALSE(LastOk());
    EXPECT_DOUBLE_EQ(-1.0, dialog.current.m_Abutment.baseLength);
    EXPECT_DOUBLE_EQ(-1.0, dialog.current.m_Abutment.outputAngle);
    EXPECT_EQ(2, dialog.current.m_Abutment.mode) << "kept by an invalid page";
    EXPECT_DOUBLE_EQ(6.0, dialog.current.m_Abutment.baseDiameter);
    TypeInto(page->GetField(F::AngleHeight), "3");
    EXPECT_TRUE(LastOk());
    EXPECT_DOUBLE_EQ(3.0, dialog.current.m_Abutment.outputLength);
    // Below the fixed maximum of 15 but above the base's 6. The value is left in place for the
    // next step.
    TypeInto(page->GetField(F::OutputDiameter), "6.5");
    EXPECT_TRUE(IsRed(page->GetLabel(F::OutputDiameter))) << "no wider than the base";

    // Straight: only the height counts.
    Click(page->GetStraightButton());
    EXPECT_FALSE(page->GetField(F::Angle)->IsShownOnScreen());
    EXPECT_TRUE(LastOk());
    EXPECT_EQ(1, dialog.current.m_Abutment.mode);
}

// Activate(true) is overruled by the implant's own flag: the page stays off, its check box is
// locked and slot 0, raised when the page was made, goes back to 0.
TEST_F(PartPages, AnImplantWithItsOwnAbutmentDisablesTheAbutmentPage) {
    dialog.current.m_Description.m_AbutmentFlag = true;
    auto* page = Show<wxImplantAddAbutmentPanel>();
    page->Activate(true);
    PumpEvents(100);
    EXPECT_FALSE(page->IsActive());
    EXPECT_FALSE(page->GetCreateCheckBox()->IsEnabled());
    EXPECT_EQ(0, dialog.flags[0]);
    EXPECT_EQ("Abutment : Already included in implant", page->GetStatusText()->GetLabel());
}

// Three items under the names A, B and A: the positions 0 and 1 get a name, while position 2 gets
// none because A already belongs to 0.
TEST_F(PartPages, ThePictureListFindsItsItemsByTheFirstNameGiven) {
    auto* list = new ModelerList(m_Frame, wxID_ANY, wxHORIZONTAL, wxDefaultPosition, wxSize(100, 60));
    // Lets the list stand with nothing selected, the state the first GetSelectedName is asked in.
    list->SetAllowEmptySelection(true);
    m_Frame->GetSizer()->Add(list, 0, wxEXPAND);
    ShowFrame();
    // Filled beforehand, so that the empty text below proves the failing call cleared it.
    wxString name = "stale";
    EXPECT_FALSE(list->GetSelectedName(name));
    EXPECT_EQ("", name);
    // Neither square nor of the list's height, so the item's 60 by 60 cannot come from the
    // picture.
    wxImage picture(30, 40);
    ASSERT_TRUE(list->AddItem(picture, "A"));
    ASSERT_TRUE(list->AddItem(picture, "B"));
    ASSERT_TRUE(list->AddItem(picture, "A")) << "appended all the same";
    EXPECT_EQ(3, list->GetItemCount());
    EXPECT_EQ(wxSize(60, 60), list->GetItem(0)->GetSize()) << "a square of the list's height";
    EXPECT_FALSE(list->SelectByName("Z"));
    EXPECT_TRUE(list->SelectByName("A"));
    PumpEvents(50);
    EXPECT_EQ(0, list->GetFirstSelected()) << "the name keeps its first item";
    EXPECT_TRUE(list->SelectByName("B"));
    EXPECT_TRUE(list->GetSelectedName(name));
    EXPECT_EQ("B", name);
    // Position 2 can be selected by a click only, as its name leads to position 0.
    Click(list->GetItem(2));
    EXPECT_EQ(2, list->GetFirstSelected());
    EXPECT_FALSE(list->GetSelectedName(name)) << "the second item of a name has none";
}

// Sends progress first from a second thread, then from the test's own, and at last the work
// notices, with the events pumped before each look at the page.
TEST_F(PartPages, TheLoadingPageFollowsTheWorkersProgressAndReturnsToTheLibraryWhenItEnds) {
    auto* status = new wxImplantLibraryStatut(&dialog, m_Frame);
    m_Frame->GetSizer()->Add(status, 1, wxEXPAND);
    ShowFrame();
    ImplantObservable observable;
    observable.Register(status);
    // From a worker, as the library sends them.
    std::thread worker([&] {
        observable.SetMessage("Importing");
        observable.SetProgress(1.0);
    });
    // Joined before the pumping, so both messages have been sent when the events are handled and
    // the result does not hang on the worker's speed.
    worker.join();
    PumpEvents(100);
    EXPECT_EQ(100, status->GetGauge()->GetValue());
    EXPECT_EQ("Importing", status->GetMessage()->GetLabel());
    observable.SetMessage("");
    // Progress is a fraction of 1 and the gauge counts to 100, so 0.25 shows as 25.
    observable.SetProgress(0.25);
    PumpEvents(100);
    EXPECT_EQ(25, status->GetGauge()->GetValue()) << "an empty message still moves the gauge";
    EXPECT_EQ("", status->GetMessage()->GetLabel());
    // Emptied so that the comparisons below see only what the work notices cause: nothing for the
    // first two, then the refresh followed by the change of mode, in that order.
    dialog.calls.clear();
    observable.NotifyWorkStarted();
    observable.NotifyUpdatesAvailable();
    PumpEvents(100);
    EXPECT_TRUE(dialog.calls.empty());
    observable.NotifyWorkFinished();
    PumpEvents(100);
    EXPECT_EQ((std::vector<std::string>{"refresh", "mode 1"}), dialog.calls);
    // The observable is a local of this test while the page belongs to the frame, so the tie is
    // cut while both still exist.
    observable.Unregister(status);
}

} // namespace
