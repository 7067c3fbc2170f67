/*
 * Checks both ways of merging coloured surfaces: the pipeline filter, which keeps a colour for
 * each distinct scalar value, and the piece list, which has one colour per piece. The surfaces are
 * built from single-point cells, so points and cells correspond one to one and a list of scalars
 * can be read as a list of points. The helpers build surfaces and colour ramps and read scalars
 * and table entries back as plain vectors and arrays, which can be compared directly. Both merges
 * change their inputs, so the tests build fresh surfaces, and some check the inputs afterwards as
 * well.
 */
#include "VisuCore/PolyData/AppendPolyData.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"

#include "ToolkitMessages.h"

#include <gtest/gtest.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using Visualization::Core::AppendPolyData;
using Visualization::Entities::Color;
using Point = std::array<double, 3>;

// One vertex cell per point.
vtkSmartPointer<vtkPolyData> Vertices(const std::vector<Point>& points) {
    auto positions = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    for (const Point& p : points) {
        const vtkIdType id = positions->InsertNextPoint(p.data());
        // One cell for each point, in the same order, so the scalar of cell i belongs to point i.
        cells->InsertNextCell(1, &id);
    }
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(positions);
    polyData->SetVerts(cells);
    return polyData;
}

// Expects one value per vertex. Without a table argument the array carries none.
void SetCellScalars(vtkPolyData* polyData, const std::vector<float>& values,
                    vtkLookupTable* table = nullptr) {
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    for (float value : values) {
        scalars->InsertNextValue(value);
    }
    scalars->SetLookupTable(table);
    polyData->GetCellData()->SetScalars(scalars);
}

// A table of 11 entries over 0..10 whose entry i is the given colour scaled by i / 10.
vtkSmartPointer<vtkLookupTable> Ramp(double r, double g, double b) {
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(11);
    table->SetTableRange(0, 10);
    for (int i = 0; i <= 10; ++i) {
        // The opacity runs from 0.5 to 1, so neighbouring entries differ in alpha as well; entry 5
        // of a red ramp is (0.5, 0, 0, 0.75).
        table->SetTableValue(i, r * i / 10.0, g * i / 10.0, b * i / 10.0, 0.5 + i / 20.0);
    }
    return table;
}

// Tables keep their colours in bytes.
void ExpectColour(const std::array<double, 4>& actual, const std::array<double, 4>& expected) {
    for (int i = 0; i < 4; ++i) {
        // Half a byte step, about 0.002, is the most that rounding to the nearest byte can shift a
        // component.
        EXPECT_NEAR(actual[i], expected[i], 0.5 / 255.0) << "component " << i;
    }
}

// A missing array gives an empty vector, so a test that expects values fails on the comparison
// instead of crashing.
std::vector<float> Values(vtkDataArray* scalars) {
    std::vector<float> values;
    for (vtkIdType i = 0; scalars && i < scalars->GetNumberOfTuples(); ++i) {
        values.push_back(static_cast<float>(scalars->GetComponent(i, 0)));
    }
    return values;
}

std::vector<float> CellScalars(vtkPolyData* polyData) {
    return Values(polyData->GetCellData()->GetScalars());
}

std::vector<float> PointScalars(vtkPolyData* polyData) {
    return Values(polyData->GetPointData()->GetScalars());
}

// Goes through the table's range, as drawing does, while Entry reads a stored entry by its index.
std::array<double, 4> ColourOf(vtkLookupTable* table, double value) {
    std::array<double, 4> colour{};
    table->GetColor(value, colour.data());
    colour[3] = table->GetOpacity(value);
    return colour;
}

std::array<double, 4> Entry(vtkLookupTable* table, vtkIdType index) {
    std::array<double, 4> entry{};
    table->GetTableValue(index, entry.data());
    return entry;
}

