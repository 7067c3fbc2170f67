/*
 * Checks the JPEG-LS codec from both sides. Streams from our encoder are taken apart by marker, or
 * saved and loaded again, and planar streams made by CharLS itself are decoded to packed pixels.
 * The helpers build predictable samples, so each test can compute the value it expects. The
 * fixture registers the codec before each test, which saving and loading through NxImage depend
 * on.
 */
#include "Codec/NxMemoryDecoderTemplate.h"
#include "Image/NxImage.h"
#include "JpegLs/NxDecoderJpegLS.h"
#include "JpegLs/NxImageCodecJpegLs.h"
#include "JpegLs/NxImageEncoderJpegLS.h"
#include "ScopedTempDir.h"

#include <charls/charls.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

void Fill(NxImage& image) {
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // For x = 10, y = 5, c = 1 the sum is 530 + 145 + 777 + 1 = 1453, kept whole at 12
                // bits and cut to 173 at 8 bits.
                const uint32_t value = uint32_t(x * 53 + y * 29 + int(c) * 777 + (x * y) % 7) & mask;
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(value);
                else
                    reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            }
}

// Reads by storage width, so 12-bit samples come back as full 16-bit words.
uint32_t Sample(const NxImage& image, int c, int x, int y) {
    const unsigned char* row = image.GetPlane(c) + y * image.GetPitch();
    return image.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
}

// Returns an empty vector when encoding fails. The encoder's array is copied and then freed with
// delete[], as its ownership passes to the caller.
std::vector<unsigned char> Encode(const NxImage& image) {
    NxImageEncoderJpegLS encoder(&image, nullptr);
    unsigned char* data = nullptr;
    int size = 0;
    if (!encoder.EncodeToMemory(data, size))
        return {};
    std::vector<unsigned char> stream(data, data + size);
    delete[] data;
    return stream;
}

