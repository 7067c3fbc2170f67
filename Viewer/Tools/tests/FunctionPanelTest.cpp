// The function panel on an X server of the test's own, as a tab page holds it and used with real
// input: its mouse modes posted as interaction modes and shown from the notification that comes back,
// the limits and replacement questions, the virtual scalpel's region names, the crop box by layout,
// and the objects lists fed by the graphic-object notifications. A handler on the same graphical
// object hears the panel's requests; the panel's notifications are requested through the mediator as
// the views' ones are.
#include "Tools/Lists/ObjectsList.h"
#include "Tools/Panels/MouseModes.h"
#include "Tools/Panels/ToolFunction.h"
#include "Tools/Rows/ImplantItem.h"
#include "Tools/Rows/ListItem.h"

#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Parameters/VeloParamViewSplit.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleButtonMultiMode.h"
#include "Windows/PanelList.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "PanelTestSupport.h"
#include "RecordingLogger.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using VantelGUIFramework::Advanced::ToggleButtonMultiMode;
using VantelGUIFramework::Basics::ToggleButton;
namespace Modes = Velo::MouseModes;
namespace Id = VeloNotificationId;

namespace {

// Each mode goes out through ModeToInteraction and comes back through InteractionToMode. Several
// modes share a type and action: 1 and 2 both post 0x101 with action 1, so the multi flag alone
// tells them apart on the way back. The trip is not reversible for every mode: 10 comes back as 8,
// and 20 and 22 come back as 23.
TEST(MouseModes, EveryModeGoesToItsInteractionAndBackWithItsMultiFlag) {
    const struct {
        int mode;
        int type;
        int action;
        int back;
    } modes[] = {{0, 0x101, 0, 0},        {1, 0x101, 1, 1},       {2, 0x101, 1, 2},       {3, 0x102, 1, 3},
                 {4, 0x102, 1, 4},        {5, 0x104, 1, 5},       {6, 0x104, 1, 6},       {7, 0x2000, 1, 7},
                 {8, 0x401, 1, 8},        {9, 0x402, 1, 9},       {10, 0x401, 1, 8},      {11, 0x1000, 1, 11},
                 {12, 0x800, 1, 12},      {13, 0x8001, 1, 13},    {14, 0x8002, 1, 14},    {15, 0x10000, 1, 15},
                 {16, 0x20002, 1, 16},    {17, 0x20002, 1, 17},   {18, 0x20001, 1, 18},   {19, 0x20001, 1, 19},
                 {20, 0, 4, 23},          {21, 0x40001, 1, 21},   {22, 0, 4, 23},         {23, 0, 4, 23}};
    // A mode added to the vocabulary needs a row here. The row count is compared with
    // Modes::Count, so the test stops before the loop if the two drift apart.
    ASSERT_EQ(std::size(modes), static_cast<std::size_t>(Modes::Count));
    for (const auto& m : modes) {
        // No row expects -1, so a conversion that leaves an output untouched fails instead of
        // passing on a leftover value.
        int type = -1;
        int action = -1;
        Modes::ModeToInteraction(m.mode, type, action);
        EXPECT_EQ(type, m.type) << m.mode;
        EXPECT_EQ(action, m.action) << m.mode;
        // The way back starts from the values the conversion has just returned, not from the row,
        // so this line checks the two functions against each other.
        EXPECT_EQ(Modes::InteractionToMode(type, action, Modes::IsMultiMode(m.mode)), m.back) << m.mode;
    }
    // The types no button posts.
    const struct {
        // These rows fix how the action takes part in the choice. With type 0x1000, action 0 gives
        // the selection mode 0 and action 4 gives 23, while action 2 gives 11 just as action 1
        // does in the table above. Unlisted neighbours of known types, such as 0x103 or 0x400,
        // fall to 23.
        int type;
        int action;
        bool multi;
        int mode;
    } others[] = {{0x100, 1, true, 2}, {0x801, 1, false, 12}, {0x20000, 1, true, 17}, {0x40000, 1, false, 20},
                  {0x40002, 1, false, 22}, {0x103, 1, false, 23}, {0x201, 1, false, 23}, {0x400, 1, false, 23},
                  {0x8000, 1, false, 23}, {0x1000, 0, false, 0}, {0x1000, 4, true, 23}, {0x1000, 2, false, 11}};
    for (const auto& o : others)
        EXPECT_EQ(Modes::InteractionToMode(o.type, o.action, o.multi), o.mode) << o.type << " " << o.action;
    // A kind is the mode number that a family's members share, and the objects lists are looked up
    // by it. Modes 16 to 19 post two different types, yet 19 has kind 16, so its objects are
    // counted in list 16.
    EXPECT_EQ(Modes::GetModeKind(10), 8);
    EXPECT_EQ(Modes::GetModeKind(14), 13);
    EXPECT_EQ(Modes::GetModeKind(19), 16);
    EXPECT_EQ(Modes::GetModeKind(22), 20);
    // Tool ids are a separate numbering from modes: mode 9 has tool id 29. Modes 15 and 21 have
    // none and give -1, which a caller must not take for an id.
    EXPECT_EQ(Modes::ModeToToolId(9), 29);
    EXPECT_EQ(Modes::ModeToToolId(15), -1);
    EXPECT_EQ(Modes::ModeToToolId(21), -1);
    // A name does not identify a mode. Mode 9 is named "None", the same text that the switch log
    // in the next test shows for mode 23.
    EXPECT_STREQ(Modes::GetModeName(2), "Multi-Measure");
    EXPECT_STREQ(Modes::GetModeName(9), "None");
}

// The panel's requests as the tab's other handlers hear them.
class Recorder : public VeloNotificationHandlerDefault {
public:
    // The leading number is the notification's, so one string comparison checks kind, content and
    // order. Picking the single measure gives "34 0x101 1 active"; "inactive" appears when
    // m_FromTool is off, and " multi" is added only when m_Repeat is set.
    void OnInteractionMode(const VeloParamInteractionMode* p, bool) override {
        heard.push_back("34 " + Hex(p->m_ObjectType) + " " + std::to_string(p->m_Action) +
                        (p->m_FromTool ? " active" : " inactive") + (p->m_Repeat ? " multi" : ""));
    }
    void OnAutoCreatePanoramicLine(bool) override { heard.push_back("57"); }
    void OnScalpel(const VeloParamScalpel* p, bool) override {
        heard.push_back("41 " + std::to_string(p->m_Id) + " " + p->m_Name + " " + std::to_string(p->m_Type));
    }
    // An id of -1 is what the panel sends when it asks for a new implant, as the limits test shows
    // with "38 -1".
    void OnImplant(const VeloParamImplant* p, bool) override { heard.push_back("38 " + std::to_string(p->m_Id)); }
    void OnImplantInfo(const VeloParamImplant* p, bool) override { heard.push_back("37 " + std::to_string(p->m_Id)); }
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool) override {
        heard.push_back("47 " + std::to_string(p->m_Id) + (p->m_Visible ? " shown" : " hidden") +
                        (p->m_Exclusive ? " exclusive" : ""));
    }
    // The buffer is large enough for any 32-bit value: "0x", eight digits and the terminator take
    // 11 of the 16 characters. Zero prints as "0x0", which the tests compare literally.
    static std::string Hex(int value) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%x", value);
        return text;
    }
    // Texts are kept in order of arrival and nothing here empties them, so a test clears the
    // vector after its preparations and before the step whose requests it compares.
    std::vector<std::string> heard;
};

