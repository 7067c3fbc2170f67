/*
 * Crafted PNM bytes, most of them written into a temporary folder, go through the codec's load,
 * save and info functions, and the resulting samples and image properties are compared with values
 * worked out by hand. The fixture's Load covers the common path from bytes to file to image; tests
 * that need their own file name or a saved image call the codec functions directly. Two tests skip
 * the file and drive the number reader and the memory decoder. Refusals matter as much as
 * successes here: bad headers, short data and unsupported depths must come back as false.
 */
#include "ExternalTool.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Pnm/NxDecoderPnm.h"
#include "Pnm/NxEncoderPnm.h"
#include "Pnm/NxImageCodecPnm.h"
#include "Pnm/PnmWrapper.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// The bytes of a literal, NULs included.
template <size_t N> std::string Bytes(const char (&text)[N]) {
    // N counts the terminating NUL of the literal, so it is left off while embedded zeros stay.
    // "P5 2 1 255\n\x0A\x14" has N = 14 and gives 13 bytes.
    return std::string(text, N - 1);
}

uint16_t Sample16(const NxImage& image, int channel, int x, int y) {
    // The pitch is in bytes, so the row offset is added before the cast; x then counts 16-bit
    // samples.
    return reinterpret_cast<const uint16_t*>(image.GetPlane(channel) + y * image.GetPitch())[x];
}

uint8_t Sample8(const NxImage& image, int channel, int x, int y) {
    return image.GetPlane(channel)[y * image.GetPitch() + x];
}

