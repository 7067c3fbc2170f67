/*
 * Tests the TIFF codec with pages written by libtiff, by the codec's own encoder or byte by byte,
 * which are read back through the wrapper, the decoders or NxImage and compared with computed
 * values. WriteTiff and AddDirectory create the libtiff input files, with row bytes from a formula
 * that the expectations repeat. The fixture registers the codec before each test and supplies a
 * temporary directory. Further tests cover refused layouts, false lengths with a bound on
 * allocations, and the limits of the writing memory stream.
 */
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"
#include "LargestAllocation.h"
#include "ScopedTempDir.h"
#include "Tiff/NxDecoderTiff.h"
#include "Tiff/NxImageCodecTiff.h"
#include "Tiff/NxImageDecoderTiff.h"
#include "Tiff/NxImageEncoderTiff.h"
#include "Tiff/NxTiffSettings.h"
#include "Tiff/TiffWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using Setter = std::function<void(TIFF*)>;

// One directory written by libtiff itself: `rows` holds each scanline's bytes.
void AddDirectory(TIFF* tif, uint32_t width, uint32_t height, uint16_t samples, uint16_t bitsPerSample,
                  uint16_t photometric, const std::vector<std::vector<uint8_t>>& rows, const Setter& extra = {}) {
    // libtiff fixes the strip layout when the first scanline is written, so the tags have to be
    // set before the row loop.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bitsPerSample);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, height);
    // Marks the fourth sample as unassociated alpha. The condition looks at the sample count
    // alone, so the CMYK page further down carries this tag too.
    if (samples == 4)
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), std::vector<uint16_t>{EXTRASAMPLE_UNASSALPHA}.data());
    // Runs after the standard tags and before the first row, so a test can add tags or override
    // those set above.
    if (extra)
        extra(tif);
    for (uint32_t y = 0; y < height; ++y)
        ASSERT_EQ(TIFFWriteScanline(tif, const_cast<uint8_t*>(rows[y].data()), y, 0), 1);
    ASSERT_TRUE(TIFFWriteDirectory(tif));
}

// Writes a file with a single directory. `mode` goes to TIFFOpen, where "wl" and "wb" force the
// byte order.
void WriteTiff(const std::string& path, uint32_t width, uint32_t height, uint16_t samples, uint16_t bitsPerSample,
               uint16_t photometric, const std::vector<std::vector<uint8_t>>& rows, const Setter& extra = {},
               const char* mode = "w") {
    TIFF* tif = TIFFOpen(path.c_str(), mode);
    ASSERT_NE(tif, nullptr);
    AddDirectory(tif, width, height, samples, bitsPerSample, photometric, rows, extra);
    // Reached even after a failed assertion in AddDirectory, because ASSERT macros leave just the
    // function they stand in.
    TIFFClose(tif);
}

// `f` receives the byte index and then the row. It yields bytes, not samples, so a 16-bit sample
// is made of two calls.
std::vector<std::vector<uint8_t>> Rows(uint32_t height, size_t bytes, const std::function<uint8_t(size_t, uint32_t)>& f) {
    std::vector<std::vector<uint8_t>> rows(height, std::vector<uint8_t>(bytes));
    for (uint32_t y = 0; y < height; ++y)
        for (size_t i = 0; i < bytes; ++i)
            rows[y][i] = f(i, y);
    return rows;
}

// The pitch is in bytes, so the row offset is added before the cast to 16 bits. Any storage width
// other than 8 is read as 16.
uint32_t Sample(const NxImage& image, int c, int x, int y) {
    const unsigned char* row = image.GetPlane(c) + y * image.GetPitch();
    return image.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
}

void SetSample(NxImage& image, int c, int x, int y, uint32_t v) {
    unsigned char* row = image.GetPlane(c) + y * image.GetPitch();
    if (image.GetStorageBits() == 8)
        row[x] = uint8_t(v);
    else
        reinterpret_cast<uint16_t*>(row)[x] = uint16_t(v);
}

