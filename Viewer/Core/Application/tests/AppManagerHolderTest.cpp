// The holder through which the core reaches the program's windows: it forwards to the attached manager
// and, without one, does nothing and answers 0 or empty texts.
#include "Core/Application/AppManager.h"

#include "FileUtils/LoggerBase.h"
#include "Image/NxImageSettings.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using VeloCore::AppManager;

namespace {

// Keeps what the holder logs in two parallel vectors: verbosities[i] belongs to entries[i].
// Enable, Disable and SetThreshold do nothing, so it answers enabled with threshold 0 throughout a
// test.
class RecordingLogger : public Foundations::TraceLog::LoggerBase {
public:
    using LoggerBase::Write;
    bool IsEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t verbosity) override {
        entries.push_back(entry);
        verbosities.push_back(verbosity);
    }
    void SetThreshold(int32_t, int32_t) override {}
    int32_t GetThreshold(int32_t) override { return 0; }

    std::vector<Foundations::TraceLog::LogEntry> entries;
    std::vector<int32_t> verbosities;
};

// Its fixed answers differ from those of a holder without a manager (1 against 0, "Product"
// against "", wxID_YES against wxID_CANCEL), so a test can tell a forwarded call from an
// unattached one.
class FakeManager : public VeloCore::IAppManager {
public:
    void ShowSlicingDialog(VeloParameters&, VeloParameter&) override {}
    // Only the number of tabs is kept, which is enough to show that the presets arrived.
    void SetSlicingPresets(const VeloCore::SlicingTool::Presets& presets) override {
        presetCount = presets.GetTabs().size();
    }
    void ShowColourSetManager(VeloParameters&, VeloParam3DAdjustment&) override {}
    void ShowWindowingPresetManager(VeloParameters&, VeloParamImageAdjustment&) override {}
    void ShowScoutDialog(VeloParameters&, VeloParamScoutTool&) override {}
    void ShowScalpelDialog(VeloParameters&) override {}
    int GetBrandingKind() override { return 1; }
    wxString GetProductName() override { return "Product"; }
    // The first three numbers differ from one another, so arguments forwarded in the wrong order
    // would show.
    void GetVersion(int& a, int& b, int& c, int& d) override {
        a = 3;
        b = 5;
        c = 7;
        d = 0;
    }
    wxString GetVersionString(int components) override { return components >= 4 ? "3.5.7.0" : "3.5.7"; }
    void GetReleaseDate(int& y, int& m, int& d) override {
        y = 2014;
        m = 12;
        d = 22;
    }
    wxString GetCompanyShortName() override { return "Short"; }
    wxString GetCompanyName() override { return "Company"; }
    wxString GetApplicationName() override { return "Name"; }
    wxString GetApplicationKey() override { return "Key"; }
    wxString GetApplicationTitle() override { return "Title"; }
    Foundations::TraceLog::ILogger& GetLogger() override { return logger; }
    int ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) override {
        boxes.push_back({text, caption, style, overTopWindow});
        return wxID_YES;
    }
    void SetCreationMode(bool on, const wxString& statusText) override { modes.emplace_back(on, statusText); }
    void CloseTopWindow() override { ++closeRequests; }
    bool IsTopWindowRightToLeft() override { return rightToLeft; }

    struct Box {
        wxString text;
        wxString caption;
        long style;
        bool overTopWindow;
    };
    RecordingLogger logger;
    std::size_t presetCount = 0;
    std::vector<Box> boxes;
    std::vector<std::pair<bool, wxString>> modes;
    int closeRequests = 0;
    bool rightToLeft = false;
};

// The holder is process-wide, while an attached FakeManager is a local of the test body and
// already gone when TearDown runs. Deleting the holder here keeps the next test from reaching a
// dead manager.
class Holder : public testing::Test {
protected:
    void TearDown() override { AppManager::DeleteInstance(); }
};

} // namespace