class FunctionPanelOnScreen : public ToolsTest::PanelFixture {
protected:
    FunctionPanelOnScreen() : PanelFixture(wxSize(360, 560)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // Without a shown frame neither the logger nor the recorder is connected. TearDown tests
        // the same flag, so it undoes only what was done here.
        if (!m_Shown)
            return;
        Velo::AppManager::GetInstance().SetLogger(&m_Logger);
        m_Recorder.AttachTo(&m_Tab);
    }
    void TearDown() override {
        if (m_Shown)
            Velo::AppManager::GetInstance().SetLogger(nullptr);
        PanelFixture::TearDown();
    }
    // The panel of a tab of an installation (application type, advanced or easy, stand-alone).
    Velo::ToolFunction* MakePanel(int tabKind, bool advanced = false, int application = 0, bool standAlone = false) {
        // The access settings live in a singleton that would carry over from an earlier panel.
        // They are made anew before the constructor runs, since the panel chooses its buttons from
        // them: the same tab 0 gets a plain measure button when easy and a shared one when
        // advanced.
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(advanced, application, standAlone, false, false);
        // The frame owns the panel as its child window, hence the bare pointer. Clearing the sizer
        // with true destroys the panel, and m_Panel then dangles until the next call of this
        // method replaces it.
        m_Panel = new Velo::ToolFunction(m_Frame, wxID_ANY, tabKind);
        m_Panel->AttachTo(&m_Tab);
        m_Frame->GetSizer()->Add(m_Panel, 1, wxEXPAND);
        return m_Panel;
    }
    void ChooseFromList(wxWindow* control, int entry) {
        // Entries count from zero: entry 1 of a button holding modes 8 and 10 picks 10. The cast
        // gives null for a plain toggle, so this is only for buttons that hold several modes.
        ToolsTest::ChooseFromList(m_Input, dynamic_cast<ToggleButtonMultiMode*>(control), entry);
    }
    // A created (49) or loaded (55) object.
    void Create(int id, int type, int layout = 0, const char* label = "", int owner = 0, int offset = 0,
                int notification = Id::GraphicObjectCreated) {
        VeloParamGraphicObject object(id, type);
        object.m_LayoutType = layout;
        object.m_Label = label;
        // The owner is the view the object is drawn on and the offset its slice there. The
        // replacement question counts measures by owner, and the view split enables or disables
        // rows by offset.
        object.m_OwnerType = owner;
        object.m_Offset = offset;
        Notify(notification, object);
    }
    // A volume announced to the tab; a device of the maker's own first cone-beam family offers the
    // automatic arch.
    void LoadVolume(const wxString& name, bool calibrated, bool autoArch) {
        VeloMedicalObject3DInfo* volume = ToolsTest::RegisterVolume(name, calibrated, true);
        // A failed ASSERT leaves only this method, not the calling test, which would go on without
        // the volume's notification.
        ASSERT_NE(volume, nullptr);
        volume->MakerCode() = autoArch ? 1 : 0;
        volume->EquipmentCode() = autoArch ? 1 : 0;
        // The notification carries just the name, so the maker and equipment codes have to be in
        // the registered volume before it is sent. The panel decides on the automatic arch while
        // handling it.
        Notify(Id::MedicalObject, VeloParamMedicalObject(name));
    }
    // The argument is a kind, not an object type: canals of type 0x1000 are counted with Rows(11).
    // The panel must have a list for that kind, as the result is used without a check.
    int Rows(int kind) const { return m_Panel->GetObjectsList(kind)->GetList()->GetItemCount(); }
    // The copy holds everything logged since SetUp, across all panels of the test. Compare the
    // whole vector only when no earlier step logs; otherwise look at the last line or search.
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const auto& entry : m_Logger.entries)
            lines.push_back(entry.GetMessage());
        return lines;
    }

    Recorder m_Recorder;
    ViewerTest::RecordingLogger m_Logger;
    Velo::ToolFunction* m_Panel = nullptr;
};

