/*
 * Checks that a slicer turns a plane and a volume into the right image, and that the cache behind
 * it shares and drops slices correctly. The fixture's slicer reads its plane again at each
 * GetOutput, so a test moves the plane or changes a setting and then asks for the output. Sample
 * values are computed from voxel indices, which lets a pixel be checked against the voxel under
 * it. Thin slices pass through the process-wide SliceImageCache under a SliceKey, so the cache is
 * cleared around each test that uses it. Recorders connected to the slicer's signals show when an
 * output was really replaced.
 */
#include "TestImageVolumes.h"
#include "TestRecorders.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

using TestVolumes::ImageVolume;
using TestVolumes::SliceValues;
using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;

// Gives whole numbers from 0 to 999, which a short holds exactly. The factors make neighbours
// differ along every axis, so a slice shifted by one voxel is noticed.
double Pattern(int x, int y, int z) {
    return double((x * 37 + y * 101 + z * 229) % 1000);
}

// Counts the output changes and keeps the last output.
class OutputRecorder : public VisuObject {
public:
    explicit OutputRecorder(CutPlaneSlicer& slicer) { slicer.OutputChanged.Connect(this, &OutputRecorder::OnOutput); }
    void OnOutput(vtkImageData* image) {
        // Null outputs are recorded too. The pointers are not owned, so they serve for comparison
        // and should not be followed once the slicer has moved on.
        outputs.push_back(image);
    }
    std::vector<vtkImageData*> outputs;
};

class ProgressRecorder : public VisuObject {
public:
    explicit ProgressRecorder(CutPlaneSlicer& slicer) { slicer.Progress.Connect(this, &ProgressRecorder::OnProgress); }
    void OnProgress(double fraction) { fractions.push_back(fraction); }
    std::vector<double> fractions;
};

class Slicer : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache outlives a test, and a slice left by an earlier one could stand in for a new
        // cut.
        SliceImageCache::Instance().Clear();
        volume = ImageVolume(VTK_SHORT, 40, 36, 32, Pattern);
        // A plane's size is the distance between its first and last pixel centres, one less than
        // the voxel count: 39 by 35 covers the 40 by 36 voxels.
        Axial(10.0, 39.0, 35.0);
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
    }
    void TearDown() override { SliceImageCache::Instance().Clear(); }

    // Puts the plane's corner on the volume's corner with one pixel per voxel, so at pixel size 1
    // pixel (i, j) lies on voxel (i, j, z).
    void Axial(double z, double width, double height) {
        plane.SetOrigin(Vector3d(0, 0, z));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(width, height);
    }

    vtkSmartPointer<vtkImageData> volume;
    CutPlane plane;
    // Declared after the plane and therefore destroyed before it, as the slicer works on the
    // fixture's plane through a pointer.
    CutPlaneSlicer slicer;
};

TEST_F(Slicer, APixelSizeGivesWholePixelsOverThePlane) {
    // Pixel size 2 does not divide 511: the 256 pixels have 255 steps between them, so the spacing
    // becomes 511 / 255, slightly over 2. The last pixel then still lies on the plane's edge. Thin
    // slices and slabs must agree on this.
    const struct {
        double pixelSize;
        int slabCount;
        int width, height;
        double spacingX, spacingY;
    } cases[] = {
        {1.0, 1, 512, 400, 1.0, 1.0},
        {2.0, 1, 256, 200, 511.0 / 255.0, 399.0 / 199.0},
        {1.0, 3, 512, 400, 1.0, 1.0},
        {2.0, 3, 256, 200, 511.0 / 255.0, 399.0 / 199.0},
    };
    // Much larger than the 40 by 36 volume, which is allowed: the image size follows the plane,
    // not the volume.
    Axial(10.0, 511.0, 399.0);
    for (const auto& c : cases) {
        slicer.SetPixelSize(c.pixelSize);
        slicer.SetSlabSliceCount(c.slabCount);
        vtkImageData* output = slicer.GetOutput();
        ASSERT_NE(output, nullptr);
        int dimensions[3];
        output->GetDimensions(dimensions);
        EXPECT_EQ(dimensions[0], c.width) << c.pixelSize << ", " << c.slabCount;
        EXPECT_EQ(dimensions[1], c.height);
        EXPECT_EQ(slicer.GetImageWidth(), c.width);
        EXPECT_EQ(slicer.GetImageHeight(), c.height);
        double spacing[3];
        output->GetSpacing(spacing);
        EXPECT_DOUBLE_EQ(spacing[0], c.spacingX);
        EXPECT_DOUBLE_EQ(spacing[1], c.spacingY);
        EXPECT_EQ(output->GetScalarType(), VTK_SHORT);
    }
}

