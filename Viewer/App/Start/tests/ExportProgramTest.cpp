// The export as a clinician makes it with the real programs of the build, on the test's own X server:
// the viewer's folder as the build leaves it (the viewer with the browser, the setup program, the
// languages and the help beside it) copied into an installation of the test's, the viewer started on a
// phantom, its Export panel's USB button and the folder dialog's OK clicked with xdotool onto a folder
// standing for a USB key. An installation lacking a file of the medium fails the export with nothing
// new on the key; once mended, the export makes one volume and the whole medium. The browser started
// from the medium opens the volume in the medium's viewer, and its "Install application" runs the
// medium's setup program, which installs the viewer where it says.
#include "App/Export/ExportManager.h"

#include "ExportTestSupport.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "StopAtCopy.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using ViewerTest::ClickAt;
using ViewerTest::ExportToTheKey;
using ViewerTest::PointerTo;
using ViewerTest::WaitForWindow;
using ViewerTest::WaitForWindowGone;

namespace {

namespace fs = std::filesystem;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

bool SameBytes(const std::string& first, const std::string& second) {
    return FileExists(first) && FileExists(second) && ReadFile(first) == ReadFile(second);
}

// The grey pixels of a volume's slice in the rows of the frame's picture, right of the side bar: none
// while the views are empty.
int SlicePixels(const wxImage& shot, int top, int bottom) {
    int grey = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, shot.GetHeight()); y += 2)
        for (int x = 220; x < shot.GetWidth(); x += 2) {
            const int r = shot.GetRed(x, y);
            if (r == shot.GetGreen(x, y) && r == shot.GetBlue(x, y) && r > 40 && r < 200)
                ++grey;
        }
    return grey;
}

