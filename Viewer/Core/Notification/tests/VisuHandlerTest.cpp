// The visualization notification handler: the library's reports become requests from the right source
// slot or view window, with their log lines, boxes and creation status through the application
// manager, in the order the program relies on.
#include "NotificationTestSupport.h"

#include "ConfigTestSupport.h"
#include "Core/Application/AppManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Notification/IViewHandlerRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamZoom.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <string>
#include <vector>

using namespace NotificationTest;

namespace {

// Reactions into the shared event list.
class EventHandler : public RecordingHandler {
public:
    // The action writes the handler's name and the request's id, such as "primary:51", into the
    // list that the recording manager also uses. Log lines, boxes and requests can therefore be
    // compared in one sequence. It captures this, so the handler has to stay where it was built.
    EventHandler(const std::string& who, Events& events) : RecordingHandler(who, m_Log), m_Who(who), m_Events(events) {
        action = [this](int id) { m_Events.push_back(m_Who + ":" + std::to_string(id)); };
    }
    // This handler's own record, kept beside the shared list because it also holds the own flag of
    // each request.
    HeardLog m_Log;

private:
    std::string m_Who;
    Events& m_Events;
};

// Answers the same window whatever view is asked for. Null, the initial value, means that the view
// has no window.
class ViewWindows : public IViewHandlerRegistry {
public:
    VeloNotificationHandlerDefault* FindViewHandler(const VisuViewInfo&) override { return window; }
    VeloNotificationHandlerDefault* window = nullptr;
};

// Two tabs on two volumes, one for each source slot, each with a handler.
class VisuHandler : public VeloTest::FreshStores {
protected:
    // The volumes are registered under the names the tabs then use, and the tabs have their
    // volumes before they become sources. The true slot is the primary one, index 0 in the
    // reports, and the false slot the secondary one, index 1.
    void SetUp() override {
        FreshStores::SetUp();
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
        registry.Add(wxS("primary"));
        registry.Add(wxS("secondary"));
        primaryTab.SetMedicalObject(VeloParamMedicalObject(wxS("primary")), true);
        secondaryTab.SetMedicalObject(VeloParamMedicalObject(wxS("secondary")), true);
        primary.AttachTo(&primaryTab);
        secondary.AttachTo(&secondaryTab);
        VeloVisuNotificationHandler::GetInstance().AttachSource(true, &primaryTab);
        VeloVisuNotificationHandler::GetInstance().AttachSource(false, &secondaryTab);
        // The token is kept in a member so that the registration lasts for the whole test and can
        // be ended in TearDown.
        viewsToken = VeloCore::Services::ViewHandlers().Install(&views);
        // Whatever the attachments above caused is dropped, so the tests can compare the complete
        // list.
        events.clear();
    }
    void TearDown() override {
        // The view registry is withdrawn first, while views and the handler that asks it still
        // exist. The singletons follow, before the fixture's own members are destroyed.
        viewsToken.Release();
        VeloVisuNotificationHandler::DestroyInstance();
        VeloCore::AppManager::DeleteInstance();
        FreshStores::TearDown();
    }

    // Fetched anew for each call, since some tests destroy the instance and a kept reference would
    // dangle.
    VeloVisuNotificationHandler& Handler() { return VeloVisuNotificationHandler::GetInstance(); }

    // Stands before the manager and the handlers because they refer to it while they are built and
    // must be gone before it is.
    Events events;
    RecordingManager manager{events};
    FakeMedicalObjects registry;
    VeloGraphicalObject primaryTab, secondaryTab;
    EventHandler primary{"primary", events}, secondary{"secondary", events};
    ViewWindows views;
    Orvane::ServiceToken viewsToken;
};

// The index picks the source slot that the report belongs to: 0 reaches the primary tab and 1 the
// secondary.
CGraphicObjectContainer Measure(int sourceIndex) {
    CGraphicObjectContainer measure;
    measure.objectSet = sourceIndex;
    measure.objectType = ObjectType::e_Measure2D_Segment;
    measure.id = 7;
    return measure;
}

} // namespace

TEST_F(VisuHandler, AZoomIsRequestedOnceFromTheSecondarySlotAndLogged) {
    // Both slots are attached, yet one request is expected. A zoom sent through each slot would
    // add a "primary:73" to the list.
    Handler().OnZoom(PipelineType::PL_Z, 1.5);
    EXPECT_EQ(events, (Events{"log3:VeloVisuNotificationHandler::OnZoom : Axial 1.5", "secondary:73"}));
    // Must hold before the first entry is read below.
    ASSERT_EQ(secondary.m_Log.size(), 1u);
    EXPECT_FALSE(secondary.m_Log[0].own) << "only the slot's private copy is the requester's own";
}