// Registering before each test also puts the codec library's compression back to 1. TearDown sets
// the image library's own mode to 2, so a test that changes it does not influence the next one.
class TiffCodec : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(NxCodecTiffRegister()); }
    void TearDown() override { NxSetTiffCompression(2); }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(TiffCodec, PageTableOfOneDirectoryAndOfThreePages) {
    const auto rows = Rows(2, 3, [](size_t i, uint32_t y) { return uint8_t(i + y); });
    const std::string single = dir.File("single.tif");
    WriteTiff(single, 3, 2, 1, 8, PHOTOMETRIC_MINISBLACK, rows);
    TIFF* tif = TiffOpenRead(single);
    ASSERT_NE(tif, nullptr);
    TiffPageMap pages;
    // This directory carries no page tags and is listed all the same, as page 0 of 1.
    ASSERT_EQ(TiffGetPages(tif, pages, true, false), 1u);
    EXPECT_EQ(pages[0].directory, 0);
    EXPECT_EQ(pages[0].page, 0u);
    EXPECT_EQ(pages[0].total, 1u);
    EXPECT_EQ(pages[0].width, 3);
    TIFFClose(tif);

    // The second round turns the middle directory into a reduced image, to see it left out or
    // listed as a thumbnail.
    for (bool reducedSecond : {false, true}) {
        const std::string multi = dir.File("multi.tif");
        TIFF* out = TIFFOpen(multi.c_str(), "w");
        ASSERT_NE(out, nullptr);
        // The widths 3, 4 and 5 tell the directories apart once a decoder has opened one of them.
        for (int d = 0; d < 3; ++d)
            AddDirectory(out, 3 + d, 2, 1, 8, PHOTOMETRIC_MINISBLACK,
                         Rows(2, size_t(3 + d), [](size_t i, uint32_t) { return uint8_t(i); }), [&](TIFF* t) {
                             TIFFSetField(t, TIFFTAG_SUBFILETYPE,
                                          uint32_t(d == 1 && reducedSecond ? FILETYPE_REDUCEDIMAGE : FILETYPE_PAGE));
                         });
        TIFFClose(out);
        tif = TiffOpenRead(multi);
        ASSERT_NE(tif, nullptr);
        if (!reducedSecond) {
            ASSERT_EQ(TiffGetPages(tif, pages, false, false), 3u);
            for (uint32_t f = 0; f < 3; ++f) {
                EXPECT_EQ(pages[f].directory, f);
                EXPECT_EQ(pages[f].page, f);
                // SubfileType gives no total, so the table holds the marker for an unknown one.
                EXPECT_EQ(pages[f].total, uint32_t(-1));
            }
        } else {
            ASSERT_EQ(TiffGetPages(tif, pages, false, false), 2u);
            // Directory 1 is left out, yet the index has no hole: frame 1 is directory 2. With
            // thumbnails included it is directory 1 again.
            EXPECT_EQ(pages[1].directory, 2);
            ASSERT_EQ(TiffGetPages(tif, pages, false, true), 3u);
            EXPECT_EQ(pages[1].directory, 1);
            EXPECT_TRUE(pages[1].thumbnail);
        }
        TIFFClose(tif);

        NxDecoderTiff decoder(nullptr);
        // The index counts frames, not directories. Frame 1 is directory 1 with width 4, or
        // directory 2 with width 5 when the reduced image is passed over.
        decoder.frameIndex = 1;
        ASSERT_TRUE(decoder.OpenFile(multi, true));
        EXPECT_EQ(decoder.width, reducedSecond ? 5 : 4);
        EXPECT_EQ(decoder.pageCount, reducedSecond ? 2 : 3);
        // Two different numbers: pageCount is the number of frames found, while GetPageCount is
        // expected to give the tags' total, unknown here.
        EXPECT_EQ(decoder.GetPageCount(), -1);
        EXPECT_EQ(decoder.GetPageNumber(), 1);
        // Both files have at most three frames, so index 3 is out of range and the open must fail.
        decoder.frameIndex = 3;
        EXPECT_FALSE(decoder.OpenFile(multi, true));
    }
}

