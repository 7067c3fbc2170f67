/*
 * Checks Gaussian smoothing of volumes by two routes: plain passes with float weights along one
 * axis, and integer slice kernels run through a BufferTools instance along one, two or three axes.
 * Tables of function pointers put the variants through the same checks. Results are compared with
 * sums written out here, with a longer route, and between worker counts and vector forms. Refused
 * calls are checked by their return value and often by an output that is still zero. The class
 * gaussianSmooth3D is then held against the free functions, since its constructor argument decides
 * which route it runs.
 */
#include "KernelTestSupport.h"
#include "TestRecorders.h"

#include "Visualization/Processing/DiffusionSampleOperations.h"
#include "Visualization/Processing/VolumeKernelRows.h"

#include "Visualization/Processing/GaussianVolumeSmoothing.h"
#include "Visualization/Processing/gaussianSmooth3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace KernelTestSupport;

using PlainSmoothing = bool (*)(const NxBuffer3D&, NxBuffer3D&, float);
using ToolsSmoothing = bool (*)(const NxBuffer3D&, NxBuffer3D&, float, BufferTools*);

struct PlainAxis {
    const char* name;
    PlainSmoothing run;
};
// The position in this table is the axis number, 0 for x, 1 for y and 2 for z. Tests index it
// directly and derive sample offsets from that index, so the order must stay.
const PlainAxis PlainAxes[] = {{"x", SmoothAlongX}, {"y", SmoothAlongY}, {"z", SmoothAlongZ}};

// The code spells the smoothed axes as decimal digits, 1 for x, 2 for y and 3 for z: 13 means x
// and z. LongSmoothing and gaussianSmooth3D::SetParameters take the same codes.
struct ToolsAxes {
    const char* name;
    int code;
    ToolsSmoothing run;
};
const ToolsAxes AllToolsAxes[] = {
    {"x", 1, SmoothAlongXTools},  {"y", 2, SmoothAlongYTools}, {"z", 3, SmoothAlongZTools},
    {"xy", 12, SmoothXYTools},    {"xz", 13, SmoothXZTools},   {"yz", 23, SmoothYZTools},
    {"xyz", 123, SmoothXYZTools},
};

// Float weights may add up to slightly less than 1, and the sum is truncated when stored, so 3000
// may come out as 2999. A value above the constant, or two below it, is an error.
template <class T> void CheckConstantStaysOrComesOutOneLower(int value) {
    for (const PlainAxis& axis : PlainAxes) {
        for (float sigma : {0.5f, 1.0f, 1.7f}) {
            CVolumeBuffer input = MakeVolume<T>({9, 8, 7}), output = MakeVolume<T>({9, 8, 7});
            Fill<T>(input, value);
            ASSERT_TRUE(axis.run(input, output, sigma)) << axis.name;
            for (int v : Values<T>(output))
                ASSERT_TRUE(v == value || v == value - 1) << axis.name << " sigma " << sigma << ": " << v;
        }
    }
}

TEST(PlainSmoothing, ConstantVolumeStaysConstantOrOneLower) {
    CheckConstantStaysOrComesOutOneLower<uint16_t>(3000);
    CheckConstantStaysOrComesOutOneLower<int16_t>(1234);
    CheckConstantStaysOrComesOutOneLower<int8_t>(100);
    // 100000 does not fit 16 bits, so a pass that narrowed 32-bit samples on the way would fail
    // here.
    CheckConstantStaysOrComesOutOneLower<int32_t>(100000);
}

TEST(PlainSmoothing, EndsReadTheInputMirroredWithoutRepeatingTheFirstSample) {
    // sigma 0.5: three taps. At x = 0 the pass reads in(1), in(0), in(1); at x = L - 1 it reads in(L - 2),
    // in(L - 1), in(L - 1).
    const std::vector<float> w = GaussianKernelWeights(0.5f);
    ASSERT_EQ(w.size(), 3u);
    CVolumeBuffer input = FromValues<uint16_t>({6, 1, 1}, {0, 1000, 0, 0, 0, 1000}),
                  output = MakeVolume<uint16_t>({6, 1, 1});
    ASSERT_TRUE(SmoothAlongX(input, output, 0.5f));
    // The expected values are summed in float as well, because a double sum could truncate to a
    // neighbouring whole number.
    EXPECT_EQ(At<uint16_t>(output, 0, 0, 0), static_cast<int>(w[0] * 1000.0f + w[1] * 0.0f + w[2] * 1000.0f));
    // The far end treats its border differently from the near end: the last sample counts twice,
    // so both w[1] and w[2] carry 1000, while in(4) adds 0.
    EXPECT_EQ(At<uint16_t>(output, 5, 0, 0), static_cast<int>(w[0] * 0.0f + w[1] * 1000.0f + w[2] * 1000.0f));
    // Both neighbours of x = 1 are 0, which leaves the centre weight alone.
    EXPECT_EQ(At<uint16_t>(output, 1, 0, 0), static_cast<int>(w[1] * 1000.0f));
}

