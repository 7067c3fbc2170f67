/*
 * Checks BuildCurvedCutImage on small volumes whose samples are simple formulas of their indexes,
 * so that the expected pixels can be worked out by hand. Line lays out a curve, Build cuts the
 * volume along it and At reads a pixel back: columns follow the curve and rows follow the slices.
 * Finished images may be kept in a cache that outlives a single call, so the fixture runs the
 * clean-up functions before and after each test, and the cache tests count entries from an empty
 * start.
 */
#include "TestImageVolumes.h"
#include "TestRecorders.h"

#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/CurvedCutImage.h"
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using TestVolumes::ImageVolume;
using VtkExtensionsAPI::BuildCurvedCutImage;
using VtkExtensionsAPI::CurvedCutImageParameters;

// Points (x0 + i dx, y0 + i dy, 0).
vtkSmartPointer<vtkPoints> Line(int count, double x0, double y0, double dx = 1.0, double dy = 0.0) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    for (int i = 0; i < count; ++i)
        points->InsertNextPoint(x0 + i * dx, y0 + i * dy, 0.0);
    return points;
}

// The cut image is one slice deep with one value per pixel, so column and row are enough; reading
// as double serves each scalar type alike.
double At(vtkImageData* image, int c, int r) {
    return image->GetScalarComponentAsDouble(c, r, 0, 0);
}

class CurvedCutImage : public ::testing::Test {
protected:
    void SetUp() override { VtkExtensionsAPI::RunCleanupFunctions(); }
    void TearDown() override { VtkExtensionsAPI::RunCleanupFunctions(); }

    // Builds without weights; the curve is its own reference set unless one is given.
    static bool Build(vtkImageData* output, vtkImageData* volume, vtkPoints* curve, const CurvedCutImageParameters& p,
                      int position = 0, vtkPoints* reference = nullptr, const std::vector<double>& weights = {}) {
        // With neither curve nor reference given, both arguments arrive as null. The last argument
        // is the progress receiver, which these builds do without.
        return BuildCurvedCutImage(output, volume, reference != nullptr ? reference : curve, curve, position, weights,
                                   p, nullptr);
    }
};

