/*
 * Drives the window functions of VisuUtils against a QueuedWindowSystem, which keeps posted
 * messages and calls until DeliverPending runs them on the calling thread. The message tests
 * create the queue, give a window a client rectangle, register a ViewWindow as its handler, then
 * post and deliver. Without a queue the functions are expected to return false. The last test adds
 * a worker thread, whose result travels from Charger through a message to ViewWindow, and from
 * there by signal to VolumeListener.
 */
#include "QueuedWindowSystem.h"

#include "VisuCore/Events/AsyncWorker.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Events/WindowMessageHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using VisuUtils::WindowHandle;

// Only the addresses matter: two separate objects give two distinct handles that are not null.
int WindowA = 0;
int WindowB = 0;
const WindowHandle A = &WindowA;
const WindowHandle B = &WindowB;

// A view's message side: keeps what reaches it and announces a charged volume with a signal.
class ViewWindow : public VisuObject, public VisuUtils::WindowMessageHandler {
public:
    bool HandleWindowMessage(const VisuUtils::WindowMessage& message) override {
        // Stored before the filter below, so a test also sees the messages the view declines.
        received.push_back(message);
        if (message.message != VisuUtils::MessageVolumeCharged)
            return false;
        // The listener gets this sender back from GetSender and casts it to ViewWindow.
        VolumeReady.Emit(this, int(message.wParam));
        return true;
    }
    std::vector<VisuUtils::WindowMessage> received;
    VisuSignal<int> VolumeReady;
};

class VolumeListener : public VisuObject {
public:
    // Usable only with signals emitted by a ViewWindow, because the cast of the sender is
    // unchecked.
    void OnVolumeReady(int id) {
        ids.push_back(id);
        // Listens once: leaves from inside its own slot.
        static_cast<ViewWindow*>(GetSender())->VolumeReady.Disconnect(this, &VolumeListener::OnVolumeReady);
    }
    std::vector<int> ids;
};

TEST(WindowSystem, ClientRectangleOfAbsentOrEmptyWindows) {
    // The nines add up to 36, so a sum of 0 shows that the failing call still wrote its outputs.
    int left = 9, top = 9, width = 9, height = 9;
    EXPECT_FALSE(VisuUtils::GetWindowClientRect(A, left, top, width, height));
    EXPECT_EQ(left + top + width + height, 0);

    QueuedWindowSystem windows;
    windows.SetClientRect(A, 2, 3, 640, 480);
    // A zero height makes B an empty window: the query returns false for it, yet the width of 300
    // is still filled in.
    windows.SetClientRect(B, 0, 0, 300, 0);
    EXPECT_FALSE(VisuUtils::GetWindowClientRect(nullptr, left, top, width, height));
    EXPECT_TRUE(VisuUtils::GetWindowClientRect(A, left, top, width, height));
    EXPECT_EQ(std::vector<int>({left, top, width, height}), std::vector<int>({2, 3, 640, 480}));
    EXPECT_FALSE(VisuUtils::GetWindowClientRect(B, left, top, width, height));
    EXPECT_EQ(width, 300);
}

TEST(WindowSystem, PostedMessagesReachTheRegisteredHandlerLaterInOrder) {
    EXPECT_FALSE(VisuUtils::PostWindowMessage(A, VisuUtils::MessageDeferredUpdate, 0, 0));
    QueuedWindowSystem windows;
    windows.SetClientRect(A, 0, 0, 10, 10);
    ViewWindow view;
    VisuUtils::RegisterWindowHandler(A, &view);
    EXPECT_FALSE(VisuUtils::PostWindowMessage(nullptr, VisuUtils::MessageDeferredUpdate, 0, 0));
    // B has neither a rectangle nor a handler in this test, and is refused just as the null handle
    // is.
    EXPECT_FALSE(VisuUtils::PostWindowMessage(B, VisuUtils::MessageDeferredUpdate, 0, 0));
    EXPECT_TRUE(VisuUtils::PostWindowMessage(A, VisuUtils::MessageDeferredUpdate, 1, -1));
    EXPECT_TRUE(VisuUtils::PostWindowMessage(A, VisuUtils::MessageVolumeCharged, 2, 0));
    // Posting must not call the handler itself; both messages wait for DeliverPending, which
    // returns how many it handled.
    EXPECT_TRUE(view.received.empty());
    EXPECT_EQ(windows.DeliverPending(), 2u);
    ASSERT_EQ(view.received.size(), 2u);
    EXPECT_EQ(view.received[0].message, VisuUtils::MessageDeferredUpdate);
    EXPECT_EQ(view.received[0].lParam, -1);
    EXPECT_EQ(view.received[1].wParam, 2u);
    // The handle is shared with other tests, so the handler is taken off before the next one uses
    // it.
    VisuUtils::UnregisterWindowHandler(A);
}

