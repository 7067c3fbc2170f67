/*
 * Checks how VolumeNormalizerFilter maps 2-byte voxels onto a given number of bits: the resulting
 * samples, the offset and scale it reports, the progress it announces and the volumes it refuses.
 * Ramp builds inputs whose smallest and largest samples are known, Samples flattens a volume for
 * comparison, and the progress objects watch or cancel the run. The filter is tried alone first,
 * then in a chain and in a 3D reduction. It goes over the slices twice, range first and mapping
 * second, and the expected step counts and fractions follow from that.
 */
#include "TestRecorders.h"
#include "TestVolumes.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/Volume3DReduction.h"
#include "Visualization/Volume/VolumeChainFilter.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"
#include "Visualization/Volume/VolumeTrilinearResampleFilter.h"
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using TestRecorders::RecordingProgress;
using TestVolumes::At;
using TestVolumes::Checksum;

// A volume of 2-byte samples spread evenly from `low` to `high` (read as signed 16-bit).
CVolumeBuffer Ramp(VolumeDimensions size, int low, int high, bool isSigned) {
    CVolumeBuffer volume(size, 2, 16, isSigned);
    // The last index, count - 1, lands exactly on `high`; values between are truncated. From -1000
    // to 6000 over 768 samples, sample 1 is -1000 + 7000 / 767 = -991. A single voxel gets `low`,
    // which avoids a division by zero.
    const int64_t count = int64_t(size.width) * size.height * size.depth;
    int64_t i = 0;
    for (int z = 0; z < size.depth; ++z)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x, ++i)
                At(volume, x, y, z) =
                    static_cast<int16_t>(low + (count > 1 ? (high - low) * i / (count - 1) : 0));
    return volume;
}

// Flattens with x fastest, then y, then z, the order in which Ramp writes, so a vector can be
// compared position by position.
std::vector<int> Samples(const CVolumeBuffer& volume) {
    std::vector<int> samples;
    for (int z = 0; z < volume.depth; ++z)
        for (int y = 0; y < volume.height; ++y)
            for (int x = 0; x < volume.width; ++x)
                samples.push_back(At(volume, x, y, z));
    return samples;
}

// Sets the cancel flag at the report it is told.
class CancellingProgress : public FilterProgress {
public:
    explicit CancellingProgress(int at) : m_At(at) {}
    void OnProgress(double, bool* cancel) override {
        // Reports count from 1, and the flag is set at one report, not at the later ones. If that
        // report passes no flag, it is counted but the cancel is lost.
        if (++reports == m_At && cancel != nullptr)
            *cancel = true;
    }
    int reports = 0;

private:
    int m_At;
};

TEST(VolumeNormalizer, MapsTheRangeOntoTwelveBitsFromItsSmallestSample) {
    struct Case {
        const char* name;
        int low, high;
        bool isSigned;
    };
    const Case cases[] = {
        {"signed, across zero", -1000, 6000, true},
        {"unsigned, narrow", 100, 300, false},
        {"unsigned, wide", 0, 30000, false},
    };
    for (const Case& c : cases) {
        CVolumeBuffer volume = Ramp({16, 8, 6}, c.low, c.high, c.isSigned);
        VolumeNormalizerFilter normalizer(true, 12);
        // Two passes over 6 slices make 12 steps.
        EXPECT_EQ(normalizer.GetStepCount(volume), 12) << c.name;
        RecordingProgress progress;
        ASSERT_TRUE(normalizer.Apply(volume, progress)) << c.name;
        const int64_t range = int64_t(c.high) - c.low + 1;
        EXPECT_EQ(normalizer.GetOffset(), c.low) << c.name;
        EXPECT_DOUBLE_EQ(normalizer.GetScale(), 4096.0 / static_cast<double>(range)) << c.name;
        const std::vector<int> samples = Samples(volume);
        EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), 0) << c.name;
        // The top sample is scaled by 4095, although the reported scale uses 4096. For 100 to 300
        // the range is 201 values, and 200 * 4095 / 201 truncates to 4074, where 4096 would give
        // 4075.
        EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), (range - 1) * 4095 / range) << c.name;
        EXPECT_TRUE(volume.IsUnsigned()) << c.name;
        EXPECT_EQ(volume.bits, 12u) << c.name;
        // Slice s of the first pass, then of the second, then the end.
        std::vector<double> expected;
        for (int s = 0; s < 12; ++s)
            expected.push_back(s / 12.0);
        expected.push_back(1.0);
        EXPECT_EQ(progress.fractions, expected) << c.name;
    }
}

