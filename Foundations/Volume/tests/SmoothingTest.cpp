/*
 * Checks Gaussian smoothing of 16-bit volumes from its kernels up to the whole filter, and the
 * helpers that move single planes in and out of a volume stored in 32-sample bricks. The filter
 * works in place, so the tests copy the linear volume first, smooth that copy with a plain
 * reference and demand equal samples. The plane tests likewise copy before bricking, then read
 * planes into row tables, write them back and compare the whole volume. Copies must be taken
 * before the layout changes, because samples are addressed here by slice and row.
 */
#include "Volume/CVolumeBuffer.h"
#include "Volume/Neighborhood3DHelperY.h"
#include "Volume/Neighborhood3DHelperZ.h"
#include "Volume/VolumeSmoothing.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Expects 16-bit samples in linear layout. The pitch is in bytes, so it is added before the cast,
// and x then counts samples. Nothing checks the position.
uint16_t& At(CVolumeBuffer& v, int x, int y, int z) {
    return reinterpret_cast<uint16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

// The same seed and size give the same samples on every platform, since the standard fixes the
// sequence of mt19937; only the low 16 of its 32 bits are kept.
void FillRandom(CVolumeBuffer& v, unsigned seed) {
    std::mt19937 random(seed);
    for (int z = 0; z < v.depth; ++z)
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                At(v, x, y, z) = static_cast<uint16_t>(random());
}

TEST(GaussianKernels, SizesAreOddAndAtLeastThree) {
    std::vector<double> kernel;
    // An even size goes up to the next odd one, 4 to 5, so that the kernel has a middle tap; 1 is
    // odd but is raised to 3.
    GaussianKernel(4, kernel, 1.0, 1.0);
    EXPECT_EQ(kernel.size(), 5u);
    GaussianKernel(1, kernel, 1.0, 1.0);
    EXPECT_EQ(kernel.size(), 3u);
}

TEST(GaussianKernels, IntegerKernelsKeepEdgeTapsOfAtLeastOne) {
    std::vector<int> taps;
    // The taps are not made to add up to the scale: these sum to 4094, and those for a sigma of
    // 0.5 to 4154. At a sigma of 1 the tap at distance 4 would be about 0.5 and is dropped, so the
    // kernel ends at distance 3 with 18.
    EXPECT_EQ(IntegerGaussianKernel(taps, 1.0 / 4096, 1.0, 4096), 18 + 221 + 991 + 1634 + 991 + 221 + 18);
    EXPECT_EQ(taps, (std::vector<int>{18, 221, 991, 1634, 991, 221, 18}));
    IntegerGaussianKernel(taps, 1.0 / 4096, 0.5, 4096);
    EXPECT_EQ(taps, (std::vector<int>{1, 442, 3268, 442, 1}));
}

// Straightforward separable smoothing with the same boundary rule: each pass computes r .. n - r - 2
// and passes the rest through.
void ReferenceSmooth(CVolumeBuffer& v, const std::vector<int>& taps) {
    const int r = static_cast<int>(taps.size()) / 2;
    auto pass = [&](int n, auto get, auto set) {
        // The line is copied first, because results go back into the same volume and later
        // positions need the unsmoothed neighbours.
        std::vector<uint16_t> in(static_cast<size_t>(n));
        for (int p = 0; p < n; ++p)
            in[static_cast<size_t>(p)] = get(p);
        // One more sample stays untouched at the end than at the start: with 64 samples and 7
        // taps, 3 to 59 are computed. A line shorter than 2r + 2 passes through whole.
        for (int p = r; p <= n - r - 2; ++p) {
            uint64_t sum = 0;
            // The shift by 12 divides by the scale of 4096. The clamp is needed where the taps sum
            // to more: 65535 throughout, with 4154, gives 66462, which would wrap in 16 bits.
            for (size_t t = 0; t < taps.size(); ++t)
                sum += static_cast<uint64_t>(taps[t]) * in[static_cast<size_t>(p - r) + t];
            set(p, static_cast<uint16_t>(std::min<uint64_t>(sum >> 12, 65535)));
        }
    };
    // The order x, y, z is part of the expected result: each pass cuts its sums to integers, so
    // another order can differ in the low bits.
    for (int z = 0; z < v.depth; ++z) {
        for (int y = 0; y < v.height; ++y)
            pass(
                v.width, [&](int p) { return At(v, p, y, z); },
                [&](int p, uint16_t s) { At(v, p, y, z) = s; });
        for (int x = 0; x < v.width; ++x)
            pass(
                v.height, [&](int p) { return At(v, x, p, z); },
                [&](int p, uint16_t s) { At(v, x, p, z) = s; });
    }
    // Runs after the loop over the slices has ended, as each z line needs every slice already
    // smoothed in x and y.
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x)
            pass(
                v.depth, [&](int p) { return At(v, x, y, p); },
                [&](int p, uint16_t s) { At(v, x, y, p) = s; });
}

