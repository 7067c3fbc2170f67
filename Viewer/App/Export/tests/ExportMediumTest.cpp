// An export medium as the USB export writes it from an installation of the test's own: its tree, the
// browser's configuration and the autorun file byte for byte, the settings of the copied viewer, what a
// medium that already holds a viewer gets, the versions that decide it, and the data source reading the
// exported volume back from the medium.
#include "ExportTestFixture.h"

#include "App/Export/ExportManager.h"
#include "App/Export/ExportUSB.h"
#include "App/Export/VersionManager.h"
#include "App/Manager/AppManager.h"
#include "DataSources/IOFSWrapper.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Settings/Settings.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "SmallFileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/mount.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/mstream.h>

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::WriteFile;
using VeloCore::ExportManager;
using ViewerTest::VersionedProgram;

namespace fs = std::filesystem;

namespace {

std::string Golden(const std::string& name) {
    return ReadFile(OrvaneTest::TestDataDir() + "/export-medium/" + name);
}

class UsbExport : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        if (IsSkipped())
            return;
        m_Drive = File("drive");
        m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Drive);
        m_Dialogs.answer = [](wxDialog* dialog) {
            return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
        };
    }
    void TearDown() override {
        m_Drives.reset();
        ExportFixture::TearDown();
    }
    bool ExportToDrive() {
        return Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(Patient()));
    }
    std::vector<std::string> Messages() const { return m_Dialogs.Messages(); }

    std::string m_Drive;
    std::unique_ptr<ViewerTest::RemovableDrives> m_Drives;
};

// Sets the immutable attribute on a tree for the object's life: even the superuser, as the tests run,
// then cannot change a byte of it, as on a disc.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(std::string folder) : m_Folder(std::move(folder)) {
        m_Set = OrvaneTest::HaveTool("chattr") &&
                OrvaneTest::RunTool({"chattr", "-R", "+i", m_Folder}, OrvaneTest::ToolErrors::Capture).Succeeded();
    }
    ~ReadOnlyTree() {
        if (m_Set)
            OrvaneTest::RunTool({"chattr", "-R", "-i", m_Folder});
    }
    bool IsSet() const { return m_Set; }

private:
    std::string m_Folder;
    bool m_Set = false;
};

