// The browser's pages and the progress page's status messages, in the process: the home page's choices
// by what the scan found, the rows of the volume and report pages, and the gauge that follows the scan's
// messages only while the progress page shows.
#include "Browser/HomePanel.h"
#include "Browser/MainFrame.h"
#include "Browser/ReportItem.h"
#include "Browser/ReportPanel.h"
#include "Browser/VolumePanel.h"
#include "Browser/VolumesItem.h"

#include "App/Notifier/VeloMessageDispatcher.h"
#include "Controls/RadioButton.h"
#include "Windows/PanelList.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace {

// Drives the browser's panels directly, through their setters, and reads the states and labels of
// their controls back. The fixture gives each test a bare frame; the panels are created with `new`
// as its children, so they go when the frame is destroyed and no test deletes them. The gauge test
// stands apart from the fixture: it builds the whole main frame, feeds it messages through the
// application's dispatcher, and has to pump events before the end of the scan can change the page.
class Pages : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from here with m_Frame still null, and TearDown runs all the same,
        // hence its null check.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        m_Frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(400, 300));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        // Destroy() on a frame only queues it for deletion; pumping events lets that happen before
        // the next test.
        OrvaneTest::PumpEvents(20);
    }
    wxFrame* m_Frame = nullptr;
};

TEST_F(Pages, TheHomePageOffersWhatWasFoundAndSelectsTheFirstOfIt) {
    auto* home = new Glimmer::HomePanel(m_Frame);
    const struct Case {
        bool volumes, reports, install;
        int selected; // 0 volume, 1 report, 2 install, -1 none
    } cases[] = {{true, true, true, 0}, {false, true, true, 1}, {false, false, true, 2},
                 {false, false, false, -1}, {true, false, false, 0}};
    // One panel goes through all the cases, so SetOptions must also undo the case before: the last
    // one has to enable and select the volume option again after a case that left all three
    // disabled.
    for (const Case& c : cases) {
        home->SetOptions(c.volumes, c.reports, c.install);
        const VantelGUIFramework::Basics::RadioButton* options[] = {home->GetVolumeOption(), home->GetReportOption(),
                                                                    home->GetInstallOption()};
        const bool available[] = {c.volumes, c.reports, c.install};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(options[i]->IsEnabled(), available[i]) << i;
            // With selected at -1 no index matches, so none of the three may be on.
            EXPECT_EQ(options[i]->GetValue(), i == c.selected) << i << " of case " << c.selected;
        }
        EXPECT_EQ(home->IsVolumeSelected(), c.selected == 0);
        EXPECT_EQ(home->IsReportSelected(), c.selected == 1);
    }
    // One group: choosing install releases the volume choice.
    home->SetOptions(true, true, true);
    // SetOptions has just selected the volume option, the first available, so its release can be
    // seen here.
    home->GetInstallOption()->SetValue(true);
    EXPECT_FALSE(home->IsVolumeSelected());
    EXPECT_FALSE(home->IsReportSelected());
}

TEST_F(Pages, TheHomePagesDescriptionsTakeAsManyLinesAsTheFramesWidthLeavesThem) {
    auto* home = new Glimmer::HomePanel(m_Frame);
    m_Frame->Show();
    const wxWindow* install = m_Frame->FindWindow(36);
    ASSERT_NE(install, nullptr);
    const wxWindow* volume = m_Frame->FindWindow(32);
    ASSERT_NE(volume, nullptr);
    // The volume description serves as the measure of one line, so the expected heights follow the
    // font in use: with a line of 17 pixels, 34 are expected at width 400 and 17 at 700.
    const int line = volume->GetSize().y;
    // Wide, the install description holds on one line; narrowed back to the browser's 400 pixels it
    // takes two, and widened again one: each time within the page.
    for (const int width : {700, 400, 700, 400}) {
        m_Frame->SetSize(wxSize(width, 300));
        // The new size reaches the layout through events, so they must run before the text is
        // measured.
        OrvaneTest::PumpEvents(50);
        const wxRect text = install->GetRect();
        EXPECT_EQ(text.height, width == 400 ? 2 * line : line) << width;
        EXPECT_LE(text.GetRight(), home->GetClientSize().x) << width;
    }
}

