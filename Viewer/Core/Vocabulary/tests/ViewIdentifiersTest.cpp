/*
 * Pins the numbers, stored names and captions of view types, view modes and some smaller
 * enumerations. The tests go both ways: a number is turned into its key and read back, while
 * unknown numbers and texts must end in the fallback of their own conversion. Captions are checked
 * apart from keys, because a caption is not accepted as a stored name. The last tests cover the
 * flag check and the mapping between layout modes and tab kinds.
 */
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(ViewTypes, EveryTypeOfTheTableRoundTripsThroughItsKey) {
    const std::vector<int> types = GetAllViewTypes();
    // An assertion that ends the test, because front() below needs a non-empty list. The first
    // entry is 0, the undefined type, so the loop starts at 1 and 20 of the 21 types must give
    // distinct keys.
    ASSERT_EQ(types.size(), 21u);
    EXPECT_EQ(types.front(), 0);
    std::set<wxString> keys;
    for (std::size_t i = 1; i < types.size(); ++i) {
        const wxString key = ViewTypeToString(types[i]);
        EXPECT_NE(key, W("UnDef")) << types[i];
        EXPECT_EQ(StringToViewType(key), types[i]) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 20u);
}

// Key and label are separate texts: 0x200100 is stored as "Segment1" but shown as "PA Left". The
// last rows show that a type must match as a whole: 0x200003, with two low bits set, and the bare
// flag 0x100000 both count as undefined.
TEST(ViewTypes, KeysAndLabelsOfTheTable) {
    const struct {
        int type;
        const char* key;
        const char* label;
    } cases[] = {
        {0x100001, "3D", "@3D"},
        {0x200001, "Axial", "Axial"},
        {0x200100, "Segment1", "PA Left"},
        {0x200400, "Oblique1", "Left lateral"},
        {0x200800, "Oblique2", "Right lateral"},
        {0x100010, "3DSeg2", "@3DSeg2"},
        {0x204000, "Localizer2", "@Localizer2"},
        {0, "UnDef", "@UnDef"},
        {0x200003, "UnDef", "@UnDef"},
        {0x100000, "UnDef", "@UnDef"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewTypeToString(c.type), W(c.key)) << c.type;
        EXPECT_EQ(ViewTypeToLabel(c.type), W(c.label)) << c.type;
    }
}

// Case and trailing spaces count, and a label is not a key: "PA Left" gives 0 although "Segment1"
// gives 0x200100.
TEST(ViewTypes, TextsMatchKeysExactlyOrGiveNoViewType) {
    const struct {
        const char* text;
        int type;
    } cases[] = {{"Axial", 0x200001},    {"axial", 0},   {"Axial ", 0},           {"UnDef", 0}, {"", 0},
                 {"Segment1", 0x200100}, {"PA Left", 0}, {"Localizer1", 0x202000}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringToViewType(W(c.text)), c.type) << '"' << c.text << '"';
    }
}

TEST(ViewTypes, SixAreCutAlongACurve) {
    std::set<int> curved;
    for (const int type : GetAllViewTypes()) {
        if (IsCurveBasedViewType(type)) {
            curved.insert(type);
        }
    }
    // The inner parentheses keep the commas of the braced set from being read as macro argument
    // separators.
    EXPECT_EQ(curved, (std::set<int>{0x200008, 0x200010, 0x200100, 0x200200, 0x200400, 0x200800}));
}

TEST(ViewModes, OnlyTheThreeRunsHaveKeys) {
    std::set<wxString> keys;
    // The first pair names its type and the list's element type is deduced from it. The runs hold
    // 10, 19 and 20 modes, hence the 49 distinct keys expected below.
    for (const auto& run : {std::pair<int, int>{4097, 4106}, {8193, 8211}, {16385, 16404}}) {
        for (int mode = run.first; mode <= run.second; ++mode) {
            const wxString key = ViewModeToString(mode);
            EXPECT_NE(key, W("UnDef")) << mode;
            keys.insert(key);
        }
    }
    EXPECT_EQ(keys.size(), 49u);
    // The direct neighbours of each run, plus 0x1000 | 0x2000, which joins the flags of two runs
    // and is still no mode.
    for (const int outside : {0, 4096, 4107, 8192, 8212, 16384, 16405, 0x1000 | 0x2000}) {
        EXPECT_EQ(ViewModeToString(outside), W("UnDef")) << outside;
    }
}

