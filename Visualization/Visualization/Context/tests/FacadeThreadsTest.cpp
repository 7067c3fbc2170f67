// The facade's thread contract: a volume loaded on another thread, and a notifier cleared while a worker
// reports to it. Also run under ThreadSanitizer (scripts/run-tsan-tests.sh).
#include "QueuedWindowSystem.h"
#include "RecordingLogger.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"
#include "Visualization/Volume/VolumeSetup.h"
#include "Volume/CVolumeBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The window reports of the set-up, from any thread.
class LevelNotification : public CVisuInterfaceNotification {
public:
    void OnLut2D(int owner, const double*, const double*, int, std::string) override {
        if (owner == 0)
            ++lutReports;
    }
    std::atomic<int> lutReports{0};
};

// What the application's loading thread does with the facade's volume: reset, allocate, copy every
// slice, publish.
bool LoadOnThisThread(CVisuVolume& volume, int nx, int ny, int nz) {
    CVolumeBuffer* buffer = volume.ResetBuffer();
    if (!volume.AllocateBuffer(buffer, nx, ny, nz, 2, 12, false))
        return false;
    std::vector<std::uint16_t> slice(static_cast<std::size_t>(nx * ny));
    for (int z = 0; z < nz; ++z) {
        for (std::size_t i = 0; i < slice.size(); ++i)
            slice[i] = static_cast<std::uint16_t>((i * 7 + static_cast<std::size_t>(z) * 13) % 4096);
        if (!volume.CopySlice(buffer, z, slice.data(), static_cast<std::int64_t>(slice.size() * 2)))
            return false;
    }
    return volume.PublishBuffer(buffer);
}

VolumeSetup SetupOfLoadedVolume() {
    VolumeSetup setup;
    setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.25;
    const double orientation[6] = {1, 0, 0, 0, 1, 0};
    std::copy(orientation, orientation + 6, setup.orientation);
    // Rescale slope and intercept, then the window.
    setup.rendering.level = 1.0;
    setup.rendering.width = 0.0;
    setup.rendering.presetLevel = 1000.0;
    setup.rendering.presetWidth = 2000.0;
    return setup;
}

// The volume makes no 3D image: its charge is not what these tests are about.
class FacadeThreads : public testing::Test {
protected:
    FacadeThreads() { Visualization::SetVolumeChargingOff(true); }
    ~FacadeThreads() override {
        VisuContext::DestroyInstance();
        Visualization::SetVolumeChargingOff(false);
    }
};

TEST_F(FacadeThreads, AVolumeLoadedOnAnotherThreadReplacesTheManagerOnTheGuiThread) {
    QueuedWindowSystem windows;
    LevelNotification notification;
    Orvane::ServiceToken notifier = Visualization::CoreServices::Notification().Install(&notification);
    VisuContext& facade = VisuContext::Instance();
    const std::weak_ptr<CVisuManager> before = CVisuManager::Instance();

    bool loaded = false;
    std::thread loader([&] { loaded = LoadOnThisThread(facade.GetVolume(), 24, 20, 6); });
    loader.join();
    ASSERT_TRUE(loaded);
    // The change was announced to the GUI thread, not acted on by the loader.
    EXPECT_FALSE(before.expired());
    EXPECT_EQ(CVisuManager::Instance(), before.lock());
    ASSERT_GE(windows.PendingCount(), 1u);

    // The GUI thread's event loop runs the announcement: the manager is replaced here.
    windows.DeliverPending();
    EXPECT_TRUE(before.expired());
    ASSERT_TRUE(CVisuManager::Exists());

    // The set-up after the load reaches the new manager, which reports the window.
    ASSERT_TRUE(facade.GetVolume().Setup(SetupOfLoadedVolume()));
    EXPECT_GE(notification.lutReports.load(), 1);
    VisuContext::DestroyInstance();
    notifier.Release();
}

TEST_F(FacadeThreads, WithoutAWindowSystemTheChangeIsLoggedAndNotActedOnByTheLoader) {
    RecordingLogger logger;
    VisuContext& facade = VisuContext::Instance();
    const std::weak_ptr<CVisuManager> before = CVisuManager::Instance();
    bool loaded = false;
    std::thread loader([&] { loaded = LoadOnThisThread(facade.GetVolume(), 8, 8, 2); });
    loader.join();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(CVisuManager::Instance(), before.lock());
    EXPECT_TRUE(logger.Contains("VolumeEvent::EmitChanging|")) << testing::PrintToString(logger.Entries());
}

TEST_F(FacadeThreads, TheVolumesSignalEmittedOnAForeignThreadFailsItsThreadCheck) {
    if (!VisuObject::AreThreadChecksOn())
        GTEST_SKIP() << "this build does not check threads";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            VolumeEvent& event = VisuContext::Instance().GetVolume().GetEvent();
            std::thread foreign([&event] { event.Changing.Emit(&event); });
            foreign.join();
        },
        "signal emitted");
}

// A notifier whose progress report blocks until the test opens it, and that counts what arrives.
class BlockingNotification : public CVisuInterfaceNotification {
public:
    void OnProgress(double, int) override {
        std::unique_lock<std::mutex> lock(m_Lock);
        ++reports;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Open; });
    }
    bool WaitForReport() {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, 20s, [this] { return reports > 0; });
    }
    void Open() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Open = true;
        m_Changed.notify_all();
    }
    int Reports() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return reports;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int reports = 0;
    bool m_Open = false;
};

TEST(NotifierThreads, AClearedNotifierGetsNoReportOnceClearingHasReturned) {
    auto notification = std::make_unique<BlockingNotification>();
    Visualization::SetNotification(notification.get());
    std::atomic<bool> stop{false};
    std::thread filter([&stop] {
        VisuFilterProgress progress(ProgressType::PROGRESS_FILTER);
        double value = 0.0;
        while (!stop.load())
            progress.OnProgress(value, nullptr);
    });
    ASSERT_TRUE(notification->WaitForReport());

    std::atomic<bool> cleared{false};
    std::thread clearing([&] {
        Visualization::ResetNotification();
        cleared = true;
    });
    std::this_thread::sleep_for(50ms);
    // The report in progress holds the clearing back.
    EXPECT_FALSE(cleared.load());
    notification->Open();
    clearing.join();
    const int reports = notification->Reports();
    // Gone at once: a report reaching it now would be a use after free.
    notification.reset();
    std::this_thread::sleep_for(20ms);
    stop = true;
    filter.join();
    EXPECT_GE(reports, 1);
    EXPECT_EQ(Visualization::GetNotification(), nullptr);
}

} // namespace
