/*
 * Checks three layers of the realistic renderer against fixed numbers: the class limits on a 0 to
 * 4096 sample scale, the histogram analysis that derives three levels from 16-bit samples, and the
 * parameter object that combines a scanner profile, a colour set and a volume. The small helpers
 * at the top build a class function from a profile text and read its limits back, so the tests
 * compare whole limit vectors. Many tests loop over a table of cases and build a fresh object for
 * each one, so one case cannot affect the next. Refused input is tested for its result and also
 * for what it leaves behind: unchanged limits, zeroed levels, or references and opacity as they
 * were.
 */
#include "RealistTestTexts.h"

#include "Visualization/Realist/ClassFunction.h"
#include "Visualization/Realist/HistogramAnalysis.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/R3DContainersXml.h"
#include "Visualization/Realist/R3DException.h"
#include "Visualization/Realist/RealistParameters.h"
#include "Visualization/Realist/ScannerProfile.h"

#include <gtest/gtest.h>
#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPointData.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace R3D::Container;
using RealistTestTexts::ColorSetText;
using RealistTestTexts::Profile;

// Reads the limits in sample units. LimitSample is the fraction from LimitValue times 4096, so a
// limit stored as 0.3125 appears here as 1280.
std::vector<double> Limits(const ClassFunction& f) {
    std::vector<double> values;
    for (size_t k = 0; k < f.GetLimitCount(); ++k)
        values.push_back(f.LimitSample(static_cast<int>(k)));
    return values;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance,
                const std::string& what) {
    // A size mismatch has to end the helper before the loop indexes both vectors. ASSERT_EQ
    // returns only from this function, which must therefore be void, and the calling test carries
    // on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " at " << i;
}

// The class function of the test profile with the given scaling and reference levels.
ClassFunction Function(const std::string& lutType, const double (&references)[3]) {
    // The references must be in the profile before the ClassFunction is built from it, because the
    // limits are worked out from them.
    ScannerProfile profile(Profile("P", "0", lutType));
    profile.SetReferences(references);
    return ClassFunction(profile, DefaultColorSet());
}

// With scaling "0" each threshold is multiplied by the first reference, for example 0.38 * 800 =
// 304 and 1.6 * 800 = 1280, so the other two can stay 0.
const double ProportionalReferences[3] = {800, 0, 0};
// With scaling "2" the lower limits lie between the first two references: 900 + 0.38 * (1200 -
// 900) = 1014 and 900 + 1.6 * 300 = 1380.
const double InterpolatedReferences[3] = {900, 1200, 3000};

TEST(ClassFunction, LimitsComeFromTheProfileAndAreFoldedIntoTheScale) {
    // The enamel end would be 5.33 * 800 = 4264, beyond the scale. The last limit is therefore
    // 4096 and the one before it lies halfway from 2760: (2760 + 4096) / 2 = 3428.
    ExpectNear(Limits(Function("0", ProportionalReferences)), {0, 304, 1280, 2240, 2760, 3428, 4096}, 1e-9,
               "proportional");
    // Above 1380 the rest of the scale is divided evenly: (4096 - 1380) / 4 = 679 for each step.
    ExpectNear(Limits(Function("2", InterpolatedReferences)),
               {0, 1014, 1380, 1380 + 679, 1380 + 2 * 679, 1380 + 3 * 679, 4096}, 1e-9, "interpolated");
    const ClassFunction f = Function("0", ProportionalReferences);
    EXPECT_EQ(f.ColorPoints().size(), 8u);
    EXPECT_EQ(f.OpacityPoints(1.0).size(), 7u);
    EXPECT_EQ(f.ColorPoints().back()[0], 4096);
    // The first colour point after the start lies in the middle of the first class, (0 + 304) / 2
    // = 152.
    EXPECT_DOUBLE_EQ(f.ColorPoints()[1][0], 152);
    // Seven limits have the indices 0 to 6 and enclose six classes with the indices 0 to 5, so 7
    // is the first bad limit and 6 the first bad class.
    EXPECT_THROW(f.LimitValue(7), std::out_of_range);
    EXPECT_THROW(f.LimitValue(-1), std::out_of_range);
    ClassFunction::Color color;
    EXPECT_THROW(f.GetColor(6, color), std::out_of_range);
}

