/*
 * Drives the VisuContext facade over fake views, object sets and cut planes, and checks layouts
 * kept by key, loading of graphic objects, the state passed between context and views, and how
 * failures are told. The first call to Instance builds the facade together with the manager and
 * the current context volume, so tests that touch those call it first. These objects, the
 * preferences and the layout images are shared by the whole process, so they are put back after
 * each test. A failure shows in the answer, in GetLastError and in the log.
 */
#include "LayoutTestSupport.h"

#include "ContextTestSupport.h"
#include "RecordingLogger.h"
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using ContextTestSupport::Attribute;
using ContextTestSupport::Count;
using P = PipelineType;

const std::string Segment = Description("LYT_SEGMENT", {{{"PL_SEG1"}}, {{"PL_3D1"}}});

// The facade with fake views and object sets, destroyed after each test.
class VisuContextTest : public ::testing::Test {
protected:
    // Set before a test first calls Instance, so the facade is built with charging off; the
    // destructor restores this global setting.
    VisuContextTest() { Visualization::SetVolumeChargingOff(true); }
    ~VisuContextTest() override {
        // The facade goes first, while the fake views' factory, the object sets and the window
        // handler, all members of this fixture, are still alive.
        VisuContext::DestroyInstance();
        // Loading graphic objects stores its voxel spacing in the preferences, which would
        // otherwise carry over into the next test.
        CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
        LayoutImagesSource::Instance().SetImages({});
        Visualization::SetVolumeChargingOff(false);
    }

    // Also builds the facade when the test has not done so yet. The layout keeps to the fixture's
    // handler, so windows come from the fake window system.
    bool Create(VisuLayoutKey key, const std::string& description,
                const VisuLayoutOptions& options = VisuLayoutOptions()) {
        return VisuContext::Instance().CreateLayout(key, &handler, description, "", options);
    }

    // The facade makes the volume's set first and the review's second, so they are the last two
    // made. It must exist before either accessor is called.
    FakeGraphicObjectSet& VolumeObjects() { return *sets.made.at(sets.made.size() - 2); }
    FakeGraphicObjectSet& ReviewObjects() { return *sets.made.back(); }

    // Declared before handler, which is initialised from it.
    QueuedWindowSystem windows;
    FakeViewFactory factory;
    FakeObjectSets sets;
    TestRecorders::RecordingNotification notes;
    TestWindows handler{windows, 800, 600};
};

TEST_F(VisuContextTest, SecondLayoutUnderAKeyIsRefusedAndTheFirstStays) {
    ASSERT_TRUE(Create(7, FourViews()));
    VisuLayout* first = VisuContext::Instance().GetLayout(7);
    ASSERT_NE(first, nullptr);
    // Counted before the refused call, so a view built and then thrown away would show as well.
    const std::size_t views = factory.views2D.size();
    EXPECT_FALSE(Create(7, Description("LYT_PANORAMIC", {{{"PL_PANO"}}})));
    EXPECT_EQ(VisuContext::Instance().GetLayout(7), first);
    EXPECT_EQ(first->GetLayoutType(), LayoutType::LYT_3DACS);
    EXPECT_EQ(factory.views2D.size(), views) << "nothing was built for the refused layout";
}

TEST_F(VisuContextTest, LayoutThatCannotBeBuiltLeavesItsKeyFree) {
    // The same key is tried three times. If a failed attempt left anything registered, the last
    // Create would be refused as a second layout under the key.
    EXPECT_FALSE(Create(9, Description("LYT_NONE", {{{"PL_X"}}})));
    EXPECT_EQ(VisuContext::Instance().GetLayout(9), nullptr);
    EXPECT_FALSE(Create(9, Description("LYT_3DACS_1", {{{"PL_X"}}})));
    EXPECT_TRUE(Create(9, FourViews()));
    EXPECT_NE(VisuContext::Instance().GetLayout(9), nullptr);
}

// A notifier that refuses the 3D position report, which the wiring of a layout's 3D view makes.
class RefusingNotification : public CVisuInterfaceNotification {
public:
    void OnPosition3D(int, int, const std::string&) override { throw std::runtime_error("position refused"); }
};