TEST_F(ExportFixture, VersionsCompareMajorPartFirstAndAnUnreadableOneIsLoggedOnce) {
    const struct Case {
        const char* version;
        int order;
    } cases[] = {{"3.5.7.0", 0}, {"3.5.6.9", -1}, {"3.5.7.1", 1}, {"3.6.0.0", 1}, {"4.0.0.0", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(VersionManager::CompareFileVersion(wxFileName(wxString::FromUTF8(VersionedProgram(c.version))),
                                                     3, 5, 7, 0),
                  c.order)
            << c.version;
    EXPECT_TRUE(m_Log.entries.empty());

    // Another build's viewer, under the viewer's name, answers its own version.
    fs::create_directories(File("medium/Lumetra"));
    fs::copy_file(VersionedProgram("4.0.0.0"), File("medium/Lumetra/velo2-bellmoor"));
    unsigned parts[4] = {9, 9, 9, 9};
    ASSERT_TRUE(VersionManager::GetFileVersion(wxFileName(wxString::FromUTF8(File("medium/Lumetra/velo2-bellmoor"))),
                                               parts[0], parts[1], parts[2], parts[3]));
    EXPECT_EQ(std::vector<unsigned>(parts, parts + 4), (std::vector<unsigned>{4, 0, 0, 0}));

    WriteFile(File("script"), "#!/bin/sh\n");
    EXPECT_EQ(VersionManager::CompareFileVersion(wxFileName(wxString::FromUTF8(File("script"))), 3, 5, 7, 0), -2);
    EXPECT_EQ(Logged(1), std::vector<std::string>{"VersionManager::GetFileVersion fails with error number: " +
                                                   std::to_string(ENODATA)});
    EXPECT_EQ(VersionManager::CompareFileVersion(wxFileName(wxString::FromUTF8(File("missing"))), 3, 5, 7, 0), -2);
    ASSERT_EQ(Logged(1).size(), 2u);
    EXPECT_EQ(Logged(1)[1], "VersionManager::GetFileVersion fails with error number: " + std::to_string(ENOENT));
}

// The medium holds the installation as the golden tree lists it. A store record in the presets' folders
// (a settings write's of a viewer killed earlier, and the running viewer's own) is no file of the
// installation and stays off the medium: the export had copied such records onto the key.
TEST_F(UsbExport, TheMediumFromTheInstallationMatchesTheGoldenTreeAndBytes) {
    // A nested folder of help: its file lands in the same nested folder on the drive.
    fs::create_directories(File("install/Help/FR/images"));
    WriteFile(File("install/Help/FR/images/logo.png"), "png");
    Put(true, "Tessaly/Application/StandAlone", "0");
    Put(true, "Tessaly/3DScene/No3D", "0");
    const std::string rendering = ConfigRoot() + "/Tessaly/RenderingParameters";
    WriteFile(
        rendering + "/.Store.Kil123.record",
        "Orvane store record 1\nkind=settings\nuser=me\nhost=desk-2\nboot=b\nprocess=4711\nprocessstart=5\n"
        "file .tmp-Kil123\n");
    Platform::Win32::StoreRecord running(ConfigRoot() + "/Tessaly/WindowingPresets", "settings");
    ASSERT_TRUE(running.Note(ConfigRoot() + "/Tessaly/WindowingPresets/.tmp-Run123"));

    ASSERT_TRUE(ExportToDrive());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Export successfully completed."});
    EXPECT_EQ(Tree(m_Drive), Golden("usb-medium.txt"));
    EXPECT_EQ(ReadFile(m_Drive + "/Lumetra/velo2-bellmoor"), ReadFile(VersionedProgram("3.5.7.0")));

    const std::string browserConfig = ReadFile(m_Drive + "/Glimmer.xml");
    EXPECT_EQ(browserConfig, Golden("Glimmer.xml"));
    if (const auto lint = OrvaneTest::XmlLint(browserConfig))
        EXPECT_TRUE(lint->Succeeded()) << browserConfig;
    else
        ADD_FAILURE() << "xmllint is not installed";
    if (OrvaneTest::HaveTool("od"))
        EXPECT_EQ(OrvaneTest::ToolOutput({"od", "-c", m_Drive + "/Autorun.inf"}), Golden("Autorun.inf.od"));
    else
        ADD_FAILURE() << "od is not installed";

    // The copied viewer's settings: the user's own, with easy mode, stand-alone and no 3D switched on.
    Vantel::Settings local(m_Drive + "/Lumetra/LocalConfig.ini", Vantel::Settings::IniFormat);
    for (const char* key : {"Tessaly/Application/Easy Mode", "Tessaly/Application/StandAlone", "Tessaly/3DScene/No3D",
                            "Tessaly/3DScene/InitNo3D"})
        EXPECT_EQ(local.Value(key, std::string()), "1") << key;
    EXPECT_EQ(Stored(true, "Tessaly/Application/StandAlone"), "0") << "the user's own settings stay";
    Vantel::Settings global(m_Drive + "/Lumetra/GlobalConfig.ini", Vantel::Settings::IniFormat);
    EXPECT_FALSE(global.Contains("AppDataPath")) << "the medium names this machine's configuration root";
}

// The settings copied onto the medium name no file or folder of the machine that exported it (its
// configuration root, the print application and its templates, the burner, the user's log and export
// folders, on Linux or as Windows writes them), which on another machine are not there; the settings
// that name none (a program's name, a value with a separator inside) are copied, and the machine's own
// settings keep all. The medium had carried the exporting machine's folders.
TEST_F(UsbExport, TheMediumsSettingsNameNoFolderOfTheExportingMachine) {
    const std::string install = m_Installation->ProgramFolder();
    Put(false, "FilmComposer/InstallDir", install + "/");
    Put(false, "FilmComposer/Target", "film-composer");
    Put(false, "Shared/TemplateDir", install + "/Templates");
    Put(false, "Ombrel/Target", install + "/disc-burner");
    Put(false, "Quenlor/InstallDir", "C:\\Program Files\\Quenlor");
    Put(true, "Tessaly/Advance/Logging Path", File("logs"));
    Put(true, "Tessaly/Export/ExportDirectory", "\\\\exportserver7\\exports");
    Put(true, "Tessaly/Templates/Print", "A4 black - 1to1/4views");
    ASSERT_TRUE(ExportToDrive());
    const std::string global = ReadFile(m_Drive + "/Lumetra/GlobalConfig.ini");
    const std::string local = ReadFile(m_Drive + "/Lumetra/LocalConfig.ini");
    for (const std::string& path : {ConfigRoot(), install, File("logs"), std::string("Program Files"),
                                    std::string("exportserver7")}) {
        EXPECT_EQ(global.find(path), std::string::npos) << path << " in\n" << global;
        EXPECT_EQ(local.find(path), std::string::npos) << path << " in\n" << local;
    }
    Vantel::Settings copied(m_Drive + "/Lumetra/GlobalConfig.ini", Vantel::Settings::IniFormat);
    EXPECT_EQ(copied.Value("FilmComposer/Target", std::string()), "film-composer");
    Vantel::Settings copiedLocal(m_Drive + "/Lumetra/LocalConfig.ini", Vantel::Settings::IniFormat);
    EXPECT_EQ(copiedLocal.Value("Tessaly/Templates/Print", std::string()), "A4 black - 1to1/4views");
    EXPECT_EQ(copiedLocal.Value("Tessaly/Application/Easy Mode", std::string()), "1");
    EXPECT_EQ(Stored(false, "AppDataPath"), ConfigRoot()) << "this machine's own settings changed";
    EXPECT_EQ(Stored(false, "Ombrel/Target"), install + "/disc-burner");
    EXPECT_EQ(Stored(true, "Tessaly/Advance/Logging Path"), File("logs"));
}

TEST_F(UsbExport, TheDataSourceOpensTheExportedVolumeFromAReadOnlyMediumWithItsAnalysis) {
    ASSERT_TRUE(ExportToDrive());
    const std::string before = Tree(m_Drive);
    const ReadOnlyTree readOnly(m_Drive);
    if (!readOnly.IsSet())
        GTEST_SKIP() << "the file system takes no immutable attribute (chattr)";
    {
        IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Drive + "/Data/Doe/ct1.dcm")), "Lumetra Imaging",
                                      "3.5.7.0");
        EXPECT_FALSE(source.GetVolumeUID().empty());
        EXPECT_EQ(std::string(source.GetSeriesUid().utf8_str()), m_SeriesUid);
        IOWrapper::UidList analyses;
        ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
        ASSERT_EQ(analyses.size(), 1u);
        wxString current;
        ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source.GetAnalysis3DContents(current, content, description));
        std::string text(content.GetLength(), '\0');
        content.CopyTo(text.data(), text.size());
        EXPECT_EQ(text, AnalysisText);
        IOWrapper::FileNameList files;
        ASSERT_TRUE(source.GetVolumeFileNames(files));
        EXPECT_EQ(files.size(), 8u);
    }
    EXPECT_EQ(Tree(m_Drive), before);
}

