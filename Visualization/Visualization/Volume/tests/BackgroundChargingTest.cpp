/*
 * Drives the background charge of a volume from the thread that plays the GUI thread and checks
 * what that thread sees before, during and after the job. Filters and progress sinks with locks
 * stop the charge's worker at a known point, so the state in between can be read without guessing
 * at timing. The worker's result travels as a queued hand-over, which takes effect when the test
 * delivers the window system's messages, or when it calls WaitUntilCharged or a second Load.
 * Cancelling, clearing, failing and destroying the charger are each tried against that path. The
 * last test covers the thread class alone.
 */
#include "QueuedWindowSystem.h"
#include "TestVolumes.h"

#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/WindowMessageHandler.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/HandleRegistration.h"
#include "Visualization/Volume/IVolumeFilter.h"
#include "Visualization/Volume/Threader.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"
#include "Visualization/VolumeRendering/RayCastGradients.h"

#include <vtkDataArray.h>
#include <vtkMultiThreader.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkWeakPointer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// How long a wait may last before the test calls the charge hung: only a fault reaches it. Under
// ThreadSanitizer on a busy machine the third slice of a 256^3 charge once took more than 10 s.
constexpr auto kPatience = std::chrono::seconds(120);


using namespace std::chrono_literals;

// A filter that holds the charge until the test lets it go.
class GateFilter : public IVolumeFilter {
public:
    int GetStepCount(const CVolumeBuffer&) const override { return 1; }
    // Runs on the charge's thread and reports nothing, so it cannot notice a cancel. The wait has
    // no time limit: a test has to call Open before, or from another thread than, anything that
    // waits for the charge to end.
    bool Apply(CVolumeBuffer&, FilterProgress&) override {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Entered = true;
        m_Changed.notify_all();
        // The wait gives the lock up, so Open can take it. The predicate also covers an Open that
        // came before the filter was entered: the wait then returns at once.
        m_Changed.wait(lock, [this] { return m_Open; });
        return true;
    }
    // Called on the test's thread. True as soon as the charge has come into Apply, even if that
    // was before the call, since the flag is never reset; false once kPatience has run out.
    bool WaitUntilEntered() {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, kPatience, [this] { return m_Entered; });
    }
    // The gate stays open: a later run of the same filter passes straight through.
    void Open() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Open = true;
        m_Changed.notify_all();
    }

private:
    // Guards both flags, which the test's thread and the charge's thread share.
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Entered = false;
    bool m_Open = false;
};

// Records on which thread the loaded signal arrives and what the charger shows then.
class LoadedListener : public VisuObject {
public:
    // Without a charger the listener records threads only, and images stays empty.
    explicit LoadedListener(Volume3DCharger* charger = nullptr) : m_Charger(charger) {}
    // Reads the image inside the signal, so a test can tell that the new image is already in place
    // when Loaded is raised.
    void OnLoaded() {
        threads.push_back(std::this_thread::get_id());
        if (m_Charger != nullptr)
            images.push_back(m_Charger->GetImageData());
    }
    std::vector<std::thread::id> threads;
    // Held as a view holds its image.
    std::vector<vtkSmartPointer<vtkImageData>> images;

private:
    Volume3DCharger* m_Charger;
};

// A 3D view's window: keeps the messages that reach it.
class ViewWindow : public VisuUtils::WindowMessageHandler {
public:
    bool HandleWindowMessage(const VisuUtils::WindowMessage& message) override {
        received.push_back(message);
        return true;
    }
    std::vector<VisuUtils::WindowMessage> received;
};

// Stand for window handles and view keys by their addresses alone; the values are never read.
// Being globals, they keep the same distinct addresses through all tests.
int WindowA = 0, WindowB = 0, WindowC = 0;
int ViewA = 0, ViewB = 0, ViewC = 0, ViewWithoutWindow = 0;