TEST(PlainSmoothing, InteriorFollowsADoublePrecisionReference) {
    // Three different lengths make a mix-up of axes show, and negative samples tell truncation
    // toward zero from rounding down: -2.7 must give -2, not -3.
    CVolumeBuffer input = Random<int16_t>({15, 13, 11}, -3000, 3000, 5);
    const std::vector<float> w = GaussianKernelWeights(1.3f);
    const int r = static_cast<int>(w.size()) / 2;
    for (int a = 0; a < 3; ++a) {
        CVolumeBuffer output = MakeVolume<int16_t>({15, 13, 11});
        ASSERT_TRUE(PlainAxes[a].run(input, output, 1.3f));
        int exact = 0, count = 0;
        // Staying r samples away from every face keeps mirrored border reads out of the sum,
        // whichever axis is being smoothed.
        for (int z = r; z < 11 - r; ++z)
            for (int y = r; y < 13 - r; ++y)
                for (int x = r; x < 15 - r; ++x) {
                    double sum = 0;
                    for (int k = -r; k <= r; ++k)
                        sum += double(w[k + r]) * At<int16_t>(input, x + (a == 0 ? k : 0),
                                                              y + (a == 1 ? k : 0), z + (a == 2 ? k : 0));
                    const int expected = static_cast<int>(std::trunc(sum));
                    const int got = At<int16_t>(output, x, y, z);
                    // A single-precision sum may fall on the other side of a whole number.
                    ASSERT_LE(std::abs(got - expected), 1) << PlainAxes[a].name;
                    exact += got == expected;
                    ++count;
                }
        // The tolerance of one above would also let through a pass that rounds to nearest, which
        // differs from truncation for about half of the samples. Demanding more than 95 in 100
        // exact matches excludes that.
        EXPECT_GT(exact, count * 95 / 100) << PlainAxes[a].name;
    }
}

TEST(PlainSmoothing, UnsignedBytesAreReadUnsigned) {
    // 100 on the left half, 200 on the right: read as signed bytes, 200 would be -56, and the samples
    // beside the step would come out far below 100.
    CVolumeBuffer input = MakeVolume<uint8_t>({12, 8, 8}), output = MakeVolume<uint8_t>({12, 8, 8});
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x)
                At<uint8_t>(input, x, y, z) = x < 6 ? 100 : 200;
    for (const PlainAxis& axis : PlainAxes) {
        ASSERT_TRUE(axis.run(input, output, 1.0f)) << axis.name;
        for (int v : Values<uint8_t>(output))
            ASSERT_TRUE(v >= 99 && v <= 200) << axis.name << ": " << v;
    }
    ASSERT_TRUE(SmoothAlongX(input, output, 1.0f));
    // x = 5 is the last sample of the 100 side and x = 6 the first of the 200 side, so each must
    // be pulled toward the other.
    EXPECT_GT(At<uint8_t>(output, 5, 3, 3), 100);
    EXPECT_LT(At<uint8_t>(output, 6, 3, 3), 200);
    // At sigma 1 the radius is 2, so the last sample reads nothing but 200s; 199 allows for
    // truncation.
    EXPECT_GE(At<uint8_t>(output, 11, 3, 3), 199);
}

