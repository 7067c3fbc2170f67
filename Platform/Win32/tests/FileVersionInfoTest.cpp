// The version a program of ours carries inside: read back from the file itself, so that a copy made by
// another build answers that build's version, and nothing else answers one.
#include "Win32/FileVersionInfo.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

using Platform::Win32::GetFileVersionInfo;
using Platform::Win32::VersionResource;

namespace {

std::string Program(const std::string& version) {
    return std::string(ORVANE_VERSIONED_PROGRAMS) + "/versioned-" + version;
}

std::string FileVersionText(const VersionResource& resource) {
    // The 040904b0 in the key is the language 0409, which the translation check below looks for
    // too, followed by the code page 04b0.
    const auto found = resource.strings.find("\\StringFileInfo\\040904b0\\FileVersion");
    // Converted unit by unit, which is exact for the digits and dots of a version. A missing key
    // gives an empty text, so the comparison fails instead of the lookup.
    return found == resource.strings.end() ? std::string() : std::string(found->second.begin(), found->second.end());
}

TEST(FileVersions, EachProgramAnswersTheVersionItsBuildGaveIt) {
    const struct Case {
        const char* version;
        uint32_t ms, ls;
    } cases[] = {{"3.5.7.0", 0x00030005, 0x00070000}, {"3.5.6.9", 0x00030005, 0x00060009},
                 {"3.5.7.1", 0x00030005, 0x00070001}, {"3.6.0.0", 0x00030006, 0x00000000},
                 {"4.0.0.0", 0x00040000, 0x00000000}};
    for (const Case& c : cases) {
        VersionResource resource;
        ASSERT_TRUE(GetFileVersionInfo(Program(c.version), resource)) << c.version;
        EXPECT_EQ(resource.fileVersionMS, c.ms) << c.version;
        EXPECT_EQ(resource.fileVersionLS, c.ls) << c.version;
        EXPECT_EQ(FileVersionText(resource), c.version);
        ASSERT_EQ(resource.translations.size(), 1u);
        EXPECT_EQ(resource.translations[0].first, 0x0409);
    }
}

TEST(FileVersions, ACopyUnderTheViewersNameAnswersItsOwnBuildsVersion) {
    OrvaneTest::ScopedTempDir dir;
    // Another build's viewer on an export medium: its name is no longer what counts.
    const std::string copy = dir.File("velo2-bellmoor");
    std::filesystem::copy_file(Program("4.0.0.0"), copy);
    VersionResource resource;
    ASSERT_TRUE(GetFileVersionInfo(copy, resource));
    EXPECT_EQ(FileVersionText(resource), "4.0.0.0");

    // Stripped of its symbols, a program keeps its version.
    if (!OrvaneTest::HaveTool("strip"))
        GTEST_SKIP() << "strip is not installed";
    const std::string stripped = dir.File("stripped");
    // With -o the result goes to a new file, so the built program stays as it is for the other
    // tests.
    ASSERT_TRUE(OrvaneTest::RunTool({"strip", "--strip-all", "-o", stripped, Program("3.5.6.9")}).Succeeded());
    ASSERT_TRUE(GetFileVersionInfo(stripped, resource));
    EXPECT_EQ(FileVersionText(resource), "3.5.6.9");
}

TEST(FileVersions, FilesWithoutAVersionAnswerFalseWithTheReasonAndTheResourceUntouched) {
    OrvaneTest::ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("velo2-bellmoor"), "#!/bin/sh\nexit 0\n");
    const std::string program = Program("3.5.7.0");
    const std::string whole = OrvaneTest::ReadFile(program);
    // Cut inside the section table, and cut inside the ELF header.
    OrvaneTest::WriteFile(dir.File("cut-table"), whole.substr(0, whole.size() - 10));
    // An ELF header takes 52 bytes in a 32-bit file and 64 in a 64-bit one, so 40 bytes cut it
    // short in both.
    OrvaneTest::WriteFile(dir.File("cut-header"), whole.substr(0, 40));
    OrvaneTest::WriteFile(dir.File("empty"), "");
    // ENODATA stands for a path that exists but carries no version, a folder included; ENOENT for
    // one that names nothing.
    const struct Case {
        std::string path;
        int error;
    } cases[] = {{dir.File("velo2-bellmoor"), ENODATA}, {dir.File("cut-table"), ENODATA},
                 {dir.File("cut-header"), ENODATA},     {dir.File("empty"), ENODATA},
                 {dir.Path(), ENODATA},                 {dir.File("missing"), ENOENT}};
    for (const Case& c : cases) {
        VersionResource resource;
        // A mark that shows whether a failed call wrote to or cleared the caller's resource.
        resource.fileVersionMS = 77;
        errno = 0;
        EXPECT_FALSE(GetFileVersionInfo(c.path, resource)) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
        EXPECT_EQ(resource.fileVersionMS, 77u) << c.path;
        EXPECT_TRUE(resource.strings.empty()) << c.path;
    }
}

} // namespace
