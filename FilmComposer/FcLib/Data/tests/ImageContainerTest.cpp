// The frames of an image container, the order they are shown in, and the change stamps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FcTesting.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;
using namespace FcTest;

// The frame is shared, not copied: GetFrame answers the same pointer that was passed in, so a
// change through either is seen by both.
TEST(ImageContainer, ASingleFrameContainerSharesItsFrame) {
    const auto frame = Frame(10, 8, 0.1, 0.1);
    const ImageContainer container(frame);
    EXPECT_FALSE(container.IsEmpty());
    EXPECT_EQ(container.GetFrameCount(), 1);
    EXPECT_EQ(container.GetSourceFrameCount(), 1);
    EXPECT_EQ(container.GetFrame(0), frame);
    EXPECT_FALSE(container.IsBlankFrame(0));
}

TEST(ImageContainer, TheOrderChoosesWhichFramesAreShown) {
    const auto frames =
        std::vector<std::shared_ptr<ImageData>>{Frame(1, 1, 1, 1), Frame(2, 2, 1, 1), Frame(3, 3, 1, 1)};
    const auto container = Container(frames);
    EXPECT_EQ(container->GetFrameCount(), 3);
    // The order maps shown positions to source frames: position 0 shows frame 2 and position 1
    // shows frame 0. Frame 1 is hidden but still counts in the source.
    container->SetFrameOrder({2, 0});
    EXPECT_EQ(container->GetFrameCount(), 2);
    EXPECT_EQ(container->GetSourceFrameCount(), 3);
    EXPECT_EQ(container->GetFrameNumber(0), 2);
    EXPECT_EQ(container->GetFrame(0), frames[2]);
    EXPECT_EQ(container->GetFrame(1), frames[0]);
    // Position 2 would be a valid source number, but the order has only two positions, and
    // positions are what GetFrame takes.
    EXPECT_THROW(container->GetFrame(2), std::out_of_range);
    EXPECT_THROW(container->GetFrameNumber(-1), std::out_of_range);
    // An empty order means all source frames in their own sequence, not an empty container.
    container->SetFrameOrder({});
    EXPECT_EQ(container->GetFrameCount(), 3);
    EXPECT_EQ(container->GetFrame(1), frames[1]);
}

TEST(ImageContainer, AFrameNumberOutsideTheSourceIsLoggedAndRefused) {
    const auto container = Container({Frame(1, 1, 1, 1), Frame(1, 1, 1, 1)});
    std::vector<std::string> errors;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&errors, TraceLog::LevelError)));
    // GetFrameAt takes a source number and bypasses the order; both ends of the range are checked.
    EXPECT_THROW(container->GetFrameAt(2), std::out_of_range);
    EXPECT_THROW(container->GetFrameAt(-1), std::out_of_range);
    // An order naming a frame the source lacks fails the same way when the frame is asked for.
    container->SetFrameOrder({5});
    EXPECT_THROW(container->GetFrame(0), std::out_of_range);
    TraceLog::RemoveOutputters();
    // One record for each of the three refusals: 2, -1 and the 5 reached through the order.
    EXPECT_EQ(errors, std::vector<std::string>(3, "Frame index is out of bounds"));
}

TEST(ImageContainer, AFrameIsReadByNumberWhateverTheOrderAndNoneOutsideTheSource) {
    const auto frames = std::vector<std::shared_ptr<ImageData>>{Frame(1, 1, 1, 1), Frame(2, 2, 1, 1)};
    const auto container = Container(frames);
    container->SetFrameOrder({1});
    int width = 0;
    // Only frame 1 is shown, yet number 0 still reads source frame 0, the one 1 pixel wide.
    EXPECT_TRUE(container->ReadFrameAt(0, [&](const ImageData& frame) { width = frame.GetImage()->width; }));
    EXPECT_EQ(width, 1);
    // Outside the source, ReadFrameAt returns false without calling the reader, where GetFrameAt
    // throws.
    for (int outside : {-1, 2})
        EXPECT_FALSE(container->ReadFrameAt(outside, [](const ImageData&) { ADD_FAILURE() << "read outside"; }));
}

TEST(ImageContainer, MovingAFrameInItsCellStampsIt) {
    const auto frames = std::vector<std::shared_ptr<ImageData>>{Frame(1, 1, 1, 1), Frame(1, 1, 1, 1)};
    const auto container = Container(frames);
    // With the frames reversed, position 0 below means source frame 1, so the move has to land in
    // frames[1] and leave frames[0] at its origin.
    container->SetFrameOrder({1, 0});
    const int before = container->GetTimeStamp();
    container->SetFrameOrigin(0, 0.25, -0.5);
    EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_ViewOriginX, 0.25);
    EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_ViewOriginY, -0.5);
    EXPECT_DOUBLE_EQ(frames[0]->GetInfo().m_ViewOriginX, 0.0);
    // The stamp must grow strictly; an equal one would hide the move from whoever compares stamps.
    EXPECT_GT(frames[1]->GetTimeStamp(), before);
    // The container answers the latest stamp of its frames.
    EXPECT_EQ(container->GetTimeStamp(), frames[1]->GetTimeStamp());
}