TEST_F(FunctionPanelOnScreen, AFamilyWithOneEnabledModeIsAPlainToggleAndReleasingItSelectsNoMode) {
    Velo::ToolFunction* easy = MakePanel(0);
    auto* measure = dynamic_cast<ToggleButton*>(easy->GetModeButton(1));
    ASSERT_NE(measure, nullptr) << "only tool 21 of the measures: a plain toggle";
    EXPECT_EQ(measure->GetLabel(), "Measure");
    // A mode that is not enabled has no button at all, so callers must expect null here.
    EXPECT_EQ(easy->GetModeButton(2), nullptr);
    ShowFrame();
    EXPECT_EQ(easy->GetCurrentMode(), 23);

    ClickOn(measure);
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 1 active"});
    EXPECT_EQ(easy->GetCurrentMode(), 1);
    EXPECT_TRUE(measure->GetValue());
    EXPECT_TRUE(easy->GetObjectsList(1)->IsShown()) << "the mode's list";
    // The second click releases the toggle. That posts type 0 with action 4, which maps to mode
    // 23; it does not fall back to the selection mode 0.
    ClickOn(measure);
    EXPECT_EQ(m_Recorder.heard.back(), "34 0x0 4 active");
    EXPECT_EQ(easy->GetCurrentMode(), 23);
    // All toggles among the panel's children are checked, because mode 23 belongs to no button:
    // one left pressed, the selection's included, would show a mode that is not in force.
    for (wxWindowList::compatibility_iterator node = easy->GetChildren().GetFirst(); node; node = node->GetNext()) {
        if (auto* toggle = dynamic_cast<ToggleButton*>(node->GetData())) {
            EXPECT_FALSE(toggle->GetValue()) << toggle->GetLabel();
        }
    }
    EXPECT_FALSE(easy->GetObjectsList(1)->IsShown());
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Mouse mode switch from None to Measure",
                                                  "Mouse mode switch from Measure to None"}));

    // This destroys the easy panel together with its buttons, so neither easy nor measure may be
    // used from here on.
    m_Frame->GetSizer()->Clear(true);
    Velo::ToolFunction* advanced = MakePanel(0, true);
    auto* family = dynamic_cast<ToggleButtonMultiMode*>(advanced->GetModeButton(1));
    ASSERT_NE(family, nullptr) << "the four measures of the advanced tables share one button";
    EXPECT_EQ(advanced->GetButtonModes(family), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FunctionPanelOnScreen, AFullListShowsTheLimitAndReturnsToSelection) {
    Velo::ToolFunction* panel = MakePanel(0, true);
    ShowFrame();
    for (int id = 1; id <= 10; ++id)
        Create(id, 0x1000);
    ASSERT_EQ(Rows(11), 10);
    // The creations above may have posted requests of their own, as a drawn object brings the
    // selection mode back. Only what the click causes is to be compared.
    m_Recorder.heard.clear();
    ClickOn(panel->GetModeButton(Modes::Canal));
    // The canal's interaction goes out first and the selection follows once the limit is found, so
    // other handlers briefly see the canal mode.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"34 0x1000 1 active", "34 0x101 0 active"}));
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"The maximum number of objects has been reached (10)."});
    EXPECT_EQ(panel->GetCurrentMode(), 0);

    // Three regions: "Scalpel 3D" asks for no region, and the mode still returns to selection.
    for (int id = 1; id <= 3; ++id)
        Create(id, 0x40001, 0, ("ROI #" + std::to_string(id)).c_str());
    m_Recorder.heard.clear();
    m_Dialogs.shown.clear();
    // Unlike the canal, the scalpel checks its limit before posting anything of its own: the
    // selection is the only request heard.
    ChooseFromList(panel->GetModeButton(Modes::Scalpel2D), 1);
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"The maximum number of objects has been reached (3)."});
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"}) << "no request 41";
    EXPECT_EQ(panel->GetCurrentMode(), 0);
}

