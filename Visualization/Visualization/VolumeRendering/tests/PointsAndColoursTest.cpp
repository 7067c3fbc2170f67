/*
 * Checks three small helpers by value: the 32-bit signature of a point set, the conversions
 * between RGB and HSL, and the copying of a point collection. The signature tests compare results
 * with each other rather than with fixed numbers, except for the all-bits value of sets with too
 * few points. The colour tests go from a table of known pairs to clamped inputs and then to random
 * round trips.
 */
#include "Visualization/VolumeRendering/ColorConversions.h"
#include "Visualization/VolumeRendering/PointCollection.h"
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkPoints.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using VtkExtensionsAPI::ComputePointsSignature;

vtkSmartPointer<vtkPoints> Points(const std::vector<std::array<double, 3>>& coordinates) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    for (const auto& p : coordinates)
        points->InsertNextPoint(p.data());
    return points;
}

TEST(PointsSignature, SetsOfFewerThanTwoPointsHaveAllBitsSet) {
    EXPECT_EQ(ComputePointsSignature(nullptr), 0xffffffffu);
    EXPECT_EQ(ComputePointsSignature(Points({})), 0xffffffffu);
    EXPECT_EQ(ComputePointsSignature(Points({{1, 2, 3}})), 0xffffffffu);
    EXPECT_NE(ComputePointsSignature(Points({{1, 2, 3}, {4, 5, 6}})), 0xffffffffu);
}

TEST(PointsSignature, SeesCoordinatesToTheHundredthAndCountsAZeroAsOne) {
    // Seven points whose x all move together.
    const auto signature = [](double x) {
        std::vector<std::array<double, 3>> coordinates;
        for (int i = 0; i < 7; ++i)
            coordinates.push_back({x, 2.5 + i, 3.25 * i + 1});
        return ComputePointsSignature(Points(coordinates));
    };
    // 1.001 and 1.009 both lie in hundredth 100, while 1.011 lies in hundredth 101.
    EXPECT_EQ(signature(1.001), signature(1.009));
    EXPECT_NE(signature(1.001), signature(1.011));
    // Within a hundredth of 0 a coordinate counts as 1, as 0.01 does: the product does not vanish.
    EXPECT_EQ(signature(0.0), signature(0.005));
    EXPECT_EQ(signature(0.0), signature(0.01));
    // -0.009 has to be cut towards zero: rounding down would make it hundredth -1 and not 0.
    EXPECT_EQ(signature(-0.009), signature(0.0));
    EXPECT_NE(signature(0.0), signature(0.37));
}

TEST(PointsSignature, OnlyTheTwentyPointsItSamplesCount) {
    std::vector<std::array<double, 3>> coordinates;
    for (int i = 0; i < 1000; ++i)
        coordinates.push_back({i * 0.37, i * 1.3, 7.0});
    const std::uint32_t reference = ComputePointsSignature(Points(coordinates));
    int seen = 0;
    // Moves one point at a time and counts the moves that change the signature. Points that are
    // not sampled leave it alone, so of the 1000 moves at most 20 may show.
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        auto moved = coordinates;
        moved[i][2] = 9.0;
        seen += ComputePointsSignature(Points(moved)) != reference ? 1 : 0;
    }
    EXPECT_GE(seen, 1);
    EXPECT_LE(seen, 20);
}

TEST(ColourConversions, KnownColoursConvertBothWays) {
    // Hue is a fraction of the full turn, with red listed at 1 and grey at 0. In the last row the
    // largest channel is 0.4 and the smallest 0.2: lightness is 0.6 / 2 = 0.3, saturation 0.2 /
    // 0.6 = 1/3, and hue 0.5 is cyan.
    const struct {
        double r, g, b, h, s, l;
    } cases[] = {
        {1, 0, 0, 1, 1, 0.5},
        {0, 1, 0, 1.0 / 3.0, 1, 0.5},
        {0, 0, 1, 2.0 / 3.0, 1, 0.5},
        {0.5, 0.5, 0.5, 0, 0, 0.5},
        {1, 1, 0, 1.0 / 6.0, 1, 0.5},
        {0.2, 0.4, 0.4, 0.5, 1.0 / 3.0, 0.3},
    };
    for (const auto& c : cases) {
        double h, s, l;
        VtkExtensionsAPI::RGBToHSL(c.r, c.g, c.b, h, s, l);
        EXPECT_NEAR(h, c.h, 1e-12) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(l, c.l, 1e-12);
        double r, g, b;
        VtkExtensionsAPI::HSLToRGB(c.h, c.s, c.l, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-12);
        EXPECT_NEAR(g, c.g, 1e-12);
        EXPECT_NEAR(b, c.b, 1e-12);
    }
}

TEST(ColourConversions, InputsAreClampedAndHueZeroAndOneAreTheSameColour) {
    double r, g, b;
    VtkExtensionsAPI::HSLToRGB(0, 1, 0.5, r, g, b);
    EXPECT_EQ((std::array<double, 3>{r, g, b}), (std::array<double, 3>{1, 0, 0}));
    VtkExtensionsAPI::HSLToRGB(1, 1, 0.5, r, g, b);
    EXPECT_EQ((std::array<double, 3>{r, g, b}), (std::array<double, 3>{1, 0, 0}));
    // Lightness 1.5 counts as 1, which is white whatever the hue and saturation.
    VtkExtensionsAPI::HSLToRGB(0.3, 0.7, 1.5, r, g, b);
    EXPECT_EQ((std::array<double, 3>{r, g, b}), (std::array<double, 3>{1, 1, 1}));
    double h, s, l;
    // Clamped to (0, 1, 0), pure green: hue 1/3 and lightness (1 + 0) / 2 = 0.5.
    VtkExtensionsAPI::RGBToHSL(-1, 2, 0, h, s, l);
    EXPECT_NEAR(h, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(l, 0.5);
}

TEST(ColourConversions, AColourComesBackFromHSL) {
    // The fixed seed repeats the same colours from run to run, so a failing one can be found
    // again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1000; ++i) {
        const double r = unit(random), g = unit(random), b = unit(random);
        double h, s, l, r2, g2, b2;
        VtkExtensionsAPI::RGBToHSL(r, g, b, h, s, l);
        VtkExtensionsAPI::HSLToRGB(h, s, l, r2, g2, b2);
        ASSERT_NEAR(r2, r, 1e-9);
        ASSERT_NEAR(g2, g, 1e-9);
        ASSERT_NEAR(b2, b, 1e-9);
    }
}

TEST(PointCollection, CopiesTheirPoints) {
    VtkExtensionsAPI::Geometry::PointCollection points;
    points.push_back({1.0f, 2.0f, 3.0f});
    VtkExtensionsAPI::Geometry::PointCollection copy = points;
    copy[0].x = 5.0f;
    EXPECT_EQ(points[0].x, 1.0f);
    EXPECT_EQ(copy.size(), 1u);
}

} // namespace