TEST(PlainSmoothing, RefusesShortAxesOtherVolumesAndSigmas) {
    struct Case {
        const char* name;
        VolumeDimensions inputSize, outputSize;
        int outputBytes;
        float sigma;
        int axis;
    };
    // Each case spoils one property of a call that would otherwise be accepted. In the first, z
    // has 2 samples and the radius at sigma 1 is 2, while a pass needs an axis longer than its
    // radius.
    const Case cases[] = {
        {"an axis of the radius", {9, 9, 2}, {9, 9, 2}, 2, 1.0f, 2},
        {"another shape", {9, 9, 9}, {9, 9, 8}, 2, 1.0f, 0},
        {"wider output samples", {9, 9, 9}, {9, 9, 9}, 4, 1.0f, 0},
        {"sigma 0", {9, 9, 9}, {9, 9, 9}, 2, 0.0f, 1},
        {"negative sigma", {9, 9, 9}, {9, 9, 9}, 2, -1.0f, 1},
        {"NaN sigma", {9, 9, 9}, {9, 9, 9}, 2, std::numeric_limits<float>::quiet_NaN(), 1},
        {"sigma past every kernel", {9, 9, 9}, {9, 9, 9}, 2, 1.0e20f, 1},
    };
    for (const Case& c : cases) {
        CVolumeBuffer input = Random<uint16_t>(c.inputSize, 0, 4095, 1);
        CVolumeBuffer output(c.outputSize, c.outputBytes, 8 * c.outputBytes, false);
        EXPECT_FALSE(PlainAxes[c.axis].run(input, output, c.sigma)) << c.name;
        // The comparison goes byte by byte because one case has output samples of 4 bytes. It
        // relies on a new buffer starting out zeroed.
        for (int64_t i = 0; i < output.GetVolumeBytes(); ++i)
            ASSERT_EQ(output.GetData()[i], 0) << c.name;
    }
    CVolumeBuffer volume = Random<uint16_t>({9, 9, 9}, 0, 4095, 1);
    // A pass reads neighbours that an in-place run would already have overwritten, so input and
    // output must be different volumes.
    EXPECT_FALSE(SmoothAlongX(volume, volume, 1.0f)) << "in place";
    // The passes on blocks refuse an axis not longer than the radius before writing.
    std::vector<uint16_t> in(2 * 5 * 5, 9), out(2 * 5 * 5, 0);
    // The same block is refused along x, where 2 samples equal the radius, and accepted along y,
    // where there are 5. The length is checked for the axis being smoothed, not for the others.
    EXPECT_FALSE(GaussianPassX(in.data(), out.data(), {2, 5, 5, 2}, 1.0f));
    EXPECT_TRUE(GaussianPassY(in.data(), out.data(), {2, 5, 5, 2}, 1.0f));
    EXPECT_EQ(out[7], 9);
}

// The slice-kernel route equals the long way: each slice convolved through the instance, axes that cross
// the slices exchanged into them and back.
TEST(SliceKernelSmoothing, EqualsSliceConvolutionsThroughEveryBackEnd) {
    // No two lengths are equal, so an axis exchange that is not undone properly cannot go
    // unnoticed.
    const VolumeDimensions size{23, 17, 13};
    CVolumeBuffer input = Random<uint16_t>(size, 0, 65535, 11);
    for (BackEnd& end : BackEnds()) {
        ASSERT_NE(end.tools, nullptr) << end.name;
        for (const ToolsAxes& axes : AllToolsAxes)
            for (float sigma : {1.0f, 0.7f}) {
                CVolumeBuffer direct = MakeVolume<uint16_t>(size), reference = MakeVolume<uint16_t>(size);
                ASSERT_TRUE(axes.run(input, direct, sigma, end.tools.get())) << axes.name << ", " << end.name;
                ASSERT_TRUE(LongSmoothing(input, reference, axes.code, sigma, end.tools.get()))
                    << axes.name << ", " << end.name;
                // Equality is exact, without the tolerance of the plain passes: both ways must
                // produce identical samples on each back end.
                ASSERT_EQ(Values<uint16_t>(direct), Values<uint16_t>(reference))
                    << axes.name << ", sigma " << sigma << ", " << end.name;
            }
    }
}