TEST_F(VisuHandler, ASplitIsRequestedByTheViewsWindowWithItsRowsAndColumns) {
    // The window hangs on the primary tab too, so a request it makes reaches that tab's handlers,
    // itself included. This is why "primary:21" and "window:21" both appear.
    EventHandler window("window", events);
    window.AttachTo(&primaryTab);
    views.window = &window;
    // Keeps the last split it was sent and writes nothing to the shared list, so it leaves the
    // expected events unchanged.
    struct Split : VeloNotificationHandlerDefault {
        void OnViewSplit(const VeloParamViewSplit* split, bool) override { heard = *split; }
        VeloParamViewSplit heard;
    } splitListener;
    splitListener.AttachTo(&primaryTab);

    // The argument 2 comes out as 1 row by 3 columns: the column count is one more than the number
    // reported.
    Handler().OnSplitView(VisuViewInfo(PipelineType::PL_Z, 0, false, 0, 0, 1, 1), 2);
    EXPECT_EQ(events, (Events{"log3:VeloVisuNotificationHandler::OnSplitView : Axial 1 x 3", "primary:21",
                              "window:21"}));
    // A split leaves the pipeline step at -1, the mark for a value that this request does not
    // carry.
    EXPECT_EQ((std::vector<int>{splitListener.heard.m_Rows, splitListener.heard.m_Columns,
                                splitListener.heard.m_PipelineStep}),
              (std::vector<int>{1, 3, -1}));

    // The step travels in the same kind of request as the split, with the roles turned round: rows
    // and columns are -1 and only the step, 4, is set.
    Handler().OnPipelineViewStep(VisuViewInfo(PipelineType::PL_Z, 0, false, 0, 0, 1, 1), 4);
    EXPECT_EQ((std::vector<int>{splitListener.heard.m_Rows, splitListener.heard.m_Columns,
                                splitListener.heard.m_PipelineStep}),
              (std::vector<int>{-1, -1, 4}));

    // The step report above has added its own events, which would spoil the exact comparison
    // below.
    events.clear();
    // The window is what makes the request, so without it the primary tab hears nothing either,
    // although its source is still attached.
    views.window = nullptr;
    Handler().OnSplitView(VisuViewInfo(PipelineType::PL_Z, 0, false, 0, 0, 1, 1), 2);
    EXPECT_EQ(events, (Events{"log3:VeloVisuNotificationHandler::OnSplitView : Axial 1 x 3"}))
        << "without a view window only the line";
}

