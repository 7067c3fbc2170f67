/*
 * Encodes patterned images to JPEG, decodes them again through the image, row and memory decoders,
 * and compares samples, markers, comments and sizes. Most tests go from FillPattern to Encode or
 * LosslessStream, sometimes change bytes of the stream, and then open it. ReadMarkers looks at the
 * stream without any decoder, so a round trip cannot hide a wrong frame type. The quality and
 * compression mode are shared settings, which the JpegCodec fixture puts back after each of its
 * tests. The last two tests call the header functions on plain data and need no fixture.
 */
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxImage.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg8.h"
#include "Jpeg/NxEncoderJpeg.h"
#include "Jpeg/NxEncoderJpeg12.h"
#include "Jpeg/NxImageCodecJpeg.h"
#include "Jpeg/NxImageDecoderJpeg.h"
#include "Jpeg/NxImageEncoderJpeg.h"
#include "Jpeg/NxJpegSettings.h"
#include "Jpeg/NxJpegStream.h"
#include "Codec/NxDecoderWarnings.h"
#include "Codec/NxWorkMemory.h"
#include "Jpeg/NxMemoryDecoderJpeg.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Tests that change the quality or the mode belong in this fixture: without its TearDown the value
// would leak into whichever test runs next in the process.
class JpegCodec : public ::testing::Test {
protected:
    // Runs before every test of the fixture, so registering has to report success again when the
    // codec is already there.
    void SetUp() override { ASSERT_TRUE(NxCodecJpegRegister()); }
    void TearDown() override {
        SetJpegQuality(GetDefaultJpegQuality());
        SetJpegCompressionMode(GetDefaultJpegCompressionMode());
    }
};

// An image whose samples follow a pattern that fills every bit of `bits`.
void FillPattern(NxImage& image, unsigned seed = 1) {
    // For 12 bits this is 4095. The shift needs image.bits below 32.
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    // The seed gives each image its own noise, so samples that leak from one frame into another
    // show up as a difference.
    uint32_t state = seed * 2654435761u;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // The top four bits of the state are the noise, 0 to 15: at x 2, y 1 of channel 0
                // the ramp is 74 + 91 = 165, and the sample 165 to 180. Ramps past the mask wrap
                // to 0, which puts hard edges into narrow images.
                state = state * 1664525u + 1013904223u;
                // Smooth ramps with noise, so that both compression and exactness are exercised.
                const uint32_t value = (uint32_t(x * 37 + y * 91 + int(c) * 1000) + (state >> 28)) & mask;
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(value);
                else
                    reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            }
    // The two ends of the range are set side by side, so the largest possible step between
    // neighbours is always coded. Tests also count on sample 0 being the mask. The width check
    // keeps index 1 inside the row.
    if (image.width > 1 && image.height > 1 && image.GetStorageBits() == 16) {
        reinterpret_cast<uint16_t*>(image.GetPlane(0))[0] = uint16_t(mask);
        reinterpret_cast<uint16_t*>(image.GetPlane(0))[1] = 0;
    }
}

// An empty result stands for a failed encode, so callers check for emptiness. On success
// EncodeToMemory hands over an array from new[], which is copied and freed here.
Bytes Encode(NxEncoder& encoder) {
    unsigned char* data = nullptr;
    int size = 0;
    if (!encoder.EncodeToMemory(data, size))
        return {};
    Bytes stream(data, data + size);
    delete[] data;
    return stream;
}

// The first frame marker of a stream, with the first scan's predictor (Ss).
struct Markers {
    unsigned frame = 0;
    int precision = 0;
    // Stays -1 when no scan header is reached, which tells that case from a DCT scan, where Ss is
    // 0.
    int predictor = -1;
};