TEST_F(FunctionPanelOnScreen, ImplantsAndNotesHaveTheirLimitsToo) {
    Velo::ToolFunction* implants = MakePanel(1);
    LoadVolume("volume", true, false);
    // One below the limit of 40, so the next selection must still ask for an implant. The fortieth
    // object created after it then moves the same call over the limit, which checks both sides of
    // the boundary.
    for (int id = 1; id <= 39; ++id)
        Create(id, 0x800);
    m_Recorder.heard.clear();
    implants->SelectMode(Modes::Implant, true);
    // Request 38 stands between the two interaction modes: the implant mode is entered, the
    // implant is asked for, and the panel goes back to selection at once. At the limit the same
    // sequence appears without 38.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"34 0x800 1 active", "38 -1", "34 0x101 0 active"}));
    Create(40, 0x800);
    m_Recorder.heard.clear();
    implants->SelectMode(Modes::Implant, true);
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"34 0x800 1 active", "34 0x101 0 active"}));
    EXPECT_EQ(m_Dialogs.Messages().back(), "The maximum number of objects has been reached (40).");

    // Notes in multi mode stay in creation until the tenth of the review tab's list.
    m_Frame->GetSizer()->Clear(true);
    m_Dialogs.shown.clear();
    Velo::ToolFunction* notes = MakePanel(4, true);
    ShowFrame();
    // Entry 1 is mode 17, the multi variant of 16. Both post type 0x20002, so IsMulti is what
    // shows that the right one was taken.
    ChooseFromList(notes->GetModeButton(16), 1);
    ASSERT_TRUE(notes->IsMulti());
    EXPECT_EQ(notes->GetCurrentMode(), 17);
    Create(100, 0x20002, 4097);
    EXPECT_EQ(Rows(16), 0) << "a note of another layout is not this tab's";
    m_Recorder.heard.clear();
    // These objects are of type 0x20001 while the mode in force creates 0x20002. They count all
    // the same, because the limit applies to the list of kind 16 that both types share.
    for (int id = 1; id <= 9; ++id)
        Create(id, 0x20001, 4106);
    EXPECT_EQ(Rows(16), 9);
    EXPECT_TRUE(m_Dialogs.Messages().empty());
    EXPECT_TRUE(m_Recorder.heard.empty()) << "the multi mode stays";
    // In multi mode the limit is applied when the tenth object arrives, without a further click,
    // as no new selection of the mode would otherwise trigger it.
    Create(10, 0x20001, 4106);
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"The maximum number of objects has been reached (10)."});
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"});
}

TEST_F(FunctionPanelOnScreen, AutoArchOverAnArchAsksFirstAndTheArchButtonFollowsTheVolume) {
    Velo::ToolFunction* panel = MakePanel(1);
    EXPECT_EQ(panel->GetButtonModes(panel->GetModeButton(Modes::Arch)), std::vector<int>{})
        << "no automatic arch without a volume";
    LoadVolume("volume", true, true);
    // The button is fetched again because the volume's notification rebuilt it; a pointer taken
    // before LoadVolume would be stale.
    wxWindow* arch = panel->GetModeButton(Modes::Arch);
    ASSERT_EQ(panel->GetButtonModes(arch), (std::vector<int>{8, 10})) << "rebuilt with the volume's automatic arch";
    ShowFrame();
    Create(1, 0x401);
    ASSERT_EQ(Rows(8), 1);

    m_Recorder.heard.clear();
    // The answer is set before the click because the question comes up while the choice is being
    // handled.
    m_Dialogs.answer = [](wxDialog*) { return wxID_NO; };
    ChooseFromList(arch, 1);
    ASSERT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"This will delete previous arch.\nDo you want to continue?"});
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"}) << "no request 57";

    m_Recorder.heard.clear();
    m_Dialogs.answer = [](wxDialog*) { return wxID_YES; };
    ChooseFromList(arch, 1);
    // The arch interaction precedes the automatic request 57. Mode 10 has no interaction of its
    // own, so 0x401 comes back as mode 8 and the panel ends in the ordinary arch mode.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"34 0x401 1 active", "57"}));
    EXPECT_EQ(panel->GetCurrentMode(), Modes::Arch) << "the interaction that came back is the arch's";
}

