/*
 * Checks the file input, file output and memory streams against real files in a temporary folder
 * and a text in memory. The length passed to Read goes both ways: it asks for a number of bytes
 * and comes back with the number delivered, while the result is false when fewer arrived. Output
 * is tested as a replacement, where the old file must stay readable and unchanged until a
 * successful Close. A write limit shared through static state simulates the full disk and has to
 * be removed again afterwards.
 */
#include "Common/FileInputDataStream.h"
#include "Common/FileOutputDataStream.h"
#include "Common/MemoryDataStream.h"

#include "ScopedTempDir.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace Orvane::DataModule;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

TEST(FileInputDataStream, ReportsTheEndAndShortReads) {
    ScopedTempDir folder;
    WriteFile(folder.File("empty"), "");
    FileInputDataStream empty(folder.File("empty"));
    ASSERT_TRUE(empty.Open());
    EXPECT_TRUE(empty.IsEof());

    WriteFile(folder.File("three"), "abc");
    FileInputDataStream three(folder.File("three"));
    ASSERT_TRUE(three.Open());
    EXPECT_EQ(three.Size(), 3);
    EXPECT_FALSE(three.IsEof()) << "looking at the next byte does not take it";
    char buffer[4] = {};
    int64_t length = 4;
    EXPECT_FALSE(three.Read(buffer, length));
    EXPECT_EQ(length, 3) << "a short read says how much it read";
    EXPECT_EQ(std::string(buffer, 3), "abc");
    EXPECT_TRUE(three.IsEof());
    EXPECT_EQ(three.Tell(), 3) << "the position stays usable after a short read";
    EXPECT_TRUE(three.Seek(1));
    length = 2;
    EXPECT_TRUE(three.Read(buffer, length));
    EXPECT_EQ(std::string(buffer, 2), "bc");
    // The read of two bytes from 1 ended at 3, so going back by two leads to 1 again.
    EXPECT_TRUE(three.Skip(-2));
    EXPECT_EQ(three.Tell(), 1);

    FileInputDataStream missing(folder.File("missing"));
    EXPECT_FALSE(missing.Open());
    FileInputDataStream directory(folder.Path());
    EXPECT_FALSE(directory.Open()) << "a folder is no file to read";
    // An input stream refuses to write; this one was not opened either.
    EXPECT_FALSE(missing.Write("x", 1));
}

// Small reads come from the stream's buffer, large ones straight from the file: whatever the mix of
// reads, seeks and skips, each gives the file's bytes at the position, and the position moves by what
// was read.
TEST(FileInputDataStream, GivesTheFilesBytesAtThePositionAcrossItsBuffer) {
    ScopedTempDir folder;
    std::string content(70000, '\0');
    // The factor 7 alone would repeat every 256 bytes. The i / 251 part makes bytes 256 apart
    // differ, so data taken from such a wrong place shows up in the comparison.
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    WriteFile(folder.File("data"), content);
    FileInputDataStream stream(folder.File("data"));
    ASSERT_TRUE(stream.Open());
    struct Step {
        int64_t seek;  // -1: read on from where the last step ended
        int64_t skip;  // before the read
        int64_t length;
    };
    // The order matters, because steps with -1 build on the one before. The fifth starts at 16393,
    // goes back 20 to 16373 and reads up to 46373. The list also has reads across offset 16384, a
    // read of zero bytes that must succeed, and a last read from 20001 that ends exactly at 70000,
    // which the end check after the loop relies on.
    const Step steps[] = {
        {-1, 0, 132},       {-1, 0, 10},     {16380, 0, 10},     {-1, 0, 3},     {-1, -20, 30000},
        {100, 0, 16384},    {-1, 5, 1},      {16383, 0, 2},      {0, 0, 69990},  {-1, -69000, 4},
        {69995, 0, 5},      {20000, 0, 0},   {20000, 16000, 800}, {1, 0, 50000},       {20001, 0, 49999},
    };
    // The expected position is worked out apart from the stream, so an error in Tell cannot hide
    // itself.
    int64_t position = 0;
    for (const Step& step : steps) {
        if (step.seek >= 0) {
            ASSERT_TRUE(stream.Seek(step.seek));
            position = step.seek;
        }
        if (step.skip != 0) {
            ASSERT_TRUE(stream.Skip(step.skip));
            position += step.skip;
        }
        std::string got(static_cast<size_t>(step.length), '\0');
        int64_t length = step.length;
        ASSERT_TRUE(stream.Read(got.data(), length)) << "at " << position << ", " << step.length << " bytes";
        EXPECT_EQ(got, content.substr(static_cast<size_t>(position), static_cast<size_t>(step.length)))
            << "at " << position << ", " << step.length << " bytes";
        position += step.length;
        EXPECT_EQ(stream.Tell(), position);
    }
    EXPECT_TRUE(stream.IsEof()) << "the last read ended at the end";
    // From 70000 this would lead to -1; the refused skip must leave the position where it was.
    EXPECT_FALSE(stream.Skip(-70001)) << "nothing before the start";
    EXPECT_EQ(stream.Tell(), 70000);
    // Two bytes are left from here, so the read of five comes up short.
    ASSERT_TRUE(stream.Seek(69998));
    std::string tail(5, '\0');
    int64_t length = 5;
    EXPECT_FALSE(stream.Read(tail.data(), length));
    EXPECT_EQ(length, 2);
    EXPECT_EQ(tail.substr(0, 2), content.substr(69998));
    EXPECT_FALSE(stream.Seek(-1));
    // The stream has just had a short read and a refused seek; opening it again must clear their
    // effects and return to the first byte.
    ASSERT_TRUE(stream.Open()) << "opening again starts afresh";
    EXPECT_EQ(stream.Tell(), 0);
    length = 3;
    ASSERT_TRUE(stream.Read(tail.data(), length));
    EXPECT_EQ(tail.substr(0, 3), content.substr(0, 3));
}

