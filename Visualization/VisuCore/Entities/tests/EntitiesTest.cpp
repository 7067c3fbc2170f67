/*
 * Tests the colour, line, poly-data, collection and primitive code through its public calls. Most
 * round trips write an entity, read the text into another object and compare, often starting from
 * a target with different values so that leftovers would show. Other cases feed hand-written XML
 * that is incomplete, oversized or malformed and check which values are kept, defaulted or
 * refused. Several tests also pin down the handle rule: copies share their state until one of them
 * reads a new document.
 */
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"

#include "CommaLocale.h"
#include "SurfaceOfCells.h"
#include "ToolkitMessages.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Visualization::Entities::Color;
using Visualization::Entities::Line;
using Visualization::Entities::VisuPolyData;
using Visualization::Entities::VisuPolyDataCollection;

// Compares within 1e-9, far tighter than the tolerance of Color's own equality, so small losses
// are noticed.
void ExpectRGB(const Color& color, double r, double g, double b) {
    double rgb[3];
    color.GetRGB(rgb);
    EXPECT_NEAR(rgb[0], r, 1e-9);
    EXPECT_NEAR(rgb[1], g, 1e-9);
    EXPECT_NEAR(rgb[2], b, 1e-9);
}

// A triangle and a line with a point scalar array.
vtkSmartPointer<vtkPolyData> SmallSurface(double offset = 0.0) {
    // `offset` moves the surface along x only, which lets a test tell two surfaces apart: point 3
    // lies at x = 2 by default and at x = 12 with an offset of 10.
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(offset, 0, 0);
    points->InsertNextPoint(offset + 1, 0, 0);
    points->InsertNextPoint(offset, 1, 0.5);
    points->InsertNextPoint(offset + 2, 2, 2);
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType triangle[3] = {0, 1, 2};
    polys->InsertNextCell(3, triangle);
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType segment[2] = {2, 3};
    lines->InsertNextCell(2, segment);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetName("Thickness");
    for (float value : {0.5f, 1.5f, 2.5f, 3.5f})
        scalars->InsertNextValue(value);
    auto surface = vtkSmartPointer<vtkPolyData>::New();
    surface->SetPoints(points);
    surface->SetPolys(polys);
    surface->SetLines(lines);
    surface->GetPointData()->AddArray(scalars);
    return surface;
}

TEST(Color, WrittenAndReadBackComparesEqualAndReadsADecimalComma) {
    const Color written(0.2, 0.4, 0.6);
    Color read;
    read.Read(written.Write());
    EXPECT_EQ(read, written);
    ExpectRGB(read, 0.2, 0.4, 0.6);

    // Starts as white so that a component wrongly kept would show as 1 instead of 0.
    Color comma(1, 1, 1);
    comma.Read("<Root><Color r=\"0,5\" g=\"abc\"/></Root>");
    // Unreadable and absent components read as those of a new colour.
    ExpectRGB(comma, 0.5, 0.0, 0.0);
}

TEST(Color, WritesAPointWhateverTheLocale) {
    const OrvaneTest::GlobalLocale german(OrvaneTest::CommaLocale(true));
    // 1234.5 would reveal a digit group separator as well as a decimal comma; 0.25 reveals only
    // the comma.
    const std::string text = Color(0.25, 1234.5, 1).Write();
    EXPECT_NE(text.find("r=\"0.25\" g=\"1234.5\""), std::string::npos) << text;
}

