// The browser's frame over an export medium written by the viewer's export, in the process: the
// installation (the setup program's exit code, a setup that may not be run, the destination chosen in
// the destination dialog, the Data tree copied and its folder stored for the viewer, a copy that fails),
// and the scan's thread (a medium without Data, a close in the middle of a long scan).
#include "Browser/BrowserConfiguration.h"
#include "Browser/BrowserRepository.h"
#include "Browser/HomePanel.h"
#include "Browser/MainFrame.h"
#include "Browser/ParsingEvent.h"
#include "Browser/ParsingThread.h"

#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "DataSources/IOWrapperManager.h"
#include "FileUtils/FileSystemAccess.h"

#include "BrowserTestSupport.h"
#include "ExternalTool.h"
#include "FakeProgram.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SmallFileSystem.h"
#include "UnwritablePath.h"

#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/dirctrl.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace fs = std::filesystem;

namespace {

const char* const ElevationMessage =
    "Unable to install the application. The elevation of rights is necessary, try restarting the application.";

class Frame : public BrowserTest::ExportedMedium {
protected:
    void SetUp() override {
        ExportedMedium::SetUp();
        if (IsSkipped())
            return;
        m_Doe = ExportPatient("Doe", {{"Implants", "two in the mandible", ""}});
        ASSERT_FALSE(m_Doe.empty());
        ASSERT_TRUE(Glimmer::ReadBrowserConfigurationFile(wxString::FromUTF8(OnMedium("Glimmer.xml")), m_Folders));
    }
    void TearDown() override {
        if (m_Frame)
            m_Frame->Destroy();
        ExportedMedium::TearDown();
    }

    // The frame on the medium, shown, once its scan has ended on the home page.
    Glimmer::MainFrame* Open() {
        m_Frame = new Glimmer::MainFrame(nullptr, wxID_ANY, "Glimmer", wxDefaultPosition, wxSize(400, 300));
        m_Frame->SetConfiguration(m_Folders);
        m_Frame->CreateControls();
        m_Frame->Show();
        EXPECT_TRUE(OrvaneTest::PumpEventsUntil(
            [this] { return !m_Frame || (!m_Frame->IsScanning() && m_Frame->GetCurrentPage() == 1); }, 60000));
        return m_Frame.get();
    }
    // Whether the frame has closed itself.
    bool Closed() {
        OrvaneTest::PumpEventsUntil([this] { return !m_Frame; }, 2000);
        return !m_Frame;
    }
    // The setup program on the medium: a program that ends with the code.
    std::unique_ptr<OrvaneTest::FakeProgram> Setup(int exitCode) {
        fs::remove(std::string(m_Folders.setupProgram.utf8_str()));
        return std::make_unique<OrvaneTest::FakeProgram>(OnMedium("Lumetra"), "LumetraSetup.exe", exitCode);
    }
    // The destination dialog, when it comes, set to the folder and confirmed with its OK button.
    // The destination dialog, when it comes, set to the folder and confirmed with its OK button; with no
    // folder, confirmed without a path chosen (the destination stays empty).
    void ChooseDestination(const std::string& folder) {
        m_Dialogs.answer = [folder](wxDialog* dialog) {
            if (dialog->GetName() != "BrowserRepository" || folder.empty())
                return static_cast<int>(wxID_OK);
            // Shown for real: the click ends its modal loop.
            dialog->CallAfter([dialog, folder] {
                static_cast<Glimmer::BrowserRepository*>(dialog)->GetTree()->SetPath(wxString::FromUTF8(folder));
                ViewerTest::PressOk(dialog);
            });
            return static_cast<int>(wxID_NONE);
        };
    }
    std::string StoredDestination() { return Stored(true, "Tessaly/Application/DirCtrlDefault"); }