TEST(ClassFunction, AMovedLimitStaysATenthInsideItsNeighboursAndLandsWhereAsked) {
    // The target is a fraction of the scale, while the expected result is in samples. Limit 2 lies
    // between 304 and 2240: 0.0 is held at 304 + 0.1, 1.0 at 2240 - 0.1, and 0.5 fits unchanged as
    // 0.5 * 4096 = 2048.
    const struct {
        double to;
        double expected;
    } moves[] = {{0.0, 304.1}, {1.0, 2239.9}, {0.5, 2048}};
    for (const auto& m : moves) {
        ClassFunction f = Function("0", ProportionalReferences);
        EXPECT_DOUBLE_EQ(f.MoveLimit(2, m.to), m.expected);
        EXPECT_DOUBLE_EQ(f.LimitSample(2), m.expected);
        // The neighbours must not give way; only the moved limit is adjusted.
        EXPECT_DOUBLE_EQ(f.LimitSample(1), 304);
        EXPECT_DOUBLE_EQ(f.LimitSample(3), 2240);
    }
    // Moving a limit to where it lies changes nothing.
    ClassFunction f = Function("0", ProportionalReferences);
    f.MoveLimit(2, 1280.0 / 4096);
    EXPECT_DOUBLE_EQ(f.LimitValue(2), 1280.0 / 4096);
    // The last limit has no upper neighbour, so the end of the scale takes that role: 4096 - 0.1 =
    // 4095.9.
    EXPECT_DOUBLE_EQ(f.MoveLimit(6, 2.0), 4095.9);
}

TEST(ClassFunction, EqualLimitsAreSpreadAwayFromTheNearerEnd) {
    // A run of equal limits is spread over a tenth of a sample. In the lower half the first one
    // stays and the rest go up, 409.6 and 409.7; near the top the last one stays and the others go
    // down, 3686.3 and 3686.4. Seven equal limits share the same tenth in six steps of 0.1 / 6.
    const struct {
        std::vector<double> fractions;
        std::vector<double> expected;
    } cases[] = {
        {{0, 0.1, 0.1, 0.5, 0.6, 0.7, 0.8}, {0, 409.6, 409.7, 2048, 2457.6, 2867.2, 3276.8}},
        {{0, 0.2, 0.9, 0.9, 0.95, 0.97, 1.0}, {0, 819.2, 3686.3, 3686.4, 3891.2, 3973.12, 4096}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0.1 / 6, 0.2 / 6, 0.3 / 6, 0.4 / 6, 0.5 / 6, 0.1}},
    };
    for (const auto& c : cases) {
        ClassFunction f = Function("0", ProportionalReferences);
        f.SetAllLimits(c.fractions);
        ExpectNear(Limits(f), c.expected, 1e-9, "spread");
    }
}

TEST(ClassFunction, RefusedLimitVectorsLeaveTheLimitsAsTheyWere) {
    // The first vector ascends and breaks only the upper bound of 1; the second stays within the
    // bounds and breaks only the order, 0.3 before 0.2. Each case thus reaches its own message.
    const struct {
        std::vector<double> fractions;
        const char* message;
    } cases[] = {
        {{0, 0.1, 1.2, 1.3, 1.4, 1.5, 1.6}, "Value exceeds maximum."},
        {{0, 0.3, 0.2, 0.5, 0.6, 0.7, 0.8}, "Vector contains invalid values."},
    };
    for (const auto& c : cases) {
        ClassFunction f = Function("0", ProportionalReferences);
        const std::vector<double> before = Limits(f);
        try {
            f.SetAllLimits(c.fractions);
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const R3D::Exception& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // file and line that follow are not compared by value, because they change with the
            // source.
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.message) + ": in file ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(" line "), std::string::npos);
        }
        // The comparison is exact: a refused vector must be rejected before any limit has been
        // written.
        EXPECT_EQ(Limits(f), before);
    }
}

