#include "Visualization/Rendering/CPlanesRepresentation3D.h"
#include "Visualization/Rendering/CPlanesRepresentation3DCurved.h"
#include "Visualization/Rendering/CPlanesRepresentation3DSegment.h"
#include "Visualization/Rendering/CPlanesRepresentation3DThreePlanes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Geometry/CollisionDetectionFilter.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"

#include <vtkActor.h>
#include <vtkPlaneSource.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A triangulated rectangle from the origin along the two edges.
vtkSmartPointer<vtkPolyData> Quad(const Vector3d& origin, const Vector3d& edge1, const Vector3d& edge2) {
    auto source = vtkSmartPointer<vtkPlaneSource>::New();
    source->SetOrigin(origin.x, origin.y, origin.z);
    const Vector3d p1 = origin + edge1, p2 = origin + edge2;
    source->SetPoint1(p1.x, p1.y, p1.z);
    source->SetPoint2(p2.x, p2.y, p2.z);
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(source->GetOutputPort());
    triangles->Update();
    vtkSmartPointer<vtkPolyData> quad = triangles->GetOutput();
    return quad;
}

// The bounds of the outline's points.
std::vector<double> Bounds(vtkPolyData* outline) {
    double bounds[6];
    outline->GetBounds(bounds);
    return std::vector<double>(bounds, bounds + 6);
}

void ExpectBounds(vtkPolyData* outline, const std::vector<double>& expected) {
    const std::vector<double> actual = Bounds(outline);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "bound " << i;
}

TEST(PlaneIntersectionOutline, JoinsTheContactPointsWhereTwoRectanglesMeetClippedToBoth) {
    PlaneIntersection holder;
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    // The filter is made on first use.
    EXPECT_EQ(BuildPlaneIntersectionOutline(holder, outline), 0);
    ASSERT_TRUE(holder.filter);

    // A horizontal square at z 5 (x, y 0 to 10) and an upright one at x 5 (y 2 to 20, z 0 to 10): they
    // meet along x 5, z 5, for y 2 to 10 only.
    holder.filter->SetInput(0, Quad(Vector3d(0, 0, 5), Vector3d(10, 0, 0), Vector3d(0, 10, 0)));
    holder.filter->SetInput(1, Quad(Vector3d(5, 2, 0), Vector3d(0, 18, 0), Vector3d(0, 0, 10)));
    const int count = BuildPlaneIntersectionOutline(holder, outline);
    ASSERT_GE(count, 2);
    EXPECT_EQ(outline->GetNumberOfPoints(), count);
    EXPECT_EQ(outline->GetNumberOfLines(), count - 1);
    ExpectBounds(outline, {5, 5, 2, 10, 5, 5});

    // Apart, they leave the outline empty again.
    holder.filter->SetInput(1, Quad(Vector3d(50, 2, 0), Vector3d(0, 18, 0), Vector3d(0, 0, 10)));
    EXPECT_EQ(BuildPlaneIntersectionOutline(holder, outline), 0);
    EXPECT_EQ(outline->GetNumberOfPoints(), 0);
    EXPECT_EQ(outline->GetNumberOfLines(), 0);
}