    std::string m_Doe;
    Glimmer::BrowserConfiguration m_Folders;
    wxWeakRef<Glimmer::MainFrame> m_Frame;
};

TEST_F(Frame, ASetupEndingWithZeroCopiesTheDataTreeIntoTheChosenFolderAndStoresItForTheViewer) {
    const auto setup = Setup(0);
    // A file the volume's folder holds besides its DICOM and XML files goes along.
    OrvaneTest::WriteFile(m_Doe + "/notes.txt", "kept with the volume");
    const std::string destination = File("installed data");
    fs::create_directories(destination);
    ChooseDestination(destination);
    Glimmer::MainFrame* frame = Open();
    ASSERT_TRUE(frame->GetHomePage()->GetInstallOption()->IsEnabled());
    frame->GetHomePage()->GetInstallOption()->SetValue(true);
    wxCommandEvent next(wxEVT_BUTTON, frame->GetNextButton()->GetId());
    next.SetEventObject(frame->GetNextButton());
    frame->GetNextButton()->GetEventHandler()->ProcessEvent(next);

    ASSERT_EQ(setup->Runs().size(), 1u);
    EXPECT_TRUE(setup->Runs()[0].empty()) << "the setup program gets no argument";
    ASSERT_TRUE(Closed()) << "the browser ends after the installation";
    if (!OrvaneTest::HaveTool("diff"))
        GTEST_SKIP() << "diff is not installed";
    const OrvaneTest::ToolResult diff = OrvaneTest::RunTool(
        {"diff", "-r", std::string(m_Folders.dataFolder.utf8_str()), destination}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(diff.Succeeded()) << diff.output;
    EXPECT_TRUE(fs::exists(destination + "/Doe/notes.txt"));
    EXPECT_EQ(StoredDestination(), destination + "/");
}

// A setup program that ends otherwise than with 0: nothing is copied, the browser stays on its home page
// and says what failed, in the setup program's own words when it wrote any, else how it ended.
TEST_F(Frame, ASetupEndingOtherwiseCopiesNothingAndTheBrowserStaysOnItsHomePageSayingWhatFailed) {
    const std::string setupPath(m_Folders.setupProgram.utf8_str());
    const std::string words = "Cannot copy /media/key/Lumetra/velo2-bellmoor to /home/doe/Lumetra/velo2-bellmoor: "
                              "No space left on device";
    const struct Case {
        const char* what;
        int exitCode;
        std::string errors;
        std::string told;
    } cases[] = {
        {"its words", 1, words + "\n", "The application could not be installed.\n" + words},
        {"no words", 1, "", "The application could not be installed.\nThe setup program " + setupPath +
                                " ended with status 1."},
        {"another status, blank words", 2, " \n", "The application could not be installed.\nThe setup program " +
                                                     setupPath + " ended with status 2."},
    };
    for (const Case& c : cases) {
        const auto setup = Setup(c.exitCode);
        setup->SetAnswer("", c.exitCode, c.errors);
        const std::string destination = File(std::string("installed data ") + c.what);
        fs::create_directories(destination);
        ChooseDestination(destination);
        const std::size_t before = m_Dialogs.shown.size();
        Glimmer::MainFrame* frame = Open();
        const std::size_t runs = setup->Runs().size();
        frame->Install();
        EXPECT_EQ(setup->Runs().size(), runs + 1) << c.what;
        EXPECT_FALSE(Closed()) << c.what;
        EXPECT_EQ(frame->GetCurrentPage(), 1) << c.what;
        EXPECT_TRUE(fs::is_empty(destination)) << c.what;
        EXPECT_TRUE(StoredDestination().empty()) << c.what;
        ASSERT_EQ(m_Dialogs.shown.size(), before + 1) << c.what << ": one box, no destination dialog";
        EXPECT_EQ(m_Dialogs.shown.back().kind, "MessageBox") << c.what;
        EXPECT_EQ(m_Dialogs.shown.back().title, "Installation") << c.what;
        EXPECT_EQ(m_Dialogs.Messages().back(), c.told) << c.what;
        m_Frame->Destroy();
        OrvaneTest::PumpEventsUntil([this] { return !m_Frame; });
    }
    // A setup program gone from the medium after the scan: told by its path and the system's reason.
    Glimmer::MainFrame* frame = Open();
    fs::remove(setupPath);
    frame->Install();
    EXPECT_FALSE(Closed());
    ASSERT_FALSE(m_Dialogs.Messages().empty());
    EXPECT_EQ(m_Dialogs.Messages().back(),
              "The setup program " + setupPath + " could not be started: " + std::strerror(ENOENT));
}

// The build's setup program, run by the browser as from a key, with the user's application data on a
// file system too small for the medium's application (where none may be mounted, with no file over
// 256 KiB allowed): the box names the file that did not fit, where it went and why, the browser stays
// on its home page, and the folder holds nothing of the installation.
TEST_F(Frame, TheSetupOnAFullFileSystemIsToldWithItsFileAndReasonAndLeavesNothing) {
    const std::string setup(m_Folders.setupProgram.utf8_str());
    fs::remove(setup);
    fs::copy_file(ORVANE_SETUP_PROGRAM_FILE, setup);
    const std::string manual = OnMedium("Lumetra/Help/en/manual.pdf");
    fs::create_directories(fs::path(manual).parent_path());
    OrvaneTest::WriteFile(manual, std::string(1024 * 1024, 'm'));
    const std::string appData = File("small appdata");
    fs::create_directories(appData);
    const OrvaneTest::SmallFileSystem small(appData, "512k");
    std::unique_ptr<OrvaneTest::LimitedFileSize> limited;
    const OrvaneTest::ScopedVariable variable("ORVANE_APPDATA_DIR", appData.c_str());
    Glimmer::MainFrame* frame = Open();
    {
        if (!small.IsMounted()) {
            std::printf("%s: no file over 256 KiB may be written instead\n", small.Failure().c_str());
            limited = std::make_unique<OrvaneTest::LimitedFileSize>(256 * 1024);
        }
        frame->Install();
        limited.reset();
    }
    EXPECT_FALSE(Closed());
    EXPECT_EQ(frame->GetCurrentPage(), 1);
    const std::vector<std::string> messages = m_Dialogs.Messages();
    ASSERT_FALSE(messages.empty()) << "the failure is not told";
    EXPECT_EQ(messages.back(), "The application could not be installed.\nCannot copy " + manual + " to " + appData +
                                   "/Lumetra/Help/en/manual.pdf: " + small.FullWords());
    EXPECT_EQ(m_Dialogs.shown.back().title, "Installation");
    EXPECT_EQ(OrvaneTest::FolderTree(appData), "") << "what the failed setup left";
    for (const ViewerTest::ShownDialog& dialog : m_Dialogs.shown)
        EXPECT_NE(dialog.kind, "BrowserRepository");
}

TEST_F(Frame, ASetupThatMayNotBeRunIsToldAndTakesTheInstallChoiceAway) {
    // As the export writes it: a file without the right to be run.
    const std::string setup(m_Folders.setupProgram.utf8_str());
    ASSERT_TRUE(fs::exists(setup));
    ::chmod(setup.c_str(), 0644);
    Glimmer::MainFrame* frame = Open();
    ASSERT_TRUE(frame->GetHomePage()->GetInstallOption()->IsEnabled());
    frame->Install();
    EXPECT_FALSE(Closed());
    const std::vector<std::string> messages = m_Dialogs.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), ElevationMessage);
    EXPECT_EQ(m_Dialogs.shown.back().title, "Installation");
    EXPECT_FALSE(frame->GetHomePage()->GetInstallOption()->IsEnabled());
    EXPECT_TRUE(frame->GetHomePage()->GetVolumeOption()->IsEnabled()) << "the other choices stay";
    EXPECT_TRUE(frame->GetHomePage()->IsVolumeSelected());
}