TEST_F(Slicer, ARevisitedSliceComesFromTheCacheAndKeepsItsPixels) {
    OutputRecorder recorder(slicer);
    vtkImageData* first = slicer.GetOutput();
    ASSERT_NE(first, nullptr);
    // A copy of the values, since the comparison at the end would prove nothing if it read the
    // same buffer twice.
    const std::vector<double> firstValues = SliceValues(first);
    const void* firstPixels = first->GetScalarPointer();
    for (double z : {20.0, 25.0}) {
        Axial(z, 39.0, 35.0);
        ASSERT_NE(slicer.GetOutput(), nullptr);
        // Asking again for an unchanged plane does not announce another output, which the count of
        // four below relies on: the first slice, 20, 25 and the return to 10.
        EXPECT_NE(SliceValues(slicer.GetOutput()), firstValues);
    }
    Axial(10.0, 39.0, 35.0);
    vtkImageData* again = slicer.GetOutput();
    EXPECT_EQ(recorder.outputs.size(), 4u);
    EXPECT_EQ(recorder.outputs.back(), again);
    // The pixels of the first slice, untouched by the slices cut since.
    EXPECT_EQ(again->GetScalarPointer(), firstPixels);
    EXPECT_EQ(SliceValues(again), firstValues);
    // Another slicer of the same slice shares them too.
    CutPlaneSlicer other;
    other.SetPlane(&plane);
    other.SetInput(volume);
    // The second slicer has the same input and an equal plane, so its key matches although it has
    // never cut anything itself.
    EXPECT_EQ(other.GetOutput()->GetScalarPointer(), firstPixels);
}

// The slicer cuts a thin slice in pieces of a few rows shared out among the threads: the pixels are
// those of the toolkit's reslice of the whole plane in one piece, bit for bit.
TEST_F(Slicer, AnObliqueThinSliceHasThePixelsOfTheToolkitsReslice) {
    // Subtracting 400 brings in negative samples, so that rounding is compared on both sides of
    // zero.
    auto big = ImageVolume(VTK_SHORT, 96, 90, 64, [](int x, int y, int z) { return Pattern(x, y, z) - 400.0; });
    slicer.SetInput(big);
    // The angles are in radians, about 30 and 20 degrees. They give two perpendicular unit axes
    // that follow no voxel axis, so nearly every pixel has to be interpolated.
    const double turn = 0.5236, tilt = 0.349;
    const Vector3d a1(std::cos(turn), std::sin(turn), 0.0);
    const Vector3d a2(-std::sin(turn) * std::cos(tilt), std::cos(turn) * std::cos(tilt), std::sin(tilt));
    const Vector3d n = Cross(a1, a2);
    plane.SetAxes(a1, a2);
    plane.SetSize(119.0, 87.0);
    // The origin is the corner of the plane, not its centre: half the width, 59.5, and half the
    // height, 43.5, are taken back from the point in the middle of the volume.
    plane.SetOrigin(Vector3d(48.0, 45.0, 32.0) - 59.5 * a1 - 43.5 * a2);
    vtkImageData* output = slicer.GetOutput();
    ASSERT_NE(output, nullptr);

    vtkNew<vtkImageReslice> reslice;
    reslice->SetInputData(big);
    reslice->TransformInputSamplingOff();
    reslice->SetOutputDimensionality(2);
    reslice->SetInterpolationModeToLinear();
    reslice->SetOutputOrigin(0.0, 0.0, 0.0);
    reslice->SetOutputSpacing(1.0, 1.0, 1.0);
    // Extents are inclusive, so 0 to 119 and 0 to 87 give 120 by 88 pixels, as a plane of 119 by
    // 87 does at pixel size 1.
    reslice->SetOutputExtent(0, 119, 0, 87, 0, 0);
    const Vector3d origin = plane.GetOrigin();
    reslice->SetResliceAxesOrigin(origin.x, origin.y, origin.z);
    reslice->SetResliceAxesDirectionCosines(a1.x, a1.y, a1.z, a2.x, a2.y, a2.z, n.x, n.y, n.z);
    reslice->SetEnableSMP(false);
    reslice->Update();
    const std::vector<double> expected = SliceValues(reslice->GetOutput());
    // Guards against two empty images being equal: of the 10560 pixels, more than 5000 must show
    // something other than the background 0.
    EXPECT_GT(std::count_if(expected.begin(), expected.end(), [](double v) { return v != 0.0; }), 5000);
    EXPECT_EQ(SliceValues(output), expected);
}

