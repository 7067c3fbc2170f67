#include "ExternalTool.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A fixture file written with libpng itself: rows of packed samples as the format stores them.
void WritePng(const std::string& path, int width, int height, int depth, int type,
              const std::vector<std::vector<png_byte>>& rows, const std::vector<png_color>& palette = {},
              const std::vector<png_byte>& transparency = {}) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!transparency.empty())
        png_set_tRNS(png, info, transparency.data(), int(transparency.size()), nullptr);
    png_write_info(png, info);
    for (const auto& row : rows)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

uint8_t At(const NxImage& image, int channel, int x, int y) {
    return image.GetPlane(channel)[y * image.GetPitch() + x];
}

class PngFiles : public ::testing::Test {
protected:
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(PngFiles, SixteenBitRgbLoadsAsItsHighBytes) {
    const std::string path = dir.File("rgb16.png");
    WritePng(path, 2, 1, 16, PNG_COLOR_TYPE_RGB, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0x01, 0x00, 0xFF, 0x80, 0x00}});
    NxImage image;
    ASSERT_TRUE(NxImageCodecPngLoad(image, path, nullptr, nullptr, 0));
    ASSERT_EQ(image.channels, 3u);
    EXPECT_EQ(image.bits, 8u);
    EXPECT_EQ(At(image, 0, 0, 0), 0x12);
    EXPECT_EQ(At(image, 1, 0, 0), 0x56);
    EXPECT_EQ(At(image, 2, 0, 0), 0x9A);
    EXPECT_EQ(At(image, 0, 1, 0), 0xFF);
    EXPECT_EQ(At(image, 2, 1, 0), 0x80);
    NxBuffer2DInfo info;
    ASSERT_TRUE(NxImageCodecPngReadInfo(info, path, 0));
    EXPECT_EQ(info.bits, 16u);
    EXPECT_EQ(info.channels, 3u);
}

TEST_F(PngFiles, OneBitGreyWidensToBlackAndWhite) {
    const std::string path = dir.File("grey1.png");
    WritePng(path, 3, 1, 1, PNG_COLOR_TYPE_GRAY, {{0xA0}});
    NxImage image;
    ASSERT_TRUE(NxImageCodecPngLoad(image, path, nullptr, nullptr, 0));
    ASSERT_EQ(image.channels, 1u);
    EXPECT_EQ(At(image, 0, 0, 0), 255);
    EXPECT_EQ(At(image, 0, 1, 0), 0);
    EXPECT_EQ(At(image, 0, 2, 0), 255);
}

TEST_F(PngFiles, PaletteWithTransparencyLoadsAsThreeChannels) {
    const std::string path = dir.File("palette.png");
    WritePng(path, 2, 1, 8, PNG_COLOR_TYPE_PALETTE, {{0, 1}}, {{10, 20, 30}, {40, 50, 60}}, {0, 255});
    NxImage image;
    ASSERT_TRUE(NxImageCodecPngLoad(image, path, nullptr, nullptr, 0));
    ASSERT_EQ(image.channels, 3u);
    EXPECT_EQ(At(image, 0, 0, 0), 10);
    EXPECT_EQ(At(image, 2, 0, 0), 30);
    EXPECT_EQ(At(image, 1, 1, 0), 50);
}

TEST_F(PngFiles, GreyWithAlphaLoadsAsFourChannelsOfEqualColour) {
    const std::string path = dir.File("greyalpha.png");
    WritePng(path, 1, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {{77, 200}});
    NxImage image;
    ASSERT_TRUE(NxImageCodecPngLoad(image, path, nullptr, nullptr, 0));
    ASSERT_EQ(image.channels, 4u);
    EXPECT_EQ(At(image, 0, 0, 0), 77);
    EXPECT_EQ(At(image, 1, 0, 0), 77);
    EXPECT_EQ(At(image, 2, 0, 0), 77);
    EXPECT_EQ(At(image, 3, 0, 0), 200);
}

