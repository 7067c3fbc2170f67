// The settings files of a viewer installed with its settings files beside it, as the real program lives
// with them: opens and closes with nothing done leave every settings file as it was, and a start removes
// what settings writes killed before their end left (a preset file's temporary file under the
// configuration root, the settings store's writability probe beside the program), never what a viewer
// still running holds, nor a file of another name.
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"
#include "Win32/StoreRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using OrvaneTest::Ago;
using OrvaneTest::FileExists;
using OrvaneTest::Written;

namespace {

namespace fs = std::filesystem;

// The real opens and closes of the first test: each takes a few seconds in a sanitized build.
constexpr int Opens = 20;

class SettingsProgram : public ViewerTest::ProgramInstallation {
protected:
    void SetUp() override {
        ViewerTest::ProgramInstallation::SetUp();
        if (IsSkipped())
            return;
        m_Viewer = InstallTheViewer(ORVANE_VIEWER_PROGRAM, ProgramFolder());
        // Its settings beside it, as the viewer of an export medium or one installed from it keeps them.
        for (const char* name : {"GlobalConfig.ini", "LocalConfig.ini"})
            OrvaneTest::WriteFile(ProgramFolder() + "/" + name, "");
        Reopen();
        Put(false, "AppDataPath", ConfigRoot());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        fs::create_directories(ConfigRoot() + "/Tessaly/AnnotationPresets");
        OrvaneTest::WriteFile(
            ConfigFile("AnnotationPresets", "AnnotationPresets.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnnotationPresets version=\"1.0\">\n"
            "  <Annotations>\n    <Annotation name=\"Crown\" caption=\"Crown\"/>\n"
            "  </Annotations>\n</AnnotationPresets>\n");
        m_Phantom = WritePhantom(File("patient"));
        ASSERT_FALSE(m_Phantom.empty());
    }

    // The viewer started on the phantom, once its frame shows the volume loaded; an empty frame, with a
    // failure, when it did not come.
    ViewerTest::ShownVolume Start() {
        m_Child = OrvaneTest::SpawnChild({m_Viewer, "-v", m_Phantom}, -1, -1);
        EXPECT_GT(m_Child, 0);
        ViewerTest::ShownVolume shown;
        shown.frame = ViewerTest::WaitForLoadedFrame(m_Child);
        if (!shown.frame.IsEmpty())
            shown.geometry = ViewerTest::MaximisedGeometry(shown.frame);
        return shown;
    }

    struct Stored {
        std::string bytes;
        std::int64_t modified = 0;
        ino_t inode = 0;
        bool operator==(const Stored& other) const {
            return bytes == other.bytes && modified == other.modified && inode == other.inode;
        }
    };
    // Every file of the settings' folders with its bytes, time and inode: the settings files beside the
    // program (and whatever else lies there but the program), the configuration root's files but the
    // log, and the registry's hives.
    std::map<std::string, Stored> SettingsFiles() const {
        std::map<std::string, Stored> files;
        const auto take = [&files](const fs::path& path) {
            struct stat status {};
            if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
                return;
            files[path.string()] =
                Stored{OrvaneTest::ReadFile(path.string()),
                       status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec, status.st_ino};
        };
        for (const fs::directory_entry& entry : fs::directory_iterator(ProgramFolder()))
            if (entry.path() != fs::path(m_Viewer))
                take(entry.path());
        for (const std::string& folder : {File("registry-user"), File("registry-machine")})
            if (fs::is_directory(folder))
                for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
                    take(entry.path());
        const fs::path log = LogFolder();
        for (auto entry = fs::recursive_directory_iterator(ConfigRoot());
             entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->path() == log) {
                entry.disable_recursion_pending();
                continue;
            }
            take(entry->path());
        }
        return files;
    }

