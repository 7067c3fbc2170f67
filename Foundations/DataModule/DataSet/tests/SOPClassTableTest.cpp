/*
 * Tests how the series, equipment and instance tables pick a row class from a SOP class, and how
 * values pass between rows. The first test runs one list of expectations through all three tables;
 * the second copies rows through NewRow, which makes the target itself; the third copies between
 * existing rows of different classes with CopySeriesValues and CopyEquipmentValues. Rows are used
 * through the pointers their tables return and are not deleted here, so the tables must outlive
 * those uses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EquipmentDataTable.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataTable.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/RowValueCopy.h"
#include "DataSet/SeriesDataTable.h"

using namespace Orvane::DataModule;

namespace {

// The row class each table makes for a SOP class.
struct SOPClassCase {
    // Passed to NewRow of all three tables, and expected back as the stamp on each row.
    SOPClass::Enum sopClass;
    // This and the next two are the DataRowType numbers that GetRowType must return, one for each
    // table.
    int32_t series;
    int32_t equipment;
    int32_t instance;
};

// The three columns vary independently, and a SOP class without a row class of its own gets a
// general one. CT storage gives CtSeries, Equipment and CtImage, while enhanced CT gives Series,
// Equipment and GeneralImage. The color presentation state has a special series but only a
// GeneralInstance. A new special row class in a table needs its entry changed here.
const SOPClassCase kSOPClasses[] = {
    {SOPClass::Unknown, DataRowType::Series, DataRowType::Equipment, DataRowType::GeneralInstance},
    {SOPClass::VerificationSOPClass, DataRowType::Series, DataRowType::Equipment,
     DataRowType::GeneralInstance},
    {SOPClass::ComputedRadiographyImageStorage, DataRowType::CrSeries, DataRowType::Equipment,
     DataRowType::CrImage},
    {SOPClass::DigitalXRayImageStorage_ForPresentation, DataRowType::DxSeries, DataRowType::DxEquipment,
     DataRowType::DxImage},
    {SOPClass::DigitalXRayImageStorage_ForProcessing, DataRowType::DxSeries, DataRowType::DxEquipment,
     DataRowType::DxImage},
    {SOPClass::DigitalMammographyXRayImageStorage_ForProcessing, DataRowType::Series, DataRowType::Equipment,
     DataRowType::GeneralImage},
    {SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation, DataRowType::IoSeries,
     DataRowType::DxEquipment, DataRowType::IoImage},
    {SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing, DataRowType::IoSeries,
     DataRowType::DxEquipment, DataRowType::IoImage},
    {SOPClass::CTImageStorage, DataRowType::CtSeries, DataRowType::Equipment, DataRowType::CtImage},
    {SOPClass::EnhancedCTImageStorage, DataRowType::Series, DataRowType::Equipment,
     DataRowType::GeneralImage},
    {SOPClass::SecondaryCaptureImageStorage, DataRowType::ScSeries, DataRowType::ScEquipment,
     DataRowType::ScImage},
    {SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass, DataRowType::PresentationStateSeries,
     DataRowType::Equipment, DataRowType::GrayscalePresentationState},
    {SOPClass::ColorSoftcopyPresentationStateStorageSOPClass, DataRowType::PresentationStateSeries,
     DataRowType::Equipment, DataRowType::GeneralInstance},
    {SOPClass::PseudoColorSoftcopyPresentationStateStorageSOPClass, DataRowType::Series,
     DataRowType::Equipment, DataRowType::GeneralInstance},
    {SOPClass::XRay3DCraniofacialImageStorage, DataRowType::XRay3DCraniofacialSeries, DataRowType::Equipment,
     DataRowType::XRay3DCraniofacialImage},
    {SOPClass::RawDataStorage, DataRowType::Series, DataRowType::Equipment, DataRowType::RawData},
    {SOPClass::VLEndoscopicImageStorage, DataRowType::Series, DataRowType::Equipment, DataRowType::VlImage},
    {SOPClass::VLPhotographicImageStorage, DataRowType::Series, DataRowType::Equipment, DataRowType::VlImage},
    {SOPClass::EncapsulatedPDFStorage, DataRowType::EncapsulatedPDFSeries,
     DataRowType::EncapsulatedPDFEquipment, DataRowType::EncapsulatedPDFDocument},
    {SOPClass::VantelReportSOPClass, DataRowType::Series, DataRowType::Equipment, DataRowType::VantelReport},
};

} // namespace

TEST(SOPClassTables, MakeTheRowClassOfEachSOPClassAndStampIt) {
    SeriesDataTable series("Series");
    EquipmentDataTable equipments("Equipments");
    InstanceDataTable instances("Instances");
    for (const SOPClassCase& c : kSOPClasses) {
        // Adds the SOP class name to failures in this pass, since the line number alone is the
        // same for every case.
        SCOPED_TRACE(SOPClass::ToName(c.sopClass));
        SeriesDataRow* seriesRow = series.NewRow(c.sopClass);
        EquipmentDataRow* equipmentRow = equipments.NewRow(c.sopClass);
        InstanceDataRow* instanceRow = instances.NewRow(c.sopClass);
        // The rows are dereferenced below, so a null one must end the test. ASSERT leaves the
        // whole test function, and the remaining cases are then not run.
        ASSERT_NE(seriesRow, nullptr);
        ASSERT_NE(equipmentRow, nullptr);
        ASSERT_NE(instanceRow, nullptr);
        EXPECT_EQ(seriesRow->GetRowType(), c.series);
        EXPECT_EQ(equipmentRow->GetRowType(), c.equipment);
        EXPECT_EQ(instanceRow->GetRowType(), c.instance);
        // The row type cannot stand in for the stamp: Unknown, enhanced CT and raw data all give a
        // plain Series row, and only the stamp tells them apart.
        EXPECT_TRUE(seriesRow->IsSOPClass(c.sopClass));
        EXPECT_TRUE(equipmentRow->IsSOPClass(c.sopClass));
        EXPECT_TRUE(instanceRow->IsSOPClass(c.sopClass));
        EXPECT_EQ(instanceRow->GetState(), DataRowState::New);
        EXPECT_EQ(instances.NewRow(*instanceRow)->GetRowType(), c.instance) << "a copy is of the same class";
    }
    // Counted on the series table because it gets exactly one row per case. The instance table
    // gets a second one from the copy.
    EXPECT_EQ(series.GetRowCount(true), std::size(kSOPClasses));
    // The category is a broader question than the row type: this row's type is
    // GrayscalePresentationState, and it must also answer to PresentationState.
    EXPECT_TRUE(instances.NewRow(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass)
                    ->IsOfCategory(DataRowCategory::PresentationState));
}

TEST(SOPClassTables, CopyOfARowIsOfTheClassOfItsSOPClassWithItsValues) {
    SeriesDataTable series("Series");
    // The static_cast relies on the table making a CrSeriesDataRow for this SOP class, as the list
    // above expects.
    auto* cr = static_cast<CrSeriesDataRow*>(series.NewRow(SOPClass::ComputedRadiographyImageStorage));
    cr->m_FilterType.SetValue("Cu");
    cr->m_SeriesNumber.SetValue(3);
    SeriesDataRow* copy = series.NewRow(*cr);
    // Confirms the real class of the copy first, since the static_cast in the next line does not
    // check it.
    ASSERT_NE(dynamic_cast<CrSeriesDataRow*>(copy), nullptr);
    // The filter type belongs to the CR class and the series number to the series class, so
    // together they show that both levels were copied.
    EXPECT_EQ(static_cast<CrSeriesDataRow*>(copy)->m_FilterType.ToString(), "Cu");
    EXPECT_EQ(copy->m_SeriesNumber.GetValue(), 3);
    EXPECT_TRUE(copy->IsSOPClass(SOPClass::ComputedRadiographyImageStorage));

    // This SOP class is expected to give a plain Series row, which covers copying when there is no
    // special class to choose. The description must still come across.
    SeriesDataRow* blending = series.NewRow(SOPClass::BlendingSoftcopyPresentationStateStorageSOPClass);
    blending->m_SeriesDescription.SetValue("blend");
    SeriesDataRow* blendingCopy = series.NewRow(*blending);
    EXPECT_EQ(blendingCopy->GetRowType(), DataRowType::Series);
    EXPECT_EQ(blendingCopy->m_SeriesDescription.ToString(), "blend");

    InstanceDataTable instances("Instances");
    // Enhanced CT gives a GeneralImage row, and the cast depends on that row being an
    // ImageDataRow.
    auto* image = static_cast<ImageDataRow*>(instances.NewRow(SOPClass::EnhancedCTImageStorage));
    image->m_ImagePixel.m_PixelData = PointerDataType(std::string(64, 'p'));
    image->m_ImageComments.SetValue("axial");
    auto* imageCopy = dynamic_cast<ImageDataRow*>(instances.NewRow(*image));
    ASSERT_NE(imageCopy, nullptr);
    EXPECT_EQ(imageCopy->m_ImageComments.ToString(), "axial");
    // Compares addresses, not contents: both rows must refer to the same 64 bytes. Equal bytes in
    // a second buffer would fail.
    EXPECT_EQ(imageCopy->m_ImagePixel.m_PixelData.GetData(), image->m_ImagePixel.m_PixelData.GetData())
        << "pixel data is shared, not copied";
}

// The source comes first and the target second. The target keeps its own class and SOP class
// stamp, and how much it receives depends on the closest class that the two rows have in common.
TEST(RowValueCopies, UseTheMostSpecificClassBothRowsShare) {
    SeriesDataTable series("Series");
    auto* dx =
        static_cast<DxSeriesDataRow*>(series.NewRow(SOPClass::DigitalXRayImageStorage_ForPresentation));
    auto* io = static_cast<IoSeriesDataRow*>(
        series.NewRow(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing));
    auto* cr = static_cast<CrSeriesDataRow*>(series.NewRow(SOPClass::ComputedRadiographyImageStorage));
    dx->m_PositionReferenceIndicator.SetValue("mandible");
    dx->m_SeriesDescription.SetValue("bitewing");

    EXPECT_TRUE(CopySeriesValues(*dx, *io));
    EXPECT_EQ(io->m_PositionReferenceIndicator.ToString(), "mandible")
        << "the DX values go with a DX-IO copy";
    EXPECT_EQ(io->m_SeriesDescription.ToString(), "bitewing");
    EXPECT_EQ(io->GetRowType(), DataRowType::IoSeries);
    // The test never sets a modality, so DX comes from the source row's preset and replaces what
    // the intraoral row had.
    EXPECT_EQ(io->m_Modality.GetValue(), Modality::DX) << "values are copied, the modality among them";
    // The stamp is not among the copied values: the source was made for DX presentation, yet the
    // target still answers to intraoral processing.
    EXPECT_TRUE(io->IsSOPClass(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing));

    // Set before the copy so that a copy reaching past the shared series level would show, by
    // clearing or replacing "Al".
    cr->m_FilterType.SetValue("Al");
    EXPECT_TRUE(CopySeriesValues(*dx, *cr));
    EXPECT_EQ(cr->m_SeriesDescription.ToString(), "bitewing");
    EXPECT_EQ(cr->m_FilterType.ToString(), "Al") << "only the series values between unrelated classes";
    EXPECT_EQ(cr->GetRowType(), DataRowType::CrSeries);

    EquipmentDataTable equipments("Equipments");
    auto* dxEquipment = static_cast<DxEquipmentDataRow*>(
        equipments.NewRow(SOPClass::DigitalXRayImageStorage_ForPresentation));
    // A different SOP class from that of dxEquipment but the same DxEquipment row class, so the DX
    // values are expected to be copied too.
    auto* otherDx = static_cast<DxEquipmentDataRow*>(
        equipments.NewRow(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing));
    EquipmentDataRow* plain = equipments.NewRow(SOPClass::CTImageStorage);
    dxEquipment->m_DetectorTemperatures[0].SetValue(31.5);
    dxEquipment->m_DetectorTemperatures[2].SetValue(33.0);
    dxEquipment->m_Manufacturer.SetValue("maker");
    EXPECT_TRUE(CopyEquipmentValues(*dxEquipment, *otherDx));
    EXPECT_EQ(otherDx->m_DetectorTemperatures.Count(), 2u);
    // The gap has to survive: entries 0 and 2 stay at their positions, giving a count of 2, null
    // at index 1 and 33.0 at index 2. Packing them together would put 33.0 at index 1.
    EXPECT_TRUE(otherDx->m_DetectorTemperatures.GetValue(1).IsNull());
    EXPECT_EQ(otherDx->m_DetectorTemperatures.GetValue(2).GetValue(), 33.0);
    // CT equipment is a plain Equipment row with no place for detector temperatures. The copy
    // still succeeds, passes on the manufacturer and leaves the row type alone.
    EXPECT_TRUE(CopyEquipmentValues(*dxEquipment, *plain));
    EXPECT_EQ(plain->m_Manufacturer.ToString(), "maker");
    EXPECT_EQ(plain->GetRowType(), DataRowType::Equipment);
}
