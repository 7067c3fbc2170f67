/*
 * Casts slabs of synthetic volumes through CRayCastMapperOrtho and checks the pixels, rays,
 * tables, memory, errors and events that result. A test builds its volume from a function of the
 * voxel indices; the scalar range of that volume shapes the ramps of the volume actor, and Value
 * takes the same range to turn a pixel back into a sample. Frame, thickness and mode are set
 * before RenderSlab, and pixels, rays, row bounds and tables are read after it.
 * RayCastVector::SetAllowed is not tied to one mapper, so a test that turns the vector walks off
 * turns them on again.
 */
#include "SlabTestSupport.h"
#include "TestRecorders.h"

#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/VolumeRendering/CRayCastAverageHelperOrtho.h"
#include "Visualization/VolumeRendering/CRayCastMIPHelper.h"
#include "Visualization/VolumeRendering/RayCastVector.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkDataArray.h>
#include <vtkImageSlabReslice.h>
#include <vtkMultiThreader.h>
#include <vtkPointData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <random>
#include <thread>

namespace {

using namespace SlabTestSupport;

// A mapper over the volume with the slicer's ramps, cutting an axial slab of the thickness at z.
struct Slab {
    // The slab is centred on z and spans thickness - 1 world units: thickness 5 at z = 3 covers
    // slices 1 to 5. The mapper already exists when the body runs, through its member initialiser.
    Slab(vtkImageData* image, int thickness, int mode, bool nearest, double z = 5.0, bool equalOpacities = false) {
        // The range is read before the actor is made, because the ramps are laid over it. Tests
        // pass the same member to Value, so it has to stay the range the ramps were made for, even
        // if the samples change later.
        image->GetScalarRange(range);
        mapper->SetInputData(image);
        volume = MakeVolumeActor(mapper, range, nearest, equalOpacities);
        mapper->SetCutMatrix(AxialFrame(z));
        mapper->SlabThickness = thickness;
        // Mode 1 keeps the maximum along a ray. Mode 2 averages, and becomes the plain mean when
        // equalOpacities is set.
        mapper->ProjectionMode = mode;
    }
    // With updateTables false the colour and opacity tables of the previous render stay in use, so
    // the first render of a mapper has to leave it true.
    void Render(int width, int height, bool updateTables = true) {
        mapper->RenderSlab(volume, width, height, updateTables);
    }

    vtkSmartPointer<CRayCastMapperOrtho> mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
    vtkSmartPointer<vtkVolume> volume;
    double range[2] = {0, 0};
};

// A repeatable pattern of whole numbers from 0 to 1000 that needs no generator: voxel (1, 0, 0)
// gives 7919 % 1001 = 912. The indices must not be negative, or the remainder would be negative
// too.
double Noise(int x, int y, int z) {
    return double((x * 7919 + y * 104729 + z * 1299709) % 1001);
}

TEST(SlabRayCaster, ASlabOfThicknessOneOrTwoHasNoSampleAndEveryPixelIsCleared) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 16, 16, 12, Noise);
    for (int thickness : {1, 2}) {
        for (int mode : {1, 2}) {
            Slab slab(image, thickness, mode, false);
            slab.Render(16, 16);
            const std::vector<unsigned short> pixels = Pixels(slab.mapper);
            // A pixel is four unsigned shorts. Pixels returns just the 16 x 16 pixels in use, not
            // the larger memory behind them.
            EXPECT_EQ(pixels.size(), 16u * 16u * 4u);
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](unsigned short v) { return v == 0; }))
                << "thickness " << thickness << ", mode " << mode;
        }
    }
}

TEST(SlabRayCaster, ImageSampleDistanceStaysWithinItsLimitsAndAnEqualValueChangesNothing) {
    auto mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
    const struct {
        float set, stored;
    } cases[] = {{0.05f, 0.1f}, {500.0f, 100.0f}, {2.5f, 2.5f}};
    // The limits are 0.1 and 100: 0.05 is raised to 0.1, 500 is lowered to 100, and 2.5 passes
    // unchanged.
    for (const auto& c : cases) {
        mapper->SetImageSampleDistance(c.set);
        EXPECT_FLOAT_EQ(mapper->GetImageSampleDistance(), c.stored);
        // The time is read after the first set, so that the second one, with the value already
        // stored, is the sole call that could move it.
        const vtkMTimeType time = mapper->GetMTime();
        mapper->SetImageSampleDistance(c.stored);
        EXPECT_EQ(mapper->GetMTime(), time);
    }
}

TEST(SlabRayCaster, TheImageMemoryGrowsInPowersOfTwoAndIsKeptUnlessFourTimesTooLarge) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 8, 8, 8, Noise);
    Slab slab(image, 5, 2, true, 3.0);
    const auto memory = [&] {
        int size[2];
        slab.mapper->GetRayCastImage()->GetImageMemorySize(size);
        return std::vector<int>{size[0], size[1]};
    };
    // Both sides are rounded up separately to a power of two: 100 becomes 128 and 60 becomes 64.
    // The size in use stays 100 x 60, so rows lie further apart in memory than the image is wide.
    slab.Render(100, 60);
    EXPECT_EQ(memory(), (std::vector<int>{128, 64}));
    int inUse[2];
    slab.mapper->GetRayCastImage()->GetImageInUseSize(inUse);
    EXPECT_EQ(std::vector<int>(inUse, inUse + 2), (std::vector<int>{100, 60}));
    unsigned short* buffer = slab.mapper->GetRayCastImage()->GetImage();
    slab.mapper->SetCutMatrix(AxialFrame(3.0));
    // A 20 x 10 image needs 32 x 32, as the last render here shows. The present width of 128 is
    // four times that, which is still kept; the unchanged pointer below confirms that nothing was
    // allocated anew.
    slab.Render(20, 10);
    EXPECT_EQ(memory(), (std::vector<int>{128, 64}));
    EXPECT_EQ(slab.mapper->GetRayCastImage()->GetImage(), buffer);
    slab.mapper->SetCutMatrix(AxialFrame(3.0));
    slab.Render(300, 60);
    EXPECT_EQ(memory(), (std::vector<int>{512, 64}));
    slab.mapper->SetCutMatrix(AxialFrame(3.0));
    // Now the width of 512 is sixteen times the 32 needed, so the memory shrinks. The height of 10
    // becomes 32 rather than 16, since a side does not go below 32.
    slab.Render(20, 10);
    EXPECT_EQ(memory(), (std::vector<int>{32, 32}));
}

