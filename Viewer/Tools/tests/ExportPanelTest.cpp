// The export panel on an X server of the test's own, as a tab page holds it and used with real input:
// its buttons by the tab, the access tables and what is installed (a fake print application and disc
// burner), printing and slicing enabled by the volume, the layout and its arch, the implants' print
// flag, and the screenshot folder opened through the desktop's opener (a fake xdg-open recording its
// arguments).
#include "Tools/Panels/ToolExport.h"

#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamPrint.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleButtonMultiMode.h"

#include "ExportTestSupport.h"
#include "FakeProgram.h"
#include "GuiTest.h"
#include "OnScreenInput.h"
#include "PanelTestSupport.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using OrvaneTest::FakeProgram;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using VantelGUIFramework::Advanced::ToggleButtonMultiMode;
namespace Id = VeloNotificationId;

namespace {

// The panel's requests as the tab's views hear them.
class Recorder : public VeloNotificationHandlerDefault {
public:
    void OnScreenShot(bool) override { heard.push_back("12"); }
    // A print with m_Direct set is told apart by its ending: "13 volume" against "13 volume true
    // size".
    void OnPrint(const VeloParamPrint* p, bool) override {
        heard.push_back("13 " + std::string(p->m_Name.utf8_str()) + (p->m_Direct ? " true size" : ""));
    }
    void OnPrintLayout(const VeloParamPrint* p, bool) override {
        heard.push_back("40 " + std::string(p->m_Name.utf8_str()));
    }
    void OnContextSelected(const VeloParamContext* p, bool) override {
        heard.push_back("3 " + std::string(p->m_ContextName.utf8_str()));
    }
    std::vector<std::string> heard;
};

// The toolkit's error lines.
// PATH as given for the object's life.
class PathOnly {
public:
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // an empty string is kept instead.
    explicit PathOnly(const std::string& path) : m_Old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The change applies to the whole process, and so to the programs it starts; that is why
        // the object sits in a small scope around each click.
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOnly() { setenv("PATH", m_Old.c_str(), 1); }

private:
    std::string m_Old;
};

// Gives each test a frame for one export panel, a recorder on the same tab and helpers that set up
// programs, volumes and settings. A panel chooses its buttons by what is installed when it is
// made, so the install helpers come before MakePanel in a test.
class ExportPanelOnScreen : public ToolsTest::PanelFixture {
protected:
    ExportPanelOnScreen() : PanelFixture(wxSize(340, 260)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        if (m_Shown)
            m_Recorder.AttachTo(&m_Tab);
    }
    // The program is found through two settings, the folder and the file name in it, and the fake
    // is written to match both.
    void InstallPrintApplication() {
        const std::string folder = File("fc");
        std::filesystem::create_directories(folder);
        m_Programs.emplace_back(std::make_unique<FakeProgram>(folder, "print-application"));
        Put(false, "FilmComposer/InstallDir", folder);
        Put(false, "FilmComposer/Target", "print-application");
    }
    // Here the single setting holds the program's full path. The returned reference stays valid
    // while further programs are added, since the vector holds pointers and only those move when
    // it grows.
    FakeProgram& InstallBurner(const std::string& answer) {
        m_Programs.emplace_back(std::make_unique<FakeProgram>(File(""), "burner", 1, answer));
        Put(false, "Ombrel/Target", m_Programs.back()->Path());
        return *m_Programs.back();
    }
    // The panel of a tab of a dental installation, easy or advanced (which has the slicing tool).
    Velo::ToolExport* MakePanel(int tabKind, bool advanced = false, bool standAlone = false) {
        // The controller is replaced before the panel is built, since the choice of buttons
        // depends on its tables. The frame owns the panel, so Clear(true) on the sizer leaves
        // m_Panel pointing at a destroyed window until the next call.
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(advanced, 0, standAlone, false, false);
        m_Panel = new Velo::ToolExport(m_Frame, wxID_ANY, tabKind);
        m_Panel->AttachTo(&m_Tab);
        m_Frame->GetSizer()->Add(m_Panel, 1, wxEXPAND);
        return m_Panel;
    }
    // The volume is registered first, because the notification carries only its name, and the
    // panel's buttons depend on whether the volume behind that name is oriented. A failed
    // assertion returns from this helper alone: the notification is then not sent, but the calling
    // test goes on.
    void LoadVolume(const wxString& name, bool calibrated, bool oriented) {
        ASSERT_NE(ToolsTest::RegisterVolume(name, calibrated, oriented), nullptr);
        Notify(Id::MedicalObject, VeloParamMedicalObject(name));
    }
    // Saves the folder that the screenshot folder button opens. A panel already made follows a
    // later change, as the opener test shows by saving a second folder between two clicks.
    void UseExportFolder(const std::string& folder) {
        VeloParamExport settings(wxString::FromUTF8(folder), true);
        ASSERT_TRUE(settings.Save(wxString()));
    }

