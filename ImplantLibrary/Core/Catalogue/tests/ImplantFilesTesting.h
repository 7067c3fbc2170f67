#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ScopedTempDir.h"

namespace ImplantFilesTest {

// Whether zip and unzip, which make and judge enciphered model files, are installed.
bool HaveZipTools();

// A test with a machine-wide store and an implant library folder of its own: "AppDataPath" names the
// folder's parent, and the template folders "Implant Template/Head" and ".../Body" exist.
class LibraryFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetMachineValue(const std::string& key, const std::string& value);
    // A file of the library folder (a path relative to it), its folders made.
    std::string Put(const std::string& relative, const std::string& bytes);
    // The path of a file in the library folder.
    std::string InLibrary(const std::string& relative) const { return m_Library + "/" + relative; }
    // The archive `zip -P` makes of one file under the password, checked by `unzip -P -t`.
    std::string EncipheredArchive(const std::string& archive, const std::string& entryName,
                                  const std::string& content, const std::string& password);

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_Library;
    std::string m_Head;
    std::string m_Body;
};

} // namespace ImplantFilesTest
