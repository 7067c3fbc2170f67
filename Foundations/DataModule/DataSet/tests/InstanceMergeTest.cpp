/*
 * Runs MergeInstanceHierarchy on freshly made patient, study, series, equipment and instance rows
 * and checks which of them the data set keeps. MergeInstance builds the rows and passes them on
 * with an options value. Whether rows count as equal depends on the comparer set on the data set
 * beforehand, so a test that expects reuse has to call SetComparer before its first merge. The
 * instances collection is shared between the calls of one test and gathers the resulting rows.
 */
#include "DataSet/BasicPatientDataSetComparer.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/PatientDataSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Orvane::DataModule;
using DataAdapterModule::MergeInstanceHierarchy;

// Merges a patient "P1" (Doe^Jo) with study, series and equipment of one CT series and an instance of the UID,
// the instance prepared by the caller.
bool MergeInstance(PatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::string& uid,
                   int32_t options, const std::function<void(ImageDataRow&)>& prepare = nullptr,
                   SOPClass::Enum sopClass = SOPClass::CTImageStorage) {
    // Patient, study and series get the same key values on every call, so two calls differ only in
    // the instance UID and in what the caller's function changes.
    PatientDataRow* patient = dataSet.NewPatientRow();
    patient->m_PatientID.SetValue("P1");
    auto& name = patient->m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    name[PersonNameComponent::FamilyName].SetValue("Doe");
    name[PersonNameComponent::GivenName].SetValue("Jo");
    StudyDataRow* study = dataSet.NewStudyRow();
    study->m_StudyInstanceUID.SetValue("1.2.3");
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    series->m_SeriesInstanceUID.SetValue("1.2.3.4");
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    // The instance UID doubles as manufacturer name, which later tells from which call an
    // equipment row came.
    equipment->m_Manufacturer.SetValue(uid);
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    instance->m_SOPInstanceUID.SetValue(uid);
    if (prepare) {
        // The cast to a reference throws std::bad_cast for a row that is no image, so a prepare
        // function may be given only with an image SOP class.
        prepare(dynamic_cast<ImageDataRow&>(*instance));
    }
    return MergeInstanceHierarchy(dataSet, instances, patient, study, series, equipment, instance, options);
}

PointerDataType Bytes(const std::string& text) {
    return PointerDataType(text);
}

TEST(InstanceMerge, AddsTheFiveRowsWithTheirRelations) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0));
    ASSERT_EQ(1u, instances.GetCount());
    InstanceDataRow* instance = instances.GetFirst();
    EquipmentDataRow* equipment = nullptr;
    PatientDataRow* patient = nullptr;
    ASSERT_TRUE(dataSet.GetEquipment(instance, equipment));
    ASSERT_TRUE(dataSet.GetPatient(instance, patient));
    EXPECT_EQ("P1", patient->m_PatientID.ToDisplayString());
    // Without comparer nothing is equal: a second merge adds a second patient.
    ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0));
    EXPECT_EQ(2u, dataSet.GetPatientCount());
    EXPECT_EQ(2u, instances.GetCount());
}

TEST(InstanceMerge, ReusesEqualRowsAndKeepsTheSeriesEquipment) {
    PatientDataSet dataSet;
    dataSet.SetComparer(std::make_unique<BasicPatientDataSetComparer>(false));
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0));
    ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.6", 0));
    EXPECT_EQ(1u, dataSet.GetPatientCount());
    EXPECT_EQ(1u, dataSet.GetStudyCount());
    EXPECT_EQ(1u, dataSet.GetSeriesCount());
    EXPECT_EQ(2u, dataSet.GetInstanceCount());
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(dataSet.GetEquipment(instances.GetFirst(), equipment));
    // The second call brought equipment named "1.2.3.4.6", yet the series still leads to the one
    // from the first call.
    EXPECT_EQ("1.2.3.4.5", equipment->m_Manufacturer.ToDisplayString());
}

// An image read a second time completes the one held, each part only where it is still empty.
TEST(InstanceMerge, AnEqualImageTakesWhatTheOptionsAskForIntoEmptyPlaces) {
    // These fill the first image, so that the second merge meets a place already taken.
    const auto withPixels = [](ImageDataRow& image) { image.m_ImagePixel.m_PixelData = Bytes("pixels"); };
    const auto withIcon = [](ImageDataRow& image) { image.m_IconImage.m_PixelData = Bytes("icon"); };
    // Each case gives the state of the first image, the options of the second merge, its expected
    // result and the bytes held afterwards. In these cases 0x2 takes the pixel buffer, while 0x1
    // and 0x10 each take the icon; 0x12 is 0x10 and 0x2 together. The result is true only when
    // something was taken, so a place already filled gives false.
    const struct Case {
        const char* what;
        std::function<void(ImageDataRow&)> first;
        int32_t options;
        bool merged;
        const char* pixels;
        const char* icon;
    } cases[] = {
        {"no option", nullptr, 0, false, "", ""},
        {"pixel buffer into an empty image", nullptr, 0x2, true, "second", ""},
        {"pixel buffer over one held", withPixels, 0x2, false, "pixels", ""},
        {"icon (0x1)", nullptr, 0x1, true, "", "second icon"},
        {"icon (0x10)", nullptr, 0x10, true, "", "second icon"},
        {"icon over one held", withIcon, 0x10, false, "", "icon"},
        {"both", nullptr, 0x12, true, "second", "second icon"},
    };
    for (const Case& c : cases) {
        PatientDataSet dataSet;
        dataSet.SetComparer(std::make_unique<BasicPatientDataSetComparer>(false));
        DataCollection<InstanceDataRow*> instances;
        ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0, c.first)) << c.what;
        // The second image always offers both pixels and icon, so whatever is missing afterwards
        // was held back by the options or by data already there.
        const bool merged = MergeInstance(dataSet, instances, "1.2.3.4.5", c.options, [](ImageDataRow& image) {
            image.m_ImagePixel.m_PixelData = Bytes("second");
            image.m_IconImage.m_PixelData = Bytes("second icon");
        });
        EXPECT_EQ(c.merged, merged) << c.what;
        // One instance in the table shows that the second row was not added beside the first, even
        // when the merge returned true.
        ASSERT_EQ(1u, dataSet.GetInstanceCount()) << c.what;
        const auto* image = dynamic_cast<ImageDataRow*>(instances.GetFirst());
        ASSERT_NE(nullptr, image) << c.what;
        EXPECT_EQ(c.pixels, image->m_ImagePixel.m_PixelData.GetBytes()) << c.what;
        EXPECT_EQ(c.icon, image->m_IconImage.m_PixelData.GetBytes()) << c.what;
    }
}

TEST(InstanceMerge, AnEqualInstanceThatIsNoImageCannotBeMerged) {
    PatientDataSet dataSet;
    dataSet.SetComparer(std::make_unique<BasicPatientDataSetComparer>(false));
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0, nullptr, SOPClass::ColorSoftcopyPresentationStateStorageSOPClass));
    // 0x13 sets all the option bits used above, yet an equal instance that is no image has no
    // place for pixels or icon, and the result is false.
    EXPECT_FALSE(MergeInstance(dataSet, instances, "1.2.3.4.5", 0x13, nullptr, SOPClass::ColorSoftcopyPresentationStateStorageSOPClass));
    // Null rows throughout are answered with false.
    EXPECT_FALSE(MergeInstanceHierarchy(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
}

} // namespace