// Steps from segment to segment, starting behind the two bytes of SOI and stopping at the first
// scan, since entropy-coded data follows it. An empty stream fails the first loop test and gives
// the defaults, so a failed encode shows as frame 0.
Markers ReadMarkers(const Bytes& stream) {
    Markers found;
    size_t i = 2;
    while (i + 4 <= stream.size() && stream[i] == 0xFF) {
        const unsigned marker = stream[i + 1];
        const size_t length = (size_t(stream[i + 2]) << 8) | stream[i + 3];
        // C4, C8 and CC lie in the range of the frame markers but are not frames: they are the
        // Huffman tables, a reserved code and the arithmetic conditioning. Only the first frame
        // marker is kept.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC &&
            found.frame == 0) {
            found.frame = marker;
            found.precision = stream[i + 4];
        }
        if (marker == 0xDA) {
            const size_t components = stream[i + 4];
            // Behind the length comes the component count, then two bytes for each component, then
            // Ss. With one component Ss is at i + 7, with three at i + 11.
            found.predictor = stream[i + 5 + 2 * components];
            break;
        }
        // The length counts its own two bytes but not the two of the marker, hence the 2.
        i += 2 + length;
    }
    return found;
}

// Shape and bit count are compared first, so IsEqual only runs on images that agree in them.
bool SamePixels(const NxImage& a, const NxImage& b) {
    return a.width == b.width && a.height == b.height && a.channels == b.channels && a.bits == b.bits &&
           a.IsEqual(b);
}

// The mode is set on the encoder itself, so the stream is lossless even while the shared mode is
// 0. The tests that compare samples exactly rely on this.
Bytes LosslessStream(NxImage& image) {
    NxImageEncoderJpeg encoder(&image, nullptr);
    encoder.SetCompression(75, 1);
    return Encode(encoder);
}

TEST_F(JpegCodec, TwelveAndSixteenBitLosslessRoundTripsAreExact) {
    for (unsigned bits : {12u, 16u}) {
        for (unsigned channels : {1u, 3u}) {
            NxImage source;
            ASSERT_TRUE(source.Create(37, 23, channels, bits));
            FillPattern(source, bits + channels);
            const Bytes stream = LosslessStream(source);
            ASSERT_FALSE(stream.empty()) << bits << " " << channels;
            const Markers markers = ReadMarkers(stream);
            // C3 is the lossless Huffman-coded frame. Checking it, the precision and the predictor
            // shows that the samples were not stored lossy or at another depth.
            EXPECT_EQ(markers.frame, 0xC3u);
            EXPECT_EQ(markers.precision, int(bits));
            EXPECT_EQ(markers.predictor, 1);

            NxImage decoded;
            NxImageDecoderJpeg decoder(&decoded, nullptr);
            ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false)) << bits;
            // Both depths come back in 16-bit storage; the 12 significant bits of the smaller one
            // are told by the image's bits, which SamePixels compares.
            EXPECT_EQ(decoder.bitsAllocated, 16);
            EXPECT_TRUE(SamePixels(source, decoded)) << bits << " bits, " << channels << " channels";
        }
    }
}

// The 16-bit decoder's table of 700 KB a frame comes from the decoding thread's work mapping (the
// library's memory functions are ours), whose pages go back once the frame is decoded.
TEST_F(JpegCodec, TheSixteenBitDecodersTableIsTheThreadsWorkMemoryAndGoesBackAfterTheFrame) {
    NxImage source;
    ASSERT_TRUE(source.Create(37, 23, 1, 16));
    FillPattern(source, 9);
    const Bytes stream = LosslessStream(source);
    ASSERT_FALSE(stream.empty());
    // A new thread starts without a work mapping, which the first check confirms; on the test's
    // own thread an earlier decode could have left one. The lambda holds references to locals, so
    // the thread is joined within the same statement.
    std::thread([&] {
        ASSERT_EQ(NxWorkMemory::ThreadMappingSize(), 0u);
        NxImage decoded;
        NxImageDecoderJpeg decoder(&decoded, nullptr);
        ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
        EXPECT_TRUE(SamePixels(source, decoded));
        // At least 655360 bytes must have been mapped. The address range stays with the thread
        // after the decode, while the resident count below has to be back at 0.
        EXPECT_GE(NxWorkMemory::ThreadMappingSize(), size_t(65536) * 2 * 5);
        EXPECT_EQ(NxWorkMemory::ResidentBytes(), 0u);
    }).join();
}