// The process whose program is that file (a program the browser started), -1 when none runs.
pid_t ProcessOf(const std::string& program) {
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code unreadable;
        if (fs::read_symlink(entry->path() / "exe", unreadable) == fs::path(program))
            return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

class ExportProgram : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
            GTEST_SKIP() << missing;
        ViewerInstallation::SetUp();
        m_Key = File("usb-key");
        m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Key);
        OfferReformat(false);
    }
    void TearDown() override {
        for (pid_t& child : m_Children)
            ViewerTest::StopProgram(child);
        const pid_t mediumViewer = ProcessOf(m_Key + "/Lumetra/velo2-bellmoor");
        if (mediumViewer > 0)
            ::kill(mediumViewer, SIGKILL);
        m_Drives.reset();
        if (!IsSkipped())
            ViewerInstallation::TearDown();
    }

    // The viewer's folder as the build leaves it, copied into the test's installation: what the export
    // takes from beside the viewer is there or the copy fails.
    std::string Install() {
        return InstallTheViewer(ORVANE_VIEWER_PROGRAM, File("install"),
                                {Utf8(VeloCore::ExportManager::GetBrowserName()),
                                 Utf8(VeloCore::ExportManager::GetSetupName())});
    }

    pid_t Start(const std::vector<std::string>& arguments, int output = -1) {
        const pid_t child = OrvaneTest::SpawnChild(arguments, output, -1);
        EXPECT_GT(child, 0) << arguments.front();
        m_Children.push_back(child);
        return child;
    }

    // The titles of the windows the X server shows.
    static std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        std::istringstream ids(OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "."}));
        for (std::string id; std::getline(ids, id);) {
            std::string title = OrvaneTest::ToolOutput({"xdotool", "getwindowname", id});
            while (!title.empty() && title.back() == '\n')
                title.pop_back();
            titles.push_back(title);
        }
        return titles;
    }
    // The viewer's frame once it shows the volume in its views, alone on the screen and settled (the
    // patient dialog that loads the volume shows over the frame for a while, and the frame draws again
    // where it was), a minute at most; its picture in `shot`.
    static wxRect WaitForViewerWithVolume(wxImage& shot) {
        const std::vector<std::string> alone{"Tessaly"};
        for (int i = 0; i < 300; ++i) {
            wxRect frame;
            if (ShownTitles() == alone && OrvaneTest::FindShownWindow("^Tessaly$", frame)) {
                shot = OrvaneTest::GrabScreen(frame);
                // The slices fill most of the views above and below the middle; a dialog's grey bars, or
                // what is left of them, are a small part of that.
                const int middle = frame.height / 2;
                if (shot.IsOk() && SlicePixels(shot, 0, middle) > 5000 && SlicePixels(shot, middle, frame.height) > 5000) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    const wxImage again = OrvaneTest::GrabScreen(frame);
                    if (ShownTitles() == alone && ViewerTest::SamePicture(shot, again))
                        return frame;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return wxRect();
    }

    // Starts the medium's browser on its configuration, as the medium's autorun file says, and waits for
    // its frame; its standard output goes to the file.
    wxRect StartTheBrowser(const std::string& output) {
        const int descriptor = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(descriptor, 0);
        Start({m_Key + "/" + Utf8(VeloCore::ExportManager::GetBrowserName()), m_Key + "/Glimmer.xml"}, descriptor);
        ::close(descriptor);
        const wxRect frame = WaitForWindow("^Glimmer$", 60);
        // The scan of a small medium is over in a moment; its home page then takes the clicks.
        if (!frame.IsEmpty())
            OrvaneTest::PumpEventsUntil([] { return false; }, 1500);
        return frame;
    }
    // The browser's Next button, the first of the two centred above its status bar.
    static wxPoint NextButton(const wxRect& browser) {
        return browser.GetPosition() + wxPoint(browser.width / 2 - 35, browser.height - 48);
    }

    std::string m_Key;
    std::unique_ptr<ViewerTest::RemovableDrives> m_Drives;
    std::vector<pid_t> m_Children;
};

TEST_F(ExportProgram, TheBuildsViewerExportsAWholeMediumWhoseBrowserOpensAndInstallsIt) {
    const std::string viewer = Install();
    const std::string browser = File("install/" + Utf8(VeloCore::ExportManager::GetBrowserName()));
    const std::string phantom = WritePhantom(File("patients/Jaw"), 64, 64, 32);
    ASSERT_FALSE(phantom.empty());
    OrvaneTest::WriteFile(m_Key + "/notes.txt", "the key's own");

    const pid_t child = Start({viewer, "-v", phantom});
    wxImage shot;
    const wxRect frame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "the installed viewer shows no volume";

    // A file of the copy list gone from the installation: the export fails, the key holds nothing new.
    fs::rename(browser, File("browser.aside"));
    EXPECT_EQ(ExportToTheKey(frame, "export-program-missing-browser"), "Error");
    EXPECT_EQ(OrvaneTest::FolderTree(m_Key), "notes.txt\n") << "what the failed export left on the key";
    EXPECT_NE(LogText(LogFolder()).find("ExportManager: invalid path " + browser), std::string::npos);

    // Mended, the export the message asked for: one volume and the whole medium.
    fs::rename(File("browser.aside"), browser);
    ASSERT_EQ(ExportToTheKey(frame, "export-program-done"), "Information");
    const std::string medium = "\n" + OrvaneTest::FolderTree(m_Key);
    for (const char* item :
         {"Autorun.inf", "Glimmer.xml", "glimmer-bellmoor*", "Data/", "Data/Jaw/", "Data/Jaw/ct1.dcm", "Data/Jaw/ct32.dcm",
          "Data/Jaw/FilesManager.xml", "Lumetra/velo2-bellmoor*", "Lumetra/LumetraSetup.exe*", "Lumetra/GlobalConfig.ini",
          "Lumetra/LocalConfig.ini", "Lumetra/languages/en/LC_MESSAGES/VeloTranslate.mo",
          "Lumetra/Help/en/LumetraHelp.html", "Lumetra/RenderingParameters/RenderingConfigParameters.xml",
          "Lumetra/WindowingPresets/WindowingPresetsConfig.xml", "notes.txt"})
        EXPECT_NE(medium.find(std::string("\n") + item + "\n"), std::string::npos) << item << " is not on the key:\n"
                                                                                   << medium;
    std::vector<std::string> volumes;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Key + "/Data"))
        volumes.push_back(entry.path().filename().string());
    EXPECT_EQ(volumes, std::vector<std::string>{"Jaw"}) << "one volume";
    EXPECT_TRUE(SameBytes(m_Key + "/Lumetra/velo2-bellmoor", viewer));
    EXPECT_TRUE(SameBytes(m_Key + "/Lumetra/LumetraSetup.exe", File("install/LumetraSetup.exe")));
    EXPECT_TRUE(SameBytes(m_Key + "/glimmer-bellmoor", browser));
    if (const auto lint = OrvaneTest::XmlLint(ReadFile(m_Key + "/Glimmer.xml")))
        EXPECT_TRUE(lint->Succeeded()) << ReadFile(m_Key + "/Glimmer.xml");
    else
        ADD_FAILURE() << "xmllint is not installed";

    // The viewer closed by its close button, as the clinician leaves it before taking the key.
    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(child, status, 60)) << "the viewer does not end";
    m_Children.clear();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    // The browser from the medium opens the volume (its home page's first choice) in the medium's viewer.
    const wxRect home = StartTheBrowser(File("browser-open.out"));
    ASSERT_FALSE(home.IsEmpty()) << "the medium's browser shows no frame";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(home), "export-program-browser");
    ClickAt(NextButton(home));
    // The pointer off the viewer's buttons, whose tips would show over the frame that opens under it.
    PointerTo(wxPoint(1279, 1023));
    wxImage opened;
    const wxRect mediumFrame = WaitForViewerWithVolume(opened);
    OrvaneTest::SaveScreenshot(opened, "export-program-medium-viewer");
    ASSERT_FALSE(mediumFrame.IsEmpty()) << "the medium's viewer shows no volume";
    EXPECT_GT(ProcessOf(m_Key + "/Lumetra/velo2-bellmoor"), 0) << "the volume is not in the medium's viewer";
    ClickAt(ViewerTest::CloseButtonOnScreen(mediumFrame));
    EXPECT_TRUE(WaitForWindowGone("^Tessaly$", 60)) << "the medium's viewer does not close";

    // "Install application" runs the medium's setup program as the browser runs it: it installs the viewer
    // into the user's application data and says where; the browser then asks where the data goes.
    const std::string appData = File("appdata");
    setenv("ORVANE_APPDATA_DIR", appData.c_str(), 1);
    const wxRect install = StartTheBrowser(File("browser-install.out"));
    ASSERT_FALSE(install.IsEmpty()) << "the medium's browser shows no frame";
    // The third choice of the home page.
    ClickAt(install, wxPoint(18, 135));
    ClickAt(NextButton(install));
    const wxRect destination = WaitForWindow("^Choose Destination", 120);
    ASSERT_FALSE(destination.IsEmpty()) << "no destination dialog after the setup program";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(destination), "export-program-install-destination");
    const std::string installed = appData + "/Lumetra";
    EXPECT_EQ(ReadFile(File("browser-install.out")),
              "The viewer is installed in " + installed + ": " + installed + "/velo2-bellmoor\n");
    EXPECT_TRUE(SameBytes(installed + "/velo2-bellmoor", m_Key + "/Lumetra/velo2-bellmoor"));
    EXPECT_TRUE(SameBytes(installed + "/Help/en/LumetraHelp.html", m_Key + "/Lumetra/Help/en/LumetraHelp.html"));
    EXPECT_TRUE(SameBytes(installed + "/LocalConfig.ini", m_Key + "/Lumetra/LocalConfig.ini"));
    EXPECT_FALSE(FileExists(installed + "/LumetraSetup.exe"));
    // Cancel, the second of the dialog's buttons: nothing of the data is copied and the browser ends.
    ClickAt(destination, wxPoint(destination.width / 2 + 35, destination.height - 15));
    EXPECT_TRUE(WaitForWindowGone("^Glimmer$", 60)) << "the browser stays after the destination's Cancel";
}

