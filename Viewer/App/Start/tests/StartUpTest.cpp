// The viewer's start-up run in the test's process on an installation of the test's own, its dialogs
// answered by the hook: which steps end it and what each start shows.
#include "App/Start/ApplicationStartUp.h"

#include "App/Export/SnapshotManager.h"
#include "App/Manager/AppManager.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Windows/MainFrame.h"
#include "Tools/Services/ToolDialogs.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/VolumeFolderViewers.h"
#include "Dialogs/ImplantUpdateDBDialog.h"
#include "Manager/CImplantManager.h"
#include "Panels/wxImplantListUpdate.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "FileUtils/FileLogger.h"
#include "VisuWx/VisuGLCanvas.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Layouts/RenderWindowProvider.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "Visualization/Realist/ArchAlgorithms.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "UnwritablePath.h"
#include "ViewerTestSupport.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/utils.h>

using OrvaneTest::PumpEventsUntil;
using Velo::ApplicationStartUp;
using ViewerTest::DialogAnswers;

namespace {

// The toolkit's log records, kept.
class LoggedTexts : public wxLog {
public:
    // Each record ends with a newline and they are kept in the order logged, so a test can search
    // the whole text after the start has returned.
    wxString texts;

protected:
    // The level is ignored, so errors and information land in the same text. A test looks for the
    // sentence it expects, not for its severity.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { texts += text + "\n"; }
};

// Runs a whole start in the test's process. SetUp builds the installation and installs the
// dialogs, a test sets its options and the answer of m_Dialogs, and Start runs the viewer with the
// given arguments. TearDown undoes this in reverse, with the viewer closed before its dialogs and
// its installation go.
class StartUp : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        // The skip leaves SetUp here, but googletest still calls TearDown, which then meets an
        // empty m_StartUp and a token that was never filled.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        ViewerInstallation::SetUp();
        // The viewer's main installs its dialogs before the start-up runs.
        m_ToolsToken = Velo::Services::ViewerDialogs().Install(&m_Tools);
    }
    // The viewer is closed first, while its dialogs and its installation are still there. A test
    // left early by a failed ASSERT also ends here, so whatever a test changes for the whole
    // process must be put back in this method.
    void TearDown() override {
        ViewerTest::CloseViewer(m_StartUp);
        // The maker is held statically and outlives the test. The archive test's maker captures a
        // local vector by reference, so one left in place would write into a dead object at a
        // later start.
        IOWrapperManager::SetArchiveSourceMaker(nullptr);
        m_ToolsToken.Release();
        ViewerInstallation::TearDown();
    }

    // Takes the arguments without the program's name and puts it in front, as a real command line
    // has it: {"-v"} is run as {"velo2-bellmoor", "-v"}. The assignment builds the new
    // ApplicationStartUp before it destroys the old one, so a test that starts twice must first
    // close the frame and release the earlier start.
    bool Start(std::vector<wxString> arguments) {
        arguments.insert(arguments.begin(), "velo2-bellmoor");
        m_StartUp = std::make_unique<ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
        return m_StartUp->Run(arguments);
    }

    // The answer, when set, receives the dialog and returns the identifier it is to end with,
    // while shown keeps the dialogs in order. Returning wxID_NONE gives no answer and lets the
    // dialog run its own course.
    DialogAnswers m_Dialogs;
    Velo::ToolDialogs m_Tools;
    // Declared after m_Tools and before m_StartUp: members are destroyed in reverse order, so the
    // viewer goes first, then the token, and last the dialogs the token stands for.
    Orvane::ServiceToken m_ToolsToken;
    std::unique_ptr<ApplicationStartUp> m_StartUp;
};

} // namespace