TEST(FileOutputDataStream, PutsTheFileInPlaceOnlyWhenItIsWhole) {
    ScopedTempDir folder;
    const std::string path = folder.File("out.dcm");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    {
        FileOutputDataStream out(path);
        ASSERT_TRUE(out.Open());
        EXPECT_TRUE(out.Write("new", 3));
        // Three bytes are written, so moving to 5 adds two zero bytes. They are why the expected
        // text below is built with an explicit length of 5: without it, the string would stop at
        // the first zero.
        EXPECT_TRUE(out.Seek(5)) << "forward, filling with zeros";
        EXPECT_FALSE(out.Seek(1)) << "never back";
        EXPECT_EQ(out.Tell(), 5);
        EXPECT_EQ(ReadFile(path), "old") << "nothing changes before Close";
        EXPECT_TRUE(out.Close());
    }
    EXPECT_EQ(ReadFile(path), std::string("new\0\0", 5));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the file keeps its mode";

    FileOutputDataStream abandoned(path);
    ASSERT_TRUE(abandoned.Open());
    abandoned.Write("partial", 7);
    abandoned.Abandon();
    // Close succeeds after Abandon although the file was not replaced, so its result alone does
    // not prove that new contents are in place.
    EXPECT_TRUE(abandoned.Close());
    EXPECT_EQ(ReadFile(path), std::string("new\0\0", 5));

    // A disk that takes only part of a write: the old file stays whole.
    Platform::Win32::TemporaryFile::SetWriteCapacity([](const std::string&, size_t size) { return size / 2; });
    FileOutputDataStream full(path);
    ASSERT_TRUE(full.Open());
    // The limit lets 3 of the 6 bytes through. The failed write must also make the following Close
    // fail, or half a file would replace the old one.
    EXPECT_FALSE(full.Write("abcdef", 6));
    EXPECT_FALSE(full.Close());
    // The limit is static and would otherwise cut the writes of later tests in the same process.
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    EXPECT_EQ(ReadFile(path), std::string("new\0\0", 5));

    char byte;
    int64_t one = 1;
    EXPECT_FALSE(full.Read(&byte, one));
}

TEST(MemoryDataStream, ReadsLikeAFileWithoutPassingItsEnd) {
    const std::string bytes = "0123456789";
    MemoryDataStream memory(bytes.data(), bytes.size());
    char buffer[8];
    int64_t length = 2;
    EXPECT_FALSE(memory.Read(buffer, length)) << "not open";
    ASSERT_TRUE(memory.Open());
    // The text has ten bytes, so 11 lies past the end. The refused moves here cover both
    // directions, before the start and far behind the end.
    EXPECT_FALSE(memory.Seek(11));
    EXPECT_FALSE(memory.Skip(INT64_MAX));
    EXPECT_FALSE(memory.Skip(-1));
    ASSERT_TRUE(memory.Seek(8));
    // From position 8 only two of the eight bytes asked for exist, and the read reports just
    // those.
    length = 8;
    EXPECT_FALSE(memory.Read(buffer, length));
    EXPECT_EQ(length, 2);
    EXPECT_TRUE(memory.IsEof());
}

} // namespace
