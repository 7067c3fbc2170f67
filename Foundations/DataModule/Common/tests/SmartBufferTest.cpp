/*
 * Checks SmartBuffer, the owner of one byte block, through its sizes, its trailing zeros, its
 * ownership moves and its file transfers. Resize(0) serves throughout as the accessor: it returns
 * the current block and leaves the size alone, or returns null when there is no block. The file
 * cases work inside a ScopedTempDir and prepare or read their files with the OrvaneTest helpers,
 * so a mistake shared by loading and saving cannot hide itself.
 */
#include "Common/SmartBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <type_traits>

#include "ScopedTempDir.h"

using namespace Orvane::DataModule;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {
// Reads from up to from + 3, so the block must be at least from + 4 bytes long: ZeroesAt(data, 10)
// looks at bytes 10 to 13.
bool ZeroesAt(const uint8_t* data, uint32_t from) {
    return data[from] == 0 && data[from + 1] == 0 && data[from + 2] == 0 && data[from + 3] == 0;
}
} // namespace

TEST(SmartBuffer, KeepsFourZeroBytesBehindTheData) {
    SmartBuffer none(0);
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.Resize(0), nullptr);

    SmartBuffer buffer(10);
    uint8_t* data = buffer.Resize(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(buffer.Size(), 10u);
    EXPECT_TRUE(ZeroesAt(data, 10));
    std::memcpy(data, "abcdefghij", 10);

    EXPECT_EQ(buffer.Resize(5), data); // large enough: same block, contents kept
    EXPECT_EQ(std::memcmp(data, "abcde", 5), 0);
    // Shrinking has to write the zeros anew: bytes 5 to 8 still held "fghi", and the string
    // comparison below would run on into them.
    EXPECT_TRUE(ZeroesAt(data, 5));
    EXPECT_STREQ(reinterpret_cast<char*>(data), "abcde");
    EXPECT_EQ(buffer.Resize(10), data);

    uint8_t* grown = buffer.Resize(20);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(buffer.Size(), 20u);
    EXPECT_TRUE(ZeroesAt(grown, 20));

    buffer.Clear();
    EXPECT_EQ(buffer.Size(), 0u);
    // Clear sets the size to 0 but keeps the block, whereas Detach gives it up.
    EXPECT_EQ(buffer.Resize(0), grown);
}

TEST(SmartBuffer, DetachHandsTheBlockToANewOwner) {
    SmartBuffer buffer(3);
    // From here until Detach both objects hold the block, so nothing that can leave the scope
    // belongs between the two lines.
    std::unique_ptr<uint8_t[]> owner(buffer.Resize(0));
    buffer.Detach();
    EXPECT_EQ(buffer.Size(), 0u);
    EXPECT_EQ(buffer.Resize(0), nullptr);
    owner[0] = 1; // still valid, freed once by its new owner
}

TEST(SmartBuffer, NeverHasTwoOwnersOfOneBlock) {
    static_assert(!std::is_copy_constructible_v<SmartBuffer>);
    static_assert(!std::is_copy_assignable_v<SmartBuffer>);
    SmartBuffer first(4);
    uint8_t* data = first.Resize(0);
    SmartBuffer second(std::move(first));
    EXPECT_EQ(first.Resize(0), nullptr);
    EXPECT_EQ(second.Resize(0), data);
    SmartBuffer third(8);
    third = std::move(second); // frees third's own block, takes second's
    EXPECT_EQ(third.Resize(0), data);
    EXPECT_EQ(second.Size(), 0u);
}

TEST(SmartBuffer, RefusesSizesWhoseBlockLengthWouldWrap) {
    // With four bytes added in 32 bits, UINT32_MAX - 3 wraps to 0, UINT32_MAX - 1 to 2 and
    // UINT32_MAX to 3; the first is the smallest size that wraps.
    for (uint32_t size : {UINT32_MAX, UINT32_MAX - 3, UINT32_MAX - 1}) {
        SmartBuffer built(size);
        EXPECT_EQ(built.Size(), 0u) << size;
        EXPECT_EQ(built.Resize(0), nullptr);
        SmartBuffer resized(16);
        EXPECT_EQ(resized.Resize(size), nullptr) << size;
        // A refused Resize also drops the 16 bytes held before.
        EXPECT_EQ(resized.Size(), 0u);
    }
}

TEST(SmartBuffer, LoadsAWholeFile) {
    ScopedTempDir dir;
    const std::string path = dir.File("Z\xC3\xA4hne.bin");
    WriteFile(path, "abc");
    SmartBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    EXPECT_EQ(buffer.Size(), 3u);
    EXPECT_EQ(std::memcmp(buffer.Resize(0), "abc\0\0\0\0", 7), 0);
}

TEST(SmartBuffer, FailedLoadsLeaveTheBufferEmpty) {
    ScopedTempDir dir;
    WriteFile(dir.File("empty"), "");
    for (const std::string& path : {dir.File("empty"), dir.File("missing"), dir.Path(), std::string()}) {
        // Starts with 8 bytes, so that the checks show a failed load discarding earlier contents.
        SmartBuffer buffer(8);
        EXPECT_FALSE(buffer.LoadFromFile(path)) << path;
        EXPECT_EQ(buffer.Size(), 0u);
        EXPECT_EQ(buffer.Resize(0), nullptr);
    }
}

TEST(SmartBuffer, SavingNothingCreatesNoFile) {
    ScopedTempDir dir;
    SmartBuffer empty;
    EXPECT_FALSE(empty.SaveToFile(dir.File("a")));
    SmartBuffer cleared(4);
    // The block survives Clear, so saving must go by the size and not by the pointer.
    cleared.Clear();
    EXPECT_FALSE(cleared.SaveToFile(dir.File("b")));
    SmartBuffer full(2);
    EXPECT_FALSE(full.SaveToFile(""));
    EXPECT_FALSE(FileExists(dir.File("a")));
    EXPECT_FALSE(FileExists(dir.File("b")));
}

TEST(SmartBuffer, SaveReplacesTheFileWholeAndKeepsItsMode) {
    ScopedTempDir dir;
    const std::string path = dir.File("out\xC3\xA9.raw");
    // Longer than the new contents, so that a tail left over from the old file would show.
    WriteFile(path, "old contents that are longer");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    SmartBuffer buffer(3);
    std::memcpy(buffer.Resize(0), "xyz", 3);
    ASSERT_TRUE(buffer.SaveToFile(path));
    EXPECT_EQ(ReadFile(path), "xyz");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    SmartBuffer back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.Size(), 3u);
    // A folder that does not exist fails and leaves nothing behind.
    EXPECT_FALSE(buffer.SaveToFile(dir.File("no/such/file")));
}
