/*
 * Exercises the gallery's thumbnail loading from the queue of paths up to the reports that reach a
 * handler on the GUI thread. The first tests drive the queue alone, taking entries by hand as a
 * loading thread would; the later ones add files, let the threads load them and pump events until
 * a state or a log entry shows up. The queue is one instance for the whole process, so entries
 * outlive the test that added them, and the queue tests use path prefixes of their own. A file's
 * state and its reports change on different threads, so many waits check both.
 */
#include "FakeGalleryView.h"
#include "GalleryDicomFixtures.h"

#include "App/Gallery/Controller.h"
#include "App/Gallery/FilenamesQueue.h"
#include "App/Gallery/LoaderEvent.h"
#include "App/Gallery/ThreadsManager.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace Gallery::Core;

namespace {

// GetState's result can be ignored: for a path it doesn't know it still writes StateNotQueued, so
// -1 would remain only if nothing had been written.
LoadState StateOf(const std::string& path) {
    LoadState state = -1;
    FilenamesQueue::GetInstance().GetState(path, state);
    return state;
}

TEST(ThumbnailQueue, APathIsQueuedOnceInTheOrderOfItsFirstAddition) {
    FilenamesQueue& queue = FilenamesQueue::GetInstance();
    // Starts with an overlay path and kind 1 so that the later add, with "new.xml" and kind 0, can
    // be seen to replace both.
    queue.Add("/q/a", "a.xml", 1);
    queue.Add("/q/b", 0);
    queue.Add("/q/c", 0);
    // Kept as a count to compare with, not as a fixed 3, because other tests may have left entries
    // in the shared queue.
    const std::size_t count = queue.GetCount();
    QueueEntry taken;
    // TakeNext hands out the first waiting entry and marks it Loading, so this gets a only if no
    // earlier test left a waiting path ahead of it.
    ASSERT_TRUE(queue.TakeNext(taken)); // a: Loading
    queue.SetLoaded("/q/a");
    ASSERT_TRUE(queue.TakeNext(taken)); // b: Loading
    for (const char* again : {"/q/a", "/q/b", "/q/c"}) // Loaded, Loading, Waiting
        queue.Add(again, "other.xml", 3);
    EXPECT_EQ(queue.GetCount(), count);
    EXPECT_EQ(StateOf("/q/a"), StateLoaded);
    EXPECT_EQ(StateOf("/q/b"), StateLoading);
    EXPECT_EQ(StateOf("/q/c"), StateWaiting);

    // Cancelled then added again: reset, given the new overlay path and kind, and waiting in its old place.
    queue.Cancel("/q/a");
    EXPECT_TRUE(queue.IsCancelled("/q/a"));
    queue.Add("/q/a", "new.xml", 0);
    // The order is still a, b, c: a waits again in first place, b is skipped because it is
    // Loading, so c comes next and then nothing is left to take.
    ASSERT_TRUE(queue.TakeNext(taken));
    EXPECT_EQ(taken.thumbnail->GetPath(), "/q/a");
    EXPECT_EQ(taken.thumbnail->GetOverlayPath(), "new.xml");
    EXPECT_EQ(taken.thumbnail->GetKind(), 0);
    ASSERT_TRUE(queue.TakeNext(taken));
    EXPECT_EQ(taken.thumbnail->GetPath(), "/q/c");
    EXPECT_FALSE(queue.TakeNext(taken));

    LoadState state = 0;
    // An unknown path gives false, yet the 0 put in beforehand is overwritten.
    EXPECT_FALSE(queue.GetState("/q/never", state));
    EXPECT_EQ(state, StateNotQueued);
}

TEST(ThumbnailQueue, OnlyALoadedPathIsReloadedAndAFailedOneIsQueuedAgainByAdd) {
    FilenamesQueue& queue = FilenamesQueue::GetInstance();
    queue.Add("/r/a", 1);
    // Neither call has an effect: the first path is still waiting, and the second isn't in the
    // queue, where Reload must not insert it.
    queue.Reload("/r/a", "x.xml");
    queue.Reload("/r/none", "x.xml");
    EXPECT_EQ(StateOf("/r/a"), StateWaiting);
    EXPECT_EQ(StateOf("/r/none"), StateNotQueued);
    QueueEntry taken;
    ASSERT_TRUE(queue.TakeNext(taken));
    // The taken entry shares its thumbnail with the queue. The checks after Reload read this same
    // object, which shows that it is emptied and given the new overlay path in place, with its
    // kind kept.
    taken.thumbnail->AddFrame(std::make_shared<wxImage>(4, 4));
    queue.SetLoaded("/r/a");
    queue.Reload("/r/a", "x.xml");
    EXPECT_EQ(StateOf("/r/a"), StateWaiting);
    EXPECT_EQ(taken.thumbnail->GetFrameCount(), 0);
    EXPECT_EQ(taken.thumbnail->GetOverlayPath(), "x.xml");
    EXPECT_EQ(taken.thumbnail->GetKind(), 1);

    ASSERT_TRUE(queue.TakeNext(taken));
    queue.SetFailed("/r/a");
    EXPECT_EQ(StateOf("/r/a"), StateFailed);
    // This leaves the path waiting when the test ends, so threads started by a later test in the
    // same process may take it.
    queue.Add("/r/a", 1);
    EXPECT_EQ(StateOf("/r/a"), StateWaiting);
}

// Records the reports of the loaders in the order they arrive on the GUI thread.
class RecordingHandler : public LoaderNotificationHandler {
public:
    // Must happen in this destructor: once the base destructor runs, virtual calls no longer reach
    // the overrides below.
    ~RecordingHandler() override { SetBeingDestroyed(); }
    void OnLoadingStarted(std::shared_ptr<Thumbnail> t) override { m_Log.push_back("started " + Name(t)); }
    // The fraction is logged as a truncated percentage: 0.25 becomes "25", and 1/300 becomes "0".
    void OnLoadingProgress(std::shared_ptr<Thumbnail> t, double p) override {
        m_Log.push_back("progress " + Name(t) + " " + std::to_string(static_cast<int>(p * 100)));
    }
    void OnLoadingFinished(std::shared_ptr<Thumbnail> t) override {
        m_Log.push_back("finished " + Name(t));
        ++m_Finished;
    }
    // Gives the part after the last slash; without a slash, npos + 1 wraps to 0 and the whole path
    // is returned.
    static std::string Name(const std::shared_ptr<Thumbnail>& t) {
        const std::string path = t->GetPath();
        return path.substr(path.rfind('/') + 1);
    }
    std::vector<std::string> m_Log;
    int m_Finished = 0;
};

class LoadingThreads : public GalleryTest::GalleryFileTest {
protected:
    // Runs after the test body, when its local handler is already destroyed. Stopping the threads
    // here keeps them from working on into the next test.
    void TearDown() override {
        StopThreads();
        UnregisterHandler();
    }
    std::string Png(const std::string& name) {
        wxImage image(64, 32);
        const std::string path = dir.File(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a string.
        EXPECT_TRUE(image.SaveFile(wxString(path.c_str(), wxConvUTF8), wxBITMAP_TYPE_PNG));
        return path;
    }
};

TEST_F(LoadingThreads, NoHandlerNoThreadAndNeverMoreThanThree) {
    const std::string a = Png("a.png");
    // With no handler registered, adding only queues the path; no thread is started for it.
    AddFiles({a}, {0});
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 0);
    EXPECT_EQ(StateOf(a), StateWaiting);
    RecordingHandler handler;
    RegisterHandler(&handler);
    StartThreads();
    // The second start must not add to the three threads that are already there.
    StartThreads();
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 3);
    // Files that other tests of the process left waiting in the queue may finish too.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return StateOf(a) == StateLoaded && handler.m_Finished >= 1; }));
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 3);
    StopThreads();
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 0);
    // Stopping cancels entries that are already loaded too: a was seen as StateLoaded just above.
    EXPECT_EQ(StateOf(a), StateCancelled);
    // Stopping with no thread returns at once.
    const auto start = std::chrono::steady_clock::now();
    StopThreads();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(LoadingThreads, EachFileReportsStartedProgressAndFinishedInOrder) {
    RecordingHandler handler;
    RegisterHandler(&handler);
    const std::string dicom = File("multi", GalleryTest::XRay3DDump(4, 4, "L", "AXIAL"));
    std::vector<std::string> paths{dicom};
    // One multi-frame file of kind 1 and six pictures of kind 0 make the seven ends waited for
    // below.
    std::vector<FileKind> kinds{1};
    for (int i = 0; i < 6; ++i) {
        paths.push_back(Png("p" + std::to_string(i) + ".png"));
        kinds.push_back(0);
    }
    AddFiles(paths, kinds);
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return handler.m_Finished == 7; }, 20000));
    std::vector<std::string> multi;
    // Several threads write to the log in turn, so lines of different files can interleave. Only
    // the order within one file is fixed, hence the filter.
    for (const std::string& line : handler.m_Log)
        if (line.find("multi") != std::string::npos)
            multi.push_back(line);
    // Four frames give steps of 25, after a first report of 0 that comes before any frame is read.
    const std::vector<std::string> expected{"started multi.dcm",     "progress multi.dcm 0",  "progress multi.dcm 25",
                                            "progress multi.dcm 50", "progress multi.dcm 75", "progress multi.dcm 100",
                                            "finished multi.dcm"};
    EXPECT_EQ(multi, expected);
    // A loading thread marks its file loaded once the load returned, after it posted the file's end.
    OrvaneTest::PumpEventsUntil([&]() {
        return std::all_of(paths.begin(), paths.end(), [](const std::string& path) { return StateOf(path) == StateLoaded; });
    });
    for (const std::string& path : paths)
        EXPECT_EQ(StateOf(path), StateLoaded) << path;
}

