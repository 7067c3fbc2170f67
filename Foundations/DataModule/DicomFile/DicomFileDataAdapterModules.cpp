// The module mappings between the elements of the open file and the rows, and the choice of the
// controller of a write.
//
// A module without a mapping here leaves its row's values empty, exactly as a file without the
// module's attributes would; reading never fails for that. The instance reader reads, so far, only
// what the pixel data needs. Writing needs a controller for the instance and a pixel-data encoder
// for its transfer syntax; while none can be made, every write is refused before anything is opened.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/DataRow.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "Dictionary/DicomAttributeId.h"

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

// So far only what the pixel transfer needs: the transfer syntax and the image pixel modules of the
// image and its icon (of the icon alone for raw data).
bool DicomFileDataAdapter::ReadInstanceRow(InstanceDataRow& row, const std::int32_t& readFlags,
                                           const std::int32_t& firstFrame) {
    CodedStringDataType<TransferSyntax::Enum>& syntax = row.m_FileMetaInformation.TransferSyntaxUID;
    ReadElementValue(DicomAttributeId::TransferSyntaxUID, syntax, nullptr);
    // A file without file meta information is implicit VR little endian.
    if (syntax.IsNull() && !HasElement(DicomAttributeId::MediaStorageSOPClassUID, nullptr) &&
        !HasElement(DicomAttributeId::MediaStorageSOPInstanceUID, nullptr)) {
        syntax.SetValue(TransferSyntax::ImplicitVRLittleEndian);
    }
    ImagePixelDataType* icon = nullptr;
    auto* image = dynamic_cast<ImageDataRow*>(&row);
    if (row.IsOfCategory(DataRowCategory::Image) && image != nullptr) {
        icon = &image->m_IconImage;
    } else if (row.IsOfCategory(DataRowCategory::RawData)) {
        if (auto* raw = dynamic_cast<RawDataDataRow*>(&row)) {
            icon = &raw->m_IconImage;
        }
        image = nullptr;
    } else {
        return true;
    }
    // The icon's pixel data lies in an item, which is never encapsulated.
    if (icon != nullptr && (readFlags & (ReadIconBlock | ReadIconFrame)) != 0) {
        std::unique_ptr<DicomDataElement> sequence = FindRootElement(DicomAttributeId::IconImageSequence);
        std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
        if (item && !ReadImagePixelModule(*icon, readFlags, 0, 1, TransferSyntax::ExplicitVRLittleEndian, item.get())) {
            return false;
        }
    }
    if (image == nullptr) {
        return true;
    }
    ReadElementValue(DicomAttributeId::NumberOfFrames, image->m_NumberOfFrames, nullptr);
    if (image->m_NumberOfFrames.IsNull()) {
        image->m_NumberOfFrames.SetValue(1);
    }
    if (firstFrame < 0 || firstFrame >= image->m_NumberOfFrames.GetValue()) {
        return false;
    }
    const bool all = (readFlags & ReadAllFrames) != 0;
    const std::uint32_t first = all ? 0 : std::uint32_t(firstFrame);
    const std::uint32_t end = all ? std::uint32_t(image->m_NumberOfFrames.GetValue()) : first + 1;
    return ReadImagePixelModule(image->m_ImagePixel, readFlags, first, end,
                                syntax.IsNull() ? TransferSyntax::Unknown : syntax.GetValue(), nullptr);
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
