/*
 * Tests the edge-preserving smoothing of 12-bit volumes, running most cases once with a
 * BufferTools instance and once without. The cases build synthetic volumes from a fixed seed or a
 * formula, run the filter in place and compare checksums or column statistics before and after.
 * The lambda schedule, the histogram peak and the diffusivity table are also tested alone, since a
 * run with automatic lambdas chains them: magnitudes give a peak, the peak a schedule, each lambda
 * a table. KernelIteration rebuilds one iteration from the separate kernels as the reference for
 * the filter's exact samples. Settings shared by the whole process, the worker limit and the
 * vector width, are put back before a test can stop.
 */
#include "TestRecorders.h"
#include "TestVolumes.h"

#include "Visualization/Processing/anisotropicDiffusion3DFilter.h"

#include "Visualization/Processing/DiffusionSampleOperations.h"
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Visualization/Processing/VolumeGradients.h"
#include "Visualization/Processing/VolumeKernelRows.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Visualization::Processing;
using TestRecorders::RecordingLogger;
using TestVolumes::Checksum;

// The row offset is in bytes and x counts samples, so the byte pointer is moved by y x rowPitch
// before the cast. Going through the slice pointer and the pitch leaves any padding between rows
// out of the count.
uint16_t& At(CVolumeBuffer& v, int x, int y, int z) {
    return reinterpret_cast<uint16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

// The two forms of the filter: with a BufferTools instance (offset samples, progress) and without.
BufferTools* ToolsOf(bool tools) {
    return tools ? BufferToolsSingleton::GetInstance(3) : nullptr;
}

const char* FormName(bool tools) {
    return tools ? "with tools" : "plain";
}

// 12-bit samples: `base` plus uniform noise of +-noise, plus `step` on the half x >= width / 2.
CVolumeBuffer NoisyStep(VolumeDimensions size, int base, int noise, int step, unsigned seed = 5) {
    // The standard fixes the output of mt19937, so two calls with equal arguments give equal
    // volumes. Several tests rely on this to get a second, identical input instead of copying the
    // first.
    CVolumeBuffer volume(size, 2, 12, false);
    std::mt19937 random(seed);
    for (int z = 0; z < size.depth; ++z)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // The remainder is 0 .. 2 x noise, shifted to be centred on 0: noise 300 gives 0
                // .. 600, then -300 .. 300. With noise 0 nothing is drawn.
                const int n = noise > 0 ? static_cast<int>(random() % (2 * noise + 1)) - noise : 0;
                At(volume, x, y, z) =
                    static_cast<uint16_t>(std::clamp(base + n + (x >= size.width / 2 ? step : 0), 0, 4095));
            }
    return volume;
}

// The mean and the variance of the samples of columns x0 .. x1 - 1.
std::pair<double, double> Statistics(CVolumeBuffer& v, int x0, int x1) {
    // Population variance as the mean of the squares minus the square of the mean. The sums are
    // whole numbers far below 2^53 for these volumes, so they are exact in a double. The column
    // range must not be empty, as the count is the divisor.
    double sum = 0, squares = 0, count = 0;
    for (int z = 0; z < v.depth; ++z)
        for (int y = 0; y < v.height; ++y)
            for (int x = x0; x < x1; ++x) {
                const double s = At(v, x, y, z);
                sum += s;
                squares += s * s;
                ++count;
            }
    const double mean = sum / count;
    return {mean, squares / count - mean * mean};
}

// Runs the filter once on the volume, in place. The automatic flag is set after SetParameters
// because SetParameters clears it. False stands both for refused parameters and for a run that
// failed or was cancelled.
bool Diffuse(CVolumeBuffer& volume, bool tools, int iterations, float sigma, float lambda, float dT,
             bool automatic, const VolumeProgress& progress = nullptr) {
    anisotropicDiffusion3DFilter filter(ToolsOf(tools));
    if (!filter.SetParameters(&volume, iterations, sigma, 8.0f, lambda, dT))
        return false;
    filter.SetAutomaticLambdas(automatic);
    return filter.Run(nullptr, progress);
}

