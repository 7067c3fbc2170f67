#include "Visualization/Layouts/View2DOrientation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using View2DOrientation::OrientationVector;

// The letters of the library's letter indices, in the list's order left, right, bottom, top.
std::string LettersOf(const std::array<int, 4>& indices) {
    static const char* const letters[10] = {"R", "L", "A", "P", "F", "H", "R", "L", "B", "L"};
    std::string text;
    for (const int index : indices)
        text += index >= 0 && index < 10 ? letters[index] : "-";
    return text;
}

const OrientationVector PlusX(1, 0, 0), MinusX(-1, 0, 0), PlusY(0, 1, 0), MinusY(0, -1, 0), Up(0, 0, 1);

// What the user sees of a view whose screen axes run along h and v.
struct Seen {
    bool flipX;
    std::string letters;
};

Seen Show(const OrientationVector& h, const OrientationVector& v, int archSide,
          View2DOrientation::OrientationPreferences conventions) {
    const View2DOrientation::Shown shown = View2DOrientation::Flips(h, v, archSide, conventions);
    return {shown.flipX, LettersOf(View2DOrientation::Letters(h, v, archSide, conventions, shown.flipX, shown.flipY))};
}

const auto Defaults = View2DOrientation::Conventions(true, true, true, true);

// The panoramic view unrolls the curve from its first point to its last, the slices upwards: whichever
// way the arch was drawn, the patient's right shows on the left when the view is seen from the front,
// on the right when seen from the back; the head is always on top.
TEST(ViewOrientationRules, APanoramicViewShowsThePatientsSidesWhereverItsCurveWasDrawnFrom) {
    const struct {
        OrientationVector curve;
        bool frontToBack;
        bool flipX;
        const char* letters;
    } cases[] = {
        {PlusX, true, false, "RLFH"}, {MinusX, true, true, "RLFH"},
        {PlusX, false, true, "LRFH"}, {MinusX, false, false, "LRFH"},
    };
    for (const auto& c : cases) {
        const Seen seen = Show(c.curve, Up, 0, View2DOrientation::Conventions(true, c.frontToBack, true, true));
        EXPECT_EQ(seen.flipX, c.flipX) << "curve x " << c.curve.x << ", front to back " << c.frontToBack;
        EXPECT_EQ(seen.letters, c.letters) << "curve x " << c.curve.x << ", front to back " << c.frontToBack;
    }
}

// A cross-section of the arch: the buccal letter stands on the left when the setting says buccal to
// lingual, on the right otherwise, and the picture is mirrored when its own axis points the other way.
// The phantom's arch runs from the patient's right to the left in front of the head; its cross-section
// axis, the curve's normal, points out of the arch (to the cheek) at the front teeth: that picture shows
// the cheek on the right and must be mirrored for buccal to lingual.
TEST(ViewOrientationRules, ACrossSectionOfTheArchShowsTheCheekSideWhereTheSettingAsksAndLettersItSo) {
    // At the front teeth the curve runs along +x (right to left) or -x; out of the arch is -y (anterior).
    const struct {
        double firstX, lastX;
        OrientationVector tangent, axis;
        bool axisToTheCheek;
        int side;
    } sections[] = {
        {2, 127, PlusX, MinusY, true, 2},   // drawn right to left, at the front teeth: the phantom's
        {2, 127, PlusX, PlusY, false, 1},
        {127, 2, MinusX, MinusY, true, 2},  // drawn left to right
        {127, 2, MinusX, PlusY, false, 1},
        {2, 127, PlusY, PlusX, true, 2},    // at the patient's left molars the curve runs backwards
        {2, 127, PlusY, MinusX, false, 1},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE("curve from x " + std::to_string(s.firstX) + " to " + std::to_string(s.lastX) + ", axis " +
                     std::to_string(s.axis.x) + " " + std::to_string(s.axis.y));
        const int side = View2DOrientation::ArchSideOfCrossSection(s.firstX, s.lastX, s.axis, s.tangent);
        EXPECT_EQ(side, s.side);
        for (const bool buccalToLingual : {true, false}) {
            const Seen seen = Show(s.axis, Up, side, View2DOrientation::Conventions(true, true, true, buccalToLingual));
            // The picture's axis runs to the right: the cheek is on the left when the picture is mirrored
            // exactly when its axis points to the cheek.
            const bool cheekOnTheLeft = s.axisToTheCheek == seen.flipX;
            EXPECT_EQ(cheekOnTheLeft, buccalToLingual) << "buccal to lingual " << buccalToLingual;
            EXPECT_EQ(seen.letters, buccalToLingual ? "BLFH" : "LBFH") << "buccal to lingual " << buccalToLingual;
        }
    }
    // The curve's own direction alone where the axis runs along the curve.
    EXPECT_EQ(View2DOrientation::ArchSideOfCrossSection(2, 127, PlusX, PlusX), 1);
    EXPECT_EQ(View2DOrientation::ArchSideOfCrossSection(127, 2, PlusX, PlusX), 2);
    EXPECT_EQ(View2DOrientation::ArchSideOfCurve(5, 5), 1);
}

// A segment's plane across the patient's left-right axis is seen from the side it stands on, whatever
// the left-right setting: a lateral view of the left joint shows the face on the left, of the right
// joint on the right. Other planes keep the settings.
TEST(ViewOrientationRules, ASegmentsSideViewIsSeenFromThePatientsSideItStandsOn) {
    const auto rightToLeft = View2DOrientation::Conventions(false, true, true, true);
    for (const auto conventions : {Defaults, rightToLeft}) {
        // The plane of the phantom's segment on the patient's left (side test 16), axis along +y.
        const auto left = View2DOrientation::WithSegmentSide(conventions, PlusX, 16);
        EXPECT_EQ(Show(PlusY, Up, 0, left).letters, "APFH");
        EXPECT_EQ(Show(MinusY, Up, 0, left).letters, "APFH");
        // On the patient's right (side test 1), with the plane's normal either way.
        const auto right = View2DOrientation::WithSegmentSide(conventions, MinusX, 1);
        EXPECT_EQ(Show(MinusY, Up, 0, right).letters, "PAFH");
        EXPECT_EQ(Show(PlusY, Up, 0, right).letters, "PAFH");
        // A coronal segment plane, or no side known: the settings stay.
        EXPECT_EQ(View2DOrientation::WithSegmentSide(conventions, PlusY, 1), conventions);
        EXPECT_EQ(View2DOrientation::WithSegmentSide(conventions, PlusX, 0), conventions);
    }
}

// A view without two directions (a panoramic view before its curve, a picture without geometry) is
// shown as it is, without letters; a stored image's panoramic code gives its arch side.
TEST(ViewOrientationRules, AViewWithoutDirectionsIsShownAsItIsWithoutLetters) {
    for (const auto& [h, v] : {std::make_pair(OrientationVector(), OrientationVector()),
                               std::make_pair(OrientationVector(), Up), std::make_pair(PlusX, PlusX)}) {
        const View2DOrientation::Shown shown = View2DOrientation::Flips(h, v, 0, Defaults);
        EXPECT_FALSE(shown.flipX);
        EXPECT_FALSE(shown.flipY);
    }
    EXPECT_EQ(LettersOf(View2DOrientation::Letters(OrientationVector(), OrientationVector(), 0, Defaults, false, false)),
              "----");
    EXPECT_EQ(View2DOrientation::ArchSideOfImageCode(7), 1);
    EXPECT_EQ(View2DOrientation::ArchSideOfImageCode(8), 2);
    EXPECT_EQ(View2DOrientation::ArchSideOfImageCode(5), 0);
}

} // namespace
