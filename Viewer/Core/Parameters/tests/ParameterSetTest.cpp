/*
 * Checks how VeloParameters files parameter sections under integer codes and passes whole-set
 * operations on to them. Add stores a copy under a code, Get and GetAll hand it back as a base
 * pointer, and the tests cast that back to the concrete class to read its values. The code decides
 * which class a section must have, so a section that does not match its code is not added. Later
 * tests take a filled set through WriteXml and ReadXml, then through Save, Load and DeleteStored
 * on the stores that FreshStores provides.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParam3DFilter.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamWorkingMode.h"
#include "Core/Parameters/VeloParameters.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <vector>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// The cast is made on a reference, so a section of another class throws std::bad_cast and fails
// the test instead of giving a null pointer. The rows keep the order of the list, so comparing
// them checks the order as well.
std::vector<int> RowsOf(const std::vector<VeloParameter*>& members) {
    std::vector<int> rows;
    for (const VeloParameter* member : members) {
        rows.push_back(dynamic_cast<const VeloParamViewSplit&>(*member).m_Rows);
    }
    return rows;
}

TEST(ParameterSet, SectionsOfOneCodeKeepTheirOrderAndReplaceTakesTheFirst) {
    VeloParameters set;
    VeloParamViewSplit split(0x200001, 2, 1, 1);
    set.Add(10, split, false);
    split.m_Rows = 3;
    set.Add(10, split, false);
    split.m_Rows = 9;
    EXPECT_EQ(RowsOf(set.GetAll(10)), (std::vector<int>{2, 3}));
    EXPECT_EQ(dynamic_cast<VeloParamViewSplit&>(*set.Get(10)).m_Rows, 2);

    // With true, Add drops the first section of the code and appends the new copy at the end: {2,
    // 3} becomes {3, 4}, and a second such call gives {4, 4}.
    split.m_Rows = 4;
    set.Add(10, split, true);
    EXPECT_EQ(RowsOf(set.GetAll(10)), (std::vector<int>{3, 4}));
    set.Add(10, split, true);
    EXPECT_EQ(RowsOf(set.GetAll(10)), (std::vector<int>{4, 4}));

    EXPECT_EQ(set.Get(11), nullptr);
    EXPECT_TRUE(set.GetAll(11).empty());
    EXPECT_EQ(set.ToString(), W("false"));
    EXPECT_EQ(set.GetName(), wxString());
}

TEST(ParameterSet, CodesWithoutAClassOrSectionsOfAnotherClassAddNothing) {
    VeloParameters set;
    const VeloParamLevels levels(0.2, 0.8);
    // The set refuses these without an error: 19, -1 and 21 have no class, while 10 and 7 take
    // split and filter sections, not levels.
    set.Add(19, levels, false);
    set.Add(-1, levels, false);
    set.Add(21, levels, false);
    set.Add(10, levels, false);
    set.Add(7, levels, false);
    for (int code = -1; code <= 21; ++code) {
        EXPECT_TRUE(set.GetAll(code).empty()) << code;
    }
    // An empty set still writes its own element, just without children.
    const std::unique_ptr<wxXmlNode> element = set.WriteXml();
    EXPECT_EQ(element->GetChildren(), nullptr);
}

TEST(ParameterSet, FiltersAreCopiedByTheirKind) {
    VeloParameters set;
    set.Add(7, VeloParam3DFilterGauss(2.5), false);
    set.Add(7, VeloParam3DFilterNone(), false);
    VeloParam3DFilterGauss otherKind;
    // The object is a Gauss filter but now claims kind 2. Class and kind disagree, so nothing is
    // added and the count below stays at two.
    otherKind.m_FilterKind = 2;
    set.Add(7, otherKind, false);
    const std::vector<VeloParameter*> filters = set.GetAll(7);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(dynamic_cast<VeloParam3DFilterGauss&>(*filters[0]).m_StandardDeviation, 2.5);
    EXPECT_NE(dynamic_cast<VeloParam3DFilterNone*>(filters[1]), nullptr);
}

TEST(ParameterSet, TheSetKeepsCopiesOfItsOwn) {
    VeloParameters set;
    VeloParamLevels levels(0.2, 0.8);
    set.Add(8, levels, false);
    levels.m_LevelMin = 0.5;
    EXPECT_EQ(dynamic_cast<VeloParamLevels&>(*set.Get(8)).m_LevelMin, 0.2);
    // Defaults for a set mean no section under the code, not a section with default values.
    set.SetDefaults();
    EXPECT_EQ(set.Get(8), nullptr);
}

TEST(ParameterSet, XmlKeepsTheSectionsWithADocumentFormOnly) {
    VeloTest::UseColourNames();
    VeloParameters set;
    // The sections go in out of code order to show that writing sorts them. Those under 3, 10 and
    // 12 produce no element.
    set.Add(18, VeloParamImplant(), false);
    set.Add(0, VeloParamImageAdjustment(0.25, 0.75, true, 0, 0, false, 2, "", false), false);
    set.Add(16, VeloParamShowCropTool(false), false);
    set.Add(14, VeloParamMeasure(2, 5, 0x200001, 1.5, wxColour(1, 2, 3), true, W("m")), false);
    set.Add(8, VeloParamLevels(0.2, 0.8), false);
    set.Add(8, VeloParamLevels(0.3, 0.9), false);
    set.Add(3, VeloParamInteractionMode(0x100, 1), false);
    set.Add(10, VeloParamViewSplit(), false);
    set.Add(12, VeloParamWorkingMode(2), false);

    std::unique_ptr<wxXmlNode> element = VeloTest::ThroughText(set.WriteXml());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), W("Parameters"));
    std::vector<wxString> names;
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        names.push_back(child->GetName());
    }
    // In code order; the crop tool writes an element of its own, which the set does not read back.
    EXPECT_EQ(names, (std::vector<wxString>{W("ImageAdjustement"), W("Levels"), W("Levels"), W("Measure"),
                                            W("VeloParamShowCropTool"), W("Implant")}));

    VeloParameters read;
    // This section is there to be lost: the element holds no split, and code 10 is empty after the
    // read, so ReadXml replaces the contents and does not merge.
    read.Add(10, VeloParamViewSplit(), false);
    read.ReadXml(element.get());
    for (int code = 0; code <= 20; ++code) {
        const std::size_t expected = code == 8 ? 2 : (code == 0 || code == 14 || code == 18) ? 1 : 0;
        EXPECT_EQ(read.GetAll(code).size(), expected) << code;
    }
    EXPECT_EQ(dynamic_cast<VeloParamImageAdjustment&>(*read.Get(0)).m_Contrast, 0.75);
    EXPECT_EQ(dynamic_cast<VeloParamLevels&>(*read.GetAll(8)[1]), VeloParamLevels(0.3, 0.9));
    EXPECT_EQ(dynamic_cast<VeloParamMeasure&>(*read.Get(14)).m_Type, 2);
    EXPECT_EQ(dynamic_cast<VeloParamImplant&>(*read.Get(18)).m_Id, -1);

    // The element name must match in case. With another name nothing is read, and the levels from
    // the earlier read are gone too.
    element->SetName(W("parameters"));
    read.ReadXml(element.get());
    EXPECT_TRUE(read.GetAll(8).empty());
}

class ParameterSetStore : public FreshStores {};

TEST_F(ParameterSetStore, AFailingMemberFailsTheSetButTheOthersSave) {
    VeloParameters set;
    // An empty set has no member that could fail, so both calls succeed.
    EXPECT_TRUE(set.Save(wxString()));
    EXPECT_TRUE(set.Load(wxString()));

    // The default image adjustment equals what an empty store gives: it writes nothing and fails.
    set.Add(0, VeloParamImageAdjustment(), false);
    set.Add(8, VeloParamLevels(0.2, 0.8), false);
    set.Add(15, VeloParamCutPlaneMode(1), false);
    // The argument lands between a section's group and its keys, as in Tessaly/Levels + /Memento +
    // /LevelMin. One failing member makes the result false without stopping those after it.
    EXPECT_FALSE(set.Save(W("/Memento")));
    EXPECT_TRUE(IsStored(true, "Tessaly/Levels/Memento/LevelMin"));
    EXPECT_EQ(Stored(true, "Tessaly/CutPlaneMode/Memento/Type"), "Wire");
    EXPECT_FALSE(IsStored(true, "Tessaly/ImageAdjustement/Memento/brightness"));

    EXPECT_FALSE(set.Load(W("/Memento")));
    EXPECT_EQ(dynamic_cast<VeloParamLevels&>(*set.Get(8)), VeloParamLevels(0.2, 0.8));
    // Deleting succeeds although the image adjustment never stored anything.
    EXPECT_TRUE(set.DeleteStored(W("/Memento")));
    EXPECT_FALSE(IsStored(true, "Tessaly/Levels/Memento/LevelMin"));
    EXPECT_FALSE(IsStored(true, "Tessaly/CutPlaneMode/Memento/Type"));
}

} // namespace
