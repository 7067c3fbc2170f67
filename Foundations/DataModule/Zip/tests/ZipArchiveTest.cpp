// The zip archive functions by path, the entry names an archive may hold, and the crafted archives of
// the package corpus: names that are absolute or climb out of their folder never reach the disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExternalTool.h"
#include "FileUtils/FileFilter.h"
#include "ScopedTempDir.h"
#include "Zip/PackageMap.h"
#include "Zip/ZipEntryName.h"
#include "Zip/ZipFunctions.h"
#include "Zip/ZipMap.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {
namespace {

using OrvaneTest::FileNames;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

std::string Corpus(const std::string& name) {
    return OrvaneTest::TestDataDir() + "/zip-package-corpus/" + name;
}

TEST(ZipEntryNames, RefusesNamesThatLeaveTheirFolder) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"patient.xml", true}, {"sub/file", true},
        {"a/../b", true},      {"./x", true},
        {"dir/", true},        {std::string(255, 'n'), true},
        {"", false},           {"../x", false},
        {"/etc/x", false},     {"\\x", false},
        {"..\\x", false},      {"a/../../x", false},
        {"C:\\x", false},      {"c:x", false},
        {"./../x", false},     {std::string(256, 'n'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeZipEntryName(c.name), c.safe) << c.name;
    }
    EXPECT_EQ(ZipEntryFileName("a\\b/c.txt"), "c.txt");
    EXPECT_EQ(ZipEntryFileName("plain"), "plain");
}

// Every crafted name below would leave the folder it is unpacked into.
TEST(ZipArchive, ACraftedArchiveIsRefusedWholeAndWritesNothingOutside) {
    for (const char* file : {"parent-folder.zip", "absolute.zip", "parent-after-folder.zip",
                             "backslash-parent.zip", "drive-letter.zip", "name-too-long.zip"}) {
        ScopedTempDir root;
        const std::string target = root.File("target");
        std::vector<std::string> names;
        EXPECT_FALSE(ListZipEntries(Corpus(file), names)) << file;
        EXPECT_FALSE(ExtractZip(Corpus(file), target)) << file;
        EXPECT_EQ(FileNames(root.Path()), std::vector<std::string>{})
            << file << ": nothing made, not even the folder";

        ZipMap package;
        EXPECT_FALSE(package.Load(Corpus(file))) << file;
    }
    // The entry asked for by name is refused as well, and the others stay readable.
    ScopedTempDir root;
    EXPECT_FALSE(ExtractZipEntry(Corpus("parent-folder.zip"), root.File("target"), "../x"));
    EXPECT_FALSE(OrvaneTest::FileExists(root.File("x")));
}

TEST(ZipArchive, ExtractsEveryEntryIntoTheFolderUnderItsFileName) {
    ScopedTempDir root;
    const std::string zip = root.File("a.zip");
    ASSERT_TRUE(AddZipEntry(zip, "one", 3, "sub/one.txt"));
    ASSERT_TRUE(AddZipEntry(zip, "", 0, "empty"));
    const std::string target = root.File("out");
    ASSERT_TRUE(ExtractZip(zip, target));
    EXPECT_EQ(FileNames(target), (std::vector<std::string>{"empty", "one.txt"}));
    EXPECT_EQ(ReadFile(root.File("out/one.txt")), "one");
    EXPECT_EQ(ReadFile(root.File("out/empty")), "");
    EXPECT_TRUE(ExtractZipEntry(zip, target, "SUB/ONE.TXT")) << "names are found without regard to case";
}

TEST(ZipArchive, ExtractsEntriesWhoseNamesDifferOnlyInCaseEachWithItsOwnBytes) {
    ScopedTempDir root;
    const std::string target = root.File("out");
    ASSERT_TRUE(ExtractZip(Corpus("ok-case-twins.zip"), target));
    EXPECT_EQ(ReadFile(root.File("out/K")), "upper");
    EXPECT_EQ(ReadFile(root.File("out/k")), "lower");
    EXPECT_EQ(FileNames(target), (std::vector<std::string>{"K", "equipment.xml", "instance.xml", "k",
                                                           "patient.xml", "series.xml", "study.xml"}));
}

