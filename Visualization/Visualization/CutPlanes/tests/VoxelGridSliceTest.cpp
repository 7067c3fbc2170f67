// Thin slices on the voxel grid copied from the volume: pixel for pixel the toolkit's linear reslice of
// the same slice, and taken only where that holds.
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/CutPlanes/SliceKey.h"
#include "Visualization/CutPlanes/VoxelGridSlice.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TestVolumes::ImageVolume;
using TestVolumes::SliceValues;

// Gives -300 to 699 for indices from 0 up; voxel (1, 2, 3) gives 926 - 300 = 626. A step of one
// voxel along any axis always changes the value, so a copy shifted by one voxel cannot pass
// unnoticed.
double Pattern(int x, int y, int z) {
    return double((x * 37 + y * 101 + z * 229) % 1000) - 300.0;
}

// The pattern within the range of the sample type: -300 .. 699 for signed 16 bits.
double Sample(int type, int x, int y, int z) {
    // The 8-bit types need the pattern squeezed: signed char gets -38 to 87 and unsigned char 0 to
    // 249. Unsigned short is only lifted to 0 to 999.
    const double v = Pattern(x, y, z);
    switch (type) {
    case VTK_SIGNED_CHAR: return std::floor(v / 8.0);
    case VTK_UNSIGNED_CHAR: return std::floor((v + 300.0) / 4.0);
    case VTK_UNSIGNED_SHORT: return v + 300.0;
    default: return v;
    }
}

// The slice as the slicer describes it: corner, axes, pixel spacing and last pixel indices.
SliceKey Key(const Vector3d& origin, const Vector3d& axis1, const Vector3d& axis2, double spacingX,
             double spacingY, int columns, int rows) {
    // The fields not set here, such as slabSliceCount, keep their defaults.
    SliceKey key;
    key.origin = origin;
    key.axis1 = axis1;
    key.axis2 = axis2;
    key.normal = Cross(axis1, axis2);
    key.spacingX = spacingX;
    key.spacingY = spacingY;
    key.columns = columns;
    key.rows = rows;
    return key;
}

// The toolkit's reslice of the slice, set up as the slicer sets it up.
vtkSmartPointer<vtkImageData> Resliced(vtkImageData* input, const SliceKey& key) {
    vtkNew<vtkImageReslice> reslice;
    reslice->SetInputData(input);
    reslice->TransformInputSamplingOff();
    reslice->SetOutputDimensionality(2);
    reslice->SetInterpolationModeToLinear();
    // Output coordinates are relative to the reslice axes, so the slice's place in the world comes
    // from the axes origin alone. Pixel (i, j) samples origin + i * spacingX * axis1 + j *
    // spacingY * axis2.
    reslice->SetOutputOrigin(0.0, 0.0, 0.0);
    reslice->SetOutputExtent(0, key.columns, 0, key.rows, 0, 0);
    reslice->SetOutputSpacing(key.spacingX, key.spacingY, 1.0);
    reslice->SetResliceAxesOrigin(key.origin.x, key.origin.y, key.origin.z);
    reslice->SetResliceAxesDirectionCosines(key.axis1.x, key.axis1.y, key.axis1.z, key.axis2.x, key.axis2.y,
                                            key.axis2.z, key.normal.x, key.normal.y, key.normal.z);
    reslice->Update();
    // The returned smart pointer takes its own reference, so the image outlives the filter that is
    // destroyed here.
    return reslice->GetOutput();
}

// One volume layout and one slice through it. The voxel at index i lies at origin + i * spacing on
// each axis, and a case belongs in the table below only if every pixel falls on such a place,
// inside the volume or beyond it.
struct GridCase {
    const char* name;
    int type;
    double spacing[3];
    double origin[3];
    Vector3d corner, axis1, axis2;
    // Steps in world units along the two axes. A pixel step of 5 along (0.6, 0.8, 0) moves 3
    // voxels in x and 4 in y, which keeps the diagonal on the grid; 0.4 on a spacing of 0.2 takes
    // every second voxel.
    double pixelX, pixelY;
    int columns, rows;
    // First x index of the volume's extent. With 5, origin 1 and spacing 0.5, the first voxel lies
    // at x = 3.5, so a corner at 2.5 is index 3: the 35 pixels start two columns before the volume
    // and end three after it.
    int firstColumn = 0;
};