    Recorder m_Recorder;
    std::vector<std::unique_ptr<FakeProgram>> m_Programs;
    Velo::ToolExport* m_Panel = nullptr;
};

TEST_F(ExportPanelOnScreen, TheButtonsFollowTheTabTheTablesAndWhatIsInstalled) {
    // Four panels are made in turn, each after the sizer has destroyed the one before; the first
    // comes before the installs, so it shows what is left when neither program is there.
    Velo::ToolExport* bare = MakePanel(0);
    EXPECT_NE(bare->GetAnalysesButton(), nullptr);
    EXPECT_EQ(bare->GetFilmComposerButton(), nullptr);
    ASSERT_NE(bare->GetPrintViewButton(), nullptr) << "no print application: the view is printed";
    EXPECT_EQ(bare->GetPrintViewButton()->GetList()->GetItemCount(), 2u);
    EXPECT_EQ(bare->GetDiscUsbButton(), nullptr);
    EXPECT_EQ(bare->GetDiscButton(), nullptr);
    ASSERT_NE(bare->GetUsbButton(), nullptr) << "no burner: USB alone, a plain button";
    EXPECT_EQ(bare->GetUsbButton()->GetLabel(), "USB");
    EXPECT_NE(bare->GetScreenShotButton(), nullptr);
    EXPECT_NE(bare->GetScreenShotFolderButton(), nullptr);
    EXPECT_EQ(bare->GetSlicingButton(), nullptr) << "not in the easy tables";
    EXPECT_EQ(bare->GetAdvancedExportButton(), nullptr);
    m_Frame->GetSizer()->Clear(true);

    InstallPrintApplication();
    InstallBurner("<ResponseBuzzy IsBuzzy=\"false\"/>");
    Velo::ToolExport* full = MakePanel(0, true);
    EXPECT_EQ(full->GetFilmComposerButton(), nullptr) << "a tab's views print in process";
    ASSERT_NE(full->GetPrintViewButton(), nullptr) << "the view's print, with its true size, beside a print application";
    EXPECT_EQ(full->GetPrintViewButton()->GetList()->GetItemCount(), 2u);
    ASSERT_NE(full->GetDiscUsbButton(), nullptr) << "disc and USB share one button";
    EXPECT_EQ(full->GetDiscUsbButton()->GetList()->GetItemCount(), 2u);
    EXPECT_EQ(full->GetDiscButton(), nullptr);
    EXPECT_EQ(full->GetUsbButton(), nullptr);
    EXPECT_NE(full->GetSlicingButton(), nullptr);
    m_Frame->GetSizer()->Clear(true);

    // Both programs are still installed here, so the missing disc, USB and screenshot buttons are
    // due to the stand-alone flag.
    Velo::ToolExport* alone = MakePanel(0, true, true);
    EXPECT_EQ(alone->GetDiscUsbButton(), nullptr);
    EXPECT_EQ(alone->GetUsbButton(), nullptr);
    EXPECT_EQ(alone->GetScreenShotButton(), nullptr) << "stand-alone";
    EXPECT_NE(alone->GetSlicingButton(), nullptr) << "the print application makes the slices";
    m_Frame->GetSizer()->Clear(true);

    Velo::ToolExport* review = MakePanel(4);
    EXPECT_EQ(review->GetAnalysesButton(), nullptr);
    ASSERT_NE(review->GetFilmComposerButton(), nullptr) << "the review's images print through the print application";
    EXPECT_EQ(review->GetFilmComposerButton()->GetLabel(), "Print");
    EXPECT_EQ(review->GetPrintViewButton(), nullptr);
}

// The review's images print through the print application alone: where the settings name one that
// cannot run (missing, not executable, or named without its folder as on an export's medium), the
// review's Print shows, greyed even with the volume in, and its tooltip says which program and why. It
// had not shown at all, without a word why, and on a medium it still did not.
TEST_F(ExportPanelOnScreen, TheReviewsPrintWithAPrintApplicationThatCannotRunIsGreyedAndSaysWhy) {
    const std::string folder = File("fc");
    std::filesystem::create_directories(folder);
    OrvaneTest::WriteFile(folder + "/plain-file", "text");
    // The table holds plain pointers into folder, which outlives it. A null folder means that no
    // InstallDir entry is written, while the last case does write one; both are expected to give
    // the same message.
    const struct {
        const char* folder;
        const char* target;
        std::string why;
    } cases[] = {
        {folder.c_str(), "missing-program",
         "The print application " + folder + "/missing-program named in the settings is missing."},
        {folder.c_str(), "plain-file",
         "The print application " + folder + "/plain-file named in the settings is not executable."},
        {nullptr, "film-composer", "The settings name the print application film-composer without its folder."},
        {"", "film-composer", "The settings name the print application film-composer without its folder."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.target) + (test.folder == nullptr ? " without a folder" : ""));
        Paths().SetRootPath("FilmComposer");
        // Drops the folder of the case before; otherwise film-composer would be looked for in the
        // folder of plain-file and reported as missing there, not as named without a folder.
        ASSERT_TRUE(Paths().DeleteEntry("InstallDir", false) && Paths().Sync(false));
        if (test.folder != nullptr)
            Put(false, "FilmComposer/InstallDir", test.folder);
        Put(false, "FilmComposer/Target", test.target);
        Velo::ToolExport* review = MakePanel(4);
        LoadVolume("volume", true, true);
        ASSERT_NE(review->GetFilmComposerButton(), nullptr) << "no print on the review";
        EXPECT_FALSE(review->GetFilmComposerButton()->IsEnabled());
        EXPECT_EQ(review->GetFilmComposerButton()->GetToolTipText().utf8_string(),
                  "No printing application available.\n" + test.why);
        EXPECT_EQ(review->GetPrintViewButton(), nullptr);
        m_Frame->GetSizer()->Clear(true);
    }
    // The counterpart to the cases: the same kind of panel and the same volume, now with a program
    // that can run, so the greyed buttons above were due to the program alone.
    InstallPrintApplication();
    Velo::ToolExport* review = MakePanel(4);
    LoadVolume("volume", true, true);
    ASSERT_NE(review->GetFilmComposerButton(), nullptr);
    EXPECT_TRUE(review->GetFilmComposerButton()->IsEnabled());
    EXPECT_EQ(review->GetFilmComposerButton()->GetToolTipText(), "Launch the film composer");
}

