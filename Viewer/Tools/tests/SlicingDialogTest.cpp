// The slicing panel and dialog on an X server of the test's own, used with real input over a volume of
// 0.2 mm voxels (100 x 100 x 80) in the curved slicing tab: the slice count field, the lock, the modes,
// the length labels in the user's unit, printing without a print program, the dialog's buttons.
#include "App/Export/SnapshotManager.h"
#include "App/Manager/AppManager.h"
#include "App/Views/VeloViewServices.h"
#include "App/Slicing/SlicingPanel.h"
#include "App/Windows/MainFrame.h"
#include "Core/Access/AccessController.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Tools/Dialogs/SlicingDialog.h"
#include "Tools/Services/ToolDialogs.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Controls/ToggleButton.h"

#include "PanelTestSupport.h"
#include "ShownMainFrame.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using OrvaneTest::PumpEvents;
using VeloCore::SlicingTool::SlicingPanel;
namespace fs = std::filesystem;

namespace {

// Shows the slicing panel, alone or in its dialog, over a volume that has a size and a spacing but
// no voxel data, and works it with mouse and keys. After each action the tests compare the
// controls, the panel's message and the manager behind the panel. SetUp fills the parameters and
// print request that SetInput hands over. Settings such as the print program, template folder or
// length unit are stored before the panel or dialog is made, so that it finds them.
class SlicedVolume : public VeloMedicalObject3DInfo {
public:
    // One spacing serves all three axes: 100 voxels of 0.2 mm make 20 mm along two of them, and 80
    // make 16 mm along the third.
    SlicedVolume() {
        VeloVolumeDescription description;
        description.spacingValid = true;
        description.rowSpacing = description.columnSpacing = description.sliceThickness = 0.2;
        SetDescription(description);
    }
    bool HoldsVolume() const override { return true; }
    void GetVolumeDimensions(int dimensions[3]) const override {
        dimensions[0] = dimensions[1] = 100;
        dimensions[2] = 80;
    }
};

// Adds to the panel fixture a registered volume, a template folder with one template, and the
// input that the panel and the dialog take.
class SlicingOnScreen : public ToolsTest::PanelFixture {
protected:
    SlicingOnScreen() : PanelFixture(wxSize(1000, 720)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to leave by
        // itself.
        if (!m_Shown)
            return;
        // The registry takes ownership of the volume. Its name is the link to the rest: the
        // parameter and the print request below both use "volume".
        ASSERT_TRUE(m_Registry.Adopt("volume", std::make_unique<SlicedVolume>()));
        fs::create_directories(File("templates"));
        OrvaneTest::WriteFile(File("templates/Layout.rpt"), "<template/>");
        Put(false, "Shared/TemplateDir", File("templates"));
        m_Parameters.Add(11, VeloParamMedicalObject("volume"), true);
        m_Parameters.Add(4, VeloParamMode3D(4100, 0, false, false), true);
        m_Print.m_Name = "volume";
    }
    // The panel alone in the frame, given its input.
    SlicingPanel* ShowPanel() {
        // The panel is a child of the frame, which deletes it at the end; a test that calls this
        // more than once destroys the earlier panel first.
        auto* panel = new SlicingPanel(m_Frame);
        m_Frame->GetSizer()->Add(panel, 1, wxEXPAND);
        // The input is given before the frame is shown, so the panel appears with its values in
        // place.
        panel->SetInput(m_Parameters, m_Print, VeloCore::SlicingTool::Presets());
        ShowFrame();
        PumpEvents(200);
        return panel;
    }
    // A print program the print manager finds.
    void InstallPrintProgram() {
        fs::create_directories(File("fc"));
        // A copy of an existing executable is a program that can really be started, and this one
        // ends at once with success. Overwriting lets the call be repeated within a test.
        fs::copy_file("/bin/true", File("fc/print-application"), fs::copy_options::overwrite_existing);
        Put(false, "FilmComposer/InstallDir", File("fc"));
        Put(false, "FilmComposer/Target", "print-application");
    }
    static void SetLengthUnit(int unit) {
        VeloParamUnits units;
        // The stored units are loaded first, so that saving changes the length unit and leaves the
        // rest as it was.
        units.Load(wxString());
        units.m_LengthUnit = unit;
        units.Save(wxString());
    }
    static std::vector<std::string> Items(VantelGUIFramework::Basics::BlackComboBox* combo) {
        // The texts come back as UTF-8, so expected values with a degree sign have to be written
        // in those bytes.
        std::vector<std::string> items;
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetString(i).utf8_string());
        return items;
    }