TEST_F(StartUp, WithoutInputThePatientDialogAsksForAFileAndItsCancelClosesTheShownFrame) {
    bool frameShown = false;
    // The frame has to be looked at from inside the answer, while the chooser is up. After the
    // cancel it is on its way to being closed, and a check made after Start would come too late.
    m_Dialogs.answer = [&frameShown](wxDialog*) {
        const Velo::MainFrame* frame = Velo::AppManager::GetInstance().GetMainFrame();
        frameShown = frame != nullptr && frame->IsShown() && frame->GetName() == "Frame" &&
                     frame->GetApplicationName() == "Tessaly" && frame->GetVersionText() == "v3.5.7";
        return wxID_CANCEL;
    };
    // Cancelling the chooser is not a failed start: Run still returns true, and the frame goes
    // away later, when events are handled.
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(frameShown) << "the frame shows, with its name, application and version, under the chooser";
    // The chooser alone: the patient dialog itself never shows.
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].kind, "filedlg");
    // The close takes effect in the event loop, which no one runs in a test, so events are pumped
    // until the start-up no longer has a frame.
    EXPECT_TRUE(PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; }))
        << "the frame was asked to close";
    EXPECT_EQ(IOWrapperManager::Instance().GetMode(), IOWrapperManager::FileSystem)
        << "no data source was opened: the holder keeps its empty one";
}

TEST_F(StartUp, TheOptimizationOptionShowsItsDialogAtTheScreensCornerBeforeThePatientDialog) {
    struct Case {
        const char* option;
        bool shown;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.option);
        Put(true, "Tessaly/Advance/Show Optimization Dialog", c.option);
        bool shown = false;
        // A position the dialog should not have. If the answer never finds the dialog it stays at
        // (-1, -1), which cannot be mistaken for the corner (0, 0).
        wxPoint position(-1, -1);
        m_Dialogs.answer = [&](wxDialog*) {
            // The answer is called for the file chooser, so finding the optimization dialog here
            // proves that it was already up by then. With the option at "0" the search finds
            // nothing and shown stays false.
            if (wxWindow* dialog = wxWindow::FindWindowByName("OptimizationDialog")) {
                shown = dialog->IsShown();
                position = dialog->GetPosition();
                EXPECT_EQ(dialog->GetParent(), Velo::AppManager::GetInstance().GetMainFrame());
                EXPECT_EQ(dialog->GetLabel(), "Optimization Dialog");
            }
            return wxID_CANCEL;
        };
        ASSERT_TRUE(Start({}));
        EXPECT_EQ(shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(position, wxPoint(0, 0));
        }
        // The next case starts a viewer of its own, so this one has to be closed inside the loop
        // and not left to TearDown.
        ViewerTest::CloseViewer(m_StartUp);
    }
}

TEST_F(StartUp, LayoutsMakeRenderingThreeDViewsThatDrawInTheCanvasOfTheirWindow) {
    ASSERT_TRUE(Start({}));
    // A dynamic_cast of a null pointer gives null, so each of these checks covers two things: that
    // the start installed a service, and that it is of the viewer's own type.
    EXPECT_NE(dynamic_cast<RenderingViewFactory*>(Visualization::Services::Views().Peek()), nullptr);
    EXPECT_NE(dynamic_cast<CurrentRenderingModel*>(Visualization::Services::RenderingModels().Peek()), nullptr);
    EXPECT_NE(dynamic_cast<AutoArch::ArchAlgorithms*>(Visualization::Services::ArchAlgorithms().Peek()), nullptr)
        << "the automatic arch has its algorithms";
    RenderWindowProvider* provider = Visualization::Services::RenderWindows().Peek();
    ASSERT_NE(provider, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "view");
    auto* canvas = new VisuWx::VisuGLCanvas(frame);
    vtkRenderWindow* window = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;
    // The provider is handed a plain wxWindow and must find out for itself that it is a canvas. It
    // then fills both pointers with the canvas's own objects.
    EXPECT_TRUE(provider->GetRenderWindow(static_cast<wxWindow*>(canvas), window, interactor));
    EXPECT_EQ(window, canvas->GetRenderWindow());
    EXPECT_EQ(interactor, canvas->GetInteractor());
    // Any other window draws off the screen.
    EXPECT_FALSE(provider->GetRenderWindow(static_cast<wxWindow*>(frame), window, interactor));
    // The pointer still held the canvas's render window from the call before, so null here shows
    // that the refused call clears it and does not leave the old value.
    EXPECT_EQ(window, nullptr);
    // Destroys the canvas too, as a child of the frame.
    frame->Destroy();
}

