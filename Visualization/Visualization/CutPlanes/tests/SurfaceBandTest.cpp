/*
 * Tests the builder that raises a curve into a wall of rows along z, with normals, texture
 * coordinates and a cache of finished bands. The tests fill a Build with their inputs, run it into
 * a vtkPolyData and check the geometry, the refusals and the flags that tell whether a band came
 * from the cache or went into it. The cache outlives a single call, so the fixture empties it
 * before and after every test. Points are numbered level by level from the lowest, and the indices
 * in the checks rely on that.
 */
#include "Visualization/CutPlanes/SurfaceBand.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

using VtkExtensionsAPI::BuildSurfaceBand;

vtkSmartPointer<vtkPoints> Points(std::initializer_list<std::array<double, 3>> coordinates) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    for (const auto& p : coordinates)
        points->InsertNextPoint(p.data());
    return points;
}

// The arguments of one call with working defaults, so that a test sets only what it is about. The
// points are raw pointers without ownership: the caller keeps them alive until Run returns.
struct Build {
    int pointsPerRow = 3;
    // Counts the strips between levels, so a band has rows + 1 levels of points: 2 rows of 3
    // points make 9 points.
    int rows = 2;
    vtkPoints* reference = nullptr;
    vtkPoints* stacked = nullptr;
    // Shifts the whole band up by that many levels.
    int firstRow = 0;
    int side = 0;
    bool closed = false;
    bool triangles = true;
    bool useCache = false;
    int budget = 100;

    bool Run(vtkPolyData* output, bool& fromCache, bool& stored) const {
        return BuildSurfaceBand(pointsPerRow, rows, reference, stacked, firstRow, side, true, true, closed, triangles,
                                budget, useCache, fromCache, stored, output);
    }
    bool Run(vtkPolyData* output) const {
        bool fromCache = false;
        bool stored = false;
        return Run(output, fromCache, stored);
    }
};

class SurfaceBand : public testing::Test {
protected:
    void SetUp() override { VtkExtensionsAPI::ClearSurfaceBandCache(); }
    void TearDown() override { VtkExtensionsAPI::ClearSurfaceBandCache(); }
};

TEST_F(SurfaceBand, StandsRowsOfTheCurveOnEachOtherJoinedByTriangles) {
    const auto curve = Points({{0, 0, 5}, {1, 0, 5}, {3, 0, 5}});
    Build build;
    build.reference = curve;
    build.stacked = curve;
    build.firstRow = 1;
    auto band = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(build.Run(band));
    // 3 levels of 3 points, the curve itself being stored once per level.
    ASSERT_EQ(band->GetNumberOfPoints(), 9);
    double p[3];
    band->GetPoint(7, p); // level 2, second point
    EXPECT_EQ(p[0], 1.0);
    // The curve's z of 5, plus firstRow 1, plus level 2.
    EXPECT_EQ(p[2], 8.0);
    // 2 intervals along the curve x 2 rows x 2 triangles.
    EXPECT_EQ(band->GetNumberOfPolys(), 8);
    EXPECT_EQ(band->GetPolys()->GetMaxCellSize(), 3);

    // Texture coordinates: u by arc length along the reference, v by level.
    vtkDataArray* coordinates = band->GetPointData()->GetTCoords();
    ASSERT_NE(coordinates, nullptr);
    // The curve is 3 long and its second point lies at 1. The uneven points tell arc length from a
    // share by index, which would give 1/2.
    EXPECT_NEAR(coordinates->GetComponent(1, 0), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(coordinates->GetComponent(4, 1), 0.5, 1e-6);
    EXPECT_NEAR(coordinates->GetComponent(8, 0), 1.0, 1e-6);
    // The normals of a curve along +x point to -y, on every level.
    vtkDataArray* normals = band->GetPointData()->GetNormals();
    ASSERT_NE(normals, nullptr);
    for (vtkIdType i : {0, 4, 8}) {
        EXPECT_NEAR(normals->GetComponent(i, 0), 0.0, 1e-6);
        EXPECT_NEAR(normals->GetComponent(i, 1), -1.0, 1e-6);
    }
}

TEST_F(SurfaceBand, AParallelBandFacesAwayFromItsReferenceAndIsMeasuredAlongIt) {
    const auto reference = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {6, 0, 0}});
    const auto stacked = Points({{0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, 0}});
    Build build;
    build.pointsPerRow = 4;
    build.rows = 1;
    build.reference = reference;
    build.stacked = stacked;
    // With the stacked curve at y = 2 and the reference at y = 0, this side turns the normals to
    // +y, where the default side 0 gives -y for a curve along +x.
    build.side = -2;
    auto band = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(build.Run(band));
    vtkDataArray* normals = band->GetPointData()->GetNormals();
    EXPECT_NEAR(normals->GetComponent(1, 1), 1.0, 1e-6);
    vtkDataArray* coordinates = band->GetPointData()->GetTCoords();
    // The second stacked point is 2 along its own curve, but u is taken from the reference, where
    // the second point is 1 of 6 along.
    EXPECT_NEAR(coordinates->GetComponent(1, 0), 1.0 / 6.0, 1e-6);
    EXPECT_NEAR(coordinates->GetComponent(2, 0), 2.0 / 6.0, 1e-6);

    // Closed, as quads: one more interval per row.
    build.closed = true;
    build.triangles = false;
    ASSERT_TRUE(build.Run(band));
    // 4 points give 3 open intervals; closing adds the one from the last point back to the first,
    // and each is one quad. The same output is filled again, so the earlier triangles must be
    // gone.
    EXPECT_EQ(band->GetNumberOfPolys(), 4);
    EXPECT_EQ(band->GetPolys()->GetMaxCellSize(), 4);
}

