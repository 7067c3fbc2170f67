// The application manager: the product's identity and version, its log, the about box, help, the
// exports to a disc (through a fake burning program) and to a USB key, and the implant library's update.
#include "App/Manager/AppManager.h"

#include "App/Export/ExportCD.h"
#include "App/Export/ExportManager.h"
#include "App/Export/ExportUSB.h"
#include "App/Languages/VeloHelpManager.h"
#include "App/Windows/MainFrame.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/AppManager.h"
#include "DataSources/IOWrapperManager.h"
#include "Manager/CImplantManager.h"
#include "Manager/ImplantLibraryEvents.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Windows/Notebook.h"

#include "ExportTestSupport.h"
#include "FakeProgram.h"
#include "GuiTest.h"
#include "RecordingLogger.h"
#include "SpawnChild.h"
#include "UnreadableFile.h"
#include "ViewerTestSupport.h"

#include "Win32/TemporaryFile.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/mstream.h>

#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

using OrvaneTest::FakeProgram;
using Velo::AppManager;
using ViewerTest::RecordingLogger;

namespace {

// PATH with a folder of the test's first, for the object's life.
class PathFirst {
public:
    // The old value is copied before setenv replaces it, because the pointer from getenv may stop
    // being valid once the variable changes. An unset PATH is read as empty, since a string cannot
    // be built from a null pointer. With the folder "/t/bin" and a PATH of "/usr/bin" the result
    // is "/t/bin:/usr/bin", so a fake program in the folder is found before the system's one.
    explicit PathFirst(const std::string& folder) : m_Old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (folder + ":" + m_Old).c_str(), 1);
    }
    ~PathFirst() { setenv("PATH", m_Old.c_str(), 1); }

private:
    std::string m_Old;
};

// The fixture of the manager's tests. They work on process-wide singletons, so what a test sets
// there lasts beyond its body until TearDown removes it. The main frame is not made in SetUp:
// several tests first check what the manager does without one, then call ShowFrame.
class Manager : public ViewerTest::ViewerInstallation {
protected:
    // The skip returns before the base class has set anything up. GoogleTest still calls TearDown
    // after a skipped SetUp, so TearDown has to cope with a null m_Frame.
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        ViewerInstallation::SetUp();
    }
    // The order matters. Destroy() on a top-level window only queues its deletion, so events are
    // pumped next to let the frame go while the managers it may use are still there. The hooks and
    // the data source follow, then the singletons, so that the next test starts on new ones.
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        OrvaneTest::PumpEvents(20);
        // The copier and the sleep function are lambdas of a test's body that capture its locals
        // by reference. Those locals are gone by now, so a later call through either hook would
        // touch dead memory.
        AppManager::SetDataCopier(nullptr);
        VeloCore::ExportCD::SetSleep(nullptr);
        IOWrapperManager::Instance().Release();
        AppManager::DeleteInstance();
        VeloCore::AppManager::DeleteInstance();
        VeloCore::ExportManager::DestroyInstance();
        VeloHelpManager::GetInstance().Reset();
        ViewerInstallation::TearDown();
    }
    // The frame has no parent and is held as a plain pointer: TearDown destroys it. Call this at
    // most once in a test, as a second call would overwrite m_Frame and leave the first frame
    // undestroyed.
    void ShowFrame() {
        m_Frame = new Velo::MainFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(900, 700));
        AppManager::GetInstance().SetMainFrame(m_Frame);
    }

    // Stands in for the user: a dialog about to be shown is recorded in `shown`, and `answer`,
    // when set, gives its return code. Tests clear `shown` between steps so that indexes and
    // counts refer to the latest action.
    ViewerTest::DialogAnswers m_Dialogs;
    Velo::MainFrame* m_Frame = nullptr;
};

} // namespace

