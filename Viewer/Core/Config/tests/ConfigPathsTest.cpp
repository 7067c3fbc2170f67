/*
 * Exercises VeloConfigPaths against fresh machine and user stores, held either in the registry or
 * in INI files beside the program. Tests put values in place, call Reopen when an INI file has to
 * be picked up, select a group with SetPath and then read, write or delete relative to it. The
 * selected group is state shared by both stores, while a flag on each read or write picks the
 * store. Writes are accepted first and reach the disk at Sync, or at the last ReleaseWrites while
 * they are held, so many tests reread the file through a separate settings object.
 */
#include "ConfigTestSupport.h"

#include "Core/Config/VeloConfigPaths.h"

#include "Settings/Settings.h"
#include "UnwritablePath.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// The registry stores as another program of the suite opens them.
Vantel::Settings MachineRegistry() {
    // The third argument separates the machine registry from the user one. These objects bypass
    // Paths(), so they show what was really stored and under which full key.
    return Vantel::Settings("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
}
Vantel::Settings UserRegistry() {
    return Vantel::Settings("VANTEL", "com.bellmoor", false, Vantel::Settings::RegistryFormat);
}

// An INI file with one value, written as the settings library writes it.
void WriteIni(const std::string& file, const std::string& key, const std::string& value) {
    Vantel::Settings ini(file, Vantel::Settings::IniFormat);
    ini.SetValue(key, value);
    // A failed assertion here leaves only this helper; the calling test records the failure and
    // goes on.
    ASSERT_TRUE(ini.Sync());
}

class ConfigPaths : public FreshStores {};

TEST_F(ConfigPaths, SelectsTheGroupOfPrefixAndPathInTheChosenStore) {
    // One value "Log" in every group a selection could land in, each telling where it lies.
    for (const bool local : {false, true}) {
        const std::string store = local ? "user " : "machine ";
        Put(local, "Tessaly/Advance/Log", store + "Tessaly/Advance");
        Put(local, "Shared/General/Advance/Log", store + "Shared/General/Advance");
        Put(local, "Shared/General/Log", store + "Shared/General");
        Put(local, "Tessaly/Log", store + "Tessaly");
        // The value carries "root/" although the key does not, so a selection that lost its prefix
        // can be told from one that kept it.
        Put(local, "Advance/Log", store + "root/Advance");
    }
    // The path is appended to a prefix chosen by shared: "/Advance" gives "Tessaly/Advance" when
    // it is false and "Shared/General/Advance" when it is true. An empty path selects the prefix
    // group itself.
    const struct {
        const char* path;
        bool shared;
        bool local;
        const char* expected;
    } cases[] = {
        {"/Advance", false, true, "user Tessaly/Advance"},
        {"/Advance", false, false, "machine Tessaly/Advance"},
        {"/Advance", true, true, "user Shared/General/Advance"},
        {"", true, true, "user Shared/General"},
        {"", false, false, "machine Tessaly"},
    };
    for (const auto& c : cases) {
        // No store is named here; the same selection serves both, and the flag passed to
        // ReadString decides which one answers.
        Paths().SetPath(W(c.path), c.shared);
        wxString value;
        EXPECT_TRUE(Paths().ReadString("Log", value, c.local)) << c.path;
        EXPECT_EQ(value, W(c.expected)) << c.path << " shared " << c.shared << " local " << c.local;
    }
    // SetRootPath adds no prefix, so this reaches the top-level "Advance" group rather than the
    // one under "Tessaly".
    Paths().SetRootPath(W("Advance"));
    wxString value;
    EXPECT_TRUE(Paths().ReadString("Log", value, true));
    EXPECT_EQ(value, W("user root/Advance"));
}

TEST_F(ConfigPaths, AMissingKeyLeavesTheOutputAsItWas) {
    Paths().SetPath(W("/Advance"), false);
    // The outputs start with recognisable values, because callers may preset a default and rely on
    // a failed read leaving it alone.
    wxString text = W("kept");
    double number = 7.5;
    EXPECT_FALSE(Paths().ReadString("Missing", text, true));
    EXPECT_FALSE(Paths().ReadDouble("Missing", number, true));
    EXPECT_EQ(text, W("kept"));
    EXPECT_EQ(number, 7.5);
}

TEST_F(ConfigPaths, NumbersReadWithEitherSeparatorAndRoundTripExactly) {
    Put(true, "Tessaly/N/comma", "2,5");
    Put(true, "Tessaly/N/point", "-0.125");
    Put(true, "Tessaly/N/word", "abc");
    Paths().SetPath(W("/N"), false);
    // 0.1 has no exact binary form, so it must be written with enough digits to parse back to the
    // same double; the comparison below allows no tolerance.
    ASSERT_TRUE(Paths().WriteDouble("written", 0.1, true));
    ASSERT_TRUE(Paths().Sync(true));
    const struct {
        const char* key;
        double value;
    } cases[] = {{"comma", 2.5}, {"point", -0.125}, {"word", 0.0}, {"written", 0.1}};
    // A stored text that is no number still counts as found: "abc" answers true and gives 0.
    // Starting from -1 shows that the output really was overwritten.
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_TRUE(Paths().ReadDouble(W(c.key), value, true)) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST_F(ConfigPaths, GlobalConfigBesideTheProgramServesMachineReadsWhileTheUserStoreStaysInTheRegistry) {
    WriteIni(ProgramFolder() + "/GlobalConfig.ini", "Tessaly/VersionDigits", "2");
    // The INI file is created after the stores were opened, so they have to be opened again to
    // pick it up.
    Reopen();
    Paths().SetPath(wxString(), false);
    wxString digits;
    ASSERT_TRUE(Paths().ReadString("VersionDigits", digits, false));
    EXPECT_EQ(digits, W("2"));
    // The format shows that the machine store really is the file and did not merely find an equal
    // value elsewhere.
    EXPECT_EQ(Paths().GetStore(false).Format(), Vantel::Settings::IniFormat);

    ASSERT_TRUE(Paths().WriteString("Language", W("fr"), true));
    ASSERT_TRUE(Paths().Sync(true));
    // Each store is chosen on its own: with only GlobalConfig.ini present, user writes still go to
    // the registry. The next check shows that the value of the file was not copied into the
    // machine registry.
    EXPECT_EQ(UserRegistry().Value("Tessaly/Language", std::string()), "fr");
    EXPECT_FALSE(MachineRegistry().Contains("Tessaly/VersionDigits"));
}

TEST_F(ConfigPaths, WithoutIniFilesBothStoresAreTheRegistry) {
    Paths().SetPath(W("/Advance"), false);
    // The two stores get different values under the same key, so a mix-up between them would show
    // in the checks below.
    ASSERT_TRUE(Paths().WriteString("Log", W("1"), false));
    ASSERT_TRUE(Paths().WriteString("Log", W("0"), true));
    ASSERT_TRUE(Paths().Sync(false));
    ASSERT_TRUE(Paths().Sync(true));
    EXPECT_EQ(MachineRegistry().Value("Tessaly/Advance/Log", std::string()), "1");
    EXPECT_EQ(UserRegistry().Value("Tessaly/Advance/Log", std::string()), "0");
}

TEST_F(ConfigPaths, AReadOnlyIniRefusesWritesAndDeletions) {
    const std::string local = ProgramFolder() + "/LocalConfig.ini";
    WriteIni(local, "Tessaly/Export/Screenshots Format", "png");
    ASSERT_EQ(::chmod(local.c_str(), 0444), 0);
    // Reopening after the mode change means the store meets the file as read-only from the start.
    Reopen();
    Paths().SetPath(W("/Export"), false);
    // The refusal comes from the write call itself, before any Sync, and holds for each value type
    // and for removing a group.
    EXPECT_FALSE(Paths().WriteString("Screenshots Format", W("tif"), true));
    EXPECT_FALSE(Paths().WriteDouble("Number", 1.0, true));
    EXPECT_FALSE(Paths().WriteInt("Integer", 1, true));
    EXPECT_FALSE(Paths().WriteBool("Switch", true, true));
    EXPECT_FALSE(Paths().DeleteGroup(W("/Export"), true, false));
    wxString value;
    // The refused write and deletion must not show in memory either: the old value is still the
    // one read.
    ASSERT_TRUE(Paths().ReadString("Screenshots Format", value, true));
    EXPECT_EQ(value, W("png"));
}

TEST_F(ConfigPaths, AWriteThatDoesNotReachTheDiskFailsAtSync) {
    WriteIni(ProgramFolder() + "/LocalConfig.ini", "Tessaly/Kept", "1");
    Reopen();
    Paths().SetPath(W("/Export"), false);
    // From here on, each write through the temporary file accepts only half of its bytes, like a
    // medium that fills up. Only EXPECT checks stand before the hook is put back, so a failing one
    // cannot leave it set for later tests.
    const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
        [](const std::string&, size_t size) { return size / 2; });
    // The store accepts the value in memory, so this succeeds; the failure can only be seen at
    // Sync.
    EXPECT_TRUE(Paths().WriteString("Export Directory", W("/media/usb"), true));
    EXPECT_FALSE(Paths().Sync(true));
    Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
    // The file is read afresh because the store still holds the new value in memory. The
    // half-written content must not have replaced the old file.
    Vantel::Settings reread(ProgramFolder() + "/LocalConfig.ini", Vantel::Settings::IniFormat);
    EXPECT_EQ(reread.Value("Tessaly/Kept", std::string()), "1");
    EXPECT_FALSE(reread.Contains("Tessaly/Export/Export Directory"));
}

// Writes and group removals made while writes are held reach the file once, at the last release, and
// a hold over changes that leave the file's values as they were writes nothing: the file keeps its
// bytes, time and inode.
TEST_F(ConfigPaths, HeldWritesReachTheFileOnceAtTheLastRelease) {
    const std::string file = ProgramFolder() + "/LocalConfig.ini";
    WriteIni(file, "Tessaly/Export/Kept", "1");
    Reopen();
    // A lambda, so that each call looks at the file anew and can be compared with the state taken
    // before the holds.
    const auto identity = [&file] { return OrvaneTest::StoredFileOf(file); };
    const auto before = identity();
    Paths().SetPath(W("/Export"), false);
    // Holds are counted: two calls need two releases, and only the second one may write.
    Paths().HoldWrites();
    Paths().HoldWrites();
    // This is the value the file already has, so the store has no change to write when the hold
    // ends.
    EXPECT_TRUE(Paths().WriteString("Kept", W("1"), true));
    EXPECT_TRUE(Paths().Sync(true));
    EXPECT_TRUE(Paths().ReleaseWrites());
    EXPECT_TRUE(Paths().ReleaseWrites());
    EXPECT_EQ(identity(), before) << "a hold over no change wrote the file";

    Paths().HoldWrites();
    EXPECT_TRUE(Paths().WriteString("Export Directory", W("/media/usb"), true));
    // Under a hold, Sync answers true without touching the file, as the identity check below
    // shows; a real write failure is therefore reported by ReleaseWrites.
    EXPECT_TRUE(Paths().Sync(true));
    // The group does not exist; removing it still counts as success.
    EXPECT_TRUE(Paths().DeleteGroup(W("/Other"), true, false));
    EXPECT_EQ(identity(), before) << "written before the release";
    EXPECT_TRUE(Paths().ReleaseWrites());
    EXPECT_NE(identity(), before) << "not written at the release";
    Vantel::Settings reread(file, Vantel::Settings::IniFormat);
    EXPECT_EQ(reread.Value("Tessaly/Export/Export Directory", std::string()), "/media/usb");
    EXPECT_EQ(reread.Value("Tessaly/Export/Kept", std::string()), "1");
}

// A settings file that cannot be written at the release of held writes, whether its store refused the
// changes (the file unwritable before the store's first write) or took them and could not write them
// (the file made unwritable after), fails the release, is named with the system's reason and keeps its
// bytes; once it can be written again, the next release writes the changes, also where the store holds
// them already and nothing changes between, as a second OK of the preferences finds it. Refused writes
// had been no failure of the release, and a failed write had not been tried again.
TEST_F(ConfigPaths, AFileThatCannotBeWrittenAtAReleaseIsNamedWithWhyAndTheNextReleaseWritesIt) {
    const std::string file = ProgramFolder() + "/LocalConfig.ini";
    for (const bool writtenBefore : {false, true}) {
        SCOPED_TRACE(writtenBefore ? "made unwritable after a write" : "unwritable from the start");
        // Each pass starts from a new file with a single value, so nothing written by the first
        // pass can satisfy the checks of the second.
        std::filesystem::remove(file);
        WriteIni(file, "Tessaly/Export/Kept", "1");
        Reopen();
        if (writtenBefore) {
            Paths().SetPath(W("/Export"), false);
            // Writing the value already there gives the store its first write while the file can
            // still be written, without changing what it says.
            ASSERT_TRUE(Paths().WriteString("Kept", W("1"), true));
            ASSERT_TRUE(Paths().Sync(true));
        }
        const std::string bytes = OrvaneTest::ReadFile(file);
        // As a section's save does under the preferences' hold: it writes and syncs only what the store
        // does not hold yet.
        const auto store = [this](std::vector<std::string>& unwritten) {
            Paths().HoldWrites();
            Paths().SetPath(W("/Export"), false);
            wxString held;
            // On the second call the store may already hold the value from the failed attempt.
            // Nothing is written or synced then, and the release alone has to bring the pending
            // change to the file.
            if (!Paths().ReadString("Export Directory", held, true) || held != W("/media/usb")) {
                Paths().WriteString("Export Directory", W("/media/usb"), true);
                Paths().Sync(true);
            }
            return Paths().ReleaseWrites(&unwritten);
        };
        {
            // The file stays unwritable while this object lives. The enclosing braces end that
            // before the second attempt, so they must not be removed.
            const OrvaneTest::UnwritablePath locked(file);
            ASSERT_TRUE(locked.IsSet()) << locked.Failure();
            std::vector<std::string> unwritten;
            EXPECT_FALSE(store(unwritten));
            ASSERT_EQ(unwritten.size(), 1u);
            // Finding the text at position 0 means that the entry starts with the file name, a
            // colon and a blank.
            EXPECT_EQ(unwritten[0].rfind(file + ": ", 0), 0u) << unwritten[0];
            // The colon and the blank take two characters, so a length above file.size() + 4
            // leaves at least three for the reason.
            EXPECT_GT(unwritten[0].size(), file.size() + 4) << "no reason: " << unwritten[0];
            EXPECT_EQ(OrvaneTest::ReadFile(file), bytes);
        }
        std::vector<std::string> unwritten;
        // Nothing is changed between the two attempts except that the file can be written again.
        EXPECT_TRUE(store(unwritten));
        EXPECT_TRUE(unwritten.empty());
        Vantel::Settings reread(file, Vantel::Settings::IniFormat);
        EXPECT_EQ(reread.Value("Tessaly/Export/Export Directory", std::string()), "/media/usb");
        EXPECT_EQ(reread.Value("Tessaly/Export/Kept", std::string()), "1");
    }
}

TEST_F(ConfigPaths, DeletingAGroupTakesItsSubgroupsAndKeepsTheCurrentGroup) {
    Put(true, "Tessaly/Export/a", "1");
    Put(true, "Tessaly/Export/Memento/b", "2");
    Put(true, "Shared/General/Export/c", "3");
    Put(false, "Tessaly/Export/d", "4");
    // A group other than the deleted one is selected, so that a deletion which moved the selection
    // would be noticed.
    Paths().SetPath(W("/Other"), false);
    // The second argument picks the user store and the third the shared prefix. This call may
    // remove only "Tessaly/Export" of the user store; the shared group and the machine store keep
    // theirs.
    EXPECT_TRUE(Paths().DeleteGroup(W("/Export"), true, false));
    EXPECT_FALSE(IsStored(true, "Tessaly/Export/a"));
    EXPECT_FALSE(IsStored(true, "Tessaly/Export/Memento/b"));
    EXPECT_TRUE(IsStored(true, "Shared/General/Export/c"));
    EXPECT_TRUE(IsStored(false, "Tessaly/Export/d"));
    // The store reports its group without a leading slash, with prefix and path joined.
    EXPECT_EQ(Paths().GetStore(true).Group(), "Tessaly/Other");
    EXPECT_TRUE(Paths().DeleteGroup(W("/Export"), true, true));
    EXPECT_FALSE(IsStored(true, "Shared/General/Export/c"));
}

TEST_F(ConfigPaths, AConfigurationFileBesideTheProgramWinsOverTheConfigurationRoot) {
    const std::string root = File("appdata");
    std::filesystem::create_directories(root + "/Tessaly/RenderingParameters");
    OrvaneTest::WriteFile(root + "/Tessaly/RenderingParameters/RenderingConfigParameters.xml", "<a/>");
    // The configuration root is a machine setting. The look-up adds "Tessaly", the folder and the
    // file name to it.
    Put(false, "AppDataPath", root);
    const wxString folder = W("RenderingParameters");
    const wxString name = W("RenderingConfigParameters.xml");
    EXPECT_EQ(Paths().GetConfigFilePath(folder, name),
              wxString::FromUTF8(root + "/Tessaly/RenderingParameters/RenderingConfigParameters.xml"));

    std::filesystem::create_directories(ProgramFolder() + "/RenderingParameters");
    OrvaneTest::WriteFile(ProgramFolder() + "/RenderingParameters/RenderingConfigParameters.xml", "<b/>");
    // The same question gets a new answer without Reopen, so the folder of the program has to be
    // examined on each call.
    EXPECT_EQ(Paths().GetConfigFilePath(folder, name),
              wxString::FromUTF8(ProgramFolder() + "/RenderingParameters/RenderingConfigParameters.xml"));
}

TEST_F(ConfigPaths, TheConfigurationRootAnswersFilesItDoesNotHold) {
    // Backslashes in the stored root come back as forward slashes, and the path is returned
    // although no such file exists; callers must check for the file themselves.
    Put(false, "AppDataPath", "C:\\ProgramData\\Vendor");
    // Selecting a group first gives the checks at the end a meaning: the look-up moves both stores
    // to their root, so a caller has to call SetPath again before further reads.
    Paths().SetPath(W("/Advance"), false);
    EXPECT_EQ(Paths().GetConfigFilePath(W("Presets"), W("SlicePresets.xml")),
              W("C:/ProgramData/Vendor/Tessaly/Presets/SlicePresets.xml"));
    // The look-up leaves both stores at their root.
    EXPECT_EQ(Paths().GetStore(true).Group(), "");
    EXPECT_EQ(Paths().GetStore(false).Group(), "");
}

TEST_F(ConfigPaths, WithoutAConfigurationRootNoFileIsFound) {
    // With no "AppDataPath" stored and no file beside the program, the answer is an empty path
    // rather than a relative one.
    EXPECT_EQ(Paths().GetConfigFilePath(W("Presets"), W("SlicePresets.xml")), wxString());
}

} // namespace
