/*
 * Checks the charge of a volume step by step on one thread: the plan that picks a reduction
 * factor, the resamplers that apply it, the chain that runs resampler and model filters with
 * shared progress, and the synchronous charger that joins them. Small stub filters and progress
 * sinks record what reached them, so order, step weights and cancelling can be compared exactly.
 * The sizes are chosen so that the expected factors and voxels can be worked out by hand. The
 * charger tests end with the fallback: when a reduction or filter fails, the full volume is shown
 * in its place.
 */
#include "TestVolumes.h"
#include "TestRecorders.h"

#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VoidProgress.h"
#include "Visualization/Volume/NxBuffer3DToolsException.h"
#include "Visualization/Volume/SyncVolume3DCharger.h"
#include "Visualization/Volume/Volume3DReduction.h"
#include "Visualization/Volume/VolumeChainFilter.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeMedianResampleFilter.h"
#include "Visualization/Volume/VolumeResampleFactor.h"
#include "Visualization/Volume/VolumeTrilinearResampleFilter.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>
#include <vtkWeakPointer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TestRecorders::RecordingLogger;
using TestRecorders::SignalCounter;
using TestRecorders::RecordingProgress;
using TestVolumes::At;
using TestVolumes::PatternValue;

// A filter of the rendering model: counts its runs, reports halfway, and answers as told.
class StubFilter : public IVolumeFilter {
public:
    // By default one step that succeeds. With throws set the result does not matter, because Apply
    // leaves by the exception.
    explicit StubFilter(int steps = 1, bool result = true, bool throws = false)
        : m_Steps(steps), m_Result(result), m_Throws(throws) {}
    int GetStepCount(const CVolumeBuffer&) const override { return m_Steps; }
    bool Apply(CVolumeBuffer& volume, FilterProgress& progress) override {
        ++runs;
        // Shows which volume the filter was given: after a halving charge of 256 slices this is
        // 128.
        seenDepth = volume.depth;
        // Passes no cancel flag, so a sink cannot stop this filter; a cancel takes effect at the
        // chain's next boundary.
        progress.OnProgress(0.5, nullptr);
        if (m_Throws)
            throw std::runtime_error("filter failed");
        return m_Result;
    }
    int runs = 0;
    int seenDepth = -1;

private:
    int m_Steps;
    bool m_Result;
    bool m_Throws;
};

// The budget is the size in bytes of the reduced volume at 2 bytes a voxel, not a limit that was
// passed in.
TEST(VolumeReduction, BudgetAndFactorOfTheVolumeSizes) {
    struct Case {
        VolumeDimensions size;
        bool fast;
        double factor;
        int64_t budget;
    };
    // The fast rows take a quarter of the normal factor (0.5 becomes 0.125, 1.0 becomes 0.25), but
    // their budget stays that of the normal factor.
    const Case cases[] = {
        // n = 16,777,216: budget 13,158,600, r about 0.732, halved.
        {{256, 256, 256}, false, 0.5, int64_t(128) * 128 * 128 * 2},
        // r about 0.892: kept whole.
        {{210, 210, 210}, false, 1.0, int64_t(210) * 210 * 210 * 2},
        // 2n = 8,192,000 fits the budget.
        {{160, 160, 160}, false, 1.0, int64_t(160) * 160 * 160 * 2},
        // A cone-beam volume above 2^25 voxels: the budget grows with it, r stays about 0.58.
        {{512, 512, 400}, false, 0.5, int64_t(256) * 256 * 200 * 2},
        {{256, 256, 256}, true, 0.125, int64_t(128) * 128 * 128 * 2},
        {{160, 160, 160}, true, 0.25, int64_t(160) * 160 * 160 * 2},
    };
    for (const Case& c : cases) {
        const Volume3DReduction plan = Volume3DReduction::Plan(c.size, c.fast);
        EXPECT_EQ(plan.factor, c.factor) << c.size.width << (c.fast ? " fast" : "");
        EXPECT_EQ(plan.budget, c.budget) << c.size.width;
        EXPECT_EQ(plan.fast, c.fast);
    }
}