TEST(Color, ClampsScalesAndComparesWithinItsTolerance) {
    ExpectRGB(Color::Clamped(-1, 0.5, 2), 0, 0.5, 1);
    ExpectRGB(Color::FromScaled(255, 128, 0, 255), 1, 128.0 / 255.0, 0);
    // A negative scale is expected to give the same colour as its absolute value.
    ExpectRGB(Color::FromScaled(255, 128, 0, -255), 1, 128.0 / 255.0, 0);
    // A scale of 0 cannot divide; the components are then only clamped, here to (0.2, 1, 0).
    EXPECT_EQ(Color::FromScaled(0.2, 3, -1, 0), Color::Clamped(0.2, 3, -1));
    // A difference of 0.00005 counts as equal, one of 0.0002 does not.
    EXPECT_EQ(Color(0.5, 0.5, 0.5), Color(0.50005, 0.5, 0.5));
    EXPECT_NE(Color(0.5, 0.5, 0.5), Color(0.5, 0.5002, 0.5));
}

TEST(Color, ATextThatDoesNotParseReadsAsBlackAndOtherHandlesKeepTheOldValue) {
    Color color(0.1, 0.2, 0.3);
    // Shares the value with `color` until the Read below, which must give `color` a value of its
    // own and leave this handle alone.
    const Color shared = color;
    color.Read("<Root><Color r=");
    ExpectRGB(color, 0, 0, 0);
    ExpectRGB(shared, 0.1, 0.2, 0.3);
}

TEST(Line, ClosedWhenThreeOrMorePointsEndWhereTheyStart) {
    // Three points are enough when the last repeats the first, two equal points are not. The
    // fourth case ends 1e-9 away from its start and must stay open, so closing is judged far more
    // strictly than the equality of lines.
    const struct {
        std::vector<Vector3d> points;
        bool closed;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {0, 0, 0}}, false},
        {{{0, 0, 0}, {1, 0, 0}, {1e-9, 0, 0}}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Line(c.points).IsClosed(), c.closed) << c.points.size() << " points";
}

TEST(Line, LengthsRunEitherWayAndAnswerZeroOutsideTheList) {
    const Line line({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}, {3, 4, 3}});
    EXPECT_DOUBLE_EQ(line.GetLength(1, 3), 3.0);
    EXPECT_DOUBLE_EQ(line.GetLength(3, 1), line.GetLength(1, 3));
    EXPECT_DOUBLE_EQ(line.GetSegmentLength(0), 5.0);
    EXPECT_DOUBLE_EQ(line.GetTotalLength(), 8.0);
    // Index 4 is one past the last point, and segment 3 would start at the last point; both answer
    // 0 rather than throw.
    EXPECT_DOUBLE_EQ(line.GetLength(0, 4), 0.0);
    EXPECT_DOUBLE_EQ(line.GetLength(-1, 2), 0.0);
    EXPECT_DOUBLE_EQ(line.GetSegmentLength(3), 0.0);
    EXPECT_EQ(line.GetNumberOfSegments(), 3);
    EXPECT_EQ(Line().GetNumberOfSegments(), 0);
}

TEST(Line, IndexErrorsThrowOutOfBound) {
    Line line({{1, 2, 3}});
    EXPECT_THROW(line.PointAt(1), Visualization::VisuOutOfBoundException);
    EXPECT_THROW(line.GetPoint(-1), Visualization::VisuOutOfBoundException);
    // The failed removal must leave the single point in place, since the next call removes it.
    EXPECT_THROW(line.RemovePoint(1), Visualization::VisuOutOfBoundException);
    line.RemovePoint(0);
    EXPECT_TRUE(line.IsEmpty());
}

TEST(Line, CopiesShareTheirPointsAndAClonedLineDoesNot) {
    Line line({{0, 0, 0}, {1, 0, 0}});
    Line copy = line;
    // Taken before the changes below, so it has to keep the original coordinates.
    const Line clone = line.Clone();
    copy.Translate({0, 0, 5});
    // PointAt hands out a reference into the shared points, so the assignment shows through `line`
    // too.
    copy.PointAt(0).x = 7;
    EXPECT_DOUBLE_EQ(line.GetPoint(1).z, 5.0);
    EXPECT_DOUBLE_EQ(line.GetPoint(0).x, 7.0);
    EXPECT_DOUBLE_EQ(clone.GetPoint(1).z, 0.0);
    EXPECT_NE(clone, line);
    // z differs by 0.00005, which the equality of lines tolerates.
    EXPECT_EQ(Line({{7, 0, 5.00005}, {1, 0, 5}}), line);
}