TEST_F(Manager, TellsTheProductsIdentityAndVersion) {
    AppManager& manager = AppManager::GetInstance();
    EXPECT_EQ(manager.GetProductName(), "Lumetra Imaging");
    EXPECT_EQ(VeloCore::AppManager::GetInstance().GetProductName(), "Lumetra Imaging")
        << "attached to the holder";
    const struct Case {
        int components;
        const char* text;
    } cases[] = {{-1, "3"}, {0, "3"}, {1, "3"}, {2, "3.5"}, {3, "3.5.7"}, {4, "3.5.7.0"}, {7, "3.5.7.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(manager.GetVersionString(c.components), c.text) << c.components;
    EXPECT_EQ(manager.GetCompanyName(), "Bellmoor Health, Inc.");
    EXPECT_EQ(manager.GetApplicationKey(), "Tessaly");
    // Read once per process: a later change of the store changes nothing.
    Put(false, "Tessaly/Branding", "Vantel");
    EXPECT_EQ(manager.GetBrandingKind(), 0);
}

TEST_F(Manager, TheFormerBrandNamesItsOwnProduct) {
    // The value has to be in the store before the first GetInstance of the test. The test above
    // puts the same value after the manager was made and still gets kind 0, where this one gets 1.
    Put(false, "Tessaly/Branding", "Vantel");
    EXPECT_EQ(AppManager::GetInstance().GetBrandingKind(), 1);
    EXPECT_EQ(AppManager::GetInstance().GetProductName(), "Marlo 3D Module");
    EXPECT_EQ(AppManager::GetInstance().GetAboutRecord().logoArt, "wxART_VANTELLOGOABOUTBOX");
}

TEST_F(Manager, TheAboutBoxShowsTheInternalVersionWithItsReleaseDate) {
    AppManager& manager = AppManager::GetInstance();
    Velo::AboutRecord record = manager.GetAboutRecord();
    EXPECT_EQ(record.internalVersion, "Internal version : 3.5.7.0 (22/12/2014)");
    EXPECT_EQ(record.version, "v3.5.7");
    EXPECT_EQ(record.companyLine, "Bellmoor Health Inc.");
    // Unlike the branding, this setting is read again for each record. "2" cuts the version to
    // "v3.5", while "two" is no number and brings back the three components shown without a
    // setting.
    Put(false, "Tessaly/VersionDigits", "2");
    EXPECT_EQ(manager.GetAboutRecord().version, "v3.5");
    Put(false, "Tessaly/VersionDigits", "two");
    EXPECT_EQ(manager.GetAboutRecord().version, "v3.5.7");

    manager.ShowAboutBox();
    EXPECT_TRUE(m_Dialogs.shown.empty()) << "no main frame, no box";
    ShowFrame();
    manager.ShowAboutBox();
    EXPECT_EQ(m_Dialogs.shown.size(), 1u);
}

TEST_F(Manager, LogsThroughTheFileLoggerOnceHandedOverAndNothingBefore) {
    AppManager& manager = AppManager::GetInstance();
    // There is no logger yet, so this line is dropped and not kept for later: the count of two
    // entries below would be three if it were delivered on the hand-over.
    manager.Log(1, "before %d", 1);
    RecordingLogger logger;
    manager.SetLogger(&logger);
    // The arguments are formatted before the logger gets the text, and the trailing newline is
    // kept in the entry. The core's line takes the same way to this logger but carries its own
    // source name, which tells the two apart.
    manager.Log(2, "Color set manager return %s\n", "ok");
    VeloCore::AppManager::GetInstance().Log(3, "from the core");
    ASSERT_EQ(logger.entries.size(), 2u);
    EXPECT_EQ(logger.entries[0].GetSource(), "GUIAPPLICATION");
    EXPECT_EQ(logger.entries[0].GetSeverity(), 2);
    EXPECT_EQ(logger.entries[0].GetMessage(), "Color set manager return ok\n");
    EXPECT_EQ(logger.entries[1].GetSource(), "COREAPPLICATION");
    // The logger is a local that dies with the test's body, before TearDown deletes the manager,
    // so it is detached here. The line logged afterwards must not reach it.
    manager.SetLogger(nullptr);
    manager.Log(1, "after");
    EXPECT_EQ(logger.entries.size(), 2u);
}

TEST_F(Manager, AUsbExportReportsTheCopysFailureByItsCode) {
    const ViewerTest::ExportInstallation installation(File("install"), ConfigRoot());
    const std::string key = File("usb-key");
    const ViewerTest::RemovableDrives drives(key);
    // The folder chooser is ended through PressOk, while the message boxes simply get wxID_OK
    // back. The chooser is recognised by its window name and not by its title, which is a
    // displayed text.
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
    std::vector<std::string> targets;
    int failure = 2;
    // Replaces the real copy. It reads `failure` by reference, so the loop below picks the outcome
    // of each export by setting that variable, and it reports success just for code 0. The targets
    // are kept to check where the data would have gone.
    AppManager::SetDataCopier([&](const wxString& target, int& code) {
        targets.emplace_back(target.utf8_str());
        code = failure;
        return failure == 0;
    });
    ShowFrame();
    // Each row is a copier's code with the title and text the user gets. Code 3 names the chosen
    // drive, while 5 and 6 put the failure on the volume's side. The success comes last, so that
    // the checks after the loop see the key as a completed export leaves it.
    const struct Case {
        int code;
        const char* title;
        std::string text;
    } cases[] = {{2, "Error", "Write access denied"},
                 // A file of the volume that may not be read: the source's, not the key's.
                 {5, "Error", "The export was not made: a file of the open volume cannot be read."},
                 {1, "Error", "Object path too long"},
                 // The key the user chose.
                 {3, "Error", "Not enough space on " + key + "."},
                 {7, "Error", "Error while copying data, please retry."},
                 // What the volume's source could not give: the export's failure, no fault of the key.
                 {6, "Error", "The export was not made.\n\nPlease retry."},
                 {0, "Information", "Export successfully completed."}};
    for (const Case& c : cases) {
        m_Dialogs.shown.clear();
        failure = c.code;
        EXPECT_EQ(AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(File("patients/Doe")) + "/"),
                  c.code == 0);
        // An export shows two dialogs, the chooser and then the result. This is an ASSERT because
        // the next lines index both entries and would read past the end if one were missing.
        ASSERT_EQ(m_Dialogs.shown.size(), 2u) << c.code;
        EXPECT_EQ(m_Dialogs.shown[0].kind, "ChooseVolumeDialog");
        EXPECT_EQ(m_Dialogs.shown[0].title, "Select a folder");
        EXPECT_EQ(m_Dialogs.shown[1].title, c.title) << c.code;
        EXPECT_EQ(m_Dialogs.shown[1].message, c.text) << c.code;
    }
    // The folder on the key is named after the last part of the volume's path, and the trailing
    // slash must not make that part empty: ".../patients/Doe/" goes to key + "/Data/Doe/".
    EXPECT_EQ(targets.back(), key + "/Data/Doe/");
    EXPECT_TRUE(OrvaneTest::FileExists(key + "/Lumetra/velo2-bellmoor")) << "the viewer after the data";

    // With no answer set, the chooser ends as cancelled. The volume's path need not exist here,
    // because the export stops before it reads any data.
    m_Dialogs.answer = nullptr;
    m_Dialogs.shown.clear();
    EXPECT_FALSE(AppManager::GetInstance().ExportToUSB("/data/Doe"));
    ASSERT_EQ(m_Dialogs.shown.size(), 1u) << "a cancelled choice ends the export quietly";
    EXPECT_EQ(m_Dialogs.shown[0].kind, "ChooseVolumeDialog");
}

// A USB key too small for the patient's data (a file system of 1 MiB in memory, mounted for the test;
// where the test may not mount one, a drive that refuses every write): the data's copy fills it part
// way. The message names the file that did not fit, where it went and the system's reason, the log
// says it, and the key holds what it held before.
TEST_F(Manager, AUsbKeyThatRunsOutOfSpaceIsToldByTheFileTheTargetAndTheReasonAndLeftAsItWas) {
    const ViewerTest::ExportInstallation installation(File("install"), ConfigRoot());
    const std::string key = File("usb-key");
    std::filesystem::create_directories(key);
    // Mounts the small file system for the test's scope. Mounting needs privileges, so `done`
    // tells whether it worked and the destructor unmounts only then. MNT_DETACH takes the mount
    // out of the tree at once, even if something still holds a file open on it.
    struct Mounted {
        explicit Mounted(const std::string& folder) : folder(folder) {
            done = ::mount("orvane-test-key", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
        }
        ~Mounted() {
            if (done)
                ::umount2(folder.c_str(), MNT_DETACH);
        }
        std::string folder;
        bool done = false;
    } mounted(key);
    // The fallback when nothing could be mounted: a write below the key gets a capacity of 0
    // bytes, and one elsewhere gets the full size it asked for. rfind with position 0 tests for a
    // prefix, and the added slash keeps a sibling such as "usb-key2" from matching "usb-key".
    if (!mounted.done)
        Platform::Win32::TemporaryFile::SetWriteCapacity([key](const std::string& path, size_t bytes) {
            return path.rfind(key + "/", 0) == 0 ? size_t(0) : bytes;
        });
    // Written after the mount, which would otherwise hide the file beneath the new file system. It
    // stands for the user's own data, which a failed export must leave alone.
    OrvaneTest::WriteFile(key + "/notes.txt", "the key's own");
    const ViewerTest::RemovableDrives drives(key);
    const std::string patient = File("patients/Doe");
    // The volume has to be larger than the key. 128 x 128 x 48 is 786,432 voxels, which at two
    // bytes each makes 1.5 MiB against the key's 1 MiB.
    const std::string first = WritePhantom(patient, 128, 128, 48);
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
    RecordingLogger logger;
    AppManager::GetInstance().SetLogger(&logger);
    ShowFrame();

    const bool exported = AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(patient) + "/");
    // The hook and the logger are taken back before the first check. A failing ASSERT leaves the
    // test at once, and TearDown does not reset the write capacity, so the limit would stay on for
    // the tests that follow. The export's result is kept in a variable for that reason.
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    AppManager::GetInstance().SetLogger(nullptr);
    EXPECT_FALSE(exported);
    std::string message;
    // The box is looked up by its text and not by its position, because the frame may show boxes
    // of its own. If several match, the last one is used.
    for (const std::string& shown : m_Dialogs.Messages())
        if (shown.find("could not be copied") != std::string::npos)
            message = shown;
    ASSERT_FALSE(message.empty()) << "the copy's failure is not told by its file";
    // The key the user chose, apart from the file, and the file's place there, not the hidden folder
    // in which the copy is built.
    EXPECT_EQ(message.rfind("Not enough space on " + key + ".\n\n" + patient + "/ct", 0), 0u) << message;
    // With "/t/usb-key" as the key, the message reads "Not enough space on /t/usb-key.", a blank
    // line, then "/t/patients/Doe/ct... could not be copied to /t/usb-key/Data/Doe/ct...: No space
    // left on device". Which file fails to fit is left open, so the checks stop at the start of
    // its name.
    EXPECT_NE(message.find(" could not be copied to " + key + "/Data/Doe/ct"), std::string::npos) << message;
    EXPECT_EQ(message.find("/.tmp/"), std::string::npos) << message;
    EXPECT_NE(message.find(": No space left on device"), std::string::npos) << message;
    bool logged = false;
    for (const auto& entry : logger.entries)
        logged = logged || entry.GetMessage().find("No space left on device") != std::string::npos;
    EXPECT_TRUE(logged) << "the log does not tell it";
    // The whole tree is compared, so a leftover data folder, an empty directory or the hidden
    // build folder would each show up as an extra line.
    EXPECT_EQ(OrvaneTest::FolderTree(key), "notes.txt\n") << "what the failed export left on the key";
    EXPECT_EQ(OrvaneTest::ReadFile(key + "/notes.txt"), "the key's own");
}

// A USB export of a volume whose analysis holds two screenshots, after one of them was cut to nothing
// or made unreadable behind the open volume's back: the one cut to nothing is left off and named after
// the export's success, with why; the one that may not be read fails the export, named with why, the key
// left as it was. The export had said it was done over either, the screenshot missing from the key.
TEST_F(Manager, AUsbExportNamesAScreenshotItLeftOffAndFailsOverOneThatMayNotBeRead) {
    const ViewerTest::ExportInstallation installation(File("install"), ConfigRoot());
    const std::string key = File("usb-key");
    std::filesystem::create_directories(key);
    const ViewerTest::RemovableDrives drives(key);
    const std::string patient = File("patients/Doe");
    const std::string first = WritePhantom(patient, 32, 32, 8);
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    const std::string context = "<vantel><VeloContext Uid=\"a\"/></vantel>";
    wxMemoryInputStream content(context.data(), context.size());
    wxString analysis;
    ASSERT_TRUE(source->CreateAnalysis3D(content, IOWrapper::ObjectDescription(), analysis));
    std::vector<std::string> shots;
    // The analysis gets two pictures. What is kept in `shots` is the path of the stored file and
    // not of the picture handed in, since the stored one is what the export reads and what the
    // cases below damage. The content carries the picture's name, so a copy can be recognised on
    // the key whatever its file is called there.
    for (const char* name : {"shot1.png", "shot2.png"}) {
        OrvaneTest::WriteFile(File(name), std::string("picture ") + name);
        wxString uid;
        wxFileName stored;
        ASSERT_TRUE(source->CreateSnapshot(analysis, wxFileName(wxString::FromUTF8(File(name))), uid));
        ASSERT_TRUE(source->GetSnapshotFileName(uid, stored));
        shots.push_back(stored.GetFullPath().utf8_string());
    }
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
    ShowFrame();

    // Both cases damage the first screenshot. Empty, it is left out and the export still succeeds
    // with a note; unreadable, it makes the export fail. The system's reason is taken from
    // strerror, so the expected text follows the platform's wording.
    const struct Case {
        const char* what;
        bool unreadable;
        const char* title;
        std::string text;
    } cases[] = {
        {"a screenshot cut to nothing", false, "Information",
         "Export successfully completed.\n\nNot on the medium: " + shots[0] + ": The file is empty"},
        {"a screenshot that may not be read", true, "Error",
         "The export was not made.\n\nThe screenshot's file " + shots[0] + " cannot be read: " +
             std::strerror(EACCES) + "\n\nPlease retry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case ends with a full export on the key. Without this clearing, the second
        // case could not tell its own leftovers from those files.
        for (const auto& entry : std::filesystem::directory_iterator(key))
            std::filesystem::remove_all(entry.path());
        OrvaneTest::WriteFile(key + "/notes.txt", "the key's own");
        // The file is rewritten for each case: empty in the first, its former content in the
        // second, so that the second fails on access and not on emptiness. This has to come before
        // the lock, which would stand in the way of writing it.
        OrvaneTest::WriteFile(shots[0], c.unreadable ? "picture shot1.png" : "");
        // Holds the lock for the length of the export alone. The ASSERT on IsSet matters because,
        // with the file still readable, the case would test an ordinary export. It is released
        // right after the export, before the checks.
        std::optional<OrvaneTest::UnreadableFile> locked;
        if (c.unreadable) {
            locked.emplace(shots[0]);
            ASSERT_TRUE(locked->IsSet()) << locked->Failure();
        }
        m_Dialogs.shown.clear();
        const bool exported = AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(patient) + "/");
        locked.reset();
        EXPECT_EQ(exported, !c.unreadable);
        ASSERT_EQ(m_Dialogs.shown.size(), 2u);
        EXPECT_EQ(m_Dialogs.shown[1].title, c.title);
        EXPECT_EQ(m_Dialogs.shown[1].message, c.text);
        if (c.unreadable) {
            EXPECT_EQ(OrvaneTest::FolderTree(key), "notes.txt\n") << "what the failed export left on the key";
            continue;
        }
        // The other screenshot is on the key, alone.
        std::vector<std::string> captured;
        // With an error code the iterator does not throw on a missing folder but gives an empty
        // range. The comparison below then fails and prints the key's tree, which says more than
        // an exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(key + "/Data/Doe/Captures", error))
            captured.push_back(OrvaneTest::ReadFile(entry.path().string()));
        EXPECT_EQ(captured, std::vector<std::string>{"picture shot2.png"}) << OrvaneTest::FolderTree(key);
    }
}

TEST_F(Manager, ADiscExportDrivesTheBurningProgramWithArgumentVectors) {
    const ViewerTest::ExportInstallation installation(File("install"), ConfigRoot());
    // The third argument is the program's exit status. 1 is the status that counts as a good
    // answer here; the table of replies in the next test shows that 0 makes the burner
    // unavailable.
    FakeProgram burner(File(""), "burner", 1,
                       "<ResponseBuzzy DriverLetter=\"/media/disc\" IsBuzzy=\"false\"/>\n");
    // Arguments that begin with this prefix get their own answer in place of the general one. The
    // listing holds the data folder itself and nothing within it.
    burner.SetAnswerFor("-ListFolder:", "<DiscFolder Path=\"\\Data\\\"/>\n", 1);
    Put(false, "Ombrel/Target", burner.Path());
    const std::string patient = File("patients/Doe");
    const std::string first = WritePhantom(patient);
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    int waits = 0;
    // Replaces the real pause, so that the test does not wait two seconds, and checks the length
    // asked for. `waits` shows that the export pauses exactly once.
    VeloCore::ExportCD::SetSleep([&waits](int milliseconds) {
        EXPECT_EQ(milliseconds, 2000);
        ++waits;
    });

    EXPECT_TRUE(AppManager::GetInstance().HasDiscBurner());
    ASSERT_TRUE(AppManager::GetInstance().ExportToDisc(wxString::FromUTF8(patient)));
    // An entry is the argument vector of one run, in order: ask whether the burner is free, list
    // the data folder, shut the burner down, ask again after the pause, then hand over the copy
    // command. The listing's backslashes arrive in a single argument, as they would not if a shell
    // had read the line.
    const auto runs = burner.Runs();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], std::vector<std::string>{"-QueryAvailable"});
    EXPECT_EQ(runs[1], std::vector<std::string>{"-ListFolder:\\Data\\"})
        << "what the disc's data folder holds";
    EXPECT_EQ(runs[2], std::vector<std::string>{"-ShutDown"});
    EXPECT_EQ(runs[3], std::vector<std::string>{"-QueryAvailable"});
    ASSERT_EQ(runs[4].size(), 1u);
    const std::string prefix = "-CopyFileCommand:";
    ASSERT_EQ(runs[4][0].rfind(prefix, 0), 0u) << runs[4][0];
    EXPECT_EQ(waits, 1) << "the wait after the shut-down";
    // The root comes from the DriverLetter attribute in the burner's reply to the query, not from
    // a setting.
    EXPECT_EQ(VeloCore::ExportManager::GetInstance().GetExportRoot(), "/media/disc");

    // The copy's details are in a file whose path follows the prefix: "-CopyFileCommand:/t/c.xml"
    // gives "/t/c.xml". The file is still there once the export has returned, and so is the
    // staging folder it names.
    const std::string commandFile = runs[4][0].substr(prefix.size());
    const std::string command = OrvaneTest::ReadFile(commandFile);
    EXPECT_NE(command.find("<vantel type=\"FileCopier\" version=\"1.0\">"), std::string::npos) << command;
    EXPECT_NE(command.find("CopyType=\"CDRom\""), std::string::npos) << command;
    const std::size_t data = command.find("Destination=\"\\Data\\\"");
    ASSERT_NE(data, std::string::npos) << command;
    // Searches backwards from the destination, as a search from the start could stop at the source
    // of another entry. This relies on Source being written before Destination.
    const std::size_t source = command.rfind("Source=\"", data);
    ASSERT_NE(source, std::string::npos) << command;
    // Source=" is 8 characters long, so the value starts at source + 8 and runs to the next quote.
    // With the attribute at 10 and the value "/t/BurnDir/", the closing quote is at 29 and the
    // length is 29 - 10 - 8 = 11.
    const std::string burnDir = command.substr(source + 8, command.find('"', source + 8) - source - 8);
    // The staging folder lies in the process's own temporary folder, where nobody else can prepare a
    // link or a file for it.
    EXPECT_EQ(burnDir, TarvosHelper::PrivateTempFolder::Path() + "/BurnDir/");
    EXPECT_FALSE(OrvaneTest::FileNames(burnDir + "Doe").empty())
        << "the patient's data is in the staging folder";
}