TEST_F(StartUp, AnArchiveReferenceWinsOverAnInputFile) {
    std::vector<std::string> references;
    // Stands in for the archive: it notes the reference asked for and returns no source, which the
    // start has to treat as a failure to get the data.
    IOWrapperManager::SetArchiveSourceMaker(
        [&references](const wxString& reference, const wxString&, const wxString&) {
            references.emplace_back(reference.utf8_str());
            return std::unique_ptr<IOWrapper::IOWrapperBase>();
        });
    const std::string file = WritePhantom(File("patient"));
    ASSERT_FALSE(file.empty());
    // The file is a readable phantom that would open by itself, so the false result can come only
    // from the reference having been tried in its place.
    EXPECT_FALSE(Start({"-p", "1.2.840.99", wxString::FromUTF8(file)}));
    EXPECT_EQ(references, std::vector<std::string>{"1.2.840.99"});
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"Unable to get Tarvos data, aborting."})
        << "the failure shows although the toolkit's log is silenced";
    EXPECT_EQ(m_StartUp->GetMainFrame(), nullptr);
}

TEST_F(StartUp, AnInputFileOpensTheFileSystemSourceAndThePatientDialogLoadsIt) {
    const std::string file = WritePhantom(File("patient"));
    ASSERT_FALSE(file.empty());
    // The patient dialog runs for real: it loads the phantom and, without the reformat step, ends by
    // itself.
    OfferReformat(false);
    m_Dialogs.answer = [](wxDialog*) { return wxID_NONE; };
    // The manager is a singleton shared by the tests of this process, so its count may already be
    // above zero. The test compares with the count before the start, and exactly one more means
    // one load.
    const int published = VeloCore::SnapshotManager::GetInstance().GetNotifyAllCount();
    // No file is written for the second input. Had the start tried it, it would have met a missing
    // file.
    ASSERT_TRUE(Start({wxString::FromUTF8(file), wxString::FromUTF8(File("second.dcm"))}));
    EXPECT_EQ(VeloCore::SnapshotManager::GetInstance().GetNotifyAllCount(), published + 1)
        << "the dialog ended with OK: a volume was loaded";
    ASSERT_NE(IOWrapperManager::Instance().GetWrapper(), nullptr);
    EXPECT_FALSE(IOWrapperManager::Instance().GetWrapper()->GetVolumeUID().empty());
    EXPECT_EQ(m_StartUp->GetCommandLine().inputFile.utf8_str(), file) << "the first input is used";
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].kind, "PatientDialog");
    // The registry's volume holds the phantom, and the shown tab's view has the shared canvas lay out
    // the library's four views of it.
    const auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetDimensionX(), 32);
    EXPECT_EQ(volume->GetDimensionY(), 32);
    EXPECT_EQ(volume->GetDimensionZ(), 8);
    VeloCanvas3D* canvas = VeloCanvas3D::PeekSharedCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->HasLayout());
    EXPECT_EQ(canvas->GetContainers().size(), 4u);
    EXPECT_NE(dynamic_cast<VeloView3D*>(canvas->GetParent()), nullptr) << "the canvas is in a view";
}

// Another viewer at work on the volume's folder is told with the day it came there in a form that reads
// one way only: the 3rd of December is neither "03/12/26" nor "12/03/26".
TEST_F(StartUp, AnotherViewerOnTheVolumesFolderIsToldWithAnUnambiguousDate) {
    const std::string file = WritePhantom(File("patient"));
    ASSERT_FALSE(file.empty());
    std::tm came{};
    // In std::tm years count from 1900 and months from 0, so 2026 is 126 and December is 11. The
    // day of the month counts from 1.
    came.tm_year = 2026 - 1900;
    came.tm_mon = 11;
    came.tm_mday = 3;
    came.tm_hour = 9;
    came.tm_min = 30;
    // A negative value lets mktime work out whether summer time applies, so 09:30 stays 09:30 in
    // whatever time zone the test runs.
    came.tm_isdst = -1;
    IOWrapper::VolumeFolderViewers::Viewer other;
    other.user = "anna";
    other.host = "desk-2";
    other.process = 4711;
    other.started.tv_sec = std::mktime(&came);
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // The mark has to lie in the volume's folder before the start, which looks there for other
    // viewers when it opens the file.
    OrvaneTest::WriteFile(folder + "/.Viewer.Other1.open",
                          IOWrapper::VolumeFolderViewers::MarkText(other, "other", 5));
    OfferReformat(false);
    // The patient dialog runs for real and loads the volume. Any other box, the warning about the
    // other viewer among them, is answered with OK so that the loading goes on.
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "PatientDialog" ? wxID_NONE : wxID_OK;
    };
    ASSERT_TRUE(Start({wxString::FromUTF8(file)}));
    std::string told;
    for (const ViewerTest::ShownDialog& shown : m_Dialogs.shown)
        if (shown.title == "Volume open in another viewer")
            told = shown.message;
    // The newlines on both sides make this a check of a whole line: nothing may stand before the
    // user's name or after the minutes.
    EXPECT_NE(told.find("\nanna on desk-2, since 2026-12-03 09:30\n"), std::string::npos) << told;
}