TEST_F(Frame, ACopyThatFailsOrHasNoDestinationStoresNothing) {
    const auto setup = Setup(0);
    const struct Case {
        const char* what;
        bool emptyDestination;
    } cases[] = {{"a destination that takes no new folder", false}, {"nothing chosen", true}};
    for (const Case& c : cases) {
        const std::string destination = File(std::string("destination ") + (c.emptyDestination ? "a" : "b"));
        fs::create_directories(destination);
        OrvaneTest::WriteFile(destination + "/Doe", "in the way");
        std::unique_ptr<OrvaneTest::UnwritablePath> unwritable;
        if (!c.emptyDestination) {
            unwritable = std::make_unique<OrvaneTest::UnwritablePath>(destination);
            ASSERT_TRUE(unwritable->IsSet()) << unwritable->Failure();
        }
        ChooseDestination(c.emptyDestination ? std::string() : destination);
        const std::size_t before = m_Dialogs.Messages().size();
        Glimmer::MainFrame* frame = Open();
        frame->Install();
        EXPECT_TRUE(StoredDestination().empty()) << c.what;
        EXPECT_GT(m_Dialogs.Messages().size(), before) << c.what << ": the failure is told";
        EXPECT_EQ(OrvaneTest::ReadFile(destination + "/Doe"), "in the way") << c.what;
        if (m_Frame)
            m_Frame->Destroy();
        OrvaneTest::PumpEventsUntil([this] { return !m_Frame; });
    }
}