// Volumes of 30 x 26 x 22 voxels. Corners and pixel steps in world units; some slices reach past the
// volume on one or several sides.
const GridCase kOnTheGrid[] = {
    {"axial", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {0, 0, 7}, {1, 0, 0}, {0, 1, 0}, 1, 1, 29, 25},
    {"axial beyond every side", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {-5, -3, 7}, {1, 0, 0}, {0, 1, 0}, 1, 1, 40, 33},
    {"coronal", VTK_UNSIGNED_SHORT, {1, 1, 1}, {0, 0, 0}, {0, 12, 0}, {1, 0, 0}, {0, 0, 1}, 1, 1, 29, 21},
    {"sagittal", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 1, 25, 21},
    {"mirrored sagittal", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {4, 25, 21}, {0, -1, 0}, {0, 0, -1}, 1, 1, 25, 21},
    {"every second voxel", VTK_UNSIGNED_CHAR, {1, 1, 1}, {0, 0, 0}, {1, 0, 3}, {1, 0, 0}, {0, 1, 0}, 2, 2, 14, 12},
    {"millimetre grid", VTK_SHORT, {0.2, 0.25, 0.3}, {-3.1, 2.05, 10.2}, {-3.1, 2.05, 12.0}, {1, 0, 0},
     {0, 1, 0}, 0.2, 0.25, 29, 25},
    {"millimetre coronal from a later voxel", VTK_SIGNED_CHAR, {0.2, 0.25, 0.3}, {-3.1, 2.05, 10.2},
     {-2.5, 3.05, 10.5}, {1, 0, 0}, {0, 0, 1}, 0.4, 0.3, 13, 20},
    {"a diagonal on the grid", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {0, 0, 5}, {0.6, 0.8, 0}, {0, 0, 1}, 5, 1, 5, 16},
    {"wholly outside", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {0, 0, 40}, {1, 0, 0}, {0, 1, 0}, 1, 1, 29, 25},
    {"three ten-millionths of a voxel off", VTK_SHORT, {1, 1, 1}, {0, 0, 0}, {0, 3e-7, 7 - 3e-7}, {1, 0, 0},
     {0, 1, 0}, 1, 1, 29, 25},
    {"an extent from column 5", VTK_SHORT, {0.5, 1, 1}, {1, 0, 0}, {2.5, 0, 7}, {1, 0, 0}, {0, 1, 0}, 0.5, 1, 34, 25, 5},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GridCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class OnTheVoxelGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(OnTheVoxelGrid, GivesThePixelsOfTheToolkitsReslice) {
    const GridCase& c = GetParam();
    auto volume = ImageVolume(c.type, 30, 26, 22, [&](int x, int y, int z) { return Sample(c.type, x, y, z); });
    // Renumbers the columns without touching the samples: the extent still spans 30 x 26 x 22
    // voxels, so the existing array fits.
    volume->SetExtent(c.firstColumn, c.firstColumn + 29, 0, 25, 0, 21);
    volume->SetSpacing(c.spacing[0], c.spacing[1], c.spacing[2]);
    volume->SetOrigin(c.origin[0], c.origin[1], c.origin[2]);
    // A name of its own, to check further down that the copy carries it over.
    volume->GetPointData()->GetScalars()->SetName("Samples");
    const SliceKey key = Key(c.corner, c.axis1, c.axis2, c.pixelX, c.pixelY, c.columns, c.rows);
    ASSERT_TRUE(VoxelGridSlice::Applies(volume, key));

    auto copied = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(VoxelGridSlice::Copy(volume, key, copied));
    vtkSmartPointer<vtkImageData> expected = Resliced(volume, key);
    int dimensions[3], expectedDimensions[3];
    copied->GetDimensions(dimensions);
    expected->GetDimensions(expectedDimensions);
    // Compared as vectors because plain arrays would compare by address; a failure then also
    // prints the values.
    EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), std::vector<int>(expectedDimensions, expectedDimensions + 3));
    EXPECT_EQ(copied->GetScalarType(), expected->GetScalarType());
    EXPECT_EQ(std::vector<double>(copied->GetSpacing(), copied->GetSpacing() + 3),
              std::vector<double>(expected->GetSpacing(), expected->GetSpacing() + 3));
    EXPECT_EQ(std::vector<double>(copied->GetOrigin(), copied->GetOrigin() + 3),
              std::vector<double>(expected->GetOrigin(), expected->GetOrigin() + 3));
    EXPECT_EQ(std::string(copied->GetPointData()->GetScalars()->GetName()), "Samples");
    // Exact equality, without a tolerance. It holds even for the slice 3e-7 of a voxel off the
    // grid: neighbours differ by at most 999, so interpolation shifts a value by less than 0.001,
    // and rounding to whole samples removes that.
    EXPECT_EQ(SliceValues(copied), SliceValues(expected));
}

