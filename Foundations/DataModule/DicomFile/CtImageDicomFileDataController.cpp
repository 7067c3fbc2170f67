/*
 * Checks CT series and image rows before a store writes them, with the values a CT image is
 * expected to carry as the yardstick. Each method turns away a row of another kind before it
 * touches any field, applies the CT rules, and ends in the general image controller, whose result
 * is the answer.
 */
#include "DicomFile/CtImageDicomFileDataController.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

CtImageDicomFileDataController::CtImageDicomFileDataController() = default;

CtImageDicomFileDataController::~CtImageDicomFileDataController() = default;

bool CtImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    auto* series = dynamic_cast<CtSeriesDataRow*>(&row);
    if (series == nullptr || row.GetRowType() != DataRowType::CtSeries) {
        return false;
    }
    CheckPresent(series->m_FrameOfReferenceUID, Id::FrameOfReferenceUID);
    CheckModality(series->m_Modality, Id::Modality, Modality::CT, true, SOPClass::CTImageStorage);
    FillEmpty(series->m_PositionReferenceIndicator);
    return GeneralImageDicomFileDataController::CheckSeries(row);
}

bool CtImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<CtImageDataRow*>(&row);
    // Returning here leaves the row untouched, since no check has run yet.
    if (image == nullptr || row.GetRowType() != DataRowType::CtImage) {
        return false;
    }
    const SOPClass::Enum ct = SOPClass::CTImageStorage;
    CheckPresent(image->m_PixelSpacing, Id::PixelSpacing);
    CheckPresent(image->m_ImageOrientationPatient, Id::ImageOrientationPatient);
    CheckPresent(image->m_ImagePositionPatient, Id::ImagePositionPatient);
    CheckImageType(image->m_ImageType, Id::ImageType,
                   MakeImageType({ImageType::Original, ImageType::Primary, ImageType::Axial}), true, ct);
    FillEmpty(image->m_SliceThickness);
    FillEmpty(image->m_KVP);
    FillEmpty(image->m_AcquisitionNumber);
    CheckMappingMatrix(image->m_ImageToEquipmentMappingMatrix, Id::ImageToEquipmentMappingMatrix);
    ReconcileSeriesLaterality(*image, image->m_PrimaryAnatomicStructureSequence);

    // A reference, so whatever the checks below change lands in the row itself and not in a copy.
    ImagePixelDataType& pixels = image->m_ImagePixel;
    CheckPhotometric(pixels.m_PhotometricInterpretation, Id::PhotometricInterpretation, ct);
    CheckBits(pixels.m_BitsAllocated, Id::BitsAllocated, 16, 16);
    CheckBits(pixels.m_BitsStored, Id::BitsStored, 12, 16);
    // Must follow the check of BitsStored, because the expected high bit is computed from the
    // value that check leaves behind. In DICOM the two go together: 12 stored bits have bit 11 as
    // their highest.
    CheckEquals(pixels.m_HighBit, Id::HighBit, HighBitFor(pixels.m_BitsStored), false);
    CheckEquals(pixels.m_SamplesPerPixel, Id::SamplesPerPixel, NumberDataType<int>(1), true);
    // The rescale offered here maps a stored value to Hounsfield units as value * 1 - 1024, so a
    // stored 1024 is water at 0 HU.
    CheckRescale(pixels.m_ModalityLUT.m_Rescale, Id::RescaleIntercept, MakeRescale(-1024.0, 1.0, ModalityLUTType::HU),
                 true, ct);
    return GeneralImageDicomFileDataController::CheckInstance(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
