/*
 * Checks a filter that takes two triangle surfaces and reports which of their cells touch.
 * Triangles, Square and Sphere build the meshes, Collide runs the filter with its default
 * settings, and ContactPoints copies the points of output 2, which holds the contact segments;
 * outputs 0 and 1 carry the two inputs. Entry j of GetContactCells(0) and of GetContactCells(1)
 * together name a touching pair. Some tests compare with contacts worked out by hand, one suite
 * compares with vtkCollisionDetectionFilter on the same meshes, and the rest cover colours,
 * reruns, missing inputs and settings.
 */
#include "VisuCore/Geometry/CollisionDetectionFilter.h"

#include "ToolkitMessages.h"

#include <gtest/gtest.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCollisionDetectionFilter.h>
#include <vtkFieldData.h>
#include <vtkIdTypeArray.h>
#include <vtkMatrix4x4.h>
#include <vtkPlaneSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>
#include <vtkTriangleFilter.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Visualization::Core::CollisionDetectionFilter;
using Corner = std::array<double, 3>;

// Every corner becomes a point of its own, even where triangles share it, and a triangle's cell
// number is its place in the list.
vtkSmartPointer<vtkPolyData> Triangles(const std::vector<std::array<Corner, 3>>& triangles) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    for (const auto& triangle : triangles) {
        polys->InsertNextCell(3);
        for (const Corner& corner : triangle) {
            polys->InsertCellPoint(points->InsertNextPoint(corner.data()));
        }
    }
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    polyData->SetPolys(polys);
    return polyData;
}

// A triangulated rectangle through `origin` spanned by the two edge vectors, `resolution` cells a side.
vtkSmartPointer<vtkPolyData> Square(const Corner& origin, const Corner& first, const Corner& second,
                                    int resolution = 1) {
    // vtkPlaneSource takes the ends of the two edges as positions, so the edge vectors are added
    // to the origin. It makes resolution x resolution quads, each cut into two triangles: 1 gives
    // 2 cells, 4 gives 32.
    auto plane = vtkSmartPointer<vtkPlaneSource>::New();
    plane->SetOrigin(origin.data());
    plane->SetPoint1(origin[0] + first[0], origin[1] + first[1], origin[2] + first[2]);
    plane->SetPoint2(origin[0] + second[0], origin[1] + second[1], origin[2] + second[2]);
    plane->SetResolution(resolution, resolution);
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(plane->GetOutputPort());
    triangles->Update();
    // The returned smart pointer takes its own reference, so the mesh outlives the local source
    // and filter.
    return triangles->GetOutput();
}

vtkSmartPointer<vtkPolyData> Sphere(const Corner& centre, double radius, int resolution) {
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    sphere->SetCenter(centre.data());
    sphere->SetRadius(radius);
    sphere->SetThetaResolution(resolution);
    sphere->SetPhiResolution(resolution);
    sphere->Update();
    return sphere->GetOutput();
}

vtkSmartPointer<CollisionDetectionFilter> Collide(vtkPolyData* a, vtkPolyData* b) {
    // Take adopts the reference that New hands out; assigning the raw pointer would add a second
    // one and leak the filter.
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    filter->SetInput(0, a);
    filter->SetInput(1, b);
    filter->Update();
    return filter;
}

std::vector<Corner> ContactPoints(CollisionDetectionFilter* filter) {
    std::vector<Corner> points;
    vtkPoints* contacts = filter->GetOutput(2)->GetPoints();
    // The pointer is tested in the loop condition because an output without points may have no
    // vtkPoints object; the list is then empty.
    for (vtkIdType i = 0; contacts && i < contacts->GetNumberOfPoints(); ++i) {
        Corner p;
        contacts->GetPoint(i, p.data());
        points.push_back(p);
    }
    return points;
}