TEST_F(StartUp, AnInputThatIsNoVolumeEndsTheStartUpWithItsBox) {
    const std::string missing = File("nothing-here.dcm");
    EXPECT_FALSE(Start({wxString::FromUTF8(missing)}));
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Invalid input data, aborting.\n" + missing + "\nThe file does not exist."});
}

TEST_F(StartUp, ASecondInstanceOfTheUserIsRefused) {
    Put(true, "Tessaly/Advance/Unique Instance", "1");
    // Another instance: a live process of the user holding the instance's lock.
    const pid_t other = OrvaneTest::SpawnChild({"sleep", "60"}, -1, -1);
    ASSERT_GT(other, 0);
    const std::string lock = File("home") + "/VeloApp-" + std::string(wxGetUserId().utf8_str());
    // The lock file names its holder by process number, written as text. The test never deletes
    // the file, so the second start below meets the same number after its process has ended.
    OrvaneTest::WriteFile(lock, std::to_string(other) + "\n");
    ::chmod(lock.c_str(), 0600);
    auto* errors = new LoggedTexts();
    // The order matters from here on: the texts are copied out before the target is deleted, and
    // the previous target is active again before that, so the toolkit never logs to a deleted
    // object.
    wxLog* previous = wxLog::SetActiveTarget(errors);
    const bool started = Start({});
    const wxString logged = errors->texts;
    wxLog::SetActiveTarget(previous);
    delete errors;
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    // The child has been killed and waited for by now. Without the wait it would remain as a
    // zombie that still has its process number, and the second start could take it for a living
    // instance.
    EXPECT_FALSE(started);
    EXPECT_TRUE(logged.Contains("Another program instance is already running, aborting.")) << logged;
    // Told in a box: the toolkit's log target shows none.
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"Another program instance is already running, aborting."});
    EXPECT_EQ(m_StartUp->GetMainFrame(), nullptr);

    // The lock of a process that ended does not count.
    m_StartUp->Release();
    // The refused start is released and destroyed before the next one is built, so nothing it
    // holds can stand in the way of the second attempt.
    m_StartUp.reset();
    EXPECT_TRUE(Start({}));
}

TEST_F(StartUp, VersionDigitsChooseHowManyNumbersTheHeaderShows) {
    // The current version has four numbers, 3.5.7.0. "2" shows the first two of them, a missing or
    // unreadable setting shows three, and both "-1" and "7" show all four.
    const struct Case {
        const char* digits;
        const char* shown;
    } cases[] = {
        // The framework's frame clears the text for a negative major: no number, no "v".
        {"0", ""},         {"2", "v3.5"},      {nullptr, "v3.5.7"},
        {"abc", "v3.5.7"}, {"-1", "v3.5.7.0"}, {"7", "v3.5.7.0"},
    };
    for (const Case& c : cases) {
        // Clears the digits of the case before, so that the case without a setting really has
        // none. The root and the instance option are lost with them and have to be put back for
        // the start to work.
        ClearStores();
        Put(false, "AppDataPath", ConfigRoot());
        Put(true, "Tessaly/Advance/Unique Instance", "0");
        if (c.digits != nullptr)
            Put(false, "Tessaly/VersionDigits", c.digits);
        int a = -1, b = -1, d = -1, e = -1;
        ASSERT_TRUE(Start({})) << (c.digits ? c.digits : "none");
        EXPECT_EQ(m_StartUp->GetMainFrame()->GetVersionText(), c.shown) << (c.digits ? c.digits : "none");
        ApplicationStartUp::GetDisplayedVersion(a, b, d, e);
        if (c.digits != nullptr && std::string(c.digits) == "0") {
            EXPECT_EQ(std::vector<int>({a, b, d, e}), std::vector<int>({-1, -1, -1, -1}));
        }
        // Destroy only marks a top-level window for deletion. It is gone once events have been
        // handled, so the loop waits for that before it releases the start-up and goes on to the
        // next case.
        m_StartUp->GetMainFrame()->Destroy();
        PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; });
        m_StartUp->Release();
        m_StartUp.reset();
    }
}

