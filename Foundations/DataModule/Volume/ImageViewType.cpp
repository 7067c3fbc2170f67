/*
 * Reads the view and the angular flag from an image row, with the row type choosing the position
 * that names the kind of slice.
 */
#include "Volume/ImageViewType.h"

#include "DataSet/DataRowType.h"
#include "DataSet/ImageDataRow.h"

namespace Orvane::DataModule::DataAdapterModule {

ImageType::Enum GetImageViewType(InstanceDataRow* row, bool& angular) {
    if (row == nullptr)
        return ImageType::Unknown;
    const int32_t type = row->GetRowType();
    ImageTypeCharacteristics::Enum kindPosition;
    if (type == DataRowType::CtImage)
        kindPosition = ImageTypeCharacteristics::ImplementationSpecific1;
    else if (type == DataRowType::XRay3DCraniofacialImage)
        kindPosition = ImageTypeCharacteristics::ModalitySpecific;
    else
        return ImageType::Unknown;
    // The cast is unchecked and rests on the row type tested above, so a new branch needs rows
    // that are ImageDataRow.
    auto& imageType = static_cast<ImageDataRow*>(row)->m_ImageType;
    const CodedStringDataType<ImageType::Enum>& kind = imageType[kindPosition];
    angular = !kind.IsNull() && kind.GetValue() == ImageType::Angular;
    return imageType[ImageTypeCharacteristics::ImplementationSpecific2].GetValue();
}

} // namespace Orvane::DataModule::DataAdapterModule