TEST(CollisionDetection, CoplanarTrianglesTouchAlongTheirFirstTwoEdgeCrossings) {
    auto first = Triangles({{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}}});
    auto second = Triangles({{{{1, -1, 0}, {1, 5, 0}, {5, 1, 0}}}});
    auto filter = Collide(first, second);
    ASSERT_EQ(filter->GetNumberOfContacts(), 1);
    const auto points = ContactPoints(filter);
    ASSERT_EQ(points.size(), 2u);
    // The outlines cross four times, at (1, 0), (3, 0), (1, 3) and (11/3, 1/3). The expected two
    // lie on the first triangle's first edge, y = 0, where the second's edge x = 1 and its edge
    // from (5, 1) to (1, -1) meet it.
    EXPECT_EQ(points[0], (Corner{1, 0, 0}));
    EXPECT_EQ(points[1], (Corner{3, 0, 0}));
    vtkCellArray* lines = filter->GetOutput(2)->GetLines();
    ASSERT_EQ(lines->GetNumberOfCells(), 1);
    EXPECT_EQ(filter->GetContactCells(0)->GetValue(0), 0);
    EXPECT_EQ(filter->GetContactCells(1)->GetValue(0), 0);
}

TEST(CollisionDetection, TrianglesInParallelPlanesDoNotTouch) {
    auto lower = Triangles({{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}}});
    auto upper = Triangles({{{{0, 0, 1}, {4, 0, 1}, {0, 4, 1}}}});
    auto filter = Collide(lower, upper);
    EXPECT_EQ(filter->GetNumberOfContacts(), 0);
    // A run without contacts must still leave two arrays, empty rather than null.
    ASSERT_NE(filter->GetContactCells(0), nullptr);
    ASSERT_NE(filter->GetContactCells(1), nullptr);
    EXPECT_EQ(filter->GetContactCells(1)->GetNumberOfTuples(), 0);
    EXPECT_EQ(filter->GetOutput(2)->GetNumberOfPoints(), 0);
}

TEST(CollisionDetection, SquaresCrossingAtRightAnglesTouchAlongTheCrossingLine) {
    // The planes z = 0 and y = 0 meet in the x axis, and both squares span x from -1 to 1.
    auto horizontal = Square({-1, -1, 0}, {2, 0, 0}, {0, 2, 0});
    auto vertical = Square({-1, 0, -1}, {2, 0, 0}, {0, 0, 2});
    auto filter = Collide(horizontal, vertical);
    ASSERT_GT(filter->GetNumberOfContacts(), 0);
    EXPECT_EQ(filter->GetContactCells(0)->GetNumberOfTuples(),
              filter->GetContactCells(1)->GetNumberOfTuples());
    const auto points = ContactPoints(filter);
    EXPECT_EQ(points.size(), 2u * filter->GetNumberOfContacts());
    // The line may come in several pieces, one for each touching pair, so only their outermost
    // ends are checked against its full length from -1 to 1.
    double lowest = 1e9;
    double highest = -1e9;
    for (const Corner& p : points) {
        EXPECT_NEAR(p[1], 0.0, 1e-12);
        EXPECT_NEAR(p[2], 0.0, 1e-12);
        lowest = std::min(lowest, p[0]);
        highest = std::max(highest, p[0]);
    }
    EXPECT_NEAR(lowest, -1.0, 1e-12);
    EXPECT_NEAR(highest, 1.0, 1e-12);
    // The inputs come through with their structure and the tag of their touching cells.
    EXPECT_EQ(filter->GetOutput(0)->GetNumberOfCells(), horizontal->GetNumberOfCells());
    EXPECT_EQ(filter->GetOutput(1)->GetNumberOfPoints(), vertical->GetNumberOfPoints());
    EXPECT_GT(filter->GetBoxTestCount(), 0);
}

