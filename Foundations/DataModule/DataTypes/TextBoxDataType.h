#pragma once

#include "DataTypes/PageBoxKindDataType.h"

namespace Orvane::DataModule {

// A text box of a report page.
using TextBoxDataType = PageBoxKindDataType<2>;

} // namespace Orvane::DataModule