// The library deletes the measures drawn on the views that cut along an arch (the panoramic view and its
// cross-sections) or a TMJ (its PA and lateral views) with it: the question names how many go with it,
// those of other views not counted, and No keeps them.
TEST_F(FunctionPanelOnScreen, AReplacementQuestionNamesTheMeasuresThatGoWithTheArchOrTheTmj) {
    namespace View = VeloViewType;
    // Each row lists the views that its measures are drawn on. In the first, the two Panoramic and
    // the one Oblique count, giving 3, while Axial, Segment1 and View3DPano do not. For the TMJ,
    // the two Segment and two Oblique1/Oblique2 views count, giving 4. One measure takes the
    // singular, none drops the clause, and application 2 changes the name of what is replaced.
    const struct {
        int tab;
        int application;
        int mode;
        int existing;
        std::vector<int> measureViews;
        const char* question;
    } cases[] = {
        {1, 0, Modes::Arch, 0x401,
         {View::Panoramic, View::Oblique, View::Panoramic, View::Axial, View::Segment1, View::View3DPano},
         "This will delete previous arch and the 3 measures drawn on its panoramic view and cross-sections."},
        {1, 0, Modes::Arch, 0x401, {View::Oblique, View::Axial},
         "This will delete previous arch and the 1 measure drawn on its panoramic view and cross-sections."},
        {1, 0, Modes::Arch, 0x401, {View::Axial, View::Oblique1}, "This will delete previous arch."},
        {1, 2, Modes::TemporalBone, 0x402, {View::Panoramic, View::Panoramic},
         "This will delete previous arch/temporal bone and the 2 measures drawn on its panoramic view and "
         "cross-sections."},
        {2, 0, Modes::Tmj, 0x8001,
         {View::Segment1, View::Oblique2, View::Panoramic, View::Segment2, View::Oblique1, View::Axial},
         "This will delete previous TMJ and the 4 measures drawn on its PA and lateral views."},
        {2, 2, Modes::Ear, 0x8002, {View::Oblique1}, "This will delete previous ear/TMJ and the 1 measure drawn on "
                                                     "its PA and lateral views."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        m_Frame->GetSizer()->Clear(true);
        // The stored business mode and the application type passed to MakePanel have to agree, and
        // both are set before the panel is made.
        Put(false, "Tessaly/Application/Business Mode", c.application == 2 ? "Imaging Center" : "Dental");
        Velo::ToolFunction* panel = MakePanel(c.tab, true, c.application);
        ShowFrame();
        Create(1, c.existing);
        // Ids start at 10 to keep the measures apart from the existing object with id 1. The view
        // goes in as the owner, the only thing that differs between measures of one case.
        for (std::size_t i = 0; i < c.measureViews.size(); ++i)
            Create(10 + static_cast<int>(i), 0x101, 0, "", c.measureViews[i]);
        // Measures of all the views are listed, so the number in the question comes from their
        // views and not from the length of the list.
        ASSERT_EQ(Rows(1), static_cast<int>(c.measureViews.size()));
        m_Dialogs.shown.clear();
        m_Recorder.heard.clear();
        m_Dialogs.answer = [](wxDialog*) { return wxID_NO; };
        panel->SelectMode(c.mode, true);
        EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{std::string(c.question) + "\nDo you want to continue?"});
        EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"}) << "No posts the selection";
        const std::vector<std::string> logged = Logged();
        // The log keeps the lines of the earlier cases, hence a search instead of a comparison.
        // The questions all differ, so a line from an earlier case cannot satisfy a later one. The
        // logged text leaves out the closing "Do you want to continue?".
        EXPECT_NE(std::find(logged.begin(), logged.end(), "Asked \"" + std::string(c.question) + "\": No"),
                  logged.end());
    }
}

TEST_F(FunctionPanelOnScreen, RegionsAreNamedByTheFirstFreeNumberAndTheCropBoxShowsInTheOrientLayout) {
    Velo::ToolFunction* panel = MakePanel(3, true);
    EXPECT_EQ(panel->NextRegionName(), "ROI #1");
    // Numbers 1 and 3 are taken by regions of the two different types, and both count: the next
    // name fills the gap with 2 instead of continuing with 4.
    Create(1, 0x40001, 0, "ROI #1");
    Create(3, 0x40002, 0, "ROI #3");
    EXPECT_EQ(panel->NextRegionName(), "ROI #2");
    ShowFrame();
    m_Recorder.heard.clear();
    // Clicking the button's own toggle uses the mode it currently shows, without opening its list.
    // The region is requested under the name just computed and the panel goes straight back to
    // selection.
    ClickOn(dynamic_cast<ToggleButtonMultiMode*>(panel->GetModeButton(Modes::Scalpel2D))->GetToggle());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"41 0 ROI #2 0", "34 0x101 0 active"}));

    ToggleButton* crop = panel->GetCropBoxToggle();
    ASSERT_NE(crop, nullptr);
    EXPECT_FALSE(crop->IsShown());
    // The order alternates hidden and shown, so the same toggle has to follow each change of
    // layout in both directions.
    const struct {
        int mode;
        bool shown;
    } layouts[] = {{4097, false}, {4102, true}, {4100, false}, {8204, true}};
    for (const auto& layout : layouts) {
        Notify(Id::Mode3D, VeloParamMode3D(layout.mode, 0, false, false));
        EXPECT_EQ(crop->IsShown(), layout.shown) << layout.mode;
    }
}

TEST_F(FunctionPanelOnScreen, ListsFollowTheObjectsTheVolumeAndTheSplitOfTheViews) {
    Velo::ToolFunction* panel = MakePanel(1);
    LoadVolume("volume", true, false);
    ShowFrame();
    Notify(Id::Mode3D, VeloParamMode3D(4100, 0, false, false));
    wxWindow* implant = panel->GetModeButton(Modes::Implant);
    ASSERT_NE(implant, nullptr);
    EXPECT_FALSE(implant->IsEnabled()) << "no arch yet";
    Create(1, 0x401);
    EXPECT_TRUE(implant->IsEnabled());
    // The implant button depends on the arch being listed, so a deletion must disable it again
    // just as the creation enabled it.
    Notify(Id::DeleteGraphicObject, VeloParamGraphicObject(1, 0x401));
    EXPECT_FALSE(implant->IsEnabled()) << "the arch deleted";
    EXPECT_EQ(Rows(8), 0);

    // A measure of the panel's own layout: its log line and the way back to selection.
    m_Recorder.heard.clear();
    Create(5, 0x101, 0, "", 0x200008, 0);
    EXPECT_EQ(Logged().back(), "Insert e_Measure2D_Segment object (5)");
    // Outside multi mode a created object ends the drawing: the panel itself posts the selection
    // mode.
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"});

    // 3 x 5 slices of the panoramic view: seven each side of the middle one.
    Create(6, 0x101, 0, "", 0x200008, -7);
    Create(7, 0x101, 0, "", 0x200008, 8);
    // 3 x 5 gives 15 slices, so offsets -7 to 7 are visible. Offset -7 is the last one inside and
    // 8 the first outside. A row out of range is disabled but stays in the list, which is why
    // three rows are still counted below.
    Notify(Id::ViewSplit, VeloParamViewSplit(0x200008, 3, 5, 1));
    EXPECT_TRUE(panel->FindListItem(6, 0x101)->IsEnabled());
    EXPECT_FALSE(panel->FindListItem(7, 0x101)->IsEnabled());
    EXPECT_TRUE(panel->FindListItem(5, 0x101)->IsEnabled());

    // The panel compares the volume's name with the one it holds. A repeated announcement must not
    // empty the lists, since the objects are not announced again with it.
    Notify(Id::MedicalObject, VeloParamMedicalObject("volume"));
    EXPECT_EQ(Rows(1), 3) << "the same volume keeps the lists";
    LoadVolume("other", true, false);
    EXPECT_EQ(Rows(1), 0) << "another volume empties them";

    // The picture is saved for looking at; nothing is compared with it.
    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "function-panel");
}