INSTANTIATE_TEST_SUITE_P(Slices, OnTheVoxelGrid, ::testing::ValuesIn(kOnTheGrid),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "every
                             // second voxel" becomes "every_second_voxel". Case names must stay
                             // distinct after this replacement.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(VoxelGridSlice, IsLeftToTheResliceOffTheGridOrForSamplesItCannotCopyExactly) {
    auto volume = ImageVolume(VTK_SHORT, 30, 26, 22, Pattern);
    const SliceKey axial = Key({0, 0, 7}, {1, 0, 0}, {0, 1, 0}, 1, 1, 29, 25);
    EXPECT_TRUE(VoxelGridSlice::Applies(volume, axial));

    // A rounding error in the corner must not cost the copy: 1e-8 of a voxel still counts as on
    // the grid.
    SliceKey nearly = axial;
    nearly.origin.z = 7.0 + 1e-8;
    EXPECT_TRUE(VoxelGridSlice::Applies(volume, nearly));
    // Each key departs from the accepted axial slice in its placement or its steps. The drifting
    // one starts exactly on the grid, but by column 29 it is 29 * 1e-7 = 2.9e-6 of a voxel off,
    // about ten times the offset accepted in the table above.
    const struct {
        const char* what;
        SliceKey key;
    } off[] = {
        {"between two slices", Key({0, 0, 7.5}, {1, 0, 0}, {0, 1, 0}, 1, 1, 29, 25)},
        {"a hundredth of a voxel off", Key({0.01, 0, 7}, {1, 0, 0}, {0, 1, 0}, 1, 1, 29, 25)},
        {"half-voxel pixels", Key({0, 0, 7}, {1, 0, 0}, {0, 1, 0}, 0.5, 1, 58, 25)},
        {"pixel steps that drift off the grid across the slice", Key({0, 0, 7}, {1, 0, 0}, {0, 1, 0}, 1.0 + 1e-7, 1, 29, 25)},
        {"oblique", Key({0, 0, 7}, {0.8, 0.6, 0}, {0, 0, 1}, 1, 1, 29, 21)},
    };
    for (const auto& o : off)
        EXPECT_FALSE(VoxelGridSlice::Applies(volume, o.key)) << o.what;
    // Same place and steps as the accepted slice; only the number of slices in the slab differs.
    SliceKey slab = axial;
    slab.slabSliceCount = 3;
    EXPECT_FALSE(VoxelGridSlice::Applies(volume, slab));

    // Samples whose neighbours could outweigh the reslice's rounding, several components, a turned volume.
    EXPECT_FALSE(VoxelGridSlice::Applies(ImageVolume(VTK_FLOAT, 30, 26, 22, Pattern), axial));
    EXPECT_FALSE(VoxelGridSlice::Applies(ImageVolume(VTK_INT, 30, 26, 22, Pattern), axial));
    auto colour = vtkSmartPointer<vtkImageData>::New();
    colour->SetDimensions(30, 26, 22);
    // Unsigned char is accepted with one component, so the three components are what is refused.
    // The samples are never filled, as the check needs only the layout.
    colour->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
    EXPECT_FALSE(VoxelGridSlice::Applies(colour, axial));
    auto turned = ImageVolume(VTK_SHORT, 30, 26, 22, Pattern);
    // Swaps the x and y directions, so world axes no longer run along the matching index axes.
    turned->SetDirectionMatrix(0, 1, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_FALSE(VoxelGridSlice::Applies(turned, axial));
    auto untouched = vtkSmartPointer<vtkImageData>::New();
    // Copy refuses by itself, even when the caller has not asked Applies first, and leaves the
    // output empty.
    EXPECT_FALSE(VoxelGridSlice::Copy(turned, axial, untouched));
    EXPECT_EQ(untouched->GetNumberOfPoints(), 0);
}

// The slicer copies an orthogonal slice on the grid into an array of the image pool it is handed, and
// the copy is what the reslice gives: the neighbours of the centre slice included.
TEST(VoxelGridSlice, TheSlicersOrthogonalSlicesAreCopiesEqualToTheReslice) {
    // The cache is one instance for the process. Emptying it keeps slices of earlier tests out of
    // this one, and the call at the end does the same for later tests.
    SliceImageCache::Instance().Clear();
    auto volume = ImageVolume(VTK_SHORT, 30, 26, 22, Pattern);
    Visualization::Core::CutPlane plane;
    plane.SetOrigin(Vector3d(0, 0, 9));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    plane.SetSize(29.0, 25.0);
    // The centre slice and neighbours on both sides: with a spacing of 1 they lie at z = 9, 7 and
    // 12, all on voxel planes inside the volume.
    for (int offset : {0, -2, 3}) {
        // A new slicer per offset, so no state carries over from the previous slice. The plane is
        // handed over by address and is declared outside the loop, so it outlives them all.
        CutPlaneSlicer slicer;
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
        slicer.SetViewDirection(Vector3d(0, 0, 1));
        slicer.SetSliceSpacing(1.0);
        slicer.SetSliceOffset(offset);
        vtkImageData* output = slicer.GetOutput();
        ASSERT_NE(output, nullptr) << offset;
        // Corner and axes are read back from the slicer, so the comparison follows the slice it
        // really cut. The plane's size of 29 x 25 at pixels of 1 gives the last indices 29 and 25.
        const SliceKey key = Key(slicer.GetOrigin(), slicer.GetAxis1(), slicer.GetAxis2(), 1, 1, 29, 25);
        EXPECT_DOUBLE_EQ(slicer.GetOrigin().z, 9.0 + offset);
        // Shows that the slice qualifies for copying, so the equality below is tested on a slice
        // the copy is meant for.
        ASSERT_TRUE(VoxelGridSlice::Applies(volume, key));
        EXPECT_EQ(SliceValues(output), SliceValues(Resliced(volume, key))) << offset;
    }
    SliceImageCache::Instance().Clear();
}

} // namespace