TEST_F(VisuContextTest, ALayoutFailingOnceRegisteredLeavesItsKeyFreeAndTellsWhy) {
    RecordingLogger logger;
    {
        RefusingNotification refusing;
        // The token takes the refusing notifier out again at the end of this block, so the retry
        // below runs with the former one. Being declared after the notifier, it is destroyed
        // before it.
        const Orvane::ServiceToken installed = Visualization::CoreServices::Notification().Install(&refusing);
        EXPECT_FALSE(Create(4, FourViews()));
    }
    EXPECT_EQ(VisuContext::Instance().GetLayout(4), nullptr);
    // The last error joins operation and exception text with a colon, while the log entry checked
    // next joins them with a bar.
    EXPECT_EQ(VisuContext::Instance().GetLastError(), "VisuContext::CreateLayout: position refused");
    EXPECT_TRUE(logger.Contains("VisuContext::CreateLayout|position refused"))
        << testing::PrintToString(logger.Entries());
    EXPECT_TRUE(Create(4, FourViews())) << "the key is free for a retry";
    EXPECT_NE(VisuContext::Instance().GetLayout(4), nullptr);
}

TEST_F(VisuContextTest, KeysDifferingAboveThirtyTwoBitsNameDifferentLayouts) {
    // Both keys have 0x10 as their lower 32 bits. A key cut to 32 bits would make the second
    // Create a duplicate and would let the lookup of plain 0x10 find a layout.
    const VisuLayoutKey low = 0x100000010LL;
    const VisuLayoutKey high = 0x200000010LL;
    ASSERT_TRUE(Create(low, FourViews()));
    ASSERT_TRUE(Create(high, Segment));
    EXPECT_EQ(VisuContext::Instance().GetLayout(low)->GetLayoutType(), LayoutType::LYT_3DACS);
    EXPECT_EQ(VisuContext::Instance().GetLayout(high)->GetLayoutType(), LayoutType::LYT_SEGMENT);
    EXPECT_EQ(VisuContext::Instance().GetLayout(0x10), nullptr);
}

TEST_F(VisuContextTest, DestroyingTwiceIsHarmlessAndTheNextFacadeStartsAfresh) {
    ASSERT_TRUE(Create(1, FourViews()));
    EXPECT_TRUE(CVisuManager::Exists());
    EXPECT_TRUE(HasCurrentContextVolume());
    VisuContext::DestroyInstance();
    EXPECT_FALSE(CVisuManager::Exists());
    EXPECT_FALSE(HasCurrentContextVolume());
    try {
        // Must throw once the facade is gone. The line after it is reached only if a pointer to
        // the destroyed context was kept.
        GetCurrentContextVolume();
        ADD_FAILURE() << "a destroyed context is still reachable";
    } catch (const Visualization::CustomException& failure) {
        EXPECT_STREQ(failure.what(), "invalid ContextVolume pointer");
    }
    VisuContext::DestroyInstance();

    VisuContext& fresh = VisuContext::Instance();
    EXPECT_TRUE(CVisuManager::Exists());
    EXPECT_EQ(fresh.GetLayout(1), nullptr);
    // The current context has to belong to the new facade's volume, not to the one destroyed
    // above.
    EXPECT_EQ(&GetCurrentContextVolume().GetOwner(), &fresh.GetVolume());
    EXPECT_TRUE(Create(1, FourViews()));
}

TEST_F(VisuContextTest, LayoutsStillRegisteredGoWithTheFacade) {
    std::vector<int> destroyed;
    // The callback is static and captures a local by reference, so it is cleared again before the
    // test ends.
    FakeView2D::SetDestroyedCallback([&destroyed](int type) { destroyed.push_back(type); });
    ASSERT_TRUE(Create(1, Description("LYT_3DACS", {{{"PL_Z"}}})));
    VisuContext::DestroyInstance();
    FakeView2D::SetDestroyedCallback(nullptr);
    EXPECT_EQ(destroyed, std::vector<int>{P::PL_Z});
}

