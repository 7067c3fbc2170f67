/*
 * Exercises the visualization manager together with the global functions that relay to it, by
 * comparing recorded calls with expected text. The fixture puts a recording cut-plane service, a
 * recording notifier and a window with owner 0 in place, and a test creates the manager itself
 * with the volume and that window. Setting up a published volume then drives the manager, which
 * calls the cut planes and the notifier and changes the window, the context and the preferences.
 * The order matters: voxels have to be published and the manager created before the set-up, or
 * nothing is recorded.
 */
#include "ContextTestSupport.h"
#include "TestVolumes.h"

#include "Common/NumberText.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/ImageFilter.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Visualization::Core::LUTLevelWidth;
using Visualization::Entities::Color;

// The decimal point is passed explicitly so that expected strings can be written literally. It
// also turns the float 0.4f, which is slightly above 0.4 once widened to double, into the plain
// text 0.4 that a test expects.
std::string Number(double value) {
    return Foundations::Common::DoubleToString(value, '.');
}

// The cut planes as the set-up sees them: one line per call.
class RecordingCutPlanes : public IVolumeCutPlanes {
public:
    // Bounds and side code go into a single line, so one string comparison checks all seven
    // values.
    void Initialise(const double bounds[6], int sideCode) override {
        std::string line = "Initialise(";
        for (int i = 0; i < 6; ++i)
            line += Number(bounds[i]) + ",";
        calls.push_back(line + "side " + std::to_string(sideCode) + ")");
    }
    void ResetManager(int layoutType) override {
        calls.push_back("ResetManager(" + LayoutType::ToString(layoutType) + ")");
    }
    // Compares addresses, not contents: the line says "current" just when the very object
    // installed as the current context is handed over.
    void OnContextVolume(ContextVolume* context) override {
        calls.push_back(context == &GetCurrentContextVolume() ? "OnContextVolume(current)"
                                                              : "OnContextVolume(other)");
    }
    void OnContextVolumeReleased() override { calls.push_back("OnContextVolumeReleased"); }
    std::vector<std::string> calls;
};

// The window and filter reports of the application's notifier.
class WindowNotification : public CVisuInterfaceNotification {
public:
    // Construction registers this object as the application's notifier and destruction clears it
    // again, so reports are recorded for exactly the lifetime of the object.
    WindowNotification() { Visualization::SetNotification(this); }
    ~WindowNotification() { Visualization::ResetNotification(); }
    // The relative and absolute arrays are read as pairs, level first and width second, followed
    // by the cause and the text. An empty text leaves a trailing comma, as in ",1000,2000,3,)".
    void OnLut2D(int owner, const double* relative, const double* absolute, int cause,
                 std::string text) override {
        calls.push_back("OnLut2D(" + std::to_string(owner) + "," + Number(relative[0]) + "," +
                        Number(relative[1]) + "," + Number(absolute[0]) + "," + Number(absolute[1]) + "," +
                        std::to_string(cause) + "," + text + ")");
    }
    // Records the length of the parameter text instead of the text, which keeps the expected
    // strings short; a filter without parameters shows up as 0.
    void OnMPRFilter(const float& blend, const std::string& parameters, int filterType) override {
        calls.push_back("OnMPRFilter(" + Number(blend) + "," + std::to_string(parameters.size()) + "," +
                        std::to_string(filterType) + ")");
    }
    std::vector<std::string> calls;
};

// Receiver for the manager's signals. It derives from VisuObject so that its methods can be
// connected and can ask for the sender.
class Counter : public VisuObject {
public:
    void On() {
        ++count;
        // The sender is asked for while the signal is being delivered and kept, so that a test can
        // compare it after the emission has returned.
        sender = GetSender();
    }
    void OnFloat(float value) { floats.push_back(value); }
    void OnText(std::string value) { texts.push_back(value); }
    int count = 0;
    VisuObject* sender = nullptr;
    std::vector<float> floats;
    std::vector<std::string> texts;
};

// A published 4 x 4 x 4 volume of 12-bit samples, its context as the current one, its window (owner 0)
// and the recording cut planes; the manager is created by the tests.
class VisuManagerTest : public ContextTestSupport::ContextOverVolume {
protected:
    // Context, owner id and cut planes are in place before the test body runs, so a manager
    // created there finds them.
    VisuManagerTest() {
        SetCurrentContextVolume(context.get());
        window.SetOwnerId(0);
        cutPlanesInstallation = Visualization::Services::VolumeCutPlanes().Install(&cutPlanes);
    }
    // The body runs before the members are destroyed, so the manager goes while the window, the
    // recorders and the notifier still exist.
    ~VisuManagerTest() override {
        CVisuManager::Release();
        cutPlanesInstallation.Release();
    }