// A viewer killed by a signal in the middle of its export's copy onto the key (stopped there as it copies
// into the key's data folder, then killed) leaves its staging folder on the key, with part of the volume,
// and the record that names it; the next export to the key, from a viewer started anew, removes that
// folder, as the record names it, and nothing else of the key's: the user's notes and a volume exported
// before stay byte for byte; the key then holds the one volume, whole, and no record. The killed export's
// staging folder had stayed on the key beside the next export's volume for good, without a word.
TEST_F(ExportProgram, AnExportKilledInItsCopyLeavesNothingTheNextExportToTheKeyKeeps) {
    const std::string viewer = Install();
    const std::string phantom = WritePhantom(File("patients/Jaw"), 64, 64, 32);
    ASSERT_FALSE(phantom.empty());
    const std::string data = m_Key + "/Data";
    OrvaneTest::WriteFile(m_Key + "/notes.txt", "the key's own");
    fs::create_directories(data + "/Earlier");
    OrvaneTest::WriteFile(data + "/Earlier/ct1.dcm", "DICM exported before");
    const std::map<std::string, OrvaneTest::StoredFile> users = OrvaneTest::StoredFilesBelow(m_Key);

    pid_t killed = -1;
    {
        // Half way through its copies into the data folder (each slice takes two calls, several slices on
        // their way at once).
        const OrvaneTest::StopAtCopy stop(data, 32);
        killed = Start({viewer, "-v", phantom});
    }
    wxImage shot;
    const wxRect frame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "the installed viewer shows no volume";
    ASSERT_TRUE(ViewerTest::StartTheExportToTheKey(frame));
    ASSERT_TRUE(OrvaneTest::StopAtCopy::WaitUntilStopped(killed, 120)) << "the export did not come to its copy";
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), killed), m_Children.end());
    const std::string left = OrvaneTest::FolderTree(data);
    EXPECT_NE(left.find(".tmp/\n.tmp/"), std::string::npos) << "the killed export left no staging folder:\n" << left;
    EXPECT_NE(left.find(".Store."), std::string::npos) << "the killed export left no record:\n" << left;

    Start({viewer, "-v", phantom});
    const wxRect again = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(again.IsEmpty()) << "the viewer started anew shows no volume";
    ASSERT_EQ(ExportToTheKey(again, "export-program-after-a-killed-one"), "Information");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Earlier", "Jaw"})) << OrvaneTest::FolderTree(data);
    std::vector<std::string> slices = OrvaneTest::FileNames(data + "/Jaw");
    slices.erase(std::remove_if(slices.begin(), slices.end(),
                                [](const std::string& name) { return fs::path(name).extension() != ".dcm"; }),
                 slices.end());
    EXPECT_EQ(slices.size(), 32u) << "the volume on the key is not whole";
    for (const auto& [path, file] : users)
        EXPECT_TRUE(OrvaneTest::StoredFileOf(path) == file) << "a file of the key's went or changed: " << path;
}