TEST(GaussianSmoothing, MatchesTheSeparablePassesAndEndsLinear) {
    const struct {
        double sigma;
        VolumeDimensions size;
    } cases[] = {{0.5, {64, 32, 96}}, {1.0, {64, 32, 96}}, {2.5, {64, 32, 96}}, {1.0, {37, 20, 25}}};
    for (const auto& c : cases) {
        const double sigma = c.sigma;
        CVolumeBuffer volume(c.size, 2, 16, false);
        FillRandom(volume, 21);
        CVolumeBuffer expected(volume);
        std::vector<int> taps;
        IntegerGaussianKernel(taps, 1.0 / 4096, sigma, 4096);
        ReferenceSmooth(expected, taps);
        volume.EnsureBricked();
        ASSERT_TRUE(SmoothVolumeGaussian({&volume, sigma}));
        EXPECT_TRUE(volume.IsLinear());
        EXPECT_TRUE(volume.IsEqual(expected, 0)) << sigma;
    }
}

TEST(GaussianSmoothing, SigmaIsClampedAndOtherVolumesAreRefused) {
    CVolumeBuffer a({32, 32, 32}, 2, 16, false), b({32, 32, 32}, 2, 16, false);
    FillRandom(a, 4);
    FillRandom(b, 4);
    ASSERT_TRUE(SmoothVolumeGaussian({&a, 20.0}));
    ASSERT_TRUE(SmoothVolumeGaussian({&b, 10.0}));
    EXPECT_TRUE(a.IsEqual(b, 0));

    CVolumeBuffer signedVolume({32, 32, 32}, 2, 16, true), eightBit({32, 32, 32}, 1, 8, false), empty;
    EXPECT_FALSE(SmoothVolumeGaussian({&signedVolume, 1.0}));
    EXPECT_FALSE(SmoothVolumeGaussian({&eightBit, 1.0}));
    EXPECT_FALSE(SmoothVolumeGaussian({&empty, 1.0}));
}

TEST(BrickPlanes, PlanesComeOutOfBricksInRowOrderAndGoBackUnchanged) {
    CVolumeBuffer volume({64, 96, 64}, 2, 16, false);
    FillRandom(volume, 8);
    CVolumeBuffer linear(volume);
    volume.EnsureBricked();
    CVolumeBuffer bricked(volume);

    // Large enough for both plane families: 96 rows for a plane of constant z, of which a plane of
    // constant y uses the first 64.
    std::vector<uint16_t> plane(64 * 96);
    std::vector<uint16_t*> rows(96);
    for (int i = 0; i < 96; ++i)
        rows[static_cast<size_t>(i)] = plane.data() + i * 64;
    {
        Neighborhood3DHelperZ helper(volume);
        // Plane 37 lies in the layer of bricks that starts at 32, and the helper selects whole
        // layers, so its current index becomes 32.
        helper.ReadPlane(37, rows.data());
        EXPECT_EQ(helper.GetCurrentIndex(), 32);
        EXPECT_EQ(rows[70][5], At(linear, 5, 70, 37));
        EXPECT_EQ(rows[95][63], At(linear, 63, 95, 37));
        helper.WritePlane(rows.data(), 37);
        // Selecting the plane already selected does no work: the tables stay as they are.
        uint16_t* const* before = helper.GetPlanes(0, Neighborhood3DHelper::Self);
        uint16_t* first = before[0];
        helper.SelectPlane(32);
        EXPECT_EQ(helper.GetPlanes(0, Neighborhood3DHelper::Self)[0], first);
    }
    {
        Neighborhood3DHelperY helper(volume);
        helper.ReadPlane(50, rows.data());
        // In a plane of constant y the rows run along z, so row 40 is slice 40.
        EXPECT_EQ(rows[40][17], At(linear, 17, 50, 40));
        helper.WritePlane(rows.data(), 50);
    }
    EXPECT_TRUE(volume.IsEqual(bricked, 0));

    int dims[3], bricks[3];
    EXPECT_EQ(Neighborhood3DHelper::GetBrickGrid(volume, dims, bricks), 32);
    EXPECT_EQ(bricks[1], 3);
}

TEST(BrickPlanes, PlanesOfAVolumeNotCutIntoWholeBricksOrNotBrickedAreRefused) {
    // 48 x 40 x 40 has one whole brick per plane family and a partial one on every axis: the tables
    // cover the whole bricks only, so copying the partial ones would run past them.
    CVolumeBuffer odd({48, 40, 40}, 2, 16, false);
    FillRandom(odd, 3);
    CVolumeBuffer linear({32, 32, 32}, 2, 16, false);
    FillRandom(linear, 4);
    // The first volume fails on its size, the second only on its layout: 32 samples an axis make
    // one whole brick, but it was never bricked.
    for (CVolumeBuffer* volume : {&odd, &linear}) {
        const CVolumeBuffer before(*volume);
        // The marker shows both faults: a read would overwrite it, and a write would carry it into
        // the volume, which is compared with its earlier copy.
        std::vector<uint16_t> plane(static_cast<size_t>(volume->width) * 64, 0x5A5A);
        std::vector<uint16_t*> rows(64);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = plane.data() + i * static_cast<size_t>(volume->width);
        Neighborhood3DHelperZ z(*volume);
        z.ReadPlane(0, rows.data());
        z.WritePlane(rows.data(), 1);
        Neighborhood3DHelperY y(*volume);
        y.ReadPlane(0, rows.data());
        y.WritePlane(rows.data(), 1);
        EXPECT_EQ(plane[0], 0x5A5A) << volume->width << " wide: a plane was read";
        EXPECT_TRUE(volume->IsEqual(before, 0)) << volume->width << " wide: a plane was written";
    }
}

} // namespace
