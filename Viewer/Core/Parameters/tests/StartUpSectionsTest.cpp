// The configuration sections start-up reads: where each value comes from, the defaults, and the rules
// by which stored texts are read.
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamTemplates.h"

#include "ConfigTestSupport.h"

using VeloTest::FreshStores;

namespace {

// In the store helpers used below, true selects the user's store and false the machine-wide one.
class StartUpSections : public FreshStores {};

} // namespace

// Every case loads into a new section, so no value is left over from the case before.
TEST_F(StartUpSections, AdvanceDefaultsAndItsReadingRules) {
    // With nothing stored, Load still succeeds for this section and leaves the built-in values.
    // Other sections below report false when keys are missing.
    VeloParamAdvance empty;
    EXPECT_TRUE(empty.Load(wxString()));
    EXPECT_TRUE(empty.m_UniqueInstance);
    EXPECT_EQ(empty.m_MeshDecimationThreshold, 50000u);
    EXPECT_EQ(empty.m_LoggingLevel, 4u);
    EXPECT_FALSE(empty.m_Log);
    EXPECT_TRUE(empty.m_LoggingPath.empty());

    // Of these texts only \"0\" turns the switch off. Words such as \"false\" and \"no\" leave it
    // on, and so does an empty text.
    const struct Case {
        const char* stored;
        bool uniqueInstance;
    } switches[] = {{"0", false}, {"1", true}, {"", true}, {"false", true}, {"no", true}};
    for (const Case& c : switches) {
        Put(true, "Tessaly/Advance/Unique Instance", c.stored);
        VeloParamAdvance advance;
        advance.Load(wxString());
        EXPECT_EQ(advance.m_UniqueInstance, c.uniqueInstance) << '"' << c.stored << '"';
    }
    // The number is cut, not rounded, and then held in 32 unsigned bits: 1234.9 gives 1234, and -1
    // wraps to 4294967295.
    const struct Count {
        const char* stored;
        std::uint32_t level;
    } counts[] = {{"1234.9", 1234u}, {"-1", 4294967295u}, {"0", 0u}, {"2,7", 2u}};
    for (const Count& c : counts) {
        Put(true, "Tessaly/Advance/Logging Level", c.stored);
        VeloParamAdvance advance;
        advance.Load(wxString());
        EXPECT_EQ(advance.m_LoggingLevel, c.level) << c.stored;
    }
    // The list stays one text, comma included; the section does not split it.
    Put(true, "Tessaly/Advance/Cross Section Additional Output", "foo,sc");
    Put(true, "Tessaly/Advance/Logging Path", "/var/log/velo");
    Put(false, "Tessaly/Advance/Log", "1");
    VeloParamAdvance advance;
    advance.Load(wxString());
    EXPECT_EQ(advance.m_CrossSectionAdditionalOutput, "foo,sc");
    EXPECT_EQ(advance.m_LoggingPath, "/var/log/velo");
    EXPECT_FALSE(advance.m_Log) << "the advanced switches are the user's";
}

TEST_F(StartUpSections, TheApplicationTypeIsMachineWideAndTheReviewTabNeverComesFirst) {
    // These go to the user's store, where the type is ignored, \"Review\" gives way to \"4
    // Views\", and the text \"false\" counts as true.
    Put(true, "Tessaly/Application/Business Mode", "ENT");
    Put(true, "Tessaly/Application/Default Tab", "Review");
    Put(true, "Tessaly/Application/StandAlone", "false");
    VeloParamApplication application;
    application.Load(wxString());
    EXPECT_EQ(application.m_BusinessMode, 0) << "a per-user type is ignored";
    EXPECT_EQ(application.m_DefaultTab, "4 Views");
    EXPECT_TRUE(application.m_StandAlone);

    Put(false, "Tessaly/Application/Business Mode", "ENT");
    Put(false, "Tessaly/Application/Easy Mode", "0");
    Put(true, "Tessaly/Application/Default Tab", "Oblique Slicing");
    // No Load is called here: the constructor itself reads the machine-wide store, so a new
    // section follows whatever was put there last. ENT gives 1, and dental gives 3 further down.
    EXPECT_EQ(VeloParamApplication().m_BusinessMode, 1) << "a fresh section holds the machine-wide type";
    EXPECT_FALSE(VeloParamApplication().m_EasyMode);
    application.Load(wxString());
    EXPECT_EQ(application.m_DefaultTab, "Oblique Slicing");
    Put(false, "Tessaly/Application/Business Mode", "dental");
    EXPECT_EQ(VeloParamApplication().m_BusinessMode, 3);
    EXPECT_EQ(BusinessModeToString(2), "Imaging Center");
    // A number without a name gives UnDef rather than an empty text.
    EXPECT_EQ(BusinessModeToString(7), "UnDef");
}