TEST_F(Manager, ABusyBurnerEndsTheDiscExportWithItsBox) {
    // This reply spells the value "False", unlike the "false" in the table below, and gives no
    // drive. The export ends after that one query: the folder is not listed, and the path given to
    // ExportToDisc need not exist.
    FakeProgram burner(File(""), "burner", 1, "<ResponseBuzzy IsBuzzy=\"False\"/>");
    Put(false, "Ombrel/Target", burner.Path());
    EXPECT_FALSE(AppManager::GetInstance().ExportToDisc("/data/Doe"));
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].message,
              "Disc export not available.\n\nPlease check if disc burning is in progress.");
    EXPECT_EQ(m_Dialogs.shown[0].title, "Disc export information");
    EXPECT_EQ(burner.Runs(), std::vector<std::vector<std::string>>{{"-QueryAvailable"}});

    // The exit status is decisive: with 0 the burner is unavailable even if the reply says it is
    // not busy. With 1 a clear "true" makes it unavailable, while an empty reply, a missing
    // attribute or text that is not XML leaves it available.
    const struct Reply {
        int exitCode;
        const char* answer;
        bool available;
    } replies[] = {{1, "", true},
                   {1, "<ResponseBuzzy IsBuzzy=\"false\"/>", true},
                   {1, "<ResponseBuzzy IsBuzzy=\"true\"/>", false},
                   {1, "<ResponseBuzzy/>", true},
                   {1, "not xml", true},
                   {0, "<ResponseBuzzy IsBuzzy=\"false\"/>", false}};
    for (const Reply& r : replies) {
        burner.SetAnswer(r.answer, r.exitCode);
        EXPECT_EQ(VeloCore::ExportCD().IsAvailable(), r.available) << r.exitCode << " " << r.answer;
    }
}