TEST(WindowSystem, AMessageForAViewThatWentReachesNobody) {
    QueuedWindowSystem windows;
    windows.SetClientRect(A, 0, 0, 10, 10);
    windows.SetClientRect(B, 0, 0, 10, 10);
    auto gone = std::make_unique<ViewWindow>();
    ViewWindow replaced, stays;
    VisuUtils::RegisterWindowHandler(A, gone.get());
    VisuUtils::RegisterWindowHandler(B, &replaced);
    // The second registration for B takes the place of the first, so only stays may receive the
    // message.
    VisuUtils::RegisterWindowHandler(B, &stays);
    VisuUtils::PostWindowMessage(A, VisuUtils::MessageVolumeCharged, 1, 0);
    VisuUtils::PostWindowMessage(B, VisuUtils::MessageVolumeCharged, 2, 0);
    // The view dies while its message is still queued. Its registration must end with it, or
    // delivery would call a destroyed object.
    gone.reset();
    windows.DeliverPending();
    EXPECT_EQ(VisuUtils::GetWindowHandler(A), nullptr);
    EXPECT_TRUE(replaced.received.empty());
    EXPECT_EQ(stays.received.size(), 1u);
    EXPECT_FALSE(VisuUtils::DeliverWindowMessage({A, VisuUtils::MessageDeferredUpdate, 0, 0}));
    VisuUtils::UnregisterWindowHandler(B);
}

TEST(WindowSystem, CallsPostedFromAnotherThreadRunOnTheDeliveringThreadInOrderWithMessages) {
    EXPECT_FALSE(VisuUtils::PostToGuiThread([] {}));
    QueuedWindowSystem windows;
    windows.SetClientRect(A, 0, 0, 10, 10);
    ViewWindow view;
    VisuUtils::RegisterWindowHandler(A, &view);
    // An empty function is refused at posting, even though a queue exists by now.
    EXPECT_FALSE(VisuUtils::PostToGuiThread(nullptr));
    std::vector<std::thread::id> ranOn;
    std::vector<std::size_t> messagesSeen;
    // Each call notes its thread and how many messages the view had by then, which reveals the
    // order of calls and messages. The vectors need no lock, since the calls run on the delivering
    // thread.
    const auto record = [&] {
        ranOn.push_back(std::this_thread::get_id());
        messagesSeen.push_back(view.received.size());
    };
    std::thread poster([&] {
        VisuUtils::PostToGuiThread(record);
        VisuUtils::PostWindowMessage(A, VisuUtils::MessageVolumeCharged, 1, 0);
        VisuUtils::PostToGuiThread(record);
    });
    // Joining first fixes the content of the queue: call, message, call. The first call therefore
    // sees 0 messages and the second sees 1.
    poster.join();
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(windows.DeliverPending(), 3u);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    EXPECT_EQ(messagesSeen, (std::vector<std::size_t>{0, 1}));
    VisuUtils::UnregisterWindowHandler(A);
}

// A background job that announces its result to a view window, as the volume charger does.
class Charger : public VisuUtils::AsyncWorker {
public:
    // Stops while m_Id and the overrides of this class still exist; by the time the base
    // destructor runs they are gone.
    ~Charger() override { Stop(); }
    int volumeId = 0;

protected:
    void Prepare() override {
        const std::lock_guard<std::mutex> guard(GetMutex());
        // Work reads this guarded copy instead of volumeId, which the test rewrites between
        // starts.
        m_Id = volumeId;
    }
    void Work() override {
        int id = 0;
        {
            const std::lock_guard<std::mutex> guard(GetMutex());
            id = m_Id;
        }
        // Posted from a local copy after the mutex is released, so the lock is not held during the
        // call.
        VisuUtils::PostWindowMessage(A, VisuUtils::MessageVolumeCharged, std::uintptr_t(id), 0);
    }

private:
    int m_Id = 0;
};

TEST(WindowSystem, AWorkerThreadHandsItsResultToTheGuiThreadThroughAMessage) {
    QueuedWindowSystem windows;
    windows.SetClientRect(A, 0, 0, 10, 10);
    ViewWindow view;
    VolumeListener listener;
    view.VolumeReady.Connect(&listener, &VolumeListener::OnVolumeReady);
    VisuUtils::RegisterWindowHandler(A, &view);
    Charger charger;
    // The test expects one message per Start, so starting again must not drop an earlier job.
    for (int id = 1; id <= 3; ++id) {
        charger.volumeId = id;
        charger.Start();
    }
    // Waits until all three results are queued, so the count does not depend on how Stop treats a
    // running job.
    ASSERT_TRUE(windows.WaitForPending(3, 10s));
    charger.Stop();
    // The signal is emitted inside this call, on the test's own thread, so the listener's list
    // needs no lock.
    EXPECT_EQ(windows.DeliverPending(), 3u);
    // The listener took the first announcement and left.
    EXPECT_EQ(listener.ids, std::vector<int>{1});
    ASSERT_EQ(view.received.size(), 3u);
    EXPECT_EQ(view.received[2].wParam, 3u);
    EXPECT_FALSE(view.VolumeReady.HasConnections());
    VisuUtils::UnregisterWindowHandler(A);
}

} // namespace