TEST_F(StartUp, TheLoggingLevelChoosesWhichRecordsAreWritten) {
    // Warnings, information and the start records, written at any level: the information is the language
    // switch.
    const struct Case {
        const char* level;
        bool warnings;
        bool information;
    } cases[] = {{"0", true, false}, {"-1", true, true}, {"2", true, false}, {"3", true, true}};
    for (const Case& c : cases) {
        // The log is searched as one text, so the records of the level before must be gone or they
        // would be found again in this case.
        std::filesystem::remove_all(LogFolder());
        // The missing presets file gives the start something to warn about. It is removed in each
        // round, as an earlier start may have written it again.
        std::filesystem::remove(ConfigFile("WindowingPresets", "WindowingPresetsConfig.xml"));
        Put(true, "Tessaly/Advance/Logging Level", c.level);
        ASSERT_TRUE(Start({"-v", "-l", "en"})) << c.level;
        m_StartUp->GetMainFrame()->Destroy();
        PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; });
        m_StartUp->Release();
        m_StartUp.reset();
        // Read after the start-up has been released and destroyed, because the record of exiting
        // is written only as the viewer ends.
        const std::string log = LogText(LogFolder());
        EXPECT_NE(log.find("[Information] [MAIN] [] Entering application"), std::string::npos)
            << c.level << "\n"
            << log;
        EXPECT_NE(log.find("[Information] [MAIN] [] Exiting application"), std::string::npos) << c.level;
        // Comparing the two truth values checks both directions: the record must be there when the
        // level allows it and must be absent when it does not.
        EXPECT_EQ(log.find("wasn't found!") != std::string::npos, c.warnings) << c.level;
        EXPECT_EQ(log.find("Localization en") != std::string::npos, c.information) << c.level;
    }
}

TEST_F(StartUp, WithoutAConfigurationRootTheLogsGoToTheUsersPrivateStateFolder) {
    // The configuration files beside the program, no root in the settings.
    for (const char* folder : {"RenderingParameters", "WindowingPresets", "AnnotationPresets"})
        std::filesystem::create_directories(ProgramFolder() + "/" + folder);
    // The start ends with a box when it finds no rendering configuration, so the catalogue has to
    // be beside the program for the start to get as far as this test needs.
    OrvaneTest::WriteFile(ProgramFolder() + "/RenderingParameters/RenderingConfigParameters.xml",
                          RenderingCatalogue);
    OrvaneTest::WriteFile(ProgramFolder() + "/AnnotationPresets/AnnotationPresets.xml", "");
    ClearStores();
    Put(true, "Tessaly/Advance/Unique Instance", "0");
    ASSERT_TRUE(Start({"-v"}));
    const std::string folder = UserLogFolder();
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0) << "the log folder and its parents are made";
    // The mask drops the bits for the file type. What is left, 0700, gives the owner full access
    // and the group and others none.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_NE(LogText(folder).find("Entering application"), std::string::npos);
}

