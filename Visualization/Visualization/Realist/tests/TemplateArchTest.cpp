/*
 * Tests how a dental arch curve is found in a volume, first by its steps and then as a whole. A
 * percentile of the samples gives an intensity threshold, landmarks are found with a threshold,
 * and the template's points are bent onto those landmarks. Volumes are generated from a function
 * of x, y and z, and a recording sink shows how far a run got through its progress values.
 */
#include "ArchTestSupport.h"

#include "Visualization/Realist/TemplateArch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace ArchTestSupport;

TEST(ArchTemplate, IsHalfAnArchRoundedBetweenTwoCircles) {
    // The template can be built without a sink and without a volume; it has fixed coordinates of
    // its own.
    AutoArch::TemplateArch arch(nullptr);
    ASSERT_TRUE(arch.BuildTemplate());
    const std::vector<double> x = {0, 9.01019019019019, 25.94, 30.530318, 40.677146, 44.660240, 53.46688};
    const std::vector<double> y = {0,          -1.630934918844351, -42.90657755114134, -51.394027,
                                   -60.126779, -66.093517,         -99.36904740659095};
    // Seven points describe one half. Two halves sharing their apex make 2 * 7 - 1 = 13, the
    // number the warp tests expect.
    ASSERT_EQ(arch.GetTemplateX().size(), 7u);
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(arch.GetTemplateX()[k], x[k], 1e-6) << k;
        EXPECT_NEAR(arch.GetTemplateY()[k], y[k], 1e-6) << k;
    }
}

TEST(ArchPercentile, IsTheValueBelowWhich95PercentOfTheSamplesAboveZeroLie) {
    // With 1 to 100 once each, 95 samples lie below 96, so 96 is the answer. In the 12-bit case
    // with 5000, a tenth of the samples exceed 4095; if they counted, the result would be 5000 and
    // not 20.
    const struct {
        const char* name;
        int bits;
        bool isSigned;
        std::function<int(int, int, int)> sample;
        bool ok;
        int threshold;
    } cases[] = {
        {"all non-zero samples 777", 12, false, [](int x, int, int z) { return (x + z) % 3 == 0 ? 0 : 777; }, true,
         777},
        {"1 to 100 once each", 12, false, [](int x, int y, int) { return y * 10 + x + 1; }, true, 96},
        {"negative samples are not counted", 16, true,
         [](int x, int y, int) { return x < 5 ? -30000 + y : y * 10 + x - 4; }, true, 96},
        {"samples beyond the bits are not counted", 12, false, [](int x, int, int) { return x == 0 ? 5000 : 20; },
         true, 20},
        {"nothing above zero", 12, false, [](int, int, int) { return 0; }, false, -1},
        {"only negative samples", 16, true, [](int, int, int) { return -5; }, false, -1},
    };
    for (const auto& c : cases) {
        // 10 x 10 for the ones that count 1 .. 100, 15 x 10 for those with a column of their own.
        CVolumeBuffer volume({c.isSigned ? 15 : 10, 10, 1}, 2, c.bits, c.isSigned);
        // In the signed case the columns 0 to 4 are negative and the columns 5 to 14 give y * 10 +
        // x - 4, again 1 to 100, so the threshold must equal that of the unsigned case.
        Fill(volume, c.sample);
        int threshold = -1;
        EXPECT_EQ(AutoArch::IntensityPercentile(&volume, threshold), c.ok) << c.name;
        EXPECT_EQ(threshold, c.threshold) << c.name;
    }
    int threshold = -1;
    EXPECT_FALSE(AutoArch::IntensityPercentile(nullptr, threshold));
}

TEST(ArchProjectionScale, ScalesToTheLargestValueAndLeavesAnEmptyProjectionAlone) {
    std::vector<double> values = {0, 1, 2, 4};
    // The factor is 4098 divided by the given maximum: 4098 / 4 = 1024.5, so 2 becomes 2049.
    AutoArch::ScaleToMax(values, 2, 2, 4);
    EXPECT_EQ(values, (std::vector<double>{0, 1024.5, 2049, 4098}));
    std::vector<double> empty = {0, 0, 0, 0};
    // A maximum of 0 must not be divided by, or the zeros would turn into NaN.
    AutoArch::ScaleToMax(empty, 2, 2, 0);
    EXPECT_EQ(empty, (std::vector<double>{0, 0, 0, 0}));
}

TEST(ArchLandmarks, WithoutBrightSamplesInTheLowerSlicesTheFrontIsInTheMiddle) {
    // Bright samples only in the upper slices: the front of the arch has nothing to go by.
    CVolumeBuffer volume({40, 30, 20}, 2, 12, false);
    Fill(volume, [](int x, int, int z) { return z >= 15 ? 100 + x : 10; });
    AutoArch::TemplateArch arch(nullptr);
    ASSERT_TRUE(arch.FindLandmarks(&volume, 50));
    // Both fall back to half the volume's size: 40 / 2 = 20 and 30 / 2 = 15.
    EXPECT_EQ(arch.GetLandmarks().apexX, 20);
    EXPECT_EQ(arch.GetLandmarks().apexRow, 15);
}