TEST_F(FunctionPanelOnScreen, FoldingThePanelHidesTheModesListAndMakesTheModeInactive) {
    Velo::ToolFunction* panel = MakePanel(0);
    ShowFrame();
    ClickOn(panel->GetModeButton(1));
    ASSERT_TRUE(panel->GetObjectsList(1)->IsShown());
    ASSERT_TRUE(panel->GetCollapseArrow()->GetValue()) << "a shown list unfolds the panel";
    m_Recorder.heard.clear();
    ClickOn(panel->GetCollapseArrow());
    // Folding posts the current interaction again with the same type and action and only the
    // active flag off. The mode is therefore not lost, and unfolding can post it again as active.
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 1 inactive"});
    EXPECT_FALSE(panel->GetObjectsList(1)->IsShown());
    EXPECT_EQ(panel->GetCollapseArrow()->GetToolTipText(), "Expand");
    ClickOn(panel->GetCollapseArrow());
    EXPECT_EQ(m_Recorder.heard.back(), "34 0x101 1 active");
    EXPECT_TRUE(panel->GetObjectsList(1)->IsShown());
}

// A reopened analysis's objects come loaded (55) before the panel showed any list, then the views go
// back to the inactive mode on their own: its lists hold their rows and the list of the first object
// listed shows, and stays so in the inactive mode and the selection mode, as a new object's list shows
// once it is drawn. It had shown no list until a tool was picked. Folded by the user, the panel stays so
// while more objects come loaded.
TEST_F(FunctionPanelOnScreen, TheObjectsOfAReopenedAnalysisAreListedAsTheyComeLoaded) {
    Velo::ToolFunction* panel = MakePanel(0);
    ShowFrame();
    // The type doubles as the id, which keeps the ids distinct. The canal comes first, so its list
    // is the one to show, while 0x101 and 0x104 are both measures and make two rows in list 1.
    for (const int type : {0x1000, 0x101, 0x104})
        Create(type, type, 0, "", 0, 0, Id::GraphicObjectLoaded);
    // Type 0 with action 4 is the interaction of mode 23. It comes after the loads, so the list
    // shown must survive a mode that has no list of its own.
    Notify(Id::InteractionMode, VeloParamInteractionMode(0, 4));
    EXPECT_EQ(Rows(1), 2);
    EXPECT_EQ(Rows(11), 1);
    EXPECT_TRUE(panel->GetObjectsList(11)->IsShown()) << "the canals' list, of the first object listed";
    EXPECT_FALSE(panel->GetObjectsList(1)->IsShown()) << "one list at a time";
    EXPECT_TRUE(panel->GetCollapseArrow()->GetValue()) << "a shown list unfolds the panel";
    ClickOn(panel->GetModeButton(Modes::Select));
    EXPECT_EQ(panel->GetCurrentMode(), Modes::Select);
    EXPECT_TRUE(panel->GetObjectsList(11)->IsShown()) << "the selection mode keeps the list shown";
    EXPECT_FALSE(panel->GetObjectsList(1)->IsShown());

    ClickOn(panel->GetCollapseArrow());
    ASSERT_FALSE(panel->GetObjectsList(11)->IsShown()) << "folded";
    // The id differs from the measure already loaded as 0x101, so a third row is added.
    Create(0x105, 0x101, 0, "", 0, 0, Id::GraphicObjectLoaded);
    EXPECT_EQ(Rows(1), 3);
    EXPECT_FALSE(panel->GetObjectsList(1)->IsShown()) << "a load unfolds no panel the user folded";
    EXPECT_FALSE(panel->GetObjectsList(11)->IsShown());
}

