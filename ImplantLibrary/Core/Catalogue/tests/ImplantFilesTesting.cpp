/*
 * Gives each test of the library's files a temporary folder tree and a machine-wide settings store
 * inside it. SetUp has to set the environment variable before SetMachineValue writes the root
 * path, or the value would go to a store outside the test's folder. Put and EncipheredArchive then
 * fill the tree, and TearDown removes the variable again.
 */
#include "ImplantFilesTesting.h"

#include <cstdlib>
#include <filesystem>

#include "ExternalTool.h"
#include "Settings/Settings.h"

namespace ImplantFilesTest {

bool HaveZipTools() {
    return OrvaneTest::HaveTool("zip") && OrvaneTest::HaveTool("unzip");
}

void LibraryFolderTest::SetUp() {
    setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Folder.File("registry-machine").c_str(), 1);
    m_Library = m_Folder.File("root/Implant Library");
    m_Head = m_Library + "/Implant Template/Head";
    m_Body = m_Library + "/Implant Template/Body";
    std::filesystem::create_directories(m_Head);
    std::filesystem::create_directories(m_Body);
    SetMachineValue("AppDataPath", m_Folder.File("root"));
}

void LibraryFolderTest::TearDown() {
    // The variable is removed, not put back to a value it may have had before the test.
    unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
}

void LibraryFolderTest::SetMachineValue(const std::string& key, const std::string& value) {
    Vantel::Settings store("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    store.SetValue(key, value);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(store.Sync());
}

std::string LibraryFolderTest::Put(const std::string& relative, const std::string& bytes) {
    const std::string path = InLibrary(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    OrvaneTest::WriteFile(path, bytes);
    return path;
}

std::string LibraryFolderTest::EncipheredArchive(const std::string& archive, const std::string& entryName,
                                                 const std::string& content, const std::string& password) {
    const std::string staging = m_Folder.File("staging");
    std::filesystem::create_directories(staging);
    OrvaneTest::WriteFile(staging + "/" + entryName, content);
    std::filesystem::create_directories(std::filesystem::path(archive).parent_path());
    // zip adds to an archive that already exists, so an earlier one would keep its old entries.
    std::filesystem::remove(archive);
    // -j: the entry's bare name; -P: the zip format's traditional encryption. The password never
    // reaches the test's output.
    const OrvaneTest::ToolResult made =
        OrvaneTest::RunTool({"zip", "-q", "-j", "-P", password, archive, staging + "/" + entryName},
                            OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(made.Succeeded()) << "zip failed";
    const OrvaneTest::ToolResult checked =
        OrvaneTest::RunTool({"unzip", "-P", password, "-t", archive}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(checked.Succeeded()) << "unzip -t refused the archive";
    // Looks for unzip's own closing words as well as its exit status.
    EXPECT_NE(checked.output.find("No errors detected"), std::string::npos);
    return archive;
}

} // namespace ImplantFilesTest