TEST_F(UsbExport, AMediumWithThisViewerGetsTheDataAloneAndANewerOrUnreadableViewerStays) {
    const struct Case {
        const char* medium; // the viewer the drive holds before the export: a program's version or a script
        bool replaced;
    } cases[] = {{"3.5.7.0", false}, {"4.0.0.0", false}, {"script", false}, {"3.5.6.9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        fs::remove_all(m_Drive);
        fs::create_directories(m_Drive + "/Lumetra");
        const std::string viewer = m_Drive + "/Lumetra/velo2-bellmoor";
        if (std::string(c.medium) == "script")
            WriteFile(viewer, "#!/bin/sh\n");
        else
            fs::copy_file(VersionedProgram(c.medium), viewer);
        const std::string held = ReadFile(viewer);
        m_Dialogs.shown.clear();
        ASSERT_TRUE(ExportToDrive());
        EXPECT_TRUE(FileExists(m_Drive + "/Data/Doe/ct1.dcm"));
        EXPECT_EQ(ReadFile(viewer), c.replaced ? ReadFile(VersionedProgram("3.5.7.0")) : held);
        EXPECT_EQ(FileExists(m_Drive + "/Glimmer.xml"), c.replaced);
        EXPECT_EQ(FileExists(m_Drive + "/Lumetra/LocalConfig.ini"), c.replaced);
    }
}

TEST_F(UsbExport, AMissingSetupProgramIsLoggedAndNothingOfTheListIsCopied) {
    fs::remove(File("install/LumetraSetup.exe"));
    ExportManager::GetInstance().SetExportRoot(wxString::FromUTF8(m_Drive));
    VeloCore::ExportUSB usb;
    EXPECT_FALSE(usb.Export());
    EXPECT_EQ(Logged(1), std::vector<std::string>{"ExportManager: invalid path " + File("install/LumetraSetup.exe")});
    EXPECT_EQ(Tree(m_Drive), "");

    // Through the manager the list is checked before the data is copied: the message names what is
    // missing and the drive holds nothing of the export.
    EXPECT_FALSE(ExportToDrive());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The export cannot be made without " + File("install/LumetraSetup.exe") + "."});
    EXPECT_EQ(Tree(m_Drive), "");
}

// An export that fails part way, on a drive that holds the user's own file and an older viewer with
// its browser configuration: the drive is left as it was, byte for byte, and a retry once the fault is
// mended makes one whole medium with one volume.
TEST_F(UsbExport, AFailedExportLeavesTheDriveAsItWasAndARetryMakesOneVolume) {
    // The installation of the golden medium.
    fs::create_directories(File("install/Help/FR/images"));
    WriteFile(File("install/Help/FR/images/logo.png"), "png");
    const std::string browser = File("install/" + std::string(ExportManager::GetBrowserName().utf8_str()));
    const std::string browserBytes = ReadFile(browser);
    // A file of the drive's that refuses every byte.
    const auto refuse = [this](const std::string& below) {
        const std::string refused = m_Drive + "/" + below;
        Platform::Win32::TemporaryFile::SetWriteCapacity(
            [refused](const std::string& path, size_t size) { return path == refused ? size_t(0) : size; });
    };
    const struct Case {
        const char* name;
        std::function<void()> fault;
        std::string message; // the whole message, or its end after "The export failed: <source>"
    } cases[] = {
        {"a file of the copy list removed", [&] { fs::remove(browser); },
         "The export cannot be made without " + browser + "."},
        {"the drive refusing the autorun file", [&] { refuse("Autorun.inf"); },
         " could not be copied to " + m_Drive + "/Autorun.inf (No space left on device)."},
        {"the drive refusing a file in a folder the export makes", [&] { refuse("Lumetra/languages/fr/velo.mo"); },
         " could not be copied to " + m_Drive + "/Lumetra/languages/fr/velo.mo (No space left on device)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Drive);
        fs::create_directories(m_Drive + "/Lumetra");
        WriteFile(m_Drive + "/notes.txt", "the user's own");
        fs::copy_file(VersionedProgram("3.5.6.9"), m_Drive + "/Lumetra/velo2-bellmoor");
        WriteFile(m_Drive + "/Glimmer.xml", "the older export's");
        const std::string before = Tree(m_Drive);

        c.fault();
        m_Dialogs.shown.clear();
        EXPECT_FALSE(ExportToDrive());
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        ASSERT_EQ(Messages().size(), 1u);
        const std::string message = Messages()[0];
        if (c.message.rfind("The export", 0) == 0) {
            EXPECT_EQ(message, c.message);
        } else {
            EXPECT_EQ(message.rfind("The export failed: ", 0), 0u) << message;
            EXPECT_TRUE(message.size() > c.message.size() &&
                        message.compare(message.size() - c.message.size(), c.message.size(), c.message) == 0)
                << message;
        }
        EXPECT_EQ(Tree(m_Drive), before) << "nothing of the export stays on the drive";
        EXPECT_TRUE(ReadFile(m_Drive + "/Lumetra/velo2-bellmoor") == ReadFile(VersionedProgram("3.5.6.9")))
            << "the older viewer was replaced";
        EXPECT_EQ(ReadFile(m_Drive + "/Glimmer.xml"), "the older export's");

        // The fault mended, the export the message asks for.
        if (!FileExists(browser))
            WriteFile(browser, browserBytes);
        fs::permissions(browser, fs::perms::owner_all);
        m_Dialogs.shown.clear();
        ASSERT_TRUE(ExportToDrive()) << (Messages().empty() ? std::string() : Messages()[0]);
        std::vector<std::string> volumes;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Drive + "/Data"))
            volumes.push_back(entry.path().filename().string());
        EXPECT_EQ(volumes, std::vector<std::string>{"Doe"}) << "one volume";
        EXPECT_EQ(Tree(m_Drive), Golden("usb-medium.txt") + "notes.txt\n");
        EXPECT_TRUE(ReadFile(m_Drive + "/Lumetra/velo2-bellmoor") == ReadFile(VersionedProgram("3.5.7.0")))
            << "the older viewer stays";
        EXPECT_EQ(ReadFile(m_Drive + "/Glimmer.xml"), Golden("Glimmer.xml"));
    }
}