// Charging switches and window registrations outlive a single test, so they are set before each
// one and put back after it.
class BackgroundCharging : public ::testing::Test {
protected:
    // Asynchronous charging is on before a test body builds its CVisuVolume, whose charger the
    // tests expect to be an AsyncVolume3DCharger.
    void SetUp() override {
        Visualization::SetAsynchronousCharging(true);
        Visualization::SetFastCharging(false);
    }
    // Unregisters all four keys whether or not the test used them. The registration is one shared
    // instance, and a key left in it would add a message to the counts of a later test.
    void TearDown() override {
        Visualization::SetFastCharging(false);
        HandleRegistration::Instance().Unregister(&ViewA);
        HandleRegistration::Instance().Unregister(&ViewB);
        HandleRegistration::Instance().Unregister(&ViewC);
        HandleRegistration::Instance().Unregister(&ViewWithoutWindow);
    }

    // Delivers what is queued until the charger's hand-over and its messages have gone through.
    static void Pump(QueuedWindowSystem& windows, std::size_t expected) {
        // A failed ASSERT here leaves Pump, not the test that called it; the caller goes on to its
        // own checks.
        ASSERT_TRUE(windows.WaitForPending(1, kPatience));
        std::size_t delivered = 0;
        // Delivering the hand-over posts further messages, so one round need not be enough. With 3
        // expected, the first round may deliver the hand-over alone and the next one the two
        // window messages. The loop also ends when nothing arrives within kPatience.
        while (delivered < expected && windows.WaitForPending(1, kPatience))
            delivered += windows.DeliverPending();
        EXPECT_EQ(delivered, expected);
    }
};

// Follows one charge from start to announcement, with the gate holding it in the middle. Fast
// charging makes the reduced image easy to tell from the full one by its size.
TEST_F(BackgroundCharging, ShowsTheFullVolumeUntilTheJobEndsThenAnnouncesOnTheGuiThread) {
    Visualization::SetFastCharging(true);
    QueuedWindowSystem windows;
    windows.SetClientRect(&WindowA, 0, 0, 10, 10);
    windows.SetClientRect(&WindowB, 0, 0, 10, 10);
    ViewWindow viewA, viewB, unregistered;
    VisuUtils::RegisterWindowHandler(&WindowA, &viewA);
    VisuUtils::RegisterWindowHandler(&WindowB, &viewB);
    VisuUtils::RegisterWindowHandler(&WindowC, &unregistered);
    HandleRegistration::Instance().Register(&ViewA, &WindowA);
    HandleRegistration::Instance().Register(&ViewB, &WindowB);
    // A view with a null window gets no message. The count expected below is therefore 1 hand-over
    // + 2 windows (ViewA, ViewB) = 3.
    HandleRegistration::Instance().Register(&ViewWithoutWindow, nullptr);
    // A key registered again keeps its first window.
    HandleRegistration::Instance().Register(&ViewA, &WindowC);

    CVolumeBuffer source({64, 48, 32}, 2, 12, false);
    TestVolumes::Fill(source);
    AsyncVolume3DCharger charger(nullptr);
    LoadedListener listener(&charger);
    charger.Loaded.Connect(&listener, &LoadedListener::OnLoaded);
    GateFilter gate;
    ASSERT_TRUE(charger.Load(&gate, nullptr, &source));
    ASSERT_TRUE(gate.WaitUntilEntered());
    EXPECT_TRUE(charger.IsCharging());
    EXPECT_FALSE(charger.IsCharged());
    // Current, but not the image to render.
    EXPECT_FALSE(charger.IsReady());
    vtkImageData* full = charger.GetImageData();
    ASSERT_NE(full, nullptr);
    // The image shown meanwhile lies directly over the source's samples, so the source has to stay
    // alive and unchanged as long as that image is shown.
    EXPECT_EQ(full->GetScalarPointer(), source.GetData());
    EXPECT_TRUE(listener.threads.empty());

    gate.Open();
    // The hand-over, then one message per registered window.
    Pump(windows, 3);
    // One signal, raised on the thread that delivers the messages and not on the one that ran the
    // filter.
    ASSERT_EQ(listener.threads.size(), 1u);
    EXPECT_EQ(listener.threads[0], std::this_thread::get_id());
    EXPECT_NE(listener.images[0], full);
    int dimensions[3];
    listener.images[0]->GetDimensions(dimensions);
    // The fast factor for a volume this small is 0.25: 64 * 0.25 = 16.
    EXPECT_EQ(dimensions[0], 16);
    EXPECT_TRUE(charger.IsCharged());
    EXPECT_TRUE(charger.IsReady());
    EXPECT_FALSE(charger.IsCharging());
    ASSERT_EQ(viewA.received.size(), 1u);
    EXPECT_EQ(viewA.received[0].message, VisuUtils::MessageVolumeCharged);
    // The message carries the key the view registered with, not its window, so a handler can tell
    // which view is meant.
    EXPECT_EQ(viewA.received[0].wParam, reinterpret_cast<std::uintptr_t>(&ViewA));
    ASSERT_EQ(viewB.received.size(), 1u);
    EXPECT_EQ(viewB.received[0].wParam, reinterpret_cast<std::uintptr_t>(&ViewB));
    // WindowC was offered for ViewA after WindowA had been taken, so nothing may reach it.
    EXPECT_TRUE(unregistered.received.empty());
    EXPECT_EQ(windows.PendingCount(), 0u);
    // The handlers are locals of this test and were registered by address, so they are taken out
    // before they go.
    VisuUtils::UnregisterWindowHandler(&WindowA);
    VisuUtils::UnregisterWindowHandler(&WindowB);
    VisuUtils::UnregisterWindowHandler(&WindowC);
}