// The default input carries zero iterations, and a run of none still counts as a success: it
// returns true and must not touch a single sample.
TEST(AnisotropicDiffusion, ZeroIterationsLeaveTheVolume) {
    for (bool tools : {true, false}) {
        CVolumeBuffer volume = NoisyStep({12, 10, 8}, 1000, 300, 500);
        const uint64_t before = Checksum(volume);
        anisotropicDiffusion3DFilter filter(ToolsOf(tools));
        ASSERT_TRUE(filter.SetInputWithDefaults(&volume));
        EXPECT_EQ(filter.GetIterations(), 0);
        EXPECT_EQ(filter.GetSigma(), 0.0f);
        EXPECT_EQ(filter.GetM(), 8.0f);
        EXPECT_EQ(filter.GetLambda(), 10.0f);
        EXPECT_EQ(filter.GetTimeStep(), 1.0f);
        EXPECT_TRUE(filter.Run(nullptr, nullptr)) << FormName(tools);
        EXPECT_EQ(Checksum(volume), before) << FormName(tools);
    }
}

// SetParameters accepts any volume that is not null and only stores the values; the sample type
// and sigma are judged by CheckParameters. Run must refuse the same volumes by itself, before it
// writes anything.
TEST(AnisotropicDiffusion, RefusesVolumesOtherThanUnsigned16Bit) {
    struct Case {
        const char* name;
        int bytes;
        bool isSigned;
    };
    for (const Case& c :
         {Case{"signed 16-bit", 2, true}, Case{"8-bit", 1, false}, Case{"32-bit", 4, false}}) {
        CVolumeBuffer volume({6, 6, 6}, c.bytes, c.bytes * 8, c.isSigned);
        volume.GetData()[5] = 9;
        const uint64_t before = Checksum(volume);
        anisotropicDiffusion3DFilter filter(ToolsOf(true));
        ASSERT_TRUE(filter.SetParameters(&volume, 1, 1.0f, 8.0f, 10.0f, 1.0f));
        EXPECT_FALSE(filter.CheckParameters()) << c.name;
        EXPECT_FALSE(filter.Run(nullptr, nullptr)) << c.name;
        EXPECT_EQ(Checksum(volume), before) << c.name;
    }
    // This volume has an accepted type, so in the checks below sigma alone decides. Zero is the
    // lowest sigma allowed and means no smoothing.
    CVolumeBuffer volume({6, 6, 6}, 2, 12, false);
    anisotropicDiffusion3DFilter filter;
    EXPECT_FALSE(filter.Run(nullptr, nullptr)) << "no input";
    EXPECT_FALSE(filter.SetParameters(nullptr, 1, 1.0f, 8.0f, 10.0f, 1.0f));
    ASSERT_TRUE(filter.SetParameters(&volume, 1, -0.5f, 8.0f, 10.0f, 1.0f));
    EXPECT_FALSE(filter.CheckParameters()) << "negative sigma";
    ASSERT_TRUE(filter.SetParameters(&volume, 1, 0.0f, 8.0f, 10.0f, 1.0f));
    EXPECT_TRUE(filter.CheckParameters()) << "no smoothing";
}

// One lambda and one sigma are spread over a list with an entry per iteration. The factor is
// applied when an iteration is loaded and the list keeps the plain values: 70 x 0.9 = 63 for the
// loaded lambda.
TEST(AnisotropicDiffusion, LoadsEachIterationsParametersWithTheLambdaFactor) {
    CVolumeBuffer volume({4, 4, 4}, 2, 12, false);
    anisotropicDiffusion3DFilter filter;
    ASSERT_TRUE(filter.SetParameters(&volume, 3, 1.5f, 8.0f, 70.0f, 0.5f));
    EXPECT_EQ(filter.GetLambdas(), std::vector<float>(3, 70.0f));
    EXPECT_EQ(filter.GetSigmas(), std::vector<float>(3, 1.5f));
    filter.SetLambdaFactor(0.9f);
    // Valid indices are 0 .. iterations - 1, so with three iterations both -1 and 3 are just
    // outside.
    EXPECT_FALSE(filter.LoadIterationParameters(-1));
    EXPECT_FALSE(filter.LoadIterationParameters(3));
    ASSERT_TRUE(filter.LoadIterationParameters(2));
    EXPECT_EQ(filter.GetCurrentIteration(), 2);
    EXPECT_FLOAT_EQ(filter.GetLambda(), 63.0f);
    EXPECT_EQ(filter.GetSigma(), 1.5f);
    EXPECT_EQ(filter.GetTimeStep(), 0.5f);
    // New parameters switch automatic lambdas off again, so a caller has to set the flag after
    // every SetParameters.
    filter.SetAutomaticLambdas(true);
    ASSERT_TRUE(filter.SetParameters(&volume, 2, 1.0f, 8.0f, 10.0f, 1.0f));
    EXPECT_FALSE(filter.GetAutomaticLambdas());
    EXPECT_TRUE(filter.IsInPlace());
}

