// The windowing-preset manager on an X server of the test's own over the head phantom, on a private
// copy of a windowing presets file: what its selection and edition pages list, store and apply, what
// the calling view's tab hears, the file written when the dialog closes, an unwritable file, and a
// preset's window seen in the preview view's pixels.
#include "Tools/Dialogs/AdjustementMPRMngrDlg.h"
#include "Tools/Dialogs/AdjustementMPRMngrEdition.h"
#include "Tools/Dialogs/AdjustementMPRMngrSelection.h"
#include "Tools/Dialogs/VoilutListItem.h"

#include "App/Views/VeloView3D.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Windows/PanelList.h"

#include "PanelTestSupport.h"
#include "PresetManagerTestSupport.h"
#include "RecordingFileAccess.h"

#include <wx/textctrl.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::AdjustementMPRMngrDlg;
using Velo::VoilutListItem;

namespace {

// Three presets, all favourites of the one mode, with centres far enough apart (500, 40, 1500)
// that a centre alone tells which preset was applied. Only A is a system preset, so only Bone's
// row has its edit and remove buttons disabled. With withDefault false no association is marked as
// default, and the mode has none.
std::string PresetsFile(bool withDefault) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
                       " <ApplicationModes><ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/></ApplicationModes>\n"
                       " <VOILuts>\n"
                       "  <VOILut key=\"A\" WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" label=\"Bone\"/>\n"
                       "  <VOILut key=\"B\" WindowCenter=\"40\" WindowWidth=\"100\" issystem=\"0\" label=\"Soft\"/>\n"
                       "  <VOILut key=\"C\" WindowCenter=\"1500\" WindowWidth=\"300\" issystem=\"0\" label=\"Narrow\"/>\n"
                       " </VOILuts>\n"
                       " <Associations>\n"
                       "  <Association keyApplicationMode=\"1\" default=\"") +
           (withDefault ? "1" : "0") +
           "\" favorite=\"1\" keyVOILut=\"A\"/>\n"
           "  <Association keyApplicationMode=\"1\" default=\"0\" favorite=\"1\" keyVOILut=\"B\"/>\n"
           "  <Association keyApplicationMode=\"1\" default=\"0\" favorite=\"1\" keyVOILut=\"C\"/>\n"
           " </Associations>\n"
           " <Defaults><Default name=\"VOILutsID\" value=\"3\"/></Defaults>\n</WindowingPresets>\n";
}

// An adjustment that carries a window only: brightness and contrast are zero and their flag is
// off, while the window's flag is on.
VeloParamImageAdjustment Window(double centre, double width, const char* label, int origin = 3) {
    return VeloParamImageAdjustment(0.0, 0.0, false, centre, width, true, origin, label, false);
}

class WindowingPresetManager : public ToolsTest::PresetManagerFixture {
protected:
    // A skip or fatal failure inside the base's SetUp returns from that function alone, so the
    // flag decides whether there is anything to load presets for.
    void SetUp() override {
        PresetManagerFixture::SetUp();
        if (m_Shown)
            LoadPresets(true);
    }
    // The controller is one instance for the whole process. Dropping it keeps one test's presets,
    // mode and current adjustment from reaching the next.
    void TearDown() override {
        VeloWindowingPresetsController::DestroyInstance();
        PresetManagerFixture::TearDown();
    }
    // Tests call this again part way through to get back to the three known presets, since it
    // overwrites whatever an earlier dialog wrote to the file. The path has to be set before Load,
    // and the mode chosen is the one the file declares.
    void LoadPresets(bool withDefault) {
        OrvaneTest::WriteFile(File(), PresetsFile(withDefault));
        VeloWindowingPresetsController& controller = Controller();
        controller.SetConfigPath(File());
        ASSERT_TRUE(controller.Load());
        controller.SetApplicationMode("Dental");
    }
    static VeloWindowingPresetsController& Controller() { return VeloWindowingPresetsController::GetInstance(); }
    std::string File() const { return ConfigFile("WindowingPresets", "WindowingPresetsConfig.xml"); }