// The tables are made on the charge's thread for the ray caster's thread count, over the samples of the
// image handed over; not when the views said they draw through the graphics context.
TEST_F(BackgroundCharging, TheChargeMakesTheRayCastersGradientTablesOfItsImageUnlessSwitchedOff) {
    QueuedWindowSystem windows;
    CVolumeBuffer source({40, 36, 32}, 2, 12, false);
    TestVolumes::Fill(source);
    for (const bool made : {true, false}) {
        // Set before the charge starts, because the charge itself decides whether to make the
        // tables.
        Visualization::SetRayCastGradientsMade(made);
        AsyncVolume3DCharger charger(nullptr);
        ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
        // Hands the result over on this thread, so image and tables can be read next without
        // delivering the queue.
        charger.WaitUntilCharged();
        ASSERT_TRUE(charger.IsReady());
        const auto tables = charger.GetRayCastGradients();
        if (!made) {
            EXPECT_EQ(tables, nullptr);
            continue;
        }
        ASSERT_NE(tables, nullptr);
        // The tables refer to the very samples of the charged image and not to a copy, so the two
        // belong together and have to be replaced together.
        EXPECT_EQ(tables->GetSamples(), charger.GetImageData()->GetScalarPointer());
        EXPECT_EQ(tables->GetDimensions()[0], charger.GetImageData()->GetDimensions()[0]);
        EXPECT_EQ(tables->GetSpacing()[0], charger.GetImageData()->GetSpacing()[0]);
        EXPECT_EQ(tables->GetRayCasterThreads(), vtkMultiThreader::GetGlobalDefaultNumberOfThreads());
        // A new charge drops them with the image.
        CVolumeBuffer other({20, 20, 20}, 2, 12, false);
        TestVolumes::Fill(other);
        ASSERT_TRUE(charger.Load(nullptr, nullptr, &other));
        // Null from the start of the new charge until its hand-over, so tables of the old image
        // are never paired with the new one.
        EXPECT_EQ(charger.GetRayCastGradients(), nullptr);
        // The charge reads other, which is declared after the charger and so destroyed before it.
        // The job has to be over by the end of this block.
        charger.WaitUntilCharged();
    }
    // The fixture's TearDown leaves this switch alone, so the test puts it back on for those that
    // follow.
    Visualization::SetRayCastGradientsMade(true);
    // The loop's chargers no longer exist here; their hand-overs still in the queue must go
    // through without effect.
    windows.DeliverPending();
}