// Volumes the template runs over: it always bends its 13 points onto whatever landmarks it finds.
struct TemplateCase {
    const char* name;
    int bits;
    bool isSigned;
    std::function<int(int, int, int)> sample;
};

std::vector<TemplateCase> TemplateCases() {
    return {
        {"uniform", 12, false, [](int, int, int) { return 777; }},
        {"noise", 12, false,
         [](int x, int y, int z) { return static_cast<int>((x * 7919u + y * 104729u + z * 1299709u) % 4096u); }},
        {"signed with negative samples", 16, true,
         [](int x, int y, int z) { return (x + y + z) % 5 == 0 ? -1000 : 300 + (x * y) % 900; }},
        {"one bright corner", 12, false, [](int x, int y, int) { return x < 3 && y < 3 ? 4000 : 0; }},
        {"one slice", 12, false, [](int x, int y, int) { return (x * y) % 17; }},
    };
}

TEST(ArchTemplateWarp, AlwaysGivesThirteenFinitePointsAndIgnoresCancels) {
    for (const TemplateCase& c : TemplateCases()) {
        // The case is recognised by its name, so renaming it in the table alone would give it 24
        // slices.
        const int depth = std::string(c.name) == "one slice" ? 1 : 24;
        CVolumeBuffer volume({48, 40, depth}, 2, c.bits, c.isSigned);
        Fill(volume, c.sample);
        RecordingSink sink(0.1);
        AutoArch::TemplateArch arch(&sink);
        AutoArch::ArchPoints points;
        ASSERT_TRUE(arch.Compute(&volume, points)) << c.name;
        // This has to stop the test on a wrong size, since the points 0, 6 and 12 are indexed
        // below.
        ASSERT_EQ(points.size(), 13u) << c.name;
        for (const auto& p : points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
        }
        // All five progress values must arrive, in this order and up to 1.0, so the run does not
        // end early after any report.
        EXPECT_EQ(sink.reports, (std::vector<double>{0.1, 0.25, 0.55, 0.85, 1.0})) << c.name;
        // The three template landmarks land on the landmarks found.
        const AutoArch::ArchLandmarks& l = arch.GetLandmarks();
        // Both ends of the arch share the row bandRow, and only the middle point, index 6 of 0 to
        // 12, lies on apexRow.
        EXPECT_NEAR(points[0].x, l.leftX, 1e-6) << c.name;
        EXPECT_NEAR(points[0].y, l.bandRow, 1e-6) << c.name;
        EXPECT_NEAR(points[6].x, l.apexX, 1e-6) << c.name;
        EXPECT_NEAR(points[6].y, l.apexRow, 1e-6) << c.name;
        EXPECT_NEAR(points[12].x, l.rightX, 1e-6) << c.name;
        EXPECT_NEAR(points[12].y, l.bandRow, 1e-6) << c.name;
    }
}

TEST(ArchTemplateWarp, FailsCleanlyWithoutSamplesAboveZero) {
    const struct {
        const char* name;
        int bits;
        bool isSigned;
        int value;
    } cases[] = {
        {"all zero", 12, false, 0},
        {"all negative", 16, true, -2000},
    };
    for (const auto& c : cases) {
        CVolumeBuffer volume({32, 32, 8}, 2, c.bits, c.isSigned);
        Fill(volume, [&](int, int, int) { return c.value; });
        RecordingSink sink;
        AutoArch::TemplateArch arch(&sink);
        AutoArch::ArchPoints points;
        EXPECT_FALSE(arch.Compute(&volume, points)) << c.name;
        EXPECT_TRUE(points.empty()) << c.name;
        // These are the first two of the five values of a full run: without samples above zero the
        // computation ends there and leaves the points empty.
        EXPECT_EQ(sink.reports, (std::vector<double>{0.1, 0.25})) << c.name;
    }
    AutoArch::TemplateArch arch(nullptr);
    AutoArch::ArchPoints points;
    EXPECT_FALSE(arch.Compute(nullptr, points));
    CVolumeBuffer multiChannel({16, 16, 2}, 2, 12, false);
    Fill(multiChannel, [](int, int, int) { return 100; });
    // The channel count is raised only after filling, so the buffer still has the samples of a
    // single channel. Compute is expected to refuse such a volume although its samples are above
    // zero.
    multiChannel.channels = 2;
    EXPECT_FALSE(arch.Compute(&multiChannel, points));
    EXPECT_TRUE(points.empty());
}

} // namespace