TEST_F(Slicer, AnUnchangedThinSliceIsNotCutAgain) {
    OutputRecorder recorder(slicer);
    vtkImageData* output = slicer.GetOutput();
    // These three settings matter to slabs only. For a thin slice they must neither cut again nor
    // announce an output, even when interpolation is turned off.
    slicer.SetBlendMode(1);
    slicer.SetSampleDistance(0.5);
    slicer.SetInterpolate(false);
    EXPECT_EQ(slicer.GetOutput(), output);
    EXPECT_EQ(recorder.outputs.size(), 1u);
    // Samples changed: the next update cuts the slice again.
    volume->Modified();
    slicer.Modified();
    EXPECT_NE(slicer.GetOutput(), output);
    EXPECT_EQ(recorder.outputs.size(), 2u);
}

TEST_F(Slicer, AnOffsetWithoutAViewDirectionShowsNothing) {
    OutputRecorder recorder(slicer);
    ASSERT_NE(slicer.GetOutput(), nullptr);
    // The sign of the offset is taken from the view direction. Without one it is unknown which
    // side the slice lies on, so nothing is shown instead of a slice that may be on the wrong
    // side.
    slicer.SetSliceOffset(3);
    slicer.SetSliceSpacing(2.0);
    EXPECT_EQ(slicer.GetOutput(), nullptr);
    // Checks that there are two entries and that the second is null; the first is compared with
    // itself.
    EXPECT_EQ(recorder.outputs, (std::vector<vtkImageData*>{recorder.outputs[0], nullptr}));
    EXPECT_EQ(slicer.GetOutput(), nullptr);
    // Asking again while nothing can be shown does not announce a second null.
    EXPECT_EQ(recorder.outputs.size(), 2u);
    // With a direction: three steps of two voxels along the normal, on the direction's side.
    slicer.SetViewDirection(Vector3d(0, 0, -1));
    ASSERT_NE(slicer.GetOutput(), nullptr);
    // Three steps of 2 towards -z: 10 - 3 * 2 = 4.
    EXPECT_EQ(slicer.GetOrigin().z, 4.0);
    Axial(16.0, 39.0, 35.0);
    slicer.SetSliceOffset(0);
    // With the offset back at 0 the plane's own origin counts again. A row has 40 pixels, so
    // column 5 of row 7 is index 285, with the value (185 + 707 + 3664) % 1000 = 556.
    EXPECT_EQ(SliceValues(slicer.GetOutput())[5 + 40 * 7], Pattern(5, 7, 16));
}

TEST_F(Slicer, ASliceOutsideTheVolumeShowsNothingWhenChecked) {
    Axial(100.0, 39.0, 35.0);
    // Without the check, a plane far above the last slice at z = 31 still gives an image.
    ASSERT_NE(slicer.GetOutput(), nullptr);
    slicer.SetCheckInsideVolume(true);
    EXPECT_EQ(slicer.GetOutput(), nullptr);
    // Touching the volume's top face is enough.
    Axial(31.0, 39.0, 35.0);
    EXPECT_NE(slicer.GetOutput(), nullptr);
    // The plane now spans x from -60 to -21. Its z is within the volume, so the check has to look
    // at the plane's whole area and not only at its depth.
    plane.SetOrigin(Vector3d(-60, 0, 10));
    EXPECT_EQ(slicer.GetOutput(), nullptr);
}