TEST(CollisionDetection, ACrossingWithinTheCellToleranceOfACornerCountsAsInside) {
    // The first triangle's edges cross the second's plane at x = 0.5 (inside it) and x = 1.005, just
    // beyond its corner (1, 0, 0) but inside its bounds.
    auto flat = Triangles({{{{0.5, -1, 0}, {0.5, 1, 0}, {1.51, -1, 0}}}});
    // At z = 0 this triangle covers x from about 0.1 to its corner at 1, while the first covers
    // 0.5 to 1.005 along y = 0. The exact overlap therefore ends at 1, and the crossing at 1.005
    // counts only through the tolerance.
    auto upright = Triangles({{{{1, 0, 0}, {-1, 0, -1}, {1.2, 0, 1}}}});
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    filter->SetInput(0, flat);
    filter->SetInput(1, upright);
    filter->SetCellTolerance(1e-4);
    filter->Update();
    ASSERT_EQ(filter->GetNumberOfContacts(), 1);
    EXPECT_NEAR(ContactPoints(filter)[1][0], 1.005, 1e-6);

    // Without tolerance that crossing is outside; the contact ends where the corner meets the plane.
    filter->SetCellTolerance(0.0);
    filter->Update();
    ASSERT_EQ(filter->GetNumberOfContacts(), 1);
    EXPECT_NEAR(ContactPoints(filter)[1][0], 1.0, 1e-6);
}

TEST(CollisionDetection, ContactColoursMarkTheTouchingCells) {
    // The grid has sixteen unit quads, cut into 32 triangles. The small square stands at y = 0.1
    // over x from -0.5 to 0.5, off the grid line y = 0, so it can touch only the four triangles of
    // the two quads it passes through.
    auto grid = Square({-2, -2, 0}, {4, 0, 0}, {0, 4, 0}, 4);
    auto small = Square({-0.5, 0.1, -0.5}, {1, 0, 0}, {0, 0, 1});
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    filter->SetInput(0, grid);
    filter->SetInput(1, small);
    filter->GenerateContactColorsOn();
    filter->SetNonContactOpacity(0.5);
    filter->Update();
    ASSERT_GT(filter->GetNumberOfContacts(), 0);
    auto* colours = vtkUnsignedCharArray::SafeDownCast(filter->GetOutput(0)->GetCellData()->GetScalars());
    ASSERT_NE(colours, nullptr);
    ASSERT_EQ(colours->GetNumberOfComponents(), 4);
    vtkIdTypeArray* contacts = filter->GetContactCells(0);
    for (vtkIdType cell = 0; cell < grid->GetNumberOfCells(); ++cell) {
        bool touching = false;
        // A cell can occur several times in the list, once for each partner it touches, so the
        // whole list is searched.
        for (vtkIdType j = 0; j < contacts->GetNumberOfTuples(); ++j) {
            touching = touching || contacts->GetValue(j) == cell;
        }
        // Component 3 is the opacity: 0.5 * 255 = 127.5 is expected to be cut to 127, while
        // touching cells stay at 255.
        EXPECT_EQ(colours->GetValue(4 * cell + 3), touching ? 255 : 127) << "cell " << cell;
        if (!touching) {
            EXPECT_EQ(colours->GetValue(4 * cell), 255);
        }
    }
    EXPECT_NE(filter->GetOutput(1)->GetCellData()->GetScalars(), nullptr);
}

TEST(CollisionDetection, SurfacesFarApartStayOpaqueWhite) {
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    filter->SetInput(0, Sphere({0, 0, 0}, 1, 8));
    // Centres 10 apart with radii of 1 leave a gap of 8.
    filter->SetInput(1, Sphere({10, 0, 0}, 1, 8));
    filter->GenerateContactColorsOn();
    filter->SetNonContactOpacity(0.2f);
    filter->Update();
    EXPECT_EQ(filter->GetNumberOfContacts(), 0);
    EXPECT_EQ(filter->GetOutput(2)->GetNumberOfPoints(), 0);
    for (int output = 0; output < 2; ++output) {
        auto* colours =
            vtkUnsignedCharArray::SafeDownCast(filter->GetOutput(output)->GetCellData()->GetScalars());
        ASSERT_NE(colours, nullptr);
        for (vtkIdType i = 0; i < colours->GetNumberOfValues(); ++i) {
            // Every component must be 255 although an opacity of 0.2 was set: with no contact at
            // all, nothing is made transparent.
            ASSERT_EQ(colours->GetValue(i), 255);
        }
    }
}