// What differs between two folders, at every depth: their trees, then each file's bytes; empty when
// they hold the same.
std::string Differences(const std::string& first, const std::string& second) {
    const std::string tree = OrvaneTest::FolderTree(first);
    if (tree != OrvaneTest::FolderTree(second))
        return "the trees differ:\n" + tree + "---\n" + OrvaneTest::FolderTree(second);
    std::string differences;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first)) {
        const std::string below = fs::relative(entry.path(), first).string();
        if (entry.is_regular_file() && OrvaneTest::ReadFile(entry.path().string()) != OrvaneTest::ReadFile(second + "/" + below))
            differences += below + " differs\n";
    }
    return differences;
}

// The task's case: the practice's folder holds a patient's volume folder of the name the medium's
// volume has (another series, with more slices, whose files bear the same names), or a file of that
// name. The installation, once and once more from the same medium, copies the medium's volume under the
// next free name each time, replaces nothing: every file of what was there is as it was, and each copy is
// the medium's volume file for file. A file of the data folder that is there already is left as it is;
// the installation says so, and where the volume went.
TEST_F(Frame, AnInstallBesideAVolumeOfTheSameNameKeepsBothWholeAndCopiesTheNewOneUnderTheNextFreeName) {
    const auto setup = Setup(0);
    OrvaneTest::WriteFile(OnMedium("Data/readme.txt"), "the medium's");
    const struct Case {
        const char* what;
        bool volume;
    } cases[] = {{"a volume folder of the name", true}, {"a file of the name", false}};
    for (const Case& c : cases) {
        const std::string destination = File(std::string("practice ") + (c.volume ? "a" : "b"));
        fs::create_directories(destination);
        if (c.volume)
            ASSERT_FALSE(BrowserTest::WriteVolume(destination + "/Doe", {{"Older", "the practice's plan", ""}}, 20).empty());
        else
            OrvaneTest::WriteFile(destination + "/Doe", "the practice's file");
        OrvaneTest::WriteFile(destination + "/readme.txt", "the practice's");
        const std::string before = File(std::string("before ") + (c.volume ? "a" : "b"));
        fs::copy(destination, before, fs::copy_options::recursive);
        for (const char* copy : {"Doe#1", "Doe#2"}) {
            ChooseDestination(destination);
            const std::size_t told = m_Dialogs.Messages().size();
            Glimmer::MainFrame* frame = Open();
            frame->Install();
            ASSERT_TRUE(Closed()) << c.what << ": the browser ends after the installation";
            EXPECT_EQ(StoredDestination(), destination + "/") << c.what;
            EXPECT_EQ(Differences(m_Doe, destination + "/" + copy), "") << c.what << ": " << copy;
            const std::vector<std::string> messages = m_Dialogs.Messages();
            ASSERT_EQ(messages.size(), told + 1) << c.what;
            // Where the volume went is told before the browser ends, so that the user finds it.
            EXPECT_EQ(messages.back(), "These names were taken there already; the copies went under other names:\nDoe "
                                       "into " + destination + "/" + copy +
                                           "\n\nThese files were there already and were left as they were:\n" +
                                           destination + "/readme.txt")
                << c.what;
            Put(true, "Tessaly/Application/DirCtrlDefault", "");
        }
        // What was there, every file as it was, beside the two copies.
        fs::remove_all(destination + "/Doe#1");
        fs::remove_all(destination + "/Doe#2");
        EXPECT_EQ(Differences(before, destination), "") << c.what << ": what was there";
    }
}