// The first entry is 1.2 x peak and the last 1.6 x peak. Six entries take three to rise (120, 140,
// 160), two to four entries take two, and a single entry starts at the top. A peak of 0 gives
// lambdas of 0, which stop the diffusion.
TEST(AnisotropicDiffusion, ScheduleRisesFromOnePointTwoToOnePointSixTimesThePeak) {
    struct Case {
        int peak, count;
        std::vector<float> lambdas;
    };
    const Case cases[] = {
        {100, 4, {120, 160, 160, 160}},
        {100, 6, {120, 140, 160, 160, 160, 160}},
        {100, 1, {160}},
        {100, 2, {120, 160}},
        {100, 3, {120, 160, 160}},
        {0, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<float> lambdas = DiffusionLambdaSchedule(c.peak, c.count);
        ASSERT_EQ(lambdas.size(), c.lambdas.size()) << c.count;
        // 1.2 and 1.6 have no exact binary form, hence a tolerance instead of equality.
        for (size_t i = 0; i < lambdas.size(); ++i)
            EXPECT_NEAR(lambdas[i], c.lambdas[i], 1e-3) << c.count << " entries, entry " << i;
    }
}

// The peak is searched from bin 5 up, so the many nearly flat voxels of an image cannot set
// lambda. The tent around 20 is symmetric, 100 at its centre and 60 at bins 10 and 30, so
// smoothing leaves its top in place.
TEST(AnisotropicDiffusion, SchedulePeakIsTheLowestLargestCountFromMagnitudeFive) {
    std::vector<int32_t> histogram(40, 0);
    histogram[2] = 5000; // below 5: never the peak
    for (int i = 10; i <= 30; ++i)
        histogram[static_cast<size_t>(i)] = 100 - 4 * std::abs(i - 20);
    EXPECT_EQ(DiffusionHistogramPeak(histogram), 20);
    // Equal largest counts after smoothing: the lowest magnitude.
    std::vector<int32_t> twin(60, 0);
    for (int centre : {20, 40})
        for (int i = -3; i <= 3; ++i)
            twin[static_cast<size_t>(centre + i)] = 300 - 40 * std::abs(i);
    EXPECT_EQ(DiffusionHistogramPeak(twin), 20);
    // Five bins end at magnitude 4, below the first one searched, so the answer is 0 just as for a
    // histogram without counts.
    EXPECT_EQ(DiffusionHistogramPeak({7, 9, 4, 1, 1}), 0) << "five bins";
    EXPECT_EQ(DiffusionHistogramPeak(std::vector<int32_t>(12, 0)), 0) << "no counts";
    EXPECT_EQ(DiffusionHistogramPeak({}), 0);
}

// 2048 stands for a diffusivity of one. The Gaussian has a standard deviation of 1.5 x lambda:
// with lambda 10, magnitude 15 gives 2048 x exp(-0.5) = 1242.2, cut to 1242. Lambda 0 gives zeros
// throughout, even at magnitude 0 where the curve otherwise peaks.
TEST(AnisotropicDiffusion, DiffusivityIsAGaussianOfTheMagnitudeInFixedPoint) {
    const std::vector<int32_t> zero = DiffusivityTable(0.0f);
    ASSERT_EQ(zero.size(), 5000u);
    EXPECT_TRUE(std::all_of(zero.begin(), zero.end(), [](int32_t g) { return g == 0; }));
    const std::vector<int32_t> table = DiffusivityTable(10.0f);
    EXPECT_EQ(table[0], 2048);
    EXPECT_EQ(table[15], static_cast<int32_t>(2048 * std::exp(-0.5)));
    EXPECT_EQ(table[4999], 0);
    // Sorted when read backwards means the table never rises with the magnitude: a steeper
    // gradient never diffuses more than a gentler one.
    EXPECT_TRUE(std::is_sorted(table.rbegin(), table.rend()));
}

// Follows the whole automatic chain to its zero case: no magnitude reaches 5, so the peak is 0,
// the lambdas are 0, the diffusivities are 0 and no flux is left to change a sample. The lambda of
// 70 passed in must be replaced on the way.
TEST(AnisotropicDiffusion, GentleGradientsGiveLambdaZeroAndChangeNothing) {
    for (bool tools : {true, false}) {
        // A slope of 2 per voxel along x: gradient magnitudes of 2 or less.
        CVolumeBuffer volume({20, 12, 10}, 2, 12, false);
        for (int z = 0; z < 10; ++z)
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 20; ++x)
                    At(volume, x, y, z) = static_cast<uint16_t>(500 + 2 * x);
        const uint64_t before = Checksum(volume);
        anisotropicDiffusion3DFilter filter(ToolsOf(tools));
        ASSERT_TRUE(filter.SetParameters(&volume, 2, 1.0f, 8.0f, 70.0f, 1.0f));
        filter.SetLambdaFactor(0.9f);
        filter.SetAutomaticLambdas(true);
        ASSERT_TRUE(filter.Run(nullptr, nullptr)) << FormName(tools);
        EXPECT_EQ(filter.GetLambdas(), std::vector<float>(2, 0.0f)) << FormName(tools);
        EXPECT_EQ(Checksum(volume), before) << FormName(tools);
    }
}