// A list view's slice count comes with its range mode and then its forced flag, as the library sends
// them: a radial range (3) is angular slicing (2), a parallel one (1) parallel (0); the flag alone says
// the count was clamped. Read the other way round, angular slicing chosen in the slicing tool turned
// back to parallel at the views' first answer, keeping the angular count.
TEST_F(VisuHandler, ASliceCountComesWithTheListsRangeModeAndThenItsClampedFlag) {
    // Collects the requests in a list instead of keeping the last, so a count that was sent twice
    // is noticed.
    struct Slicing : VeloNotificationHandlerDefault {
        void OnViewSlicing(const VeloParamViewSlicing* slicing, bool) override { heard.push_back(*slicing); }
        std::vector<VeloParamViewSlicing> heard;
    } listener;
    listener.AttachTo(&primaryTab);
    // The expected mode is the range mode less one, with 0 going to 3: 3 gives 2, 2 gives 1, 1
    // gives 0. The log line has the forced flag before the range mode, the reverse of the call, so
    // count 18 with range mode 3 and flag 0 reads "18 , 0 , 3".
    const struct {
        int count, rangeMode, forced;
        int mode;
        bool clamped;
        const char* line;
    } cases[] = {
        {18, 3, 0, 2, false, "log3:VeloVisuNotificationHandler::OnNumberOfSlicesChanged : 7 , 18 , 0 , 3"},
        {25, 1, 0, 0, false, "log3:VeloVisuNotificationHandler::OnNumberOfSlicesChanged : 7 , 25 , 0 , 1"},
        {20, 1, 1, 0, true, "log3:VeloVisuNotificationHandler::OnNumberOfSlicesChanged : 7 , 20 , 1 , 1"},
        {7, 2, 0, 1, false, "log3:VeloVisuNotificationHandler::OnNumberOfSlicesChanged : 7 , 7 , 0 , 2"},
        {5, 0, 0, 3, false, "log3:VeloVisuNotificationHandler::OnNumberOfSlicesChanged : 7 , 5 , 0 , 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Both lists are emptied for each row, so the size check and events[0] speak of this row's
        // report alone.
        events.clear();
        listener.heard.clear();
        Handler().OnNumberOfSlicesChanged(PipelineType::PL_Z, c.count, c.rangeMode, c.forced);
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_EQ(listener.heard[0].m_SliceType, 1) << "the axial view's slices";
        EXPECT_EQ(listener.heard[0].m_SliceCount, c.count);
        EXPECT_EQ(listener.heard[0].m_SlicingMode, c.mode);
        EXPECT_EQ(listener.heard[0].m_SliceCountClamped, c.clamped);
        ASSERT_FALSE(events.empty());
        // Only the first entry is compared. The primary handler's own reaction may follow it and
        // is not the subject here.
        EXPECT_EQ(events[0], c.line);
    }
}

TEST_F(VisuHandler, AFailedCreationSendsTheStepThenTheBoxThenReady) {
    const CGraphicObjectContainer measure = Measure(0);
    // State 2 ends a creation, and the last argument, 1, says that it failed. The tab then gets
    // request 51, the one for a step, and not 49, which a successful end sends.
    Handler().OnCreation(2, &measure, 1);
    // The box comes before the status returns to "Ready", so the mode is left only after the user
    // has been told.
    EXPECT_EQ(events, (Events{"primary:51", "box:Warning", "mode:off:Ready"}));
    EXPECT_EQ(manager.lastText, "Creation fails");
    EXPECT_EQ(manager.lastStyle, wxOK | wxCENTRE | wxICON_EXCLAMATION);
    EXPECT_FALSE(manager.lastOverTopWindow);
}

// An arch (or temporal bone) whose every point was clicked off the slice's image, or a TMJ (or ear)
// segment both of whose clicks were, is told as none drawn, with the cause; each had gone without a word.
TEST_F(VisuHandler, ACurveOrASegmentClickedOutsideTheVolumeIsToldAsNoneDrawn) {
    // The status is the same in each row, so the text depends on the object's type alone. The
    // requests do not differ from those of the general failure above, only the wording does.
    const struct {
        int objectType;
        const char* text;
    } cases[] = {
        {ObjectType::e_Resample_Arch, "No arch was drawn: every point lies outside the volume."},
        {ObjectType::e_Resample_TemporalBone, "No temporal bone was drawn: every point lies outside the volume."},
        {ObjectType::e_Segment_Tmj, "No TMJ was drawn: both clicks lie outside the volume."},
        {ObjectType::e_Segment_Ear, "No ear segment was drawn: both clicks lie outside the volume."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the second row would find the first row's events in front of its own.
        events.clear();
        CGraphicObjectContainer curve;
        curve.objectSet = 0;
        curve.objectType = c.objectType;
        Handler().OnCreation(2, &curve, CVisuInterfaceNotification::CurveOutsideVolume);
        EXPECT_EQ(events, (Events{"primary:51", "box:Warning", "mode:off:Ready"}));
        EXPECT_EQ(manager.lastText, c.text);
    }
}

TEST_F(VisuHandler, CreationStatesAndTheirRequests) {
    // Source 1 is used here, so the requests must name the secondary tab.
    const CGraphicObjectContainer measure = Measure(1);
    Handler().OnCreation(0, &measure, 0);
    Handler().OnCreation(1, &measure, 0);
    Handler().OnCreation(2, &measure, 0);
    // States 0, 1 and 2 send requests 48, 51 and 49, each followed by its status text. Only state
    // 0 turns the creation mode on. The step already turns it off, and the end does so again.
    EXPECT_EQ(events, (Events{"secondary:48", "mode:on:Creation Mode: double click to terminate.", "secondary:51",
                              "mode:off:Ready", "secondary:49", "mode:off:Ready"}));
}

TEST_F(VisuHandler, ACreatedImplantSendsTheCreationThenTheImplant) {
    // Passed where the measure was passed before. The handler has to recognise the implant in
    // order to send its details as a second request.
    CImplantObjectContainer implant;
    implant.objectSet = 0;
    implant.objectType = ObjectType::e_Implant_Cylinder;
    implant.id = 3;
    implant.info.manufacturerName = "Maker";
    // A null parameter is noted as "absent", which differs from the empty string left when no
    // request came. A failure thus shows which of the two happened.
    struct Implants : VeloNotificationHandlerDefault {
        void OnImplantInfo(const VeloParamImplant* parameter, bool) override {
            manufacturer = parameter != nullptr ? parameter->m_ManufacturerName : wxString("absent");
        }
        wxString manufacturer;
    } implants;
    implants.AttachTo(&primaryTab);

    Handler().OnCreation(2, &implant, 0);
    // The creation, 49, comes before the implant's details, 37, so the tab knows of the object
    // when its details arrive. The status follows both.
    EXPECT_EQ(events, (Events{"primary:49", "primary:37", "mode:off:Ready"}));
    EXPECT_EQ(implants.manufacturer, "Maker");
}

TEST_F(VisuHandler, ReportsOfASourceWithoutASlotOnlyLog) {
    // The new handler has no sources attached, so index 1, valid in the other tests, now finds no
    // slot.
    VeloVisuNotificationHandler::DestroyInstance();
    const CGraphicObjectContainer measure = Measure(1);
    const double window[2] = {0.5, 0.5};
    // This is a failed creation, which would otherwise bring a box and a status change. Neither is
    // in the list below, so the missing slot ends the handling before them.
    Handler().OnCreation(2, &measure, 1);
    Handler().OnMeasureValue(1, ObjectType::e_Measure2D_Segment, 7, 12.5, "12.5 mm");
    Handler().OnLut2D(1, window, nullptr, 0, "bone");
    EXPECT_EQ(events, (Events{"log1:VeloVisuNotificationHandler::OnCreation: unknown source type in notification",
                              "log1:VeloVisuNotificationHandler::OnMeasureValue: unknown source type in notification",
                              "log1:VeloVisuNotificationHandler::OnLut2D: unknown source type in notification"}));
}

TEST_F(VisuHandler, AnIncompatibleMapperStoresTheStandardMapperAndAsksTheWindowToClose) {
    // The stored preference is first set to 0, so the 1 read at the end can only come from the
    // handler. The scene is loaded before the change so that its other values are saved as they
    // were.
    VeloParam3DScene scene;
    scene.Load(wxString());
    scene.m_PreferredVolumeMapper = 0;
    ASSERT_TRUE(scene.Save(wxString()));

    Handler().OnIncompatibleVolumeMapper(0);
    // The request to close comes last, after the box that explains it. The mapper 0 is written as
    // "GPU" in the log line.
    EXPECT_EQ(events, (Events{"log0:VeloVisuNotificationHandler::OnIncompatibleVolumeMapper : GPU",
                              "box:3D rendering technique has been reset", "close"}));
    // Unlike the box for a failed creation, this one is shown over the top window.
    EXPECT_TRUE(manager.lastOverTopWindow);
    // Only parts of the text are looked for, so the wording around them may change without
    // breaking the test.
    EXPECT_NE(manager.lastText.Find("Please restart Product."), wxNOT_FOUND);
    EXPECT_NE(manager.lastText.Find("your local IT or Maker product dealer"), wxNOT_FOUND);

    // A second object is loaded from the store, because the first still holds the 0 it was given
    // and would say nothing about what was saved.
    VeloParam3DScene stored;
    stored.Load(wxString());
    EXPECT_EQ(stored.m_PreferredVolumeMapper, 1);
}

TEST_F(VisuHandler, AttachingASourceAgainReplacesItsCopyAndRequester) {
    VeloNotificationHandlerDefault* before = Handler().GetRequester(0);
    // The same slot is attached a second time with the same tab, the case in which a leftover copy
    // would double each request.
    Handler().AttachSource(true, &primaryTab);
    EXPECT_NE(Handler().GetRequester(0), nullptr);
    Handler().OnCropToolVisibility(true);
    EXPECT_EQ(events, (Events{"log3:VeloVisuNotificationHandler::OnCropToolVisibility : 1", "primary:17"}))
        << "the old requester and copy are gone: one request, one tab";
    (void)before;
    // Indexes 0 and 1 are the two source slots. One beyond them gives null, so callers have to
    // check the result.
    EXPECT_EQ(Handler().GetRequester(2), nullptr);
}