    std::string m_Viewer;
    std::string m_Phantom;
};

// Twenty opens and closes of the real viewer with nothing done between: every settings file keeps its
// bytes, its time and its inode, and nothing new lies beside them; each close had written LocalConfig.ini
// again with the same bytes.
TEST_F(SettingsProgram, OpensAndClosesWithNothingDoneLeaveEverySettingsFileAsItWas) {
    // The first close of a new installation stores what it found missing (the frame's place, the 3D
    // defaults) and the first open makes the implant library's database.
    const ViewerTest::ShownVolume first = ViewerTest::ShowTheVolume(Start().frame, "settings-program-open");
    ASSERT_FALSE(first.frame.IsEmpty());
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    const std::map<std::string, Stored> before = SettingsFiles();
    ASSERT_NE(
        OrvaneTest::ReadFile(ProgramFolder() + "/LocalConfig.ini").find("[Tessaly/Wnd Manager/MainFrame]"),
        std::string::npos);
    for (int open = 1; open <= Opens; ++open) {
        const ViewerTest::ShownVolume shown = Start();
        ASSERT_FALSE(shown.frame.IsEmpty()) << "open " << open;
        ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
        const std::map<std::string, Stored> after = SettingsFiles();
        for (const auto& [path, stored] : before) {
            const auto found = after.find(path);
            ASSERT_NE(found, after.end()) << path << " is gone after open " << open;
            EXPECT_EQ(found->second.bytes, stored.bytes) << path << " changed at open " << open;
            EXPECT_TRUE(found->second == stored) << path << " was written again at open " << open;
        }
        for (const auto& [path, stored] : after)
            EXPECT_EQ(before.count(path), 1u) << path << " was made at open " << open;
        if (HasFailure())
            break;
    }
}

// What viewers killed before the end of a settings write left, made as they leave it: the temporary
// file of the annotation presets written whole, killed at its rename after the preferences' OK, and the
// settings store's writability probe, killed at its unlink, each named in the killed viewer's record; the
// next start removes both. The same files of a viewer still running, named in its record, stay, and so
// do the user's own files named as the writes name theirs ("INIFILE01", a ".tmp-" file), whatever their
// dates: any non-empty "INI" file of the probe's form had gone.
TEST_F(SettingsProgram, TheNextStartRemovesWhatKilledSettingsWritesLeftAndNothingARunningViewerHolds) {
    const std::string presets = ConfigRoot() + "/Tessaly/AnnotationPresets";
    const std::string presetsText = OrvaneTest::ReadFile(presets + "/AnnotationPresets.xml");
    const std::vector<std::string> killed{presets + "/.tmp-Kil123", ProgramFolder() + "/INIKil456"};
    ViewerTest::LeftByAKilledStore(presets, "settings", {{killed[0], presetsText}});
    ViewerTest::LeftByAKilledStore(ProgramFolder(), "settings", {{killed[1], ""}});
    for (const std::string& path : killed)
        OrvaneTest::Date(path, Ago(3600));
    // A viewer still running: its record names what it writes.
    Platform::Win32::StoreRecord presetsWrites(presets, "settings");
    Platform::Win32::StoreRecord programWrites(ProgramFolder(), "settings");
    const std::vector<std::string> running{presets + "/.tmp-Run789", ProgramFolder() + "/INIRun012"};
    ASSERT_TRUE(presetsWrites.Note(running[0]));
    ASSERT_TRUE(programWrites.Note(running[1]));
    Written(running[0], presetsText, Ago(3600));
    Written(running[1], "", Ago(3600));
    const std::map<std::string, std::string> users{
        {Written(ProgramFolder() + "/INIFILE01", "[the user's]", Ago(7200)), "[the user's]"},
        {Written(ProgramFolder() + "/INI notes.txt", "the user's", Ago(3600)), "the user's"},
        {Written(presets + "/.tmp-User12", "a user's file", Ago(7200)), "a user's file"}};

    const ViewerTest::ShownVolume shown = Start();
    ASSERT_FALSE(shown.frame.IsEmpty());
    for (const std::string& path : killed)
        EXPECT_FALSE(FileExists(path)) << "a killed settings write's file stays: " << path;
    for (const std::string& path : running)
        EXPECT_TRUE(FileExists(path)) << "a running viewer's settings write was removed: " << path;
    for (const auto& [path, bytes] : users)
        EXPECT_EQ(OrvaneTest::ReadFile(path), bytes) << "a file of the user's was removed or changed: " << path;
    EXPECT_EQ(OrvaneTest::ReadFile(presets + "/AnnotationPresets.xml"), presetsText);
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
}

} // namespace