TEST_F(JpegCodec, TwelveBitLosslessStreamGoesThroughTheTwelveBitDecoder) {
    NxImage source;
    ASSERT_TRUE(source.Create(16, 8, 1, 12));
    FillPattern(source);
    const Bytes stream = LosslessStream(source);
    // The 8-bit decoder refuses this stream, so the success further down has to come from another
    // decoder that NxMemoryDecoderJpeg creates.
    NxDecoderJpeg8 eight(nullptr);
    EXPECT_FALSE(eight.OpenMemory(stream.data(), int(stream.size()), true));

    void* block = nullptr;
    int size = 0;
    NxMemoryDecoderJpeg decoder(&block, &size, nullptr);
    ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
    // The block belongs to the caller after a successful open and was made with new[], so the
    // array form of unique_ptr frees it, also when a later assertion leaves the test.
    std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(block));
    EXPECT_EQ(decoder.bits, 12);
    EXPECT_EQ(decoder.bitsAllocated, 16);
    ASSERT_EQ(size, 16 * 8 * 2);
    const auto* samples = reinterpret_cast<const uint16_t*>(block);
    for (int i = 0; i < 16 * 8; ++i)
        EXPECT_LT(samples[i], 4096);
    // FillPattern put the mask into the first sample. Getting 4095 back means the samples sit in
    // the low bits of their 16-bit words; shifted to the top it would be 65520.
    EXPECT_EQ(samples[0], 4095);
}

// Keeps the rows of a 12-bit stream; at one row it runs a whole other decode on the same thread.
class RowKeeper : public NxDecoderJpeg12 {
public:
    // A nestAt of -1 with a null stream gives a plain collector. The nested stream is only pointed
    // to, so it must outlive the decode.
    RowKeeper(int nestAt, const Bytes* nested) : NxDecoderJpeg12(nullptr), m_NestAt(nestAt), m_Nested(nested) {}
    // Rows are appended in the order they arrive, so the collected bytes match SampleBytes only if
    // rows come from top to bottom, each once and without padding.
    bool OnRow(int row, void* data, int size) override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        rows.insert(rows.end(), bytes, bytes + size);
        if (row == m_NestAt && m_Nested != nullptr) {
            // The inner keeper has no nested stream, which ends the nesting after one level. Its
            // whole decode runs inside the outer decoder's row callback, so any state shared on
            // the thread would be overwritten while the outer one still needs it.
            RowKeeper inner(-1, nullptr);
            nestedDecoded = inner.OpenMemory(m_Nested->data(), int(m_Nested->size()), false);
            nestedRows = inner.rows;
        }
        return true;
    }
    Bytes rows;
    Bytes nestedRows;
    bool nestedDecoded = false;

private:
    int m_NestAt;
    const Bytes* m_Nested;
};

// The layout RowKeeper collects: width * 2 bytes a row with the pitch's padding left out, so 126
// bytes for 9 x 7. It fits single-channel images in 16-bit storage only.
Bytes SampleBytes(const NxImage& image) {
    Bytes bytes;
    for (int y = 0; y < image.height; ++y)
        bytes.insert(bytes.end(), image.GetPlane(0) + y * image.GetPitch(),
                     image.GetPlane(0) + y * image.GetPitch() + image.width * 2);
    return bytes;
}