TEST_F(CurvedCutImage, ColumnsFollowTheCurveAtItsStepAndRowsTheSlicesAtTheRoundedStep) {
    // x stays below 20 and z counts in hundreds, so one pixel value tells both: 511 is x = 11 in
    // slice 5.
    auto volume = ImageVolume(VTK_SHORT, 20, 12, 16, [](int x, int, int z) { return x + 100.0 * z; });
    const struct {
        float step;
        std::uint32_t rowCount;
        int width, height;
        std::vector<int> columnX;
        int rowStep;
    } cases[] = {
        {3.0f, 6, 4, 2, {2, 5, 8, 11}, 3},
        {1.0f, 3, 10, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
        {2.0f, 10, 5, 5, {2, 4, 6, 8, 10}, 2},
    };
    // In the first case the curve's points x = 2 .. 11 are taken at indexes 0, 3, 6 and 9, which
    // gives the columns 2, 5, 8 and 11; the 6 slices from 2 on are taken at 2 and 5, which gives 2
    // rows.
    for (const auto& c : cases) {
        CurvedCutImageParameters p;
        p.ZStart = 2;
        p.RowCount = c.rowCount;
        p.CurveStep = c.step;
        p.Interpolate = false;
        auto output = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(Build(output, volume, Line(10, 2, 5), p));
        int dimensions[3];
        output->GetDimensions(dimensions);
        EXPECT_EQ(dimensions[0], c.width) << c.step;
        EXPECT_EQ(dimensions[1], c.height) << c.step;
        EXPECT_EQ(dimensions[2], 1);
        EXPECT_EQ(output->GetScalarType(), VTK_SHORT);
        double spacing[3];
        output->GetSpacing(spacing);
        // The spacing stretches the columns over the whole curve rather than repeating the step:
        // 10 points in 4 columns give 2.5, not 3, so width times spacing stays 10.
        EXPECT_DOUBLE_EQ(spacing[0], 10.0 / c.width);
        EXPECT_DOUBLE_EQ(spacing[1], double(c.rowCount) / c.height);
        for (int r = 0; r < c.height; ++r)
            for (int col = 0; col < c.width; ++col)
                EXPECT_EQ(At(output, col, r), c.columnX[col] + 100.0 * (2 + r * c.rowStep)) << c.step;
    }
}

TEST_F(CurvedCutImage, PointsOnTheFirstColumnOrRowOfASliceAreOutside) {
    // The volume holds 500 everywhere, so a zero pixel can only mean that its point was taken as
    // outside.
    auto volume = ImageVolume(VTK_UNSIGNED_SHORT, 8, 8, 4, [](int, int, int) { return 500.0; });
    CurvedCutImageParameters p;
    p.RowCount = 2;
    auto output = vtkSmartPointer<vtkImageData>::New();
    // Along y = 0 from x = 0, then along x = 0.
    ASSERT_TRUE(Build(output, volume, Line(4, 0, 0), p));
    EXPECT_EQ(At(output, 0, 0), 0.0);
    // Column 1 is the point (1, 0): its x is past the first column, so y = 0 alone puts it
    // outside.
    EXPECT_EQ(At(output, 1, 0), 0.0);
    ASSERT_TRUE(Build(output, volume, Line(4, 0, 1, 0.0, 1.0), p));
    EXPECT_EQ(At(output, 1, 1), 0.0);
    // The diagonal starts at (1, 1), the lowest indexes that count as inside, and its column 3 is
    // (4, 4).
    ASSERT_TRUE(Build(output, volume, Line(4, 1, 1, 1.0, 1.0), p));
    EXPECT_EQ(At(output, 0, 0), 500.0);
    EXPECT_EQ(At(output, 3, 1), 500.0);
}

TEST_F(CurvedCutImage, AStraightCurveCutsAsTheResliceOfItsVerticalPlane) {
    // The y term is quadratic, so a blend of the wrong neighbours or with the wrong fractions
    // shifts the result instead of cancelling out.
    auto volume = ImageVolume(VTK_SHORT, 32, 30, 12,
                              [](int x, int y, int z) { return 7.0 * x + 13.0 * y * y / 10 + 31.0 * z; });
    // The direction (0.6, 0.8) has length 1, so neighbouring curve points lie one unit apart and
    // match the reslice's output spacing of 1. The last of the 25 points is (17.7, 23.3), still
    // inside the 32 x 30 slice.
    const double x0 = 3.3, y0 = 4.1, ux = 0.6, uy = 0.8;
    CurvedCutImageParameters p;
    p.ZStart = 1;
    p.RowCount = 10;
    auto output = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(Build(output, volume, Line(25, x0, y0, ux, uy), p));

    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(volume);
    reslice->SetOutputDimensionality(2);
    reslice->SetInterpolationModeToLinear();
    // The three triples are the output's axes in the volume: columns run along the curve, rows
    // along z, and the third is the plane's normal, the cross product of the first two.
    reslice->SetResliceAxesDirectionCosines(ux, uy, 0, 0, 0, 1, uy, -ux, 0);
    // The z of 1 must equal ZStart, or the rows of the two images would be cuts of different
    // slices.
    reslice->SetResliceAxesOrigin(x0, y0, 1);
    reslice->SetOutputOrigin(0, 0, 0);
    reslice->SetOutputSpacing(1, 1, 1);
    reslice->SetOutputExtent(0, 24, 0, 9, 0, 0);
    // The reslice keeps its fractions in double and the comparison truncates them, as the cut
    // image holds whole numbers. The tolerance of 1 takes up rounding differences between the two
    // computations.
    reslice->SetOutputScalarType(VTK_DOUBLE);
    reslice->Update();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 25; ++c)
            ASSERT_NEAR(At(output, c, r), std::trunc(reslice->GetOutput()->GetScalarComponentAsDouble(c, r, 0, 0)), 1.0)
                << c << ", " << r;
}