// 12-bit samples: 1000 plus a ripple of amplitude 30 and period 8 along y and z, plus 2000 on the half
// x >= width / 2.
CVolumeBuffer RippledStep(VolumeDimensions size) {
    CVolumeBuffer volume(size, 2, 12, false);
    const double pi = std::acos(-1.0);
    for (int z = 0; z < size.depth; ++z)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // The ripple does not depend on x, so it adds nothing to the gradient across the
                // step. A side of 24 holds three whole periods, so the ripple averages out over a
                // column and the column means stay at 1000 and 3000.
                const double ripple = 15 * std::sin(2 * pi * y / 8) + 15 * std::sin(2 * pi * z / 8);
                At(volume, x, y, z) =
                    static_cast<uint16_t>(std::lround(1000 + ripple + (x >= size.width / 2 ? 2000 : 0)));
            }
    return volume;
}

// Along one axis the ripple changes by less than 12 per voxel, well under the lambda of 25, while
// the step changes by 2000 at once. The first must be smoothed and the second must stop the flux.
TEST(AnisotropicDiffusion, SmoothsRipplesAndKeepsAnEdgeFarAboveLambda) {
    for (bool tools : {true, false}) {
        CVolumeBuffer volume = RippledStep({32, 24, 24});
        CVolumeBuffer isotropic = RippledStep({32, 24, 24});
        // The columns 2 .. 11 and 20 .. 29 keep clear of the step at x = 16 and of the outer
        // faces, so the variance measures the ripple alone.
        const auto lowBefore = Statistics(volume, 2, 12), highBefore = Statistics(volume, 20, 30);
        ASSERT_TRUE(Diffuse(volume, tools, 2, 1.0f, 25.0f, 1.0f, false)) << FormName(tools);
        // A lambda far above the step diffuses across it.
        ASSERT_TRUE(Diffuse(isotropic, tools, 2, 1.0f, 20000.0f, 1.0f, false)) << FormName(tools);
        const auto lowAfter = Statistics(volume, 2, 12), highAfter = Statistics(volume, 20, 30);
        EXPECT_LT(lowAfter.second, lowBefore.second * 0.5) << FormName(tools);
        EXPECT_LT(highAfter.second, highBefore.second * 0.5) << FormName(tools);
        // The step of 2000 stays whole on both sides, up to its last column.
        EXPECT_NEAR(highAfter.first - lowAfter.first, 2000, 10) << FormName(tools);
        EXPECT_NEAR(Statistics(volume, 15, 16).first, 1000, 10) << FormName(tools);
        EXPECT_NEAR(Statistics(volume, 16, 17).first, 3000, 10) << FormName(tools);
        // The counter-check: with the large lambda the columns on either side of the step must
        // move by more than 200 towards each other, which shows that the low lambda is what held
        // the edge.
        EXPECT_GT(Statistics(isotropic, 15, 16).first, 1200) << FormName(tools);
        EXPECT_LT(Statistics(isotropic, 16, 17).first, 2800) << FormName(tools);
    }
}

