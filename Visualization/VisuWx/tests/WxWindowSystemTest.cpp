// The visualization library's window system over the toolkit's pending calls.
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Events/WindowMessageHandler.h"
#include "VisuCore/Events/WindowSystem.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Logs each message's number into the log the test lends it and notes the thread it ran on. The
// log pointer is used unchecked, so a test sets it before a message can arrive.
class Recorder : public VisuUtils::WindowMessageHandler {
public:
    bool HandleWindowMessage(const VisuUtils::WindowMessage& message) override {
        log->push_back("message " + std::to_string(message.message));
        threads.push_back(std::this_thread::get_id());
        return true;
    }
    std::vector<std::string>* log = nullptr;
    std::vector<std::thread::id> threads;
};

class WxWindowSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also skips the test's body, so the tests run only with the window system
        // installed.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "the toolkit did not come up: no window system to test";
        installation = Visualization::CoreServices::WindowSystem().Install(&system);
    }

    // Members are destroyed in reverse order, so the token goes while the window system it was
    // given for still exists.
    VisuWx::WxWindowSystem system;
    Orvane::ServiceToken installation;
};

TEST_F(WxWindowSystemTest, CallsAndMessagesPostedFromAnotherThreadRunOnTheGuiThreadInPostingOrder) {
    std::vector<std::string> log;
    std::vector<std::thread::id> threads;
    Recorder recorder;
    recorder.log = &log;
    int window = 0;
    VisuUtils::RegisterWindowHandler(&window, &recorder);
    std::thread poster([&] {
        EXPECT_TRUE(VisuUtils::PostToGuiThread([&] {
            log.push_back("call 1");
            threads.push_back(std::this_thread::get_id());
        }));
        EXPECT_TRUE(VisuUtils::PostWindowMessage(&window, 2026, 0, 0));
        EXPECT_TRUE(VisuUtils::PostToGuiThread([&] {
            log.push_back("call 2");
            threads.push_back(std::this_thread::get_id());
        }));
    });
    // Joining first makes all three posts complete before the log is read. The posted calls hold
    // references to this test's locals, which the pumping below keeps in scope until they have
    // run.
    poster.join();
    // Nothing runs before the toolkit's events are handled.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (std::vector<std::string>{"call 1", "message 2026", "call 2"}));
    // The message's thread joins those of the two calls, so all three ids are compared with this
    // one.
    threads.insert(threads.end(), recorder.threads.begin(), recorder.threads.end());
    for (const std::thread::id id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    VisuUtils::UnregisterWindowHandler(&window);
}

TEST_F(WxWindowSystemTest, AMessageForAWindowWithoutHandlerReachesNobody) {
    int window = 0;
    Recorder recorder;
    std::vector<std::string> log;
    recorder.log = &log;
    VisuUtils::RegisterWindowHandler(&window, &recorder);
    VisuUtils::UnregisterWindowHandler(&window);
    // True only means that the message was accepted for posting, not that a handler got it.
    EXPECT_TRUE(VisuUtils::PostWindowMessage(&window, 2025, 0, 0));
    // A marker posted after the message: calls keep the posting order, so once it has run the
    // message has had its turn and an empty log is conclusive.
    bool after = false;
    EXPECT_TRUE(VisuUtils::PostToGuiThread([&] { after = true; }));
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return after; }));
    EXPECT_TRUE(log.empty());
}

TEST_F(WxWindowSystemTest, AnEmptyCallIsRefused) {
    EXPECT_FALSE(system.PostCall(std::function<void()>()));
}

TEST_F(WxWindowSystemTest, TheClientRectangleIsTheWindowsOwn) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rect");
    frame->SetClientSize(wxSize(230, 170));
    // The -1 starts tell a corner written as 0 from one left untouched.
    int left = -1, top = -1, width = 0, height = 0;
    EXPECT_TRUE(VisuUtils::GetWindowClientRect(static_cast<wxWindow*>(frame), left, top, width, height));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(width, 230);
    EXPECT_EQ(height, 170);
    frame->Destroy();
    EXPECT_FALSE(system.GetClientRect(nullptr, left, top, width, height));
}

} // namespace
