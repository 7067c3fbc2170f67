/*
 * Checks central differences, smoothed gradients and divergences in two families. The plain
 * functions mirror the index at the ends of a line and, for gradients and divergence, write signed
 * samples. The Tools functions take a buffer-tools instance, use unsigned 16-bit samples in which
 * 32767 stands for zero, and fill the margins from computed results. Short rows are compared with
 * numbers worked out by hand, larger random volumes with a chain of single steps: LongSmoothing,
 * LongDifference and LongAdd. The last test expects identical samples from one worker and from an
 * unrestricted run.
 */
#include "KernelTestSupport.h"

#include "Visualization/Processing/GaussianVolumeSmoothing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KernelTestSupport;

// A volume holding `row` along the axis (1 x, 2 y, 3 z), the same in every line of it, 2 samples wide
// across.
template <class T> CVolumeBuffer Line(const std::vector<int>& row, int axis) {
    // The volume is constant across the axis, so a difference taken along a wrong axis would not
    // give the expected row.
    const int n = static_cast<int>(row.size());
    const VolumeDimensions size = axis == 1   ? VolumeDimensions{n, 2, 2}
                                  : axis == 2 ? VolumeDimensions{2, n, 2}
                                              : VolumeDimensions{2, 2, n};
    CVolumeBuffer volume = MakeVolume<T>(size);
    for (int z = 0; z < size.depth; ++z)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                At<T>(volume, x, y, z) = static_cast<T>(row[static_cast<size_t>(axis == 1   ? x
                                                                                : axis == 2 ? y
                                                                                            : z)]);
    return volume;
}

// The samples along the axis at the first line.
template <class T> std::vector<int> AlongAxis(NxBuffer3D& volume, int axis) {
    // Reads the line through the origin; the other three lines of a volume made by Line hold the
    // same input.
    std::vector<int> values;
    const int n = axis == 1 ? volume.width : axis == 2 ? volume.height : volume.depth;
    for (int i = 0; i < n; ++i)
        values.push_back(At<T>(volume, axis == 1 ? i : 0, axis == 2 ? i : 0, axis == 3 ? i : 0));
    return values;
}

// Returns the differenced row, so that a case fits on one line. The check inside is EXPECT_TRUE
// because the fatal ASSERT forms of GoogleTest need a function returning void; after a refusal the
// comparison in the caller still runs.
template <class T> std::vector<int> PlainDifferenceOf(const std::vector<int>& row, int axis) {
    CVolumeBuffer in = Line<T>(row, axis), out = MakeVolume<T>(in.GetSize());
    const VolumeDimensionVector dims = VolumeDims(in);
    const T* a = Data<T>(in);
    T* b = Data<T>(out);
    const bool done = axis == 1   ? CentralDifferenceX(a, b, dims)
                      : axis == 2 ? CentralDifferenceY(a, b, dims)
                                  : CentralDifferenceZ(a, b, dims);
    EXPECT_TRUE(done);
    return AlongAxis<T>(out, axis);
}

TEST(PlainDifferences, HalfTheCentralDifferenceWithMirroredEnds) {
    for (int axis = 1; axis <= 3; ++axis) {
        // At the start index -1 mirrors to 1, so 20 - 20 = 0. The middle is (40 - 10) / 2 = 15. At
        // the end index 3 mirrors to 2, the sample itself, so (40 - 20) / 2 = 10.
        EXPECT_EQ(PlainDifferenceOf<int16_t>({10, 20, 40}, axis), (std::vector<int>{0, 15, 10})) << axis;
        // -3 / 2 is truncated toward zero, giving -1 and not -2.
        EXPECT_EQ(PlainDifferenceOf<int16_t>({3, 0}, axis), (std::vector<int>{0, -1})) << axis;
        EXPECT_EQ(PlainDifferenceOf<int32_t>({10, 20, 40}, axis), (std::vector<int>{0, 15, 10})) << axis;
        EXPECT_EQ(PlainDifferenceOf<int8_t>({3, 0}, axis), (std::vector<int>{0, -1})) << axis;
        EXPECT_EQ(PlainDifferenceOf<uint8_t>({10, 20, 40}, axis), (std::vector<int>{0, 15, 10})) << axis;
        // Unsigned samples keep the difference's low bits: 65535 is -1.
        EXPECT_EQ(PlainDifferenceOf<uint16_t>({3, 0}, axis), (std::vector<int>{0, 65535})) << axis;
    }
    // With a single sample, index -1 would mirror to 1, which is past the end of the line.
    std::vector<int16_t> one(4, 7), out(4, 0);
    EXPECT_FALSE(CentralDifferenceX(one.data(), out.data(), {1, 2, 2, 1})) << "one sample along x";
}