// The start-up found no folder of the language or of the help in use (the installation lacks it): the
// export's failure names the folder where it was looked for, not an empty path.
TEST_F(UsbExport, AMissingLanguageOrHelpFolderIsNamedWhereItIsLookedFor) {
    ExportManager& manager = ExportManager::GetInstance();
    manager.SetExportRoot(wxString::FromUTF8(m_Drive));
    const struct Case {
        std::function<void()> unfound;
        std::string named;
    } cases[] = {{[&] {
                      fs::rename(File("install/languages"), File("languages.aside"));
                      manager.SetLanguage(wxString(), "fr");
                  },
                  File("install/languages/fr/")},
                 {[&] {
                      fs::rename(File("languages.aside"), File("install/languages"));
                      manager.SetLanguage(wxString::FromUTF8(File("install/languages/fr/")), "fr");
                      fs::remove_all(File("install/Help"));
                      manager.SetHelp(wxString(), wxString());
                  },
                  File("install/Help/")}};
    for (const Case& c : cases) {
        c.unfound();
        VeloCore::ExportUSB usb;
        EXPECT_FALSE(usb.CheckCopyList());
        EXPECT_EQ(std::string(usb.GetFailure().utf8_str()), "The export cannot be made without " + c.named + ".");
    }
    EXPECT_EQ(Tree(m_Drive), "");
}

