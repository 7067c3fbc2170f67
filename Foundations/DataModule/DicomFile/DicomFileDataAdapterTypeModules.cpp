// The modules that follow the general image (by image type), and those of raw data and presentation
// states, and the choice of the controller of a write. So far: the icon of raw data, which its pixel
// data needs; a module without a mapping here leaves its row's values empty, exactly as a file
// without its attributes would, and writes nothing. Writing needs a controller for the instance and
// a pixel-data encoder for its transfer syntax; while none can be made, every write is refused
// before anything is opened.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/ImageDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

bool DicomFileDataAdapter::ReadImageTypeModule(ImageDataRow&, const std::int32_t&) {
    return true;
}

bool DicomFileDataAdapter::WriteImageTypeModule(const ImageDataRow&) {
    return true;
}

// The icon's pixel data lies in an item, which is never encapsulated.
bool DicomFileDataAdapter::ReadRawDataModule(RawDataDataRow& row, const std::int32_t& readFlags) {
    if ((readFlags & (ReadIconBlock | ReadIconFrame)) == 0) {
        return true;
    }
    std::unique_ptr<DicomDataElement> sequence = FindRootElement(DicomAttributeId::IconImageSequence);
    std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
    return !item ||
           ReadImagePixelModule(row.m_IconImage, readFlags, 0, 1, TransferSyntax::ExplicitVRLittleEndian, item.get());
}

bool DicomFileDataAdapter::WriteRawDataModule(const RawDataDataRow&) {
    return true;
}

bool DicomFileDataAdapter::ReadPresentationStateModule(PresentationStateDataRow&) {
    return true;
}

bool DicomFileDataAdapter::WritePresentationStateModule(const PresentationStateDataRow&) {
    return true;
}

bool DicomFileDataAdapter::SelectController(InstanceDataRow&, const TransferSyntax::Enum*) {
    DicomDataAdapter::ResetInstanceState();
    return false;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