// The budget goes in as a wish and comes back as the bytes the chosen factor really needs, so it
// is set anew before each call.
TEST(VolumeReduction, ResampleFactorsForAByteBudget) {
    const VolumeDimensions size{100, 100, 100};
    const int64_t bytes = int64_t(100) * 100 * 100 * 2;
    // An eighth of the bytes is half of each side: 2,000,000 / 8 = 250,000 = 50 * 50 * 50 * 2.
    int64_t budget = bytes / 8;
    EXPECT_NEAR(ComputeResampleFactor(size, budget), 0.5, 1e-12);
    EXPECT_EQ(budget, int64_t(50) * 50 * 50 * 2);
    budget = bytes;
    EXPECT_EQ(ComputeResampleFactor(size, budget), 1.0);
    EXPECT_EQ(budget, bytes);

    struct Snap {
        double raw, snapped;
    };
    // The median resampler works best in halves, so factors near 0.5 or 1 are moved there: 0.8
    // goes up to 1, 0.6 down and 0.47 up to 0.5. 0.3 lies below the limit of 0.45 passed in and is
    // kept.
    for (const Snap& s : {Snap{0.8, 1.0}, Snap{0.6, 0.5}, Snap{0.47, 0.5}, Snap{0.3, 0.3}}) {
        // Builds the budget that leads to the raw factor: 0.6 cubed is 0.216, so about 432,000 of
        // 2,000,000 bytes. Snapped to 0.5, the budget comes back as 250,000. Rounding up shifts
        // the factor slightly, hence the tolerance of 1e-4.
        budget = static_cast<int64_t>(std::ceil(s.raw * s.raw * s.raw * bytes));
        const double factor = ComputeMedianResampleFactor(size, budget, 0.45);
        EXPECT_NEAR(factor, s.snapped, 1e-4) << s.raw;
        EXPECT_EQ(budget, int64_t(ScaledDimension(100, factor)) * ScaledDimension(100, factor) *
                              ScaledDimension(100, factor) * 2);
    }
}

TEST(VolumeChain, ProgressIsSharedByStepsAndTheFirstFailureEndsTheRun) {
    CVolumeBuffer volume({4, 4, 4}, 2, 16, false);
    // Unequal step counts, so a chain that gave both filters the same share of the progress would
    // be noticed.
    StubFilter first(200), second(100);
    VolumeChainFilter chain;
    chain.Add(&first);
    chain.Add(nullptr);
    // A null filter and the chain itself are left out without an error; taking itself in would
    // make Apply call itself without end.
    chain.Add(&chain);
    chain.Add(&second);
    EXPECT_EQ(chain.GetFilterCount(), 2u);
    EXPECT_EQ(chain.GetStepCount(volume), 300);
    RecordingProgress progress;
    EXPECT_TRUE(chain.Apply(volume, progress));
    // Halfway through the first, at the boundary (where the chain asks whether to go on), halfway
    // through the second.
    EXPECT_EQ(progress.fractions, (std::vector<double>{100.0 / 300, 200.0 / 300, (100 * 0.5 + 200) / 300}));
    EXPECT_TRUE(chain.GetError().empty());

    struct Case {
        const char* what;
        bool result;
        bool throws;
        const char* name;
        const char* error;
    };
    // A filter that answers false gives its name and "failed"; one that throws gives its name and
    // the exception's text. Without a name it is called by its place counted from 1, here 2, since
    // a comes first.
    const Case cases[] = {
        {"fails", false, false, "the model filter", "the model filter failed"},
        {"throws", true, true, "the model filter", "the model filter: filter failed"},
        {"fails unnamed", false, false, "", "filter 2 failed"},
    };
    for (const Case& c : cases) {
        StubFilter a, failing(1, c.result, c.throws), never;
        VolumeChainFilter broken;
        broken.Add(&a);
        broken.Add(&failing, c.name);
        broken.Add(&never);
        VoidProgress silent;
        EXPECT_FALSE(broken.Apply(volume, silent)) << c.what;
        EXPECT_EQ(never.runs, 0) << c.what;
        EXPECT_EQ(broken.GetError(), c.error);
        // A failure and a cancel both make Apply answer false; this flag is what tells them apart.
        EXPECT_FALSE(broken.WasCancelled());
    }
    VolumeChainFilter empty;
    VoidProgress silent;
    EXPECT_TRUE(empty.Apply(volume, silent));
}

// Asks every filter that passes a cancel flag to stop, from its n-th report on (counting from 1).
class CancellingProgress : public FilterProgress {
public:
    explicit CancellingProgress(int from) : m_From(from) {}
    void OnProgress(double, bool* cancel) override {
        // Reports without a flag are not counted, since they offer no way to stop. From the n-th
        // counted one on each is answered with a cancel, so a filter that missed one would be
        // asked again.
        if (cancel != nullptr && ++reports >= m_From)
            *cancel = true;
    }
    int reports = 0;

private:
    int m_From;
};

