/*
 * Pins down the arithmetic and colour mixing of BufferToolsGeneric with results worked out by
 * hand. A call takes its sources and destinations first, then constants, then width, height and
 * pitches in bytes, and returns a bool, so the tests assert that result before they look at the
 * output. Single samples cover saturation and rounding, while small planes cover copy and fill
 * shortcuts, in-place use and padding. The tests share no state: each builds its own tools object.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One sample through each operation: (a, b) -> result.
TEST(Arithmetic, SaturatesEveryIntegerResultToItsType) {
    BufferToolsGeneric t(false);
    using Run8 = std::function<bool(const uint8_t*, const uint8_t*, uint8_t*)>;
    // The last arguments in each lambda are a width and height of 1 and pitches of 1 byte, so one
    // sample goes through. The sum is clamped once, at the end: SubPlusC8u gives 10 - 20 + 50 =
    // 40, where clamping the difference to 0 first would give 50. The shifted products round to
    // nearest with halves down: 255 * 255 / 256 is about 254.004 and gives 254, and 3 / 2 gives 1.
    const struct {
        const char* name;
        uint8_t a, b, expected;
        Run8 run;
    } cases8[] = {
        {"Add8u", 200, 100, 255, [&](auto a, auto b, auto d) { return t.Add8u(a, b, d, 1, 1, 1, 1, 1); }},
        {"Sub8u", 100, 200, 0, [&](auto a, auto b, auto d) { return t.Sub8u(a, b, d, 1, 1, 1, 1, 1); }},
        {"AddPlusC8u -50", 10, 20, 0,
         [&](auto a, auto b, auto d) { return t.AddPlusC8u(a, b, d, -50, 1, 1, 1, 1, 1); }},
        {"AddPlusC8u +5", 10, 20, 35,
         [&](auto a, auto b, auto d) { return t.AddPlusC8u(a, b, d, 5, 1, 1, 1, 1, 1); }},
        {"SubPlusC8u", 10, 20, 40,
         [&](auto a, auto b, auto d) { return t.SubPlusC8u(a, b, d, 50, 1, 1, 1, 1, 1); }},
        {"Mul8u shift 0 saturates", 16, 16, 255,
         [&](auto a, auto b, auto d) { return t.Mul8u(a, b, d, 0, 1, 1, 1, 1, 1); }},
        {"Mul8u shift 0", 3, 5, 15,
         [&](auto a, auto b, auto d) { return t.Mul8u(a, b, d, 0, 1, 1, 1, 1, 1); }},
        {"Mul8u shift 8", 255, 255, 254,
         [&](auto a, auto b, auto d) { return t.Mul8u(a, b, d, 8, 1, 1, 1, 1, 1); }},
        {"Mul8u halves go down", 3, 1, 1,
         [&](auto a, auto b, auto d) { return t.Mul8u(a, b, d, 1, 1, 1, 1, 1, 1); }},
        {"AbsDiff8u", 30, 200, 170,
         [&](auto a, auto b, auto d) { return t.AbsDiff8u(a, b, d, 1, 1, 1, 1, 1); }},
        {"MulC8u", 100, 0, 150, [&](auto a, auto, auto d) { return t.MulC8u(a, d, 3, 1, 1, 1, 1, 1); }},
        {"AddC8u", 250, 0, 255, [&](auto a, auto, auto d) { return t.AddC8u(a, d, 10, 1, 1, 1, 1); }},
        {"XorC8u", 0x0F, 0, 0xF0, [&](auto a, auto, auto d) { return t.XorC8u(a, d, 0xFF, 1, 1, 1, 1); }},
        {"OrC8u", 0x01, 0, 0x81, [&](auto a, auto, auto d) { return t.OrC8u(a, d, 0x80, 1, 1, 1, 1); }},
        {"AndC8u", 0x0F, 0, 0x05, [&](auto a, auto, auto d) { return t.AndC8u(a, d, 0x35, 1, 1, 1, 1); }},
    };
    for (const auto& c : cases8) {
        // 77 is not an expected value in the table, so an operation that returns true without
        // writing its sample still fails.
        uint8_t d = 77;
        ASSERT_TRUE(c.run(&c.a, &c.b, &d)) << c.name;
        EXPECT_EQ(d, c.expected) << c.name;
    }

    const uint16_t s16 = 51234;
    uint16_t d16 = 0;
    // 51234 * 43210 = 2213821140 no longer fits a signed 32-bit product. Shifted right by 15 it is
    // about 67560, which clamps to 65535; a product wrapped to a negative number would clamp to 0
    // instead.
    ASSERT_TRUE(t.MulC16u(&s16, &d16, 43210, 15, 1, 1, 2, 2));
    EXPECT_EQ(d16, 65535) << "the product exceeds 2^31";
    // 16384 / 2^15 is one half, so this result stays in range and shows the scaling without the
    // clamp.
    ASSERT_TRUE(t.MulC16u(&s16, &d16, 16384, 15, 1, 1, 2, 2));
    EXPECT_EQ(d16, 25617);

    const int8_t up = 100, down = -100;
    int8_t out8 = 0;
    ASSERT_TRUE(t.AddC8s(&up, &out8, 100, 1, 1, 1, 1));
    EXPECT_EQ(out8, 127);
    ASSERT_TRUE(t.AddC8s(&down, &out8, -100, 1, 1, 1, 1));
    EXPECT_EQ(out8, -128);

    const int16_t m = -3, n = 5;
    int16_t p = 0;
    // The shift of 1 comes before the width here. -15 / 2 = -7.5 goes down to -8, whereas a
    // division that truncates would give -7.
    ASSERT_TRUE(t.Mul16s(&m, &n, &p, 1, 1, 1, 2, 2, 2));
    EXPECT_EQ(p, -8) << "(-15 + 0) >> 1 rounds towards minus infinity";
    EXPECT_FALSE(t.Mul16s(&m, &n, &p, 32, 1, 1, 2, 2, 2)) << "a shift wider than the intermediates";
}

TEST(Arithmetic, ShortcutsCopyOrFillWithoutTheArithmetic) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> src(9, 4, 2);
    src.Randomise(3, 0, 255);
    TestPlane<uint8_t> dst(9, 4, 1, 1);
    // The constant 4 with shift 2 multiplies by 4 / 2^2 = 1. Source and destination have different
    // padding, so the copy has to go row by row with separate pitches.
    ASSERT_TRUE(t.MulC8u(src.data(), dst.data(), 4, 2, 9, 4, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 9; ++x)
            ASSERT_EQ(dst.at(x, y), src.at(x, y)) << "factor 2^shift is a copy";

    // A constant of 0 fills without reading: the source is a single byte of a much larger plane.
    uint8_t lone = 0xFF;
    // With a source pitch of 1000, reading row 1 would already leave the single byte, so the zero
    // fill must come from the constant alone.
    ASSERT_TRUE(t.AndC8u(&lone, dst.data(), 0, 9, 4, 1000, dst.pitch));
    EXPECT_EQ(dst.at(8, 3), 0);
    EXPECT_EQ(dst.samples[9], 1) << "padding untouched";

    // Passing one pointer as both sources makes the difference 0 everywhere. The same call with a
    // width of 0 is refused rather than treated as an empty success.
    ASSERT_TRUE(t.AbsDiff8u(src.data(), src.data(), dst.data(), 9, 4, src.pitch, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(4, 2), 0);
    EXPECT_FALSE(t.AbsDiff8u(src.data(), src.data(), dst.data(), 0, 4, src.pitch, src.pitch, dst.pitch));

    // Offset 0 behaves exactly like the plain sum.
    TestPlane<uint8_t> other(9, 4, 0), sum(9, 4), plus(9, 4);
    other.Randomise(4, 0, 255);
    ASSERT_TRUE(t.Add8u(src.data(), other.data(), sum.data(), 9, 4, src.pitch, other.pitch, sum.pitch));
    ASSERT_TRUE(
        t.AddPlusC8u(src.data(), other.data(), plus.data(), 0, 9, 4, src.pitch, other.pitch, plus.pitch));
    EXPECT_EQ(sum.samples, plus.samples);
}

TEST(Arithmetic, DestinationMayBeASource) {
    BufferToolsGeneric t(false);
    std::vector<uint16_t> a = {1, 60000, 3}, b = {2, 60000, 4};
    // The first source is also the destination, so a sample must be read before its result is
    // stored. 60000 + 60000 = 120000 still saturates to 65535, and the pitch of 6 is three 2-byte
    // samples.
    ASSERT_TRUE(t.Add16u(a.data(), b.data(), a.data(), 3, 1, 6, 6, 6));
    EXPECT_EQ(a, (std::vector<uint16_t>{3, 65535, 7}));
    std::vector<float> f = {1.5f, -2.0f};
    ASSERT_TRUE(t.Mul32f(f.data(), f.data(), f.data(), 2, 1, 8, 8, 8));
    EXPECT_EQ(f, (std::vector<float>{2.25f, 4.0f}));
}

// ColorTwist8u takes its coefficients row by row, one row per output plane, and shifts the sum
// right. It also moves the caller's plane pointers, so the arrays must be filled again before
// another call could use them for the same image.
TEST(ColorTwist, IdentityMatrixReproducesThePlanesAndAdvancesTheCursors) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> p0(5, 3, 1), p1(5, 3, 1), p2(5, 3, 1), q0(5, 3, 1), q1(5, 3, 1), q2(5, 3, 1);
    p0.Randomise(1, 0, 255);
    p1.Randomise(2, 0, 255);
    p2.Randomise(3, 0, 255);
    const uint8_t* src[3] = {p0.data(), p1.data(), p2.data()};
    uint8_t* dst[3] = {q0.data(), q1.data(), q2.data()};
    // 256 with a shift of 8 is a factor of exactly 1, so rounding cannot alter a sample.
    const int32_t identity[9] = {256, 0, 0, 0, 256, 0, 0, 0, 256};
    ASSERT_TRUE(t.ColorTwist8u(src, dst, identity, 8, 5, 3, p0.pitch, q0.pitch));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            ASSERT_EQ(q0.at(x, y), p0.at(x, y));
            ASSERT_EQ(q2.at(x, y), p2.at(x, y));
        }
    // After 3 rows the pointers stand 3 pitches further on, just past the last row. Adding pitches
    // directly works because a uint8_t sample is one byte.
    EXPECT_EQ(src[1], p1.data() + 3 * p1.pitch);
    EXPECT_EQ(dst[2], q2.data() + 3 * q2.pitch);

    // Mixing and saturation: out0 = p0 + p1 (saturated), out1 = -p2 (0), out2 = p0 / 2.
    const uint16_t a = 40000, b = 30000, c = 7;
    uint16_t x = 0, y = 0, z = 0;
    const uint16_t* s16[3] = {&a, &b, &c};
    uint16_t* d16[3] = {&x, &y, &z};
    // With a shift of 1 a coefficient of 2 means 1 and a coefficient of 1 means one half: (80000 +
    // 60000) / 2 = 70000 clamps to 65535, -14 / 2 clamps to 0, and 40000 / 2 = 20000.
    const int32_t mix[9] = {2, 2, 0, 0, 0, -2, 1, 0, 0};
    ASSERT_TRUE(t.ColorTwist16u(s16, d16, mix, 1, 1, 1, 2, 2));
    EXPECT_EQ(x, 65535);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 20000);
}

} // namespace