TEST_F(VisuContextTest, ObjectColourIsLimitedToOneAndFoundInEitherSet) {
    VisuContext& facade = VisuContext::Instance();
    // Objects are put straight into the fakes, under different ids, so the facade has to search
    // both sets to find them.
    VolumeObjects().objects.push_back({4, ObjectType::e_Implant});
    ReviewObjects().objects.push_back({11, ObjectType::e_Note});
    EXPECT_EQ(VolumeObjects().ownerKey, 0);
    EXPECT_EQ(ReviewObjects().ownerKey, 1);

    // Channels are limited to 0 to 1: 2.0 becomes 1.0, -1.0 becomes 0.0 and 0.5 stays.
    EXPECT_TRUE(facade.SetGraphicObjectColor(4, 2.0, -1.0, 0.5));
    const Visualization::Entities::Color& colour = VolumeObjects().objects[0].color;
    EXPECT_DOUBLE_EQ(colour.GetRed(), 1.0);
    EXPECT_DOUBLE_EQ(colour.GetGreen(), 0.0);
    EXPECT_DOUBLE_EQ(colour.GetBlue(), 0.5);
    EXPECT_TRUE(facade.SetGraphicObjectColor(11, 0.0, 0.0, 1.0));
    EXPECT_DOUBLE_EQ(ReviewObjects().objects[0].color.GetBlue(), 1.0);
    // Id 5 is in neither set.
    EXPECT_FALSE(facade.SetGraphicObjectColor(5, 0.0, 0.0, 0.0));
}

TEST_F(VisuContextTest, ScalarRangeBeforeAnyVolume) {
    // Starting values outside the expected answer show that both outputs are really written; 4095
    // is the largest 12-bit value.
    double minimum = -1.0;
    double maximum = -1.0;
    VisuContext::Instance().GetScalarRange(minimum, maximum);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 4095.0);
}

TEST_F(VisuContextTest, VolumeContextCarriesTheGraphicObjectsDocument) {
    VisuContext& facade = VisuContext::Instance();
    VolumeObjects().objects = {{1, ObjectType::e_Implant}, {2, ObjectType::e_Note}};
    std::string text;
    ASSERT_TRUE(facade.GetVolumeContext(text));
    EXPECT_EQ(Count(text, "/VolumeContext/GraphicObjects/Object"), 2u);
    EXPECT_EQ(Attribute(text, "/VolumeContext", "version"), "2");
    // The string must end with the document and hold no terminating zero among its characters.
    EXPECT_EQ(text.find('\0'), std::string::npos);

    // The text still holds the document from the call above, so this shows that a failure empties
    // it.
    VolumeObjects().failSerialize = true;
    EXPECT_FALSE(facade.GetVolumeContext(text));
    EXPECT_TRUE(text.empty());
}

// A plain test without the fixture, so no fake object sets are installed. It therefore has to do
// the fixture's set-up and clean-up itself.
TEST(VisuContextWithoutObjects, VolumeContextIsWrittenAlone) {
    Visualization::SetVolumeChargingOff(true);
    std::string text;
    EXPECT_TRUE(VisuContext::Instance().GetVolumeContext(text));
    EXPECT_EQ(Count(text, "/VolumeContext"), 1u);
    double spacing[3] = {0.2, 0.2, 0.2};
    EXPECT_FALSE(VisuContext::Instance().LoadGraphicObjects(spacing, "<GraphicObjects/>", nullptr))
        << "no object set to read into";
    VisuContext::DestroyInstance();
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
    Visualization::SetVolumeChargingOff(false);
}