TEST_F(TiffCodec, DescriptionBytesCapturedWholeInEitherByteOrder) {
    // The length is passed because the text contains NULs: 4 + 8 + 1 + 4 + 1 + 4 = 22 bytes. The
    // literal's closing NUL is not among them, so the stored value does not end in one.
    const std::string binary("\x01T\x00\x05metadata\x00with\x00NULs", 22);
    NxImage image;
    ASSERT_TRUE(image.Create(4, 3, 1, 8));
    NxImageEncoderTiff encoder(&image, nullptr);
    encoder.text = binary;
    const std::string ours = dir.File("ours.tif");
    ASSERT_TRUE(encoder.EncodeToFile(ours));
    // Encoding must leave the caller's text untouched.
    EXPECT_EQ(encoder.text, binary);

    const auto rows = Rows(3, 4, [](size_t i, uint32_t y) { return uint8_t(i * y); });
    // Modes "wl" and "wb" give one file in each byte order, so the swapped path runs on any host.
    // The third description takes 3 bytes with its NUL and therefore lies inside the directory
    // entry instead of behind an offset. `expected` includes the NUL that libtiff stores; the text
    // form does not.
    const struct {
        const char* name;
        const char* mode;
        std::string description;
        std::string expected;
    } cases[] = {
        {"little.tif", "wl", "device", std::string("device\0", 7)},
        {"big.tif", "wb", "device header", std::string("device header\0", 14)},
        {"short.tif", "wb", "ab", std::string("ab\0", 3)},
    };
    for (const auto& c : cases) {
        WriteTiff(dir.File(c.name), 4, 3, 1, 8, PHOTOMETRIC_MINISBLACK, rows,
                  [&](TIFF* t) { TIFFSetField(t, TIFFTAG_IMAGEDESCRIPTION, c.description.c_str()); }, c.mode);
        NxDecoderTiff decoder(nullptr);
        ASSERT_TRUE(decoder.OpenFile(dir.File(c.name), true)) << c.name;
        EXPECT_EQ(decoder.GetText(1), c.expected) << c.name;
        EXPECT_EQ(decoder.GetText(0), c.description) << c.name;
    }
    NxDecoderTiff decoder(nullptr);
    ASSERT_TRUE(decoder.OpenFile(ours, true));
    EXPECT_EQ(decoder.GetText(1), binary);
    // The text form ends at the first NUL, after two of the 22 bytes.
    EXPECT_EQ(decoder.GetText(0), "\x01T");
    const std::string bytes = OrvaneTest::ReadFile(ours);
    // The same decoder object is opened again, now on memory, and has to capture the description
    // afresh.
    ASSERT_TRUE(decoder.OpenMemory(bytes.data(), int(bytes.size()), false));
    EXPECT_EQ(decoder.GetText(1), binary);
}

