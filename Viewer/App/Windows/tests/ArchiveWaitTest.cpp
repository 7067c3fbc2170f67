// The viewer's wait on the archive server: what its dialog says of each call, when it shows, and how a
// cancel gives the call up and refuses the calls of the same work until the event loop's next turn.
#include "App/Windows/ArchiveWait.h"
#include "Art/ArtProvider.h"
#include "Controls/Button2.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/stattext.h>

#include <string>
#include <thread>

using TarvosInterfaces::CallWaitInfo;
using Velo::ArchiveWait;

namespace {

std::string U(const wxString& text) {
    return std::string(text.utf8_str());
}

TEST(ArchiveWaitTexts, SayWhatIsFetchedOrStoredOnWhichServer) {
    const struct {
        const char* action;
        const char* text;
    } cases[] = {
        {"urn:getInstanceInfo", "Fetching the volume from the archive server localhost:8080..."},
        {"urn:getVolumeInfo", "Fetching the volume from the archive server localhost:8080..."},
        {"urn:listAnalyses3DOfVolume", "Fetching the analysis from the archive server localhost:8080..."},
        {"urn:getAnalysis3DInfo", "Fetching the analysis from the archive server localhost:8080..."},
        {"urn:setAnalysis3DInfo", "Storing the analysis on the archive server localhost:8080..."},
        {"urn:createAnalysis3D", "Storing the analysis on the archive server localhost:8080..."},
        {"urn:listImagesOfAnalysis3D", "Fetching the snapshots from the archive server localhost:8080..."},
        {"urn:getImageDescription", "Fetching the snapshots from the archive server localhost:8080..."},
        {"urn:createImage", "Waiting for the archive server localhost:8080..."},
        {"urn:getCrossSectionCompleteInfo", "Waiting for the archive server localhost:8080..."},
        {"", "Waiting for the archive server localhost:8080..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(ArchiveWait::WaitText(c.action, "localhost:8080")), c.text) << c.action;
    // While the analysis is stored, the fetch that compares it with the server's is part of the store.
    {
        const ArchiveWait::StoringAnalysis storing;
        for (const char* action : {"urn:getAnalysis3DInfo", "urn:getVolumeInfo", "urn:setAnalysis3DInfo"})
            EXPECT_EQ(U(ArchiveWait::WaitText(action, "localhost:8080")),
                      "Storing the analysis on the archive server localhost:8080...")
                << action;
    }
    EXPECT_EQ(U(ArchiveWait::WaitText("urn:getAnalysis3DInfo", "localhost:8080")),
              "Fetching the analysis from the archive server localhost:8080...");
}

class ArchiveWaitOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        wxArtProvider::Push(m_Art);
    }
    void TearDown() override {
        if (m_Art != nullptr)
            wxArtProvider::Delete(m_Art);
    }

    static CallWaitInfo Waited(int milliseconds) {
        CallWaitInfo info;
        info.host = "localhost";
        info.port = 8123;
        info.action = "urn:getVolumeInfo";
        info.waited = std::chrono::milliseconds(milliseconds);
        return info;
    }
    static wxWindow* Dialog() { return wxWindow::FindWindowByName("ArchiveWaitDialog"); }
    static bool Shown() { return Dialog() != nullptr && Dialog()->IsShown(); }
    // The label of the dialog that names the server, empty without one.
    static std::string ServerLine() {
        wxWindow* dialog = Dialog();
        if (dialog == nullptr)
            return std::string();
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child);
                text != nullptr && text->GetLabel().Contains("8123"))
                return U(text->GetLabel());
        return std::string();
    }
    static void ClickCancel() {
        wxWindow* button = Dialog() != nullptr ? Dialog()->FindWindow(wxID_CANCEL) : nullptr;
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    wxArtProvider* m_Art = nullptr;
};

// A short wait shows nothing; a longer one shows the dialog naming the server until the wait ends.
// Cancel gives the call up; the calls that follow in the same work are refused before they go out, until
// the event loop takes its next turn. Calls of other threads are neither shown nor refused.
TEST_F(ArchiveWaitOnScreen, ShowsALongWaitAndACancelRefusesTheRestOfTheWorkUntilTheEventLoopTurns) {
    ArchiveWait wait;
    EXPECT_TRUE(wait.MaySend());
    EXPECT_TRUE(wait.KeepWaiting(Waited(100)));
    EXPECT_FALSE(Shown()) << "a short wait shown";
    EXPECT_TRUE(wait.KeepWaiting(Waited(300)));
    ASSERT_TRUE(Shown()) << "a long wait not shown";
    EXPECT_EQ(ServerLine(), "Fetching the volume from the archive server localhost:8123...");
    wait.WaitEnded();
    EXPECT_FALSE(Shown()) << "the dialog stays once the wait is over";

    EXPECT_TRUE(wait.KeepWaiting(Waited(400)));
    ClickCancel();
    EXPECT_FALSE(wait.KeepWaiting(Waited(450))) << "Cancel did not give the call up";
    wait.WaitEnded();
    EXPECT_TRUE(ArchiveWait::IsCancelling());
    EXPECT_FALSE(wait.MaySend()) << "a call of the cancelled work goes out";
    bool otherThreadSends = false, otherThreadWaits = false;
    std::thread other([&] {
        otherThreadSends = wait.MaySend();
        otherThreadWaits = wait.KeepWaiting(Waited(5000));
    });
    other.join();
    EXPECT_TRUE(otherThreadSends);
    EXPECT_TRUE(otherThreadWaits);
    EXPECT_FALSE(Shown());
    OrvaneTest::PumpEventsUntil([&wait] { return wait.MaySend(); });
    EXPECT_TRUE(wait.MaySend()) << "the calls stay refused after the event loop's turn";
    EXPECT_FALSE(ArchiveWait::IsCancelling());
}

} // namespace
