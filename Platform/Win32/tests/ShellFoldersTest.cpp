/*
 * Checks which path GetSpecialFolderPath gives for user and machine folders, with overrides, XDG
 * variables and HOME set or absent. Environment changes the process's variables and undoes that in
 * its destructor, so each test first clears whatever could sway its result and then sets what it
 * is about.
 */
#include "Win32/ShellFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "ScopedTempDir.h"

using namespace Platform::Win32;

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class Environment {
public:
    // The old value is copied before the change, since setenv may invalidate the pointer getenv
    // gave. An absent variable is kept as nullopt, apart from an empty one; a null value clears.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        // Newest first, because a name may be saved twice: HOME is saved with its original value,
        // then with the test's folder, and the original has to be restored last.
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

} // namespace

TEST(ShellFolders, UserFoldersFollowXdgAndHomeUnlessOverridden) {
    OrvaneTest::ScopedTempDir dir;
    // Declared after the folder, so the variables are restored before the folder goes.
    Environment environment;
    environment.Set("HOME", dir.Path().c_str());
    environment.Set("XDG_CONFIG_HOME", nullptr);
    environment.Set("XDG_DOCUMENTS_DIR", nullptr);
    environment.Set(EnvUserDocuments, nullptr);
    environment.Set(EnvUserAppData, nullptr);
    std::string path;
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_APPDATA, path));
    EXPECT_EQ(path, dir.File(".config"));
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_PERSONAL, path));
    EXPECT_EQ(path, dir.File("Documents"));

    environment.Set("XDG_CONFIG_HOME", dir.File("xdg").c_str());
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_APPDATA, path));
    EXPECT_EQ(path, dir.File("xdg"));
    environment.Set(EnvUserDocuments, dir.File("docs").c_str());
    // The flag is or'ed onto the folder's id and makes the directory, which the is_directory check
    // below needs.
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, path));
    EXPECT_EQ(path, dir.File("docs"));
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // With the override and HOME both gone nothing is left to build the path from; the call fails
    // and empties the string that still held "docs".
    environment.Set("HOME", nullptr);
    environment.Set(EnvUserDocuments, nullptr);
    EXPECT_FALSE(GetSpecialFolderPath(CSIDL_PERSONAL, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(GetSpecialFolderPath(0x99, path));
}

TEST(ShellFolders, MachineFoldersHaveFixedDefaults) {
    Environment environment;
    environment.Set(EnvCommonAppData, nullptr);
    environment.Set(EnvCommonDocuments, nullptr);
    environment.Set(EnvCommonFiles, nullptr);
    std::string path;
    // No create flag is passed in this test, so the defaults are compared as text.
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_COMMON_APPDATA, path));
    EXPECT_EQ(path, "/var/lib/orvane");
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_COMMON_DOCUMENTS, path));
    EXPECT_EQ(path, "/var/lib/orvane/Documents");
    ASSERT_TRUE(GetSpecialFolderPath(CSIDL_PROGRAM_FILES_COMMON, path));
    EXPECT_EQ(path, "/opt");
}
