/*
 * Checks the geometric steps of AutoArch that lead from a mask or an image to outline points:
 * sampling along a line, finding the centre of a bright band across a segment, resampling curves,
 * and building, opening and matching the convex hull. Images hold a few set pixels or one bright
 * column, so each expected point can be derived by hand. MakeImage paints them and ExpectPoints
 * compares point lists in order. Points are given as x, then y, with y growing down the rows.
 */
#include "Image/NxImage.h"
#include "Visualization/Realist/ArchOutlineTracing.h"

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using AutoArch::ArchPoint;
using AutoArch::ArchPoints;

// The image is created with packed rows, yet each row is still found through the pitch, which
// counts bytes.
void MakeImage(NxImage& image, int width, int height, const std::function<int(int, int)>& sample) {
    ASSERT_TRUE(image.Create(width, height, 1, 16, 1));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image.GetPlane(0) + static_cast<size_t>(y) * image.GetPitch());
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<uint16_t>(sample(x, y));
    }
}

void ExpectPoints(const ArchPoints& actual, const ArchPoints& expected, double tolerance, const char* name) {
    // Has to be an assertion: with different sizes the loop would read past the end of the shorter
    // list. It ends only this helper, and the calling test goes on to its next step.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << name << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << name << " point " << i;
    }
}

