/*
 * Checks the sample operations of a diffusion step on small 16-bit blocks: adding a scaled update
 * to intensities, scaling fluxes by weights, and mapping samples through a table. Tables of cases
 * are unpacked into parallel arrays, processed in one call as a single row and compared by index.
 * Later tests fix what null blocks, a short table and NaN or infinite steps do.
 */
#include "Visualization/Processing/DiffusionSampleOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using namespace Visualization::Processing;

// Signed quantities are stored in unsigned samples shifted by this bias: 32767 stands for 0, 32967
// for +200 and 32717 for -50.
constexpr int Zero = 32767;

TEST(DiffusionSamples, UpdatesAddTheBiasedStepAndStayWithinTwelveBits) {
    struct Case {
        int value, update;
        float dt;
        int expected;
    };
    // The sum is truncated, not the step: 1000 - 3 x 0.5 = 998.5 gives 998, where truncating the
    // step first would give 999. Results outside 0 .. 4095 are clamped, so 4000 + 200 gives 4095.
    const Case cases[] = {
        {4000, Zero + 200, 1.0f, 4095}, {10, Zero - 50, 1.0f, 0},    {1000, Zero - 50, 0.5f, 975},
        {1000, Zero + 3, 0.5f, 1001},   {1000, Zero - 3, 0.5f, 998}, {2000, Zero, 7.0f, 2000},
        {0, 65535, 1.0f, 4095},         {4095, 0, 1.0f, 0},
    };
    std::vector<uint16_t> values, update;
    for (const Case& c : cases) {
        values.push_back(static_cast<uint16_t>(c.value));
        update.push_back(static_cast<uint16_t>(c.update));
    }
    // One dt per call: the cases grouped by it.
    for (float dt : {1.0f, 0.5f, 7.0f}) {
        // The call overwrites its values, so each dt starts from a fresh copy. Samples belonging
        // to another dt are computed too but not compared.
        std::vector<uint16_t> v = values;
        ASSERT_TRUE(AddBiasedUpdate(v.data(), update.data(), {static_cast<int>(v.size()), 1, 1, 0}, dt));
        for (size_t i = 0; i < v.size(); ++i) {
            if (cases[i].dt == dt) {
                EXPECT_EQ(v[i], cases[i].expected) << cases[i].value << " with " << cases[i].update - Zero;
            }
        }
    }
}

TEST(DiffusionSamples, FluxWeightsScaleTheBiasedValueAndTruncateTowardZero) {
    struct Case {
        int weight, value, expected;
    };
    // A weight of 2048 leaves the value as it is and 1024 halves it: -101 becomes -50.5 and is cut
    // to -50. Results past 16 bits wrap instead of clamping: 32767 + 40000 = 72767 is stored as
    // 7231.
    const Case cases[] = {
        {1024, Zero + 100, Zero + 50},
        {1024, Zero - 101, Zero - 50},
        {1024, Zero + 101, Zero + 50},
        {2048, 65535, 65535},
        {0, 12345, Zero},
        {2048, 0, 0},
        {4096, Zero + 20000, (Zero + 40000) & 0xFFFF},
    };
    std::vector<uint16_t> weights, values;
    for (const Case& c : cases) {
        weights.push_back(static_cast<uint16_t>(c.weight));
        values.push_back(static_cast<uint16_t>(c.value));
    }
    ASSERT_TRUE(ApplyFluxWeights(weights.data(), values.data(), {static_cast<int>(values.size()), 1, 1, 0},
                                 DiffusivityScale, Zero));
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i], cases[i].expected) << cases[i].weight << " on " << cases[i].value;
    // No samples: nothing to do.
    std::vector<uint16_t> untouched = {Zero + 9};
    EXPECT_TRUE(ApplyFluxWeights(weights.data(), untouched.data(), {0, 1, 1, 0}, DiffusivityScale, Zero));
    EXPECT_EQ(untouched[0], Zero + 9);
}

TEST(DiffusionSamples, LookUpWorksInPlaceAndRefusesAShortTable) {
    std::vector<uint16_t> table(65536);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(65535 - i);
    std::vector<uint16_t> samples = {0, 1, 4999, 5000, 65535, 100};
    ASSERT_TRUE(ApplyLut16(samples.data(), samples.data(), {3, 2, 1, 3}, table.data(), table.size()));
    EXPECT_EQ(samples, (std::vector<uint16_t>{65535, 65534, 60536, 60535, 0, 65435}));

    std::vector<uint16_t> indices = {65535, 2}, output = {7, 7};
    // A 16-bit sample can index any of 65536 entries, so a table one entry short is refused as a
    // whole, and even index 2, which would fit, writes nothing.
    EXPECT_FALSE(ApplyLut16(indices.data(), output.data(), {2, 1, 1, 2}, table.data(), 65535));
    EXPECT_EQ(output, (std::vector<uint16_t>{7, 7}));
    EXPECT_FALSE(ApplyLut16(indices.data(), output.data(), {2, 1, 1, 2}, nullptr, 65536));
}

TEST(DiffusionSamples, NullBlocksAreRefused) {
    std::vector<uint16_t> block(8, 1);
    const VolumeDimensionVector dims{2, 2, 2, 2};
    EXPECT_FALSE(ApplyFluxWeights(nullptr, block.data(), dims, DiffusivityScale, Zero));
    EXPECT_FALSE(ApplyFluxWeights(block.data(), nullptr, dims, DiffusivityScale, Zero));
    EXPECT_FALSE(AddBiasedUpdate(nullptr, block.data(), dims, 1.0f));
    EXPECT_FALSE(AddBiasedUpdate(block.data(), nullptr, dims, 1.0f));
}

TEST(DiffusionSamples, ScalesAndStepsFarOutsideTheDiffusionsStayDefined) {
    std::vector<uint16_t> weights = {65535, 65535}, values = {65535, 0};
    ASSERT_TRUE(ApplyFluxWeights(weights.data(), values.data(), {2, 1, 1, 2}, 1.0e9, Zero));
    ASSERT_TRUE(ApplyFluxWeights(weights.data(), values.data(), {2, 1, 1, 2}, std::nan(""), Zero));
    std::vector<uint16_t> v = {100, 100}, u = {Zero + 1, Zero - 1};
    ASSERT_TRUE(AddBiasedUpdate(v.data(), u.data(), {2, 1, 1, 2}, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(v, (std::vector<uint16_t>{0, 0}));
    // The NaN step before left both intensities at 0, so an infinite step sends +1 to the upper
    // limit and -1 to the lower.
    ASSERT_TRUE(AddBiasedUpdate(v.data(), u.data(), {2, 1, 1, 2}, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(v, (std::vector<uint16_t>{4095, 0}));
}

} // namespace
