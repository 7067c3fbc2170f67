// The one-image helpers the film composer reads its images through: rows built in memory, found in a
// caller's data set by series UID or read from files written by dump2dcm, the questions asked of them
// by row kind, and the software-version and display-code helpers.
#include "Volume/ConverterHelpers.h"
#include "Volume/SimpleAllDataSetHelper.h"
#include "Volume/SimpleImageDataSetHelper.h"

#include "DataSet/CrImageDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// A new one-image data set of the SOP class, for a caller's data set.
struct BuiltImage {
    // EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion returns from its function and
    // cannot be used in a constructor.
    explicit BuiltImage(SOPClass::Enum sopClass) { EXPECT_TRUE(helper.Init(sopClass)); }
    // The cast is unchecked, so Row must be the row class that belongs to the SOP class given to
    // the constructor.
    template <class Row> Row& Image() { return *static_cast<Row*>(helper.GetInstanceRow()); }
    std::string SeriesUid() { return helper.GetSeriesRow()->m_SeriesInstanceUID.GetValue(); }
    // Tests pass the address of this helper's data set to a SimpleAllDataSetHelper, so the
    // BuiltImage is declared first and is destroyed last.
    SimpleImageDataSetHelper helper;
};

class SimpleHelperFiles : public OrvaneTest::DicomDumpTest {
protected:
    // Runs once, before the first test of this fixture, so the adapter is registered before a file
    // is read.
    static void SetUpTestSuite() { DicomCodecModule::RegisterVantelFileDataAdapter(); }
};

// Rows and columns differ (4 and 3), and so do the two pixel spacings (0.2 and 0.3), so a swapped
// pair shows up in the checks. Each doubled backslash is one backslash in the dump, the separator
// between two values. The dump gives 12 bits stored and no window.
const std::string CtLines = "(0008,0016) UI [1.2.840.10008.5.1.4.1.1.2]\n"
                            "(0008,0018) UI [1.2.826.0.1.3680043.2.1143.135.3]\n(0008,0060) CS [CT]\n"
                            "(0010,0010) PN [Roe^Ann]\n(0020,000d) UI [1.2.826.0.1.3680043.2.1143.135.1]\n"
                            "(0020,000e) UI [1.2.826.0.1.3680043.2.1143.135.2]\n(0018,0050) DS [0.25]\n"
                            "(0028,0030) DS [0.2\\0.3]\n(0028,0010) US 4\n(0028,0011) US 3\n(0028,0101) US 12\n";

} // namespace

TEST(SimpleHelpers, ABuiltImageHasItsFiveRowsAndOnlyOneInstanceRowLoads) {
    SimpleImageDataSetHelper helper;
    ASSERT_TRUE(helper.Init(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation));
    ASSERT_TRUE(helper.IsLoaded());
    auto& image = *static_cast<IoImageDataRow*>(helper.GetInstanceRow());
    EXPECT_EQ(image.m_ImageType.ToString("\\"), "ORIGINAL\\PRIMARY");
    EXPECT_FALSE(image.m_SOPInstanceUID.GetValue().empty());
    EXPECT_EQ(image.m_InstanceNumber.GetValue(), 1);
    EXPECT_FALSE(image.m_BurnedInAnnotation.GetValue());

    // A second instance under the same series: the rows no longer name one image.
    SeriesDataRow* series = helper.GetSeriesRow();
    InstanceDataRow* second = helper.GetDataSet().NewInstanceRow(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation);
    ASSERT_TRUE(helper.GetDataSet().AddInstance(series, second));
    DataCollection<InstanceDataRow*> both;
    // The first row has to be fetched before SetRows is called, since the helper gives no instance
    // row afterwards.
    both.Add(helper.GetInstanceRow());
    both.Add(second);
    // A refused collection does not leave the earlier image in place: the helper goes from loaded
    // to not loaded, and the getters below then answer null or false.
    EXPECT_FALSE(helper.SetRows(both));
    EXPECT_FALSE(helper.IsLoaded());
    EXPECT_EQ(helper.GetInstanceRow(), nullptr);
    PixelSpacingDataType spacing;
    EXPECT_FALSE(helper.GetPixelSpacing(spacing));
}