// A volume of unsigned 16-bit samples all of one value, or of the values the function gives.
std::vector<uint16_t> Samples(int count, uint16_t value) {
    return std::vector<uint16_t>(static_cast<size_t>(count), value);
}

TEST(HistogramAnalysis, ASingleValueGivesItsPeakOneBinDown) {
    const int dims[3] = {20, 20, 20};
    const std::vector<uint16_t> samples = Samples(8000, 2000);
    R3D::HistogramLevels levels = {0, 0, 0};
    ASSERT_TRUE(R3D::AnalyseHistogram(samples.data(), dims, 2, 50, levels));
    // The first level is expected 1.5 below the sample value: 2000 gives 1998.5.
    EXPECT_DOUBLE_EQ(levels[0], 1998.5);
    EXPECT_GT(levels[1], levels[0]);
    EXPECT_GE(levels[2], levels[1]);

    // The derivative is taken in place as the undivided difference of the two neighbours: 4 - 1 =
    // 3 and 8 - 2 = 6. The two ends have only one neighbour and become 0.
    double values[] = {1, 2, 4, 8};
    ASSERT_TRUE(R3D::Derivative(values, 4));
    EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{0, 3, 6, 0}));
    EXPECT_FALSE(R3D::Derivative(values, 2));
    EXPECT_FALSE(R3D::SmoothGaussian(values, 2, 4));
    EXPECT_FALSE(R3D::SmoothGaussian(nullptr, 1, 4));
}

// Every sample counts wherever it stands, the last ones of a count not a multiple of four too, and only
// the values of the bins (1 to 4094) count.
TEST(HistogramAnalysis, TheLevelsDependOnTheCountedValuesNotOnTheirPlaces) {
    const int dims[3] = {3, 3, 3};
    // 27 is 6 * 4 + 3, so the three samples of 2600 are exactly those left over after the last
    // full group of four.
    std::vector<uint16_t> tail = Samples(27, 2000);
    std::fill(tail.end() - 3, tail.end(), static_cast<uint16_t>(2600));
    std::vector<uint16_t> head = Samples(27, 2000);
    std::fill(head.begin(), head.begin() + 3, static_cast<uint16_t>(2600));
    std::vector<uint16_t> padded = tail;
    // Two of each ignored value go in near the front, which makes 27 + 8 = 35 samples. The 19
    // appended next bring it to 54 = 3 * 3 * 6, as the padded dimensions require.
    for (uint16_t ignored : {0, 4095, 4096, 65535})
        padded.insert(padded.begin() + 5, 2, ignored);
    padded.insert(padded.end(), {0, 65535, 4095, 0, 0, 65535, 4095, 0, 0, 65535, 4095, 0, 0, 65535, 4095, 0, 0, 0, 0});
    const int paddedDims[3] = {3, 3, 6};
    ASSERT_EQ(padded.size(), 54u);
    R3D::HistogramLevels fromTail = {0, 0, 0}, fromHead = {0, 0, 0}, fromPadded = {0, 0, 0}, alone = {0, 0, 0};
    ASSERT_TRUE(R3D::AnalyseHistogram(tail.data(), dims, 2, 50, fromTail));
    ASSERT_TRUE(R3D::AnalyseHistogram(head.data(), dims, 2, 50, fromHead));
    ASSERT_TRUE(R3D::AnalyseHistogram(padded.data(), paddedDims, 2, 50, fromPadded));
    EXPECT_EQ(fromTail, fromHead);
    EXPECT_EQ(fromTail, fromPadded);
    // The three samples of 2600 move the levels: without them the analysis answers otherwise.
    const std::vector<uint16_t> one = Samples(27, 2000);
    ASSERT_TRUE(R3D::AnalyseHistogram(one.data(), dims, 2, 50, alone));
    EXPECT_NE(fromTail, alone);
}