// Another user's file made in the practice's folder after the installation found its name free, while
// the copy of that name is being written: that file stays byte for byte. The copy of a file of the data
// folder goes under the next free name beside it, and the installation says where; the copy of a slice
// whose name is taken in the volume's new folder fails the installation, which takes back its own files
// and leaves the other's with its folder.
TEST_F(Frame, AFileMadeWhileTheCopyIsWrittenIsNeverReplaced) {
    const auto setup = Setup(0);
    OrvaneTest::WriteFile(OnMedium("Data/readme.txt"), "the medium's");
    std::string slice;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Doe))
        if (entry.path().extension() == ".dcm" && (slice.empty() || entry.path().filename().string() < slice))
            slice = entry.path().filename().string();
    ASSERT_FALSE(slice.empty());
    const std::string theirs = "another user's file, made meanwhile";
    const struct Case {
        const char* what;
        std::string name;
        bool installed;
    } cases[] = {{"a file of the data folder", "readme.txt", true}, {"a slice of the volume", "Doe/" + slice, false}};
    for (const Case& c : cases) {
        const std::string destination = File(std::string("practice ") + c.what);
        fs::create_directories(destination);
        const std::string taken = destination + "/" + c.name;
        // The copy is being written when the other file comes: its name was free when the copy began.
        bool made = false;
        Platform::Win32::TemporaryFile::SetWriteCapacity([&](const std::string& path, std::size_t bytes) {
            if (path == taken && !made) {
                made = true;
                std::ofstream(taken, std::ios::binary) << theirs;
            }
            return bytes;
        });
        ChooseDestination(destination);
        Glimmer::MainFrame* frame = Open();
        frame->Install();
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        ASSERT_TRUE(made) << c.what << ": the copy was not written";
        EXPECT_EQ(OrvaneTest::ReadFile(taken), theirs) << c.what;
        const std::vector<std::string> messages = m_Dialogs.Messages();
        ASSERT_FALSE(messages.empty()) << c.what;
        if (c.installed) {
            EXPECT_TRUE(Closed()) << c.what;
            EXPECT_EQ(OrvaneTest::ReadFile(taken + "#1"), "the medium's") << c.what;
            EXPECT_EQ(Differences(m_Doe, destination + "/Doe"), "") << c.what;
            EXPECT_EQ(messages.back(), "These names were taken there already; the copies went under other "
                                       "names:\nreadme.txt into " + taken + "#1")
                << c.what;
            EXPECT_EQ(StoredDestination(), destination + "/") << c.what;
            Put(true, "Tessaly/Application/DirCtrlDefault", "");
        } else {
            EXPECT_FALSE(Closed()) << c.what;
            EXPECT_EQ(OrvaneTest::FolderTree(destination), "Doe/\n" + c.name + "\n") << c.what << ": what stays";
            EXPECT_NE(messages.back().find(m_Doe + "/" + slice + " could not be copied to " + taken + ": " +
                                           std::strerror(EEXIST)),
                      std::string::npos)
                << c.what << ": " << messages.back();
            EXPECT_TRUE(StoredDestination().empty()) << c.what;
            m_Frame->Destroy();
            OrvaneTest::PumpEventsUntil([this] { return !m_Frame; });
        }
    }
}