TEST(Line, WrittenAndReadBackKeepsItsPointsInOrder) {
    const Line written({{0.5, -1.25, 3}, {1e-7, 123456789, -0.0001}, {2, 2, 2}});
    // The point already present must be replaced, not added to: three points are expected, not
    // four.
    Line read({{9, 9, 9}});
    read.Read(written.Write());
    ASSERT_EQ(read.GetNumberOfPoints(), 3);
    EXPECT_EQ(read.GetPoint(0).y, -1.25);
    EXPECT_EQ(read.GetPoint(2).z, 2.0);
    EXPECT_DOUBLE_EQ(read.GetPoint(1).x, 1e-7);
    // Six significant digits.
    EXPECT_DOUBLE_EQ(read.GetPoint(1).y, 123457000.0);
}

// Slot 1 gets a shifted surface, its own table and another orientation, so swapped slots would be
// noticed.
TEST(VisuPolyData, WrittenAndReadBackKeepsPointsCellsArraysTablesAndOrientations) {
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(2);
    table->SetTableValue(0, 0.1, 0.2, 0.3, 0.4);
    table->SetTableValue(1, 1.0, 0.5, 0.25, 1.0);
    VisuPolyData written(SmallSurface(), Color(0.3, 0.6, 0.9));
    written.SetPolyData(SmallSurface(10), 1);
    written.SetLookupTable(table, 1);
    written.SetOrientation({0, 0, 1}, 0);
    written.SetOrientation({0.5, -1, 2}, 1);

    VisuPolyData read;
    read.Read(written.Write());
    EXPECT_EQ(read.GetColor(), Color(0.3, 0.6, 0.9));
    for (int slot : {0, 1}) {
        vtkPolyData* surface = read.GetPolyData(slot);
        ASSERT_EQ(surface->GetNumberOfPoints(), 4) << slot;
        EXPECT_EQ(surface->GetNumberOfPolys(), 1);
        EXPECT_EQ(surface->GetNumberOfLines(), 1);
        double point[3];
        surface->GetPoint(3, point);
        // x of point 3 is offset + 2, so 2 for slot 0 and 12 for slot 1.
        EXPECT_DOUBLE_EQ(point[0], slot == 0 ? 2.0 : 12.0);
        vtkDataArray* scalars = surface->GetPointData()->GetArray("Thickness");
        // Stops the test here if the array was lost, as the next line dereferences it.
        ASSERT_NE(scalars, nullptr);
        EXPECT_DOUBLE_EQ(scalars->GetTuple1(2), 2.5);
    }
    EXPECT_DOUBLE_EQ(read.GetOrientation(1).y, -1.0);
    EXPECT_DOUBLE_EQ(read.GetOrientation(0).z, 1.0);
    ASSERT_EQ(read.GetLookupTable(1)->GetNumberOfTableValues(), 2);
    double rgba[4];
    read.GetLookupTable(1)->GetTableValue(0, rgba);
    // Alpha is allowed to be off by one byte step, 1/255.
    EXPECT_NEAR(rgba[3], 0.4, 1.0 / 255);
    // True because slot 1 was filled; the test after this one has only slot 0 filled and expects
    // false.
    EXPECT_TRUE(read.HasData());
}