TEST_F(JpegCodec, FramesDecodedOneAfterTheOtherOrOneInsideAnotherOnAThreadKeepTheirOwnSamples) {
    NxImage large, small;
    ASSERT_TRUE(large.Create(40, 30, 1, 12));
    ASSERT_TRUE(small.Create(9, 7, 1, 12));
    FillPattern(large, 3);
    FillPattern(small, 4);
    const Bytes largeStream = LosslessStream(large), smallStream = LosslessStream(small);
    // A decode opened while another is half way through rows of its own.
    RowKeeper outer(10, &smallStream);
    ASSERT_TRUE(outer.OpenMemory(largeStream.data(), int(largeStream.size()), false));
    ASSERT_TRUE(outer.nestedDecoded);
    EXPECT_EQ(outer.rows, SampleBytes(large));
    EXPECT_EQ(outer.nestedRows, SampleBytes(small));
    // One after the other, smaller then larger than the frame before.
    for (const NxImage* image : {&small, &large, &small}) {
        // The image's address picks its stream, so the two stay paired in any order of the list.
        const Bytes& stream = image == &large ? largeStream : smallStream;
        RowKeeper decoder(-1, nullptr);
        ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
        EXPECT_EQ(decoder.rows, SampleBytes(*image)) << image->width;
    }
}

TEST_F(JpegCodec, SixteenBitGreyIsSavedLosslessWhateverTheModeAndEightBitWithFlag8) {
    OrvaneTest::ScopedTempDir dir;
    NxImage source;
    ASSERT_TRUE(source.Create(20, 10, 1, 16));
    FillPattern(source);
    const std::string path = dir.File("grey16.jpg");
    // Mode 0 gives a lossy frame at 12 bits, yet 16-bit grey has to come out as C3 for it, for 1
    // and for a number with no test of its own such as 7.
    for (int mode : {0, 1, 7}) {
        SetJpegCompressionMode(mode);
        ASSERT_TRUE(source.Save(path, 0));
        const std::string file = OrvaneTest::ReadFile(path);
        const Bytes stream(file.begin(), file.end());
        const Markers markers = ReadMarkers(stream);
        EXPECT_EQ(markers.frame, 0xC3u) << mode;
        EXPECT_EQ(markers.predictor, 1);
        NxImage loaded;
        ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0));
        EXPECT_TRUE(SamePixels(source, loaded));
    }
    SetJpegCompressionMode(0);
    ASSERT_TRUE(source.Save(path, NxImageFlagEightBitCoder));
    const std::string text = OrvaneTest::ReadFile(path);
    const Markers markers = ReadMarkers(Bytes(text.begin(), text.end()));
    // C0 is the baseline frame, which holds 8-bit samples only, so the flag changes both the depth
    // and the kind of compression.
    EXPECT_EQ(markers.frame, 0xC0u);
    EXPECT_EQ(markers.precision, 8);
    NxImage loaded;
    ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0));
    EXPECT_EQ(loaded.bits, 8u);
    // Lossy, so near the samples divided by 256.
    const auto* original = reinterpret_cast<const uint16_t*>(source.GetPlane(0) + 5 * source.GetPitch());
    // At x 19 of row 5 the source is 703 + 455 = 1158 plus noise of at most 15, and the shift by 8
    // makes that 4.
    for (int x = 2; x < 20; ++x)
        EXPECT_NEAR(loaded.GetPlane(0)[5 * loaded.GetPitch() + x], original[x] >> 8, 12) << x;
}

TEST_F(JpegCodec, EncoderKeepsTheModeItWasMadeWith) {
    NxImage source;
    ASSERT_TRUE(source.Create(16, 16, 1, 12));
    FillPattern(source);
    // The order matters: both encoders are made while the mode is 1 and used after it is back at
    // 0, so a C3 frame proves that the mode was taken at construction.
    SetJpegCompressionMode(1);
    NxImageEncoderJpeg lossless(&source, nullptr);
    NxImageEncoderJpeg12 direct(&source, nullptr);
    SetJpegCompressionMode(0);
    SetJpegQuality(10);
    EXPECT_EQ(ReadMarkers(Encode(lossless)).frame, 0xC3u);
    EXPECT_EQ(ReadMarkers(Encode(direct)).frame, 0xC3u);
    NxImageEncoderJpeg lossy(&source, nullptr);
    // Made under mode 0, so lossy. Baseline cannot hold 12 bits, which makes the frame C1,
    // extended sequential.
    EXPECT_EQ(ReadMarkers(Encode(lossy)).frame, 0xC1u);
}