TEST_F(UsbExport, AGeneratedFileThatCannotBeWrittenFailsTheExport) {
    // A disk that is full for the process's private folder, where the generated files are written.
    const std::string privateFolder = TarvosHelper::PrivateTempFolder::Path();
    Platform::Win32::TemporaryFile::SetWriteCapacity([privateFolder](const std::string& path, size_t size) {
        return path.rfind(privateFolder, 0) == 0 ? size_t(0) : size;
    });
    ExportManager::GetInstance().SetExportRoot(wxString::FromUTF8(m_Drive));
    VeloCore::ExportCopyList list;
    EXPECT_FALSE(ExportManager::GetInstance().BuildCopyList(list));
    ASSERT_EQ(Logged(1).size(), 1u);
    EXPECT_EQ(Logged(1)[0].rfind("ExportManager: invalid path " + privateFolder + "/GlobalConfig-", 0), 0u)
        << Logged(1)[0];

    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    list.clear();
    EXPECT_TRUE(ExportManager::GetInstance().BuildCopyList(list)) << "written once the disk takes it";
    EXPECT_FALSE(ReadFile(std::string(list.back().source.utf8_str())).empty()) << "Autorun.inf";
}

TEST_F(UsbExport, AVolumeTableThatCannotBeWrittenOnTheDriveFailsTheExport) {
    // Without its table the volume on the drive would open without its analysis.
    Platform::Win32::TemporaryFile::SetWriteCapacity([this](const std::string& path, size_t size) {
        return path.rfind(m_Drive + "/", 0) == 0 && fs::path(path).filename() == "FilesManager.xml" ? size_t(0)
                                                                                                   : size;
    });
    const bool exported = ExportToDrive();
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    EXPECT_FALSE(exported);
    // Told with the drive, the table and why; it had been a bare request to retry.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough space on " + m_Drive + ".\n\n" + m_Drive +
                                                   "/Data/Doe/FilesManager.xml: " + std::strerror(ENOSPC)});
    // Nor does a volume without its analysis stay there for the browser to offer, nor the data folder
    // made for it.
    EXPECT_EQ(Tree(m_Drive), "") << "what the failed copy left on the drive";
}

