/*
 * Completes the equipment and image rows of a secondary capture, then leaves the verdict to the
 * general image controller. The two overrides treat a row of another type differently: the
 * equipment check refuses it, while the instance check only skips its own step.
 */
#include "DicomFile/ScImageDicomFileDataController.h"

#include "DataSet/DataRowType.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

ScImageDicomFileDataController::ScImageDicomFileDataController() = default;

ScImageDicomFileDataController::~ScImageDicomFileDataController() = default;

bool ScImageDicomFileDataController::CheckEquipment(EquipmentDataRow& row) {
    auto* equipment = dynamic_cast<ScEquipmentDataRow*>(&row);
    // A refused row is left unchanged and does not reach the base check.
    if (equipment == nullptr || row.GetRowType() != DataRowType::ScEquipment) {
        return false;
    }
    CheckPresentOrDefault(equipment->m_ConversionType, Id::ConversionType,
                          CodedStringDataType<ConversionType::Enum>(ConversionType::WSD), true);
    return GeneralImageDicomFileDataController::CheckEquipment(row);
}

bool ScImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    // The laterality is reconciled first, so the base check judges the row as it then stands.
    if (auto* image = dynamic_cast<ScImageDataRow*>(&row)) {
        ReconcileSeriesLaterality(*image, image->m_PrimaryAnatomicStructureSequence);
    }
    return GeneralImageDicomFileDataController::CheckInstance(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
