#pragma once

#include "Core/Slicing/SliceType.h"

#include <vector>

namespace VeloCore::SlicingTool {

// The slice presets the slicing manager hands to the application manager, which gives them to the
// slicing dialog; copied by value.
using Presets = std::vector<SliceType>;

} // namespace VeloCore::SlicingTool