TEST_F(BackgroundCharging, BroadcastWithoutWindowsPostsNothing) {
    QueuedWindowSystem windows;
    // Broadcast answers how many messages it posted. The first call has no view registered, the
    // second has one without a window; both give 0.
    EXPECT_EQ(HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged), 0u);
    HandleRegistration::Instance().Register(&ViewWithoutWindow, nullptr);
    EXPECT_EQ(HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged), 0u);
    EXPECT_EQ(windows.PendingCount(), 0u);
}

// Neither charge may be lost when the second Load follows at once: the listener has to see two
// images, 24 and then 20 voxels wide.
TEST_F(BackgroundCharging, ASecondLoadHandsTheFirstChargeOverBeforeItStarts) {
    QueuedWindowSystem windows;
    CVolumeBuffer first({24, 24, 24}, 2, 12, false), second({20, 20, 20}, 2, 12, false);
    TestVolumes::Fill(first);
    AsyncVolume3DCharger charger(nullptr);
    LoadedListener listener(&charger);
    charger.Loaded.Connect(&listener, &LoadedListener::OnLoaded);
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &first));
    // A weak pointer, so that the test itself does not keep the image alive whose end it checks
    // below.
    const vtkWeakPointer<vtkImageData> firstFull = charger.GetImageData();
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &second));
    // The first charge was handed over inside the second Load, on this thread.
    ASSERT_EQ(listener.images.size(), 1u);
    int dimensions[3];
    listener.images[0]->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 24);
    // Meanwhile the second volume shows at full resolution.
    EXPECT_EQ(charger.GetImageData()->GetScalarPointer(), second.GetData());
    charger.WaitUntilCharged();
    ASSERT_EQ(listener.images.size(), 2u);
    listener.images[1]->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 20);
    // Hand-overs queued for charges already delivered find nothing left to do.
    windows.DeliverPending();
    EXPECT_EQ(listener.images.size(), 2u);
    // The charger keeps no image it replaced: the first full-resolution one, which nobody held, is
    // gone; the charges the listener holds stay readable.
    EXPECT_EQ(firstFull, nullptr);
    // A 24^3 volume is not reduced, so the last voxel of the charged image is the source's last
    // voxel and must hold the same pattern value.
    EXPECT_EQ(listener.images[0]->GetScalarComponentAsDouble(23, 23, 23, 0), TestVolumes::PatternValue(23, 23, 23, false));
}

// A rendering model's filter that fails or throws on the charge's thread.
class FailingFilter : public IVolumeFilter {
public:
    explicit FailingFilter(bool throws) : m_Throws(throws) {}
    int GetStepCount(const CVolumeBuffer&) const override { return 1; }
    bool Apply(CVolumeBuffer&, FilterProgress&) override {
        // The exception's text has to reach GetLastError on the other thread: the test looks for
        // it behind the filter's name, as in "first filter: no memory for the gradients".
        if (m_Throws)
            throw std::runtime_error("no memory for the gradients");
        return false;
    }

private:
    bool m_Throws;
};

// Counts the failures the charger reports and the thread they arrive on.
class FailureListener : public VisuObject {
public:
    void OnFailed() { threads.push_back(std::this_thread::get_id()); }
    std::vector<std::thread::id> threads;
};