// A panel folded by the user over a drawn measure stays folded, its list hidden and its arrow down,
// through an analysis switch and a reopen (the views inactive while the dialog is open, the lists
// emptied, the objects loaded, each bringing the selection mode back) and through a tool picked; its
// arrow then shows the picked tool's list again, and unfolded, a tool picked shows its list as before.
// The tab's next panel (the pages are made anew for an analysis opened and at the next start) starts
// as the user left the last one. The selection mode brought back, and the tool picked, had unfolded it.
TEST_F(FunctionPanelOnScreen, AFoldedPanelStaysFoldedThroughASwitchAReopenAToolPickedAndTheNextPanel) {
    Velo::ToolFunction* panel = MakePanel(0);
    ShowFrame();
    ClickOn(panel->GetModeButton(1));
    // Drawing the measure brings back the selection mode, so the panel is folded below with no
    // tool in force but the measures' list still showing.
    Create(0x105, 0x101);
    ASSERT_EQ(panel->GetCurrentMode(), Modes::Select);
    ASSERT_TRUE(panel->GetObjectsList(1)->IsShown());
    ClickOn(panel->GetCollapseArrow());
    ASSERT_FALSE(panel->GetObjectsList(1)->IsShown());
    ASSERT_FALSE(panel->GetCollapseArrow()->GetValue());

    // Replays what an opened analysis sends, in order: the inactive mode, a deletion with id -1
    // for each type, which empties its list, then the loaded objects. The measure is loaded before
    // the canal, so an unfolded panel with no list yet shows list 1.
    const auto openAnalysis = [&](int id) {
        Notify(Id::InteractionMode, VeloParamInteractionMode(0, 4));
        for (const int type : {0x101, 0x1000})
            Notify(Id::DeleteGraphicObject, VeloParamGraphicObject(-1, type));
        Create(id, 0x101, 0, "", 0, 0, Id::GraphicObjectLoaded);
        Create(id + 1, 0x1000, 0, "", 0, 0, Id::GraphicObjectLoaded);
    };
    // The tab's pages made anew, as for an analysis opened and at the viewer's next start.
    const auto anew = [&] {
        // The variable is captured by reference, so the steps that run afterwards work on the new
        // panel. The frame is already shown and does not place a child added later by itself,
        // hence the Layout call before any click.
        panel->Destroy();
        panel = MakePanel(0);
        m_Frame->Layout();
        PumpEvents(50);
    };
    // The steps run in this order on the state the previous one left. Opening an analysis ends in
    // selection because the loaded objects bring it back, whereas a picked tool stays in force
    // although the panel is folded.
    const struct {
        const char* name;
        std::function<void()> step;
        int mode;
    } steps[] = {{"an analysis switch", [&] { openAnalysis(0x110); }, Modes::Select},
                 {"a reopen", [&] { openAnalysis(0x120); }, Modes::Select},
                 {"a tool picked", [&] { ClickOn(panel->GetModeButton(11)); }, 11},
                 {"the tab made anew",
                  [&] {
                      anew();
                      openAnalysis(0x140);
                  },
                  Modes::Select}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.step();
        PumpEvents(50);
        EXPECT_EQ(panel->GetCurrentMode(), step.mode);
        // Both lists are checked after each step, since either could be the one that wrongly
        // unfolds: 1 through the loaded measure, 11 through the picked tool.
        for (const int kind : {1, 11})
            EXPECT_FALSE(panel->GetObjectsList(kind)->IsShown()) << "the panel unfolds, list " << kind;
        EXPECT_FALSE(panel->GetCollapseArrow()->GetValue()) << "the arrow shows the panel unfolded";
    }
    // One row each shows that the last opening is all the lists hold.
    EXPECT_EQ(Rows(1), 1);
    EXPECT_EQ(Rows(11), 1);

    // The tool is picked again because the new panel came up in selection; the arrow then has a
    // tool's list to show.
    ClickOn(panel->GetModeButton(11));
    ClickOn(panel->GetCollapseArrow());
    EXPECT_TRUE(panel->GetObjectsList(11)->IsShown()) << "the arrow shows the picked tool's list";
    EXPECT_EQ(m_Recorder.heard.back(), "34 0x1000 1 active");
    EXPECT_TRUE(panel->GetCollapseArrow()->GetValue());
    ClickOn(panel->GetModeButton(1));
    EXPECT_TRUE(panel->GetObjectsList(1)->IsShown()) << "unfolded, a tool picked shows its list";
    // Unfolded by the user, the tab's next panel shows the list of what is loaded.
    anew();
    // The unfolded state was also left by the previous panel object, so it has to be kept outside
    // the panel, just as the folded state is.
    openAnalysis(0x150);
    EXPECT_TRUE(panel->GetObjectsList(1)->IsShown()) << "the unfold is not kept";
}