// Counts the implant library's starts of work (the start-up tasks begin with one).
class StartedWork : public wxEvtHandler, public ImplantLibrary::ImplantObserver {
public:
    StartedWork() {
        Bind(wxEVT_IMPLANT_WORK_STARTED, [this](wxThreadEvent&) { ++count; });
    }
    // The event is cloned because the caller keeps its own, and wxQueueEvent takes ownership of
    // the clone. Queuing may be done from any thread, and the handler bound in the constructor
    // runs when pending events are processed, so `count` needs no lock.
    void OnNotify(wxThreadEvent& event) override { wxQueueEvent(this, event.Clone()); }
    int count = 0;
};

TEST_F(Manager, TheImplantLibraryIsUpdatedOnlyForDentalAndImagingPracticesThatAreNoStandAloneCopy) {
    // A null mode means that the setting is not written at all, and the check then starts as it
    // does for "Imaging Center". The stand-alone flag stops it whatever the mode: "Dental" starts
    // with "0" and not with "1".
    const struct Case {
        const char* businessMode;
        const char* standAlone;
        bool starts;
    } cases[] = {{"ENT", "0", false},  {"Dental", "0", true},         {"Dental", "1", false},
                 {nullptr, "0", true}, {"Imaging Center", "0", true}, {"Imaging Center", "1", false}};
    ImplantLibrary::CImplantManager& implants = ImplantLibrary::CImplantManager::GetInstance();
    StartedWork started;
    implants.Register(&started);
    for (const Case& c : cases) {
        ClearStores();
        if (c.businessMode != nullptr)
            Put(false, "Tessaly/Application/Business Mode", c.businessMode);
        Put(true, "Tessaly/Application/StandAlone", c.standAlone);
        // One observer serves the whole table and its count keeps growing, so a row is judged by
        // the difference.
        const int before = started.count;
        AppManager::GetInstance().StartImplantUpdateCheck();
        // The order is needed: first the workers have to end, so that their events are queued,
        // then the queue is processed. Reading the count without both steps could miss a start and
        // let a wrong row pass as "no start".
        implants.WaitForWorkers(false);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(started.count - before, c.starts ? 1 : 0)
            << (c.businessMode ? c.businessMode : "none") << " stand-alone " << c.standAlone;
        EXPECT_FALSE(implants.IsBusy());
    }
    // The manager was given the observer's address and outlives it, so it has to be unregistered
    // before it goes out of scope.
    implants.Unregister(&started);
}