// The input lies within 1100 .. 2900, so the exact values 0 and 4095 can only come from clamping
// the overshoot.
TEST(AnisotropicDiffusion, ClampsTheResultToTwelveBits) {
    for (bool tools : {true, false}) {
        // A large time step on strong noise overshoots both ends.
        CVolumeBuffer volume = NoisyStep({16, 16, 12}, 2000, 900, 0, 9);
        ASSERT_TRUE(Diffuse(volume, tools, 1, 0.5f, 5000.0f, 40.0f, false)) << FormName(tools);
        int lowest = 4095, highest = 0;
        for (int z = 0; z < 12; ++z)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // The explicit int is needed because the running value is an int and the
                    // sample a uint16_t, from which std::min could not deduce one type.
                    lowest = std::min<int>(lowest, At(volume, x, y, z));
                    highest = std::max<int>(highest, At(volume, x, y, z));
                }
        EXPECT_EQ(lowest, 0) << FormName(tools);
        EXPECT_EQ(highest, 4095) << FormName(tools);
    }
}

// Each iteration makes eight reports, 0 to 280 in steps of 40 out of 320, and the next one starts
// again at 0. The last report therefore stays short of the count.
TEST(AnisotropicDiffusion, ReportsEachStepOfEachIterationWithTools) {
    CVolumeBuffer volume = NoisyStep({10, 10, 10}, 1000, 50, 300);
    std::vector<std::pair<int, int>> reports;
    ASSERT_TRUE(Diffuse(volume, true, 2, 1.0f, 30.0f, 1.0f, true,
                        [&](int index, int count, bool*) { reports.emplace_back(index, count); }));
    std::vector<std::pair<int, int>> expected;
    for (int iteration = 0; iteration < 2; ++iteration)
        for (int step = 0; step <= 280; step += 40)
            expected.emplace_back(step, 320);
    EXPECT_EQ(reports, expected);

    reports.clear();
    ASSERT_TRUE(Diffuse(volume, false, 2, 1.0f, 30.0f, 1.0f, true,
                        [&](int index, int count, bool*) { reports.emplace_back(index, count); }));
    EXPECT_TRUE(reports.empty()) << "the plain form reports nothing";
}

TEST(AnisotropicDiffusion, ACancelLeavesTheVolumeAsTheIterationFoundIt) {
    CVolumeBuffer volume = NoisyStep({10, 12, 8}, 1500, 200, 400);
    const uint64_t before = Checksum(volume);
    EXPECT_FALSE(
        Diffuse(volume, true, 2, 1.0f, 30.0f, 1.0f, true, [](int, int, bool* cancel) { *cancel = true; }));
    EXPECT_EQ(Checksum(volume), before);

    // A cancel before the update of the second iteration keeps the first iteration's result.
    CVolumeBuffer once = NoisyStep({10, 12, 8}, 1500, 200, 400);
    // Fixed lambdas are needed here: a schedule for one iteration starts at 1.6 x peak and one for
    // two at 1.2 x peak, so the single run would not match the first iteration of the longer one.
    ASSERT_TRUE(Diffuse(once, true, 1, 1.0f, 30.0f, 1.0f, false));
    int reports = 0;
    // The volume can be used again because the cancelled run above left it unchanged. This run
    // also returns false, although its first iteration has been written.
    EXPECT_FALSE(Diffuse(volume, true, 2, 1.0f, 30.0f, 1.0f, false, [&](int, int, bool* cancel) {
        // Eight reports belong to the first iteration, so the fifteenth is the seventh of the
        // second, the one with index 240.
        if (++reports == 8 + 7)
            *cancel = true;
    }));
    EXPECT_EQ(Checksum(volume), Checksum(once));
}