// A log folder that cannot be written (one the user may not write, as root's root is to a normal user;
// one whose parent is not there, as another machine's root is on this one) is told once on the standard
// error, with the system's reason, and the log goes to the user's own state folder. The log had been
// lost without a word.
TEST_F(StartUp, ALogFolderThatCannotBeWrittenIsToldOnceAndTheLogGoesToTheUsersOwnFolder) {
    const std::string own = UserLogFolder();
    const std::string missing = File("other-machine/Tessaly/log");
    // The folder must exist before it can be made unwritable. The guard on the next line lives to
    // the end of the test, so both cases run with the folder locked.
    std::filesystem::create_directories(LogFolder());
    const OrvaneTest::UnwritablePath locked(LogFolder());
    if (!locked.IsSet())
        GTEST_SKIP() << "the log folder cannot be made unwritable here: " << locked.Failure();
    // The reason is asked of the system, not assumed: missing permission gives EACCES and a
    // read-only file system EROFS, and the expected message follows whichever applies.
    const int lockedWhy = ::access(LogFolder().c_str(), W_OK) == 0 ? 0 : errno;
    const struct Case {
        const char* what;
        std::string loggingPath;
        std::string named;
        int why;
    } cases[] = {
        {"the root's log folder may not be written", "", LogFolder(), lockedWhy},
        {"the logging path's parent is not there", missing, missing, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(true, "Tessaly/Advance/Logging Path", c.loggingPath);
        // Without this the log of the first case would still be there and would satisfy the search
        // made for the second.
        std::filesystem::remove_all(File("state"));
        testing::internal::CaptureStderr();
        // The result is only kept here and asserted after the capture has ended. An ASSERT that
        // returned in between would leave the standard error redirected for the tests that follow.
        const bool started = Start({"-v"});
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started);
        // Compared as a whole, so the message told twice, or any other output on the standard
        // error, fails the test as well.
        EXPECT_EQ(told, "The log cannot be written in " + c.named + ": " + std::strerror(c.why) +
                            ". It is written in " + own + ".\n");
        EXPECT_NE(LogText(own).find("Entering application"), std::string::npos) << "no log in " << own;
        EXPECT_FALSE(OrvaneTest::FileExists(missing)) << "a folder of the other machine was made";
        ViewerTest::CloseViewer(m_StartUp);
    }
}

TEST_F(StartUp, ALeftoverCopyOfTheWindowingPresetsIsMergedAndDeleted) {
    const std::string old = ConfigFile("WindowingPresets", "WindowingPresetsConfig.old.xml");
    // The copy adds the preset U, centre 60 and width 300, and makes it the default of mode 1.
    // Mode 1 is the identifier of "Dental", which is why U is the default key expected for that
    // mode below.
    OrvaneTest::WriteFile(
        old,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
        " <ApplicationModes><ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/></ApplicationModes>\n"
        " <VOILuts><VOILut key=\"U\" WindowCenter=\"60\" WindowWidth=\"300\" issystem=\"0\" "
        "label=\"Mine\"/></VOILuts>\n"
        " <Associations><Association keyApplicationMode=\"1\" default=\"1\" favorite=\"1\" "
        "keyVOILut=\"U\"/></Associations>\n</WindowingPresets>\n");
    ASSERT_TRUE(Start({}));
    EXPECT_FALSE(OrvaneTest::FileExists(old));
    VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
    EXPECT_EQ(presets.GetApplicationMode(), "Dental");
    std::string key;
    ASSERT_TRUE(presets.GetDefaultVOILutKey(key));
    EXPECT_EQ(key, "U");
    const std::string saved =
        OrvaneTest::ReadFile(ConfigFile("WindowingPresets", "WindowingPresetsConfig.xml"));
    EXPECT_NE(saved.find("label=\"Mine\""), std::string::npos) << saved;

    // The next start finds none and keeps the merged preset.
    m_StartUp->GetMainFrame()->Destroy();
    PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; });
    m_StartUp->Release();
    // The old start-up has been released but not reset. The assignment inside Start destroys it.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(VeloWindowingPresetsController::GetInstance().GetPresets().count("U"), 1u);
}

TEST_F(StartUp, AWindowingPresetsFileThatDoesNotReadKeepsItsLeftoverCopy) {
    const std::string current = ConfigFile("WindowingPresets", "WindowingPresetsConfig.xml");
    const std::string old = ConfigFile("WindowingPresets", "WindowingPresetsConfig.old.xml");
    // Cut before its associations: merged and saved, it would lose them for good.
    std::string truncated = WindowingPresets;
    // With one argument, erase removes everything from that position to the end, closing tags
    // included, so the file is no longer well-formed. The fixture must contain this text:
    // otherwise find gives npos and erase throws.
    truncated.erase(truncated.find(" <Associations>"));
    OrvaneTest::WriteFile(current, truncated);
    OrvaneTest::WriteFile(old, WindowingPresets);
    ASSERT_TRUE(Start({}));
    // Both files are compared byte for byte: the damaged one is not repaired or overwritten, and
    // the copy, now the one complete set, is not deleted.
    EXPECT_EQ(OrvaneTest::ReadFile(current), truncated);
    EXPECT_EQ(OrvaneTest::ReadFile(old), WindowingPresets);
}

