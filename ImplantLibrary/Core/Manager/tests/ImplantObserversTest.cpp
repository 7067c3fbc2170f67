// The implant library's observers: what a newly registered one hears first, entries counted per
// registration, the percent a progress shows, and notifications of the manager's workers handled on
// the thread that processes the observer's queue (the GUI thread), for the thread sanitizer to watch.
#include "ImplantManagerTesting.h"

#include <gmock/gmock.h>

#include "Manager/ImplantObservable.h"

namespace ImplantManagerTest {
namespace {

using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantObservable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ImplantObservers, OneRegisteredMidWayFirstHearsTheCurrentProgressAndMessage) {
    ImplantObservable observable;
    observable.SetMessage("Initialization of the implant database");
    observable.SetProgress(0.2);
    PostingObserver observer;
    // The message and the progress set before this arrive as one notification, "progress 20" with
    // the first message. After it each change is sent alone, paired with the current other value:
    // "next" still at 20, then 50.
    observable.Register(&observer);
    observable.SetMessage("next");
    observable.SetProgress(0.5);
    observable.NotifyWorkFinished();
    observable.Unregister(&observer);
    EXPECT_THAT(Describe(observer.Handle()),
                ElementsAre("progress 20 Initialization of the implant database", "progress 20 next",
                            "progress 50 next", "finished 0 "));
}

// Twice is registered two times, so it gets the current state twice and the update notice twice. A
// single Unregister removes both entries: it hears nothing of the started work, which Once still
// does.
TEST(ImplantObservers, ATwiceRegisteredObserverHearsEachNotificationTwiceUntilOneUnregister) {
    ImplantObservable observable;
    PostingObserver twice;
    PostingObserver once;
    observable.Register(&twice);
    observable.Register(&once);
    observable.Register(&twice);
    observable.NotifyUpdatesAvailable();
    observable.Unregister(&twice);
    observable.NotifyWorkStarted();
    observable.Unregister(&once);
    observable.NotifyWorkFinished();
    observable.SetProgress(1.0);
    EXPECT_THAT(Describe(twice.Handle()), ElementsAre("progress 0 ", "progress 0 ", "updates 0 ", "updates 0 "));
    EXPECT_THAT(Describe(once.Handle()), ElementsAre("progress 0 ", "updates 0 ", "started 0 "));
}

// The halves decide the rounding: 0.125 is 12.5 percent and becomes 13, 0.005 is half a percent
// and becomes 1, while 0.124 and 0.004 go down to 12 and 0.
TEST(ImplantObservers, APercentIsTheFractionRoundedHalfUp) {
    const std::pair<double, int> cases[] = {{0.0, 0},   {0.2, 20},   {0.5, 50},   {1.0, 100},
                                            {0.124, 12}, {0.125, 13}, {0.004, 0}, {0.005, 1}};
    for (const auto& [fraction, percent] : cases) {
        EXPECT_EQ(percent, ImplantObservable::Percent(fraction)) << fraction;
    }
}

// The update check's answer as the test wants it.
class CheckingManager : public CImplantManager {
public:
    explicit CheckingManager(bool found) : m_Found(found) {}
    // Waits here, while m_Found and the override still exist for a running worker.
    ~CheckingManager() override { WaitForWorkers(true); }
    // Replaces the real check, so the outcome is fixed and the versions are left as they came in.
    bool CheckUpdates(Versions&) override {
        SetUpdatesAvailable(m_Found);
        return m_Found;
    }

private:
    bool m_Found;
};

TEST_F(ManagerTest, TheStartUpWorkersNotificationsAreHandledOnTheGuiThread) {
    const std::thread::id gui = std::this_thread::get_id();
    for (const bool found : {false, true}) {
        SCOPED_TRACE(found ? "an update found" : "no update");
        CheckingManager manager(found);
        PostingObserver observer;
        manager.Register(&observer);
        manager.StartStartupTasks();
        // A second start while the first may still be running; its notifications must not mix with
        // the first run's.
        manager.StartStartupTasks();
        manager.WaitForWorkers(false);
        // The manager outlives the observer in this scope, so it must let go of it first. Events
        // already queued can still be handled afterwards.
        manager.Unregister(&observer);
        const std::vector<Notification> handled = observer.Handle();
        std::vector<std::string> expected = {"progress 0 ", "started 0 ", "finished 0 "};
        // Without an update the observers hear what the check found instead.
        expected.push_back(found ? "updates 0 " : "progress 0 No implant library update is available");
        // The registration's notification occurs once, the other three once per run: 1 + 2 * 3 = 7
        // in all.
        std::vector<std::string> twice = {expected.front()};
        for (int run = 0; run < 2; ++run) {
            twice.insert(twice.end(), expected.begin() + 1, expected.end());
        }
        EXPECT_EQ(twice, Describe(handled)) << "one run after the other";
        for (const Notification& notification : handled) {
            EXPECT_EQ(gui, notification.thread);
        }
        ASSERT_EQ(handled.size(), observer.notifiedOn.size());
        // Register calls OnNotify directly on its caller's thread; the remaining entries come from
        // the workers, although all of them are handled here.
        EXPECT_EQ(gui, observer.notifiedOn.front()) << "the registration's";
        for (size_t i = 1; i < observer.notifiedOn.size(); ++i) {
            EXPECT_NE(gui, observer.notifiedOn[i]) << "sent by the worker";
        }
        EXPECT_EQ(found, manager.IsUpdateAvailable());
        EXPECT_FALSE(manager.IsBusy());
        // Handle returns the whole record again, so an unchanged size means that no further event
        // came in.
        EXPECT_THAT(Describe(observer.Handle()), testing::SizeIs(handled.size())) << "nothing more";
    }
}

} // namespace
} // namespace ImplantManagerTest
