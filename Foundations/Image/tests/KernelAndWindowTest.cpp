/*
 * Tests convolution kernels and the window tool that maps a sample range onto display values.
 * Kernels are built, multiplied, stored as text and then run over constant images, which a
 * normalised kernel must leave unchanged. The window tool must pass Init first; after that its
 * centre and width can be set either in sample units or as slider-like positions from 0 to 1, and
 * each form must give back the other.
 */
#include "ImageToolsTestBuffers.h"

#include "Image/NxConvolutionKernel.h"
#include "Image/NxWindowWidthLevelTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ImageToolsTest;

namespace {

TEST(Kernel, GaussianOfSigmaOneIsSevenWideAndSumsToFullScale) {
    NxConvolutionKernel k;
    // A sigma argument of 100 means 1.0, giving three coefficients on either side of the anchor.
    // Rounding the coefficients can move their sum a little off 65535, so the divisor follows the
    // actual sum and constant areas keep their value. At 10, a sigma of 0.1, only the identity is
    // left.
    ASSERT_TRUE(k.CreateGaussian(100, 100));
    EXPECT_EQ(k.GetWidth(), 7);
    EXPECT_EQ(k.GetHeight(), 1);
    EXPECT_EQ(k.GetAnchorX(), 3);
    EXPECT_NEAR(double(k.GetSum()), 65535.0, 4.0);
    EXPECT_EQ(k.GetSum(), k.GetDivisor());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(k.GetCoefficients()[i], k.GetCoefficients()[6 - i]);
    NxConvolutionKernel tiny;
    ASSERT_TRUE(tiny.CreateGaussian(10, 100));
    EXPECT_TRUE(tiny.IsIdentity());
}

TEST(Kernel, SeparablePairMultipliesIntoTheBinomialKernel) {
    NxConvolutionKernel column, row, product;
    ASSERT_TRUE(column.Create(1, 3));
    ASSERT_TRUE(row.Create(3, 1));
    const int32_t w[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        column.GetCoefficients()[i] = w[i];
        row.GetCoefficients()[i] = w[i];
    }
    // Each product entry is a column weight times a row weight, so the middle is 2 * 2 = 4. The
    // divisor is the sum of the entries, 4 * 4 = 16.
    ASSERT_TRUE(NxConvolutionKernel::Multiply(column, row, product));
    EXPECT_EQ(product.GetDivisor(), 16);
    EXPECT_EQ(product.GetAnchorX(), 1);
    EXPECT_EQ(product.GetAnchorY(), 1);
    const int32_t want[] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(product.GetCoefficients()[i], want[i]) << i;
    NxConvolutionKernel box;
    ASSERT_TRUE(box.Create(3, 3));
    EXPECT_EQ(box.GetDivisor(), 9);
    EXPECT_TRUE(box.IsCentered());
    EXPECT_FALSE(box.IsIdentity());
    // A refused size also discards the kernel that was there before.
    EXPECT_FALSE(box.Create(0, 3));
    EXPECT_FALSE(box.IsValid());
}

TEST(Kernel, LoadingNegatesOnANegativeDivisorAndRefusesBadFiles) {
    OrvaneTest::ScopedTempDir dir;
    // The file holds size, anchor, coefficients and divisor in that order, with lines starting
    // with # skipped. The sign of the divisor moves into the coefficients: 2 / -4 becomes -2 / 4.
    OrvaneTest::WriteFile(dir.File("neg.txt"), "# size\n3 1\n# anchor\n1 0\n1 2 1\n# divisor\n-4\n");
    NxConvolutionKernel k;
    ASSERT_TRUE(k.Load(dir.File("neg.txt")));
    EXPECT_EQ(k.GetDivisor(), 4);
    EXPECT_EQ(k.GetCoefficients()[1], -2);
    OrvaneTest::WriteFile(dir.File("zero.txt"), "3 1\n1 0\n1 2 1\n0\n");
    EXPECT_FALSE(k.Load(dir.File("zero.txt")));
    EXPECT_FALSE(k.IsValid());
    // Anchors count from 0, so a width of 3 allows 0 to 2.
    OrvaneTest::WriteFile(dir.File("anchor.txt"), "3 1\n3 0\n1 2 1\n4\n");
    EXPECT_FALSE(k.Load(dir.File("anchor.txt")));

    NxConvolutionKernel g, back;
    ASSERT_TRUE(g.CreateGaussian(150, 100));
    ASSERT_TRUE(g.Save(dir.File("g.txt")));
    ASSERT_TRUE(back.Load(dir.File("g.txt")));
    EXPECT_TRUE(back.IsEqual(g));
}

TEST(Kernel, ConvolutionNeverRunsInPlace) {
    NxImage s, t, scratch;
    Make(s, 8, 8, 1, 8, 50);
    Make(t, 8, 8, 1, 8);
    Make(scratch, 8, 8, 1, 8);
    NxConvolutionKernel k;
    ASSERT_TRUE(k.Create(3, 3));
    EXPECT_FALSE(ConvolveBuffer(Tools(), &s, &s, &k));
    ASSERT_TRUE(ConvolveBuffer(Tools(), &s, &t, nullptr));
    EXPECT_TRUE(t.IsFilledWith(50)) << "no kernel copies";
    NxConvolutionKernel pair[2];
    ASSERT_TRUE(pair[0].CreateGaussian(100, 100));
    ASSERT_TRUE(NxConvolutionKernel::Transpose(pair[0], pair[1]));
    // Two passes need somewhere to keep the result of the first, so a null scratch image is
    // refused. Rounding in each pass is why the result is compared with a tolerance of 1.
    EXPECT_FALSE(ConvolveBufferRepeated(Tools(), &s, &t, nullptr, pair, 2));
    ASSERT_TRUE(ConvolveBufferRepeated(Tools(), &s, &t, &scratch, pair, 2));
    EXPECT_TRUE(t.IsFilledWith(50, 1));
    ASSERT_TRUE(ConvolveBufferRepeated(Tools(), &s, &s, &scratch, &k, 1)) << "through the scratch";
    EXPECT_TRUE(s.IsFilledWith(50));
}

TEST(WindowTool, InitCoversTheWholeRange) {
    NxWindowWidthLevelTool tool;
    // A first argument of 0 is refused, and so is a range whose end lies below its start.
    EXPECT_FALSE(tool.Init(0, 0, 0, 4095));
    EXPECT_FALSE(tool.IsValid());
    EXPECT_FALSE(tool.Init(1, 0, 10, 0));
    ASSERT_TRUE(tool.Init(1, 0, 0, 4095));
    // The range counts both ends: 4095 - 0 + 1 = 4096. Its centre is therefore the half value
    // 2047.5.
    EXPECT_DOUBLE_EQ(tool.GetRange(), 4096);
    EXPECT_DOUBLE_EQ(tool.GetCenter(), 2047.5);
    EXPECT_DOUBLE_EQ(tool.GetWidth(), 4096);
    EXPECT_DOUBLE_EQ(tool.GetWidthPosition(), 0.5);
    EXPECT_DOUBLE_EQ(tool.GetLowFraction(), 0);
    EXPECT_DOUBLE_EQ(tool.GetHighFraction(), 1);
}

TEST(WindowTool, PositionsAndCentresMapBothWays) {
    NxWindowWidthLevelTool tool;
    ASSERT_TRUE(tool.Init(1, 0, 0, 4095));
    // Positions fall as centres rise, and not evenly: the first 10000 units, from -3500 to 6500,
    // take 0.9 of the scale, and the remaining 26267 share 0.1.
    const double centres[] = {-3500, 6500, 32767};
    const double positions[] = {1.0, 0.1, 0.0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tool.SetCenter(centres[i]));
        EXPECT_NEAR(tool.GetCenterPosition(), positions[i], 1e-9) << centres[i];
        ASSERT_TRUE(tool.SetCenterPosition(positions[i]));
        EXPECT_NEAR(tool.GetCenter(), centres[i], 1e-6) << positions[i];
    }
    ASSERT_TRUE(tool.SetWidthPosition(1));
    EXPECT_DOUBLE_EQ(tool.GetWidth(), 1);
    // Halving the position from 0.5 doubles the width to 8192. The range then fills the middle
    // half of the window, from 0.25 to 0.75, although the loop above left the centre at 32767.
    ASSERT_TRUE(tool.SetWidthPosition(0.25));
    EXPECT_DOUBLE_EQ(tool.GetWidth(), 8192);
    EXPECT_DOUBLE_EQ(tool.GetLowFraction(), 0.25);
    EXPECT_DOUBLE_EQ(tool.GetHighFraction(), 0.75);
    ASSERT_TRUE(tool.SetWidth(8192));
    EXPECT_DOUBLE_EQ(tool.GetWidthPosition(), 0.25);
    ASSERT_TRUE(tool.SetCenterPosition(0.5));
    // An oversized move stops at the end of the scale.
    ASSERT_TRUE(tool.MoveCenterPosition(10000));
    EXPECT_DOUBLE_EQ(tool.GetCenterPosition(), 0.0);
    ASSERT_TRUE(tool.SetCenter(100));
    // The bounds are inclusive: eleven values around 100 reach (11 - 1) / 2 = 5 to each side.
    ASSERT_TRUE(tool.SetWidth(11));
    EXPECT_DOUBLE_EQ(tool.GetLowerBound(), 95);
    EXPECT_DOUBLE_EQ(tool.GetUpperBound(), 105);
}

TEST(WindowTool, AppliesTheWindowOntoEightBits) {
    NxWindowWidthLevelTool tool;
    ASSERT_TRUE(tool.Init(1, 0, 0, 4095));
    NxImage source, destination, small;
    Make(source, 3, 1, 1, 12);
    At<uint16_t>(source, 1, 0) = 2048;
    At<uint16_t>(source, 2, 0) = 4095;
    Make(destination, 3, 1, 1, 8);
    Make(small, 2, 1, 1, 8);
    EXPECT_FALSE(tool.Apply(&source, &small, 0));
    ASSERT_TRUE(tool.Apply(&source, &destination, 0));
    EXPECT_EQ(At<uint8_t>(destination, 0, 0), 0);
    // 2048 * 255 / 4095 is about 127.5, so either rounding is accepted.
    EXPECT_NEAR(At<uint8_t>(destination, 1, 0), 128, 1);
    EXPECT_EQ(At<uint8_t>(destination, 2, 0), 255);
}

} // namespace