// A curve along x at y = 10 over samples 10 y: the line across it runs from y = 15 down.
TEST_F(CurvedCutImage, ASlabTakesItsSamplesAcrossTheCurveFromHalfTheThicknessOn) {
    auto volume = ImageVolume(VTK_SHORT, 16, 24, 3, [](int, int y, int) { return 10.0 * y; });
    // Mode 0 expects the mean and mode 1 the maximum. Samples at y = 15, 13, 11, 9 and 7 average
    // to y = 11, hence 110. In the last case the halves have to go down: 15.5 .. 5.5 read as 15 ..
    // 5 gives 100, while 16 .. 6 would give 110.
    const struct {
        std::uint32_t thickness;
        float step;
        std::uint32_t mode;
        double expected;
    } cases[] = {
        {10, 1.0f, 0, 100.0}, // 11 samples, y = 15 .. 5
        {10, 1.0f, 1, 150.0},
        {10, 2.0f, 0, 110.0}, // 5 samples, y = 15, 13 .. 7
        {11, 1.0f, 0, 100.0}, // 11 samples, y = 15.5 .. 5.5, nearest
    };
    for (const auto& c : cases) {
        CurvedCutImageParameters p;
        p.RowCount = 2;
        p.Thickness = c.thickness;
        p.ThicknessStep = c.step;
        p.ProjectionMode = c.mode;
        p.Interpolate = false;
        auto output = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(Build(output, volume, Line(8, 3, 10), p));
        // The samples depend on y alone and the curve is straight, so each column has to show the
        // same value, the end columns included.
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(At(output, col, 1), c.expected) << c.thickness << ", " << c.step << ", " << c.mode;
    }
}

TEST_F(CurvedCutImage, TheMaximumOfNegativeSamplesIsTheLargestOfThem) {
    // The samples run from -1000 to -770, all below zero, so a maximum that started its search at
    // zero would return 0 instead of -870.
    auto volume = ImageVolume(VTK_SHORT, 16, 24, 3, [](int, int y, int) { return -1000.0 + 10.0 * y; });
    CurvedCutImageParameters p;
    p.RowCount = 2;
    p.Thickness = 6;
    p.ProjectionMode = 1;
    auto output = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(Build(output, volume, Line(8, 3, 10), p));
    // 7 samples from y = 13 down to 7.
    EXPECT_EQ(At(output, 3, 0), -870.0);
}

TEST_F(CurvedCutImage, AWeightTableWeighsTheSamplesByValue) {
    // The values run from 100 at y = 0 to 330 at y = 23. The slab around y = 10 covers y = 15 ..
    // 5, that is 250 .. 150.
    auto volume =
        ImageVolume(VTK_UNSIGNED_SHORT, 16, 24, 3, [](int, int y, int) { return 100.0 + 10.0 * y; });
    CurvedCutImageParameters p;
    p.RowCount = 2;
    p.Thickness = 10;
    auto output = vtkSmartPointer<vtkImageData>::New();
    // Only the value 220 (y = 12) weighs.
    std::vector<double> weights(400, 0.0);
    // The table is indexed by the value less the volume's minimum, so 220 is entry 120. The size
    // of the weight does not matter while it is the only one: 2 x 220 / 2 is 220 again.
    weights[220 - 100] = 2.0;
    ASSERT_TRUE(Build(output, volume, Line(8, 3, 10), p, 0, nullptr, weights));
    EXPECT_EQ(At(output, 2, 0), 220.0);
    // Nothing weighs: the volume's minimum.
    std::fill(weights.begin(), weights.end(), 0.0);
    // Position 1 has no image yet in this test, so one kept for position 0 under the earlier
    // weights cannot answer here.
    ASSERT_TRUE(Build(output, volume, Line(8, 3, 10), p, 1, nullptr, weights));
    EXPECT_EQ(At(output, 2, 0), 100.0);
    // The maximum ignores the weights.
    p.ProjectionMode = 1;
    ASSERT_TRUE(Build(output, volume, Line(8, 3, 10), p, 2, nullptr, weights));
    EXPECT_EQ(At(output, 2, 0), 250.0);
}

