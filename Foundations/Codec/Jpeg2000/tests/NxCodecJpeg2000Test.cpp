/*
 * Tests the JPEG 2000 codec from both ends. Images saved by the encoder are loaded again and
 * compared sample by sample, while streams the encoder cannot produce, such as 12-bit, signed,
 * sub-sampled or offset ones, are written by WriteRaw and then given to the decoder. Fill and the
 * `value` lambdas compute samples from the position, so the expected pixels need no stored files.
 * Other tests check the file format chosen, the refusal of damaged or unsupported streams, and the
 * work memory of a decoding thread.
 */
#include "Codec/NxWorkMemory.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"
#include "Jpeg2000/NxEncoderJpeg2000.h"
#include "Jpeg2000/NxImageCodecJpeg2000.h"
#include "Jpeg2000/NxImageEncoderJpeg2000.h"
#include "OpenJpegWriter.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

// Gives every plane its own pattern, cut to the image's bits. For x = y = c = 1 and seed 0 the sum
// is 53 + 29 + 777 + 1 = 860, stored as 92 in 8 bits. The shift needs `bits` below 32.
void Fill(NxImage& image, uint32_t seed = 0) {
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint32_t value = uint32_t(x * 53 + y * 29 + int(c) * 777 + (x * y) % 7 + seed) & mask;
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(value);
                else
                    reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            }
}

// The pitch counts bytes, so the row is found on the byte pointer before the cast to 16-bit
// samples.
uint32_t Sample(const NxImage& image, int c, int x, int y) {
    const unsigned char* row = image.GetPlane(c) + y * image.GetPitch();
    return image.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
}

// A failed ASSERT leaves only this helper: the calling test is marked as failed but runs on.
void ExpectSamePixels(const NxImage& a, const NxImage& b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    ASSERT_EQ(a.channels, b.channels);
    for (unsigned c = 0; c < a.channels; ++c)
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                ASSERT_EQ(Sample(a, int(c), x, y), Sample(b, int(c), x, y)) << x << "," << y << " channel " << c;
}

class Jpeg2000Codec : public ::testing::Test {
protected:
    // Runs before each test; registering again hands over the same static table.
    void SetUp() override { ASSERT_TRUE(NxCodecJpeg2000Register()); }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(Jpeg2000Codec, CodestreamAndJp2FilesBothOpenWithTheirPixels) {
    for (unsigned channels : {1u, 3u})
        for (const char* name : {"image.j2k", "image.jp2"}) {
            NxImage source;
            // Width and height differ so that swapped sides would show.
            ASSERT_TRUE(source.Create(40, 33, channels, 8));
            Fill(source);
            const std::string path = dir.File(name);
            ASSERT_TRUE(source.Save(path, 0)) << name;
            NxImage loaded;
            ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0)) << name;
            EXPECT_EQ(loaded.bits, 8u);
            ExpectSamePixels(source, loaded);
            NxBuffer2DInfo info;
            ASSERT_TRUE(NxImageCodecJpeg2000ReadInfo(info, path, 0));
            EXPECT_EQ(info.width, 40);
            EXPECT_EQ(info.height, 33);
            EXPECT_EQ(info.channels, channels);
        }
}

TEST_F(Jpeg2000Codec, ExtensionChoosesJp2OrBareCodestream) {
    NxImage source;
    ASSERT_TRUE(source.Create(16, 16, 1, 8));
    Fill(source);
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    const std::string jp2Signature("\x00\x00\x00\x0C\x6A\x50\x20\x20", 8);
    const struct {
        const char* name;
        bool jp2;
    } cases[] = {{"upper.JP2", true}, {"lower.jp2", true}, {"stream.j2c", false}, {"stream.j2k", false},
                 {"noextension", false}};
    for (const auto& c : cases) {
        NxImageEncoderJpeg2000 encoder(&source, nullptr);
        ASSERT_TRUE(encoder.EncodeToFile(dir.File(c.name))) << c.name;
        const std::string bytes = OrvaneTest::ReadFile(dir.File(c.name));
        if (c.jp2) {
            EXPECT_EQ(bytes.substr(0, 8), jp2Signature) << c.name;
            // The brand follows the 12-byte signature box and the 8-byte header of the file type
            // box, hence offset 20.
            EXPECT_EQ(bytes.substr(20, 3), "jp2") << c.name;
        } else {
            EXPECT_EQ(bytes.substr(0, 4), "\xFF\x4F\xFF\x51") << c.name;
        }
    }
    // Encoding to memory has no file name to go by and gives a bare codestream, starting with FF
    // 4F.
    NxImageEncoderJpeg2000 encoder(&source, nullptr);
    unsigned char* data = nullptr;
    int size = 0;
    ASSERT_TRUE(encoder.EncodeToMemory(data, size));
    ASSERT_GT(size, 4);
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0x4F);
    // The encoder allocated the array with new[] and left it to the caller.
    delete[] data;
}