// A practice's folder too small for the medium's volume (a file system of its own, mounted for the
// test; where none may be mounted, a disk that takes a few files' bytes): the copy stops at the file
// that did not fit. The message names that file, where it went and the system's reason, nothing of the
// new volume stays, what was there stays as it was and no folder is stored for the viewer.
TEST_F(Frame, AnInstallThatRunsOutOfSpaceNamesTheFileAndLeavesNothingOfTheNewVolume) {
    const auto setup = Setup(0);
    const std::string big = ExportPatient("Big", {}, 96);
    ASSERT_FALSE(big.empty());
    const std::string destination = File("small practice");
    fs::create_directories(destination);
    const OrvaneTest::SmallFileSystem mounted(destination, "512k");
    std::atomic<std::size_t> budget{600 * 1024};
    if (!mounted.IsMounted())
        Platform::Win32::TemporaryFile::SetWriteCapacity([&](const std::string& path, std::size_t bytes) {
            if (path.rfind(destination + "/", 0) != 0)
                return bytes;
            const std::size_t left = budget.load();
            const std::size_t taken = std::min(left, bytes);
            budget -= taken;
            return taken;
        });
    fs::create_directories(destination + "/Earlier");
    OrvaneTest::WriteFile(destination + "/Earlier/ct1.dcm", "the practice's slice");
    OrvaneTest::WriteFile(destination + "/notes.txt", "the practice's own");
    const std::string before = OrvaneTest::FolderTree(destination);
    ChooseDestination(destination);
    Glimmer::MainFrame* frame = Open();
    frame->Install();
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);

    EXPECT_TRUE(StoredDestination().empty()) << "a folder stored for a part of a volume";
    std::string message;
    for (const std::string& shown : m_Dialogs.Messages())
        if (shown.find("could not be copied") != std::string::npos)
            message = shown;
    ASSERT_FALSE(message.empty()) << "the failure is not told by its file";
    EXPECT_EQ(message.rfind("The data could not be copied completely into " + destination + ".\n" + big + "/", 0), 0u)
        << message;
    EXPECT_NE(message.find(" could not be copied to " + destination + "/Big/"), std::string::npos) << message;
    EXPECT_NE(message.find(": No space left on device\nNothing of the copy was kept there."), std::string::npos)
        << message;
    EXPECT_EQ(OrvaneTest::FolderTree(destination), before) << "what the failed installation left";
    EXPECT_EQ(OrvaneTest::ReadFile(destination + "/Earlier/ct1.dcm"), "the practice's slice");
    EXPECT_EQ(OrvaneTest::ReadFile(destination + "/notes.txt"), "the practice's own");
}

TEST_F(Frame, AViewerThatDoesNotStartIsToldAndTheBrowserStays) {
    // The medium's viewer gone, and one that may not be run.
    const std::string viewer(m_Folders.applicationProgram.utf8_str());
    for (const bool present : {false, true}) {
        fs::remove(viewer);
        if (present) {
            OrvaneTest::WriteFile(viewer, "#!/bin/sh\n");
            ::chmod(viewer.c_str(), 0644);
        }
        const std::size_t before = m_Dialogs.Messages().size();
        Glimmer::MainFrame* frame = Open();
        ASSERT_TRUE(frame->GetHomePage()->IsVolumeSelected());
        wxCommandEvent next(wxEVT_BUTTON, frame->GetNextButton()->GetId());
        next.SetEventObject(frame->GetNextButton());
        frame->GetNextButton()->GetEventHandler()->ProcessEvent(next);
        EXPECT_FALSE(Closed()) << present;
        EXPECT_GT(m_Dialogs.Messages().size(), before) << present << ": the failure is told";
        if (m_Frame)
            m_Frame->Destroy();
        OrvaneTest::PumpEventsUntil([this] { return !m_Frame; });
    }
}

