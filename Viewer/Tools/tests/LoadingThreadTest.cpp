// The patient dialog's loading core without a window, so that it runs under ThreadSanitizer: the volume
// is filled on the load's thread while nothing else reaches it, and registered or dropped on the GUI
// thread when the load's end comes back there with its number; a cancelled or older load's end finds
// nothing to finish; a thread that cannot start starts nothing. The toolkit's base alone carries the
// posted ends (no display, no GTK threads).
#include "Tools/Patient/LoadingThread.h"

#include "CountedVolume.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "ScopedTempDir.h"
#include "VolumeLoading/DCMReader.h"

#include <gtest/gtest.h>

#include <glib.h>
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The viewer's registry, with every call checked to come from the GUI thread.
class GuiThreadRegistry : public IMedicalObjectRegistry {
public:
    explicit GuiThreadRegistry(std::set<const void*>& alive)
        : m_Registry([&alive] { return std::make_unique<CountedVolume>(alive); }) {}
    VeloMedicalObject* Find(const wxString& name) override {
        Check();
        return m_Registry.Find(name);
    }
    std::unique_ptr<VeloMedicalObject3DInfo> MakeVolume() override {
        Check();
        return m_Registry.MakeVolume();
    }
    bool Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object) override {
        Check();
        return m_Registry.Adopt(name, std::move(object));
    }
    void Remove(const wxString& name) override {
        Check();
        m_Registry.Remove(name);
    }
    VeloMedicalObject3DInfo* Find3D() override {
        Check();
        return m_Registry.Find3D();
    }
    VeloMedicalObject* GetOrCreate(const wxString& name, int kind) override {
        Check();
        return m_Registry.GetOrCreate(name, kind);
    }
    void Clear() override { m_Registry.Clear(); }
    std::atomic<int> otherThreadCalls{0};

private:
    void Check() {
        if (std::this_thread::get_id() != m_Gui)
            ++otherThreadCalls;
    }
    std::thread::id m_Gui = std::this_thread::get_id();
    VeloMedicalObjectRegistry m_Registry;
};

// A reader that reads nothing until it is cancelled, or that fails at once with a status.
class HeldReader : public Velo::IVolumeReader {
public:
    struct Control {
        std::mutex mutex;
        std::condition_variable changed;
        bool started = false;
        bool cancelled = false;
        bool released = false;
    };
    explicit HeldReader(Control& control) : m_Control(control) {}
    bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>&) override {
        std::unique_lock<std::mutex> lock(m_Control.mutex);
        m_Control.started = true;
        m_Control.changed.notify_all();
        m_Control.changed.wait(lock, [this] { return m_Control.cancelled || m_Control.released; });
        // The object is this thread's alone while it reads.
        object->Reset();
        m_Status = m_Control.cancelled ? -2 : 0;
        return !m_Control.cancelled;
    }
    void Cancel() override {
        std::lock_guard<std::mutex> lock(m_Control.mutex);
        m_Control.cancelled = true;
        m_Control.changed.notify_all();
    }
    int GetStatus() const override { return m_Status; }

private:
    Control& m_Control;
    int m_Status = 0;
};

class FailingReader : public Velo::IVolumeReader {
public:
    explicit FailingReader(int status) : m_Status(status) {}
    bool Load(VeloMedicalObject3DCallback*, const std::vector<std::string>&) override { return false; }
    void Cancel() override {}
    int GetStatus() const override { return m_Status; }

private:
    int m_Status;
};

class Loading : public testing::Test {
protected:
    void SetUp() override { m_Token = VeloCore::Services::MedicalObjects().Install(&registry); }
    void TearDown() override {
        registry.Clear();
        m_Token.Release();
        EXPECT_EQ(registry.otherThreadCalls.load(), 0) << "the registry was reached from the load's thread";
    }