TEST_F(Pages, TheListRowsShowTheRecordsAsTheUserReadsThem) {
    auto* volumes = new Glimmer::VolumePanel(m_Frame);
    // The third value is the comment, empty here so that the row has to show its placeholder; a
    // default wxDateTime is invalid.
    Glimmer::VolumeRecord described{wxFileName("/m/Data/Doe/ct1.dcm"), "Implants", "", "Doe John",
                                    wxDateTime(1, wxDateTime::Mar, 2024, 10, 30), wxDateTime()};
    Glimmer::VolumeRecord unread{wxFileName("/m/Data/Roe/ct1.dcm"), "", "Any Analysis!", "Roe", wxDateTime(), wxDateTime()};
    volumes->SetVolumes({described, unread});
    auto* reports = new Glimmer::ReportPanel(m_Frame);
    reports->SetReports({{wxFileName("/m/Documents/Older/Report 1.pdf"), wxDateTime()}});

    ASSERT_EQ(volumes->GetList()->GetItemCount(), 2);
    // The cast is unchecked: it relies on the volume list holding only VolumesItem rows, and on
    // the count asserted above.
    const auto* first = static_cast<Glimmer::VolumesItem*>(volumes->GetList()->GetItem(0));
    const auto* second = static_cast<Glimmer::VolumesItem*>(volumes->GetList()->GetItem(1));
    EXPECT_EQ(first->GetPatientText()->GetLabel(), "Doe John");
    EXPECT_EQ(first->GetAnalysisText()->GetLabel(), "Implants");
    EXPECT_EQ(first->GetCommentText()->GetLabel(), "Any Comment!") << "an empty comment";
    // The expected text comes from the formatting function itself, so two empty strings would
    // match; the next check rules that out.
    EXPECT_EQ(first->GetDateText()->GetLabel(), Glimmer::ListDateText(described.date));
    EXPECT_FALSE(first->GetDateText()->GetLabel().empty());
    EXPECT_EQ(second->GetCommentText()->GetLabel(), "Any Analysis!");
    EXPECT_TRUE(second->GetDateText()->GetLabel().empty()) << "no date for the invalid one";

    ASSERT_EQ(reports->GetList()->GetItemCount(), 1);
    const auto* report = static_cast<Glimmer::ReportItem*>(reports->GetList()->GetItem(0));
    EXPECT_EQ(report->GetNameText()->GetLabel(), "Report 1") << "no folder, no extension";
    EXPECT_TRUE(report->GetDateText()->GetLabel().empty());

    EXPECT_EQ(volumes->GetSelection(), -1) << "the page selects nothing itself";
    volumes->GetList()->Select(1);
    EXPECT_EQ(volumes->GetSelection(), 1);
    EXPECT_EQ(reports->GetSelection(), -1);
}

// Sends a status message as the scan does, with progress as a fraction of 1. Callers check the
// gauge right after it without pumping events, so the message has to be handled before Dispatch
// returns.
void Post(const char* text, double progress) {
    VeloMessage message(VeloMessage::StatusCategory, text, progress);
    VeloMessageDispatcher::GetInstance().Dispatch(message);
}

TEST(ProgressPage, TheGaugeFollowsTheScansMessagesOnlyWhileItShows) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    OrvaneTest::ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("setup"), "setup");
    // The weak reference turns null once the frame is deleted, which the waits below test before
    // they use it.
    wxWeakRef<Glimmer::MainFrame> frame =
        new Glimmer::MainFrame(nullptr, wxID_ANY, "Glimmer", wxDefaultPosition, wxSize(400, 300));
    // No Data folder: the scan fails, and with a setup program the home page comes all the same.
    frame->SetDataFolder(wxString::FromUTF8(dir.File("Data/")));
    frame->SetSetupPath(wxString::FromUTF8(dir.File("setup")));
    frame->CreateControls();
    frame->Show();
    // No events are pumped from here to the wait below, so the end of the scan cannot change the
    // page between the two posts.
    ASSERT_EQ(frame->GetCurrentPage(), Glimmer::MainFrame::ProgressPage);
    Post("Parsing Data Files", 0.5);
    EXPECT_EQ(frame->GetGauge()->GetValue(), 50);
    EXPECT_EQ(frame->GetStatusText()->GetLabel(), "Parsing Data Files");
    // 99.9 must show as 99; rounding would give 100 before the scan is done.
    Post("Parsing Data Files", 0.999);
    EXPECT_EQ(frame->GetGauge()->GetValue(), 99) << "truncated";

    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&frame] { return frame && frame->GetCurrentPage() == 1; }, 30000));
    EXPECT_TRUE(frame->GetHomePage()->GetInstallOption()->GetValue());
    EXPECT_FALSE(frame->GetHomePage()->GetVolumeOption()->IsEnabled());
    // Read now rather than assumed, as the scan's own messages may have moved both since the last
    // post.
    const int gauge = frame->GetGauge()->GetValue();
    const wxString text = frame->GetStatusText()->GetLabel();
    Post("Late", 0.25);
    EXPECT_EQ(frame->GetGauge()->GetValue(), gauge);
    EXPECT_EQ(frame->GetStatusText()->GetLabel(), text);
    frame->Destroy();
    // Waits for the deletion itself, so that the frame is gone before the temporary folder it was
    // pointed at.
    OrvaneTest::PumpEventsUntil([&frame] { return !frame; });
}

} // namespace