// Three ways for the worker to fail, each with its own window system and charger, so that no
// message or error is carried from one case to the next.
TEST_F(BackgroundCharging, AChargeWhoseWorkerFailsIsReportedOnTheGuiThread) {
    CVolumeBuffer small({32, 24, 16}, 2, 12, false);
    TestVolumes::Fill(small);
    TestVolumes::HugeVolume huge;
    FailingFilter fails(false), throws(true);
    // The source is held by reference because the full image is later compared with the address of
    // its samples; a copy would have another address.
    struct Case {
        const char* what;
        CVolumeBuffer& source;
        IVolumeFilter* filter;
        const char* reason;
    };
    const Case cases[] = {
        {"a model filter that fails", small, &fails, "first filter failed"},
        {"a model filter that throws", small, &throws, "first filter: no memory for the gradients"},
        {"a reduced volume without memory", huge.volume, nullptr, "median reduction failed"},
    };
    for (const Case& c : cases) {
        QueuedWindowSystem windows;
        windows.SetClientRect(&WindowA, 0, 0, 10, 10);
        ViewWindow view;
        VisuUtils::RegisterWindowHandler(&WindowA, &view);
        HandleRegistration::Instance().Register(&ViewA, &WindowA);
        AsyncVolume3DCharger charger(nullptr);
        LoadedListener loaded;
        FailureListener failed;
        charger.Loaded.Connect(&loaded, &LoadedListener::OnLoaded);
        charger.Failed.Connect(&failed, &FailureListener::OnFailed);
        // True even though the charge will fail: Load only starts the job, and the outcome comes
        // with the hand-over.
        ASSERT_TRUE(charger.Load(c.filter, nullptr, &c.source)) << c.what;
        // The failure is handed over through the queue like a result.
        ASSERT_TRUE(windows.WaitForPending(1, kPatience)) << c.what;
        EXPECT_EQ(windows.DeliverPending(), 1u);
        ASSERT_EQ(failed.threads.size(), 1u) << c.what;
        EXPECT_EQ(failed.threads[0], std::this_thread::get_id());
        EXPECT_NE(charger.GetLastError().find(c.reason), std::string::npos) << c.what << ": " << charger.GetLastError();
        // Here a failure raises Failed alone. The synchronous charger also raises Loaded for the
        // full volume it falls back to.
        EXPECT_TRUE(loaded.threads.empty()) << c.what;
        EXPECT_FALSE(charger.IsCharged());
        EXPECT_EQ(charger.GetImageData()->GetScalarPointer(), c.source.GetData()) << "the full volume stays";
        // The views, which draw nothing of a volume while it charges, are told to draw the full one.
        EXPECT_TRUE(charger.IsReady()) << c.what;
        // The hand-over posted the window's message while it was being delivered. The first
        // delivery counted 1, so that message is still queued and needs this second one.
        windows.DeliverPending();
        ASSERT_EQ(view.received.size(), 1u) << c.what;
        EXPECT_EQ(view.received[0].message, VisuUtils::MessageVolumeCharged);
        // The view belongs to this round of the loop, so both registrations are removed before it
        // is destroyed.
        HandleRegistration::Instance().Unregister(&ViewA);
        VisuUtils::UnregisterWindowHandler(&WindowA);
    }
}

// The background charge's progress as the test sees it: counts the reports and holds the charge at one
// of them until let go.
class HoldingProgress : public FilterProgress {
public:
    // Reports count from 1. With 0 the charge is never held, because the counter is raised before
    // it is compared, and the object merely counts.
    explicit HoldingProgress(int holdAt) : m_HoldAt(holdAt) {}
    // Never writes the cancel flag, so a charge that stops under this sink was stopped by the
    // charger. While held, the wait has given up the lock, and Reports can still be read from the
    // test's thread.
    void OnProgress(double, bool*) override {
        std::unique_lock<std::mutex> lock(m_Lock);
        if (++m_Reports != m_HoldAt)
            return;
        m_Held = true;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Released; });
    }
    bool WaitUntilHeld() {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, kPatience, [this] { return m_Held; });
    }
    // Needed before anything that waits for a held charge: the worker sits inside OnProgress and
    // cannot see a cancel until this lets it return.
    void Release() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Released = true;
        m_Changed.notify_all();
    }
    int Reports() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Reports;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    const int m_HoldAt;
    int m_Reports = 0;
    bool m_Held = false;
    bool m_Released = false;
};

// A rendering model's filter that counts its runs.
class CountingFilter : public IVolumeFilter {
public:
    int GetStepCount(const CVolumeBuffer&) const override { return 1; }
    bool Apply(CVolumeBuffer&, FilterProgress&) override {
        ++runs;
        return true;
    }
    // Atomic because the charge's thread raises it while the test's thread reads it.
    std::atomic<int> runs{0};
};

