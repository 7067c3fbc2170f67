// The main frame: its geometry between runs, its status strip fed by the dispatcher, its header during
// the creation of a graphic object, its context document, its caption naming the patient and the
// review tab.
#include "App/Windows/MainFrame.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "Art/ArtProvider.h"
#include "ConfigTestSupport.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton2.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamWnd.h"
#include "DataSources/MedicalObjectInfo.h"
#include "Windows/Clock.h"
#include "Windows/DisplayAreas.h"
#include "Windows/Notebook.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/gauge.h>

using Velo::MainFrame;
using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::Frame;

namespace {

// Runs a real MainFrame in the GUI test harness and checks what it stores, shows and reports. The
// fixture gives a test fresh stores, a single simulated monitor and a newly initialised access
// controller, then Create() builds the frame. Tests feed it by calling its notification handlers
// directly or by sending messages through VeloMessageDispatcher, and read the result from its
// getters, its notebook or the stored geometry. Monitor, art and tool access have to be in place
// before the frame exists, and TearDown deletes the frame before it takes them away. The caption
// tests also install a stub registry and hold its token until they end.
class OneLargeMonitor : public VantelGUIFramework::Utils::IDisplayAreas {
public:
    std::vector<VantelGUIFramework::Utils::MonitorArea> Monitors() const override {
        // The work area is 40 pixels shorter than the monitor, so a maximised frame is expected at
        // 1920 x 1160 and not at 1920 x 1200.
        return {{wxRect(0, 0, 1920, 1200), wxRect(0, 0, 1920, 1160)}};
    }
};

// A loaded volume as the registry holds it: a medical object that describes its patient.
class Volume : public VeloMedicalObject, public VeloCore::MedicalObjectInfo {
public:
    // This name and the id below are what the caption tests compare with; the other texts are
    // empty and the numbers zero.
    std::string GetPatientName() const override { return "Doe^Jane"; }
    std::string GetPatientId() const override { return "P-17"; }
    std::string GetPhysicianName() const override { return ""; }
    std::string GetAcquisitionDateTime() const override { return ""; }
    std::string GetStudyDateTime() const override { return ""; }
    std::string GetStudyDescription() const override { return ""; }
    double GetTubeVoltage() const override { return 0; }
    double GetTubeCurrent() const override { return 0; }
    double GetExposureTime() const override { return 0; }
    double GetDose() const override { return 0; }
    bool Is3DVolume() const override { return false; }
    void GetVoxelSize(double size[3]) const override { size[0] = size[1] = size[2] = 0; }
    bool IsPatientOrientationValid() const override { return true; }
    bool IsModalityRecognised() const override { return true; }
};

// Answers for one fixed object named "Volume" and for descriptions made on demand. It owns both,
// so the pointers it hands out are borrowed.
class OneVolumeRegistry : public IMedicalObjectRegistry {
public:
    VeloMedicalObject* Find(const wxString& name) override {
        if (name == "Volume")
            return &volume;
        const auto found = descriptions.find(name);
        // An unknown name gives null, which is how the caption test gets its placeholders back.
        return found != descriptions.end() ? found->second.get() : nullptr;
    }
    // A description of the volume under a name of its own, as the program's registry copies it.
    VeloMedicalObject* GetOrCreate(const wxString& name, int kind) override {
        // A name that is already known gives the existing object, so asking twice does not replace
        // an object that a caller may still point to.
        if (VeloMedicalObject* registered = Find(name))
            return registered;
        // Only kind 2 creates something; an unknown name asked for with another kind stays
        // unregistered.
        if (kind != 2)
            return nullptr;
        return (descriptions[name] = std::make_unique<Volume>()).get();
    }
    // Erasing destroys the description, so pointers to it end here. "Volume" is a member and not
    // in the map, so removing that name leaves it findable.
    void Remove(const wxString& name) override { descriptions.erase(name); }
    Volume volume;
    std::map<wxString, std::unique_ptr<Volume>> descriptions;
};

// Records the action of each interaction mode notification in order of arrival. One without a
// parameter is kept as -1, so it still counts as received.
class InteractionModes : public VeloNotificationHandlerDefault {
public:
    void OnInteractionMode(const VeloParamInteractionMode* parameter, bool) override {
        received.push_back(parameter != nullptr ? parameter->m_Action : -1);
    }
    std::vector<int> received;
};

// Time stands still until a test adds to now, so waiting periods need no sleep.
class ManualClock : public VantelGUIFramework::Utils::Clock {
public:
    long long NowMs() const override { return now; }
    long long now = 1000;
};

class MainFrameTest : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once, but the test framework still calls TearDown, which
        // therefore tests the same flag before it undoes anything.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        FreshStores::SetUp();
        // The dental tables, as start-up sets them up for a fresh configuration.
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
        // The call hands back the provider used until now, which TearDown puts back so that later
        // tests do not see the simulated monitor.
        m_Previous = Frame::SetDisplayAreas(std::make_shared<OneLargeMonitor>());
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        // Push passes ownership to wxWidgets; the matching Delete in TearDown takes the provider
        // off the stack and destroys it.
        wxArtProvider::Push(m_Art);
    }
    void TearDown() override {
        if (!g_GuiAvailable)
            return;
        // The frame goes first, while the display areas, art provider and dispatcher it was built
        // with still exist.
        if (m_Frame != nullptr)
            delete m_Frame;
        Frame::SetDisplayAreas(m_Previous);
        wxArtProvider::Delete(m_Art);
        VeloMessageDispatcher::DestroyInstance();
        VeloCore::AccessController::DestroyInstance();
        FreshStores::TearDown();
    }
    // Replaces the fixture's frame with a new one of the default size, 900 x 700. The old one is
    // deleted directly, so it is gone before the new one is built, and references from an earlier
    // call are invalid afterwards.
    MainFrame& Create() {
        if (m_Frame != nullptr)
            delete m_Frame;
        m_Frame = new MainFrame(nullptr, wxID_ANY, "Test", wxDefaultPosition, wxSize(900, 700));
        return *m_Frame;
    }
    // Reads back what is stored under "MainFrame", the same name a test saves to when it wants a
    // frame to find a given geometry.
    static VeloParamWnd Stored() {
        VeloParamWnd geometry;
        geometry.Load("MainFrame");
        return geometry;
    }

    // Owned by the fixture: deleted by the next Create() or by TearDown, so tests must not delete
    // it.
    MainFrame* m_Frame = nullptr;
    std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas> m_Previous;
    wxArtProvider* m_Art = nullptr;
};