// The review's Print shown while the program the settings name is not executable, then made
// executable, then removed, then put back: the button, greyed or enabled, and its tooltip follow the
// program's file as the toolkit's idle time finds it, with no new panel. It had kept the state and the
// reason of the panel's making until the viewer was started again.
TEST_F(ExportPanelOnScreen, TheReviewsPrintFollowsTheProgramsFileWhileItShows) {
    const std::string folder = File("fc");
    std::filesystem::create_directories(folder);
    const std::string program = folder + "/print-application";
    OrvaneTest::WriteFile(program, "#!/bin/sh\n");
    // Replaces the whole set of permissions, so the file has no execute bit whatever mode it was
    // created with.
    std::filesystem::permissions(program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Put(false, "FilmComposer/InstallDir", folder);
    Put(false, "FilmComposer/Target", "print-application");
    Velo::ToolExport* review = MakePanel(4);
    LoadVolume("volume", true, true);
    ShowFrame();
    VantelGUIFramework::Basics::Button* print = review->GetFilmComposerButton();
    ASSERT_NE(print, nullptr);
    const auto told = [&](const char* why) {
        return "No printing application available.\nThe print application " + program + " named in the settings is " +
               why + ".";
    };
    // Pumps events until button and tooltip are both as wanted. The outcome of the wait is not
    // used, as the two checks after it fail on their own and say whether the state or the text was
    // wrong.
    const auto shows = [&](bool enabled, const std::string& tip) {
        PumpEventsUntil([&] { return print->IsEnabled() == enabled && print->GetToolTipText().utf8_string() == tip; });
        EXPECT_EQ(print->IsEnabled(), enabled);
        EXPECT_EQ(print->GetToolTipText().utf8_string(), tip);
    };
    shows(false, told("not executable"));
    // No notification tells the panel of the change; it has to notice the file's new permissions
    // while events are pumped.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    {
        SCOPED_TRACE("made executable");
        shows(true, "Launch the film composer");
    }
    std::filesystem::remove(program);
    {
        SCOPED_TRACE("removed");
        shows(false, told("missing"));
    }
    // The file is written and made executable with no events pumped in between, so the panel does
    // not get to see a state in which it exists but cannot run.
    OrvaneTest::WriteFile(program, "#!/bin/sh\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    {
        SCOPED_TRACE("put back");
        shows(true, "Launch the film composer");
    }
    m_Recorder.heard.clear();
    ClickOn(print);
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"13 volume"});
}