TEST(VisuPolyData, OnlySlotsWithPointsAreWrittenAndAThirdOrientationIsIgnored) {
    VisuPolyData single(SmallSurface());
    const std::string text = single.Write();
    // The first and last occurrence coincide, so there is no second "Orientation" for the empty
    // slot 1.
    EXPECT_EQ(text.find("<Orientation"), text.rfind("<Orientation"));
    EXPECT_FALSE(single.HasData());

    // Cuts out the whole written element, up to the closing tag of the root, to build a document
    // with the same surface twice.
    const std::string orientation =
        text.substr(text.find("<Orientation"), text.find("</VisuPolyData>") - text.find("<Orientation"));
    // The third element carries x = 9, so if it landed in slot 0 the orientation check below would
    // see 9 instead of 0.
    const std::string three = "<VisuPolyData><Color R=\"1\" G=\"0\" B=\"0\"/>" + orientation + orientation +
                              "<Orientation x=\"9\"/></VisuPolyData>";
    VisuPolyData read;
    read.Read(three);
    EXPECT_EQ(read.GetPolyData(0)->GetNumberOfPoints(), 4);
    EXPECT_EQ(read.GetPolyData(1)->GetNumberOfPoints(), 4);
    EXPECT_DOUBLE_EQ(read.GetOrientation(0).x, 0.0);
    EXPECT_EQ(read.GetPolyData(2), nullptr);
    EXPECT_DOUBLE_EQ(read.GetOrientation(2).x, 0.0);
}

TEST(VisuPolyData, ATableGetsItsAnnouncedSizeAndAMissingComponentRepeatsThePreviousEntry) {
    VisuPolyData read;
    // Three entries are announced but two given, and the second has only R, with a decimal comma.
    // Expected are (1, 0.5, 0.25, 1), then (0.2, 0.5, 0.25, 1), then transparent black.
    read.Read("<VisuPolyData><Orientation><LookupTable NumberOfTableValues=\"3\">"
              "<Value R=\"1\" G=\"0.5\" B=\"0.25\" A=\"1\"/><Value R=\"0,2\"/></LookupTable></Orientation>"
              "</VisuPolyData>");
    vtkLookupTable* table = read.GetLookupTable(0);
    ASSERT_EQ(table->GetNumberOfTableValues(), 3);
    double rgba[4];
    table->GetTableValue(1, rgba);
    // The table keeps its entries as bytes.
    EXPECT_NEAR(rgba[0], 0.2, 1.0 / 255);
    EXPECT_NEAR(rgba[1], 0.5, 1.0 / 255);
    EXPECT_NEAR(rgba[3], 1.0, 1.0 / 255);
    table->GetTableValue(2, rgba);
    EXPECT_EQ(rgba[3], 0.0);
    // The slot's surface is what an empty document gives: nothing.
    EXPECT_EQ(read.GetPolyData(0)->GetNumberOfPoints(), 0);
}

TEST(VisuPolyData, AHugeTableIsRefusedAndTheEntityKeepsItsValue) {
    VisuPolyData polyData(SmallSurface(), Color(0, 1, 0));
    // The number is too large for a 64-bit long, which covers the overflow path of the count. The
    // red colour precedes the table in the document, so the green that remains shows that nothing
    // is taken over before the whole read succeeds.
    EXPECT_THROW(polyData.Read("<VisuPolyData><Color R=\"1\"/><Orientation><LookupTable "
                               "NumberOfTableValues=\"99999999999999999999\"/></Orientation></VisuPolyData>"),
                 Visualization::VisuException);
    EXPECT_EQ(polyData.GetColor(), Color(0, 1, 0));
    EXPECT_EQ(polyData.GetPolyData()->GetNumberOfPoints(), 4);
}

TEST(VisuPolyData, AnUnparsableTextKeepsTheSlotsAndTakesBlack) {
    VisuPolyData polyData(SmallSurface(), Color(0, 1, 0));
    // Does not throw. With no "Orientation" found the slots stay as they are, and with no "Color"
    // found every component falls back to 0.
    polyData.Read("not xml at all");
    EXPECT_EQ(polyData.GetColor(), Color(0, 0, 0));
    EXPECT_EQ(polyData.GetPolyData()->GetNumberOfPoints(), 4);
}

