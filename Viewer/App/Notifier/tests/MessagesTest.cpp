// Status messages: the dispatcher delivers by exact category and stamps the delivery time, queues
// messages of other threads for the GUI thread and stands behind the volume loader's channel; the
// visualization notifier turns progress and pixel values into messages (also from a worker thread) and
// forwards the other reports to its listeners.
#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Notifier/VeloVisuNotifier.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Notification/VeloVisuHandlerInterface.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VolumeLoading/VolumeMessageChannel.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/utils.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/thread.h>

namespace {

// The values are copied out because Deliver's message is a local that is gone before the test
// looks, and because a copied message would come without its stamp.
struct Received {
    int category;
    std::string text;
    double progress;
    std::string timestamp;
    bool onGuiThread;
};

class Recorder : public VeloMessageHandler {
public:
    void OnMessage(const VeloMessage& message) override {
        received.push_back({message.GetCategory(), message.GetText(), message.GetProgress(), message.GetTimestamp(),
                            wxIsMainThread()});
        // Runs after the push, so a callback can tell from received.size() which delivery it is
        // in: 1 during the first, 4 during the fourth.
        if (onMessage)
            onMessage();
    }
    std::vector<Received> received;
    std::function<void()> onMessage;
};

class Messages : public ::testing::Test {
protected:
    // Both singletons go after each test, so no registration or listener reaches the next one. It
    // also runs where a test made no notifier or has already destroyed the dispatcher, so both
    // calls have to accept that there is no instance.
    void TearDown() override {
        VeloVisuNotifier::DestroyInstance();
        VeloMessageDispatcher::DestroyInstance();
    }
    VeloMessageDispatcher& Dispatcher() { return VeloMessageDispatcher::GetInstance(); }
    // Delivers synchronously on the calling thread. The message, with the stamp it gets, ends with
    // this call, so tests that check the sender's stamp build their own message instead.
    static void Deliver(int category, const std::string& text, double progress) {
        VeloMessage message(category, text, progress);
        VeloMessageDispatcher::GetInstance().Dispatch(message);
    }
};

TEST_F(Messages, AHandlerReceivesExactlyTheCategoriesItRegisteredFor) {
    Recorder handler;
    ASSERT_TRUE(Dispatcher().RegisterHandler(&handler, 0x11));
    // The mask 0x11 is 1 | 16. Categories 17 (1 | 16) and 3 (1 | 2) share bits with it and still
    // must not arrive: a category has to equal one of the registered bits, overlapping is not
    // enough. 2 is outside the mask and 0 matches nothing.
    for (const int category : {1, 16, 2, 17, 3, 0})
        Deliver(category, "m" + std::to_string(category), -1.0);
    // An assertion that ends the test, since the indexed reads below need both elements.
    ASSERT_EQ(handler.received.size(), 2u);
    EXPECT_EQ(handler.received[0].category, 1);
    EXPECT_EQ(handler.received[1].category, 16);
    // The dispatcher was given the address of a local, and TearDown destroys the dispatcher only
    // after that local is gone, so the handler is taken out here.
    Dispatcher().UnregisterHandler(&handler);
}

TEST_F(Messages, RegistrationsAreCountedPerEntryAndRemovedTogether) {
    Recorder handler;
    EXPECT_FALSE(Dispatcher().RegisterHandler(nullptr, 1));
    // A mask of 0 is accepted as an entry but matches no category, whereas a null handler is
    // refused.
    EXPECT_TRUE(Dispatcher().RegisterHandler(&handler, 0));
    Deliver(1, "none yet", -1.0);
    EXPECT_TRUE(handler.received.empty());
    Dispatcher().RegisterHandler(&handler, 1);
    Dispatcher().RegisterHandler(&handler, 1);
    // The handler now has three entries, with masks 0, 1 and 1. Two of them match category 1, so
    // one message arrives twice.
    Deliver(1, "twice", -1.0);
    EXPECT_EQ(handler.received.size(), 2u);
    // One call removes all the entries of this handler, so the count stays at 2 for the next
    // message.
    EXPECT_TRUE(Dispatcher().UnregisterHandler(&handler));
    Deliver(1, "gone", -1.0);
    EXPECT_EQ(handler.received.size(), 2u);
}

TEST_F(Messages, TheStampIsTheDeliveryTimeInTheLocalesFormWithItsMilliseconds) {
    // Across several seconds: the stamp's date and time part is kept from one second to the next.
    for (int round = 0; round < 3; ++round) {
        // The clock may move on during Dispatch, so the stamp cannot be compared with a single
        // reading. It has to equal the formatted text of some millisecond between the readings
        // before and after, both included.
        const wxLongLong before = wxDateTime::UNow().GetValue();
        VeloMessage message(8, "x", -1.0);
        Dispatcher().Dispatch(message);
        const wxLongLong after = wxDateTime::UNow().GetValue();
        bool found = false;
        for (wxLongLong at = before; at <= after && !found; ++at)
            found = message.GetTimestamp() == wxDateTime(at).Format("%c.%l").utf8_string();
        EXPECT_TRUE(found) << message.GetTimestamp();
        // The first pause of 1001 ms puts the second round into another second, where a kept date
        // and time part would be out of date. The 2 ms pause before the third only changes the
        // millisecond, so that it mostly falls into the same second.
        wxMilliSleep(round == 0 ? 1001 : 2);
    }
}

TEST_F(Messages, ACategoryZeroMessageIsNeitherStampedNorDelivered) {
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 0xff);
    // A default message has category 0, which even the wide mask 0xff cannot match.
    VeloMessage none;
    Dispatcher().Dispatch(none);
    EXPECT_TRUE(none.GetTimestamp().empty());
    EXPECT_TRUE(handler.received.empty());