TEST_F(SurfaceBand, RefusesWhatItCannotBuildAndLeavesTheOutputAlone) {
    const auto two = Points({{0, 0, 0}, {1, 0, 0}});
    const auto one = Points({{0, 0, 0}});
    auto band = vtkSmartPointer<vtkPolyData>::New();
    // One recognisable point, so that a refused call which cleared or filled the output would
    // change the count.
    band->SetPoints(Points({{7, 7, 7}}));
    // In turn: no rows, negative rows, a row of a single point, more points per row than the
    // curves hold, a reference that is too short, and each curve missing.
    const struct {
        int pointsPerRow, rows;
        vtkPoints* reference;
        vtkPoints* stacked;
    } cases[] = {
        {2, 0, two, two}, {2, -1, two, two}, {1, 3, two, two}, {3, 3, two, two},
        {2, 3, one, two}, {2, 3, nullptr, two}, {2, 3, two, nullptr},
    };
    for (const auto& c : cases) {
        Build build;
        build.pointsPerRow = c.pointsPerRow;
        build.rows = c.rows;
        build.reference = c.reference;
        build.stacked = c.stacked;
        EXPECT_FALSE(build.Run(band)) << c.pointsPerRow << " " << c.rows;
        EXPECT_EQ(band->GetNumberOfPoints(), 1);
    }
    // Every other input is valid here, so the missing output alone causes the refusal.
    Build build;
    build.reference = two;
    build.stacked = two;
    build.pointsPerRow = 2;
    EXPECT_FALSE(build.Run(nullptr));
}

TEST_F(SurfaceBand, GivesOutTheSameBandAgainForTheSameInputsOnly) {
    const auto curve = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Build build;
    build.reference = curve;
    build.stacked = curve;
    build.useCache = true;
    auto first = vtkSmartPointer<vtkPolyData>::New();
    // Starts with the opposite of the expected value, so the check below also proves that the call
    // writes the flag.
    bool fromCache = true;
    bool stored = false;
    ASSERT_TRUE(build.Run(first, fromCache, stored));
    EXPECT_FALSE(fromCache);
    EXPECT_TRUE(stored);
    auto second = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(build.Run(second, fromCache, stored));
    EXPECT_TRUE(fromCache);
    EXPECT_EQ(second->GetNumberOfPoints(), 9);
    // The same array object, not just equal values: a cached band shares its points with the one
    // given out first.
    EXPECT_EQ(second->GetPoints()->GetData(), first->GetPoints()->GetData());

    // A moved point is another band.
    curve->SetPoint(2, 2, 0, 0.5);
    // vtkPoints::SetPoint does not raise the modification time by itself, so it is done here after
    // the edit.
    curve->Modified();
    ASSERT_TRUE(build.Run(second, fromCache, stored));
    EXPECT_FALSE(fromCache);
    // The moved point's z of 0.5, plus level 2.
    EXPECT_EQ(second->GetPoint(8)[2], 2.5);
    // The band of the unmoved curve stays in the cache beside the new one.
    EXPECT_EQ(VtkExtensionsAPI::GetSurfaceBandCacheSize(), 2);

    // The clean-up registry empties the cache with the last volume's extensions.
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetSurfaceBandCacheSize(), 0);
    // Fills the cache again after a clean-up, to show that a second clean-up still reaches it.
    ASSERT_TRUE(build.Run(second, fromCache, stored));
    EXPECT_FALSE(fromCache);
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetSurfaceBandCacheSize(), 0);
}

TEST_F(SurfaceBand, KeepsNoMoreThanItsBudget) {
    auto longCurve = vtkSmartPointer<vtkPoints>::New();
    for (int i = 0; i < 1000; ++i)
        longCurve->InsertNextPoint(i, 0, 0);
    Build build;
    build.pointsPerRow = 1000;
    build.rows = 100;
    build.reference = longCurve;
    build.stacked = longCurve;
    build.useCache = true;
    build.budget = 1;
    auto band = vtkSmartPointer<vtkPolyData>::New();
    bool fromCache = false;
    bool stored = true;
    ASSERT_TRUE(build.Run(band, fromCache, stored));
    // A band larger than the whole budget is still built and returned, only not kept.
    EXPECT_FALSE(stored);
    EXPECT_EQ(VtkExtensionsAPI::GetSurfaceBandCacheSize(), 0);
    // A budget of two and a half such bands keeps the newest two.
    const double mebibytes = static_cast<double>(band->GetActualMemorySize()) / 1024.0;
    // The budget below is cut to a whole number, which can lose almost 1. Above 2 mebibytes the
    // spare half band is larger than that, so two bands still fit: at 3 the budget is 7, enough
    // for 6 but not for 9.
    ASSERT_GT(mebibytes, 2.0);
    build.budget = static_cast<int>(2.5 * mebibytes);
    // Each first row makes a different band, so four are stored in turn and the last two, 2 and 3,
    // remain.
    for (int firstRow = 0; firstRow < 4; ++firstRow) {
        build.firstRow = firstRow;
        ASSERT_TRUE(build.Run(band, fromCache, stored));
        EXPECT_TRUE(stored);
    }
    EXPECT_EQ(VtkExtensionsAPI::GetSurfaceBandCacheSize(), 2);
    // firstRow is still 3 from the loop, the newest band.
    ASSERT_TRUE(build.Run(band, fromCache, stored));
    EXPECT_TRUE(fromCache);
    // The oldest band was pushed out and has to be built again.
    build.firstRow = 0;
    ASSERT_TRUE(build.Run(band, fromCache, stored));
    EXPECT_FALSE(fromCache);
}

} // namespace
