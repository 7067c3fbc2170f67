/*
 * Checks folder searches, the queue that collects their matches and the listing of subfolders, all
 * on real temporary folders. A search matches names against a pattern, asks the optional filter
 * and passes the accepted paths to a callback, whose answer decides whether the run counts as a
 * success. The queue keeps paths in arrival order or sorted by size, depending on its constructor
 * argument.
 */
#include "FileUtils/FileSearch.h"
#include "FileUtils/DirectoryFilter.h"
#include "FileUtils/QueueFilesCallback.h"

#include <gtest/gtest.h>

#include <regex.h>

#include <algorithm>

#include "ScopedTempDir.h"

using namespace FileUtilsUTF8;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// Directory order is not defined, so results with more than one match are sorted before they are
// compared.
std::vector<std::string> Sorted(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST(FileSearch, PatternMatchesAnywhereInTheNameIgnoringCase) {
    ScopedTempDir dir;
    WriteFile(dir.File("a.TXT"), "");
    WriteFile(dir.File("txtfile.doc"), "");
    WriteFile(dir.File("other.doc"), "");
    QueueFilesCallback callback(false);
    ASSERT_TRUE(SearchFolder(dir.Path(), std::vector<std::string>{"txt"}, callback, nullptr));
    EXPECT_EQ(Sorted(callback.GetFiles()),
              (std::vector<std::string>{dir.File("a.TXT"), dir.File("txtfile.doc")}));

    QueueFilesCallback anchored(false);
    // "a.TXT" contains the text but does not begin with it, so the anchor leaves one match.
    ASSERT_TRUE(SearchFolder(dir.Path(), "^txt", anchored, nullptr, REG_ICASE));
    EXPECT_EQ(anchored.GetFiles(), std::vector<std::string>{dir.File("txtfile.doc")});

    QueueFilesCallback caseSensitive(false);
    // Flags of 0 drop REG_ICASE, and "a.TXT" no longer matches.
    ASSERT_TRUE(SearchFolder(dir.Path(), "txt", caseSensitive, nullptr, 0));
    EXPECT_EQ(caseSensitive.GetFiles(), std::vector<std::string>{dir.File("txtfile.doc")});
}

TEST(FileSearch, UnreadableFolderOrBadPatternAnswersFalseWithoutCallingBack) {
    ScopedTempDir dir;
    WriteFile(dir.File("a.txt"), "");
    QueueFilesCallback callback(false);
    EXPECT_FALSE(SearchFolder(dir.File("missing"), ".*", callback, nullptr, REG_ICASE));
    // In a basic regular expression \{ opens a repeat count; this one is not closed, so the
    // pattern does not compile.
    EXPECT_FALSE(SearchFolder(dir.Path(), "a\\{1", callback, nullptr, REG_ICASE));
    // One unreadable folder makes the whole answer false but does not stop the search of the
    // others.
    EXPECT_FALSE(SearchFolders({dir.Path(), dir.File("missing")}, "txt", callback, nullptr));
    EXPECT_EQ(callback.GetFiles().size(), 1u); // the readable folder still delivered its match
    EXPECT_TRUE(SearchFolders({}, "txt", callback, nullptr));
}

TEST(FileSearch, SizeQueueKeepsLargestFirstAndEqualSizesInArrivalOrder) {
    ScopedTempDir dir;
    const std::vector<std::pair<std::string, size_t>> files{
        {"ten", 10}, {"thirtyA", 30}, {"twenty", 20}, {"thirtyB", 30}};
    std::vector<std::string> paths;
    for (const auto& [name, size] : files) {
        WriteFile(dir.File(name), std::string(size, 'x'));
        paths.push_back(dir.File(name));
    }
    ASSERT_TRUE(CreateFolder(dir.File("folder")));
    // The folder arrives second and the missing file last. Neither has a file size to sort by, so
    // both end up behind the 10-byte file, in the order they came.
    paths.insert(paths.begin() + 1, dir.File("folder"));
    paths.push_back(dir.File("vanished"));

    QueueFilesCallback callback(true);
    ASSERT_TRUE(ProcessFiles(paths, callback, nullptr));
    EXPECT_EQ(callback.GetFiles(),
              (std::vector<std::string>{dir.File("thirtyA"), dir.File("thirtyB"), dir.File("twenty"),
                                        dir.File("ten"), dir.File("folder"), dir.File("vanished")}));
}

TEST(FileSearch, FilterDecidesWhatTheQueueTakes) {
    ScopedTempDir dir;
    WriteFile(dir.File("file"), "");
    ASSERT_TRUE(CreateFolder(dir.File("folder")));
    QueueFilesCallback callback(false);
    DirectoryFilter folders;
    ASSERT_TRUE(SearchFolder(dir.Path(), ".*", callback, &folders, REG_ICASE));
    // The pattern ".*" fits the plain file too, and would fit "." and ".." as well; just the real
    // subfolder may reach the queue.
    EXPECT_EQ(callback.GetFiles(), std::vector<std::string>{dir.File("folder")});
    EXPECT_TRUE(folders.Accept(dir.Path(), "folder"));
    EXPECT_FALSE(folders.Accept(dir.Path(), "file"));
}

TEST(FileSearch, ProcessFilesOfNothingCallsNoOne) {
    struct Counting : Callback {
        int calls = 0;
        // Counts the call and then answers false, so that a single path is enough to make
        // ProcessFiles fail.
        bool Execute(const Path&, FileFilter*) override { return ++calls, false; }
    } callback;
    EXPECT_TRUE(ProcessFiles({}, callback, nullptr));
    EXPECT_EQ(callback.calls, 0);
    EXPECT_FALSE(ProcessFiles({"x"}, callback, nullptr));
}

TEST(Subfolders, DeepestFoldersComeFirst) {
    ScopedTempDir dir;
    ASSERT_TRUE(CreateFolders(dir.File("a/b/c")));
    WriteFile(dir.File("a/b/file"), "");
    std::vector<std::string> folders;
    ASSERT_TRUE(ListSubfolders(dir.File("a"), folders));
    // The starting folder itself and plain files are left out. Children come before their parents,
    // so the list can be worked through from the front to remove folders that must be empty first.
    EXPECT_EQ(folders, (std::vector<std::string>{dir.File("a/b/c"), dir.File("a/b")}));

    std::vector<std::string> none;
    // Finding no subfolder answers false, even though the folder exists.
    EXPECT_FALSE(ListSubfolders(dir.File("a/b/c"), none));
    EXPECT_TRUE(none.empty());
}

TEST(Subfolders, LinkToAnAncestorIsListedButNotEntered) {
    ScopedTempDir dir;
    ASSERT_TRUE(CreateFolders(dir.File("a/b")));
    // The link closes a circle: following it would lead from a/b/loop back to a without end.
    ASSERT_EQ(symlink(dir.File("a").c_str(), dir.File("a/b/loop").c_str()), 0);
    std::vector<std::string> folders;
    ASSERT_TRUE(ListSubfolders(dir.File("a"), folders));
    EXPECT_EQ(folders, (std::vector<std::string>{dir.File("a/b/loop"), dir.File("a/b")}));
}