// Waits (within a bound) for the charge to be asked to stop from another thread.
bool WaitForCancelRequest(const AsyncVolume3DCharger& charger) {
    // There is no signal to wait on, so the flag is polled each millisecond. The last line asks
    // again, so a request that comes right at the deadline still counts.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!charger.IsCancelRequested() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return charger.IsCancelRequested();
}

// Holding the third report fixes the moment of the cancel, so the number of slices reduced can be
// checked exactly.
TEST_F(BackgroundCharging, ACancelStopsTheMedianReductionAtItsNextSliceAndNothingIsHandedOver) {
    QueuedWindowSystem windows;
    // Halved by the median: 128 slices, each a chunk.
    CVolumeBuffer source({256, 256, 256}, 2, 12, false);
    AsyncVolume3DCharger charger(nullptr);
    LoadedListener loaded;
    FailureListener failed;
    charger.Loaded.Connect(&loaded, &LoadedListener::OnLoaded);
    charger.Failed.Connect(&failed, &FailureListener::OnFailed);
    HoldingProgress hook(3);
    // Set before Load, so that the first slice's report is already counted.
    charger.SetProgress(&hook);
    CountingFilter model;
    ASSERT_TRUE(charger.Load(&model, nullptr, &source));
    ASSERT_TRUE(hook.WaitUntilHeld());
    // Returns at once, while the charge is held inside its third slice's report.
    charger.Cancel();
    // Cancel only leaves a request. The charge goes on running until its worker looks at it, which
    // is why both are true here.
    EXPECT_TRUE(charger.IsCancelRequested());
    EXPECT_TRUE(charger.IsCharging());
    // Has to come before WaitUntilCharged, which would otherwise wait for a worker that this very
    // thread keeps held.
    hook.Release();
    charger.WaitUntilCharged();
    EXPECT_EQ(hook.Reports(), 3) << "no slice is reduced after the one that saw the cancel";
    EXPECT_EQ(model.runs, 0) << "nor the model's filter run";
    windows.DeliverPending();
    EXPECT_TRUE(loaded.threads.empty());
    EXPECT_TRUE(failed.threads.empty()) << "a cancel is no failure";
    EXPECT_TRUE(charger.GetLastError().empty());
    EXPECT_FALSE(charger.IsCharged());
    EXPECT_EQ(charger.GetImageData()->GetScalarPointer(), source.GetData());

    // The next charge runs whole.
    HoldingProgress counter(0);
    charger.SetProgress(&counter);
    ASSERT_TRUE(charger.Load(&model, nullptr, &source));
    charger.WaitUntilCharged();
    // Load starts with the earlier request withdrawn; had it remained, this charge would stop at
    // its first slice.
    EXPECT_FALSE(charger.IsCancelRequested());
    EXPECT_EQ(model.runs, 1);
    EXPECT_EQ(loaded.threads.size(), 1u);
    // One report for each of the 128 slices at least; steps after the reduction may add more.
    EXPECT_GE(counter.Reports(), 128);
}

TEST_F(BackgroundCharging, ANewVolumeCancelsTheRunningChargeOfTheOldOne) {
    QueuedWindowSystem windows;
    CVisuVolume volume;
    auto* charger = dynamic_cast<AsyncVolume3DCharger*>(volume.GetCharger());
    ASSERT_NE(charger, nullptr);
    HoldingProgress hook(3);
    charger->SetProgress(&hook);
    LoadedListener loaded;
    volume.GetEvent().Loaded.Connect(&loaded, &LoadedListener::OnLoaded);
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 256, 256, 256, 2, 12, false));
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    ASSERT_TRUE(volume.Setup(VolumeSetup()));
    ASSERT_TRUE(hook.WaitUntilHeld());
    // The loader starts on the next volume: its first buffer operation cancels the charge and waits for
    // the chunk in progress only.
    std::thread loader([&] { EXPECT_TRUE(volume.AllocateBuffer(buffer, 16, 16, 16, 2, 12, false)); });
    // The order matters: released before the request had arrived, the charge would go on to
    // further slices and the count of 3 below would not hold.
    EXPECT_TRUE(WaitForCancelRequest(*charger));
    hook.Release();
    loader.join();
    EXPECT_EQ(hook.Reports(), 3);
    windows.DeliverPending();
    EXPECT_TRUE(loaded.threads.empty());
    // Reallocating drops the image over the old samples as well, so nothing is shown until the
    // buffer is published and set up again.
    EXPECT_EQ(volume.GetChargedImageData(), nullptr);
}