TEST(SlabRayCaster, PixelsThatLeaveTheCastAreaAreCleared) {
    // Every voxel bright: every cast pixel is too.
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 128, 64, 8, [](int x, int, int) { return x == 0 ? 0.0 : 1000.0; });
    // The first render fills columns 0 to 99, the second casts columns 0 to 49 into the same 128 x
    // 64 memory. Without clearing, columns 50 to 99 would still show the first image.
    Slab slab(image, 5, 1, true, 3.0);
    slab.Render(100, 60);
    slab.mapper->SetCutMatrix(AxialFrame(3.0));
    slab.Render(50, 60);
    vtkFixedPointRayCastImage* cast = slab.mapper->GetRayCastImage();
    const unsigned short* pixels = cast->GetImage();
    // The index steps by the memory width of 128, not by the width in use, and picks the first of
    // a pixel's four values.
    const auto red = [&](int i, int j) { return pixels[4 * (j * 128 + i)]; };
    for (int j = 0; j < 60; ++j) {
        // The last cast column must be bright, otherwise an image cleared too far would also pass
        // the loop below.
        EXPECT_GT(red(49, j), 0) << j;
        for (int i = 50; i < 100; ++i)
            ASSERT_EQ(red(i, j), 0) << i << ", " << j;
    }
    // The bounds hold two numbers for a row, its first and last cast column. A row below the image
    // gets 128 and -1, an interval whose first column lies after its last, so a loop from first to
    // last does nothing there.
    const int* bounds = slab.mapper->GetRowBounds();
    EXPECT_EQ(bounds[2 * 59 + 1], 49);
    EXPECT_EQ(bounds[2 * 60], 128);
    EXPECT_EQ(bounds[2 * 60 + 1], -1);
}

TEST(SlabRayCaster, ARayIsClippedToTheVolumeAndSteppedBySampleDistanceInWorldUnits) {
    // Spacing 0.5: the slab's normal along x, centred on voxel (25, 10, 10), 20 world units thick.
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 51, 21, 21, Noise, 0.5);
    auto mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
    mapper->SetInputData(image);
    double range[2];
    image->GetScalarRange(range);
    auto volume = MakeVolumeActor(mapper, range, true);
    const double origin[3] = {12.5, 5, 5}, x[3] = {0, 1, 0}, y[3] = {0, 0, 1}, n[3] = {1, 0, 0};
    mapper->SetCutMatrix(Frame(origin, x, y, n));
    // Thickness 21 reaches 10 world units to either side of x = 12.5, from 2.5 to 22.5. At spacing
    // 0.5 that is voxel 5 to voxel 45.
    mapper->SlabThickness = 21;
    mapper->SetSampleDistance(1.0f);
    mapper->RenderSlab(volume, 1, 1, true);
    unsigned int position[3], direction[3], steps = 0;
    mapper->ComputeRayInfo(0, 0, position, direction, &steps);
    // A sample distance of 1 world unit is two voxels here, so the 40 voxels between the ends give
    // 40 / 2 + 1 = 21 samples, both ends counted.
    EXPECT_EQ(steps, 21u);
    // Fixed point counts 32767 to a voxel, so two voxels are 65534. The top bit marks a step
    // towards higher x.
    EXPECT_EQ(direction[0], 65534u | 0x80000000u);
    // The top bit is masked off because a zero step carries it as well.
    EXPECT_EQ(direction[1] & 0x7fffffffu, 0u);
    EXPECT_EQ(direction[2] & 0x7fffffffu, 0u);
    // Positions are offset by one voxel: voxel 5 is stored as (5 + 1) * 32767, and voxel 10 along
    // y as 11 * 32767.
    EXPECT_EQ(position[0], 6u * 32767u);
    EXPECT_EQ(position[1], 11u * 32767u);

    // Thicker than the volume: the ray is clipped to the last voxels, 0.001 inside.
    mapper->SlabThickness = 201;
    mapper->SetCutMatrix(Frame(origin, x, y, n));
    // Just the geometry changed, so the tables of the first render can stay.
    mapper->RenderSlab(volume, 1, 1, false);
    mapper->ComputeRayInfo(0, 0, position, direction, &steps);
    EXPECT_EQ(position[0], static_cast<unsigned int>((0.001 + 1) * 32767 + 0.5));
    // Between voxels 0.001 and 49.999 a step of two voxels fits 24 whole times (49.998 / 2 =
    // 24.999), which makes 25 samples with the first.
    EXPECT_EQ(steps, 25u);
}