TEST(PlainDifferences, DivergenceOfZeroComponentsIsZeroEverywhere) {
    const VolumeDimensions size{9, 8, 7};
    CVolumeBuffer zero = MakeVolume<int16_t>(size), output = MakeVolume<int16_t>(size);
    // A value other than the expected 0, so a voxel that Divergence skipped would show.
    Fill<int16_t>(output, 1234);
    ASSERT_TRUE(Divergence(zero, zero, zero, output));
    for (int v : Values<int16_t>(output))
        ASSERT_EQ(v, 0);
}

TEST(PlainDifferences, DivergenceSumsTheThreeHalfDifferencesOn16Bits) {
    const VolumeDimensions size{6, 5, 4};
    CVolumeBuffer fx = Random<int16_t>(size, -30000, 30000, 1), fy = Random<int16_t>(size, -30000, 30000, 2),
                  fz = Random<int16_t>(size, -30000, 30000, 3), output = MakeVolume<int16_t>(size);
    ASSERT_TRUE(Divergence(fx, fy, fz, output));
    // The reference for one component at one voxel. The half is truncated here, before the three
    // are added, and that matters: differences of 1, 1 and 0 give 0 + 0 + 0, whereas halving their
    // sum would give 1.
    auto half = [](CVolumeBuffer& f, int x, int y, int z, int axis) {
        const int n = axis == 1 ? f.width : axis == 2 ? f.height : f.depth;
        const int p = axis == 1 ? x : axis == 2 ? y : z;
        auto at = [&](int i) {
            const int m = MirrorIndex(i, n);
            return At<int16_t>(f, axis == 1 ? m : x, axis == 2 ? m : y, axis == 3 ? m : z);
        };
        return (at(p + 1) - at(p - 1)) / 2;
    };
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const int sum = half(fx, x, y, z, 1) + half(fy, x, y, z, 2) + half(fz, x, y, z, 3);
                // A half difference can be as large as 30000, so three of them can reach 90000.
                // The output keeps the low 16 bits of the sum and does not clamp: 40000 would be
                // stored as -25536.
                ASSERT_EQ(At<int16_t>(output, x, y, z), static_cast<int16_t>(sum))
                    << x << "," << y << "," << z;
            }
    CVolumeBuffer unsignedOutput = MakeVolume<uint16_t>(size);
    EXPECT_FALSE(Divergence(fx, fy, fz, unsignedOutput));
}

TEST(PlainGradients, RefuseUnsignedOutputsAndOtherVolumes) {
    CVolumeBuffer input = Random<uint16_t>({9, 9, 9}, 0, 4095, 4);
    struct Case {
        const char* name;
        VolumeDimensions size;
        int bytes;
        bool isSigned;
        float sigma;
    };
    const Case cases[] = {
        {"unsigned output", {9, 9, 9}, 2, false, 1.0f},
        {"wider output", {9, 9, 9}, 4, true, 1.0f},
        {"another shape", {9, 9, 8}, 2, true, 1.0f},
        {"sigma 0", {9, 9, 9}, 2, true, 0.0f},
    };
    for (const Case& c : cases) {
        CVolumeBuffer output(c.size, c.bytes, 8 * c.bytes, c.isSigned);
        for (auto* gradient : {SmoothedGradientX, SmoothedGradientY, SmoothedGradientZ})
            EXPECT_FALSE(gradient(input, output, c.sigma)) << c.name;
        // The output is not filled beforehand, so this counts on a new CVolumeBuffer starting at
        // zero; it shows that a refusal writes nothing.
        for (int64_t i = 0; i < output.GetVolumeBytes(); ++i)
            ASSERT_EQ(output.GetData()[i], 0) << c.name;
    }
    // Sigma 1 reaches 2 samples each side. The x gradient smooths along z and so needs more than 2
    // slices. The z gradient smooths along x and y, and 2 slices are enough for its difference.
    CVolumeBuffer flat = Random<uint16_t>({9, 9, 2}, 0, 4095, 4), flatOutput = MakeVolume<int16_t>({9, 9, 2});
    EXPECT_FALSE(SmoothedGradientX(flat, flatOutput, 1.0f)) << "z not longer than the radius";
    EXPECT_TRUE(SmoothedGradientZ(flat, flatOutput, 1.0f)) << "z only differenced";
}

