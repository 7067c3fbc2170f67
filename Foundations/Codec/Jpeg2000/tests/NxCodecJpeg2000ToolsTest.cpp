// Our JPEG 2000 files judged by OpenJPEG's own command-line tools.
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "Jpeg2000/NxImageCodecJpeg2000.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// The pattern depends only on position, channel and bit depth, so the expected value of a sample
// can be read back from the source image. The mask keeps the low `bits` bits, 255 for 8 and 4095
// for 12; `bits` must stay below 32 for the shift to be defined.
void Fill(NxImage& image) {
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // For x = 1, y = 1, c = 1 the sum is 531 + 2909 + 777 + 1 = 4218, which stays 4218
                // at 16 bits and becomes 122 at 8 bits.
                const uint32_t value = uint32_t(x * 531 + y * 2909 + int(c) * 777 + (x * y) % 7) & mask;
                // The pitch counts bytes, so the row is found on the byte pointer before the cast
                // to 16-bit samples.
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(value);
                else
                    reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            }
}

TEST(Jpeg2000IndependentCheck, OpjDecompressReadsOurFilesToTheSamePixels) {
    if (!OrvaneTest::HaveTool("opj_decompress") || !OrvaneTest::HaveTool("opj_dump"))
        GTEST_SKIP() << "opj_decompress/opj_dump (libopenjp2-tools) are not installed";
    ASSERT_TRUE(NxCodecJpeg2000Register());
    OrvaneTest::ScopedTempDir dir;
    const struct {
        unsigned channels, bits;
        const char* name;
    } cases[] = {{1, 8, "grey.j2k"}, {3, 8, "colour.jp2"}, {1, 16, "deep.jp2"}, {3, 12, "colour12.j2k"}};
    for (const auto& c : cases) {
        NxImage source;
        ASSERT_TRUE(source.Create(45, 30, c.channels, c.bits));
        Fill(source);
        const std::string path = dir.File(c.name);
        ASSERT_TRUE(source.Save(path, 0)) << c.name;

        const OrvaneTest::ToolResult dump = OrvaneTest::RunTool({"opj_dump", "-i", path});
        ASSERT_TRUE(dump.Succeeded()) << c.name;
        const std::string& info = dump.output;
        EXPECT_NE(info.find("x1=45, y1=30"), std::string::npos) << info;
        EXPECT_NE(info.find("numcomps=" + std::to_string(c.channels)), std::string::npos) << info;
        // The stream carries the precision of the storage, so the 12-bit case is expected as
        // prec=16.
        EXPECT_NE(info.find(source.GetStorageBits() == 8 ? "prec=8" : "prec=16"), std::string::npos) << info;

        // The tool picks its output format from the extension: PGM holds one channel, PPM three.
        const std::string pnm = dir.File(c.channels == 1 ? "out.pgm" : "out.ppm");
        ASSERT_TRUE(OrvaneTest::RunTool({"opj_decompress", "-quiet", "-i", path, "-o", pnm}).Succeeded())
            << c.name;
        std::istringstream in(OrvaneTest::ReadFile(pnm));
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic;
        // The tool names itself in a comment line after the magic.
        while (in >> std::ws && in.peek() == '#')
            in.ignore(1 << 20, '\n');
        in >> width >> height >> maximum;
        // Exactly one whitespace byte separates the maximum from the pixels. Skipping with std::ws
        // would also swallow leading samples whose value happens to be a space or a newline.
        in.get();
        ASSERT_EQ(magic, c.channels == 1 ? "P5" : "P6");
        ASSERT_EQ(width, 45);
        ASSERT_EQ(height, 30);
        const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t bytes = maximum > 255 ? 2 : 1;
        ASSERT_EQ(pixels.size(), size_t(45 * 30) * c.channels * bytes) << c.name;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 45; ++x)
                for (unsigned ch = 0; ch < c.channels; ++ch) {
                    // Samples are packed by pixel: x = 2, y = 1, channel 1 of a three-channel
                    // 8-bit image is at (45 + 2) * 3 + 1 = 142.
                    const size_t at = ((size_t(y) * 45 + size_t(x)) * c.channels + ch) * bytes;
                    // Two-byte PNM samples have the high byte first, so 0x10 0x7A reads as 4218 on
                    // a host of either byte order.
                    const uint32_t theirs = bytes == 1 ? uint8_t(pixels[at])
                                                       : uint32_t(uint8_t(pixels[at])) << 8 | uint8_t(pixels[at + 1]);
                    const unsigned char* row = source.GetPlane(int(ch)) + y * source.GetPitch();
                    const uint32_t ours =
                        source.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
                    ASSERT_EQ(theirs, ours) << c.name << " " << x << "," << y << " channel " << ch;
                }
    }
}

} // namespace
