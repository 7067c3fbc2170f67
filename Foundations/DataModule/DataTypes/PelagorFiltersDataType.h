#pragma once

#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/PelagorFilterDataType.h"

namespace Orvane::DataModule {

// The filters of one image, in the order of the items of their private sequence.
class PelagorFiltersDataType : public CoreMultiDataType<PelagorFilterDataType, unsigned int> {};

} // namespace Orvane::DataModule