TEST(SliceKernelSmoothing, InteriorEqualsTheExactKernelSum) {
    CVolumeBuffer input = Random<uint16_t>({14, 12, 10}, 0, 65535, 12),
                  output = MakeVolume<uint16_t>({14, 12, 10});
    NxConvolutionKernel2D square;
    ASSERT_TRUE(square.MakeGaussian2D(1.0f));
    ASSERT_TRUE(SmoothYZTools(input, output, 1.0f, BufferToolsSingleton::GetInstance(3)));
    // The margin of 2 applies to y and z, the smoothed axes. x is covered from end to end because
    // the kernel does not reach across it.
    for (int z = 2; z < 8; ++z)
        for (int y = 2; y < 10; ++y)
            for (int x = 0; x < 14; ++x) {
                double sum = 0;
                // Coefficients lie row by row in a 5 x 5 square, so offset (j, i) is found at (j +
                // 2) * 5 + i + 2; the centre is element 12.
                for (int j = -2; j <= 2; ++j)
                    for (int i = -2; i <= 2; ++i)
                        sum += square.GetCoefficients()[(j + 2) * 5 + i + 2] *
                               double(At<uint16_t>(input, x, y + j, z + i));
                // The sum is a whole number that a double holds exactly, so dividing by 330 and
                // cutting the fraction gives the same result as an integer division.
                ASSERT_EQ(At<uint16_t>(output, x, y, z), static_cast<int>(sum / 330))
                    << x << "," << y << "," << z;
            }
}

TEST(SliceKernelSmoothing, RefusesAxesShorterThanThreeRadiiPlusOneAndOtherSamples) {
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    struct Case {
        const char* name;
        VolumeDimensions size;
        int code;
        bool taken;
    };
    // At sigma 1 the radius is 2, so each smoothed axis needs 3 x 2 + 1 = 7 samples. Axes outside
    // the code are exempt: {7, 3, 3} passes along x, and z of 6 passes in the plane xy but not in
    // xz.
    const Case cases[] = {
        {"x of 7 for radius 2", {7, 3, 3}, 1, true},
        {"x of 6", {6, 3, 3}, 1, false},
        {"y of 6", {9, 6, 9}, 2, false},
        {"z of 6 along z", {9, 9, 6}, 3, false},
        {"z of 6 in the plane xy", {9, 9, 6}, 12, true},
        {"z of 6 in the plane xz", {9, 9, 6}, 13, false},
        {"y of 6 in the plane yz", {9, 6, 9}, 23, false},
        {"z of 6 in all three", {9, 9, 6}, 123, false},
    };
    for (const Case& c : cases) {
        // The search always finds an entry, since each code in the cases also stands in
        // AllToolsAxes. A new case with another code would dereference null below.
        const ToolsAxes* axes = nullptr;
        for (const ToolsAxes& a : AllToolsAxes)
            if (a.code == c.code)
                axes = &a;
        CVolumeBuffer input = Random<uint16_t>(c.size, 0, 4095, 2), output = MakeVolume<uint16_t>(c.size);
        EXPECT_EQ(axes->run(input, output, 1.0f, tools), c.taken) << c.name;
        if (!c.taken) {
            for (int v : Values<uint16_t>(output))
                ASSERT_EQ(v, 0) << c.name;
        }
    }
    CVolumeBuffer input = Random<uint16_t>({9, 9, 9}, 0, 4095, 2), output = MakeVolume<uint16_t>({9, 9, 9});
    EXPECT_FALSE(SmoothXYTools(input, output, 1.0f, nullptr)) << "no instance";
    // Rows 20 samples apart: the block does not hold 9 x 9 x 9 samples in the order the kernels read.
    std::vector<uint16_t> padded(20 * 9 * 9, 100);
    CVolumeBuffer wide;
    wide.WrapData(reinterpret_cast<unsigned char*>(padded.data()), {9, 9, 9}, 2, 16, false);
    // The pitch is in bytes: 20 samples of 2 bytes make 40, against 18 for a tightly packed row of
    // 9.
    wide.rowPitch = 40;
    wide.SetData(reinterpret_cast<unsigned char*>(padded.data()));
    for (const ToolsAxes& axes : AllToolsAxes) {
        EXPECT_FALSE(axes.run(wide, output, 1.0f, tools)) << "padded rows, " << axes.name;
        EXPECT_FALSE(axes.run(input, wide, 1.0f, tools)) << "padded rows out, " << axes.name;
    }
    EXPECT_FALSE(SmoothAlongZ(wide, output, 1.0f)) << "padded rows";
    // One check covers all refusals above that were given this output: none of them may have
    // written a sample.
    for (int v : Values<uint16_t>(output))
        ASSERT_EQ(v, 0);
    CVolumeBuffer signedInput = Random<int16_t>({9, 9, 9}, 0, 4095, 2),
                  signedOutput = MakeVolume<int16_t>({9, 9, 9});
    // Signedness alone does not decide: the three-axis function refuses signed 16-bit samples,
    // while the one along z takes them.
    EXPECT_FALSE(SmoothXYZTools(signedInput, signedOutput, 1.0f, tools)) << "signed samples";
    EXPECT_TRUE(SmoothAlongZTools(signedInput, signedOutput, 1.0f, tools)) << "signed samples along one axis";
}