// The caster sets up the rays of eight neighbouring pixels together (in vector registers where the
// processor has them, for rays whole inside the volume): each is the ray set up alone, clipped or not.
// Rays set up eight at a time are the rays set up one by one; only groups of eight rays along an axis
// of the volume on neighbouring cells of one row of it are found rows.
TEST(SlabRayCaster, RaysSetUpEightAtATimeAreTheRaysSetUpOneByOne) {
    RayCastVector::SetAllowed(true);
    auto image = MakeVolume(VTK_SHORT, 40, 36, 30, Noise);
    // The three vectors are of unit length and at right angles to each other, so steps along them
    // keep their length in world units and the frame adds no scaling of its own.
    const double turn[3] = {0.8, 0.6, 0.0}, tilt[3] = {-0.36, 0.48, 0.8}, normal[3] = {0.48, -0.64, 0.6};
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, back[3] = {0, -1, 0};
    const double inside[3] = {4.25, 3.5, 12.0}, across[3] = {-6.0, -3.0, 9.0}, axial[3] = {0.0, 0.0, 14.5};
    const double coronal[3] = {0.5, 20.0, 2.0};
    // The last field says whether the frame must yield found rows. The same axial slab has none at
    // pixel distance 0.7, where neighbouring rays do not fall on neighbouring cells, and has them
    // at 1.0.
    const struct {
        const double *origin, *x, *y, *n;
        int thickness;
        float pixel, sample;
        bool rows;
    } frames[] = {
        {inside, turn, tilt, normal, 11, 0.8f, 0.7f, false},
        {inside, turn, tilt, normal, 21, 0.5f, 1.0f, false},
        {across, turn, tilt, normal, 11, 1.0f, 0.3f, false},
        {axial, x, y, z, 9, 0.7f, 1.0f, false},
        {axial, x, y, z, 9, 1.0f, 1.0f, true},
        {coronal, x, z, back, 7, 1.0f, 0.6f, true},
    };
    int inside8 = 0;
    for (const auto& f : frames) {
        Slab slab(image, f.thickness, 1, false);
        slab.mapper->SetCutMatrix(Frame(f.origin, f.x, f.y, f.n));
        slab.mapper->SetImageSampleDistance(f.pixel);
        slab.mapper->SetSampleDistance(f.sample);
        slab.Render(24, 20);
        // One memo is handed to the groups of a frame in the order of their rows and columns, and
        // the next frame starts with a new one.
        CRayCastMapperOrtho::RayMemo memo;
        int rows = 0;
        for (int row = 0; row < 20 / f.pixel; ++row)
            for (int column = 0; column < 24 / f.pixel; column += 8) {
                // The last group may be shorter than eight: at pixel distance 0.7 the width is 24
                // / 0.7 = 34.3, so the group starting at column 32 has 34 - 32 + 1 = 3 rays.
                const int n = std::min(8, int(24 / f.pixel) - column + 1);
                RayCastLoop::RayGroup group;
                slab.mapper->ComputeRays(column, row, n, group, memo);
                EXPECT_EQ(group.n, n);
                rows += group.row ? 1 : 0;
                bool all = true;
                for (int k = 0; k < n; ++k) {
                    unsigned int position[3], direction[3], count;
                    slab.mapper->ComputeRayInfo(column + k, row, position, direction, &count);
                    const RayCastLoop::Ray& ray = group.rays[k];
                    EXPECT_EQ(ray.count, count) << column + k << ", " << row;
                    all = all && count > 0;
                    // A ray that misses the volume is compared by its count of zero alone; its
                    // position and step are not looked at.
                    if (count == 0)
                        continue;
                    for (int a = 0; a < 3; ++a) {
                        const int magnitude = static_cast<int>(direction[a] & 0x7fffffffu);
                        EXPECT_EQ(ray.position[a], position[a]) << column + k << ", " << row << ", axis " << a;
                        // The two forms differ: the group holds signed steps, ComputeRayInfo a
                        // magnitude with the top bit set for positive. So 8192 with the bit is
                        // +8192 and without it -8192.
                        EXPECT_EQ(ray.step[a], (direction[a] & 0x80000000u) != 0 ? magnitude : -magnitude)
                            << column + k << ", " << row << ", axis " << a;
                    }
                }
                inside8 += all && n == 8 ? 1 : 0;
            }
        // Found rows must appear where they are expected and be absent elsewhere, so a group
        // wrongly taken for a row fails here even if its rays are right.
        EXPECT_EQ(rows > 0, f.rows) << f.thickness << ", " << f.pixel;
    }
    // Without this, frames whose rays missed the volume would pass with hardly a position
    // compared. It asks for more than 20 full groups in which the eight rays all have samples.
    EXPECT_GT(inside8, 20);
}

TEST(SlabRayCaster, DirectionsAreMagnitudesWithTheSignInTheTopBit) {
    // 0.25 * 32767 = 8191.75 is rounded to 8192. The top bit means positive, the reverse of an
    // ordinary sign bit, and zero counts as positive.
    EXPECT_EQ(CRayCastMapperOrtho::ToFixedPointDirection(-0.25f), 8192u);
    EXPECT_EQ(CRayCastMapperOrtho::ToFixedPointDirection(0.25f), 8192u | 0x80000000u);
    EXPECT_EQ(CRayCastMapperOrtho::ToFixedPointDirection(0.0f), 0x80000000u);
}