// A filter of many slices that reports each one with a cancel flag and stops when asked, still
// answering true (as the resamplers do).
class SlicedFilter : public IVolumeFilter {
public:
    int GetStepCount(const CVolumeBuffer&) const override { return 10; }
    bool Apply(CVolumeBuffer&, FilterProgress& progress) override {
        for (int slice = 0; slice < 10; ++slice) {
            ++slices;
            // Starts as false for each slice, because the sink writes the flag only to ask for a
            // stop.
            bool cancel = false;
            progress.OnProgress((slice + 1) / 10.0, &cancel);
            if (cancel)
                break;
        }
        // The answer does not reveal that slices are missing, so the chain has to remember the
        // cancel itself and must not take true for a complete run.
        return true;
    }
    int slices = 0;
};

TEST(VolumeChain, ACancelStopsTheRunningFilterAtItsNextSliceOrTheChainBeforeTheNextFilter) {
    CVolumeBuffer volume({4, 4, 4}, 2, 16, false);
    {
        SlicedFilter sliced;
        StubFilter after;
        VolumeChainFilter chain;
        chain.Add(&sliced);
        chain.Add(&after);
        // The filter reports once per slice, so the third report belongs to slice 3 and no fourth
        // slice may begin.
        CancellingProgress cancelAtThird(3);
        EXPECT_FALSE(chain.Apply(volume, cancelAtThird));
        EXPECT_EQ(sliced.slices, 3);
        EXPECT_EQ(after.runs, 0);
        EXPECT_TRUE(chain.WasCancelled());
        EXPECT_EQ(chain.GetError(), "cancelled");
    }
    {
        // Filters that cannot be stopped (no flag) run whole; the chain stops at the boundary.
        StubFilter first, second;
        VolumeChainFilter chain;
        chain.Add(&first);
        chain.Add(&second);
        // StubFilter passes no flag, so the first report that counts is the chain's own between
        // the two filters: the first has run, the second has not.
        CancellingProgress cancelAtOnce(1);
        EXPECT_FALSE(chain.Apply(volume, cancelAtOnce));
        EXPECT_EQ(first.runs, 1);
        EXPECT_EQ(second.runs, 0);
        EXPECT_TRUE(chain.WasCancelled());
        // The next run starts afresh.
        VoidProgress silent;
        EXPECT_TRUE(chain.Apply(volume, silent));
        EXPECT_FALSE(chain.WasCancelled());
        EXPECT_TRUE(chain.GetError().empty());
    }
}

// Even at factor 1 this resampler blends and does not copy: each voxel becomes the mean of itself
// and its seven neighbours towards higher x, y and z.
TEST(VolumeResampling, TrilinearBlendOfEightNeighboursLeavesTheLastVoxelsZero) {
    // The factor is checked in the constructor, so a filter with an unusable factor never exists;
    // 0.005 is below the lowest allowed 0.01.
    EXPECT_THROW(VolumeTrilinearResampleFilter(CVolumeBuffer(), 0.005), NxBuffer3DToolsException);
    try {
        VolumeTrilinearResampleFilter(CVolumeBuffer(), 0.005);
    } catch (const NxBuffer3DToolsException& e) {
        EXPECT_STREQ(e.what(), "Invalid resample factor (must be >= 0.01)");
    }
    for (const bool isSigned : {false, true}) {
        CVolumeBuffer source({6, 5, 4}, 2, 12, isSigned);
        TestVolumes::Fill(source);
        VolumeTrilinearResampleFilter filter(source, 1.0);
        CVolumeBuffer target;
        VoidProgress silent;
        EXPECT_FALSE(filter.Apply(target, silent)) << "a target without samples";
        // With true the samples are allocated along with the sizes; Apply refuses a target that
        // has none.
        ASSERT_TRUE(filter.PrepareDestination(target, true));
        ASSERT_TRUE(filter.Apply(target, silent));
        EXPECT_EQ(target.GetSize().width, 6);
        EXPECT_EQ(target.IsSigned(), isSigned);
        for (int z = 0; z < 4; ++z)
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x) {
                    int expected = 0;
                    // The last column, row and slice have no neighbour at + 1. The filter leaves
                    // them at zero and does not repeat the edge, so 5 x 4 x 3 of the 6 x 5 x 4
                    // voxels hold a blend.
                    if (x < 5 && y < 4 && z < 3) {
                        double sum = 0;
                        // The bits of k pick the corner: bit 0 steps in x, bit 1 in y, bit 2 in z.
                        // For k = 5 that is (x + 1, y, z + 1).
                        for (int k = 0; k < 8; ++k)
                            sum += PatternValue(x + (k & 1), y + ((k >> 1) & 1), z + (k >> 2), isSigned);
                        // Matters for the signed volume: a sum of -20 gives -2.5 and is expected
                        // as -2, where rounding down would give -3.
                        expected = static_cast<int>(sum / 8); // toward zero
                    }
                    ASSERT_EQ(At(target, x, y, z), expected) << x << " " << y << " " << z << " signed " << isSigned;
                }
    }
}