    // Stamped even when nobody receives it; a copy waits for its own delivery.
    VeloMessage unheard(8, "x", -1.0);
    // Unregistered before the dispatch, so that the stamp below cannot depend on anyone receiving
    // the message.
    Dispatcher().UnregisterHandler(&handler);
    Dispatcher().Dispatch(unheard);
    EXPECT_FALSE(unheard.GetTimestamp().empty());
    const VeloMessage copy(unheard);
    EXPECT_TRUE(copy.GetTimestamp().empty());
    EXPECT_EQ(copy.GetText(), "x");
    VeloMessage assigned;
    // Assignment follows the same rule as copy construction: category and text come over, the
    // stamp does not.
    assigned = unheard;
    EXPECT_TRUE(assigned.GetTimestamp().empty());
    EXPECT_EQ(assigned.GetCategory(), 8);
}

TEST_F(Messages, AHandlerThatLeavesDuringADeliveryIsNotCalledAfterwards) {
    // Whichever of the two receives the message first unregisters and destroys the other.
    auto first = std::make_unique<Recorder>();
    auto second = std::make_unique<Recorder>();
    Recorder* survivor = nullptr;
    // Builds the callback for one recorder. The other is unregistered before it is destroyed, so
    // the dispatcher is never left with the address of a dead handler; the delivery still under
    // way has to notice the removal, or it would call into freed memory. The survivor check makes
    // the callback act only once.
    const auto dropOther = [&](std::unique_ptr<Recorder>& self, std::unique_ptr<Recorder>& other) {
        return [&] {
            if (survivor != nullptr || !other)
                return;
            survivor = self.get();
            Dispatcher().UnregisterHandler(other.get());
            other.reset();
        };
    };
    first->onMessage = dropOther(first, second);
    second->onMessage = dropOther(second, first);
    Dispatcher().RegisterHandler(first.get(), 1);
    Dispatcher().RegisterHandler(second.get(), 1);
    Deliver(1, "once", -1.0);
    // The test does not fix which recorder is called first, so it asks the survivor, whichever it
    // is. Exactly one message means that the removal neither skipped nor repeated the one that
    // stays.
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->received.size(), 1u);
    Dispatcher().UnregisterHandler(survivor);
}

