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
#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipMap.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {
namespace {

using OrvaneTest::FileNames;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

// Only puts the path together; nothing is opened or checked here, so a misspelt file name shows up
// only in the test that uses it.
std::string Corpus(const std::string& name) {
    return OrvaneTest::TestDataDir() + "/zip-package-corpus/" + name;
}

TEST(ZipEntryNames, RefusesNamesThatLeaveTheirFolder) {
    // A ".." is judged by where the walk along the name ends up, not refused on sight: "a/../b"
    // goes one folder down and back, which is allowed, while "a/../../x" goes one down and two up.
    // Backslashes count as separators too, and a drive letter is refused even without one ("c:x").
    // The longest name taken is 255 bytes; 256 is refused.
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
    // With both kinds of separator in one name, what follows the last of them is the file name; a
    // name without a separator comes back whole.
    EXPECT_EQ(ZipEntryFileName("a\\b/c.txt"), "c.txt");
    EXPECT_EQ(ZipEntryFileName("plain"), "plain");
}

// Every crafted name below would leave the folder it is unpacked into.
TEST(ZipArchive, ACraftedArchiveIsRefusedWholeAndWritesNothingOutside) {
    for (const char* file : {"parent-folder.zip", "absolute.zip", "parent-after-folder.zip",
                             "backslash-parent.zip", "drive-letter.zip", "name-too-long.zip"}) {
        ScopedTempDir root;
        // The target is only named, not created, so the empty listing of the root below also shows
        // that extraction made no folder before it refused.
        const std::string target = root.File("target");
        std::vector<std::string> names;
        // One bad name is enough to fail the listing as well, so a caller never gets a partial
        // list of names that look usable.
        EXPECT_FALSE(ListZipEntries(Corpus(file), names)) << file;
        EXPECT_FALSE(ExtractZip(Corpus(file), target)) << file;
        // An entry "../x" unpacked into "target" would land in the root, which is why the root is
        // listed and not the target. For "/etc/x" this listing could show nothing; there the false
        // return is the check.
        EXPECT_EQ(FileNames(root.Path()), std::vector<std::string>{})
            << file << ": nothing made, not even the folder";

        ZipMap package;
        // Loading into a package map is a separate way in from the functions by path and has to
        // refuse the same archives.
        EXPECT_FALSE(package.Load(Corpus(file))) << file;
    }
    // The entry asked for by name is refused as well, and the others stay readable.
    ScopedTempDir root;
    // From "target", the name "../x" leads to "x" in the root, the very file the next check looks
    // for.
    EXPECT_FALSE(ExtractZipEntry(Corpus("parent-folder.zip"), root.File("target"), "../x"));
    EXPECT_FALSE(OrvaneTest::FileExists(root.File("x")));
}

// Read entry by entry, a crafted archive gives its other entries whole and its crafted one by its name,
// refused and unread; a damaged entry is told apart from the whole ones beside it.
TEST(ZipArchive, EachEntryReadOnItsOwnLeavesOnlyTheRefusedOrDamagedOneOut) {
    using Outcome = ZipEntryRead::Outcome;
    // Compared further down as a whole vector, so the order counts too: the readable entries must
    // come back in this sequence.
    const std::vector<std::string> documents = {"equipment.xml", "instance.xml", "patient.xml", "series.xml",
                                                "study.xml"};
    // The name expected from name-too-long.zip has 255 letters, a length the name check itself
    // accepts, so a refused entry has to be told by its outcome and not by testing its reported
    // name again. For bad-checksum.zip the name is not compared and stays blank.
    const struct {
        const char* file;
        std::string odd;
        Outcome outcome;
    } cases[] = {
        {"parent-folder.zip", "../x", Outcome::RefusedName},
        {"absolute.zip", "/etc/x", Outcome::RefusedName},
        {"parent-after-folder.zip", "a/../../x", Outcome::RefusedName},
        {"backslash-parent.zip", "..\\x", Outcome::RefusedName},
        {"drive-letter.zip", "C:\\x", Outcome::RefusedName},
        {"name-too-long.zip", std::string(255, 'n'), Outcome::RefusedName},
        {"bad-checksum.zip", "", Outcome::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ZipArchiveReader reader(ReadFile(Corpus(c.file)));
        std::vector<ZipEntryRead> entries;
        // A refused or damaged entry does not make the call fail; that is reported in the entry's
        // outcome. False is left for an archive whose entries cannot be walked at all, as in the
        // last check of this test.
        ASSERT_TRUE(reader.ReadEach(entries));
        std::vector<std::string> whole;
        std::vector<std::string> odd;
        for (const ZipEntryRead& entry : entries) {
            if (entry.outcome == Outcome::Read) {
                whole.push_back(entry.name);
                // Searching backwards from position 0 can match only at the very start, so this is
                // a test for a prefix that does not scan the rest of the content.
                EXPECT_EQ(entry.content.rfind("<?xml", 0), 0u) << entry.name;
            } else {
                EXPECT_EQ(entry.outcome, c.outcome) << entry.name;
                // Bytes read before a checksum failed must not be handed out, or a caller that
                // overlooks the outcome would take them for the entry.
                EXPECT_TRUE(entry.content.empty()) << entry.name;
                odd.push_back(entry.name);
            }
        }
        // Has to be an assertion that stops the test, since front() below needs an element.
        ASSERT_EQ(odd.size(), 1u);
        if (c.outcome == Outcome::RefusedName) {
            // A refused entry is an extra one beside the five documents, so all five must be
            // whole.
            EXPECT_EQ(whole, documents);
            EXPECT_EQ(odd.front(), c.odd);
        } else {
            // Here the damaged entry is one of the five documents itself: four are whole, and 4 +
            // 1 gives 5.
            EXPECT_EQ(whole.size() + 1, documents.size());
        }
    }
    std::vector<ZipEntryRead> none;
    EXPECT_FALSE(ZipArchiveReader(ReadFile(Corpus("cut-directory.zip"))).ReadEach(none));
}

TEST(ZipArchive, ExtractsEveryEntryIntoTheFolderUnderItsFileName) {
    ScopedTempDir root;
    const std::string zip = root.File("a.zip");
    // No archive exists at the path yet; the first entry added creates it.
    ASSERT_TRUE(AddZipEntry(zip, "one", 3, "sub/one.txt"));
    ASSERT_TRUE(AddZipEntry(zip, "", 0, "empty"));
    const std::string target = root.File("out");
    ASSERT_TRUE(ExtractZip(zip, target));
    // The folder part of "sub/one.txt" is dropped, so the file lies directly in the target and no
    // "sub" is made.
    EXPECT_EQ(FileNames(target), (std::vector<std::string>{"empty", "one.txt"}));
    EXPECT_EQ(ReadFile(root.File("out/one.txt")), "one");
    EXPECT_EQ(ReadFile(root.File("out/empty")), "");
    EXPECT_TRUE(ExtractZipEntry(zip, target, "SUB/ONE.TXT")) << "names are found without regard to case";
}

TEST(ZipArchive, ExtractsEntriesWhoseNamesDifferOnlyInCaseEachWithItsOwnBytes) {
    ScopedTempDir root;
    const std::string target = root.File("out");
    // Lookup by name ignores case, so an extraction that looked each listed name up again could
    // write the same bytes into both files. The two contents differ to catch that. The test needs
    // a file system that tells "K" from "k".
    ASSERT_TRUE(ExtractZip(Corpus("ok-case-twins.zip"), target));
    EXPECT_EQ(ReadFile(root.File("out/K")), "upper");
    EXPECT_EQ(ReadFile(root.File("out/k")), "lower");
    EXPECT_EQ(FileNames(target), (std::vector<std::string>{"K", "equipment.xml", "instance.xml", "k",
                                                           "patient.xml", "series.xml", "study.xml"}));
}

TEST(ZipArchive, AddsEntriesToAnArchiveAndReadsThemByNameInAnyCase) {
    ScopedTempDir root;
    const std::string zip = root.File("a.zip");
    // The length is given because the bytes start with a zero; without it the string would end
    // there and be empty. The six bytes are a zero, four letters and a zero.
    const std::string bytes("\0zero\0", 6);
    ASSERT_TRUE(AddZipEntry(zip, bytes.data(), bytes.size(), "First"));
    WriteFile(root.File("source.bin"), "from a file");
    ASSERT_TRUE(AddFileToZip(zip, root.File("source.bin"), "second"));
    // A source file that is missing and a name that climbs out both fail, and the list of names
    // below shows that neither left an entry behind.
    EXPECT_FALSE(AddFileToZip(zip, root.File("missing.bin"), "third"));
    EXPECT_FALSE(AddZipEntry(zip, "x", 1, "../third"));

    std::vector<std::string> names;
    ASSERT_TRUE(ListZipEntries(zip, names));
    EXPECT_EQ(names, (std::vector<std::string>{"First", "second"}));
    uint64_t size = 0;
    ASSERT_TRUE(GetZipEntrySize(zip, "FIRST", size));
    EXPECT_EQ(size, bytes.size());
    // Sized from the entry and filled with another letter, so bytes the read did not write would
    // show in the comparison.
    std::string buffer(size, 'x');
    ASSERT_TRUE(ReadZipEntry(zip, "first", buffer.data(), buffer.size()));
    EXPECT_EQ(buffer, bytes);
    // Five bytes offered for an entry of six: the read fails and does not cut the content to fit.
    EXPECT_FALSE(ReadZipEntry(zip, "first", buffer.data(), buffer.size() - 1))
        << "more than the buffer holds";
    EXPECT_FALSE(GetZipEntrySize(zip, "missing", size));

    // Asks another tool to judge the archive where it is installed; without it the checks above
    // still count, so the test is not skipped.
    if (OrvaneTest::HaveTool("unzip")) {
        EXPECT_TRUE(OrvaneTest::RunTool({"unzip", "-t", zip}).Succeeded());
    }
}

// Archives of zip's traditional encryption, made by zip -P and judged by unzip -P -t: a stored entry
// and a deflated one read with their password only, the plain entry beside them without one.
TEST(ZipArchive, AnEncipheredEntryReadsOnlyWithItsPassword) {
    if (!OrvaneTest::HaveTool("zip") || !OrvaneTest::HaveTool("unzip")) {
        GTEST_SKIP() << "zip and unzip are not installed";
    }
    ScopedTempDir root;
    const std::string password = "t3st#Pass";
    const std::string tiny = "abc";
    std::string longText;
    // The lines repeat every 17, which gives the compressor plenty to shorten, so the long entry
    // is really deflated.
    for (int i = 0; i < 2000; ++i) {
        longText += "line " + std::to_string(i % 17) + " of a surface text\n";
    }
    WriteFile(root.File("tiny.txt"), tiny);
    WriteFile(root.File("long.txt"), longText);
    WriteFile(root.File("plain.txt"), "in clear");
    const std::string zip = root.File("model.zip");
    // -0: the tiny entry stored; the long one deflated; the third added without a password.
    ASSERT_TRUE(OrvaneTest::RunTool({"zip", "-q", "-j", "-0", "-P", password, zip, root.File("tiny.txt")},
                                    OrvaneTest::ToolErrors::Capture).Succeeded());
    ASSERT_TRUE(OrvaneTest::RunTool({"zip", "-q", "-j", "-9", "-P", password, zip, root.File("long.txt")},
                                    OrvaneTest::ToolErrors::Capture).Succeeded());
    ASSERT_TRUE(OrvaneTest::RunTool({"zip", "-q", "-j", zip, root.File("plain.txt")},
                                    OrvaneTest::ToolErrors::Capture).Succeeded());
    ASSERT_TRUE(OrvaneTest::RunTool({"unzip", "-P", password, "-t", zip}, OrvaneTest::ToolErrors::Capture)
                    .Succeeded());
    // Makes sure both methods are present in the archive; otherwise the reads below could all go
    // through the same path in the reader without anyone noticing.
    const std::string listing = OrvaneTest::ToolOutput({"zipinfo", "-v", zip});
    EXPECT_NE(listing.find("compression method:                             deflated"), std::string::npos);
    EXPECT_NE(listing.find("compression method:                             none (stored)"), std::string::npos);

    ZipArchiveReader reader(ReadFile(zip));
    std::string content;
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"tiny.txt", tiny}, {"long.txt", longText}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(reader.ReadEntry(name, password, content));
        EXPECT_EQ(content, bytes);
        // The content still holds the bytes of the successful read just before, so finding it
        // empty proves that a failed read clears it.
        EXPECT_FALSE(reader.ReadEntry(name, content)) << "no password";
        EXPECT_TRUE(content.empty());
        // The traditional cipher checks a password against very few bits, so a wrong one can get
        // past that check by chance. The read must fail and leave nothing in either case.
        EXPECT_FALSE(reader.ReadEntry(name, "t3st#Pasz", content)) << "a wrong password";
        EXPECT_TRUE(content.empty());
    }
    EXPECT_TRUE(reader.ReadEntry("plain.txt", password, content)) << "a plain entry needs none";
    EXPECT_EQ(content, "in clear");
    std::vector<std::pair<std::string, std::string>> entries;
    // Reading everything is all or nothing: the plain entry does not save the call, unlike in an
    // entry by entry read.
    EXPECT_FALSE(reader.ReadAll(entries)) << "the enciphered entries do not read without their password";
}