TEST(SliceKernelSmoothing, GivesTheSameVolumeOnOneWorkerAsOnAll) {
    CVolumeBuffer input = Random<uint16_t>({41, 37, 33}, 0, 65535, 21);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (const ToolsAxes& axes : AllToolsAxes) {
        CVolumeBuffer all = MakeVolume<uint16_t>({41, 37, 33}), one = MakeVolume<uint16_t>({41, 37, 33});
        // The result must not depend on how the work is split, so the run on one worker has to
        // match sample for sample.
        ASSERT_TRUE(axes.run(input, all, 1.5f, tools));
        ASSERT_TRUE(OnOneWorker([&] { return axes.run(input, one, 1.5f, tools); }));
        EXPECT_EQ(Values<uint16_t>(all), Values<uint16_t>(one)) << axes.name;
    }
    // A float sum can change with the order of its additions, so for the plain passes this also
    // catches an order that varies with the split.
    for (const PlainAxis& axis : PlainAxes) {
        CVolumeBuffer all = MakeVolume<uint16_t>({41, 37, 33}), one = MakeVolume<uint16_t>({41, 37, 33});
        ASSERT_TRUE(axis.run(input, all, 1.5f));
        ASSERT_TRUE(OnOneWorker([&] { return axis.run(input, one, 1.5f); }));
        EXPECT_EQ(Values<uint16_t>(all), Values<uint16_t>(one)) << axis.name;
    }
}

TEST(GaussianSmoothing, RunsTheRouteOfItsConstructionAlongTheAxesOfItsCode) {
    const VolumeDimensions size{12, 11, 10};
    CVolumeBuffer input = Random<uint16_t>(size, 0, 4095, 31);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (const ToolsAxes& axes : AllToolsAxes) {
        CVolumeBuffer viaClass = MakeVolume<uint16_t>(size), direct = MakeVolume<uint16_t>(size);
        // An instance given at construction selects the slice kernels. Parameters have to be set
        // before Run, which takes the output volume.
        gaussianSmooth3D withTools(tools);
        ASSERT_TRUE(withTools.SetParameters(&input, 1.0f, axes.code));
        ASSERT_TRUE(withTools.Run(&viaClass)) << axes.name;
        ASSERT_TRUE(axes.run(input, direct, 1.0f, tools));
        EXPECT_EQ(Values<uint16_t>(viaClass), Values<uint16_t>(direct)) << axes.name;
    }
    // The plain route, pass after pass.
    struct Plain {
        int code;
        std::vector<PlainSmoothing> passes;
    };
    // The passes are listed in the order x, y, z. Each one truncates to whole samples, so another
    // order could give slightly different values.
    const Plain plain[] = {{1, {SmoothAlongX}},
                           {23, {SmoothAlongY, SmoothAlongZ}},
                           {13, {SmoothAlongX, SmoothAlongZ}},
                           {123, {SmoothAlongX, SmoothAlongY, SmoothAlongZ}}};
    for (const Plain& p : plain) {
        CVolumeBuffer viaClass = MakeVolume<uint16_t>(size), expected(input);
        gaussianSmooth3D smoothing;
        ASSERT_TRUE(smoothing.SetParameters(&input, 1.0f, p.code));
        ASSERT_TRUE(smoothing.Run(&viaClass)) << p.code;
        for (PlainSmoothing pass : p.passes) {
            // A pass refuses to work in place, so it writes into a second volume that is then
            // copied back as the input of the next pass.
            CVolumeBuffer next = MakeVolume<uint16_t>(size);
            ASSERT_TRUE(pass(expected, next, 1.0f));
            ASSERT_TRUE(next.CopyInto(expected));
        }
        EXPECT_EQ(Values<uint16_t>(viaClass), Values<uint16_t>(expected)) << p.code;
    }
}