TEST_F(TiffCodec, SampleLayoutsDecodeAsTheirPixels) {
    // 16-bit MinIsWhite: every sample v reads as 65535 XOR v.
    const std::string white = dir.File("white.tif");
    WriteTiff(white, 3, 2, 1, 16, PHOTOMETRIC_MINISWHITE,
              Rows(2, 6, [](size_t i, uint32_t y) { return uint8_t(i * 40 + y); }));
    NxImage image;
    ASSERT_TRUE(image.Load(white, nullptr, nullptr, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Sample x consists of bytes 2x and 2x + 1, low byte first. For x = 1, y = 1 these are
            // 81 and 121, so 81 + 121 * 256 = 31057 is stored and 65535 - 31057 = 34478 is
            // expected.
            const uint32_t stored = uint32_t(x * 2 * 40 + y) | uint32_t((x * 2 + 1) * 40 + y) << 8;
            EXPECT_EQ(Sample(image, 0, x, y), 0xFFFFu ^ stored);
        }

    // RGBA: the fourth sample is dropped.
    const std::string rgba = dir.File("rgba.tif");
    WriteTiff(rgba, 3, 2, 4, 8, PHOTOMETRIC_RGB, Rows(2, 12, [](size_t i, uint32_t y) { return uint8_t(i + 20 * y); }));
    ASSERT_TRUE(image.Load(rgba, nullptr, nullptr, 0));
    ASSERT_EQ(image.channels, 3u);
    // Pixel 2 starts at byte 8 of its row, so row 1 holds 28, 29 and 30 for the three channels
    // kept.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Sample(image, c, 2, 1), uint32_t(2 * 4 + c + 20));

    // Palettes: equal maps give grey, different ones RGB, values map >> 8.
    for (bool colour : {false, true}) {
        // Multiplying by 257 repeats i in both bytes, so taking the high byte returns exactly i.
        // Blue is built from i / 2 * 256, whose high byte is i / 2.
        std::vector<uint16_t> red(256), green(256), blue(256);
        for (int i = 0; i < 256; ++i) {
            red[size_t(i)] = uint16_t(i * 257);
            green[size_t(i)] = colour ? uint16_t((255 - i) * 257) : red[size_t(i)];
            blue[size_t(i)] = colour ? uint16_t(i / 2 * 256) : red[size_t(i)];
        }
        const std::string path = dir.File("palette.tif");
        WriteTiff(path, 4, 1, 1, 8, PHOTOMETRIC_PALETTE, Rows(1, 4, [](size_t i, uint32_t) { return uint8_t(i * 60); }),
                  [&](TIFF* t) { TIFFSetField(t, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data()); });
        ASSERT_TRUE(image.Load(path, nullptr, nullptr, 0));
        ASSERT_EQ(image.channels, colour ? 3u : 1u);
        // Pixel 3 has palette index 3 * 60 = 180: red 180, green 255 - 180 = 75, blue 180 / 2 =
        // 90.
        EXPECT_EQ(Sample(image, 0, 3, 0), 180u);
        if (colour) {
            EXPECT_EQ(Sample(image, 1, 3, 0), 75u);
            EXPECT_EQ(Sample(image, 2, 3, 0), 90u);
        }
    }

    // Six bits, width 5: four samples in three bytes, each shifted left by 2.
    const uint8_t samples[5] = {1, 63, 32, 7, 45};
    // Five samples of 6 bits take 30 bits, so the last two bits of the fourth byte are padding.
    std::vector<uint8_t> packed(4, 0);
    // Bits are laid down highest first and cross byte borders. The second sample covers bits 6 to
    // 11: two bits end byte 0 and four begin byte 1.
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 6; ++b)
            if (samples[i] & (1 << (5 - b)))
                packed[size_t(i * 6 + b) / 8] |= uint8_t(0x80 >> ((i * 6 + b) % 8));
    const std::string six = dir.File("six.tif");
    WriteTiff(six, 5, 1, 1, 6, PHOTOMETRIC_MINISBLACK, {packed});
    ASSERT_TRUE(image.Load(six, nullptr, nullptr, 0));
    ASSERT_EQ(image.width, 5);
    // Six-bit samples arrive as 8-bit ones; the shift takes the largest, 63, to 252.
    EXPECT_EQ(image.bits, 8u);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(Sample(image, 0, x, 0), uint32_t(samples[x] << 2)) << x;
}

TEST_F(TiffCodec, OneBitCmykAndSplitPlanesFailAtTheHeader) {
    const std::string bilevel = dir.File("bilevel.tif");
    WriteTiff(bilevel, 8, 2, 1, 1, PHOTOMETRIC_MINISBLACK, Rows(2, 1, [](size_t, uint32_t) { return uint8_t(0xA5); }));
    const std::string cmyk = dir.File("cmyk.tif");
    WriteTiff(cmyk, 2, 2, 4, 8, PHOTOMETRIC_SEPARATED, Rows(2, 8, [](size_t i, uint32_t) { return uint8_t(i); }));
    // Both files are valid TIFFs that libtiff wrote itself, so the refusal has to come from the
    // decoder's own check of the layout.
    for (const std::string& path : {bilevel, cmyk}) {
        NxDecoderTiff decoder(nullptr);
        EXPECT_FALSE(decoder.OpenFile(path, true)) << path;
    }
    NxDecoderTiff decoder(nullptr);
    // The first block is shorter than any TIFF header. In the second, "+" is 43, the BigTIFF
    // version number; such a header takes 16 bytes and the block ends after 8.
    EXPECT_FALSE(decoder.OpenMemory("II*", 3, true));
    EXPECT_FALSE(decoder.OpenMemory("II+\0\0\0\0\0", 8, true));
}

