#include "Settings/Settings.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using Vantel::Settings;
using Vantel::SettingsValue;

TEST(SettingsHandle, CopiesShareTheGroupUntilOneEntersOrLeavesOne) {
    Settings settings;
    settings.BeginGroup("top");
    Settings copy(settings);
    EXPECT_EQ(copy.Group(), "top");
    copy.BeginGroup("a");
    EXPECT_EQ(copy.Group(), "top/a");
    EXPECT_EQ(settings.Group(), "top");
    // Both still reach one store.
    copy.SetValue("k", 1);
    EXPECT_EQ(settings.Value("a/k", 0), 1);
    copy.EndGroup();
    copy.EndGroup();
    EXPECT_EQ(copy.Group(), "");
    EXPECT_EQ(settings.Group(), "top");
    copy.EndGroup(); // nothing open: no effect
    EXPECT_EQ(copy.Group(), "");
}

TEST(SettingsHandle, GroupNamesOpenAndCloseTogether) {
    Settings settings;
    settings.BeginGroup("a\\b");
    EXPECT_EQ(settings.Group(), "a/b");
    settings.EndGroup();
    EXPECT_EQ(settings.Group(), "");
    settings.BeginGroup("a");
    settings.BeginGroup("");
    EXPECT_EQ(settings.Group(), "a/");
    settings.EndGroup();
    EXPECT_EQ(settings.Group(), "a");
    settings.EndGroup();
    settings.BeginGroup("");
    settings.EndGroup();
    EXPECT_EQ(settings.Group(), "");
}

TEST(SettingsHandle, BackslashesInKeysBecomeSlashes) {
    Settings settings;
    settings.BeginGroup("g");
    settings.SetValue("x\\y", 1);
    settings.EndGroup();
    EXPECT_EQ(settings.Value("g/x/y", 0), 1);
    EXPECT_TRUE(settings.ContainsGroup("g\\x"));
    settings.BeginGroup("g/x");
    EXPECT_EQ(settings.ChildKeys(), std::vector<std::string>{"y"});
}

TEST(SettingsHandle, ValuesConvertToWhatTheCallerAsks) {
    Settings settings;
    settings.SetValue("text", "7.9");
    settings.SetValue("blank", "7 ");
    settings.SetValue("big", int64_t{4294967297});
    settings.SetValue("flag", true);
    settings.SetValue("no", "FALSE ");
    settings.SetValue("real", 0.2);
    EXPECT_EQ(settings.Value("text", 5), 7);
    EXPECT_EQ(settings.Value("blank", 5), 5);
    EXPECT_EQ(settings.Value("big", 5), 1);
    EXPECT_EQ(settings.Value("flag", "d"), "1");
    EXPECT_TRUE(settings.Value("no", false));
    EXPECT_EQ(settings.Value("real", "d"), "0.20000000000000001");
    EXPECT_EQ(settings.Value("missing", "d"), "d");
    EXPECT_EQ(settings.ValueType("flag"), SettingsValue::Bool);
    settings.Remove("flag");
    EXPECT_FALSE(settings.Contains("flag"));
    EXPECT_EQ(settings.ValueType("flag"), SettingsValue::None);
}

TEST(SettingsHandle, PathChoosesTheBackEnd) {
    ScopedTempDir dir;
    setenv("ORVANE_REGISTRY_USER_DIR", (dir.Path() + "/user").c_str(), 1);
    setenv("ORVANE_REGISTRY_MACHINE_DIR", (dir.Path() + "/machine").c_str(), 1);
    EXPECT_EQ(Settings(dir.Path() + "\\cfg\\App.INI").Format(), Settings::IniFormat);
    EXPECT_EQ(Settings(dir.Path() + "\\cfg\\App.INI").FileName(), dir.Path() + "/cfg/App.INI");
    EXPECT_EQ(Settings("x.ini").Format(), Settings::IniFormat);
    EXPECT_EQ(Settings(".ini").Format(), Settings::RegistryFormat);
    EXPECT_EQ(Settings(dir.File("plain.cfg"), Settings::IniFormat).Format(), Settings::IniFormat);
    EXPECT_EQ(Settings("HKEY_CURRENT_USER/Software/T", Settings::RegistryFormat).Format(),
              Settings::RegistryFormat);
    unsetenv("ORVANE_REGISTRY_USER_DIR");
    unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
}

TEST(SettingsHandle, LastHandleWritesPendingChanges) {
    ScopedTempDir dir;
    const std::string file = dir.File("last.ini");
    {
        Settings settings(file);
        settings.SetValue("k", 1);
        { Settings copy(settings); }
        EXPECT_FALSE(OrvaneTest::FileExists(file)); // a copy going away writes nothing
    }
    EXPECT_EQ(ReadFile(file), "k=1\n");
}
