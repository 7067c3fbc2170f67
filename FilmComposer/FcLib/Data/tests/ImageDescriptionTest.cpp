// The image types, the film composer's exception and the description of an image frame with its
// orientation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FcLib/Data/FCException.h"
#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageDataInfo.h"

using namespace FcLib;
namespace DirectionCosines = Orvane::DataModule::DirectionCosines;

namespace {

// The values follow the enumeration from 0: row X, Y, Z, then column X, Y, Z. The loop goes by the
// list's size, so more than six values would run past the enumeration.
ImageOrientation::Cosines MakeCosines(const std::vector<double>& values) {
    ImageOrientation::Cosines cosines;
    for (std::size_t i = 0; i < values.size(); ++i)
        cosines[static_cast<DirectionCosines::Enum>(i)].SetValue(values[i]);
    return cosines;
}

// The inverse of MakeCosines, in the same sequence, so that whole vectors can be compared in one
// check.
std::vector<double> ValuesOf(const ImageOrientation::Cosines& cosines) {
    std::vector<double> values;
    for (int i = 0; i < 6; ++i)
        values.push_back(cosines.GetValue(static_cast<DirectionCosines::Enum>(i)).GetValue());
    return values;
}

} // namespace

TEST(ImageTypes, NamesOfTheTableAndUndefinedOutsideIt) {
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::None), "None");
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::IntraOral), "Intra-oral");
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::Volume3D), "3D");
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::ObliqueCoronal), "Oblique Coronal");
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::TmjEarAPLeft), "TmjEar AP Left");
    EXPECT_STREQ(GetImageTypeName(FcImageTypes::TmjEarLateralRight), "TmjEar Lateral Right");
    // The type is a plain number, so any value can arrive: 19 is just past the last entry and -1
    // below the first. Both get a text instead of reading outside the table.
    EXPECT_STREQ(GetImageTypeName(19), "undefined");
    EXPECT_STREQ(GetImageTypeName(-1), "undefined");
}

TEST(ImageTypes, TheExceptionCarriesItsMessage) {
    try {
        throw FCException("Global display conventions not set!");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Global display conventions not set!");
    }
}

