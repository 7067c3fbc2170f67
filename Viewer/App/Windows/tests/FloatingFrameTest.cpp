// The floating view frame: its size at first, the rectangle it restores to, and its close lock.
#include "App/Views/VeloView3D.h"
#include "App/Windows/VeloFloatingFrame.h"
#include "App/Windows/VeloWndManager.h"

#include "ConfigTestSupport.h"
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/weakref.h>

#include <vector>

namespace {

// The window manager's maximised state, which a screen without one never reports, as the test says.
class StatedFrame : public VeloFloatingFrame {
public:
    using VeloFloatingFrame::VeloFloatingFrame;
    bool IsMaximized() const override { return maximised; }
    bool maximised = false;
};

class FloatingFrame : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        FreshStores::SetUp();
    }
    void TearDown() override {
        if (!g_GuiAvailable)
            return;
        OrvaneTest::PumpEvents(20);
        VeloWndManager::DeleteInstance();
        FreshStores::TearDown();
    }
};

TEST_F(FloatingFrame, AFrameOfTheDefaultSizeIs800By600AndRestoresToTheSizeItWasGiven) {
    auto* frame = new VeloFloatingFrame(nullptr, wxID_ANY, 8193, "floating");
    EXPECT_EQ(frame->GetSize(), wxSize(800, 600));
    EXPECT_EQ(frame->GetMinSize(), wxSize(800, 600));
    EXPECT_EQ(frame->GetRestoredRect(), wxRect(-1, -1, -1, -1)) << "until the first size event";
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxFRAME_FLOAT_ON_PARENT, wxFRAME_FLOAT_ON_PARENT);
    ASSERT_NE(frame->GetView(), nullptr);
    EXPECT_EQ(frame->GetView()->GetParent(), frame);
    EXPECT_EQ(VeloWndManager::GetInstance().GetFrame(), frame);
    delete frame;
    EXPECT_EQ(VeloWndManager::GetInstance().GetFrame(), nullptr);
}

TEST_F(FloatingFrame, AMaximisedFrameKeepsItsRestoredSizeAndMovesOnlyItsPosition) {
    auto* frame = new StatedFrame(nullptr, wxID_ANY, 8193, "floating", wxPoint(50, 40), wxSize(900, 700));
    wxSizeEvent size(wxSize(900, 700));
    frame->GetEventHandler()->ProcessEvent(size);
    const wxRect restored = frame->GetRestoredRect();
    EXPECT_EQ(restored.GetSize(), wxSize(900, 700));

    frame->maximised = true;
    frame->SetSize(wxSize(1200, 900));
    wxSizeEvent large(wxSize(1200, 900));
    frame->GetEventHandler()->ProcessEvent(large);
    EXPECT_EQ(frame->GetRestoredRect(), restored);
    frame->Move(10, 20);
    wxMoveEvent moved(wxPoint(10, 20));
    frame->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(frame->GetRestoredRect(), wxRect(frame->GetPosition(), restored.GetSize()));
    delete frame;
}

TEST_F(FloatingFrame, TheCloseLockVetoesAClose) {
    auto* frame = new VeloFloatingFrame(nullptr, wxID_ANY, 8193, "floating");
    frame->Show();
    wxWeakRef<wxWindow> alive(frame);
    frame->SetCloseLock(true);
    EXPECT_FALSE(frame->Close(false));
    OrvaneTest::PumpEvents(50);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(frame->IsShown());
    frame->SetCloseLock(false);
    EXPECT_TRUE(frame->Close(false));
    OrvaneTest::PumpEventsUntil([&] { return !alive; });
    EXPECT_FALSE(alive);
}

// The view's own canvas, which its layouts' views are built in, fills the view and the view the frame's
// client area: a canvas left out of the view's sizer stayed a speck in its corner, the window black.
TEST_F(FloatingFrame, TheViewsCanvasFillsTheFrameAlsoOnceTheViewIsRecreated) {
    auto* frame = new VeloFloatingFrame(nullptr, wxID_ANY, 8193, "floating");
    frame->Show();
    for (const bool recreated : {false, true}) {
        if (recreated)
            frame->RecreateView();
        frame->Layout();
        OrvaneTest::PumpEvents(100);
        VeloView3D* view = frame->GetView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetSize(), wxSize(776, 529)) << "recreated " << recreated;
        wxWindow* canvas = nullptr;
        for (wxWindow* child : view->GetChildren())
            canvas = child->GetName() == "3DCanvas" ? child : canvas;
        ASSERT_NE(canvas, nullptr) << "recreated " << recreated;
        EXPECT_EQ(canvas->GetRect(), wxRect(view->GetClientSize())) << "recreated " << recreated;
        EXPECT_TRUE(canvas->IsShownOnScreen());
    }
    delete frame;
}

TEST_F(FloatingFrame, ARecreatedViewLeavesTheFrameFree) {
    auto* frame = new VeloFloatingFrame(nullptr, wxID_ANY, 8193, "floating");
    // The first view is told apart by its life, not by its address, which the new one may be given.
    const wxWeakRef<wxWindow> first(frame->GetView());
    ASSERT_TRUE(first);
    frame->RecreateView();
    EXPECT_FALSE(first) << "the first view is destroyed";
    EXPECT_EQ(frame->GetFrameKey(), 0);
    EXPECT_TRUE(frame->GetTitle().empty());
    std::vector<VeloView3D*> views;
    for (wxWindow* child : frame->GetChildren())
        if (auto* view = dynamic_cast<VeloView3D*>(child))
            views.push_back(view);
    EXPECT_EQ(views.size(), 1u) << "the first view is gone";
    ASSERT_NE(frame->GetView(), nullptr);
    EXPECT_EQ(views, std::vector<VeloView3D*>{frame->GetView()}) << "the frame shows the new view";
    delete frame;
}

} // namespace
