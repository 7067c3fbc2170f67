/*
 * Builds small ".vol" files in memory, writes them to a temporary folder and loads them with
 * VeloVolFileLoader into a RecordingObject. VolBytes makes each sample's value from its index, so
 * a test can compute what a voxel must hold. The tests then compare the recorded calls, slices and
 * description, and also check which calls stay out after a wrong size, a cancel or a missing file.
 */
#include "VolumeLoadingTestSupport.h"

#include "VolumeLoading/VeloVolFileLoader.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VolumeLoadingTest;

namespace {

// A ".vol" file: three 32-bit sizes, then the samples; `extra` bytes more (negative: fewer).
std::string VolBytes(int32_t width, int32_t height, int32_t depth, int extra = 0, bool swapped = false) {
    std::string bytes(12, '\0');
    int32_t header[3] = {width, height, depth};
    if (swapped)
        for (auto& v : header)
            v = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(v)));
    std::memcpy(&bytes[0], header, 12);
    // Counted from the arguments, since the header array may be byte-swapped by now.
    const int64_t samples = int64_t(width) * height * depth;
    for (int64_t i = 0; i < samples; ++i) {
        // Sample 100 is 701. As 7 is odd, the first 65536 samples all differ, so a shifted or
        // misplaced one shows.
        uint16_t v = static_cast<uint16_t>(i * 7 + 1);
        if (swapped)
            v = static_cast<uint16_t>((v >> 8) | (v << 8));
        bytes.append(reinterpret_cast<const char*>(&v), 2);
    }
    if (extra > 0)
        bytes.append(static_cast<size_t>(extra), '\0');
    else if (extra < 0)
        bytes.resize(bytes.size() + extra);
    return bytes;
}

} // namespace

TEST(VolFileLoader, DeliversSizeSlicesAndADescriptionWithoutSpacing) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("small.vol");
    OrvaneTest::WriteFile(path, VolBytes(2, 2, 3));
    // 12 header bytes and 2 * 2 * 3 samples of 2 bytes; a wrong fixture ends the test here, before
    // the loader is judged.
    ASSERT_EQ(OrvaneTest::ReadFile(path).size(), 36u);

    RecordingObject object;
    object.description.rowSpacing = 9; // must be replaced
    VeloVolFileLoader loader;
    ASSERT_TRUE(loader.Load(path, 2, false, &object));
    EXPECT_EQ(object.calls, (std::vector<std::string>{"AllocateVolume", "SetSlice", "SetSlice", "SetSlice",
                                                      "SetDescription"}));
    EXPECT_EQ(object.allocation.width, 2);
    EXPECT_EQ(object.allocation.height, 2);
    EXPECT_EQ(object.allocation.depth, 3);
    EXPECT_EQ(object.allocation.bits, 16);
    EXPECT_FALSE(object.allocation.isSigned);
    EXPECT_EQ(object.sliceIndices, (std::vector<int>{0, 1, 2}));
    // 2 * 2 samples of 2 bytes make 8 bytes a slice.
    EXPECT_EQ(object.sliceBytes, (std::vector<int64_t>{8, 8, 8}));
    EXPECT_EQ(object.description.rowSpacing, 0.0);
    EXPECT_EQ(object.description.sliceThickness, 0.0);
    EXPECT_FALSE(object.description.spacingValid);
    EXPECT_TRUE(object.description.patientName.empty());
}

TEST(VolFileLoader, RefusesAFileWhoseSizeDoesNotMatchItsHeaderBeforeAnyCall) {
    OrvaneTest::ScopedTempDir dir;
    // 35 and 37 bytes where the header calls for 36: one byte off either way is refused.
    for (int extra : {-1, 1}) {
        const std::string path = dir.File("bad" + std::to_string(extra) + ".vol");
        OrvaneTest::WriteFile(path, VolBytes(2, 2, 3, extra));
        RecordingObject object;
        VeloVolFileLoader loader;
        EXPECT_FALSE(loader.Load(path, 2, false, &object)) << extra;
        // Not even a Reset is expected, as nothing was allocated.
        EXPECT_TRUE(object.calls.empty()) << extra;
    }
}

TEST(VolFileLoader, ReadsBothByteOrdersAndMoreThanOneBlockOfSlicesInOrder) {
    OrvaneTest::ScopedTempDir dir;
    for (bool swapped : {false, true}) {
        const std::string path = dir.File(swapped ? "swapped.vol" : "native.vol");
        OrvaneTest::WriteFile(path, VolBytes(3, 2, 70, 0, swapped));
        RecordingObject object;
        VeloVolFileLoader loader;
        ASSERT_TRUE(loader.Load(path, 2, false, &object)) << swapped;
        ASSERT_EQ(object.sliceIndices.size(), 70u);
        for (int i = 0; i < 70; ++i)
            ASSERT_EQ(object.sliceIndices[i], i);
        uint16_t v = 0;
        // Sample 100 starts at byte 200: with 3 * 2 samples a slice it is column 1, row 1 of slice
        // 16. Left unturned, 701 (0x02BD) would read as 48386 (0xBD02).
        std::memcpy(&v, &object.voxels[2 * 100], 2);
        EXPECT_EQ(v, 100 * 7 + 1) << "samples in machine order, swapped " << swapped;
    }
}

TEST(VolFileLoader, ACancelDuringTheReadEndsItWithoutResetAndAnEarlierCancelIsForgotten) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("v.vol");
    OrvaneTest::WriteFile(path, VolBytes(2, 2, 40));
    VeloVolFileLoader loader;

    loader.Cancel();
    RecordingObject first;
    EXPECT_TRUE(loader.Load(path, 2, false, &first)) << "a cancel before the read has no effect";

    RecordingObject second;
    // Runs inside SetSlice, so the cancel reaches the loader while its Load is still on the stack.
    second.atSlice = [&](int index) {
        if (index == 5)
            loader.Cancel();
    };
    EXPECT_FALSE(loader.Load(path, 2, false, &second));
    // Slices 0 to 5: the cancelling slice is recorded before the action runs, and the object
    // accepts it, so the cancel and not a refusal ends the read.
    EXPECT_EQ(second.sliceIndices.size(), 6u);
    EXPECT_EQ(std::count(second.calls.begin(), second.calls.end(), "Reset"), 0);
    EXPECT_EQ(std::count(second.calls.begin(), second.calls.end(), "SetDescription"), 0);
}

TEST(VolFileLoader, FailsWithoutAnObjectOrAFile) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("v.vol");
    OrvaneTest::WriteFile(path, VolBytes(2, 2, 3));
    VeloVolFileLoader loader;
    // The file is valid here, so the null object alone must cause the failure.
    EXPECT_FALSE(loader.Load(path, 2, false, nullptr));
    RecordingObject object;
    EXPECT_FALSE(loader.Load(dir.File("missing.vol"), 2, false, &object));
    EXPECT_TRUE(object.calls.empty());
}
