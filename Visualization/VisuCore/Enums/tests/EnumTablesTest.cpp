/*
 * Checks the enumeration tables through their public static functions. A parameterized suite runs
 * the same name and index checks over eight tables, reaching each one through the function
 * pointers of a TableCase. The plain tests after it cover what differs by table: codes, kinds,
 * walks, side variants and grids. Expected counts, names and indices are written out by hand, so a
 * change to a table's rows can call for a change here. No test changes shared state, so their
 * order does not matter.
 */
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Enums/SynchronizationMode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// The family operations, run the same way over every table.
struct TableCase {
    // Also serves as the test name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* table;
    int (*count)();
    std::string (*toString)(int);
    int (*fromString)(const std::string&);
    int rows;
    const char* firstName;
    const char* lastName;
};

// GoogleTest finds this by argument-dependent lookup and prints the table name in failures instead
// of the bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.table;
}

// Inside this unnamed namespace the fixture's name hides the global EnumTable template.
class EnumTable : public testing::TestWithParam<TableCase> {};

TEST_P(EnumTable, NamesAndIndicesGoBothWays) {
    const TableCase& t = GetParam();
    EXPECT_EQ(t.count(), t.rows);
    EXPECT_EQ(t.toString(0), t.firstName);
    EXPECT_EQ(t.toString(t.rows - 1), t.lastName);
    // Out of range reads as row 0.
    EXPECT_EQ(t.toString(-1), t.firstName);
    EXPECT_EQ(t.toString(t.rows), t.firstName);
    EXPECT_EQ(t.fromString(t.lastName), t.rows - 1);
    EXPECT_EQ(t.fromString(""), 0);
    EXPECT_EQ(t.fromString("no such row"), 0);
    // Byte for byte: another case is another name.
    std::string lower = t.lastName;
    // The cast is needed because char may be signed and std::tolower is undefined for negative
    // values other than EOF. The check relies on each last name having a capital letter: e_Ear
    // becomes e_ear, which no row has.
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(t.fromString(lower), 0);
    // A bound instead of equality, because LayoutType reads the name of row 29, LYT_OBLIQUE, back
    // as row 30.
    for (int i = 0; i < t.rows; ++i)
        EXPECT_LT(t.fromString(t.toString(i)), t.rows);
}

template <class Table>
TableCase Case(const char* name, int rows, const char* first, const char* last) {
    // The field type picks the std::string overload of FromString. For LayoutType that is its own
    // version, which hides the inherited one.
    return TableCase{name, &Table::Count, &Table::ToString, &Table::FromString, rows, first, last};
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EnumTable,
    testing::Values(Case<ObjectType>("ObjectType", 34, "e_None", "e_ClipSurface_3D"),
                    Case<PipelineType>("PipelineType", 25, "PL_NONE", "PL_LOCALIZER2"),
                    Case<SynchronizationMode>("SynchronizationMode", 10, "SM_UNDEF", "SM_ORIENT"),
                    Case<LayoutType>("LayoutType", 36, "LYT_NONE", "LYT_USER"),
                    Case<LayoutFormat>("LayoutFormat", 9, "LYT_FMT_NONE", "LYT_FMT_LIST"),
                    Case<ProgressType>("ProgressType", 16, "PROGRESS_UNDEF", "PROGRESS_VOLUMECLIPPING"),
                    Case<CutToolType>("CutToolType", 7, "e_None", "e_Ear"),
                    Case<FilterType>("FilterType", 3, "FILTER_NONE", "FILTER_ANTIGAUSSIAN")),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.table; });

TEST(EnumTables, RowsKeepTheirIndicesAndCodes) {
    // The index 15 shifts if a row is inserted above this one, whereas the code 1025 is written in
    // the row itself; both are pinned.
    EXPECT_EQ(ObjectType::e_Implant_Cylinder, 15);
    EXPECT_EQ(ObjectType::Rows().GetCode(ObjectType::e_Implant_Cylinder), 1025);
    EXPECT_EQ(ObjectType::e_ClipSurface_3D, 33);
    EXPECT_EQ(PipelineType::Rows().GetCode(PipelineType::PL_3D1), 258);
    EXPECT_EQ(LayoutType::Rows().GetCode(LayoutType::LYT_2DOBL2), 4112);
    EXPECT_EQ(LayoutType::Rows().GetCode(LayoutType::LYT_REVIEW), 3145728);
    EXPECT_EQ(ProgressType::PROGRESS_2DRENDERING, 13);
    EXPECT_EQ(CutToolType::ToString(CutToolType::e_TemporalBone), "e_TemporalBone");
    EXPECT_EQ(FilterType::Rows().GetCode(FilterType::FILTER_ANTIGAUSSIAN), 16);
}