TEST_F(Messages, AMessagePostedFromAThreadArrivesOnTheGuiThreadStampedAtDelivery) {
    // A posted message arrives only when the GUI thread runs its events, which needs a display;
    // tests that deliver directly run without one.
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1);
    std::thread worker([] { VeloMessageDispatcher::PostMessage(VeloMessage(1, "from a thread", 0.5)); });
    // Joined before the check, so the post is complete by then and an empty list shows that it was
    // only queued.
    worker.join();
    EXPECT_TRUE(handler.received.empty()) << "delivered before the GUI thread ran its events";
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !handler.received.empty(); }));
    EXPECT_EQ(handler.received[0].text, "from a thread");
    EXPECT_DOUBLE_EQ(handler.received[0].progress, 0.5);
    EXPECT_TRUE(handler.received[0].onGuiThread);
    // The message was posted without a stamp, so a stamp found here was set on the way to the
    // handler.
    EXPECT_FALSE(handler.received[0].timestamp.empty());
    Dispatcher().UnregisterHandler(&handler);
}

TEST_F(Messages, TwoThreadsPostingTheirFirstMessagesAtOnceAreBothDelivered) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1);
    std::vector<std::thread> posters;
    // The index is captured by value, because the loop variable changes while the threads start.
    // The order among the four threads is open, so only the number of messages is checked, not
    // their texts.
    for (int i = 0; i < 4; ++i)
        posters.emplace_back([i] { VeloMessageDispatcher::PostMessage(VeloMessage(1, std::to_string(i), -1.0)); });
    for (std::thread& poster : posters)
        poster.join();
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return handler.received.size() == 4; }));
    Dispatcher().UnregisterHandler(&handler);
}

TEST_F(Messages, TheLoaderStatusReachesHandlersThroughTheVolumeMessageChannel) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1);
    std::thread loader([] { VolumeMessageChannel::PostStatus("Reading dicom frames", 0.25); });
    loader.join();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !handler.received.empty(); }));
    EXPECT_EQ(handler.received[0].text, "Reading dicom frames");
    EXPECT_TRUE(handler.received[0].onGuiThread);

    VeloMessage saving(1, "Saving DICOM files", 0.1);
    // Unlike PostStatus, this delivers before it returns: no events are pumped between the call
    // and the check. It works on the sender's own object, which is why the stamp can be read from
    // it afterwards.
    VolumeMessageChannel::DispatchMessage(saving);
    ASSERT_EQ(handler.received.size(), 2u);
    EXPECT_FALSE(saving.GetTimestamp().empty()) << "the sender sees the delivery time";

    // Without the dispatcher the channel is empty again.
    VeloMessageDispatcher::DestroyInstance();
    VeloMessage after(1, "nowhere", -1.0);
    VolumeMessageChannel::DispatchMessage(after);
    EXPECT_TRUE(after.GetTimestamp().empty());
}

// The reader reports each file and each frame, faster than the GUI thread delivers: a loader status
// still waiting is replaced by the next, so that a load's end is not queued behind hundreds of them; a
// message of another category keeps its place between the statuses around it.
TEST_F(Messages, ALoaderStatusStillWaitingIsReplacedByTheNextAndOtherMessagesKeepTheirPlace) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1 | 2);
    // All 403 posts are made before any event is pumped, so nothing is delivered in between. The
    // 400 filtering statuses shrink to the last one, the trace message stays, and "Reading dicom
    // frames" is replaced by "Ready", which leaves three deliveries. The statuses after the trace
    // must not replace the one before it, or the order would be lost.
    std::thread loader([] {
        for (int i = 1; i <= 400; ++i)
            VolumeMessageChannel::PostStatus("Filtering dicom frames", i / 401.0);
        VolumeMessageChannel::PostMessage(VeloMessage(2, "trace", -1.0));
        VolumeMessageChannel::PostStatus("Reading dicom frames", 0.5);
        VolumeMessageChannel::PostStatus("Ready", -1.0);
    });
    loader.join();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return handler.received.size() >= 3; }));
    // The wait above ends as soon as the third message is there. Pumping on gives surplus messages
    // the chance to show up before the exact count is checked.
    OrvaneTest::PumpEvents(100);
    ASSERT_EQ(handler.received.size(), 3u);
    EXPECT_EQ(handler.received[0].text, "Filtering dicom frames");
    EXPECT_DOUBLE_EQ(handler.received[0].progress, 400 / 401.0) << "the latest of the waiting statuses";
    EXPECT_EQ(handler.received[1].text, "trace");
    EXPECT_EQ(handler.received[2].text, "Ready");

    // Once delivered, the next status is queued anew.
    std::thread later([] { VolumeMessageChannel::PostStatus("Creating volume", -1.0); });
    later.join();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return handler.received.size() == 4; }));
    EXPECT_EQ(handler.received[3].text, "Creating volume");
    Dispatcher().UnregisterHandler(&handler);
}