TEST_F(ExportPanelOnScreen, PrintAndSlicingWaitForAnOrientedVolumeAndInAPanoramicLayoutForItsArch) {
    InstallPrintApplication();
    Velo::ToolExport* panel = MakePanel(1, true);
    ShowFrame();
    ASSERT_NE(panel->GetPrintViewButton(), nullptr);
    wxWindow* print = panel->GetPrintViewButton()->GetToggle();
    VantelGUIFramework::Basics::Button* slicing = panel->GetSlicingButton();
    ASSERT_NE(print, nullptr);
    ASSERT_NE(slicing, nullptr);
    EXPECT_FALSE(print->IsEnabled()) << "no volume";
    // Calibrated but not oriented; apart from its name the next volume differs only in being
    // oriented, so that is what enables the button.
    LoadVolume("not oriented", true, false);
    EXPECT_FALSE(print->IsEnabled());
    LoadVolume("volume", true, true);
    EXPECT_TRUE(print->IsEnabled());
    // From here the arch decides: in layout 4100 its creation enables both buttons and its
    // deletion disables slicing, while layout 4097 needs none, so slicing is enabled again with
    // the arch still gone.
    Notify(Id::Mode3D, VeloParamMode3D(4100, 0, false, false));
    EXPECT_FALSE(print->IsEnabled()) << "a panoramic layout without an arch";
    EXPECT_FALSE(slicing->IsEnabled());
    VeloParamGraphicObject arch(1, 0x401);
    Notify(Id::GraphicObjectCreated, arch);
    EXPECT_TRUE(print->IsEnabled());
    EXPECT_TRUE(slicing->IsEnabled());
    Notify(Id::DeleteGraphicObject, arch);
    EXPECT_FALSE(slicing->IsEnabled());
    Notify(Id::Mode3D, VeloParamMode3D(4097, 0, false, false));
    EXPECT_TRUE(slicing->IsEnabled());

    // The panel keeps this name and sends it when the analyses button is clicked, which gives the
    // line "3 analysis.xml" even with dialogs answered by cancel.
    Notify(Id::Context, VeloParamContext("analysis.xml"));
    m_Recorder.heard.clear();
    ClickOn(print);
    ClickOn(slicing);
    ClickOn(panel->GetScreenShotButton());
    m_Dialogs.answer = [](wxDialog*) { return wxID_CANCEL; };
    ClickOn(panel->GetAnalysesButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"13 volume", "40 volume", "12", "3 analysis.xml"}));
}