// The medium read on another machine: an export from an installation used before, whose settings name
// its folders (the configuration root, the print application and its templates, the burner), then the
// medium's viewer started twice with -v where none of those folders is there and the settings are the
// other machine's (a configuration root of its own, an empty registry, another home). The viewer shows
// the volume, its log is in the user's state folder as the README says, nothing is told of a log that
// could not be written, the medium's settings name no folder of the exporting machine, and the two
// closes with nothing done leave the key's settings files as the export wrote them. The medium had
// carried the folders, and its viewer had tried to make its log folder in the exporting machine's root
// and written no log, without a word; its first close had written LocalConfig.ini again with only the
// quoting of its values changed.
TEST_F(ExportProgram, TheMediumsViewerOnAnotherMachineLogsWhereTheReadmeSaysAndNamesNoFolderOfTheExporter) {
    const std::string viewer = Install();
    const std::string installed = File("install");
    Put(false, "FilmComposer/InstallDir", installed + "/");
    Put(false, "FilmComposer/Target", "film-composer");
    Put(false, "Shared/TemplateDir", installed + "/Templates");
    Put(false, "Ombrel/Target", installed + "/disc-burner");
    const std::string phantom = WritePhantom(File("patients/Jaw"), 64, 64, 32);
    ASSERT_FALSE(phantom.empty());
    // The installation used once before, as a clinician's is: its settings hold what its first close
    // stored (the frame's place among them), which the export copies onto the key.
    const pid_t used = Start({viewer, "-v", phantom});
    wxImage shot;
    const wxRect usedFrame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(usedFrame.IsEmpty()) << "the installed viewer shows no volume";
    ClickAt(ViewerTest::CloseButtonOnScreen(usedFrame));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(used, status, 60)) << "the viewer does not end";
    m_Children.clear();
    const pid_t child = Start({viewer, "-v", phantom});
    const wxRect frame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "the installed viewer shows no volume";
    ASSERT_EQ(ExportToTheKey(frame, "export-program-other-machine-export"), "Information");
    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(child, status, 60)) << "the viewer does not end";
    m_Children.clear();

    // Another machine: the exporting machine's folders are not there, its settings and home are its own.
    const std::string root = ConfigRoot();
    fs::rename(root, File("exporter-root"));
    fs::rename(installed, File("exporter-install"));
    const std::string other = File("other-machine");
    fs::create_directories(other + "/home");
    const OrvaneTest::ScopedVariable home("HOME", (other + "/home").c_str());
    const OrvaneTest::ScopedVariable state("XDG_STATE_HOME", (other + "/state").c_str());
    const OrvaneTest::ScopedVariable machine("ORVANE_REGISTRY_MACHINE_DIR", (other + "/registry-machine").c_str());
    const OrvaneTest::ScopedVariable user("ORVANE_REGISTRY_USER_DIR", (other + "/registry-user").c_str());
    // Every file of the key with its bytes, time and inode.
    const auto keyFiles = [this] { return OrvaneTest::StoredFilesBelow(m_Key); };
    const auto exported = keyFiles();
    const std::string errors = File("medium-viewer.err");
    // The medium's viewer started twice on the key, each time closed with nothing done.
    std::map<std::string, OrvaneTest::StoredFile> afterTheFirst;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const int descriptor = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(descriptor, 0);
        const pid_t medium = OrvaneTest::SpawnChild(
            {m_Key + "/Lumetra/velo2-bellmoor", "-v", m_Key + "/Data/Jaw/ct1.dcm"}, -1, descriptor);
        ::close(descriptor);
        ASSERT_GT(medium, 0);
        m_Children.push_back(medium);
        PointerTo(wxPoint(1279, 1023));
        wxImage opened;
        const wxRect mediumFrame = WaitForViewerWithVolume(opened);
        OrvaneTest::SaveScreenshot(opened, "export-program-other-machine-viewer");
        ASSERT_FALSE(mediumFrame.IsEmpty()) << "the medium's viewer shows no volume: " << ReadFile(errors);
        ClickAt(ViewerTest::CloseButtonOnScreen(mediumFrame));
        ASSERT_TRUE(ViewerTest::WaitForProgramEnd(medium, status, 60)) << "the medium's viewer does not end";
        m_Children.clear();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        // Its settings as the export wrote them, however the viewer lays out what it stores: the first
        // close had written LocalConfig.ini again with only the quoting of its values changed. Once
        // started, the key stays as it is.
        const auto now = keyFiles();
        for (const char* settings : {"/Lumetra/GlobalConfig.ini", "/Lumetra/LocalConfig.ini"})
            EXPECT_TRUE(now.at(m_Key + settings) == exported.at(m_Key + settings))
                << settings << " was written:\n"
                << now.at(m_Key + settings).bytes;
        if (start == 1)
            afterTheFirst = now;
        else
            EXPECT_TRUE(now == afterTheFirst) << "the second start changed the key";
    }

    const std::string log = LogText(other + "/state/Tessaly/log");
    EXPECT_NE(log.find("Entering application"), std::string::npos) << "no log in the user's state folder";
    // Its error records are the one of normal work docs/REFERENCE.md names for a viewer without a
    // configuration root, once a start.
    std::istringstream lines(log);
    int presets = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[Error]") == std::string::npos && line.find("[Critical]") == std::string::npos)
            continue;
        const bool named =
            line.find("The AnnotationPresets config file directory wasn't created!") != std::string::npos;
        presets += named ? 1 : 0;
        EXPECT_TRUE(named) << "an error record of the medium's viewer that docs/REFERENCE.md does not name: "
                           << line;
    }
    EXPECT_EQ(presets, 2) << log;
    EXPECT_NE(log.find("Exiting application"), std::string::npos) << log;
    EXPECT_EQ(ReadFile(errors).find("log"), std::string::npos) << ReadFile(errors);
    EXPECT_FALSE(FileExists(root)) << "a folder of the exporting machine was made";
    for (const char* settings : {"/Lumetra/GlobalConfig.ini", "/Lumetra/LocalConfig.ini"}) {
        const std::string text = ReadFile(m_Key + settings);
        for (const std::string& folder : {root, installed})
            EXPECT_EQ(text.find(folder), std::string::npos) << settings << " names " << folder << ":\n" << text;
    }
    fs::rename(File("exporter-root"), root);
}