TEST_F(Jpeg2000Codec, RefusesShortJp2AndForeignBrands) {
    NxImage source;
    ASSERT_TRUE(source.Create(16, 16, 1, 8));
    Fill(source);
    const std::string path = dir.File("good.jp2");
    ASSERT_TRUE(source.Save(path, 0));
    const std::string good = OrvaneTest::ReadFile(path);
    std::string foreign = good;
    // The new brand is as long as the old one, so all box lengths still hold and the brand alone
    // is wrong.
    foreign.replace(20, 3, "jpx");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"22 bytes", good.substr(0, 22)}, {"brand jpx", foreign}, {"one byte", good.substr(0, 1)},
                 {"truncated body", good.substr(0, good.size() / 2)}};
    // Format detection asks for more than 22 bytes, so the first case is one byte short of it. The
    // half file keeps its signature and brand, so detection accepts it and the refusal has to come
    // from a later step.
    for (const auto& c : cases) {
        NxDecoderJpeg2000 decoder(nullptr);
        EXPECT_FALSE(decoder.OpenMemory(c.bytes.data(), int(c.bytes.size()), false)) << c.what;
    }
    // The control: the same bytes, whole and unchanged, must open, or the refusals above would
    // prove nothing.
    NxDecoderJpeg2000 decoder(nullptr);
    EXPECT_TRUE(decoder.OpenMemory(good.data(), int(good.size()), false));
}

TEST_F(Jpeg2000Codec, TwelveBitGreyReadsTwelveStoredSixteenAllocatedAndRoundTrips) {
    const std::string path = dir.File("twelve.j2k");
    ASSERT_TRUE(WriteRaw(path, OPJ_CODEC_J2K, 37, 21, {RawComponent{1, 1, 12, false}},
                         [](int, int x, int y) { return (x * 111 + y * 57) & 0xFFF; }));
    NxDecoderJpeg2000 header(nullptr);
    // A header-only open already has to tell the 12 bits in use from the 16 bits of storage.
    ASSERT_TRUE(header.OpenFile(path, true));
    EXPECT_EQ(header.bits, 12);
    EXPECT_EQ(header.bitsAllocated, 16);
    EXPECT_EQ(header.channels, 1);

    NxImage first;
    ASSERT_TRUE(first.Load(path, nullptr, nullptr, 0));
    ASSERT_EQ(first.bits, 12u);
    ASSERT_EQ(first.GetStorageBits(), 16u);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(Sample(first, 0, x, y), uint32_t((x * 111 + y * 57) & 0xFFF));
    // The encoder states the storage width as precision, so the second file says 16 bits and not
    // 12. Only storage and pixels are compared for that reason, not `bits`.
    const std::string again = dir.File("again.jp2");
    ASSERT_TRUE(first.Save(again, 0));
    NxImage second;
    ASSERT_TRUE(second.Load(again, nullptr, nullptr, 0));
    EXPECT_EQ(second.GetStorageBits(), 16u);
    ExpectSamePixels(first, second);
}

TEST_F(Jpeg2000Codec, TinyImagesStillEncode) {
    // These sizes make the encoder lower its number of resolutions: a smaller side of 2 leaves
    // two, a side of 1 leaves one. The 2 x 40 image shows that the smaller side decides, not the
    // larger.
    for (const auto& size : {std::pair<int, int>{3, 2}, {1, 1}, {2, 40}}) {
        for (unsigned channels : {1u, 3u}) {
            NxImage source;
            ASSERT_TRUE(source.Create(size.first, size.second, channels, 16));
            // The seed lifts every sample above 32767, so the top bit is set and a signed reading
            // of the 16-bit samples would show.
            Fill(source, 40000);
            const std::string path = dir.File("tiny.jp2");
            ASSERT_TRUE(source.Save(path, 0)) << size.first << "x" << size.second;
            NxImage loaded;
            ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0));
            ExpectSamePixels(source, loaded);
        }
    }
}

