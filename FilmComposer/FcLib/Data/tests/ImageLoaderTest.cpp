// The loading of an image's frames on a loader thread: the order the frames come in, the pictures of
// DICOM, plain and unreadable files, the stop on destruction, and loaders running side by side.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Data/DicomImageLoadHelpers.h"
#include "FcLib/Data/ImageLoader.h"
#include "Image/NxImage.h"
#include "MultiFrameDicom.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

// The size serves both the writing of the test files and the check of their samples, so a change
// here reaches both.
constexpr unsigned Columns = 8;
constexpr unsigned Rows = 6;

// The log records of one test, by level.
class CapturedLog {
public:
    // Each level gets its own outputter and its own vector. The vectors' addresses stay valid
    // while further levels are added, because inserting into a std::map does not move its existing
    // elements.
    CapturedLog() {
        for (const int level : {TraceLog::LevelDebug, TraceLog::LevelInformation, TraceLog::LevelWarning})
            TraceLog::AddOutputter(new FcTest::LevelRecords(&m_Messages[level], level));
    }
    // The destructor body runs before the member map is destroyed, so no outputter is left
    // pointing at a dead vector. The call names no particular outputter, so two captures should
    // not overlap.
    ~CapturedLog() { TraceLog::RemoveOutputters(); }
    // An empty start matches every message, which turns this into the total for the level.
    int Count(int level, const std::string& start) { return FcTest::CountStartingWith(m_Messages[level], start); }

private:
    std::map<int, std::vector<std::string>> m_Messages;
};

class RecordingOwner : public IImageLoaderOwner {
public:
    // Runs on the loader's thread while the test thread may be inside WaitFor, hence the lock
    // around both containers.
    void OnImageLoaded(std::shared_ptr<NxImage> image, int frame) override {
        std::lock_guard<std::mutex> lock(m_Lock);
        order.push_back(frame);
        images[frame] = std::move(image);
        m_Arrived.notify_all();
    }
    // Destroying a loader stops it: a test waits for the frames it wants before it does.
    void WaitFor(size_t frames) {
        std::unique_lock<std::mutex> lock(m_Lock);
        // The predicate is checked before sleeping, so frames that arrived earlier are not missed.
        // The 60 seconds are a limit for a hung loader, not a delay. A timeout records a failure
        // and leaves only this function; the test goes on.
        ASSERT_TRUE(m_Arrived.wait_for(lock, std::chrono::seconds(60), [&] { return order.size() >= frames; }));
    }
    std::vector<int> Order() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return order;
    }
    // Both containers are public and read without the lock, which holds only because the tests
    // read them after the loader's block has closed and its thread can no longer call.
    std::vector<int> order;
    std::map<int, std::shared_ptr<NxImage>> images;

private:
    std::mutex m_Lock;
    std::condition_variable m_Arrived;
};

bool HoldsFrame(const NxImage& image, unsigned frame) {
    return FcTest::HoldsMultiFrameSamples(image, frame, Columns, Rows);
}

// Three channels and 4 x 4 pixels set it apart from the 8 x 6 frames of the test files. Each call
// makes a new object, so a test that compares by pointer must keep the one it passed in.
std::shared_ptr<NxImage> DefaultImage() {
    auto image = std::make_shared<NxImage>();
    image->Create(4, 4, 3, 8);
    return image;
}

class ImageLoading : public ::testing::Test {
protected:
    // The file adapter and the PNG codec are registered once for the suite, before any test reads
    // or writes a file.
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        NxCodecPngRegister();
    }
    // The name comes from the frame count, so two calls with the same count in one test write the
    // same path.
    std::string Dicom(unsigned frames) {
        const std::string path = dir.Path() + "/frames" + std::to_string(frames) + ".dcm";
        EXPECT_TRUE(FcTest::WriteMultiFrameDicom(path, frames, Columns, Rows));
        return path;
    }
    // gtest builds a new fixture for every test, so each one works in its own directory.
    OrvaneTest::ScopedTempDir dir;
};

} // namespace

