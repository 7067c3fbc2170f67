/*
 * Checks how the list of programs stored with the equipment is parsed and extended, and how it
 * steers the area dose product reported for an image. The fixture builds a CT series whose
 * equipment names can be swapped, because the same stored slice value is either returned as it is
 * or multiplied by a number of frames, depending on the program and version found there. Other
 * image kinds are tested without a patient tree.
 */
#include <gtest/gtest.h>

#include "DataSet/AreaDoseProduct.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

namespace Orvane::DataModule {
namespace {

TEST(SoftwareVersions, EachValueGivesGroupsOfFourUnderTheProgramName) {
    EquipmentDataRow equipment;
    // A comma in the version separates numbers just as a point does, so 2,5 reads as 2 and 5.
    equipment.m_SoftwareVersions[0].SetValue("TaskStackform.dll##2,5##stack##W32");
    // One value may hold several groups: the first four fields describe Viewer, and the remaining
    // two form a short group for Helper.
    equipment.m_SoftwareVersions[1].SetValue("Viewer##3.1.7##view##W32##Helper##abc");
    equipment.m_SoftwareVersions[2].SetValue("Viewer##4.0");
    SoftwareVersionTable table;
    // Parsing has to drop what the table held before, so this entry must not be among the three
    // counted below.
    table["left over"] = SoftwareVersionEntry();
    ASSERT_TRUE(ParseSoftwareVersions(&equipment, table));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table["TaskStackform.dll"].GetNumber(0), 2);
    EXPECT_EQ(table["TaskStackform.dll"].GetNumber(1), 5);
    EXPECT_EQ(table["TaskStackform.dll"].GetDescription(), "stack");
    EXPECT_TRUE(table["TaskStackform.dll"].IsOlderThan2_6());
    // A later group of a name replaces an earlier one.
    EXPECT_EQ(table["Viewer"].GetNumber(0), 4);
    // Numbers missing from 4.0 read as 0, and nothing of the replaced 3.1.7 group remains, its
    // platform included.
    EXPECT_EQ(table["Viewer"].GetNumber(3), 0);
    EXPECT_EQ(table["Viewer"].GetPlatform(), "");
    // A version without digits counts as 0 rather than making the parse fail.
    EXPECT_EQ(table["Helper"].GetNumber(0), 0);
    // Without equipment the call fails, but it still empties the table.
    EXPECT_FALSE(ParseSoftwareVersions(nullptr, table));
    EXPECT_TRUE(table.empty());
    // The limit itself is not older, and the parts compare as numbers: 10 is above 2, although its
    // text would sort before 2.6.
    EXPECT_FALSE(SoftwareVersionEntry("2.6", "", "").IsOlderThan2_6());
    EXPECT_TRUE(SoftwareVersionEntry("1.9", "", "").IsOlderThan2_6());
    EXPECT_FALSE(SoftwareVersionEntry("10", "", "").IsOlderThan2_6());
}

TEST(SoftwareVersions, WrittenEntriesCarryThePlatformAndFollowTheLastValue) {
    EXPECT_EQ(SoftwareVersionValue("Viewer", "2.6.1", "view"), "Viewer##2.6.1##view##W32");
    EXPECT_EQ(SoftwareVersionValue("Mesher##1.0##mesh"), "Mesher##1.0##mesh##W32");
    // An empty name, version or description yields an empty value instead of a group with a gap in
    // it.
    EXPECT_EQ(SoftwareVersionValue("", "2.6.1", "view"), "");
    EXPECT_EQ(SoftwareVersionValue("Viewer", "", "view"), "");
    EXPECT_EQ(SoftwareVersionValue("Viewer", "2.6.1", ""), "");
    EXPECT_EQ(SoftwareVersionValue(""), "");

    EquipmentDataRow equipment;
    // The only value sits at index 3, so the append must use index 4, one past the highest key,
    // and not index 1, which the count would suggest.
    equipment.m_SoftwareVersions[3].SetValue("Scanner##1.0##scan##W32");
    AppendSoftwareVersion(equipment, SoftwareVersionValue("Viewer", "2.6.1", "view"));
    // An empty value adds nothing, which keeps the count at 2.
    AppendSoftwareVersion(equipment, "");
    ASSERT_EQ(equipment.m_SoftwareVersions.Count(), 2u);
    EXPECT_EQ(equipment.m_SoftwareVersions.GetValue(4).GetValue(), "Viewer##2.6.1##view##W32");
    SoftwareVersionTable table;
    ASSERT_TRUE(ParseSoftwareVersions(&equipment, table));
    EXPECT_EQ(table["Viewer"].GetNumber(1), 6);
    EXPECT_EQ(table["Viewer"].GetPlatform(), "W32");
}

// A CT slice in a series whose equipment names the programs that made it.
class CtAreaDoseProduct : public testing::Test {
protected:
    void SetUp() override {
        const SOPClass::Enum sopClass = SOPClass::CTImageStorage;
        PatientDataRow* patient = m_Set.NewPatientRow();
        StudyDataRow* study = m_Set.NewStudyRow();
        m_Series = m_Set.NewSeriesRow(sopClass);
        m_Equipment = m_Set.NewEquipmentRow(sopClass);
        m_Ct = static_cast<CtImageDataRow*>(m_Set.NewInstanceRow(sopClass));
        // Each row is added under a parent that is already in the set, and the chain stops at the
        // first failure. A fatal failure here keeps the test body from running with an incomplete
        // tree.
        ASSERT_TRUE(m_Set.AddPatient(patient) && m_Set.AddStudy(patient, study) && m_Set.AddSeries(study, m_Series) &&
                    m_Set.AddEquipment(m_Series, m_Equipment) && m_Set.AddInstance(m_Series, m_Ct));
        m_Ct->m_ImageAndFluoroscopyAreaDoseProduct.SetValue(12.5);
        m_Count.SetValue(100);
    }
    // Overwrites value 0, so each call replaces the programs of the call before.
    void Programs(const std::string& value) { m_Equipment->m_SoftwareVersions[0].SetValue(value); }