    // A failed ASSERT here returns from this helper only; the calling test carries on and is still
    // reported as failed.
    void Publish() {
        CVolumeBuffer* buffer = volume->ResetBuffer();
        ASSERT_TRUE(volume->AllocateBuffer(buffer, 4, 4, 4, 2, 12, false));
        TestVolumes::Fill(*buffer);
        ASSERT_TRUE(volume->PublishBuffer(buffer));
    }

    // The application's set-up: rescale slope 1 and intercept 0, then the window 1000 / 2000 of a
    // windowing preset (cause 3).
    bool SetUpVolume(const std::string& contextText) {
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.2;
        setup.rendering.level = 1.0;
        setup.rendering.width = 0.0;
        setup.rendering.presetLevel = 1000.0;
        setup.rendering.presetWidth = 2000.0;
        setup.rendering.cause = 3;
        // This text selects the path under test: empty stands for a volume without saved context,
        // anything else is a saved context document to restore.
        setup.rendering.contextText = contextText;
        return volume->Setup(setup);
    }

    LUTLevelWidth window;
    RecordingCutPlanes cutPlanes;
    Orvane::ServiceToken cutPlanesInstallation;
    WindowNotification notification;
};

// Covers both ways a relay can fail without a manager: resetting the zoom returns false, while the
// two filter setters throw just as Instance does.
TEST_F(VisuManagerTest, WithoutAManagerInstanceThrowsAndTheRelaysFail) {
    EXPECT_FALSE(CVisuManager::Exists());
    EXPECT_THROW(CVisuManager::Instance(), Visualization::VisuNullPointerException);
    EXPECT_FALSE(Visualization::ResetZoom2D());
    EXPECT_THROW(Visualization::SetMPRFilterBlend(0.5f), Visualization::VisuNullPointerException);
    EXPECT_THROW(Visualization::SetMPRFilterParameters("<Params/>"), Visualization::VisuNullPointerException);
    // A volume set up after its manager was released reaches nobody.
    CVisuManager::Create(*volume, window);
    CVisuManager::Release();
    Publish();
    // The set-up of the volume succeeds by itself; it does not depend on a manager listening.
    EXPECT_TRUE(SetUpVolume(""));
    EXPECT_TRUE(cutPlanes.calls.empty());
    EXPECT_TRUE(notification.calls.empty());
}

TEST_F(VisuManagerTest, ARecreatedManagerDropsTheConnectionsOfThePreviousOne) {
    CVisuManager::Create(*volume, window);
    ASSERT_TRUE(CVisuManager::Exists());
    Counter first;
    CVisuManager::Instance()->ZoomReset.Connect(&first, &Counter::On);
    EXPECT_TRUE(Visualization::ResetZoom2D());
    EXPECT_EQ(first.count, 1);
    // The signal's sender is the manager object itself, not the global function that triggered it.
    EXPECT_EQ(first.sender, CVisuManager::Instance().get());

    // Create is called while a manager still exists, so this replaces it without a Release in
    // between.
    CVisuManager::Create(*volume, window);
    Counter second;
    CVisuManager::Instance()->ZoomReset.Connect(&second, &Counter::On);
    CVisuManager::Instance()->BlendFactorChanged.Connect(&second, &Counter::OnFloat);
    CVisuManager::Instance()->FilterParametersChanged.Connect(&second, &Counter::OnText);
    EXPECT_TRUE(Visualization::ResetZoom2D());
    Visualization::SetMPRFilterBlend(0.75f);
    Visualization::SetMPRFilterParameters("<Params K='1'/>");
    // The first counter is still alive and was never disconnected by the test, yet it stays at 1:
    // its connection went with the old manager.
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    // Exact comparison works because 0.75 has an exact float representation.
    EXPECT_EQ(second.floats, std::vector<float>{0.75f});
    EXPECT_EQ(second.texts, std::vector<std::string>{"<Params K='1'/>"});

    CVisuManager::Release();
    EXPECT_FALSE(CVisuManager::Exists());
    EXPECT_FALSE(Visualization::ResetZoom2D());
}

// Checks that switching compares the new window with the one in use before it signals.
TEST_F(VisuManagerTest, SwitchingTheWindowStateSignalsOnlyAChange) {
    CVisuManager::Create(*volume, window);
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    Counter switched;
    manager->LevelWidthSwitched.Connect(&switched, &Counter::On);
    // The manager was created with this window, so setting it again is no change and the count
    // stays 0.
    manager->SetCurrentLevelWidth(window);
    EXPECT_EQ(switched.count, 0);
    LUTLevelWidth review;
    review.SetOwnerId(1);
    manager->SetCurrentLevelWidth(review);
    // The repeated call must stay silent: two calls with the same window give one signal.
    manager->SetCurrentLevelWidth(review);
    EXPECT_EQ(switched.count, 1);
    EXPECT_TRUE(manager->GetCurrentLevelWidth() == review);
    Counter model;
    manager->RenderingModelChanged.Connect(&model, &Counter::On);
    // The counter was connected just before, so the single count comes from this notification and
    // not from the switches above.
    manager->Notify(3, 0);
    EXPECT_EQ(model.count, 1);
}