// Operations of each kind of answer, on a facade without object sets, where their work throws: each
// answers its failure, and the last error and the log name the operation with the exception's text.
TEST(VisuContextFailures, AnOperationWhoseWorkThrowsAnswersItsFailureAndTellsWhy) {
    Visualization::SetVolumeChargingOff(true);
    RecordingLogger logger;
    VisuContext& facade = VisuContext::Instance();
    EXPECT_EQ(facade.GetLastError(), "");
    // The operations answer failure in different ways, as false, as zero or as an empty string;
    // each function turns that into true when the failure was answered.
    const struct {
        const char* operation;
        std::function<bool(VisuContext&)> answeredFailure;
    } cases[] = {
        {"SetMode", [](VisuContext& f) { return !f.SetMode(ObjectType::e_Note); }},
        {"CountGraphicObjects", [](VisuContext& f) { return f.CountGraphicObjects(0, ObjectType::e_Note) == 0; }},
        {"GetClipSurfaceName", [](VisuContext& f) { return f.GetClipSurfaceName(3).empty(); }},
        {"SetAction", [](VisuContext& f) { return !f.SetAction(1); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.answeredFailure(facade)) << c.operation;
        const std::string where = std::string("VisuContext::") + c.operation;
        // Checked inside the loop, so each failure must replace the last error of the one before.
        EXPECT_EQ(facade.GetLastError(), where + ": Visualization null pointer exception");
        EXPECT_TRUE(logger.Contains(where + "|Visualization null pointer exception")) << c.operation;
    }
    // An operation that fails without an exception leaves the last error as it was.
    EXPECT_FALSE(facade.SetGraphicObjectColor(12, 0.5, 0.5, 0.5));
    // SetAction is the last entry of the table, so its error is the one that must still stand.
    EXPECT_EQ(facade.GetLastError(), "VisuContext::SetAction: Visualization null pointer exception");
    VisuContext::DestroyInstance();
    Visualization::SetVolumeChargingOff(false);
}

// A notifier that refuses the reports of the views' crop tool and of the synchronisation mode.
class RefusingViewsNotification : public CVisuInterfaceNotification {
public:
    void OnCropToolVisibility(bool) override { throw std::runtime_error("crop tool refused"); }
    void OnSynchronizationMode(int) override { throw std::runtime_error("mode refused"); }
};

TEST_F(VisuContextTest, AReportTheApplicationRefusesFailsTheOperationWithItsText) {
    RecordingLogger logger;
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, Segment));
    RefusingViewsNotification refusing;
    // Installed after both layouts are built, so the refusals meet the operations below and not
    // the creation.
    const Orvane::ServiceToken installed = Visualization::CoreServices::Notification().Install(&refusing);
    VisuContext& facade = VisuContext::Instance();
    EXPECT_FALSE(facade.SetCropToolVisibility(true));
    EXPECT_EQ(facade.GetLastError(), "VisuContext::SetCropToolVisibility: crop tool refused");
    EXPECT_TRUE(logger.Contains("VisuContext::SetCropToolVisibility|crop tool refused"));
    // An operation that answers nothing.
    facade.SetSynchronizationMode(2, SynchronizationMode::SM_ALL);
    // The call returns nothing, so the last error is where its failure can be seen.
    EXPECT_EQ(facade.GetLastError(), "VisuContext::SetSynchronizationMode: mode refused");
}

TEST_F(VisuContextTest, EmptyObjectDocumentReportsOnlyTheNineKindVisibilities) {
    VisuContext& facade = VisuContext::Instance();
    // One hidden kind among visible ones shows that the flags are read from the set and are not
    // fixed.
    VolumeObjects().hiddenKinds = {ObjectType::e_Grid};
    // The z spacing differs from the other two, so the check at the end would notice mixed-up
    // axes.
    const double spacing[3] = {0.25, 0.25, 0.5};
    ASSERT_TRUE(facade.LoadGraphicObjects(spacing, "<GraphicObjects/>", nullptr));
    EXPECT_TRUE(notes.CallsOf("OnObjectLoaded").empty());
    const auto visibility = [](int kind, bool visible) {
        return "OnGraphicObjectsVisibility(0," + std::to_string(kind) + "," + (visible ? "1" : "0") + ")";
    };
    using O = ObjectType;
    // The whole list is compared, so the order of the reports counts as well as their number.
    EXPECT_EQ(notes.CallsOf("OnGraphicObjectsVisibility"),
              (std::vector<std::string>{visibility(O::e_Measure2D, true), visibility(O::e_Overlay, true),
                                        visibility(O::e_Grid, false), visibility(O::e_RootCanal, true),
                                        visibility(O::e_Implant, true), visibility(O::e_Guide, true),
                                        visibility(O::e_Mesh, true), visibility(O::e_Note, true),
                                        visibility(O::e_ClipSurface, true)}));
    EXPECT_EQ(CVisuPreferences::Instance().GetVoxelSpacing().z, 0.5);
}

