/*
 * Checks how volumes are read and written as raw files, .vol files, streams and stacks of images.
 * The tests build small files byte by byte, let the volume classes load them, and compare samples
 * at positions worked out by hand; others save first and compare bytes or reload. Files go into a
 * temporary directory held by the fixture, so tests share none of them. The image tests need a
 * registered codec first, which a derived fixture puts in place before each test and takes out
 * afterwards.
 */
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxImage.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/CVolumeSerializer.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

namespace {

std::string Le32(int32_t v) {
    std::string s(4, '\0');
    // Shifting the unsigned value gives the lowest byte first whatever the host's own byte order,
    // and keeps negative sizes well defined: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}
std::string Be32(int32_t v) {
    std::string s = Le32(v);
    return std::string(s.rbegin(), s.rend());
}
std::string Words(const std::vector<uint16_t>& words, bool bigEndian = false) {
    std::string s;
    for (uint16_t w : words) {
        const char lo = static_cast<char>(w & 0xFF), hi = static_cast<char>(w >> 8);
        // 0x0102 becomes the bytes 01 02 when bigEndian is set and 02 01 otherwise.
        s += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return s;
}
// Reads one 16-bit sample. Rows are found through rowPitch, not width, because a row may take more
// bytes than its samples do. Nothing is checked, so the volume must hold data with two bytes per
// sample and the position must lie inside it.
uint16_t At(const NxBuffer3D& v, int x, int y, int z) {
    return reinterpret_cast<const uint16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

class VolumeFiles : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so each one starts with its own
    // directory.
    OrvaneTest::ScopedTempDir m_Dir;
};

TEST_F(VolumeFiles, RawFileIsAHeaderAndSixteenBitWords) {
    const std::string path = m_Dir.File("cube.raw");
    OrvaneTest::WriteFile(path, Le32(2) + Le32(2) + Le32(2) + Words({0x0FFF, 1, 2, 3, 4, 5, 6, 7}));
    NxVolume raised;
    ASSERT_TRUE(raised.ReadInfo(path, 2));
    EXPECT_EQ(raised.bits, 16u);
    // With 2 as the second argument the 12-bit samples are raised to 16 bits by four places:
    // 0x0FFF becomes 0xFFF0. With 0, as below, they stay as stored.
    EXPECT_EQ(At(raised, 0, 0, 0), 0xFFF0);
    // Word 7 of the file is x = 1, y = 1, z = 1 (1 * 4 + 1 * 2 + 1), so a raw file keeps its
    // slices in order, unlike a .vol file.
    EXPECT_EQ(At(raised, 1, 1, 1), 7 << 4);
    NxVolume plain;
    ASSERT_TRUE(plain.ReadInfo(path, 0));
    EXPECT_EQ(plain.bits, 12u);
    EXPECT_EQ(At(plain, 0, 0, 0), 0x0FFF);

    // 16 significant bits are written back as 12.
    const std::string saved = m_Dir.File("saved.raw");
    ASSERT_TRUE(raised.Save(saved, 0));
    EXPECT_EQ(OrvaneTest::ReadFile(saved), OrvaneTest::ReadFile(path));
}

TEST_F(VolumeFiles, RawFileCutShortFailsAndLeavesTheVolumeEmpty) {
    const std::string path = m_Dir.File("cut.raw");
    const std::string whole = Le32(2) + Le32(2) + Le32(2) + Words({1, 2, 3, 4, 5, 6, 7, 8});
    // The whole file is 12 + 16 = 28 bytes; at 27 the header still reads well and only the last
    // sample is incomplete.
    OrvaneTest::WriteFile(path, whole.substr(0, whole.size() - 1));
    NxVolume volume;
    // The volume holds data beforehand, so the checks below show that a failed read also drops the
    // old contents and sizes.
    ASSERT_TRUE(volume.Create(3, 3, 3, 12, true, 0, true));
    EXPECT_FALSE(volume.ReadInfo(path, 0));
    EXPECT_EQ(volume.width, 0);
    EXPECT_EQ(volume.depth, 0);
    EXPECT_EQ(volume.GetData(), nullptr);
}

TEST_F(VolumeFiles, HeadersThatCannotDescribeTheFileAreRefusedBeforeAllocating) {
    // Each would ask for far more memory than exists (or overflow 32 bits) if it were believed.
    const struct {
        const char* name;
        int w, h, d;
    } cases[] = {{"overflow", 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
                 {"wraps to 8 in 32 bits", 65536, 65536, 1},
                 {"larger than file", 4096, 4096, 512},
                 {"negative", -2, 2, 2}};
    for (const auto& c : cases) {
        const std::string path = m_Dir.File(std::string(c.name) + ".raw");
        // Every case has the same 28-byte file behind it. The third one, for instance, claims 4096
        // * 4096 * 512 samples of two bytes, which is 16 GiB.
        OrvaneTest::WriteFile(path, Le32(c.w) + Le32(c.h) + Le32(c.d) + Words({1, 2, 3, 4, 5, 6, 7, 8}));
        NxVolume raw;
        EXPECT_FALSE(raw.ReadInfo(path, 0)) << c.name;
        EXPECT_EQ(raw.GetData(), nullptr) << c.name;
        CVolumeBuffer vol;
        VolumeDimensions size;
        bool swap = false;
        EXPECT_FALSE(CVolumeBuffer::ReadVolHeader(path, size, swap)) << c.name;
        EXPECT_FALSE(vol.LoadVol(path, 2, false, true)) << c.name;
        EXPECT_EQ(vol.GetData(), nullptr) << c.name;
    }
}

TEST_F(VolumeFiles, RawSaveRefusesSignedSamplesAndSeparateSlices) {
    NxVolume signedVolume;
    ASSERT_TRUE(signedVolume.Create(2, 2, 2, 12, false, 0, true));
    // A refused save must also leave no file behind, which is why each refusal is followed by a
    // look at the disk.
    EXPECT_FALSE(signedVolume.Save(m_Dir.File("signed.raw"), 0));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Dir.File("signed.raw")));

    NxVolume separate;
    ASSERT_TRUE(separate.Create(2, 2, 2, 12, true, 0, false));
    EXPECT_FALSE(separate.Save(m_Dir.File("separate.raw"), 0));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Dir.File("separate.raw")));
}