// The crafted enciphered archives: those named "ok-" read with the corpus's password, the others (a
// check byte of another password, a size above what the entry holds, an entry shorter than the
// cipher's header) are refused.
TEST(ZipArchive, CraftedEncipheredEntriesReadOnlyWhenWhole) {
    const struct {
        const char* file;
        bool reads;
    } cases[] = {
        {"ok-enciphered-stored.zip", true},  {"ok-enciphered-deflated.zip", true},
        {"ok-enciphered-empty.zip", true},   {"enciphered-wrong-check.zip", false},
        {"enciphered-size-lie.zip", false},  {"enciphered-short.zip", false},
    };
    std::string whole;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ZipArchiveReader reader(ReadFile(Corpus(c.file)));
        std::vector<std::string> names;
        ASSERT_TRUE(reader.ListNames(names));
        ASSERT_EQ(names.size(), 1u);
        // Filled beforehand so that a refused read which leaves its output untouched is caught.
        std::string content = "left over";
        EXPECT_EQ(reader.ReadEntry(names[0], "fuzz#Key1", content), c.reads);
        if (!c.reads) {
            EXPECT_TRUE(content.empty());
        } else if (!content.empty()) {
            EXPECT_EQ(content.rfind("<?xml", 0), 0u);
            // The empty entry reads successfully but has no text to compare, so it is passed over
            // here and the deflated document, the case before it, is what remains after the loop.
            whole = content;
        }
        // Success without bytes is tolerated, because an empty entry has no content that a wrong
        // password could garble. What must not happen is success together with bytes.
        EXPECT_FALSE(reader.ReadEntry(names[0], "fuzz#Key2", content) && !content.empty());
    }
    // The start of the text was checked in the loop; the closing tag shows that its end was
    // deciphered too, and that at least one case gave content.
    EXPECT_NE(whole.find("</object3D>"), std::string::npos);
}

