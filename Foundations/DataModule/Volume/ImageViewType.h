#pragma once

#include "DataTypes/ImageType.h"

namespace Orvane::DataModule {
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

// The view an image of a volume shows, as its Image Type carries it: the fifth value of a CT or X-ray
// 3D image (Unknown where it is missing), with `angular` set when the value naming the kind of slice
// (the fourth of a CT image, the third of an X-ray 3D image) is "ANGULAR". A missing value is added to
// the row, empty. Any other row, or none: Unknown, and `angular` is left as it was.
ImageType::Enum GetImageViewType(InstanceDataRow* row, bool& angular);

} // namespace Orvane::DataModule::DataAdapterModule