TEST_F(JpegCodec, QualityIsClampedAndStartsAtItsDefault) {
    // Holds in any test order because TearDown restores the defaults.
    EXPECT_EQ(GetJpegQuality(), 75);
    EXPECT_EQ(GetJpegCompressionMode(), 0);
    SetJpegQuality(150);
    EXPECT_EQ(GetJpegQuality(), 100);
    SetJpegQuality(-5);
    EXPECT_EQ(GetJpegQuality(), 0);
    // A named variable is needed because the setter returns a reference to its argument, and the
    // addresses are compared. Unlike the quality, the mode is stored without clamping: 42 stays
    // 42.
    const int mode = 42;
    EXPECT_EQ(&SetJpegCompressionMode(mode), &mode);
    EXPECT_EQ(GetJpegCompressionMode(), 42);
}

// Each segment must be complete, with marker and length. The stream is taken by value, so the
// caller's copy stays as it was.
Bytes WithComments(Bytes stream, const std::vector<Bytes>& segments) {
    // Spliced in after SOI, in order.
    size_t at = 2;
    for (const Bytes& segment : segments) {
        stream.insert(stream.begin() + long(at), segment.begin(), segment.end());
        // Moving past the segment just inserted keeps the list's order; with a fixed position the
        // last one would end up first.
        at += segment.size();
    }
    return stream;
}

TEST_F(JpegCodec, TheLastCommentWinsAndAnEmptyOneChangesNothing) {
    for (unsigned bits : {8u, 12u}) {
        NxImage source;
        ASSERT_TRUE(source.Create(8, 8, 1, bits));
        FillPattern(source);
        NxImageEncoderJpeg encoder(&source, nullptr);
        encoder.text = "written";
        const Bytes plain = Encode(encoder);
        NxDecoderJpeg reader(nullptr);
        ASSERT_TRUE(reader.OpenMemory(plain.data(), int(plain.size()), true));
        EXPECT_EQ(reader.text, "written");

        // The length covers its own two bytes and the text: 2 + 5 = 7 here, 2 + 6 = 8 for the
        // next, and 2 for the empty comment.
        const Bytes first = {0xFF, 0xFE, 0x00, 0x07, 'f', 'i', 'r', 's', 't'};
        const Bytes second = {0xFF, 0xFE, 0x00, 0x08, 's', 'e', 'c', 'o', 'n', 'd'};
        const Bytes empty = {0xFF, 0xFE, 0x00, 0x02};
        const Bytes two = WithComments(plain, {first, second});
        NxDecoderJpeg decoder(nullptr);
        ASSERT_TRUE(decoder.OpenMemory(two.data(), int(two.size()), false));
        // Ours was written after SOI too, so it comes after the spliced ones.
        EXPECT_EQ(decoder.text, "written");
        // A fresh encoder without text adds no comment of its own that would come last and win.
        // The temporary lives until the whole expression is done, long enough for Encode.
        const Bytes onlyTwo = WithComments(Encode(*std::make_unique<NxImageEncoderJpeg>(&source, nullptr)),
                                           {first, second, empty});
        // The decoder still holds "written" from the stream before, so this also shows that a new
        // open replaces the text.
        ASSERT_TRUE(decoder.OpenMemory(onlyTwo.data(), int(onlyTwo.size()), false)) << bits;
        EXPECT_EQ(decoder.text, "second");
    }
}

// Widens samples of either storage size to one type, so a single fill value can be compared with
// both. Reads the first channel only.
uint32_t At(const NxImage& image, int x, int y) {
    const unsigned char* row = image.GetPlane(0) + y * image.GetPitch();
    return image.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
}