TEST(ZipArchive, AddsEntriesToAnArchiveAndReadsThemByNameInAnyCase) {
    ScopedTempDir root;
    const std::string zip = root.File("a.zip");
    const std::string bytes("\0zero\0", 6);
    ASSERT_TRUE(AddZipEntry(zip, bytes.data(), bytes.size(), "First"));
    WriteFile(root.File("source.bin"), "from a file");
    ASSERT_TRUE(AddFileToZip(zip, root.File("source.bin"), "second"));
    EXPECT_FALSE(AddFileToZip(zip, root.File("missing.bin"), "third"));
    EXPECT_FALSE(AddZipEntry(zip, "x", 1, "../third"));

    std::vector<std::string> names;
    ASSERT_TRUE(ListZipEntries(zip, names));
    EXPECT_EQ(names, (std::vector<std::string>{"First", "second"}));
    uint64_t size = 0;
    ASSERT_TRUE(GetZipEntrySize(zip, "FIRST", size));
    EXPECT_EQ(size, bytes.size());
    std::string buffer(size, 'x');
    ASSERT_TRUE(ReadZipEntry(zip, "first", buffer.data(), buffer.size()));
    EXPECT_EQ(buffer, bytes);
    EXPECT_FALSE(ReadZipEntry(zip, "first", buffer.data(), buffer.size() - 1))
        << "more than the buffer holds";
    EXPECT_FALSE(GetZipEntrySize(zip, "missing", size));

    if (OrvaneTest::HaveTool("unzip")) {
        EXPECT_TRUE(OrvaneTest::RunTool({"unzip", "-t", zip}).Succeeded());
    }
}

TEST(ZipArchive, AFolderWalkAddsOnlyTheNamesItsFilterTakes) {
    class OnlyText : public FileUtilsUTF8::FileFilter {
    public:
        bool Accept(const std::string&, const std::string& name) override {
            return name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
        }
    } filter;
    ScopedTempDir root;
    WriteFile(root.File("a.txt"), "a");
    WriteFile(root.File("b.bin"), "b");
    const std::string zip = root.File("walk.zip");
    EXPECT_TRUE(AddFolderFileToZip(zip, root.Path(), "a.txt", &filter));
    EXPECT_TRUE(AddFolderFileToZip(zip, root.Path(), "b.bin", &filter));
    std::vector<std::string> names;
    ASSERT_TRUE(ListZipEntries(zip, names));
    EXPECT_EQ(names, std::vector<std::string>{"a.txt"});
}

TEST(PackageTable, KeepsTheFirstContentOfANameAndVisitsInByteOrder) {
    class Recorder : public PackageMap::CallbackHandler {
    public:
        bool Entry(const std::string& name, const std::string&) override {
            names.push_back(name);
            return name != stopAt;
        }
        bool End() override {
            ended = true;
            return true;
        }
        std::vector<std::string> names;
        std::string stopAt;
        bool ended = false;
    };
    ZipMap package;
    package.Set("b", "first");
    package.Set("b", "second");
    package.Set("B", "upper");
    package.Set("\xc3\xa9", "accent");
    std::string content;
    package.Get("b", content);
    EXPECT_EQ(content, "first");

    Recorder all;
    EXPECT_TRUE(package.ForEach(all));
    EXPECT_EQ(all.names, (std::vector<std::string>{"B", "b", "\xc3\xa9"}));
    Recorder stopped;
    stopped.stopAt = "b";
    EXPECT_FALSE(package.ForEach(stopped));
    EXPECT_EQ(stopped.names, (std::vector<std::string>{"B", "b"}));
    EXPECT_TRUE(stopped.ended);

    ScopedTempDir root;
    EXPECT_TRUE(package.SaveEntryToFile("b", root.File("b.bin")));
    EXPECT_EQ(ReadFile(root.File("b.bin")), "first");
    EXPECT_FALSE(package.SaveEntryToFile("missing", root.File("m.bin")));
    EXPECT_TRUE(package.LoadEntryFromFile("loaded", root.File("b.bin")));
    EXPECT_TRUE(package.Has("loaded"));
    EXPECT_TRUE(package.Remove("loaded"));
    EXPECT_FALSE(package.Remove("loaded"));
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
