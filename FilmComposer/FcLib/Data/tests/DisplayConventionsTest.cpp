// The display conventions: the process's three settings, and what they make of an image's orientation:
// its treatment (mirror, flip) and the letters on its edges, for slices, letter-oriented pictures and
// dental quadrants; the opposite codes and the mirrored picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

using Cosines = ImageOrientation::Cosines;
namespace DirectionCosines = Orvane::DataModule::DirectionCosines;

// The six values are the row's X, Y, Z followed by the column's X, Y, Z. The loop reads six
// whatever the vector's size, so a shorter list would be read past its end.
Cosines Make(std::vector<double> values) {
    Cosines cosines;
    for (int i = 0; i < 6; ++i)
        cosines[static_cast<DirectionCosines::Enum>(i)].SetValue(values[size_t(i)]);
    return cosines;
}

// Quadrant 0 stands for no quadrant, so slices can leave out the last two arguments.
ImageDataInfo Info(FcImageType type, const Cosines& cosines, int quadrant = 0, bool legacy = false) {
    ImageDataInfo info;
    info.m_ImageType = type;
    info.m_Orientation.SetCosines(cosines);
    info.m_Orientation.SetQuadrant(quadrant, legacy);
    return info;
}

// The row letter comes first and a backslash separates the two, as in a DICOM value with several
// parts. Each letter names the side its direction runs towards.
ImageDataInfo Lettered(FcImageType type, const std::string& row, const std::string& column) {
    ImageDataInfo info;
    info.m_ImageType = type;
    ImageOrientation::PatientOrientation letters;
    letters.FromString(row + "\\" + column);
    info.m_Orientation.SetPatientOrientation(letters);
    return info;
}

// The keys are the edges: 0 left, 1 right, 2 top, 3 bottom. The maps are compared whole, so a
// missing or extra edge fails too.
OrientationLabels Labels(const char* left, const char* right, const char* top, const char* bottom) {
    return {{0, left}, {1, right}, {2, top}, {3, bottom}};
}

} // namespace

// First in the process: nothing has set the conventions yet.
TEST(DisplayConventions, AreRefusedUntilSetAndLogEachSetting) {
    EXPECT_FALSE(AreGlobalDisplayConventionsSet());
    // Each of the three readers has to throw by itself. One that returned a default would let
    // images be shown under settings nobody chose.
    for (bool (*read)() : {&IsFrontToBack, &IsHeadToFeet, &IsLeftToRight}) {
        try {
            read();
            ADD_FAILURE() << "read before they were set";
        } catch (const FCException& e) {
            EXPECT_STREQ(e.what(), "Global display conventions not set!");
        }
    }
    // No container is built before the conventions exist.
    EXPECT_THROW(ImageContainer(FcImageTypes::Pano, 1), FCException);
    // The records cover both settings, because the first call and later ones log different texts.
    std::vector<std::string> records;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&records, TraceLog::LevelInformation)));
    SetGlobalDisplayConventions(false, true, false);
    EXPECT_FALSE(IsFrontToBack());
    EXPECT_TRUE(IsHeadToFeet());
    EXPECT_FALSE(IsLeftToRight());
    // Setting the conventions again is allowed and replaces all three values.
    SetGlobalDisplayConventions(true, false, true);
    TraceLog::RemoveOutputters();
    EXPECT_TRUE(IsFrontToBack());
    EXPECT_EQ(records, (std::vector<std::string>{"Display conventions have been initialized",
                                                 "Display conventions have been reinitialized"}));
}