// A stream cut short decodes to its end: the rows before the cut are the full stream's, one band of rows
// (an MCU row of the lossy stream, one row of the lossless one) is decoded in part, and every row after it
// holds what the decoder makes of no data: mid-grey for lossy samples, the first predictor 2^(P - 1) for
// lossless ones. The caller's block is not written. The decoder's warning about the missing data reaches
// a watch of the thread (the whole stream gives none), for a caller that must not show such a frame.
TEST_F(JpegCodec, TruncatedStreamKeepsTheRowsBeforeTheCut) {
    // The fill is half the range: 2^7 = 128 for 8 bits and 2^11 = 2048 for 12. The band is the
    // number of rows that a cut can leave partly decoded.
    const struct {
        const char* what;
        unsigned bits;
        bool lossless;
        int band;
        uint32_t fill;
    } cases[] = {{"8-bit lossy", 8, false, 8, 128}, {"12-bit lossless", 12, true, 1, 2048}};
    for (const auto& c : cases) {
        NxImage source;
        ASSERT_TRUE(source.Create(64, 64, 1, c.bits));
        FillPattern(source);
        Bytes stream;
        if (c.lossless) {
            stream = LosslessStream(source);
        } else {
            NxImageEncoderJpeg encoder(&source, nullptr);
            stream = Encode(encoder);
        }
        NxImage full;
        {
            // The block ends this watch before the one for the cut stream begins, so each counts
            // the warnings of a single decode.
            const NxDecoderWarningWatch warnings;
            NxImageDecoderJpeg fullDecoder(&full, nullptr);
            ASSERT_TRUE(fullDecoder.OpenMemory(stream.data(), int(stream.size()), false)) << c.what;
            EXPECT_EQ(warnings.Count(), 0) << c.what << ": " << warnings.First();
        }
        stream.resize(stream.size() * 2 / 3);
        const Bytes copy = stream;
        NxImage cut;
        const NxDecoderWarningWatch warnings;
        NxImageDecoderJpeg decoder(&cut, nullptr);
        ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false)) << c.what;
        EXPECT_EQ(stream, copy) << c.what;
        EXPECT_GE(warnings.Count(), 1) << c.what << ": the cut stream decoded without a warning";
        EXPECT_FALSE(warnings.First().empty()) << c.what;
        ASSERT_EQ(cut.width, 64);
        ASSERT_EQ(cut.height, 64);
        const size_t rowBytes = 64 * cut.GetStorageBits() / 8;
        int intact = 0;
        // Compares the samples of a row and not its padding, which the two images need not share.
        while (intact < 64 && std::memcmp(cut.GetPlane(0) + intact * cut.GetPitch(),
                                          full.GetPlane(0) + intact * full.GetPitch(), rowBytes) == 0)
            ++intact;
        // Two thirds of the bytes keep well over a third of the rows, and lose some.
        EXPECT_GE(intact, 24) << c.what;
        EXPECT_LT(intact, 64) << c.what;
        // Skips the band that holds the first differing row. With 41 intact rows and a band of 8
        // this is (5 + 1) * 8 = 48, with a band of 1 it is 42.
        const int rest = (intact / c.band + 1) * c.band;
        int others = 0;
        for (int y = rest; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                others += At(cut, x, y) != c.fill;
        EXPECT_EQ(others, 0) << c.what << ": rows from " << rest;
    }
}