// The export of an installation whose settings name its print application: the medium's settings name
// the program without its folder, and none is on the medium. The medium's viewer shows the Review tab's
// Print of its Export panel greyed, as a desktop viewer whose print application cannot run shows it, and
// the pointer resting on it shows a tooltip of two lines that says so and why. The medium's Review had
// had no Print at all.
TEST_F(ExportProgram, TheMediumsReviewShowsItsPrintGreyedAndWhyWithoutThePrintApplication) {
    const std::string viewer = Install();
    const std::string installed = File("install");
    Put(false, "FilmComposer/InstallDir", installed + "/");
    Put(false, "FilmComposer/Target", "film-composer");
    Put(false, "Shared/TemplateDir", installed + "/Templates");
    const std::string phantom = WritePhantom(File("patients/Jaw"), 64, 64, 32);
    ASSERT_FALSE(phantom.empty());
    const pid_t child = Start({viewer, "-v", phantom});
    wxImage shot;
    const wxRect frame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "the installed viewer shows no volume";
    ASSERT_EQ(ExportToTheKey(frame, "export-program-medium-print-export"), "Information");
    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(child, status, 60)) << "the viewer does not end";
    m_Children.clear();
    const std::string global = ReadFile(m_Key + "/Lumetra/GlobalConfig.ini");
    ASSERT_NE(global.find("film-composer"), std::string::npos) << global;
    ASSERT_FALSE(FileExists(m_Key + "/Lumetra/film-composer"));

    Start({m_Key + "/Lumetra/velo2-bellmoor", "-v", m_Key + "/Data/Jaw/ct1.dcm"});
    PointerTo(wxPoint(1279, 1023));
    wxImage opened;
    const wxRect medium = WaitForViewerWithVolume(opened);
    ASSERT_FALSE(medium.IsEmpty()) << "the medium's viewer shows no volume";
    const wxRect notebook = ViewerTest::MaximisedGeometry(medium).SizerRect();
    // The Review, the last of the medium's tabs.
    int review = 0;
    while (review < 4 && ViewerTest::TabsRightEnd(opened, notebook) > notebook.x + 200 * (review + 1))
        ++review;
    ViewerTest::ClickTab(medium, notebook, review);
    const wxPoint side(notebook.x, notebook.y + 35);
    const wxImage shown = ViewerTest::Settled(medium);
    OrvaneTest::SaveScreenshot(shown, "export-program-medium-review");
    const std::vector<int> panels = ViewerTest::PanelTops(shown, side);
    ASSERT_GE(panels.size(), 3u) << "the side bar shows " << panels.size() << " panels";
    // Print, the first of the Export panel's buttons, greyed.
    const wxPoint print(side.x + 37, panels[2] + 46);
    const int drawn = ViewerTest::PixelsOf(shown, wxRect(print.x - 14, print.y - 12, 28, 24), [](int r, int g, int b) {
        return r > 80 && ViewerTest::Grey(r, g, b);
    });
    EXPECT_GT(drawn, 150) << "no Print shows: " << drawn;
    EXPECT_FALSE(ViewerTest::ShowsButtonEnabled(shown, print)) << "the Print shows enabled";
    ViewerTest::PointerTo(medium.GetPosition() + print + wxPoint(40, 40));
    const std::vector<std::string> before = OrvaneTest::ShownWindows();
    ViewerTest::PointerTo(medium.GetPosition() + print);
    wxRect tip;
    ASSERT_TRUE(OrvaneTest::FindNewShownWindow(before, tip)) << "no tooltip over the Print";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "export-program-medium-review-tooltip");
    EXPECT_GT(tip.height, 30) << "a tooltip of one line";
    ViewerTest::PointerAway(medium);
}