TEST(PlainGradients, DifferenceTheVolumeSmoothedAlongTheOtherAxes) {
    const VolumeDimensions size{10, 9, 8};
    CVolumeBuffer input = Random<uint8_t>(size, 0, 255, 5);
    CVolumeBuffer gradient = MakeVolume<int8_t>(size), smoothedY = MakeVolume<uint8_t>(size),
                  smoothedYZ = MakeVolume<uint8_t>(size), expected = MakeVolume<uint8_t>(size);
    // The lines below spell out the steps of SmoothedGradientX: smooth along y, then along z, then
    // difference along x. The intermediate volumes hold whole bytes, so the order of the passes
    // can affect the samples.
    ASSERT_TRUE(SmoothedGradientX(input, gradient, 1.0f));
    ASSERT_TRUE(SmoothAlongY(input, smoothedY, 1.0f));
    ASSERT_TRUE(SmoothAlongZ(smoothedY, smoothedYZ, 1.0f));
    ASSERT_TRUE(CentralDifferenceX(Data<uint8_t>(smoothedYZ), Data<uint8_t>(expected), VolumeDims(expected)));
    // Unsigned bytes differenced into signed ones: the same bits.
    EXPECT_EQ(Values<uint8_t>(gradient), Values<uint8_t>(expected));
}

struct ModeCase {
    int mode;
    std::vector<int> expected;
};

TEST(SliceKernelDifferences, ModesOfARowAlongEachAxisWithEveryBackEnd) {
    const std::vector<int> row = {10, 20, 40, 70, 110};
    // Results are stored above 32767. At x = 1, mode 0 gives (40 - 10) / 2 = 15, so 32782; mode -1
    // gives previous minus current, 10 - 20 = -10; mode 1 gives next minus current, 40 - 20 = 20.
    // The last two are not halved. An end without a neighbour copies a computed result: in mode 0
    // both ends take x = 2, in mode -1 the first does, in mode 1 the last.
    const ModeCase cases[] = {
        {0, {32792, 32782, 32792, 32802, 32792}},
        {-1, {32747, 32757, 32747, 32737, 32727}},
        {1, {32777, 32787, 32797, 32807, 32797}},
    };
    for (BackEnd& end : BackEnds())
        for (int axis = 1; axis <= 3; ++axis)
            for (const ModeCase& c : cases) {
                CVolumeBuffer in = Line<uint16_t>(row, axis), out = MakeVolume<uint16_t>(in.GetSize());
                auto difference = axis == 1   ? DifferenceXTools
                                  : axis == 2 ? DifferenceYTools
                                              : DifferenceZTools;
                ASSERT_TRUE(difference(in, out, c.mode, end.tools.get())) << end.name;
                EXPECT_EQ(AlongAxis<uint16_t>(out, axis), c.expected)
                    << "mode " << c.mode << " along " << axis << ", " << end.name;
            }
}

TEST(SliceKernelDifferences, ClampTheDifferenceBeforeHalving) {
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    struct Case {
        std::vector<int> row;
        int expected;
    };
    // The difference at x = 1: below -32767 it becomes 0, above 32768 65535, then halved.
    const Case cases[] = {
        {{60000, 0, 0, 0}, (0 + 32767) >> 1}, {{0, 0, 60000, 0}, (65535 + 32767) >> 1},
        {{32767, 0, 0, 0}, (0 + 32767) >> 1}, {{0, 0, 32768, 0}, (65535 + 32767) >> 1},
        {{100, 0, 0, 0}, 32767 - 50},
    };
    // The difference at x = 1 is row[2] - row[0]. For -60000 the sum with 32767 is clamped to 0,
    // giving 16383; for 60000 it is clamped to 65535, giving 49151. The second pair lands exactly
    // on 0 and 65535. -100 stays in range: (32667 + 32767) >> 1 = 32717.
    for (const Case& c : cases) {
        CVolumeBuffer in = Line<uint16_t>(c.row, 1), out = MakeVolume<uint16_t>(in.GetSize());
        ASSERT_TRUE(DifferenceXTools(in, out, 0, tools));
        EXPECT_EQ(At<uint16_t>(out, 1, 0, 0), c.expected) << c.row[0] << " .. " << c.row[2];
    }
}