    VeloParameters m_Parameters;
    VeloParamPrint m_Print;
};

TEST_F(SlicingOnScreen, ALetterTypedIntoTheCountPutsTheCountAndTheCaretBack) {
    SlicingPanel* panel = ShowPanel();
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(m_Frame->GetScreenRect()), "slicing-panel");
    auto* count = panel->GetCountText();
    // The steps below count on this start: slice type 5 with 25 slices.
    ASSERT_EQ(panel->GetManager().GetCurrentSliceTypeId(), 5);
    ASSERT_EQ(count->GetValue(), "25");
    ClickOn(count);
    // A click puts the caret wherever it lands, so it is set between the 2 and the 5 by hand.
    count->SetInsertionPoint(1);
    m_Input.Char('x');
    PumpEvents(150);
    EXPECT_EQ(count->GetValue(), "25");
    EXPECT_EQ(count->GetInsertionPoint(), 1) << "the caret stays where the letter went in";
    EXPECT_EQ(panel->GetManager().GetCurrentSliceCount(), 25);

    // This also proves where the caret is: a 1 typed after the 2 makes 215, while at the end it
    // would make 251.
    m_Input.Char('1');
    PumpEvents(150);
    EXPECT_EQ(panel->GetManager().GetCurrentSliceCount(), 215);
    // Emptied, the count asks for 0, which the manager makes 1 with its message in red.
    count->SelectAll();
    m_Input.Char(WXK_DELETE);
    PumpEvents(150);
    EXPECT_EQ(panel->GetManager().GetCurrentSliceCount(), 1);
    EXPECT_EQ(count->GetValue(), "1");
    EXPECT_EQ(panel->GetMessageText(),
              "Specified slice count is incorrect. Nearest allowed value was selected instead.");
    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(m_Frame->GetScreenRect()), "slicing-panel-message");
    int red = 0;
    // Only the left 300 columns are searched. A pixel counts when red is above 180 and both others
    // are below 80: 220, 30, 30 counts, 200, 100, 100 does not.
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < 300 && x < shot.GetWidth(); ++x)
            red += shot.GetRed(x, y) > 180 && shot.GetGreen(x, y) < 80 && shot.GetBlue(x, y) < 80;
    EXPECT_GT(red, 30) << "the message shows in red";
}

TEST_F(SlicingOnScreen, TheLockRefusesACountOfZero) {
    SlicingPanel* panel = ShowPanel();
    panel->GetManager().CurrentSliceType().m_SliceCount = 0;
    // The count was changed in the manager behind the controls' back, so they have to be refreshed
    // before the click.
    panel->RefreshControls();
    ClickOn(panel->GetLockToggle());
    // The click itself would press the toggle, so the panel has to take that back as well as leave
    // the flag unset.
    EXPECT_FALSE(panel->GetLockToggle()->GetValue());
    EXPECT_FALSE(panel->GetManager().GetCurrentSliceType().m_CountLocked);
    EXPECT_EQ(panel->GetMessageText(), "Impossible to lock slice count when value is 0.");

    // The same panel then accepts the lock with 9, so the refusal leaves nothing behind that
    // blocks a later try.
    panel->GetManager().CurrentSliceType().m_SliceCount = 9;
    panel->RefreshControls();
    ClickOn(panel->GetLockToggle());
    EXPECT_TRUE(panel->GetLockToggle()->GetValue());
    EXPECT_TRUE(panel->GetManager().GetCurrentSliceType().m_CountLocked);
    EXPECT_FALSE(panel->GetCountText()->IsEnabled()) << "a locked count is not typed into";
    EXPECT_FALSE(panel->GetSpacingCombo()->IsEnabled());
}

