/*
 * Checks the resizes, border mirroring, rotation and mirroring of the generic back end. Small
 * hand-worked images fix the basic behaviour and the refusals. For the resizes, ReferenceResize
 * then recomputes the images sample by sample in fixed point, and ExpectReferenceResults demands
 * identical bytes and an identical return value over many sizes, methods and value windows.
 * Pitches are given in bytes, so a row of two 16-bit samples has a pitch of 4.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The method numbers handed to the resize calls. Inside ReferenceResize the same names mean its
// member functions.
constexpr int32_t Cubic = 0, Linear = 1, Nearest = 2;

TEST(Resize, NearestPicksTheSampleUnderEachPosition) {
    BufferToolsGeneric t(false);
    const uint8_t src[3] = {10, 20, 30};
    uint8_t dst[5] = {};
    ASSERT_TRUE(t.Resize8u(src, dst, 3, 1, 5, 1, Nearest, 3, 5, 0, 255));
    // The step is (2 << 16) / 4 = 32768, half a source sample. With the rounding half added,
    // positions 0 to 4 land on source samples 0, 1, 1, 2, 2.
    EXPECT_EQ(std::vector<uint8_t>(dst, dst + 5), (std::vector<uint8_t>{10, 20, 20, 30, 30}));
}

TEST(Resize, LinearToOneColumnTakesTheFirstColumnAndNeverInterpolatesTheLastRow) {
    BufferToolsGeneric t(false);
    TestPlane<uint16_t> src(4, 3, 1);
    // Five values a row: four samples and one of padding, the 9, which must not reach the result.
    src.samples = {100, 1, 2, 3, 9, 200, 5, 6, 7, 9, 300, 8, 9, 10, 9};
    TestPlane<uint16_t> dst(1, 3);
    ASSERT_TRUE(t.Resize16u(src.data(), dst.data(), 4, 3, 1, 3, Linear, src.pitch, dst.pitch, 0, 65535));
    EXPECT_EQ(dst.samples, (std::vector<uint16_t>{100, 200, 300}));

    // 2 x 2 to 3 x 3: the middle is the average, the last row and column are copies.
    TestPlane<uint8_t> s(2, 2), d(3, 3);
    // The step is (1 << 14) / 2 = 8192, so the middle sample lies halfway both ways: 50 from the
    // top row, 150 from the bottom row, 100 between them.
    s.samples = {0, 100, 100, 200};
    ASSERT_TRUE(t.Resize8u(s.data(), d.data(), 2, 2, 3, 3, Linear, s.pitch, d.pitch, 0, 255));
    EXPECT_EQ(d.at(0, 0), 0);
    EXPECT_EQ(d.at(1, 0), 50);
    EXPECT_EQ(d.at(1, 1), 100);
    EXPECT_EQ(d.at(2, 0), 100) << "the last column is not interpolated";
    EXPECT_EQ(d.at(2, 2), 200);
}

TEST(Resize, CubicStaysInsideTheWindow) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> src(13, 11, 3);
    src.Randomise(9, 0, 255);
    // One size enlarges, one shrinks and one keeps the dimensions; the cubic computes its weights
    // in each case.
    for (const auto& size : {std::pair<int32_t, int32_t>{29, 17}, {5, 4}, {13, 11}}) {
        TestPlane<uint8_t> dst(size.first, size.second, 1, 0);
        // The source spans 0 to 255 while the window is 10 to 200, so samples do get cut at both
        // ends.
        ASSERT_TRUE(t.Resize8u(src.data(), dst.data(), 13, 11, size.first, size.second, Cubic, src.pitch,
                               dst.pitch, 10, 200));
        for (int32_t y = 0; y < size.second; ++y)
            for (int32_t x = 0; x < size.first; ++x) {
                ASSERT_GE(dst.at(x, y), 10);
                ASSERT_LE(dst.at(x, y), 200);
            }
    }
    // A flat image stays flat: the weights add up to one.
    TestPlane<uint16_t> flat(6, 6, 0, 1234), out(9, 9);
    ASSERT_TRUE(t.Resize16u(flat.data(), out.data(), 6, 6, 9, 9, Cubic, flat.pitch, out.pitch, 0, 65535));
    // A tolerance of one, because the fixed-point weights are rounded one by one and may not add
    // up to exactly one.
    for (uint16_t v : out.samples)
        ASSERT_NEAR(v, 1234, 1);
}

TEST(Resize, WindowBelowItsLowEndWritesTheImageAndFails) {
    BufferToolsGeneric t(false);
    const uint8_t src[2] = {10, 20};
    uint8_t dst[2] = {};
    // A window whose low end lies above its high end fails only after the image is written, so the
    // unclamped 20 is already in place.
    EXPECT_FALSE(t.Resize8u(src, dst, 2, 1, 2, 1, Nearest, 2, 2, 50, 40));
    EXPECT_EQ(dst[1], 20);
    EXPECT_FALSE(t.Resize8u(src, dst, 2, 1, 2, 1, Linear, 2, 2, 50, 40));
    // An ordinary window clamps: 10 rises to 12 and 20 falls to 15.
    ASSERT_TRUE(t.Resize8u(src, dst, 2, 1, 2, 1, Nearest, 2, 2, 12, 15));
    EXPECT_EQ(dst[0], 12);
    EXPECT_EQ(dst[1], 15);
}

TEST(Resize, RefusesWhatItCannotComputeOrRead) {
    BufferToolsGeneric t(false);
    // Four bytes only, so an oversized request must be refused before its samples are read.
    uint8_t s[4] = {}, d[4] = {};
    // The large lengths reach the end of 32 bits in fixed point: 65536 << 16 and 262144 << 14 are
    // 2^32, and 262144 << 13 is 2^31. The other rows have an empty side or a method number outside
    // 0 to 2.
    const struct {
        int32_t sw, sh, dw, dh, method;
    } refused[] = {
        {262144, 1, 2, 1, Cubic},  {1, 262144, 1, 2, Cubic}, {262144, 1, 2, 1, Linear},
        {65536, 1, 2, 1, Nearest}, {0, 1, 2, 1, Cubic},      {2, 0, 2, 1, Linear},
        {2, 1, 0, 1, Nearest},     {2, 1, 2, 1, 3},          {2, 1, 2, 1, -1},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(t.Resize8u(s, d, c.sw, c.sh, c.dw, c.dh, c.method, 4, 4, 0, 255))
            << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << " method " << c.method;
    EXPECT_FALSE(t.Resize8u(s, s, 2, 1, 2, 1, Nearest, 4, 4, 0, 255)) << "in place";
}

TEST(Resize, OneSampleWideOrHighReadsNothingOutsideTheImage) {
    BufferToolsGeneric t(false);
    // Exactly sized sources: any read beyond them is caught by AddressSanitizer.
    for (int32_t method : {Cubic, Linear, Nearest})
        for (const auto& src : {std::pair<int32_t, int32_t>{1, 1}, {1, 5}, {5, 1}})
            for (const auto& dst : {std::pair<int32_t, int32_t>{1, 1}, {4, 3}, {7, 9}}) {
                // The pitch equals the width and there is no padding, so a neighbour fetched
                // beyond the last column or row falls on a wrong sample or outside the vector.
                std::vector<uint8_t> s(static_cast<size_t>(src.first * src.second), 77);
                std::vector<uint8_t> d(static_cast<size_t>(dst.first * dst.second), 0);
                ASSERT_TRUE(t.Resize8u(s.data(), d.data(), src.first, src.second, dst.first, dst.second,
                                       method, src.first, dst.first, 0, 255));
                for (uint8_t v : d)
                    ASSERT_NEAR(v, 77, 1) << "method " << method;
            }
}

// The resizes as their fixed-point definitions read, sample by sample: the results every kernel must
// give, however it shares work between samples.
template <class T> struct ReferenceResize {
    const TestPlane<T>& src;
    TestPlane<T>& dst;
    int32_t sw, sh, dw, dh;

    T At(int32_t x, int32_t y) const { return src.at(x, y); }

    // Applied after the image is complete. A reversed window returns false and leaves the samples
    // as they are; that check must come before std::clamp, which requires low not to exceed high.
    bool Window(T low, T high) {
        if (low == 0 && high == std::numeric_limits<T>::max())
            return true;
        if (high < low)
            return false;
        for (int32_t y = 0; y < dh; ++y)
            for (int32_t x = 0; x < dw; ++x)
                dst.at(x, y) = std::clamp(dst.at(x, y), low, high);
        return true;
    }

    bool Nearest(T low, T high) {
        // Source distance per output sample with 16 fractional bits, spread so that the first and
        // last samples of both images meet. A single output column has no distance to divide by,
        // so its step is 0 and it takes the first column.
        const uint32_t fx = dw > 1 ? (uint32_t(sw - 1) << 16) / uint32_t(dw - 1) : 0;
        const uint32_t fy = dh > 1 ? (uint32_t(sh - 1) << 16) / uint32_t(dh - 1) : 0;
        // Adding 32768 rounds to the nearest sample and also makes up for the step being rounded
        // down. From 3 columns to 4 the step is 43690, and the last position, 131070 + 32768,
        // still gives column 2.
        for (int32_t i = 0; i < dh; ++i)
            for (int32_t j = 0; j < dw; ++j)
                dst.at(j, i) = At(int32_t((32768u + uint32_t(j) * fx) >> 16),
                                  int32_t((32768u + uint32_t(i) * fy) >> 16));
        return Window(low, high);
    }

    bool Linear(T low, T high) {
        const uint32_t fx = dw > 1 ? (uint32_t(sw - 1) << 14) / uint32_t(dw - 1) : 0;
        const uint32_t fy = dh > 1 ? (uint32_t(sh - 1) << 14) / uint32_t(dh - 1) : 0;
        // Blends a towards b by f / 16384, adding 8192 to round: 10 and 20 with f = 8192 give
        // 253952 >> 14 = 15. With 16-bit samples the sum stays below 2^31, so 32 bits are enough.
        const auto lerp = [](int32_t a, int32_t b, int32_t f) {
            return ((b - a) * f + (a << 14) + 8192) >> 14;
        };
        for (int32_t i = 0; i < dh; ++i)
            for (int32_t j = 0; j < dw; ++j) {
                // The upper bits of the position select the source sample and the lower 14 bits
                // are the fraction towards the next one.
                const int32_t x = int32_t((uint32_t(j) * fx) >> 14),
                              tx = int32_t((uint32_t(j) * fx) & 0x3FFF);
                const int32_t y = int32_t((uint32_t(i) * fy) >> 14),
                              ty = int32_t((uint32_t(i) * fy) & 0x3FFF);
                // The last row and column copy the sample at the truncated position. From 3
                // columns to 4 the step is 10922, so the last column is at 32766 >> 14 = 1 and
                // takes source column 1. A kernel has to reproduce this to match.
                if (i == dh - 1 || j == dw - 1) {
                    dst.at(j, i) = At(x, y);
                    continue;
                }
                // Before the last output column the position stays below sw - 1, so x + 1 is
                // inside the image. With a single source column, sw > 1 adds 0 and the sample is
                // blended with itself; rows work likewise.
                const int32_t top = lerp(At(x, y), At(x + (sw > 1), y), tx);
                const int32_t bottom = lerp(At(x, y + (sh > 1)), At(x + (sw > 1), y + (sh > 1)), tx);
                // The horizontal blends are already rounded to whole samples before the vertical
                // one. Blending columns first could round differently.
                dst.at(j, i) = static_cast<T>(lerp(top, bottom, ty));
            }
        return Window(low, high);
    }

    // Each weight is the doubled Catmull-Rom weights of its row and column multiplied out into
    // monomials tx^m ty^n, each monomial taken as (tx^m ty^n) >> 13, the sum shifted right by 2.
    bool Cubic(T low, T high) {
        // The row is the tap and the column the power of t, so the second tap is 2 - 5t^2 + 3t^3.
        // The first column adds up to 2 and the others to 0, so the doubled weights of one
        // direction add up to 2 for whatever t.
        static const int32_t doubled[4][4] = {{0, -1, 2, -1}, {2, 0, -5, 3}, {0, 1, 4, -3}, {0, 0, -1, 1}};
        // Powers 0 to 3 of t with 13 fractional bits, each cut after its multiplication. One half,
        // 4096, gives 8192, 4096, 2048, 1024.
        const auto powers = [](int32_t t) {
            return std::array<int32_t, 4>{8192, t, (t * t) >> 13, (t * ((t * t) >> 13)) >> 13};
        };
        // This step is sw / dw less sw / dw^2, so it differs from the other two methods. From 9
        // columns to 9 it is 8192 - 910 = 7282 and not 8192, the last column lies at 58256 >> 13 =
        // 7, and a resize to the same size is no copy.
        const int64_t fx = (int64_t(sw) << 13) / dw - (int64_t(sw) << 13) / (int64_t(dw) * dw);
        const int64_t fy = (int64_t(sh) << 13) / dh - (int64_t(sh) << 13) / (int64_t(dh) * dh);
        for (int32_t i = 0; i < dh; ++i)
            for (int32_t j = 0; j < dw; ++j) {
                const int32_t x = int32_t((j * fx) >> 13), y = int32_t((i * fy) >> 13);
                const auto xs = powers(int32_t((j * fx) & 8191)), ys = powers(int32_t((i * fy) & 8191));
                int64_t sum = 0;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c) {
                        int32_t weight = 0;
                        for (int m = 0; m < 4; ++m)
                            for (int n = 0; n < 4; ++n) {
                                // Power 0 is exactly 8192, so the two shortcuts give what the
                                // product would. The cut to 13 bits happens per monomial;
                                // multiplying finished row and column weights instead would change
                                // the low bits.
                                const int32_t monomial = m == 0   ? ys[n]
                                                         : n == 0 ? xs[m]
                                                                  : (xs[m] * ys[n]) >> 13;
                                // Both factors are doubled, which makes the weight four times too
                                // large until the shift by 2 below.
                                weight += doubled[c][m] * doubled[r][n] * monomial;
                            }
                        // The taps run from one sample before the position to two after it.
                        // Clamping the coordinates repeats the edge sample where they leave the
                        // image.
                        sum +=
                            int64_t(At(std::clamp(x - 1 + c, 0, sw - 1), std::clamp(y - 1 + r, 0, sh - 1))) *
                            (weight >> 2);
                    }
                // The window is applied to the unrounded sum, which can be negative or above the
                // sample range. With a reversed window such as 200 to 10, sums up to 200 give 200
                // and larger ones give 10.
                dst.at(j, i) = sum <= int64_t(low) << 13   ? low
                               : sum < int64_t(high) << 13 ? static_cast<T>((sum + 4096) >> 13)
                                                           : high;
            }
        // Unlike the other two methods, the cubic succeeds with a reversed window too.
        return true;
    }
};

template <class T> void ExpectReferenceResults(unsigned seed) {
    BufferToolsGeneric tools(false);
    const T top = std::numeric_limits<T>::max();
    const struct {
        int32_t sw, sh, dw, dh;
    } sizes[] = {
        {37, 5, 74, 10}, {31, 6, 124, 13}, {300, 7, 700, 9}, {50, 40, 19, 17}, {9, 9, 9, 9},
        {1, 6, 5, 3},    {6, 1, 3, 5},     {17, 3, 16, 3},   {3, 2, 41, 2},    {260, 3, 259, 4},
    };
    // Full range, a narrower window and a reversed one; for 8-bit samples these are 0 to 255, 10
    // to 200 and 200 to 10.
    const std::pair<T, T> windows[] = {{0, top}, {T(10), T(top - 55)}, {T(top - 55), T(10)}};
    for (const auto& size : sizes)
        for (const bool extremes : {false, true}) {
            // Random samples, or only the two extremes, which drive the cubic beyond the sample range.
            TestPlane<T> src(size.sw, size.sh, 3);
            // The seed moves on with each image, so no two images of a run share one. In the
            // extreme case the random bits 0 and 1 are then stretched to 0 and the largest sample.
            src.Randomise(seed++, 0, extremes ? 1 : top);
            if (extremes)
                for (T& v : src.samples)
                    v = v ? top : 0;
            for (int32_t method : {Cubic, Linear, Nearest})
                for (const auto& window : windows) {
                    // Both planes begin with the same fill, padding included, so comparing the
                    // whole sample vectors also catches a write into the padding.
                    TestPlane<T> expected(size.dw, size.dh, 2, 7), actual(size.dw, size.dh, 2, 7);
                    ReferenceResize<T> reference{src, expected, size.sw, size.sh, size.dw, size.dh};
                    const bool ok = method == Cubic    ? reference.Cubic(window.first, window.second)
                                    : method == Linear ? reference.Linear(window.first, window.second)
                                                       : reference.Nearest(window.first, window.second);
                    // Both branches are compiled for either sample type, which is why the casts
                    // are needed; only the one matching the size of T runs.
                    const bool result =
                        sizeof(T) == 1
                            ? tools.Resize8u(reinterpret_cast<const uint8_t*>(src.data()),
                                             reinterpret_cast<uint8_t*>(actual.data()), size.sw, size.sh,
                                             size.dw, size.dh, method, src.pitch, actual.pitch,
                                             uint8_t(window.first), uint8_t(window.second))
                            : tools.Resize16u(reinterpret_cast<const uint16_t*>(src.data()),
                                              reinterpret_cast<uint16_t*>(actual.data()), size.sw, size.sh,
                                              size.dw, size.dh, method, src.pitch, actual.pitch,
                                              uint16_t(window.first), uint16_t(window.second));
                    const std::string where = std::to_string(size.sw) + "x" + std::to_string(size.sh) +
                                              " to " + std::to_string(size.dw) + "x" +
                                              std::to_string(size.dh) + " method " + std::to_string(method) +
                                              " window " + std::to_string(window.first) + ".." +
                                              std::to_string(window.second);
                    // The return value matters as much as the image: a reversed window must fail
                    // for nearest and linear but not for cubic.
                    ASSERT_EQ(result, ok) << where;
                    ASSERT_EQ(actual.samples, expected.samples) << where;
                }
        }
}

TEST(Resize, GivesTheResultsOfTheFixedPointDefinitionSampleBySample) {
    // Ten sizes with two images each use 20 seeds, so the ranges starting at 100 and 200 do not
    // meet.
    ExpectReferenceResults<uint8_t>(100);
    ExpectReferenceResults<uint16_t>(200);
}

TEST(MirrorBorder, ReflectsTheInnerStripsIntoTheFrame) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> src(8, 6, 1), dst(8, 6, 1, 0);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x)
            src.at(x, y) = static_cast<uint8_t>(10 * y + x);
    // The four widths are left 2, right 1, top 1 and bottom 2. Reflection repeats the edge sample:
    // column 1 takes column 2 and column 0 takes column 3. As samples hold 10 * y + x, a wrong
    // value tells where it came from.
    ASSERT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 2, 1, 1, 2, true, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(0, 2), src.at(3, 2));
    EXPECT_EQ(dst.at(1, 2), src.at(2, 2));
    EXPECT_EQ(dst.at(7, 3), src.at(6, 3));
    EXPECT_EQ(dst.at(4, 0), src.at(4, 1));
    EXPECT_EQ(dst.at(4, 4), src.at(4, 3)) << "bottom rows mirror the inner edge row";
    EXPECT_EQ(dst.at(4, 5), src.at(4, 2));
    EXPECT_EQ(dst.at(0, 0), src.at(3, 1)) << "corner reversed both ways";
    EXPECT_EQ(dst.at(3, 3), 0) << "the inner area is not written";

    ASSERT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 2, 1, 1, 2, false, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(0, 2), src.at(2, 2)) << "straight copy of the strip";
    EXPECT_EQ(dst.at(1, 2), src.at(3, 2));

    // W = L + R + max(L, R) - 1 leaves too little inside to reflect.
    EXPECT_FALSE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 3, 3, 0, 0, true, src.pitch, dst.pitch));
    // Top 2 and bottom 3 would need 2 + 3 + 3 = 8 rows, but there are 6.
    EXPECT_FALSE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 0, 0, 2, 3, true, src.pitch, dst.pitch));
    // A negative border width is accepted and does not make the call fail.
    EXPECT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, -4, 0, 2, 0, true, src.pitch, dst.pitch));
}

TEST(Rotate, QuarterTurnsMoveTheCorners) {
    BufferToolsGeneric t(false);
    // 2 wide, 3 high.
    const uint16_t src[6] = {1, 2, 3, 4, 5, 6};
    uint16_t dst[6] = {};
    // Turn 1 is a quarter counter-clockwise: the right column 2, 4, 6 becomes the top row. The
    // result is 3 samples wide, so its pitch is 6 bytes against 4 for the source.
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 1, 4, 6));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{2, 4, 6, 1, 3, 5}));
    // Turn 3 is the clockwise quarter; the left column read upwards becomes the top row.
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 3, 4, 6));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{5, 3, 1, 6, 4, 2}));
    // A half turn keeps the dimensions, so the destination pitch is 4 again.
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 2, 4, 4));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{6, 5, 4, 3, 2, 1}));
    uint16_t same[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(t.Rotate16u(same, same, 2, 3, 1, 4, 4)) << "a quarter turn cannot run in place";
    EXPECT_FALSE(t.Rotate16u(src, dst, 2, 3, 4, 4, 4));
}

TEST(Mirror, InPlaceEqualsOutOfPlace) {
    BufferToolsGeneric t(false);
    // Odd and even sizes and single rows or columns, because an in-place mirror swaps pairs and
    // has to treat a middle row or column rightly.
    for (const auto& size : {std::pair<int32_t, int32_t>{3, 3}, {5, 4}, {1, 1}, {4, 1}, {1, 5}})
        for (int32_t mode = 0; mode <= 3; ++mode) {
            TestPlane<uint8_t> src(size.first, size.second, 2), out(size.first, size.second, 2);
            src.Randomise(static_cast<unsigned>(mode + size.first), 0, 255);
            // Copied before any call, so that the in-place run starts from the same samples.
            TestPlane<uint8_t> in = src;
            ASSERT_TRUE(
                t.Mirror8u(src.data(), out.data(), size.first, size.second, mode, src.pitch, out.pitch));
            ASSERT_TRUE(t.Mirror8u(in.data(), in.data(), size.first, size.second, mode, in.pitch, in.pitch));
            for (int32_t y = 0; y < size.second; ++y)
                for (int32_t x = 0; x < size.first; ++x) {
                    ASSERT_EQ(in.at(x, y), out.at(x, y)) << "mode " << mode;
                    // Bit 0 of the mode reverses the columns and bit 1 the rows, so mode 3 does
                    // both and mode 0 is a copy.
                    const int32_t sx = mode & 1 ? size.first - 1 - x : x;
                    const int32_t sy = mode & 2 ? size.second - 1 - y : y;
                    ASSERT_EQ(out.at(x, y), src.at(sx, sy)) << "mode " << mode;
                }
        }
    uint8_t p = 0;
    // Mode 4 is past the last one, and the line below has no columns; both are refused.
    EXPECT_FALSE(t.Mirror8u(&p, &p, 1, 1, 4, 1, 1));
    EXPECT_FALSE(t.Mirror8u(&p, &p, 0, 1, 1, 1, 1));
}

} // namespace