TEST(HistogramAnalysis, VolumesWithoutAnAnswerAreRefused) {
    const int dims[3] = {20, 20, 20};
    const int flat[3] = {20, 0, 20};
    const struct {
        const char* what;
        uint16_t value;
        const int* dimensions;
    } cases[] = {
        {"no counted sample (all 0)", 0, dims},
        {"no counted sample (all 4095)", 4095, dims},
        {"descent at the first bin", 1, dims},
        {"descent at the first bins", 3, dims},
        {"descent too near the last bin", 3990, dims},
        {"descent near the last bin, top at the end", 4094, dims},
        {"a dimension of 0", 2000, flat},
    };
    for (const auto& c : cases) {
        const std::vector<uint16_t> samples = Samples(8000, c.value);
        // The levels start at 9 so that the check for zeros below proves that a refusal overwrites
        // them.
        R3D::HistogramLevels levels = {9, 9, 9};
        EXPECT_FALSE(R3D::AnalyseHistogram(samples.data(), c.dimensions, 2, 50, levels)) << c.what;
        EXPECT_EQ(levels, (R3D::HistogramLevels{0, 0, 0})) << c.what;
    }
    R3D::HistogramLevels levels = {9, 9, 9};
    EXPECT_FALSE(R3D::AnalyseHistogram(nullptr, dims, 2, 50, levels));
}

// Without a colour set in the text, the parameters begin with the default set, which the tests
// below rely on.
std::string ProfileWithoutColours() {
    return Profile("P", "0");
}

TEST(RealistParameters, ANewObjectHasTheDefaultSetAndReferences) {
    const RealistParameters p(ProfileWithoutColours());
    EXPECT_EQ(p.GetName(), "Bone");
    EXPECT_EQ(p.GetId(), "BONE_200907011613");
    EXPECT_EQ(p.GetOpacity(), 1.0);
    EXPECT_EQ(p.GetGradientThreshold(), 0.0);
    EXPECT_EQ(p.GetReferences(), (std::array<double, 3>{900, 1200, 3000}));
    // Several documents may follow one another in a single string. Set B comes last, and its
    // gradient of 0.5 becomes a threshold of 0.5 * 300 = 150.
    EXPECT_EQ(p.GetLight().SuperSpecular, 70);
    // The last colour set of the profile text is applied.
    const RealistParameters q(Profile() + ColorSetText("A") + ColorSetText("B"));
    EXPECT_EQ(q.GetName(), "B");
    EXPECT_DOUBLE_EQ(q.GetGradientThreshold(), 150);
}

TEST(RealistParameters, TheRangeFollowsTheFirstReferenceWithinTheScale) {
    // The lower end is half the first reference, 1000 / 2 = 500. For -40 the half is negative and
    // 0 is used; for 8800 the half, 4400, lies beyond the scale and the range becomes 10 to 4086.
    const struct {
        double first;
        double low, high;
    } cases[] = {{-40, 0, 4085}, {1000, 500, 4085}, {8800, 10, 4086}};
    for (const auto& c : cases) {
        RealistParameters p(ProfileWithoutColours());
        p.SetReferences({c.first, 1200, 3000});
        ASSERT_TRUE(p.Rebuild(""));
        EXPECT_EQ(p.GetRangeLow(), c.low) << c.first;
        EXPECT_EQ(p.GetRangeHigh(), c.high) << c.first;
    }
}

TEST(RealistParameters, TheGradientValueIsClampedAndUnsetIsNone) {
    // The gradient is held to 0 to 1 and then multiplied by 300: 1.4 counts as 1 and gives 300,
    // while -1 counts as 0.
    const struct {
        double gradient;
        double threshold;
    } cases[] = {{1.4, 300}, {-1, 0}, {0.5, 150}};
    for (const auto& c : cases) {
        RealistParameters p(ProfileWithoutColours());
        ColorSet set = DefaultColorSet();
        set.Gradient = c.gradient;
        ASSERT_TRUE(p.ApplyColorSet(set));
        EXPECT_DOUBLE_EQ(p.GetGradientThreshold(), c.threshold) << c.gradient;
    }
}