// Rows keep the low bits of each sample: a signed CT's air at -1024 arrives as 0xFC00, the stored sample
// a signed reader expects, never clamped to 0.
TEST_F(Jpeg2000Codec, SignedAndUnsignedSamplesArriveAsEncoded) {
    // `mask` is the width of the storage, not the precision: 12-bit samples lie in 16-bit words
    // and are compared with 0xFFFF.
    const struct {
        const char* what;
        RawComponent component;
        int lowest, count;
        uint32_t mask;
    } cases[] = {
        {"signed 16-bit CT range", RawComponent{1, 1, 16, true}, -1024, 4096, 0xFFFF},
        {"unsigned 12-bit", RawComponent{1, 1, 12, false}, 0, 4096, 0xFFFF},
        {"signed 8-bit", RawComponent{1, 1, 8, true}, -128, 256, 0xFF},
    };
    for (const auto& c : cases) {
        // Runs from `lowest` at the origin up to lowest + count - 1: with 4096 values, x = 9 and y
        // = 63 give 4032 + 63 = 4095, so the signed 16-bit case ends at 3071.
        const auto value = [&c](int, int x, int y) { return c.lowest + (y * 64 + x * 7) % c.count; };
        const std::string path = dir.File("samples.j2k");
        ASSERT_TRUE(WriteRaw(path, OPJ_CODEC_J2K, 64, 64, {c.component}, value)) << c.what;
        NxImage image;
        ASSERT_TRUE(image.Load(path, nullptr, nullptr, 0)) << c.what;
        ASSERT_EQ(image.bits, c.component.precision) << c.what;
        // Counted instead of asserted one by one, so a wrong conversion gives one message for the
        // case and not thousands.
        int mismatches = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                mismatches += Sample(image, 0, x, y) != (uint32_t(value(0, x, y)) & c.mask);
        EXPECT_EQ(mismatches, 0) << c.what;
        // Both ends of the range are there.
        EXPECT_EQ(Sample(image, 0, 0, 0), uint32_t(c.lowest) & c.mask) << c.what;
    }
}

// The library's tile of 32-bit samples (a megabyte for a 512 x 512 frame) comes from the decoding
// thread's work mapping (the library's allocator of image samples is ours), whose pages go back once
// the decoded image is let go; the frame's samples are the stream's all the same.
TEST_F(Jpeg2000Codec, ALargeFramesTileIsTheThreadsWorkMemoryAndGoesBackAfterTheFrame) {
    const auto value = [](int, int x, int y) { return -1024 + (y * 512 + x * 7 + (x * y) % 13) % 5000; };
    const std::string path = dir.File("large.j2k");
    ASSERT_TRUE(WriteRaw(path, OPJ_CODEC_J2K, 512, 512, {RawComponent{1, 1, 16, true}}, value));
    // A new thread has no work mapping yet, so the sizes below come from this one load and not
    // from earlier tests.
    std::thread([&] {
        ASSERT_EQ(NxWorkMemory::ThreadMappingSize(), 0u);
        NxImage image;
        ASSERT_TRUE(image.Load(path, nullptr, nullptr, 0));
        // Four bytes for each of 512 x 512 samples, 1048576 in all.
        EXPECT_GE(NxWorkMemory::ThreadMappingSize(), size_t(512) * 512 * 4);
        // The mapping keeps its size while its pages are already given back, although `image` is
        // still alive: the image does not rest on that memory.
        EXPECT_EQ(NxWorkMemory::ResidentBytes(), 0u);
        int mismatches = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                mismatches += Sample(image, 0, x, y) != (uint32_t(value(0, x, y)) & 0xFFFF);
        EXPECT_EQ(mismatches, 0);
    }).join();
}

TEST_F(Jpeg2000Codec, SubsampledOffsetOrOddComponentCountsAreRefused) {
    const auto value = [](int c, int x, int y) { return (c * 40 + x + y) & 0xFF; };
    // `headerReads` tells where the refusal comes. Sub-sampling and an offset already fail the
    // check of the SIZ marker; that check takes any component count but zero, so two or four
    // components pass the header and fail in the full load.
    const struct {
        const char* what;
        std::vector<RawComponent> components;
        uint32_t x0;
        bool headerReads;
    } cases[] = {
        {"chroma sub-sampled", {RawComponent{}, RawComponent{2, 2, 8, false}, RawComponent{2, 2, 8, false}}, 0, false},
        {"image offset", {RawComponent{}}, 4, false},
        {"two components", {RawComponent{}, RawComponent{}}, 0, true},
        {"four components", {RawComponent{}, RawComponent{}, RawComponent{}, RawComponent{}}, 0, true},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("odd.j2k");
        ASSERT_TRUE(WriteRaw(path, OPJ_CODEC_J2K, 16, 12, c.components, value, c.x0)) << c.what;
        NxDecoderJpeg2000 header(nullptr);
        EXPECT_EQ(header.OpenFile(path, true), c.headerReads) << c.what;
        NxImage image;
        EXPECT_FALSE(image.Load(path, nullptr, nullptr, 0)) << c.what;
    }
}

TEST_F(Jpeg2000Codec, MissingFileLeavesDefaultInfo) {
    // Starts from values unlike the defaults, so the checks below show that a failed read resets
    // the info and does not leave it as it was.
    NxBuffer2DInfo info(7, 7, 3, 16, false);
    EXPECT_FALSE(NxImageCodecJpeg2000ReadInfo(info, dir.File("missing.jp2"), 0));
    EXPECT_EQ(info.channels, 1u);
    EXPECT_EQ(info.bits, 8u);
    EXPECT_EQ(info.width, 0);
    // An empty path must fail as a missing file does.
    EXPECT_FALSE(NxImageCodecJpeg2000ReadInfo(info, "", 0));
}

} // namespace