TEST(ZipArchive, AFolderWalkAddsOnlyTheNamesItsFilterTakes) {
    class OnlyText : public FileUtilsUTF8::FileFilter {
    public:
        bool Accept(const std::string&, const std::string& name) override {
            // The size test comes first because size() - 4 would wrap around for a shorter name.
            // "a.txt" has five characters and is compared from position 1; a bare ".txt" is not
            // taken.
            return name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
        }
    } filter;
    ScopedTempDir root;
    WriteFile(root.File("a.txt"), "a");
    WriteFile(root.File("b.bin"), "b");
    const std::string zip = root.File("walk.zip");
    EXPECT_TRUE(AddFolderFileToZip(zip, root.Path(), "a.txt", &filter));
    // A name the filter turns down is still a success, so a walk over a folder goes on; only the
    // list of names shows that it was left out.
    EXPECT_TRUE(AddFolderFileToZip(zip, root.Path(), "b.bin", &filter));
    std::vector<std::string> names;
    ASSERT_TRUE(ListZipEntries(zip, names));
    EXPECT_EQ(names, std::vector<std::string>{"a.txt"});
}

TEST(PackageTable, KeepsTheFirstContentOfANameAndVisitsInByteOrder) {
    class Recorder : public PackageMap::CallbackHandler {
    public:
        bool Entry(const std::string& name, const std::string&) override {
            // Recorded before the comparison, so the name that stops the visit is itself in the
            // list.
            names.push_back(name);
            return name != stopAt;
        }
        bool End() override {
            // Returns true in any case, so a false result from the whole visit can come only from
            // the entry that stopped it.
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
    // A second Set under the same name does not replace the first content, and "B" counts as
    // another name.
    EXPECT_EQ(content, "first");

    Recorder all;
    EXPECT_TRUE(package.ForEach(all));
    // Bytes compare as unsigned values: 0x42 for "B", 0x62 for "b", 0xc3 for the accented letter.
    // With signed characters the last one would come first.
    EXPECT_EQ(all.names, (std::vector<std::string>{"B", "b", "\xc3\xa9"}));
    Recorder stopped;
    stopped.stopAt = "b";
    EXPECT_FALSE(package.ForEach(stopped));
    EXPECT_EQ(stopped.names, (std::vector<std::string>{"B", "b"}));
    // End is called even after an entry stopped the visit, so a handler has to remember a failure
    // itself and must not take End as a sign that all went in.
    EXPECT_TRUE(stopped.ended);

    ScopedTempDir root;
    EXPECT_TRUE(package.SaveEntryToFile("b", root.File("b.bin")));
    EXPECT_EQ(ReadFile(root.File("b.bin")), "first");
    EXPECT_FALSE(package.SaveEntryToFile("missing", root.File("m.bin")));
    EXPECT_TRUE(package.LoadEntryFromFile("loaded", root.File("b.bin")));
    EXPECT_TRUE(package.Has("loaded"));
    EXPECT_TRUE(package.Remove("loaded"));
    // The first call took the entry out, so the second finds nothing and says so.
    EXPECT_FALSE(package.Remove("loaded"));
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