TEST(RealistParameters, OpacityPointsScaleWithTheCubeOfTheOverallOpacity) {
    RealistParameters p(ProfileWithoutColours());
    ColorSet set = DefaultColorSet();
    set.Opacity = 0.5;
    p.ApplyColorSet(set);
    const auto points = p.OpacityPoints();
    ASSERT_EQ(points.size(), 7u);
    // Point 0 belongs to no class, so point j carries class j - 1. Class opacities are
    // percentages, hence the 100, and the 8 comes from 0.5 cubed being 1/8.
    for (size_t j = 1; j < points.size(); ++j)
        EXPECT_DOUBLE_EQ(points[j][1], set.Classes[j - 1].Opacity / 100 / 8) << j;
}

TEST(RealistParameters, GradientOpacityRisesAcrossTheWidthAroundTheThreshold) {
    RealistParameters p(ProfileWithoutColours());
    p.SetGradientWidth(20);
    p.SetGradientThreshold(150);
    const auto points = p.GradientOpacityPoints();
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[0], (std::array<double, 2>{0, 0}));
    // The rise covers half the width, centred on the threshold: 20 / 2 = 10, so 145 to 155. Seven
    // points divide it in steps of 10 / 7, and the eighth step is the point at 155 with full
    // opacity.
    for (int i = 0; i <= 6; ++i) {
        EXPECT_NEAR(points[1 + i][0], 145 + i * 10.0 / 7, 1e-9);
        if (i > 0) {
            EXPECT_GT(points[1 + i][1], points[i][1]);
        }
        EXPECT_GT(points[1 + i][1], 0.0);
        EXPECT_LT(points[1 + i][1], 1.0);
    }
    EXPECT_NEAR(points[7][0], 153.5714, 1e-4);
    EXPECT_EQ(points[8], (std::array<double, 2>{155, 1}));
    EXPECT_EQ(points[9], (std::array<double, 2>{200000, 1}));

    // With no width and no threshold all seven ramp points fall together at 0 with opacity 0.5.
    // The exact comparison would also fail on a NaN from dividing by the width.
    p.SetGradientWidth(0);
    p.SetGradientThreshold(0);
    const auto flat = p.GradientOpacityPoints();
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(flat[i], (std::array<double, 2>{0, 0.5})) << i;
}

TEST(RealistParameters, ASetShortOfClassesOrOutOfOrderTakesColoursByType) {
    RealistParameters p(ProfileWithoutColours());
    ColorSet set;
    ASSERT_TRUE(ColorSetFromXml(ColorSetText("Four"), set));
    // Four classes, Enamel before Skin: Flesh and Amalgam are missing.
    set.Classes = {set.Classes[4], set.Classes[0], set.Classes[2], set.Classes[3]};
    ASSERT_TRUE(p.ApplyColorSet(set));
    // If DefaultColorSet returns a value, binding this reference to its member keeps the whole
    // temporary alive until the end of the test.
    const std::vector<AnatomicClass>& defaults = DefaultColorSet().Classes;
    const double expectedHue[6] = {10, defaults[1].H, 30, 40, 50, defaults[5].H};
    // Class opacities come back as the percentages of the set; its overall opacity of 0.8 is not
    // multiplied in.
    const double expectedOpacity[6] = {5, defaults[1].Opacity, 20, 40, 80, defaults[5].Opacity};
    for (int index = 0; index < 6; ++index) {
        std::array<double, 4> hsva{};
        ASSERT_TRUE(p.GetClassColor(index, hsva)) << index;
        EXPECT_NEAR(hsva[0], expectedHue[index], 1e-9) << index;
        EXPECT_NEAR(hsva[3], expectedOpacity[index], 1e-9) << index;
    }
    EXPECT_EQ(p.ColorPoints().size(), 8u);
    std::array<double, 4> hsva{};
    // A bad index is answered with false here, whereas ClassFunction::GetColor throws.
    EXPECT_FALSE(p.GetClassColor(6, hsva));
}