// A disc export as the clinician makes it, through a stand-in of the burning program that writes its
// progress and holds the job until the test lets it go: the viewer shows the share written while the
// job runs, then, the whole disc told a while before the burner ends, that the disc is written; a job
// that fails is told with the burner's reason.
TEST_F(ExportProgram, TheDiscExportShowsTheWritesProgressAndItsEndOrTheBurnersReason) {
    const std::string viewer = Install();
    const std::string phantom = WritePhantom(File("patients/Jaw"), 64, 64, 32);
    ASSERT_FALSE(phantom.empty());
    const std::string disc = File("disc"), go = File("go"), fail = File("fail"), end = File("end");
    fs::create_directories(disc);
    const std::string burner = File("burner");
    OrvaneTest::WriteFile(
        burner, "#!/bin/sh\n"
                "case \"$1\" in\n"
                "-QueryAvailable) echo '<ResponseBuzzy DriverLetter=\"" +
                    disc +
                    "\" IsBuzzy=\"false\"/>'; exit 1 ;;\n"
                    "-ListFolder:*) echo '<DiscFolder/>'; exit 1 ;;\n"
                    "-ShutDown) exit 1 ;;\n"
                    "-CopyFileCommand:*)\n"
                    "  echo 'Progress: 40%'\n"
                    "  n=0; while [ ! -e '" +
                    go +
                    "' ] && [ $n -lt 6000 ]; do sleep 0.1; n=$((n+1)); done\n"
                    "  rm -f '" +
                    go +
                    "'\n"
                    "  if [ -e '" +
                    fail +
                    "' ]; then\n"
                    "    echo 'disc-burner: the disc was not written: xorriso failed (exit code 32): "
                    "No space left on device' >&2; exit 0\n"
                    "  fi\n"
                    "  echo 'Progress: 100%'\n"
                    "  n=0; while [ ! -e '" +
                    end +
                    "' ] && [ $n -lt 6000 ]; do sleep 0.1; n=$((n+1)); done\n"
                    "  rm -f '" +
                    end +
                    "'\n"
                    "  echo 'The disc is written.'; exit 1 ;;\n"
                    "esac\n"
                    "exit 0\n");
    ASSERT_EQ(::chmod(burner.c_str(), 0755), 0);
    Put(false, "Ombrel/Target", burner);
    Start({viewer, "-v", phantom});
    wxImage shot;
    const wxRect frame = WaitForViewerWithVolume(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "the installed viewer shows no volume";
    const wxRect notebook = ViewerTest::MaximisedGeometry(frame).SizerRect();
    const wxPoint discButton = frame.GetPosition() + wxPoint(notebook.x + 105, notebook.y + 470);

    // The progress dialog drawn: its light ground, and its gauge filled part way in the theme's blue.
    const auto filled = [](const wxImage& picture) {
        int light = 0, blue = 0;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
                light += r > 200 && g > 200 && b > 200;
                blue += b > 180 && r < 120 && g > 90 && g < 180;
            }
        return light > picture.GetWidth() * picture.GetHeight() / 2 ? blue : 0;
    };
    const struct Run {
        bool fails;
        const char* endTitle;
        const char* shotName;
    } runs[] = {{false, "Information", "viewer-disc-export-written"},
                {true, "Error", "viewer-disc-export-failed"}};
    for (const Run& run : runs) {
        if (run.fails)
            OrvaneTest::WriteFile(fail, "");
        ClickAt(discButton);
        const wxRect progress = WaitForWindow("^Disc export$", 60);
        ASSERT_FALSE(progress.IsEmpty()) << "no progress while the disc is written";
        wxImage picture = OrvaneTest::GrabScreen(progress);
        for (int i = 0; i < 300 && filled(picture) < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            picture = OrvaneTest::GrabScreen(progress);
        }
        OrvaneTest::SaveScreenshot(picture, std::string(run.shotName) + "-progress");
        const int share = filled(picture);
        EXPECT_GE(share, 100) << "the gauge shows no share written";
        OrvaneTest::WriteFile(go, "");
        if (!run.fails) {
            // The burner tells the whole disc written a while before it ends, as a drive does: the viewer
            // has taken it once its gauge is full or the dialog is gone; the burner then ends.
            bool whole = false;
            for (int i = 0; i < 600 && !whole; ++i) {
                wxRect still;
                whole = !OrvaneTest::FindShownWindow("^Disc export$", still) ||
                        filled(OrvaneTest::GrabScreen(progress)) > 2 * share;
                if (!whole)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            EXPECT_TRUE(whole) << "the whole disc written is not shown";
            OrvaneTest::WriteFile(end, "");
        }
        const wxRect told = WaitForWindow(std::string("^") + run.endTitle + "$", 60);
        if (told.IsEmpty()) {
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(wxPoint(), wxGetDisplaySize())),
                                       std::string(run.shotName) + "-no-end");
            std::string titles;
            for (const std::string& title : ShownTitles())
                titles += "\"" + title + "\" ";
            FAIL() << "the end of the write is not told; the windows shown: " << titles << "; the log:\n"
                   << LogText(LogFolder());
        }
        EXPECT_TRUE(WaitForWindowGone("^Disc export$", 30)) << "the progress stays";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(told), run.shotName);
        // Its OK button fills its bottom row; clicked again while a busy viewer has the box not take it.
        EXPECT_TRUE(ViewerTest::ClickUntilGone(std::string("^") + run.endTitle + "$", told,
                                               wxPoint(told.width / 2, told.height - 15)))
            << "the message stays";
    }
    const std::string log = LogText(LogFolder());
    EXPECT_NE(
        log.find(
            "The disc export failed: The disc could not be written.\n\nThe disc was not written: xorriso "
            "failed (exit code 32): No space left on device"),
        std::string::npos)
        << "the failure's cause is not logged";
}

} // namespace