TEST_F(StartUpSections, TheSceneIsTakenWholeOrNotAtAllAndSavedWhenItDiffers) {
    // Four of the five keys are stored. Load fails and keeps every default, so the stored \"0\"
    // for shading does not show.
    Put(true, "Tessaly/3DScene/Shading", "0");
    Put(true, "Tessaly/3DScene/Quality", "High");
    Put(true, "Tessaly/3DScene/No3D", "1");
    Put(true, "Tessaly/3DScene/InitNo3D", "0");
    VeloParam3DScene partial;
    EXPECT_FALSE(partial.Load(wxString()));
    EXPECT_TRUE(partial.m_Shading);
    EXPECT_EQ(partial.m_Quality, 1);
    EXPECT_FALSE(partial.m_No3D);

    // The fifth key completes the group, and now all the values count, with High read as 2 and
    // FixedPoint as 2.
    Put(true, "Tessaly/3DScene/Preferred Volume Mapper", "FixedPoint");
    VeloParam3DScene scene;
    ASSERT_TRUE(scene.Load(wxString()));
    EXPECT_FALSE(scene.m_Shading);
    EXPECT_EQ(scene.m_Quality, 2);
    EXPECT_TRUE(scene.m_No3D);
    EXPECT_EQ(scene.m_PreferredVolumeMapper, 2);
    EXPECT_FALSE(scene.Save(wxString())) << "nothing differs";
    // After this assignment one value differs from the store, which is what makes Save write and
    // return true.
    scene.m_InitNo3D = scene.m_No3D;
    EXPECT_TRUE(scene.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/InitNo3D"), "1");
}

TEST_F(StartUpSections, MouseModesCountOnlyWhileEveryEarlierOneWasStored) {
    // LEFT is read first and is missing, so the stored RIGHT and WHEEL are dropped as well and
    // keep 4096 and 16.
    Put(true, "Tessaly/MouseMode/RIGHT", "Zoom");
    Put(true, "Tessaly/MouseMode/WHEEL", "Zoom");
    VeloParamMouseMode partial;
    EXPECT_FALSE(partial.Load(wxString()));
    EXPECT_EQ(partial.m_Right, 4096);
    EXPECT_EQ(partial.m_Wheel, 16);
    // With LEFT present the chain holds: Lut is read as 0 and the stored Zoom for the wheel as
    // 256.
    Put(true, "Tessaly/MouseMode/LEFT", "Lut");
    VeloParamMouseMode mouse;
    EXPECT_TRUE(mouse.Load(wxString()));
    EXPECT_EQ(mouse.m_Left, 0);
    EXPECT_EQ(mouse.m_Wheel, 256);
}

TEST_F(StartUpSections, ReviewColumnsNeedTheWholeTemplatesSection) {
    // Both column counts are stored, yet the default of 5 stays until the three template keys
    // exist too.
    Put(true, "Tessaly/Templates/ReviewColumnCount", "3");
    Put(true, "Tessaly/Templates/ReviewMaxColumnCount", "6");
    VeloParamTemplates partial;
    EXPECT_FALSE(partial.Load(wxString()));
    EXPECT_EQ(partial.m_ReviewColumnCount, 5);
    for (const char* path : {"Tessaly/Templates/Template4Views", "Tessaly/Templates/PrintTemplates",
                             "Tessaly/Templates/VisuTemplates"})
        Put(true, path, "3D Bottom Left");
    // The part after the comma is dropped, so 3,5 gives 3 columns.
    Put(true, "Tessaly/Templates/ReviewColumnCount", "3,5");
    VeloParamTemplates templates;
    EXPECT_TRUE(templates.Load(wxString()));
    EXPECT_EQ(templates.m_Quadrant3D, 3);
    EXPECT_EQ(templates.m_ReviewColumnCount, 3);
    EXPECT_EQ(templates.m_ReviewMaxColumnCount, 6);
}

TEST_F(StartUpSections, SlidingDirectionsKitAndMpr) {
    // The text is a run of name and flag pairs, each part closed by a bar. TRUE, 1 and 2 invert
    // their view, -1 does not, and a view that is not named stays as it is.
    Put(true, "Tessaly/SlidingDirection/IsSlidingDirectionInverted",
        "Axial|TRUE|Coronal|1|Sagittal|-1|Panoramic|2|");
    VeloParamSlidingDirection sliding;
    sliding.Load(wxString());
    EXPECT_TRUE(sliding.IsInverted(0x200001));
    EXPECT_TRUE(sliding.IsInverted(0x200002));
    EXPECT_FALSE(sliding.IsInverted(0x200004)) << "-1 is no flag";
    EXPECT_TRUE(sliding.IsInverted(0x200008));
    EXPECT_FALSE(sliding.IsInverted(0x200010));
    // The text names four views, but the map is filled for 21, so a lookup finds an entry for the
    // others too.
    EXPECT_EQ(sliding.m_Inverted.size(), 21u);

    VeloParamKitImplant kit;
    kit.Load(wxString());
    EXPECT_EQ(kit.m_Visibility, 27);
    // The same object is loaded again, so a second Load picks up a value stored since the first.
    Put(true, "Tessaly/Kit Implant/Kit Implant Visibility", "3");
    kit.Load(wxString());
    EXPECT_EQ(kit.m_Visibility, 3);

    // One key of four is not enough: the threshold stays at 30 instead of 45.
    Put(true, "Tessaly/MPR/AutoClippingThreshold", "45");
    VeloParamMPR partial;
    EXPECT_FALSE(partial.Load(wxString()));
    EXPECT_EQ(partial.m_AutoClippingThreshold, 30);
    Put(true, "Tessaly/MPR/MPRSpacing", "500");
    Put(true, "Tessaly/MPR/m_keywordreformatActivation", "Others|true|");
    // Here the word \"false\" does switch the value off, unlike the switches of the Advance
    // section, where it counts as true.
    Put(true, "Tessaly/MPR/AutoComputeArch", "false");
    VeloParamMPR mpr;
    EXPECT_TRUE(mpr.Load(wxString()));
    EXPECT_EQ(mpr.m_AutoClippingThreshold, 45);
    EXPECT_FALSE(mpr.m_AutoComputeArch);
    EXPECT_EQ(mpr.m_Spacing, 500);
}