TEST(SlabRayCaster, ClippingMovesAnOutsideEndJustInsideAndLeavesAnEndOnAFace) {
    const double box[6] = {0, 10, 0, 10, 0, 10};
    const struct {
        float start[3], end[3];
        int hits;
        float clippedStart[3], clippedEnd[3];
    } cases[] = {
        {{-5, 5, 5}, {15, 5, 5}, 1, {0.001f, 5, 5}, {9.999f, 5, 5}},
        {{0, 5, 5}, {10, 5, 5}, 1, {0, 5, 5}, {10, 5, 5}},
        {{-5, 20, 5}, {15, 20, 5}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        float start[3] = {c.start[0], c.start[1], c.start[2]}, end[3] = {c.end[0], c.end[1], c.end[2]};
        float ray[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        ASSERT_EQ(CRayCastMapperOrtho::ClipRayAgainstVolume(start, end, ray, box), c.hits);
        if (c.hits == 0)
            continue;
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(start[a], c.clippedStart[a], 1e-5);
            EXPECT_NEAR(end[a], c.clippedEnd[a], 1e-5);
            // The ray vector is passed in as end - start and must still equal that after the ends
            // have moved.
            EXPECT_NEAR(ray[a], end[a] - start[a], 1e-6);
        }
    }
}

TEST(SlabRayCaster, TablesSpanTheScalarRange) {
    // A table index is (value + shift) * scale. Integer ranges that fit get one entry per value,
    // as -1024 to 3071 gives 4096 entries at scale 1. Wider ranges and floats are spread over
    // 32768 entries: for -20000 to 20000 the value 20000 gives 40000 * 32767 / 40000 = 32767, the
    // last index.
    const struct {
        int type;
        double low, high;
        int size;
        float scale, shift;
    } cases[] = {
        {VTK_INT, -20000, 20000, 32768, 32767.0f / 40000.0f, 20000.0f},
        {VTK_UNSIGNED_SHORT, 0, 3000, 3001, 1.0f, 0.0f},
        {VTK_SHORT, -1024, 3071, 4096, 1.0f, 1024.0f},
        {VTK_FLOAT, 0, 10, 32768, 32767.0f / 10.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Both limits occur in the volume, so its scalar range is exactly low to high.
        auto image = MakeVolume(c.type, 4, 4, 4, [&](int x, int, int) { return x == 0 ? c.low : c.high; });
        Slab slab(image, 3, 2, true, 1.0);
        slab.Render(4, 4);
        EXPECT_EQ(slab.mapper->GetTableSize(0), c.size) << c.type;
        EXPECT_FLOAT_EQ(slab.mapper->GetTableScale()[0], c.scale) << c.type;
        EXPECT_FLOAT_EQ(slab.mapper->GetTableShift()[0], c.shift) << c.type;
    }
}

// Signed samples: the slab's rays see 3 and -5 (nearest) or mixtures of them (trilinear).
TEST(SlabRayCaster, ASignedMaximumKeepsThePositiveSample) {
    // Column x = 0 exists to stretch the range to -1000 and 1000. Elsewhere 3 in slice 4 must win
    // over -5; compared as unsigned 16-bit values it would lose, since the bits of -5 then read
    // 65531.
    auto image = MakeVolume(VTK_SHORT, 8, 8, 9, [](int x, int, int z) {
        if (x == 0)
            return z == 0 ? -1000.0 : 1000.0;
        return z == 4 ? 3.0 : -5.0;
    });
    for (bool nearest : {true, false}) {
        Slab slab(image, 9, 1, nearest, 4.0);
        slab.Render(8, 8);
        // Starting at column 2 keeps the trilinear cells clear of column 0 and its extreme values.
        for (int i = 2; i < 7; ++i)
            EXPECT_EQ(Value(slab.mapper, i, 3, slab.range), 3.0) << (nearest ? "nearest " : "trilinear ") << i;
    }
}

// Positions carry a one-voxel offset: a ray on the first column or row samples that voxel itself, not
// the next one.
TEST(SlabRayCaster, TrilinearSamplingAtTheFirstVoxelReadsThatVoxel) {
    // The range's ends lie in slice 6, which the slab (slices 1 to 5) does not reach.
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 6, 6, 7, [](int x, int y, int z) {
        if (z == 6 && x == 5)
            return y == 5 ? 0.0 : 1000.0;
        return x == 0 || y == 0 ? 100.0 : 900.0;
    });
    for (int mode : {1, 2}) {
        Slab slab(image, 5, mode, false, 3.0);
        slab.Render(6, 6);
        // Slices 1 to 5 are alike, so maximum and mean agree. A position one voxel too far along
        // x, or along y in the next check, would read 900 instead of 100.
        EXPECT_EQ(Value(slab.mapper, 0, 3, slab.range), 100.0) << mode;
        EXPECT_EQ(Value(slab.mapper, 3, 0, slab.range), 100.0) << mode;
        EXPECT_EQ(Value(slab.mapper, 3, 3, slab.range), 900.0) << mode;
    }
}

// A volume one voxel deep along y: every cell's upper corners stay on that voxel.
TEST(SlabRayCaster, AVolumeOneVoxelThickIsSampledWithinItsVoxels) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 9, 1, 8, [](int, int, int z) { return z * 10.0; });
    double range[2];
    image->GetScalarRange(range);
    for (int mode : {1, 2}) {
        auto mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
        mapper->SetInputData(image);
        // Pixel column i lies on slice z = i, whose samples are i * 10 along the whole ray. Column
        // 0 is left out below because its value of 0 could not be told from a cleared pixel.
        auto volume = MakeVolumeActor(mapper, range, false);
        // Rays along x; the image's columns run along z, its single row along y.
        const double origin[3] = {4, 0, 0}, x[3] = {0, 0, 1}, y[3] = {0, 1, 0}, n[3] = {1, 0, 0};
        mapper->SetCutMatrix(Frame(origin, x, y, n));
        mapper->SlabThickness = 9;
        mapper->ProjectionMode = mode;
        mapper->RenderSlab(volume, 8, 1, true);
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(Value(mapper, i, 0, range), i * 10.0) << mode;
    }
}

// A slab frame: origin, axes, and the distances between pixels and between samples.
struct SlabFrame {
    // The axes x and y run along the pixel columns and rows, and n along the rays. The distances
    // pixel and sample go to SetImageSampleDistance and SetSampleDistance.
    double origin[3], x[3], y[3], n[3];
    float pixel, sample;
    const char* name;
};

// Oblique, and along the volume's axes, where neighbouring rays sample neighbouring voxels: a plane
// between voxels, rays clipped by the volume's sides, rays along y and pixels of several voxels.
const SlabFrame ObliqueFrame = {{2.5, -3.0, 9.0}, {0.8, 0.6, 0.0}, {-0.36, 0.48, 0.8}, {0.48, -0.64, 0.6},
                                0.8f, 0.7f, "oblique"};