TEST_F(Manager, ResettingTheMainFrameBuildsItsTabsAndChecksForImplantUpdatesEvenWithoutAFrame) {
    Put(false, "Tessaly/Application/Business Mode", "Dental");
    Put(true, "Tessaly/Application/StandAlone", "0");
    ImplantLibrary::CImplantManager& implants = ImplantLibrary::CImplantManager::GetInstance();
    StartedWork started;
    implants.Register(&started);
    // Returns how many times the library began work during one reset of the main frame. It is used
    // without a frame and then with one, and gives 1 both times: the check does not depend on the
    // frame.
    const auto checks = [&] {
        const int before = started.count;
        AppManager::GetInstance().ResetMainFrame();
        implants.WaitForWorkers(false);
        wxTheApp->ProcessPendingEvents();
        return started.count - before;
    };
    EXPECT_EQ(checks(), 1) << "no main frame";

    // The dental tables, as start-up sets them up for a fresh configuration: every tab is enabled.
    VeloCore::AccessController::DestroyInstance();
    ASSERT_TRUE(VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false));
    ShowFrame();
    ASSERT_EQ(m_Frame->GetNotebook()->GetPageCount(), 0) << "no tabs before a patient";
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(m_Frame->GetNotebook()->GetPageCount(), 5);
    // Page indexes start at 0, so 4 is the last of the five tabs.
    EXPECT_EQ(m_Frame->GetReviewPageIndex(), 4);
    implants.Unregister(&started);
}