TEST(CollisionDetection, ContactsOfAnEarlierRunAreDropped) {
    auto horizontal = Square({-1, -1, 0}, {2, 0, 0}, {0, 2, 0});
    auto filter = Collide(horizontal, Square({-1, 0, -1}, {2, 0, 0}, {0, 0, 2}));
    ASSERT_GT(filter->GetNumberOfContacts(), 0);
    // The new square spans x from 5 to 7, past the first one's edge at x = 1. The same filter is
    // kept, so that leftovers of its first run would show in the counts.
    filter->SetInput(1, Square({5, 0, -1}, {2, 0, 0}, {0, 0, 2}));
    filter->Update();
    EXPECT_EQ(filter->GetNumberOfContacts(), 0);
    EXPECT_EQ(filter->GetOutput(2)->GetNumberOfCells(), 0);
}

// The toolkit's own filter (all contacts, no transformation, the same tolerances and leaf size) finds
// as many touching pairs.
struct OracleCase {
    const char* name;
    // Lambdas without captures convert to these function pointers, so each mesh is built when its
    // test runs, not while the cases are being listed.
    vtkSmartPointer<vtkPolyData> (*first)();
    vtkSmartPointer<vtkPolyData> (*second)();
    // Stated by hand, so that two filters agreeing on a wrong zero would still fail.
    bool touching;
};

class AgreesWithTheToolkitFilter : public ::testing::TestWithParam<OracleCase> {};

