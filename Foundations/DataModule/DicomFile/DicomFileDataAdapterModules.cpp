// The module mappings between the elements of the open file and the rows, the pixel-data step of a
// read and the choice of the controller of a write.
//
// A module without a mapping here leaves its row's values empty, exactly as a file without the
// module's attributes would; reading never fails for that. Writing needs a controller for the
// instance and a pixel-data encoder for its transfer syntax; while none can be made, every write is
// refused before anything is opened.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/DataRow.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/InstanceDataRow.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

bool DicomFileDataAdapter::ReadPatientRow(PatientDataRow&) {
    return true;
}

bool DicomFileDataAdapter::ReadStudyRow(StudyDataRow&) {
    return true;
}

bool DicomFileDataAdapter::ReadSeriesRow(SeriesDataRow&) {
    return true;
}

bool DicomFileDataAdapter::ReadEquipmentRow(EquipmentDataRow&) {
    return true;
}

bool DicomFileDataAdapter::ReadInstanceRow(InstanceDataRow&, const std::int32_t&, const std::int32_t&) {
    return true;
}

bool DicomFileDataAdapter::DecodeRowPixelData(DataRow& row, const std::int32_t& readFlags,
                                              const std::int32_t&, const std::int32_t&) {
    const bool image = row.IsOfCategory(DataRowCategory::Image);
    if (!image && !row.IsOfCategory(DataRowCategory::RawData)) {
        return true;
    }
    if (image && (readFlags & (ReadIconFrame | ReadOneFrame | ReadAllFrames)) == 0) {
        return true;
    }
    // Frames asked for need the decoder of the row's transfer syntax, and none is at hand.
    return false;
}

bool DicomFileDataAdapter::LoadCustomData(const std::int32_t&, const std::string&, InstanceCustomDataType&,
                                          DicomDataElement*) {
    return false;
}

bool DicomFileDataAdapter::SelectController(InstanceDataRow&, const TransferSyntax::Enum*) {
    DicomDataAdapter::ResetInstanceState();
    return false;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