// The order matters: the test of long rows picks entries 1 and 2 by index. Several origins lie
// outside the volume on purpose, so that rows begin with rays that miss it; from x = -4.5, columns
// 0 to 4 are outside and column 5 samples x = 0.5.
const SlabFrame AlongAxes[] = {
    {{0.0, 0.0, 9.3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f, 1.0f, "axial between voxels"},
    {{-12.0, 0.5, 9.3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f, 1.0f, "axial, rows taken together"},
    {{-20.0, 20.0, 1.7}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 1.0f, 0.9f, "coronal, rows taken together"},
    {{-4.5, 2.0, 3.0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f, 0.7f, "axial clipped"},
    {{0.0, 14.0, 0.0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 1.0f, 1.0f, "coronal"},
    {{31.0, 1.0, 12.0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 2.0f, 1.0f, "axial turned, two voxels a pixel"},
};

// A fixed slab through random samples of each kind, cast with the threads given.
std::vector<unsigned short> Cast(vtkImageData* image, int mode, bool nearest, int threads,
                                 const SlabFrame& frame = ObliqueFrame, int width = 40) {
    const double *origin = frame.origin, *x = frame.x, *y = frame.y, *n = frame.n;
    double range[2];
    image->GetScalarRange(range);
    auto mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
    mapper->SetInputData(image);
    auto volume = MakeVolumeActor(mapper, range, nearest);
    // The thread count is set on the mapper's own threader and has to be in place before
    // RenderSlab starts the cast.
    mapper->GetThreader()->SetNumberOfThreads(threads);
    mapper->SetCutMatrix(Frame(origin, x, y, n));
    mapper->SlabThickness = 11;
    mapper->ProjectionMode = mode;
    mapper->SetSampleDistance(frame.sample);
    mapper->SetImageSampleDistance(frame.pixel);
    // At a pixel distance of 1, 33 rows are one more than fit in a tile of 32 rows or in four
    // tiles of 8, so there is more than one tile for the threads to share.
    mapper->RenderSlab(volume, width, 33, true);
    return Pixels(mapper);
}

TEST(SlabRayCaster, OneThreadAndThirtyTwoCastTheSameImage) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> samples(-1024, 3071);
    const auto noise = [&](int, int, int) { return double(samples(random)); };
    for (int type : {VTK_SHORT, VTK_FLOAT, VTK_INT}) {
        // The noise draws from a running generator and ignores the indices, so one image is built
        // per type and shared by the casts; a second one would hold other samples.
        auto image = MakeVolume(type, 32, 30, 28, noise);
        for (int mode : {1, 2})
            for (bool nearest : {true, false}) {
                const std::vector<unsigned short> one = Cast(image, mode, nearest, 1);
                EXPECT_EQ(one, Cast(image, mode, nearest, 32)) << type << ", " << mode << ", " << nearest;
                EXPECT_TRUE(std::any_of(one.begin(), one.end(), [](unsigned short v) { return v != 0; }));
            }
    }
}

// Cast's image from the portable walks, the vector walks allowed again after it.
std::vector<unsigned short> PortableCast(vtkImageData* image, int mode, const SlabFrame& frame, int width = 40) {
    // The switch goes back on before returning. Left off, the caller's next Cast would use the
    // portable walks too, and the comparison would match them against themselves.
    RayCastVector::SetAllowed(false);
    std::vector<unsigned short> pixels = Cast(image, mode, false, 4, frame, width);
    RayCastVector::SetAllowed(true);
    return pixels;
}

// The vector walks of 16-bit samples (where the processor has them) give the portable walks' pixels bit
// for bit, over whole and clipped rays, oblique or along the volume's axes.
TEST(SlabRayCaster, TheVectorWalksCastThePortableWalksImage) {
    RayCastVector::SetAllowed(true);
    // Without vector walks both casts would take the same path and the comparison would mean
    // nothing, so the test is skipped.
    if (!RayCastVector::IsAvailable())
        GTEST_SKIP() << "the processor has no vector walks";
    std::mt19937 random(11);
    std::uniform_int_distribution<int> samples(-1024, 3071);
    const auto noise = [&](int, int, int) { return double(samples(random)); };
    std::uniform_int_distribution<int> unsignedSamples(0, 4095);
    const auto unsignedNoise = [&](int, int, int) { return double(unsignedSamples(random)); };
    // Ranges at the ends of the 16-bit types: the lowest signed values, the highest unsigned ones.
    std::uniform_int_distribution<int> lowSamples(-32768, -1);
    // Voxel (0, 0, 0), the one place where the indices sum to 0, is pinned to the lowest value, so
    // the range reaches the end of the type whatever the generator draws.
    const auto lowNoise = [&](int x, int y, int z) {
        return x + y + z == 0 ? -32768.0 : double(lowSamples(random));
    };
    std::uniform_int_distribution<int> highSamples(33000, 65535);
    const auto highNoise = [&](int x, int y, int z) {
        return x + y + z == 0 ? 65535.0 : double(highSamples(random));
    };
    const struct {
        vtkSmartPointer<vtkImageData> image;
        const char* name;
    } volumes[] = {
        {MakeVolume(VTK_SHORT, 32, 30, 28, noise), "signed"},
        {MakeVolume(VTK_UNSIGNED_SHORT, 32, 30, 28, unsignedNoise), "unsigned"},
        {MakeVolume(VTK_SHORT, 32, 30, 28, lowNoise), "lowest signed"},
        {MakeVolume(VTK_UNSIGNED_SHORT, 32, 30, 28, highNoise), "highest unsigned"},
    };
    // Seven frames, the oblique one and six along the axes, are cast for four volumes in two
    // modes: 56 comparisons.
    std::vector<SlabFrame> frames = {ObliqueFrame};
    frames.insert(frames.end(), std::begin(AlongAxes), std::end(AlongAxes));
    for (const auto& v : volumes)
        for (const SlabFrame& frame : frames)
            for (int mode : {1, 2}) {
                const std::vector<unsigned short> vector = Cast(v.image, mode, false, 4, frame);
                const std::vector<unsigned short> portable = PortableCast(v.image, mode, frame);
                EXPECT_EQ(vector, portable) << v.name << ", " << frame.name << ", mode " << mode;
                EXPECT_TRUE(std::any_of(portable.begin(), portable.end(), [](unsigned short p) { return p != 0; }))
                    << v.name << ", " << frame.name << ", mode " << mode;
            }
}

// Rows of the volume four groups of rays long (two pairs of rows side by side, walked together), and
// rows of pixels longer than one walk takes (the rest of the row continuing the track of the walk
// before), give the portable walks' pixels too.
TEST(SlabRayCaster, TheVectorWalksTakeLongRowsOfTheVolumeAsThePortableWalks) {
    RayCastVector::SetAllowed(true);
    if (!RayCastVector::IsAvailable())
        GTEST_SKIP() << "the processor has no vector walks";
    std::mt19937 random(17);
    std::uniform_int_distribution<int> samples(-1024, 3071);
    struct Case {
        int side, width;
    };
    for (const Case& c : {Case{80, 72}, Case{300, 290}}) {
        auto image = MakeVolume(VTK_SHORT, c.side, 30, 28, [&](int, int, int) { return double(samples(random)); });
        for (int mode : {1, 2})
            for (const SlabFrame& frame : {AlongAxes[1], AlongAxes[2]}) {
                // The frames begin at x = -12 and x = -20, so rows enter the volume partway along.
                // From -12, 72 columns end at voxel 59 of 80, and 290 columns at voxel 277 of 300.
                const std::vector<unsigned short> vector = Cast(image, mode, false, 4, frame, c.width);
                const std::vector<unsigned short> portable = PortableCast(image, mode, frame, c.width);
                EXPECT_EQ(vector, portable) << frame.name << ", " << c.width << " wide, mode " << mode;
            }
    }
}

// Samples that left the range the tables were built for take the first or the last index in the
// vector walks as in the portable ones.
TEST(SlabRayCaster, TheVectorWalksClampSamplesOutsideTheTablesRangeAsThePortableWalks) {
    RayCastVector::SetAllowed(true);
    if (!RayCastVector::IsAvailable())
        GTEST_SKIP() << "the processor has no vector walks";
    std::mt19937 random(13);
    for (int type : {VTK_SHORT, VTK_UNSIGNED_SHORT}) {
        std::uniform_int_distribution<int> inRange(1000, 3000);
        auto image = MakeVolume(type, 24, 22, 20, [&](int, int, int) { return double(inRange(random)); });
        for (int mode : {1, 2}) {
            Slab slab(image, 9, mode, false, 9.0);
            // This render builds the tables for samples between 1000 and 3000. The two renders
            // after the samples change must pass false, or the tables would follow the new samples
            // and nothing would need clamping.
            slab.Render(24, 22);
            // Beyond both ends, the tables kept.
            std::uniform_int_distribution<int> outside(type == VTK_SHORT ? -32768 : 0,
                                                       type == VTK_SHORT ? 32767 : 65535);
            for (vtkIdType i = 0; i < image->GetNumberOfPoints(); ++i)
                image->GetPointData()->GetScalars()->SetComponent(i, 0, double(outside(random)));
            slab.Render(24, 22, false);
            // The pixels are copied out before the portable render writes over the same mapper's
            // image.
            const std::vector<unsigned short> vector = Pixels(slab.mapper);
            RayCastVector::SetAllowed(false);
            slab.Render(24, 22, false);
            const std::vector<unsigned short> portable = Pixels(slab.mapper);
            RayCastVector::SetAllowed(true);
            EXPECT_EQ(vector, portable) << type << ", mode " << mode;
            // Samples above the range reach the last colour.
            std::vector<unsigned short> reds;
            // The first of a pixel's four values is its red; 32767 is full brightness, which
            // samples above the range have to reach.
            for (std::size_t p = 0; p < portable.size(); p += 4)
                reds.push_back(portable[p]);
            EXPECT_TRUE(std::count(reds.begin(), reds.end(), 32767) > 0) << type << ", mode " << mode;
        }
    }
}

// Counts events raised from several casting threads at once, hence the atomic count. The command
// keeps a plain pointer to the counter, so the counter must stay in place for as long as the
// observed object may raise the event.
struct ErrorCounter {
    std::atomic<int> count{0};
    static void Count(vtkObject*, unsigned long, void* client, void*) {
        ++static_cast<ErrorCounter*>(client)->count;
    }
    vtkSmartPointer<vtkCallbackCommand> Command() {
        auto command = vtkSmartPointer<vtkCallbackCommand>::New();
        command->SetCallback(&ErrorCounter::Count);
        command->SetClientData(this);
        return command;
    }
};

TEST(SlabRayCaster, TwoComponentsAreRefusedOnceByEveryThreadAndDrawNothing) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 8, 8, 8, Noise, 1.0, 2);
    for (int mode : {1, 2})
        for (int threads : {1, 4}) {
            Slab slab(image, 5, mode, false, 3.0);
            ErrorCounter errors;
            // Both helpers are watched because the mode decides which of them casts and so reports
            // the error.
            slab.mapper->GetMIPHelper()->AddObserver(vtkCommand::ErrorEvent, errors.Command());
            slab.mapper->GetAverageHelper()->AddObserver(vtkCommand::ErrorEvent, errors.Command());
            slab.mapper->GetThreader()->SetNumberOfThreads(threads);
            slab.Render(8, 8);
            // An 8 x 8 image is a single tile, yet four threads give four errors: a thread reports
            // once for itself, whether or not it gets a tile.
            EXPECT_EQ(errors.count.load(), threads) << mode;
            const std::vector<unsigned short> pixels = Pixels(slab.mapper);
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](unsigned short v) { return v == 0; }));
        }
}

