/*
 * Checks the rules for derived volumes as plain functions, with literal inputs and expected
 * results and without any file. Larger rules are run from tables: a loop fills a fresh request or
 * output variable for each row, calls the rule and compares. Fields a row does not name keep the
 * defaults of the request. The tests share no state and may run in any order, and many checks
 * print their inputs so that a failing row can be found.
 */
#include "VolumeLoading/DerivedVolumeRules.h"

#include "DataTypes/AnatomicRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace VeloCore::Dicom;
using namespace VeloCore::Dicom::DerivedVolumeRules;

TEST(DerivedVolumeRules, ImageTypeFollowsTheSopClassChoiceAndTheDerivation) {
    struct Case {
        int choice;
        bool localizer, angular;
        int derivation, slice;
        ImageKind kind;
        std::vector<std::string> values;
    };
    // The third value depends on choice and kind: choice 2 gives AXIAL for CT and VOLUME for X-ray
    // 3D, and stops after two values for a secondary capture. With both flags set, LOCALIZER wins
    // over the angular form. Under choice 1 an empty third value holds its place, so that ANGULAR
    // or CURVED stays fourth or later. Derivation 0 leaves DERIVED alone.
    const Case cases[] = {
        {2, false, false, 1, 0, ImageKind::Ct, {"DERIVED", "PRIMARY", "AXIAL", "RESAMPLED"}},
        {2, false, false, 1, 0, ImageKind::XRay3D, {"DERIVED", "PRIMARY", "VOLUME", "RESAMPLED"}},
        {2, false, false, 1, 0, ImageKind::SecondaryCapture, {"DERIVED", "PRIMARY"}},
        {0, false, false, 1, 1, ImageKind::XRay3D, {"DERIVED", "PRIMARY", "PARALLEL", "RESAMPLED", "CORONAL"}},
        {0, true, true, 2, 10, ImageKind::XRay3D, {"DERIVED", "PRIMARY", "LOCALIZER", "RESAMPLED", "IMPLANT"}},
        {1, false, true, 2, 3, ImageKind::SecondaryCapture, {"DERIVED", "SECONDARY", "", "ANGULAR", "CURVED"}},
        {1, false, false, 2, 11, ImageKind::SecondaryCapture, {"DERIVED", "SECONDARY", "", "CURVED"}},
        {1, false, false, 0, 2, ImageKind::Ct, {"DERIVED"}},
    };
    for (const Case& c : cases) {
        DerivedVolumeRequest request;
        request.sopClassChoice = c.choice;
        request.localizer = c.localizer;
        request.angular = c.angular;
        request.derivationKind = c.derivation;
        request.sliceKind = c.slice;
        EXPECT_EQ(ImageTypeValues(request, c.kind), c.values) << c.choice << " " << c.derivation << " " << c.slice;
    }
}

TEST(DerivedVolumeRules, PatientOrientationSnapsPerpendicularDirectionsToTheirAxes) {
    struct Case {
        double row[3], column[3];
        bool written;
        const char* rowLetter;
        const char* columnLetter;
    };
    // The largest component picks the axis and its sign the letter: x gives L or R, y gives P or
    // A, z gives H or F. So (0.8, 0.6, 0) is L and (0.6, 0.8, 0) is P. The pair with a dot product
    // of 0.8 * 0.6 = 0.48 is refused as not perpendicular; the zero row is refused although its
    // dot product is 0.
    const Case cases[] = {
        {{0.8, 0.6, 0}, {0, 0, -1}, true, "L", "F"},
        {{0.6, 0.8, 0}, {0, 0, -1}, true, "P", "F"},
        {{-1, 0, 0}, {0, -1, 0}, true, "R", "A"},
        {{0, 0, 1}, {0, 1, 0}, true, "H", "P"},
        // A tie goes to z, then y.
        {{std::sqrt(0.5), 0, std::sqrt(0.5)}, {0, 1, 0}, true, "H", "P"},
        {{-std::sqrt(0.5), -std::sqrt(0.5), 0}, {0, 0, 1}, true, "A", "H"},
        {{0.8, 0.6, 0}, {0.6, 0, 0.8}, false, "", ""},
        {{0, 0, 0}, {0, 0, 1}, false, "", ""},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a refused pair must leave both strings empty.
        std::string row, column;
        EXPECT_EQ(PatientOrientationFromCosines(c.row, c.column, row, column), c.written);
        EXPECT_EQ(row, c.rowLetter);
        EXPECT_EQ(column, c.columnLetter);
    }
}