TEST_F(TiffCodec, TwelveBitSavesFollowTheShiftFlags) {
    NxImage source;
    ASSERT_TRUE(source.Create(5, 3, 1, 12));
    // The largest sample is 4 * 800 + 2 * 7 = 3214, which fits in 12 bits.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            SetSample(source, 0, x, y, uint32_t(x * 800 + y * 7));
    // Without flags the value is stored as it is in 16 bits, flag 2 moves it up by 16 - 12 = 4 and
    // flag 8 moves it down by 12 - 8 = 4. The sample 3214 is expected back as 3214, 51424 and 200.
    const struct {
        unsigned flags;
        unsigned storedBits;
        int shift; // positive: left
    } cases[] = {{0, 16, 0}, {2, 16, 4}, {8, 8, -4}};
    for (const auto& c : cases) {
        const std::string path = dir.File("twelve.tif");
        ASSERT_TRUE(source.Save(path, c.flags)) << c.flags;
        NxImage loaded;
        ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0));
        ASSERT_EQ(loaded.bits, c.storedBits) << c.flags;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const uint32_t v = uint32_t(x * 800 + y * 7);
                EXPECT_EQ(Sample(loaded, 0, x, y), c.shift >= 0 ? v << c.shift : v >> -c.shift) << c.flags;
            }
    }
}

TEST_F(TiffCodec, ToolsShowTheCompressionPredictorAndDescriptionWeMeant) {
    // The tools come from outside the program; without them the test is skipped, not failed.
    if (!OrvaneTest::HaveTool("tiffinfo") || !OrvaneTest::HaveTool("tiffdump"))
        GTEST_SKIP() << "tiffinfo/tiffdump (libtiff-tools) are not installed";
    NxSetTiffCompression(2);
    // 3 + 1 + 3 + 1 + 3 = 11 bytes, with two NULs inside and none at the end.
    const std::string comment("abc\0def\0ghi", 11);
    for (unsigned bits : {8u, 16u}) {
        NxImage source;
        ASSERT_TRUE(source.Create(20, 10, 3, bits));
        for (unsigned c = 0; c < 3; ++c)
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    SetSample(source, int(c), x, y, uint32_t(x * 3 + y + c));
        NxImageEncoderTiff encoder(&source, nullptr);
        encoder.text = comment;
        // Saving through the registry would copy the image library's mode into this setting. The
        // encoder is driven directly here, so the setting has to be made by hand.
        SetTiffCompression(2);
        const std::string path = dir.File("lzw.tif");
        ASSERT_TRUE(encoder.EncodeToFile(path));
        const std::string info = OrvaneTest::RunTool({"tiffinfo", path}).output;
        EXPECT_NE(info.find("Compression Scheme: LZW"), std::string::npos) << info;
        // Mode 2 adds the predictor for 8-bit samples only; 16-bit pages must come out as plain
        // LZW.
        if (bits == 8)
            EXPECT_NE(info.find("Predictor: horizontal differencing 2"), std::string::npos) << info;
        else
            EXPECT_EQ(info.find("Predictor"), std::string::npos) << info;
        const std::string dump = OrvaneTest::RunTool({"tiffdump", path}).output;
        // A count of 11 shows that the text was not cut at its first NUL and that no NUL was
        // appended.
        EXPECT_NE(dump.find("ImageDescription (270) ASCII (2) 11<"), std::string::npos) << dump;
        NxImage loaded;
        ASSERT_TRUE(loaded.Load(path, nullptr, nullptr, 0));
        // With horizontal differencing the last pixel of a row is the sum of all differences
        // before it, so an error anywhere in the row shows up here. The expected values are 66, 67
        // and 68.
        for (unsigned c = 0; c < 3; ++c)
            EXPECT_EQ(Sample(loaded, int(c), 19, 9), uint32_t(19 * 3 + 9 + c));
    }
}

// Smooth enough for JPEG at high quality to keep every sample within a few levels.
uint8_t JpegSource(uint32_t x, uint32_t y, size_t c) {
    // On the 32 by 16 pages used here the channels stay within 40 to 179, 110 to 200 and 90 to
    // 182, so the cast never wraps. Each channel has its own slope, which makes exchanged channels
    // visible.
    return uint8_t(c == 0 ? 40 + x * 4 + y : c == 1 ? 200 - y * 6 : 90 + (x + y) * 2);
}

