// The per-view state object of a tab: what a fresh one holds, what its setters keep (some only for
// the requester's own tab), the per-view lists, the batches of notifications and the parameter set
// round trip.
#include "NotificationTestSupport.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWorkingMode.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace NotificationTest;

namespace {

// The cases build tab states, drive their setters directly or through the mediator, and read the
// outcome back through the getters. The bool that most setters take last says whether the change
// comes from the tab itself: true has the value stored, false shows which values are then left
// alone. Where notifications matter, a RecordingHandler attached to the tab writes to a HeardLog,
// and Ids reduces that log to its numbers in order of arrival. A FakeMedicalObjects, where one is
// used, is declared ahead of the tabs and so outlives them.
std::vector<int> Ids(const HeardLog& log) {
    std::vector<int> ids;
    for (const Heard& heard : log)
        ids.push_back(heard.id);
    return ids;
}

} // namespace

TEST(GraphicalObject, AFreshOneHoldsOneSplitAndIntegrationPerViewModeFirstLayoutAndHiddenKinds) {
    const VeloGraphicalObject tab;
    const std::vector<int> viewTypes = GetAllViewTypes();
    // The sizes are asserted, not just expected, because the loop below indexes both lists without
    // a bounds check.
    ASSERT_EQ(viewTypes.size(), 21u);
    ASSERT_EQ(tab.GetSplitList().size(), 21u);
    ASSERT_EQ(tab.GetIntegrationList().size(), 21u);
    for (std::size_t i = 0; i < viewTypes.size(); ++i) {
        // In a fresh tab both lists follow the order of GetAllViewTypes, so entry i belongs to
        // view type i. Later integration updates break that order.
        const VeloParamViewSplit& split = tab.GetSplitList()[i];
        EXPECT_EQ(split.m_ViewType, viewTypes[i]);
        EXPECT_EQ(split.m_Rows, 1);
        EXPECT_EQ(split.m_Columns, 1);
        EXPECT_EQ(split.m_PipelineStep, 1);
        const VeloParamViewIntegration& integration = tab.GetIntegrationList()[i];
        EXPECT_EQ(integration.m_ViewType, viewTypes[i]);
        EXPECT_EQ(integration.m_Thickness, 1);
        EXPECT_EQ(integration.m_Mode, 0);
    }
    EXPECT_TRUE(tab.GetAnglesList().empty());
    EXPECT_EQ(tab.GetWorkingMode().m_Mode, 1);
    // The next case builds on this default: a tab that refuses a requested mode must still read
    // 4097.
    EXPECT_EQ(tab.GetMode3D().m_Mode, 4097);
    // Comparing whole maps also catches a missing or an extra key, which looking up single keys
    // would not. These ten keys are the ten that the visibility update case counts.
    const std::map<int, bool> hidden = {{0, false},     {256, false},   {512, false},   {1024, false},
                                        {2048, false},  {4096, false},  {8192, false},  {32768, false},
                                        {65536, false}, {131072, false}};
    EXPECT_EQ(tab.GetVisibility().m_Visibilities, hidden);
    EXPECT_TRUE(tab.m_LayoutName.empty());
    EXPECT_TRUE(tab.GetLayoutText().empty());
}

TEST(GraphicalObject, ARequestFromAnotherTabKeepsTheModeButStillNotifies) {
    FakeMedicalObjects registry;
    registry.Add(wxS("jaw"));
    HeardLog log;
    VeloGraphicalObject requesting, other;
    // Both tabs must show the same medical object, or the request would reach only the requester's
    // tab and the refusal by the other could not be seen.
    requesting.SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    other.SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    RecordingHandler requester("requester", log), listener("listener", log);
    requester.AttachTo(&requesting);
    listener.AttachTo(&other);

    // The setter runs on both tabs, with own true for the requester's and false for the other. So
    // 16385 is stored once and 4097 stays in the other tab, yet each tab sends notification 0,
    // which gives two log entries.
    VeloMediator::GetInstance().Request(&requester, 0, VeloParamMode3D(16385, 0, false, false));
    EXPECT_EQ(requesting.GetMode3D().m_Mode, 16385) << "the requester's own tab stores the mode";
    EXPECT_EQ(other.GetMode3D().m_Mode, 4097) << "another tab keeps its 3D mode";
    ASSERT_EQ(log.size(), 2u);
    // Entries are matched by name and not by position, since the tabs are visited in the order of
    // the mediator's table and not in the order they were declared here.
    for (const Heard& heard : log) {
        EXPECT_EQ(heard.id, 0);
        EXPECT_EQ(heard.own, heard.who == "requester");
    }
}