// Each delivery wakes the GUI thread: once a loader status was delivered, those posted during the rest
// that follows wait without waking it, and only the latest comes, at the rest's end. A message of another
// category posted meanwhile is not held up, and comes after the status posted before it.
TEST_F(Messages, LoaderStatusesPostedRightAfterADeliveryWaitForTheRestAndOnlyTheLatestComes) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1 | 2);
    // Posted while the first is delivered, within its rest whatever the machine's load.
    handler.onMessage = [&handler] {
        if (handler.received.size() != 1)
            return;
        VolumeMessageChannel::PostStatus("Reading dicom frames", 0.25);
        VolumeMessageChannel::PostMessage(VeloMessage(2, "trace", -1.0));
        for (int frame = 1; frame <= 100; ++frame)
            VolumeMessageChannel::PostStatus("Reading dicom frames", 0.25 + frame / 400.0);
    };
    std::thread loader([] { VolumeMessageChannel::PostStatus("Filtering dicom frames", 0.5); });
    loader.join();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !handler.received.empty(); }));
    // Handles what is pending now without waiting for the rest to end. The three messages are the
    // first status, the 0.25 status and the trace; a fourth would mean that the held statuses had
    // come too early.
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(handler.received.size(), 3u) << "the rest held up another category, or delivered at once";
    EXPECT_EQ(handler.received[1].text, "Reading dicom frames");
    EXPECT_DOUBLE_EQ(handler.received[1].progress, 0.25);
    EXPECT_EQ(handler.received[2].text, "trace");
    // That delivery begins another rest, in which a status is kept; one sent on the GUI thread then is
    // newer, and the kept one never comes.
    std::chrono::steady_clock::time_point restBegan;
    // Replaces the first callback, which has nothing more to do once the size has passed 1. The
    // time is taken inside the fourth delivery, the one that begins the rest in which "Ready" is
    // kept.
    handler.onMessage = [&handler, &restBegan] {
        if (handler.received.size() != 4)
            return;
        restBegan = std::chrono::steady_clock::now();
        VolumeMessageChannel::PostStatus("Ready", -1.0);
    };
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return handler.received.size() == 4; }));
    EXPECT_DOUBLE_EQ(handler.received[3].progress, 0.5) << "the latest status of the rest";
    Deliver(1, "Saving DICOM files", -1.0);
    // On a slow machine the rest may be over before the direct delivery, and the outcome is then
    // open. The order is therefore checked only when the delivery is known to have happened within
    // the rest.
    const bool withinTheRest = std::chrono::steady_clock::now() - restBegan < VeloMessageDispatcher::LoaderStatusRest;
    // Three times the length of the rest, so that a kept status would have had time to arrive if
    // it had not been dropped.
    OrvaneTest::PumpEvents(3 * static_cast<int>(VeloMessageDispatcher::LoaderStatusRest.count()));
    if (withinTheRest) {
        ASSERT_EQ(handler.received.size(), 5u);
        EXPECT_EQ(handler.received[4].text, "Saving DICOM files") << "the kept status came after a newer one";
    }
    Dispatcher().UnregisterHandler(&handler);
}