TEST(ImageLoaderOrder, PriorityFramesComeFirstAndEntriesOutsideTheFramesAreWarnedAndSkipped) {
    // The expected orders are those of swapping slots, not of inserting. For {1, 3}, slot 0 swaps
    // with slot 1, giving 1 0 2 3 4, then slot 1 swaps with slot 3, giving 1 3 2 0 4. A refused
    // entry uses up no front slot: in {7, 2, -1} the 2 still comes first.
    const struct {
        int count;
        std::vector<int> priority;
        std::vector<int> order;
        int warnings;
    } cases[] = {
        {5, {}, {0, 1, 2, 3, 4}, 0},
        {5, {2}, {2, 1, 0, 3, 4}, 0},
        {5, {1, 3}, {1, 3, 2, 0, 4}, 0},
        {5, {7}, {0, 1, 2, 3, 4}, 1},
        {5, {-1}, {0, 1, 2, 3, 4}, 1},
        {5, {7, 2, -1}, {2, 1, 0, 3, 4}, 2},
        {0, {0}, {}, 1},
        // More entries than frames: the front would pass the end, the entries beyond are refused.
        {2, {1, 0, 1}, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        // A new capture for each case starts the warning count at zero again.
        CapturedLog log;
        EXPECT_EQ(ImageLoader::LoadOrder(c.count, c.priority), c.order) << c.count << " frames";
        EXPECT_EQ(log.Count(TraceLog::LevelWarning, ""), c.warnings) << c.count << " frames";
    }
    CapturedLog log;
    ImageLoader::LoadOrder(5, {9});
    // The text is compared letter by letter from its start, spelling included, so rewording the
    // log message breaks this check.
    EXPECT_EQ(log.Count(TraceLog::LevelWarning, "Frame index 9 exeeds frame range, range size 5"), 1);
}

TEST_F(ImageLoading, TheFramesOfADicomFileArriveInPriorityOrderAsEachFrameAloneLoads) {
    const std::string path = Dicom(5);
    for (const std::vector<int>& priority : {std::vector<int>{2}, std::vector<int>{1, 3}}) {
        CapturedLog log;
        RecordingOwner owner;
        const auto fallback = DefaultImage();
        {
            // The inner block destroys the loader before the owner's records are read, and the
            // wait comes first because destruction would cut the loading short.
            ImageLoader loader(path, 5, priority, fallback, &owner);
            owner.WaitFor(5);
        }
        // Ties the order of arrival to LoadOrder, whose own results are checked against literal
        // lists in the test above.
        EXPECT_EQ(owner.order, ImageLoader::LoadOrder(5, priority));
        for (unsigned f = 0; f < 5; ++f) {
            ASSERT_NE(owner.images[int(f)], nullptr);
            EXPECT_TRUE(HoldsFrame(*owner.images[int(f)], f)) << f;
            // Each frame is also loaded by itself into a new image, so a frame decoded in the
            // series run must match one decoded with no other frame before it.
            NxImage alone;
            ASSERT_TRUE(DicomImageLoader::LoadFile(path, alone, f, 0, false, nullptr));
            EXPECT_TRUE(owner.images[int(f)]->IsEqual(alone)) << f;
        }
        // Paths name patients: a success is recorded at debug level only.
        EXPECT_EQ(log.Count(TraceLog::LevelDebug, "Successfully loaded image"), 5);
        EXPECT_EQ(log.Count(TraceLog::LevelInformation, ""), 0);
    }
}

TEST_F(ImageLoading, NoFramesMeansTheOwnerIsNeverCalled) {
    RecordingOwner owner;
    {
        // The file does hold three frames; the count of 0 passed to the loader is what decides.
        ImageLoader loader(Dicom(3), 0, DefaultImage(), &owner);
        // Gives a mistaken call time to happen, since there is no event to wait for when nothing
        // should arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(owner.order.empty());
}

TEST_F(ImageLoading, AMissingFileGivesEveryFrameTheOneSharedDefaultImage) {
    CapturedLog log;
    RecordingOwner owner;
    // Kept in a variable because the frames are compared with it by pointer: all three must be
    // this object and not copies of it.
    const auto fallback = DefaultImage();
    {
        ImageLoader loader(dir.Path() + "/absent.dcm", 3, fallback, &owner);
        owner.WaitFor(3);
    }
    ASSERT_EQ(owner.order, (std::vector<int>{0, 1, 2}));
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(owner.images[f], fallback);
    // Each frame leaves two records: information when reading it as DICOM fails, then a warning
    // when no other way of reading works either.
    EXPECT_EQ(log.Count(TraceLog::LevelInformation, "Failed to load dicom image"), 3);
    EXPECT_EQ(log.Count(TraceLog::LevelWarning, "Failed to load image"), 3);
    // The static LoadImage follows the same rule without a thread or an owner.
    EXPECT_EQ(ImageLoader::LoadImage(dir.Path() + "/absent.dcm", 0, fallback), fallback);
}

TEST_F(ImageLoading, EveryFrameOfAPlainPictureIsTheWholePicture) {
    NxImage picture;
    // The 5 x 3 size differs from the 4 x 4 default image, so falling back to that image could not
    // pass for a successful load.
    ASSERT_TRUE(picture.Create(5, 3, 3, 8));
    picture.Fill(77);
    const std::string path = dir.Path() + "/picture.png";
    ASSERT_TRUE(picture.Save(path, 0));
    CapturedLog log;
    RecordingOwner owner;
    const auto fallback = DefaultImage();
    {
        ImageLoader loader(path, 3, fallback, &owner);
        owner.WaitFor(3);
    }
    ASSERT_EQ(owner.order.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        ASSERT_NE(owner.images[f], fallback);
        EXPECT_TRUE(owner.images[f]->IsEqual(picture)) << f;
    }
    // DICOM is tried first for every frame and its failure is logged as information. The plain
    // read then succeeds, so no warning follows.
    EXPECT_EQ(log.Count(TraceLog::LevelInformation, "Failed to load dicom image"), 3);
    EXPECT_EQ(log.Count(TraceLog::LevelWarning, ""), 0);
}

// The owner holds frame 10 until the destructor has begun: the stop must come after it, and the
// destructor return only once frame 10 is handed over.
TEST_F(ImageLoading, DestroyingTheLoaderDuringAFrameStopsAfterThatFrame) {
    class HoldingOwner : public IImageLoaderOwner {
    public:
        void OnImageLoaded(std::shared_ptr<NxImage>, int frame) override {
            // Written on the loader thread without the lock; the test reads it only after the
            // loader has been destroyed.
            frames.push_back(frame);
            if (frame == 10) {
                std::unique_lock<std::mutex> lock(m_Lock);
                atTen = true;
                m_Changed.notify_all();
                // Waiting on the flag and not on the bare notification means that a Destroying()
                // call made before this point is not lost.
                m_Changed.wait(lock, [this] { return destroying; });
                lock.unlock();
                // The destructor's first step is the stop request; give it time to be made.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // Set as the very last step of the callback, so finding it true after reset()
                // shows that the destructor waited for the callback to finish.
                tenHandedOver = true;
            }
        }
        void WaitForTen() {
            std::unique_lock<std::mutex> lock(m_Lock);
            // One condition variable serves both directions, so each side waits on its own flag
            // and wake-ups meant for the other are ignored.
            m_Changed.wait(lock, [this] { return atTen; });
        }
        void Destroying() {
            std::lock_guard<std::mutex> lock(m_Lock);
            destroying = true;
            m_Changed.notify_all();
        }
        std::vector<int> frames;
        std::atomic<bool> tenHandedOver{false};

    private:
        std::mutex m_Lock;
        std::condition_variable m_Changed;
        bool atTen = false;
        bool destroying = false;
    };
    HoldingOwner owner;
    // Held by a unique_ptr so that the test can choose the moment of destruction and look at the
    // owner afterwards.
    auto loader = std::make_unique<ImageLoader>(Dicom(100), 100, DefaultImage(), &owner);
    owner.WaitForTen();
    // Must come before reset(). The callback sleeps until this flag is set, and the destructor
    // waits for the callback, so in the other order neither would ever go on.
    owner.Destroying();
    loader.reset();
    EXPECT_TRUE(owner.tenHandedOver);
    // Frames 0 to 10 make eleven entries out of the hundred asked for. An entry for 11 would mean
    // that the stop request was overlooked.
    std::vector<int> expected;
    for (int f = 0; f <= 10; ++f)
        expected.push_back(f);
    EXPECT_EQ(owner.frames, expected);
}

TEST_F(ImageLoading, LoadersOfSeveralImagesRunAtOnce) {
    const std::string dicom = Dicom(12);
    NxImage picture;
    ASSERT_TRUE(picture.Create(4, 4, 1, 8));
    const std::string png = dir.Path() + "/grey.png";
    ASSERT_TRUE(picture.Save(png, 0));
    CapturedLog log;
    // The vector gets its full size at once. The loaders keep pointers to its elements, and an
    // owner holds a mutex and so could not be moved by a growing vector.
    std::vector<RecordingOwner> owners(6);
    {
        // The loaders live in an inner block, so all six are stopped before the owners are read.
        // Every owner is waited for first, while all the loaders still exist.
        std::vector<std::unique_ptr<ImageLoader>> loaders;
        // Loaders 2 and 5 read the PNG; 0, 1, 3 and 4 share the one DICOM file, so the same path
        // is also read by several threads at once.
        for (size_t i = 0; i < owners.size(); ++i)
            loaders.push_back(std::make_unique<ImageLoader>(i % 3 == 2 ? png : dicom, 12,
                                                            std::vector<int>{int(i)}, DefaultImage(), &owners[i]));
        for (RecordingOwner& owner : owners)
            owner.WaitFor(12);
    }
    for (size_t i = 0; i < owners.size(); ++i) {
        ASSERT_EQ(owners[i].order.size(), 12u) << i;
        // Loader i has frame i as its only priority entry, which shows that no loader picked up
        // the order of another.
        EXPECT_EQ(owners[i].order.front(), int(i));
        for (unsigned f = 0; f < 12; ++f) {
            if (i % 3 == 2)
                EXPECT_TRUE(owners[i].images[int(f)]->IsEqual(picture));
            else
                EXPECT_TRUE(HoldsFrame(*owners[i].images[int(f)], f)) << i << " " << f;
        }
    }
}

TEST_F(ImageLoading, AFrameOfASeriesHeldInMemoryIsTakenByItsSeriesUid) {
    Orvane::DataModule::PatientDataSet dataSet;
    DicomImageLoader::InstanceRows rows;
    // Reads the file into the data set once; the frames below are then found there by series uid,
    // without a path.
    ASSERT_TRUE(DicomImageLoader::ReadFile(
        dataSet, Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter::ReadAllFrames,
        Dicom(4), 0, true, rows));
    const auto fallback = DefaultImage();
    // Has to equal the series uid in the file that WriteMultiFrameDicom writes, or every lookup
    // would end in the fallback.
    const std::string series = "1.2.826.0.1.3680043.9.7433.36.3";
    const auto frame2 = LoadFrameFromDataSet(&dataSet, series, 2, fallback);
    ASSERT_NE(frame2, fallback);
    EXPECT_TRUE(HoldsFrame(*frame2, 2));
    // Four frames have the indices 0 to 3, so 4 is the first one out of range. This and the next
    // three failures, a negative index, an unknown series and a null data set, all return the
    // fallback object itself.
    EXPECT_EQ(LoadFrameFromDataSet(&dataSet, series, 4, fallback), fallback);
    EXPECT_EQ(LoadFrameFromDataSet(&dataSet, series, -1, fallback), fallback);
    EXPECT_EQ(LoadFrameFromDataSet(&dataSet, "1.2.3", 0, fallback), fallback);
    EXPECT_EQ(LoadFrameFromDataSet(nullptr, series, 0, fallback), fallback);
}