TEST(RealistParameters, AnEmptyClassListSpreadsTheLimitsOverATenth) {
    RealistParameters p(ProfileWithoutColours());
    // No classes gives the same limits as seven fractions of 0: all equal, then spread over a
    // tenth of a sample.
    p.SetClasses({});
    ExpectNear(Limits(*p.GetClassFunction()), {0, 0.1 / 6, 0.2 / 6, 0.3 / 6, 0.4 / 6, 0.5 / 6, 0.1}, 1e-9,
               "empty");
    EXPECT_THROW(p.SetClasses({AnatomicClass(Bone, 0, 0, 0, 0, 0.5, 0.2)}), R3D::Exception);
}

// AllocateScalars does not set the samples, so each caller has to fill them. vtkNew cannot be
// copied, and returning it by value relies on its move constructor.
vtkNew<vtkImageData> Volume(int type, int size) {
    vtkNew<vtkImageData> image;
    image->SetDimensions(size, size, size);
    image->AllocateScalars(type, 1);
    return image;
}

TEST(RealistParameters, TheReferencesComeFromTheVolumeOrStay) {
    // Soft tissue around 1100 and a tenth of bone around 2200 over an empty background, a few bright
    // samples above.
    vtkNew<vtkImageData> head = Volume(VTK_SHORT, 40);
    auto* samples = static_cast<int16_t*>(head->GetScalarPointer());
    // The conditions are tried in order, so a multiple of 7 is background even if it is also a
    // multiple of 97 or 10. For example, i = 1 gives 1000 + 7919 % 200 = 1119 and i = 10 gives
    // 2000 + 1047290 % 400 = 2090. The index is 64 bits wide because 104729 times the largest i
    // exceeds 32 bits.
    for (int64_t i = 0; i < 40 * 40 * 40; ++i) {
        samples[i] = static_cast<int16_t>(i % 7 == 0    ? -1000
                                          : i % 97 == 0 ? 3000
                                          : i % 10 == 0 ? 2000 + (i * 104729) % 400
                                                        : 1000 + (i * 7919) % 200);
    }
    RealistParameters p(ProfileWithoutColours());
    ASSERT_TRUE(p.AnalyseAndRebuild(head, ""));
    EXPECT_NE(p.GetReferences(), (std::array<double, 3>{900, 1200, 3000}));
    EXPECT_LT(p.GetReferences()[0], p.GetReferences()[2]);

    // The first two cases fail by their scalar type, the last two have a usable type but only a
    // single value throughout.
    const struct {
        const char* what;
        int type;
        double value;
    } refused[] = {
        {"unsigned char", VTK_UNSIGNED_CHAR, 10},
        {"float", VTK_FLOAT, 10},
        {"one value", VTK_SHORT, 1234},
        {"all zero", VTK_UNSIGNED_SHORT, 0},
    };
    for (const auto& r : refused) {
        RealistParameters q(ProfileWithoutColours());
        // An opacity other than the default 1.0 shows that a refused analysis does not reset the
        // object.
        q.SetOpacity(0.25);
        vtkNew<vtkImageData> image = Volume(r.type, 20);
        image->GetPointData()->GetScalars()->Fill(r.value);
        EXPECT_FALSE(q.AnalyseAndRebuild(image, "")) << r.what;
        EXPECT_EQ(q.GetReferences(), (std::array<double, 3>{900, 1200, 3000})) << r.what;
        EXPECT_EQ(q.GetOpacity(), 0.25) << r.what;
    }
    EXPECT_FALSE(p.AnalyseAndRebuild(nullptr, ""));
}

} // namespace