TEST_F(Messages, AnUnrelatedEventIsNotTakenForAMessage) {
    // The events are handed to this receiver directly, so no event loop or display is needed. A
    // false result means that the event was not handled; the message event is handled and reaches
    // the handler registered with the dispatcher before ProcessEvent returns.
    VeloMessageDispatcherEvtHandler receiver;
    wxCommandEvent other(wxEVT_BUTTON);
    EXPECT_FALSE(receiver.ProcessEvent(other));
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 1);
    VeloMessageDispatcherEvent queued(VeloMessage(1, "queued", -1.0));
    EXPECT_TRUE(receiver.ProcessEvent(queued));
    EXPECT_EQ(handler.received.size(), 1u);
    Dispatcher().UnregisterHandler(&handler);
}

// The notifier's status messages.
struct StatusCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    double fraction;
    int kind;
    const char* text;
    // The progress expected in the message, which differs from the fraction passed in when the
    // operation has finished.
    double progress;
};

class NotifierProgress : public Messages, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(NotifierProgress, GivesTheOperationsTextWhileRunningAndReadyAtTheEnd) {
    const StatusCase& c = GetParam();
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 0x11);
    // On the GUI thread the message is delivered before OnProgress returns, so this half needs no
    // events and runs without a display too.
    VeloVisuNotifier::GetInstance().OnProgress(c.fraction, c.kind);
    ASSERT_EQ(handler.received.size(), 1u);
    EXPECT_EQ(handler.received[0].category, 1);
    EXPECT_EQ(handler.received[0].text, c.text);
    EXPECT_DOUBLE_EQ(handler.received[0].progress, c.progress);

    if (g_GuiAvailable) {
        // The same from one of the library's threads: posted, delivered on the GUI thread.
        std::thread filter([&c] { VeloVisuNotifier::GetInstance().OnProgress(c.fraction, c.kind); });
        filter.join();
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return handler.received.size() == 2; }));
        EXPECT_EQ(handler.received[1].text, c.text);
        EXPECT_DOUBLE_EQ(handler.received[1].progress, c.progress);
        EXPECT_TRUE(handler.received[1].onGuiThread);
    }
    Dispatcher().UnregisterHandler(&handler);
}

