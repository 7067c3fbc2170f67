/*
 * Checks the clip contour records, the extruded prism, the voxel stencils and the search for
 * repeated objects. Shapes are small and their coordinates are exact in binary, so most results
 * are compared without a tolerance. The stencil tests insert runs by hand and compare the count
 * with the sum worked out from them. The document test is a table of texts, each with its expected
 * answer.
 */
#include "VisuCore/Clipping/ClipGeometry.h"
#include "VisuCore/Clipping/ClipContour.h"
#include "VisuCore/Clipping/vtkImageStencilDataEx.h"

#include <gtest/gtest.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkImageData.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace Visualization;
using Visualization::Entities::Line;

// Five points, because the last repeats the first to close the outline.
Line Square(double z) {
    return Line({{0, 0, z}, {2, 0, z}, {2, 2, z}, {0, 2, z}, {0, 0, z}});
}

TEST(ClipContours, RecordsCompareByFlagPointAndContour) {
    Line outline = Square(5);
    const ClipContour record = MakeClipContour(outline, {1, 1, 5}, true);
    // The record keeps its own copy of the outline.
    outline.AddPoint({9, 9, 9});
    // Still five: the point added to the source afterwards did not reach the record.
    EXPECT_EQ(record.contour.GetNumberOfPoints(), 5);

    // The points lie 0.00005 apart, under the limit of 0.0001; the next check moves them 0.0002
    // apart, over it.
    EXPECT_EQ(record, MakeClipContour(Square(5), {1, 1, 5.00005}, true));
    EXPECT_NE(record, MakeClipContour(Square(5), {1, 1, 5.0002}, true));
    EXPECT_NE(record, MakeClipContour(Square(5), {1, 1, 5}, false));
    // The flag and the point agree here, so only the contour can make the difference.
    EXPECT_NE(record, MakeClipContour(Square(6), {1, 1, 5}, true));
}

TEST(ClipContours, AFourPointContourExtrudesToAPrismAroundItsPlane) {
    // A closed outline: a triangle whose last point is its first.
    const Line outline({{0, 0, 5}, {2, 0, 5}, {0, 2, 5}, {0, 0, 5}});
    auto prism = ExtrudeContour(outline, {0, 0, 1}, 2);
    ASSERT_NE(prism, nullptr);
    double bounds[6];
    prism->GetBounds(bounds);
    // Half of the length 2 goes to each side of the plane z = 5, giving 4 to 6.
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{0, 2, 0, 2, 4, 6}));
    // Every corner of the outline is there at both ends, one point per contour point and end.
    std::set<std::pair<double, double>> bottom;
    std::set<std::pair<double, double>> top;
    for (vtkIdType i = 0; i < prism->GetNumberOfPoints(); ++i) {
        const double* p = prism->GetPoint(i);
        // Stops at a point on neither end, which the next step would otherwise file under the top.
        ASSERT_TRUE(p[2] == 4.0 || p[2] == 6.0);
        (p[2] == 4.0 ? bottom : top).insert({p[0], p[1]});
    }
    // Four contour points at two ends make 8; the repeated closing point is kept, while the sets
    // below merge it and hold three corners.
    EXPECT_EQ(prism->GetNumberOfPoints(), 8);
    const std::set<std::pair<double, double>> corners{{0, 0}, {2, 0}, {0, 2}};
    EXPECT_EQ(bottom, corners);
    EXPECT_EQ(top, corners);
    // A side for each segment of the outline, closing round it: two triangles' worth each.
    vtkIdType sides = 0;
    // The sides may come as polygons or as triangle strips, so both lists are counted.
    for (vtkCellArray* cells : {prism->GetPolys(), prism->GetStrips()}) {
        // NewIterator hands over a reference, which the smart pointer releases after each list.
        auto iterator = vtk::TakeSmartPointer(cells->NewIterator());
        for (iterator->GoToFirstCell(); !iterator->IsDoneWithTraversal(); iterator->GoToNextCell()) {
            vtkIdType count = 0;
            const vtkIdType* ids = nullptr;
            iterator->GetCurrentCell(count, ids);
            // A polygon or a strip of n points is worth n - 2 triangles: a four-point side counts
            // 2.
            sides += count - 2;
        }
    }
    // Three segments with 2 triangles each.
    EXPECT_EQ(sides, 6);

    // An empty contour extrudes to nothing.
    auto nothing = ExtrudeContour(Line(), {0, 0, 1}, 2);
    // The result is an empty surface, not a null pointer, so a caller may use it without a test.
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->GetNumberOfPoints(), 0);
}

