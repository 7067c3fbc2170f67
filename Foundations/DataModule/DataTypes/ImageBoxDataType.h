#pragma once

#include "DataTypes/PageBoxKindDataType.h"

namespace Orvane::DataModule {

// An image box of a report page.
using ImageBoxDataType = PageBoxKindDataType<1>;

} // namespace Orvane::DataModule
