/*
 * Compares the window filters of the plain and SIMD back ends with a slow model that sorts each
 * window and reads the answer off. Expected builds a whole output plane from WindowValue, and
 * Run8u and Run16u pick the library call for a Kind, so that one loop can cover the five filters
 * at both sample widths. The Filters cases run once per Backend, with the processor probes forced
 * to suit it. The last two tests need no back end choice and stand outside the fixture.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"
#include "BufferTools/ProcessorFeatures.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The filters must give the same bytes on every back end, and on the SIMD one with and without
// the SSE integer extension.
enum class Backend { Plain, SimdWithSse, SimdWithoutSse };

// The result becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    switch (info.param) {
    case Backend::Plain:
        return "Plain";
    case Backend::SimdWithSse:
        return "SimdWithSse";
    default:
        return "SimdWithoutSse";
    }
}

class Filters : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Plain) {
            tools = std::make_unique<BufferToolsGeneric>(false);
        } else {
            // The probes are forced before the back end is built and stay forced while the case
            // runs, so both construction and the filter calls see the same processor.
            ForceProcessorFeatures(1, GetParam() == Backend::SimdWithSse ? 1 : 0);
            tools = std::make_unique<BufferToolsMMX>(false);
        }
    }
    void TearDown() override { ForceProcessorFeatures(-1, -1); }
    std::unique_ptr<BufferTools> tools;
};

// These numbers are the test's own and differ from FilterType: Median is 3 here but 6 there. Pass
// a Kind through Run8u or Run16u, never as a filter type.
enum class Kind { Min, Max, Mean, Median, Gradient };

// The value of one window, straight from the definition.
template <class T> T WindowValue(const TestPlane<T>& src, int32_t x0, int32_t y0, int32_t m, Kind kind) {
    std::vector<T> w;
    for (int32_t y = y0; y < y0 + m; ++y)
        for (int32_t x = x0; x < x0 + m; ++x)
            w.push_back(src.at(x, y));
    // Once sorted, the minimum is in front, the maximum at the back and the median at index size /
    // 2. Nine samples give index 4, the true middle; sixteen give index 8, the upper of the two
    // middle ones.
    std::sort(w.begin(), w.end());
    switch (kind) {
    case Kind::Min:
        return w.front();
    case Kind::Max:
        return w.back();
    case Kind::Median:
        return w[w.size() / 2];
    case Kind::Gradient:
        return static_cast<T>(w.back() - w.front());
    default: {
        // Needs 64 bits for large masks, as the sum can pass 2^31. The division below drops the
        // fraction: four samples adding up to 7 give a mean of 1.
        int64_t sum = 0;
        for (T v : w)
            sum += v;
        return static_cast<T>(sum / static_cast<int64_t>(w.size()));
    }
    }
}

// Builds the full output plane: first the frame, then the windows that fit on top of it. When the
// mask exceeds the width or height no window fits and the frame values cover the whole plane.
template <class T> TestPlane<T> Expected(const TestPlane<T>& src, int32_t m, Kind kind) {
    TestPlane<T> out(src.width, src.height);
    // Offset from a window's first sample to the one that receives its result. Masks 3 and 4 both
    // give 1, mask 5 gives 2 and mask 2 gives 0, so an even mask writes to the upper left of its
    // centre.
    const int32_t lead = m - m / 2 - 1;
    // Positions without a full window keep the source sample, except for the gradient, which has 0
    // there.
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x)
            out.at(x, y) = kind == Kind::Gradient ? T(0) : src.at(x, y);
    for (int32_t y = 0; y + m <= src.height; ++y)
        for (int32_t x = 0; x + m <= src.width; ++x)
            out.at(x + lead, y + lead) = WindowValue(src, x, y, m, kind);
    return out;
}

// Looks at the image area only, not at the padding. A failing ASSERT leaves just this helper, and
// the calling test carries on.
template <class T> void ExpectSameRegion(const TestPlane<T>& actual, const TestPlane<T>& expected) {
    for (int32_t y = 0; y < expected.height; ++y)
        for (int32_t x = 0; x < expected.width; ++x)
            ASSERT_EQ(actual.at(x, y), expected.at(x, y)) << "at (" << x << ", " << y << ")";
}

bool Run8u(BufferTools& t, Kind kind, const uint8_t* s, uint8_t* d, int32_t w, int32_t h, int32_t m,
           int32_t sp, int32_t dp) {
    switch (kind) {
    case Kind::Min:
        return t.FilterMin8u(s, d, w, h, m, sp, dp);
    case Kind::Max:
        return t.FilterMax8u(s, d, w, h, m, sp, dp);
    case Kind::Mean:
        return t.FilterMean8u(s, d, w, h, m, sp, dp);
    case Kind::Median:
        return t.FilterMedian8u(s, d, w, h, m, sp, dp);
    default:
        return t.FilterGradient8u(s, d, w, h, m, sp, dp);
    }
}

bool Run16u(BufferTools& t, Kind kind, const uint16_t* s, uint16_t* d, int32_t w, int32_t h, int32_t m,
            int32_t sp, int32_t dp) {
    switch (kind) {
    case Kind::Min:
        return t.FilterMin16u(s, d, w, h, m, sp, dp);
    case Kind::Max:
        return t.FilterMax16u(s, d, w, h, m, sp, dp);
    case Kind::Mean:
        return t.FilterMean16u(s, d, w, h, m, sp, dp);
    case Kind::Median:
        return t.FilterMedian16u(s, d, w, h, m, sp, dp);
    default:
        return t.FilterGradient16u(s, d, w, h, m, sp, dp);
    }
}

const Kind AllKinds[] = {Kind::Min, Kind::Max, Kind::Mean, Kind::Median, Kind::Gradient};

TEST_P(Filters, MinOfFiveByFiveWithMaskThreeKeepsTheFrame) {
    TestPlane<uint8_t> src(5, 5);
    src.Randomise(1, 0, 255);
    TestPlane<uint8_t> dst(5, 5);
    ASSERT_TRUE(tools->FilterMin8u(src.data(), dst.data(), 5, 5, 3, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool frame = x == 0 || y == 0 || x == 4 || y == 4;
            // With mask 3 the lead is 1, so the window of an inner sample starts one column and
            // one row before it.
            EXPECT_EQ(dst.at(x, y), frame ? src.at(x, y) : WindowValue(src, x - 1, y - 1, 3, Kind::Min));
        }
}

TEST_P(Filters, GradientWithMaskLargerThanTheRegionGivesZeros) {
    TestPlane<uint8_t> src(5, 5);
    // The source starts at 1 and the destination is filled with 77, so neither a copied source nor
    // an untouched destination can pass for the expected zeros.
    src.Randomise(2, 1, 255);
    TestPlane<uint8_t> dst(5, 5, 0, 77);
    EXPECT_TRUE(tools->FilterGradient8u(src.data(), dst.data(), 5, 5, 7, src.pitch, dst.pitch));
    EXPECT_TRUE(std::all_of(dst.samples.begin(), dst.samples.end(), [](uint8_t v) { return v == 0; }));
}

TEST_P(Filters, MedianOfEvenMaskTakesTheUpperMiddleSample) {
    // A 4 x 4 window covers 16 consecutive values of y * 4 + x wherever it starts, and multiplying
    // by 7 only reorders the remainders of 16. So each of the four windows holds 0, 10, up to 150,
    // and its median is 80.
    TestPlane<uint8_t> src(5, 5);
    // 16 distinct values in the top-left 4 x 4 window: rank 8 of 0..15 scaled is 80.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            src.at(x, y) = static_cast<uint8_t>(((y * 4 + x) * 7 % 16) * 10);
    TestPlane<uint8_t> dst(5, 5);
    ASSERT_TRUE(tools->FilterMedian8u(src.data(), dst.data(), 5, 5, 4, src.pitch, dst.pitch));
    // The lead of mask 4 is 1, so this sample belongs to the window starting at (1, 1). It can be
    // compared with the one at (0, 0) because both have the median 80.
    EXPECT_EQ(dst.at(2, 2), WindowValue(src, 0, 0, 4, Kind::Median));
    ExpectSameRegion(dst, Expected(src, 4, Kind::Median));
}

TEST_P(Filters, MasksThatDoNotFitCopyTheSource) {
    TestPlane<uint8_t> src(2, 4);
    src.Randomise(3, 0, 255);
    // Mask 3 fits the height of 4 but not the width of 2, and one side too small is enough. Masks
    // 0 and 1 also come out as a plain copy, and the call still succeeds.
    for (int32_t mask : {0, 1, 3}) {
        TestPlane<uint8_t> dst(2, 4);
        EXPECT_TRUE(tools->FilterMean8u(src.data(), dst.data(), 2, 4, mask, src.pitch, dst.pitch));
        EXPECT_EQ(dst.samples, src.samples) << "mask " << mask;
    }
}

TEST_P(Filters, RefuseMissingPlanesAndWorkingInPlace) {
    TestPlane<uint8_t> p(8, 8);
    for (Kind kind : AllKinds) {
        // Source and destination are the same plane. A window reads neighbours that an in-place
        // run would already have overwritten.
        EXPECT_FALSE(Run8u(*tools, kind, p.data(), p.data(), 8, 8, 3, p.pitch, p.pitch));
        EXPECT_FALSE(Run8u(*tools, kind, nullptr, p.data(), 8, 8, 3, p.pitch, p.pitch));
        EXPECT_FALSE(Run8u(*tools, kind, p.data(), nullptr, 8, 8, 3, p.pitch, p.pitch));
    }
}

// Every kind and mask against the definition, on odd sizes and padded rows; the padding of the
// destination must stay untouched.
TEST_P(Filters, EveryWindowMatchesItsDefinition) {
    for (Kind kind : AllKinds)
        for (int32_t mask = 2; mask <= 7; ++mask) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " mask " + std::to_string(mask));
            // Source and destination have different padding, so mixing up the two pitches shows.
            // The width of 37 is no multiple of 8 or 16, which leaves a remainder after whole
            // vectors.
            TestPlane<uint8_t> src8(37, 11, 3);
            src8.Randomise(10 + mask, 0, 255);
            TestPlane<uint8_t> dst8(37, 11, 5, 0xAB);
            ASSERT_TRUE(Run8u(*tools, kind, src8.data(), dst8.data(), 37, 11, mask, src8.pitch, dst8.pitch));
            ExpectSameRegion(dst8, Expected(src8, mask, kind));
            // Columns 37 to 41 are the five padding samples of a row, still holding the fill
            // value.
            for (int32_t y = 0; y < 11; ++y)
                for (int32_t x = 37; x < 42; ++x)
                    ASSERT_EQ(dst8.at(x, y), 0xAB);

            TestPlane<uint16_t> src16(19, 9, 1);
            // The full range includes samples above 32767, which a signed 16-bit comparison would
            // order wrongly.
            src16.Randomise(20 + mask, 0, 65535);
            TestPlane<uint16_t> dst16(19, 9, 2);
            ASSERT_TRUE(
                Run16u(*tools, kind, src16.data(), dst16.data(), 19, 9, mask, src16.pitch, dst16.pitch));
            ExpectSameRegion(dst16, Expected(src16, mask, kind));
        }
}

// Runs the two steps by hand through a middle plane and expects the combined filter to give the
// same bytes, frame included. The planes have no padding, so whole sample vectors can be compared.
TEST_P(Filters, OpeningIsMaxOfMinAndClosingMinOfMax) {
    TestPlane<uint8_t> src(23, 17);
    src.Randomise(5, 0, 255);
    TestPlane<uint8_t> step(23, 17), expected(23, 17), actual(23, 17);
    ASSERT_TRUE(tools->FilterMin8u(src.data(), step.data(), 23, 17, 3, src.pitch, step.pitch));
    ASSERT_TRUE(tools->FilterMax8u(step.data(), expected.data(), 23, 17, 3, step.pitch, expected.pitch));
    ASSERT_TRUE(tools->Filter8u(BufferTools::FilterTypeOpening, src.data(), actual.data(), 23, 17, 3,
                                src.pitch, actual.pitch));
    EXPECT_EQ(actual.samples, expected.samples);

    TestPlane<uint16_t> src16(23, 17);
    src16.Randomise(6, 0, 65535);
    TestPlane<uint16_t> step16(23, 17), expected16(23, 17), actual16(23, 17);
    ASSERT_TRUE(tools->FilterMax16u(src16.data(), step16.data(), 23, 17, 5, src16.pitch, step16.pitch));
    ASSERT_TRUE(
        tools->FilterMin16u(step16.data(), expected16.data(), 23, 17, 5, step16.pitch, expected16.pitch));
    ASSERT_TRUE(tools->Filter16u(BufferTools::FilterTypeClosing, src16.data(), actual16.data(), 23, 17, 5,
                                 src16.pitch, actual16.pitch));
    EXPECT_EQ(actual16.samples, expected16.samples);

    // An unknown filter type is refused.
    EXPECT_FALSE(tools->Filter8u(9, src.data(), actual.data(), 23, 17, 3, src.pitch, actual.pitch));
}

INSTANTIATE_TEST_SUITE_P(AllBackEnds, Filters,
                         testing::Values(Backend::Plain, Backend::SimdWithSse, Backend::SimdWithoutSse),
                         BackendName);

TEST(FilterMean, LargeMaskOnFullRangeSamplesDoesNotOverflowItsSum) {
    BufferToolsGeneric tools(false);
    // 200 x 200 x 65535 is above 2^31.
    TestPlane<uint16_t> src(201, 201, 0, 65535);
    TestPlane<uint16_t> dst(201, 201);
    ASSERT_TRUE(tools.FilterMean16u(src.data(), dst.data(), 201, 201, 200, src.pitch, dst.pitch));
    // The four windows that fit average to 65535, and the frame is copied from the same flat
    // source, so one value must fill the plane.
    EXPECT_TRUE(std::all_of(dst.samples.begin(), dst.samples.end(), [](uint16_t v) { return v == 65535; }));
}

TEST(FilterNames, EveryTypeHasItsTextAndOthersAreUnknown) {
    // The numbers are written out on purpose: renumbering a filter type fails here. 7 and -1 lie
    // just outside the known range.
    const std::pair<BufferTools::FilterType, const char*> names[] = {
        {0, "Min"},     {1, "Max"},    {2, "Mean"},           {3, "Gradient"},       {4, "Opening"},
        {5, "Closing"}, {6, "Median"}, {7, "Unknown filter"}, {-1, "Unknown filter"}};
    for (const auto& [type, text] : names)
        EXPECT_STREQ(BufferTools::GetFilterName(type), text) << type;
}

} // namespace
