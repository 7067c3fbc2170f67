// The floating view window follows the main tab's layout with the matching variant of its view, and
// reopens where it was stored unless that monitor is gone.
#include "App/Windows/VeloFloatingFrame.h"
#include "App/Windows/VeloWndManager.h"
#include "Art/ArtProvider.h"
#include "ConfigTestSupport.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamWnd.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Windows/DisplayAreas.h"
#include "Windows/Frame.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/artprov.h>

using VantelGUIFramework::Basics::Frame;
using VantelGUIFramework::Utils::IDisplayAreas;
using VantelGUIFramework::Utils::MonitorArea;

namespace {

// The fixture keeps this object and the code under test holds the same one. Monitors() returns a
// copy of the current list, so a test that edits areas changes what the next query sees.
class FakeMonitors : public IDisplayAreas {
public:
    std::vector<MonitorArea> Monitors() const override { return areas; }
    std::vector<MonitorArea> areas;
};

// Each test gets a main frame installed as the application's top window, and one list of monitors
// given to both Frame and VeloWndManager, so that the two cannot disagree on which monitors exist.
class WndManager : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        // The skip leaves SetUp before anything is made, yet gtest still runs TearDown, which
        // therefore makes the same check.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        FreshStores::SetUp();
        m_Monitors = std::make_shared<FakeMonitors>();
        // Two monitors side by side: the second begins at x = 1600, where the first ends. Both
        // rectangles of a monitor are equal.
        m_Monitors->areas = {{wxRect(0, 0, 1600, 1200), wxRect(0, 0, 1600, 1200)},
                             {wxRect(1600, 0, 1920, 1200), wxRect(1600, 0, 1920, 1200)}};
        m_PreviousAreas = Frame::SetDisplayAreas(m_Monitors);
        VeloWndManager::SetDisplayAreas(m_Monitors);
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        wxArtProvider::Push(m_Art);
        m_Main = new Frame(nullptr, wxID_ANY, "Main", wxPoint(100, 100), wxSize(900, 700));
        m_PreviousTop = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(m_Main);
    }
    void TearDown() override {
        if (!g_GuiAvailable)
            return;
        // The test may have deleted the frame itself; this relies on GetFrame() then giving null,
        // or the window would be deleted twice.
        if (VeloFloatingFrame* frame = VeloWndManager::GetInstance().GetFrame())
            delete frame;
        VeloWndManager::DeleteInstance();
        // Put back before m_Main is deleted, so that the application does not keep a pointer to a
        // deleted window.
        wxTheApp->SetTopWindow(m_PreviousTop);
        delete m_Main;
        VeloWndManager::SetDisplayAreas(nullptr);
        Frame::SetDisplayAreas(m_PreviousAreas);
        wxArtProvider::Delete(m_Art);
        FreshStores::TearDown();
    }
    static void Detach(int mode) {
        VeloParameters parameters;
        parameters.Add(4, VeloParamMode3D(mode, 0, false, false), true);
        VeloWndManager::OnCreateView(parameters);
    }
    // 0 stands for no window, so a comparison with a mode fails instead of reading through a null
    // pointer.
    static int ShownMode() {
        VeloFloatingFrame* frame = VeloWndManager::GetInstance().GetFrame();
        return frame != nullptr ? frame->GetViewMode() : 0;
    }

    std::shared_ptr<FakeMonitors> m_Monitors;
    std::shared_ptr<IDisplayAreas> m_PreviousAreas;
    wxArtProvider* m_Art = nullptr;
    Frame* m_Main = nullptr;
    wxWindow* m_PreviousTop = nullptr;
};