TEST(VolumeResampling, MedianResamplingHalvesByBlocksAndCopiesAboveHalf) {
    CVolumeBuffer source({8, 6, 4}, 2, 12, false);
    TestVolumes::Fill(source);
    VoidProgress silent;
    CVolumeBuffer copy;
    // 0.75 lies above one half, where the filter keeps the volume whole: the copy has the same
    // checksum as the source.
    VolumeMedianResampleFilter keep(source, 0.75);
    ASSERT_TRUE(keep.Apply(copy, silent));
    EXPECT_EQ(TestVolumes::Checksum(copy), TestVolumes::Checksum(source));

    CVolumeBuffer half;
    VolumeMedianResampleFilter halve(source, 0.5);
    // Without the second argument only the sizes are set (6 * 0.5 = 3 rows) and no samples exist
    // yet. Unlike the trilinear filter, Apply accepts such a target and allocates it.
    ASSERT_TRUE(halve.PrepareDestination(half));
    EXPECT_EQ(half.GetSize().height, 3);
    EXPECT_EQ(half.GetData(), nullptr);
    RecordingProgress progress;
    ASSERT_TRUE(halve.Apply(half, progress));
    EXPECT_EQ(half.GetSize().depth, 2);
    EXPECT_EQ(progress.fractions.back(), 1.0);

    CVolumeBuffer bytes({8, 6, 4}, 1, 8, false);
    CVolumeBuffer none;
    EXPECT_FALSE(VolumeMedianResampleFilter(bytes, 0.5).Apply(none, silent));
    // The filter keeps a reference to its source. The temporary buffer lives until the end of the
    // whole expression, so it is still there when Apply reads it.
    EXPECT_FALSE(VolumeMedianResampleFilter(CVolumeBuffer(), 0.5).Apply(none, silent));
}

class SyncCharging : public ::testing::Test {
protected:
    // Fast charging is a setting shared by all chargers, so a test that switches it on must not
    // leave it on for the next.
    void TearDown() override { Visualization::SetFastCharging(false); }
};

// Halving the voxels must not shrink the volume in space: the spacing grows by the same ratio.
TEST_F(SyncCharging, ALargeVolumeIsHalvedAndSpansTheSameExtent) {
    CVolumeBuffer source({256, 256, 256}, 2, 12, false);
    TestVolumes::Fill(source);
    SyncVolume3DCharger charger;
    SignalCounter loaded;
    charger.Loaded.Connect(&loaded, &SignalCounter::OnSignal);
    StubFilter a, b;
    RecordingProgress progress;
    charger.SetProgress(&progress);
    // The whole charge runs inside this call, so signal, filters and image can be checked right
    // after it.
    ASSERT_TRUE(charger.Load(&a, &b, &source));
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(a.runs, 1);
    EXPECT_EQ(b.runs, 1);
    EXPECT_EQ(a.seenDepth, 128);
    // 128 slices of resampling, then one step for each model filter (which report halfway).
    ASSERT_FALSE(progress.fractions.empty());
    EXPECT_NE(std::find(progress.fractions.begin(), progress.fractions.end(), 128.0 / 130), progress.fractions.end());
    // The second model filter is the last of 130 steps and reports halfway: (128 + 1 + 0.5) / 130.
    EXPECT_DOUBLE_EQ(progress.fractions.back(), 129.5 / 130);
    vtkImageData* image = charger.GetImageData();
    ASSERT_NE(image, nullptr);
    int dimensions[3];
    image->GetDimensions(dimensions);
    EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(image->GetSpacing()[2], 2.0);
    // The last of 128 voxels lies at 127 * 2.0 = 254, since bounds run from the first voxel's
    // centre to the last one's.
    EXPECT_EQ(image->GetBounds()[1], 254.0);
    // One 2 x 2 x 2 block's median: the pattern rises with x, y and z, so it lies between the corners.
    const double value = image->GetScalarComponentAsDouble(10, 20, 30, 0);
    EXPECT_GE(value, PatternValue(20, 40, 60, false));
    EXPECT_LE(value, PatternValue(21, 41, 61, false));
}

