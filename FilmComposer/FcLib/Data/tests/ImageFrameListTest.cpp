// The frame list of an image container: the fill cursor, the hand-over of decoded pictures and the
// listeners told of it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "FcLib/Data/DataObserver.h"
#include "FcLib/Data/ImageFrameList.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;
using namespace FcTest;

namespace {

// Records each call and whether the frames lock could be taken from inside it: a listener called with
// the lock held would deadlock on any call back into the list.
class RecordingListener : public DataObserver {
public:
    // The listener borrows the list through a raw pointer, so each test declares the list first
    // and it outlives its listeners.
    explicit RecordingListener(ImageFrameList* list) : m_List(list) {}
    void OnDataChanged(int kind, int page, int value) override {
        calls.emplace_back(kind, page, value);
        countSeen = m_List->Count();
    }
    std::vector<std::tuple<int, int, int>> calls;
    // No list can report -1 frames, so this value marks a listener that was never called.
    int countSeen = -1;

private:
    ImageFrameList* m_List;
};

// Makes a one-channel picture. The bit depth decides the stored range a frame takes over: 8 bits
// end at 255, 12 bits at 4095.
std::shared_ptr<NxImage> Picture(int width, int height, unsigned bits = 8) {
    auto image = std::make_shared<NxImage>();
    // A throw is used because the fatal gtest assertions only compile in functions returning void.
    if (!image->Create(width, height, 1, bits))
        throw std::runtime_error("no picture");
    return image;
}

} // namespace

TEST(ImageFrameList, ANewListHoldsNothing) {
    ImageFrameList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.IsEmpty());
    // The same bad index throws from At but gives a null pointer from Get, so callers choose how a
    // missing frame shows itself.
    EXPECT_THROW(list.At(0), std::out_of_range);
    EXPECT_EQ(list.Get(0), nullptr);
}

TEST(ImageFrameList, ARestartedFillOverwritesTheFramesAndKeepsTheRest) {
    ImageFrameList list;
    const auto a = Frame(1, 1, 1, 1), b = Frame(2, 2, 1, 1), c = Frame(3, 3, 1, 1);
    list.Append(a);
    list.Append(b);
    list.Append(c);
    // Only the fill cursor goes back to 0 and the three slots stay. The next two appends overwrite
    // slots 0 and 1, while slot 2 still holds c.
    list.RestartFill();
    const auto d = Frame(4, 4, 1, 1), e = Frame(5, 5, 1, 1);
    list.Append(d);
    list.Append(e);
    // Count follows the cursor, so it is 2 although three slots are filled.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(list.At(0), d);
    EXPECT_EQ(list.At(1), e);
    // At is bounded by the slots held and not by the cursor: index 2 is still reachable and 3 is
    // the first to throw.
    EXPECT_EQ(list.At(2), c);
    EXPECT_THROW(list.At(3), std::out_of_range);
    // Past the cursor the frame is not delivered yet.
    EXPECT_EQ(list.Get(2), nullptr);
    // The cursor moves from 2 to 1, so the next append replaces e in slot 1 instead of landing in
    // slot 2.
    list.StepBack(1);
    EXPECT_EQ(list.Count(), 1);
    list.Append(c);
    EXPECT_EQ(list.At(1), c);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ImageFrameList, AnAppendedFrameTakesItsSizeAndWindowRangeFromItsPicture) {
    ImageFrameList list;
    const auto frame = Frame(7, 5, 1, 1);
    // The window is set before the append, to show that taking the range from the picture leaves
    // an existing centre and width alone.
    frame->GetInfo().SetWindow(100, 50);
    list.Append(frame);
    EXPECT_EQ(frame->GetInfo().m_Columns, 7);
    EXPECT_EQ(frame->GetInfo().m_Rows, 5);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowTool.GetMinStored(), 0);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowTool.GetMaxStored(), 255);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowTool.GetCenter(), 100);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowTool.GetWidth(), 50);
}