TEST_F(MainFrameTest, OpensMaximisedFirstAndReopensAtTheSizeItWasClosedWithWhenLarger) {
    MainFrame& first = Create();
    first.Show(true);
    EXPECT_TRUE(first.IsMaximized()) << "no stored geometry: maximised";
    EXPECT_EQ(first.GetRect(), wxRect(0, 0, 1920, 1160));
    first.Maximize(false);
    first.SetSize(100, 80, 1280, 960);
    // Hiding the frame is enough to store its geometry; it is neither closed nor deleted before
    // the store is read.
    first.Show(false);
    VeloParamWnd stored = Stored();
    EXPECT_EQ(wxRect(stored.m_X, stored.m_Y, stored.m_Width, stored.m_Height), wxRect(100, 80, 1280, 960));
    EXPECT_FALSE(stored.m_Maximised);

    MainFrame& second = Create();
    second.Show(true);
    EXPECT_FALSE(second.IsMaximized());
    EXPECT_EQ(second.GetSize(), wxSize(1280, 960));

    // Both dimensions must exceed the minimum; closing maximised keeps the default size.
    VeloParamWnd(10, 10, 800, 800, false).Save("MainFrame");
    MainFrame& third = Create();
    third.Show(true);
    // The stored 800 x 800 is higher than the default 700 but narrower than 900, so the whole size
    // is dropped and not just the width.
    EXPECT_EQ(third.GetSize(), wxSize(900, 700));
    third.Maximize(true);
    third.Show(false);
    stored = Stored();
    // The frame filled the work area when it was hidden, yet 900 x 700 is stored beside the
    // maximised flag, not 1920 x 1160.
    EXPECT_EQ(wxSize(stored.m_Width, stored.m_Height), wxSize(900, 700));
    EXPECT_TRUE(stored.m_Maximised);
}