// A JPEG-compressed page of one strip written by libtiff. With `sharedTables` the tables live in the
// JPEGTables tag and the strip is an abbreviated stream (libtiff's default); without, the strip is a
// complete JPEG stream.
void WriteJpegTiff(const std::string& path, uint32_t width, uint32_t height, uint16_t samples, uint16_t photometric,
                   bool sharedTables, const char* description) {
    // Samples are interleaved: byte i belongs to pixel i / samples and channel i % samples. For
    // RGB, byte 7 is channel 1 of pixel 2.
    const auto rows = Rows(height, size_t(width) * samples,
                           [&](size_t i, uint32_t y) { return JpegSource(uint32_t(i / samples), y, i % samples); });
    WriteTiff(path, width, height, samples, 8, photometric, rows, [&](TIFF* t) {
        // This tag has to come first: libtiff knows the JPEG quality, colour mode and table tags
        // only once the JPEG codec has been selected.
        TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_JPEG));
        TIFFSetField(t, TIFFTAG_JPEGQUALITY, 95);
        // Lets libtiff accept RGB scanlines and convert them to YCbCr itself. Without it the rows
        // would have to be passed as YCbCr data.
        if (photometric == PHOTOMETRIC_YCBCR)
            TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        // Mode 0 puts no tables into the JPEGTables tag, so the strip has to carry its own.
        if (!sharedTables)
            TIFFSetField(t, TIFFTAG_JPEGTABLESMODE, 0);
        if (description != nullptr)
            TIFFSetField(t, TIFFTAG_IMAGEDESCRIPTION, description);
    });
}

// 1 when the JPEG-compressed page carries the JPEGTables tag, 0 when not, -1 for another compression.
int JpegTablesTag(const std::string& path) {
    TIFF* tif = TiffOpenRead(path);
    if (tif == nullptr)
        return -1;
    uint32_t count = 0;
    const void* tables = nullptr;
    // The compression is tested first because libtiff knows the JPEGTables tag only for
    // JPEG-compressed pages.
    const int result = TiffGetCompression(tif) != COMPRESSION_JPEG              ? -1
                       : TIFFGetField(tif, TIFFTAG_JPEGTABLES, &count, &tables) ? 1
                                                                                 : 0;
    TIFFClose(tif);
    return result;
}

// Loads each page both from a file and from memory and holds every sample against the source
// formula.
TEST_F(TiffCodec, JpegPagesWithCompleteStripsDecodeThroughOurJpegDecoder) {
    const uint32_t width = 32, height = 16;
    const struct {
        const char* name;
        uint16_t samples;
        uint16_t photometric;
        const char* description;
        bool swapped; // a captured description marks red and blue as exchanged
    } cases[] = {
        {"grey", 1, PHOTOMETRIC_MINISBLACK, nullptr, false},
        {"grey described", 1, PHOTOMETRIC_MINISBLACK, "device", false},
        {"rgb", 3, PHOTOMETRIC_RGB, nullptr, false},
        {"rgb described", 3, PHOTOMETRIC_RGB, "device", true},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("jpeg.tif");
        WriteJpegTiff(path, width, height, c.samples, c.photometric, false, c.description);
        // Secures the premise: with a JPEGTables tag in the file, the strip would not be a
        // complete JPEG stream.
        ASSERT_EQ(JpegTablesTag(path), 0) << c.name;

        const std::string bytes = OrvaneTest::ReadFile(path);
        NxImage fromFile, fromMemory;
        ASSERT_TRUE(fromFile.Load(path, nullptr, nullptr, 0)) << c.name;
        NxImageDecoderTiff decoder(&fromMemory, nullptr);
        ASSERT_TRUE(decoder.OpenMemory(bytes.data(), int(bytes.size()), false)) << c.name;
        for (const NxImage* image : {&fromFile, &fromMemory}) {
            ASSERT_EQ(image->width, int(width)) << c.name;
            ASSERT_EQ(image->height, int(height)) << c.name;
            ASSERT_EQ(image->channels, unsigned(c.samples)) << c.name;
            ASSERT_EQ(image->bits, 8u) << c.name;
            int worst = 0;
            for (uint32_t y = 0; y < height; ++y)
                for (uint32_t x = 0; x < width; ++x)
                    for (size_t s = 0; s < c.samples; ++s) {
                        // With red and blue exchanged, output channel 0 is compared with source
                        // channel 2 and the other way round; 2 - 1 leaves green in place.
                        const size_t from = c.swapped ? 2 - s : s;
                        const int error = int(Sample(*image, int(s), int(x), int(y))) - int(JpegSource(x, y, from));
                        worst = std::max(worst, std::abs(error));
                    }
            // JPEG is lossy, so the worst error on the page is limited to 6 levels instead of
            // being required to be 0.
            EXPECT_LE(worst, 6) << c.name;
        }
    }
}