TEST_F(SlicingOnScreen, AngularSlicingTakesTheCountAndTheSpacingAwayAndOnlyWhereAllowed) {
    SlicingPanel* panel = ShowPanel();
    // A click on a disabled radio button would do nothing, so this has to hold before the mode is
    // tried.
    ASSERT_TRUE(panel->GetAngularRadio()->IsEnabled()) << "the oblique slices may turn";
    ClickOn(panel->GetAngularRadio());
    EXPECT_EQ(panel->GetManager().GetCurrentSliceType().m_SlicingMode, 2);
    EXPECT_FALSE(panel->GetParallelRadio()->GetValue());
    EXPECT_FALSE(panel->GetCountText()->IsEnabled());
    EXPECT_FALSE(panel->GetLockToggle()->IsEnabled());
    EXPECT_FALSE(panel->GetSpacingCombo()->IsEnabled());
    EXPECT_TRUE(panel->GetAngleCombo()->IsEnabled());
    EXPECT_EQ(Items(panel->GetAngleCombo()),
              (std::vector<std::string>{"1\xC2\xB0", "5\xC2\xB0", "10\xC2\xB0", "20\xC2\xB0", "30\xC2\xB0"}));
    // Index 3 counts from zero in 1, 5, 10, 20, 30 and so picks 20 degrees.
    ToolsTest::ChooseFromCombo(m_Input, panel->GetAngleCombo(), 3);
    EXPECT_EQ(panel->GetManager().GetCurrentSliceType().m_AngleStep, 20);
    const int count = panel->GetManager().GetCurrentSliceCount();
    // ChangeValue sets the text without an event; SetValue then sends one. The field is disabled
    // for the user, so only code can bring this event about, and the panel must not take 3 as the
    // count.
    panel->GetCountText()->ChangeValue("3");
    panel->GetCountText()->SetValue("3");
    EXPECT_EQ(panel->GetManager().GetCurrentSliceCount(), count) << "typing in angular mode is ignored";

    // Another slice type brings its own settings: the panel goes back to parallel, and the count
    // can be typed again although the type before was angular.
    ClickOn(panel->GetSliceTypeButton(4));
    EXPECT_EQ(panel->GetManager().GetCurrentSliceTypeId(), 4);
    EXPECT_FALSE(panel->GetAngularRadio()->IsEnabled()) << "the panoramic slices stay parallel";
    EXPECT_TRUE(panel->GetParallelRadio()->GetValue());
    EXPECT_TRUE(panel->GetCountText()->IsEnabled());
    EXPECT_FALSE(panel->GetSliceTypeButton(8)->IsEnabled()) << "implants were not allowed by the request";
}

TEST_F(SlicingOnScreen, LengthsShowInTheUsersUnit) {
    // The factor turns millimetres into the number shown. Units 0 and 1 leave it as it is; unit 2
    // takes about 0.0394 inches per millimetre, so 2.0 mm become about 0.079.
    const struct {
        int unit;
        double factor;
    } units[] = {{0, 1.0}, {1, 1.0}, {2, GetInchPerMillimetre()}};
    for (const auto& u : units) {
        // The unit is stored before the panel is made, because the entries of its combo box are
        // texts already formatted in that unit.
        SetLengthUnit(u.unit);
        std::vector<std::string> expected;
        for (const double spacing : {0.2, 0.3, 0.4, 0.5, 1.0, 2.0, 3.0, 4.0})
            expected.push_back(FormatLength(u.unit, spacing * u.factor).utf8_string());
        // The formatting is also tried without a panel. The second argument is the voxel size; the
        // last check of this test passes 0.0 and gets pixels instead of a length.
        EXPECT_EQ(SlicingPanel::FormatLengthChoice(0.2 * SlicingPanel::GetDisplayFactor(1.0), 0.2),
                  FormatLength(u.unit, 0.2 * u.factor));
        SlicingPanel* panel = ShowPanel();
        EXPECT_EQ(Items(panel->GetSpacingCombo()), expected) << u.unit;
        // Each pass puts a new panel into the same frame, so the old one has to go first.
        panel->Destroy();
        PumpEvents(50);
    }
    EXPECT_EQ(SlicingPanel::FormatLengthChoice(7.0, 0.0), "7 pxl") << "without a voxel size";
}