TEST(EnumTables, TheObliqueLayoutReadsAsTheOrientedOne) {
    // A literal takes the const char* overload, which forwards to the std::string one, where row
    // 29 is exchanged for row 30.
    EXPECT_EQ(LayoutType::FromString("LYT_OBLIQUE"), 30);
    EXPECT_EQ(LayoutType::FromString(std::string("LYT_ORIENTED")), LayoutType::LYT_ORIENTED);
    // The exchange happens on reading only: row 29 still gives its own name.
    EXPECT_EQ(LayoutType::ToString(29), "LYT_OBLIQUE");
    // Null has to be answered before a string or string view is built from it, since that would be
    // undefined.
    EXPECT_EQ(LayoutType::FromString(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(ObjectType::FromString(static_cast<const char*>(nullptr)), 0);
}

TEST(EnumTables, RowsSharingACodeStayApartByIndex) {
    // PL_PATH_LEFT and PL_PATH1 share code 4162, but the lookup compares names, so they stay rows
    // 12 and 10.
    EXPECT_EQ(PipelineType::FromString("PL_PATH_LEFT"), 12);
    EXPECT_EQ(PipelineType::FromString("PL_SEG_RIGHT"), 20);
    EXPECT_EQ(PipelineType::FromString("PL_PATH1"), 10);
}

TEST(EnumTables, KindTests) {
    struct Kind {
        // Each case brings its table's own function, so a single list can mix tables; the indices
        // are plain ints for the same reason.
        bool (*isKindOf)(int, int);
        int a;
        int b;
        bool expected;
    };
    // Indices -1, 34 and 3 lie just outside their tables and give false. PL_SEG_LEFT's code 4193
    // clears to 4096, the code of PL_2D. FILTER_ANTIGAUSSIAN's 16 clears to 0 and so matches
    // FILTER_NONE.
    const Kind kinds[] = {
        {&ObjectType::IsKindOf, ObjectType::e_Implant_Cylinder, ObjectType::e_Implant, true},
        {&ObjectType::IsKindOf, ObjectType::e_Implant, ObjectType::e_Implant, true},
        {&ObjectType::IsKindOf, ObjectType::e_Implant, ObjectType::e_Implant_Cylinder, false},
        {&ObjectType::IsKindOf, -1, ObjectType::e_None, false},
        {&ObjectType::IsKindOf, ObjectType::e_Measure2D_Segment, 34, false},
        {&LayoutType::IsKindOf, LayoutType::LYT_PANO_OBL, LayoutType::LYT_PANORAMIC, true},
        {&LayoutType::IsKindOf, LayoutType::LYT_NONE, LayoutType::LYT_REVIEW, false},
        {&LayoutType::IsKindOf, LayoutType::LYT_2DOBL2, LayoutType::LYT_2D, true},
        {&PipelineType::IsKindOf, PipelineType::PL_SEG_LEFT, PipelineType::PL_2D, true},
        {&PipelineType::IsKindOf, PipelineType::PL_LOCALIZER2, PipelineType::PL_REVIEW, true},
        {&PipelineType::IsKindOf, PipelineType::PL_3D1, PipelineType::PL_3D, true},
        {&PipelineType::IsKindOf, PipelineType::PL_3D1, PipelineType::PL_2D, false},
        {&SynchronizationMode::IsKindOf, SynchronizationMode::SM_TMJ_BYSIDE, SynchronizationMode::SM_TMJ, true},
        {&ProgressType::IsKindOf, ProgressType::PROGRESS_GAUSS, ProgressType::PROGRESS_FILTER, true},
        {&CutToolType::IsKindOf, CutToolType::e_Ear, CutToolType::e_Segment, true},
        {&CutToolType::IsKindOf, CutToolType::e_Arch, CutToolType::e_Segment, false},
        {&FilterType::IsKindOf, FilterType::FILTER_ANTIGAUSSIAN, FilterType::FILTER_NONE, true},
        {&FilterType::IsKindOf, FilterType::FILTER_NONE, FilterType::FILTER_JIM, false},
        {&FilterType::IsKindOf, 3, FilterType::FILTER_NONE, false},
    };
    for (const Kind& kind : kinds)
        EXPECT_EQ(kind.isKindOf(kind.a, kind.b), kind.expected) << kind.a << " of " << kind.b;
}

TEST(EnumTables, CodesLeadToRowsAndKinds) {
    EXPECT_EQ(ObjectType::FromCode(3073), ObjectType::e_Note_SimpleArrow);
    // No row has code 1257, so the answer is row 0.
    EXPECT_EQ(ObjectType::FromCode(257 + 1000), 0);
    // Code 2563 clears to 2560, which is then looked up as e_Grid.
    EXPECT_EQ(ObjectType::GetKind(ObjectType::e_Grid_Star), ObjectType::e_Grid);
    EXPECT_EQ(ObjectType::GetKind(99), 0);
    EXPECT_EQ(CutToolType::GetKind(CutToolType::e_Tmj), CutToolType::e_Segment);
    // The filter codes 0, 1 and 16 all clear to 0, the code of row 0.
    for (int i = 0; i < FilterType::Count(); ++i)
        EXPECT_EQ(FilterType::GetKind(i), FilterType::FILTER_NONE);
    EXPECT_EQ(FilterType::FromCode(16), FilterType::FILTER_ANTIGAUSSIAN);
}

TEST(EnumTables, ObjectTypesWalkInOrderAndStopAtFalse) {
    std::vector<int> seen;
    EXPECT_TRUE(ObjectType::ForEach([&](int index) {
        seen.push_back(index);
        return true;
    }));
    EXPECT_EQ(seen.size(), 34u);
    EXPECT_EQ(seen.back(), 33);

    std::vector<std::string> kinds;
    EXPECT_TRUE(ObjectType::ForEachKind([&](int index) {
        kinds.push_back(ObjectType::ToString(index));
        return true;
    }));
    // The order is that of the rows, and e_None is absent although its code has clear low bits.
    EXPECT_EQ(kinds, (std::vector<std::string>{"e_Measure2D", "e_Measure3D", "e_Resample", "e_Implant", "e_RootCanal",
                                               "e_Segmentation", "e_Guide", "e_Segment", "e_Overlay", "e_Grid",
                                               "e_Mesh", "e_Note", "e_ClipSurface"}));

    int calls = 0;
    EXPECT_FALSE(ObjectType::ForEachKind([&](int index) {
        ++calls;
        return index != ObjectType::e_Implant;
    }));
    // The call that answers false counts too: e_Measure2D, e_Measure3D, e_Resample, then
    // e_Implant.
    EXPECT_EQ(calls, 4);
}

TEST(EnumTables, LayoutFamiliesAndSides) {
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_PANO_NO3D), LayoutType::LYT_PANORAMIC);
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_3DACS_2), LayoutType::LYT_3DACS);
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_SEGMENT_NO3D), LayoutType::LYT_SEGMENT);
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_ORIENT_NO3D), LayoutType::LYT_ORIENTED);
    // LYT_2DX is of kind LYT_2D, which is not among the four main kinds, so the index itself comes
    // back and not LYT_2D.
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_2DX), LayoutType::LYT_2DX);
    // GetMainKind does not apply the exchange that FromString makes, so LYT_OBLIQUE stays itself.
    EXPECT_EQ(LayoutType::GetMainKind(LayoutType::LYT_OBLIQUE), LayoutType::LYT_OBLIQUE);

    EXPECT_EQ(PipelineType::GetSideVariant(PipelineType::PL_SEG1, 1), PipelineType::PL_SEG2);
    EXPECT_EQ(PipelineType::GetSideVariant(PipelineType::PL_PATH1, 1), PipelineType::PL_PATH2);
    // The choice goes by index, so sharing code 4193 with PL_SEG1 does not make this row switch.
    EXPECT_EQ(PipelineType::GetSideVariant(PipelineType::PL_SEG_LEFT, 1), PipelineType::PL_SEG_LEFT);
    EXPECT_EQ(PipelineType::GetSideVariant(PipelineType::PL_PATH1, 0), PipelineType::PL_PATH1);
    // Only the value 1 switches sides; another non-zero value does not.
    EXPECT_EQ(PipelineType::GetSideVariant(PipelineType::PL_SEG1, 16), PipelineType::PL_SEG1);
}