TEST(SliceKernelDifferences, EqualSliceSubtractionsThroughEveryBackEnd) {
    const VolumeDimensions size{13, 11, 9};
    // The full 16-bit range lets differences run into both clamps.
    CVolumeBuffer input = Random<uint16_t>(size, 0, 65535, 8);
    for (BackEnd& end : BackEnds())
        for (int axis = 1; axis <= 3; ++axis)
            for (int mode : {-1, 0, 1}) {
                CVolumeBuffer direct = MakeVolume<uint16_t>(size), reference = MakeVolume<uint16_t>(size);
                auto difference = axis == 1   ? DifferenceXTools
                                  : axis == 2 ? DifferenceYTools
                                              : DifferenceZTools;
                ASSERT_TRUE(difference(input, direct, mode, end.tools.get()));
                // The reference uses the same instance, so a mismatch points to how the difference
                // is put together rather than to the back end.
                ASSERT_TRUE(LongDifference(input, reference, mode, axis, end.tools.get()));
                ASSERT_EQ(Values<uint16_t>(direct), Values<uint16_t>(reference))
                    << "mode " << mode << " along " << axis << ", " << end.name;
            }
}

TEST(SliceKernelDifferences, RefuseShortRowsModesAndSamples) {
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    struct Case {
        const char* name;
        VolumeDimensions size;
        int mode, axis;
        bool taken;
    };
    const Case cases[] = {
        {"4 samples, mode 0", {4, 2, 2}, 0, 1, true}, {"3 samples, mode 0", {3, 2, 2}, 0, 1, false},
        {"3 samples, mode 1", {3, 2, 2}, 1, 1, true}, {"2 samples, mode -1", {2, 2, 2}, -1, 1, false},
        {"3 rows, mode 0", {5, 3, 5}, 0, 2, false},   {"3 slices, mode 0", {5, 5, 3}, 0, 3, false},
        {"mode 2", {5, 5, 5}, 2, 1, false},           {"mode -2", {5, 5, 5}, -2, 3, false},
    };
    for (const Case& c : cases) {
        CVolumeBuffer in = Random<uint16_t>(c.size, 0, 4095, 9), out = MakeVolume<uint16_t>(c.size);
        auto difference = c.axis == 1 ? DifferenceXTools : c.axis == 2 ? DifferenceYTools : DifferenceZTools;
        // Mode 0 computes n - 2 samples along the axis, modes 1 and -1 compute n - 1, and
        // mirroring a margin of one sample takes two of them. Mode 0 therefore accepts 4 samples
        // but not 3, mode 1 accepts 3, and mode -1 refuses 2. A refused call must leave the output
        // at zero.
        EXPECT_EQ(difference(in, out, c.mode, tools), c.taken) << c.name;
        if (!c.taken) {
            for (int v : Values<uint16_t>(out))
                ASSERT_EQ(v, 0) << c.name;
        }
    }
    CVolumeBuffer in = Random<uint16_t>({6, 6, 6}, 0, 4095, 9), out = MakeVolume<uint16_t>({6, 6, 6});
    CVolumeBuffer signedOut = MakeVolume<int16_t>({6, 6, 6});
    EXPECT_FALSE(DifferenceXTools(in, signedOut, 0, tools)) << "signed output";
    EXPECT_FALSE(DifferenceXTools(in, out, 0, nullptr)) << "no instance";
    // Writing into the input would replace samples that other differences still have to read.
    EXPECT_FALSE(DifferenceXTools(in, in, 0, tools)) << "in place";
}