TEST_F(VisuManagerTest, ANewVolumeWithoutSavedContextTakesThePresetWindowAndResetsThePlanes) {
    Publish();
    CVisuManager::Create(*volume, window);
    ASSERT_TRUE(SetUpVolume(""));
    // Comparing whole vectors fixes the order as well: the planes are initialised first, then
    // given the context, then reset for both layouts because no positions were saved. Four voxels
    // per axis give the index bounds 0 to 3.
    EXPECT_EQ(cutPlanes.calls,
              (std::vector<std::string>{"Initialise(0,3,0,3,0,3,side 17)", "OnContextVolume(current)",
                                        "ResetManager(LYT_3DACS)", "ResetManager(LYT_ORIENTED)"}));
    EXPECT_DOUBLE_EQ(window.GetLevel(), 1000.0);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 2000.0);
    // The relative values are read back from the window, so the expectation checks that the report
    // agrees with the window, not how the values are computed.
    const std::string relative = Number(window.GetRelativeLevel()) + "," + Number(window.GetRelativeWidth());
    const std::string defaultText = ImageFilter::GetDefaultParameters(2);
    // The window report carries cause 3 from the set-up. The filter report follows with blend 0,
    // the length of the default text for type 2 and the type itself.
    EXPECT_EQ(notification.calls,
              (std::vector<std::string>{"OnLut2D(0," + relative + ",1000,2000,3,)",
                                        "OnMPRFilter(0," + std::to_string(defaultText.size()) + ",2)"}));
    // The window in use is kept in the context from now on, for the volume's window only.
    EXPECT_EQ(context->lut2D.active, 1);
    EXPECT_EQ(context->lut2D.windowLevel, 1000.0);
    // Changing the window is enough to update the context; no manager call is needed in between.
    window.SetLevelWidth(700.0, 800.0);
    EXPECT_DOUBLE_EQ(context->lut2D.windowLevel, 700.0);
    EXPECT_DOUBLE_EQ(context->lut2D.windowWidth, 800.0);
    window.SetOwnerId(1);
    // With owner 1 the window no longer counts as the volume's, so 100 is not written and the
    // context keeps 700.
    window.SetLevelWidth(100.0, 200.0);
    EXPECT_DOUBLE_EQ(context->lut2D.windowLevel, 700.0);
    // The voxel spacing reached the preferences.
    EXPECT_DOUBLE_EQ(CVisuPreferences::Instance().GetVoxelSpacing().x, 0.2);
}

// The counterpart of the preset case: both position entries are active, so the planes keep the
// saved positions and neither ResetManager call appears.
TEST_F(VisuManagerTest, ASavedContextRestoresItsWindowFilterAndPlanes) {
    Publish();
    CVisuManager::Create(*volume, window);
    ASSERT_TRUE(
        SetUpVolume("<VolumeContext version='2'><Lut2D active='1' windowlevel='500' windowwidth='1000'/>"
                    "<OrthoPositions active='1' x='1'/><OrientedPositions active='1'/>"
                    "<Filters><Filter name='FILTER_NONE' blend='0.4'/></Filters></VolumeContext>"));
    EXPECT_EQ(cutPlanes.calls,
              (std::vector<std::string>{"Initialise(0,3,0,3,0,3,side 17)", "OnContextVolume(current)"}));
    EXPECT_DOUBLE_EQ(window.GetLevel(), 500.0);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 1000.0);
    // Three reports are required but only the last two are compared. The saved window comes last
    // and with cause 1, so it is what remains, although the set-up also passes the preset 1000 /
    // 2000.
    ASSERT_EQ(notification.calls.size(), 3u);
    // The saved filter has a blend of 0.4 and no parameters, hence length 0, and its name is
    // reported as type 0.
    EXPECT_EQ(notification.calls[1], "OnMPRFilter(0.4,0,0)");
    const std::string relative = Number(window.GetRelativeLevel()) + "," + Number(window.GetRelativeWidth());
    EXPECT_EQ(notification.calls[2], "OnLut2D(0," + relative + ",500,1000,1,)");
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    EXPECT_EQ(preferences.GetCurrentFilterType(), 0);
    // The literal is a float on purpose: 0.4f and the double 0.4 are different numbers, and
    // EXPECT_EQ allows no tolerance.
    EXPECT_EQ(preferences.GetCurrentFilterBlend(), 0.4f);
    EXPECT_EQ(preferences.GetCurrentFilterParameters(), "");
    EXPECT_EQ(context->orthoPositions.x, 1);
}