// Results must agree to the bit, lambdas included, however the work is divided. The sides are odd
// primes, so slices and rows do not split evenly over an even number of workers.
TEST(AnisotropicDiffusion, GivesTheSameVolumeOnOneThreadAsOnAll) {
    for (bool tools : {true, false}) {
        CVolumeBuffer all = NoisyStep({37, 29, 41}, 1200, 150, 900),
                      one = NoisyStep({37, 29, 41}, 1200, 150, 900);
        anisotropicDiffusion3DFilter onAll(ToolsOf(tools)), onOne(ToolsOf(tools));
        for (auto* filter : {&onAll, &onOne}) {
            ASSERT_TRUE(filter->SetParameters(filter == &onAll ? &all : &one, 2, 1.0f, 8.0f, 70.0f, 1.0f));
            filter->SetLambdaFactor(0.9f);
            filter->SetAutomaticLambdas(true);
        }
        ASSERT_TRUE(onAll.Run(nullptr, nullptr));
        const int limit = VolumeParallel::GetWorkerLimit();
        VolumeParallel::SetWorkerLimit(1);
        // The result is kept and checked only after the limit is restored: a failing ASSERT
        // returns from the test at once and would leave the later tests on one worker.
        const bool ran = onOne.Run(nullptr, nullptr);
        VolumeParallel::SetWorkerLimit(limit);
        ASSERT_TRUE(ran);
        EXPECT_EQ(Checksum(all), Checksum(one)) << FormName(tools);
        EXPECT_EQ(onAll.GetLambdas(), onOne.GetLambdas()) << FormName(tools);
    }
}

TEST(AnisotropicDiffusion, AVolumeOfSeparateSlicesDiffusesAsItsSamplesInOneBlock) {
    for (bool tools : {true, false}) {
        const VolumeDimensions size{14, 12, 10};
        CVolumeBuffer packed = NoisyStep(size, 1500, 300, 700, 21);
        // Each slice in a block of its own, rows 32 bytes apart.
        std::vector<std::vector<uint16_t>> slices(static_cast<size_t>(size.depth),
                                                  std::vector<uint16_t>(16 * 12, 7));
        NxBuffer3D separate(size.width, size.height, size.depth, 12, true, false);
        // 32 bytes hold 16 samples for a width of 14, so two samples, filled with 7, pad each row.
        // A filter that took the rows as contiguous would read them as image data.
        separate.rowPitch = 32;
        for (int z = 0; z < size.depth; ++z) {
            ASSERT_TRUE(separate.SetSlice(
                reinterpret_cast<unsigned char*>(slices[static_cast<size_t>(z)].data()), z));
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    slices[static_cast<size_t>(z)][static_cast<size_t>(y * 16 + x)] = At(packed, x, y, z);
        }
        // The cast gives both pointers the same base type, without which the braced list has no
        // common element type.
        for (NxBuffer3D* volume : {static_cast<NxBuffer3D*>(&packed), &separate}) {
            anisotropicDiffusion3DFilter filter(ToolsOf(tools));
            ASSERT_TRUE(filter.SetParameters(volume, 2, 1.0f, 8.0f, 40.0f, 1.0f));
            ASSERT_TRUE(filter.Run(nullptr, nullptr)) << FormName(tools);
        }
        for (int z = 0; z < size.depth; ++z)
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x)
                    ASSERT_EQ(slices[static_cast<size_t>(z)][static_cast<size_t>(y * 16 + x)],
                              At(packed, x, y, z))
                        << FormName(tools);
                // The bytes between the rows stay as they were.
                ASSERT_EQ(slices[static_cast<size_t>(z)][static_cast<size_t>(y * 16 + 15)], 7);
            }
    }
}

// With a step of 0 only noise makes gradients. The lowest possible peak is 5, so the first lambda
// is at least 1.2 x 5 = 6, and the next is 1.6 / 1.2 = 4 / 3 of it.
TEST(AnisotropicDiffusion, AutomaticLambdasFollowTheMagnitudesAndAreLogged) {
    RecordingLogger logger;
    CVolumeBuffer volume = NoisyStep({24, 24, 16}, 1000, 120, 0);
    anisotropicDiffusion3DFilter filter(ToolsOf(true));
    ASSERT_TRUE(filter.SetParameters(&volume, 3, 1.0f, 8.0f, 70.0f, 1.0f));
    filter.SetLambdaFactor(0.9f);
    filter.SetAutomaticLambdas(true);
    ASSERT_TRUE(filter.Run(nullptr, nullptr));
    const std::vector<float>& lambdas = filter.GetLambdas();
    ASSERT_EQ(lambdas.size(), 3u);
    // Three entries: 1.2 peak, then 1.6 peak twice; the noise's magnitudes peak at 5 or more.
    EXPECT_GE(lambdas[0], 6.0f);
    EXPECT_NEAR(lambdas[1], lambdas[0] * 4 / 3, 1e-3);
    EXPECT_EQ(lambdas[2], lambdas[1]);
    // The last iteration's lambda is its entry times the factor.
    EXPECT_FLOAT_EQ(filter.GetLambda(), lambdas[2] * 0.9f);
    EXPECT_TRUE(logger.Holds("Calcul des lambdas: "));
}