TEST_F(FunctionPanelOnScreen, ANewRegionStaysTheOnlyOneShownAndImplantsDescribeThemselvesInTheUsersUnit) {
    MakePanel(1, true);
    Create(1, 0x40001, 0, "ROI #1");
    m_Recorder.heard.clear();
    Create(2, 0x40002, 0, "ROI #2");
    // One exclusive request for the new region is enough to hide the others. The panel sends no
    // separate "hidden" request for region 1, yet has to switch off that row's toggle itself.
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"47 2 shown exclusive"});
    EXPECT_FALSE(m_Panel->FindListItem(1, 0x40001)->GetVisibilityToggle()->GetValue());
    EXPECT_TRUE(m_Panel->FindListItem(2, 0x40002)->GetVisibilityToggle()->GetValue());

    VeloParamUnits units;
    // The same unit number is given to FormatLength in the helper below, so the two have to be
    // changed together.
    units.m_LengthUnit = 2;
    ASSERT_TRUE(units.Save(wxString()));
    VeloParamImplant implant;
    implant.m_Id = 9;
    implant.m_ManufacturerName = "Maker";
    implant.m_BrandName = "Brand";
    implant.m_ModelName = "Model";
    // The tooltip shows the first value as the diameter, the second as the apical diameter and the
    // fourth as the catalogue length. The third, 10.0, appears nowhere in it.
    implant.m_Dimensions = ImplantDimensions(4.0, 3.2, 10.0, 11.5);
    // The row is looked up on each call because another volume empties the lists, and a pointer
    // kept from before would no longer be valid.
    const auto tooltip = [this] {
        return std::string(m_Panel->FindListItem(9, 0x800)->GetTypeIcon()->GetToolTipText().utf8_str());
    };
    // The expected text goes through the application's own formatter, so the test follows its
    // rounding and unit sign and checks only which length is shown where.
    const auto inch = [](double millimetres) {
        return std::string(FormatLength(2, millimetres * GetInchPerMillimetre()).utf8_str());
    };
    LoadVolume("volume", true, false);
    // The row has to exist before the implant is announced, since the announcement fills in the
    // description of the row with the same id.
    Create(9, 0x800);
    Notify(Id::ImplantAdded, implant);
    EXPECT_EQ(tooltip(), "Manufacturer: Maker\nBrand: Brand\nModel: Model\nCatalog Length: " + inch(11.5) +
                             "\nDiameter: " + inch(4.0) + "\nDiameter Apical: " + inch(3.2));
    const auto rowText = [this] {
        const auto* row = dynamic_cast<Velo::ImplantItem*>(m_Panel->FindListItem(9, 0x800));
        return row == nullptr ? std::string("no implant row") : std::string(row->GetImplantText().utf8_str());
    };
    EXPECT_EQ(rowText(), "Model") << "the row tells its implant";
    // The new name empties the lists, so the row is created again under the same id before the
    // changed implant is announced.
    LoadVolume("uncalibrated", false, false);
    Create(9, 0x800);
    // The values are chosen to show rounding in both directions: 4.6 becomes 5, 3.4 becomes 3 and
    // 11.5 becomes 12, with no unit and regardless of the inches saved above.
    implant.m_Dimensions = ImplantDimensions(4.6, 3.4, 10.0, 11.5);
    Notify(Id::ImplantAdded, implant);
    EXPECT_EQ(tooltip(), "Manufacturer: Maker\nBrand: Brand\nModel: Model\nCatalog Length: 12\nDiameter: 5\n"
                         "Diameter Apical: 3")
        << "whole millimetres without calibration";
}

// Notification 48 disables the panel while an object is made; an interaction mode that comes meanwhile
// must leave the buttons their own state, so that 51 gives them back.
TEST_F(FunctionPanelOnScreen, AModeNotifiedDuringACreationLeavesTheButtonsEnabledAfterIt) {
    Velo::ToolFunction* panel = MakePanel(0);
    ShowFrame();
    Notify(Id::CreationStarted, VeloParamGraphicObject(3, 0x101));
    EXPECT_FALSE(panel->IsEnabled());
    // Action 0 means selection whatever the type, so this switches the panel to mode 0 while it is
    // disabled.
    Notify(Id::InteractionMode, VeloParamInteractionMode(0x101, 0));
    Notify(Id::CreationStep, VeloParamGraphicObject(3, 0x101));
    // A wxWidgets window reports itself disabled while its parent is, so the buttons' own state
    // can be read only once the panel is enabled again. The test stops here if it is not.
    ASSERT_TRUE(panel->IsEnabled());
    EXPECT_TRUE(panel->GetModeButton(1)->IsEnabled());
    EXPECT_TRUE(panel->GetModeButton(0)->IsEnabled());
    // The mode that came in while the panel was disabled must have been taken over too, not just
    // ignored until the creation ended.
    EXPECT_TRUE(dynamic_cast<ToggleButton*>(panel->GetModeButton(0))->GetValue());
}

TEST_F(FunctionPanelOnScreen, AnImagingCentreAsksBeforeReplacingTheEarOrTmjAndARefusalSelects) {
    Put(false, "Tessaly/Application/Business Mode", "Imaging Center");
    Velo::ToolFunction* panel = MakePanel(2, true, 2);
    EXPECT_EQ(panel->GetButtonModes(panel->GetModeButton(Modes::Tmj)), (std::vector<int>{13, 14}));
    m_Recorder.heard.clear();
    panel->SelectMode(Modes::Tmj, true);
    EXPECT_TRUE(m_Dialogs.Messages().empty()) << "nothing to replace";
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x8001 1 active"});
    // A TMJ exists and the ear is chosen below. The question still comes, because modes 13 and 14
    // are of one kind and replace each other. No measure is drawn, so the question has no clause
    // about measures.
    Create(4, 0x8001);
    m_Recorder.heard.clear();
    m_Dialogs.answer = [](wxDialog*) { return wxID_NO; };
    panel->SelectMode(Modes::Ear, true);
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"This will delete previous ear/TMJ.\nDo you want to continue?"});
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"34 0x101 0 active"});
}

} // namespace
