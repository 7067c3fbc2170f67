#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(Keyword, WithoutACatalogueTheLabelShowsAsStored) {
    const VeloKeyword keyword("4Views", "@4Views");
    EXPECT_EQ(keyword.GetKey(), W("4Views"));
    EXPECT_EQ(keyword.GetLabel(), W("@4Views"));
    const VeloKeyword empty;
    EXPECT_EQ(empty.GetKey(), wxString());
    EXPECT_EQ(empty.GetLabel(), wxString());
}

TEST(Tabs, KeysAndCaptionsDifferAndUnknownsFallToTheFirstTab) {
    const struct {
        int index;
        const char* key;
        const char* caption;
    } cases[] = {{0, "4 Views", "4 Views"},
                 {1, "Oblique Slicing", "Curved Slicing"},
                 {2, "TMJ Slicing", "Custom Slicing"},
                 {3, "Implants", "Oblique Slicing"},
                 {4, "Review", "Review"},
                 {7, "4 Views", "4 Views"},
                 {-1, "4 Views", "4 Views"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetTabKeyword(c.index), W(c.key)) << c.index;
        EXPECT_EQ(GetTabLabel(c.index), W(c.caption)) << c.index;
    }
    EXPECT_EQ(GetTabIndex(W("Oblique Slicing")), 1);
    EXPECT_EQ(GetTabIndex(W("Implants")), 3);
    // A caption is no key.
    EXPECT_EQ(GetTabIndex(W("Curved Slicing")), 0);
    EXPECT_EQ(GetTabIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(TabKindToTemplateKey(3), W("ST Oblique Slicing"));
    EXPECT_EQ(TabKindToTemplateKey(4), wxString());
}

// Each set: its keys by number, what a number outside gives, and what an unmatched text gives.
TEST(KeywordSets, NumbersAndKeysConvertWithTheSetsFallbacks) {
    struct Set {
        const char* name;
        wxString (*toKey)(int);
        int (*fromKey)(const wxString&);
        std::vector<std::pair<int, const char*>> rows;
        int outside;
        int fallback;
    };
    const Set sets[] = {
        {"synchronisation",
         SynchronizationModeToString,
         StringToSynchronizationMode,
         {{1, "Common"},
          {2, "None"},
          {3, "All"},
          {4, "Ortho"},
          {5, "Pano"},
          {6, "TMJ"},
          {7, "TMJ By Type"},
          {8, "TMJ By Side"},
          {9, "Orient"}},
         10,
         0},
        {"projection", ProjectionToString, StringToProjection, {{0, "AVG"}, {1, "MIP"}}, 2, 2},
        {"slicing",
         SlicingTypeToString,
         StringToSlicingType,
         {{0, "Parallel"}, {1, "LinkedParallel"}, {2, "Angular"}},
         3,
         3},
        {"working mode",
         WorkingModeToString,
         StringToWorkingMode,
         {{0, "General"}, {1, "Implantology"}, {2, "Endodontics"}},
         3,
         3},
        {"application",
         ApplicationTypeToString,
         StringToApplicationType,
         {{0, "Dental"}, {1, "ENT"}, {2, "Imaging Center"}},
         3,
         3},
        {"volume mapper",
         VolumeMapperToKey,
         StringToVolumeMapper,
         {{0, "GPU"}, {1, "Texture3D"}, {2, "FixedPoint"}},
         3,
         3},
        {"cut-plane mode",
         CutPlaneModeToString,
         StringToCutPlaneMode,
         {{0, "Plain"}, {1, "Wire"}, {2, "3DMPR"}},
         3,
         3},
    };
    for (const Set& set : sets) {
        for (const auto& row : set.rows) {
            EXPECT_EQ(set.toKey(row.first), W(row.second)) << set.name;
            EXPECT_EQ(set.fromKey(W(row.second)), row.first) << set.name;
            // Case counts and nothing is trimmed.
            EXPECT_EQ(set.fromKey(W(row.second).Lower() == W(row.second) ? W(row.second).Upper()
                                                                         : W(row.second).Lower()),
                      set.fallback)
                << set.name << ' ' << row.second;
            EXPECT_EQ(set.fromKey(W(row.second) + " "), set.fallback) << set.name << ' ' << row.second;
        }
        EXPECT_EQ(set.toKey(set.outside), W("UnDef")) << set.name;
        EXPECT_EQ(set.toKey(-1), W("UnDef")) << set.name;
        EXPECT_EQ(set.fromKey(W("UnDef")), set.fallback) << set.name;
        EXPECT_EQ(set.fromKey(wxString()), set.fallback) << set.name;
    }
    EXPECT_EQ(SynchronizationModeToString(0), W("UnDef"));
    EXPECT_EQ(StringToSynchronizationMode(W("tmj")), 0);
    EXPECT_EQ(StringToProjection(W("MIP ")), 2);
}

TEST(KeywordSets, LabelsThatDifferFromTheirKeys) {
    EXPECT_EQ(SliceOrientationToString(6), W("PA"));
    EXPECT_EQ(SliceOrientationToLabel(6), W("LA"));
    EXPECT_EQ(SliceOrientationToString(7), W("LA"));
    EXPECT_EQ(SliceOrientationToLabel(7), W("PA"));
    EXPECT_EQ(SliceOrientationToLabel(1), W("Axial"));
    EXPECT_EQ(SliceOrientationToString(0), W("UnDef"));
    EXPECT_EQ(SliceOrientationToString(12), W("UnDef"));
    EXPECT_EQ(SynchronizationModeToLabel(8), W("@TMJ By Side"));
    EXPECT_EQ(VolumeMapperToLabel(2), W("Software rendering"));
    EXPECT_EQ(VolumeMapperToLabel(9), W("Unknown"));
    EXPECT_EQ(CutPlaneModeToLabel(2), W("@3DMPR"));
}

TEST(ImplantParts, AreWrittenInBitOrderAndReadAnywhereInTheText) {
    const struct {
        int parts;
        const char* text;
    } cases[] = {{0, "UnDef"},
                 {1, "Implant"},
                 {(1 << 4) | 1, "Implant|RestorativeSpace"},
                 {(1 << 0) | (1 << 1) | (1 << 3) | (1 << 4), "Implant|Abutment|Axis|RestorativeSpace"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KitImplantVisibilityToString(c.parts), W(c.text)) << c.parts;
        EXPECT_EQ(StringToKitImplantVisibility(W(c.text)), c.parts) << c.text;
    }
    // Bit 2 has no part: it is not written.
    EXPECT_EQ(KitImplantVisibilityToString(1 << 2), W("UnDef"));
    EXPECT_EQ(StringToKitImplantVisibility(W("AxisImplant")), (1 << 3) | 1);
    EXPECT_EQ(StringToKitImplantVisibility(W("axis")), 0);
}

} // namespace