TEST(VolumeNormalizer, LeavesSamplesThatSpanTheBitsExactly) {
    // 64 * 8 * 8 is 4096 voxels for the 4096 values from -1024 to 3071, so each value occurs once
    // and the range already fills 12 bits. The scale is then 1 and the samples stay as they are,
    // negative ones included, although the offset is still reported.
    CVolumeBuffer volume = Ramp({64, 8, 8}, -1024, 3071, true);
    const uint64_t before = Checksum(volume);
    VolumeNormalizerFilter normalizer(true, 12);
    RecordingProgress progress;
    ASSERT_TRUE(normalizer.Apply(volume, progress));
    EXPECT_EQ(normalizer.GetScale(), 1.0);
    EXPECT_EQ(normalizer.GetOffset(), -1024);
    EXPECT_EQ(Checksum(volume), before);
    // Only the first pass reports.
    EXPECT_EQ(progress.fractions.size(), 9u);
}

TEST(VolumeNormalizer, RefusesVolumesItCannotMap) {
    // One recorder serves the three refusals and must stay empty to the end: a refusal comes
    // before the first progress report.
    RecordingProgress progress;
    CVolumeBuffer empty;
    VolumeNormalizerFilter normalizer(true, 12);
    EXPECT_FALSE(normalizer.Apply(empty, progress));

    CVolumeBuffer bytes({4, 4, 2}, 1, 8, false);
    // A sample other than zero lets the checksum show a mapping that ran before the refusal.
    bytes.GetData()[3] = 200;
    const uint64_t before = Checksum(bytes);
    EXPECT_FALSE(normalizer.Apply(bytes, progress));
    EXPECT_EQ(Checksum(bytes), before);
    EXPECT_EQ(bytes.bits, 8u);

    CVolumeBuffer volume = Ramp({4, 4, 2}, 0, 9000, false);
    VolumeNormalizerFilter tooWide(true, 17);
    EXPECT_FALSE(tooWide.Apply(volume, progress));
    EXPECT_TRUE(progress.fractions.empty());
}

TEST(VolumeNormalizer, ClampsWhenNotLinear) {
    CVolumeBuffer volume({4, 1, 1}, 2, 16, true);
    const int values[] = {-50, 10, 4095, 9000};
    for (int x = 0; x < 4; ++x)
        At(volume, x, 0, 0) = static_cast<int16_t>(values[x]);
    // With false as first argument the values are not stretched: those within 0 to 4095 are kept
    // and the others go to the nearer limit.
    VolumeNormalizerFilter normalizer(false, 12);
    RecordingProgress progress;
    ASSERT_TRUE(normalizer.Apply(volume, progress));
    EXPECT_EQ(Samples(volume), (std::vector<int>{0, 10, 4095, 4095}));
}

TEST(VolumeNormalizer, ACancelInTheFirstPassMapsNothing) {
    CVolumeBuffer volume = Ramp({8, 8, 10}, 0, 20000, false);
    const uint64_t before = Checksum(volume);
    VolumeNormalizerFilter normalizer(true, 12);
    CancellingProgress progress(1);
    // The volume's mapping does not tell of a cancel: the filter answers as the mapping ran.
    EXPECT_TRUE(normalizer.Apply(volume, progress));
    EXPECT_EQ(Checksum(volume), before);
    // The range of the first slice only.
    EXPECT_EQ(normalizer.GetOffset(), 0);
    // The first slice holds samples 0 to 63 of 640, so its largest is 20000 * 63 / 639 = 1971 in
    // integer division, as in Ramp, and the range is 1972 values.
    EXPECT_DOUBLE_EQ(normalizer.GetScale(), 4096.0 / (20000 * 63 / 639 + 1));
}