TEST_F(MainFrameTest, ClosingMinimisedStoresTheOriginAndTheDefaultSize) {
    // StoredGeometry is static, so the minimised case needs no real window. Only the last flag
    // differs between the two calls: when set, the rectangle at (300, 200) gives way to (0, 0,
    // 900, 700); when clear, it is kept.
    const VeloParamWnd minimised = MainFrame::StoredGeometry(wxRect(300, 200, 1280, 960), false, true);
    EXPECT_EQ(wxRect(minimised.m_X, minimised.m_Y, minimised.m_Width, minimised.m_Height), wxRect(0, 0, 900, 700));
    EXPECT_FALSE(minimised.m_Maximised);
    const VeloParamWnd restored = MainFrame::StoredGeometry(wxRect(300, 200, 1280, 960), false, false);
    EXPECT_EQ(wxRect(restored.m_X, restored.m_Y, restored.m_Width, restored.m_Height), wxRect(300, 200, 1280, 960));
}

TEST_F(MainFrameTest, ShowsTheStatusTextWithItsGaugeWhileAnOperationRuns) {
    MainFrame& frame = Create();
    auto clock = std::make_shared<ManualClock>();
    // The clock has to be in place before the first message, so that all the time the frame
    // measures here is the test's.
    frame.SetClock(clock);
    frame.Show(true);
    VeloMessage running(1, "Processing Reformat", 0.5);
    VeloMessageDispatcher::GetInstance().Dispatch(running);
    // The same message is sent again 200 ms later by the frame's clock, and the strip and gauge
    // are looked at after this second one. Progress 0.5 reads as 50 on the gauge, and the running
    // text gets "..." added.
    clock->now += 200;
    VeloMessageDispatcher::GetInstance().Dispatch(running);
    EXPECT_EQ(frame.GetStatusMessage(), "Processing Reformat...");
    EXPECT_EQ(frame.GetProgressValue(), 50);
    ASSERT_NE(frame.GetGauge(), nullptr);
    EXPECT_TRUE(frame.GetGauge()->IsShown());

    // Both 1.0 and -1.0 stand for nothing running: the text appears without the added dots and the
    // gauge is hidden.
    for (const double progress : {1.0, -1.0}) {
        VeloMessage done(1, "Ready", progress);
        VeloMessageDispatcher::GetInstance().Dispatch(done);
        EXPECT_EQ(frame.GetStatusMessage(), "Ready") << progress;
        EXPECT_FALSE(frame.GetGauge()->IsShown()) << progress;
    }
    VeloMessage pixel(16, "1234", -1.0);
    VeloMessageDispatcher::GetInstance().Dispatch(pixel);
    EXPECT_EQ(frame.GetStatusMessage(), "1234");
}