TEST(SimpleHelpers, XRay3DExposureIsCutToWholeMillisecondsAndMicroamperes) {
    BuiltImage built(SOPClass::XRay3DCraniofacialImageStorage);
    auto& volume = built.Image<XRay3DCraniofacialImageDataRow>();
    XRay3DCraniofacialAcquisitionDataType& acquisition = volume.m_XRay3DAcquisitionSequence[0];
    acquisition.m_KVP.SetValue(90.0);
    // The fraction is there to tell cutting from rounding: 12.7 ms must give 12, where rounding
    // would give 13.
    acquisition.m_ExposureTimeInMs.SetValue(12.7);
    // The tube current is set in milliamperes and read back in microamperes, so 5.0 becomes 5000.
    acquisition.m_XRayTubeCurrentInMA.SetValue(5.0);
    acquisition.m_ImageAreaDoseProduct.SetValue(350.0);

    // Finds the image in the existing data set by its series UID, without loading a file.
    const SimpleAllDataSetHelper helper(&built.helper.GetDataSet(), built.SeriesUid());
    ASSERT_TRUE(helper.IsLoaded());
    NumberDataType<double> kvp, time, current, dose;
    ASSERT_TRUE(helper.GetExposure(kvp, time, current, dose));
    EXPECT_DOUBLE_EQ(kvp.GetValue(), 90.0);
    EXPECT_DOUBLE_EQ(time.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(current.GetValue(), 5000.0);
    EXPECT_DOUBLE_EQ(dose.GetValue(), 350.0);
}

TEST(SimpleHelpers, ComputedRadiographyWindowsByItsBitsStoredAndAnswersFalse) {
    BuiltImage built(SOPClass::ComputedRadiographyImageStorage);
    auto& cr = built.Image<CrImageDataRow>();
    // The expected window comes from this value: 2^12 = 4096 is the width and half of it, 2048,
    // the centre. The stored window of 700 and 900 below is there to show that it is not used.
    cr.m_ImagePixel.m_BitsStored.SetValue(12);
    cr.m_ImagePixel.m_VOILUT.m_Windows[0].m_Center.SetValue(700.0);
    cr.m_ImagePixel.m_VOILUT.m_Windows[0].m_Width.SetValue(900.0);
    cr.m_ExposureTime.SetValue(40);
    const SimpleAllDataSetHelper helper(&built.helper.GetDataSet(), built.SeriesUid());
    double centre = 0, width = 0;
    // Starts at the opposite of the expected answer, so the check below proves that the call
    // writes the flag.
    bool isSigned = true;
    // The answer is false, yet all three outputs are filled in. A caller that drops them on false
    // would lose the window for this row kind.
    EXPECT_FALSE(helper.GetWindow(centre, width, isSigned));
    EXPECT_DOUBLE_EQ(centre, 2048.0);
    EXPECT_DOUBLE_EQ(width, 4096.0);
    EXPECT_FALSE(isSigned);
    NumberDataType<double> kvp, time, current, dose;
    ASSERT_TRUE(helper.GetExposure(kvp, time, current, dose));
    // The dose was not set on this image, and it comes back as a zero that is not null, so IsNull
    // cannot tell the two apart here.
    EXPECT_FALSE(dose.IsNull());
    EXPECT_DOUBLE_EQ(dose.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(time.GetValue(), 40.0);
}

TEST(SimpleHelpers, ASeriesWithoutAUidMatchesNoText) {
    BuiltImage built(SOPClass::CTImageStorage);
    UIDDataType& uid = built.helper.GetSeriesRow()->m_SeriesInstanceUID;
    // Only the series is made null. Its text is then used as the search key, to prove that a null
    // UID is not matched by comparing texts.
    uid.SetNull();
    // The text a null UID still reads.
    SimpleAllDataSetHelper helper(&built.helper.GetDataSet(), uid.GetValue());
    EXPECT_FALSE(helper.IsLoaded());
    EXPECT_EQ(helper.GetImageRow(), nullptr);
    double centre = 0, width = 0;
    bool isSigned = false;
    EXPECT_FALSE(helper.GetWindow(centre, width, isSigned));
    // A second search on the same helper, with a UID that no series here carries, is refused too.
    EXPECT_FALSE(helper.Init(&built.helper.GetDataSet(), "1.2.3"));
}

TEST(SimpleHelpers, SoftwareVersionsBelowAGivenOne) {
    SoftwareVersionTable versions;
    // A version with fewer parts can be compared: 3.5 counts as below 3.5.4.
    versions["Tessaly"] = SoftwareVersionEntry("3.5", "", "W32");
    EXPECT_TRUE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    // The second number decides here, 6 against 5, although this version has no third part.
    versions["Tessaly"] = SoftwareVersionEntry("3.6", "", "W32");
    EXPECT_FALSE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    // An equal version is not below.
    versions["Tessaly"] = SoftwareVersionEntry("3.5.4", "", "W32");
    EXPECT_FALSE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    // The third number decides, 3 against 4, so the fourth part, 9, does not lift the version to
    // 3.5.4.
    versions["Tessaly"] = SoftwareVersionEntry("3.5.3.9", "", "W32");
    EXPECT_TRUE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    // A name that the table does not hold counts as below, even for 1.0.0.
    EXPECT_TRUE(IsSoftwareVersionBelow("Other", 1, 0, 0, versions));
}

TEST(SimpleHelpers, DisplayCodesOfTheSidesLettersAndLaterality) {
    struct Case {
        const char* letters[4];
        const char* laterality;
        int code;
    };
    // The same letters give different codes by laterality: L, R, H, F is 14 with none, 15 with L
    // and 16 with R. Order counts as well: with F before H the code is 0, and so it is when L
    // stands on both sides.
    const Case cases[] = {
        {{"L", "R", "H", "F"}, "R", 16}, {{"L", "R", "H", "F"}, "L", 15}, {{"L", "R", "H", "F"}, "", 14},
        {{"A", "P", "H", "F"}, "", 13},  {{"R", "L", "H", "F"}, "L", 17}, {{"P", "A", "H", "F"}, "R", 18},
        {{"L", "R", "F", "H"}, "R", 0},  {{"L", "L", "H", "F"}, "", 0},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> letters;
        for (int i = 0; i < 4; ++i)
            letters[i] = c.letters[i];
        CodedStringDataType<Laterality::Enum> laterality;
        // An empty text means no laterality: the value stays as constructed instead of being
        // parsed from an empty string.
        if (*c.laterality != '\0')
            laterality.FromString(c.laterality);
        // The streamed letters and laterality name the failing case, since all cases share this
        // one check.
        EXPECT_EQ(GetDisplayCode(letters, laterality), c.code) << c.letters[0] << c.letters[1] << c.letters[2]
                                                              << c.letters[3] << " " << c.laterality;
    }
    // An empty map has none of the four letters and gives 0, the same answer as an unknown
    // combination.
    std::map<int, std::string> none;
    EXPECT_EQ(GetDisplayCode(none, CodedStringDataType<Laterality::Enum>()), 0);
}

TEST_F(SimpleHelperFiles, ACtFileGivesItsSeriesVoxelSizeAndWindowAndAnotherClassIsNotRead) {
    const std::string path = File("slice", CtLines);
    UIDDataType uid;
    // Called on the class, so the UID can be read before a helper exists for the file.
    ASSERT_TRUE(SimpleAllDataSetHelper::ReadSeriesUID(path, uid));
    EXPECT_EQ(uid.GetValue(), "1.2.826.0.1.3680043.2.1143.135.2");

    SimpleAllDataSetHelper helper(SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.Load(path));
    SimpleAllDataSetHelper::VoxelSize size;
    ASSERT_TRUE(helper.GetVoxelSize(size));
    // The size is ordered column spacing, row spacing, thickness. Pixel Spacing holds the row
    // spacing first, so 0.2\0.3 comes back as 0.3, then 0.2.
    EXPECT_DOUBLE_EQ(size.GetValue(0).GetValue(), 0.3);
    EXPECT_DOUBLE_EQ(size.GetValue(1).GetValue(), 0.2);
    EXPECT_DOUBLE_EQ(size.GetValue(2).GetValue(), 0.25);
    int columns = 0, rows = 0;
    ASSERT_TRUE(helper.GetFrameSize(0, columns, rows));
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 4);
    // The slice has one frame, so index 1 is already past the end.
    EXPECT_FALSE(helper.GetFrameSize(1, columns, rows));
    double centre = 0, width = 0;
    bool isSigned = true;
    // The dump has no window, so the 12 bits stored give the centre, 4096 / 2 = 2048. Unlike
    // computed radiography, a CT image answers true here.
    EXPECT_TRUE(helper.GetWindow(centre, width, isSigned));
    EXPECT_DOUBLE_EQ(centre, 2048.0);
    EXPECT_FALSE(isSigned);

    // The class given to the constructor limits what Load takes: the file that loaded above is
    // refused here and the helper stays unloaded.
    SimpleAllDataSetHelper ultrasound(SOPClass::UltrasoundMultiFrameImageStorage_Retired);
    EXPECT_FALSE(ultrasound.Load(path));
    EXPECT_FALSE(ultrasound.IsLoaded());
    // No file of this name was written, and Load reports that by its answer.
    SimpleAllDataSetHelper missing(SOPClass::CTImageStorage);
    EXPECT_FALSE(missing.Load(dir.File("none.dcm")));
}