TEST_F(WndManager, AFloatingViewTakesTheVariantOfTheMainLayout) {
    Detach(8198);
    ASSERT_EQ(ShownMode(), 8198) << "detaching converts nothing by itself";
    EXPECT_TRUE(VeloWndManager::GetInstance().GetFrame()->IsShown());
    EXPECT_EQ(VeloWndManager::GetInstance().GetFrame()->GetTitle(), "Axial view")
        << "the mode's caption, not its key";
    VeloWndManager& manager = VeloWndManager::GetInstance();
    // The layout decides the variant in both directions: 8198 becomes 8210 under 4100 and returns
    // to 8198 under 4097.
    EXPECT_TRUE(manager.SyncWithLayout(4100));
    EXPECT_EQ(ShownMode(), 8210);
    EXPECT_TRUE(manager.SyncWithLayout(4097));
    EXPECT_EQ(ShownMode(), 8198);

    Detach(8194);
    EXPECT_EQ(ShownMode(), 8194) << "a second detach re-targets the one window";
    manager.SyncWithLayout(4097);
    EXPECT_EQ(ShownMode(), 8193);
    manager.SyncWithLayout(4104);
    EXPECT_EQ(ShownMode(), 8196);
    // A coronal view has no variant: it stays.
    Detach(8199);
    manager.SyncWithLayout(4100);
    EXPECT_EQ(ShownMode(), 8199);
}

TEST_F(WndManager, WithoutALayoutModeNoWindowIsMade) {
    VeloParameters none;
    VeloWndManager::OnCreateView(none);
    EXPECT_EQ(VeloWndManager::GetInstance().GetFrame(), nullptr);
    EXPECT_FALSE(VeloWndManager::GetInstance().SyncWithLayout(4097));
}

TEST_F(WndManager, AWindowStoredOnAVanishedMonitorIsCentredOnTheMainFrameUnmaximised) {
    // The corner at x = 1700 lies on the second monitor, which spans 1600 to 3519. The key is the
    // string of the same mode that Detach shows.
    VeloParamWnd(1700, 100, 800, 600, true).Save(ViewModeToString(8198));
    Detach(8198);
    VeloFloatingFrame* frame = VeloWndManager::GetInstance().GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsMaximized()) << "on the second monitor it reopens maximised";
    EXPECT_EQ(frame->GetRect(), wxRect(1600, 0, 1920, 1200));
    delete frame;

    // Only the monitor from 0 to 1599 is left, so the stored x = 1700 lies outside it.
    m_Monitors->areas.pop_back();
    Detach(8198);
    frame = VeloWndManager::GetInstance().GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsMaximized());
    // The unmaximised size was kept, though the window filled 1920 x 1200 when it was deleted.
    EXPECT_EQ(frame->GetSize(), wxSize(800, 600));
    const wxRect main = m_Main->GetRect();
    // For a main frame of 900 x 700 at 100, 100 this is 150, 150: half of the 100 spare pixels
    // each way.
    EXPECT_EQ(frame->GetPosition(), main.GetPosition() + wxPoint((main.width - 800) / 2, (main.height - 600) / 2));
}

TEST_F(WndManager, AClosedWindowIsStoredForEveryModeAndACloseDuringCreationIsRefused) {
    Detach(8199);
    VeloFloatingFrame* frame = VeloWndManager::GetInstance().GetFrame();
    ASSERT_NE(frame, nullptr);
    // At least the frame's smallest size, 800 x 600.
    frame->SetSize(200, 150, 900, 700);
    // Close(false) may be refused, and its result tells whether it was. The mode is cleared again
    // before the frame is deleted.
    VeloWndManager::GetInstance().SetCreationMode(true);
    EXPECT_FALSE(frame->Close(false));
    VeloWndManager::GetInstance().SetCreationMode(false);
    delete frame;
    // None of these is the shown mode 8199, so finding the rectangle under them proves that it is
    // stored beyond the window's own key.
    for (const int mode : {4097, 8193, 8211, 16398}) {
        VeloParamWnd stored;
        ASSERT_TRUE(stored.Load(ViewModeToString(mode))) << mode;
        EXPECT_EQ(wxRect(stored.m_X, stored.m_Y, stored.m_Width, stored.m_Height), wxRect(200, 150, 900, 700)) << mode;
    }
}

} // namespace
