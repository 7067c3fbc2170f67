/*
 * Applies the intra-oral rules to an image row and its series row, then hands both on to the DX
 * controller. The intra-oral defaults go in first, so the DX checks see the completed values.
 */
#include "DicomFile/IoImageDicomFileDataController.h"

#include "DataSet/DataRowType.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

IoImageDicomFileDataController::IoImageDicomFileDataController() = default;

IoImageDicomFileDataController::~IoImageDicomFileDataController() = default;

bool IoImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    // With SOPClass::Unknown no list of accepted modalities applies: a missing modality becomes
    // IO, any other is kept.
    CheckModality(row.m_Modality, Id::Modality, Modality::IO, true, SOPClass::Unknown);
    return DxImageDicomFileDataController::CheckSeries(row);
}

bool IoImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<IoImageDataRow*>(&row);
    if (image == nullptr || row.GetRowType() != DataRowType::IoImage) {
        return false;
    }
    // There is no sensible default for the teeth shown, so their absence is only reported.
    CheckPresent(image->m_PrimaryAnatomicStructureSequence, Id::PrimaryAnatomicStructureSequence);
    CheckPresentOrDefault(image->m_PositionerType, Id::PositionerType,
                          CodedStringDataType<PositionerType::Enum>(PositionerType::None), true);
    // Both is a provisional default. If teeth are known, the block below replaces it with the side
    // they give, so a missing laterality can lead to two reports.
    CheckPresentOrDefault(image->m_ImageLaterality, Id::ImageLaterality,
                          CodedStringDataType<Laterality::Enum>(Laterality::Both), true);
    CheckPresentOrDefault(image->m_AnatomicRegionSequence, Id::AnatomicRegionSequence,
                          AnatomicRegionDataType(AnatomicRegion::JawRegion), true);
    if (!image->m_PrimaryAnatomicStructureSequence.IsNull()) {
        const Laterality::Enum derived = DeriveLaterality(image->m_PrimaryAnatomicStructureSequence);
        if (image->m_ImageLaterality.GetValue() != derived) {
            AddError(DataErrorKind::WrongValue, Id::ImageLaterality, TextOf(image->m_ImageLaterality));
            image->m_ImageLaterality.SetValue(derived);
        }
    }
    SeriesDataRow* series = SeriesOf(row);
    // The laterality now stands in the image, so the series must not state one as well.
    if (series != nullptr && !image->m_ImageLaterality.IsNull()) {
        series->m_Laterality.SetNull();
    }
    return DxImageDicomFileDataController::CheckInstance(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