TEST_F(VolumeFiles, BigEndianVolFileIsReadWithBytesSwappedAndSlicesReversed) {
    const std::string path = m_Dir.File("big.vol");
    // The first and last words have two different bytes each, so a missing swap shows: 0x0102
    // would be read as 0x0201.
    const std::string body = Words({0x0102, 2, 3, 4, 5, 6, 7, 0x0A0B}, true);
    OrvaneTest::WriteFile(path, Be32(2) + Be32(2) + Be32(2) + body);
    VolumeDimensions size;
    bool swap = false;
    // Read the wrong way round, a size of 2 would be 33554432, far more than the 28-byte file can
    // hold.
    ASSERT_TRUE(CVolumeBuffer::ReadVolHeader(path, size, swap));
    EXPECT_TRUE(swap);
    EXPECT_EQ(size.width, 2);
    EXPECT_EQ(size.depth, 2);
    CVolumeBuffer volume;
    ASSERT_TRUE(volume.LoadVol(path, 2, false, true));
    // The first slice of the file is the last of the volume.
    EXPECT_EQ(At(volume, 0, 0, 1), 0x0102);
    // The last word of the file belongs to its second slice, which becomes slice 0 of the volume.
    EXPECT_EQ(At(volume, 1, 1, 0), 0x0A0B);

    for (bool big : {false, true}) {
        const std::string longer = m_Dir.File(big ? "longer-big.vol" : "longer-little.vol");
        OrvaneTest::WriteFile(longer,
                              (big ? Be32(2) + Be32(2) + Be32(2) : Le32(2) + Le32(2) + Le32(2)) + body + "x");
        // One byte too many is enough for refusal in either byte order: the sizes in the header
        // must account for the file's length exactly.
        EXPECT_FALSE(CVolumeBuffer::ReadVolHeader(longer, size, swap)) << big;
    }
}

TEST_F(VolumeFiles, SavedVolFileLoadsBackAsTheSameVolume) {
    // Three different sizes and a different value in each sample make swapped axes or misplaced
    // rows visible.
    CVolumeBuffer volume({5, 3, 4}, 2, 16, false);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) + y * volume.rowPitch)[x] =
                    static_cast<uint16_t>(1000 * z + 10 * y + x);
    const std::string path = m_Dir.File("round.vol");
    ASSERT_TRUE(volume.SaveVol(path));
    // 12 bytes of header and 120 of samples: rows are written without any padding between them.
    EXPECT_EQ(OrvaneTest::ReadFile(path).size(), 12u + 2 * 5 * 3 * 4);
    CVolumeBuffer loaded;
    ASSERT_TRUE(loaded.LoadVol(path, 2, false, true));
    EXPECT_TRUE(loaded.IsEqual(volume, 0));

    // Loading into a buffer of the right size without initialising gives the same.
    CVolumeBuffer again({5, 3, 4}, 2, 16, false);
    ASSERT_TRUE(again.LoadVol(path, 2, false, false));
    EXPECT_TRUE(again.IsEqual(volume, 0));
    CVolumeBuffer wrongSize({5, 3, 5}, 2, 16, false);
    // Without initialising, the buffer keeps its own size, so a file with 4 slices is refused by a
    // buffer with 5.
    EXPECT_FALSE(wrongSize.LoadVol(path, 2, false, false));
}

