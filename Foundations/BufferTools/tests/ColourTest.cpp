/*
 * Checks the planar colour conversions, RGB to and from YUV and HLS and RGB to grey, against known
 * colours. Images travel as arrays of three plane pointers, and the helpers wrap single pixels
 * into that form so that a test can compare whole triples. The expected numbers include the
 * effects of fixed-point truncation, so they are exact rather than approximate. Grey conversion is
 * also run on the SIMD back end.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Each channel becomes a plane of one pixel. A refused conversion is reported as a failure, but
// the helper still returns its zeroed output.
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

// The tables sit behind once-flags, so whichever request comes first builds them and later ones
// read the same values.
TEST(YuvConversion, TablesBuiltOnFirstUseGiveTheSameResult) {
    BufferToolsGeneric lazy(false);
    EXPECT_EQ(RgbToYuv(lazy, 255, 0, 0), (std::array<uint8_t, 3>{76, 90, 255}));
}

TEST(YuvConversion, GreyRoundTripsAndStrongChromaClamps) {
    BufferToolsGeneric tools(true);
    // Chroma is centred on 128, where the table entries are 0, so the first pixel keeps its Y in
    // all three channels. The second has chroma 127 above centre: red is 50 + 1.14 * 127 = 194.78,
    // cut to 194, green is about -74 and clamps to 0, and blue is about 308 and clamps to 255.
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

// A null array and a null plane inside an array are both refused, for sources and for
// destinations.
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

namespace {

TEST(Luminance, WeightsGiveTheKnownGreysOnEveryBackEnd) {
    BufferToolsGeneric plain(false);
    BufferToolsMMX simd(false);
    // Nine pixels a row, so one block of eight goes through the kernel and one pixel through the
    // scalar rest; the colour sits in both.
    struct Case {
        // The weighted sum is cut, not rounded: green gives 0.587 * 255 = 149.685 and ends at 149.
        // White ends at 254 for the same reason.
        uint8_t r, g, b, y;
    } cases[] = {{255, 255, 255, 254}, {0, 0, 0, 0}, {255, 0, 0, 76}, {0, 255, 0, 149}, {0, 0, 255, 29}};
    // The casts give the braced list one element type; with two different pointer types it could
    // not be deduced.
    for (BufferTools* tools : {static_cast<BufferTools*>(&plain), static_cast<BufferTools*>(&simd)}) {
        for (const Case& c : cases) {
            std::vector<uint8_t> r(9, c.r), g(9, c.g), b(9, c.b), y(9, 0);
            const uint8_t* src[3] = {r.data(), g.data(), b.data()};
            ASSERT_TRUE(tools->RGBToGray8u(src, y.data(), 9, 1, 9, 9));
            EXPECT_EQ(y, std::vector<uint8_t>(9, c.y))
                << tools->GetName() << " " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    }
}

TEST(Luminance, RefusesAMissingPlane) {
    BufferToolsGeneric tools(false);
    uint8_t r = 1, y = 0;
    const uint8_t* src[3] = {&r, nullptr, &r};
    EXPECT_FALSE(tools.RGBToGray8u(src, &y, 1, 1, 1, 1));
    EXPECT_FALSE(tools.RGBToGray8u(nullptr, &y, 1, 1, 1, 1));
}

// The HLS planes are in the order hue, lightness, saturation, so p0 to p2 mean different things
// depending on toHls.
std::array<uint8_t, 3> Convert(bool toHls, uint8_t p0, uint8_t p1, uint8_t p2) {
    BufferToolsGeneric tools(false);
    uint8_t in[3] = {p0, p1, p2};
    uint8_t out[3] = {};
    const uint8_t* src[3] = {&in[0], &in[1], &in[2]};
    uint8_t* dst[3] = {&out[0], &out[1], &out[2]};
    EXPECT_TRUE(toHls ? tools.RGBToHLS8u(src, dst, 1, 1, 1, 1) : tools.HLSToRGB8u(src, dst, 1, 1, 1, 1));
    return {out[0], out[1], out[2]};
}

TEST(HlsConversion, GivesTheKnownHuesLightnessesAndSaturations) {
    using A = std::array<uint8_t, 3>;
    // Hue spreads the full circle over a byte, which puts green at a third, 85, and blue at two
    // thirds, 170. Lightness is the middle of the largest and smallest channel, 255 / 2 cut to
    // 127. Grey has no hue, and both its hue and saturation are 0.
    EXPECT_EQ(Convert(true, 255, 0, 0), (A{0, 127, 255}));
    EXPECT_EQ(Convert(true, 0, 255, 0), (A{85, 127, 255}));
    EXPECT_EQ(Convert(true, 0, 0, 255), (A{170, 127, 255}));
    EXPECT_EQ(Convert(true, 90, 90, 90), (A{0, 90, 0}));
    // Without saturation every channel is the lightness, whatever the hue.
    EXPECT_EQ(Convert(false, 200, 77, 0), (A{77, 77, 77}));
}

TEST(HlsConversion, FullySaturatedHuesComeBackAsPrimaries) {
    using A = std::array<uint8_t, 3>;
    // Lightness 127 of 255 keeps the primaries just below full strength.
    EXPECT_EQ(Convert(false, 0, 127, 255), (A{254, 0, 0}));
    // At full saturation and a lightness below one half, the strongest channel is twice the
    // lightness, 2 * 127 = 254, and the weakest is 0. A pure 255 primary therefore loses one step
    // on the way to HLS and back.
    EXPECT_EQ(Convert(false, 85, 127, 255), (A{0, 254, 0}));
    EXPECT_EQ(Convert(false, 170, 127, 255), (A{0, 0, 254}));
    // At full lightness the result is white even though the saturation is at its maximum.
    EXPECT_EQ(Convert(false, 0, 255, 255), (A{255, 255, 255}));
}

} // namespace