TEST(SlabRayCaster, MoreThanFourComponentsAreRefusedBeforeAnyCast) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 6, 6, 6, Noise, 1.0, 5);
    Slab slab(image, 5, 2, false, 3.0);
    ErrorCounter errors, starts;
    slab.mapper->AddObserver(vtkCommand::ErrorEvent, errors.Command());
    slab.mapper->AddObserver(vtkCommand::VolumeMapperRenderStartEvent, starts.Command());
    slab.Render(6, 6);
    // Five components are refused by the mapper itself, once and before the start event, whereas
    // two components get as far as the helpers.
    EXPECT_EQ(errors.count.load(), 1);
    EXPECT_EQ(starts.count.load(), 0);
}

TEST(SlabRayCaster, NaNSamplesCountAsTheMinimum) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Column x = 1: 40 among NaNs; x = 2: NaNs only; the range is 0 .. 100.
    auto image = MakeVolume(VTK_FLOAT, 4, 4, 9, [&](int x, int, int z) {
        if (x == 0)
            return z == 0 ? 0.0 : 100.0;
        if (x == 1)
            return z == 4 ? 40.0 : nan;
        return x == 2 ? nan : 60.0;
    });
    for (int mode : {1, 2})
        for (bool nearest : {true, false}) {
            Slab slab(image, 9, mode, nearest, 4.0);
            slab.Render(4, 4);
            // In column 1 eight of the nine samples count as 0, so a plain mean would be 40 / 9 =
            // 4.4. The averaging mode still gives 40: with the sloping opacities used here,
            // samples at the minimum carry no weight.
            EXPECT_EQ(Value(slab.mapper, 1, 1, slab.range), 40.0) << mode << nearest;
            EXPECT_EQ(Value(slab.mapper, 2, 1, slab.range), 0.0) << mode << nearest;
            EXPECT_EQ(Value(slab.mapper, 3, 1, slab.range), 60.0) << mode << nearest;
        }
}