TEST(EnumTables, LayoutFormatGrids) {
    struct Grid {
        int format;
        int first;
        int second;
    };
    // The list format is checked apart below, as its second count is a setting. Indices 9 and -1
    // lie outside the table.
    const Grid grids[] = {{LayoutFormat::LYT_FMT_NONE, 0, 0}, {LayoutFormat::LYT_FMT_1x1, 1, 1},
                          {LayoutFormat::LYT_FMT_1x3, 1, 3},  {LayoutFormat::LYT_FMT_3x1, 3, 1},
                          {LayoutFormat::LYT_FMT_1x5, 1, 5},  {LayoutFormat::LYT_FMT_5x1, 5, 1},
                          {LayoutFormat::LYT_FMT_3x3, 3, 3},  {LayoutFormat::LYT_FMT_5x5, 5, 5},
                          {9, 0, 0},                          {-1, 0, 0}};
    for (const Grid& grid : grids) {
        // No format yields -7, so the checks below also show that GetGrid writes both outputs for
        // unknown formats.
        int first = -7, second = -7;
        EXPECT_EQ(LayoutFormat::GetGrid(grid.format, first, second), grid.first * grid.second) << grid.format;
        EXPECT_EQ(first, grid.first);
        EXPECT_EQ(second, grid.second);
    }
    int first = 0, second = 0;
    // Compared with the getter instead of -5, so the check does not depend on the length in force.
    EXPECT_EQ(LayoutFormat::GetGrid(LayoutFormat::LYT_FMT_LIST, first, second), -LayoutFormat::GetListLength());
    EXPECT_EQ(first, -1);
    EXPECT_LT(LayoutFormat::GetGrid(LayoutFormat::LYT_FMT_LIST, first, second), 0);

    // Index 8 is LYT_FMT_LIST, the upper end of the accepted range; 0 and 9 are its nearest
    // neighbours outside.
    EXPECT_EQ(LayoutFormat::Normalize(8), 8);
    EXPECT_EQ(LayoutFormat::Normalize(0), LayoutFormat::LYT_FMT_1x1);
    EXPECT_EQ(LayoutFormat::Normalize(9), LayoutFormat::LYT_FMT_1x1);
}

} // namespace