TEST(DisplayConventions, SlicesTakeTheirTreatmentAndLettersFromTheConventions) {
    const Cosines axial = Make({1, 0, 0, 0, 1, 0});
    // The row runs towards L, so R is on the left edge. The column runs towards P, so A is at the
    // top. These are the letters before any treatment.
    EXPECT_EQ(ComputeOrientationLabels(Info(7, axial).m_Orientation), Labels("R", "L", "A", "P"));
    // The first row, traced: the untreated letters are R, L, A, P; a mirror makes them L, R, A, P
    // and a flip L, R, P, A. That is treatment 2 + 1 = 3, and the two expected columns agree.
    const struct {
        const char* name;
        ImageDataInfo info;
        // The order is that of SetGlobalDisplayConventions: front to back, head to feet, left to
        // right. They are passed as arguments, so the rows do not depend on what an earlier test
        // has set.
        bool fb, hf, lr;
        OrientationLabels labels;
        // A sum of bits: 1 flips top and bottom, 2 mirrors left and right, 0 leaves the picture
        // alone.
        int treatment;
    } cases[] = {
        {"axial, FB false, HF false", Info(7, axial), false, false, true, Labels("L", "R", "P", "A"), 3},
        {"axial, FB false, HF true", Info(7, axial), false, true, true, Labels("L", "R", "A", "P"), 2},
        {"axial, FB true, HF true", Info(7, axial), true, true, true, Labels("R", "L", "P", "A"), 1},
        {"column (0, -1, 0), FB true, HF true", Info(7, Make({1, 0, 0, 0, -1, 0})), true, true, true,
         Labels("R", "L", "P", "A"), 0},
        {"coronal, column Z 1", Info(8, Make({1, 0, 0, 0, 0, 1})), true, false, true, Labels("R", "L", "H", "F"), 1},
        {"coronal, column Z -1", Info(8, Make({1, 0, 0, 0, 0, -1})), true, false, true, Labels("R", "L", "H", "F"), 0},
        {"sagittal, LR false", Info(9, Make({0, 1, 0, 0, 0, -1})), true, false, false, Labels("P", "A", "H", "F"), 2},
        {"TMJ lateral: only column Z sets a bit", Info(13, Make({0, -1, 0, 0, 0, 1})), false, false, false,
         Labels("P", "A", "H", "F"), 1},
        {"TMJ lateral left, row Y 1", Info(17, Make({0, 1, 0, 0, 0, -1})), true, false, true, Labels("A", "P", "H", "F"), 0},
        {"TMJ lateral left, row Y -1", Info(17, Make({0, -1, 0, 0, 0, -1})), true, false, true,
         Labels("A", "P", "H", "F"), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeConventionLabels(c.info.m_Orientation, c.fb, c.hf, c.lr), c.labels) << c.name;
        // The treatment needs the whole description and not just the orientation, since the image
        // type has a say: types 13 and 17 both have rows with row Y -1, but only type 17 is
        // mirrored for it.
        EXPECT_EQ(ComputeTreatment(c.info, c.fb, c.hf, c.lr), c.treatment) << c.name;
    }
    // An unknown orientation gives no letters and no treatment, whichever way the conventions
    // stand.
    EXPECT_TRUE(ComputeConventionLabels(ImageOrientation(), true, true, true).empty());
    EXPECT_EQ(ComputeTreatment(ImageDataInfo(), false, false, false), 0);
}

TEST(DisplayConventions, AnImageOrientedByLettersIsMirroredFromItsLetters) {
    const ImageDataInfo pano = Lettered(FcImageTypes::Pano, "L", "F");
    // For an image oriented by letters, the conventions passed here change nothing: the result
    // equals the plain letters. The row runs to L and the column to F, so R is left and H on top.
    const OrientationLabels letters = ComputeConventionLabels(pano.m_Orientation, false, false, true);
    EXPECT_EQ(letters, Labels("R", "L", "H", "F"));
    EXPECT_EQ(ComputeOrientationLabels(pano.m_Orientation), letters);
    // Front to back false: a picture with R on its left is mirrored, and so are its letters.
    const int mirrored = TreatmentFromLabels(letters, false, false, true);
    EXPECT_EQ(mirrored, Treatments::Mirror);
    OrientationLabels shown = letters;
    // The map is changed in place. The orientation goes along because a legacy quadrant keeps its
    // sides even under a mirror.
    ApplyTreatmentToLabels(shown, mirrored, pano.m_Orientation);
    EXPECT_EQ(shown, Labels("L", "R", "H", "F"));
    EXPECT_EQ(TreatmentFromLabels(letters, true, false, true), 0);
    // With left to right false, A on the left calls for a mirror (2), and F on top for a flip (1),
    // together 3.
    EXPECT_EQ(TreatmentFromLabels(Labels("A", "P", "F", "H"), true, false, false), 3);
    // Codes without an opposite give no letters.
    EXPECT_TRUE(ComputeOrientationLabels(Lettered(2, "LR", "F").m_Orientation).empty());
}