TEST_F(UsbExport, AVolumeThatDoesNotFitOnTheDriveLeavesNothingOfItsCopyThere) {
    // The drive is full after a few of the volume's files.
    // Asked from the threads that copy the volume's files.
    std::atomic<int> asked{0};
    const FileUtilsUTF8::FreeSpaceSource previous =
        FileUtilsUTF8::SetFreeSpaceSource([this, &asked](const std::string& folder) -> uint64_t {
            return folder.rfind(m_Drive + "/", 0) == 0 && ++asked > 4 ? 0 : uint64_t(1) << 40;
        });
    const bool exported = ExportToDrive();
    FileUtilsUTF8::SetFreeSpaceSource(previous);
    EXPECT_FALSE(exported);
    // Which file found the drive full is the threads' turn: the message names it, where it went and why.
    ASSERT_EQ(Messages().size(), 1u);
    const std::string message = Messages()[0];
    // The drive the user chose, apart from the file; the file's place there, not the hidden folder in
    // which the copy is built.
    EXPECT_EQ(message.rfind("Not enough space on " + m_Drive + ".\n\n" + Patient() + "/", 0), 0u) << message;
    EXPECT_NE(message.find(" could not be copied to " + m_Drive + "/Data/"), std::string::npos) << message;
    EXPECT_EQ(message.find("/.tmp/"), std::string::npos) << message;
    EXPECT_NE(message.find(": No space left on device"), std::string::npos) << message;
    // No hidden half copy keeps the room the user has to make for the next try.
    EXPECT_EQ(Tree(m_Drive), "") << "what the failed copy left on the drive";
}

TEST_F(UsbExport, TwoExportsWriteTheBrowsersFilesOnceAndTheSettingsAsTheyAreAtEach) {
    ExportManager& manager = ExportManager::GetInstance();
    manager.SetExportRoot(wxString::FromUTF8(m_Drive));
    Put(true, "Tessaly/Gone", "1");
    VeloCore::ExportCopyList first;
    ASSERT_TRUE(manager.BuildCopyList(first));
    ASSERT_EQ(first.size(), 11u);
    const std::string browserConfig = ReadFile(std::string(first[9].source.utf8_str()));

    manager.SetLanguage(wxString::FromUTF8(File("install/languages/fr/")), "de");
    ClearStores();
    Put(true, "Tessaly/Later", "2");
    VeloCore::ExportCopyList second;
    ASSERT_TRUE(manager.BuildCopyList(second));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].source, first[i].source) << i;
        EXPECT_EQ(second[i].destination, first[i].destination) << i;
    }
    EXPECT_EQ(ReadFile(std::string(second[9].source.utf8_str())), browserConfig) << "written at the first export";
    Vantel::Settings local(std::string(second[8].source.utf8_str()), Vantel::Settings::IniFormat);
    EXPECT_EQ(local.Value("Tessaly/Later", std::string()), "2");
    EXPECT_FALSE(local.Contains("Tessaly/Gone")) << "nothing of the earlier export's settings";

    EXPECT_EQ(manager.GetDataFolder("Doe", true), "/Data/Doe/");
    EXPECT_EQ(manager.GetDataFolder("", true), "/Data/");
    EXPECT_EQ(manager.GetDataFolder("Doe", false), wxString::FromUTF8(m_Drive + "/Data/"));
    manager.SetExportRoot(wxString::FromUTF8(m_Drive + "/"));
    EXPECT_EQ(manager.GetDataFolder("Doe", false), wxString::FromUTF8(m_Drive + "/Data/"));
}

TEST_F(UsbExport, ADriveHoldingTheProbeFolderIsNotOfferedAndWithoutADriveTheUserIsTold) {
    const std::string other = File("other");
    m_Drives.reset();
    m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Drive + ":" + other);
    fs::create_directories(m_Drive + "/1#1#");
    const VeloCore::VolumeList volumes = VeloCore::ExportUSB::FindWritableVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].first, "other");
    EXPECT_EQ(volumes[0].second, wxString::FromUTF8(other));
    EXPECT_FALSE(FileExists(other + "/1#1#")) << "the probe is removed again";
    EXPECT_TRUE(FileExists(m_Drive + "/1#1#"));

    fs::create_directories(other + "/1#1#");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "top");
    wxTheApp->SetTopWindow(frame);
    VeloCore::ExportUSB usb;
    EXPECT_FALSE(usb.ChooseDestination());
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].message, "No writable USB device found, please retry.");
    EXPECT_EQ(m_Dialogs.shown[0].title, "USB");
    frame->Destroy();
}