TEST_F(CurvedCutImage, ASegmentOfZeroLengthTakesItsNeighboursNormal) {
    auto volume = ImageVolume(VTK_SHORT, 16, 24, 3, [](int, int y, int) { return 10.0 * y; });
    auto curve = vtkSmartPointer<vtkPoints>::New();
    // The repeated points make two segments without a direction, one inside the curve and one at
    // its very end, where only the segment before can lend its normal.
    for (double x : {3.0, 4.0, 4.0, 5.0, 6.0, 6.0})
        curve->InsertNextPoint(x, 10.0, 0.0);
    CurvedCutImageParameters p;
    p.RowCount = 1;
    p.Thickness = 10;
    p.Interpolate = false;
    auto output = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(Build(output, volume, curve, p));
    // With the normal along y, each of the six columns averages y = 15 .. 5, which is 100, the
    // columns of the repeated points included.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(At(output, c, 0), 100.0) << c;
}

TEST_F(CurvedCutImage, SlicesOutsideTheVolumeGiveZeroRows) {
    // Slice 0 holds 10 rather than 0, so its row cannot be mistaken for a blank one.
    auto volume = ImageVolume(VTK_SHORT, 10, 10, 4, [](int, int, int z) { return 10.0 + z; });
    for (std::uint32_t thickness : {1u, 5u}) {
        CurvedCutImageParameters p;
        p.ZStart = -2;
        p.RowCount = 9;
        p.Thickness = thickness;
        auto output = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(Build(output, volume, Line(5, 2, 5), p));
        // The rows stand for z = -2 .. 6 and the volume has slices 0 .. 3, so rows 2 to 5 carry 10
        // .. 13. The values do not depend on y, so a slab of 5 must give the same rows as a single
        // sample.
        const double expected[9] = {0, 0, 10, 11, 12, 13, 0, 0, 0};
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(At(output, 1, r), expected[r]) << thickness << ", row " << r;
    }
}

TEST_F(CurvedCutImage, ImagesAreCachedPerPositionUntilTheirSourceChanges) {
    auto volume = ImageVolume(VTK_SHORT, 16, 16, 6, [](int x, int, int) { return 10.0 * x; });
    auto curve = Line(8, 3, 5);
    // Six reference points 1.4 apart cover the same stretch as the curve, x = 3 .. 10. They stay
    // the same through the test, so they cause no change in the cache.
    auto reference = Line(6, 3, 5, 1.4);
    CurvedCutImageParameters p;
    p.RowCount = 4;
    auto output = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    ASSERT_TRUE(Build(output, volume, curve, p, 1, reference));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 2);
    // Samples changed behind the volume's back: the cached image comes back, a copy of its own.
    static_cast<short*>(volume->GetScalarPointer())[16 * 5 + 4] = 999;
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    // The sample written above is (4, 5) of the first slice, which lies under column 1 of the
    // curve; 40 is its value before the write. Writing through the raw pointer leaves the volume's
    // modification time as it was.
    EXPECT_EQ(At(output, 1, 0), 40.0);
    // If the output shared its samples with the cache, the next build would hand this -1 back.
    output->SetScalarComponentFromDouble(1, 0, 0, 0, -1);
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    EXPECT_EQ(At(output, 1, 0), 40.0);
    // Other slices: the cache empties.
    p.ZStart = 1;
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    // Two images were held before, so a count of 1 means that both went and only the new one is
    // kept.
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 1);
    // Without interpolation, or with a step above 1, nothing is kept.
    VtkExtensionsAPI::ClearCurvedCutImageCache();
    p.Interpolate = false;
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    p.Interpolate = true;
    p.CurveStep = 2.0f;
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 0);
    // The last volume's clean-up empties the cache, and the next image registers it again.
    p.CurveStep = 1.0f;
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 1);
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 0);
    ASSERT_TRUE(Build(output, volume, curve, p, 0, reference));
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedCutImageCacheSize(), 0);
}