// Adding a constant cannot turn a single mode into its maximised one: from 8210 to 16389 is 8179,
// but from 8196 to 16401 is 8205.
TEST(ViewModes, SingleAndMaximisedRunsAreNotOneOffsetApart) {
    const struct {
        int mode;
        const char* key;
    } cases[] = {{8210, "SingleAxialPano"}, {16389, "MaxiAxialPano"}, {8196, "Single3D1"},
                 {16401, "Maxi3D1"},        {8211, "SingleAxialSeg"}, {16403, "MaxiAxialSeg1"},
                 {16404, "MaxiAxialSeg2"},  {4102, "Orient"},         {4099, "Panoramic"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ViewModeToString(c.mode), W(c.key)) << c.mode;
    }
}

// Reading takes keys and nothing else: "4Views" gives 4097, while the caption "@4Views" gives 0.
TEST(ViewModes, StoredNamesReadBackAsTheirModesAndNothingElseDoes) {
    for (const auto& run : {std::pair<int, int>{4097, 4106}, {8193, 8211}, {16385, 16404}})
        for (int mode = run.first; mode <= run.second; ++mode)
            EXPECT_EQ(StringToViewMode(ViewModeToString(mode)), mode) << mode;
    const struct {
        const char* text;
        int mode;
    } cases[] = {{"MaxiSeg2", 16398},      {"maxiseg2", 0},         {"", 0},        {"UnDef", 0},
                 {"MaxiSeg2 ", 0},         {"Axial view", 0},       {"@4Views", 0}, {"4Views", 4097},
                 {"SingleAxialSeg", 8211}, {"MaxiAxialSeg2", 16404}};
    for (const auto& c : cases)
        EXPECT_EQ(StringToViewMode(W(c.text)), c.mode) << '"' << c.text << '"';
}

TEST(ViewModes, CaptionsWithoutACatalogue) {
    const struct {
        int mode;
        const char* label;
    } cases[] = {{4097, "@4Views"},     {4106, "@Review"},    {8193, "3D view"},    {8200, "Sagittal view"},
                 {8201, "Curved view"}, {8211, "Axial view"}, {16398, "@MaxiSeg2"}, {16404, "@MaxiAxialSeg2"},
                 {0, "@UnDef"},         {12345, "@UnDef"},    {4107, "@UnDef"}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewModeToLabel(c.mode), W(c.label)) << c.mode;
}

// The order matters as well as the content: 8210 and 8211 come straight after 8198, ahead of 8199.
// The count is 1 + 10 + 6 + 2 + 11 + 14 = 44. Modes 16399 to 16404 have keys but are not in this
// list.
TEST(ViewModes, TheKeptModesAreFortyFourFromNoModeToTheSecondMaximisedSegment) {
    std::vector<int> expected{0};
    for (int mode = 4097; mode <= 4106; ++mode)
        expected.push_back(mode);
    for (int mode = 8193; mode <= 8198; ++mode)
        expected.push_back(mode);
    expected.push_back(8210);
    expected.push_back(8211);
    for (int mode = 8199; mode <= 8209; ++mode)
        expected.push_back(mode);
    for (int mode = 16385; mode <= 16398; ++mode)
        expected.push_back(mode);
    const std::vector<int> modes = GetAllViewModes();
    EXPECT_EQ(modes.size(), 44u);
    EXPECT_EQ(modes, expected);
    EXPECT_EQ(modes.front(), 0);
    EXPECT_EQ(modes.back(), 16398);
}

// The three modes are 0x1008, 0x1009 and 0x100A. Mode 8200 is 0x2008, which shares the 8 but not
// the 0x1000, and must stay out. The ranges reach past the runs, and numbers without a key are
// filtered out, whatever the bit check says of them.
TEST(ViewModes, OnlyTheTwoSegmentLayoutsAndTheReviewHoldTheSegmentBits) {
    std::set<int> segment;
    for (const auto& run : {std::pair<int, int>{4090, 4120}, {8185, 8220}, {16380, 16410}})
        for (int mode = run.first; mode <= run.second; ++mode)
            if (IsSegmentViewMode(mode) && !ViewModeToString(mode).IsSameAs(W("UnDef")))
                segment.insert(mode);
    EXPECT_EQ(segment, (std::set<int>{4104, 4105, 4106}));
    EXPECT_FALSE(IsSegmentViewMode(0));
}