TEST_F(JpegCodec, MemoryDecoderGivesOneBlockAndNothingWhenItFails) {
    NxImage source;
    ASSERT_TRUE(source.Create(100, 50, 3, 8));
    FillPattern(source);
    NxImageEncoderJpeg encoder(&source, nullptr);
    const Bytes stream = Encode(encoder);
    void* block = nullptr;
    // Starts at -1 so that a size that was never written cannot pass for a result.
    int size = -1;
    NxMemoryDecoderJpeg decoder(&block, &size, nullptr);
    ASSERT_TRUE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
    // 100 * 50 * 3 samples of one byte, with no padding between rows.
    EXPECT_EQ(size, 15000);
    ASSERT_NE(block, nullptr);
    delete[] static_cast<unsigned char*>(block);

    struct Cancel : NxCodecProgress {
        // Returning false asks the decoder to stop, here from 50 percent on, when part of the
        // image has already been decoded.
        bool OnProgress(int percent) override { return percent < 50; }
    } cancel;
    // The variables still hold the freed address and 15000, so the null and 0 expected below can
    // only have been written by the failing decoder.
    NxMemoryDecoderJpeg cancelled(&block, &size, &cancel);
    EXPECT_FALSE(cancelled.OpenMemory(stream.data(), int(stream.size()), false));
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(size, 0);
}

TEST_F(JpegCodec, ReadsTheHeaderOfAFileWithoutDecoding) {
    OrvaneTest::ScopedTempDir dir;
    NxImage source;
    ASSERT_TRUE(source.Create(33, 17, 3, 8));
    FillPattern(source);
    const std::string path = dir.File("colour.jpg");
    ASSERT_TRUE(source.Save(path, 0));
    NxBuffer2DInfo info;
    ASSERT_TRUE(info.ReadInfo(path, 0));
    EXPECT_EQ(info.width, 33);
    EXPECT_EQ(info.height, 17);
    EXPECT_EQ(info.channels, 3u);
    EXPECT_EQ(info.bits, 8u);

    OrvaneTest::WriteFile(dir.File("not.jpg"), "not a jpeg at all");
    NxBuffer2DInfo none;
    EXPECT_FALSE(none.ReadInfo(dir.File("not.jpg"), 0));
    // After a failed read the info describes an empty buffer with one channel.
    EXPECT_EQ(none.channels, 1u);
    EXPECT_EQ(none.width, 0);
}

TEST_F(JpegCodec, FindsTheStartOfImageOnlyWhenAskedToSkip) {
    const unsigned char block[] = {0x00, 0x11, 0xFF, 0xD8, 0xFF};
    const unsigned char* data = block;
    int size = 5;
    // Must leave the pointer and size alone, since the next call goes on with them: SOI is at
    // offset 2, which leaves 5 - 2 = 3 bytes.
    EXPECT_FALSE(NxJpegFindStart(&data, &size, false));
    EXPECT_TRUE(NxJpegFindStart(&data, &size, true));
    EXPECT_EQ(data, block + 2);
    EXPECT_EQ(size, 3);
    NxDecoderJpeg decoder(nullptr);
    EXPECT_FALSE(decoder.OpenMemory(block, 5, true));
}

TEST_F(JpegCodec, TwoChannelSixteenBitBufferIsNotWritten) {
    NxImage source;
    ASSERT_TRUE(source.Create(8, 8, 2, 16));
    NxImageEncoderJpeg encoder(&source, nullptr);
    EXPECT_TRUE(Encode(encoder).empty());
}

