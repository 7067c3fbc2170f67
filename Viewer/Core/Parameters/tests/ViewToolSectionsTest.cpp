/*
 * Checks sections for view orientation and tool visibility, and others that live in memory only.
 * The orientation tests follow one value through its possible sources: the shared group in the
 * user's store, an older group that is moved there on Load, the machine-wide store and the
 * built-in defaults. The visibility tests compare reading from a store with reading from XML,
 * which follow different rules. The remaining tests cover sections that write to no store, and the
 * values, copies and texts of the tool sections. Fixtures derived from FreshStores supply the
 * stores.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Expected values, filled by position in the same order as the constructor of
// VeloParamViewOrientation. Changing the order of the fields would silently change every braced
// list below.
struct Switches {
    bool front;
    bool head;
    bool left;
    bool buccal;
};

// A failure is reported at these lines and not at the caller's, so the text in when is what tells
// which step went wrong.
void ExpectSwitches(const VeloParamViewOrientation& orientation, const Switches& expected, const char* when) {
    EXPECT_EQ(orientation.m_FrontToBack, expected.front) << when;
    EXPECT_EQ(orientation.m_HeadToFeet, expected.head) << when;
    EXPECT_EQ(orientation.m_LeftToRight, expected.left) << when;
    EXPECT_EQ(orientation.m_BuccalToLingual, expected.buccal) << when;
}

class ViewOrientationStore : public FreshStores {};

TEST_F(ViewOrientationStore, EmptyStoresGiveTheBuiltInDefaults) {
    // Each switch starts as the opposite of its default, so the check proves that a failed Load
    // resets all four.
    VeloParamViewOrientation orientation(false, true, false, false);
    EXPECT_FALSE(orientation.Load(wxString()));
    ExpectSwitches(orientation, {true, false, true, true}, "empty");
}

TEST_F(ViewOrientationStore, TheMachineWideStoreGivesDefaultsOfItsOwn) {
    // The constructor reads these without a Load. Front to back becomes false from \"0\", while
    // \"no\" counts as true; head to feet is not stored and keeps its built-in false.
    Put(false, "Shared/General/ViewOrientation/FrontToBack", "0");
    Put(false, "Shared/General/ViewOrientation/LeftToRight", "no");
    // Buccal to lingual has no machine-wide default.
    Put(false, "Shared/General/ViewOrientation/BuccalToLingual", "0");
    ExpectSwitches(VeloParamViewOrientation(), {false, false, true, true}, "machine-wide");
}

TEST_F(ViewOrientationStore, TheSharedGroupGivesAllFourAndAnyTextButZeroIsTrue) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"0", false}, {"1", true}, {"false", true}, {"no", true}, {"", true}, {"00", true}};
    for (const auto& c : cases) {
        // Clearing first means that each text is judged on its own, with nothing kept from the
        // previous round.
        ClearStores();
        Put(true, "Shared/General/ViewOrientation/FrontToBack", c.text);
        Put(true, "Shared/General/ViewOrientation/HeadToFeet", c.text);
        Put(true, "Shared/General/ViewOrientation/LeftToRight", c.text);
        Put(true, "Shared/General/ViewOrientation/BuccalToLingual", c.text);
        VeloParamViewOrientation orientation;
        EXPECT_TRUE(orientation.Load(wxString())) << '"' << c.text << '"';
        ExpectSwitches(orientation, {c.value, c.value, c.value, c.value}, c.text);
    }
}

TEST_F(ViewOrientationStore, TheOlderGroupMovesToTheSharedGroupOnceAndForAll) {
    // These two keys are enough to trigger the move. The two that are absent take their defaults,
    // and all four are then written to the shared group.
    Put(true, "Tessaly/ViewOrientation/FrontToBack", "0");
    Put(true, "Tessaly/ViewOrientation/HeadToFeet", "1");
    VeloParamViewOrientation first;
    EXPECT_TRUE(first.Load(wxString()));
    ExpectSwitches(first, {false, true, true, true}, "moved");
    // The old key must go, or there would be two sources for one value.
    EXPECT_FALSE(IsStored(true, "Tessaly/ViewOrientation/FrontToBack"));
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/FrontToBack"), "0");
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/HeadToFeet"), "1");
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/LeftToRight"), "1");
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/BuccalToLingual"), "1");

    // The next run finds the moved values where they now are.
    VeloParamViewOrientation second;
    EXPECT_TRUE(second.Load(wxString()));
    ExpectSwitches(second, {false, true, true, true}, "after the move");
    // Nothing differs from what the move stored, so there is nothing to save.
    EXPECT_FALSE(second.Save(wxString()));
}

TEST_F(ViewOrientationStore, TheMoveKeepsTheUsersBuccalToLingual) {
    Put(true, "Tessaly/ViewOrientation/FrontToBack", "1");
    Put(true, "Tessaly/ViewOrientation/HeadToFeet", "1");
    // This key is optional in the older group. Its \"0\" differs from the default true, so losing
    // it in the move would show in both checks.
    Put(true, "Tessaly/ViewOrientation/BuccalToLingual", "0");
    VeloParamViewOrientation first;
    EXPECT_TRUE(first.Load(wxString()));
    ExpectSwitches(first, {true, true, true, false}, "moved");
    // A second section reads the shared group alone, which proves the value was written there and
    // not just held in memory.
    VeloParamViewOrientation second;
    EXPECT_TRUE(second.Load(wxString()));
    ExpectSwitches(second, {true, true, true, false}, "after the move");
    EXPECT_FALSE(IsStored(true, "Tessaly/ViewOrientation/BuccalToLingual"));
}

TEST_F(ViewOrientationStore, HalfAnOlderGroupMovesNothing) {
    // Head to feet is missing, so the group is not moved and Load returns false. Front to back
    // then shows its default true in place of the stored 0, while buccal to lingual is still taken
    // from here.
    Put(true, "Tessaly/ViewOrientation/FrontToBack", "0");
    Put(true, "Tessaly/ViewOrientation/BuccalToLingual", "0");
    VeloParamViewOrientation orientation;
    EXPECT_FALSE(orientation.Load(wxString()));
    ExpectSwitches(orientation, {true, false, true, false}, "half");
    EXPECT_TRUE(IsStored(true, "Tessaly/ViewOrientation/FrontToBack"));
    EXPECT_FALSE(IsStored(true, "Shared/General/ViewOrientation/FrontToBack"));
}

TEST_F(ViewOrientationStore, SaveWritesTheSharedGroupAndDeleteRemovesItOnly) {
    // An unrelated key in the older group, used at the end to show that DeleteStored leaves that
    // group alone.
    Put(true, "Tessaly/ViewOrientation/Memento/Other", "kept");
    VeloParamViewOrientation orientation(false, false, false, true);
    EXPECT_TRUE(orientation.Save(W("/Memento")));
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/Memento/FrontToBack"), "0");
    EXPECT_EQ(Stored(true, "Shared/General/ViewOrientation/Memento/BuccalToLingual"), "1");
    // The second Save compares with the store, finds the same values and reports false. False
    // therefore means nothing was written, not necessarily an error.
    EXPECT_FALSE(orientation.Save(W("/Memento")));
    VeloParamViewOrientation loaded;
    EXPECT_TRUE(loaded.Load(W("/Memento")));
    EXPECT_EQ(loaded, orientation);

    // An unsaved default still differs from a store that holds nothing: it is written.
    EXPECT_TRUE(VeloParamViewOrientation().Save(wxString()));

    // Only the keys below /Memento go. Those saved just above, directly in the shared group, must
    // remain.
    EXPECT_TRUE(orientation.DeleteStored(W("/Memento")));
    EXPECT_FALSE(IsStored(true, "Shared/General/ViewOrientation/Memento/FrontToBack"));
    EXPECT_TRUE(IsStored(true, "Shared/General/ViewOrientation/FrontToBack"));
    EXPECT_EQ(Stored(true, "Tessaly/ViewOrientation/Memento/Other"), "kept");
}

class ToolVisibilityStore : public FreshStores {};

TEST_F(ToolVisibilityStore, TheSwitchLoadsAllOrNothingAndSavesWhenChanged) {
    VeloParamShowCropTool crop(false);
    // The section starts hidden, so the check below shows that a failed Load brings back the
    // default, visible.
    EXPECT_FALSE(crop.Load(wxString()));
    EXPECT_TRUE(crop.m_Visible);
    // Here a default section equals an empty store and is not written, unlike the orientation
    // section, which writes its defaults.
    EXPECT_FALSE(crop.Save(wxString()));

    crop.m_Visible = false;
    EXPECT_TRUE(crop.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/VeloParamShowCropTool/visibility"), "0");
    EXPECT_FALSE(crop.Save(wxString()));
    // Each tool has a group named after its own class, so saving one does not touch the other.
    EXPECT_FALSE(IsStored(true, "Tessaly/VeloParam3DTools/visibility"));

    // In a store a text other than \"0\" means visible, even the word hidden.
    Put(true, "Tessaly/VeloParam3DTools/visibility", "hidden");
    VeloParam3DTools tools(false);
    EXPECT_TRUE(tools.Load(wxString()));
    EXPECT_TRUE(tools.m_Visible);
    // A new section is visible, so the false below can only come from the store.
    VeloParamShowCropTool loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_FALSE(loaded.m_Visible);
}

TEST(ToolVisibility, XmlIsVisibleOnlyForExactlyOne) {
    // The attribute is read as a number that must be 1: \"1.0\" and \"1,0\" pass, \"2\" and a
    // missing attribute give hidden. An element with another name, even one differing only in
    // case, gives the default, visible, whatever its attribute says.
    const struct {
        const char* element;
        const char* attribute;
        bool visible;
    } cases[] = {
        {"VeloParamShowCropTool", "1.0", true},    {"VeloParamShowCropTool", "2", false},
        {"VeloParamShowCropTool", "1", true},      {"VeloParamShowCropTool", "1,0", true},
        {"VeloParamShowCropTool", nullptr, false}, {"VeloParam3DTools", "0", true},
        {"veloparamshowcroptool", "0", true},
    };
    for (const auto& c : cases) {
        wxXmlNode element(wxXML_ELEMENT_NODE, W(c.element));
        if (c.attribute != nullptr) {
            element.AddAttribute(W("visibility"), W(c.attribute));
        }
        // Starting from the opposite value makes sure that ReadXml sets the switch in every row
        // instead of leaving it alone.
        VeloParamShowCropTool crop(!c.visible);
        crop.ReadXml(&element);
        EXPECT_EQ(crop.m_Visible, c.visible) << c.element << " " << (c.attribute ? c.attribute : "none");
    }
    // The second tool is written, passed through ThroughText and read back, starting from false
    // because the default is visible.
    const std::unique_ptr<wxXmlNode> written = VeloTest::ThroughText(VeloParam3DTools(false).WriteXml());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetName(), W("VeloParam3DTools"));
    EXPECT_EQ(written->GetAttribute(W("visibility")), W("0"));
    VeloParam3DTools read;
    read.ReadXml(written.get());
    EXPECT_FALSE(read.m_Visible);
}

// Sections that travel with notifications only.
class MemoryOnlySections : public FreshStores {};

TEST_F(MemoryOnlySections, DumpFalseAndTouchNoStore) {
    // The sections are handled through the base class, so the calls below reach whatever each
    // class overrides. Each one is given values of its own, so the results do not come from an
    // empty section.
    const std::function<std::unique_ptr<VeloParameter>()> makers[] = {
        [] { return std::make_unique<VeloParamScoutTool>(3, 7); },
        [] { return std::make_unique<VeloParamImageFilter>(0.5); },
        [] { return std::make_unique<VeloParamInteractionMode>(0x100, 1); },
        [] {
            auto review = std::make_unique<VeloParamReview>();
            review->AddEntry("/tmp/a.png", "<doc/>", 0x201000);
            return review;
        },
    };
    for (const auto& make : makers) {
        std::unique_ptr<VeloParameter> section = make();
        EXPECT_EQ(section->ToString(), W("false")) << section->GetName();
        EXPECT_FALSE(section->Save(wxString())) << section->GetName();
        EXPECT_FALSE(section->Load(wxString())) << section->GetName();
        // Null means that the section has no document form, which differs from writing an empty
        // element.
        EXPECT_EQ(section->WriteXml(), nullptr) << section->GetName();
        EXPECT_FALSE(IsStored(true, "Tessaly/" + section->GetName().ToStdString()));
    }
    // The check above looks for one expected name; this one also catches a group created under any
    // other name in the user's store.
    EXPECT_TRUE(Paths().GetStore(true).ChildGroups().empty());
}

TEST(ToolSections, ValuesDefaultsAndCopies) {
    // The object type comes first and the action second, and both are integers, so swapping them
    // would still compile.
    const VeloParamInteractionMode create(0x100, 1);
    EXPECT_EQ(create.m_Action, 1);
    EXPECT_EQ(create.m_ObjectType, 0x100);
    EXPECT_FALSE(create.m_FromTool);
    EXPECT_FALSE(create.m_Repeat);
    EXPECT_EQ(VeloParamInteractionMode().m_Action, 4);
    VeloParamInteractionMode repeated = create;
    repeated.m_Repeat = true;
    EXPECT_NE(repeated, create);
    repeated.SetDefaults();
    EXPECT_EQ(repeated, VeloParamInteractionMode());
    EXPECT_EQ(VeloParamInteractionMode(static_cast<const VeloParameter&>(create)), create);
    // A scout tool has nothing to give, so the copy ends up equal to a default section, with
    // action 4.
    EXPECT_EQ(VeloParamInteractionMode(VeloParamScoutTool(1, 2)), VeloParamInteractionMode());

    VeloParamReview review;
    review.AddEntry("stack.png", "<a/>", 0x201000);
    review.AddEntry("localizer.png", "<b/>", 0x202000);
    const VeloParamReview copied(static_cast<const VeloParameter&>(review));
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(copied.m_Entries.size(), 2u);
    EXPECT_EQ(copied.m_Entries[1].imagePath, "localizer.png");
    EXPECT_EQ(copied.m_Entries[1].viewType, 0x202000);
    // Copying from another class gives no entries.
    EXPECT_TRUE(VeloParamReview(create).m_Entries.empty());

    EXPECT_EQ(VeloParamScoutTool(static_cast<const VeloParameter&>(VeloParamScoutTool(3, 9))),
              VeloParamScoutTool(3, 9));
    // The product is formed first: 6.4e-16 is several steps between doubles near 0.5, so the sum
    // really is a different number.
    EXPECT_NE(VeloParamImageFilter(0.5), VeloParamImageFilter(0.5 + 1e-17 * 64));
}

TEST(ViewSectionTexts, PlanePositionOnOneLineAndOrientationFourLines) {
    // The plane position puts no line breaks between its fields, while the orientation ends each
    // one with a break.
    EXPECT_EQ(VeloParamPlanePosition().ToString(), W("@View Type : UnDef@Plane Pose : 0"));
    EXPECT_EQ(VeloParamPlanePosition(0x200002, 12.5).ToString(), W("@View Type : Coronal@Plane Pose : 12.5"));
    EXPECT_EQ(VeloParamViewOrientation(true, false, true, false).ToString(),
              W("@FrontToBack : true\n@HeadToFeet : false\n@LeftToRight : true\n@BuccalToLingual : false\n"));
    EXPECT_EQ(VeloParamShowCropTool().ToString(), W("@visibility : true\n"));
    // 0.5 + 1e-16 rounds to the next double above 0.5. That gap is half the machine epsilon, and
    // it already makes two positions differ.
    EXPECT_NE(VeloParamPlanePosition(1, 0.5), VeloParamPlanePosition(1, 0.5 + 1e-16));
}

} // namespace