TEST_F(ExportPanelOnScreen, HidingAllImplantsClearsThePrintFlagAndShowingThemCountsTheStoredOnes) {
    Velo::ToolExport* panel = MakePanel(1);
    VeloParamGraphicObject implant(7, 0x800);
    Notify(Id::GraphicObjectCreated, implant);
    EXPECT_TRUE(panel->GetPrintParameter().m_Selection);
    // The number -1 addresses all implants. This notification clears the print flag but leaves the
    // stored visibility of number 7 as it was, so the later one with -1, which does not hide,
    // brings the flag back.
    VeloParamGraphicObject hidden(-1, 0x800);
    hidden.m_Visible = false;
    Notify(Id::GraphicObjectVisibility, hidden);
    EXPECT_FALSE(panel->GetPrintParameter().m_Selection) << "hidden, though stored as visible";
    Notify(Id::GraphicObjectVisibility, VeloParamGraphicObject(-1, 0x800));
    EXPECT_TRUE(panel->GetPrintParameter().m_Selection) << "shown again: the stored visibility counts";
    Notify(Id::DeleteGraphicObject, VeloParamGraphicObject(7, 0x800));
    EXPECT_FALSE(panel->GetPrintParameter().m_Selection);
}

TEST_F(ExportPanelOnScreen, TheDiscAndUsbButtonRunsTheChosenExport) {
    InstallBurner("<ResponseBuzzy IsBuzzy=\"False\"/>");
    const ViewerTest::RemovableDrives drives(File("usb-key"));
    Velo::ToolExport* panel = MakePanel(0);
    ShowFrame();
    ToggleButtonMultiMode* button = panel->GetDiscUsbButton();
    ASSERT_NE(button, nullptr);
    ClickOn(button->GetToggle());
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].title, "Disc export information") << "entry 0: the disc";
    EXPECT_FALSE(button->GetValue()) << "released after the export";
    m_Dialogs.shown.clear();
    // Choosing from the list only changes which export the toggle runs; the dialog appears at the
    // next click on the toggle.
    ToolsTest::ChooseFromList(m_Input, button, 1);
    EXPECT_TRUE(m_Dialogs.shown.empty()) << "choosing an entry exports nothing";
    ClickOn(button->GetToggle());
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].kind, "ChooseVolumeDialog") << "entry 1: the USB key";
}