TEST(GaussianSmoothing, RefusesCodesSigmasAndSamplesBeforeWriting) {
    CVolumeBuffer input = Random<uint16_t>({9, 9, 9}, 0, 4095, 3), output = MakeVolume<uint16_t>({9, 9, 9});
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (BufferTools* t : {tools, static_cast<BufferTools*>(nullptr)}) {
        // SetParameters and Validate both accept these codes; Run is what refuses them. 321 names
        // the same axes as 123, but the digits have to ascend.
        for (int code : {0, 4, 321}) {
            gaussianSmooth3D smoothing(t);
            ASSERT_TRUE(smoothing.SetParameters(&input, 1.0f, code));
            smoothing.SetOutput(&output);
            EXPECT_TRUE(smoothing.Validate()) << code;
            EXPECT_FALSE(smoothing.Run(&output)) << code;
        }
        // An invalid sigma is likewise stored without complaint and turned down by Run, with or
        // without an instance.
        for (float sigma : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
            gaussianSmooth3D smoothing(t);
            ASSERT_TRUE(smoothing.SetParameters(&input, sigma, 123));
            EXPECT_FALSE(smoothing.Run(&output)) << sigma;
        }
        // The plain route refuses a short z before its x pass writes.
        CVolumeBuffer flat = Random<uint16_t>({9, 9, 2}, 0, 4095, 3),
                      flatOutput = MakeVolume<uint16_t>({9, 9, 2});
        gaussianSmooth3D smoothing(t);
        ASSERT_TRUE(smoothing.SetParameters(&flat, 1.0f, 123));
        EXPECT_FALSE(smoothing.Run(&flatOutput));
        for (int v : Values<uint16_t>(flatOutput))
            ASSERT_EQ(v, 0);
    }
    for (int v : Values<uint16_t>(output))
        ASSERT_EQ(v, 0);

    CVolumeBuffer signedInput = Random<int16_t>({9, 9, 9}, 0, 99, 3),
                  signedOutput = MakeVolume<int16_t>({9, 9, 9});
    gaussianSmooth3D withTools(tools), plain;
    // Both objects get the same signed volume, so the differing results of Validate come from the
    // instance alone.
    for (gaussianSmooth3D* s : {&withTools, &plain}) {
        ASSERT_TRUE(s->SetParameters(&signedInput, 1.0f, 12));
        s->SetOutput(&signedOutput);
    }
    EXPECT_FALSE(withTools.Validate()) << "signed 16-bit input with an instance";
    EXPECT_TRUE(plain.Validate());
    // The recorder must exist before the failing call to catch its message. The text is matched as
    // written, accents included.
    TestRecorders::RecordingLogger logger;
    EXPECT_FALSE(plain.SetParameters(nullptr, 1.0f, 1));
    EXPECT_TRUE(logger.Holds("mauvais pointeur en entrée"));
    // This object held valid parameters until the null input; the failed SetParameters leaves it
    // invalid instead of keeping the old ones.
    EXPECT_FALSE(plain.AreParametersValid());
    EXPECT_FALSE(plain.Run(nullptr));
    // Init sets an input but neither sigma nor axes. Both stay 0, and Run refuses them.
    gaussianSmooth3D fresh;
    ASSERT_TRUE(fresh.Init(&input));
    EXPECT_EQ(fresh.GetSigma(), 0.0f);
    EXPECT_EQ(fresh.GetAxes(), 0);
    EXPECT_FALSE(fresh.Run(&output));
}