// The loader's messages come from its thread through the event loop: the strip is not painted at each of
// them (the toolkit paints the whole frame for it) but at the loop's next pass, with the last one's text.
// A message sent on the GUI thread still paints at once. The X server of the test run, which other tests'
// windows share, may have the frame painted again too (a window closed over it): those paints are let
// through, one at most for each exposure or new geometry the server told the frame of.
TEST_F(MainFrameTest, MessagesQueuedTogetherFromAnotherThreadArePaintedOnceWithTheLast) {
    MainFrame& frame = Create();
    frame.Show(true);
    // A window that is not on screen yet may get no paints, so counting them has to wait for this.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return frame.IsShownOnScreen(); }));
    std::vector<std::string> painted;
    // Notes the status text at the moment of each paint, which tells how often the frame was
    // painted and also with which message. Skip passes the event on; without it the frame would
    // not draw itself.
    frame.Bind(wxEVT_PAINT, [&painted, &frame](wxPaintEvent& event) {
        painted.push_back(frame.GetStatusMessage().utf8_string());
        event.Skip();
    });
    // What the server asked to be painted so far is painted now, before the count starts.
    frame.Update();
    painted.clear();
    // Starts counting the server's requests only after the list was cleared, so both counts cover
    // the same period.
    const OrvaneTest::ServerRepaints server;
    std::thread loader([] {
        for (const char* text : {"Reading dicom frames", "Ready", "Creating volume", "Filtering dicom frames"})
            VeloMessageDispatcher::PostMessage(VeloMessage(1, text, -1.0));
    });
    // Joining first makes sure that all four messages are queued before the first is handled, so
    // the result does not depend on thread timing.
    loader.join();
    // Handles the queued messages without running the event loop's paints. The text is thus
    // already the last one while the list of paints must still be empty.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(frame.GetStatusMessage(), "Filtering dicom frames");
    EXPECT_TRUE(painted.empty()) << "painted at each message";
    OrvaneTest::PumpEventsUntil([&] { return !painted.empty(); });
    EXPECT_GE(painted.size(), 1u) << "not painted at the loop's next pass";
    // One paint belongs to the messages and one more is allowed for each server request: with two
    // requests, up to three paints pass.
    EXPECT_LE(painted.size(), 1u + server.Count()) << "painted again for the same messages";
    // Extra paints are accepted only if they show the last text; an earlier one would mean a paint
    // between the messages.
    for (const std::string& text : painted)
        EXPECT_EQ(text, "Filtering dicom frames");
    // Holding back the paint for queued messages must not outlast them, as the next part relies on
    // immediate painting.
    EXPECT_TRUE(frame.GetImmediateUpdate());

    const std::size_t before = painted.size();
    VeloMessage sent(1, "Ready", -1.0);
    VeloMessageDispatcher::GetInstance().Dispatch(sent);
    // No events are pumped after Dispatch, so the additional paint can only have happened inside
    // the call.
    ASSERT_EQ(painted.size(), before + 1) << "a message sent on the GUI thread waits for the next paint";
    EXPECT_EQ(painted.back(), "Ready");
}

TEST_F(MainFrameTest, TheHeaderIsDisabledAndPagesStayWhileAnObjectIsBeingCreated) {
    MainFrame& frame = Create();
    frame.ResetForPatient();
    VantelGUIFramework::Advanced::Notebook& notebook = *frame.GetNotebook();
    ASSERT_EQ(notebook.GetPageCount(), 5);
    EXPECT_EQ(frame.GetReviewPageIndex(), 4);
    const int buttons[] = {frame.GetPatientInformationButton(), frame.GetAboutButton(),
                           frame.GetPreferencesButton()};
    const VeloParamGraphicObject object;
    // True only while all three buttons are enabled. Implant update and help are not part of it
    // and are checked on their own below.
    const auto headerUsable = [&] {
        bool all = true;
        for (const int button : buttons)
            all = all && notebook.GetButton(button)->IsEnabled();
        return all;
    };
    const auto pageChangeAllowed = [&] {
        // Asks whether a change from page 0 to page 1 would be let through, without changing the
        // page. The event starts out allowed, so the answer is false only if a handler vetoes it.
        wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, notebook.GetId(), 1, 0);
        changing.SetEventObject(&notebook);
        notebook.GetEventHandler()->ProcessEvent(changing);
        return changing.IsAllowed();
    };
    EXPECT_TRUE(headerUsable());
    EXPECT_TRUE(pageChangeAllowed());
    using Ends = void (MainFrame::*)(const VeloParamGraphicObject*, bool);
    // A creation can end in two ways, and each must give the header and the tabs back. The second
    // round also shows that the frame can be locked again after the first.
    for (const Ends end : {&MainFrame::OnGraphicObjectCreated, &MainFrame::OnGraphicObjectCreationEnded}) {
        frame.OnGraphicObjectCreationStarted(&object, true);
        EXPECT_FALSE(headerUsable());
        EXPECT_FALSE(notebook.GetButton(frame.GetImplantUpdateButton())->IsEnabled());
        EXPECT_FALSE(notebook.GetButton(frame.GetHelpButton())->IsEnabled());
        EXPECT_FALSE(pageChangeAllowed());
        (frame.*end)(&object, true);
        EXPECT_TRUE(headerUsable());
        EXPECT_TRUE(pageChangeAllowed());
    }
}

