/*
 * Exercises path splitting, whole-file reads and writes, free-space checks, folder copies and the
 * choice of free names, mostly against real files. A test that creates files does so in a
 * ScopedTempDir of its own, so the tests can run in any order. The free-space source is shared by
 * the process, and FakeFreeSpace swaps it for one scope. Preparation uses ASSERT so that a broken
 * setup ends the test at once, while CountEntries after a call shows whether temporary or probe
 * files were left in the folder.
 */
#include "FileUtils/FileToMemory.h"
#include "FileUtils/FileUtilsUTF8.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <vector>

#include "ScopedTempDir.h"

using namespace FileUtilsUTF8;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// Counts direct children only: a subfolder is one entry whatever it holds, and a dangling link
// counts too. The iterator throws when the folder cannot be opened, so a missing folder fails the
// test instead of passing as 0.
size_t CountEntries(const std::string& folder) {
    size_t count = 0;
    for (std::filesystem::directory_iterator entry(folder), end; entry != end; ++entry)
        ++count;
    return count;
}

// Answers a fixed number of available bytes for the life of the object.
class FakeFreeSpace {
public:
    // SetFreeSpaceSource hands back the source that was in force, which is kept for the
    // destructor. The lambda captures the number by value because it is called long after the
    // constructor's argument is gone.
    explicit FakeFreeSpace(uint64_t available)
        : m_Previous(SetFreeSpaceSource([available](const std::string&) { return available; })) {}
    // Without this the fixed number would stay in force for tests that run later in the same
    // process. Nested objects must end in reverse order, as scopes do, for the first source to
    // come back.
    ~FakeFreeSpace() { SetFreeSpaceSource(m_Previous); }

private:
    FreeSpaceSource m_Previous;
};

} // namespace

TEST(PathPieces, ExtensionsFileNamesAndParents) {
    // The extension is what follows the last dot of the name, so `a.tar.gz` gives `gz` and
    // `.profile` gives `profile`, but `..` has none. A trailing separator yields the name `.`, and
    // backslashes come back as slashes in the folder.
    const struct {
        const char* path;
        const char* extension;
        const char* name;
        const char* folder;
        bool hasParent;
    } cases[] = {
        {"dir/a.tar.gz", "gz", "a.tar.gz", "dir", true},
        {"/home/u/.profile", "profile", ".profile", "/home/u", true},
        {"README", "", "README", "", false},
        {"dir/sub/", "", ".", "dir/sub", true},
        {"C:\\data\\scan.dcm", "dcm", "scan.dcm", "C:/data", true},
        {"dir/..", "", "..", "dir", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetExtension(c.path), c.extension);
        // Starts as "stale" so that the `README` case proves the folder is cleared even when
        // SplitPath answers false.
        std::string folder = "stale", name;
        EXPECT_EQ(SplitPath(c.path, &folder, &name), c.hasParent);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(GetParentFolder(c.path), c.folder);
    }
}

TEST(PathPieces, JoinAddsOneSeparatorOnlyWhereNeeded) {
    EXPECT_EQ(JoinPath("a", "b"), "a/b");
    EXPECT_EQ(JoinPath("a/", "b"), "a/b");
    // A backslash already there counts as the separator and is kept as it is, unlike in SplitPath,
    // which turns it into a slash.
    EXPECT_EQ(JoinPath("a\\", "b"), "a\\b");
    EXPECT_EQ(JoinPath("a", "/b"), "a/b");
    // An empty side adds no separator; otherwise the relative `b` would become the absolute `/b`.
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("a", ""), "a");
    std::string path = "x";
    AppendPath(path, "y");
    EXPECT_EQ(path, "x/y");
}