// Repeated set-ups must not pile up memory. No window system exists here, so WaitUntilCharged
// makes each hand-over on this thread.
TEST_F(BackgroundCharging, TenSetUpsOfAVolumeLeaveOneChargedImage) {
    CVisuVolume volume;
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 40, 30, 20, 2, 12, false));
    TestVolumes::Fill(*buffer);
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    std::vector<vtkWeakPointer<vtkDataArray>> charged;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(volume.Setup(VolumeSetup()));
        volume.GetCharger()->WaitUntilCharged();
        ASSERT_NE(volume.GetChargedImageData()->GetScalarPointer(), buffer->GetData());
        // The sample array is watched and not the image, because the array holds the memory and
        // could outlive its image if something else shared it.
        charged.push_back(volume.GetChargedImageData()->GetPointData()->GetScalars());
    }
    // A weak pointer turns null when its object is destroyed, so the count is the number of sample
    // arrays still in memory; it must be the last one made.
    const auto alive = std::count_if(charged.begin(), charged.end(), [](const auto& a) { return a != nullptr; });
    EXPECT_EQ(alive, 1);
    EXPECT_NE(charged.back(), nullptr);
}

TEST_F(BackgroundCharging, AClearedChargeIsNeverHandedOver) {
    QueuedWindowSystem windows;
    CVolumeBuffer source({32, 32, 32}, 2, 12, false);
    AsyncVolume3DCharger charger(nullptr);
    LoadedListener listener;
    charger.Loaded.Connect(&listener, &LoadedListener::OnLoaded);
    GateFilter gate;
    ASSERT_TRUE(charger.Load(&gate, nullptr, &source));
    ASSERT_TRUE(gate.WaitUntilEntered());
    // Clear waits for the job, here from another thread as the volume loader's would.
    std::thread loader([&] { charger.Clear(); });
    gate.Open();
    loader.join();
    EXPECT_EQ(charger.GetImageData(), nullptr);
    windows.DeliverPending();
    // With nothing left to charge this returns at once and must not raise Loaded late.
    charger.WaitUntilCharged();
    EXPECT_TRUE(listener.threads.empty());
    EXPECT_FALSE(charger.IsCharged());
}

TEST_F(BackgroundCharging, AHandOverQueuedForAChargerThatWentDoesNothing) {
    QueuedWindowSystem windows;
    CVolumeBuffer source({16, 16, 16}, 2, 12, false);
    {
        AsyncVolume3DCharger charger(nullptr);
        ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
        // Makes sure the hand-over is in the queue before the charger is destroyed at the end of
        // this block; otherwise there might be nothing to deliver below.
        ASSERT_TRUE(windows.WaitForPending(1, kPatience));
    }
    // The message still counts as delivered, but it must find out that its charger is gone and not
    // touch it.
    EXPECT_EQ(windows.DeliverPending(), 1u);
}

// No queue can carry the hand-over, so WaitUntilCharged both waits for the job and delivers its
// result on the calling thread.
TEST_F(BackgroundCharging, WithoutAWindowSystemTheChargeWaitsForTheGuiThreadToAsk) {
    CVolumeBuffer source({16, 16, 16}, 2, 12, false);
    AsyncVolume3DCharger charger(nullptr);
    LoadedListener listener;
    charger.Loaded.Connect(&listener, &LoadedListener::OnLoaded);
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
    charger.WaitUntilCharged();
    ASSERT_EQ(listener.threads.size(), 1u);
    EXPECT_EQ(listener.threads[0], std::this_thread::get_id());
    EXPECT_NE(charger.GetImageData()->GetScalarPointer(), source.GetData());
}

