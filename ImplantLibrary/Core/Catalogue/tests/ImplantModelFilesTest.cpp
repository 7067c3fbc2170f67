// Where a model's mesh lies (its own file, or a head and a body template) and how a library file reads:
// enciphered with the machine-wide password, else as plain text. Names from downloaded template texts
// never lead out of the library folder.
#include "Catalogue/ImplantModelFiles.h"
#include "Catalogue/FileEncrypt.h"

#include "ImplantFilesTesting.h"

namespace {

using ImplantFilesTest::LibraryFolderTest;
using ImplantLibrary::ImplantModelFiles;

using ModelFiles = LibraryFolderTest;

// The test's own password (not the product's, which is no test's business).
const char* const TestPassword = "Kq3#plain9";

TEST_F(ModelFiles, AModelsFilesAreFoundByItsTemplateText) {
    const std::string regular = Put("Regular.impl", "own");
    const std::string body3 = Put("Implant Template/Body/Body3.impl", "body");
    const std::string head2 = Put("Implant Template/Head/Head2.impl", "head");
    Put("Implant Template/Body/A.impl", "a");
    const std::string b = Put("Implant Template/Body/B.impl", "b");

    // One name: the model's own file, ".impl" added.
    EXPECT_TRUE(ImplantModelFiles("Regular").hasOwnFile());
    std::string text;
    EXPECT_TRUE(ImplantModelFiles("Regular").readOwnFile(text));
    EXPECT_EQ(text, "own");

    // Two names, each found in its folder; the whole text names no own file.
    const ImplantModelFiles templates("Body3.impl,Head2");
    EXPECT_FALSE(templates.hasOwnFile());
    std::string headPath;
    std::string bodyPath;
    ASSERT_TRUE(templates.findTemplates(headPath, bodyPath));
    EXPECT_EQ(bodyPath, body3);
    EXPECT_EQ(headPath, head2);
    std::string first;
    std::string second;
    templates.readModel(first, second);
    EXPECT_EQ(first, "head");
    EXPECT_EQ(second, "body");
    std::string headName;
    std::string bodyName;
    EXPECT_TRUE(templates.classifyTemplates(headName, bodyName));
    EXPECT_EQ(headName, "Head2");
    EXPECT_EQ(bodyName, "Body3.impl");

    // Both in the body folder: the second wins, no head.
    headPath.clear();
    bodyPath.clear();
    ASSERT_TRUE(ImplantModelFiles("A,B").findTemplates(headPath, bodyPath));
    EXPECT_EQ(bodyPath, b);
    EXPECT_TRUE(headPath.empty());

    // A second name given apart joins the text.
    EXPECT_EQ(ImplantModelFiles("Body3", "Head2").templateText(), "Body3,Head2");
    EXPECT_TRUE(ImplantModelFiles("Body3", "Head2").hasTemplates());
    // A name found nowhere.
    EXPECT_FALSE(ImplantModelFiles("Body3,Missing").hasTemplates());
}

TEST_F(ModelFiles, AnEmptyTemplateTextNamesOnlyTheExtension) {
    const ImplantModelFiles files("");
    EXPECT_FALSE(files.hasOwnFile());
    std::string headPath = "x";
    std::string bodyPath = "y";
    EXPECT_TRUE(files.findTemplates(headPath, bodyPath));
    EXPECT_EQ(headPath, "x") << "no name, nothing looked for";
    EXPECT_EQ(bodyPath, "y");
    Put(".impl", "dot file");
    EXPECT_TRUE(ImplantModelFiles("").hasOwnFile());
}

TEST_F(ModelFiles, TheFolderIsTheLibrarysUnderTheConfigurationRootUnlessGiven) {
    EXPECT_EQ(ImplantModelFiles("Regular").libraryFolder(), m_Library);
    EXPECT_EQ(ImplantModelFiles("Regular").bodyFolder(), m_Body);
    const std::string other = m_Folder.File("other");
    OrvaneTest::WriteFile(m_Folder.File("Regular.impl"), "elsewhere");
    EXPECT_FALSE(ImplantModelFiles("Regular").hasOwnFile());
    EXPECT_TRUE(ImplantModelFiles("Regular", "", m_Folder.Path()).hasOwnFile());
    // Without a configuration root there is no folder to look in.
    SetMachineValue("AppDataPath", "");
    Put("Regular.impl", "own");
    EXPECT_TRUE(ImplantModelFiles("Regular").libraryFolder().empty());
    EXPECT_FALSE(ImplantModelFiles("Regular").hasOwnFile());
}

TEST_F(ModelFiles, ANameThatLeavesTheFolderIsNotLookedFor) {
    // Files where each name would lead.
    OrvaneTest::WriteFile(m_Folder.File("root/x.impl"), "outside");
    Put("Implant Template/x.impl", "beside the body folder");
    Put("sub/y.impl", "inside");
    const std::string absolute = m_Folder.File("root/x");
    const struct {
        std::string name;
        bool found;
    } cases[] = {
        {"../x", false},     {"..\\x", false}, {absolute, false}, {"sub/../../x", false},
        {"sub/../y", false}, {"sub/y", true},  {"sub\\y", true},  {"C:x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImplantModelFiles(c.name).hasOwnFile(), c.found);
    }
    // A template name climbing out of the body folder is found nowhere.
    EXPECT_FALSE(ImplantModelFiles("../x,Head2").hasTemplates());
    std::string headName;
    std::string bodyName;
    ImplantModelFiles("../x,../x").classifyTemplates(headName, bodyName);
    EXPECT_TRUE(headName.empty());
    EXPECT_TRUE(bodyName.empty());
}

TEST_F(ModelFiles, APlainFileReadsAsItsLinesJoined) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"x\ny\nz\n", "xyz"},
        {"x\r\ny\r\nz", "xyz"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string path = Put("plain.impl", c.bytes);
        std::string text = "left over";
        EXPECT_TRUE(ImplantLibrary::readPlainFile(path, text));
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(ImplantLibrary::readLibraryFile(path, text)) << "no archive: the plain read";
        EXPECT_EQ(text, c.text);
    }
    std::string text = "left over";
    EXPECT_FALSE(ImplantLibrary::readPlainFile("", text));
    EXPECT_FALSE(ImplantLibrary::readLibraryFile(InLibrary("missing.impl"), text));
    EXPECT_TRUE(text.empty());
}

