/*
 * Checks the view sections as plain values, without any store: how they compare, what a copy from
 * another section takes over, and what they print. Copies are made through the VeloParameter base,
 * since that is the constructor that must recognise its own class or fall back. The fall-back
 * values are not always those of a default section, so the tests name both. The last test compares
 * each text dump in full, so a changed label, separator or number format fails it.
 */
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamZoom.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(ViewSections, DoublesCompareWithinTheEpsilonExceptTheSlicingSpacing) {
    // The tolerance lies between the two gaps tried: 1e-17 counts as equal, 1e-15 does not.
    EXPECT_EQ(VeloParamZoom(0x200001, 0.0), VeloParamZoom(0x200001, 1e-17));
    EXPECT_NE(VeloParamZoom(0x200001, 0.0), VeloParamZoom(0x200001, 1e-15));
    EXPECT_NE(VeloParamZoom(0x200001, 1.0), VeloParamZoom(0x200002, 1.0));
    // The spacing is compared exactly, so even 1e-17 makes two slicings differ.
    EXPECT_NE(VeloParamViewSlicing(1, 0.0, 0, 5, false), VeloParamViewSlicing(1, 1e-17, 0, 5, false));
    EXPECT_EQ(VeloParamViewSlicing(1, 0.5, 0, 5, false), VeloParamViewSlicing(1, 0.5, 0, 5, false));
    // 0.5 + 1e-17 already rounds to 0.5 in a double, so it is the last argument, 0.0 against
    // 1e-17, that needs the tolerance.
    EXPECT_EQ(VeloParamView(0x200001, 2, 4, 0.5, 0.0), VeloParamView(0x200001, 2, 4, 0.5 + 1e-17, 1e-17));
    EXPECT_NE(VeloParamView(0x200001, 2, 4, 0.5, 0.0), VeloParamView(0x200001, 3, 4, 0.5, 0.0));
    EXPECT_NE(VeloParamMode3D(4097, 0, true, false), VeloParamMode3D(4097, 0, false, false));
    // Object names are compared with regard to case.
    EXPECT_NE(VeloParamMedicalObject(W("Volume")), VeloParamMedicalObject(W("volume")));
}

TEST(ViewSections, ADefaultSynchronisationIsModeTwo) {
    EXPECT_EQ(VeloParamSynchronizeMode().m_Mode, 2);
    VeloParamSynchronizeMode changed(5);
    changed.SetDefaults();
    EXPECT_EQ(changed.m_Mode, 2);
    // A copy from another class falls back to 0, not to the default mode 2.
    EXPECT_EQ(VeloParamSynchronizeMode(VeloParamZoom()).m_Mode, 0);
    EXPECT_EQ(VeloParamSynchronizeMode().ToString(), W("@Synchronize Mode : None\n"));
}