// One holder goes through three states: no manager, a manager attached, and the manager detached
// again.
TEST_F(Holder, AnswersNothingWithoutAManagerAndForwardsOnceOneIsAttached) {
    AppManager& holder = AppManager::GetInstance();
    // Starting at -1 proves that the holder writes zeros itself instead of leaving the arguments
    // alone.
    int a = -1, b = -1, c = -1, d = -1;
    holder.GetVersion(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(holder.GetProductName(), "");
    EXPECT_EQ(holder.GetBrandingKind(), 0);
    EXPECT_EQ(holder.GetVersionString(4), "");
    // The logger is still empty near the end of the test, which shows that this entry is dropped
    // and not kept for a manager that comes later.
    holder.Log(1, "nobody hears %s", "this");
    EXPECT_EQ(holder.ShowMessageBox("text", "caption", wxOK, false), wxID_CANCEL)
        << "a box nobody can show is not taken for an answer";
    // Neither call is replayed on attaching: the manager later counts exactly two mode changes and
    // one close request.
    holder.SetCreationMode(true, "nobody");
    holder.CloseTopWindow();
    EXPECT_FALSE(holder.IsTopWindowRightToLeft());

    FakeManager manager;
    holder.SetAppManager(&manager);
    holder.GetVersion(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({3, 5, 7, 0}));
    holder.GetReleaseDate(a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({2014, 12, 22}));
    EXPECT_EQ(holder.GetProductName(), "Product");
    EXPECT_EQ(holder.GetVersionString(4), "3.5.7.0");
    EXPECT_EQ(holder.GetCompanyShortName(), "Short");
    EXPECT_EQ(holder.GetApplicationKey(), "Key");
    EXPECT_EQ(holder.GetApplicationTitle(), "Title");
    EXPECT_EQ(holder.GetBrandingKind(), 1);
    // The tabs 0, 1 and 3 leave a gap at 2. The expected count of 3 shows that the gap is not
    // filled; a size taken from the highest index would be 4.
    VeloCore::SlicingTool::Presets presets;
    for (int tab : {0, 1, 3})
        presets.SetTab(tab, {});
    holder.SetSlicingPresets(presets);
    EXPECT_EQ(manager.presetCount, 3u);
    EXPECT_EQ(holder.ShowMessageBox("text", "caption", wxOK | wxICON_EXCLAMATION, true), wxID_YES);
    ASSERT_EQ(manager.boxes.size(), 1u);
    EXPECT_EQ(manager.boxes[0].text, "text");
    EXPECT_EQ(manager.boxes[0].caption, "caption");
    EXPECT_EQ(manager.boxes[0].style, wxOK | wxICON_EXCLAMATION);
    EXPECT_TRUE(manager.boxes[0].overTopWindow);
    // The creation mode's off state always shows "Ready", whatever text the caller had.
    holder.SetCreationMode(true, "Creating");
    holder.SetCreationMode(false, "Creating");
    EXPECT_EQ(manager.modes, (std::vector<std::pair<bool, wxString>>{{true, "Creating"}, {false, "Ready"}}));
    holder.CloseTopWindow();
    EXPECT_EQ(manager.closeRequests, 1);
    manager.rightToLeft = true;
    EXPECT_TRUE(holder.IsTopWindowRightToLeft());
    EXPECT_TRUE(manager.logger.entries.empty()) << "nothing was logged before the manager came";

    // Detaching brings back the empty answers, and it happens while the manager, a local of this
    // body, still exists.
    holder.SetAppManager(nullptr);
    EXPECT_EQ(holder.GetProductName(), "");
}

// Covers the formatting of a log line, the fixed source and empty context of its entry, and the
// cut of an overlong message.
TEST_F(Holder, LogsOneCoreEntryCutToTheBuffer) {
    FakeManager manager;
    AppManager::GetInstance().SetAppManager(&manager);
    AppManager::GetInstance().Log(2, "Mouse mode switch from %s to %d", "zoom", 16);
    // Of the 5000 characters 2047 are expected to arrive, as many as 2048 bytes hold beside a
    // terminating null.
    const std::string longText(5000, 'x');
    AppManager::GetInstance().Log(3, "%s", longText.c_str());
    ASSERT_EQ(manager.logger.entries.size(), 2u);
    const auto& first = manager.logger.entries[0];
    EXPECT_EQ(first.GetSource(), "COREAPPLICATION");
    EXPECT_EQ(first.GetContext(), "");
    EXPECT_EQ(first.GetMessage(), "Mouse mode switch from zoom to 16");
    // The severity is the first argument of Log. The caller passes no verbosity, so the 5 is
    // chosen on the holder's side.
    EXPECT_EQ(first.GetSeverity(), 2);
    EXPECT_EQ(manager.logger.verbosities[0], 5);
    EXPECT_EQ(manager.logger.entries[1].GetMessage(), std::string(2047, 'x'));
}

// The compression is set to a value other than 0 before the holder is remade, so the final 0 can
// only come from its construction. A holder left from earlier would not be constructed again,
// hence the DeleteInstance in between.
TEST_F(Holder, ItsMakingWritesTheApplicationsTiffFilesUncompressed) {
    NxSetTiffCompression(2);
    AppManager::DeleteInstance();
    AppManager::GetInstance();
    EXPECT_EQ(NxGetTiffCompression(), 0);
}

// The browser's scan reads the volumes' analyses on the worker pool, each read asking the holder for
// the application's version: the first asks of several threads at once make one holder that all use.
TEST_F(Holder, ThreadsAskingForItFirstAtOnceShareOneHolder) {
    constexpr int Threads = 16;
    // The race exists only while no holder is there, so every round deletes it first; many rounds
    // give an unlucky interleaving more chances to occur.
    for (int round = 0; round < 50; ++round) {
        AppManager::DeleteInstance();
        // A start gate: each thread counts it down and spins until it reaches 0, so the 16 threads
        // call GetInstance as nearly together as possible.
        std::atomic<int> waiting{Threads};
        // Sized before the threads start. Each thread writes only its own element, so no lock is
        // needed, and the elements are read after the joins.
        std::vector<const AppManager*> seen(Threads, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < Threads; ++i)
            threads.emplace_back([&, i] {
                for (--waiting; waiting.load() > 0;) {
                }
                AppManager& holder = AppManager::GetInstance();
                // A holder made twice was freed under one of its users.
                EXPECT_EQ(holder.GetVersionString(4), "");
                seen[static_cast<std::size_t>(i)] = &holder;
            });
        // The threads use the gate and the vector by reference, so they must end before the round
        // does.
        for (std::thread& thread : threads)
            thread.join();
        for (const AppManager* holder : seen)
            ASSERT_EQ(holder, &AppManager::GetInstance()) << "round " << round;
    }
}