// Each conversion has its own answer for unknown input: quality gives 3, a quadrant 4 and a mouse
// action 4097, while an unknown action number gives an empty text and not "UnDef".
TEST(SmallEnumerations, ConvertBothWaysWithTheirOwnFallbacks) {
    EXPECT_EQ(StringToQuality(W("High")), 2);
    EXPECT_EQ(StringToQuality(W("")), 3);
    EXPECT_EQ(StringToQuality(W("UnDef")), 3);
    EXPECT_EQ(QualityToString(1), W("Medium"));
    EXPECT_EQ(QualityToString(3), W("UnDef"));

    const struct {
        int action;
        const char* key;
    } actions[] = {{0, "Lut"}, {1, "Default"}, {16, "Slice"}, {256, "Zoom"}, {4096, "Pan"}};
    for (const auto& a : actions) {
        EXPECT_EQ(MouseActionToString(a.action), W(a.key));
        EXPECT_EQ(StringToMouseAction(W(a.key)), a.action);
    }
    EXPECT_EQ(MouseActionToString(2), wxString());
    EXPECT_EQ(StringToMouseAction(W("")), 4097);
    EXPECT_EQ(StringToMouseAction(W("lut")), 4097);

    EXPECT_EQ(StringTo3DQuadrant(W("3D Bottom Left")), 3);
    EXPECT_EQ(StringTo3DQuadrant(W("3D bottom left")), 4);
    EXPECT_EQ(Quadrant3DToString(0), W("3D Top Right"));
    EXPECT_EQ(Quadrant3DToString(4), W("UnDef"));
}

// The flags come first and the value second. All flags must be present: 0x300000 is not contained
// in 0x200001, which has one of its two bits. No flags at all are contained in any value.
TEST(MaskContains, AsksWhetherEveryFlagIsSet) {
    const struct {
        int flags;
        int value;
        bool contained;
    } cases[] = {{0, 0, true},
                 {0, 0x200001, true},
                 {0x4000, 16385, true},
                 {0x4000, 8193, false},
                 {0x100000, 0x200001, false},
                 {0x200000, 0x200800, true},
                 {0x300000, 0x200001, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MaskContains(c.flags, c.value), c.contained) << c.flags << ' ' << c.value;
    }
}

} // namespace

namespace {

// Several modes share a tab, so the round trip is checked from the tab's side: 4098 gives tab 0,
// whose own layout is 4097. Tab 4 also takes the numbers that are no mode, such as 0 and 16405.
TEST(TabKinds, EveryModeBelongsToTheTabOfItsLayoutAndEachTabStartsWithItsOwn) {
    const struct {
        int mode;
        int kind;
    } modes[] = {{4097, 0},  {4098, 0},  {16385, 0}, {16388, 0}, {16390, 0}, {16391, 0}, {4099, 1},
                 {4100, 1},  {4101, 1},  {16387, 1}, {16389, 1}, {16392, 1}, {16393, 1}, {4102, 3},
                 {4103, 3},  {16386, 3}, {16394, 3}, {16396, 3}, {4104, 2},  {4105, 2},  {16397, 2},
                 {16401, 2}, {16404, 2}, {4106, 4},  {8193, 4},  {16405, 4}, {16384, 4}, {0, 4}};
    for (const auto& m : modes)
        EXPECT_EQ(LayoutModeToTabKind(m.mode), m.kind) << m.mode;
    // Indexed by tab kind and not in numeric order: kind 2 has 4104 and kind 3 has 4102.
    const int layouts[] = {4097, 4100, 4104, 4102, 4106};
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(TabKindToLayoutMode(kind), layouts[kind]);
        EXPECT_EQ(LayoutModeToTabKind(TabKindToLayoutMode(kind)), kind) << "a tab's own layout is its own";
    }
    EXPECT_EQ(TabKindToLayoutMode(-1), 0);
    EXPECT_EQ(TabKindToLayoutMode(5), 0);
}

} // namespace