    AdjustementMPRMngrDlg* Open(const VeloParamImageAdjustment& opening) {
        return OpenManager<AdjustementMPRMngrDlg>(opening, 8198);
    }
    VoilutListItem* Row(AdjustementMPRMngrDlg* dialog, const std::string& label) {
        return FindRow<VoilutListItem>(dialog, label);
    }
    // The adjustment held by the calling view's tab, through which the tests see what the dialog
    // previewed or applied.
    const VeloParamImageAdjustment& Shown() const { return m_Tab.GetImageAdjustment(); }
    // The preset of the label as the controller holds it; a default preset when none is.
    static WindowingPreset Preset(const std::string& label) {
        // Searched by label because the test does not know the key given to a preset saved in the
        // dialog.
        for (const WindowingPreset& preset : Controller().GetVOILuts())
            if (preset.label == label)
                return preset;
        return WindowingPreset();
    }
};

TEST_F(WindowingPresetManager, TheApplicationManagerOpensItOverHalfTheMainFrame) {
    VeloParameters set;
    FillManagerSet(set, 8198);
    VeloParamImageAdjustment opening = Window(40, 100, "Soft");
    const Opened opened = OpenThroughTheApplicationManager(
        [&](Velo::AppManager& manager) { manager.ShowWindowingPresetManager(set, opening); });
    ASSERT_EQ(opened.shown.size(), 1u);
    EXPECT_EQ(opened.shown[0].kind, "MPRAdjustementManagerDialog");
    EXPECT_EQ(opened.size, wxSize(600, 450));
}

TEST_F(WindowingPresetManager, CancelShowsTheOpeningWindowingAgainAndStillWritesThePresetFile) {
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    EXPECT_EQ(dialog->GetTitleText()->GetLabel(), "Windowing presets library");
    // Page 0 is the selection and page 1 the edition; a row's edit button leads from the first to
    // the second.
    Click(Row(dialog, "Soft")->GetEditButton());
    ASSERT_EQ(dialog->GetPage(), 1);
    EXPECT_EQ(dialog->GetTitleText()->GetLabel(), "Windowing presets library") << "the title stays";
    EXPECT_EQ(Shown().m_WindowCenter, 40) << "the edited preset previewed";
    EXPECT_EQ(Shown().m_WindowWidth, 100);
    dialog->GetEdition()->GetControls().name->SetValue("Soft tissue");
    // OK on the edition page changes the preset in the controller only. The file keeps the old
    // label until the dialog itself is closed.
    Click(dialog->GetEdition()->GetControls().ok);
    ASSERT_EQ(dialog->GetPage(), 0);
    EXPECT_EQ(OrvaneTest::ReadFile(File()).find("Soft tissue"), std::string::npos) << "written only on closing";

    // Drops what the preview of Soft sent, so that the check below sees the notification from
    // Cancel alone.
    m_Heard.clear();
    Click(dialog->GetSelection()->GetControls().cancel);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(TakeHeard(), std::vector<int>{5});
    EXPECT_EQ(Shown().m_WindowCenter, 500) << "the opening windowing again";
    EXPECT_EQ(Shown().m_WindowWidth, 2000);
    // Cancel takes back the windowing shown, from 40 to 500, but not the edits already accepted on
    // the edition page: the new name reaches the file all the same.
    EXPECT_NE(OrvaneTest::ReadFile(File()).find("label=\"Soft tissue\""), std::string::npos)
        << "Cancel writes what the controller holds";
    ExpectWellFormed(File());
}