TEST(GraphicalObject, ViewResetStoresADefaultViewNotTheArgument) {
    VeloGraphicalObject tab;
    tab.SetView(VeloParamView(4098, VeloViewType::Axial), true);
    EXPECT_EQ(tab.GetView(), VeloParamView(4098, VeloViewType::Axial));
    // The argument differs from the view stored before it, and neither survives: what is read back
    // equals a default-constructed VeloParamView.
    tab.SetViewReset(VeloParamView(4099, VeloViewType::Coronal), true);
    EXPECT_EQ(tab.GetView(), VeloParamView());
    // The same view was accepted above with own true. With false, the default left by the reset
    // stays in place.
    tab.SetView(VeloParamView(4098, VeloViewType::Axial), false);
    EXPECT_EQ(tab.GetView(), VeloParamView()) << "another tab's view is not stored";
}

TEST(GraphicalObject, SplitUpdatesKeepUnsetValuesAndASplitViewLosesItsSlab) {
    VeloGraphicalObject tab;
    const int axial = VeloViewType::Axial;
    // Gives the view a slab first, so that the split below has something to take away.
    tab.SetViewIntegration(VeloParamViewIntegration(axial, 7, 1), true);
    ASSERT_EQ(tab.GetViewIntegration(axial), VeloParamViewIntegration(axial, 7, 1));

    // A -1 leaves the stored value alone: from the fresh 1 row, 1 column and step 1, the update
    // (-1, 3, -1) makes 1, 3 and 1.
    tab.SetViewSplit(VeloParamViewSplit(axial, -1, 3, -1), true);
    VeloParamViewSplit split = tab.GetViewSplit(axial);
    EXPECT_EQ((std::vector<int>{split.m_Rows, split.m_Columns, split.m_PipelineStep}), (std::vector<int>{1, 3, 1}));
    // One row by three columns is more than one cell, so thickness 7 and mode 1 fall back to 1 and
    // 0, the values of a fresh tab.
    EXPECT_EQ(tab.GetViewIntegration(axial), VeloParamViewIntegration(axial, 1, 0))
        << "three columns: the slab goes";

    const int coronal = VeloViewType::Coronal;
    tab.SetViewIntegration(VeloParamViewIntegration(coronal, 7, 1), true);
    // Only the pipeline step changes here. The view stays a single cell, so the slab of thickness
    // 7 has to survive a split update as such.
    tab.SetViewSplit(VeloParamViewSplit(coronal, 1, 1, 5), true);
    split = tab.GetViewSplit(coronal);
    EXPECT_EQ((std::vector<int>{split.m_Rows, split.m_Columns, split.m_PipelineStep}), (std::vector<int>{1, 1, 5}));
    EXPECT_EQ(tab.GetViewIntegration(coronal), VeloParamViewIntegration(coronal, 7, 1)) << "one by one keeps the slab";

    tab.SetViewSplit(VeloParamViewSplit(VeloViewType::Sagittal, 2, 2, 1), false);
    EXPECT_EQ(tab.GetViewSplit(VeloViewType::Sagittal).m_Rows, 1) << "another tab's split is not stored";
}

TEST(GraphicalObject, AnIntegrationUpdateMovesItsViewToTheEnd) {
    VeloGraphicalObject tab;
    // Copied before the update, because the update reorders the list and the front entry is then
    // another view's.
    const int first = tab.GetIntegrationList().front().m_ViewType;
    tab.SetViewIntegration(VeloParamViewIntegration(first, 4, 1), true);
    ASSERT_EQ(tab.GetIntegrationList().size(), 21u);
    // The old entry is replaced by one at the back, so the count stays 21 while the positions
    // shift. Code that looks for a view's integration must search by view type and not rely on the
    // index.
    EXPECT_EQ(tab.GetIntegrationList().back(), VeloParamViewIntegration(first, 4, 1));
    EXPECT_NE(tab.GetIntegrationList().front().m_ViewType, first);
}

