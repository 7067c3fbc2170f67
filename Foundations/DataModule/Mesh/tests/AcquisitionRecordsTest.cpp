/*
 * Exercises the scan settings that a mesh instance keeps as custom-data items, and the comparison
 * and ordering of implant model descriptions. The settings tests write to or read from a row
 * linked to a patient, study and series, since the reference to a series is taken from the row's
 * own series. Items are inspected directly on the row as well as through a second object that
 * reads them back. The implant tests need no data set and work on values built by one helper.
 */
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/ImplantModelDescription.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "MeshTestSupport.h"
#include "DataSet/OwningPatientDataSet.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane::DataModule;

namespace {

// A raw-data instance under its patient, study and series.
struct LinkedInstance {
    // The two pointers below refer to rows linked in this data set, so they are used only while
    // the struct lives.
    PatientDataSet dataSet;
    SeriesDataRow* series = nullptr;
    InstanceDataRow* instance = nullptr;

    LinkedInstance() {
        instance = MeshTest::AddLinkedInstance(dataSet, SOPClass::RawDataStorage);
        EXPECT_NE(instance, nullptr);
        series = GetInstanceSeries(instance);
        // The fixed UID gives the series tests a known value to compare with and to change.
        series->m_SeriesInstanceUID.SetValue("1.2.3.4.5");
    }
};

TEST(MeshAcquisitionInformation, ARowWithoutItemsReadsTheDefaults) {
    LinkedInstance linked;
    MeshAcquisitionInformation information;
    // Values other than the defaults are set first, so the checks show that Read resets a field
    // whose item is missing and does not merely leave it alone.
    information.SetScanObject(4);
    information.SetVolumesToStitch(2);
    ASSERT_TRUE(information.Read(*linked.instance));
    EXPECT_EQ(information.GetScanObject(), 0);
    EXPECT_EQ(information.GetFunctionMode(), 0);
    EXPECT_EQ(information.GetScanMode(), 0);
    EXPECT_EQ(information.GetOrientation(), 0);
    EXPECT_EQ(information.GetScanQuality(), 0);
    EXPECT_EQ(information.GetCollimatorMode(), 0);
    EXPECT_EQ(information.GetVolumesToStitch(), -1);
    EXPECT_TRUE(information.GetReferencedSeriesUID().IsNull());
}

TEST(MeshAcquisitionInformation, VolumesToStitchFollowTheIntegerRule) {
    // Leading blanks and a plus sign are accepted and reading stops at the first other character,
    // so " +12abc" gives 12. Text without digits gives 0, while an item without bytes gives -1,
    // the same as a missing item.
    const struct {
        const char* text;
        std::int32_t volumes;
    } cases[] = {{"3", 3}, {"x", 0}, {"", -1}, {" +12abc", 12}};
    for (const auto& c : cases) {
        // A new row per case keeps an item of one case from being seen by the next.
        LinkedInstance linked;
        linked.instance->m_CustomData[MeshAcquisitionInformation::VolumesToStitchKey].AssignBytes(c.text);
        if (*c.text == '\0') {
            // An empty item: present, but no bytes.
            linked.instance->m_CustomData[MeshAcquisitionInformation::VolumesToStitchKey].Reset();
        }
        MeshAcquisitionInformation information;
        information.Read(*linked.instance);
        EXPECT_EQ(information.GetVolumesToStitch(), c.volumes) << c.text;
    }
}

TEST(MeshAcquisitionInformation, WritesKeyTextsAndRemovesUnknownValues) {
    LinkedInstance linked;
    MeshAcquisitionInformation information;
    // Every setting gets a known value, while the referenced series is left unset on purpose; its
    // item must then not appear on the row.
    information.SetScanObject(4);
    information.SetScanMode(2);
    information.SetFunctionMode(5);
    information.SetOrientation(3);
    information.SetScanQuality(1);
    information.SetCollimatorMode(2);
    information.SetVolumesToStitch(3);
    ASSERT_TRUE(information.Write(*linked.instance));
    // The items hold key texts, not numbers or display texts: scan object 4 is stored as
    // "BiteWax". The doubled backslash in the orientation is one character in the stored text.
    const struct {
        const char* key;
        const char* text;
    } stored[] = {{"3DACQ_SCAN_OBJECT", "BiteWax"},     {"3DACQ_SCAN_MODE", "ShortScan"},
                  {"3DACQ_FUNCTION_MODE", "Calib"},    {"PATIENT_ORIENTATION", "Lingual\\H"},
                  {"3DACQ_SCAN_QUALITY", "HighSensibility"}, {"3DACQ_COLLIMATOR_MODE", "Tracking"},
                  {"3DACQ_NB_VOLUME_TO_STITCH", "3"}};
    for (const auto& s : stored) {
        std::string text;
        EXPECT_TRUE(Orvane::ObjectsIO::GetCustomDataText(*linked.instance, s.key, text)) << s.key;
        EXPECT_EQ(text, s.text) << s.key;
    }
    EXPECT_FALSE(linked.instance->m_CustomData.Contains("REFERENCED_SERIES_UID"));

    MeshAcquisitionInformation back;
    back.Read(*linked.instance);
    EXPECT_EQ(back.GetOrientation(), 3);
    EXPECT_EQ(back.GetScanQuality(), 1);

    // The second Write goes to a row that already has all these items. Scan mode 9 has no key text
    // and -1 stands for no volume count, so both items must disappear and not keep their old text.
    // Scan quality 0 is treated differently: its item stays.
    information.SetScanMode(9);
    information.SetVolumesToStitch(-1);
    information.SetScanQuality(0);
    information.Write(*linked.instance);
    EXPECT_FALSE(linked.instance->m_CustomData.Contains("3DACQ_SCAN_MODE"));
    EXPECT_FALSE(linked.instance->m_CustomData.Contains("3DACQ_NB_VOLUME_TO_STITCH"));
    EXPECT_TRUE(linked.instance->m_CustomData.Contains("3DACQ_SCAN_QUALITY"));
}

TEST(MeshAcquisitionInformation, TheReferencedSeriesCountsOnceWrittenAndReadBack) {
    LinkedInstance linked;
    MeshAcquisitionInformation information;
    ASSERT_TRUE(information.SetReferencedSeries(*linked.instance));
    EXPECT_EQ(information.GetReferencedSeriesUID().GetValue(), "1.2.3.4.5");
    // The series attribute's modified flag came along: not set by SetValue here.
    linked.series->m_SeriesInstanceUID.SetModified(false);
    information.SetReferencedSeries(*linked.instance);
    // The UID is still that of the row's series, yet it does not count as a match, because the
    // modified flag was copied as false along with the value.
    EXPECT_FALSE(information.IsReferencedSeries(*linked.instance));
    linked.series->m_SeriesInstanceUID.SetModified(true);
    information.SetReferencedSeries(*linked.instance);
    // The flag is set and the reference taken again before writing; the new object then gets the
    // UID only from the row's items.
    information.Write(*linked.instance);
    MeshAcquisitionInformation back;
    back.Read(*linked.instance);
    EXPECT_TRUE(back.IsReferencedSeries(*linked.instance));
    // The stored UID does not follow the series: after the last component changes from 5 to 6, the
    // same row no longer matches.
    linked.series->m_SeriesInstanceUID.SetValue("1.2.3.4.6");
    EXPECT_FALSE(back.IsReferencedSeries(*linked.instance));

    // This row was made but never added under a series, so there is no UID to take or to compare,
    // and both calls answer false.
    PatientDataSet alone;
    InstanceDataRow* orphan = alone.NewInstanceRow(SOPClass::RawDataStorage);
    EXPECT_FALSE(information.SetReferencedSeries(*orphan));
    EXPECT_FALSE(back.IsReferencedSeries(*orphan));
}

// A failure to load is reported as no match, also for two equal empty paths.
TEST(MeshAcquisitionInformation, FilesThatCannotBeReadNeverMatch) {
    EXPECT_FALSE(MeshMatchesVolume("/nonexistent/volume.dcm", "/nonexistent/mesh.dcm"));
    EXPECT_FALSE(MeshMatchesVolume("", ""));
}

// Only the names and the version vary between calls; all other values are fixed, so two results
// differ just in what the caller passed.
ImplantModelDescription Model(const std::string& manufacturer, const std::string& brand, const std::string& model,
                              const std::string& version = "1") {
    return ImplantModelDescription(manufacturer, brand, model, version, "2", "active", "M-1", 10, 3.5, 4, 1, 2, 3,
                                   false, true, false, 12.5, 4.2, 1.1);
}

TEST(ImplantModelDescription, EqualityUsesAnAbsoluteTolerance) {
    const ImplantModelDescription fresh;
    EXPECT_EQ(fresh.m_Red, 200);
    EXPECT_EQ(fresh.m_Blue, 255);
    EXPECT_EQ(fresh.m_HeadLength, -1.0);
    const ImplantModelDescription full = Model("A", "B", "C");
    EXPECT_EQ(full.m_CatalogueLength, 12.5);
    // The constructor takes one catalogue length and fills both length fields with it.
    EXPECT_EQ(full.m_SecondCatalogueLength, 12.5);
    EXPECT_TRUE(full.m_FourthText.empty());

    ImplantModelDescription a;
    ImplantModelDescription b;
    // The limit lies between 1e-17 and 1e-15. Against 0 a relative tolerance would refuse even the
    // smaller difference, which is why the test compares with 0.
    a.m_Length = 0.0;
    b.m_Length = 1e-17;
    EXPECT_TRUE(a == b);
    b.m_Length = 1e-15;
    EXPECT_FALSE(a == b);

    ImplantModelDescription recoloured = full;
    // Colour and model version count for equality but not for geometry; the head diameter changed
    // further down counts for geometry.
    recoloured.m_Red = 7;
    recoloured.m_ModelVersion = "9";
    EXPECT_FALSE(recoloured == full);
    EXPECT_TRUE(recoloured.IsSameGeometry(full));
    recoloured.m_HeadDiameter = 4.3;
    EXPECT_FALSE(recoloured.IsSameGeometry(full));
}

TEST(ImplantModelDescription, OrdersByNamesAndCatalogueGroupsByVersionNumber) {
    // Each model differs in another name, so the result shows their rank: manufacturer first, then
    // brand, then model. A/A/B comes ahead of A/B/A, which gives the "AB" checked below; with the
    // model ranked above the brand it would be "BA".
    std::vector<ImplantModelDescription> models = {Model("B", "A", "A"), Model("A", "B", "A"), Model("A", "A", "B")};
    std::sort(models.begin(), models.end(), LessByNames);
    EXPECT_EQ(models[0].m_BrandName + models[0].m_ModelName, "AB");
    EXPECT_EQ(models[2].m_ManufacturerName, "B");

    // Versions compare as numbers: 3 comes before 10, though as text "10" would come first. "1a"
    // is read as 1 and so precedes 3. An empty group is neither before nor after another one.
    const std::vector<ImplantModelDescription> three = {Model("A", "A", "A", "3")};
    const std::vector<ImplantModelDescription> ten = {Model("A", "A", "A", "10")};
    const std::vector<ImplantModelDescription> letter = {Model("A", "A", "A", "1a")};
    const std::vector<ImplantModelDescription> empty;
    EXPECT_TRUE(LessByCatalogueVersion(three, ten));
    EXPECT_FALSE(LessByCatalogueVersion(ten, three));
    EXPECT_TRUE(LessByCatalogueVersion(letter, three));
    EXPECT_FALSE(LessByCatalogueVersion(letter, empty));
    EXPECT_FALSE(LessByCatalogueVersion(empty, letter));
}

} // namespace