// Over a uniform region a slab shows that region's value, as the thin slice does, in the input's type
// and values: negatives included, whatever the projection and sampling.
TEST_F(Slicer, ASlabOverAUniformRegionEqualsTheThinSlice) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> noise(-1024, 3071);
    for (double inside : {-500.0, 1500.0}) {
        auto signedVolume = ImageVolume(VTK_SHORT, 40, 36, 32, [&](int x, int y, int z) {
            // Only the inner box is uniform; the noise around it would show if a slab reached too
            // far or sampled beside its plane.
            return x >= 4 && x < 36 && y >= 4 && y < 32 && z >= 4 && z < 28 ? inside : double(noise(random));
        });
        slicer.SetInput(signedVolume);
        // The plane covers x 6 to 33 and y 6 to 29, two voxels or more inside the box, and the box
        // continues 12 voxels below z = 16 and 11 above. Neither interpolation nor the slab's
        // thickness gets to the noise.
        plane.SetOrigin(Vector3d(6, 6, 16));
        plane.SetSize(27.0, 23.0);
        for (double pixelSize : {1.0, 2.0}) {
            slicer.SetPixelSize(pixelSize);
            // Back to a thin slice, as the loops below leave the slab at nine slices from the
            // previous pixel size.
            slicer.SetSlabSliceCount(1);
            const std::vector<double> thin = SliceValues(slicer.GetOutput());
            // The reference itself is checked first: if it held noise, an equal slab would mean
            // little.
            ASSERT_TRUE(std::all_of(thin.begin(), thin.end(), [&](double v) { return v == inside; }));
            for (int mode : {1, 2})
                for (bool interpolate : {true, false}) {
                    slicer.SetSlabSliceCount(9);
                    slicer.SetBlendMode(mode);
                    slicer.SetInterpolate(interpolate);
                    vtkImageData* slab = slicer.GetOutput();
                    ASSERT_NE(slab, nullptr);
                    EXPECT_EQ(slab->GetScalarType(), VTK_SHORT);
                    EXPECT_EQ(SliceValues(slab), thin) << inside << ", pixel " << pixelSize << ", mode " << mode
                                                  << (interpolate ? ", linear" : ", nearest");
                }
        }
    }
}

// The caster hands its image over tile by tile as the threads cast it: over a volume that does not
// change along the slab's normal, every pixel of a slab several tiles wide shows the value under it.
TEST_F(Slicer, EveryPixelOfASlabSeveralTilesWideShowsItsOwnValue) {
    // Rises by 7 per column and 29 per row and ignores z, so each projection along z must return
    // the plain value, while a tile written to the wrong place does not match. The first pixel
    // lies on voxel (2, 3): 14 + 87 - 900 = -799.
    const auto ramp = [](int x, int y, int) { return double(7 * x + 29 * y - 900); };
    auto image = ImageVolume(VTK_SHORT, 160, 110, 16, ramp);
    slicer.SetInput(image);
    plane.SetOrigin(Vector3d(2, 3, 8));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    plane.SetSize(150.0, 100.0);
    slicer.SetSlabSliceCount(9);
    for (int mode : {1, 2}) {
        slicer.SetBlendMode(mode);
        vtkImageData* slab = slicer.GetOutput();
        ASSERT_NE(slab, nullptr);
        const std::vector<double> values = SliceValues(slab);
        ASSERT_EQ(values.size(), 151u * 101u);
        // Counts the wrong pixels so that a failure gives one message and not up to 15251 of them.
        int wrong = 0;
        for (int j = 0; j <= 100; ++j)
            for (int i = 0; i <= 150; ++i)
                wrong += values[std::size_t(j) * 151 + i] != ramp(2 + i, 3 + j, 0) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << "mode " << mode;
    }
}

TEST_F(Slicer, AFineSlabReportsItsProgressACoarseOneDoesNot) {
    ProgressRecorder progress(slicer);
    slicer.SetSlabSliceCount(5);
    ASSERT_NE(slicer.GetOutput(), nullptr);
    // Stops the test here when too little was reported, since front and back need a vector that is
    // not empty.
    ASSERT_GE(progress.fractions.size(), 3u);
    EXPECT_EQ(progress.fractions.front(), 0.0);
    EXPECT_EQ(progress.fractions.back(), 1.0);
    // Emptied so that what follows belongs to the coarse slab alone.
    progress.fractions.clear();
    slicer.SetPixelSize(2.0);
    ASSERT_NE(slicer.GetOutput(), nullptr);
    EXPECT_TRUE(progress.fractions.empty());
}