// A copy from a section of another class keeps that section's name and takes its own fall-back values;
// from its own class it takes every value.
TEST(ViewSections, CopiesFromAnyParameterSection) {
    const VeloParamZoom zoom(0x200004, 2.5);
    const VeloParamMedicalObject fromZoom(zoom);
    EXPECT_EQ(fromZoom.GetName(), W("ViewZoom"));
    EXPECT_EQ(fromZoom.m_ObjectName, wxString());
    // Through the base reference the call goes to the constructor taking a VeloParameter. Passing
    // zoom itself would pick the ordinary copy constructor and leave the class check untested.
    const VeloParameter& asBase = zoom;
    const VeloParamZoom again(asBase);
    EXPECT_EQ(again, zoom);
    EXPECT_EQ(again.GetName(), W("ViewZoom"));

    // A slicing section has no rows or pipeline step to offer, so the split falls back to 1 for
    // both.
    const VeloParamViewSplit split(VeloParamViewSlicing(2, 0.5, 0, 4, true));
    EXPECT_EQ(split.m_Rows, 1);
    EXPECT_EQ(split.m_PipelineStep, 1);
    EXPECT_EQ(VeloParam3DAngles(zoom).m_ViewType, 0x100001);
    EXPECT_TRUE(VeloParamShowPlanes(zoom).m_Show3DPlanes);
    EXPECT_EQ(VeloParamViewIntegration(zoom), VeloParamViewIntegration());
    EXPECT_EQ(VeloParamViewSlicing(zoom), VeloParamViewSlicing());
    // The fall-back for visibilities is an empty map, so no entry is made up for any object type.
    EXPECT_TRUE(VeloParamVisibility(zoom).m_Visibilities.empty());
    const VeloParamVisibility visibility({{0x100, true}, {0x800, false}});
    EXPECT_EQ(VeloParamVisibility(static_cast<const VeloParameter&>(visibility)).m_Visibilities,
              visibility.m_Visibilities);
    // The values differ from the defaults, so a copy that wrongly fell back would be noticed.
    const VeloParamMode3D mode(4102, 8198, true, true);
    EXPECT_EQ(VeloParamMode3D(static_cast<const VeloParameter&>(mode)), mode);
    EXPECT_EQ(VeloParamMode3D(zoom), VeloParamMode3D());
}

TEST(ViewSections, TextDumpsForTheLog) {
    // Each row holds a function, so a section is built and dumped only when the loop reaches it,
    // and the name tells which row failed.
    const struct {
        const char* name;
        std::function<wxString()> dump;
        const char* text;
    } cases[] = {
        {"default slicing", [] { return VeloParamViewSlicing().ToString(); },
         "@Slice Type : UnDef\n@Slice spacing : -1\n@Slicing Mode : UnDef\n@Slice Count : -1\n"
         "@Slice Count Clamped : false\n"},
        {"clamped slicing", [] { return VeloParamViewSlicing(1, 0.25, 2, 12, true).ToString(); },
         "@Slice Type : Axial\n@Slice spacing : 0.25\n@Slicing Mode : Angular\n@Slice Count : 12\n"
         "@Slice Count Clamped : true\n"},
        {"angles", [] { return VeloParam3DAngles(10, -20.5, 1e-7, 0x100002, "0;0;1").ToString(); },
         "@View Type : 3DOrient@Alpha : 10@Beta : -20.5@Gamma : 1e-07@Position3D : 0;0;1"},
        {"view", [] { return VeloParamView(0x200001, 3, 5, 0.125, 50).ToString(); },
         "@CurrentColumnCount : 3\n@MaxAuthorizedColumnCount : 5\n@PositionInVirtualSize : 0.125\n"
         "@PercentOfVirtualSize : 50\n"},
        {"zoom", [] { return VeloParamZoom(0x200008, 1.5).ToString(); },
         "@View Type : Panoramic\n@Zoom : 1.5\n"},
        {"medical object", [] { return VeloParamMedicalObject(W("1.2.3")).ToString(); },
         "@FactoryID : 1.2.3\n"},
        {"integration", [] { return VeloParamViewIntegration(0x200002, 4, 1).ToString(); },
         "@Type : Coronal\n@Thickness : 4\n@Mode : MIP\n"},
        {"planes", [] { return VeloParamShowPlanes().ToString(); }, "false"},
        {"split", [] { return VeloParamViewSplit(0x200001, 2, 2, 1).ToString(); }, "false"},
        {"3D mode", [] { return VeloParamMode3D().ToString(); }, "false"},
        {"visibility", [] { return VeloParamVisibility().ToString(); }, "false"},
    };
    // Codes are printed by name where one is known (0x200008 as Panoramic, mode 2 as Angular) and
    // otherwise as UnDef. Doubles take their short form, so 1e-7 appears as 1e-07. Sections
    // without a dump of their own print \"false\".
    for (const auto& c : cases) {
        EXPECT_EQ(c.dump(), W(c.text)) << c.name;
    }
}

} // namespace
