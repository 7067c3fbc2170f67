#include "Visualization/Layouts/ViewPimpl.h"

#include "VisuCore/Events/WindowMessageHandler.h"
#include "Visualization/Volume/HandleRegistration.h"

#include "QueuedWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

VisuUtils::WindowHandle Window(std::uintptr_t value) {
    return reinterpret_cast<VisuUtils::WindowHandle>(value);
}

VisuViewInfo InfoOn(VisuUtils::WindowHandle window) {
    VisuViewInfo info;
    info.SetWindowHandle(window);
    return info;
}

// A view that writes its updates, renders and volume news into one log.
class LoggingView : public ViewPimpl {
public:
    LoggingView(const std::string& name, VisuUtils::WindowHandle window, std::vector<std::string>& log)
        : ViewPimpl(InfoOn(window), nullptr), m_Name(name), m_Log(log) {
        // As a rendering view ends its construction: its first update and render come with the message.
        Modified();
    }

    std::function<void()> onUpdate;
    std::function<void()> onVolume;

    void OnVolumeReady() override {
        m_Log.push_back("volume " + m_Name);
        if (onVolume)
            onVolume();
    }

protected:
    void DoUpdate() override {
        m_Log.push_back("update " + m_Name);
        if (onUpdate)
            onUpdate();
    }
    void DoRender() override { m_Log.push_back("render " + m_Name); }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

class DeferredViewUpdate : public testing::Test {
protected:
    void SetUp() override {
        for (std::uintptr_t w : {0x3000u, 0x1000u, 0x2000u, 0x4000u})
            windows.SetClientRect(Window(w), 0, 0, 100, 100);
    }

    QueuedWindowSystem windows;
    std::vector<std::string> log;
};

TEST_F(DeferredViewUpdate, ABurstOnSeveralViewsPostsOneMessageThatUpdatesAllBeforeRendering) {
    LoggingView a("a", Window(0x3000), log), b("b", Window(0x1000), log), c("c", Window(0x2000), log);
    EXPECT_EQ(windows.PendingCount(), 1u);
    windows.DeliverPending();
    log.clear();
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);

    c.Modified();
    a.Modified();
    b.Modified();
    c.RenderModified();
    // The first view marked carries the message.
    EXPECT_EQ(windows.PendingCount(), 1u);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x2000));
    windows.DeliverPending();
    // In the order the views were made: all data first, then all renders.
    EXPECT_EQ(log, (std::vector<std::string>{"update a", "update b", "update c", "render a", "render b", "render c"}));
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);

    // Once handled, the next mark posts again.
    log.clear();
    b.RenderModified();
    EXPECT_EQ(windows.PendingCount(), 1u);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x1000));
    windows.DeliverPending();
    EXPECT_EQ(log, (std::vector<std::string>{"render b"}));
}

TEST_F(DeferredViewUpdate, AnUpdateThatTouchesAnotherViewRunsTheUpdatesAgainBeforeAnyRender) {
    LoggingView first("first", Window(0x1000), log), second("second", Window(0x2000), log);
    windows.DeliverPending();
    log.clear();
    // The second view's update changes the first, whose update has already run in this pass.
    second.onUpdate = [&] {
        second.onUpdate = nullptr;
        first.Modified();
    };
    second.Modified();
    windows.DeliverPending();
    EXPECT_EQ(log, (std::vector<std::string>{"update second", "update first", "render first", "render second"}));
    EXPECT_EQ(windows.PendingCount(), 0u);
}