// Streams whose header claims more than the data can hold, or sizes past an int.
TEST_F(JpegCodec, RefusesStreamsClaimingMoreThanTheyHold) {
    // The names are appended directly, so JPEG_FIXTURES_DIR has to end with a separator.
    const std::string folder = JPEG_FIXTURES_DIR;
    for (const char* name :
         {"grey_claims_4000x4000.jpg", "grey_claims_16x30000.jpg", "rgb_claims_65535x65535.jpg"}) {
        const std::string path = folder + name;
        // A missing file would fail to load as well and pass the check below for the wrong reason.
        ASSERT_TRUE(OrvaneTest::FileExists(path)) << path;
        NxImage image;
        EXPECT_FALSE(image.Load(path, nullptr, nullptr, 0)) << name;
        EXPECT_EQ(image.width, 0);
        const std::string text = OrvaneTest::ReadFile(path);
        void* block = nullptr;
        int size = 0;
        NxMemoryDecoderJpeg decoder(&block, &size, nullptr);
        EXPECT_FALSE(decoder.OpenMemory(text.data(), int(text.size()), false)) << name;
        EXPECT_EQ(block, nullptr);
    }

    // A lossless 12-bit stream of 16 x 16 whose header says 16 x 4000.
    NxImage grey;
    ASSERT_TRUE(grey.Create(16, 16, 1, 12));
    FillPattern(grey);
    Bytes stream = LosslessStream(grey);
    // In the frame segment the height follows the marker, the length and the precision, at offsets
    // 5 and 6, high byte first: 4000 is 0F A0. The claimed 16 * 4000 = 64000 samples need at least
    // 8000 bytes, far more than a 16 x 16 stream has.
    for (size_t i = 2; i + 8 < stream.size(); ++i)
        if (stream[i] == 0xFF && stream[i + 1] == 0xC3) {
            stream[i + 5] = 4000 >> 8;
            stream[i + 6] = 4000 & 0xFF;
            break;
        }
    NxImage image;
    NxImageDecoderJpeg decoder(&image, nullptr);
    EXPECT_FALSE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
}

// A grey 512 x 512 image has 64 * 64 = 4096 blocks, so 4096 bits or 512 bytes is the least a DCT
// stream needs. Lossless counts samples instead: 262144 bits are 32768 bytes. Each limit is tested
// at its exact value and one byte below.
TEST(JpegFrameSize, FitsOnlyWhatTheStreamCanHoldAndAnIntCanCount) {
    struct Case {
        int precision, width, height, components;
        bool lossless, arithmetic;
        size_t streamSize;
        bool fits;
    } cases[] = {
        {8, 512, 512, 3, false, false, 20000, true},
        {8, 512, 512, 1, false, false, 511, false}, // 4096 blocks: one bit each at least
        {8, 512, 512, 1, false, false, 512, true},
        {12, 512, 512, 1, true, false, 32768, true}, // one bit a sample
        {12, 512, 512, 1, true, false, 32767, false},
        {16, 65535, 65535, 3, true, false, size_t(1) << 40, false}, // rows * height past an int
        {8, 65535, 65535, 1, false, true, 1000, false},             // arithmetic: only the int limit applies
        {8, 30000, 30000, 1, false, true, 1000, true},
        {8, 0, 10, 1, false, false, 1000, false},
    };
    for (const Case& c : cases) {
        // The frame marker stays 0, as the two flags carry what the check needs to know about the
        // kind of frame.
        NxJpegStreamInfo info;
        info.precision = c.precision;
        info.width = c.width;
        info.height = c.height;
        info.components = c.components;
        info.lossless = c.lossless;
        info.arithmetic = c.arithmetic;
        EXPECT_EQ(NxJpegFrameFits(info, c.streamSize), c.fits)
            << c.width << "x" << c.height << " " << c.streamSize;
    }
}

TEST(JpegHeader, RefusesSegmentsThatRunPastTheBlock) {
    // The frame segment states 17 bytes, but only four follow the marker.
    const Bytes cut = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00};
    // The scan header comes right after SOI, so the walk ends without a frame header.
    const Bytes noFrame = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    // A comment that states 65535 bytes with a single byte of text behind the length.
    const Bytes overlong = {0xFF, 0xD8, 0xFF, 0xFE, 0xFF, 0xFF, 'a'};
    for (const Bytes& stream : {cut, noFrame, overlong}) {
        NxJpegStreamInfo info;
        EXPECT_FALSE(NxJpegParseHeader(stream.data(), stream.size(), info));
        NxDecoderJpeg decoder(nullptr);
        EXPECT_FALSE(decoder.OpenMemory(stream.data(), int(stream.size()), false));
    }
}

} // namespace
