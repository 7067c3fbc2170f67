// The contour operations on the cut of a surface by a slice: joining open ends, polylines per label,
// simplified polygons and polygons freed of their holes.
#include "Visualization/VolumeRendering/SliceContours.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace VtkExtensionsAPI;

namespace {

using Point = std::array<double, 3>;
using Ids = std::vector<vtkIdType>;

// A poly data of the points with the given cells (lines or polygons), each with its label when labels
// are given.
vtkSmartPointer<vtkPolyData> Shape(const std::vector<Point>& points, const std::vector<Ids>& cells,
                                   bool polygons, const std::vector<float>& labels = {}) {
    auto data = vtkSmartPointer<vtkPolyData>::New();
    // Exactly as many points as given, so that a read past the last one is caught.
    vtkNew<vtkPoints> coordinates;
    // vtkPoints stores floats unless told otherwise. Doubles keep coordinates such as 0.001 as
    // given, so the 1e-9 tolerances further down are not used up by rounding.
    coordinates->SetDataTypeToDouble();
    // Sizing comes before the loop because SetPoint writes into existing storage and does not grow
    // it.
    coordinates->SetNumberOfPoints(static_cast<vtkIdType>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        coordinates->SetPoint(static_cast<vtkIdType>(i), points[i].data());
    data->SetPoints(coordinates);
    vtkNew<vtkCellArray> cellArray;
    for (const Ids& ids : cells)
        cellArray->InsertNextCell(static_cast<vtkIdType>(ids.size()), ids.data());
    // Only one of the two cell lists is filled, so a cell's id equals its index in the given
    // cells, and labels line up with them.
    if (polygons)
        data->SetPolys(cellArray);
    else
        data->SetLines(cellArray);
    // Without labels no scalar array is attached at all, which the unlabelled cases depend on.
    // Otherwise there must be one label per cell.
    if (!labels.empty()) {
        vtkNew<vtkFloatArray> scalars;
        for (float label : labels)
            scalars->InsertNextValue(label);
        data->GetCellData()->SetScalars(scalars);
    }
    return data;
}

// Ids are copied out in cell order, so comparing the result with == checks the order of the cells
// and of the points within each one.
std::vector<Ids> CellsOf(vtkPolyData* data) {
    std::vector<Ids> cells;
    for (vtkIdType c = 0; c < data->GetNumberOfCells(); ++c) {
        vtkNew<vtkIdList> ids;
        data->GetCellPoints(c, ids);
        cells.emplace_back(ids->begin(), ids->end());
    }
    return cells;
}

// A missing array and an empty one both give an empty vector. A test that must tell them apart has
// to look at the scalars pointer itself.
std::vector<float> LabelsOf(vtkPolyData* data) {
    std::vector<float> labels;
    if (auto* scalars = data->GetCellData()->GetScalars())
        for (vtkIdType c = 0; c < scalars->GetNumberOfTuples(); ++c)
            labels.push_back(static_cast<float>(scalars->GetTuple1(c)));
    return labels;
}

double Area(vtkPolyData* data, const Ids& ids) {
    double normal[3];
    return vtkPolygon::ComputeArea(data->GetPoints(), static_cast<vtkIdType>(ids.size()), ids.data(), normal);
}

// Whether the polygon passes through the same point twice (a hole left inside it would).
bool RepeatsAPoint(vtkPolyData* data, const Ids& ids) {
    // Coordinates are compared rather than ids, since two different ids can name points at the
    // same place.
    for (size_t a = 0; a < ids.size(); ++a)
        for (size_t b = a + 1; b < ids.size(); ++b) {
            Point pa, pb;
            data->GetPoint(ids[a], pa.data());
            data->GetPoint(ids[b], pb.data());
            if (std::hypot(pa[0] - pb[0], pa[1] - pb[1], pa[2] - pb[2]) < 1e-9)
                return true;
        }
    return false;
}

// The corners run counterclockwise from the lower left, so an outer square and its hole have the
// same winding and direction alone does not mark the hole.
std::vector<Point> Square(double x0, double y0, double side) {
    return {{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}};
}

// Points of a later part are numbered after those of the earlier ones: with squares of four
// points, the second has ids 4 to 7 and the third 8 to 11.
std::vector<Point> Join(std::vector<std::vector<Point>> parts) {
    std::vector<Point> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST(SliceContours, OpenEndsAreJoinedToTheNearestOpenEndWithinReach) {
    const struct {
        const char* name;
        std::vector<Point> points;
        std::vector<Ids> segments;
        // Point 0 of the last row lies 20, 25 and 28 from the other three ends. Only the shortest
        // link is expected, so one end does not collect several.
        std::vector<Ids> added;
    } rows[] = {
        {"ends 5 apart are joined",
         {{0, 0, 0}, {50, 0, 0}, {55, 0, 0}, {105, 0, 0}},
         {{0, 1}, {2, 3}},
         {{1, 2}}},
        {"ends 40 apart are not", {{0, 0, 0}, {50, 0, 0}, {90, 0, 0}, {140, 0, 0}}, {{0, 1}, {2, 3}}, {}},
        {"a point of three segments is an open end",
         {{0, 0, 0}, {20, 0, 0}, {0, 25, 0}, {-28, 0, 0}},
         {{0, 1}, {0, 2}, {0, 3}},
         {{0, 1}}},
    };
    for (const auto& row : rows) {
        auto lines = Shape(row.points, row.segments, false);
        // The lines are changed in place, so the segments are read back from the same object.
        CloseOpenEnds(lines);
        const std::vector<Ids> cells = CellsOf(lines);
        // New segments are expected behind the given ones. The subtraction of that prefix needs at
        // least as many cells as went in.
        const std::vector<Ids> added(cells.begin() + static_cast<long>(row.segments.size()), cells.end());
        EXPECT_EQ(added, row.added) << row.name;
    }
}

TEST(SliceContours, PolylinesPerLabelComeInTheOrderTheLabelsFirstAppear) {
    // Two open polylines of two segments each, their cells interleaved; their ends are too far apart
    // to be joined.
    const std::vector<Point> points = {{0, 0, 0},   {50, 0, 0},   {100, 0, 0},
                                       {0, 100, 0}, {50, 100, 0}, {100, 100, 0}};
    const std::vector<Ids> segments = {{0, 1}, {3, 4}, {1, 2}, {4, 5}};
    const struct {
        std::vector<float> labels;
        // The second row starts with label 2, so a result sorted by label value would fail.
        std::vector<float> expected;
    } rows[] = {{{1, 2, 1, 2}, {1, 2}}, {{2, 1, 2, 1}, {2, 1}}};
    for (const auto& row : rows) {
        auto result = StripByLabel(Shape(points, segments, false, row.labels));
        EXPECT_EQ(result->GetNumberOfLines(), 2);
        EXPECT_EQ(LabelsOf(result), row.expected);
        for (const Ids& line : CellsOf(result))
            EXPECT_EQ(line.size(), 3u) << "each label's two segments make one polyline";
    }

    auto unlabelled = Shape(points, segments, false);
    auto result = StripByLabel(unlabelled);
    EXPECT_EQ(result->GetNumberOfLines(), 2);
    // The pointer is checked because LabelsOf would also return an empty vector for an empty
    // array.
    EXPECT_EQ(result->GetCellData()->GetScalars(), nullptr);
}

TEST(SliceContours, PolygonsAreReducedToTheirCorners) {
    // A square of side 2 given by corners and edge midpoints, its first id repeated at the end.
    const std::vector<Point> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
                                       {1, 2, 0}, {0, 2, 0}, {0, 1, 0}, {5, 5, 0}};
    // In the first polygon the midpoints 1, 3, 5 and 7 and the closing 0 go, leaving 0, 2, 4, 6.
    // The triangle is not flat (its area is 5), so its removal is not due to a vanishing area.
    auto result =
        SimplifyPolygons(Shape(points, {{0, 1, 2, 3, 4, 5, 6, 7, 0}, {0, 2, 8}}, true, {3.0f, 4.0f}));
    EXPECT_EQ(CellsOf(result), (std::vector<Ids>{{0, 2, 4, 6}})) << "the triangle of three ids is dropped";
    // The dropped polygon's label must go with it, or labels and cells would no longer match.
    EXPECT_EQ(LabelsOf(result), (std::vector<float>{3.0f}));
    // All nine points stay, including those no polygon uses, so the remaining ids keep their
    // meaning.
    EXPECT_EQ(result->GetPoints()->GetNumberOfPoints(), 9);
}

TEST(SliceContours, HolesAreSplicedIntoTheirOuterContour) {
    const auto outer = Square(0, 0, 10);
    // Not centred, so that no bridge runs through a corner of the outer square.
    const auto hole = Square(2, 3, 4);
    const Ids outerIds = {0, 1, 2, 3};
    const Ids holeIds = {4, 5, 6, 7};
    const Ids islandIds = {8, 9, 10, 11};
    const struct {
        const char* name;
        std::vector<Point> points;
        std::vector<Ids> polygons;
        std::vector<float> labels;
        size_t polygonCount;
        // The outer square covers 100 and the hole 16. Cutting the hole out leaves 84, while a
        // hole of another label stays a polygon of its own and gives 100 + 16 = 116. A drawn
        // island would add 1 to the 84.
        double area;
    } rows[] = {
        {"a ring", Join({outer, hole}), {outerIds, holeIds}, {1, 1}, 2, 84.0},
        {"a ring without labels", Join({outer, hole}), {outerIds, holeIds}, {}, 2, 84.0},
        {"a hole of another label", Join({outer, hole}), {outerIds, holeIds}, {1, 2}, 2, 116.0},
        {"an island in the hole",
         Join({outer, hole, Square(3.5, 4.5, 1)}),
         {outerIds, holeIds, islandIds},
         {1, 1, 1},
         2,
         84.0},
    };
    for (const auto& row : rows) {
        auto result = MergeHoles(Shape(row.points, row.polygons, true, row.labels));
        const std::vector<Ids> polygons = CellsOf(result);
        EXPECT_EQ(polygons.size(), row.polygonCount) << row.name;
        double area = 0.0;
        for (const Ids& polygon : polygons) {
            area += Area(result, polygon);
            // A ring made into one polygon by a single bridge would run along that bridge twice
            // and fail here, hence the two polygons expected for a ring.
            EXPECT_FALSE(RepeatsAPoint(result, polygon)) << row.name;
            for (vtkIdType id : islandIds) {
                // In the rows of two squares, ids 8 to 11 name no given point, so finding them
                // there would say nothing about an island.
                if (row.polygons.size() == 3) {
                    EXPECT_EQ(std::count(polygon.begin(), polygon.end(), id), 0)
                        << row.name << ": the island is drawn";
                }
            }
        }
        EXPECT_NEAR(area, row.area, 1e-9) << row.name;
    }
}

TEST(SliceContours, WithoutADirectionToBridgeAlongThePolygonsStayAsTheyAre) {
    // Every point of the second half lies within 0.01 of point 0.
    const std::vector<Point> points = {{0, 0, 0},     {10, 0, 0},    {10, 10, 0},   {0, 10, 0},
                                       {0.001, 0, 0}, {0, 0.001, 0}, {0.002, 0, 0}, {0, 0.002, 0}};
    const std::vector<Ids> polygons = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    // Equal labels make the two polygons candidates for merging, so differing labels cannot be why
    // they stay apart.
    auto result = MergeHoles(Shape(points, polygons, true, {1, 1}));
    // Exact equality demands the same polygons, order and starting points, not merely the same
    // area.
    EXPECT_EQ(CellsOf(result), polygons);
    EXPECT_EQ(LabelsOf(result), (std::vector<float>{1, 1}));
}