TEST_F(MainFrameTest, ClosingBeforeAPatientWritesNoContextAndAfterOneWritesIt) {
    const std::string path = File("context.xml");
    const std::string original = "not a context document, left as it is";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // frame can touch the file.
    std::ofstream(path) << original;
    MainFrame& frame = Create();
    frame.Show(true);
    EXPECT_FALSE(frame.SaveContext(wxString::FromUTF8(path)));
    EXPECT_TRUE(frame.Close(true));
    std::ifstream in(path);
    // The extra parentheses keep this from being read as a function declaration. The whole content
    // is compared, so a rewritten or emptied file would show.
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, original);
    EXPECT_FALSE(frame.IsShown());

    // Once a context is announced the path is the frame's.
    MainFrame& next = Create();
    const VeloParamContext context(wxString::FromUTF8(path));
    next.OnContextLoaded(&context, true);
    EXPECT_EQ(next.GetContextPath(), wxString::FromUTF8(path));
}

TEST_F(MainFrameTest, TheCaptionNamesThePatientOfTheShownMedicalObject) {
    OneVolumeRegistry registry;
    // Declared after the registry and so destroyed before it; the service never has a token that
    // outlives the object it refers to.
    const auto token = VeloCore::Services::MedicalObjects().Install(&registry);
    MainFrame& frame = Create();
    EXPECT_EQ(frame.GetPatientInformation().patientName, "Unknown") << "placeholders before any patient";
    EXPECT_EQ(frame.GetPatientInformation().patientId, "No Id");

    const VeloParamMedicalObject volume(wxS("Volume"));
    // The notification carries just a name; the frame finds the patient by looking that name up in
    // the installed registry.
    frame.OnMedicalObject(&volume, true);
    EXPECT_EQ(frame.GetPatientInformation().patientName, "Doe^Jane");
    EXPECT_EQ(frame.GetPatientInformation().patientId, "P-17");
    EXPECT_EQ(frame.GetCaptionTitle(), "Doe^Jane");

    // An object the registry does not hold puts the placeholders back.
    const VeloParamMedicalObject gone(wxS("Result 3"));
    frame.OnMedicalObject(&gone, true);
    EXPECT_EQ(frame.GetPatientInformation().patientId, "No Id");
    EXPECT_EQ(frame.GetCaptionTitle(), "Unknown");
}

TEST_F(MainFrameTest, LoadingAContextPutsTheViewsBackIntoTheInactiveMouseMode) {
    MainFrame& frame = Create();
    frame.ResetForPatient();
    ASSERT_FALSE(frame.GetNotebook()->GetPageCount() == 0);
    InteractionModes views;
    // Attached after ResetForPatient, which creates the pages and with them the graphical object
    // whose notifications are recorded.
    views.AttachTo(frame.GetCurrentGraphicalObject());

    EXPECT_FALSE(frame.LoadContext(wxString::FromUTF8(File("missing.xml"))));
    EXPECT_TRUE(views.received.empty()) << "nothing happens without a document";

    const wxString path = wxString::FromUTF8(File("context.xml"));
    VeloContext context;
    // The document is written by VeloContext itself, so LoadContext gets a file it can read,
    // unlike the missing one above.
    ASSERT_TRUE(context.CreateNew(wxS("1.2.3")));
    ASSERT_TRUE(context.Save(wxFileName(path)));
    EXPECT_TRUE(frame.LoadContext(path));
    // Comparing the whole list also proves that the mode is sent once and that no other mode comes
    // with it.
    EXPECT_EQ(views.received, std::vector<int>{4}) << "the inactive mouse mode";
    // The recorder is a local while the frame lives until TearDown, so it has to be detached
    // before it goes out of scope.
    views.AttachTo(nullptr);
}

TEST_F(MainFrameTest, AResultOpensInTheReviewTab) {
    MainFrame& frame = Create();
    EXPECT_EQ(frame.OpenInReview(wxS("Result 1")), -1) << "no review tab before a patient";
    frame.ResetForPatient();
    EXPECT_EQ(MainFrame::GetReviewedName(), "Review");
    const int review = frame.GetReviewPageIndex();
    ASSERT_GE(review, 0);
    // Another tab must be selected beforehand, or the selection check after opening would prove
    // nothing.
    ASSERT_NE(frame.GetNotebook()->GetSelection(), review);

    EXPECT_EQ(frame.OpenInReview(wxS("Result 1")), 0);
    EXPECT_EQ(frame.GetNotebook()->GetSelection(), review);
    EXPECT_EQ(MainFrame::GetReviewedName(), "Result 1");
    VeloGraphicalObject* shown = frame.GetCurrentGraphicalObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetMedicalObjectParameter().m_ObjectName, "Result 1");
}

