#include "Settings/Settings.h"
#include "Win32/RegistryKey.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Platform::Win32;
using OrvaneTest::ScopedTempDir;
using Vantel::Settings;
using Vantel::SettingsValue;

namespace {

// Every test has registry hives of its own.
class RegistryStore : public testing::Test {
protected:
    void SetUp() override {
        setenv("ORVANE_REGISTRY_USER_DIR", (m_Dir.Path() + "/user").c_str(), 1);
        setenv("ORVANE_REGISTRY_MACHINE_DIR", (m_Dir.Path() + "/machine").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ORVANE_REGISTRY_USER_DIR");
        unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
    }

    static bool Query(RegistryRoot rootId, const std::u16string& path, const std::u16string& name,
                      RegistryType& type, std::vector<uint8_t>& data) {
        RegistryKey root = RegistryKey::Root(rootId);
        RegistryKey key;
        return key.Open(root, path, RegistryRead) == RegistryStatus::Success &&
               key.QueryValue(name, type, data) == RegistryStatus::Success;
    }

    static bool KeyExists(RegistryRoot rootId, const std::u16string& path) {
        RegistryKey root = RegistryKey::Root(rootId);
        RegistryKey key;
        return key.Open(root, path, RegistryRead) == RegistryStatus::Success;
    }

    ScopedTempDir m_Dir;
};

} // namespace

TEST_F(RegistryStore, RootNamesMatchInAnyCaseAndTellWhoseStoreItIs) {
    EXPECT_EQ(Settings("hkey_current_user/Software/Vendor/App", 0).IsSystemWide(), 0);
    EXPECT_EQ(Settings("HKEY_USERS/x", 0).IsSystemWide(), 1);
    Settings machine("Software/Vendor", 0);
    EXPECT_EQ(machine.IsSystemWide(), 1);
    machine.SetValue("v", 1);
    EXPECT_TRUE(KeyExists(RegistryRoot::LocalMachine, u"Software\\Vendor"));
    Settings app("Vendor/App", "Org", false, 0);
    EXPECT_EQ(app.FileName(), "HKEY_CURRENT_USER/Software/Vendor/App");
}

TEST_F(RegistryStore, RunsOfSlashesMakeOneKeyLevel) {
    Settings settings("HKEY_CURRENT_USER/Software/T", 0);
    settings.SetValue("a//b/c", 5);
    RegistryType type;
    std::vector<uint8_t> data;
    ASSERT_TRUE(Query(RegistryRoot::CurrentUser, u"Software\\T\\a\\b", u"c", type, data));
    EXPECT_EQ(type, RegistryType::Dword);
    EXPECT_EQ(data, (std::vector<uint8_t>{5, 0, 0, 0}));
    EXPECT_EQ(settings.Value("a/b/c", 0), 5);
    EXPECT_EQ(settings.ChildGroups(), std::vector<std::string>{"a"});
    // Removing a value never creates keys.
    settings.Remove("x/y/z");
    EXPECT_FALSE(settings.ContainsGroup("x"));
}

TEST_F(RegistryStore, ValuesComeBackInTheRegistrysOwnTypes) {
    Settings settings("HKEY_CURRENT_USER/Software/T", 0);
    settings.SetValue("k", true);
    settings.SetValue("d", 0.2);
    settings.SetValue("q", int64_t{1} << 40);
    settings.SetValue("s", "h\xC3\xA9");
    EXPECT_EQ(settings.ValueType("k"), SettingsValue::Int);
    EXPECT_TRUE(settings.Value("k", false));
    EXPECT_EQ(settings.ValueType("d"), SettingsValue::String);
    EXPECT_EQ(settings.Value("d", "x"), "0.20000000000000001");
    EXPECT_EQ(settings.Value("d", 0.0), 0.2);
    EXPECT_EQ(settings.ValueType("q"), SettingsValue::Int64);
    EXPECT_EQ(settings.Value("q", int64_t{0}), int64_t{1} << 40);
    EXPECT_EQ(settings.Value("s", ""), "h\xC3\xA9");
    RegistryType type;
    std::vector<uint8_t> data;
    ASSERT_TRUE(Query(RegistryRoot::CurrentUser, u"Software\\T", u"s", type, data));
    EXPECT_EQ(data, (std::vector<uint8_t>{'h', 0, 0xE9, 0, 0, 0}));
}

TEST_F(RegistryStore, ForeignTypesAndUnterminatedTexts) {
    Settings settings("HKEY_CURRENT_USER/Software/T", 0);
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    RegistryKey key;
    ASSERT_EQ(key.Open(root, u"Software\\T", RegistryRead | RegistryWrite), RegistryStatus::Success);
    const uint8_t blob[] = {1, 2, 3};
    const uint8_t unterminated[] = {'a', 0, 'b', 0};
    const uint8_t shortDword[] = {1, 2};
    key.SetValue(u"bin", RegistryType::Binary, blob, sizeof blob);
    key.SetValue(u"text", RegistryType::String, unterminated, sizeof unterminated);
    key.SetValue(u"expand", RegistryType::ExpandString, unterminated, sizeof unterminated);
    key.SetValue(u"short", RegistryType::Dword, shortDword, sizeof shortDword);
    key.SetValue(u"empty", RegistryType::String, nullptr, 0);
    EXPECT_TRUE(settings.Contains("bin"));
    EXPECT_EQ(settings.Value("bin", "none"), "none");
    EXPECT_EQ(settings.ValueType("bin"), SettingsValue::None);
    EXPECT_EQ(settings.Value("text", ""), "ab");
    EXPECT_EQ(settings.Value("expand", ""), "ab");
    EXPECT_EQ(settings.Value("short", 9), 9);
    EXPECT_EQ(settings.Value("empty", "none"), "none");
    const auto keys = settings.ChildKeys();
    EXPECT_EQ(keys, (std::vector<std::string>{"bin", "empty", "expand", "short", "text"}));
}

TEST_F(RegistryStore, ClearRemovesEmptyParentsButNeverSoftware) {
    {
        Settings settings("Vendor/App", "Org", false, 0);
        settings.SetValue("g/k", 1);
        settings.SetValue("top", 2);
        EXPECT_TRUE(KeyExists(RegistryRoot::CurrentUser, u"Software\\Vendor\\App\\g"));
        settings.Clear();
        EXPECT_FALSE(KeyExists(RegistryRoot::CurrentUser, u"Software\\Vendor"));
        EXPECT_TRUE(KeyExists(RegistryRoot::CurrentUser, u"Software"));
        // The next operation makes the store's key again, empty.
        EXPECT_FALSE(settings.Contains("top"));
        EXPECT_TRUE(KeyExists(RegistryRoot::CurrentUser, u"Software\\Vendor\\App"));
    }
    {
        // A parent that still holds something stays.
        Settings other("Vendor/Other", "Org", false, 0);
        other.SetValue("k", 1);
        Settings settings("Vendor/App", "Org", false, 0);
        settings.SetValue("k", 1);
        settings.Clear();
        EXPECT_TRUE(KeyExists(RegistryRoot::CurrentUser, u"Software\\Vendor\\Other"));
        EXPECT_FALSE(KeyExists(RegistryRoot::CurrentUser, u"Software\\Vendor\\App"));
    }
}

TEST_F(RegistryStore, RemoveGroupTakesEverythingBelow) {
    Settings settings("HKEY_CURRENT_USER/Software/T", 0);
    settings.SetValue("g/a/b/k", 1);
    settings.SetValue("g/c/k", 1);
    settings.SetValue("keep/k", 1);
    settings.RemoveGroup("g");
    EXPECT_FALSE(settings.ContainsGroup("g"));
    EXPECT_EQ(settings.ChildGroups(), std::vector<std::string>{"keep"});
}

TEST_F(RegistryStore, KeyThatCannotBeWrittenDropsChangesAndSyncSaysSo) {
    {
        Settings settings("HKEY_CURRENT_USER/Software/T", 0);
        settings.SetValue("k", 1);
    }
    ASSERT_EQ(::chmod(RegistryKey::HiveFilePath(RegistryRoot::CurrentUser).c_str(), 0444), 0);
    Settings settings("HKEY_CURRENT_USER/Software/T", 0);
    EXPECT_FALSE(settings.IsWritable());
    settings.SetValue("k", 2);
    EXPECT_EQ(settings.Value("k", 0), 1);
    EXPECT_FALSE(settings.Sync());
    EXPECT_TRUE(settings.Sync());
}