TEST_F(ExportPanelOnScreen, TheScreenshotFolderReachesTheOpenerAsOneArgumentAndOnlyWhenItExists) {
    const std::string bin = File("bin");
    std::filesystem::create_directories(bin);
    FakeProgram opener(bin, "xdg-open");
    Velo::ToolExport* panel = MakePanel(0);
    ShowFrame();
    const std::string missing = File("no captures yet");
    // The folder is named in the settings but not created, so the click must end in the message
    // without starting the opener; the single run expected further down confirms it.
    UseExportFolder(missing);
    {
        const PathOnly path(bin);
        ClickOn(panel->GetScreenShotFolderButton());
    }
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Impossible to open folder if no image has been captured"});

    // A name with spaces and quotes: split by a shell, the path would arrive in three pieces
    // ending in Dr, Who and captures, while the opener must record one argument equal to the
    // whole.
    const std::string folder = File("Dr \"Who\" captures");
    std::filesystem::create_directories(folder);
    UseExportFolder(folder);
    {
        // The fake stands first, so it is found before any xdg-open of the system; the system
        // folders follow it.
        const PathOnly path(bin + ":/usr/bin:/bin");
        ClickOn(panel->GetScreenShotFolderButton());
        // The opener is a separate process, so its record may appear after the click returns. The
        // loop stops at the first run or after 200 rounds of 20 ms, about 4 seconds.
        for (int i = 0; i < 200 && opener.Runs().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(opener.Runs(), std::vector<std::vector<std::string>>{{folder}});

    // No opener to start, and one that finds no program for the folder (its status 3 and its words):
    // each is told, with the folder and what the system or the opener said.
    m_Dialogs.shown.clear();
    {
        // No xdg-open can be found on this path, so the start itself fails and its message is
        // expected as the first of the two.
        const PathOnly path(File("empty"));
        ClickOn(panel->GetScreenShotFolderButton());
    }
    const std::string words = "xdg-open: no method available for opening '" + folder + "'";
    opener.SetAnswer("", 3, words + "\n");
    {
        const PathOnly path(bin + ":/usr/bin:/bin");
        ClickOn(panel->GetScreenShotFolderButton());
        // The opener's failure is known only once it has ended, so events are pumped until the
        // second message is there or the time is up; PATH stays changed meanwhile, as path is
        // still in scope.
        OrvaneTest::PumpEventsUntil([this] { return m_Dialogs.Messages().size() == 2; }, 30000);
    }
    // Stops the test before Messages() is indexed if one of the two is lacking.
    ASSERT_EQ(m_Dialogs.Messages().size(), 2u) << "a failed opener is not told";
    const std::string notStarted = m_Dialogs.Messages()[0], failed = m_Dialogs.Messages()[1];
    EXPECT_NE(notStarted.find(folder), std::string::npos) << notStarted;
    EXPECT_NE(notStarted.find("No such file or directory"), std::string::npos) << notStarted;
    EXPECT_NE(failed.find(folder), std::string::npos) << failed;
    EXPECT_NE(failed.find(words), std::string::npos) << failed;
    // The successful and the failed run; the attempt with no opener adds none.
    EXPECT_EQ(opener.Runs().size(), 2u);

    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "export-panel");
}

TEST_F(ExportPanelOnScreen, TheTrueSizePrintIsOfferedOnlyInAPanoramicLayout) {
    Velo::ToolExport* panel = MakePanel(1);
    ShowFrame();
    LoadVolume("volume", true, true);
    ToggleButtonMultiMode* print = panel->GetPrintViewButton();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->GetToggle()->IsEnabled());
    ToolsTest::ChooseFromList(m_Input, print, 1);
    EXPECT_FALSE(print->GetToggle()->IsEnabled()) << "true size outside a panoramic layout";
    EXPECT_TRUE(print->GetDropDownButton()->IsEnabled()) << "the list stays open to choose again";
    ToolsTest::ChooseFromList(m_Input, print, 0);
    EXPECT_TRUE(print->GetToggle()->IsEnabled());

    Notify(Id::Mode3D, VeloParamMode3D(4099, 0, false, false));
    Notify(Id::GraphicObjectCreated, VeloParamGraphicObject(1, 0x401));
    ToolsTest::ChooseFromList(m_Input, print, 1);
    ASSERT_TRUE(print->GetToggle()->IsEnabled());
    m_Recorder.heard.clear();
    ClickOn(print->GetToggle());
    // Entry 1 sets m_Direct in the request, which the recorder writes as the ending after the
    // volume's name.
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{"13 volume true size"});
    EXPECT_FALSE(print->GetValue()) << "released after the print";
}

} // namespace