TEST(SliceKernelGradients, PickTheSmoothedOrThePlainDifferenceByAxisAndSigma) {
    const VolumeDimensions size{12, 11, 10};
    CVolumeBuffer input = Random<uint16_t>(size, 0, 4095, 10);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    // Indexed by the axis of the gradient; the two digits are the other two axes, along which the
    // volume is smoothed. Entry 0 is a filler, since axes count from 1.
    const int smoothingOf[] = {0, 23, 13, 12};
    for (int axis = 1; axis <= 3; ++axis) {
        CVolumeBuffer gradient = MakeVolume<uint16_t>(size), smoothed = MakeVolume<uint16_t>(size),
                      expected = MakeVolume<uint16_t>(size);
        // Mode 1 is passed, yet the reference below uses mode 0: with a positive sigma the mode
        // has no effect and the smoothed volume gets the central difference.
        ASSERT_TRUE(GradientTools(input, gradient, 1.0f, 1, axis, tools));
        ASSERT_TRUE(LongSmoothing(input, smoothed, smoothingOf[axis], 1.0f, tools));
        ASSERT_TRUE(LongDifference(smoothed, expected, 0, axis, tools));
        EXPECT_EQ(Values<uint16_t>(gradient), Values<uint16_t>(expected)) << "smoothed along " << axis;
        // Without smoothing, the difference of the mode.
        ASSERT_TRUE(GradientTools(input, gradient, 0.0f, -1, axis, tools));
        ASSERT_TRUE(LongDifference(input, expected, -1, axis, tools));
        EXPECT_EQ(Values<uint16_t>(gradient), Values<uint16_t>(expected)) << "plain along " << axis;
    }
    CVolumeBuffer output = MakeVolume<uint16_t>(size);
    EXPECT_FALSE(GradientTools(input, output, 1.0f, 0, 0, tools)) << "axis 0";
    EXPECT_FALSE(GradientTools(input, output, 1.0f, 0, 4, tools)) << "axis 4";
    EXPECT_FALSE(GradientTools(input, output, 0.0f, 2, 1, tools)) << "sigma 0, mode 2";
    // Sigma 1 means 5 taps, so 6 slices leave 2 computed ones, too few to mirror a margin of 2; 7
    // would do. The z gradient does not smooth along z, and its central difference needs just 4
    // slices.
    CVolumeBuffer flat = Random<uint16_t>({12, 11, 6}, 0, 4095, 10),
                  flatOutput = MakeVolume<uint16_t>({12, 11, 6});
    EXPECT_FALSE(GradientTools(flat, flatOutput, 1.0f, 0, 1, tools)) << "z too short to smooth";
    EXPECT_TRUE(GradientTools(flat, flatOutput, 1.0f, 0, 3, tools)) << "z only differenced";
}

TEST(SliceKernelDivergence, ZeroFieldsGiveZeroEverywhere) {
    const VolumeDimensions size{9, 8, 7};
    CVolumeBuffer zero = MakeVolume<uint16_t>(size), output = MakeVolume<uint16_t>(size);
    // 32767 stands for a component of zero, and a zero divergence is stored as 32767 too. One
    // volume may serve as all three components.
    Fill<uint16_t>(zero, 32767);
    Fill<uint16_t>(output, 5);
    ASSERT_TRUE(DivergenceTools(zero, zero, zero, output, BufferToolsSingleton::GetInstance(3)));
    for (int v : Values<uint16_t>(output))
        ASSERT_EQ(v, 32767);
}

TEST(SliceKernelDivergence, EqualsTheDifferencesAddedSliceBySliceThroughEveryBackEnd) {
    const VolumeDimensions size{11, 10, 9};
    CVolumeBuffer fx = Random<uint16_t>(size, 0, 65535, 11), fy = Random<uint16_t>(size, 0, 65535, 12),
                  fz = Random<uint16_t>(size, 20000, 45000, 13);
    for (BackEnd& end : BackEnds()) {
        CVolumeBuffer direct = MakeVolume<uint16_t>(size), expected = MakeVolume<uint16_t>(size),
                      between = MakeVolume<uint16_t>(size);
        ASSERT_TRUE(DivergenceTools(fx, fy, fz, direct, end.tools.get()));
        // The reference adds the x and y differences, then z. Both summands carry the offset, so
        // each addition takes 32767 off once: (32767 + 6) + (32767 + 4) - 32767 = 32767 + 10.
        ASSERT_TRUE(LongDifference(fx, expected, 0, 1, end.tools.get()));
        ASSERT_TRUE(LongDifference(fy, between, 0, 2, end.tools.get()));
        // expected is both a summand and the output, so it accumulates the divergence, while
        // between is reused for the next component.
        ASSERT_TRUE(LongAdd(between, expected, expected, -32767, end.tools.get()));
        ASSERT_TRUE(LongDifference(fz, between, 0, 3, end.tools.get()));
        ASSERT_TRUE(LongAdd(between, expected, expected, -32767, end.tools.get()));
        EXPECT_EQ(Values<uint16_t>(direct), Values<uint16_t>(expected)) << end.name;
        // The volume form of the additions.
        CVolumeBuffer added = MakeVolume<uint16_t>(size), addedLong = MakeVolume<uint16_t>(size);
        // The raw components are added here, and 65535 + 65535 - 32767 = 98303 does not fit 16
        // bits, so the two forms must also agree on sums out of range.
        ASSERT_TRUE(AddVolumesTools(fx, fy, added, -32767, end.tools.get()));
        ASSERT_TRUE(LongAdd(fx, fy, addedLong, -32767, end.tools.get()));
        EXPECT_EQ(Values<uint16_t>(added), Values<uint16_t>(addedLong)) << end.name;
    }
}