// The patient dialog's call before it reads a volume starts the implant update check as well: without
// it no check ever ran in the program, and the update button stayed disabled, its tool tip the
// progress of the library's start-up.
TEST_F(Manager, PreparingANewVolumeChecksForImplantUpdates) {
    Put(false, "Tessaly/Application/Business Mode", "Dental");
    Put(true, "Tessaly/Application/StandAlone", "0");
    ImplantLibrary::CImplantManager& implants = ImplantLibrary::CImplantManager::GetInstance();
    StartedWork started;
    implants.Register(&started);
    AppManager::GetInstance().PrepareNewVolume();
    implants.WaitForWorkers(false);
    wxTheApp->ProcessPendingEvents();
    implants.Unregister(&started);
    EXPECT_EQ(started.count, 1);
    // Tells that a check was made, whatever it found, so the test does not depend on the outcome
    // of the check itself.
    EXPECT_NE(implants.GetUpdateCheck(), ImplantLibrary::CImplantManager::UpdateCheck::NotMade);
}

TEST_F(Manager, APictureOpensInTheReviewTabAndAReviewIsSavedOnlyWhereThereIsOne) {
    // There is no main frame yet, so this call has nowhere to open the picture and must simply
    // return. The same call is made again below, once the tabs exist.
    AppManager::GetInstance().OpenInReview(wxS("Picture 1"));
    EXPECT_FALSE(AppManager::GetInstance().SaveReview()) << "no main frame";
    VeloCore::AccessController::DestroyInstance();
    ASSERT_TRUE(VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false));
    ShowFrame();
    EXPECT_FALSE(AppManager::GetInstance().SaveReview()) << "no review tab before a patient";
    m_Frame->ResetForPatient();
    EXPECT_TRUE(AppManager::GetInstance().SaveReview());
    // Another tab has to be in front at this point. If the review tab were already selected, the
    // check after OpenInReview would pass without the call having switched anything.
    ASSERT_NE(m_Frame->GetNotebook()->GetSelection(), m_Frame->GetReviewPageIndex());
    AppManager::GetInstance().OpenInReview(wxS("Picture 1"));
    EXPECT_EQ(m_Frame->GetNotebook()->GetSelection(), m_Frame->GetReviewPageIndex());
    EXPECT_EQ(Velo::MainFrame::GetReviewedName(), "Picture 1");
}