    // Runs the posted calls until the condition holds (ten seconds at most).
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            wxAppConsole::GetInstance()->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static void Pump(int milliseconds) {
        PumpUntil([end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)] {
            return std::chrono::steady_clock::now() > end;
        });
    }

    std::vector<std::string> WritePhantom(int columns, int rows, int slices) {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        std::filesystem::create_directories(m_Dir.File("series"));
        return PhantomVolume(columns, rows, slices).WriteCtSeries(m_Dir.File("series/ct"), nullptr);
    }

    std::set<const void*> alive;
    GuiThreadRegistry registry{alive};
    OrvaneTest::ScopedTempDir m_Dir;
    Orvane::ServiceToken m_Token;
};

TEST_F(Loading, AVolumeReadOnItsThreadIsRegisteredUnderItsNameWhenItsEndComesBack) {
    const std::vector<std::string> files = WritePhantom(24, 20, 6);
    ASSERT_FALSE(files.empty());
    registry.GetOrCreate("previous", 1);
    Velo::LoadingThread loading;
    std::vector<int> ended;
    const int number = loading.Start("volume", files, [&ended](int n) { ended.push_back(n); });
    ASSERT_GT(number, 0);
    EXPECT_EQ(registry.Find("previous"), nullptr) << "one volume at a time: the previous one went";
    EXPECT_EQ(registry.Find("volume"), nullptr) << "nobody reaches the volume while it is read";
    ASSERT_TRUE(PumpUntil([&ended] { return !ended.empty(); }));
    EXPECT_EQ(ended, std::vector<int>{number});
    ASSERT_TRUE(loading.IsCurrent(number));
    bool modality = true;
    EXPECT_EQ(loading.Finish(number, modality), 0);
    EXPECT_FALSE(modality);
    const auto* volume = dynamic_cast<VeloMedicalObject3DInfo*>(registry.Find("volume"));
    ASSERT_NE(volume, nullptr);
    double x = 0, y = 0, z = 0;
    volume->GetVoxelSize(x, y, z);
    EXPECT_NEAR(x, PhantomVolume::VoxelSize, 1e-9);
    EXPECT_FALSE(loading.IsCurrent(number)) << "finished once";
    EXPECT_EQ(loading.Finish(number, modality), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_EQ(alive.size(), 1u);
}

TEST_F(Loading, AReadThatFailsDropsItsVolumeWithTheReadersStatus) {
    for (const int status : {-3, -6, -10}) {
        SCOPED_TRACE(status);
        Velo::LoadingThread loading(std::make_unique<FailingReader>(status));
        int ended = 0;
        const int number = loading.Start("volume", {"missing.dcm"}, [&ended](int n) { ended = n; });
        ASSERT_GT(number, 0);
        ASSERT_TRUE(PumpUntil([&ended] { return ended != 0; }));
        bool modality = true;
        EXPECT_EQ(loading.Finish(number, modality), status);
        EXPECT_FALSE(modality);
        EXPECT_EQ(registry.Find3D(), nullptr);
        EXPECT_TRUE(alive.empty()) << "the volume was dropped";
    }
}

// Cancel while the reader reads: the thread is stopped and joined, the volume dropped, and the end
// that the load's thread still posts, coming after a newer load started, finishes nothing of it.
TEST_F(Loading, ACancelledLoadsLateEndChangesNothingAndTheNextLoadRegisters) {
    HeldReader::Control control;
    Velo::LoadingThread loading(std::make_unique<HeldReader>(control));
    std::vector<int> ended;
    const int first = loading.Start("first", {"a.dcm"}, [&ended](int n) { ended.push_back(n); });
    ASSERT_GT(first, 0);
    {
        std::unique_lock<std::mutex> lock(control.mutex);
        ASSERT_TRUE(control.changed.wait_for(lock, std::chrono::seconds(10), [&control] { return control.started; }));
    }
    loading.Cancel();
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_TRUE(alive.empty()) << "the cancelled load's volume was dropped";

    // The next load starts before the first one's end has come back.
    control.cancelled = false;
    control.started = false;
    control.released = true;
    const int second = loading.Start("second", {"b.dcm"}, [&ended](int n) { ended.push_back(n); });
    ASSERT_GT(second, first);
    ASSERT_TRUE(PumpUntil([&ended, second] { return std::find(ended.begin(), ended.end(), second) != ended.end(); }));
    bool modality = false;
    EXPECT_EQ(loading.Finish(first, modality), VeloCore::DCMReader::StatusNoVolume) << "the late end";
    EXPECT_EQ(registry.Find("first"), nullptr);
    EXPECT_TRUE(loading.IsCurrent(second));
    EXPECT_EQ(loading.Finish(second, modality), 0);
    EXPECT_NE(registry.Find("second"), nullptr);
}

TEST_F(Loading, AThreadThatCannotStartStartsNothing) {
    int starts = 0;
    Velo::LoadingThread loading(std::make_unique<FailingReader>(0), [&starts](std::function<void()>) -> std::thread {
        ++starts;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    bool called = false;
    EXPECT_EQ(loading.Start("volume", {"a.dcm"}, [&called](int) { called = true; }), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(loading.IsRunning());
    Pump(50);
    EXPECT_FALSE(called);
    EXPECT_TRUE(alive.empty());
    EXPECT_EQ(registry.Find("volume"), nullptr);
}

// A short read whose end was posted before the window shown for it was first drawn: that paint, which
// switches the prompt end on, has the end delivered ahead of the repaints still pending (the parent
// frame's), not at the toolkit's idle pass after all of them.
TEST_F(Loading, AnEndPostedBeforeThePromptEndIsOnComesAheadOfPendingRepaintsOnceItIs) {
    std::mutex mutex;
    std::condition_variable changed;
    bool posted = false;
    // The load's thread, which ends once its read's end is posted.
    Velo::LoadingThread loading(std::make_unique<FailingReader>(-3), [&](std::function<void()> work) {
        return std::thread([&, work = std::move(work)] {
            work();
            std::lock_guard<std::mutex> lock(mutex);
            posted = true;
            changed.notify_all();
        });
    });
    std::vector<std::string> order;
    const int number = loading.Start("volume", {"a.dcm"}, [&order](int) { order.push_back("end"); });
    ASSERT_GT(number, 0);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&posted] { return posted; }));
    }
    // A repaint pending at the priority GTK redraws at, then the window's first paint.
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE + 20,
        [](gpointer data) {
            static_cast<std::vector<std::string>*>(data)->push_back("repaint");
            return G_SOURCE_REMOVE;
        },
        &order, nullptr);
    loading.SetPromptEnd(true);
    // The loop's turns; once nothing is left to do, the toolkit's idle pass delivers its queue.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (order.size() < 2 && std::chrono::steady_clock::now() < deadline)
        if (!g_main_context_iteration(nullptr, FALSE))
            wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"end", "repaint"}));
    bool modality = true;
    EXPECT_EQ(loading.Finish(number, modality), -3);
}

// Going while its load still reads: the load is stopped and joined; nothing is called afterwards.
TEST_F(Loading, TheLoadStillReadingStopsWhenTheCoreGoes) {
    HeldReader::Control control;
    bool called = false;
    {
        Velo::LoadingThread loading(std::make_unique<HeldReader>(control));
        ASSERT_GT(loading.Start("volume", {"a.dcm"}, [&called](int) { called = true; }), 0);
        std::unique_lock<std::mutex> lock(control.mutex);
        ASSERT_TRUE(control.changed.wait_for(lock, std::chrono::seconds(10), [&control] { return control.started; }));
    }
    EXPECT_TRUE(control.cancelled);
    Pump(50);
    EXPECT_FALSE(called);
    EXPECT_TRUE(alive.empty());
}

} // namespace

// The toolkit's base alone: its pending calls carry the loads' ends to this thread.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return 1;
    return RUN_ALL_TESTS();
}