TEST(SliceKernelDivergence, RefusesShortAxesAndOtherSamples) {
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    // The central difference along z needs 4 slices, so 3 are refused although x and y are long
    // enough.
    CVolumeBuffer small = Random<uint16_t>({5, 5, 3}, 0, 9, 1), smallOutput = MakeVolume<uint16_t>({5, 5, 3});
    EXPECT_FALSE(DivergenceTools(small, small, small, smallOutput, tools)) << "3 slices";
    CVolumeBuffer f = Random<uint16_t>({5, 5, 5}, 0, 9, 1), signedOutput = MakeVolume<int16_t>({5, 5, 5}),
                  other = MakeVolume<uint16_t>({5, 5, 6});
    EXPECT_FALSE(DivergenceTools(f, f, f, signedOutput, tools)) << "signed output";
    EXPECT_FALSE(DivergenceTools(f, f, other, other, tools)) << "another shape";
    // The components may share a volume, but the output may not be one of them, as it would
    // overwrite samples still to be differenced.
    EXPECT_FALSE(DivergenceTools(f, f, f, f, tools)) << "the output as a component";
    CVolumeBuffer bytes = MakeVolume<uint8_t>({5, 5, 5});
    EXPECT_FALSE(AddVolumesTools(bytes, bytes, bytes, 0, tools)) << "bytes";
}

TEST(VolumeGradients, GiveTheSameVolumesOnOneWorkerAsOnAll) {
    const VolumeDimensions size{37, 35, 33};
    // The odd sides cannot be divided evenly among an even number of workers, whichever axis is
    // split.
    CVolumeBuffer input = Random<uint16_t>(size, 0, 65535, 41);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (int axis = 1; axis <= 3; ++axis) {
        CVolumeBuffer all = MakeVolume<uint16_t>(size), one = MakeVolume<uint16_t>(size);
        ASSERT_TRUE(GradientTools(input, all, 1.0f, 0, axis, tools));
        // OnOneWorker hands back the result of the call, so a refusal inside it still fails the
        // test.
        ASSERT_TRUE(OnOneWorker([&] { return GradientTools(input, one, 1.0f, 0, axis, tools); }));
        EXPECT_EQ(Values<uint16_t>(all), Values<uint16_t>(one)) << axis;
        CVolumeBuffer plainAll = MakeVolume<int16_t>(size), plainOne = MakeVolume<int16_t>(size);
        auto gradient = axis == 1 ? SmoothedGradientX : axis == 2 ? SmoothedGradientY : SmoothedGradientZ;
        ASSERT_TRUE(gradient(input, plainAll, 1.0f));
        ASSERT_TRUE(OnOneWorker([&] { return gradient(input, plainOne, 1.0f); }));
        // The samples must be equal bit for bit: how the work is shared out may not influence a
        // voxel, not even at the borders between two shares.
        EXPECT_EQ(Values<int16_t>(plainAll), Values<int16_t>(plainOne)) << axis;
    }
    CVolumeBuffer all = MakeVolume<uint16_t>(size), one = MakeVolume<uint16_t>(size);
    ASSERT_TRUE(DivergenceTools(input, input, input, all, tools));
    ASSERT_TRUE(OnOneWorker([&] { return DivergenceTools(input, input, input, one, tools); }));
    EXPECT_EQ(Values<uint16_t>(all), Values<uint16_t>(one));
}

} // namespace
