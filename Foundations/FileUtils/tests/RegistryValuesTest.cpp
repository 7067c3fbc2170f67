/*
 * Checks typed registry reads and writes, the search across roots, and the suite folders that
 * stored paths can redirect. The fixture points both hives and the common folders into a temporary
 * folder through environment variables, so each test starts without stored values. StoreRaw writes
 * through RegistryKey directly, which lets a test choose the type and exact length of a value
 * before reading it back through the FileUtils functions.
 */
#include "FileUtils/RegistryValues.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/SpecialFolders.h"
#include "Win32/RegistryKey.h"
#include "Win32/ShellFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ScopedTempDir.h"

using namespace FileUtilsUTF8;
namespace Win32 = Platform::Win32;

namespace {

// Each test gets its own registry hives and shell folders.
class RegistryValues : public ::testing::Test {
protected:
    // The final 1 makes setenv replace a value that is already in the environment.
    void SetUp() override {
        setenv("ORVANE_REGISTRY_USER_DIR", m_Dir.File("user").c_str(), 1);
        setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Dir.File("machine").c_str(), 1);
        setenv(Win32::EnvCommonAppData, m_Dir.File("common-appdata").c_str(), 1);
        setenv(Win32::EnvCommonDocuments, m_Dir.File("common-documents").c_str(), 1);
    }
    // The environment belongs to the whole process, so variables left set would steer later tests
    // into this test's folder.
    void TearDown() override {
        for (const char* name : {"ORVANE_REGISTRY_USER_DIR", "ORVANE_REGISTRY_MACHINE_DIR",
                                 Win32::EnvCommonAppData, Win32::EnvCommonDocuments})
            unsetenv(name);
    }
    // Stores a value of any type straight into the emulation.
    static void StoreRaw(Win32::RegistryRoot root, const std::u16string& key, const std::u16string& name,
                         Win32::RegistryType type, const std::u16string& text) {
        Win32::RegistryKey opened;
        ASSERT_EQ(opened.Create(Win32::RegistryKey::Root(root), key, Win32::RegistryWrite),
                  Win32::RegistryStatus::Success);
        // The terminator is stored as part of the value, so a text of n units takes 2 * (n + 1)
        // bytes.
        const std::u16string terminated = text + u'\0';
        std::vector<uint8_t> bytes;
        // UTF-16 with the low byte first: `x`, 0x0078, is stored as 78 00.
        for (char16_t unit : terminated)
            bytes.push_back(static_cast<uint8_t>(unit)), bytes.push_back(static_cast<uint8_t>(unit >> 8));
        ASSERT_EQ(opened.SetValue(name, type, bytes.data(), bytes.size()), Win32::RegistryStatus::Success);
    }

    OrvaneTest::ScopedTempDir m_Dir;
};

} // namespace

TEST_F(RegistryValues, TextsAndIntegersRoundTripUnderEachRoot) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The two bytes C3 A9 are one character in UTF-8, so the round trip also covers the text
        // conversion.
        ASSERT_TRUE(WriteRegistryString(index, "Software\\Test", "Name", "Caf\xC3\xA9", false));
        ASSERT_TRUE(WriteRegistryInt(index, "Software\\Test", "Count", -7, true));
        std::string text;
        ASSERT_TRUE(ReadRegistryString(index, "Software\\Test", "Name", text, false));
        EXPECT_EQ(text, "Caf\xC3\xA9");
        int32_t value = 0;
        ASSERT_TRUE(ReadRegistryInt(index, "Software\\Test", "Count", value, 0, NoBound, NoBound, false));
        EXPECT_EQ(value, -7);
        // A read takes only the type it asks for.
        EXPECT_FALSE(ReadRegistryString(index, "Software\\Test", "Count", text, false));
        // A value of the wrong type is treated like a missing one: the answer is false and the
        // default, 3, goes into the output.
        EXPECT_FALSE(ReadRegistryInt(index, "Software\\Test", "Name", value, 3, NoBound, NoBound, false));
        EXPECT_EQ(value, 3);
    }
    std::string prefix;
    ASSERT_TRUE(RegistryRootPrefix(1, prefix));
    EXPECT_EQ(prefix, ".DEFAULT\\Software\\");
    // Root indices run from 0 to 2.
    EXPECT_FALSE(RegistryRootPrefix(3, prefix));
}