// A picture of the gallery reviewed: the caption keeps naming the patient (it said "Unknown", also once
// the 4 Views tab was shown again), and the picture reviewed before is no longer registered.
TEST_F(MainFrameTest, APictureReviewedKeepsThePatientInTheCaption) {
    OneVolumeRegistry registry;
    const auto token = VeloCore::Services::MedicalObjects().Install(&registry);
    MainFrame& frame = Create();
    frame.ResetForPatient();
    const VeloParamMedicalObject volume(wxS("Volume"));
    frame.OnMedicalObject(&volume, true);
    ASSERT_EQ(frame.GetCaptionTitle(), "Doe^Jane");

    // Two pictures are needed: opening the second is what must remove the first from the registry.
    for (const wxString picture : {wxS("/gallery/first.png"), wxS("/gallery/second.png")}) {
        SCOPED_TRACE(picture.utf8_string());
        ASSERT_EQ(frame.OpenInReview(picture), 0);
        PumpEvents(100);
        ASSERT_EQ(frame.GetNotebook()->GetSelection(), frame.GetReviewPageIndex());
        // The review tab's views announce the object they show, which reaches the frame.
        VeloGraphicalObject* review = frame.GetCurrentGraphicalObject();
        ASSERT_NE(review, nullptr);
        const VeloParamMedicalObject shown = review->GetMedicalObjectParameter();
        EXPECT_EQ(shown.m_ObjectName, picture);
        // Passes the announced object to the frame by hand. It is the picture and not the volume,
        // and the caption must still name the patient.
        frame.OnMedicalObject(&shown, false);
        EXPECT_EQ(frame.GetCaptionTitle(), "Doe^Jane") << "on the review tab";
        // Leaving the review tab is a case of its own, since the caption could also be lost when
        // the views of the first tab come back.
        frame.GetNotebook()->SetSelection(0);
        PumpEvents(100);
        EXPECT_EQ(frame.GetCaptionTitle(), "Doe^Jane") << "back on the 4 Views tab";
    }
    // Looks into the stub's map directly: the first entry was removed when the second picture
    // opened, while the second stays although its tab is no longer selected.
    EXPECT_EQ(registry.descriptions.count(wxS("/gallery/first.png")), 0u) << "the first picture is still registered";
    EXPECT_EQ(registry.descriptions.count(wxS("/gallery/second.png")), 1u);
}

TEST_F(MainFrameTest, TheTabsAreThoseTheToolAccessEnablesAndTheReviewTabAlways) {
    MainFrame& frame = Create();
    frame.ResetForPatient();
    // Reads the labels afresh at each call, so the same lambda serves before and after the pages
    // are rebuilt.
    const auto labels = [&frame] {
        std::vector<wxString> texts;
        for (int page = 0; page < frame.GetNotebook()->GetPageCount(); ++page)
            texts.push_back(frame.GetNotebook()->GetTab(page)->GetFullLabel());
        return texts;
    };
    EXPECT_EQ(labels(), (std::vector<wxString>{"4 Views", "Curved Slicing", "Custom Slicing",
                                               "Oblique Slicing", "Review"}));

    // An application type that sets up no tool access.
    VeloCore::AccessController::DestroyInstance();
    EXPECT_FALSE(VeloCore::AccessController::GetInstance().Init(false, 3, false, false, false));
    frame.ResetForPatient();
    EXPECT_EQ(labels(), std::vector<wxString>{"Review"});
    // The review tab's index follows the number of tabs before it: 4 with all five, 0 when it
    // stands alone. It has to be asked for again after each ResetForPatient.
    EXPECT_EQ(frame.GetReviewPageIndex(), 0);
    EXPECT_EQ(frame.GetNotebook()->GetSelection(), 0);
}

} // namespace
