/*
 * Fills in the values a raw data instance and its series may lack, then hands each row to the base
 * controller. The defaults come first, so the base check sees the completed row, and for a row
 * that is not refused here its result is the one returned.
 */
#include "DicomFile/RawDataDicomFileDataController.h"

#include "DataSet/DataRowType.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataTypes/DateTime.h"
#include "DataTypes/UIDGenerator.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

RawDataDicomFileDataController::RawDataDicomFileDataController() = default;

RawDataDicomFileDataController::~RawDataDicomFileDataController() = default;

bool RawDataDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* raw = dynamic_cast<RawDataDataRow*>(&row);
    // The C++ type and the row's own type tag must both match. A mismatch returns before any
    // default is set or the base check runs.
    if (raw == nullptr || row.GetRowType() != DataRowType::RawData) {
        return false;
    }
    CheckPresentOrDefault(raw->m_ContentDateTime, Id::ContentDate, DateTimeDataType(date_time::Now()), true);
    CheckPresentOrDefault(raw->m_CreatorVersionUID, Id::CreatorVersionUID,
                          NewUID(UIDGenerator::FileMetaInformation), true);
    FillEmpty(raw->m_InstanceNumber);
    return DicomFileDataController::CheckInstance(row);
}

bool RawDataDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    CheckPresentOrDefault(row.m_Modality, Id::Modality, CodedStringDataType<Modality::Enum>(Modality::OT), true);
    return DicomFileDataController::CheckSeries(row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