class PnmFiles : public ::testing::Test {
protected:
    // Loads the bytes as a file through the registry's entry.
    bool Load(const std::string& bytes, NxImage& image) {
        // The name is the same on each call, so a second Load in one test writes to the same path.
        const std::string path = dir.File("image.pnm");
        OrvaneTest::WriteFile(path, bytes);
        return NxImageCodecPnmLoad(image, path, nullptr, nullptr, 0);
    }
    // GoogleTest builds a new fixture for each test, so tests do not share this folder.
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(PnmFiles, PlainAndRawGreyGiveTheSameBytes) {
    // The raw sample 0x0A is also a line feed: a reader that skips more than one white-space byte
    // after the maxval would lose it and fail here.
    for (const std::string& bytes : {std::string("P2\n2 1\n255\n10 20\n"), Bytes("P5 2 1 255\n\x0A\x14")}) {
        NxImage image;
        ASSERT_TRUE(Load(bytes, image)) << bytes;
        EXPECT_EQ(image.channels, 1u);
        EXPECT_EQ(image.bits, 8u);
        EXPECT_EQ(Sample8(image, 0, 0, 0), 10);
        EXPECT_EQ(Sample8(image, 0, 1, 0), 20);
    }
}

TEST_F(PnmFiles, SignificantBitsFollowMaxvalAndWideSamplesAreReadHighByteFirst) {
    // The expected bits are the fewest that hold the maxval: 4095 needs 12 and 256 needs 9. 127
    // would need 7, and that depth is refused.
    const struct {
        int maxval;
        bool loads;
        unsigned bits;
    } cases[] = {{4095, true, 12}, {65535, true, 16}, {256, true, 9}, {255, true, 8}, {127, false, 0}};
    for (const auto& c : cases) {
        std::string bytes = "P5 1 1 " + std::to_string(c.maxval) + "\n";
        // Above 255 a sample takes two bytes, high byte first, so 0A BC is 0x0ABC. At maxval 256
        // this sample is larger than the maxval and is still expected back unchanged.
        bytes += c.maxval > 255 ? std::string("\x0A\xBC", 2) : std::string("\x0A", 1);
        NxImage image;
        ASSERT_EQ(Load(bytes, image), c.loads) << c.maxval;
        if (!c.loads)
            continue;
        EXPECT_EQ(image.bits, c.bits);
        if (c.maxval > 255)
            EXPECT_EQ(Sample16(image, 0, 0, 0), 0x0ABC);
        else
            EXPECT_EQ(Sample8(image, 0, 0, 0), 0x0A);
    }
}

TEST_F(PnmFiles, RawBitmapRowsStartOnANewByteAndASetBitIsBlack) {
    // Width 10: two bytes per row. Row 0: bits 1000000001, row 1: 0111111110.
    NxImage image;
    // Bytes 80 40 are 10000000 01 followed by six padding bits, and 7F 80 are 01111111 10 plus
    // padding. A reader that packed rows without a gap would take row 1 from the padding of row 0.
    ASSERT_TRUE(Load(Bytes("P4\n10 2\n\x80\x40\x7F\x80"), image));
    ASSERT_EQ(image.channels, 1u);
    const int expected[2][10] = {{0, 255, 255, 255, 255, 255, 255, 255, 255, 0},
                                 {255, 0, 0, 0, 0, 0, 0, 0, 0, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(Sample8(image, 0, x, y), expected[y][x]) << x << "," << y;

    NxImage plain;
    // The second comment stands between samples, so skipping must also work after the header has
    // ended.
    ASSERT_TRUE(Load("P1\n# a comment\n3 1\n1 0\n# another\n1\n", plain));
    EXPECT_EQ(Sample8(plain, 0, 0, 0), 0);
    EXPECT_EQ(Sample8(plain, 0, 1, 0), 255);
    EXPECT_EQ(Sample8(plain, 0, 2, 0), 0);
}

TEST_F(PnmFiles, CommentsInAPlainHeaderAreSkippedWhereverANumberMayFollow) {
    NxImage image;
    // The first comment touches the magic number with no white space between them.
    ASSERT_TRUE(Load("P3# c1\n1 # c2\n1\n# c3\n255 1 2 3\n", image));
    ASSERT_EQ(image.channels, 3u);
    EXPECT_EQ(Sample8(image, 0, 0, 0), 1);
    EXPECT_EQ(Sample8(image, 1, 0, 0), 2);
    EXPECT_EQ(Sample8(image, 2, 0, 0), 3);
}

TEST_F(PnmFiles, PamOfDepthThreeIsRgbAndOtherHeadersAreRefused) {
    NxImage rgb;
    ASSERT_TRUE(Load(Bytes("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n\x01\x02\x03"),
                     rgb));
    EXPECT_EQ(rgb.channels, 3u);
    EXPECT_EQ(Sample8(rgb, 2, 0, 0), 3);

    // Each entry breaks one rule: depth 4, junk after a number, no ENDHDR, height 0, maxval above
    // 65535, unknown magic. The "12x" file carries 12 data bytes, so a reader that accepted 12 as
    // the width would find enough samples and load it.
    const char* refused[] = {
        "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nENDHDR\n\x01\x02\x03\x04",
        "P7\nWIDTH 12x\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nENDHDR\nxxxxxxxxxxxx",
        "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\n",
        "P7\nWIDTH 1\nHEIGHT 0\nDEPTH 1\nMAXVAL 255\nENDHDR\n\x01",
        "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nMAXVAL 70000\nENDHDR\n\x01\x01",
        "P9 1 1 255\n\x01",
    };
    for (const char* bytes : refused) {
        NxImage image;
        EXPECT_FALSE(Load(bytes, image)) << bytes;
    }
}

TEST(PnmHeader, LargestAcceptedNumberIs2147483640) {
    // The limit lies 7 below the largest 32-bit signed integer. The trailing space ends the number
    // before the stream does.
    std::istringstream accepted("2147483640 ");
    EXPECT_EQ(PnmGetUnsigned(accepted), 2147483640u);
    std::istringstream refused("2147483641 ");
    EXPECT_EQ(PnmGetUnsigned(refused), 0u);
}

TEST(PnmHeader, MemoryBlocksMustBeginWithAKnownMagic) {
    NxDecoderPnm decoder(nullptr);
    // Two bytes are refused even though they are a known magic. The accepted block has 11 header
    // bytes and 3 * 2 = 6 samples, 17 in all.
    EXPECT_FALSE(decoder.OpenMemory("P5", 2, true));
    EXPECT_FALSE(decoder.OpenMemory("P8 1 1 255 x", 12, true));
    EXPECT_FALSE(decoder.OpenMemory(nullptr, 12, true));
    EXPECT_TRUE(decoder.OpenMemory("P5 3 2 255 abcdef", 17, true));
    EXPECT_EQ(decoder.width, 3);
    EXPECT_EQ(decoder.height, 2);
}

TEST_F(PnmFiles, RawFilesThatLieAboutTheirSizeAreRefusedBeforeAllocating) {
    NxImage image;
    // The first header asks for 10,000,000,000 samples and brings two bytes; the second needs 2 *
    // 2 * 3 * 2 = 24 bytes and has 8.
    EXPECT_FALSE(Load(Bytes("P5 100000 100000 255\n\x01\x02"), image));
    EXPECT_FALSE(Load(Bytes("P6 2 2 65535\n\x01\x02\x03\x04\x05\x06\x07\x08"), image));
    NxBuffer2DInfo info;
    // The header alone still describes it.
    OrvaneTest::WriteFile(dir.File("short.pgm"), "P2 4 1 255\n1 2");
    EXPECT_TRUE(NxImageCodecPnmReadInfo(info, dir.File("short.pgm"), 0));
    EXPECT_EQ(info.width, 4);
    // A plain file that ends within its last row reads the missing samples as 0; one that ends a
    // whole row early fails at that row.
    ASSERT_TRUE(NxImageCodecPnmLoad(image, dir.File("short.pgm"), nullptr, nullptr, 0));
    EXPECT_EQ(Sample8(image, 0, 1, 0), 2);
    EXPECT_EQ(Sample8(image, 0, 3, 0), 0);
    OrvaneTest::WriteFile(dir.File("short.pgm"), "P2 4 2 255\n1 2");
    EXPECT_FALSE(NxImageCodecPnmLoad(image, dir.File("short.pgm"), nullptr, nullptr, 0));
}

TEST_F(PnmFiles, TwelveBitGreySavesAsP5WithSingleSpacesAndBigEndianSamples) {
    NxImage image;
    ASSERT_TRUE(image.Create(3, 2, 1, 12));
    // The samples run from 0xF00 to 0xF12, all different and within 12 bits, so exchanged rows,
    // columns or bytes would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            reinterpret_cast<uint16_t*>(image.GetPlane(0) + y * image.GetPitch())[x] = uint16_t(0xF00 + 16 * y + x);
    const std::string path = dir.File("out.pgm");
    ASSERT_TRUE(NxImageCodecPnmSave(image, path, nullptr, nullptr, 0));
    const std::string bytes = OrvaneTest::ReadFile(path);
    const std::string header = "P5 3 2 4095 ";
    // Six samples of two bytes follow the header.
    ASSERT_EQ(bytes.size(), header.size() + 12);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_EQ(uint8_t(bytes[header.size()]), 0x0F);
    EXPECT_EQ(uint8_t(bytes[header.size() + 1]), 0x00);
    NxImage back;
    ASSERT_TRUE(NxImageCodecPnmLoad(back, path, nullptr, nullptr, 0));
    EXPECT_TRUE(back.IsEqual(image));

    // The refused save must also leave no file behind.
    NxImage seven;
    ASSERT_TRUE(seven.Create(2, 2, 1, 7));
    EXPECT_FALSE(NxImageCodecPnmSave(seven, dir.File("seven.pgm"), nullptr, nullptr, 0));
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("seven.pgm")));
}

TEST_F(PnmFiles, PamfileReadsOurGreyAndColourFiles) {
    if (!OrvaneTest::HaveTool("pamfile"))
        GTEST_SKIP() << "pamfile (netpbm) is not installed";
    const struct {
        unsigned channels, bits;
        const char* expected;
    } cases[] = {{1, 8, "PGM raw, 5 by 4  maxval 255"}, {3, 8, "PPM raw, 5 by 4  maxval 255"},
                 {1, 16, "PGM raw, 5 by 4  maxval 65535"}};
    for (const auto& c : cases) {
        NxImage image;
        ASSERT_TRUE(image.Create(5, 4, c.channels, c.bits));
        image.Fill(7);
        const std::string path = dir.File("tool.pnm");
        ASSERT_TRUE(NxImageCodecPnmSave(image, path, nullptr, nullptr, 0));
        const std::string output = OrvaneTest::ToolOutput({"pamfile", path});
        // Only part of the output is compared, so text around the description, such as the file
        // name, does not matter.
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
    }
}

// The crafted files of testdata/pnm-corpus; "ok-*" load, the rest are refused, none reads outside a
// buffer (this test runs under ASan).
TEST(PnmCorpus, CraftedFilesAreRefusedWithoutReadingPastABuffer) {
    const std::string folder = OrvaneTest::TestDataDir() + "/pnm-corpus";
    const std::vector<std::string> files = OrvaneTest::FileNames(folder);
    // An empty folder would let the loop pass without checking a single file.
    ASSERT_FALSE(files.empty()) << folder;
    for (const std::string& name : files) {
        NxImage image;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        EXPECT_EQ(NxImageCodecPnmLoad(image, folder + "/" + name, nullptr, nullptr, 0), name.rfind("ok-", 0) == 0)
            << name;
    }
}

} // namespace