TEST(DerivedVolumeRules, IconsFitThreeHundredKeepingProportions) {
    const struct {
        // The longer side becomes 300, also when that enlarges the image, as for 100 x 100. The
        // other side is rounded: 333 * 300 / 1000 = 99.9 gives 100, and 335 * 300 / 1000 = 100.5
        // goes up to 101.
        int w, h, iw, ih;
    } cases[] = {{600, 200, 300, 100}, {200, 600, 100, 300}, {100, 100, 300, 300}, {1000, 333, 300, 100},
                 {1000, 335, 300, 101}};
    for (const auto& c : cases) {
        int iw = 0, ih = 0;
        IconSize(c.w, c.h, iw, ih);
        EXPECT_EQ(iw, c.iw) << c.w << "x" << c.h;
        EXPECT_EQ(ih, c.ih) << c.w << "x" << c.h;
    }
}

TEST(DerivedVolumeRules, PerFrameNamesInsertTheNumberBeforeTheFileNamesLastDot) {
    // The index counts from 0 and the number in the name from 1, so index 2 writes vol.x3.dcm.
    EXPECT_EQ(PerFrameFileName("dir/snap.dcm", 0), "dir/snap1.dcm");
    EXPECT_EQ(PerFrameFileName("out/vol.x.dcm", 2), "out/vol.x3.dcm");
    EXPECT_EQ(PerFrameFileName("dir/snap", 0), "") << "no dot: nothing may be written";
    EXPECT_EQ(PerFrameFileName("dir.d/snap", 0), "") << "a dot of a folder is not the file's";
}

TEST(DerivedVolumeRules, TheAddedSoftwareVersionEndsWithTheReleaseDateAndPlatform) {
    EXPECT_EQ(SoftwareVersionValue("Viewer", "2.0.0.1", 22, 12, 2014), "Viewer##2.0.0.1##22/12/2014##W32");
    // A missing name, version or date empties the whole value, so no partly filled one is written.
    EXPECT_EQ(SoftwareVersionValue("", "2.0.0.1", 22, 12, 2014), "");
    EXPECT_EQ(SoftwareVersionValue("Viewer", "", 22, 12, 2014), "");
    EXPECT_EQ(SoftwareVersionValue("Viewer", "1", 0, 0, 0), "");
}

TEST(DerivedVolumeRules, VolumeCalculationFollowsTheDerivationAndSampling) {
    struct Case {
        int derivation;
        double rowSpacing, thickness;
        int sampling;
        const char* technique;
        const char* properties;
    };
    // The sampling decides for derivation 3, where 1 gives SAMPLED and 2 gives VOLUME. Derivation
    // 1 with sampling 5 and the unlisted derivation 9 with sampling 1 both stay at MPR and VOLUME.
    const Case cases[] = {
        {0, 0.2, 0.2, 0, "VOLUME_RENDER", "SAMPLED"}, {1, 0.2, 0.2, 5, "MPR", "VOLUME"},
        {2, 0.2, 0.4, 0, "MPR", "VOLUME"},            {3, 0.2, 0.4, 1, "MPR", "SAMPLED"},
        {3, 0.2, 0.4, 2, "MPR", "VOLUME"},                  {4, 0.2, 0.2, 0, "CURVED_MPR", "DISTORTED"},
        {9, 0.2, 0.4, 1, "MPR", "VOLUME"},
    };
    for (const Case& c : cases) {
        DerivedVolumeRequest request;
        request.derivationKind = c.derivation;
        request.spacing = {0.2, c.rowSpacing, c.thickness};
        request.sampling = c.sampling;
        const VolumeCalculation v = VolumeCalculationFor(request);
        EXPECT_EQ(v.technique, c.technique) << c.derivation;
        EXPECT_EQ(v.properties, c.properties) << c.derivation << " sampling " << c.sampling;
    }
}