TEST_F(VolumeFiles, PaddedVolFileIsCentredWhenAsked) {
    CVolumeBuffer volume({3, 3, 3}, 2, 16, false);
    reinterpret_cast<uint16_t*>(volume.GetData())[0] = 42;
    const std::string path = m_Dir.File("pad.vol");
    ASSERT_TRUE(volume.SaveVol(path));
    // These settings are made through static calls and not on one buffer, so they are put back
    // before the first assertion on the result; an ASSERT that returned earlier would leave them
    // on for later tests.
    CVolumeBuffer::SetPadToBricks(true);
    CVolumeBuffer::SetCentreInPadding(true);
    CVolumeBuffer padded;
    const bool ok = padded.LoadVol(path, 2, false, true);
    CVolumeBuffer::SetPadToBricks(false);
    CVolumeBuffer::SetCentreInPadding(false);
    ASSERT_TRUE(ok);
    // Each side of 3 is padded to 32, with (32 - 3) / 2 = 14 samples in front. Slice 0 of the
    // volume is the last in the file, so it lies at 14 + 2 = 16 and is mirrored to 31 - 16 = 15.
    EXPECT_EQ(padded.width, 32);
    EXPECT_EQ(padded.depth, 32);
    // File slices at 14 .. 16, then the whole padded depth mirrored: the volume's slices land at
    // 15 .. 17, in their own order again.
    EXPECT_EQ(At(padded, 14, 14, 15), 42);
    EXPECT_EQ(At(padded, 14, 14, 14), 0);
}

TEST_F(VolumeFiles, SaveVolReportsFailure) {
    CVolumeBuffer volume({2, 2, 2}, 2, 16, false);
    // The parent folder does not exist, so the file cannot be opened.
    EXPECT_FALSE(volume.SaveVol(m_Dir.File("missing-folder/v.vol")));
    CVolumeBuffer empty;
    EXPECT_FALSE(empty.SaveVol(m_Dir.File("empty.vol")));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Dir.File("empty.vol")));
}

// Notes the calls a load makes and works out from the data pointers where each chunk begins. It
// counts on slices of 4 bytes, so it suits only volumes of 2 x 1 samples with two bytes each.
struct RecordingSerializer : CVolumeSerializer {
    std::vector<int> indices;
    std::vector<int> chunkStarts;
    const unsigned char* chunk = nullptr;
    int begins = 0, ends = 0, aborts = 0;
    std::vector<uint16_t> firstSamples;
    bool Begin(int, int, int, int, int) override {
        ++begins;
        return true;
    }
    bool AddSlice(int index, const unsigned char* data, int64_t) override {
        // Within a chunk, slice n lies 4 * n bytes after the chunk's first. Slice 31 is expected
        // at chunk + 124; slice 32 is not found at chunk + 128 when the buffer is filled anew, and
        // so starts the next chunk.
        if (data != chunk + 4 * (index - (chunkStarts.empty() ? 0 : chunkStarts.back())) ||
            chunkStarts.empty()) {
            chunkStarts.push_back(index);
            chunk = data;
        }
        indices.push_back(index);
        uint16_t first = 0;
        // Copying the bytes avoids reading a uint16_t through a pointer that need not be aligned
        // for it.
        std::memcpy(&first, data, 2);
        firstSamples.push_back(first);
        return true;
    }
    bool End() override {
        ++ends;
        return true;
    }
    bool Abort() override {
        ++aborts;
        return true;
    }
};

TEST_F(VolumeFiles, SerializerHandsSlicesOverInChunksOfThirtyTwo) {
    CVolumeBuffer volume({2, 1, 70}, 2, 16, false);
    for (int z = 0; z < 70; ++z)
        reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z))[0] = static_cast<uint16_t>(z);
    const std::string path = m_Dir.File("seventy.vol");
    ASSERT_TRUE(volume.SaveVol(path));
    RecordingSerializer serializer;
    ASSERT_TRUE(serializer.Load(path, 2, 0));
    EXPECT_EQ(serializer.begins, 1);
    EXPECT_EQ(serializer.ends, 1);
    EXPECT_EQ(serializer.aborts, 0);
    ASSERT_EQ(serializer.indices.size(), 70u);
    // 70 slices make two full chunks of 32 and a last one of 6.
    EXPECT_EQ(serializer.chunkStarts, (std::vector<int>{0, 32, 64}));
    // Slices arrive in file order, the reverse of the volume's: the one handed over with index i
    // holds the value 69 - i.
    EXPECT_EQ(serializer.firstSamples.front(), 69);
    EXPECT_EQ(serializer.firstSamples.back(), 0);
}

