/*
 * Checks that a file's content is replaced whole or not at all: new bytes go to a temporary file,
 * and a commit renames it to the target. Failures are forced through two shared hooks, one that
 * stands in for the rename and one that limits how many bytes a write may take, so a test that
 * sets a hook has to put it back before the next test runs. Counting the entries of a fresh folder
 * shows whether a temporary file was left behind. The reading helpers are held to a similar rule:
 * all the bytes or none.
 */
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace Platform::Win32;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

int FailingRename(const char*, const char*) {
    // A real rename would set errno itself; the whole-file test below expects to find this EIO
    // after the failed write.
    errno = EIO;
    return -1;
}

size_t EntriesIn(const std::string& folder) {
    size_t count = 0;
    // Hidden names are counted too, so a temporary file whose name starts with a dot does not go
    // unseen.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

TEST(FileReplace, ReplacesContentAndKeepsTheTargetsMode) {
    ScopedTempDir dir;
    const std::string target = dir.File("a.txt");
    WriteFile(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileContents(target, "new content"));
    EXPECT_EQ(ReadFile(target), "new content");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits: a regular file's 0100640 compares as 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(FileReplace, FailedRenameLeavesTheOldFileWholeAndNoTemporaryFile) {
    ScopedTempDir dir;
    const std::string target = dir.File("a.txt");
    WriteFile(target, "precious");
    const RenameFunction previous = SetRenameFunction(&FailingRename);
    EXPECT_FALSE(ReplaceFileContents(target, "replacement"));
    // Put back before the results are checked. The check above is an EXPECT, not an ASSERT,
    // because an early return there would leave the failing rename set for later tests.
    SetRenameFunction(previous);
    EXPECT_EQ(ReadFile(target), "precious");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A whole-file write that fails says why for its caller to tell the user, though the temporary file is
// removed after the failure: a full disk, a missing folder, a rename refused.
TEST(FileReplace, AFailedWholeFileWriteLeavesTheReasonInErrno) {
    ScopedTempDir dir;
    const std::string target = dir.File("analysis.xml");
    WriteFile(target, "precious");
    // Of the 11 bytes written below, the hook lets 11 / 3 = 3 through, so the write falls short as
    // on a full disk.
    TemporaryFile::SetWriteCapacity([](const std::string&, size_t size) { return size / 3; });
    // Cleared first, so that the value read afterwards can only come from the call under test.
    errno = 0;
    EXPECT_FALSE(TemporaryFile::WriteWhole(target, "replacement", 11));
    EXPECT_EQ(errno, ENOSPC);
    // Null takes the limit away, so the two failures that follow have causes of their own.
    TemporaryFile::SetWriteCapacity(nullptr);
    EXPECT_EQ(ReadFile(target), "precious");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);

    errno = 0;
    EXPECT_FALSE(TemporaryFile::WriteWhole(dir.File("missing/x.txt"), "x", 1));
    EXPECT_EQ(errno, ENOENT);

    const RenameFunction previous = SetRenameFunction(&FailingRename);
    errno = 0;
    EXPECT_FALSE(TemporaryFile::WriteWhole(target, "replacement", 11));
    EXPECT_EQ(errno, EIO);
    SetRenameFunction(previous);
    EXPECT_EQ(ReadFile(target), "precious");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(FileReplace, RefusesReadOnlyTargetsAndMissingFolders) {
    ScopedTempDir dir;
    const std::string target = dir.File("ro.txt");
    WriteFile(target, "keep");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    EXPECT_TRUE(IsReadOnlyFile(target));
    // On POSIX a rename over a file needs rights on the folder, not on the file, so the system
    // alone would let this replacement through. The refusal has to come from a look at the
    // target's own mode.
    EXPECT_FALSE(ReplaceFileContents(target, "changed"));
    EXPECT_EQ(ReadFile(target), "keep");
    EXPECT_FALSE(ReplaceFileContents(dir.File("missing/x.txt"), "x"));
    // A bare name has no folder part, while a file directly under the root keeps the slash: an
    // empty answer there could not be told from a bare name's.
    EXPECT_EQ(FolderOf("name.ini"), "");
    EXPECT_EQ(FolderOf("/name.ini"), "/");
    EXPECT_EQ(FolderOf("/a/b/name.ini"), "/a/b");
}

TEST(FileReplace, ALinkedTargetIsReplacedWhereTheLinkPointsAndStaysALink) {
    ScopedTempDir dir;
    ASSERT_EQ(::mkdir(dir.File("real").c_str(), 0755), 0);
    WriteFile(dir.File("real/settings.ini"), "old");
    // The link is relative, so it resolves from the folder that holds the link, not from the
    // working folder of the test.
    ASSERT_EQ(::symlink("real/settings.ini", dir.File("settings.ini").c_str()), 0);
    ASSERT_TRUE(ReplaceFileContents(dir.File("settings.ini"), "new"));
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(dir.File("settings.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(dir.File("real/settings.ini")), "new");
    EXPECT_EQ(EntriesIn(dir.File("real")), 1u);
}

TEST(FileRead, ReadsAWholeRegularFileAndRefusesWhatIsNotOne) {
    ScopedTempDir dir;
    // The length is passed because the bytes include a null; without it the string would end after
    // the "a".
    WriteFile(dir.File("data.bin"), std::string("a\0b\xFF", 4));
    WriteFile(dir.File("empty.bin"), "");
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
    // The size limit is inclusive: data.bin has 4 bytes, so a maximum of 4 reads it and a maximum
    // of 3 refuses it.
    const struct {
        const char* what;
        std::string path;
        uint64_t maximum;
        bool read;
        std::string bytes;
    } cases[] = {
        {"whole file", dir.File("data.bin"), UINT64_MAX, true, std::string("a\0b\xFF", 4)},
        {"file of the largest size taken", dir.File("data.bin"), 4, true, std::string("a\0b\xFF", 4)},
        {"file past the largest size", dir.File("data.bin"), 3, false, ""},
        {"empty file", dir.File("empty.bin"), UINT64_MAX, true, ""},
        {"missing file", dir.File("missing.bin"), UINT64_MAX, false, ""},
        {"folder", dir.File("folder"), UINT64_MAX, false, ""},
        {"path not UTF-8", dir.File("bad\xC3("), UINT64_MAX, false, ""},
        {"empty path", "", UINT64_MAX, false, ""},
    };
    for (const auto& c : cases) {
        // Both outputs start with old content. A refused read has to empty them, and a good one
        // has to replace what was there instead of adding to it.
        std::string text = "stale";
        EXPECT_EQ(ReadFileContents(c.path, text, c.maximum), c.read) << c.what;
        EXPECT_EQ(text, c.bytes) << c.what;
        std::vector<unsigned char> bytes{1, 2};
        EXPECT_EQ(ReadFileContents(c.path, bytes, c.maximum), c.read) << c.what;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.what;
    }
}

TEST(FileRead, ReadsIntoTheCallersMemoryOrNotAtAllWhenItIsRefused) {
    ScopedTempDir dir;
    WriteFile(dir.File("data.bin"), "0123456789");
    // Ten of these sixteen zeroed bytes get filled, so the text still ends in a null for the
    // std::string built from it below.
    char memory[16] = {};
    size_t asked = 0;
    // The callback is told the size and answers with the memory to fill. A null answer, as in the
    // last check, makes the read fail.
    EXPECT_TRUE(ReadFileContents(dir.File("data.bin"), UINT64_MAX, [&](size_t size) -> void* {
        asked = size;
        return memory;
    }));
    EXPECT_EQ(asked, 10u);
    EXPECT_EQ(std::string(memory), "0123456789");
    EXPECT_FALSE(ReadFileContents(dir.File("data.bin"), UINT64_MAX, [](size_t) -> void* { return nullptr; }));
}

TEST(FileReplace, AFileCopiedFromADescriptorArrivesWholeOrLeavesTheTargetAsItWas) {
    ScopedTempDir dir;
    // Several blocks and a part of one, so that every round of the copy is walked.
    std::string bytes(3 * 65536 + 123, '\0');
    // The fixed seed gives the same 196731 bytes on each run, and random content shows a block
    // that was skipped, doubled or put in the wrong place, which zeros would hide.
    std::mt19937 random(7);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    WriteFile(dir.File("source"), bytes);
    const std::string target = dir.File("target");
    WriteFile(target, "older");
    // Both flush modes must deliver the same content. The target is set back to "older" at the end
    // of each round, so the second cannot pass on the result of the first.
    for (const TemporaryFile::Flush flush : {TemporaryFile::Flush::ToDisk, TemporaryFile::Flush::ToSystem}) {
        const int source = ::open(dir.File("source").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(source, 0);
        TemporaryFile copy(target, ".copy", "");
        ASSERT_TRUE(copy.CopyFrom(source));
        ::close(source);
        ASSERT_TRUE(copy.Commit(flush));
        EXPECT_EQ(ReadFile(target), bytes);
        WriteFile(target, "older");
    }

    // A disk that takes half the bytes: the target keeps its old content, no temporary file stays.
    TemporaryFile::SetWriteCapacity([](const std::string&, size_t size) { return size / 2; });
    const int source = ::open(dir.File("source").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(source, 0);
    {
        // The inner scope ends the object before the folder is counted, because its temporary file
        // goes with it.
        TemporaryFile copy(target, ".copy", "");
        EXPECT_FALSE(copy.CopyFrom(source));
        // The commit is refused after a failed copy, so a caller that overlooks the first failure
        // still does not replace the target with part of a file.
        EXPECT_FALSE(copy.Commit(TemporaryFile::Flush::ToSystem));
    }
    ::close(source);
    TemporaryFile::SetWriteCapacity(nullptr);
    EXPECT_EQ(ReadFile(target), "older");
    // The two entries are the source and the target.
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(FileReplace, WhatAnotherWriterPutIntoTheTemporaryFileIsCommittedOnlyOnceAdopted) {
    ScopedTempDir dir;
    const std::string target = dir.File("disc.iso");
    WriteFile(target, "blank");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // Plays the other writer: it opens the temporary file by its path, with a descriptor of its
    // own, so the bytes do not pass through the object. An assertion that fails in here leaves
    // only the lambda, not the test.
    const auto writeThroughPath = [](const std::string& path, const std::string& bytes) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(descriptor);
    };
    {
        // Not adopted: the bytes are not the ones this object wrote, the target stays.
        TemporaryFile image(target, ".image", "");
        ASSERT_TRUE(image.IsOpen());
        writeThroughPath(image.GetPath(), "written elsewhere");
        EXPECT_FALSE(image.Commit());
    }
    EXPECT_EQ(ReadFile(target), "blank");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    {
        TemporaryFile image(target, ".image", "");
        writeThroughPath(image.GetPath(), "written elsewhere");
        // Accepts what the other writer left in the file as the content to commit. Without this
        // step the same commit was refused above.
        ASSERT_TRUE(image.AdoptWritten());
        ASSERT_TRUE(image.Commit());
    }
    EXPECT_EQ(ReadFile(target), "written elsewhere");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // Adopted content gets the old target's mode as well, just as content written through the
    // object does.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A commit that may only take a free name never replaces what took the name since: a file, a folder,
// a link (one that names nothing too). The whole file waits under its temporary name for another
// name in the same folder, and goes with the object when none is given.
TEST(FileReplace, ACommitToAFreeNameLeavesWhatTookTheNameAndWaitsForAnother) {
    const struct Case {
        const char* what;
        const char* there;
    } cases[] = {{"a file", "file"}, {"a folder", "folder"}, {"a link that names nothing", "link"}};
    for (const Case& c : cases) {
        // Each case has a folder of its own, so the counts below are not disturbed by the case
        // before.
        ScopedTempDir dir;
        const std::string target = dir.File("notes.txt");
        TemporaryFile file(target, ".tmp.", "");
        ASSERT_TRUE(file.IsOpen()) << c.what;
        ASSERT_TRUE(file.Write("new", 3)) << c.what;
        // Taken after the writer began, as another user's file would be.
        const std::string there = c.there;
        if (there == "file")
            WriteFile(target, "theirs");
        else if (there == "folder")
            std::filesystem::create_directory(target);
        else
            std::filesystem::create_symlink(dir.File("missing"), target);
        errno = 0;
        EXPECT_FALSE(file.Commit(TemporaryFile::Flush::ToSystem, TemporaryFile::Placement::FreeNameOnly)) << c.what;
        EXPECT_EQ(errno, EEXIST) << c.what;
        if (there == "file")
            EXPECT_EQ(ReadFile(target), "theirs") << c.what;
        else if (there == "folder")
            EXPECT_TRUE(std::filesystem::is_empty(target)) << c.what;
        else
            EXPECT_TRUE(std::filesystem::is_symlink(target)) << c.what;
        EXPECT_EQ(EntriesIn(dir.Path()), 2u) << c.what << ": the whole file waits";
        // The refusal leaves the object usable: the next call gives it a name in its own folder
        // and succeeds.
        EXPECT_FALSE(file.Retarget(dir.File("elsewhere/notes.txt"))) << c.what << ": another folder";
        ASSERT_TRUE(file.Retarget(dir.File("notes.txt#1"))) << c.what;
        // Nothing is written again for the second commit; the three bytes are still in the waiting
        // file.
        EXPECT_TRUE(file.Commit(TemporaryFile::Flush::ToSystem, TemporaryFile::Placement::FreeNameOnly)) << c.what;
        EXPECT_EQ(ReadFile(dir.File("notes.txt#1")), "new") << c.what;
        // Still two entries, but different ones: what took the first name, and notes.txt#1 in
        // place of the temporary file.
        EXPECT_EQ(EntriesIn(dir.Path()), 2u) << c.what << ": no temporary file left";
    }
    // A name that stays taken: the waiting file goes with the object.
    ScopedTempDir dir;
    {
        TemporaryFile file(dir.File("taken"), ".tmp.", "");
        ASSERT_TRUE(file.Write("new", 3));
        WriteFile(dir.File("taken"), "theirs");
        // The same refusal has to hold for the other flush mode, since the cases above use
        // ToSystem only.
        EXPECT_FALSE(file.Commit(TemporaryFile::Flush::ToDisk, TemporaryFile::Placement::FreeNameOnly));
    }
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    EXPECT_EQ(ReadFile(dir.File("taken")), "theirs");
}

// A file that holds the bytes is told so; a file that differs by a byte or in its length, one that is
// missing, a folder and a FIFO (answered without waiting for a writer) are not.
TEST(FileReplace, AFileIsToldToHoldTheBytesOnlyWhenItHoldsThemAll) {
    ScopedTempDir dir;
    WriteFile(dir.File("same"), "[a]\nb=\"1\"\n");
    // This file has the same length as the expected bytes, so comparing sizes is not enough. The
    // next one starts with all of them, so comparing only as many bytes as expected is not enough
    // either.
    WriteFile(dir.File("byte"), "[a]\nb=\"2\"\n");
    WriteFile(dir.File("longer"), "[a]\nb=\"1\"\n\n");
    std::filesystem::create_directories(dir.File("folder"));
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    const std::string bytes = "[a]\nb=\"1\"\n";
    EXPECT_TRUE(FileHoldsContents(dir.File("same"), bytes));
    for (const char* name : {"byte", "longer", "missing", "folder", "fifo"})
        EXPECT_FALSE(FileHoldsContents(dir.File(name), bytes)) << name;
    // A length of zero is a match here, not a failed read.
    WriteFile(dir.File("empty"), "");
    EXPECT_TRUE(FileHoldsContents(dir.File("empty"), ""));
}