TEST_F(WindowingPresetManager, OkKeepsTheCurrentAdjustmentOnlyWhenTheAppliedWindowingIsTheOpeningOne) {
    struct Case {
        const char* edited;
        double centre;
        const char* current;
    };
    // Nothing edited: the opening window (within 0.1 of Bone's) is applied again and the controller's
    // current adjustment stays; Soft saved: it is applied and becomes the current adjustment.
    for (const Case& c : {Case{nullptr, 500, "Narrow"}, Case{"Soft", 40, "Soft"}}) {
        SCOPED_TRACE(c.current);
        // Narrow is neither opened nor edited in either case, so finding it afterwards proves that
        // OK left the current adjustment alone.
        Controller().SetCurrentAdjustment(Window(1500, 300, "Narrow"));
        AdjustementMPRMngrDlg* dialog = Open(Window(500.05, 2000, "Bone"));
        if (c.edited != nullptr) {
            Click(Row(dialog, c.edited)->GetEditButton());
            // Saved without any change: accepting the page is enough to make Soft the windowing
            // that OK applies, though the dialog was opened on Bone.
            Click(dialog->GetEdition()->GetControls().ok);
            ASSERT_EQ(dialog->GetPage(), 0);
        }
        m_Heard.clear();
        Click(dialog->GetSelection()->GetControls().ok);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(TakeHeard(), std::vector<int>{5});
        EXPECT_NEAR(Shown().m_WindowCenter, c.centre, 0.1);
        VeloParamImageAdjustment current;
        ASSERT_TRUE(Controller().GetCurrentAdjustment(current));
        EXPECT_EQ(current.m_PresetName, c.current);
        ExpectWellFormed(File());
        // The deletion is deferred, so events are pumped to have this dialog gone before the next
        // pass opens its own.
        dialog->Destroy();
        PumpEvents(50);
    }
}

TEST_F(WindowingPresetManager, TheFilesWindowIsListedFirstAsTheDefaultWhenTheModeHasNone) {
    // Replaces the presets loaded by SetUp, in which Bone is the mode's default.
    LoadPresets(false);
    // Centre first, then width: a window of 1500 around 300.
    Controller().SetPresetFromFile(300, 1500);
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    VoilutListItem* file = dynamic_cast<VoilutListItem*>(dialog->GetSelection()->GetControls().list->GetItem(0));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetData().label, "Preset from File");
    EXPECT_TRUE(file->GetData().isDefault);
    EXPECT_EQ(file->GetLabelText()->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    // A default preset is a favourite by rule, so the toggle has nothing to offer while the preset
    // is the default.
    EXPECT_FALSE(file->GetFavoriteToggle()->IsEnabled());
    EXPECT_FALSE(file->GetEditButton()->IsEnabled()) << "the file's window is a system preset";
    EXPECT_FALSE(file->GetRemoveButton()->IsEnabled());
    // The combo box chooses the default. Entry 0 is the file's window and entry 1, picked below,
    // is Bone.
    EXPECT_EQ(dialog->GetSelection()->GetControls().combo->GetSelection(), 0);

    VoilutListItem* bone = Row(dialog, "Bone");
    EXPECT_FALSE(bone->GetEditButton()->IsEnabled());
    EXPECT_FALSE(bone->GetRemoveButton()->IsEnabled());
    // Bone starts as a favourite, so this click turns it off. Making it the default next has to
    // turn it on again.
    Click(bone->GetFavoriteToggle());
    ToolsTest::ChooseFromCombo(m_Input, dialog->GetSelection()->GetControls().combo, 1);
    // The row is looked up on every poll and may be missing for a while, so the wait holds even if
    // the dialog replaces its rows when the default changes.
    ASSERT_TRUE(PumpEventsUntil([&] { return Row(dialog, "Bone") != nullptr && Row(dialog, "Bone")->GetData().isDefault; }));
    EXPECT_TRUE(Row(dialog, "Bone")->GetData().favorite) << "a default is a favourite, whatever was toggled";
    Click(dialog->GetSelection()->GetControls().ok);
    std::string key;
    ASSERT_TRUE(Controller().GetDefaultVOILutKey(key));
    EXPECT_EQ(key, "A");
    // Starts false, so the check passes only if the lookup succeeds and reports a favourite.
    bool favorite = false;
    EXPECT_TRUE(Controller().IsFavoriteVOILut("A", favorite) && favorite);
}