TEST(PathPieces, MalformedUtf8PathRaisesTheConversionError) {
    // 0xC3 opens a two-byte UTF-8 sequence and needs a second byte from 0x80 to 0xBF, but `(` is
    // 0x28. Exists lets the conversion error out as an exception, while OpenFile turns it into a
    // null result with ENOENT.
    EXPECT_THROW(Exists("bad\xC3("), std::filesystem::filesystem_error);
    errno = 0;
    EXPECT_EQ(OpenFile("bad\xC3(", "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    // Cleared again because the call above left ENOENT. An empty path also gives null but sets no
    // error, so callers cannot rely on errno alone.
    errno = 0;
    EXPECT_EQ(OpenFile("", "rb"), nullptr);
    EXPECT_EQ(errno, 0);
}

TEST(WholeFiles, LineCountsWithAndWithoutFinalNewline) {
    ScopedTempDir dir;
    // Lines are the newlines plus one for an unfinished tail: `one\ntwo` has one newline and a
    // tail, so 2, and `one\ntwo\n` has two newlines and no tail, so also 2. A CR LF pair counts
    // once.
    const struct {
        const char* bytes;
        int32_t lines;
    } cases[] = {{"one\ntwo", 2}, {"one\ntwo\n", 2}, {"x", 1}, {"\n\n", 2}, {"a\r\nb\r\n", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteFile(dir.File("f.txt"), c.bytes);
        FileToMemory file;
        ASSERT_TRUE(file.Read(dir.File("f.txt"), true));
        EXPECT_EQ(file.GetLineCount(), c.lines);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize()), c.bytes);
        // Reads again into the same object: without counting, the number from the first read must
        // not survive.
        ASSERT_TRUE(file.Read(dir.File("f.txt"), false));
        EXPECT_EQ(file.GetLineCount(), 0);
    }
}

// An empty file fails just as a missing one does, so the result alone does not tell them apart.
TEST(WholeFiles, EmptyOrMissingFileReadsAsFailureAndLeavesTheOutput) {
    ScopedTempDir dir;
    WriteFile(dir.File("empty"), "");
    std::string out = "before";
    EXPECT_FALSE(ReadFileToString(dir.File("empty"), out));
    EXPECT_FALSE(ReadFileToString(dir.File("missing"), out));
    EXPECT_EQ(out, "before");
    FileToMemory file;
    EXPECT_FALSE(file.Read(dir.File("empty"), true));
    EXPECT_EQ(file.GetData(), nullptr);
}

TEST(WholeFiles, WriteReplacesTheFileKeepingItsModeAndLeavesNothingElse) {
    ScopedTempDir dir;
    const std::string path = dir.File("data.bin");
    // The explicit length keeps the embedded NUL; built from the literal alone the string would
    // end after `a`. The CR LF at the end shows that no line-end translation takes place.
    const std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(WriteStringToFile(path, bytes));
    EXPECT_EQ(ReadFile(path), bytes);
    // A replacement file created with 0666 under a umask of 022 would end up as 0644, so 0640
    // shows that the mode was carried over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteStringToFile(path, "second"));
    std::string back;
    ASSERT_TRUE(ReadFileToString(path, back));
    EXPECT_EQ(back, "second");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(CountEntries(dir.Path()), 1u);
    // Missing parent folders are not created on the way.
    EXPECT_FALSE(WriteStringToFile(dir.File("no/such/folder/f"), "x"));
    EXPECT_FALSE(WriteStringToFile("", "x"));
}

TEST(FreeSpace, MissingAmountIsRoundedUpToWholeMebibytes) {
    ScopedTempDir dir;
    const uint64_t available = 5000000;
    // One mebibyte is 1048576 bytes. Short by 1 byte or by exactly 1048576 the message asks for
    // 1MB, and short by 1048577 it asks for 2MB, so freeing the stated amount is enough.
    const struct {
        uint64_t needed;
        const char* megabytes;
    } cases[] = {{available + 1, "1"}, {available + 1048576, "1"}, {available + 1048577, "2"}};
    FakeFreeSpace space(available);
    for (const auto& c : cases) {
        std::string message;
        // The largest amount here is 6048577, well within 32 bits, so the cast loses nothing.
        EXPECT_FALSE(CheckFreeSpace(dir.Path(), static_cast<uint32_t>(c.needed), message));
        EXPECT_EQ(message, std::string("Not enough space on device, please free ") + c.megabytes + "MB in " +
                               dir.Path() + ".");
    }
    EXPECT_EQ(CountEntries(dir.Path()), 0u);
}

TEST(FreeSpace, EnoughSpaceAnswersTrueAndLeavesNoProbeBehind) {
    ScopedTempDir dir;
    FakeFreeSpace space(1000);
    std::string message = "untouched";
    // Needing exactly what is available is enough: the limit is inclusive. On success the message
    // is not written.
    EXPECT_TRUE(CheckFreeSpace(dir.Path(), 1000, message));
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(CountEntries(dir.Path()), 0u);
}

TEST(FreeSpace, MissingFolderGivesTheFileSystemError) {
    ScopedTempDir dir;
    std::string message;
    EXPECT_FALSE(CheckFreeSpace(dir.File("missing"), 1, message));
    // This is the C library's text for ENOENT in the default locale, so the test depends on no
    // other locale being set.
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
}

TEST(Folders, CopyRecursiveReproducesNestedTrees) {
    ScopedTempDir dir;
    // `c` and `empty` hold no files, which catches a copy that creates folders only on the way to
    // a file.
    ASSERT_TRUE(CreateFolders(dir.File("src/a/b/c")));
    ASSERT_TRUE(CreateFolder(dir.File("src/empty")));
    WriteFile(dir.File("src/top.txt"), "top");
    WriteFile(dir.File("src/a/b/deep.txt"), "deep");
    ASSERT_TRUE(CreateFolder(dir.File("dst")));
    WriteFile(dir.File("dst/src/stale.txt"), "stale"); // an old copy is replaced whole

    // A folder lands inside the destination under its own name, so `src` copied to `dst` becomes
    // `dst/src`.
    ASSERT_TRUE(CopyRecursive(dir.File("src"), dir.File("dst")));
    EXPECT_EQ(ReadFile(dir.File("dst/src/top.txt")), "top");
    EXPECT_EQ(ReadFile(dir.File("dst/src/a/b/deep.txt")), "deep");
    EXPECT_TRUE(IsDirectory(dir.File("dst/src/a/b/c")));
    EXPECT_TRUE(IsDirectory(dir.File("dst/src/empty")));
    EXPECT_FALSE(FileExists(dir.File("dst/src/stale.txt")));

    // For a single file the destination is the full new name, not a folder to put it in.
    ASSERT_TRUE(CopyRecursive(dir.File("src/top.txt"), dir.File("copy.txt")));
    EXPECT_EQ(ReadFile(dir.File("copy.txt")), "top");
    EXPECT_FALSE(CopyRecursive(dir.File("missing"), dir.File("dst")));
}

TEST(Folders, CopyIntoItselfOrItsParentIsRefusedAndDeletesNothing) {
    ScopedTempDir dir;
    ASSERT_TRUE(CreateFolders(dir.File("p/src/inner")));
    WriteFile(dir.File("p/src/keep.txt"), "keep");
    // Copying `p/src` to `p` would land on the source itself, and replacing the old copy there
    // would delete it. The other folders lie within the source. The last path resolves to `p` only
    // after both `..` steps, so comparing the texts of the paths would not catch it.
    const std::string destinations[] = {dir.File("p"), dir.File("p/"), dir.File("p/src"),
                                        dir.File("p/src/inner"), dir.File("p/src/inner/../..")};
    for (const std::string& destination : destinations) {
        SCOPED_TRACE(destination);
        EXPECT_FALSE(CopyRecursive(dir.File("p/src"), destination));
        // The same tree serves every destination, so the content is checked after each attempt.
        EXPECT_EQ(ReadFile(dir.File("p/src/keep.txt")), "keep");
        EXPECT_TRUE(IsDirectory(dir.File("p/src/inner")));
        EXPECT_FALSE(FileExists(dir.File("p/src/inner/src")));
        EXPECT_FALSE(FileExists(dir.File("p/src/src")));
    }
}

TEST(Folders, SourceWithTrailingSeparatorCopiesUnderItsOwnName) {
    ScopedTempDir dir;
    ASSERT_TRUE(CreateFolder(dir.File("src")));
    WriteFile(dir.File("src/f"), "f");
    ASSERT_TRUE(CreateFolder(dir.File("dst")));
    WriteFile(dir.File("dst/other"), "other");
    // `src/` splits into the name `.`, and using that would aim the copy at `dst` itself and
    // replace it. `other` surviving shows that the real name was used.
    ASSERT_TRUE(CopyRecursive(dir.File("src/"), dir.File("dst")));
    EXPECT_EQ(ReadFile(dir.File("dst/src/f")), "f");
    EXPECT_EQ(ReadFile(dir.File("dst/other")), "other");
}

TEST(Folders, CreateFolderAnswersWhetherTheFolderIsThere) {
    ScopedTempDir dir;
    // Makes one level only: a missing parent is a failure, where CreateFolders would build the
    // whole chain.
    EXPECT_FALSE(CreateFolder(dir.File("missing/child")));
    EXPECT_FALSE(FileExists(dir.File("missing")));
    EXPECT_TRUE(CreateFolder(dir.File("made")));
    // A folder that already exists counts as success, but a file of that name does not.
    EXPECT_TRUE(CreateFolder(dir.File("made")));
    WriteFile(dir.File("file"), "x");
    EXPECT_FALSE(CreateFolder(dir.File("file")));
    std::string folder = dir.File("base");
    // `base` does not exist yet either, so the whole chain is made. The second argument is both
    // the starting folder and the result.
    EXPECT_TRUE(CreateSubfolder("one/two", folder));
    EXPECT_EQ(folder, dir.File("base/one/two"));
    EXPECT_TRUE(IsDirectory(folder));
}

TEST(Folders, MoveRemoveAndListKeepTheirLimits) {
    ScopedTempDir dir;
    WriteFile(dir.File("dest"), "dest");
    // A failed move must leave a file already at the destination alone.
    EXPECT_FALSE(MoveFile(dir.File("missing"), dir.File("dest")));
    EXPECT_EQ(ReadFile(dir.File("dest")), "dest");
    EXPECT_FALSE(RemoveFolder(dir.File("dest")));
    EXPECT_TRUE(FileExists(dir.File("dest")));
    EXPECT_TRUE(MoveFile(dir.File("dest"), dir.File("moved")));
    EXPECT_EQ(ReadFile(dir.File("moved")), "dest");

    ASSERT_TRUE(CreateFolders(dir.File("list/sub")));
    WriteFile(dir.File("list/a.dcm"), "");
    WriteFile(dir.File("list/b.DCM"), "");
    // The entry already there shows that ListFiles appends: a missing folder adds nothing yet
    // answers true, and `list` then brings the count to 3 with its two files.
    std::vector<std::string> files{"kept"};
    EXPECT_TRUE(ListFiles(dir.File("empty-or-missing"), files));
    EXPECT_EQ(files.size(), 1u);
    ASSERT_TRUE(ListFiles(dir.File("list"), files));
    EXPECT_EQ(files.size(), 3u); // the subfolder is not listed
    std::vector<std::string> dicom;
    // The extension is matched by letter case, so `b.DCM` is left out.
    ASSERT_TRUE(ListFilesWithExtension(dir.File("list"), "dcm", dicom));
    ASSERT_EQ(dicom.size(), 1u);
    EXPECT_EQ(dicom[0], dir.File("list/a.dcm"));

    // Removes the files and the subfolder but keeps `list` itself; CountEntries would throw if it
    // were gone.
    EmptyFolder(dir.File("list"));
    EXPECT_EQ(CountEntries(dir.File("list")), 0u);
    EXPECT_TRUE(RemoveFile(dir.File("moved")));
    EXPECT_FALSE(RemoveFile(dir.File("moved")));
}

TEST(Folders, ACopyReplacesTheTargetWholeAndKeepsItsModeAndLink) {
    ScopedTempDir dir;
    // Six letters, a NUL and five letters make 12 bytes, so a copy that stops at the NUL would
    // show.
    const std::string bytes("copied\0bytes", 12);
    WriteFile(dir.File("source"), bytes);
    ASSERT_EQ(::chmod(dir.File("source").c_str(), 0644), 0);

    EXPECT_TRUE(CopyFileReplacing(dir.File("source"), dir.File("new")));
    EXPECT_EQ(ReadFile(dir.File("new")), bytes);

    // Longer than the new content, so a target that is overwritten without being cut would keep a
    // tail.
    WriteFile(dir.File("target"), "an older and much longer content than the copy");
    ASSERT_EQ(::chmod(dir.File("target").c_str(), 0600), 0);
    // The link's target is relative to the folder the link is in. The copy must write through to
    // `target` and leave the link a link.
    std::filesystem::create_symlink("target", dir.File("link"));
    EXPECT_TRUE(CopyFileReplacing(dir.File("source"), dir.File("link")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link")));
    EXPECT_EQ(ReadFile(dir.File("target")), bytes);
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("target").c_str(), &info), 0);
    // The target keeps its own 0600 rather than taking the source's 0644.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_FALSE(CopyFileReplacing(dir.File("missing"), dir.File("target")));
    EXPECT_FALSE(CopyFileReplacing(dir.File("source"), dir.File("no-folder/target")));
    EXPECT_EQ(ReadFile(dir.File("target")), bytes);
    // The four are `source`, `new`, `target` and `link`.
    EXPECT_EQ(CountEntries(dir.Path()), 4u) << "no temporary file left behind";
}

TEST(UniqueNames, EveryPercentBecomesAHexDigitAndTheNameIsFree) {
    ScopedTempDir dir;
    const std::regex form(".*/log-[0-9a-f]{4}\\.txt");
    for (int i = 0; i < 20; ++i) {
        const std::string name = UniqueName(dir.File("log-%%%%.txt"));
        ASSERT_TRUE(std::regex_match(name, form)) << name;
        EXPECT_FALSE(FileExists(name));
        // Creating each file takes its name, so 20 entries at the end prove 20 different names.
        WriteFile(name, "");
    }
    EXPECT_EQ(CountEntries(dir.Path()), 20u);
}

// The one rule that names a volume's folder beside others on a key, a disc and in a practice's folder:
// whatever is there under a name takes it, and the copy goes under the first free "#N".
TEST(FreeFolderNames, AVolumeFolderTakesItsNameOrTheFirstFreeNumberedOneBesideWhatIsThere) {
    const struct Case {
        const char* what;
        // Each entry is a small notation: a trailing `/` makes a folder, `name>target` a symbolic
        // link, and anything else a file.
        std::vector<const char*> there;
        const char* name;
        // A wanted name ending in a counter is cut to its base and counted from 1. With only
        // `ct#3` there, asking for `ct#3` gives `ct#1`, even though plain `ct` is free too.
        const char* expected;
    } cases[] = {
        {"a free name", {}, "ct", "ct"},
        {"a free name beside others", {"Doe", "ct#1"}, "ct", "ct"},
        {"taken by a folder", {"ct/"}, "ct", "ct#1"},
        {"taken by a file", {"ct"}, "ct", "ct#1"},
        {"taken by a link that names nothing", {"ct>missing"}, "ct", "ct#1"},
        {"taken by a link to a folder", {"ct>Doe/", "Doe/"}, "ct", "ct#1"},
        {"several taken", {"ct/", "ct#1/", "ct#2"}, "ct", "ct#3"},
        {"a gap is taken", {"ct/", "ct#2/"}, "ct", "ct#1"},
        {"ct#1 taken, ct free", {"ct#1/"}, "ct", "ct"},
        // A copy of a copy counts on from its base as a copy of the base does, whatever made the name.
        {"a numbered name taken", {"ct#1/"}, "ct#1", "ct#2"},
        {"a numbered name taken beside its base", {"ct/", "ct#1/"}, "ct#1", "ct#2"},
        {"a numbered name and the next taken", {"ct#1/", "ct#2"}, "ct#1", "ct#3"},
        {"a higher numbered name fills a gap", {"ct#3/"}, "ct#3", "ct#1"},
        {"a numbered name that is free", {"ct/"}, "ct#1", "ct#1"},
        {"no counter: a leading zero", {"ct#01/"}, "ct#01", "ct#01#1"},
        {"no counter: more than four digits", {"ct#12345/"}, "ct#12345", "ct#12345#1"},
        {"no counter: not only digits", {"ct#1a/"}, "ct#1a", "ct#1a#1"},
        {"no counter: nothing before it", {"#1/"}, "#1", "#1#1"},
        {"no counter: nothing after it", {"ct#/"}, "ct#", "ct##1"},
        {"letter case differs", {"CT/"}, "ct", "ct"},
        {"a name with blanks and a quote", {"Doe \"J\"/"}, "Doe \"J\"", "Doe \"J\"#1"},
        {"no name", {}, "", ""},
    };
    for (const Case& c : cases) {
        ScopedTempDir dir;
        std::vector<std::string> listing;
        for (std::string entry : c.there) {
            // Looked for before the trailing slash, since `ct>Doe/` has both and is a link. Its
            // target may be created later in the list, because a link can be made before what it
            // names.
            const std::size_t link = entry.find('>');
            if (link != std::string::npos) {
                std::filesystem::create_symlink(entry.substr(link + 1), dir.File(entry.substr(0, link)));
                entry = entry.substr(0, link);
            } else if (entry.back() == '/') {
                entry.pop_back();
                std::filesystem::create_directory(dir.File(entry));
            } else {
                WriteFile(dir.File(entry), "a file");
            }
            listing.push_back(entry);
        }
        // A dangling link must count as taken, so the lookup has to see the link itself and not
        // what it leads to.
        EXPECT_EQ(FreeFolderNameIn(dir.Path(), c.name), c.expected) << c.what << ": in the folder";
        // A disc's listing of names, as the disc export asks for it.
        EXPECT_EQ(FreeFolderName(c.name,
                                 [&listing](const std::string& name) {
                                     return std::find(listing.begin(), listing.end(), name) != listing.end();
                                 }),
                  c.expected)
            << c.what << ": in a listing";
        EXPECT_EQ(CountEntries(dir.Path()), c.there.size()) << c.what << ": nothing made";
    }
    // Every numbered name taken: none, rather than a name that is there.
    EXPECT_EQ(FreeFolderName("ct", [](const std::string&) { return true; }), "");
    // 9999 is the last number tried, which matches the four digits at most that are read as a
    // counter.
    EXPECT_EQ(FreeFolderName("ct", [](const std::string& name) { return name != "ct#9999"; }), "ct#9999");
}

TEST(UniqueNames, APatternWithNoFreeNameAnswersEmptyInsteadOfHanging) {
    ScopedTempDir dir;
    WriteFile(dir.File("fixed.txt"), "");
    // Without a `%` the pattern has only one candidate: it is returned when free, and the answer
    // is empty when it is taken.
    EXPECT_EQ(UniqueName(dir.File("fixed.txt")), "");
    EXPECT_EQ(UniqueName(dir.File("free.txt")), dir.File("free.txt"));
    // Takes all 16 names that a single `%` can become, so the search has to give up.
    for (int digit = 0; digit < 16; ++digit)
        WriteFile(dir.File(std::string("n") + "0123456789abcdef"[digit]), "");
    EXPECT_EQ(UniqueName(dir.File("n%")), "");
}

TEST(Folders, ALinkBackToAnAncestorIsCopiedAsALinkNotFollowed) {
    ScopedTempDir dir;
    ASSERT_TRUE(CreateFolders(dir.File("src/sub")));
    WriteFile(dir.File("src/sub/f"), "f");
    // The link is read from `src/sub`, so it leads to `src`. Following it would descend through
    // `sub/up/sub/up` again and again.
    ASSERT_EQ(::symlink("..", dir.File("src/sub/up").c_str()), 0);
    ASSERT_TRUE(CreateFolder(dir.File("dst")));
    EXPECT_TRUE(CopyRecursive(dir.File("src"), dir.File("dst")));
    EXPECT_EQ(ReadFile(dir.File("dst/src/sub/f")), "f");
    struct stat info {};
    // lstat describes the link itself; stat would report the folder it leads to.
    ASSERT_EQ(::lstat(dir.File("dst/src/sub/up").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}