// The value 5 occurs in both inputs but is red in one and green in the other, so it must end up as
// two entries. The first input yields indices 0, 1, 0 and the second starts at 2.
TEST(VisuAppend, EveryDistinctValueOfEveryInputKeepsItsColour) {
    auto red = Ramp(1, 0, 0);
    auto green = Ramp(0, 1, 0);
    auto first = Vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SetCellScalars(first, {5, 7, 5});
    auto second = Vertices({{0, 1, 0}});
    SetCellScalars(second, {5});

    // New returns an object that already has one reference; Take adopts it, where a plain
    // assignment would add a second and leak the filter.
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    append->AddInputWithLookupTable(first, red);
    append->AddInputWithLookupTable(second, green);
    append->Update();
    vtkPolyData* output = append->GetOutput();
    EXPECT_EQ(CellScalars(output), (std::vector<float>{0, 1, 0, 2}));
    auto* table = output->GetCellData()->GetScalars()->GetLookupTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetNumberOfTableValues(), 3);
    // Exact comparison works here because colours read from one table are already byte steps,
    // which survive being stored in another.
    EXPECT_EQ(Entry(table, 0), ColourOf(red, 5));
    EXPECT_EQ(Entry(table, 1), ColourOf(red, 7));
    EXPECT_EQ(Entry(table, 2), ColourOf(green, 5));
    // The inputs now carry the index arrays.
    EXPECT_EQ(CellScalars(first), (std::vector<float>{0, 1, 0}));
    // Shows that the offset of 2 is written to the input itself and not only to the merged copy.
    EXPECT_EQ(CellScalars(second), (std::vector<float>{2}));
}

// AddInput does not check for scalars, so the plain surface is connected and only skipped when the
// filter runs: two connections, but one point in the result.
TEST(VisuAppend, AnInputWithoutCellScalarsIsLeftOut) {
    auto plain = Vertices({{0, 0, 0}, {1, 0, 0}});
    auto coloured = Vertices({{5, 5, 5}});
    const double blue[3] = {0, 0, 1};
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    append->AddInput(plain);
    append->AddInputWithColor(coloured, blue, 1.0);
    append->Update();
    EXPECT_EQ(append->GetNumberOfInputConnections(0), 2);
    vtkPolyData* output = append->GetOutput();
    ASSERT_EQ(output->GetNumberOfPoints(), 1);
    EXPECT_EQ(output->GetPoint(0)[0], 5.0);
    // The skipped input takes no index, so the coloured one starts at 0.
    EXPECT_EQ(CellScalars(output), (std::vector<float>{0}));
}

// The first half looks at what adding alone does to the surface, before the pipeline has run; the
// second half checks that the colour survives the merge.
TEST(VisuAppend, AColouredInputGetsZeroScalarsAndAOneEntryTable) {
    auto piece = Vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const double colour[3] = {0.2, 0.4, 0.6};
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    append->AddInputWithColor(piece, colour, 0.8);
    EXPECT_EQ(CellScalars(piece), (std::vector<float>{0, 0, 0, 0}));
    // Held by a smart pointer because the update replaces the scalars that own the table, and the
    // table is still needed for the last comparison.
    vtkSmartPointer<vtkLookupTable> table = piece->GetCellData()->GetScalars()->GetLookupTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetNumberOfTableValues(), 1);
    ExpectColour(Entry(table, 0), {0.2, 0.4, 0.6, 0.8});

    append->Update();
    vtkLookupTable* merged = append->GetOutput()->GetCellData()->GetScalars()->GetLookupTable();
    ASSERT_EQ(merged->GetNumberOfTableValues(), 1);
    EXPECT_EQ(Entry(merged, 0), ColourOf(table, 0));
}

// Each call has one thing missing: surface, table, cell scalars or cells. The connection count
// proves that the surfaces were refused when added rather than skipped during execution.
TEST(VisuAppend, InputsThatCannotBeColouredAreNotAdded) {
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    auto table = Ramp(1, 1, 1);
    const double white[3] = {1, 1, 1};
    auto withoutScalars = Vertices({{0, 0, 0}});
    auto withScalars = Vertices({{0, 0, 0}});
    SetCellScalars(withScalars, {1});
    auto empty = vtkSmartPointer<vtkPolyData>::New();
    append->AddInputWithLookupTable(nullptr, table);
    append->AddInputWithLookupTable(withScalars, nullptr);
    append->AddInputWithLookupTable(withoutScalars, table);
    append->AddInputWithLookupTable(empty, table);
    append->AddInputWithColor(nullptr, white, 1.0);
    append->AddInputWithColor(empty, white, 1.0);
    EXPECT_EQ(append->GetNumberOfInputConnections(0), 0);
    // Without inputs the merge is empty.
    append->Update();
    EXPECT_EQ(append->GetOutput()->GetNumberOfPoints(), 0);
}

