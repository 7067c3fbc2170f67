/*
 * Checks computed radiography rows, series and image, before a store writes them. Each method
 * first refuses a row of another kind, then applies the rules special to CR, and finally hands the
 * row to the general image controller, whose answer it returns.
 */
#include "DicomFile/CrImageDicomFileDataController.h"

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

CrImageDicomFileDataController::CrImageDicomFileDataController() = default;

CrImageDicomFileDataController::~CrImageDicomFileDataController() = default;

bool CrImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    auto* series = dynamic_cast<CrSeriesDataRow*>(&row);
    // Both tests are needed: the cast also accepts a class derived from the CR series, and the row
    // type pins down the exact kind.
    if (series == nullptr || row.GetRowType() != DataRowType::CrSeries) {
        return false;
    }
    CheckModality(series->m_Modality, Id::Modality, Modality::CR, true, SOPClass::ComputedRadiographyImageStorage);
    FillEmpty(series->m_BodyPartExamined);
    FillEmpty(series->m_ViewPosition);
    return GeneralImageDicomFileDataController::CheckSeries(row);
}

bool CrImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<CrImageDataRow*>(&row);
    if (image == nullptr || row.GetRowType() != DataRowType::CrImage) {
        return false;
    }
    CheckPhotometric(image->m_ImagePixel.m_PhotometricInterpretation, Id::PhotometricInterpretation,
                     SOPClass::ComputedRadiographyImageStorage);
    // Works on the image together with its anatomic structure sequence, so it belongs here, where
    // the row is known as a CR image, and not in the general check.
    ReconcileSeriesLaterality(*image, image->m_PrimaryAnatomicStructureSequence);
    return GeneralImageDicomFileDataController::CheckInstance(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