TEST(ArchSampleLine, StepsOnePixelAlongTheDominantAxisFromBehindThePointToAheadOfIt) {
    const struct {
        const char* name;
        double x0, y0, angle;
        // The list holds backward + 1 + forward points and begins at the farthest one behind. For
        // the half turn, ahead means falling x, so two steps behind (5, 7) is (7, 7) and one step
        // ahead is (4, 7).
        int forward, backward;
        ArchPoints expected;
    } cases[] = {
        {"along x", 0, 0, 0.0, 2, 1, {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {"a quarter turn steps in y", 5, 7, 1.570796325, 2, 1, {{5, 6}, {5, 7}, {5, 8}, {5, 9}}},
        {"a half turn steps back in x", 5, 7, 3.14159265, 1, 2, {{7, 7}, {6, 7}, {5, 7}, {4, 7}}},
        {"three quarters step back in y", 5, 7, 4.71238898, 1, 1, {{5, 8}, {5, 7}, {5, 6}}},
        {"a whole turn is none", 0, 0, 6.2831853, 1, 0, {{0, 0}, {1, 0}}},
        {"a diagonal steps in x", 0, 0, 0.5, 2, 0, {{0, 0}, {1, std::tan(0.5)}, {2, 2 * std::tan(0.5)}}},
    };
    for (const auto& c : cases) {
        ArchPoints line;
        EXPECT_TRUE(AutoArch::SampleLine(c.x0, c.y0, c.angle, c.forward, c.backward, line));
        // The angles in the table are rounded, so the points lie a few billionths of a pixel off
        // the axis; the tolerance absorbs that.
        ExpectPoints(line, c.expected, 1e-6, c.name);
    }
}

// A segment along x at (10.5, 50): its normal points down the rows. (On a whole column, the profile
// behind the point would read the column before it: the normal's x comes out a hair below the point's.)
ArchPoints HorizontalSegment() {
    return {{10.5, 50}, {11.5, 50}};
}

TEST(ArchBandCentres, NeedSixteenBrightSamplesAndLieInTheMiddleOfThem) {
    const struct {
        const char* name;
        int first, last; // bright rows in column 10
        bool found;
        double row;
    } cases[] = {
        {"15 bright samples give no centre", 50, 64, false, 0},
        {"16 give the ninth of the profile", 50, 65, true, 58},
        {"on the brighter side behind, counted from the point", 35, 50, true, 44},
    };
    for (const auto& c : cases) {
        NxImage image;
        // Only column 10 is bright, which is the column that x = 10.5 falls in. A profile that
        // strayed to a neighbouring column would find nothing.
        MakeImage(image, 40, 300, [&](int x, int y) { return x == 10 && y >= c.first && y <= c.last ? 500 : 0; });
        ArchPoints centres;
        ASSERT_TRUE(AutoArch::ProfileAlongNormals(HorizontalSegment(), 200, 0, image, centres)) << c.name;
        // Two points make one segment and so give at most one centre, at the x of the first point.
        // For rows 50 to 65 the ninth bright sample is 50 + 8 = 58.
        ASSERT_EQ(centres.size(), c.found ? 1u : 0u) << c.name;
        if (c.found) {
            EXPECT_NEAR(centres[0].x, 10.5, 1e-6) << c.name;
            EXPECT_DOUBLE_EQ(centres[0].y, c.row) << c.name;
        }
    }
}

// The band of 16 rows from the table above, now through TraceBandCentres, which takes no profile
// settings and has to reach the same row 58.
TEST(ArchBandCentres, KeepOnlyCentresAwayFromTheImagesFirstRowAndColumn) {
    NxImage image;
    MakeImage(image, 40, 300, [](int x, int y) { return x == 10 && y >= 50 && y <= 65 ? 500 : 0; });
    ArchPoints centres;
    ASSERT_TRUE(AutoArch::TraceBandCentres(HorizontalSegment(), image, centres));
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_DOUBLE_EQ(centres[0].y, 58.0);
    // A normal needs the direction between two points, so a single point is refused.
    EXPECT_FALSE(AutoArch::TraceBandCentres({{10, 50}}, image, centres));
}

TEST(ArchBandCentres, ProfilesFromPointsOutsideTheImageReadNothingThere) {
    NxImage image;
    MakeImage(image, 20, 20, [](int, int) { return 9; });
    ArchPoints centres;
    // Values such as 1e12 do not fit a 32-bit int, and C++ leaves such a conversion undefined.
    // Only the return value is checked, as the number of centres is not the point here.
    EXPECT_TRUE(AutoArch::ProfileAlongNormals({{-5000, 1e9}, {3, 1e12}, {1e15, -1e15}, {7, 7}}, 200, 3, image,
                                              centres));
}

// 750 points shrink to 375, a step of two: point i lies at x = 2i and the last at 748, so the end
// of the curve at 749 is not among them.
TEST(ArchCurveResampling, ThinsACurveOf750PointsToEverySecond) {
    ArchPoints line;
    for (int k = 0; k < 750; ++k)
        line.emplace_back(k, 0);
    ArchPoints thinned;
    ASSERT_TRUE(AutoArch::ResampleCurve(line, thinned));
    ASSERT_EQ(thinned.size(), 375u);
    for (size_t i = 0; i < thinned.size(); ++i) {
        ASSERT_NEAR(thinned[i].x, 2.0 * i, 1e-9) << i;
        ASSERT_NEAR(thinned[i].y, 0.0, 1e-9) << i;
    }
}

TEST(ArchCurveResampling, RefusesCurvesWithoutLength) {
    ArchPoints out;
    EXPECT_FALSE(AutoArch::ResampleCurve({}, out));
    EXPECT_FALSE(AutoArch::ResampleCurve({{3, 4}}, out));
    // Two points at one place have a length of zero, and there is no direction or spacing to
    // sample along.
    EXPECT_FALSE(AutoArch::ResampleCurve({{3, 4}, {3, 4}}, out));
    EXPECT_TRUE(out.empty());
    vtkNew<vtkPoints> one;
    one->InsertNextPoint(1, 2, 0);
    vtkNew<vtkPolyData> polyline;
    EXPECT_FALSE(AutoArch::ResampleUnitSpacing(one, polyline));
}

TEST(ArchOutlineResampling, SamplesWholePixelsFromArcLengthOneAndDropsRepeats) {
    ArchPoints out;
    // Sampling starts at arc length 1, so the start (10, 10) is left out and only the point one
    // pixel further on remains.
    ASSERT_TRUE(AutoArch::ResampleOutline({{10, 10}, {11, 10}}, 100, 100, out));
    ExpectPoints(out, {{11, 10}}, 0.0, "two points one pixel apart");

    out.clear();
    ArchPoints line;
    // 41 points a quarter of a pixel apart, from x = 5 to 15. Several of them fall on the same
    // whole pixel, yet each pixel from 6 to 15 may appear only once.
    for (int k = 0; k <= 40; ++k)
        line.emplace_back(5 + 0.25 * k, 20);
    ASSERT_TRUE(AutoArch::ResampleOutline(line, 100, 100, out));
    ExpectPoints(out, {{6, 20}, {7, 20}, {8, 20}, {9, 20}, {10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}},
                 0.0, "a line of ten pixels");

    out.clear();
    // With a width of 9 the last column is 8, which leaves x = 6, 7 and 8.
    ASSERT_TRUE(AutoArch::ResampleOutline(line, 9, 100, out));
    EXPECT_EQ(out.size(), 3u) << "the columns from 9 on lie outside";
    EXPECT_FALSE(AutoArch::ResampleOutline({{1, 1}}, 100, 100, out));
}

TEST(ArchOutline, OpensTheHullAtItsLongestEdgeAlongX) {
    // The corners of an arch opening downwards (its front at the top) and a point inside: the hull's
    // widest edge joins the arch's two ends.
    NxImage mask;
    MakeImage(mask, 100, 100, [](int x, int y) {
        return (x == 40 && y == 10) || (x == 60 && y == 10) || (x == 90 && y == 80) || (x == 10 && y == 80) ||
                       (x == 50 && y == 50)
                   ? 1
                   : 0;
    });
    ArchPoints outline;
    ASSERT_TRUE(AutoArch::ArchOutline(mask, outline));
    // The edge from (10, 80) to (90, 80) spans 80 columns, the others 20 or 30. It is taken out
    // together with both of its ends, so only the two upper corners remain; (50, 50) lies inside
    // the hull and never belonged to it.
    ExpectPoints(outline, {{40, 10}, {60, 10}}, 0.0, "arch corners");

    NxImage empty;
    MakeImage(empty, 10, 10, [](int, int) { return 0; });
    EXPECT_FALSE(AutoArch::ArchOutline(empty, outline));
}

// The frame is row and column 0 and 49. The pixel at (0, 20) is a corner of the hull but lies on
// the frame, so at most three of the four corners can be returned.
TEST(ArchHull, KeepsHullPointsStrictlyInsideTheImagesFrame) {
    NxImage image;
    MakeImage(image, 50, 50, [](int x, int y) {
        return (x == 0 && y == 20) || (x == 25 && y == 5) || (x == 40 && y == 45) || (x == 10 && y == 40) ? 7 : 0;
    });
    ArchPoints hull;
    ASSERT_TRUE(AutoArch::HullPoints(image, hull));
    for (const ArchPoint& p : hull) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 49);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 49);
    }
    EXPECT_LE(hull.size(), 3u);
    EXPECT_GE(hull.size(), 2u);
    NxImage single;
    MakeImage(single, 10, 10, [](int x, int y) { return x == 3 && y == 3 ? 1 : 0; });
    // One pixel spans no area, so there is no hull to return.
    EXPECT_FALSE(AutoArch::HullPoints(single, hull));
}