// The export panel's two steps before an export: the review tab stores its reviewed images, the main
// frame saves the tabs into the context; neither does anything without a main frame.
TEST_F(Manager, TheReviewAndTheContextAreSavedOnlyThroughAMainFrameWithItsTabs) {
    // The two saves need different things. SaveReview succeeds as soon as the tabs are built,
    // while SaveContext still returns false then, because it also needs a context to have been
    // announced, and it leaves no file behind.
    AppManager& manager = AppManager::GetInstance();
    EXPECT_FALSE(manager.SaveReview()) << "no main frame";
    EXPECT_FALSE(manager.SaveContext(wxString::FromUTF8(File("context.xml"))));
    ShowFrame();
    EXPECT_FALSE(manager.SaveReview()) << "no review tab before a patient";
    VeloCore::AccessController::DestroyInstance();
    ASSERT_TRUE(VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false));
    manager.ResetMainFrame();
    ASSERT_EQ(m_Frame->GetReviewPageIndex(), 4);
    EXPECT_TRUE(manager.SaveReview());
    EXPECT_FALSE(manager.SaveContext(wxString::FromUTF8(File("context.xml"))))
        << "no context announced yet: nothing is written";
    EXPECT_FALSE(OrvaneTest::FileExists(File("context.xml")));
}