TEST_F(StartUp, TheDeliveredCatalogueLoadsAndALeftoverCatalogueIsMergedOnce) {
    const std::string folder = ConfigRoot() + "/Tessaly/RenderingParameters";
    std::filesystem::remove_all(folder);
    // Both fixtures are copied into one folder, the second on top of the first. No overwrite
    // option is given, so a file present in both would make the copy throw.
    for (const char* fixture : {"rendering-catalogue", "rendering-catalogue-old"})
        std::filesystem::copy(OrvaneTest::TestDataDir() + "/" + fixture, folder,
                              std::filesystem::copy_options::recursive);
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(m_Dialogs.Messages().empty()) << "the catalogue loaded";
    EXPECT_FALSE(OrvaneTest::FileExists(folder + "/RenderingConfigParameters.old.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/OldPalettes"));
    EXPECT_TRUE(OrvaneTest::FileExists(folder + "/Palettes/user_colorset_0.xml"));
    const std::string merged = OrvaneTest::ReadFile(folder + "/RenderingConfigParameters.xml");
    EXPECT_NE(merged.find("label=\"Bone#1\""), std::string::npos) << merged;
    // The check by the external tool is an extra: without a result from it the test goes on with
    // the other expectations.
    if (const auto lint = OrvaneTest::XmlLint(merged)) {
        EXPECT_TRUE(lint->Succeeded()) << merged;
    }
    VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
    // The colour sets are asked for one scanner, so model and maker are set first. They are set
    // again after the second start below.
    rendering.SetModel("CB500");
    rendering.SetManufacturer("Acme");
    std::vector<std::string> labels;
    for (const ColorSetEntry& entry : rendering.GetColorSets(true))
        labels.push_back(entry.GetLabel() + (entry.isDefault ? " default" : ""));
    EXPECT_EQ(labels, (std::vector<std::string>{"Soft tissue", "Bone#1 default", "Bone#2"}));

    // The next start finds no copy: the catalogue is read as it was saved and not written again.
    m_StartUp->GetMainFrame()->Destroy();
    PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; });
    m_StartUp->Release();
    ASSERT_TRUE(Start({}));
    // Equal bytes show that the second start neither merged again nor saved. A repeated merge
    // could also show as more than the three colour sets counted below.
    EXPECT_EQ(OrvaneTest::ReadFile(folder + "/RenderingConfigParameters.xml"), merged);
    VeloRenderingManager::GetInstance().SetModel("CB500");
    VeloRenderingManager::GetInstance().SetManufacturer("Acme");
    EXPECT_EQ(VeloRenderingManager::GetInstance().GetColorSets(true).size(), 3u);
}

TEST_F(StartUp, WithoutTheRenderingConfigurationTheStartUpEndsWithItsBox) {
    std::filesystem::remove(ConfigFile("RenderingParameters", "RenderingConfigParameters.xml"));
    // A missing configuration ends the start, and no frame is left. One that is there but cannot
    // be used is only reported, as the next test shows.
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Unable to access registry key:\n"
                                       "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\VANTEL\\AppDataPath\n"
                                       "Unable to continue..."});
    EXPECT_EQ(m_Dialogs.shown[0].title, "Warning");
    EXPECT_EQ(m_StartUp->GetMainFrame(), nullptr);
}

TEST_F(StartUp, AnUnreadableRenderingConfigurationIsReportedAndTheStartUpGoesOn) {
    const std::string path = ConfigFile("RenderingParameters", "RenderingConfigParameters.xml");
    // Well-formed XML that the loader still rejects, so the test reaches the loader's own error
    // and not the check for a missing file.
    OrvaneTest::WriteFile(path, "<RenderingParameters version=\"2.0\"/>");
    EXPECT_TRUE(Start({}));
    // More boxes may follow, as the start goes on, so only the first is compared. The ASSERT keeps
    // the index below from reaching into an empty list.
    ASSERT_GE(m_Dialogs.Messages().size(), 1u);
    EXPECT_EQ(m_Dialogs.Messages()[0], "ErrorLoadingRenderingFile\n" + path);
}

