/*
 * Runs the buffer operations on tiny images whose results can be worked out by hand. The tests
 * build their images with Make, reach samples through At and pass Tools() to each operation.
 * Several also check that bad arguments are refused.
 */
#include "ImageToolsTestBuffers.h"

#include "Image/NxBuffer2DTools.h"
#include "Image/NxCopyBuffer.h"

#include <gtest/gtest.h>

using namespace ImageToolsTest;

namespace {

TEST(BufferOperations, BinarizeMarksExactlyOneValueWhenLowEqualsHigh) {
    NxImage s, d;
    Make(s, 4, 1, 1, 8);
    // The destination starts at 9, which is neither the inside nor the outside value, so a sample
    // left unwritten would show.
    Make(d, 4, 1, 1, 8, 9);
    const uint8_t v[] = {6, 7, 8, 7};
    for (int x = 0; x < 4; ++x)
        At<uint8_t>(s, x, 0) = v[x];
    ASSERT_TRUE(BinarizeBuffer(Tools(), &s, &d, 7, 7, 0, 255));
    const uint8_t want[] = {0, 255, 0, 255};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(At<uint8_t>(d, x, 0), want[x]) << x;
    // Both limits belong to the range: raising the upper one to 8 now marks the third sample.
    ASSERT_TRUE(BinarizeBuffer(Tools(), &s, &d, 7, 8, 0, 255));
    EXPECT_EQ(At<uint8_t>(d, 2, 0), 255);
    EXPECT_FALSE(BinarizeBuffer(Tools(), &s, &d, 7, 7, 255, 0)) << "inside below outside";
    EXPECT_FALSE(BinarizeBuffer(Tools(), &s, &d, 8, 7, 0, 255)) << "high below low";
}

TEST(BufferOperations, LogicWithAConstantOutOfRangeFails) {
    NxImage s, d;
    Make(s, 2, 2, 1, 8, 0x0F);
    Make(d, 2, 2, 1, 8, 1);
    // 300 doesn't fit in 8 bits; the destination must keep its old 1s.
    EXPECT_FALSE(XorConstantBuffer(Tools(), &s, &d, 300));
    EXPECT_TRUE(d.IsFilledWith(1));
    ASSERT_TRUE(XorConstantBuffer(Tools(), &s, &d, 0));
    EXPECT_TRUE(d.IsFilledWith(0x0F)) << "0 copies";
    // Every bit flips: 0x0F ^ 0xFF = 0xF0.
    ASSERT_TRUE(XorConstantBuffer(Tools(), &s, &d, 0xFF));
    EXPECT_TRUE(d.IsFilledWith(0xF0));
    ASSERT_TRUE(AndConstantBuffer(Tools(), &s, &d, 0));
    EXPECT_TRUE(d.IsFilledWith(0));
    ASSERT_TRUE(AndConstantBuffer(Tools(), &s, &d, 255));
    EXPECT_TRUE(d.IsFilledWith(0x0F));
}

TEST(BufferOperations, ComposeAtANegativeOffsetDrawsTheLowerRightPart) {
    NxImage background, overlay, target;
    Make(background, 20, 20, 1, 8, 5);
    Make(overlay, 15, 15, 1, 8);
    // Each sample encodes its own place, up to 10 * 14 + 14 = 154, which still fits in 8 bits.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            At<uint8_t>(overlay, x, y) = static_cast<uint8_t>(10 * y + x);
    Make(target, 20, 20, 1, 8);
    const NxPoint at{-10, -10};
    ASSERT_TRUE(ComposeBuffer(Tools(), &background, &overlay, &target, &at));
    // Offset -10 puts overlay sample (10, 10) at the target's origin, giving 110. The 15 x 15
    // overlay therefore ends at target (4, 4), and (5, 5) shows background.
    EXPECT_EQ(At<uint8_t>(target, 0, 0), 10 * 10 + 10);
    EXPECT_EQ(At<uint8_t>(target, 4, 4), 10 * 14 + 14);
    EXPECT_EQ(At<uint8_t>(target, 5, 5), 5) << "background beyond the overlay";

    const NxPoint outside{30, 30};
    // An overlay wholly outside the target isn't an error; the result is plain background.
    ASSERT_TRUE(ComposeBuffer(Tools(), &background, &overlay, &target, &outside));
    EXPECT_TRUE(target.IsFilledWith(5));
}

TEST(BufferOperations, ComposeBlendsThroughAlpha) {
    NxImage background, overlay, target;
    Make(background, 2, 1, 1, 8, 0);
    Make(overlay, 2, 1, 2, 8, 200);
    // The overlay's second channel is its alpha: 0 keeps the background and 255 shows the overlay.
    At<uint8_t>(overlay, 0, 0, 1) = 0;
    At<uint8_t>(overlay, 1, 0, 1) = 255;
    Make(target, 2, 1, 1, 8);
    ASSERT_TRUE(ComposeBuffer(Tools(), &background, &overlay, &target, nullptr));
    EXPECT_EQ(At<uint8_t>(target, 0, 0), 0);
    // The tolerance of 1 leaves room for rounding in the blend.
    EXPECT_NEAR(At<uint8_t>(target, 1, 0), 200, 1);
}

TEST(BufferOperations, ThresholdAndArithmetic) {
    NxImage s, d, e;
    Make(s, 3, 1, 1, 8);
    At<uint8_t>(s, 0, 0) = 3;
    At<uint8_t>(s, 1, 0) = 100;
    At<uint8_t>(s, 2, 0) = 250;
    Make(d, 3, 1, 1, 8);
    // Values are held within 10 to 200: 3 rises to 10, 250 drops to 200 and 100 passes unchanged.
    ASSERT_TRUE(ThresholdBuffer(Tools(), &s, &d, 10, 200, -1, -1));
    EXPECT_EQ(At<uint8_t>(d, 0, 0), 10);
    EXPECT_EQ(At<uint8_t>(d, 1, 0), 100);
    EXPECT_EQ(At<uint8_t>(d, 2, 0), 200);
    ASSERT_TRUE(AbsDiffBuffer(Tools(), &s, &s, &d));
    EXPECT_TRUE(d.IsFilledWith(0));
    Make(e, 3, 1, 1, 8, 4);
    At<uint8_t>(s, 0, 0) = 3;
    ASSERT_TRUE(AverageBuffer(Tools(), &s, &e, &d));
    // (3 + 4) / 2 = 3.5 comes out as 3, so the average rounds down.
    EXPECT_EQ(At<uint8_t>(d, 0, 0), 3);
    ASSERT_TRUE(AverageBuffer(Tools(), &s, &s, &d));
    EXPECT_TRUE(d.IsEqual(s));
    // 250 * 4 = 1000 exceeds 8 bits before the shift by 2 brings it back to 250, so the product
    // must not be cut to 8 bits early.
    ASSERT_TRUE(MultiplyConstantBuffer(Tools(), &s, &d, 4, 2, false));
    EXPECT_TRUE(d.IsEqual(s)) << "factor 4 with shift 2 copies";
}

TEST(BufferOperations, ReciprocalSaturates) {
    NxImage s, d;
    Make(s, 5, 1, 1, 8);
    for (int x = 0; x < 5; ++x)
        At<uint8_t>(s, x, 0) = static_cast<uint8_t>(x);
    Make(d, 5, 1, 1, 8);
    // 900 divided by 1, 2 and 3 gives 900, 450 and 300, all held at 255, and a sample of 0 must
    // give 255 as well. 900 / 4 = 225 is the first quotient that fits.
    ASSERT_TRUE(ReciprocalBuffer(Tools(), &s, &d, 900, 0, true));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(At<uint8_t>(d, x, 0), 255) << x;
    EXPECT_EQ(At<uint8_t>(d, 4, 0), 225);
}

TEST(BufferOperations, ResizeCopiesEqualSizesAndRefusesOtherStorage) {
    NxImage s, same, wide, deep;
    Make(s, 4, 4, 1, 8, 42);
    Make(same, 4, 4, 1, 8);
    Make(wide, 8, 8, 1, 8);
    Make(deep, 8, 8, 1, 16);
    ASSERT_TRUE(ResizeBuffer(Tools(), &s, &same, 1));
    EXPECT_TRUE(same.IsFilledWith(42));
    ASSERT_TRUE(ResizeBuffer(Tools(), &s, &wide, 1));
    // A uniform image stays uniform under interpolation, so the check doesn't depend on the resize
    // method.
    EXPECT_TRUE(wide.IsFilledWith(42));
    // 8-bit samples are not converted to 16 bits by a resize.
    EXPECT_FALSE(ResizeBuffer(Tools(), &s, &deep, 1));
}

TEST(BufferOperations, LinearScaleRoundsAndClamps) {
    NxImage s, d;
    Make(s, 2, 1, 1, 8);
    At<uint8_t>(s, 0, 0) = 10;
    At<uint8_t>(s, 1, 0) = 200;
    Make(d, 2, 1, 1, 8);
    ASSERT_TRUE(LinearBuffer(Tools(), &s, &d, 1.5f, 2.0f));
    // 10 * 1.5 + 2 = 17, while 200 * 1.5 + 2 = 302 is held at 255.
    EXPECT_EQ(At<uint8_t>(d, 0, 0), 17);
    EXPECT_EQ(At<uint8_t>(d, 1, 0), 255);
}

} // namespace