TEST(SlabRayCaster, SamplesBeyondTheTablesRangeTakeItsLastColour) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 6, 6, 6, [](int x, int, int) { return x == 0 ? 0.0 : 100.0; });
    Slab slab(image, 5, 1, true, 2.0);
    slab.Render(6, 6);
    // This is the red of pixel (3, 2). The row length is 6 because Pixels leaves out the unused
    // memory. The sample of 100 is the top of the range, hence 32767.
    const unsigned short bright = Pixels(slab.mapper)[4 * (2 * 6 + 3)];
    EXPECT_EQ(bright, 32767);
    // The samples grow past the range the tables were built for, and the tables stay.
    auto* voxels = static_cast<unsigned short*>(image->GetScalarPointer());
    // Column x = 0 keeps its zeros. The other samples become 60000, far past the 101 entries a
    // range of 0 to 100 needs, so without clamping the lookup would run beyond the table.
    for (int i = 0; i < 6 * 6 * 6; ++i)
        if (i % 6 != 0)
            voxels[i] = 60000;
    slab.mapper->SetCutMatrix(AxialFrame(2.0));
    slab.Render(6, 6, false);
    EXPECT_EQ(Pixels(slab.mapper)[4 * (2 * 6 + 3)], bright);
}

// Keeps the events in order of arrival with the thread that raised them. The vectors have no lock,
// which relies on the rule tested below that events come on the calling thread.
struct ProgressRecord {
    std::vector<double> values;
    std::vector<std::thread::id> threads;
    std::vector<unsigned long> events;
    static void Record(vtkObject*, unsigned long event, void* client, void* data) {
        auto* self = static_cast<ProgressRecord*>(client);
        self->events.push_back(event);
        self->threads.push_back(std::this_thread::get_id());
        // The call data is read as a double for the progress event alone; for start and end it is
        // left untouched.
        if (event == vtkCommand::VolumeMapperRenderProgressEvent)
            self->values.push_back(*static_cast<double*>(data));
    }
    void Observe(vtkObject* object) {
        auto command = vtkSmartPointer<vtkCallbackCommand>::New();
        command->SetCallback(&ProgressRecord::Record);
        command->SetClientData(this);
        for (unsigned long event : {vtkCommand::VolumeMapperRenderStartEvent, vtkCommand::VolumeMapperRenderProgressEvent,
                                    vtkCommand::VolumeMapperRenderEndEvent})
            object->AddObserver(event, command);
    }
};