TEST(DisplayConventions, AQuadrantImageSwapsItsSidesUnlessLegacy) {
    const Cosines cosines = Make({1, 0, 0, 0, 1, 0});
    // Only the legacy flag differs between the two cases. The side letters start as L and B; the
    // usual case mirrors them to B and L, the legacy one leaves them.
    const struct {
        bool legacy;
        int treatment;
        OrientationLabels frameLabels;
    } cases[] = {{false, 2, Labels("B", "L", "A", "P")}, {true, 0, Labels("L", "B", "A", "P")}};
    for (const auto& c : cases) {
        const ImageDataInfo info = Info(FcImageTypes::IntraOral, cosines, 3, c.legacy);
        EXPECT_EQ(ComputeTreatment(info, true, false, true), c.treatment) << c.legacy;
        // The letters before treatment do not depend on the flag. The difference comes in only
        // with the treatment.
        EXPECT_EQ(ComputeOrientationLabels(info.m_Orientation), Labels("L", "B", "A", "P")) << c.legacy;
        EXPECT_EQ(FrameOrientationLabels(0, {cosines}, c.treatment, 3, c.legacy), c.frameLabels) << c.legacy;
        // Even a mirror asked for leaves a legacy quadrant's sides.
        OrientationLabels mirrored = ComputeOrientationLabels(info.m_Orientation);
        ApplyTreatmentToLabels(mirrored, Treatments::Mirror, info.m_Orientation);
        EXPECT_EQ(mirrored.at(0), c.legacy ? "L" : "B") << c.legacy;
    }
    // A legacy quadrant takes only the flip of column Z.
    EXPECT_EQ(ComputeTreatment(Info(1, Make({1, 0, 0, 0, 0, 1}), 4, true), true, false, true), 1);
    // The same cosines without the legacy flag give 3: the flip of column Z (1) plus the swap of
    // sides (2).
    EXPECT_EQ(ComputeTreatment(Info(1, Make({1, 0, 0, 0, 0, 1}), 4, false), true, false, true), 3);
    // The swap depends on the quadrant as well: quadrant 1 needs none, while quadrant 3 with the
    // same cosines is mirrored above.
    EXPECT_EQ(ComputeTreatment(Info(1, Make({1, 0, 0, 0, 1, 0}), 1, false), true, false, true), 0);
}

TEST(DisplayConventions, FramesWithoutTheirOwnCosinesHaveNoLetters) {
    const FrameCosinesList sets = {Make({1, 0, 0, 0, 1, 0}), Cosines()};
    // Treatment 3 turns the frame's own R, L, A, P into L, R, P, A.
    EXPECT_EQ(FrameOrientationLabels(0, sets, 3, 0, false), Labels("L", "R", "P", "A"));
    EXPECT_TRUE(FrameOrientationLabels(1, sets, 3, 0, false).empty());
    // Index 2 lies past the end of the list and is answered like a frame with null cosines: an
    // empty map, no exception.
    EXPECT_TRUE(FrameOrientationLabels(2, sets, 3, 0, false).empty());
    EXPECT_TRUE(FrameOrientationLabels(0, {}, 0, 0, false).empty());
    // A flip of a map without top and bottom makes both, empty.
    OrientationLabels sides = {{0, "R"}, {1, "L"}};
    ApplyTreatmentToLabels(sides, Treatments::Flip, ImageOrientation(Make({1, 0, 0, 0, 1, 0})));
    EXPECT_EQ(sides, (OrientationLabels{{0, "R"}, {1, "L"}, {2, ""}, {3, ""}}));
}