TEST_F(SlicingOnScreen, PrintingWithoutAPrintProgramSaysSoAndMakesNothing) {
    SlicingPanel* panel = ShowPanel();
    // The message box is answered by this function, so the call returns without anyone clicking;
    // Messages then tells what it said.
    m_Dialogs.answer = [](wxDialog*) { return wxID_OK; };
    EXPECT_FALSE(panel->Extract(true));
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"No printing application available."});
    EXPECT_TRUE(panel->GetManager().GetApplicationPresets().GetTab(1).size() > 0);
}

TEST_F(SlicingOnScreen, TheDialogStaysOpenWhenItsPrintFailsAndReviewIsOffWhenStandAlone) {
    // The program is in place before the dialog is made, so that Print can be pressed at all.
    InstallPrintProgram();
    auto* dialog = new Velo::SlicingDialog(m_Frame, wxID_ANY, "Slicing Tool", wxDefaultPosition, wxSize(900, 650));
    EXPECT_EQ(dialog->GetName(), "VeloSlicingDialog");
    dialog->SetInput(m_Parameters, m_Print, VeloCore::SlicingTool::Presets());
    EXPECT_TRUE(dialog->GetPrintButton()->IsEnabled());
    EXPECT_TRUE(dialog->GetReviewButton()->IsEnabled());
    SlicingPanel* panel = dialog->GetSlicingPanel();
    // With a program and a template set, the count of 0 is the one thing left for the print to
    // fail on.
    panel->GetManager().SetPrintTemplate(wxFileName(File("templates/Layout.rpt")));
    panel->GetManager().CurrentSliceType().m_SliceCount = 0;
    ShowFrame();
    ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog->GetScreenRect()), "slicing-dialog");
    ClickOn(dialog->GetPrintButton());
    EXPECT_TRUE(dialog->IsShown()) << "nothing was made: the dialog stays";
    EXPECT_EQ(panel->GetMessageText(), "Invalid slice count.");
    dialog->Destroy();
    PumpEvents(50);

    // The access is changed before a second dialog is made, and it is that new dialog whose Review
    // button is checked.
    VeloCore::AccessController::GetInstance().Init(true, 0, true, false, false);
    auto* standAlone = new Velo::SlicingDialog(m_Frame, wxID_ANY, "Slicing Tool");
    EXPECT_FALSE(standAlone->GetReviewButton()->IsEnabled());
    standAlone->Destroy();
}

// The dialog's Print without a print program that can run is greyed and says why where the pointer
// rests on it: the Part's words, and which program the settings name and why it cannot run. It had
// been greyed without a word.
TEST_F(SlicingOnScreen, ThePrintOfADialogWithoutAProgramThatCanRunIsGreyedAndSaysWhy) {
    fs::create_directories(File("fc"));
    OrvaneTest::WriteFile(File("fc/plain-file"), "text");
    // The unset case has to come first: the settings written by the later cases stay in the store,
    // and each case replaces only the target of the one before.
    const struct {
        const char* target;
        std::string tip;
    } cases[] = {{nullptr, "No printing application available."},
                 {"missing-program", "No printing application available.\nThe print application " +
                                         File("fc/missing-program") + " named in the settings is missing."},
                 {"plain-file", "No printing application available.\nThe print application " + File("fc/plain-file") +
                                    " named in the settings is not executable."}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target == nullptr ? "unset" : test.target);
        if (test.target != nullptr) {
            Put(false, "FilmComposer/InstallDir", File("fc"));
            Put(false, "FilmComposer/Target", test.target);
        }
        auto* dialog = new Velo::SlicingDialog(m_Frame, wxID_ANY, "Slicing Tool", wxDefaultPosition, wxSize(900, 650));
        dialog->SetInput(m_Parameters, m_Print, VeloCore::SlicingTool::Presets());
        EXPECT_FALSE(dialog->GetPrintButton()->IsEnabled());
        EXPECT_EQ(dialog->GetPrintButton()->GetToolTipText().utf8_string(), test.tip);
        dialog->Destroy();
        PumpEvents(50);
    }
    InstallPrintProgram();
    auto* dialog = new Velo::SlicingDialog(m_Frame, wxID_ANY, "Slicing Tool", wxDefaultPosition, wxSize(900, 650));
    // This dialog gets no input, so a program that can run is enough for Print to be enabled.
    EXPECT_TRUE(dialog->GetPrintButton()->IsEnabled());
    // The tip object itself is missing, which is stricter than finding its text empty.
    EXPECT_EQ(dialog->GetPrintButton()->GetToolTip(), nullptr);
    dialog->Destroy();
    PumpEvents(50);
}