// The collected toolkit messages are the evidence here, as the refusal does not reach the caller
// as a return value.
TEST(VisuAppend, APieceOutsideTheRequestedPiecesFailsTheRequest) {
    VisuCoreTest::ToolkitMessages messages;
    auto piece = Vertices({{0, 0, 0}});
    const double white[3] = {1, 1, 1};
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    append->AddInputWithColor(piece, white, 1.0);
    // A valid request comes first, to show that the filter does not report anything by itself.
    append->UpdatePiece(0, 1, 0);
    EXPECT_TRUE(messages.texts.empty());
    // The pipeline reports the refused request (its answer to the caller stays success).
    append->UpdatePiece(2, 2, 0);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("VisuAppendPolyData"), std::string::npos);
    EXPECT_NE(messages.texts[0].find("returned failure"), std::string::npos);
    // A negative piece is refused too; the count of 2 includes the message from the request
    // before.
    append->UpdatePiece(-1, 2, 0);
    EXPECT_EQ(messages.texts.size(), 2u);
}

TEST(VisuAppend, TheFilterNamesItselfAndItsRevision) {
    auto append = vtkSmartPointer<VisuAppendPolyData>::Take(VisuAppendPolyData::New());
    EXPECT_STREQ(append->GetClassName(), "VisuAppendPolyData");
    std::ostringstream revisions;
    append->CollectRevisions(revisions);
    EXPECT_EQ(revisions.str(), "VisuAppendPolyData $Revision: 1.104 $\n");
}

// The pieces, each with its colour, merged into a new surface and table.
struct Merged {
    vtkSmartPointer<vtkPolyData> output = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkLookupTable> table = vtkSmartPointer<vtkLookupTable>::New();
    bool appended = false;
};

// The piece list is gone when this returns, but the output and table are reference counted and
// stay valid. The surfaces passed in keep the changes made by merging.
Merged Merge(const std::vector<std::pair<vtkPolyData*, Color>>& pieces, bool separate) {
    AppendPolyData merge;
    for (const auto& piece : pieces) {
        merge.AddPolyData(piece.first, piece.second);
    }
    Merged merged;
    merged.appended = merge.Append(merged.output, merged.table, separate);
    return merged;
}

// A null surface is not stored, so the list is still empty. The output starts with a point and the
// table with 11 entries, so that any change to them would show.
TEST(ColouredPieces, AnEmptyListMergesNothing) {
    AppendPolyData pieces;
    auto output = Vertices({{1, 1, 1}});
    auto table = Ramp(1, 0, 0);
    pieces.AddPolyData(nullptr, Color(1, 0, 0));
    EXPECT_FALSE(pieces.Append(output, table, true));
    EXPECT_EQ(output->GetNumberOfPoints(), 1);
    EXPECT_EQ(table->GetNumberOfTableValues(), 11);
}

// The empty surface in the middle adds no points but keeps entry 1, so the third piece gets the
// scalar 2/3 and not 1/2.
TEST(ColouredPieces, EachPieceFallsIntoItsOwnTableEntry) {
    auto first = Vertices({{0, 0, 0}, {1, 0, 0}});
    auto empty = vtkSmartPointer<vtkPolyData>::New();
    auto third = Vertices({{2, 0, 0}});
    const Merged merged =
        Merge({{first, Color(1, 0, 0)}, {empty, Color(0, 1, 0)}, {third, Color(0, 0, 1)}}, false);
    ASSERT_TRUE(merged.appended);
    EXPECT_EQ(merged.output->GetNumberOfPoints(), 3);
    ASSERT_EQ(merged.table->GetNumberOfTableValues(), 3);
    const std::vector<float> points = PointScalars(merged.output);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], 0.0f);
    EXPECT_EQ(points[1], 0.0f);
    EXPECT_FLOAT_EQ(points[2], 2.0f / 3.0f);
    EXPECT_EQ(Entry(merged.table, 0), (std::array<double, 4>{1, 0, 0, 1}));
    EXPECT_EQ(Entry(merged.table, 2), (std::array<double, 4>{0, 0, 1, 1}));
    for (float value : points) {
        // The table has its default range 0..1 and 3 entries, so 2/3 falls on the lower edge of
        // entry 2.
        EXPECT_EQ(merged.table->GetIndex(value), value == 0.0f ? 0 : 2);
    }
}