TEST_P(AgreesWithTheToolkitFilter, OnTheNumberOfContacts) {
    auto first = GetParam().first();
    auto second = GetParam().second();
    auto ours = Collide(first, second);

    auto identity = vtkSmartPointer<vtkMatrix4x4>::New();
    auto oracle = vtkSmartPointer<vtkCollisionDetectionFilter>::New();
    oracle->SetInputData(0, first);
    oracle->SetInputData(1, second);
    oracle->SetMatrix(0, identity);
    oracle->SetMatrix(1, identity);
    oracle->SetCollisionModeToAllContacts();
    // These settings match the defaults that SettingsKeepTheirLimitsAndMarkChangesOnly expects of
    // the other filter. The leaf size matters for the order in which pairs are found, which the
    // loops below compare.
    oracle->SetBoxTolerance(0.0f);
    oracle->SetCellTolerance(0.0);
    oracle->SetNumberOfCellsPerNode(2);
    oracle->Update();

    EXPECT_EQ(ours->GetNumberOfContacts() > 0, GetParam().touching);
    EXPECT_EQ(ours->GetNumberOfContacts(), oracle->GetNumberOfContacts());
    // The same pairs, found in the same order, with the same contact segments.
    vtkPolyData* contacts = ours->GetOutput(2);
    vtkPolyData* expected = oracle->GetContactsOutput();
    // The sizes are asserted, not just expected, because the loops index both results by one
    // counter.
    ASSERT_EQ(contacts->GetNumberOfPoints(), expected->GetNumberOfPoints());
    for (vtkIdType i = 0; i < contacts->GetNumberOfPoints(); ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(contacts->GetPoint(i)[axis], expected->GetPoint(i)[axis], 1e-6) << "point " << i;
        }
    }
    for (int input = 0; input < 2; ++input) {
        vtkIdTypeArray* cells = ours->GetContactCells(input);
        vtkIdTypeArray* expectedCells = oracle->GetContactCells(input);
        ASSERT_EQ(cells->GetNumberOfTuples(), expectedCells->GetNumberOfTuples());
        for (vtkIdType j = 0; j < cells->GetNumberOfTuples(); ++j) {
            EXPECT_EQ(cells->GetValue(j), expectedCells->GetValue(j));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CollisionDetection, AgreesWithTheToolkitFilter,
    ::testing::Values(OracleCase{"CrossingSquares",
                                 [] {
                                     return Square({-1, -1, 0}, {2, 0, 0}, {0, 2, 0});
                                 },
                                 [] {
                                     return Square({-1, 0, -1}, {2, 0, 0}, {0, 0, 2});
                                 },
                                 true},
                      OracleCase{"ObliqueFineSquares",
                                 [] {
                                     // This gives 98 triangles in the plane z = 0.1 against 50 in
                                     // a tilted one.
                                     return Square({-3, -3, 0.1}, {6, 0, 0}, {0, 6, 0}, 7);
                                 },
                                 [] {
                                     return Square({-2, -2.5, -2}, {4, 0, 0.3}, {0, 1, 4}, 5);
                                 },
                                 true},
                      OracleCase{"SphereThroughPlane",
                                 [] {
                                     // The centre lies 0.1 above the plane, so the cut runs just
                                     // below the sphere's equator.
                                     return Sphere({0.05, 0.02, 0.1}, 1, 12);
                                 },
                                 [] {
                                     return Square({-2, -2, 0}, {4, 0, 0}, {0, 4, 0}, 6);
                                 },
                                 true},
                      OracleCase{"OverlappingSpheres",
                                 [] {
                                     // The centres are about 1.24 apart, between the radii's
                                     // difference 0.2 and their sum 1.8, so the surfaces cross
                                     // instead of one sphere enclosing the other.
                                     return Sphere({0, 0, 0}, 1, 10);
                                 },
                                 [] {
                                     return Sphere({1.2, 0.3, 0.1}, 0.8, 9);
                                 },
                                 true},
                      OracleCase{"CoplanarTriangles",
                                 [] {
                                     // The pair whose crossings the first test checks by hand;
                                     // here the choice of two among four must agree with the
                                     // toolkit's.
                                     return Triangles({{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}}});
                                 },
                                 [] {
                                     return Triangles({{{{1, -1, 0}, {1, 5, 0}, {5, 1, 0}}}});
                                 },
                                 true},
                      OracleCase{"ParallelTriangles",
                                 [] {
                                     return Triangles({{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}}});
                                 },
                                 [] {
                                     return Triangles({{{{0, 0, 1}, {4, 0, 1}, {0, 4, 1}}}});
                                 },
                                 false},
                      OracleCase{"SpheresApart",
                                 [] {
                                     return Sphere({0, 0, 0}, 1, 8);
                                 },
                                 [] {
                                     return Sphere({3, 0, 0}, 1, 8);
                                 },
                                 false}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

TEST(CollisionDetection, MissingInputsAreWarnedAboutAndNothingIsComputed) {
    VisuCoreTest::ToolkitMessages messages;
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    // Only the second input is set, so slot 0 is the one reported. The messages count inputs from
    // 1 while SetInput counts from 0.
    filter->SetInput(1, Square({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(filter->GetInput(0), nullptr);
    filter->Update();
    EXPECT_TRUE(messages.Contains("Input 1 hasn't been added... can't execute!"));
    filter->SetInput(0, Square({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // A null input must empty the slot again, which turns the complaint to the other input.
    filter->SetInput(1, nullptr);
    EXPECT_EQ(filter->GetInput(1), nullptr);
    filter->Update();
    EXPECT_TRUE(messages.Contains("Input 2 hasn't been added... can't execute!"));
    EXPECT_EQ(filter->GetNumberOfContacts(), 0);
}

TEST(CollisionDetection, OnlyTwoInputsAndTwoContactArraysExist) {
    VisuCoreTest::ToolkitMessages messages;
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    auto square = Square({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    filter->SetInput(0, square);
    // The refused index must not land in either slot: port 0 keeps its single connection and port
    // 1 stays empty.
    filter->SetInput(2, square);
    EXPECT_TRUE(messages.Contains("Index 2 is out of range in SetInput. Only two inputs allowed!"));
    EXPECT_EQ(filter->GetNumberOfInputConnections(0), 1);
    EXPECT_EQ(filter->GetNumberOfInputConnections(1), 0);
    EXPECT_EQ(filter->GetInput(0), square);
    EXPECT_EQ(filter->GetInput(-1), nullptr);
    EXPECT_TRUE(messages.Contains("Index -1 is out of range in GetInput. Only two inputs allowed!"));
    EXPECT_EQ(filter->GetContactCells(3), nullptr);
    EXPECT_TRUE(messages.Contains(
        "Index 3 is out of range in GetContactCells. There are only two contact cells arrays!"));
    EXPECT_TRUE(messages.Contains("CollisionDetectionFilter"));
}

TEST(CollisionDetection, SettingsKeepTheirLimitsAndMarkChangesOnly) {
    auto filter = vtkSmartPointer<CollisionDetectionFilter>::Take(CollisionDetectionFilter::New());
    EXPECT_STREQ(filter->GetClassName(), "CollisionDetectionFilter");
    EXPECT_EQ(filter->GetBoxTolerance(), 0.0f);
    EXPECT_EQ(filter->GetCellTolerance(), 0.0f);
    EXPECT_EQ(filter->GetNumberOfCellsPerBucket(), 2);
    EXPECT_EQ(filter->GetGenerateContactColors(), 0);
    EXPECT_EQ(filter->GetNonContactOpacity(), 1.0f);
    EXPECT_EQ(filter->GetBoxTestCount(), 0);
    // Opacity is limited to the range 0 to 1: 2 becomes 1 and -1 becomes 0.
    filter->SetNonContactOpacity(2.0f);
    EXPECT_EQ(filter->GetNonContactOpacity(), 1.0f);
    filter->SetNonContactOpacity(-1.0f);
    EXPECT_EQ(filter->GetNonContactOpacity(), 0.0f);
    // The bucket size has no such limit and takes -3 as given.
    filter->SetNumberOfCellsPerBucket(-3);
    EXPECT_EQ(filter->GetNumberOfCellsPerBucket(), -3);

    // The next three setters repeat the value already held, the opacity being 0 since -1 was
    // limited, so the modification time must not move. A newer time would make the pipeline
    // compute again.
    const vtkMTimeType before = filter->GetMTime();
    filter->SetCellTolerance(0.0);
    filter->SetBoxTolerance(0.0f);
    filter->SetNonContactOpacity(0.0f);
    EXPECT_EQ(filter->GetMTime(), before);
    filter->SetCellTolerance(0.25);
    EXPECT_GT(filter->GetMTime(), before);
    EXPECT_EQ(filter->GetCellTolerance(), 0.25f);

    std::ostringstream printed;
    filter->Print(printed);
    // The closing line break keeps the 0 from matching the start of a longer number such as 0.25.
    EXPECT_NE(printed.str().find("Box Tolerance: 0\n"), std::string::npos);
    EXPECT_NE(printed.str().find("Cell Tolerance: 0.25\n"), std::string::npos);
    EXPECT_NE(printed.str().find("Number of cells per bucket: -3\n"), std::string::npos);
}

TEST(CollisionDetection, CellsWithFewerThanThreePointsAreNotCompared) {
    // A line through the square beside a triangle far away from it.
    auto mixed = Triangles({{{{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}}});
    // The line meets z = 0 at (0, 0.5, 0), inside the square, and the triangle's x starts at 5, so
    // a contact could come only from the line. Its two ends join the triangle's point set as ids 3
    // and 4.
    const vtkIdType ends[2] = {mixed->GetPoints()->InsertNextPoint(-1, 0.5, -1),
                               mixed->GetPoints()->InsertNextPoint(1, 0.5, 1)};
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    lines->InsertNextCell(2, ends);
    // vtkPolyData numbers lines before polygons, so the line is cell 0 and the triangle cell 1.
    mixed->SetLines(lines);
    auto filter = Collide(Square({-1, -1, 0}, {2, 0, 0}, {0, 2, 0}), mixed);
    EXPECT_EQ(filter->GetNumberOfContacts(), 0);
}

} // namespace