TEST_F(Manager, HelpAndTheAdvancedExportToolOpenThroughTheLauncher) {
    const std::string bin = File("bin");
    std::filesystem::create_directories(bin);
    // Takes the place of the desktop's opener for as long as `path` lives, as its folder comes
    // first in PATH. No real browser is started, and the page passed to it can be checked.
    FakeProgram opener(bin, "xdg-open");
    const PathFirst path(bin);
    AppManager& manager = AppManager::GetInstance();
    EXPECT_FALSE(manager.OpenHelp()) << "no help file";
    const std::string help = ProgramFolder() + "/Help";
    std::filesystem::create_directories(help + "/en");
    OrvaneTest::WriteFile(help + "/en/LumetraHelp.html", "<html/>");
    VeloHelpManager::GetInstance().Init(wxString::FromUTF8(help + "/"), "LumetraHelp.html");
    EXPECT_TRUE(manager.HelpFileExists());
    ASSERT_TRUE(manager.OpenHelp());

    FakeProgram tool(File(""), "export tool");
    // The first setting names a file, and its folder is what counts: "/t/anything.exe" together
    // with the target "export tool" leads to "/t/export tool". The space in the name shows that
    // the path is not split when the program is started.
    Put(false, "Quenlor/InstallDir", File("anything.exe"));
    Put(false, "Quenlor/Target", "export tool");
    EXPECT_TRUE(manager.HasAdvancedExportTool());
    EXPECT_FALSE(manager.StartAdvancedExport()) << "no data source with a volume";
    const std::string first = WritePhantom(File("patients/Doe"));
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    EXPECT_TRUE(manager.StartAdvancedExport());

    // Both programs run on their own after the calls return, so their records are polled for at
    // most 200 x 20 ms = 4 s. The loop ends once both have run, and the checks below decide if one
    // did not.
    for (int i = 0; i < 200 && (opener.Runs().empty() || tool.Runs().empty()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(opener.Runs(), std::vector<std::vector<std::string>>{{help + "/en/LumetraHelp.html"}});
    ASSERT_EQ(tool.Runs().size(), 1u);
    ASSERT_EQ(tool.Runs()[0].size(), 1u);
    // The argument has to begin with the volume's folder; what follows it is left open.
    EXPECT_EQ(tool.Runs()[0][0].find(File("patients/Doe")), 0u) << tool.Runs()[0][0];
}

// The desktop's opener that finds no program for the help page (xdg-open's status 3 and its words):
// the clinician is told so with the page's path, to open it by hand, the log says it, and the opener
// is reaped, not left defunct.
TEST_F(Manager, HelpTheDesktopCannotOpenIsToldWithThePagesPathLoggedAndItsOpenerReaped) {
    const std::string bin = File("bin");
    std::filesystem::create_directories(bin);
    FakeProgram opener(bin, "xdg-open");
    const std::string help = ProgramFolder() + "/Help";
    const std::string page = help + "/en/LumetraHelp.html";
    const std::string words = "xdg-open: no method available for opening '" + page + "'";
    // Before its verdict, what the programs it tried said.
    opener.SetAnswer("", 3, "/usr/bin/xdg-open: 882: x-www-browser: not found\n" + words + "\n");
    const PathFirst path(bin);
    std::filesystem::create_directories(help + "/en");
    OrvaneTest::WriteFile(page, "<html/>");
    VeloHelpManager::GetInstance().Init(wxString::FromUTF8(help + "/"), "LumetraHelp.html");
    RecordingLogger logger;
    AppManager::GetInstance().SetLogger(&logger);
    ShowFrame();
    m_Dialogs.answer = [](wxDialog*) { return wxID_OK; };

    // True means no more than that the opener was started. Its exit status comes later, while
    // events are processed, so the failure is awaited below with the logger still attached.
    ASSERT_TRUE(AppManager::GetInstance().OpenHelp()) << "the opener started";
    // The frame has its own word first (no implant update configuration): the help's is the one naming
    // the page.
    std::string message;
    // The condition for the wait: it is evaluated again while events are pumped and becomes true
    // with the first box that names the page. The limit is therefore reached only if no such box
    // appears.
    const auto told = [&] {
        for (const std::string& shown : m_Dialogs.Messages())
            if (shown.find(page) != std::string::npos)
                message = shown;
        return !message.empty();
    };
    OrvaneTest::PumpEventsUntil(told, 30000);
    AppManager::GetInstance().SetLogger(nullptr);
    ASSERT_FALSE(message.empty()) << "the failure is not told";
    // The opener's error output has two lines here. The box has to carry the second, which is the
    // verdict, and leave out the first, about a browser that was tried and not found.
    EXPECT_NE(message.find(words), std::string::npos) << "the opener's own words: " << message;
    EXPECT_EQ(message.find("x-www-browser"), std::string::npos) << "its verdict alone: " << message;
    bool logged = false;
    for (const auto& entry : logger.entries)
        logged = logged || (entry.GetMessage().find(page) != std::string::npos &&
                            entry.GetMessage().find(words) != std::string::npos);
    EXPECT_TRUE(logged) << "the log does not tell it";
    EXPECT_TRUE(OrvaneTest::DefunctChildren().empty()) << "the opener stays defunct";
}

// What the core asks of the program's windows: boxes through the toolkit's dialog (answered here by
// the hook), the creation status in the main frame's strip, and a close of the top window that its
// handlers may still refuse.
TEST_F(Manager, TheCoresBoxesStatusAndCloseRequestsReachTheProgramsWindows) {
    VeloCore::AppManager& core = VeloCore::AppManager::GetInstance();
    // Called for its effect: making the viewer's manager attaches it to the core's, whose requests
    // can then reach the viewer's windows.
    AppManager::GetInstance();
    m_Dialogs.answer = [](wxDialog*) { return wxID_OK; };
    EXPECT_EQ(core.ShowMessageBox("Creation fails", "Warning", wxOK | wxCENTRE | wxICON_EXCLAMATION, false), wxID_OK);
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"Creation fails"});

    ShowFrame();
    // The close and the direction requests go to the application's top window, so the frame is
    // made that window for the test. The former one is put back at the end, before TearDown
    // destroys the frame.
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(m_Frame);
    core.SetCreationMode(true, "Creation Mode: double click to terminate.");
    EXPECT_EQ(m_Frame->GetStatusMessage(), "Creation Mode: double click to terminate.");
    // Leaving the creation mode brings back "Ready", whatever text is passed with it.
    core.SetCreationMode(false, "ignored");
    EXPECT_EQ(m_Frame->GetStatusMessage(), "Ready");

    int closeRequests = 0;
    bool couldVeto = false;
    // A handler bound last runs first, and as it does not skip the event, the frame's own close
    // handling is not reached. The handler stays bound after the captured locals are gone;
    // TearDown uses Destroy(), which sends no close event, so it is not called then.
    m_Frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++closeRequests;
        couldVeto = event.CanVeto();
        event.Veto();
    });
    core.CloseTopWindow();
    // Gives a queued close event, or a deletion that should not happen, the chance to take place
    // before the checks.
    OrvaneTest::PumpEvents(5);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(couldVeto) << "the window may refuse to close";
    EXPECT_FALSE(m_Frame->IsBeingDeleted());

    // The layouts follow the top window's direction.
    EXPECT_FALSE(core.IsTopWindowRightToLeft());
    m_Frame->SetLayoutDirection(wxLayout_RightToLeft);
    EXPECT_TRUE(core.IsTopWindowRightToLeft());
    m_Frame->SetLayoutDirection(wxLayout_LeftToRight);
    wxTheApp->SetTopWindow(previousTop);
}