TEST_F(PngFiles, TwelveBitGreySavesItsHighEightBitsAndOddBuffersAreRefused) {
    NxImage image;
    ASSERT_TRUE(image.Create(2, 1, 1, 12));
    reinterpret_cast<uint16_t*>(image.GetPlane(0))[0] = 0xABC;
    reinterpret_cast<uint16_t*>(image.GetPlane(0))[1] = 0x010;
    const std::string path = dir.File("grey12.png");
    ASSERT_TRUE(NxImageCodecPngSave(image, path, nullptr, nullptr, 0));
    NxImage back;
    ASSERT_TRUE(NxImageCodecPngLoad(back, path, nullptr, nullptr, 0));
    EXPECT_EQ(At(back, 0, 0, 0), 0xAB);
    EXPECT_EQ(At(back, 0, 1, 0), 0x01);

    NxImage two;
    ASSERT_TRUE(two.Create(2, 2, 2, 8));
    EXPECT_FALSE(NxImageCodecPngSave(two, dir.File("two.png"), nullptr, nullptr, 0));
    // 32-bit samples have no 8-bit form here: refused instead of written as an empty image.
    NxImage wide;
    ASSERT_TRUE(wide.Create(2, 2, 1, 24));
    EXPECT_FALSE(NxImageCodecPngSave(wide, dir.File("wide.png"), nullptr, nullptr, 0));
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("wide.png")));
}

TEST_F(PngFiles, TruncatedFilesFailAndACancelledLoadReportsFalse) {
    NxImage image;
    ASSERT_TRUE(image.Create(16, 16, 3, 8));
    image.Fill(99);
    const std::string path = dir.File("whole.png");
    ASSERT_TRUE(NxImageCodecPngSave(image, path, nullptr, nullptr, 0));
    const std::string bytes = OrvaneTest::ReadFile(path);
    NxImage back;
    // Cut anywhere, in the header or in the rows, the load fails and releases what it held (this runs
    // under the leak checker).
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        OrvaneTest::WriteFile(dir.File("cut.png"), bytes.substr(0, cut));
        EXPECT_FALSE(NxImageCodecPngLoad(back, dir.File("cut.png"), nullptr, nullptr, 0)) << cut;
    }
    auto cancel = [](const NxBuffer2D* rows, int done, void*) {
        // The rows being read are described, without pixels of their own.
        EXPECT_EQ(rows->width, 16);
        EXPECT_EQ(rows->GetPlane(0), nullptr);
        return done < 3;
    };
    EXPECT_FALSE(NxImageCodecPngLoad(back, path, cancel, nullptr, 0));
    ASSERT_TRUE(NxImageCodecPngLoad(back, path, nullptr, nullptr, 0));
    EXPECT_TRUE(back.IsEqual(image));
}

TEST_F(PngFiles, PngcheckAndIdentifyReadOurFiles) {
    const bool pngcheck = OrvaneTest::HaveTool("pngcheck"), identify = OrvaneTest::HaveTool("identify");
    if (!pngcheck && !identify)
        GTEST_SKIP() << "neither pngcheck nor ImageMagick identify is installed";
    for (unsigned channels : {1u, 3u, 4u}) {
        NxImage image;
        ASSERT_TRUE(image.Create(7, 5, channels, 8));
        image.Fill(40);
        const std::string path = dir.File("tool" + std::to_string(channels) + ".png");
        ASSERT_TRUE(NxImageCodecPngSave(image, path, nullptr, nullptr, 0));
        if (pngcheck) {
            EXPECT_NE(OrvaneTest::ToolOutput({"pngcheck", path}).find("OK"), std::string::npos);
        }
        if (identify) {
            EXPECT_NE(OrvaneTest::ToolOutput({"identify", path}).find("PNG 7x5"), std::string::npos);
        }
    }
}

} // namespace
