/*
 * Checks the BMP reader and writer against bitmaps put together byte by byte, against files the
 * writer has just made, and against a folder of crafted files. Bitmap joins headers, colour table
 * and pixels into one string, the fixture's Load writes that string to a temporary file and reads
 * it through NxImageCodecBmpLoad, and At picks single samples out of the result. Tests of the
 * writer save and load by path themselves.
 */
#include "Bmp/NxImageCodecBmp.h"
#include "ExternalTool.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "LargestAllocation.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Low byte first, whatever the byte order of the host, as BMP stores its numbers. Put32 builds on
// it, so 0x00112233 becomes 33 22 11 00, which as a colour entry is blue, green, red and a spare
// byte.
void Put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A bitmap file: headers, then `table` (colour entries or masks), then the pixel bytes. `extraHeader`
// bytes lengthen the info header the way later versions do.
std::string Bitmap(int32_t width, int32_t height, uint16_t bpp, uint32_t compression, const std::string& table,
                   const std::string& pixels, uint32_t extraHeader = 0, uint32_t coloursUsed = 0) {
    std::string info;
    Put32(info, 40 + extraHeader);
    Put32(info, uint32_t(width));
    Put32(info, uint32_t(height));
    Put16(info, 1);
    Put16(info, bpp);
    Put32(info, compression);
    Put32(info, uint32_t(pixels.size()));
    Put32(info, 2835);
    Put32(info, 2835);
    Put32(info, coloursUsed);
    Put32(info, 0);
    // Non-zero filler, so a reader that takes colours from byte 54 on, and not after the
    // lengthened header, gets 0x55 bytes in place of the table.
    info += std::string(extraHeader, '\x55');
    // Pixels start after the 14-byte file header, the info header and the table: 14 + 40 + 1024 =
    // 1078 for a table of 256 entries.
    const uint32_t offset = uint32_t(14 + info.size() + table.size());
    std::string file = "BM";
    Put32(file, uint32_t(offset + pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    return file + info + table + pixels;
}

// Entry i holds i * step in blue, green and red alike. The step must bring the last entry to at
// most 255, or the product spills into the next byte: 16 entries go with step 17 (15 * 17 = 255),
// 2 entries with 255.
std::string GreyTable(unsigned entries, unsigned step) {
    std::string table;
    for (unsigned i = 0; i < entries; ++i)
        Put32(table, (i * step) * 0x010101u);
    return table;
}

uint8_t At(const NxImage& image, int channel, int x, int y) {
    return image.GetPlane(channel)[y * image.GetPitch() + x];
}

class BmpFiles : public ::testing::Test {
protected:
    bool Load(const std::string& bytes, NxImage& image) {
        const std::string path = dir.File("image.bmp");
        OrvaneTest::WriteFile(path, bytes);
        return NxImageCodecBmpLoad(image, path, nullptr, nullptr, 0);
    }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(BmpFiles, GreyRampTableGivesOneChannelAndAnyChangedEntryGivesRgb) {
    // The length is passed because the first byte is zero and would end the literal. Three pixels
    // and one byte of padding make the row of four.
    const std::string pixels("\x00\x80\xFF\x00", 4);
    NxImage grey;
    ASSERT_TRUE(Load(Bitmap(3, 1, 8, 0, GreyTable(256, 1), pixels), grey));
    ASSERT_EQ(grey.channels, 1u);
    EXPECT_EQ(At(grey, 0, 1, 0), 0x80);
    EXPECT_EQ(At(grey, 0, 2, 0), 0xFF);

    std::string table = GreyTable(256, 1);
    table[4 * 0x80 + 2] = 0x10; // red of entry 0x80
    NxImage colour;
    ASSERT_TRUE(Load(Bitmap(3, 1, 8, 0, table, pixels), colour));
    ASSERT_EQ(colour.channels, 3u);
    EXPECT_EQ(At(colour, 0, 1, 0), 0x10);
    EXPECT_EQ(At(colour, 1, 1, 0), 0x80);
}

TEST_F(BmpFiles, Rle4LoadsLikeItsUncompressedTwin) {
    // 6 x 2, bottom-up. File row 0: 0 1 2 3 4 5; file row 1: 15 15 15 15 15 15.
    const std::string raw("\x01\x23\x45\x00\xFF\xFF\xFF\x00", 8);
    // Row 0 as an absolute run of 6, row 1 as an encoded run; end of line, end of bitmap.
    const std::string rle("\x00\x06\x01\x23\x45\x00\x00\x00\x06\xFF\x00\x00\x00\x01", 14);
    // The absolute run holds six indices in three bytes and a fourth byte that pads it to an even
    // count; 06 FF then repeats index 15 six times.
    NxImage plain, packed;
    ASSERT_TRUE(Load(Bitmap(6, 2, 4, 0, GreyTable(16, 17), raw), plain));
    ASSERT_TRUE(Load(Bitmap(6, 2, 4, 2, GreyTable(16, 17), rle), packed));
    ASSERT_EQ(plain.channels, 1u);
    EXPECT_TRUE(packed.IsEqual(plain));
    // File row 0 is the bottom row, y = 1, where index 5 looks up grey 5 * 17 = 85.
    EXPECT_EQ(At(plain, 0, 5, 1), 5 * 17);
    EXPECT_EQ(At(plain, 0, 0, 0), 255);
}

TEST_F(BmpFiles, NegativeHeightPutsTheFirstFileRowOnTop) {
    // 24-bit, 1 x 2: file row 0 is red, file row 1 is blue.
    const std::string pixels("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    // The same eight bytes serve both files, each row being blue, green, red and one byte of
    // padding. Only the sign of the height differs.
    NxImage topDown, bottomUp;
    ASSERT_TRUE(Load(Bitmap(1, -2, 24, 0, "", pixels), topDown));
    ASSERT_TRUE(Load(Bitmap(1, 2, 24, 0, "", pixels), bottomUp));
    EXPECT_EQ(At(topDown, 0, 0, 0), 0xFF);
    EXPECT_EQ(At(topDown, 2, 0, 1), 0xFF);
    EXPECT_EQ(At(bottomUp, 2, 0, 0), 0xFF);
    EXPECT_EQ(At(bottomUp, 0, 0, 1), 0xFF);
}

TEST_F(BmpFiles, FiveSixFiveBitFieldsAreWidenedToEightBits) {
    std::string masks;
    Put32(masks, 0xF800);
    Put32(masks, 0x07E0);
    Put32(masks, 0x001F);
    // Red 0x1F, green 0x01, blue 0x02.
    const uint16_t pixel = uint16_t((0x1F << 11) | (0x01 << 5) | 0x02);
    std::string pixels;
    Put16(pixels, pixel);
    Put16(pixels, 0);
    NxImage image;
    ASSERT_TRUE(Load(Bitmap(1, 1, 16, 3, masks, pixels), image));
    // The five or six bits move to the top and the low bits stay zero: red 0x1F gives 0xF8, not
    // 0xFF.
    EXPECT_EQ(At(image, 0, 0, 0), 0x1F << 3);
    EXPECT_EQ(At(image, 1, 0, 0), 0x01 << 2);
    EXPECT_EQ(At(image, 2, 0, 0), 0x02 << 3);
}

TEST_F(BmpFiles, ColoursOfALongerInfoHeaderAreReadAfterTheWholeHeader) {
    std::string table;
    Put32(table, 0x000000);
    Put32(table, 0x112233);
    NxImage image;
    // 68 extra bytes make the info header 108 long, so the table starts at byte 122. 0x40 is
    // binary 01000000: pixel 0 takes entry 0, pixel 1 takes entry 1.
    ASSERT_TRUE(Load(Bitmap(2, 1, 1, 0, table, std::string("\x40\x00\x00\x00", 4), 68), image));
    ASSERT_EQ(image.channels, 3u);
    EXPECT_EQ(At(image, 0, 1, 0), 0x11);
    EXPECT_EQ(At(image, 2, 1, 0), 0x33);
    EXPECT_EQ(At(image, 0, 0, 0), 0x00);
}

TEST_F(BmpFiles, ThumbnailShrinksByAWholeFactorToAbout120Pixels) {
    const struct {
        int width, height, thumbWidth, thumbHeight;
    } cases[] = {{50, 40, 50, 40}, {960, 480, 120, 60}};
    // 960 / 120 gives the factor 8 and so 120 x 60; 50 x 40 is already small enough and keeps its
    // size.
    for (const auto& c : cases) {
        NxImage source;
        ASSERT_TRUE(source.Create(c.width, c.height, 3, 8));
        source.Fill(9);
        const std::string path = dir.File("thumb.bmp");
        ASSERT_TRUE(NxImageCodecBmpSave(source, path, nullptr, nullptr, 0));
        NxImage thumb;
        ASSERT_TRUE(NxImageCodecBmpLoad(thumb, path, nullptr, nullptr, NxImageFlagThumbnailOnly));
        EXPECT_EQ(thumb.width, c.thumbWidth);
        EXPECT_EQ(thumb.height, c.thumbHeight);
    }
}

TEST_F(BmpFiles, SavedRowsArePaddedToFourBytesAndReadBackUnchanged) {
    NxImage image;
    ASSERT_TRUE(image.Create(3, 5, 3, 8));
    // All 45 samples differ and the largest is 2 * 80 + 4 * 10 + 2 = 202, so a swapped channel,
    // row or column shows up in IsEqual.
    for (unsigned c = 0; c < 3; ++c)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                image.GetPlane(int(c))[y * image.GetPitch() + x] = uint8_t(c * 80 + y * 10 + x);
    const std::string path = dir.File("rgb.bmp");
    ASSERT_TRUE(NxImageCodecBmpSave(image, path, nullptr, nullptr, 0));
    // Nine bytes of samples per row are padded to 12, after headers of 14 + 40 = 54 bytes: 114 in
    // all.
    EXPECT_EQ(OrvaneTest::ReadFile(path).size(), 54u + 12u * 5u);
    NxImage back;
    ASSERT_TRUE(NxImageCodecBmpLoad(back, path, nullptr, nullptr, 0));
    EXPECT_TRUE(back.IsEqual(image));

    NxImage grey;
    ASSERT_TRUE(grey.Create(3, 2, 1, 12));
    grey.Fill(0xFFF);
    ASSERT_TRUE(NxImageCodecBmpSave(grey, dir.File("grey.bmp"), nullptr, nullptr, 0));
    NxImage greyBack;
    ASSERT_TRUE(NxImageCodecBmpLoad(greyBack, dir.File("grey.bmp"), nullptr, nullptr, 0));
    EXPECT_EQ(greyBack.channels, 1u);
    EXPECT_EQ(At(greyBack, 0, 2, 1), 0xFF);
    NxBuffer2DInfo info;
    ASSERT_TRUE(NxImageCodecBmpReadInfo(info, dir.File("grey.bmp"), 0));
    EXPECT_EQ(info.channels, 3u);
    EXPECT_EQ(info.height, 2);
}

TEST_F(BmpFiles, FilesThatLieAboutTheirSizeAreRefused) {
    NxImage image;
    // Needs 48,000,000 bytes of pixels and has 16.
    EXPECT_FALSE(Load(Bitmap(4000, 4000, 24, 0, "", std::string(16, '\0')), image));
    EXPECT_FALSE(Load(Bitmap(2, 2, 8, 1, GreyTable(256, 1), std::string("\x02", 1)), image));
    EXPECT_FALSE(Load(Bitmap(2, 2, 7, 0, "", std::string(16, '\0')), image));
    // INT32_MIN has no positive counterpart in 32 bits, so negating it as int32_t would overflow.
    EXPECT_FALSE(Load(Bitmap(2, INT32_MIN, 24, 0, "", std::string(16, '\0')), image));
    EXPECT_FALSE(Load("BM", image));
}

// An RLE header that claims far more than its few hundred bytes of codes can describe is refused before
// anything of that size is allocated; an image as large as its codes can reach still loads.
TEST_F(BmpFiles, RleHeaderClaimingMoreThanItsCodesDescribeAllocatesNothingLarge) {
    // Each pair is a run of 255 pixels, so 202 bytes of codes describe 25,500 of the 3,600,000,000
    // pixels claimed.
    std::string runs;
    for (int i = 0; i < 100; ++i)
        runs += "\xff\x01";
    runs += std::string("\x00\x01", 2);
    const std::string path = dir.File("huge.bmp");
    OrvaneTest::WriteFile(path, Bitmap(60000, 60000, 8, 1, GreyTable(2, 255), runs, 0, 2));
    NxImage image;
    bool loaded = true;
    const std::optional<size_t> largest = OrvaneTest::LargestAllocation(
        [&] { loaded = NxImageCodecBmpLoad(image, path, nullptr, nullptr, 0); });
    EXPECT_FALSE(loaded);
    if (largest) {
        // The file itself was read into memory, so the hooks saw something.
        EXPECT_GT(*largest, 200u);
        EXPECT_LT(*largest, size_t(1) << 20);
    }

    // 400 rows of 600 pixels, each row one run and an end of line: 1600 bytes of codes.
    std::string sparse;
    // Each row paints two pixels of index 1 and ends early; the 598 pixels after them are expected
    // to read as 0.
    for (int row = 0; row < 400; ++row)
        sparse += std::string("\x02\x01\x00\x00", 4);
    sparse += std::string("\x00\x01", 2);
    ASSERT_TRUE(Load(Bitmap(600, 400, 8, 1, GreyTable(2, 255), sparse, 0, 2), image));
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(At(image, 0, 1, 0), 255);
    EXPECT_EQ(At(image, 0, 2, 399), 0);
}

TEST_F(BmpFiles, IdentifyReadsOurFiles) {
    if (!OrvaneTest::HaveTool("identify"))
        GTEST_SKIP() << "ImageMagick identify is not installed";
    for (unsigned channels : {1u, 3u}) {
        NxImage image;
        ASSERT_TRUE(image.Create(5, 3, channels, 8));
        image.Fill(128);
        const std::string path = dir.File("tool.bmp");
        ASSERT_TRUE(NxImageCodecBmpSave(image, path, nullptr, nullptr, 0));
        EXPECT_NE(OrvaneTest::ToolOutput({"identify", path}).find("BMP3 5x3"), std::string::npos)
            << OrvaneTest::ToolOutput({"identify", path});
    }
}

// The crafted files of testdata/bmp-corpus; "ok-*" load, the rest are refused, none reads outside a
// buffer (this test runs under ASan).
TEST(BmpCorpus, CraftedFilesAreRefusedWithoutReadingPastABuffer) {
    const std::string folder = OrvaneTest::TestDataDir() + "/bmp-corpus";
    const std::vector<std::string> names = OrvaneTest::FileNames(folder);
    // An empty folder would let the loop below pass without testing a single file.
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
        NxImage image;
        // rfind with position 0 matches only at the start, so this asks whether the name begins
        // with ok- and expects loading to succeed exactly then.
        EXPECT_EQ(NxImageCodecBmpLoad(image, folder + "/" + name, nullptr, nullptr, 0), name.rfind("ok-", 0) == 0)
            << name;
    }
}

} // namespace