TEST(VolumeKernelRows, MultiplyingDividesExactlyByEveryKernelsDivisor) {
    std::mt19937 random(17);
    // Divisors just below, at and above powers of two are included because a multiplication
    // standing in for a division needs a different factor and shift around them.
    std::vector<int32_t> divisors = {2, 3, 5, 7, 330, 1022, 1023, 1024, 2047, 2048, 2049, 4095, 32767};
    // The square kernels whose sums over 16-bit samples fit 32 bits (a sigma from about 0.45 to 2).
    for (float sigma : {0.5f, 0.8f, 1.3f, 2.0f}) {
        NxConvolutionKernel2D square;
        ASSERT_TRUE(square.MakeGaussian2D(sigma));
        // The largest possible sum is the divisor times 65535 and must fit a signed 32-bit
        // integer. For 32767 that is 2147385345, just under the limit of 2147483647.
        ASSERT_LE(int64_t(square.GetDivisor()) * 65535, std::numeric_limits<int32_t>::max()) << sigma;
        divisors.push_back(square.GetDivisor());
    }
    for (int32_t divisor : divisors) {
        KernelRows::Divider divider;
        divider.Prepare(divisor);
        const int64_t largest = std::numeric_limits<int32_t>::max();
        // Random sums are drawn below 65536 x divisor, so their quotients spread over the 16-bit
        // range instead of mostly saturating. The other bound keeps them within int32_t.
        const int64_t reach = std::min<int64_t>(largest + 1, int64_t(65536) * divisor);
        std::vector<int32_t> sums = {0,
                                     1,
                                     divisor - 1,
                                     divisor,
                                     divisor + 1,
                                     static_cast<int32_t>(largest),
                                     static_cast<int32_t>(largest - 1)};
        for (int i = 0; i < 20000; ++i)
            sums.push_back(static_cast<int32_t>(random() % reach));
        // These sums sit right at a change of quotient, where an inexact reciprocal fails first:
        // for 330, i = 1 gives 659, which must yield 1, and i = 2 gives 660, which must yield 2.
        for (int64_t i = 1; i < 200; ++i)
            sums.push_back(static_cast<int32_t>(std::min(largest, i * divisor + (i % 2 ? divisor - 1 : 0))));
        std::vector<uint16_t> quotients(sums.size());
        KernelRows::DivideSums(sums.data(), quotients.data(), static_cast<int>(sums.size()), divider);
        // Quotients too large for a sample saturate: the largest sum divided by 2 is stored as
        // 65535, not as its low 16 bits.
        for (size_t i = 0; i < sums.size(); ++i)
            ASSERT_EQ(quotients[i], std::min<int64_t>(65535, sums[i] / divisor))
                << sums[i] << " / " << divisor;
    }
}

TEST(VolumeKernelRows, TheWideVectorFormGivesTheSamplesOfTheBaseForm) {
    // Odd lengths leave samples over after the last full vector of a row, so the code for the
    // remainder is compared too.
    const VolumeDimensions size{29, 27, 25};
    CVolumeBuffer input = Random<uint16_t>(size, 0, 65535, 51);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    // Runs the same work in the base form and then in the wide one. The switch is shared state and
    // is left on afterwards, so the order of the two runs matters to whatever follows.
    auto both = [&](const char* name, const std::function<std::vector<int>()>& run) {
        KernelRows::SetWideVectors(false);
        const std::vector<int> base = run();
        KernelRows::SetWideVectors(true);
        EXPECT_EQ(run(), base) << name;
    };
    for (const ToolsAxes& axes : AllToolsAxes)
        both(axes.name, [&] {
            CVolumeBuffer output = MakeVolume<uint16_t>(size);
            EXPECT_TRUE(axes.run(input, output, 1.2f, tools));
            return Values<uint16_t>(output);
        });
    for (int axis = 1; axis <= 3; ++axis)
        both("gradient", [&] {
            CVolumeBuffer output = MakeVolume<uint16_t>(size);
            EXPECT_TRUE(GradientTools(input, output, 1.0f, 0, axis, tools));
            return Values<uint16_t>(output);
        });
    both("divergence", [&] {
        CVolumeBuffer output = MakeVolume<uint16_t>(size);
        EXPECT_TRUE(DivergenceTools(input, input, input, output, tools));
        return Values<uint16_t>(output);
    });
    both("flux weights and update", [&] {
        // The weights are applied in place, so each run works on its own copy of the input. Fixed
        // seeds give both runs the same weights and intensities.
        CVolumeBuffer values(input), weights = Random<uint16_t>(size, 0, 4096, 52);
        const VolumeDimensionVector dims = VolumeDims(values);
        EXPECT_TRUE(
            ApplyFluxWeights(Data<uint16_t>(weights), Data<uint16_t>(values), dims, DiffusivityScale, 32767));
        std::vector<int> result = Values<uint16_t>(values);
        CVolumeBuffer intensities = Random<uint16_t>(size, 0, 4095, 53);
        EXPECT_TRUE(AddBiasedUpdate(Data<uint16_t>(intensities), Data<uint16_t>(input), dims, 0.37f));
        const std::vector<int> updated = Values<uint16_t>(intensities);
        // Both results are joined into one list, so the single comparison in the helper covers the
        // fluxes and the updated intensities.
        result.insert(result.end(), updated.begin(), updated.end());
        return result;
    });
}

} // namespace