TEST(PlanesRepresentationFactory, MakesTheKindOfTheLayoutFamilyAndNothingForOtherKinds) {
    CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 79, 0, 59}}, 17);
    EXPECT_EQ(CreatePlanesRepresentation3D(0, 0), nullptr);
    EXPECT_EQ(CreatePlanesRepresentation3D(5, 0), nullptr);
    for (unsigned kind = 1; kind <= 4; ++kind) {
        auto representation = CreatePlanesRepresentation3D(kind, 0);
        ASSERT_NE(representation, nullptr) << kind;
        EXPECT_EQ(representation->GetKind(), static_cast<int>(kind));
    }
    EXPECT_NE(dynamic_cast<CPlanesRepresentation3DOrtho*>(CreatePlanesRepresentation3D(1, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPlanesRepresentation3DCurved*>(CreatePlanesRepresentation3D(2, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPlanesRepresentation3DOriented*>(CreatePlanesRepresentation3D(3, 0).get()), nullptr);

    // The segment kind is for the second segment with the second 3D view's sub kind, with its own ids.
    struct Row {
        int subKind;
        bool second;
        std::vector<int> ids;
    };
    for (const Row& row : {Row{3, true, {1, 3, 4}}, Row{0, false, {0, 2, 4}}, Row{2, false, {0, 2, 4}}}) {
        auto segment = std::dynamic_pointer_cast<CPlanesRepresentation3DSegment>(CreatePlanesRepresentation3D(4, row.subKind));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->IsSecondSegment(), row.second);
        std::map<vtkProp*, int> ids;
        segment->RegisterPickIds(ids);
        std::vector<int> registered;
        for (const auto& entry : ids)
            registered.push_back(entry.second);
        std::sort(registered.begin(), registered.end());
        EXPECT_EQ(registered, row.ids);
    }
}

TEST(OrthogonalPlanesRepresentation, ThreePerpendicularPlanesMeetInSegmentsClippedToBothRectangles) {
    CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 79, 0, 59}}, 17);
    auto representation = CreatePlanesRepresentation3D(1, 0);
    ASSERT_NE(representation, nullptr);
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    representation->SetRenderer(renderer);
    ASSERT_TRUE(representation->Update());

    CutPlanesOrthoManager& manager = CutPlanes::Instance().GetOrthoManager();
    const Vector3d x = manager.GetPlane(0)->GetOrigin();
    const Vector3d y = manager.GetPlane(1)->GetOrigin();
    const Vector3d z = manager.GetPlane(2)->GetOrigin();
    // Line 0: where X and Y meet, along z over the volume; line 1: Y and Z, along x; line 2: Z and X,
    // along y.
    ExpectBounds(representation->GetLine(0), {x.x, x.x, y.y, y.y, 0, 59});
    ExpectBounds(representation->GetLine(1), {0, 99, y.y, y.y, z.z, z.z});
    ExpectBounds(representation->GetLine(2), {x.x, x.x, 0, 79, z.z, z.z});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(representation->GetLine(i)->GetNumberOfLines(), representation->GetLine(i)->GetNumberOfPoints() - 1);

    // Moved apart from the volume the X plane meets nothing, and its lines empty.
    manager.GetPlane(0)->SetOrigin(Vector3d(500, 0, 0));
    representation->Update();
    EXPECT_EQ(representation->GetLine(0)->GetNumberOfPoints(), 0);
    EXPECT_EQ(representation->GetLine(2)->GetNumberOfPoints(), 0);
    EXPECT_GT(representation->GetLine(1)->GetNumberOfPoints(), 1);
    manager.GetPlane(0)->SetOrigin(x);

    // Modes: another value is stored and refused; without a renderer every mode is refused.
    EXPECT_FALSE(representation->SetDisplayMode(3));
    EXPECT_EQ(representation->GetDisplayMode(), 3);
    EXPECT_TRUE(representation->SetDisplayMode(1));
    std::map<vtkProp*, int> ids;
    representation->RegisterPickIds(ids);
    EXPECT_EQ(ids.size(), 3u);
    representation->RemoveFromRenderer();
    EXPECT_FALSE(representation->SetDisplayMode(0));
}

TEST(CurvedPlanesRepresentation, WithoutACurveOnlyTheAxialPlaneShows) {
    CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 79, 0, 59}}, 17);
    CutPlanes::Instance().GetPanoManager()->ClearCurve();
    auto representation = std::dynamic_pointer_cast<CPlanesRepresentation3DCurved>(CreatePlanesRepresentation3D(2, 0));
    ASSERT_NE(representation, nullptr);
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    representation->SetRenderer(renderer);
    representation->SetVisibility(true);
    ASSERT_TRUE(representation->Update());
    EXPECT_TRUE(representation->GetPlaneRepresentation(2).IsVisible());
    EXPECT_FALSE(representation->GetPlaneRepresentation(1).IsVisible());
    EXPECT_FALSE(representation->GetSurfaceRepresentation().IsVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(representation->GetLine(i)->GetNumberOfPoints(), 0);
        EXPECT_EQ(representation->GetLineActor(i)->GetVisibility(), 0);
    }
    // Without a renderer the curved kind takes its modes all the same.
    representation->RemoveFromRenderer();
    EXPECT_TRUE(representation->SetDisplayMode(1));
}

} // namespace
