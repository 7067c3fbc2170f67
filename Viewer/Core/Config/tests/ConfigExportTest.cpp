/*
 * Checks how the machine and user stores are exported to two INI files, and above all that the two
 * key settings stay out of the copies. The fixture fills both stores with ordinary values and with
 * both keys, and points TMPDIR at a folder of its own. Each test then calls ExportToFiles with two
 * paths, which the call may replace, and reopens the resulting files as independent settings
 * objects to see what was written. The cases cover existing targets, missing targets and one
 * target that cannot be written.
 */
#include "ConfigTestSupport.h"

#include "Core/Config/VeloConfigPaths.h"

#include "SQLite/ImplantDatabaseKey.h"
#include "Security/KeyConstant.h"
#include "Settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

using VeloTest::FreshStores;

namespace {

const std::string OwnKeyConstant(128, 'a');

class ConfigExport : public FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // New files made by the export land in the test's own folder.
        std::filesystem::create_directories(File("tmp"));
        // The temporary folder is taken from the environment, so this must be set before an export
        // runs; the missing-file test compares the parent folder of its results with it.
        setenv("TMPDIR", File("tmp").c_str(), 1);
        Put(false, "AppDataPath", "/srv/velo");
        Put(false, "Tessaly/VersionDigits", "3");
        Put(false, Security::KeyConstant::SettingKey, OwnKeyConstant);
        Put(false, Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, "site key");
        Put(true, "Tessaly/Export/Screenshots Format", "png");
        Put(true, "Shared/General/Conventions/LengthUnit", "in");
        // The same settings in the user's store, one of them written in another case.
        Put(true, "security/payloadkeyconstant", OwnKeyConstant);
        Put(true, Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, "user key");
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable must not outlive the
        // folder it names.
        unsetenv("TMPDIR");
        FreshStores::TearDown();
    }
};

TEST_F(ConfigExport, CopiesBothStoresWithoutTheKeySettings) {
    const std::string globalPath = File("export/GlobalConfig.ini");
    const std::string localPath = File("export/LocalConfig.ini");
    std::filesystem::create_directories(File("export"));
    // Both targets have to exist beforehand, since a missing one would be replaced by a temporary
    // file and the path check after the export would fail.
    OrvaneTest::WriteFile(globalPath, "");
    OrvaneTest::WriteFile(localPath, "");
    wxString globalFile = wxString::FromUTF8(globalPath);
    wxString localFile = wxString::FromUTF8(localPath);
    ASSERT_TRUE(Paths().ExportToFiles(globalFile, localFile));
    EXPECT_EQ(globalFile, wxString::FromUTF8(globalPath));

    Vantel::Settings global(globalPath, Vantel::Settings::IniFormat);
    Vantel::Settings local(localPath, Vantel::Settings::IniFormat);
    EXPECT_EQ(global.Value("AppDataPath", std::string()), "/srv/velo");
    EXPECT_EQ(global.Value("Tessaly/VersionDigits", std::string()), "3");
    EXPECT_EQ(local.Value("Tessaly/Export/Screenshots Format", std::string()), "png");
    EXPECT_EQ(local.Value("Shared/General/Conventions/LengthUnit", std::string()), "in");
    // Both stores held both keys, so each copy is checked for each of them.
    for (const Vantel::Settings* copy : {&global, &local}) {
        EXPECT_FALSE(copy->Contains(Security::KeyConstant::SettingKey));
        EXPECT_FALSE(copy->Contains(Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey));
    }
    // The copied viewer falls back on the factory values.
    EXPECT_EQ(Security::KeyConstant::Read(global).ToString(), Security::KeyConstant::Factory().ToString());
    EXPECT_EQ(Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::Read(global),
              Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::Read(Vantel::Settings()));
    // The stores exported from keep their own.
    EXPECT_EQ(Stored(false, Security::KeyConstant::SettingKey), OwnKeyConstant);
}

TEST_F(ConfigExport, AMissingFileIsReplacedByANewTemporaryFile) {
    // Neither the folder nor the file exists. The call reports the substitute through these same
    // variables, so they are read again afterwards.
    wxString globalFile = wxString::FromUTF8(File("nowhere/GlobalConfig.ini"));
    wxString localFile = wxString::FromUTF8(File("nowhere/LocalConfig.ini"));
    ASSERT_TRUE(Paths().ExportToFiles(globalFile, localFile));
    const std::filesystem::path global(globalFile.utf8_string());
    const std::filesystem::path local(localFile.utf8_string());
    EXPECT_EQ(global.parent_path(), std::filesystem::path(File("tmp")));
    EXPECT_EQ(local.parent_path(), std::filesystem::path(File("tmp")));
    // With one shared name, the second export would overwrite the first.
    EXPECT_NE(global, local);
    EXPECT_EQ(
        Vantel::Settings(global.string(), Vantel::Settings::IniFormat).Value("AppDataPath", std::string()),
        "/srv/velo");
    // The missing folder must not be created as a side effect of trying the given path.
    EXPECT_FALSE(std::filesystem::exists(File("nowhere")));
}

TEST_F(ConfigExport, AReadOnlyTargetFailsWhileTheOtherIsStillWritten) {
    const std::string globalPath = File("GlobalConfig.ini");
    const std::string localPath = File("LocalConfig.ini");
    OrvaneTest::WriteFile(globalPath, "");
    OrvaneTest::WriteFile(localPath, "");
    // The file is made read-only after it was created empty, so any content found later would have
    // come from the export.
    ASSERT_EQ(::chmod(globalPath.c_str(), 0444), 0);
    wxString globalFile = wxString::FromUTF8(globalPath);
    wxString localFile = wxString::FromUTF8(localPath);
    // One failed target makes the whole result false, but it must not end the export early: the
    // local file is still expected to hold its values.
    EXPECT_FALSE(Paths().ExportToFiles(globalFile, localFile));
    EXPECT_EQ(OrvaneTest::ReadFile(globalPath), "");
    EXPECT_EQ(Vantel::Settings(localPath, Vantel::Settings::IniFormat)
                  .Value("Tessaly/Export/Screenshots Format", std::string()),
              "png");
}

} // namespace