// The segments before the scan and the scan header, by marker (the last of each kind).
std::map<unsigned, std::vector<unsigned char>> Segments(const std::vector<unsigned char>& stream) {
    std::map<unsigned, std::vector<unsigned char>> segments;
    size_t at = 2;
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        const unsigned marker = stream[at + 1];
        const size_t length = size_t(stream[at + 2]) << 8 | stream[at + 3];
        // The payload starts after the marker and the length and ends at + 2 + length, so a length
        // of 13 leaves 11 bytes. The std::min keeps a segment that claims too much within the
        // stream.
        segments[marker].assign(stream.begin() + std::ptrdiff_t(at + 4),
                                stream.begin() + std::ptrdiff_t(std::min(stream.size(), at + 2 + length)));
        // Coded data follows the scan header and has no length field, so the walk cannot go on
        // past it.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// Reads a big-endian 16-bit value; `at` + 1 must lie within the vector, as nothing checks it.
int Word(const std::vector<unsigned char>& bytes, size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

// A stream of planes written by CharLS itself without interleave.
std::vector<unsigned char> PlanarStream(int width, int height, int components, int bitsPerSample,
                                        std::vector<uint16_t>& samples) {
    samples.resize(size_t(width) * size_t(height) * size_t(components));
    // Sample 20 is 740 + 2 = 742, kept at 12 bits and cut to 230 at 8 bits. The values stay in
    // `samples`, plane after plane, for the caller to compare with.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint16_t((i * 37 + i / 7) & ((1u << bitsPerSample) - 1));
    std::vector<unsigned char> raw;
    for (uint16_t s : samples) {
        if (bitsPerSample <= 8) {
            raw.push_back(uint8_t(s));
        } else {
            // Low byte first, the way a little-endian machine holds the uint16_t samples the
            // library reads.
            raw.push_back(uint8_t(s & 0xFF));
            raw.push_back(uint8_t(s >> 8));
        }
    }
    charls::jpegls_encoder encoder;
    encoder.frame_info({uint32_t(width), uint32_t(height), bitsPerSample, components})
        .interleave_mode(charls::interleave_mode::none);
    std::vector<unsigned char> stream(encoder.estimated_destination_size());
    encoder.destination(stream);
    // The estimate is an upper size; encode returns the bytes really written.
    stream.resize(encoder.encode(raw));
    return stream;
}

class JpegLsCodec : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(NxCodecJpegLsRegister()); }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(JpegLsCodec, TwelveBitSaveWritesSixteenBitSamplesWithMaxvalInAnLseSegment) {
    NxImage source;
    ASSERT_TRUE(source.Create(33, 20, 1, 12));
    Fill(source);
    const std::vector<unsigned char> stream = Encode(source);
    ASSERT_FALSE(stream.empty());
    auto segments = Segments(stream);
    // The count is asserted first because operator[] would add an empty vector for a missing
    // marker, and reading its first byte would be out of bounds.
    ASSERT_TRUE(segments.count(0xF7)) << "no JPEG-LS frame header";
    EXPECT_EQ(segments[0xF7][0], 16) << "precision";
    ASSERT_TRUE(segments.count(0xF8)) << "no LSE segment";
    EXPECT_EQ(segments[0xF8][0], 1);
    // The value after the type byte is the maximum of the 16-bit storage, not the 4095 of a 12-bit
    // image.
    EXPECT_EQ(Word(segments[0xF8], 1), 65535);

    NxDecoderJpegLS header(nullptr);
    ASSERT_TRUE(header.OpenMemory(stream.data(), int(stream.size()), true));
    EXPECT_EQ(header.bits, 16);
    EXPECT_EQ(header.bitsAllocated, 16);
}

TEST_F(JpegLsCodec, EightBitRgbIsLineInterleavedWithDefaultPresetParameters) {
    NxImage source;
    ASSERT_TRUE(source.Create(30, 17, 3, 8));
    Fill(source);
    const std::vector<unsigned char> stream = Encode(source);
    auto segments = Segments(stream);
    ASSERT_TRUE(segments.count(0xF8)) << "no LSE segment";
    const std::vector<unsigned char>& lse = segments[0xF8];
    // One type byte and five two-byte values: the maximum, three thresholds and the reset value.
    ASSERT_EQ(lse.size(), 11u);
    EXPECT_EQ(lse[0], 1);
    EXPECT_EQ(Word(lse, 1), 255);
    EXPECT_EQ(Word(lse, 3), 3);
    EXPECT_EQ(Word(lse, 5), 7);
    EXPECT_EQ(Word(lse, 7), 21);
    EXPECT_EQ(Word(lse, 9), 64);
    ASSERT_TRUE(segments.count(0xDA));
    const std::vector<unsigned char>& scan = segments[0xDA];
    ASSERT_EQ(scan[0], 3) << "one scan of three components";
    // The scan header holds a count, two bytes for each component, NEAR and then the interleave
    // mode. For three components NEAR is at index 7 and the mode at 8.
    EXPECT_EQ(scan[1 + 3 * 2 + 1], 1) << "interleave mode line";
    EXPECT_EQ(scan[1 + 3 * 2], 0) << "NEAR";
}

TEST_F(JpegLsCodec, LosslessRoundTripsAreBitExact) {
    // The 3 x 2 images have so few samples that the markers alone can outgrow them, which
    // exercises the encoder's extra room for markers.
    const struct {
        int width, height;
        unsigned channels, bits;
    } cases[] = {{41, 23, 1, 8}, {41, 23, 1, 12}, {41, 23, 1, 16}, {29, 31, 3, 8}, {29, 31, 3, 16}, {3, 2, 1, 8},
                 {3, 2, 3, 16}};
    for (const auto& c : cases) {
        NxImage source;
        ASSERT_TRUE(source.Create(c.width, c.height, c.channels, c.bits));
        Fill(source);
        const std::string path = dir.File("image.jls");
        ASSERT_TRUE(source.Save(path, 0)) << c.channels << "x" << c.bits;
        NxImage loaded;
        ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0)) << c.channels << "x" << c.bits;
        ASSERT_EQ(loaded.channels, c.channels);
        // Storage widths are compared, not `bits`, since the 12-bit case is written as a 16-bit
        // stream.
        ASSERT_EQ(loaded.GetStorageBits(), source.GetStorageBits());
        for (unsigned ch = 0; ch < c.channels; ++ch)
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    ASSERT_EQ(Sample(loaded, int(ch), x, y), Sample(source, int(ch), x, y))
                        << c.channels << "x" << c.bits << " at " << x << "," << y;
    }
}