TEST_F(ModelFiles, AnEncipheredArchiveReadsWithTheSettingsPasswordOnly) {
    if (!ImplantFilesTest::HaveZipTools()) {
        GTEST_SKIP() << "zip and unzip are not installed";
    }
    const std::string mesh = "<?xml version=\"1.0\" ?><object3D>mesh</object3D>";
    const std::string archive = EncipheredArchive(InLibrary("Maker/R1.impl"), "R1.xml", mesh, TestPassword);
    std::string text;
    // Without the setting the archive does not decipher; its bytes are no text.
    EXPECT_FALSE(ImplantLibrary::readEncryptedFile(archive, "", text));
    EXPECT_TRUE(ImplantLibrary::readLibraryFile(archive, text));
    EXPECT_NE(text, mesh);

    SetMachineValue(ImplantLibrary::FileEncrypt::ModelFilePassword::SettingKey, TestPassword);
    EXPECT_TRUE(ImplantLibrary::readLibraryFile(archive, text));
    EXPECT_EQ(text, mesh);
    std::string own;
    EXPECT_TRUE(ImplantModelFiles("Maker/R1").readOwnFile(own));
    EXPECT_EQ(own, mesh);

    // A wrong password fails the entry's checksum: the plain read follows.
    SetMachineValue(ImplantLibrary::FileEncrypt::ModelFilePassword::SettingKey, "Kq3#plain8");
    EXPECT_FALSE(ImplantLibrary::readEncryptedFile(archive, "Kq3#plain8", text));
    std::string plain;
    EXPECT_TRUE(ImplantLibrary::readPlainFile(archive, plain));
    EXPECT_TRUE(ImplantLibrary::readLibraryFile(archive, text));
    EXPECT_NE(text, mesh);
    EXPECT_TRUE(text.empty() || text == plain);
}

TEST_F(ModelFiles, AnArchiveEntryOfNoBytesReadsAsAnEmptyText) {
    if (!ImplantFilesTest::HaveZipTools()) {
        GTEST_SKIP() << "zip and unzip are not installed";
    }
    const std::string archive = EncipheredArchive(InLibrary("empty.impl"), "empty.xml", "", TestPassword);
    std::string text = "left over";
    EXPECT_TRUE(ImplantLibrary::readEncryptedFile(archive, TestPassword, text));
    EXPECT_TRUE(text.empty());
    ImplantLibrary::FileEncrypt::CFile file(archive, TestPassword);
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.close()) << "closed once";
    EXPECT_FALSE(file.read(text));
}

TEST_F(ModelFiles, AnArchiveWithoutEntriesIsNotOpen) {
    // The end-of-central-directory record alone: a valid archive of no entries.
    const std::string empty("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
    const std::string path = Put("none.impl", empty);
    ImplantLibrary::FileEncrypt::CFile file(path, TestPassword);
    EXPECT_FALSE(file.isOpen());
    std::string text;
    EXPECT_FALSE(ImplantLibrary::readEncryptedFile(path, TestPassword, text));
}

} // namespace