// One iteration of the kernels one after another, as the filter's steps name them: the three gradients,
// their magnitudes, the diffusivities looked up in the table of lambda (or of the schedule of the
// magnitudes' histogram), the flux, its divergence and the update.
void KernelIteration(CVolumeBuffer& volume, bool tools, float sigma, float& lambda, float dT,
                     bool automatic) {
    const VolumeDimensions size = volume.GetSize();
    const VolumeDimensionVector dims = VolumeDims(volume);
    // With tools the components are unsigned samples in which 32767 means 0; the plain form stores
    // signed ones. The two branches below differ mainly because of this.
    CVolumeBuffer gx(size, 2, 16, !tools), gy(size, 2, 16, !tools), gz(size, 2, 16, !tools),
        magnitudes(size, 2, 16, false);
    BufferTools* instance = ToolsOf(true);
    if (tools) {
        ASSERT_TRUE(GradientTools(volume, gx, sigma, 0, 1, instance));
        ASSERT_TRUE(GradientTools(volume, gy, sigma, 0, 2, instance));
        ASSERT_TRUE(GradientTools(volume, gz, sigma, 0, 3, instance));
    } else {
        ASSERT_TRUE(SmoothedGradientX(volume, gx, sigma));
        ASSERT_TRUE(SmoothedGradientY(volume, gy, sigma));
        ASSERT_TRUE(SmoothedGradientZ(volume, gz, sigma));
    }
    const size_t count = dims.Count();
    auto* m = reinterpret_cast<uint16_t*>(magnitudes.GetData());
    if (tools) {
        const auto *x = reinterpret_cast<const uint16_t*>(gx.GetData()),
                   *y = reinterpret_cast<const uint16_t*>(gy.GetData()),
                   *z = reinterpret_cast<const uint16_t*>(gz.GetData());
        for (size_t i = 0; i < count; ++i) {
            // Taking off the offset restores the sign: 32770, 32763 and 32767 are 3, -4 and 0,
            // magnitude 5.
            const double a = x[i] - 32767.0, b = y[i] - 32767.0, c = z[i] - 32767.0;
            // The root is rounded to float before it is cut to an integer, so a value a hair below
            // a whole number can still reach it. Cutting the double directly could give one less
            // and break the exact comparison.
            m[i] = static_cast<uint16_t>(static_cast<float>(std::sqrt(a * a + b * b + c * c)));
        }
    } else {
        ASSERT_TRUE(GradientMagnitude(gx, gy, gz, magnitudes));
    }
    if (automatic) {
        // One bin per magnitude up to the largest present. The counting has to come before the
        // table lookup, which overwrites the magnitudes.
        std::vector<int32_t> histogram(static_cast<size_t>(*std::max_element(m, m + count)) + 1, 0);
        for (size_t i = 0; i < count; ++i)
            ++histogram[m[i]];
        // A schedule of one entry is 1.6 x peak. It is written back through the reference so that
        // the test can compare it with the filter's own.
        lambda = DiffusionLambdaSchedule(DiffusionHistogramPeak(histogram), 1).front();
    }
    const std::vector<int32_t> entries = DiffusivityTable(lambda);
    // Every 16-bit magnitude needs an entry, but the computed table has only 5000. Filling with
    // its last value first and then copying the table over the start gives magnitudes from 5000 up
    // that last value.
    std::vector<uint16_t> table(65536, static_cast<uint16_t>(entries.back()));
    std::copy(entries.begin(), entries.end(), table.begin());
    // Source and target are the same buffer: from here on m holds diffusivities, 0 .. 2048, and no
    // longer magnitudes.
    ASSERT_TRUE(ApplyLut16(m, m, dims, table.data(), table.size()));
    auto* u = reinterpret_cast<uint16_t*>(volume.GetData());
    if (tools) {
        for (CVolumeBuffer* component : {&gx, &gy, &gz})
            ASSERT_TRUE(ApplyFluxWeights(m, reinterpret_cast<uint16_t*>(component->GetData()), dims,
                                         1.0 / 2048, 32767));
        CVolumeBuffer divergence(size, 2, 16, false);
        ASSERT_TRUE(DivergenceTools(gx, gy, gz, divergence, instance));
        ASSERT_TRUE(AddBiasedUpdate(u, reinterpret_cast<const uint16_t*>(divergence.GetData()), dims, dT));
    } else {
        for (CVolumeBuffer* component : {&gx, &gy, &gz}) {
            auto* c = reinterpret_cast<int16_t*>(component->GetData());
            // The weight is at most one, so the flux fits the component's type, and the cut goes
            // towards zero: diffusivity 1024 with component -101 gives -50.5, stored as -50.
            for (size_t i = 0; i < count; ++i)
                c[i] = static_cast<int16_t>(static_cast<int>(std::trunc(m[i] * double(c[i]) / 2048)));
        }
        CVolumeBuffer divergence(size, 2, 16, true);
        ASSERT_TRUE(Divergence(gx, gy, gz, divergence));
        const auto* d = reinterpret_cast<const int16_t*>(divergence.GetData());
        // The sum is clamped as a float before the cast, so it can neither wrap nor leave 12 bits:
        // 4090 + 1 x 10 becomes 4095, and 1000 + 0.5 x -3 = 998.5 becomes 998.
        for (size_t i = 0; i < count; ++i)
            u[i] = static_cast<uint16_t>(
                std::clamp(static_cast<float>(u[i]) + dT * static_cast<float>(d[i]), 0.0f, 4095.0f));
    }
}