TEST_F(VisuContextTest, LoadedObjectsAreReportedWithTheirMeasureValues) {
    VisuContext& facade = VisuContext::Instance();
    FakeGraphicObjectSet& objects = VolumeObjects();
    // Values set beforehand, to check at the end that loading leaves the set's mode and mask as
    // they were.
    objects.mode = 1;
    objects.mask = 8190;
    const double spacing[3] = {0.2, 0.2, 0.2};
    ASSERT_TRUE(facade.LoadGraphicObjects(spacing,
                                          "<GraphicObjects><Object id=\"3\" type=\"e_Implant\"/>"
                                          "<Object id=\"5\" type=\"e_Measure2D_Segment\" value=\"12.5\"/>"
                                          "</GraphicObjects>",
                                          nullptr));
    const std::string segment = std::to_string(ObjectType::e_Measure2D_Segment);
    EXPECT_EQ(notes.CallsOf("OnObjectLoaded"),
              (std::vector<std::string>{"OnObjectLoaded(0," + std::to_string(ObjectType::e_Implant) + ")",
                                        "OnObjectLoaded(0," + segment + ")"}));
    // Only the segment has a value, so there is one report: its kind, its id 5, the number 12.5
    // and the same number as text with six decimals.
    EXPECT_EQ(notes.CallsOf("OnMeasureValue"),
              std::vector<std::string>{"OnMeasureValue(0," + segment + ",5,12.5,12.500000)"});
    EXPECT_EQ(objects.mode, 1);
    EXPECT_EQ(objects.mask, 8190);
}

TEST_F(VisuContextTest, AFailedLoadKeepsTheObjectsAndToolsItFoundAndTellsWhy) {
    RecordingLogger logger;
    VisuContext& facade = VisuContext::Instance();
    const double spacing[3] = {0.2, 0.2, 0.2};
    ASSERT_TRUE(facade.LoadGraphicObjects(
        spacing, "<GraphicObjects><Object id=\"3\" type=\"e_Note\"/></GraphicObjects>", nullptr));
    // The reference is used after further loads, so loading must change the contents of this list
    // and not swap it for another.
    CutPlaneToolList& tools = GetCurrentContextVolume().GetToolList();
    tools.Append(std::make_shared<CCutPlaneResamplesTool>());
    EXPECT_EQ(facade.GetLastError(), "");

    // Object 4 is read before the broken element is met, so the load has to undo work already done
    // and not merely stop.
    EXPECT_FALSE(facade.LoadGraphicObjects(
        spacing, "<GraphicObjects><Object id=\"4\" type=\"e_Note\"/><Broken/></GraphicObjects>", nullptr));
    EXPECT_TRUE(facade.SetGraphicObjectColor(3, 1.0, 1.0, 1.0)) << "the object loaded before is kept";
    EXPECT_FALSE(facade.SetGraphicObjectColor(4, 1.0, 1.0, 1.0)) << "nothing of the failed document stays";
    EXPECT_EQ(tools.GetRecords().size(), 1u) << "the reslice tools are kept";
    EXPECT_EQ(facade.GetLastError(), "VisuContext::LoadGraphicObjects: Visualization exception");
    EXPECT_TRUE(logger.Contains("VisuContext::LoadGraphicObjects|Visualization exception"))
        << testing::PrintToString(logger.Entries());

    // A document read whole replaces both.
    ASSERT_TRUE(facade.LoadGraphicObjects(
        spacing, "<GraphicObjects><Object id=\"5\" type=\"e_Note\"/></GraphicObjects>", nullptr));
    EXPECT_FALSE(facade.SetGraphicObjectColor(3, 1.0, 1.0, 1.0));
    EXPECT_TRUE(facade.SetGraphicObjectColor(5, 1.0, 1.0, 1.0));
    EXPECT_TRUE(tools.GetRecords().empty());

    // Takes away the manager but leaves the facade, so the next load fails on the missing manager
    // even with a valid document.
    CVisuManager::Release();
    EXPECT_FALSE(facade.LoadGraphicObjects(spacing, "<GraphicObjects/>", nullptr)) << "no manager";
    EXPECT_EQ(facade.GetLastError(), "VisuContext::LoadGraphicObjects: Visualization null pointer exception");
}

