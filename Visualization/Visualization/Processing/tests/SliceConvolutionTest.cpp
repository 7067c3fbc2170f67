/*
 * Checks integer Gaussian kernels, the mirroring of image margins and the slice convolution that
 * joins the two. The builder tests fix coefficients, divisor, anchor and length, and the sigmas
 * that are refused. The margin tests call MirrorMargins on small arrays worked out by hand, then
 * on sizes just large enough and one sample too small. The convolution test passes a square kernel
 * through the entries of BackEnds(), recomputes the interior in double and compares margin samples
 * with the interior samples they copy.
 */
#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace KernelTestSupport;

// A kernel without coefficients comes back as an empty vector, so no range is built from a null
// pointer.
std::vector<int> Coefficients(const NxConvolutionKernel& kernel) {
    const int32_t* c = kernel.GetCoefficients();
    return c == nullptr ? std::vector<int>() : std::vector<int>(c, c + kernel.GetElementCount());
}

TEST(SliceConvolutionKernels, GaussianRowsAndColumnsScaleTheWeightsTo1024) {
    struct Case {
        float sigma;
        std::vector<int> coefficients;
        int divisor;
    };
    // A normalised weight is multiplied by 1024 and truncated, and the divisor is the sum of what
    // is left. For sigma 1 the centre is 0.4026 * 1024 = 412.3, stored as 412, and 55 + 250 + 412
    // + 250 + 55 = 1022. Dividing by 1024 instead would darken a constant image slightly.
    const Case cases[] = {
        {1.0f, {55, 250, 412, 250, 55}, 1022},
        {0.5f, {109, 805, 109}, 1023},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.coefficients.size());
        NxConvolutionKernel2D row, column;
        ASSERT_TRUE(row.MakeGaussianRow(c.sigma)) << c.sigma;
        ASSERT_TRUE(column.MakeGaussianColumn(c.sigma)) << c.sigma;
        EXPECT_EQ(Coefficients(row), c.coefficients) << c.sigma;
        EXPECT_EQ(Coefficients(column), c.coefficients) << c.sigma;
        EXPECT_EQ(row.GetDivisor(), c.divisor) << c.sigma;
        EXPECT_EQ(column.GetDivisor(), c.divisor) << c.sigma;
        EXPECT_EQ(row.GetWidth(), n);
        EXPECT_EQ(row.GetHeight(), 1);
        EXPECT_EQ(row.GetAnchorX(), n / 2);
        EXPECT_EQ(row.GetAnchorY(), 0);
        EXPECT_EQ(column.GetWidth(), 1);
        EXPECT_EQ(column.GetHeight(), n);
        EXPECT_EQ(column.GetAnchorX(), 0);
        EXPECT_EQ(column.GetAnchorY(), n / 2);
    }
}

TEST(SliceConvolutionKernels, SquareKernelOfSigmaOneSumsTo330WithCornersOfOne) {
    NxConvolutionKernel2D square;
    ASSERT_TRUE(square.MakeGaussian2D(1.0f));
    EXPECT_EQ(square.GetWidth(), 5);
    EXPECT_EQ(square.GetHeight(), 5);
    EXPECT_EQ(square.GetAnchorX(), 2);
    EXPECT_EQ(square.GetAnchorY(), 2);
    EXPECT_EQ(square.GetDivisor(), 330);
    // The weights are scaled so that the corner, exp(-4), becomes 1, then truncated: the centre
    // e^4 = 54.6 gives 54 and its neighbour e^3.5 = 33.1 gives 33. The 25 values add up to the
    // divisor.
    EXPECT_EQ(Coefficients(square), (std::vector<int>{1,  4, 7, 4,  1,  4,  20, 33, 20, 4, 7, 33, 54,
                                                      33, 7, 4, 20, 33, 20, 4,  1,  4,  7, 4, 1}));
}

TEST(SliceConvolutionKernels, LengthFollowsTwoDeviationsWithThreeTapsAtLeast) {
    struct Case {
        float sigma;
        int taps;
    };
    // The length is 2 * floor(2 * sigma) + 1 with at least one tap on each side: 1.2 gives 2.4,
    // cut to 2, so 5 taps; 0.2 gives 0, raised to 1, so 3.
    for (const Case& c : {Case{0.2f, 3}, Case{0.5f, 3}, Case{1.0f, 5}, Case{1.2f, 5}, Case{3.0f, 13}}) {
        NxConvolutionKernel2D row;
        ASSERT_TRUE(row.MakeGaussianRow(c.sigma)) << c.sigma;
        EXPECT_EQ(row.GetWidth(), c.taps) << c.sigma;
        const std::vector<float> weights = GaussianKernelWeights(c.sigma);
        ASSERT_EQ(static_cast<int>(weights.size()), c.taps) << c.sigma;
        float sum = 0;
        for (float w : weights)
            sum += w;
        EXPECT_NEAR(sum, 1.0f, 1e-6f) << c.sigma;
        EXPECT_EQ(weights.front(), weights.back()) << c.sigma;
    }
}