// Whatever way the filter organises an iteration, its samples must equal those of the plain
// sequence of kernels, with wide vectors and with base vectors. The comparison is exact, so a
// change in rounding in either path shows up.
TEST(AnisotropicDiffusion, AnIterationGivesTheSamplesOfItsKernelsOneAfterAnother) {
    struct Case {
        const char* name;
        bool tools;
        float sigma, lambda, dT;
        bool automatic;
    };
    const Case cases[] = {
        {"with tools, sigma 1", true, 1.0f, 40.0f, 1.0f, false},
        {"with tools, sigma 0.6, a schedule", true, 0.6f, 70.0f, 0.7f, true},
        {"with tools, no smoothing", true, 0.0f, 60.0f, 1.0f, false},
        {"with tools, a large step", true, 1.0f, 900.0f, 25.0f, false},
        {"plain, sigma 1", false, 1.0f, 40.0f, 1.0f, false},
        {"plain, sigma 1.4, a schedule", false, 1.4f, 70.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        for (bool wide : {true, false}) {
            CVolumeBuffer filtered = NoisyStep({23, 19, 17}, 1500, 400, 900, 11),
                          expected = NoisyStep({23, 19, 17}, 1500, 400, 900, 11);
            // A fresh copy for each pass, because the reference overwrites it when the case uses a
            // schedule.
            float lambda = c.lambda;
            KernelIteration(expected, c.tools, c.sigma, lambda, c.dT, c.automatic);
            anisotropicDiffusion3DFilter filter(ToolsOf(c.tools));
            ASSERT_TRUE(filter.SetParameters(&filtered, 1, c.sigma, 8.0f, c.lambda, c.dT));
            filter.SetAutomaticLambdas(c.automatic);
            // Switched only after the reference is computed, so the narrow pass changes the
            // filter's run alone. It is switched back before the ASSERT, which could otherwise
            // leave the setting off for later tests.
            KernelRows::SetWideVectors(wide);
            const bool ran = filter.Run(nullptr, nullptr);
            KernelRows::SetWideVectors(true);
            ASSERT_TRUE(ran) << c.name;
            EXPECT_EQ(Checksum(filtered), Checksum(expected)) << c.name << (wide ? "" : ", base vectors");
            EXPECT_EQ(filter.GetLambdas().back(), lambda) << c.name;
        }
    }
}

} // namespace
