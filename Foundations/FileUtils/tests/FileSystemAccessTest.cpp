/*
 * Checks that documents are written through a temporary file beside the target, read back as
 * UTF-8, and kept in a size-limited cache. The write tests look at the whole folder afterwards,
 * since a leftover temporary file is as much a failure as a damaged target. A full disk is
 * simulated through a process-wide hook on the temporary file class. The cache tests use both a
 * cache object of their own and the cached read and write functions.
 */
#include "FileUtils/FileSystemAccess.h"
#include "FileUtils/FileXmlContentCache.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <regex>
#include <thread>

#include "ScopedTempDir.h"

using namespace FileSystemAccess;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using Portability::XmlStream;

namespace {

wxFileName Name(const std::string& path) {
    return wxFileName(wxString::FromUTF8(path));
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator entry(folder), end; entry != end; ++entry)
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The disk takes at most `bytes` of each write while the object lives.
class FullDisk {
public:
    // Setting the hook returns the one before it, which the destructor puts back, so the limit
    // ends with the scope.
    explicit FullDisk(size_t bytes)
        : m_Previous(Platform::Win32::TemporaryFile::SetWriteCapacity(
              [bytes](const std::string&, size_t) { return bytes; })) {}
    ~FullDisk() { Platform::Win32::TemporaryFile::SetWriteCapacity(m_Previous); }

private:
    Platform::Win32::TemporaryFile::WriteCapacity m_Previous;
};

} // namespace

TEST(XmlStreams, CopiesShareOneBody) {
    XmlStream a("<a/>");
    XmlStream b(a);
    XmlStream c;
    EXPECT_TRUE(c.IsEmpty());
    c = b;
    EXPECT_TRUE(c.SharesWith(a));
    EXPECT_EQ(c.GetText(), "<a/>");
    // Assignment gives this handle a new body; the old one lives on because b and c still hold it.
    a = XmlStream("<b/>");
    EXPECT_EQ(c.GetString(), "<a/>");
}

TEST(SafeWrite, CreatesAndReplacesLeavingNoTemporaryFile) {
    ScopedTempDir dir;
    const std::string path = dir.File("doc.xml");
    ASSERT_TRUE(Write(Name(path), XmlStream("<first/>")));
    EXPECT_EQ(ReadFile(path), "<first/>");
    // An unusual mode, so that finding it again after the second write shows it was carried over
    // and did not come from the defaults for new files.
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    ASSERT_TRUE(Write(Name(path), XmlStream("<second>\xC3\xA9</second>")));
    XmlStream back;
    ASSERT_TRUE(Read(Name(path), back));
    EXPECT_EQ(back.GetText(), "<second>\xC3\xA9</second>");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"doc.xml"});
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0604u);
}

TEST(SafeWrite, FullDiskKeepsTheTargetWholeAndRemovesTheTemporaryFile) {
    ScopedTempDir dir;
    const std::string path = dir.File("doc.xml");
    WriteFile(path, "<old/>");
    {
        // Both texts are longer than 3 bytes, so each write is cut short: once with a target to
        // preserve and once with none, where no file may appear.
        FullDisk disk(3);
        EXPECT_FALSE(Write(Name(path), XmlStream("<much longer new text/>")));
        EXPECT_FALSE(Write(Name(dir.File("new.xml")), XmlStream("<new/>")));
    }
    EXPECT_EQ(ReadFile(path), "<old/>");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"doc.xml"});
}

TEST(SafeWrite, MissingFolderOrUnusableNameFailsAndCreatesNothing) {
    ScopedTempDir dir;
    EXPECT_FALSE(Write(Name(dir.File("missing/doc.xml")), XmlStream("<a/>")));
    EXPECT_FALSE(FileExists(dir.File("missing")));
    EXPECT_FALSE(Write(wxFileName(), XmlStream("<a/>")));
    // A path ending in a slash names a folder and leaves the file name empty.
    EXPECT_FALSE(Write(Name(dir.Path() + "/"), XmlStream("<a/>")));
    EXPECT_TRUE(Entries(dir.Path()).empty());
}

TEST(SafeWrite, TemporaryNamesAreExclusiveAndUnguessable) {
    ScopedTempDir dir;
    const std::string target = dir.File("doc.xml");
    // Both files are open for the same target at once, so the names must differ through their six
    // varying characters.
    Platform::Win32::TemporaryFile first(target, "XMLTemp.", ".part");
    Platform::Win32::TemporaryFile second(target, "XMLTemp.", ".part");
    ASSERT_TRUE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());
    EXPECT_NE(first.GetPath(), second.GetPath());
    const std::regex form(".*/XMLTemp\\.[A-Za-z0-9]{6}\\.part");
    EXPECT_TRUE(std::regex_match(first.GetPath(), form)) << first.GetPath();
    struct stat status {};
    ASSERT_EQ(stat(first.GetPath().c_str(), &status), 0);
    // 0077 picks out the permission bits of group and others, all of which must be clear.
    EXPECT_EQ(status.st_mode & 0077, 0u); // nobody else can open it while it is written
    first.Discard();
    EXPECT_FALSE(FileExists(first.GetPath()));
}