TEST(VolumeNormalizer, GivesTheSameSamplesOnOneThreadAsOnAll) {
    CVolumeBuffer all({97, 61, 43}, 2, 16, true), one({97, 61, 43}, 2, 16, true);
    std::mt19937 random(7);
    for (int z = 0; z < 43; ++z)
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x)
                At(all, x, y, z) = At(one, x, y, z) = static_cast<int16_t>(int(random() % 9000) - 1500);
    RecordingProgress progress;
    VolumeNormalizerFilter onAll(true, 12);
    ASSERT_TRUE(onAll.Apply(all, progress));
    const int limit = VolumeParallel::GetWorkerLimit();
    VolumeParallel::SetWorkerLimit(1);
    VolumeNormalizerFilter onOne(true, 12);
    const bool applied = onOne.Apply(one, progress);
    // The limit applies beyond this test, so it is put back before the assertion, which would
    // leave the test on failure.
    VolumeParallel::SetWorkerLimit(limit);
    ASSERT_TRUE(applied);
    EXPECT_EQ(onAll.GetOffset(), onOne.GetOffset());
    EXPECT_EQ(onAll.GetScale(), onOne.GetScale());
    EXPECT_EQ(Checksum(all), Checksum(one));
}

TEST(VolumeNormalizer, CountsItsShareOfAChainBeforeAResampler) {
    CVolumeBuffer source = Ramp({8, 8, 100}, 0, 5000, false);
    CVolumeBuffer target = Ramp({8, 8, 100}, 0, 5000, false);
    VolumeNormalizerFilter normalizer(true, 12);
    // 51 slices: the resampler reports slice 25 of 50, its halfway point.
    VolumeTrilinearResampleFilter resampler(source, 0.51);
    VolumeChainFilter chain;
    chain.Add(&normalizer);
    chain.Add(&resampler);
    // The normaliser counts 2 * 100 steps for its two passes, and the resampler the remaining 100.
    EXPECT_EQ(chain.GetStepCount(target), 300);
    RecordingProgress progress;
    ASSERT_TRUE(chain.Apply(target, progress));
    const double halfway = (100 * 0.5 + 200) / 300;
    EXPECT_TRUE(std::any_of(progress.fractions.begin(), progress.fractions.end(),
                            [&](double f) { return std::fabs(f - halfway) < 1e-12; }));
    // The normaliser's share ends at 200 of 300.
    EXPECT_TRUE(std::any_of(progress.fractions.begin(), progress.fractions.end(),
                            [](double f) { return std::fabs(f - 2.0 / 3.0) < 1e-12; }));
}

TEST(VolumeNormalizer, NormalisesTheReducedVolumeOfThe3DCharge) {
    CVolumeBuffer source = Ramp({64, 64, 64}, -1000, 7000, true);
    CVolumeBuffer target;
    VolumeNormalizerFilter normalizer(true, 12);
    Volume3DReduction plan;
    plan.factor = 0.5;
    RecordingProgress progress;
    const Volume3DReduction::Outcome outcome = plan.Reduce(&normalizer, nullptr, source, target, progress);
    ASSERT_EQ(outcome.status, Volume3DReduction::Status::Reduced) << outcome.error;
    EXPECT_EQ(target.width, 32);
    EXPECT_TRUE(target.IsUnsigned());
    EXPECT_EQ(target.bits, 12u);
    const std::vector<int> samples = Samples(target);
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), 0);
    // Bounds, because the largest sample depends on what the reduction yields. With the full 8001
    // values it would be 8000 * 4095 / 8001, truncated to 4094.
    EXPECT_GE(*std::max_element(samples.begin(), samples.end()), 4090);
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 4095);
}

} // namespace