TEST_F(VisuContextTest, ImplantsAreRefreshedWithTheGivenFlags) {
    // The two flags differ, so swapping them on the way to the set would be noticed.
    EXPECT_TRUE(VisuContext::Instance().RefreshImplants(true, false, nullptr));
    EXPECT_EQ(VolumeObjects().refreshes, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(VisuContextTest, ViewsFollowTheFacadesRelays) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, Description("LYT_3DACS", {{{"PL_Z"}}})));
    EXPECT_TRUE(VisuContext::Instance().ResetScoutTool(LayoutType::LYT_PANORAMIC));
    // Four views by now, three from the first layout and one from the second; the relay reaches
    // each whatever type its layout has.
    for (const FakeView2D* view : factory.views2D)
        EXPECT_EQ(view->relays, "s");
    VisuContext::Instance().DestroyLayout(2);
    EXPECT_EQ(VisuContext::Instance().GetLayout(2), nullptr);
    // Stops at three because the fourth view went with layout 2 and its pointer must not be used
    // any more.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(factory.views2D[i]->relays, "sl") << "the layouts left hear of the change";
    // Destroying a key that is no longer there must do nothing.
    VisuContext::Instance().DestroyLayout(2);
}

TEST_F(VisuContextTest, ThreeDViewsTakeThePlanesAndProjectionOfTheContext) {
    // Called for its effect: without a facade there is no current context and the next line would
    // throw.
    VisuContext::Instance();
    ContextVolume& context = GetCurrentContextVolume();
    // The context is filled in before the layouts exist, because new views take their planes, crop
    // box and clip surface state from it.
    context.planes.planes3DMode = 3;
    context.planes.planes3D = false;
    context.cropBox.enabled = true;
    VolumeObjects().shownClipSurface = true;
    ASSERT_TRUE(Create(1, FourViews()));
    VisuLayoutOptions clipping;
    // An option value of 0 makes the second layout a clipping one, which gets a parallel camera
    // that rotates about the centre and does not show the clip surface cut.
    clipping.optionValue = 0;
    ASSERT_TRUE(Create(2, Description("LYT_3DACS", {{{"PL_3D"}}}), clipping));
    ASSERT_EQ(factory.views3D.size(), 2u);
    FakeView3D& plain = *factory.views3D[0];
    FakeView3D& clipped = *factory.views3D[1];
    EXPECT_EQ(plain.planesMode, 3u);
    EXPECT_EQ(plain.planesVisibility, 0);
    EXPECT_TRUE(plain.cropToolVisible);
    EXPECT_TRUE(factory.views2D[0]->cropToolVisible);
    EXPECT_TRUE(plain.clipSurfaceCutShown);
    EXPECT_FALSE(plain.GetCamera().parallelProjection);
    EXPECT_FALSE(plain.rotationAtCenter);
    EXPECT_FALSE(clipped.clipSurfaceCutShown) << "not in the clipping modes";
    EXPECT_TRUE(clipped.GetCamera().parallelProjection);
    EXPECT_TRUE(clipped.rotationAtCenter);
    EXPECT_EQ(notes.CallsOf("On3DPlanesMode").front(), "On3DPlanesMode(3)");

    // Now the other way round: what changes in a view is written back to the context and reported,
    // and switching the crop tool off in one 2D view disables the shared crop box.
    plain.SetPlanesVisibility(1);
    plain.SetPlanesMode(2);
    factory.views2D[1]->SetCropToolVisible(false);
    EXPECT_TRUE(context.planes.planes3D);
    EXPECT_EQ(context.planes.active, 1);
    EXPECT_EQ(context.planes.planes3DMode, 2);
    EXPECT_FALSE(context.cropBox.enabled);
    EXPECT_EQ(notes.CallsOf("On3DPlanesVisibility").back(), "On3DPlanesVisibility(1)");
    EXPECT_EQ(notes.CallsOf("OnCropToolVisibility").back(), "OnCropToolVisibility(0)");
}