TEST_F(DeferredViewUpdate, AMessageOnADestroyedViewsWindowGoesToTheSmallestHandle) {
    auto high = std::make_unique<LoggingView>("high", Window(0x4000), log);
    auto low = std::make_unique<LoggingView>("low", Window(0x2000), log);
    auto middle = std::make_unique<LoggingView>("middle", Window(0x3000), log);
    windows.DeliverPending();
    log.clear();

    high->Modified();
    ASSERT_EQ(ViewPimpl::GetPostedWindow(), Window(0x4000));
    high.reset();
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x2000));
    middle->Modified();
    // The message to the gone window reaches nobody; the one re-posted runs the pass.
    EXPECT_EQ(windows.DeliverPending(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"update middle", "render middle"}));

    // Destroying the last view leaves nothing outstanding; a new view's mark posts again.
    low->Modified();
    low.reset();
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x3000));
    middle.reset();
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);
    windows.DeliverPending();
    log.clear();
    LoggingView later("later", Window(0x1000), log);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x1000));
    windows.DeliverPending();
    EXPECT_EQ(log, (std::vector<std::string>{"update later", "render later"}));
}

TEST_F(DeferredViewUpdate, AViewWithoutAWindowLeavesThePostToAWindowedOne) {
    LoggingView windowless("windowless", nullptr, log);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);
    EXPECT_EQ(windows.PendingCount(), 0u);
    LoggingView windowed("windowed", Window(0x1000), log);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x1000));
    windows.DeliverPending();
    EXPECT_EQ(log, (std::vector<std::string>{"update windowless", "update windowed", "render windowless",
                                             "render windowed"}));
}

TEST_F(DeferredViewUpdate, ARefusedPostDoesNotStopLaterUpdates) {
    windows.CloseWindow(Window(0x1000));
    LoggingView closed("closed", Window(0x1000), log);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);
    LoggingView open("open", Window(0x2000), log);
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), Window(0x2000));
    windows.DeliverPending();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DeferredViewUpdate, AVolumeChargedMessageReachesOnlyTheLiveViewItNames) {
    auto first = std::make_unique<LoggingView>("first", Window(0x1000), log);
    LoggingView second("second", Window(0x2000), log);
    windows.DeliverPending();
    log.clear();
    HandleRegistration::Instance().Register(first.get(), Window(0x1000));
    HandleRegistration::Instance().Register(&second, Window(0x2000));
    EXPECT_EQ(HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged), 2u);
    windows.DeliverPending();
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"volume first", "volume second"}));

    // Charged while the first view was still there, delivered after it went.
    log.clear();
    EXPECT_EQ(HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged), 2u);
    HandleRegistration::Instance().Unregister(first.get());
    first.reset();
    windows.DeliverPending();
    EXPECT_EQ(log, (std::vector<std::string>{"volume second"}));
    // A message naming a gone view, delivered to a live view's window, is dropped there.
    log.clear();
    VisuUtils::WindowMessage stale{Window(0x2000), VisuUtils::MessageVolumeCharged, 0x1234, 0};
    EXPECT_TRUE(VisuUtils::DeliverWindowMessage(stale));
    EXPECT_TRUE(log.empty());
    HandleRegistration::Instance().Unregister(&second);
    // Other messages are not the view's.
    EXPECT_FALSE(VisuUtils::DeliverWindowMessage(VisuUtils::WindowMessage{Window(0x2000), 15, 0, 0}));
}

TEST_F(DeferredViewUpdate, AChargedVolumeIsUpdatedAndRenderedWhenItsMessageComesNotBehindTheNextMessage) {
    LoggingView plane("plane", Window(0x1000), log), volume("volume", Window(0x2000), log);
    windows.DeliverPending();
    log.clear();
    // As the 3D view binds the charged volume: its data and its picture change.
    volume.onVolume = [&] {
        volume.Modified();
        volume.RenderModified();
    };
    HandleRegistration::Instance().Register(&volume, Window(0x2000));
    EXPECT_EQ(HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged), 1u);
    // Only the charge's message: the deferred update it asked for waits behind whatever the window
    // system delivers first (a new view's first paint among them).
    EXPECT_EQ(windows.DeliverPending(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"volume volume", "update volume", "render volume"}));
    // The deferred update on its way finds nothing left to do.
    log.clear();
    EXPECT_EQ(windows.DeliverPending(), 1u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ViewPimpl::GetPostedWindow(), nullptr);
    HandleRegistration::Instance().Unregister(&volume);
}

} // namespace