TEST_F(Slicer, ACrossSectionOffsetStepsAlongTheCurve) {
    CurvedSurface surface;
    CurvedCut curve;
    curve.SetPoints({Vector2d(5, 20), Vector2d(35, 20)});
    surface.SetCurvedCut(curve);
    // The index arithmetic below steps 5 + 6 = 11 samples past the curve's first point, so the
    // curve must be long enough.
    ASSERT_GE(surface.GetBaseCurve().GetNumberOfSamples(), 20);
    // The cross-section at x = 10: across the curve (along -y), upright.
    plane.SetOrigin(Vector3d(10, 25, 4));
    plane.SetAxes(Vector3d(0, -1, 0), Vector3d(0, 0, 1));
    plane.SetSize(10.0, 20.0);
    slicer.SetCurvedSurface(&surface);
    slicer.SetSliceOffset(3);
    slicer.SetSliceSpacing(2.0);
    // Seen from +x a left-to-right curve's offsets run with it.
    slicer.SetViewDirection(Vector3d(1, 0, 0));
    ASSERT_NE(slicer.GetOutput(), nullptr);
    // The curve starts at x = 5 and the cross-section stands at x = 10, five samples on, as the
    // test takes samples to be one voxel apart. The offset adds 3 * 2 = 6 more.
    const int i = surface.GetBaseCurve().GetControlIndex(0) + 5;
    const Vector2d sample = surface.GetBaseCurve().GetSample(i + 6);
    // The origin is a corner, so half the width (5) and half the height (10) lead to the middle,
    // the point that must lie on the curve. The height is unaffected by the step: 4 + 10 = 14.
    const Vector3d centre = slicer.GetOrigin() + 5.0 * slicer.GetAxis1() + 10.0 * slicer.GetAxis2();
    EXPECT_NEAR(centre.x, sample.x, 1e-9);
    EXPECT_NEAR(centre.y, sample.y, 1e-9);
    EXPECT_NEAR(centre.z, 14.0, 1e-9);
    // Past the curve's end: nothing.
    slicer.SetSliceOffset(40);
    EXPECT_EQ(slicer.GetOutput(), nullptr);
}

TEST_F(Slicer, PixelsMapToThePatientThroughTheVolumesGeometry) {
    // The setting is switched only around the construction of this volume and put back at once, so
    // that it does not carry over into later tests.
    Visualization::SetVolumeChargingOff(true);
    CVisuVolume geometry;
    Visualization::SetVolumeChargingOff(false);
    ASSERT_TRUE(geometry.SetSpacing(0.5, 0.5, 2.0));
    Axial(10.0, 39.0, 35.0);
    const int pixel[2] = {4, 6};
    double point[3], row[3], column[3];
    ASSERT_TRUE(slicer.PixelToPatient(0, geometry, pixel, point, row, column));
    // Pixel (4, 6) of the slice at z = 10 is voxel (4, 6, 10); multiplied by the spacing this
    // gives (2, 3, 20).
    EXPECT_EQ((std::vector<double>(point, point + 3)), (std::vector<double>{2.0, 3.0, 20.0}));
    // Before an orientation is set the call still succeeds, but the row direction is all zeros, so
    // a caller cannot take it for a unit vector.
    EXPECT_EQ((std::vector<double>(row, row + 3)), (std::vector<double>{0, 0, 0}));
    const double orientation[6] = {0, 1, 0, -1, 0, 0};
    ASSERT_TRUE(geometry.SetOrientation(orientation));
    ASSERT_TRUE(slicer.PixelToPatient(0, geometry, pixel, point, row, column));
    // The six orientation numbers are the row direction followed by the column direction. An axial
    // plane runs along the volume's own axes, so they come back unchanged.
    EXPECT_EQ((std::vector<double>(row, row + 3)), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ((std::vector<double>(column, column + 3)), (std::vector<double>{-1, 0, 0}));
    double x = 2, y = 3, z = 1;
    slicer.SliceToVolume(0, x, y, z);
    // A position in the slice's own frame is carried along the plane's axes and normal from its
    // origin: 10 + 1 = 11 in z.
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{2, 3, 11}));
    double p[3] = {2, 3, 1};
    slicer.GetSliceTransform(0)->TransformPoint(p, p);
    EXPECT_EQ((std::vector<double>(p, p + 3)), (std::vector<double>{2, 3, 11}));
    // The point is transformed in place, so it enters here as (2, 3, 11). Index 1 leaves it as it
    // is, where index 0 would have added 10 again.
    slicer.GetSliceTransform(1)->TransformPoint(p, p);
    EXPECT_EQ((std::vector<double>(p, p + 3)), (std::vector<double>{2, 3, 11}));
}

// Images of a chosen memory size in KiB (16-bit samples, 512 per KiB).
vtkSmartPointer<vtkImageData> ImageOf(unsigned long kib) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(512, static_cast<int>(kib), 1);
    // The samples are allocated but not filled. The cache tests use the image's size only, so its
    // contents must not be read.
    image->AllocateScalars(VTK_SHORT, 1);
    return image;
}