TEST_F(WindowingPresetManager, UnfavouringTheShownPresetAppliesTheFallback) {
    struct Case {
        bool withDefault;
        const char* applied;
        double centre;
    };
    // Soft is on show when it loses its favourite mark, so OK has to apply something else: the
    // mode's default if there is one (Bone, 500), otherwise the file's window (300).
    for (const Case& c : {Case{true, "Bone", 500}, Case{false, "Preset from File", 300}}) {
        SCOPED_TRACE(c.applied);
        // Also gives Soft its favourite mark back, which the previous pass took away and saved.
        LoadPresets(c.withDefault);
        Controller().SetPresetFromFile(300, 1500);
        AdjustementMPRMngrDlg* dialog = Open(Window(40, 100, "Soft"));
        Click(Row(dialog, "Soft")->GetFavoriteToggle());
        Click(dialog->GetSelection()->GetControls().ok);
        EXPECT_EQ(Shown().m_PresetName, c.applied);
        EXPECT_EQ(Shown().m_WindowCenter, c.centre);
        // Starts true, so a lookup that left the variable untouched would fail the check below.
        bool favorite = true;
        EXPECT_TRUE(Controller().IsFavoriteVOILut("B", favorite));
        EXPECT_FALSE(favorite);
        dialog->Destroy();
        PumpEvents(50);
    }
}

TEST_F(WindowingPresetManager, EditedNamesAreCheckedAgainstTheModesPresetsAndTheTemporaryOnes) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"Analysis", "A preset with this name can not be created."},
        {"Preset from File", "A preset with the same name already exists."},
        {"Narrow", "A preset with the same name already exists."},
        {"Mine*", "A preset name can not end with *."},
        {"Soft", ""},
    };
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    Click(Row(dialog, "Soft")->GetEditButton());
    // The accepted name has to come last. Each refused one leaves the edition page open for the
    // next try, while the accepted one goes back to the selection page. "Narrow" belongs to
    // another preset and is refused, but "Soft" is the edited preset's own name and may stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Velo::AdjustementMPRMngrEdition* edition = dialog->GetEdition();
        edition->GetControls().name->SetValue(c.name);
        Click(edition->GetControls().ok);
        EXPECT_EQ(edition->GetControls().status->GetLabel(), c.message);
        EXPECT_EQ(dialog->GetPage(), *c.message == '\0' ? 0 : 1);
    }
    // Still three, so saving under the unchanged name did not add a fourth preset.
    EXPECT_EQ(Controller().GetVOILuts().size(), 3u) << "the kept name rewrote Soft";
}