TEST(ClipContours, AnEmptyStencilTakesTheImageGeometryAndCountsNothing) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    // Each axis has its own range and length (10, 4 and 3 voxels), so swapped axes would show.
    image->SetExtent(0, 9, 2, 5, 1, 3);
    image->SetSpacing(0.5, 0.25, 2);
    image->SetOrigin(1, 2, 3);
    auto stencil = MakeEmptyStencil(image);
    ASSERT_NE(stencil, nullptr);
    EXPECT_TRUE(stencil->IsA("vtkImageStencilDataEx"));
    const int* extent = stencil->GetExtent();
    EXPECT_EQ(std::vector<int>(extent, extent + 6), (std::vector<int>{0, 9, 2, 5, 1, 3}));
    EXPECT_EQ(stencil->GetSpacing()[1], 0.25);
    EXPECT_EQ(stencil->GetOrigin()[2], 3.0);
    EXPECT_EQ(CountStencilVoxels(stencil), 0);

    // The arguments are the first and last x, then y and z. The three runs hold 3, 3 and 1 voxels,
    // 7 in all.
    stencil->InsertAndMergeExtent(2, 4, 3, 2);
    stencil->InsertAndMergeExtent(7, 9, 3, 2);
    stencil->InsertAndMergeExtent(0, 0, 5, 3);
    EXPECT_EQ(CountStencilVoxels(stencil), 7);
    // Filling covers the whole extent, the runs already there included, without counting them
    // twice.
    stencil->Fill();
    EXPECT_EQ(CountStencilVoxels(stencil), 10 * 4 * 3);

    EXPECT_EQ(MakeEmptyStencil(nullptr), nullptr);
    EXPECT_EQ(CountStencilVoxels(nullptr), 0);
}

TEST(ClipContours, AStencilWithAnEmptyExtentCountsNothing) {
    auto stencil = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
    // A maximum below its minimum marks an axis as empty.
    stencil->SetExtent(0, -1, 0, -1, 0, -1);
    stencil->AllocateExtents();
    EXPECT_EQ(CountStencilVoxels(stencil), 0);
}

TEST(ClipContours, AGraphicObjectsTextHoldsSeveralObjectsOfAKind) {
    // The cases cover one object in each of two kinds, two notes, a comment and text beside a
    // single note, unclosed elements, the collection's root nested in another or replaced by
    // another, and text that is no XML. Where the root is wrong the two notes must not count.
    const struct {
        const char* text;
        bool several;
    } cases[] = {
        {"", false},
        {"<GraphicObjects "
         "version=\"2\"><Implants><Implant/></Implants><Notes><Note/></Notes></GraphicObjects>",
         false},
        {"<GraphicObjects version=\"2\"><Implants><Implant/></Implants><Notes><Note/><Note/></Notes>"
         "</GraphicObjects>",
         true},
        {"<GraphicObjects><Notes><Note/><!-- a comment -->text</Notes></GraphicObjects>", false},
        {"<GraphicObjects><Notes><Note/><Note/>", false},
        {"<VolumeContext><GraphicObjects><Notes><Note/><Note/></Notes></GraphicObjects></VolumeContext>",
         false},
        {"<Other><Notes><Note/><Note/></Notes></Other>", false},
        {"not xml at all", false},
    };
    for (const auto& c : cases) {
        // The text is printed on failure, since the loop gives the cases no other name.
        EXPECT_EQ(HasMultiObjectCollection(c.text), c.several) << c.text;
    }
}

} // namespace