SliceKey KeyOf(vtkImageData* input, double z) {
    SliceKey key;
    key.image = input;
    // Taken at the time of the call: a key made before the input is modified no longer equals one
    // made after.
    key.imageTime = input->GetMTime();
    key.origin = Vector3d(0, 0, z);
    key.axis1 = Vector3d(1, 0, 0);
    key.axis2 = Vector3d(0, 1, 0);
    // The image stored under the key may have any size; the cache tests rely on the two not being
    // compared.
    key.columns = key.rows = 1;
    return key;
}

TEST(SliceImageCache, KeepsImagesUpToItsLimitAndDropsTheLeastRecentlyUsed) {
    SliceImageCache& cache = SliceImageCache::Instance();
    cache.Clear();
    // An empty image that serves as the input's identity. It must live through the test, because
    // entries of an input that is gone are dropped.
    auto input = vtkSmartPointer<vtkImageData>::New();
    auto exact = ImageOf(SliceImageCache::LimitKiB);
    // Makes sure that the image is exactly as large as the limit, or the boundary would not be
    // tested.
    ASSERT_EQ(exact->GetActualMemorySize(), SliceImageCache::LimitKiB);
    EXPECT_TRUE(cache.Insert(KeyOf(input, 1), exact));
    EXPECT_EQ(cache.GetCount(), 1);
    // One KiB too many for an empty cache as well, so it is refused outright and the entry already
    // there is not sacrificed for it.
    EXPECT_FALSE(cache.Insert(KeyOf(input, 2), ImageOf(SliceImageCache::LimitKiB + 1)));
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_NE(cache.Find(KeyOf(input, 1)), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(input, 2)), nullptr);
    // Three of 40 MiB: the first goes, unless it was used since.
    cache.Clear();
    const unsigned long part = 40 * 1024;
    cache.Insert(KeyOf(input, 1), ImageOf(part));
    cache.Insert(KeyOf(input, 2), ImageOf(part));
    // This lookup is also a use: it makes slice 1 more recent than slice 2, so inserting the third
    // drops slice 2.
    EXPECT_NE(cache.Find(KeyOf(input, 1)), nullptr);
    cache.Insert(KeyOf(input, 3), ImageOf(part));
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_EQ(cache.GetTotalKiB(), 2 * part);
    EXPECT_NE(cache.Find(KeyOf(input, 1)), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(input, 2)), nullptr);
    // A key of an input gone matches nothing and its entry goes.
    {
        auto gone = vtkSmartPointer<vtkImageData>::New();
        cache.Insert(KeyOf(gone, 4), ImageOf(1));
    }
    // The dead entry is still counted with slices 1 and 3. It goes at the next lookup, even one
    // for an unrelated key that finds nothing.
    EXPECT_EQ(cache.GetCount(), 3);
    EXPECT_EQ(cache.Find(KeyOf(input, 9)), nullptr);
    EXPECT_EQ(cache.GetCount(), 2);
    cache.Clear();
}

TEST(SliceKey, ComparesWithinARelativeToleranceAndSlabSettingsOnlyForSlabs) {
    auto input = vtkSmartPointer<vtkImageData>::New();
    const SliceKey base = KeyOf(input, 10.0);
    SliceKey other = base;
    // A relative difference of 1e-13 counts as rounding and 1e-11 as another slice, so the
    // tolerance lies between them.
    other.origin.z = 10.0 * (1 + 1e-13);
    EXPECT_EQ(other, base);
    other.origin.z = 10.0 * (1 + 1e-11);
    EXPECT_NE(other, base);
    other = base;
    // The tolerance scales with the values compared, so beside an exact 0 even 1e-300 is a
    // difference.
    other.axis1.y = 1e-300;
    EXPECT_NE(other, base);
    other = base;
    // The base key is a thin slice, where these fields do not affect the pixels. Ignoring them
    // lets a cached slice be found again after a slab setting has changed.
    other.blendMode = 1;
    other.interpolate = true;
    other.spacingZ = 0.5;
    EXPECT_EQ(other, base);
    // With equal slab counts the same fields now take part in the comparison and keep the two keys
    // apart.
    other.slabSliceCount = 3;
    SliceKey slab = base;
    slab.slabSliceCount = 3;
    EXPECT_NE(other, slab);
    other.checkInsideVolume = true;
    EXPECT_NE(other, base);
}

} // namespace