TEST(SafeRead, EmptyFileReadsAsEmptyTextNotAsTheCallersOldContent) {
    ScopedTempDir dir;
    WriteFile(dir.File("empty.xml"), "");
    // Starts with old text, so an empty file that left the output untouched would be noticed.
    XmlStream out("<stale/>");
    EXPECT_TRUE(Read(Name(dir.File("empty.xml")), out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_FALSE(Read(Name(dir.File("missing.xml")), out));
}

TEST(SafeRead, TextStopsAtZeroByteAndRefusesMalformedUtf8) {
    ScopedTempDir dir;
    // The length is given because the literal contains a zero byte: 9 bytes of document, the zero
    // and 4 of junk make 14. Without it the string would end at the zero.
    WriteFile(dir.File("z.xml"), std::string("<a>\xC3\xA9</a>\0junk", 14));
    wxString text;
    ASSERT_TRUE(ReadText(Name(dir.File("z.xml")), text));
    EXPECT_EQ(text.utf8_string(), "<a>\xC3\xA9</a>");
    WriteFile(dir.File("bad.xml"), "<a>\xC3(</a>");
    EXPECT_FALSE(ReadText(Name(dir.File("bad.xml")), text));
}

TEST(SafeWrite, ConcurrentWritersNeverLeaveAMixedDocument) {
    ScopedTempDir dir;
    const std::string path = dir.File("doc.xml");
    // The texts differ in length as well as in letter, so a tail of the longer one left behind the
    // shorter would show up too.
    const std::string a(200000, 'a'), b(100000, 'b');
    std::thread one([&] {
        for (int i = 0; i < 20; ++i)
            Write(Name(path), XmlStream(a));
    });
    std::thread two([&] {
        for (int i = 0; i < 20; ++i)
            Write(Name(path), XmlStream(b));
    });
    one.join();
    two.join();
    const std::string text = ReadFile(path);
    // Which thread finishes last is open, so either text is right as long as it is whole.
    EXPECT_TRUE(text == a || text == b);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"doc.xml"});
}

TEST(ContentCache, DropsTheOldestTextsPastItsLimit) {
    ScopedTempDir dir;
    FileXmlContentCache cache(FileXmlContentCache::MinimumLimit);
    const size_t tenth = FileXmlContentCache::MinimumLimit / 10;
    const wxString text(wxUniChar('x'), 3 * tenth);
    for (int i = 0; i < 4; ++i) {
        const std::string path = dir.File("f" + std::to_string(i));
        // The file holds one byte while the stored text takes three tenths of the limit; it is the
        // text that counts towards the cache size.
        WriteFile(path, "x");
        cache.Store(FileSystemAccess::FileXmlContent(Name(path), text));
    }
    // Three texts fill 9/10 of the limit and the fourth makes 12/10. Trimming goes down to 4/5,
    // not just below the limit: dropping f0 leaves 9/10, still too much, and dropping f1 leaves
    // 6/10.
    ASSERT_EQ(cache.GetEntries().size(), 2u);
    EXPECT_TRUE(cache.Find(Name(dir.File("f2"))));
    EXPECT_TRUE(cache.Find(Name(dir.File("f3"))));
    EXPECT_LE(cache.GetCachedSize(), cache.GetLimit() * 4 / 5);
}

TEST(ContentCache, LimitIsBoundedAndEveryChangeEmptiesTheCache) {
    ScopedTempDir dir;
    WriteFile(dir.File("f"), "x");
    FileXmlContentCache cache;
    cache.Store(FileSystemAccess::FileXmlContent(Name(dir.File("f")), "x"));
    // 500 is raised to the lower bound of 1 MiB, and 2^40 further down is cut to the upper bound
    // of 1 GiB.
    cache.SetLimit(500);
    EXPECT_EQ(cache.GetLimit(), 1048576u);
    EXPECT_TRUE(cache.GetEntries().empty());
    cache.SetLimit(uint64_t(1) << 40);
    EXPECT_EQ(cache.GetLimit(), 1073741824u);
}

TEST(ContentCache, ChangedOrRemovedFilesAreNotServedFromTheCache) {
    ScopedTempDir dir;
    const std::string path = dir.File("c.xml");
    ASSERT_TRUE(WriteCached(Name(path), "<one/>"));
    wxString text;
    ASSERT_TRUE(ReadCached(Name(path), text));
    EXPECT_EQ(text, "<one/>");
    // Written past the cache. The new text is also longer, so the file's size gives the change
    // away even if both writes carry the same time.
    WriteFile(path, "<changed text/>");
    ASSERT_TRUE(ReadCached(Name(path), text));
    EXPECT_EQ(text, "<changed text/>");
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadCached(Name(path), text));
    SetCacheSize(0);
}