TEST_F(WindowingPresetManager, TheSavedWindowIsTheLastOneTheViewsReportedNotTheSliders) {
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    // Save opens the edition page for a new preset. Its OK button is disabled at first and is used
    // further down, once a name has been entered.
    Click(dialog->GetSelection()->GetControls().save);
    ASSERT_EQ(dialog->GetPage(), 1);
    Velo::AdjustementMPRMngrEdition* edition = dialog->GetEdition();
    EXPECT_FALSE(edition->GetControls().ok->IsEnabled());
    EXPECT_EQ(edition->GetWindowCentre(), 500) << "before any report, the window the views show";

    ToolsTest::DragSlider(m_Input, edition->GetBrightnessSlider(), 80);
    EXPECT_TRUE(Shown().m_BrightnessContrastMode) << "the slider previewed in the views";
    // Slider position 80 stands for a brightness of 0.8; the tolerance lets the drag end one step
    // off, at 0.79 or 0.81.
    EXPECT_NEAR(Shown().m_Brightness, 0.8, 0.011);
    EXPECT_EQ(edition->GetBrightnessText()->GetLabel(), "80") << "the text follows the notification";
    // A view reports the window it computed for that brightness.
    VeloMediator::GetInstance().Request(&m_Recorder, VeloNotificationId::ImageAdjustment,
                                        Window(777, 333, "", 0));
    // The reported window does not move the slider, which stays where the drag left it although
    // the page now holds another window to save.
    EXPECT_EQ(edition->GetBrightnessSlider()->GetValue(), 80);

    edition->GetControls().name->SetValue("Mine");
    // Ticking the default settles the favourite too, so that box is disabled.
    Click(edition->GetControls().isDefault);
    EXPECT_FALSE(edition->GetControls().favorite->IsEnabled());
    Click(edition->GetControls().ok);
    ASSERT_EQ(dialog->GetPage(), 0);
    const WindowingPreset mine = Preset("Mine");
    // 777 and 333 come from the report. Had the page kept the window it opened with, the preset
    // would hold 500 and 2000.
    EXPECT_EQ(mine.windowCentre, 777);
    EXPECT_EQ(mine.windowWidth, 333);
    EXPECT_FALSE(mine.system);
    std::string key;
    ASSERT_TRUE(Controller().GetDefaultVOILutKey(key));
    // The key of the new preset is not known here, so the default's key is resolved to a preset
    // and its label compared.
    WindowingPreset byDefault;
    ASSERT_TRUE(Controller().GetVOILut(key, byDefault));
    EXPECT_EQ(byDefault.label, "Mine") << "saved as the mode's default";
    // Back on the selection page, the preset just saved is the selected one.
    EXPECT_EQ(dialog->GetSelection()->GetSelected().m_WindowCenter, 777);
}

TEST_F(WindowingPresetManager, ANewPresetBeforeAnyReportedWindowTakesTheShownWindowElseTheFiles) {
    struct Case {
        bool current;
        double centre;
    };
    // The views show a brightness and contrast without a window: the controller's current window,
    // else the file's.
    for (const Case& c : {Case{true, 1500}, Case{false, 300}}) {
        SCOPED_TRACE(c.centre);
        // Removes the "Mine" saved by the previous pass, whose name would otherwise be refused as
        // a duplicate. The second pass sets no current adjustment and counts on none being left
        // from the first.
        LoadPresets(true);
        Controller().SetPresetFromFile(300, 1500);
        if (c.current)
            Controller().SetCurrentAdjustment(Window(1500, 300, "Narrow"));
        AdjustementMPRMngrDlg* dialog =
            Open(VeloParamImageAdjustment(0.6, 0.4, true, 0, 0, false, 2, "", false));
        Click(dialog->GetSelection()->GetControls().save);
        ASSERT_EQ(dialog->GetPage(), 1);
        // Checked twice: here as the window the page proposes, and after OK as the window stored
        // in the preset.
        EXPECT_EQ(dialog->GetEdition()->GetWindowCentre(), c.centre);
        dialog->GetEdition()->GetControls().name->SetValue("Mine");
        Click(dialog->GetEdition()->GetControls().ok);
        EXPECT_EQ(Preset("Mine").windowCentre, c.centre);
        dialog->Destroy();
        PumpEvents(50);
    }
}