// The image is cast in tiles of 32 rows by 64 columns, or of 8 rows by 512 columns where the rays
// follow rows of the volume (an axial slab); the calling thread reports the tiles done over all tiles
// after each tile it casts, and the render ends at 1 whichever thread cast the last tile.
TEST(SlabRayCaster, RenderEventsComeOnTheCallingThreadAndProgressRisesToOne) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 140, 100, 8, Noise);
    // Tile counts round up per direction. Oblique, 130 columns by 40 rows need 3 x 2 = 6 tiles of
    // 64 by 32; axial, 130 by 100 need 13 tiles of 8 rows, since 512 columns cover the width.
    const struct {
        bool oblique;
        int threads, columns, rows;
        int tiles; // 0: rising to 1, as the threads share the tiles
    } cases[] = {
        {true, 1, 20, 17, 1},  {true, 1, 20, 100, 4},  {true, 1, 130, 40, 6}, {true, 4, 20, 100, 0},
        {true, 3, 130, 70, 0}, {true, 4, 20, 1, 1},    {false, 1, 20, 17, 3}, {false, 1, 130, 100, 13},
        {false, 1, 140, 9, 2}, {false, 4, 130, 100, 0}, {false, 4, 20, 1, 1},
    };
    for (const auto& c : cases) {
        Slab slab(image, 5, 2, false, 3.0);
        if (c.oblique)
            slab.mapper->SetCutMatrix(Frame(ObliqueFrame.origin, ObliqueFrame.x, ObliqueFrame.y, ObliqueFrame.n));
        slab.mapper->GetThreader()->SetNumberOfThreads(c.threads);
        ProgressRecord record;
        record.Observe(slab.mapper);
        slab.Render(c.columns, c.rows);
        const std::string label = std::string(c.oblique ? "oblique, " : "axial, ") + std::to_string(c.threads) +
                                  " threads, " + std::to_string(c.columns) + " x " + std::to_string(c.rows);
        // Exact steps can be expected for one thread or one tile: six tiles report 1/6, 2/6 and so
        // on up to 1. With shared tiles the number of reports depends on timing, so those cases
        // check just the order and the end.
        if (c.tiles > 0) {
            ASSERT_EQ(record.values.size(), std::size_t(c.tiles)) << label;
            for (int i = 0; i < c.tiles; ++i)
                EXPECT_DOUBLE_EQ(record.values[i], double(i + 1) / c.tiles) << label;
        }
        ASSERT_FALSE(record.values.empty()) << label;
        EXPECT_TRUE(std::is_sorted(record.values.begin(), record.values.end())) << label;
        EXPECT_GT(record.values.front(), 0.0) << label;
        EXPECT_EQ(record.values.back(), 1.0) << label;
        EXPECT_EQ(record.events.front(), vtkCommand::VolumeMapperRenderStartEvent) << label;
        EXPECT_EQ(record.events.back(), vtkCommand::VolumeMapperRenderEndEvent) << label;
        for (std::thread::id thread : record.threads)
            EXPECT_EQ(thread, std::this_thread::get_id()) << label;
    }
}

TEST(SlabRayCaster, TheObserverReportsTheCastersProgressAs2DRendering) {
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 20, 20, 8, Noise);
    Slab slab(image, 5, 1, false, 3.0);
    slab.mapper->GetThreader()->SetNumberOfThreads(4);
    VisuObserver& observer = VisuObserver::Instance();
    for (unsigned long event : {vtkCommand::VolumeMapperRenderStartEvent, vtkCommand::VolumeMapperRenderProgressEvent,
                                vtkCommand::VolumeMapperRenderEndEvent})
        observer.Observe(slab.mapper, event);
    TestRecorders::RecordingNotification notification;
    // One tile, so that the one progress report comes from whichever thread casts it.
    slab.Render(20, 8);
    // The observer is a single shared instance that outlives this mapper, so it has to let go of
    // it before the slab is destroyed.
    observer.Unobserve(slab.mapper);
    const int rendering = ProgressType::PROGRESS_RENDERING, thin = ProgressType::PROGRESS_2DRENDERING;
    // The start event arrives as 0 and the end event as 1 under general rendering; the report in
    // between carries the 2D kind. Eight rows of an axial slab are one tile, so that report is
    // already 1.
    EXPECT_EQ(notification.progress,
              (std::vector<std::pair<double, int>>{{0.0, rendering}, {1.0, thin}, {1.0, rendering}}));
}

// The toolkit's slab reslice on the same axis-aligned slab, nearest sampling: our maximum is its
// maximum, our mean (equal opacities) its mean within one unit.
TEST(SlabRayCaster, AnAxisAlignedSlabAgreesWithTheToolkitsSlabReslice) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> samples(0, 1000);
    auto image = MakeVolume(VTK_UNSIGNED_SHORT, 40, 30, 20, [&](int, int, int) { return double(samples(random)); });
    // The maximum is one of the samples and must match exactly. The mean goes through fixed-point
    // colours and may differ by one unit.
    const struct {
        int mode;
        int blend;
        double tolerance;
    } cases[] = {{1, VTK_IMAGE_SLAB_MAX, 0.0}, {2, VTK_IMAGE_SLAB_MEAN, 1.0}};
    for (const auto& c : cases) {
        // The last argument makes the opacities equal; with the usual ramp brighter samples would
        // weigh more and the result would not be a plain mean.
        Slab slab(image, 9, c.mode, true, 10.0, true);
        slab.Render(40, 30);
        auto reslice = vtkSmartPointer<vtkImageSlabReslice>::New();
        reslice->SetInputData(image);
        reslice->SetOutputDimensionality(2);
        reslice->SetInterpolationModeToNearestNeighbor();
        reslice->SetResliceAxesOrigin(0, 0, 10);
        // Extent, origin and spacing put output pixel (i, j) on voxel (i, j), the same grid the
        // slab is cast on, so pixels can be compared by index.
        reslice->SetOutputExtent(0, 39, 0, 29, 0, 0);
        reslice->SetOutputOrigin(0, 0, 0);
        reslice->SetOutputSpacing(1, 1, 1);
        // The toolkit takes a length where the mapper takes a thickness one larger: 8 units at a
        // resolution of 1 are nine samples, slices 6 to 14, as for thickness 9 around z = 10.
        reslice->SetSlabThickness(8);
        reslice->SetSlabResolution(1);
        reslice->SetBlendMode(c.blend);
        // Double output keeps the fraction of the toolkit's mean, which the 16-bit input type
        // would lose.
        reslice->SetOutputScalarType(VTK_DOUBLE);
        reslice->Update();
        vtkImageData* expected = reslice->GetOutput();
        for (int j = 0; j < 30; ++j)
            for (int i = 0; i < 40; ++i)
                ASSERT_NEAR(Value(slab.mapper, i, j, slab.range), expected->GetScalarComponentAsDouble(i, j, 0, 0),
                            c.tolerance)
                    << "mode " << c.mode << " at " << i << ", " << j;
    }
}

} // namespace
