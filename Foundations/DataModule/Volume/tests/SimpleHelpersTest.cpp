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
    explicit BuiltImage(SOPClass::Enum sopClass) { EXPECT_TRUE(helper.Init(sopClass)); }
    template <class Row> Row& Image() { return *static_cast<Row*>(helper.GetInstanceRow()); }
    std::string SeriesUid() { return helper.GetSeriesRow()->m_SeriesInstanceUID.GetValue(); }
    SimpleImageDataSetHelper helper;
};

class SimpleHelperFiles : public OrvaneTest::DicomDumpTest {
protected:
    static void SetUpTestSuite() { DicomCodecModule::RegisterVantelFileDataAdapter(); }
};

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
    both.Add(helper.GetInstanceRow());
    both.Add(second);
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
    acquisition.m_ExposureTimeInMs.SetValue(12.7);
    acquisition.m_XRayTubeCurrentInMA.SetValue(5.0);
    acquisition.m_ImageAreaDoseProduct.SetValue(350.0);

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
    cr.m_ImagePixel.m_BitsStored.SetValue(12);
    cr.m_ImagePixel.m_VOILUT.m_Windows[0].m_Center.SetValue(700.0);
    cr.m_ImagePixel.m_VOILUT.m_Windows[0].m_Width.SetValue(900.0);
    cr.m_ExposureTime.SetValue(40);
    const SimpleAllDataSetHelper helper(&built.helper.GetDataSet(), built.SeriesUid());
    double centre = 0, width = 0;
    bool isSigned = true;
    EXPECT_FALSE(helper.GetWindow(centre, width, isSigned));
    EXPECT_DOUBLE_EQ(centre, 2048.0);
    EXPECT_DOUBLE_EQ(width, 4096.0);
    EXPECT_FALSE(isSigned);
    NumberDataType<double> kvp, time, current, dose;
    ASSERT_TRUE(helper.GetExposure(kvp, time, current, dose));
    EXPECT_FALSE(dose.IsNull());
    EXPECT_DOUBLE_EQ(dose.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(time.GetValue(), 40.0);
}

TEST(SimpleHelpers, ASeriesWithoutAUidMatchesNoText) {
    BuiltImage built(SOPClass::CTImageStorage);
    UIDDataType& uid = built.helper.GetSeriesRow()->m_SeriesInstanceUID;
    uid.SetNull();
    // The text a null UID still reads.
    SimpleAllDataSetHelper helper(&built.helper.GetDataSet(), uid.GetValue());
    EXPECT_FALSE(helper.IsLoaded());
    EXPECT_EQ(helper.GetImageRow(), nullptr);
    double centre = 0, width = 0;
    bool isSigned = false;
    EXPECT_FALSE(helper.GetWindow(centre, width, isSigned));
    EXPECT_FALSE(helper.Init(&built.helper.GetDataSet(), "1.2.3"));
}

TEST(SimpleHelpers, SoftwareVersionsBelowAGivenOne) {
    SoftwareVersionTable versions;
    versions["Tessaly"] = SoftwareVersionEntry("3.5", "", "W32");
    EXPECT_TRUE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    versions["Tessaly"] = SoftwareVersionEntry("3.6", "", "W32");
    EXPECT_FALSE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    versions["Tessaly"] = SoftwareVersionEntry("3.5.4", "", "W32");
    EXPECT_FALSE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    versions["Tessaly"] = SoftwareVersionEntry("3.5.3.9", "", "W32");
    EXPECT_TRUE(IsSoftwareVersionBelow("Tessaly", 3, 5, 4, versions));
    EXPECT_TRUE(IsSoftwareVersionBelow("Other", 1, 0, 0, versions));
}

TEST(SimpleHelpers, DisplayCodesOfTheSidesLettersAndLaterality) {
    struct Case {
        const char* letters[4];
        const char* laterality;
        int code;
    };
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
        if (*c.laterality != '\0')
            laterality.FromString(c.laterality);
        EXPECT_EQ(GetDisplayCode(letters, laterality), c.code) << c.letters[0] << c.letters[1] << c.letters[2]
                                                              << c.letters[3] << " " << c.laterality;
    }
    std::map<int, std::string> none;
    EXPECT_EQ(GetDisplayCode(none, CodedStringDataType<Laterality::Enum>()), 0);
}

TEST_F(SimpleHelperFiles, ACtFileGivesItsSeriesVoxelSizeAndWindowAndAnotherClassIsNotRead) {
    const std::string path = File("slice", CtLines);
    UIDDataType uid;
    ASSERT_TRUE(SimpleAllDataSetHelper::ReadSeriesUID(path, uid));
    EXPECT_EQ(uid.GetValue(), "1.2.826.0.1.3680043.2.1143.135.2");

    SimpleAllDataSetHelper helper(SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.Load(path));
    SimpleAllDataSetHelper::VoxelSize size;
    ASSERT_TRUE(helper.GetVoxelSize(size));
    EXPECT_DOUBLE_EQ(size.GetValue(0).GetValue(), 0.3);
    EXPECT_DOUBLE_EQ(size.GetValue(1).GetValue(), 0.2);
    EXPECT_DOUBLE_EQ(size.GetValue(2).GetValue(), 0.25);
    int columns = 0, rows = 0;
    ASSERT_TRUE(helper.GetFrameSize(0, columns, rows));
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 4);
    EXPECT_FALSE(helper.GetFrameSize(1, columns, rows));
    double centre = 0, width = 0;
    bool isSigned = true;
    EXPECT_TRUE(helper.GetWindow(centre, width, isSigned));
    EXPECT_DOUBLE_EQ(centre, 2048.0);
    EXPECT_FALSE(isSigned);

    SimpleAllDataSetHelper ultrasound(SOPClass::UltrasoundMultiFrameImageStorage_Retired);
    EXPECT_FALSE(ultrasound.Load(path));
    EXPECT_FALSE(ultrasound.IsLoaded());
    SimpleAllDataSetHelper missing(SOPClass::CTImageStorage);
    EXPECT_FALSE(missing.Load(dir.File("none.dcm")));
}