TEST_F(SyncCharging, FastChargingQuartersTheFactorAndSkipsTheOptionalFilter) {
    Visualization::SetFastCharging(true);
    CVolumeBuffer source({64, 48, 32}, 2, 12, true);
    TestVolumes::Fill(source);
    SyncVolume3DCharger charger;
    StubFilter a, b;
    ASSERT_TRUE(charger.Load(&a, &b, &source));
    EXPECT_EQ(a.runs, 1);
    // The second filter passed to Load is the optional one: a fast charge leaves it out, while the
    // first always has to run.
    EXPECT_EQ(b.runs, 0);
    int dimensions[3];
    charger.GetImageData()->GetDimensions(dimensions);
    // Factor 0.25 on each axis: 64, 48 and 32 become 16, 12 and 8, and the spacing grows to 4.
    EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), (std::vector<int>{16, 12, 8}));
    EXPECT_EQ(charger.GetImageData()->GetSpacing()[0], 4.0);
    EXPECT_EQ(charger.GetImageData()->GetScalarType(), VTK_SHORT);
}

TEST_F(SyncCharging, EarlierImagesStayValidWhenANewChargeReplacesThem) {
    CVolumeBuffer source({20, 20, 20}, 2, 12, false);
    TestVolumes::Fill(source);
    SyncVolume3DCharger charger;
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
    // Held as a view would hold it, so the image has to survive its replacement in the charger.
    vtkSmartPointer<vtkImageData> first = charger.GetImageData();
    const void* firstSamples = first->GetScalarPointer();
    // Changing the source between the charges shows that the first image has samples of its own:
    // it must keep the old value while the second shows 999.
    TestVolumes::At(source, 1, 2, 3) = 999;
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
    EXPECT_NE(charger.GetImageData(), first.GetPointer());
    EXPECT_EQ(first->GetScalarPointer(), firstSamples);
    EXPECT_EQ(first->GetScalarComponentAsDouble(1, 2, 3, 0), PatternValue(1, 2, 3, false));
    EXPECT_EQ(charger.GetImageData()->GetScalarComponentAsDouble(1, 2, 3, 0), 999.0);
    // An image nobody holds goes when it is replaced, with its samples.
    const vtkWeakPointer<vtkImageData> unheld = charger.GetImageData();
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
    EXPECT_EQ(unheld, nullptr);
    EXPECT_EQ(first->GetScalarComponentAsDouble(19, 19, 19, 0), PatternValue(19, 19, 19, false));
    // Clear keeps charged images: they do not point into the volume's samples.
    charger.Clear();
    EXPECT_NE(charger.GetImageData(), nullptr);
    auto copy = vtkSmartPointer<vtkImageData>::New();
    EXPECT_TRUE(charger.CopyTo(copy));
    // The copy shares the samples and does not duplicate them, so a change through one image would
    // show in the other.
    EXPECT_EQ(copy->GetScalarPointer(), charger.GetImageData()->GetScalarPointer());
    // Copying the charger's image onto itself is allowed; a null target or a null volume is
    // refused with false.
    EXPECT_TRUE(charger.CopyTo(charger.GetImageData()));
    EXPECT_FALSE(charger.CopyTo(nullptr));
    EXPECT_FALSE(charger.Load(nullptr, nullptr, nullptr));
}

TEST_F(SyncCharging, WithoutASinkTheChargeReportsFilterProgressToTheApplication) {
    CVolumeBuffer source({256, 256, 256}, 2, 12, false);
    TestVolumes::Fill(source);
    // Created before the charge, so that it receives the reports that go to the application when
    // no sink is set.
    TestRecorders::RecordingNotification notification;
    SyncVolume3DCharger charger;
    ASSERT_TRUE(charger.Load(nullptr, nullptr, &source));
    ASSERT_FALSE(notification.progress.empty());
    for (const auto& [fraction, kind] : notification.progress)
        EXPECT_EQ(kind, ProgressType::PROGRESS_FILTER) << fraction;
    EXPECT_DOUBLE_EQ(notification.progress.back().first, 1.0);
}