// A fraction of 1.0 gives "Ready" with progress -1 instead of 1, whatever the kind. Kind 2 has no
// text of its own and also gives "Ready", but keeps its 0.5. A negative fraction is passed on as
// it is, not clamped to 0.
INSTANTIATE_TEST_SUITE_P(Kinds, NotifierProgress,
                         ::testing::Values(StatusCase{"reformat", 0.25, 11, "Processing Reformat", 0.25},
                                           StatusCase{"finished", 1.0, 11, "Ready", -1.0},
                                           StatusCase{"untitled", 0.5, 2, "Ready", 0.5},
                                           StatusCase{"gradients", 0.1, 7, "Processing Gradients", 0.1},
                                           StatusCase{"negative", -0.5, 15, "Processing volume clipping", -0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Messages, ThePixelValueUnderThePointerIsTruncatedTowardZero) {
    Recorder handler;
    Dispatcher().RegisterHandler(&handler, 0x11);
    VeloVisuNotifier& notifier = VeloVisuNotifier::GetInstance();
    // Truncation and rounding down differ only below zero: -3.7 gives "-3", not "-4". With false
    // the value 42 is ignored, but a message with empty text is still sent, which clears what was
    // shown.
    notifier.OnManipulation(12.9, true);
    notifier.OnManipulation(-3.7, true);
    notifier.OnManipulation(42.0, false);
    ASSERT_EQ(handler.received.size(), 3u);
    const char* texts[] = {"12", "-3", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(handler.received[i].category, 16);
        EXPECT_EQ(handler.received[i].text, texts[i]);
    }
    Dispatcher().UnregisterHandler(&handler);
}

// Records each report as text. std::to_string writes six decimals, hence "1.500000" in the
// expected values.
class Listener : public VeloVisuHandlerInterface {
public:
    void OnDeletion(int type, int id) override { calls.push_back("deletion " + std::to_string(type) + " " + std::to_string(id)); }
    void OnZoom(int pipeline, double zoom) override {
        calls.push_back("zoom " + std::to_string(pipeline) + " " + std::to_string(zoom));
    }
    void OnMPRFilter(float blend) override { calls.push_back("filter " + std::to_string(blend)); }
    std::vector<std::string> calls;
};

TEST_F(Messages, ReportsGoToAllListenersOrToTheFirstAndPassTheirGates) {
    Listener first, second;
    VeloVisuNotifier& notifier = VeloVisuNotifier::GetInstance();
    EXPECT_EQ(notifier.AddListener(&first), 1);
    EXPECT_EQ(notifier.AddListener(&second), 2);
    // The same listener may be entered more than once; the result is the number of entries, not of
    // different listeners.
    EXPECT_EQ(notifier.AddListener(&first), 3);
    // Goes to every entry, so the first listener, entered twice, hears it twice. The two reports
    // after it go to the first entry only. OnZoom takes the zoom before the pipeline here and
    // hands them on the other way round, and of OnMPRFilter's arguments only the blend reaches the
    // listener.
    notifier.OnDeletion(0x100, 7);
    notifier.OnZoom(1.5, 2);
    notifier.OnMPRFilter(0.5f, "ignored", 3);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"deletion 256 7", "deletion 256 7", "zoom 2 1.500000",
                                                     "filter 0.500000"}));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"deletion 256 7"}));

    // A closed gate stops the report; progress needs no listener but has its own gate.
    notifier.ClearFilterBits(0x40);
    notifier.OnDeletion(1, 1);
    EXPECT_EQ(second.calls.size(), 1u);
    // Each call removes one entry, so the count goes from 3 to 2, 1 and 0. This differs from the
    // dispatcher, where one call removes all entries of a handler.
    EXPECT_EQ(notifier.RemoveListener(&first), 2);
    EXPECT_EQ(notifier.RemoveListener(&first), 1);
    EXPECT_EQ(notifier.RemoveListener(&second), 0);
}

TEST_F(Messages, RemovingTheOnlyListenerUninstallsTheNotifier) {
    Listener only;
    VeloVisuNotifier& notifier = VeloVisuNotifier::GetInstance();
    EXPECT_EQ(Visualization::CoreServices::Notification().Peek(), &notifier);
    notifier.AddListener(&only);
    // Removing the last entry destroys the notifier, so the reference must not be used after this
    // line. The next GetInstance makes a new notifier and installs it again.
    EXPECT_EQ(notifier.RemoveListener(&only), 0);
    EXPECT_FALSE(VeloVisuNotifier::HasInstance());
    EXPECT_EQ(Visualization::CoreServices::Notification().Peek(), nullptr);
    VeloVisuNotifier& again = VeloVisuNotifier::GetInstance();
    EXPECT_EQ(Visualization::CoreServices::Notification().Peek(), &again);
}

TEST_F(Messages, TheCoresNotificationHandlerIsAListenerWhileItLives) {
    VeloVisuListeners listeners;
    // The token is declared after the listeners and is therefore destroyed before them.
    Orvane::ServiceToken installation = VeloCore::Services::VisuListeners().Install(&listeners);
    Listener other;
    // Called for its effect: creating the handler enters it as the first listener, which is why
    // the next one added is number 2. Destroying it takes that entry out, so removing the other
    // leaves 0.
    VeloVisuNotificationHandler::GetInstance();
    EXPECT_EQ(VeloVisuNotifier::GetInstance().AddListener(&other), 2) << "the handler is not among the listeners";
    VeloVisuNotificationHandler::DestroyInstance();
    EXPECT_EQ(VeloVisuNotifier::GetInstance().RemoveListener(&other), 0);
}

} // namespace