TEST(ImageOrientation, ObliqueCosinesSnapToTheAxesBeforeThePlaneIsTold) {
    struct Case {
        std::vector<double> cosines;
        std::vector<double> snapped;
        int plane;
    };
    // In each triple the component with the largest magnitude becomes 1 or -1 with its sign, the
    // others 0. The third case: 0, 0.9, -0.2 becomes 0, 1, 0, and 0.1, 0, -0.97 becomes 0, 0, -1.
    // Row Y with column Z is plane YZ; the signs do not matter for the plane.
    const std::vector<Case> cases = {
        {{0.99, 0.1, 0, 0, 0.995, 0.1}, {1, 0, 0, 0, 1, 0}, ImageOrientation::PlaneXY},
        {{-1, 0, 0, 0, 0, -1}, {-1, 0, 0, 0, 0, -1}, ImageOrientation::PlaneXZ},
        {{0, 0.9, -0.2, 0.1, 0, -0.97}, {0, 1, 0, 0, 0, -1}, ImageOrientation::PlaneYZ},
        // A tie sets both axes.
        {{0.6, -0.6, 0, 0, 0, 1}, {1, -1, 0, 0, 0, 1}, ImageOrientation::PlaneXZ},
        // Rows along the head-feet axis: no plane of the table.
        {{0, 0, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const ImageOrientation orientation(MakeCosines(c.cosines));
        // The orientation counts as known even where no plane fits, so a plane code of 0 does not
        // mean that the cosines are missing.
        EXPECT_TRUE(orientation.m_Known);
        EXPECT_FALSE(orientation.m_FromPatientOrientation);
        EXPECT_EQ(ValuesOf(orientation.m_Cosines), c.snapped) << c.cosines[0] << "," << c.cosines[1];
        EXPECT_EQ(orientation.m_PlaneCode, c.plane) << c.cosines[0] << "," << c.cosines[1];
    }
}

TEST(ImageOrientation, LettersAndCosinesReplaceEachOther) {
    ImageOrientation orientation;
    EXPECT_FALSE(orientation.m_Known);
    ImageOrientation::PatientOrientation letters;
    // The doubled backslash is a single one in the string, the separator between the row letter
    // and the column letter.
    letters.FromString("L\\P");
    orientation.SetPatientOrientation(letters);
    EXPECT_TRUE(orientation.m_Known);
    EXPECT_TRUE(orientation.m_FromPatientOrientation);
    // Letters alone do not name a plane; only cosines give a plane code.
    EXPECT_EQ(orientation.m_PlaneCode, 0);

    orientation.SetCosines(MakeCosines({1, 0, 0, 0, 1, 0}));
    // Setting cosines clears the letters, so the two sources cannot contradict each other.
    EXPECT_TRUE(orientation.m_PatientOrientation.IsNull());
    EXPECT_FALSE(orientation.m_FromPatientOrientation);
    EXPECT_EQ(orientation.m_PlaneCode, ImageOrientation::PlaneXY);

    // Null letters still replace the cosines. The image ends up with no orientation at all and
    // does not fall back to the earlier one.
    orientation.SetPatientOrientation(ImageOrientation::PatientOrientation());
    EXPECT_TRUE(orientation.m_Cosines.IsNull());
    EXPECT_FALSE(orientation.m_Known);

    orientation.SetQuadrant(3, true);
    // GetQuadrant returns the number and writes the flag through its argument. It starts as false
    // so that the true checked below must come from the call.
    bool legacy = false;
    EXPECT_EQ(orientation.GetQuadrant(legacy), 3);
    EXPECT_TRUE(legacy);
    EXPECT_TRUE(orientation.m_QuadrantKnown);
    // Quadrant 0 takes the setting back: the quadrant is no longer known.
    orientation.SetQuadrant(0, false);
    EXPECT_FALSE(orientation.m_QuadrantKnown);
}

TEST(ImageDescription, ResetValuesAndIndependentCopies) {
    ImageDataInfo info;
    // The values of a description nothing has been read into: readable texts, an invalid date, and
    // a slope of 1 that leaves pixel values as they are.
    EXPECT_EQ(info.m_PatientSex, "Unknown");
    EXPECT_EQ(info.m_StudyUid, "Unknown");
    EXPECT_FALSE(info.m_StudyDate.IsValid());
    EXPECT_DOUBLE_EQ(info.m_WindowCenter, 1024.0);
    EXPECT_DOUBLE_EQ(info.m_WindowWidth, 4096.0);
    EXPECT_DOUBLE_EQ(info.m_RescaleSlope, 1.0);
    EXPECT_DOUBLE_EQ(info.m_PixelRangeMax, 4096.0);
    EXPECT_EQ(info.m_ImageType, FcImageTypes::None);

    info.m_WindowTool.Init(1.0, 0.0, 0.0, 4095.0);
    info.m_WindowTool.SetCenter(100.0);
    info.m_Orientation.SetCosines(MakeCosines({1, 0, 0, 0, 1, 0}));
    // The copy must own its window tool and its orientation. If the tool were shared, moving the
    // copy's centre to 3000 would move the original's from 100 as well.
    ImageDataInfo copy = info;
    copy.m_WindowTool.SetCenter(3000.0);
    copy.m_Orientation.SetQuadrant(2, false);
    EXPECT_DOUBLE_EQ(info.m_WindowTool.GetCenter(), 100.0);
    EXPECT_EQ(info.m_Orientation.m_Quadrant, 0);
    // The copy took over the plane from the original, and setting a quadrant on it did not disturb
    // that.
    EXPECT_EQ(copy.m_Orientation.m_PlaneCode, ImageOrientation::PlaneXY);

    ImageSummary summary;
    // The umlaut checks that the name passes through the summary without losing characters outside
    // ASCII.
    summary.m_DisplayName = wxString::FromUTF8("Müller Anna");
    summary.m_KiloVolts = 70.0;
    summary.m_ExposureTime = 12;
    // A summary fills only what it carries; the sex keeps its reset value. The whole-number
    // exposure time 12 becomes 12.0.
    const ImageDataInfo summarised(summary);
    EXPECT_EQ(summarised.m_PatientDisplayName.utf8_string(), "Müller Anna");
    EXPECT_DOUBLE_EQ(summarised.m_ExposureTime, 12.0);
    EXPECT_EQ(summarised.m_PatientSex, "Unknown");
}

TEST(ImageDescription, TypePredicatesByTheTable) {
    using namespace FcImageTypes;
    struct Case {
        int type;
        bool xray, measurable, conventions;
    };
    // The columns do not follow from one another: IntraOral, VL and SC are X-ray types but cannot
    // be measured, and Carpus is none of the three. Type 19, outside the table, answers false
    // throughout.
    const std::vector<Case> cases = {
        {None, false, false, false},         {IntraOral, true, false, false}, {Pano, true, true, true},
        {Ceph, true, true, true},            {Carpus, false, false, false},   {VL, true, false, false},
        {Volume3D, false, false, false},     {Axial, true, true, true},       {ObliqueCoronal, true, true, true},
        {SC, true, false, false},            {TmjEarLateral, true, true, true}, {TmjEarLateralRight, true, true, true},
        {19, false, false, false},
    };
    for (const Case& c : cases) {
        ImageDataInfo info;
        info.m_ImageType = c.type;
        // The pixel spacing is set as known first, so that the calibration check below depends on
        // the type alone.
        info.m_PixelSpacingKnown = true;
        EXPECT_EQ(info.IsXRayImageType(), c.xray) << GetImageTypeName(c.type);
        EXPECT_EQ(info.IsMeasurableType(), c.measurable) << GetImageTypeName(c.type);
        // IntraOral is the exception: it is not a measurable type, yet it counts as calibrated
        // once its spacing is known.
        EXPECT_EQ(info.IsCalibrated(), c.measurable || c.type == IntraOral) << GetImageTypeName(c.type);
        EXPECT_EQ(info.ConventionsApply(), c.conventions) << GetImageTypeName(c.type);
        info.m_PixelSpacingKnown = false;
        // Without a known spacing, no type in the table is calibrated, not even the measurable
        // ones.
        EXPECT_FALSE(info.IsCalibrated());
    }
    // A cephalometric image of an acquisition program, and computed radiography, are left as they are.
    ImageDataInfo ceph;
    ceph.m_ImageType = Ceph;
    ceph.m_CephAcquisitionProgram = true;
    // The Ceph row above answers true for the conventions, so the flag alone makes the difference
    // here.
    EXPECT_FALSE(ceph.ConventionsApply());
    ImageDataInfo pano;
    pano.m_ImageType = Pano;
    pano.m_ComputedRadiography = 1;
    EXPECT_FALSE(pano.ConventionsApply());
}