// An entity whose one surface has three points and the cells of the list given.
std::string EntityOfCells(const std::string& list, const std::string& ids, const std::string& offsets) {
    // Offsets hold one end position per cell, separated by single spaces: "3 4" has one space, so
    // two cells.
    const int cells = static_cast<int>(std::count(offsets.begin(), offsets.end(), ' ')) + 1;
    return "<VisuPolyData><Color R=\"1\" G=\"0\" B=\"0\"/><Orientation x=\"0\" y=\"0\" z=\"1\">" +
           VisuCoreTest::SurfaceOfCells(list, cells, ids, offsets) + "</Orientation></VisuPolyData>";
}

// A surface of a patient's file whose polygon has one or two points, or whose strip has two, is refused as it
// is read: its slot stays empty and the entity is written again without it, where writing it had crashed
// in the toolkit's writer. A triangle is read and written again.
TEST(VisuPolyData, ASurfaceWithCellsTooShortForTheirKindIsRefusedAtTheReadAndNoneIsWritten) {
    // In the third case the offsets "3 4" split the ids into a good triangle and a polygon of one
    // point; the one short cell is enough to refuse the whole surface.
    const struct {
        const char* list;
        const char* ids;
        const char* offsets;
        bool read;
    } cases[] = {{"Polys", "0", "1", false},         {"Polys", "0 1", "2", false},
                 {"Polys", "0 1 2 0", "3 4", false}, {"Strips", "0 1", "2", false},
                 {"Polys", "0 1 2", "3", true},      {"Strips", "0 1 2", "3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.ids + " / " + c.offsets);
        VisuPolyData read;
        // Has to exist before the Read, so that the message given during it is caught.
        VisuCoreTest::ToolkitMessages messages;
        ASSERT_NO_THROW(read.Read(EntityOfCells(c.list, c.ids, c.offsets)));
        EXPECT_EQ(messages.Contains("The surface is refused: a "), !c.read);
        // Only the surface is refused; the rest of the entity is still read.
        EXPECT_EQ(read.GetColor(), Color(1, 0, 0));
        // A refused surface brings no points either, which is why Write then skips the slot.
        EXPECT_EQ(read.GetPolyData(0)->GetNumberOfPoints(), c.read ? 3 : 0);
        const std::string written = read.Write();
        EXPECT_EQ(written.find("<VTKFile") != std::string::npos, c.read) << written;
        VisuPolyData again;
        // The written text must be readable in both cases: with the one cell, or with nothing in
        // the slot.
        again.Read(written);
        EXPECT_EQ(again.GetPolyData(0)->GetNumberOfCells(), c.read ? 1 : 0);
    }
}

TEST(VisuPolyDataCollection, ReadsBackItsEntitiesInOrderAndSkipsThoseThatFail) {
    VisuPolyDataCollection written;
    written.Add(VisuPolyData(SmallSurface(), Color(1, 0, 0)));
    written.Add(VisuPolyData(SmallSurface(5), Color(0, 0, 1)));
    std::string text = written.Write();
    // The count fits even a 32-bit long, so this item fails on the table limit and not on
    // overflow.
    const std::string bad = "<VisuPolyData><Orientation><LookupTable NumberOfTableValues=\"2000000000\"/>"
                            "</Orientation></VisuPolyData>";
    // The search text includes ">", so it passes over the root "<VisuPolyDatas>" and finds the
    // first item. The failing item therefore comes first, and the two good ones must still be read
    // after it.
    text.insert(text.find("<VisuPolyData>"), bad);

    VisuPolyDataCollection read;
    // An item from before the Read, which must be gone: the count expected is 2, not 3.
    read.Add(VisuPolyData());
    read.Read(text);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetItem(0).GetColor(), Color(1, 0, 0));
    EXPECT_EQ(read.GetItem(1).GetColor(), Color(0, 0, 1));
    double point[3];
    read.GetItem(1).GetPolyData()->GetPoint(0, point);
    EXPECT_DOUBLE_EQ(point[0], 5.0);
    EXPECT_THROW(read.GetItem(2), Visualization::VisuOutOfBoundException);
}