TEST_F(SyncCharging, AVolumeTheReductionCannotTakeShowsAtFullResolution) {
    // 8-bit samples: both resamplers take 16-bit volumes only.
    CVolumeBuffer source({256, 256, 256}, 1, 8, false);
    source.GetData()[0] = 7;
    for (const bool fast : {false, true}) {
        Visualization::SetFastCharging(fast);
        SyncVolume3DCharger charger;
        SignalCounter loaded, failed;
        charger.Loaded.Connect(&loaded, &SignalCounter::OnSignal);
        charger.Failed.Connect(&failed, &SignalCounter::OnSignal);
        // Both the normal plan (median) and the fast one (trilinear) have to give way here without
        // an error: Load succeeds and the image lies over the source's own samples.
        ASSERT_TRUE(charger.Load(nullptr, nullptr, &source)) << "fast " << fast;
        EXPECT_EQ(loaded.count, 1);
        EXPECT_EQ(failed.count, 0) << "no failure: the volume is shown as it is";
        ASSERT_NE(charger.GetImageData(), nullptr);
        EXPECT_EQ(charger.GetImageData()->GetScalarPointer(), source.GetData()) << "fast " << fast;
        // That image is over the volume's samples: Clear retires it.
        charger.Clear();
        EXPECT_EQ(charger.GetImageData(), nullptr);
    }
}

TEST_F(SyncCharging, AFailedChargeShowsTheFullVolumeAndReportsWhy) {
    CVolumeBuffer small({40, 30, 20}, 2, 12, false);
    TestVolumes::Fill(small);
    TestVolumes::HugeVolume huge;
    // Holds its own filters by value. Load takes pointers to them and they count their runs, so
    // the array and the loop variable are not const.
    struct Case {
        const char* what;
        CVolumeBuffer& source;
        bool fast;
        StubFilter a, b;
        const char* reason;
    };
    Case cases[] = {
        {"a model filter that fails", small, false, StubFilter(1, false), StubFilter(), "first filter failed"},
        {"a model filter that throws", small, false, StubFilter(1, true, true), StubFilter(),
         "first filter: filter failed"},
        {"an optional filter that fails", small, false, StubFilter(), StubFilter(1, false), "second filter failed"},
        {"a reduced volume without memory", huge.volume, false, StubFilter(), StubFilter(), "median reduction failed"},
        {"a quick reduction without memory", huge.volume, true, StubFilter(), StubFilter(),
         "cannot be allocated"},
    };
    // The huge volume appears twice because the normal and the fast charge use different
    // resamplers, which report the lack of memory in different words.
    for (Case& c : cases) {
        Visualization::SetFastCharging(c.fast);
        // New for each case, so that exactly one logged error can be expected.
        RecordingLogger logger;
        SyncVolume3DCharger charger;
        SignalCounter loaded, failed;
        charger.Loaded.Connect(&loaded, &SignalCounter::OnSignal);
        charger.Failed.Connect(&failed, &SignalCounter::OnSignal);
        VoidProgress silent;
        charger.SetProgress(&silent);
        // The synchronous charge knows its outcome on return, so a failure is the answer of Load
        // itself, besides the signal, the log entry and GetLastError.
        EXPECT_FALSE(charger.Load(&c.a, &c.b, &c.source)) << c.what;
        EXPECT_EQ(failed.count, 1) << c.what;
        EXPECT_NE(charger.GetLastError().find(c.reason), std::string::npos) << c.what << ": " << charger.GetLastError();
        ASSERT_EQ(logger.errors.size(), 1u) << c.what;
        EXPECT_EQ(logger.errors[0], charger.GetLastError());
        // The full-resolution volume is the image, announced as such.
        EXPECT_EQ(loaded.count, 1) << c.what;
        ASSERT_NE(charger.GetImageData(), nullptr);
        EXPECT_EQ(charger.GetImageData()->GetScalarPointer(), c.source.GetData()) << c.what;
        // Only the small volume can be charged again with success; the huge one would fail
        // whatever filter it is given.
        if (&c.source == &small) {
            StubFilter working;
            EXPECT_TRUE(charger.Load(&working, nullptr, &small));
            EXPECT_TRUE(charger.GetLastError().empty()) << "a charge that succeeds forgets the failure";
            // Still the one failure from before: the charge that succeeded must not raise the
            // signal again.
            EXPECT_EQ(failed.count, 1);
        }
    }
}

} // namespace