TEST(GraphicalObject, AnglesOfAKnownViewTakeOnlyTheNewPosition) {
    VeloGraphicalObject tab;
    tab.Set3DAngles(VeloParam3DAngles(10, 20, 30, VeloViewType::View3D, "a"), true);
    // The view already has an entry, so 40, 50 and 60 are dropped and only the position goes from
    // "a" to "b". This happens although own is false: the flag does not hold the position back.
    tab.Set3DAngles(VeloParam3DAngles(40, 50, 60, VeloViewType::View3D, "b"), false);
    const VeloParam3DAngles angles = tab.Get3DAngles(VeloViewType::View3D);
    EXPECT_EQ((std::vector<double>{angles.m_Alpha, angles.m_Beta, angles.m_Gamma}), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(angles.m_Position3D, "b");
    EXPECT_EQ(tab.GetAnglesList().size(), 1u);
    // Asking for a view that has no angles is allowed and gives an empty position.
    EXPECT_EQ(tab.Get3DAngles(VeloViewType::Axial).m_Position3D, "");
}

TEST(GraphicalObject, AVisibilityUpdateChangesOnlyItsKeys) {
    VeloGraphicalObject tab;
    // The map holds a single key. The update is merged into the stored map: 1024 turns true, 2048
    // stays false and the size stays 10, where a plain assignment would leave one key.
    tab.SetVisibility(VeloParamVisibility(std::map<int, bool>{{1024, true}}), true);
    EXPECT_TRUE(tab.GetVisibility().m_Visibilities.at(1024));
    EXPECT_FALSE(tab.GetVisibility().m_Visibilities.at(2048));
    EXPECT_EQ(tab.GetVisibility().m_Visibilities.size(), 10u);
}

TEST(GraphicalObject, ApplyingParametersSendsBeginTheSettersAndEnd) {
    FakeMedicalObjects registry;
    HeardLog log;
    VeloGraphicalObject source, tab;
    VeloParameters parameters;
    // The source is fresh, so the set carries nothing but defaults. The setters must notify even
    // when the value they are given equals the one the tab already holds.
    source.GetParameters(parameters);
    RecordingHandler handler("handler", log);
    handler.AttachTo(&tab);

    EXPECT_TRUE(tab.ApplyParameters(parameters, false));
    // The order is part of the contract: 25 opens the batch, the single sections follow, then the
    // entries of the per-view lists, and 26 closes it.
    std::vector<int> expected = {25, 1, 34, 0, 5, 11, 36, 15, 17, 66, 58, 59};
    // In this call the first 21 is the count, one for each view type, and the second is the
    // notification number. The next line adds number 22 as often, so with the closing 26 the batch
    // has 12 + 21 + 21 + 1 = 55 entries.
    expected.insert(expected.end(), 21, 21);
    expected.insert(expected.end(), 21, 22);
    expected.push_back(26);
    EXPECT_EQ(Ids(log), expected);
    // Applying a set counts as the tab's own change, for the opening 25 and the closing 26 as well
    // as for the setters between them.
    for (const Heard& heard : log)
        EXPECT_TRUE(heard.own);

    // Without clearing, the 55 entries of the first batch would stand in front of the two expected
    // here.
    log.clear();
    tab.ApplyParameters(VeloParameters(), false);
    EXPECT_EQ(Ids(log), (std::vector<int>{25, 26})) << "an empty set still brackets its batch";
}

TEST(GraphicalObject, ParametersCopyAllButLevelsPlanePositionFilterViewLayoutAndFurtherAngles) {
    FakeMedicalObjects registry;
    VeloGraphicalObject source;
    source.SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    // The values are kept away from a fresh tab's, such as working mode 2 against 1 and 3D mode
    // 16385 against 4097, so that a section lost on the way shows up as a default in the copy.
    source.SetWorkingMode(VeloParamWorkingMode(2));
    source.SetMode3D(VeloParamMode3D(16385, 3, true, false), true);
    source.SetImageAdjustment(VeloParamImageAdjustment(0.25, 0.75, false, 40.0, 400.0, true, 1, "bone", false), true);
    source.SetCutPlaneMode(VeloParamCutPlaneMode(2), true);
    source.SetShowPlanes(VeloParamShowPlanes(false, true), true);
    source.SetShowCropTool(VeloParamShowCropTool(true), true);
    source.Set3DTools(VeloParam3DTools(true), true);
    source.SetVisibility(VeloParamVisibility(std::map<int, bool>{{512, true}}), true);
    source.SetViewSplit(VeloParamViewSplit(VeloViewType::Axial, 3, 3, 2), true);
    // The slab goes on Coronal, which stays a single cell, because a split such as the 3 by 3 on
    // Axial takes a view's slab away.
    source.SetViewIntegration(VeloParamViewIntegration(VeloViewType::Coronal, 9, 1), true);
    // The order of these two calls matters: the set applies only the first entry of the angles
    // list, so View3D arrives in the copy and View3DPano does not.
    source.Set3DAngles(VeloParam3DAngles(1, 2, 3, VeloViewType::View3D, "first"), true);
    source.Set3DAngles(VeloParam3DAngles(4, 5, 6, VeloViewType::View3DPano, "second"), true);
    // The values from here to the layout text are set so that their absence can be checked: the
    // copy must not take them over.
    source.SetLevels(VeloParamLevels(0.2, 0.8), true);
    source.SetPlanePosition(VeloParamPlanePosition(VeloViewType::Axial, 0.4), true);
    source.SetImageFilter(VeloParamImageFilter(0.6), true);
    source.SetView(VeloParamView(4098, VeloViewType::Axial), true);
    source.SetLayoutText("<Layout/>");

    VeloParameters parameters;
    source.GetParameters(parameters);
    VeloGraphicalObject copy;
    // The parameter set is the only link between the two objects, so whatever the copy holds
    // beyond its defaults has come through it.
    copy.SetParameters(parameters);

    EXPECT_EQ(copy.GetMedicalObjectParameter(), source.GetMedicalObjectParameter());
    EXPECT_EQ(copy.GetWorkingMode(), source.GetWorkingMode());
    EXPECT_EQ(copy.GetMode3D(), source.GetMode3D());
    EXPECT_EQ(copy.GetImageAdjustment().m_Brightness, 0.25);
    EXPECT_EQ(copy.GetImageAdjustment().m_Contrast, 0.75);
    EXPECT_EQ(copy.GetCutPlaneMode(), source.GetCutPlaneMode());
    EXPECT_EQ(copy.GetShowPlanes().m_Enabled, false);
    EXPECT_TRUE(copy.GetShowCropTool().m_Visible);
    EXPECT_TRUE(copy.Get3DTools().m_Visible);
    EXPECT_EQ(copy.GetVisibility().m_Visibilities, source.GetVisibility().m_Visibilities);
    EXPECT_EQ(copy.GetViewSplit(VeloViewType::Axial).m_Rows, 3);
    EXPECT_EQ(copy.GetViewSplit(VeloViewType::Axial).m_PipelineStep, 2);
    EXPECT_EQ(copy.GetViewIntegration(VeloViewType::Coronal), VeloParamViewIntegration(VeloViewType::Coronal, 9, 1));
    EXPECT_EQ(copy.Get3DAngles(VeloViewType::View3D).m_Position3D, "first");

    // What the set does not carry or does not apply.
    EXPECT_EQ(copy.Get3DAngles(VeloViewType::View3DPano).m_Position3D, "") << "only the first angles are applied";
    // This and the next three lines compare with a new object instead of literal values, so they
    // hold whatever the defaults are.
    EXPECT_EQ(copy.GetLevels(), VeloGraphicalObject().GetLevels());
    EXPECT_EQ(copy.GetPlanePosition(), VeloGraphicalObject().GetPlanePosition());
    EXPECT_EQ(copy.GetImageFilter(), VeloGraphicalObject().GetImageFilter());
    EXPECT_EQ(copy.GetView(), VeloGraphicalObject().GetView());
    EXPECT_TRUE(copy.GetLayoutText().empty());
}