// A 1.1.0 implant database of the installation's library folder holding a personal implant: its
// catalogue length needs the user's choice before the viewer goes on.
class ImplantDatabaseStartUp : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        // A skip inside the base's SetUp returns from that method alone. Without this check the
        // library would be opened on an installation that was never built.
        if (IsSkipped())
            return;
        // The key has to be in the settings before the library below opens the database, and the
        // start later reads the same setting to open it again.
        Put(false, Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, "the tests' implant key");
        // The library folder has no update configuration yet: that record is this set-up's, not the
        // start's, and would wait in this process's log for the start's first change of target.
        const wxLogNull quiet;
        // A library of this method's own, destroyed when SetUp ends, so the database is closed
        // again before the viewer starts and opens it.
        ImplantLibrary::CImplantManager library;
        Orvane::DataModule::ImplantModelDescription personal;
        personal.m_ManufacturerName = "Maker";
        personal.m_BrandName = "Line";
        personal.m_ModelName = "P1";
        personal.m_CatalogueLength = 8.0;
        ASSERT_TRUE(library.AddImplant(personal));
        ASSERT_TRUE(library.NeedsDataBaseUpgrade());
    }
};

TEST_F(ImplantDatabaseStartUp, ACancelledDatabaseUpdateClosesTheFrameBeforeAnyInputIsLoaded) {
    const std::string file = WritePhantom(File("patient"));
    ASSERT_FALSE(file.empty());
    wxSize frameClient, dialogSize;
    // Stays at -1 if the update dialog never came, which tells that case apart from a dialog with
    // an empty list.
    int rows = -1;
    m_Dialogs.answer = [&](wxDialog* dialog) {
        if (auto* update = dynamic_cast<ImplantLibrary::ImplantUpdateDBDialog*>(dialog)) {
            // The sizes and the row count are read while the dialog is up, as it may no longer
            // exist once Start has returned.
            frameClient = dialog->GetParent()->GetClientSize();
            dialogSize = dialog->GetSize();
            rows = update->GetList()->GetItemCount();
        }
        return wxID_CANCEL;
    };
    Start({wxString::FromUTF8(file)});
    ASSERT_EQ(m_Dialogs.shown.size(), 1u) << "no patient dialog";
    EXPECT_EQ(m_Dialogs.shown[0].kind, "ModalDialog");
    EXPECT_EQ(rows, 1) << "the personal implant waits for its choice";
    // The dialog takes four fifths of the frame's client area, cut to whole pixels: 1000 by 701
    // gives 800 by 560. The same float factor is used here so that the cut falls on the same side.
    EXPECT_EQ(dialogSize, wxSize(int(frameClient.x * 0.8f), int(frameClient.y * 0.8f)));
    // The command line named a readable phantom, so an empty registry shows that the cancel came
    // before the input was opened.
    EXPECT_EQ(MedicalObjectRegistry::Find3D(), nullptr) << "nothing was loaded";
    EXPECT_TRUE(PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; })) << "the frame closed";
    EXPECT_FALSE(ImplantLibrary::CImplantManager::GetInstance().LoadAllImplants()) << "the library was shut down";
}

TEST_F(ImplantDatabaseStartUp, AnAnsweredDatabaseUpdateGoesOnWithThePatientDialog) {
    m_Dialogs.answer = [](wxDialog* dialog) {
        // The update is accepted and whatever comes after it is cancelled, so the second dialog
        // shown is the one the start went on to.
        return dynamic_cast<ImplantLibrary::ImplantUpdateDBDialog*>(dialog) != nullptr ? wxID_OK : wxID_CANCEL;
    };
    ASSERT_TRUE(Start({}));
    // Without input the patient dialog first asks for the volume's file.
    ASSERT_EQ(m_Dialogs.shown.size(), 2u);
    EXPECT_EQ(m_Dialogs.shown[1].kind, "filedlg");
    // Checked without pumping events. The cancelled chooser asks the frame to close, but that
    // takes effect in the event loop, so right after Start the frame is still there.
    EXPECT_NE(m_StartUp->GetMainFrame(), nullptr);
}