// Keeps the result events the parsing thread queues.
class Results : public wxEvtHandler {
public:
    Results() { Bind(Glimmer::EVT_PARSING_FINISHED, [this](Glimmer::ParsingEvent& event) { codes.push_back(event.GetCode()); }); }
    std::vector<int> codes;
};

TEST_F(Frame, WithoutADataFolderTheScanFailsAndABrowserWithoutSetupCloses) {
    fs::remove_all(OnMedium("Data"));
    {
        Results results;
        Glimmer::ParsingThread thread(&results, m_Folders.dataFolder, m_Folders.documentsFolder);
        ASSERT_TRUE(thread.Run());
        thread.Join();
        OrvaneTest::PumpEventsUntil([&results] { return !results.codes.empty(); });
        EXPECT_EQ(results.codes, std::vector<int>{-1});
    }
    m_Folders.setupProgram.clear();
    m_Frame = new Glimmer::MainFrame(nullptr, wxID_ANY, "Glimmer", wxDefaultPosition, wxSize(400, 300));
    m_Frame->SetConfiguration(m_Folders);
    m_Frame->CreateControls();
    m_Frame->Show();
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([this] { return !m_Frame; }, 30000));
}

// Holds the process's lock of the document files on a thread of its own from its making until it is
// released: a scan meanwhile waits at the first volume's file table, however fast the machine.
class DocumentFilesHeld {
public:
    DocumentFilesHeld()
        : m_Thread([this] {
              const Orvane::ScopedLock files(&FileSystemAccess::GetLock());
              std::unique_lock<std::mutex> lock(m_Mutex);
              m_Held = true;
              m_Changed.notify_all();
              m_Changed.wait(lock, [this] { return m_Released; });
          }) {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Held; });
    }
    ~DocumentFilesHeld() {
        Release();
        m_Thread.join();
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Held = false;
    bool m_Released = false;
    std::thread m_Thread;
};

TEST_F(Frame, AClosedFrameStopsItsLongScanAndWaitsForItsThread) {
    // Many volumes (read several at once), the first of them held back: the scan is still at its first
    // ones when the frame closes.
    for (int i = 0; i < 120; ++i)
        fs::copy(m_Doe, OnMedium("Data/Copy " + std::to_string(i)), fs::copy_options::recursive);
    auto held = std::make_unique<DocumentFilesHeld>();
    m_Frame = new Glimmer::MainFrame(nullptr, wxID_ANY, "Glimmer", wxDefaultPosition, wxSize(400, 300));
    m_Frame->SetConfiguration(m_Folders);
    m_Frame->CreateControls();
    m_Frame->Show();
    ASSERT_TRUE(m_Frame->IsScanning());
    // The documents are read; the volumes wait.
    const wxString documentsRead = wxGetTranslation("End Parsing Documents repositories");
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil(
        [&] { return m_Frame->GetStatusText()->GetLabelText() == documentsRead; }, 60000))
        << m_Frame->GetStatusText()->GetLabelText();
    ASSERT_TRUE(m_Frame->IsScanning());
    // The volumes go on as the frame closes: its close waits for the scan's thread.
    held->Release();
    m_Frame->Close();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return !m_Frame; }));
    held.reset();
    // Its last messages and its result, queued before the join, find no frame.
    OrvaneTest::PumpEventsUntil([] { return !wxTheApp->HasPendingEvents(); });
    EXPECT_EQ(IOWrapperManager::Instance().GetWrapper(), nullptr) << "the scan's data source is released";
}

} // namespace