TEST(SliceConvolutionKernels, BuildersRefuseSigmasWithoutAKernelAndLeaveItEmpty) {
    for (float sigma : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), 1.0e30f}) {
        NxConvolutionKernel2D kernel;
        // A valid kernel is built first, so the count of 0 after the refusal shows that the old
        // coefficients were dropped.
        ASSERT_TRUE(kernel.MakeGaussianRow(1.0f));
        EXPECT_FALSE(kernel.MakeGaussianRow(sigma)) << sigma;
        EXPECT_EQ(kernel.GetElementCount(), 0) << sigma;
        EXPECT_FALSE(kernel.MakeGaussianColumn(sigma)) << sigma;
        EXPECT_FALSE(kernel.MakeGaussian2D(sigma)) << sigma;
        EXPECT_TRUE(GaussianKernelWeights(sigma).empty()) << sigma;
    }
    // A square kernel of 2^14 x 2^14 coefficients is more than the builder asks for.
    NxConvolutionKernel2D huge;
    // Two deviations of 4096 reach 8192 samples each side, 16385 taps in all. A row of that length
    // is accepted, while its square would need about 2^28 coefficients.
    EXPECT_FALSE(huge.MakeGaussian2D(4096.0f));
    EXPECT_TRUE(huge.MakeGaussianRow(4096.0f));
}

TEST(SliceConvolutionMargins, ReflectAboutTheComputedRegionWithoutRepeatingTheEdge) {
    // A 7-sample row, a 5-wide kernel anchored at 2: columns 2 .. 4 computed.
    std::vector<uint16_t> row = {0, 0, 20, 30, 40, 0, 0};
    // Left of the region column i copies column 2 * 2 - i, right of it column 2 * 4 - i: column 0
    // takes the 40 of column 4, column 6 the 20 of column 2.
    ASSERT_TRUE(MirrorMargins(row.data(), 7, 1, 5, 1, 2, 0));
    EXPECT_EQ(row, (std::vector<uint16_t>{40, 30, 20, 30, 40, 30, 20}));

    // Corners reflect both ways: 3 x 3 computed in a 5 x 5 image with a 3 x 3 kernel anchored at 1.
    std::vector<int32_t> image(25, -1);
    // The values spell their own position, so the 22 expected at (0, 0) shows that it came from
    // row 2, column 2.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            image[static_cast<size_t>(y * 5 + x)] = 10 * y + x;
    ASSERT_TRUE(MirrorMargins(reinterpret_cast<uint32_t*>(image.data()), 5, 5, 3, 3, 1, 1));
    EXPECT_EQ(image, (std::vector<int32_t>{22, 21, 22, 23, 22, 12, 11, 12, 13, 12, 22, 21, 22,
                                           23, 22, 32, 31, 32, 33, 32, 22, 21, 22, 23, 22}));
}