TEST(ArchHullMatch, MovesSamplesToTheirNearestHullPointAndKeepsThoseThatChangeBothWays) {
    NxImage image;
    MakeImage(image, 100, 100, [](int, int) { return 0; });
    const ArchPoints hull = {{10, 10}, {50, 30}, {90, 10}, {100, 50}};
    // Each sample takes the closest hull point: (48, 33) is about 3.6 away from (50, 30). The last
    // sample also goes to (50, 30), but no sample follows it that could differ, so it adds no
    // second copy to the result.
    const ArchPoints samples = {{12, 12}, {11, 9}, {48, 33}, {88, 14}, {97, 49}, {60, 30}};
    ArchPoints out;
    ASSERT_TRUE(AutoArch::MatchToHull(hull, image, samples, out));
    // Nearest: (10,10) (10,10) (50,30) (90,10) (100,50) (50,30). Kept: the second (10,10) and (50,30),
    // whose next points differ in both coordinates; (90,10) is followed by a point beyond the image's
    // last column, which is not kept either.
    ExpectPoints(out, {{10, 10}, {50, 30}}, 0.0, "matches");
    // Without hull points there is no nearest one, so the call fails instead of returning the
    // samples as they are.
    EXPECT_FALSE(AutoArch::MatchToHull({}, image, samples, out));
}

} // namespace