// The templates the build installs beside the viewer: the panel lists them and chooses the Curved
// Slicing tab's own; the dialog's Print is offered. The list had been empty, its Print disabled.
TEST_F(SlicingOnScreen, TheBuildsTemplatesAreListedWithTheTabsOwnChosenAndPrintIsOffered) {
    InstallPrintProgram();
    // Takes the place of the folder from SetUp, so that folder's Layout template is not among the
    // names expected below.
    Put(false, "Shared/TemplateDir", ORVANE_BUILD_TEMPLATES);
    auto* dialog = new Velo::SlicingDialog(m_Frame, wxID_ANY, "Slicing Tool", wxDefaultPosition, wxSize(900, 650));
    dialog->SetInput(m_Parameters, m_Print, VeloCore::SlicingTool::Presets());
    EXPECT_TRUE(dialog->GetPrintButton()->IsEnabled());
    auto* templates = dialog->GetSlicingPanel()->GetTemplateCombo();
    std::vector<std::string> listed = Items(templates);
    // Sorted because the order of the list is not what is tested; names and number still have to
    // match exactly.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"A4 black - 1to1 - 4views", "A4 black - 1to1 - Curved",
                                                 "A4 black - 1to1 - Single View", "A4 white - Custom - Full"}));
    // The check comes before the cast below: wxNOT_FOUND is -1 and would become a huge index as an
    // unsigned number.
    ASSERT_NE(templates->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(templates->GetString(static_cast<unsigned>(templates->GetSelection())), "A4 black - 1to1 - Curved");
    dialog->Destroy();
    PumpEvents(50);
}

TEST_F(SlicingOnScreen, TheApplicationManagerOpensItOnMostOfTheMainFrame) {
    // Lives to the end of the test, since the manager opens its dialogs over this frame and
    // through the services installed with it.
    ToolsTest::ShownMainFrame main;
    ASSERT_TRUE(main.shown);
    Velo::MainFrame* frame = main.frame;
    wxRect shown;
    std::string kind;
    // The size and name are taken while the dialog is open, because the test gets no pointer to it
    // afterwards. The returned id is the one the dialog closes with.
    m_Dialogs.answer = [&](wxDialog* dialog) {
        shown = dialog->GetScreenRect();
        kind = std::string(dialog->GetName().utf8_str());
        return wxID_CANCEL;
    };
    VeloParamPrint print = m_Print;
    VeloCore::SnapshotManager& snapshots = VeloCore::SnapshotManager::GetInstance();
    Velo::AppManager::GetInstance().ShowSlicingDialog(m_Parameters, print);
    EXPECT_EQ(kind, "VeloSlicingDialog");
    const wxSize client = frame->GetClientSize();
    // Multiplied before divided, as 8 / 10 alone is 0 in whole numbers: a client width of 1000
    // gives 800, and a height of 755 gives 604.
    EXPECT_EQ(shown.GetSize(), wxSize(client.x * 8 / 10, client.y * 8 / 10));
    // Closed with Cancel: the snapshots are not shown again; with "Review" they are, once.
    int before = snapshots.GetNotifyAllCount();
    Velo::AppManager::GetInstance().RefreshSnapshotsAfterSlicing();
    EXPECT_EQ(snapshots.GetNotifyAllCount(), before);
    // The cast holds because the slicing dialog is the only one opened from here on.
    m_Dialogs.answer = [](wxDialog* dialog) { return static_cast<Velo::SlicingDialog*>(dialog)->GetReviewId(); };
    Velo::AppManager::GetInstance().ShowSlicingDialog(m_Parameters, print);
    Velo::AppManager::GetInstance().RefreshSnapshotsAfterSlicing();
    EXPECT_EQ(snapshots.GetNotifyAllCount(), before + 1);
    // The first refresh has used up the Review answer, so a second one without a new dialog must
    // not notify again.
    Velo::AppManager::GetInstance().RefreshSnapshotsAfterSlicing();
    EXPECT_EQ(snapshots.GetNotifyAllCount(), before + 1);
}

} // namespace