// A broken file's load ends, reported finished with its thumbnail marked failed (it had been left
// without an end, its row "Loading Image..." for good); mended and added again, it loads.
TEST_F(LoadingThreads, ABrokenFileIsMarkedFailedAndLoadsOnceFixedAndAddedAgain) {
    RecordingHandler handler;
    RegisterHandler(&handler);
    const std::string path = dir.File("later.png");
    OrvaneTest::WriteFile(path, "not yet a picture");
    AddFiles({path}, {0});
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return StateOf(path) == StateFailed && handler.m_Finished == 1; }));
    // Held across the second add, so that the last checks show this same thumbnail losing its
    // failed mark and gaining a frame.
    const std::shared_ptr<Thumbnail> thumbnail = FilenamesQueue::GetInstance().GetThumbnail(path);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_TRUE(thumbnail->HasFailed());
    // A failed load still reports its end, but no progress beyond 0.
    EXPECT_EQ(handler.m_Log, (std::vector<std::string>{"started later.png", "progress later.png 0", "finished later.png"}));
    wxImage(16, 16).SaveFile(wxString(path.c_str(), wxConvUTF8), wxBITMAP_TYPE_PNG);
    AddFiles({path}, {0});
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return handler.m_Finished == 2; }, 5000));
    // Waited for separately, since the finished report can arrive before the thread has set the
    // state.
    OrvaneTest::PumpEventsUntil([&]() { return StateOf(path) == StateLoaded; });
    EXPECT_EQ(StateOf(path), StateLoaded);
    EXPECT_FALSE(thumbnail->HasFailed());
    EXPECT_EQ(thumbnail->GetFrameCount(), 1);
}