// A key protected against writing as the only drive (a file system mounted read-only): it is not offered,
// and the user is told that the key, by its name, is write-protected, where the message had said only
// that no writable device was found.
TEST_F(UsbExport, AWriteProtectedKeyAsTheOnlyDriveIsToldAsProtected) {
    const std::string key = File("KEY");
    fs::create_directories(key);
    const OrvaneTest::SmallFileSystem mounted(key, "1m");
    if (!mounted.IsMounted())
        GTEST_SKIP() << "no file system can be mounted for the key: " << mounted.Failure();
    ASSERT_EQ(::mount(nullptr, key.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    m_Drives.reset();
    m_Drives = std::make_unique<ViewerTest::RemovableDrives>(key);
    std::vector<wxString> writeProtected;
    EXPECT_TRUE(VeloCore::ExportUSB::FindWritableVolumes(&writeProtected).empty());
    EXPECT_EQ(writeProtected, std::vector<wxString>{"KEY"});

    auto* frame = new wxFrame(nullptr, wxID_ANY, "top");
    wxTheApp->SetTopWindow(frame);
    VeloCore::ExportUSB usb;
    EXPECT_FALSE(usb.ChooseDestination());
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].message,
              "No writable USB device found: KEY is write-protected. Unlock it, or use another device, and retry.");
    EXPECT_EQ(m_Dialogs.shown[0].title, "USB");
    frame->Destroy();
}

TEST_F(UsbExport, NoLinkIsFollowedNeitherInWhatIsCopiedNorOnTheDrive) {
    // A link in a copied folder names a folder outside the installation: what it names stays behind.
    fs::create_directories(File("outside"));
    WriteFile(File("outside/secret"), "secret");
    fs::create_directory_symlink(File("outside"), File("install/Help/FR/outside"));
    // A link on the drive where the browser's configuration goes: the file replaces the link.
    WriteFile(File("outside/config"), "outside");
    fs::create_symlink(File("outside/config"), m_Drive + "/Glimmer.xml");
    ASSERT_TRUE(ExportToDrive());
    EXPECT_FALSE(FileExists(m_Drive + "/Lumetra/Help/FR/outside"));
    EXPECT_FALSE(fs::is_symlink(m_Drive + "/Glimmer.xml"));
    EXPECT_EQ(ReadFile(m_Drive + "/Glimmer.xml"), Golden("Glimmer.xml"));
    EXPECT_EQ(ReadFile(File("outside/config")), "outside");

    // A drive whose application folder is a link to a folder outside: the export fails, nothing is written
    // there.
    fs::remove_all(m_Drive);
    fs::create_directories(m_Drive);
    fs::create_directories(File("elsewhere"));
    fs::create_directory_symlink(File("elsewhere"), m_Drive + "/Lumetra");
    m_Dialogs.shown.clear();
    EXPECT_FALSE(ExportToDrive());
    EXPECT_EQ(Messages(), std::vector<std::string>{"The export failed: the folder " + m_Drive +
                                                   "/Lumetra could not be made (Not a directory)."});
    EXPECT_TRUE(OrvaneTest::FileNames(File("elsewhere")).empty());
    EXPECT_EQ(Tree(m_Drive), "Lumetra@\n") << "the data copied before goes again";

    // A data folder that is a link: no data folder, no data copied.
    fs::remove_all(m_Drive);
    fs::create_directories(m_Drive);
    fs::create_directory_symlink(File("elsewhere"), m_Drive + "/Data");
    ExportManager::GetInstance().SetExportRoot(wxString::FromUTF8(m_Drive));
    VeloCore::ExportUSB usb;
    EXPECT_TRUE(usb.GetDataFolder("Doe").empty());
    EXPECT_TRUE(OrvaneTest::FileNames(File("elsewhere")).empty());
}

} // namespace
