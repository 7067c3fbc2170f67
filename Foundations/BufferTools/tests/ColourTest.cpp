#include "BufferTools/BufferToolsGeneric.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<uint8_t, 3> RgbToYuv(BufferTools& tools, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t in[3] = {r, g, b};
    uint8_t out[3] = {};
    const uint8_t* src[3] = {&in[0], &in[1], &in[2]};
    uint8_t* dst[3] = {&out[0], &out[1], &out[2]};
    EXPECT_TRUE(tools.RGBToYUV8u(src, dst, 1, 1, 1, 1));
    return {out[0], out[1], out[2]};
}

TEST(YuvConversion, FixedPointTablesGiveTheKnownColours) {
    BufferToolsGeneric tools(true);
    struct Case {
        uint8_t r, g, b;
        std::array<uint8_t, 3> yuv;
    } cases[] = {
        {255, 255, 255, {254, 128, 128}}, // the Y sum falls 8 short of 255 * 2^20
        {0, 0, 0, {0, 128, 128}},
        {128, 128, 128, {128, 127, 128}},
        {255, 0, 0, {76, 90, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RgbToYuv(tools, c.r, c.g, c.b), c.yuv) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST(YuvConversion, TablesBuiltOnFirstUseGiveTheSameResult) {
    BufferToolsGeneric lazy(false);
    EXPECT_EQ(RgbToYuv(lazy, 255, 0, 0), (std::array<uint8_t, 3>{76, 90, 255}));
}

TEST(YuvConversion, GreyRoundTripsAndStrongChromaClamps) {
    BufferToolsGeneric tools(true);
    uint8_t y[2] = {128, 50}, u[2] = {128, 255}, v[2] = {128, 255};
    uint8_t r[2] = {}, g[2] = {}, b[2] = {};
    const uint8_t* src[3] = {y, u, v};
    uint8_t* dst[3] = {r, g, b};
    ASSERT_TRUE(tools.YUVToRGB8u(src, dst, 2, 1, 2, 2));
    EXPECT_EQ(r[0], 128);
    EXPECT_EQ(g[0], 128);
    EXPECT_EQ(b[0], 128);
    EXPECT_EQ(r[1], 194);
    EXPECT_EQ(g[1], 0);
    EXPECT_EQ(b[1], 255);
}

TEST(YuvConversion, RefusesMissingPlanes) {
    BufferToolsGeneric tools(false);
    uint8_t p[1] = {};
    const uint8_t* full[3] = {p, p, p};
    const uint8_t* holed[3] = {p, nullptr, p};
    uint8_t* out[3] = {p, p, p};
    uint8_t* outHoled[3] = {p, p, nullptr};
    EXPECT_FALSE(tools.RGBToYUV8u(nullptr, out, 1, 1, 1, 1));
    EXPECT_FALSE(tools.RGBToYUV8u(holed, out, 1, 1, 1, 1));
    EXPECT_FALSE(tools.YUVToRGB8u(full, outHoled, 1, 1, 1, 1));
    EXPECT_FALSE(tools.YUVToRGB8u(full, nullptr, 1, 1, 1, 1));
}

} // namespace