TEST_F(VisuContextTest, ClippingLayoutGivesTheObliquePlanesBackWhenItGoes) {
    FakeCutPlanes cutPlanes;
    // Present when the clipping layout is created, so this is the state it must restore when it is
    // destroyed; the 9.0 values set meanwhile are dropped.
    cutPlanes.orientedState.cropCentre = {1.0, 2.0, 3.0};
    VisuLayoutOptions clipping;
    clipping.optionValue = 0;
    ASSERT_TRUE(Create(1, Description("LYT_ORIENTED", {{{"PL_O1"}}}), clipping));
    cutPlanes.orientedState.cropCentre = {9.0, 9.0, 9.0};
    VisuContext::Instance().DestroyLayout(1);
    EXPECT_EQ(cutPlanes.orientedState.cropCentre, (std::array<double, 3>{1.0, 2.0, 3.0}));

    // A layout without the clipping option restores nothing, so the 5.0 values remain.
    ASSERT_TRUE(Create(2, Description("LYT_ORIENTED", {{{"PL_O1"}}})));
    cutPlanes.orientedState.cropCentre = {5.0, 5.0, 5.0};
    VisuContext::Instance().DestroyLayout(2);
    EXPECT_EQ(cutPlanes.orientedState.cropCentre, (std::array<double, 3>{5.0, 5.0, 5.0}));
}

TEST_F(VisuContextTest, LayoutMadeFromAnotherCarriesItsScoutOver) {
    FakeCutPlanes cutPlanes;
    cutPlanes.pano.scout = 42.0;
    cutPlanes.pano.lower = 10.0;
    cutPlanes.pano.upper = 90.0;
    VisuLayoutOptions fromPano;
    fromPano.layoutFlag = true;
    fromPano.relatedLayoutType = LayoutType::LYT_PANORAMIC;
    ASSERT_TRUE(Create(1, FourViews(), fromPano));
    EXPECT_EQ(cutPlanes.scoutValue, 42.0);
    EXPECT_EQ(cutPlanes.scoutLower, -2.0) << "the manager had a scout range to take";

    // The scout position is carried over either way. The panoramic bounds 10 and 90 are handed on
    // just when the manager does not take a scout range itself.
    cutPlanes.takesScoutRange = false;
    ASSERT_TRUE(Create(2, FourViews(), fromPano));
    EXPECT_EQ(cutPlanes.scoutLower, 10.0) << "without one the scout tool is reset";
    EXPECT_EQ(cutPlanes.scoutUpper, 90.0);

    fromPano.relatedLayoutType = LayoutType::LYT_3DACS;
    ASSERT_TRUE(Create(3, FourViews(), fromPano));
    EXPECT_EQ(cutPlanes.scoutValue, -1.0) << "a type without a scout tool";
}

TEST_F(VisuContextTest, ScoutToolAppliesItsRangeOnlyToTypesThatHaveOne) {
    FakeCutPlanes cutPlanes;
    cutPlanes.SetScoutRange(20.0, 60.0, 30.0);
    ASSERT_TRUE(Create(1, FourViews()));
    FakeView2D& x = *factory.views2D[0];
    // Zoomed to twice the reference scale, so that a reset is visible. A refused call must leave
    // this zoom alone.
    x.SetScale(x.GetDisplayScale() * 2.0);
    EXPECT_FALSE(VisuContext::Instance().ApplyScoutTool(LayoutType::LYT_3DACS));
    EXPECT_TRUE(cutPlanes.ortho.rangesGiven.empty());
    EXPECT_NE(x.GetScale(), x.GetDisplayScale());

    EXPECT_TRUE(VisuContext::Instance().ApplyScoutTool(LayoutType::LYT_PANORAMIC));
    // The tool is given the bounds 20 and 60 of the current scout range, not its position 30.
    EXPECT_EQ(cutPlanes.pano.rangesGiven, (std::vector<std::pair<double, double>>{{20.0, 60.0}}));
    EXPECT_DOUBLE_EQ(x.GetScale(), x.GetDisplayScale()) << "the 2D zoom is reset";

    CVisuManager::Release();
    EXPECT_FALSE(VisuContext::Instance().ApplyScoutTool(LayoutType::LYT_SEGMENT));
    EXPECT_TRUE(cutPlanes.segment.rangesGiven.empty());
}