TEST_F(RegistryValues, TextsAbove255BytesDoNotRead) {
    // 126 units and the terminator take 254 bytes and fit into 255; the 127 units below take 256
    // and do not.
    StoreRaw(Win32::RegistryRoot::CurrentUser, u"Software\\Long", u"Fits", Win32::RegistryType::String,
             std::u16string(126, u'x'));
    StoreRaw(Win32::RegistryRoot::CurrentUser, u"Software\\Long", u"TooLong", Win32::RegistryType::String,
             std::u16string(127, u'x'));
    // An expandable string is a type of its own and is not read as a plain one.
    StoreRaw(Win32::RegistryRoot::CurrentUser, u"Software\\Long", u"Expand",
             Win32::RegistryType::ExpandString, u"%HOME%");
    std::string text;
    ASSERT_TRUE(ReadRegistryString(0, "Software\\Long", "Fits", text, false));
    EXPECT_EQ(text, std::string(126, 'x'));
    // Unlike the integer read, a failed text read leaves the output as it was.
    text = "kept";
    EXPECT_FALSE(ReadRegistryString(0, "Software\\Long", "TooLong", text, false));
    EXPECT_FALSE(ReadRegistryString(0, "Software\\Long", "Expand", text, false));
    EXPECT_EQ(text, "kept");
}

TEST_F(RegistryValues, IntegerBoundsApplyToReadValuesAndDefaults) {
    int32_t value = 0;
    // The default is bounded too: 5 is raised to the lower bound 10, while false still reports
    // that nothing was stored.
    EXPECT_FALSE(ReadRegistryInt(0, "Software\\Bounds", "Missing", value, 5, 10, NoBound, false));
    EXPECT_EQ(value, 10);
    ASSERT_TRUE(WriteRegistryInt(0, "Software\\Bounds", "Seven", 7, false));
    // The stored 7 is cut to the upper bound 6 and the read still succeeds.
    EXPECT_TRUE(ReadRegistryInt(0, "Software\\Bounds", "Seven", value, 0, NoBound, 6, false));
    EXPECT_EQ(value, 6);
    EXPECT_FALSE(ReadMachineInt("Missing", "Value", value, 50, 0, 20, true, false));
    EXPECT_EQ(value, 20);
}

TEST_F(RegistryValues, AnyRootPrefersTheCurrentUser) {
    // The first flag picks the user's root or the machine's, and the second puts the key under
    // `Software\Classes`, as the direct read through root 2 confirms.
    ASSERT_TRUE(WriteRegistryStringToRoot("Suite", "Where", "machine", false, true, false));
    std::string text;
    ASSERT_TRUE(ReadRegistryStringAnyRoot("Suite", "Where", text, "default", false));
    EXPECT_EQ(text, "machine");
    ASSERT_TRUE(ReadRegistryString(2, "Software\\Classes\\Suite", "Where", text, false));
    // The machine's value is still stored, so reading "user" now shows which root is asked first.
    ASSERT_TRUE(WriteRegistryStringToRoot("Suite", "Where", "user", true, true, false));
    ASSERT_TRUE(ReadRegistryStringAnyRoot("Suite", "Where", text, "default", false));
    EXPECT_EQ(text, "user");
    EXPECT_FALSE(ReadRegistryStringAnyRoot("Suite", "Nowhere", text, "default", false));
    EXPECT_EQ(text, "default");

    // With the second flag false the key is taken as written, so it carries its own `Software`
    // part.
    ASSERT_TRUE(WriteRegistryIntToRoot("Software\\Plain", "N", 4, true, false, false));
    int32_t value = 0;
    ASSERT_TRUE(ReadRegistryInt(0, "Software\\Plain", "N", value, 0, NoBound, NoBound, false));
    EXPECT_EQ(value, 4);
    // The default -3 is raised to the lower bound 0.
    EXPECT_FALSE(ReadRegistryIntAnyRoot("Suite", "Nothing", value, -3, 0, NoBound, false));
    EXPECT_EQ(value, 0);
}

TEST_F(RegistryValues, StoredSuiteFoldersWinOverTheCommonFolders) {
    const std::string stored = m_Dir.File("stored-appdata");
    ASSERT_TRUE(WriteMachineString("VANTEL", "AppDataPath", stored, true, false));
    std::string folder;
    ASSERT_TRUE(GetAppDataFolder(folder, true));
    EXPECT_EQ(folder, stored); // as stored, without the subfolder
    ASSERT_TRUE(GetAppDataFolder(folder, false));
    EXPECT_EQ(folder, stored);

    const std::string documents = m_Dir.File("stored-documents");
    // Spells out the full key with the flag off; the ReadMachineString call at the end finds the
    // value through the short key with the flag on, so both name the same place.
    ASSERT_TRUE(WriteMachineString("Software\\Classes\\VANTEL", "DocumentsPath", documents, false, false));
    ASSERT_TRUE(GetDocumentsFolder(folder, ""));
    EXPECT_EQ(folder, documents);
    EXPECT_FALSE(IsDirectory(documents)); // nothing is made without a subfolder
    // A requested subfolder is created along with the stored folder above it.
    ASSERT_TRUE(GetDocumentsFolder(folder, "Exports"));
    EXPECT_EQ(folder, documents + "/Exports");
    EXPECT_TRUE(IsDirectory(folder));
    std::string text;
    EXPECT_TRUE(ReadMachineString("VANTEL", "DocumentsPath", text, "", true, false));
    EXPECT_EQ(text, documents);
}