TEST_F(JpegLsCodec, PlanesWithoutInterleaveDecodeToPackedPixels) {
    // Three components take the InterleaveThreePlanes path of ReadRow, two and four take Gather; 8
    // and 12 bits cover both sample sizes in each.
    for (int components : {2, 3, 4})
        for (int bitsPerSample : {8, 12}) {
            std::vector<uint16_t> planes;
            const int width = 13, height = 7;
            const std::vector<unsigned char> stream = PlanarStream(width, height, components, bitsPerSample, planes);
            void* rows = nullptr;
            int size = 0;
            // The decoder reports its buffer through these two addresses, and the test frees the
            // buffer at the end of each round.
            NxMemoryDecoderTemplate<NxDecoderJpegLS> decoder(&rows, &size, nullptr);
            ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false)) << components;
            ASSERT_EQ(decoder.channels, components);
            const size_t bytes = bitsPerSample <= 8 ? 1 : 2;
            ASSERT_EQ(size_t(size), size_t(width * height * components) * bytes);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < components; ++c) {
                        const size_t at = (size_t(y) * width + size_t(x)) * size_t(components) + size_t(c);
                        const uint32_t got = bytes == 1 ? static_cast<uint8_t*>(rows)[at]
                                                        : static_cast<uint16_t*>(rows)[at];
                        // For x = 3, y = 2, c = 1 of three components, the packed index is 29 * 3
                        // + 1 = 88 and the planar one 91 + 26 + 3 = 120.
                        ASSERT_EQ(got, planes[size_t(c) * width * height + size_t(y) * width + size_t(x)])
                            << components << " components at " << x << "," << y;
                    }
            delete[] static_cast<unsigned char*>(rows);
        }
}

// CharLS can write five components, so the refusal comes from the limit of four in ReadHeader.
TEST_F(JpegLsCodec, StreamsOfFiveOrMoreComponentsAreRefused) {
    std::vector<uint16_t> planes;
    const std::vector<unsigned char> stream = PlanarStream(8, 4, 5, 8, planes);
    NxDecoderJpegLS decoder(nullptr);
    EXPECT_FALSE(decoder.OpenMemory(stream.data(), int(stream.size()), true));
    EXPECT_FALSE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
}

TEST_F(JpegLsCodec, CutStreamsFailToLoad) {
    NxImage source;
    ASSERT_TRUE(source.Create(40, 40, 1, 8));
    Fill(source);
    const std::vector<unsigned char> stream = Encode(source);
    ASSERT_FALSE(stream.empty());
    // The cuts leave a single byte, a short piece of the headers, and half the stream. The last
    // matters most: the end marker that StartDecode has added must stop the scan without letting
    // the incomplete image load.
    for (size_t cut : {size_t(1), size_t(20), stream.size() / 2}) {
        NxImage image;
        const std::string path = dir.File("cut.jls");
        // Built from iterators so that zero bytes in the stream do not end the string early.
        OrvaneTest::WriteFile(path, std::string(stream.begin(), stream.begin() + std::ptrdiff_t(cut)));
        EXPECT_FALSE(image.Load(path, nullptr, nullptr, 0)) << cut;
    }

}

} // namespace