TEST_F(WindowingPresetManager, AnUnwritablePresetFileShowsTheMessageAppliesNothingAndStaysOpen) {
    // It is handed to nothing, so it works by existing and has to stay alive until the last check.
    RecordingFileAccess access;
    access.unwritable.insert(File());
    const std::string before = OrvaneTest::ReadFile(File());
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    Click(dialog->GetSelection()->GetControls().ok);
    EXPECT_EQ(dialog->GetSelection()->GetControls().status->GetLabel(),
              "Cannot save the new configuration : Permission denied.");
    EXPECT_TRUE(dialog->IsShown());
    // The failed write comes before any windowing is applied, so the calling tab hears nothing.
    EXPECT_TRUE(TakeHeard().empty());
    // The edition page reports the same failure on its own OK, in its own status text, and does so
    // before changing the controller, although the file is otherwise written only on closing.
    Click(Row(dialog, "Soft")->GetEditButton());
    dialog->GetEdition()->GetControls().name->SetValue("Renamed");
    Click(dialog->GetEdition()->GetControls().ok);
    EXPECT_EQ(dialog->GetEdition()->GetControls().status->GetLabel(),
              "Cannot save the new configuration : Permission denied.");
    EXPECT_EQ(dialog->GetPage(), 1);
    // Preset returns an empty one for an unknown label, so this fails if the rename had gone
    // through.
    EXPECT_EQ(Preset("Soft").label, "Soft") << "nothing stored";
    EXPECT_EQ(OrvaneTest::ReadFile(File()), before);
}

TEST_F(WindowingPresetManager, APresetsWindowShowsInThePreviewViewsPixels) {
    AdjustementMPRMngrDlg* dialog = Open(Window(500, 2000, "Bone"));
    // A new preset's page previews the opening windowing.
    Click(dialog->GetSelection()->GetControls().save);
    VeloView3D* preview = dialog->GetEdition()->GetControls().preview;
    ASSERT_NE(preview, nullptr);
    const wxRect screen = dialog->GetScreenRect();
    // The screenshots cover the dialog alone, so the preview's place is taken relative to the
    // dialog's corner. With the dialog at (100, 80) and the preview at (110, 120) on the screen,
    // the area starts at (10, 40) in the image.
    const wxRect area(preview->GetScreenPosition() - screen.GetPosition(), preview->GetSize());
    // Averages only the middle half of the preview in each direction, which leaves its borders
    // out: for an area 200 wide starting at 0, x runs from 50 to 149. An empty area gives 0 rather
    // than a division by zero.
    const auto meanGrey = [&](const wxImage& image) {
        double sum = 0;
        int count = 0;
        for (int y = area.y + area.height / 4; y < area.y + 3 * area.height / 4; ++y)
            for (int x = area.x + area.width / 4; x < area.x + 3 * area.width / 4; ++x, ++count)
                sum += (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
        return count > 0 ? sum / count : 0.0;
    };
    wxImage shot;
    // The slice appears some time after the page does, so the screen is grabbed again on each poll
    // until over 1000 pixels of the preview are bright.
    ASSERT_TRUE(PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(screen);
            return ToolsTest::CountBright(shot, area, 90) > 1000;
        },
        20000))
        << "the phantom's slice in the preview";
    // The threshold can be passed while drawing is still going on. The baseline is taken from a
    // fresh grab after a short wait, as a half-drawn slice would make it too dark.
    PumpEvents(300);
    shot = OrvaneTest::GrabScreen(screen);
    OrvaneTest::SaveScreenshot(shot, "windowing-preset-manager-preview-before");
    const double before = meanGrey(shot);

    Click(dialog->GetEdition()->GetControls().cancel);
    // Soft's narrow window ends at 90 (40 plus half of 100), so a value of 90 is shown white.
    // Bone's window runs from -500 to 1500 and puts the same value at 590 of 2000, about 30
    // percent grey. The mean must therefore rise clearly.
    Click(Row(dialog, "Soft")->GetEditButton());
    double after = before;
    // Not an ASSERT, so the second screenshot is still saved and the dialog still destroyed when
    // the slice fails to brighten.
    EXPECT_TRUE(PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(screen);
            after = meanGrey(shot);
            return after > before + 25;
        },
        20000))
        << "the soft-tissue window brightens the slice: " << before << " then " << after;
    OrvaneTest::SaveScreenshot(shot, "windowing-preset-manager-preview");
    dialog->Destroy();
    PumpEvents(100);
}

} // namespace