// The first piece has two distinct values in a band of width 1/2, so its second value gets 1 / (2
// * 2) = 0.25. The second piece has no scalars, and its cells get the base 1/2.
TEST(ColouredPieces, DistinctCellValuesStayApartWithinTheirPiecesBand) {
    auto first = Vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SetCellScalars(first, {5, 7, 5});
    auto second = Vertices({{0, 1, 0}, {0, 2, 0}});
    const Merged merged = Merge({{first, Color(1, 0, 0)}, {second, Color(0, 1, 0)}}, false);
    ASSERT_TRUE(merged.appended);
    EXPECT_EQ(CellScalars(merged.output), (std::vector<float>{0.0f, 0.25f, 0.0f, 0.5f, 0.5f}));
    // Both values of the first piece must stay below 0.5, where the second entry begins.
    EXPECT_EQ(merged.table->GetIndex(0.25), 0);
    EXPECT_EQ(merged.table->GetIndex(0.5), 1);
}

// Runs the same pieces in both modes; without separation the points must stay exactly where they
// were.
TEST(ColouredPieces, SeparatingModeLiftsPointsThatAnEarlierPieceHas) {
    for (bool separate : {true, false}) {
        auto first = Vertices({{1, 2, 3}, {4, 5, 6}});
        auto second = Vertices({{1, 2, 3}, {1, 2, 3}, {7, 8, 9}});
        const Merged merged = Merge({{first, Color(1, 0, 0)}, {second, Color(0, 1, 0)}}, separate);
        vtkPolyData* output = merged.output;
        ASSERT_EQ(output->GetNumberOfPoints(), 5);
        const double expectedZ = separate ? 3.001 : 3.0;
        // Both copies move, as they lie on the earlier piece's point; a piece's own coincident points
        // are not moved apart.
        EXPECT_NEAR(output->GetPoint(2)[2], expectedZ, 1e-6);
        EXPECT_NEAR(output->GetPoint(3)[2], expectedZ, 1e-6);
        EXPECT_EQ(output->GetPoint(2)[0], 1.0);
        // The earlier piece stays put; only later pieces move.
        EXPECT_EQ(output->GetPoint(0)[2], 3.0);
        EXPECT_EQ(output->GetPoint(4)[2], 9.0);
        // The surface passed in has moved as well, not just the merged copy.
        EXPECT_NEAR(second->GetPoint(0)[2], expectedZ, 1e-6);
    }
}

// The first step from 0 lands on the other earlier point at 0.001, quantised to 1000, so a second
// step to 0.002 is needed. A single check without a loop would fail here.
TEST(ColouredPieces, APointRaisedOntoAnotherEarlierPointIsRaisedAgain) {
    auto first = Vertices({{0, 0, 0}, {0, 0, 0.001}});
    auto second = Vertices({{0, 0, 0}});
    const Merged merged = Merge({{first, Color()}, {second, Color()}}, true);
    EXPECT_NEAR(merged.output->GetPoint(2)[2], 0.002, 1e-6);
}

// The second call changes the colour of the existing entry, so there is one table entry and the
// point is not doubled.
TEST(ColouredPieces, AddingASurfaceAgainOnlyChangesItsColour) {
    auto piece = Vertices({{0, 0, 0}});
    const Merged merged = Merge({{piece, Color(1, 0, 0)}, {piece, Color(0, 0.5, 1)}}, false);
    ASSERT_EQ(merged.table->GetNumberOfTableValues(), 1);
    // The 0.5 has no exact byte form, so this comparison needs the tolerance.
    ExpectColour(Entry(merged.table, 0), {0, 0.5, 1, 1});
    EXPECT_EQ(merged.output->GetNumberOfPoints(), 1);
}

// These coordinates saturate when quantised, and 5e9 stays at the upper end after a step of 0.001.
// The search must then give up; a loop that waited for a free position would not return.
TEST(ColouredPieces, FarAwayPointsAreSeparatedWithoutOverflow) {
    auto first = Vertices({{1e12, -1e12, 5e9}});
    auto second = Vertices({{1e12, -1e12, 5e9}});
    const Merged merged = Merge({{first, Color()}, {second, Color()}}, true);
    ASSERT_TRUE(merged.appended);
    EXPECT_EQ(merged.output->GetNumberOfPoints(), 2);
}

} // namespace