// Six control points, each moved by less than the signature sees, while the curve they shape moves:
// each move gives the new curve's image.
TEST_F(CurvedCutImage, MovingAnyControlPointGivesANewImage) {
    auto volume = ImageVolume(VTK_SHORT, 24, 24, 4, [](int x, int y, int) { return 10.0 * x + y; });
    CurvedCutImageParameters p;
    p.RowCount = 2;
    // Gives the six control points with the one of index `moved` shifted by 0.004 in x; -1 leaves
    // them all in place.
    const auto reference = [](int moved) {
        auto points = Line(6, 3, 4, 2.0, 1.0);
        if (moved >= 0) {
            double point[3];
            points->GetPoint(moved, point);
            points->SetPoint(moved, point[0] + 0.004, point[1], point[2]);
        }
        return points;
    };
    for (int moved = 0; moved < 6; ++moved) {
        // The equal signatures are a precondition: if they differed, the signature alone could
        // tell the two sets apart and the test would prove nothing about moves it does not see.
        ASSERT_EQ(VtkExtensionsAPI::ComputePointsSignature(reference(moved)),
                  VtkExtensionsAPI::ComputePointsSignature(reference(-1)));
        auto before = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(Build(before, volume, Line(10, 3, 4), p, 0, reference(-1)));
        auto after = vtkSmartPointer<vtkImageData>::New();
        // Position, volume and parameters are those of the build before, so an image wrongly
        // reused would show y = 4 in its values, 3 less than the 10 x + 7 expected below.
        ASSERT_TRUE(Build(after, volume, Line(10, 3, 7), p, 0, reference(moved)));
        for (int c = 0; c < 10; ++c)
            ASSERT_EQ(At(after, c, 1), 10.0 * (3 + c) + 7) << "control point " << moved;
    }
}

TEST_F(CurvedCutImage, ProgressRunsFromZeroToOne) {
    auto volume = ImageVolume(VTK_SHORT, 12, 12, 80, [](int, int, int z) { return double(z); });
    CurvedCutImageParameters p;
    p.RowCount = 70;
    p.Thickness = 3;
    TestRecorders::RecordingProgress progress;
    auto output = vtkSmartPointer<vtkImageData>::New();
    // Calls the function directly, since Build passes no progress receiver. The reference set is
    // null here and the cut still has to succeed; only the curve is indispensable.
    ASSERT_TRUE(BuildCurvedCutImage(output, volume, nullptr, Line(5, 2, 5), 0, {}, p, &progress));
    // Three reports mean at least one between the opening 0 and the closing 1. The order check
    // below accepts repeated fractions but no step back.
    ASSERT_GE(progress.fractions.size(), 3u);
    EXPECT_EQ(progress.fractions.front(), 0.0);
    EXPECT_EQ(progress.fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()));
}

TEST_F(CurvedCutImage, OtherScalarTypesAndAMissingCurveLeaveTheOutputAlone) {
    auto output = vtkSmartPointer<vtkImageData>::New();
    // A cut along the four-point curve would be 4 columns wide, so the 3 x 2 size shows at the end
    // whether a refused build touched the output.
    output->SetDimensions(3, 2, 1);
    output->AllocateScalars(VTK_SHORT, 1);
    CurvedCutImageParameters p;
    p.RowCount = 2;
    for (int type : {VTK_FLOAT, VTK_UNSIGNED_CHAR, VTK_INT}) {
        auto volume = ImageVolume(type, 8, 8, 4, [](int, int, int) { return 1.0; });
        EXPECT_FALSE(Build(output, volume, Line(4, 2, 2), p)) << type;
    }
    auto volume = ImageVolume(VTK_SHORT, 8, 8, 4, [](int, int, int) { return 1.0; });
    // The scalar type is an accepted one here, so the refusal is due to the missing curve.
    EXPECT_FALSE(Build(output, volume, nullptr, p));
    int dimensions[3];
    output->GetDimensions(dimensions);
    EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), (std::vector<int>{3, 2, 1}));
}

} // namespace