TEST(SliceConvolutionMargins, RefuseImagesTooSmallToReflectFromTheRegion) {
    struct Case {
        const char* name;
        int width, height, kernelWidth, kernelHeight, anchorX, anchorY;
        bool fits;
    };
    // The computed region has size - kernel + 1 samples and must be longer than the wider margin.
    // With 5 taps, 7 samples leave 3 for a margin of 2; 6 leave columns 2 and 3, and column 0
    // would have to copy column 4, which is itself margin. The forward difference leaves 2 samples
    // for a margin of 1, the central one just 1.
    const Case cases[] = {
        {"radius 2 on 7 samples", 7, 1, 5, 1, 2, 0, true},
        {"radius 2 on 6 samples", 6, 1, 5, 1, 2, 0, false},
        {"radius 2 on 7 rows", 4, 7, 1, 5, 0, 2, true},
        {"radius 2 on 6 rows", 4, 6, 1, 5, 0, 2, false},
        {"kernel wider than the image", 3, 1, 5, 1, 2, 0, false},
        {"anchor outside the kernel", 9, 1, 5, 1, 5, 0, false},
        {"forward difference on 3 samples", 3, 2, 2, 1, 0, 0, true},
        {"central difference on 3 samples", 3, 2, 3, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(static_cast<size_t>(c.width * c.height), 7);
        image[0] = 1;
        const std::vector<uint8_t> before = image;
        EXPECT_EQ(MirrorMargins(image.data(), c.width, c.height, c.kernelWidth, c.kernelHeight, c.anchorX,
                                c.anchorY),
                  c.fits)
            << c.name;
        if (!c.fits) {
            EXPECT_EQ(image, before) << c.name;
        }
    }
    EXPECT_FALSE(MirrorMargins(static_cast<uint16_t*>(nullptr), 7, 1, 5, 1, 2, 0));
}

TEST(SliceConvolution, EveryBackEndGivesTheKernelSumsAndMirroredMargins) {
    CVolumeBuffer input = Random<uint16_t>({11, 9, 1}, 0, 65535, 3),
                  output = MakeVolume<uint16_t>({11, 9, 1});
    NxConvolutionKernel2D square;
    ASSERT_TRUE(square.MakeGaussian2D(1.0f));
    const int32_t* k = square.GetCoefficients();
    for (BackEnd& end : BackEnds()) {
        ASSERT_NE(end.tools, nullptr) << end.name;
        // Cleared for each back end, so that samples left by the previous one cannot satisfy the
        // checks.
        Fill<uint16_t>(output, 0);
        NxBuffer2D source, destination;
        ASSERT_TRUE(input.GetSlice(source, 0) && output.GetSlice(destination, 0));
        ASSERT_TRUE(ConvolveSlice(end.tools.get(), source, destination, square)) << end.name;
        // Inside: the weighted sum over the 5 x 5 neighbourhood, divided and truncated.
        for (int y = 2; y <= 6; ++y)
            for (int x = 2; x <= 8; ++x) {
                // A double holds this sum exactly, as it is at most 65535 * 330 = 21626550. The
                // kernel is symmetric, so flipping it or not gives the same sum.
                double sum = 0;
                for (int j = -2; j <= 2; ++j)
                    for (int i = -2; i <= 2; ++i)
                        sum += k[(j + 2) * 5 + i + 2] * double(At<uint16_t>(input, x + i, y + j, 0));
                ASSERT_EQ(At<uint16_t>(output, x, y, 0), static_cast<int>(std::floor(sum / 330))) << end.name;
            }
        // Margins: reflected about the second and the second-to-last computed rows and columns.
        EXPECT_EQ(At<uint16_t>(output, 0, 0, 0), At<uint16_t>(output, 4, 4, 0)) << end.name;
        EXPECT_EQ(At<uint16_t>(output, 10, 3, 0), At<uint16_t>(output, 6, 3, 0)) << end.name;
        EXPECT_EQ(At<uint16_t>(output, 5, 8, 0), At<uint16_t>(output, 5, 4, 0)) << end.name;
    }
}

TEST(SliceConvolution, RefusesTheSameSliceTwiceAndRowsNotWidthApart) {
    CVolumeBuffer volume = Random<uint16_t>({9, 9, 1}, 0, 4095, 4);
    const std::vector<int> before = Values<uint16_t>(volume);
    NxConvolutionKernel2D row;
    ASSERT_TRUE(row.MakeGaussianRow(1.0f));
    NxBuffer2D slice;
    ASSERT_TRUE(volume.GetSlice(slice, 0));
    for (BackEnd& end : BackEnds()) {
        NxBuffer2D same = slice;
        // Sums read neighbouring source samples, which a run in place would already have
        // overwritten.
        EXPECT_FALSE(ConvolveSlice(end.tools.get(), slice, same, row)) << end.name;
    }
    EXPECT_EQ(Values<uint16_t>(volume), before);
    // Rows of 9 samples 20 bytes apart: the margins would be reflected in the wrong rows.
    std::vector<uint16_t> padded(10 * 9), target(10 * 9);
    // A row is 18 bytes of samples and 2 of padding. MirrorMargins is given a width but no pitch,
    // so it can only step by whole widths.
    NxBuffer2D source(9, 9, 1, 16, true, 20), destination(9, 9, 1, 16, true, 20);
    source.SetPlane(padded.data(), 0);
    destination.SetPlane(target.data(), 0);
    EXPECT_FALSE(ConvolveSlice(BufferToolsSingleton::GetInstance(3), source, destination, row));
    EXPECT_FALSE(ConvolveSlice(nullptr, slice, destination, row)) << "no instance";
}

} // namespace
