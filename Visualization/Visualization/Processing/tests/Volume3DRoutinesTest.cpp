/*
 * Tests index mirroring, kernel sizes, sample kinds, in-place profile smoothing and gradient
 * magnitudes, then the gradient3D class, built with a buffer-tools instance or without one. The
 * routines are compared with values worked out by hand, and several refusals are also checked for
 * leaving the data alone. gradient3D gets its parameters first and its output next, by SetOutput
 * before a check or as an argument of Run. Its two forms store results differently: with tools as
 * unsigned 16-bit samples around 32767, without them as signed ones. AxisRamp supplies volumes
 * whose derivative is known in advance.
 */
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Visualization/Processing/gradient3D.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Volume/CVolumeBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Visualization::Processing;

// rowPitch is applied before the cast to T, while x counts samples of T. T must match the stored
// sample size and the indices must lie inside the volume, as neither is checked. The returned
// reference serves for writing as well.
template <typename T> T& Sample(NxBuffer3D& volume, int x, int y, int z) {
    return reinterpret_cast<T*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch)[x];
}

BufferTools* Tools() {
    return BufferToolsSingleton::GetInstance(3);
}

TEST(VolumeRoutines, MirrorIndexReflectsLeftAndRepeatsTheRightEdge) {
    struct Case {
        int i, n, expected;
    };
    // The two ends differ. Left of 0 the index is negated, so sample 0 is not repeated: -1 gives
    // 1. From n on it becomes 2 * n - 1 - i, which repeats the last sample: 10 of 10 gives 9 and
    // 13 gives 6.
    const Case cases[] = {{-1, 10, 1}, {-3, 10, 3}, {0, 10, 0}, {9, 10, 9},
                          {10, 10, 9}, {11, 10, 8}, {13, 10, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(MirrorIndex(c.i, c.n), c.expected) << c.i << " of " << c.n;
}

TEST(VolumeRoutines, KernelSizeCoversTwoDeviationsEachSideAndAtLeastThreeTaps) {
    struct Case {
        float sigma;
        int expected;
    };
    // The size is 2 * floor(2 * sigma) + 1, at least 3: 1.3 gives 2.6, cut to 2, so 5, while 1.5
    // reaches 3 and gives 7. A zero or negative sigma still gets 3, so a size does not prove that
    // the sigma is usable.
    const Case cases[] = {{0.2f, 3}, {0.0f, 3}, {-1.0f, 3}, {0.75f, 3}, {1.0f, 5},
                          {1.3f, 5}, {1.5f, 7}, {2.0f, 9},  {2.6f, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(GaussianKernelSize(c.sigma), c.expected) << c.sigma;
}

TEST(VolumeRoutines, SampleKindFollowsStorageAndSignedness) {
    struct Case {
        bool isUnsigned;
        int bytes, kind;
    };
    // Signedness counts for 2-byte samples alone. One byte is kind 1 and four bytes kind 4 either
    // way; 3 and 8 bytes give 0.
    const Case cases[] = {{true, 1, 1}, {false, 1, 1}, {true, 2, 2}, {false, 2, 3},
                          {true, 4, 4}, {false, 4, 4}, {true, 8, 0}, {false, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SampleKind(c.isUnsigned, c.bytes), c.kind)
            << c.bytes << (c.isUnsigned ? " unsigned" : " signed");
    // The buffer's last argument says signed, while the other overload of SampleKind takes an
    // unsigned flag. The 12 significant bits do not matter: the 2 bytes of storage decide.
    EXPECT_EQ(SampleKind(CVolumeBuffer({2, 2, 2}, 2, 12, false)), 2);
    EXPECT_EQ(SampleKind(CVolumeBuffer({2, 2, 2}, 2, 16, true)), 3);
}

TEST(VolumeRoutines, SmoothProfileRefusesShortProfilesAndLeavesThemAlone) {
    std::vector<int32_t> four{1, 200, 3, 40};
    // Radius 2 spans 2 * 2 + 1 = 5 samples, one more than there are.
    EXPECT_FALSE(SmoothProfile(four.data(), 2, 4));
    EXPECT_EQ(four, (std::vector<int32_t>{1, 200, 3, 40}));
    std::vector<double> values{5, 1, 9, 3, 7};
    EXPECT_FALSE(SmoothProfile(values.data(), 0, 5));
    EXPECT_FALSE(SmoothProfile(static_cast<double*>(nullptr), 1, 5));
    EXPECT_EQ(values, (std::vector<double>{5, 1, 9, 3, 7}));
    // Five values are enough for radius 2.
    EXPECT_TRUE(SmoothProfile(values.data(), 2, 5));
}

TEST(VolumeRoutines, SmoothProfileKeepsAConstantProfileInEveryForm) {
    std::vector<double> doubles(40, 812.5);
    ASSERT_TRUE(SmoothProfile(doubles.data(), 5, 40));
    for (double v : doubles)
        EXPECT_NEAR(v, 812.5, 1e-9);
    // The integer forms truncate toward zero a sum that may fall a hair short of the constant.
    auto check = [](auto values, int constant) {
        // A failed ASSERT_TRUE leaves just this lambda, so the remaining sample types are still
        // checked.
        ASSERT_TRUE(SmoothProfile(values.data(), 3, static_cast<int>(values.size())));
        for (auto v : values) {
            // 200 may come back as 199 and -3000 as -2999. Comparing absolute values lets one pair
            // of bounds serve both signs.
            EXPECT_LE(std::abs(static_cast<int>(v)), std::abs(constant));
            EXPECT_GE(std::abs(static_cast<int>(v)), std::abs(constant) - 1);
        }
    };
    check(std::vector<uint8_t>(20, 200), 200);
    check(std::vector<uint16_t>(20, 40000), 40000);
    check(std::vector<int16_t>(20, -3000), -3000);
    check(std::vector<int32_t>(20, 1000000), 1000000);
}

TEST(VolumeRoutines, SmoothProfileWeighsByTheRadiusAndMirrorsTheEdgeSample) {
    // Radius 2: weights exp(-k^2 / 2), k = -2 .. 2, normalised.
    const double w0 = 1.0, w1 = std::exp(-0.5), w2 = std::exp(-2.0);
    const double sum = w0 + 2 * w1 + 2 * w2;
    std::vector<double> spike{0, 0, 0, 0, 1000, 0, 0, 0, 0};
    // The weights add up to about 2.4837, so the spike leaves 402.6, 244.2 and 54.5 at distances
    // 0, 1 and 2, and nothing at 3. The smoothing is in place, yet its sums must read the original
    // samples, or these neighbours would differ.
    ASSERT_TRUE(SmoothProfile(spike.data(), 2, 9));
    EXPECT_NEAR(spike[4], 1000 * w0 / sum, 1e-9);
    EXPECT_NEAR(spike[3], 1000 * w1 / sum, 1e-9);
    EXPECT_NEAR(spike[2], 1000 * w2 / sum, 1e-9);
    EXPECT_NEAR(spike[1], 0.0, 1e-12);
    // Before the first sample come the first, then the second: out[0] = (w0 + w1) v0 + w2 v1 + w1 v1 + w2 v2.
    std::vector<double> edge{1000, 100, 10, 0, 0, 0};
    ASSERT_TRUE(SmoothProfile(edge.data(), 2, 6));
    EXPECT_NEAR(edge[0], ((w0 + w1) * 1000 + (w1 + w2) * 100 + w2 * 10) / sum, 1e-9);
    std::vector<double> end{0, 0, 0, 10, 100, 1000};
    // The same profile reversed gives the same value, about 677.2: here both ends repeat their
    // edge sample, unlike MirrorIndex, which repeats the right one alone.
    ASSERT_TRUE(SmoothProfile(end.data(), 2, 6));
    EXPECT_NEAR(end[5], edge[0], 1e-9);
    // The integer forms truncate toward zero.
    std::vector<int16_t> negative{0, 0, -1000, 0, 0};
    ASSERT_TRUE(SmoothProfile(negative.data(), 2, 5));
    // -1000 / 2.4837 = -402.6 becomes -402; rounding down would give -403.
    EXPECT_EQ(negative[2], static_cast<int16_t>(-1000 * w0 / sum));
}

// Components and output of a magnitude of the given sample sizes (4 bytes: 32 bits).
struct MagnitudeVolumes {
    // The parameters say unsigned and the buffer takes a signed flag, hence the negations. Two
    // voxels hold two independent component triples.
    MagnitudeVolumes(int componentBytes, bool componentsUnsigned, int outputBytes, bool outputUnsigned)
        : gx({2, 1, 1}, componentBytes, componentBytes * 8, !componentsUnsigned),
          gy({2, 1, 1}, componentBytes, componentBytes * 8, !componentsUnsigned),
          gz({2, 1, 1}, componentBytes, componentBytes * 8, !componentsUnsigned),
          out({2, 1, 1}, outputBytes, outputBytes * 8, !outputUnsigned) {}
    // T has to match the componentBytes given to the constructor, since Sample reinterprets the
    // stored bytes.
    template <typename T> void SetComponents(int x, T a, T b, T c) {
        Sample<T>(gx, x, 0, 0) = a;
        Sample<T>(gy, x, 0, 0) = b;
        Sample<T>(gz, x, 0, 0) = c;
    }
    CVolumeBuffer gx, gy, gz, out;
};

TEST(VolumeRoutines, GradientMagnitudeRunsForEachComponentAndOutputTypeOfItsTable) {
    // sqrt(29997^2 + 167^2 + 390^2) = 29999.99997: truncated 29999, rounded to a float first 30000.
    struct Case {
        int componentBytes, outputBytes;
        bool outputUnsigned;
        int64_t expected;
    };
    // The squares add up to 899999998. Outputs of 1 and 2 bytes truncate the root to 29999, and a
    // single byte keeps the low bits, 29999 - 117 * 256 = 47, rather than stopping at 255. With 4
    // bytes the root passes through a float, whose neighbours near 30000 are 1/512 apart, so it
    // rounds to 30000 first.
    const Case cases[] = {
        {2, 1, true, 29999 % 256}, {2, 2, true, 29999}, {2, 2, false, 29999}, {2, 4, false, 30000},
        {4, 1, true, 29999 % 256}, {4, 2, true, 29999}, {4, 2, false, 29999}, {4, 4, false, 30000},
    };
    for (const Case& c : cases) {
        MagnitudeVolumes v(c.componentBytes, false, c.outputBytes, c.outputUnsigned);
        if (c.componentBytes == 2) {
            v.SetComponents<int16_t>(0, 29997, -167, 390);
            v.SetComponents<int16_t>(1, -3, 4, 12);
        } else {
            v.SetComponents<int32_t>(0, 29997, -167, 390);
            v.SetComponents<int32_t>(1, -3, 4, 12);
        }
        const std::string name = std::to_string(c.componentBytes) + " -> " + std::to_string(c.outputBytes) +
                                 (c.outputUnsigned ? " unsigned" : "");
        ASSERT_TRUE(GradientMagnitude(v.gx, v.gy, v.gz, v.out)) << name;
        int64_t first = 0, second = 0;
        switch (c.outputBytes) {
        case 1:
            first = Sample<uint8_t>(v.out, 0, 0, 0);
            second = Sample<uint8_t>(v.out, 1, 0, 0);
            break;
        case 2:
            first = c.outputUnsigned ? Sample<uint16_t>(v.out, 0, 0, 0) : Sample<int16_t>(v.out, 0, 0, 0);
            second = c.outputUnsigned ? Sample<uint16_t>(v.out, 1, 0, 0) : Sample<int16_t>(v.out, 1, 0, 0);
            break;
        default:
            first = Sample<int32_t>(v.out, 0, 0, 0);
            second = Sample<int32_t>(v.out, 1, 0, 0);
        }
        EXPECT_EQ(first, c.expected) << name;
        // sqrt(9 + 16 + 144) is exactly 13, so neither truncation, rounding nor the byte output
        // changes it.
        EXPECT_EQ(second, 13) << name;
    }
}

TEST(VolumeRoutines, GradientMagnitudeRefusesOtherTypesAndSizes) {
    struct Case {
        const char* name;
        int componentBytes;
        bool componentsUnsigned;
    };
    for (const Case& c : {Case{"unsigned 16-bit components", 2, true}, Case{"8-bit components", 1, false}}) {
        MagnitudeVolumes v(c.componentBytes, c.componentsUnsigned, 2, true);
        EXPECT_FALSE(GradientMagnitude(v.gx, v.gy, v.gz, v.out)) << c.name;
    }
    MagnitudeVolumes mixed(2, false, 2, true);
    CVolumeBuffer wide({2, 1, 1}, 4, 32, true);
    EXPECT_FALSE(GradientMagnitude(mixed.gx, wide, mixed.gz, mixed.out)) << "mixed components";
    CVolumeBuffer longer({3, 1, 1}, 2, 16, false);
    EXPECT_FALSE(GradientMagnitude(mixed.gx, mixed.gy, mixed.gz, longer)) << "another size";
    CVolumeBuffer unsignedX({2, 1, 1}, 2, 16, false);
    // The marker shows that the refusal comes before the first write; one unsigned component among
    // signed ones is enough for it.
    Sample<uint16_t>(mixed.out, 0, 0, 0) = 77;
    EXPECT_FALSE(GradientMagnitude(unsignedX, mixed.gy, mixed.gz, mixed.out)) << "one unsigned component";
    EXPECT_EQ(Sample<uint16_t>(mixed.out, 0, 0, 0), 77);
}

// An unsigned 16-bit volume rising by `slope` per voxel along the axis (1 x, 2 y, 3 z).
CVolumeBuffer AxisRamp(int side, int axis, int slope) {
    // 12 bits hold values up to 4095, and the steepest ramp used here ends at 100 + 40 * 23 =
    // 1020. The base of 100 cancels in a difference.
    CVolumeBuffer volume({side, side, side}, 2, 12, false);
    for (int z = 0; z < side; ++z)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                Sample<uint16_t>(volume, x, y, z) = static_cast<uint16_t>(100 + slope * (axis == 1   ? x
                                                                                         : axis == 2 ? y
                                                                                                     : z));
    return volume;
}

TEST(Gradient3D, WithoutToolsNeedsAPositiveSigma) {
    CVolumeBuffer input({8, 8, 8}, 2, 12, false), output({8, 8, 8}, 2, 16, true);
    for (float sigma : {0.0f, -1.0f, -0.5f}) {
        for (int axis = 1; axis <= 3; ++axis) {
            gradient3D gradient;
            // SetParameters accepts a sigma that the form without tools cannot use; the refusal
            // comes from CheckParameters and Run.
            ASSERT_TRUE(gradient.SetParameters(&input, sigma, axis));
            gradient.SetOutput(&output);
            EXPECT_FALSE(gradient.CheckParameters()) << sigma << " along " << axis;
            EXPECT_FALSE(gradient.Run(&output, nullptr)) << sigma << " along " << axis;
        }
    }
    gradient3D gradient;
    ASSERT_TRUE(gradient.SetParameters(&input, 1.0f, 2));
    gradient.SetOutput(&output);
    EXPECT_TRUE(gradient.CheckParameters());
    EXPECT_FALSE(gradient.AreToolsGiven());
}

TEST(Gradient3D, ChecksAxisSizeAndSampleTypes) {
    CVolumeBuffer input({8, 8, 8}, 2, 12, false);
    struct Case {
        const char* name;
        bool tools;
        int axis;
        VolumeDimensions outputSize;
        int outputBytes;
        bool outputSigned;
        bool valid;
    };
    // The output that suits one form is wrong for the other: results with tools are offset by
    // 32767 and need unsigned samples, plain ones carry their sign. Both need 2-byte samples, and
    // an axis outside 1 .. 3 or another size is refused.
    const Case cases[] = {
        {"tools, unsigned output", true, 1, {8, 8, 8}, 2, false, true},
        {"tools, signed output", true, 1, {8, 8, 8}, 2, true, false},
        {"tools, axis 0", true, 0, {8, 8, 8}, 2, false, false},
        {"tools, axis 4", true, 4, {8, 8, 8}, 2, false, false},
        {"tools, another depth", true, 3, {8, 8, 7}, 2, false, false},
        {"plain, signed output", false, 3, {8, 8, 8}, 2, true, true},
        {"plain, unsigned output", false, 3, {8, 8, 8}, 2, false, false},
        {"plain, wider output", false, 3, {8, 8, 8}, 4, true, false},
    };
    for (const Case& c : cases) {
        CVolumeBuffer output(c.outputSize, c.outputBytes, c.outputBytes * 8, c.outputSigned);
        gradient3D gradient(c.tools ? Tools() : nullptr);
        ASSERT_TRUE(gradient.SetParameters(&input, 1.0f, c.axis));
        gradient.SetOutput(&output);
        EXPECT_EQ(gradient.CheckParameters(), c.valid) << c.name;
        EXPECT_EQ(gradient.AreParametersValid(), c.valid) << c.name;
    }
    gradient3D gradient;
    EXPECT_FALSE(gradient.SetParameters(nullptr, 1.0f, 1));
    // The defaults are accepted but leave the axis at 0, so Run still fails with a fitting output.
    EXPECT_TRUE(gradient.SetInputWithDefaults(&input));
    EXPECT_EQ(gradient.GetAxis(), 0);
    CVolumeBuffer output({8, 8, 8}, 2, 16, true);
    EXPECT_FALSE(gradient.Run(&output, nullptr));
    EXPECT_FALSE(gradient.Run(nullptr, nullptr));
}

TEST(Gradient3D, ToolsDerivativeOfARampIsHalfItsCentralDifferenceAboveTheOffset) {
    for (int axis = 1; axis <= 3; ++axis) {
        CVolumeBuffer input = AxisRamp(12, axis, 6), output({12, 12, 12}, 2, 16, false);
        gradient3D gradient(Tools());
        // Without a sigma nothing is smoothed and the result is exact: two voxels apart the ramp
        // differs by 12, half of that is 6, stored as 32773. The outermost voxels are left out,
        // because mirrored margins do not continue the ramp.
        ASSERT_TRUE(gradient.SetParameters(&input, axis));
        ASSERT_TRUE(gradient.Run(&output, nullptr)) << axis;
        for (int z = 1; z < 11; ++z)
            for (int y = 1; y < 11; ++y)
                for (int x = 1; x < 11; ++x)
                    ASSERT_EQ(Sample<uint16_t>(output, x, y, z), 32767 + 6)
                        << axis << " at " << x << "," << y << "," << z;
    }
}

TEST(Gradient3D, SmoothedGradientOfARampKeepsItsSlope) {
    for (bool tools : {false, true}) {
        for (int axis = 1; axis <= 3; ++axis) {
            CVolumeBuffer input = AxisRamp(24, axis, 40);
            // Signed for the plain form and unsigned for the one with tools, as CheckParameters
            // demands.
            CVolumeBuffer output({24, 24, 24}, 2, 16, !tools);
            gradient3D gradient(tools ? Tools() : nullptr);
            ASSERT_TRUE(gradient.SetParameters(&input, 1.0f, axis));
            ASSERT_TRUE(gradient.Run(&output, nullptr)) << axis;
            // Half the central difference of a slope of 40, inside the reach of the smoothing.
            const int centre =
                tools ? Sample<uint16_t>(output, 12, 12, 12) - 32767 : Sample<int16_t>(output, 12, 12, 12);
            // The offset is already taken off for the tools form, so both forms are held to the
            // same slope. The tolerance of 1 leaves room for truncation.
            EXPECT_NEAR(centre, 40, 1) << (tools ? "tools" : "plain") << " along " << axis;
        }
    }
}

} // namespace