// A code has one or two letters from different axes: R/L, A/P, H/F. Each letter is replaced in its
// place, so "LF" becomes "RH". Two letters of one axis, unknown letters, empty codes and three
// letters are refused.
TEST(DisplayConventions, OppositeCodesOfOneOrTwoAxes) {
    const struct {
        const char* code;
        bool known;
        const char* opposite;
    } cases[] = {{"LF", true, "RH"}, {"R", true, "L"}, {"A", true, "P"}, {"HA", true, "FP"}, {"PL", true, "AR"},
                 {"LR", false, ""},  {"AA", false, ""}, {"X", false, ""}, {"", false, ""},   {"LFA", false, ""}};
    for (const auto& c : cases) {
        // The marker shows that a refused code leaves the output argument untouched, so callers
        // have to look at the returned flag.
        std::string opposite = "unchanged";
        EXPECT_EQ(OppositeOrientationCode(c.code, opposite), c.known) << c.code;
        EXPECT_EQ(opposite, c.known ? c.opposite : "unchanged") << c.code;
    }
}

TEST(DisplayConventions, TheTreatmentMirrorsAndFlipsThePicture) {
    // Each pixel holds 10 * y + x, so the rows read 0, 1, 2 and 10, 11, 12 and two corners are
    // enough to recognise a treatment. A failed ASSERT leaves only this lambda, not the test.
    const auto picture = [](NxImage& image) {
        ASSERT_TRUE(image.Create(3, 2, 1, 8));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                image.GetPlane(0)[y * image.GetPitch() + x] = static_cast<unsigned char>(10 * y + x);
    };
    // The cast to int makes a failure print a number instead of a character.
    const auto at = [](const NxImage& image, int x, int y) { return int(image.GetPlane(0)[y * image.GetPitch() + x]); };
    // A mirror (2) brings pixel 2 to the top left, a flip (1) brings 10, and both (3) bring 12.
    // Value 4 has neither bit set and changes nothing.
    const struct {
        int treatment;
        int topLeft;
        int bottomRight;
    } cases[] = {{0, 0, 12}, {2, 2, 10}, {1, 10, 2}, {3, 12, 0}, {4, 0, 12}};
    for (const auto& c : cases) {
        NxImage image;
        picture(image);
        ApplyTreatmentToImage(image, c.treatment);
        EXPECT_EQ(at(image, 0, 0), c.topLeft) << c.treatment;
        EXPECT_EQ(at(image, 2, 1), c.bottomRight) << c.treatment;
        // The treatment works in place, so the second function needs a new picture. MirrorImage
        // must give the same pixels and return true even where nothing is to be done.
        NxImage again;
        picture(again);
        EXPECT_TRUE(MirrorImage(again, c.treatment));
        EXPECT_TRUE(again.IsEqual(image)) << c.treatment;
    }
}

TEST(DisplayConventions, LogTextsOfTheCosinesAndTheLetters) {
    // The match is exact, including the tabs between the vectors and the space at the end.
    EXPECT_EQ(FormatOrientationVectors(Make({1, 0, 0, 0, -1, 0})).utf8_string(),
              "{[Xr]=1, [Yr]=0, [Zr]=0} \t\t {[Xc]=0, [Yc]=-1, [Zc]=0} ");
    // The count is the number of entries in the map. Edges without an entry are left out, and a
    // key outside the four edges is written as NONE.
    EXPECT_EQ(FormatOrientationLabels({{0, "R"}, {3, "A"}, {7, "x"}}).utf8_string(),
              "Vector Orientation has 3 components\tPOS[LEFT] = R\tPOS[BOTTOM] = A\tPOS[NONE] = x");
}
