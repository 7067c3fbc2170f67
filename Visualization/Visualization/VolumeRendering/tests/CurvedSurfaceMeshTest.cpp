/*
 * Checks BuildCurvedSurfaceMesh, which sweeps a curve upwards into a band of triangles, by point
 * counts, heights and texture coordinates that follow from the input. Arch makes the curves, and
 * Build fills in the parameters and records in the fixture what was built. Meshes are kept in a
 * cache between calls, so the fixture empties it before and after each test; the later tests rely
 * on that when they count its entries.
 */
#include "Visualization/VolumeRendering/CurvedSurfaceMesh.h"

#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkDataArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using VtkExtensionsAPI::BuildCurvedSurfaceMesh;
using VtkExtensionsAPI::CurvedSurfaceMeshParameters;

// An arch of `count` points on a half circle of radius 40 around (50, 50), at height `z`.
vtkSmartPointer<vtkPoints> Arch(int count, double z = 5.0, double radius = 40.0) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first and last points on the two ends of the half circle,
        // (90, 50) and (10, 50) at the default radius.
        const double angle = 3.14159265358979 * i / (count - 1);
        points->InsertNextPoint(50 + radius * std::cos(angle), 50 + radius * std::sin(angle), z);
    }
    return points;
}

class CurvedSurfaceMesh : public testing::Test {
protected:
    void SetUp() override { VtkExtensionsAPI::ClearCurvedSurfaceMeshCache(); }
    void TearDown() override { VtkExtensionsAPI::ClearCurvedSurfaceMeshCache(); }

    // As the curved surface's geometry asks: polygons, normals, texture coordinates, simplified to 100.
    bool Build(vtkPoints* curve, int height, vtkPolyData* output, bool normals = true, vtkPoints* reference = nullptr) {
        CurvedSurfaceMeshParameters parameters;
        parameters.Height = height;
        parameters.ReferencePoints = reference != nullptr ? reference : curve;
        parameters.Curve = curve;
        parameters.BuildPolygons = true;
        parameters.BuildNormals = normals;
        parameters.SimplifyCurve = true;
        parameters.PointBudget = 100;
        parameters.BuildTextureCoordinates = true;
        // The builder reports through these pointers into the fixture, so the two flags always
        // speak of the latest Build.
        parameters.PolygonsBuilt = &polygonsBuilt;
        parameters.NormalsBuilt = &normalsBuilt;
        parameters.Output = output;
        return BuildCurvedSurfaceMesh(parameters);
    }

    bool polygonsBuilt = false;
    bool normalsBuilt = false;
};

TEST_F(CurvedSurfaceMesh, SweepsTheCurveUpInRowsOfTwoTrianglesPerCell) {
    // The 100 points just meet the budget of 100, so each row keeps them all and point indexes are
    // row * 100 + column.
    auto curve = Arch(100);
    auto mesh = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(curve, 60, mesh));
    EXPECT_TRUE(polygonsBuilt);
    EXPECT_TRUE(normalsBuilt);
    ASSERT_EQ(mesh->GetNumberOfPoints(), 60 * 100);
    // Between 60 rows of 100 points lie 59 x 99 cells of two triangles each, 11682 in all.
    EXPECT_EQ(mesh->GetNumberOfPolys(), 2 * 59 * 99);
    for (int row = 0; row < 60; ++row)
        EXPECT_DOUBLE_EQ(mesh->GetPoint(row * 100 + 7)[2], 5.0 + row);
    ASSERT_NE(mesh->GetPointData()->GetNormals(), nullptr);
    // Every normal lies flat: the band stands upright.
    EXPECT_NEAR(mesh->GetPointData()->GetNormals()->GetComponent(1234, 2), 0.0, 1e-6);

    auto* texture = mesh->GetPointData()->GetTCoords();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->GetNumberOfComponents(), 2);
    EXPECT_EQ(texture->GetComponent(0, 0), 0.0);
    EXPECT_EQ(texture->GetComponent(0, 1), 0.0);
    // Point 99 ends the first row, where the first coordinate reaches 1. Point 5999 ends the last
    // row, where the second does, and point 5900 begins that row with the first coordinate back at
    // 0.
    EXPECT_FLOAT_EQ(static_cast<float>(texture->GetComponent(99, 0)), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(texture->GetComponent(59 * 100 + 99, 1)), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(texture->GetComponent(59 * 100, 0)), 0.0f);
    EXPECT_NEAR(texture->GetComponent(30 * 100 + 50, 1), 30.0 / 59.0, 1e-6);
}

TEST_F(CurvedSurfaceMesh, CountsRowsByTheCurveBeforeItIsSimplified) {
    auto mesh = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(Arch(200), 60, mesh));
    // The 200 points give 60 x 100 / 200 = 30 rows. How many points a row keeps after
    // simplification is not fixed here, so it is worked out from the total, which must divide
    // evenly.
    ASSERT_EQ(mesh->GetNumberOfPoints() % 30, 0);
    const vtkIdType perRow = mesh->GetNumberOfPoints() / 30;
    EXPECT_LE(perRow, 100);
    EXPECT_GE(perRow, 2);
    // 30 rows spread over the height 60 - 1.
    EXPECT_DOUBLE_EQ(mesh->GetPoint(29 * perRow)[2], 5.0 + 59.0);
    // Fewer rows stand further apart: 59 / 29, about 2.03, instead of 1, so the band still reaches
    // its full height.
    EXPECT_DOUBLE_EQ(mesh->GetPoint(perRow)[2], 5.0 + 59.0 / 29.0);
}

