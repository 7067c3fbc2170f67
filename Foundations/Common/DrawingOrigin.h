#pragma once

#include "Common/ScaledDrawingSettings.h"

namespace Foundations::Common {

// The device origin of the drawn area's corner that the orientation mode starts from. With
// W = width * scale x + 0.5 and H = height * scale y + 0.5, truncated: mode 0 (offset x, offset y),
// 1 (offset x + W, offset y), 2 (offset x, offset y + H - 1), 3 (offset x + W, offset y + H). False, and
// x and y untouched, for any other mode.
bool ComputeDrawingOrigin(const ScaledDrawingSettings& settings, int& x, int& y);

// Axis flags of the orientation mode: first is 1 where x runs left to right, second 1 where y runs
// bottom up. False, and both untouched, for a mode outside 0 to 3.
bool GetAxisFlags(const ScaledDrawingSettings& settings, int& first, int& second);

} // namespace Foundations::Common
