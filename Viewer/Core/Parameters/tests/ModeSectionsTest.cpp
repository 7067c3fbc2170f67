/*
 * Checks the small sections for cut plane mode, working mode, levels and 3D filters, mainly what
 * each does with missing or unknown values, because they differ in this. Some return to their
 * defaults when a load finds nothing, while the Gauss filter keeps the value it has. The store
 * tests alternate Save, Load and raw access through Put and Stored; the others cover XML,
 * comparison between filter kinds and the functions that create and clone filters.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParam3DFilter.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamWorkingMode.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

class ModeStore : public FreshStores {};

TEST_F(ModeStore, CutPlaneModeStoresItsKey) {
    VeloParamCutPlaneMode mode(1);
    // The starting mode 2 is neither the fallback nor the saved value, so each load below must
    // really set it.
    VeloParamCutPlaneMode loaded(2);
    EXPECT_FALSE(loaded.Load(wxString()));
    EXPECT_EQ(loaded.m_Mode, 3);
    EXPECT_TRUE(mode.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/CutPlaneMode/Type"), "Wire");
    EXPECT_FALSE(mode.Save(wxString()));
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded.m_Mode, 1);
    // The key is found, so Load returns true, but "wire" isn't "Wire" and the mode becomes 3. A
    // true result therefore doesn't prove that a known mode was stored.
    Put(true, "Tessaly/CutPlaneMode/Type", "wire");
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded.m_Mode, 3);
    EXPECT_EQ(VeloParamCutPlaneMode().ToString(), W("@Type : 3\n"));
}

TEST_F(ModeStore, WorkingModeReadsOnlyItsExactKeys) {
    // A missing key and an unknown one are kept apart: nothing stored gives false and mode 0,
    // whereas "endodontics" in lower case gives true and mode 3.
    const struct {
        const char* stored;
        bool found;
        int mode;
    } cases[] = {
        {nullptr, false, 0}, {"Endodontics", true, 2}, {"endodontics", true, 3}, {"General", true, 0}};
    for (const auto& c : cases) {
        ClearStores();
        if (c.stored != nullptr) {
            Put(true, "Tessaly/Speciality/Specialty", c.stored);
        }
        VeloParamWorkingMode mode(1);
        EXPECT_EQ(mode.Load(wxString()), c.found) << (c.stored ? c.stored : "none");
        EXPECT_EQ(mode.m_Mode, c.mode) << (c.stored ? c.stored : "none");
    }
    ClearStores();
    VeloParamWorkingMode implantology(1);
    EXPECT_TRUE(implantology.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Speciality/Specialty"), "Implantology");
    EXPECT_FALSE(implantology.Save(wxString()));
    EXPECT_EQ(implantology.ToString(), W("Specialty : Implantology"));
    // The working mode has no XML form, so code that writes sections must be ready for a null
    // element.
    EXPECT_EQ(implantology.WriteXml(), nullptr);
}

TEST_F(ModeStore, LevelsLoadBothOrKeepTheirDefaults) {
    // Only one of the two levels is stored. Load then takes neither, not even the 0.25 it could
    // read, and sets both to their defaults of 1.0 and 0.0 instead of keeping 0.3 and 0.6.
    Put(true, "Tessaly/Levels/LevelMin", "0.25");
    VeloParamLevels levels(0.3, 0.6);
    EXPECT_FALSE(levels.Load(wxString()));
    EXPECT_EQ(levels.m_LevelMin, 1.0);
    EXPECT_EQ(levels.m_LevelMax, 0.0);

    VeloParamLevels saved(0.2, 0.8);
    EXPECT_TRUE(saved.Save(wxString()));
    EXPECT_FALSE(saved.Save(wxString()));
    EXPECT_TRUE(levels.Load(wxString()));
    EXPECT_EQ(levels, saved);
    EXPECT_EQ(saved.ToString(), W("@LevelMax : 0.8\n@LevelMin : 0.2\n"));
}

TEST(ModeXml, CutPlaneModeAndLevelsRoundTripTheirDocuments) {
    const std::unique_ptr<wxXmlNode> mode = VeloTest::ThroughText(VeloParamCutPlaneMode(2).WriteXml());
    ASSERT_NE(mode, nullptr);
    VeloParamCutPlaneMode readMode;
    readMode.ReadXml(mode.get());
    EXPECT_EQ(readMode.m_Mode, 2);
    wxXmlNode noType(wxXML_ELEMENT_NODE, W("CutPlaneMode"));
    readMode.ReadXml(&noType);
    EXPECT_EQ(readMode.m_Mode, 3);

    const std::unique_ptr<wxXmlNode> levels = VeloTest::ThroughText(VeloParamLevels(0.2, 0.8).WriteXml());
    ASSERT_NE(levels, nullptr);
    // Levels are written in short form, not padded to six decimals like the lengths of an implant.
    EXPECT_EQ(levels->GetAttribute(W("LevelMin")), W("0.2"));
    VeloParamLevels readLevels;
    readLevels.ReadXml(levels.get());
    EXPECT_EQ(readLevels, VeloParamLevels(0.2, 0.8));
    // A missing or unreadable level keeps its default.
    levels->DeleteAttribute(W("LevelMax"));
    // A comma is accepted as decimal sign, so "0,5" is read as 0.5. The text "0.5 mm" below is
    // refused as a whole and gives the default 1.0, not 0.5.
    VeloParameter::AddXmlValue(levels.get(), W("LevelMin"), W("0,5"), true);
    readLevels.ReadXml(levels.get());
    EXPECT_EQ(readLevels, VeloParamLevels(0.5, 0.0));
    VeloParameter::AddXmlValue(levels.get(), W("LevelMin"), W("0.5 mm"), true);
    readLevels.ReadXml(levels.get());
    EXPECT_EQ(readLevels, VeloParamLevels());
    wxXmlNode other(wxXML_ELEMENT_NODE, W("levels"));
    other.AddAttribute(W("LevelMin"), W("0.3"));
    readLevels.ReadXml(&other);
    EXPECT_EQ(readLevels, VeloParamLevels());
}

class FilterStore : public FreshStores {};

TEST_F(FilterStore, GaussKeepsItsDeviationInItsOwnGroup) {
    VeloParam3DFilterGauss gauss(2.5);
    // With nothing stored the deviation stays at 2.5; Load reports false but doesn't go back to
    // the default.
    EXPECT_FALSE(gauss.Load(wxString()));
    EXPECT_EQ(gauss.m_StandardDeviation, 2.5);
    VeloParam3DFilterGauss defaults;
    // An empty group compares as the default deviation, so saving the defaults writes nothing.
    EXPECT_FALSE(defaults.Save(wxString()));
    EXPECT_TRUE(gauss.Save(W("/Memento")));
    EXPECT_EQ(Stored(true, "Tessaly/3DFilter/Gauss/Memento/StandardDeviation"), "2.5");
    EXPECT_FALSE(gauss.Save(W("/Memento")));
    EXPECT_TRUE(defaults.Load(W("/Memento")));
    EXPECT_EQ(defaults.m_StandardDeviation, 2.5);

    // This filter has no values, so both calls succeed without creating a key. True from Save
    // doesn't mean here that something was written.
    VeloParam3DFilterNone none;
    EXPECT_TRUE(none.Load(wxString()));
    EXPECT_TRUE(none.Save(wxString()));
    EXPECT_FALSE(IsStored(true, "Tessaly/3DFilter/Gauss/StandardDeviation"));
    EXPECT_FALSE(IsStored(true, "Tessaly/3DFilter"));
}

TEST(Filters3D, KindsCompareOnlyWithTheirOwn) {
    const VeloParam3DFilterGauss gauss;
    const VeloParam3DFilterNone none;
    EXPECT_TRUE(gauss == VeloParam3DFilterGauss());
    EXPECT_FALSE(gauss == VeloParam3DFilterGauss(1.3));
    // The cast forces the comparison through the base class. It is tried in both directions, since
    // the result must not depend on which kind stands on the left.
    EXPECT_FALSE(static_cast<const VeloParam3DFilter&>(gauss) == none);
    EXPECT_FALSE(static_cast<const VeloParam3DFilter&>(none) == gauss);
    EXPECT_TRUE(none.IsOtherFilter(gauss));
    EXPECT_TRUE(none.IsSameFilter(VeloParam3DFilterNone()));
    EXPECT_EQ(gauss.ToString(), W("Standard deviation : 1.2"));
    EXPECT_EQ(none.ToString(), W("No parameter"));
    EXPECT_EQ(gauss.m_FilterKind, 0);
    EXPECT_EQ(none.m_FilterKind, 1);
}

TEST(Filters3D, FactoriesMakeAndCloneKnownKindsOnly) {
    EXPECT_EQ(Create3DFilter(2), nullptr);
    EXPECT_EQ(Create3DFilter(-1), nullptr);
    ASSERT_NE(Create3DFilter(0), nullptr);
    EXPECT_EQ(Create3DFilter(0)->m_FilterKind, 0);
    // The created filter lives only until the end of this statement, which is long enough for the
    // null check but not for keeping the pointer.
    EXPECT_NE(dynamic_cast<VeloParam3DFilterNone*>(Create3DFilter(1).get()), nullptr);

    const VeloParam3DFilterGauss gauss(2.5);
    // The clone is held in a variable because the plain pointer taken from it is used in the lines
    // that follow.
    const std::unique_ptr<VeloParam3DFilter> clone = Clone3DFilter(&gauss);
    const auto* cloned = dynamic_cast<const VeloParam3DFilterGauss*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->m_StandardDeviation, 2.5);
    const VeloParam3DFilterNone none;
    EXPECT_NE(dynamic_cast<VeloParam3DFilterNone*>(Clone3DFilter(&none).get()), nullptr);
    EXPECT_EQ(Clone3DFilter(nullptr), nullptr);
    // Cloning goes by m_FilterKind, not by the object's class: this is still a Gauss filter, but
    // kind 2 is unknown, so the result is null.
    VeloParam3DFilterGauss otherKind;
    otherKind.m_FilterKind = 2;
    EXPECT_EQ(Clone3DFilter(&otherKind), nullptr);
}

} // namespace