TEST_F(CurvedSurfaceMesh, RefusesWhatItCannotBuildAndEmptiesTheOutput) {
    auto full = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(Arch(10), 5, full));
    struct Row {
        const char* what;
        vtkSmartPointer<vtkPoints> curve;
        int height;
    };
    // Height 1 with 200 points: 1 x 100 / 200 rows is none.
    const Row rows[] = {{"one point", Arch(1), 10}, {"zero height", Arch(10), 0}, {"no row", Arch(200), 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto output = vtkSmartPointer<vtkPolyData>::New();
        // The output starts with a whole mesh and both flags start as true, so the checks below
        // show that the refused call itself emptied and reset them.
        output->DeepCopy(full);
        polygonsBuilt = normalsBuilt = true;
        EXPECT_FALSE(Build(row.curve, row.height, output));
        EXPECT_EQ(output->GetNumberOfPoints(), 0);
        EXPECT_FALSE(polygonsBuilt);
        EXPECT_FALSE(normalsBuilt);
    }
    // Everything needed but the reference points is given, so they alone cause the refusal: the
    // builder does not fall back on the curve.
    CurvedSurfaceMeshParameters withoutReference;
    auto curve = Arch(10);
    withoutReference.Curve = curve;
    withoutReference.Height = 10;
    withoutReference.Output = full;
    EXPECT_FALSE(BuildCurvedSurfaceMesh(withoutReference));
}

TEST_F(CurvedSurfaceMesh, GivesOutTheKeptMeshForTheSameCurveHeightAndOutputsOnly) {
    auto curve = Arch(50);
    auto first = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(curve, 20, first));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 1);
    auto again = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(curve, 20, again));
    // The count stays at 1, so the second request added no entry; the kept mesh has to come back
    // with its normals too.
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 1);
    EXPECT_EQ(again->GetNumberOfPoints(), first->GetNumberOfPoints());
    EXPECT_NE(again->GetPointData()->GetNormals(), nullptr);
    // Without normals is another entry.
    auto plain = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(curve, 20, plain, false));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 2);
    EXPECT_FALSE(normalsBuilt);
    EXPECT_EQ(plain->GetPointData()->GetNormals(), nullptr);

    // Other reference points empty the cache, even for the same curve.
    auto otherReference = Arch(50, 5.0, 30.0);
    ASSERT_TRUE(Build(curve, 20, plain, true, otherReference));
    // The two meshes built under the old reference points are gone and only the new one is held.
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 1);

    // The clean-up registry empties it.
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 0);
    // Building and cleaning up a second time shows that a cache filled after a clean-up is reached
    // by the next one as well.
    ASSERT_TRUE(Build(curve, 20, plain));
    VtkExtensionsAPI::RunCleanupFunctions();
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 0);
}

TEST_F(CurvedSurfaceMesh, TwoCurvesOfOneSignatureGetTheirOwnMeshes) {
    // The signature looks at a few points only: move one it does not look at.
    auto curve = Arch(300);
    vtkSmartPointer<vtkPoints> twin;
    vtkIdType moved = -1;
    // Tries the inner points one by one, on a fresh copy each time, and stops at the first whose
    // move leaves the signature unchanged; `moved` stays -1 if there is none.
    for (vtkIdType i = 1; i + 1 < curve->GetNumberOfPoints() && moved < 0; ++i) {
        twin = vtkSmartPointer<vtkPoints>::New();
        twin->DeepCopy(curve);
        const double* p = curve->GetPoint(i);
        twin->SetPoint(i, p[0] + 30.0, p[1] + 30.0, p[2]);
        if (VtkExtensionsAPI::ComputePointsSignature(twin) == VtkExtensionsAPI::ComputePointsSignature(curve))
            moved = i;
    }
    ASSERT_GE(moved, 0) << "every point counts in the signature";

    // Both builds share these reference points, because a change of them would empty the cache and
    // the two meshes could not be held side by side.
    auto reference = Arch(4);
    auto first = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(curve, 10, first, false, reference));
    auto second = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Build(twin, 10, second, false, reference));
    EXPECT_EQ(VtkExtensionsAPI::GetCurvedSurfaceMeshCacheSize(), 2);
    double firstBounds[6], secondBounds[6];
    first->GetBounds(firstBounds);
    second->GetBounds(secondBounds);
    // Compares the sums of the largest x and y. A point near the arch's start at (90, 50), for
    // instance, moves to about (120, 80) and widens the second mesh; a mesh reused from the first
    // curve would give equal sums.
    EXPECT_GT(secondBounds[1] + secondBounds[3], firstBounds[1] + firstBounds[3]);
}

} // namespace