TEST_F(TiffCodec, JpegPagesOurDecoderCannotReadAreRefused) {
    // Abbreviated strips that need the JPEGTables tag, and YCbCr pages, as libtiff and the usual tools
    // write them: refused, never decoded into wrong pixels.
    const struct {
        const char* name;
        uint16_t samples;
        uint16_t photometric;
        bool sharedTables;
        bool headerReadable;
    } cases[] = {
        {"grey with shared tables", 1, PHOTOMETRIC_MINISBLACK, true, true},
        {"rgb with shared tables", 3, PHOTOMETRIC_RGB, true, true},
        {"ycbcr", 3, PHOTOMETRIC_YCBCR, false, false},
        {"ycbcr with shared tables", 3, PHOTOMETRIC_YCBCR, true, false},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("refused.tif");
        WriteJpegTiff(path, 32, 16, c.samples, c.photometric, c.sharedTables, nullptr);
        ASSERT_EQ(JpegTablesTag(path), c.sharedTables ? 1 : 0) << c.name;
        NxDecoderTiff header(nullptr);
        // The two groups fail at different stages: YCbCr pages are refused as soon as the header
        // is read, while pages with shared tables open and fail only when their pixels are wanted.
        EXPECT_EQ(header.OpenFile(path, true), c.headerReadable) << c.name;
        NxImage image;
        EXPECT_FALSE(image.Load(path, nullptr, nullptr, 0)) << c.name;
        // The memory path must refuse the same bytes; it is tested with a decoder of its own.
        const std::string bytes = OrvaneTest::ReadFile(path);
        NxImage fromMemory;
        NxImageDecoderTiff decoder(&fromMemory, nullptr);
        EXPECT_FALSE(decoder.OpenMemory(bytes.data(), int(bytes.size()), false)) << c.name;
    }
}