TEST_F(VisuManagerTest, ALegacyContextGivesItsWindowAsRelativeValues) {
    Publish();
    CVisuManager::Create(*volume, window);
    // This document has no version and uses the attributes level and window in place of
    // windowlevel and windowwidth.
    ASSERT_TRUE(SetUpVolume("<VolumeContext><Lut2D active='1' level='0.5' window='0.25'/></VolumeContext>"));
    // The saved level 0.5 arrives as 0.55 while the width 0.25 arrives unchanged, so the level is
    // not simply copied.
    EXPECT_DOUBLE_EQ(window.GetRelativeLevel(), 0.55);
    EXPECT_DOUBLE_EQ(window.GetRelativeWidth(), 0.25);
    // Documents before oriented positions existed reset the oriented planes too.
    EXPECT_EQ(cutPlanes.calls.back(), "ResetManager(LYT_ORIENTED)");
    EXPECT_EQ(cutPlanes.calls[cutPlanes.calls.size() - 2], "ResetManager(LYT_3DACS)");
}

// Publish is left out and the manager's handler is called directly, so the test reaches its early
// exit without going through the volume's set-up.
TEST_F(VisuManagerTest, WithoutAnImportedVolumeTheSetUpDoesNothing) {
    CVisuManager::Create(*volume, window);
    CVisuManager::Instance()->OnVolumeSetUp(VolumeSetup::Rendering());
    EXPECT_TRUE(cutPlanes.calls.empty());
    EXPECT_TRUE(notification.calls.empty());
    // The context stays inactive too, so later window changes have not been tied to it.
    EXPECT_EQ(context->lut2D.active, 0);
}

// No manager is created here: the reset reaches the cut planes through the installed service
// alone.
TEST_F(VisuManagerTest, ResettingCutPlanesSparesReviewLayouts) {
    Visualization::ResetCutPlanes(LayoutType::LYT_REVIEW);
    Visualization::ResetCutPlanes(LayoutType::LYT_PANO);
    EXPECT_EQ(cutPlanes.calls, std::vector<std::string>{"ResetManager(LYT_PANO)"});
    // Once the installation is released the same call finds no cut planes and is silently dropped,
    // so the count stays at 1.
    cutPlanesInstallation.Release();
    Visualization::ResetCutPlanes(LayoutType::LYT_PANO);
    EXPECT_EQ(cutPlanes.calls.size(), 1u);
}

// Checks the colours in three states: no manager, side code 0 and side code 1. The first two must
// agree, and only the third exchanges colours.
TEST_F(VisuManagerTest, PipelineColoursFollowTheSideOfTheVolume) {
    const VisuPreferencesColor& colors = CVisuPreferences::Instance().GetColors();
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_PATH1),
              colors.GetColor(VisuPreferencesColor::Path1));
    CVisuManager::Create(*volume, window);
    EXPECT_EQ(volume->GetSideCode(), 0);
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_PATH1),
              colors.GetColor(VisuPreferencesColor::Path1));
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_SEG1),
              colors.GetColor(VisuPreferencesColor::Segment1));

    // Spacing 0.2 from x = -50 mm: the volume lies on the left (side code 1).
    VolumeSetup setup;
    setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.2;
    setup.origin[0] = -50.0;
    // The result is not checked; the side code asserted next is the precondition for the
    // expectations that follow.
    volume->Setup(setup);
    ASSERT_EQ(volume->GetSideCode(), 1);
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_PATH1),
              colors.GetColor(VisuPreferencesColor::Path2));
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_SEG1),
              colors.GetColor(VisuPreferencesColor::Segment2));
    // On this side PL_PATH1 takes the second path colour while PL_PATH_LEFT takes the first, so
    // the two are not interchangeable.
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_PATH_LEFT),
              colors.GetColor(VisuPreferencesColor::Path1));
    // The plane and panoramic colours keep their own entries even though the volume now lies on
    // the left.
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_O1),
              colors.GetColor(VisuPreferencesColor::PlaneX));
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_O3),
              colors.GetColor(VisuPreferencesColor::PlaneZ));
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_PANO),
              colors.GetColor(VisuPreferencesColor::Panoramic));
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_3D), Color(1, 1, 1));
    // A pipeline type without an entry of its own falls back to the default colour.
    EXPECT_EQ(Visualization::GetPipelineColor(PipelineType::PL_STACK), Visualization::GetDefaultColor());
}

} // namespace