TEST(DerivedVolumeRules, AnatomyLateralityAndScanOrientationTables) {
    EXPECT_EQ(RegionFor(1).bodyPart, "JAW");
    EXPECT_EQ(RegionFor(2).bodyPart, "EAR");
    EXPECT_EQ(RegionFor(4).region, RegionFor(2).region);
    EXPECT_EQ(RegionFor(3).bodyPart, "TMJ");
    // 0 stands for no region, and likewise for no modifier in the checks of ModifierFor below.
    EXPECT_EQ(RegionFor(0).region, 0);
    EXPECT_EQ(ModifierFor(0), 34);
    EXPECT_EQ(ModifierFor(1), 27);
    EXPECT_EQ(ModifierFor(2), 33);
    EXPECT_EQ(ModifierFor(3), 0);
    // Sides 1 and 2 override the letter passed in. Side 0 keeps that letter for an X-ray 3D image,
    // while a secondary capture gets U.
    EXPECT_EQ(FrameLaterality(1, ImageKind::XRay3D, "U"), "R");
    EXPECT_EQ(FrameLaterality(2, ImageKind::Ct, "R"), "L");
    EXPECT_EQ(FrameLaterality(0, ImageKind::SecondaryCapture, "R"), "U");
    EXPECT_EQ(FrameLaterality(0, ImageKind::XRay3D, "R"), "R");
    // Each row holds the two arguments and the expected result. Two equal arguments, such as 6 and
    // 6, give 0.
    const int orientation[][3] = {{6, 5, 1}, {6, 4, 2}, {7, 5, 3}, {7, 4, 4}, {6, 6, 0}, {5, 5, 0}};
    for (const auto& o : orientation)
        EXPECT_EQ(ScanOrientation(o[0], o[1]), o[2]) << o[0] << "," << o[1];
}

// A body part examined stands for the anatomic region of its meaning, by its code.
TEST(DerivedVolumeRules, ABodyPartGivesTheRegionItMeans) {
    using Orvane::DataModule::AnatomicRegion;
    // The match is exact, so lower-case head finds nothing, just like an unlisted or empty name.
    const struct {
        const char* bodyPart;
        const char* code;
    } cases[] = {{"HEAD", "T-D1100"},  {"JAW", "T-D1213"}, {"TMJ", "T-15290"},
                 {"SKULL", "T-11100"}, {"EAR", "T-AB000"}, {"MAXILLA", "T-11170"},
                 {"??", ""},           {"head", ""},       {"", ""},
                 {"NOSUCHPART", ""}};
    for (const auto& c : cases) {
        const int region = RegionOfBodyPart(c.bodyPart);
        // Region 0 is compared as an empty string without a code look-up, so an unknown part
        // cannot pass by way of the fallback text.
        EXPECT_EQ(region == 0 ? std::string()
                              : AnatomicRegion::ToCodeValue(AnatomicRegion::Enum(region), "?"),
                  c.code)
            << c.bodyPart;
    }
}

TEST(DerivedVolumeRules, NumericHelpers) {
    EXPECT_TRUE(IsWithinTolerance(0.3, 0.3005, 0.001));
    EXPECT_FALSE(IsWithinTolerance(0.2, 0.3, 0.001));
    // 0.1 + 0.2 misses 0.3 by about 5.6e-17, which is rounding noise and accepted; a difference of
    // 1e-12 is already a real one.
    EXPECT_TRUE(IsNearlyEqual(0.1 + 0.2, 0.3));
    EXPECT_FALSE(IsNearlyEqual(1.0, 1.0 + 1e-12));
    EXPECT_EQ(ScaleRounded(200, 300, 600), 100);
    // 335 * 300 / 1000 = 100.5 rounds up, the same half that gives the icon height of 101.
    EXPECT_EQ(ScaleRounded(335, 300, 1000), 101);
}