TEST(ImageFrameList, AHandedOverPictureStampsItsFrameAndReachesEveryListenerOutsideTheLock) {
    ImageFrameList list;
    const auto frames = std::vector<std::shared_ptr<ImageData>>{Frame(1, 1, 1, 1), Frame(1, 1, 1, 1), Frame(1, 1, 1, 1)};
    for (const auto& frame : frames)
        list.Append(frame);
    // The listeners join after the appends, so their records can hold nothing but the hand-over.
    RecordingListener first(&list), second(&list);
    list.AddListener(&first);
    list.AddListener(&second);
    const int before0 = frames[0]->GetTimeStamp();
    const int before1 = frames[1]->GetTimeStamp();
    // Size and depth both differ from the frame's first picture, so the checks below can only pass
    // if the frame's info was derived again: 9 columns, and 2^12 - 1 = 4095 as the highest stored
    // value.
    const auto picture = Picture(9, 4, 12);
    ASSERT_TRUE(list.SetFrameImage(picture, 1));
    EXPECT_EQ(frames[1]->GetImage(), picture);
    EXPECT_GT(frames[1]->GetTimeStamp(), before1);
    EXPECT_EQ(frames[0]->GetTimeStamp(), before0);
    EXPECT_EQ(frames[1]->GetInfo().m_Columns, 9);
    EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_WindowTool.GetMaxStored(), 4095);
    for (const RecordingListener* listener : {&first, &second}) {
        // One hand-over makes exactly one call, with the frame index 1 carried in the value and
        // the page left at -1.
        EXPECT_EQ(listener->calls, (std::vector<std::tuple<int, int, int>>{{0, -1, 1}}));
        EXPECT_EQ(listener->countSeen, 3);
    }
}

TEST(ImageFrameList, APictureForAFrameNotInTheListIsRefusedWithALogRecord) {
    ImageFrameList list;
    // With one frame held, index 0 is the only valid one; 1 is just past the end and -1 just
    // before the start.
    list.Append(Frame(1, 1, 1, 1));
    RecordingListener listener(&list);
    list.AddListener(&listener);
    std::vector<std::string> warnings;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&warnings, TraceLog::LevelWarning)));
    EXPECT_FALSE(list.SetFrameImage(Picture(2, 2), 1));
    EXPECT_FALSE(list.SetFrameImage(Picture(2, 2), -1));
    // The outputter writes through a pointer to the local vector, so it has to be removed before
    // that vector goes out of scope.
    TraceLog::RemoveOutputters();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(listener.calls.empty());
    // Modify reports a missing frame by its return value and must not run the function at all.
    EXPECT_FALSE(list.Modify(1, [](ImageData&) { ADD_FAILURE() << "ran past the end"; }));
}

TEST(ImageFrameList, AClearedListKeepsItsFramesAndTellsNobody) {
    ImageFrameList list;
    list.Append(Frame(1, 1, 1, 1));
    list.Append(Frame(1, 1, 1, 1));
    RecordingListener listener(&list);
    list.AddListener(&listener);
    // Count drops to 0 because the cursor is reset, but both frames stay in their slots, which is
    // why IsEmpty is still false.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_NE(list.At(1), nullptr);
    // Neither this direct notification nor the hand-over below reaches the listener that was added
    // before Clear. The hand-over itself still succeeds, since frame 1 is held even though it lies
    // past the cursor.
    list.Notify(0, 1);
    EXPECT_TRUE(list.SetFrameImage(Picture(2, 2), 1));
    EXPECT_TRUE(listener.calls.empty());
}

TEST(ImageFrameList, PicturesHandedOverWhileTheGuiThreadReadsAndWindowsTheFrames) {
    ImageFrameList list;
    for (int i = 0; i < 4; ++i)
        list.Append(Frame(2, 2, 1, 1));
    std::thread loader([&list] {
        // 200 rounds over 4 frames give each frame 50 new pictures while the main thread reads and
        // changes the same frames.
        for (int round = 0; round < 200; ++round)
            list.SetFrameImage(Picture(3, 3), round % 4);
    });
    for (int round = 0; round < 200; ++round) {
        const auto frame = list.At(round % 4);
        EXPECT_NE(frame->GetImage(), nullptr);
        // The change goes through the list's Modify and not through the pointer from At, because
        // the loader thread may be replacing this frame's picture at the same moment.
        list.Modify(round % 4, [round](ImageData& data) {
            data.GetInfo().m_WindowTool.SetCenter(round);
            data.Touch();
        });
        EXPECT_EQ(list.Count(), 4);
    }
    // Joining first makes the last hand-overs visible here. Frame 3 then has 3 columns in place of
    // its initial 2.
    loader.join();
    EXPECT_EQ(list.At(3)->GetInfo().m_Columns, 3);
}