TEST_F(VisuContextTest, PanoramicAndSegmentPositionsAreReportedRelativeToTheirRange) {
    FakeCutPlanes cutPlanes;
    cutPlanes.pano.lower = 10.0;
    cutPlanes.pano.upper = 110.0;
    // The facade must exist before the signals are emitted, since building it connects the reports
    // to the cut planes made above.
    VisuContext::Instance();
    // Position 35 in the range 10 to 110 is (35 - 10) / 100 = 0.25.
    cutPlanes.pano.positionChanged.Emit(&cutPlanes.pano, 35);
    EXPECT_EQ(notes.CallsOf("OnPlanePosition"), std::vector<std::string>{"OnPlanePosition(7,0.25)"});
    cutPlanes.segment.positionChanged.Emit(&cutPlanes.segment, 35);
    EXPECT_EQ(notes.CallsOf("OnPlanePosition").size(), 1u) << "the segment manager has no range";
}

TEST_F(VisuContextTest, ReviewLayoutUsesTheReviewWindowAndTheFirstImagesOne) {
    VisuImageCollection images(2);
    images[0].SetWindow(300.0, 40.0);
    images[0].SetViewType(P::PL_STACK);
    // The images are in place before the review layout is created, as it takes its window from the
    // first of them.
    LayoutImagesSource::Instance().SetImages(images);
    ASSERT_TRUE(Create(1, Description("LYT_REVIEW", {{{"PL_STACK"}}})));
    const auto manager = CVisuManager::Instance();
    EXPECT_EQ(manager->GetCurrentLevelWidth().GetOwnerId(), 1);

    // Drops the reports made while the layout was created, so that exactly one is expected from
    // the change below.
    notes.calls.clear();
    manager->GetCurrentLevelWidth().SetLevelWidth(100.0, 200.0);
    EXPECT_EQ(notes.CallsOf("OnLut2D").size(), 1u);
    EXPECT_NE(notes.CallsOf("OnLut2D").front().find(",2,)"), std::string::npos) << "cause 2";
    // The second image was given no window of its own, so a match means the change was passed on
    // to it.
    EXPECT_EQ(LayoutImagesSource::Instance().GetImages()[1].GetWindowLevel(),
              manager->GetCurrentLevelWidth().GetLevel())
        << "the review window goes to every layout image";

    // A layout that is not a review switches the manager back to the window with owner id 0.
    ASSERT_TRUE(Create(2, FourViews()));
    EXPECT_EQ(manager->GetCurrentLevelWidth().GetOwnerId(), 0);
}

TEST_F(VisuContextTest, ManagerZoomResetReturnsEveryTwoDViewToItsReferenceZoom) {
    ASSERT_TRUE(Create(1, FourViews()));
    FakeView2D& x = *factory.views2D[0];
    // Both zoom and pan are moved away from their reference, because the reset has to undo both.
    x.SetScale(x.GetDisplayScale() * 3.0);
    x.SetPan(0.2, 0.1);
    EXPECT_TRUE(Visualization::ResetZoom2D());
    EXPECT_DOUBLE_EQ(x.GetScale(), x.GetDisplayScale());
    EXPECT_DOUBLE_EQ(x.GetPanX(), 0.0);
}

TEST_F(VisuContextTest, NewVolumeMakesANewManager) {
    VisuContext& facade = VisuContext::Instance();
    // A weak pointer, so the test does not keep the old manager alive; it expires only when no
    // other owner is left either.
    const std::weak_ptr<CVisuManager> before = CVisuManager::Instance();
    facade.GetVolume().GetEvent().EmitChanging();
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(CVisuManager::Exists());
    EXPECT_EQ(&CVisuManager::Instance()->GetVolume(), &facade.GetVolume());
}

} // namespace
