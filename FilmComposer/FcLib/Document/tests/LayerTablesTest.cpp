// Which overlay layers an image frame shows: the group visibilities, the frame's layer entries and each
// image's table; and the footer frames indexed by their height on the page.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "FcLib/Document/ParamImage.h"

using namespace FcLib;

TEST(LayerTables, AFreshFrameShowsTheThreeDefaultGroups) {
    ParameterFrameImage frame;
    EXPECT_EQ(frame.GetLayerVisibility(),
              (LayerVisibility{{"Default", true}, {"Orientations", true}, {"Rulers", true}}));
    // One call changes a default group and the next adds a group that was not there, so the setter
    // both updates and inserts.
    frame.SetLayerGroupVisibility("Rulers", false);
    frame.SetLayerGroupVisibility("Notes", false);
    // Entering the defaults again keeps what is there.
    frame.SetDefaultLayerVisibility();
    EXPECT_EQ(frame.GetLayerVisibility(),
              (LayerVisibility{{"Default", true}, {"Notes", false}, {"Orientations", true}, {"Rulers", false}}));
    EXPECT_FALSE(frame.IsLayerNameVisible("Notes"));
    // "Annotations" has no entry of its own and takes the value of "Default", which is true here.
    EXPECT_TRUE(frame.IsLayerNameVisible("Annotations"));
}

TEST(LayerTables, ANewEntryTakesTheVisibilityOfItsGroupOrOfDefault) {
    struct Case {
        LayerVisibility groups;
        bool expected;
    };
    // The group's own value wins over "Default", as in the third case, where true beats false.
    // "Default" decides when the group is missing, and with neither present the entry is shown.
    const Case cases[] = {
        {{{"Default", true}}, true},
        {{{"Default", false}}, false},
        {{{"Default", false}, {"Annotations", true}}, true},
        {{{"Annotations", false}}, false},
        {{}, true},
    };
    for (const Case& c : cases) {
        OverlayTable entries;
        const OverlayEntry entry = GetOrAddLayerEntry(entries, "Annotations", 4, c.groups);
        EXPECT_EQ(entry.id, 4);
        EXPECT_EQ(entry.shown, c.expected);
        // Checked before the lookup below, because operator[] would insert a missing entry and
        // hide its absence.
        ASSERT_EQ(entries.count("Annotations"), 1u);
        EXPECT_EQ(entries["Annotations"].shown, c.expected);
    }
    // An entry keeps its key and flag once made.
    OverlayTable entries{{"Rulers", {7, false}}};
    // Key 9 and a visible group are offered, but the entry already there is returned as {7,
    // false}.
    const OverlayEntry kept = GetOrAddLayerEntry(entries, "Rulers", 9, {{"Rulers", true}});
    EXPECT_EQ(kept.id, 7);
    EXPECT_FALSE(kept.shown);
}

TEST(LayerTables, AnEntryKeyChangesOnlyTheFirstEntryInNameOrder) {
    // "A" and "B" share key 3. The table is ordered by name, so "A" is met first although "B" is
    // listed first here, and only "A" changes.
    OverlayTable entries{{"B", {3, true}}, {"A", {3, true}}, {"C", {-1, true}}};
    SetLayerEntryVisibility(entries, 3, false);
    EXPECT_FALSE(entries["A"].shown);
    EXPECT_TRUE(entries["B"].shown);
    // A key that no entry has is ignored. The key -1 below is an ordinary one and hides "C".
    SetLayerEntryVisibility(entries, 42, false);
    SetLayerEntryVisibility(entries, -1, false);
    EXPECT_FALSE(entries["C"].shown);
    EXPECT_TRUE(entries["B"].shown);
}

TEST(LayerTables, AnImagesLayerChangesOnlyWhenItHasTheLayerAndAnotherFlag) {
    CellOverlays tables(2);
    tables[1][-5] = CellOverlayEntry{{-5}, true};
    // The result tells whether anything changed: false for a layer the image lacks and for a flag
    // that already has the value, true only for a real change.
    EXPECT_FALSE(SetImageLayerVisibility(tables, 1, 8, false));
    EXPECT_FALSE(SetImageLayerVisibility(tables, 1, -5, true));
    EXPECT_TRUE(SetImageLayerVisibility(tables, 1, -5, false));
    EXPECT_FALSE(tables[1][-5].shown);
    // Image 0 has an empty table; the call reports no change and does not fail.
    EXPECT_FALSE(SetImageLayerVisibility(tables, 0, -5, false));
    // Two tables allow the indices 0 and 1. Both 2 and -1 throw.
    EXPECT_THROW(SetImageLayerVisibility(tables, 2, -5, false), std::out_of_range);
    EXPECT_THROW(SetImageLayerVisibility(tables, -1, -5, false), std::out_of_range);
}

TEST(LayerTables, FooterFramesAreIndexedByTheirTopAndTheFirstOfAHeightStays) {
    ParameterFrame low, high, level;
    low.SetRectFields(0, 90, 50, 10);
    high.SetRectFields(0, 70, 50, 10);
    level.SetRectFields(60, 90, 20, 10);
    std::map<int, ParameterFrame*> index;
    // Tops are 90, 70, 90 and a null. The null is skipped, and "level" finds 90 already taken by
    // "low", so two entries remain.
    for (ParameterFrame* frame : {&low, &high, &level, static_cast<ParameterFrame*>(nullptr)})
        IndexFrameByTop(frame, index);
    EXPECT_EQ(index, (std::map<int, ParameterFrame*>{{70, &high}, {90, &low}}));
}
