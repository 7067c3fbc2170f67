/*
 * Checks how a graphic-object value is reduced to its family bit and how a few kinds convert to
 * and from colour keys. The checks are tables of inputs and expected results, without shared
 * state.
 */
#include "Core/Vocabulary/GraphicObjectTypes.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(GraphicObjectTypes, TheLowestFamilyOfAMask) {
    // The lowest family bit wins and the low byte is ignored: 0x300 holds 0x100 and 0x200 and
    // gives 0x100. Bits that are no family, such as 0x4000, give 0.
    const struct {
        int32_t mask;
        int32_t family;
    } cases[] = {{0x102, 0x100},
                 {0x8002, 0x8000},
                 {0x40001, 0x40000},
                 {0x4000, 0},
                 {0x300, 0x100},
                 {0, 0},
                 {0x801, 0x800},
                 {0x20002, 0x20000},
                 {0x80000, 0},
                 {0x1000, 0x1000},
                 {0x40000 | 0x2000, 0x2000}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetLowestGraphicObjectFamily(c.mask), c.family) << std::hex << c.mask;
    }
}

TEST(GraphicObjectTypes, TheFamiliesAViewKeepsVisibilityFor) {
    // The order counts in this comparison, and 0x40000 is absent although the lowest-family lookup
    // accepts it.
    EXPECT_EQ(GetGraphicObjectFamilies(), (std::vector<int32_t>{0, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000,
                                                                0x8000, 0x10000, 0x20000}));
}

TEST(GraphicObjectTypes, ColourKeysMatchExactly) {
    const struct {
        const char* key;
        int32_t kind;
    } cases[] = {{"Measure2D", 0x100}, {"Canal", 0x1000}, {"Note", 0x20000}, {"MeasureDottedLine", 0x80000}};
    for (const auto& c : cases) {
        EXPECT_EQ(ObjectColourKindFromKey(W(c.key)), c.kind);
        EXPECT_EQ(ObjectColourKindToKey(c.kind), W(c.key));
    }
    EXPECT_EQ(ObjectColourKindFromKey(W("measure2d")), 0);
    EXPECT_EQ(ObjectColourKindFromKey(W("")), 0);
    EXPECT_EQ(ObjectColourKindToKey(0x200), wxString());
}

} // namespace