// The gallery's rows of pictures that cannot be loaded (a picture cut to nothing, one gone, one that is
// no picture, a DICOM file cut to nothing, one whose last frame is cut short) say so once their loads
// end, as a picture that cannot be rendered does, beside one that shows. They had read "Loading
// Image..." for good, or shown the frames read before the one cut short.
TEST_F(LoadingThreads, ARowOfAPictureThatCannotBeLoadedSaysItIsInvalid) {
    GalleryTest::FakeView view;
    Gallery::GUI::Controller controller(&view);
    const std::string empty = dir.File("empty.png"), gone = dir.File("gone.png"), text = dir.File("text.png"),
                      emptyDicom = dir.File("empty.dcm");
    OrvaneTest::WriteFile(empty, "");
    OrvaneTest::WriteFile(text, "no picture");
    OrvaneTest::WriteFile(emptyDicom, "");
    // A file of four frames whose last one is cut short: the frames read before it are no whole picture.
    const std::string cut = File("cut", GalleryTest::XRay3DDump(4, 0, "L", "AXIAL"));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 10);
    const std::string shown = Png("shown.png");
    const std::vector<std::string> paths{empty, gone, text, emptyDicom, cut, shown};
    controller.AddFiles(paths, {0, 0, 0, 1, 1, 0});
    // Both conditions are needed: the states show that the loads ended, the refreshes that the
    // view was told of them.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() {
        return view.refreshes >= static_cast<int>(paths.size()) &&
               std::all_of(paths.begin(), paths.end(), [](const std::string& path) {
                   return StateOf(path) == StateLoaded || StateOf(path) == StateFailed;
               });
    }, 20000));
    // Returns the raw RGB bytes, three per pixel, so that two drawings can be compared as strings.
    const auto pixels = [](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    };
    // Draws the expected text through the controller itself, so a row can be compared with it
    // without any stored reference picture.
    const auto message = [&](const char* text) {
        wxBitmap drawn;
        EXPECT_TRUE(controller.DrawMessage(drawn, view.GetBackgroundColour(), text));
        return pixels(drawn);
    };
    ASSERT_EQ(view.GetItemCount(), static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        // Looked up by path, so the test doesn't depend on the order of the rows.
        const int row = controller.FindItem(paths[i]);
        ASSERT_GE(row, 0);
        const std::string drawn = pixels(view.rows[static_cast<std::size_t>(row)].bitmap);
        // Selects the wording: the two DICOM files must read "Invalid Dicom...", the broken
        // pictures "Invalid Image...".
        const bool dicom = paths[i] == emptyDicom || paths[i] == cut;
        EXPECT_NE(drawn, message(dicom ? "Loading Dicom..." : "Loading Image..."));
        if (paths[i] == shown)
            EXPECT_NE(drawn, message("Invalid Image..."));
        else
            EXPECT_EQ(drawn, message(dicom ? "Invalid Dicom..." : "Invalid Image..."));
    }
}

