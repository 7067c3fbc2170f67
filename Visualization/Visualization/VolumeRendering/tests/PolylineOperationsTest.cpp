#include "Visualization/VolumeRendering/PolylineOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VtkExtensionsAPI::Geometry::MeanSpacing;
using VtkExtensionsAPI::Geometry::Point;
using VtkExtensionsAPI::Geometry::PointCollection;
using VtkExtensionsAPI::Geometry::Reduce;
using VtkExtensionsAPI::Geometry::Smooth;

// An arch of `count` points on a half circle of radius 50, z rising with the index.
PointCollection Arch(int count) {
    PointCollection points;
    for (int i = 0; i < count; ++i) {
        const double angle = 3.14159265358979 * i / (count - 1);
        points.push_back(Point{static_cast<float>(50 * std::cos(angle)), static_cast<float>(50 * std::sin(angle)),
                               static_cast<float>(i)});
    }
    return points;
}

void ExpectSamePoint(const Point& actual, const Point& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST(PolylineOperations, MeanSpacingVisitsEverySecondPointOverTheIntervals) {
    EXPECT_FLOAT_EQ(MeanSpacing(PointCollection{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 1.0f);
    // The last point of an even count is not visited.
    EXPECT_FLOAT_EQ(MeanSpacing(PointCollection{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), 2.0f / 3.0f);
    // Planar: z does not count.
    EXPECT_FLOAT_EQ(MeanSpacing(PointCollection{{0, 0, 0}, {1, 0, 7}, {2, 0, 9}}), 1.0f);
    EXPECT_FLOAT_EQ(MeanSpacing(PointCollection{{4, 4, 4}}), 0.0f);
}

TEST(PolylineOperations, ReducingKeepsBothEndsAndTheirNeighbours) {
    const PointCollection arch = Arch(12);
    const PointCollection reduced = Reduce(arch, 10);
    ASSERT_EQ(reduced.size(), 10u);
    ExpectSamePoint(reduced.front(), arch.front());
    ExpectSamePoint(reduced.back(), arch.back());
    ExpectSamePoint(reduced[1], arch[1]);
    ExpectSamePoint(reduced[8], arch[10]);

}

TEST(PolylineOperations, ReducingMovesTheNeighboursOfARemovedPointToTheMidpoints) {
    // Five points: only index 2 can go; its neighbours move halfway towards it, the later one taking
    // its z.
    const PointCollection points{{0, 0, 0}, {2, 0, 1}, {4, 2, 2}, {6, 0, 3}, {8, 0, 4}};
    const PointCollection reduced = Reduce(points, 4);
    ASSERT_EQ(reduced.size(), 4u);
    ExpectSamePoint(reduced[1], Point{3, 1, 1});
    ExpectSamePoint(reduced[2], Point{5, 1, 2});
    ExpectSamePoint(reduced[3], points[4]);
}

TEST(PolylineOperations, ReducingStopsWhenAPassCanRemoveNothing) {
    const PointCollection arch = Arch(7);
    // A count not below the size is a copy.
    const PointCollection same = Reduce(arch, 7);
    ASSERT_EQ(same.size(), 7u);
    for (std::size_t i = 0; i < same.size(); ++i)
        ExpectSamePoint(same[i], arch[i]);
    // Four points are the least a reduction leaves.
    EXPECT_EQ(Reduce(arch, 2).size(), 4u);
    EXPECT_EQ(Reduce(arch, -5).size(), 4u);
    // Coincident points give no defined cost: the curve comes back as it was instead of hanging.
    const PointCollection stacked(9, Point{1, 1, 1});
    EXPECT_EQ(Reduce(stacked, 5).size(), 9u);
}

TEST(PolylineOperations, SmoothingAveragesEachInnerPointWithItsNeighbours) {
    const PointCollection corner{{0, 0, 5}, {1, 1, 6}, {2, 0, 7}};
    struct Row {
        float factor;
        float middleY;
    };
    // Above 1 counts as 1; below 0 as 0, which pulls both neighbours onto the point itself.
    for (const Row row : {Row{1.0f, 1.0f / 3.0f}, Row{3.0f, 1.0f / 3.0f}, Row{0.0f, 1.0f}, Row{-2.0f, 1.0f}}) {
        SCOPED_TRACE(row.factor);
        PointCollection output;
        Smooth(corner, row.factor, output);
        ASSERT_EQ(output.size(), 3u);
        ExpectSamePoint(output[0], corner[0]);
        ExpectSamePoint(output[2], corner[2]);
        EXPECT_FLOAT_EQ(output[1].x, 1.0f);
        EXPECT_FLOAT_EQ(output[1].y, row.middleY);
        EXPECT_EQ(output[1].z, 6.0f);
    }
    // In place, every point still averages the input's points, not those already smoothed.
    PointCollection zigzag{{0, 0, 0}, {1, 3, 0}, {2, 0, 0}, {3, 3, 0}};
    Smooth(zigzag, 1.0f, zigzag);
    EXPECT_FLOAT_EQ(zigzag[1].y, 1.0f);
    EXPECT_FLOAT_EQ(zigzag[2].y, 2.0f);
    PointCollection two{{0, 0, 0}, {5, 5, 5}};
    Smooth(two, 1.0f, two);
    ExpectSamePoint(two[1], Point{5, 5, 5});
}

} // namespace