TEST_F(BackgroundCharging, TheVolumeForwardsTheChargeAndItsBufferOperationsWaitForIt) {
    QueuedWindowSystem windows;
    CVisuVolume volume;
    ASSERT_NE(dynamic_cast<AsyncVolume3DCharger*>(volume.GetCharger()), nullptr);
    LoadedListener listener;
    volume.GetEvent().Loaded.Connect(&listener, &LoadedListener::OnLoaded);
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 40, 30, 20, 2, 12, false));
    TestVolumes::Fill(*buffer);
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    ASSERT_TRUE(volume.Setup(VolumeSetup()));
    // Still the volume's own samples, even if the worker has already finished: the hand-over needs
    // this thread, which has delivered nothing yet.
    EXPECT_EQ(volume.GetChargedImageData()->GetScalarPointer(), buffer->GetData());
    // The loader reallocates at once on its thread: the charge ends first and is dropped.
    std::thread loader([&] { EXPECT_TRUE(volume.AllocateBuffer(buffer, 8, 8, 8, 2, 12, false)); });
    loader.join();
    windows.DeliverPending();
    EXPECT_EQ(volume.GetChargedImageData(), nullptr);

    ASSERT_TRUE(volume.PublishBuffer(buffer));
    ASSERT_TRUE(volume.Setup(VolumeSetup()));
    // No view is registered in this test, so the hand-over is the single message to expect.
    Pump(windows, 1);
    // One signal for two set-ups: the charge that the reallocation dropped was never announced.
    ASSERT_EQ(listener.threads.size(), 1u);
    EXPECT_EQ(listener.threads[0], std::this_thread::get_id());
    EXPECT_NE(volume.GetChargedImageData()->GetScalarPointer(), buffer->GetData());
}

// Runs a counted job; Finished records what Run saw.
class CountingThreader : public VtkExtensionsAPI::Threader {
public:
    // Waits here and not in the base class: once this destructor is over, the counters are gone
    // and Run and Finished no longer reach this class, while the job might still be using them.
    ~CountingThreader() override { Terminate(); }
    std::atomic<int> runs{0};
    std::atomic<int> finished{0};
    std::atomic<bool> finishedAfterRun{false};
    // Not atomic, so it is changed only while no job runs.
    std::chrono::milliseconds delay{0};

protected:
    bool Run() override {
        std::this_thread::sleep_for(delay);
        ++runs;
        return false;
    }
    void Finished() override {
        // True only if Run has been counted once by now. After a second start runs is 2 and the
        // flag turns false, so the test reads it before starting again.
        finishedAfterRun = runs == 1;
        ++finished;
    }
};

TEST(Threader, RunsItsJobOnceUntilTerminatedAndTerminateWaitsForFinished) {
    CountingThreader threader;
    // Terminating a thread that was never started has to return at once and leave it startable.
    threader.Terminate();
    EXPECT_FALSE(threader.IsStarted());
    threader.delay = 50ms;
    threader.Start();
    // A second Start during the 50 ms delay must not queue another job: runs stays 1.
    threader.Start();
    threader.Terminate();
    EXPECT_EQ(threader.runs, 1);
    EXPECT_EQ(threader.finished, 1);
    EXPECT_TRUE(threader.finishedAfterRun);
    // Terminating twice is harmless, and the thread can be started again afterwards: 1 + 1 = 2
    // runs.
    threader.Terminate();
    threader.Start();
    threader.Terminate();
    EXPECT_EQ(threader.runs, 2);
    // Destroyed while running: the destructor waits.
    auto running = std::make_unique<CountingThreader>();
    running->delay = 20ms;
    running->Start();
    running.reset();
}

} // namespace