TEST(Primitives, SymbolKindsGiveTheirShapesAndOtherKindsLeaveTheTargetUnchanged) {
    // `filled` tells shapes made of polygons from those made without any. Kinds 7 and 8 are
    // refused here and belong to CreateSolidPrimitive, tested below.
    const struct {
        int kind;
        bool made;
        bool filled;
    } cases[] = {{1, true, true},   {2, true, false},  {3, true, false},  {4, true, false},
                 {5, true, true},   {6, true, true},   {9, true, true},   {7, false, false},
                 {8, false, false}, {0, false, false}, {10, false, false}};
    for (const auto& c : cases) {
        // Begins with four points, so a refused kind can be shown to have left them alone.
        auto target = SmallSurface();
        EXPECT_EQ(Visualization::Entities::CreatePrimitive(target, c.kind, 4.0), c.made) << c.kind;
        if (!c.made) {
            EXPECT_EQ(target->GetNumberOfPoints(), 4) << c.kind;
            continue;
        }
        EXPECT_EQ(target->GetNumberOfPolys() > 0, c.filled) << c.kind;
        // Around the origin, within the size.
        double bounds[6];
        target->GetBounds(bounds);
        // The first four bounds are the x and y limits; a size of 4 allows 2 on either side of the
        // origin.
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(std::fabs(bounds[i]), 2.0 + 1e-6) << c.kind;
        EXPECT_LT(bounds[0], 0.0) << c.kind;
        EXPECT_GT(bounds[1], 0.0) << c.kind;
    }
    // A null target is answered with false.
    EXPECT_FALSE(Visualization::Entities::CreatePrimitive(nullptr, 1, 1.0));
}

TEST(Primitives, TheTurnedCrossIsAnXOfTheGivenSize) {
    auto plus = vtkSmartPointer<vtkPolyData>::New();
    auto cross = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Visualization::Entities::CreatePrimitive(plus, 3, 2.0));
    ASSERT_TRUE(Visualization::Entities::CreatePrimitive(cross, 4, 2.0));
    ASSERT_EQ(cross->GetNumberOfLines(), 2);
    // The "+" has an end on the x axis, the "x" has its ends on the diagonals.
    bool onDiagonal = true;
    // A point lies on a diagonal when |x| equals |y|, so one check covers all four arms.
    for (vtkIdType i = 0; i < cross->GetNumberOfPoints(); ++i) {
        double p[3];
        cross->GetPoint(i, p);
        onDiagonal = onDiagonal && std::fabs(std::fabs(p[0]) - std::fabs(p[1])) < 1e-6;
    }
    EXPECT_TRUE(onDiagonal);
    double bounds[6];
    plus->GetBounds(bounds);
    // The full width equals the size: 2 from end to end, not 2 from the centre.
    EXPECT_NEAR(bounds[1] - bounds[0], 2.0, 1e-6);
}

TEST(Primitives, SolidKindsAreTheCursorAndTheSphere) {
    auto cursor = vtkSmartPointer<vtkPolyData>::New();
    auto sphere = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Visualization::Entities::CreateSolidPrimitive(cursor, 7));
    ASSERT_TRUE(Visualization::Entities::CreateSolidPrimitive(sphere, 8));
    EXPECT_EQ(cursor->GetNumberOfLines(), 3);
    // Theta 16 by phi 8: two poles and six rings of sixteen points.
    EXPECT_EQ(sphere->GetNumberOfPoints(), 2 + 16 * 6);
    auto untouched = SmallSurface();
    // Kind 1 is valid for CreatePrimitive but not here, and the target must stay unchanged.
    EXPECT_FALSE(Visualization::Entities::CreateSolidPrimitive(untouched, 1));
    EXPECT_EQ(untouched->GetNumberOfPoints(), 4);
}

} // namespace