namespace {

// A CT slice of series "…135.<series>" with its plane; the classes other than CT by their SOP class UID.
std::string SliceLines(int instance, const std::string& orientation, const std::string& position, int series = 2,
                       const std::string& sopClass = "1.2.840.10008.5.1.4.1.1.2") {
    return "(0008,0016) UI [" + sopClass + "]\n(0008,0018) UI [1.2.826.0.1.3680043.2.1143.135.10." +
           std::to_string(instance) + "]\n(0008,0060) CS [CT]\n(0010,0010) PN [Roe^Ann]\n" +
           "(0020,000d) UI [1.2.826.0.1.3680043.2.1143.135.1]\n(0020,000e) UI [1.2.826.0.1.3680043.2.1143.135." +
           std::to_string(series) + "]\n(0020,0013) IS [" + std::to_string(instance) + "]\n(0020,0032) DS [" +
           position + "]\n(0020,0037) DS [" + orientation + "]\n(0028,0010) US 4\n(0028,0011) US 3\n" +
           "(0028,0101) US 12\n";
}

} // namespace

TEST_F(SimpleHelperFiles, SliceFilesComeBackOrderedAlongTheNormalOfTheirPlane) {
    const std::string axial = "1\\0\\0\\0\\1\\0";
    // Tilted about the patient's x axis: the normal is (0, -0.6, 0.8), so neither z nor y gives the order.
    const std::string oblique = "1\\0\\0\\0\\0.8\\0.6";
    std::map<std::string, std::string> files = {
        {"a0", File("a0", SliceLines(1, axial, "-10\\-12\\0"))},
        {"a1", File("a1", SliceLines(2, axial, "-10\\-12\\0.5"))},
        {"a2", File("a2", SliceLines(3, axial, "-10\\-12\\1"))},
        {"a1again", File("a1again", SliceLines(4, axial, "-10\\-12\\0.5"))},
        {"o1", File("o1", SliceLines(5, oblique, "0\\10\\0"))},     // along the normal -6
        {"o2", File("o2", SliceLines(6, oblique, "0\\0\\1"))},      // 0.8
        {"o3", File("o3", SliceLines(7, oblique, "0\\-10\\0.5"))},  // 6.4
        {"otherSeries", File("otherSeries", SliceLines(8, axial, "-10\\-12\\2", 9))},
        {"capture", File("capture", SliceLines(9, axial, "-10\\-12\\3", 2, "1.2.840.10008.5.1.4.1.1.7"))},
        {"missing", dir.File("missing.dcm")},
    };
    struct Case {
        std::vector<std::string> given;
        bool skipUnreadable;
        bool result;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {{"a2", "a0", "a1"}, false, true, {"a0", "a1", "a2"}},
        {{"o3", "o1", "o2"}, false, true, {"o1", "o2", "o3"}},
        {{"o2", "o3", "o1"}, false, true, {"o1", "o2", "o3"}},
        {{}, true, false, {}},
        {{"a1", "otherSeries", "a0"}, false, false, {}},
        {{"a1", "otherSeries", "a0"}, true, true, {"a0", "a1"}},
        {{"a1", "capture", "a0"}, false, false, {}},
        {{"a1", "capture", "a0"}, true, true, {"a0", "a1"}},
        {{"a1", "missing", "a2"}, false, false, {}},
        {{"a2", "missing", "a1"}, true, true, {"a1", "a2"}},
        {{"missing", "a1", "a0"}, true, false, {}},
        // Two slices at one place are both kept, in the order given.
        {{"a1again", "a2", "a1", "a0"}, false, true, {"a0", "a1again", "a1", "a2"}},
    };
    SimpleAllDataSetHelper helper(SOPClass::CTImageStorage);
    for (const Case& c : cases) {
        std::vector<std::string> given;
        for (const std::string& name : c.given)
            given.push_back(files.at(name));
        std::vector<std::string> sorted = {"left over"};
        std::string label;
        for (const std::string& name : c.given)
            label += name + " ";
        EXPECT_EQ(helper.SortSliceFiles(given, sorted, c.skipUnreadable), c.result) << label << c.skipUnreadable;
        std::vector<std::string> expected;
        if (c.result)
            for (const std::string& name : c.sorted)
                expected.push_back(files.at(name));
        EXPECT_EQ(sorted, expected) << label << c.skipUnreadable;
    }
}