TEST_F(VolumeFiles, StreamFormOfSlicesNotInOneBlockWritesNothing) {
    CVolumeBuffer volume({4, 4, 2}, 2, 16, false);
    std::vector<unsigned char> other(32);
    // Slice 1 now lies in a buffer of its own (4 * 4 * 2 = 32 bytes), away from slice 0.
    ASSERT_TRUE(volume.SetSlice(other.data(), 1));
    std::stringstream stream;
    EXPECT_FALSE(volume.WriteStream(stream));
    EXPECT_TRUE(stream.str().empty());
}

TEST_F(VolumeFiles, StreamFormRoundTripsAndRefusesALyingHeader) {
    CVolumeBuffer volume({3, 2, 40}, 2, 12, false);
    reinterpret_cast<uint16_t*>(volume.GetData())[7] = 99;
    std::stringstream stream;
    ASSERT_TRUE(volume.WriteStream(stream));
    // The stream has a header of eight 32-bit words, then 480 bytes of samples without row
    // padding.
    EXPECT_EQ(stream.str().size(), 32u + 3 * 2 * 40 * 2);
    int32_t header[8];
    std::memcpy(header, stream.str().data(), 32);
    EXPECT_EQ(header[3], 2);
    EXPECT_EQ(header[5], 99);
    CVolumeBuffer read;
    read.bits = 12;
    ASSERT_TRUE(read.ReadStream(stream));
    EXPECT_TRUE(read.IsEqual(volume, 0));

    // str() gives the whole contents even after ReadStream has moved the read position, so the
    // header is still there to copy.
    std::string lying = stream.str().substr(0, 32);
    const int32_t huge[3] = {100000, 100000, 100000};
    // Only the three sizes are replaced. They now claim 10^15 samples, with 64 bytes following.
    std::memcpy(lying.data(), huge, sizeof huge);
    std::stringstream bad(lying + std::string(64, '\0'));
    CVolumeBuffer refused;
    refused.bits = 12;
    EXPECT_FALSE(refused.ReadStream(bad));
    EXPECT_EQ(refused.GetData(), nullptr);
}

// A stand-in PNG format: the file's content is "W H VALUE" in text.
bool FakeLoad(NxImage& image, const std::string& path, NxImageProgressCallback, void*, unsigned) {
    std::istringstream text(OrvaneTest::ReadFile(path));
    int w = 0, h = 0, value = 0;
    text >> w >> h >> value;
    // Reaching the end of the text after the last number does not count as a failure; text such as
    // "garbage", where no number can be read, does.
    if (!text || !image.Create(w, h, 1, 16))
        return false;
    return image.Fill(value);
}

class ImageStack : public VolumeFiles {
protected:
    void SetUp() override {
        m_Operations.load = FakeLoad;
        ASSERT_TRUE(NxImageCodecSetOperations(NxImageCodecId_PNG, &m_Operations));
    }
    // Runs before m_Operations is destroyed, so the registry is not left with the operations of a
    // finished test.
    void TearDown() override { NxImageCodecSetOperations(NxImageCodecId_PNG, nullptr); }
    // Returns the path of the file it wrote, so that a test can list its images inside the call
    // that loads them.
    std::string Image(const std::string& name, const std::string& content) {
        const std::string path = m_Dir.File(name);
        OrvaneTest::WriteFile(path, content);
        return path;
    }
    NxImageCodecOperations m_Operations;
};

TEST_F(ImageStack, ImagesBecomeSlicesInOrder) {
    CVolumeBuffer volume;
    ASSERT_TRUE(volume.LoadImageStack({Image("a.png", "4 3 10"), Image("b.png", "4 3 20")}));
    EXPECT_EQ(volume.width, 4);
    EXPECT_EQ(volume.height, 3);
    EXPECT_EQ(volume.depth, 2);
    // The first image is slice 0: a stack is not reversed as a .vol file is.
    EXPECT_EQ(At(volume, 3, 2, 0), 10);
    EXPECT_EQ(At(volume, 3, 2, 1), 20);
}

TEST_F(ImageStack, ALaterImageOfAnotherSizeOrOneThatFailsIsRefused) {
    CVolumeBuffer volume;
    // The first image is good in both lists, so the refusal comes at the second, once the stack's
    // size is known.
    EXPECT_FALSE(volume.LoadImageStack({Image("a.png", "4 3 10"), Image("wide.png", "64 64 20")}));
    EXPECT_EQ(volume.GetData(), nullptr);
    EXPECT_FALSE(volume.LoadImageStack({Image("a.png", "4 3 10"), Image("broken.png", "garbage")}));
    EXPECT_FALSE(volume.LoadImageStack({}));
}

} // namespace