    PatientDataSet m_Set;
    SeriesDataRow* m_Series = nullptr;
    EquipmentDataRow* m_Equipment = nullptr;
    CtImageDataRow* m_Ct = nullptr;
    NumberDataType<unsigned int> m_Count;
    NumberDataType<double> m_Out;
};

TEST_F(CtAreaDoseProduct, IsTheSeriesTotalForTheProgramsThatStoreADosePerSlice) {
    // With 12.5 stored and 100 frames, 1250.0 marks a total of 12.5 * 100 and 12.5 a value
    // returned as stored. For the first program the change lies between versions 2.5 and 2.6, and
    // a program that is not known gets the total.
    const std::pair<const char*, double> cases[] = {
        {"TaskStackform.dll##2.5##stack##W32", 1250.0},
        {"TaskStackform.dll##2.6##stack##W32", 12.5},
        {"StackformIoDicomDll.dll##2.0##io##W32", 1250.0},
        {"StackformIoDicomDll.dll##3.0##io##W32", 12.5},
        {"stackformdll.dll##9.0##dll##W32", 1250.0},
        {"Another program##1.0##x##W32", 1250.0},
        {"Tessaly##1.0##viewer##W32", 12.5},
        {"Bellmoor Volume Converter##1.0##c##W32", 12.5},
        {"taskstackform.dll##2.5##names match exactly##W32", 1250.0},
    };
    for (const auto& [programs, total] : cases) {
        Programs(programs);
        EXPECT_TRUE(GetAreaDoseProduct(m_Ct, m_Count, m_Out)) << programs;
        EXPECT_DOUBLE_EQ(m_Out.GetValue(), total) << programs;
    }
}

TEST_F(CtAreaDoseProduct, AReformatSeriesKeepsTheSliceValueAndATotalNeedsAFrameCount) {
    Programs("TaskStackform.dll##2.5##stack##W32");
    // The program asks for a total, but a null count leaves nothing to multiply by, so the call
    // fails and nulls the output.
    EXPECT_FALSE(GetAreaDoseProduct(m_Ct, NumberDataType<unsigned int>(), m_Out));
    EXPECT_TRUE(m_Out.IsNull());
    // Without a frame count argument the row's Images in Acquisition counts.
    EXPECT_FALSE(GetAreaDoseProduct(m_Ct, m_Out));
    // Four images at 12.5 each give the 50.0 expected below.
    m_Ct->m_ImagesInAcquisition.SetValue(4);
    EXPECT_TRUE(GetAreaDoseProduct(m_Ct, m_Out));
    EXPECT_DOUBLE_EQ(m_Out.GetValue(), 50.0);
    // The series description overrides the program here: version 2.5 gave a total until now, but
    // the slice value comes back even with a count of 100.
    m_Series->m_SeriesDescription.SetValue("3D reformat v2");
    EXPECT_TRUE(GetAreaDoseProduct(m_Ct, m_Count, m_Out));
    EXPECT_DOUBLE_EQ(m_Out.GetValue(), 12.5);
}

TEST(AreaDoseProduct, OtherImagesTakeTheirFirstAcquisitionOrHaveNone) {
    PatientDataSet set;
    NumberDataType<double> out(7.0);
    auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(set.NewInstanceRow(SOPClass::XRay3DCraniofacialImageStorage));
    // A volume without any acquisition item has no dose to report.
    EXPECT_FALSE(GetAreaDoseProduct(volume, out));
    volume->m_XRay3DAcquisitionSequence[0].m_ImageAreaDoseProduct.SetValue(0.25);
    EXPECT_TRUE(GetAreaDoseProduct(volume, out));
    EXPECT_DOUBLE_EQ(out.GetValue(), 0.25);

    auto* dx = static_cast<DxImageDataRow*>(set.NewInstanceRow(SOPClass::DigitalXRayImageStorage_ForPresentation));
    dx->m_ImageAndFluoroscopyAreaDoseProduct.SetValue(3.0);
    // The stored 3.0 is not used for this image kind, and the 0.25 left in the output by the
    // previous call must be gone.
    EXPECT_FALSE(GetAreaDoseProduct(dx, out));
    EXPECT_TRUE(out.IsNull());
    EXPECT_FALSE(GetAreaDoseProduct(nullptr, out));

    // A slice outside any series keeps its own value.
    auto* ct = static_cast<CtImageDataRow*>(set.NewInstanceRow(SOPClass::CTImageStorage));
    ct->m_ImageAndFluoroscopyAreaDoseProduct.SetValue(2.0);
    EXPECT_TRUE(GetAreaDoseProduct(ct, out));
    EXPECT_DOUBLE_EQ(out.GetValue(), 2.0);
}

} // namespace
} // namespace Orvane::DataModule