// A little-endian classic TIFF of one directory, written byte by byte: entries of one SHORT or LONG
// value, or an ASCII description with a count of our choosing.
std::string CraftTiff(uint32_t width, uint32_t descriptionCount) {
    // The header: little-endian mark, version 42 and the offset of the directory, 8, directly
    // behind these 8 bytes.
    std::string bytes("II\x2A\x00\x08\x00\x00\x00", 8);
    auto put16 = [&](uint32_t v) { bytes += char(v & 0xFF), bytes += char(v >> 8 & 0xFF); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    // Entries must be in ascending tag order. Type 3 is SHORT and type 4 LONG. The strip offset 8
    // points back into the directory, so there are no real pixels and the file suits header reads
    // only.
    std::vector<Entry> entries = {{256, 4, 1, width}, {257, 4, 1, 1}, {258, 3, 1, 16}, {259, 3, 1, 1},
                                  {262, 3, 1, 1},     {273, 4, 1, 8},  {277, 3, 1, 1},  {278, 4, 1, 1},
                                  {279, 4, 1, 8}};
    // Position 5 puts tag 270 between 262 and 273, which keeps the order. Its offset 8 lies inside
    // the file, so the count is the only false part of the entry.
    if (descriptionCount != 0)
        entries.insert(entries.begin() + 5, Entry{270, 2, descriptionCount, 8});
    put16(uint32_t(entries.size()));
    for (const Entry& e : entries) {
        put16(e.tag), put16(e.type), put32(e.count);
        // In a little-endian file a SHORT fills the first two bytes of the 4-byte value field; the
        // other two are padding.
        if (e.type == 3)
            put16(e.value), put16(0);
        else
            put32(e.value);
    }
    // A next-directory offset of 0 ends the chain.
    put32(0);
    return bytes;
}

TEST_F(TiffCodec, LyingSizesAreRefusedRatherThanAllocated) {
    const std::string fine = CraftTiff(1000, 0);
    NxDecoderTiff decoder(nullptr);
    EXPECT_TRUE(decoder.OpenMemory(fine.data(), int(fine.size()), true));
    // 1000 pixels of one 16-bit sample make 2000 bytes.
    EXPECT_EQ(decoder.GetRowSize(), 2000);

    // 16-bit rows of 2^31 - 1 pixels: computed in 64 bits and refused.
    const std::string wide = CraftTiff(0x7FFFFFFF, 0);
    EXPECT_FALSE(decoder.OpenMemory(wide.data(), int(wide.size()), true));

    // A description claiming 2 GB in a file of a hundred bytes: libtiff passes the tag over and opens
    // the page; neither it nor our capture of the exact bytes allocates for the lie.
    const std::string huge = CraftTiff(1000, 0x7FFFFFF0);
    const std::string hugePath = dir.File("huge.tif");
    OrvaneTest::WriteFile(hugePath, huge);
    // Memory and file go through different stream callbacks, so both are tried with the same
    // bytes.
    for (bool fromMemory : {true, false}) {
        bool opened = false;
        const std::optional<size_t> largest = OrvaneTest::LargestAllocation([&] {
            opened = fromMemory ? decoder.OpenMemory(huge.data(), int(huge.size()), true)
                                : decoder.OpenFile(hugePath, true);
        });
        ASSERT_TRUE(opened) << (fromMemory ? "memory" : "file");
        EXPECT_EQ(decoder.width, 1000);
        EXPECT_EQ(decoder.GetText(0), "");
        // The claimed count is still below INT32_MAX, so the limit on string sizes would let it
        // pass. What stops it is the comparison with the file size, 134 bytes here.
        EXPECT_EQ(decoder.GetText(1), "");
        // The bound applies only when a measurement was returned. 16 MiB leaves room for ordinary
        // buffers and is far below the 2 GB claimed.
        if (largest) {
            EXPECT_LT(*largest, size_t(16) << 20) << (fromMemory ? "memory" : "file");
        }
    }

    // A writing memory stream takes small gaps and refuses a seek far past its end.
    void* block = nullptr;
    int size = 0;
    TIFF* tif = TiffOpenMemoryWrite(&block, &size);
    ASSERT_NE(tif, nullptr);
    // From here on the stream's callbacks are called directly, without libtiff's writer in
    // between.
    const thandle_t handle = TIFFClientdata(tif);
    std::vector<uint8_t> bytes(10000, 0x11);
    // Back to the start, so that bytes libtiff may have written while opening are covered and the
    // size comes to exactly 10000.
    ASSERT_EQ(TIFFGetSeekProc(tif)(handle, 0, SEEK_SET), 0u);
    ASSERT_EQ(TIFFGetWriteProc(tif)(handle, bytes.data(), tmsize_t(bytes.size())), 10000);
    // 2^31 is refused because it exceeds INT32_MAX. The next target, 209715200, would fit but lies
    // 209705200 bytes past the end, far over the permitted gap of 1048576.
    EXPECT_EQ(TIFFGetSeekProc(tif)(handle, toff_t(1) << 31, SEEK_SET), toff_t(-1));
    EXPECT_EQ(TIFFGetSeekProc(tif)(handle, toff_t(200) << 20, SEEK_SET), toff_t(-1));
    // Refused seeks must not have changed the size.
    EXPECT_EQ(TIFFGetSizeProc(tif)(handle), 10000u);
    // A gap of one byte is accepted. The seek makes the size 10001, and the single byte written
    // after it makes it 10002.
    ASSERT_EQ(TIFFGetSeekProc(tif)(handle, 10001, SEEK_SET), 10001u);
    ASSERT_EQ(TIFFGetWriteProc(tif)(handle, bytes.data(), 1), 1);
    // The stream's own close, without libtiff writing a directory first.
    const TIFFCloseProc close = TIFFGetCloseProc(tif);
    // TIFFCleanup frees libtiff's structure without calling the close callback. The callback is
    // therefore fetched beforehand, and the handle is still alive when it is called.
    TIFFCleanup(tif);
    close(handle);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 10002);
    EXPECT_EQ(static_cast<unsigned char*>(block)[9999], 0x11);
    EXPECT_EQ(static_cast<unsigned char*>(block)[10000], 0) << "the gap is zero";
    // The block was made with new[] when the stream closed and belongs to the caller.
    delete[] static_cast<unsigned char*>(block);
}

} // namespace