TEST_F(LoadingThreads, CancellingTheFileAThreadLoadsEndsThatThreadAndAnAddBringsThreeBack) {
    RecordingHandler handler;
    RegisterHandler(&handler);
    // Three hundred frames keep the load going long enough to be cancelled midway; the log first
    // shows 1 percent after about three of them (3/300 = 0.01).
    const std::string big = File("big", GalleryTest::XRay3DDump(300, 0, "L", "AXIAL"));
    AddFiles({big}, {1});
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() {
        return std::find(handler.m_Log.begin(), handler.m_Log.end(), "progress big.dcm 1") != handler.m_Log.end();
    }, 20000));
    CancelFile(big);
    // The thread that was loading the file ends itself, leaving two, and no finished report is
    // sent for the cancelled load.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return ThreadsManager::GetInstance().GetThreadCount() == 2; }));
    EXPECT_EQ(StateOf(big), StateCancelled);
    EXPECT_EQ(handler.m_Finished, 0);
    // Adding the file again both requeues it and brings the number of threads back to three.
    AddFiles({big}, {1});
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 3);
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return StateOf(big) == StateLoaded; }, 60000));
}

TEST_F(LoadingThreads, PausedThreadsTakeNoFileUntilResumed) {
    RecordingHandler handler;
    RegisterHandler(&handler);
    // Paused before the file is added; the other way round, a thread could take it first.
    PauseThreads();
    const std::string a = Png("paused.png");
    AddFiles({a}, {0});
    // That nothing happens can only be shown by giving the threads some time to do it.
    OrvaneTest::PumpEvents(300);
    EXPECT_EQ(StateOf(a), StateWaiting);
    ResumeThreads();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return handler.m_Finished == 1; }));
}

TEST_F(LoadingThreads, ADestroyedHandlerGetsNoReport) {
    const std::string a = Png("gone.png");
    {
        // The inner scope destroys the handler before events are pumped again, while reports to it
        // may still be pending.
        RecordingHandler handler;
        RegisterHandler(&handler);
        AddFiles({a}, {0});
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return StateOf(a) == StateLoaded; }));
        UnregisterHandler();
    }
    OrvaneTest::PumpEvents(100); // the reports still pending went with the handler
    // StopThreads wasn't called in this test: letting go of the handler was enough to end the
    // threads.
    EXPECT_EQ(ThreadsManager::GetInstance().GetThreadCount(), 0);
}

TEST(ThumbnailLoaderEvent, ADefaultEventIsEmptyAndAClonedOneSharesItsThumbnail) {
    LoaderEvent empty;
    EXPECT_EQ(empty.GetThumbnail(), nullptr);
    EXPECT_EQ(empty.GetProgress(), 0.0);
    EXPECT_EQ(empty.GetEventType(), wxEVT_NULL);
    auto thumbnail = std::make_shared<Thumbnail>("/e/a", "", 0);
    LoaderEvent event(EVT_LOADER_PROGRESS, thumbnail, 0.5);
    // wxWidgets delivers a clone when an event is posted with wxPostEvent, so a Clone that dropped
    // the fields would deliver an empty report. The clone is a new object owned by the caller.
    std::unique_ptr<wxEvent> clone(event.Clone());
    auto* copy = dynamic_cast<LoaderEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetThumbnail(), thumbnail);
    EXPECT_EQ(copy->GetProgress(), 0.5);
    EXPECT_EQ(copy->GetEventType(), EVT_LOADER_PROGRESS);
}

} // namespace
