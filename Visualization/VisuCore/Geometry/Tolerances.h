#pragma once

namespace Visualization {

// 2 to the power -52, the spacing of doubles near 1: lengths and slopes below it are degenerate.
constexpr double Epsilon = 2.220446049250313e-16;
// The library's tolerance for lengths that must be 1 (unit directions of images).
constexpr double GlobalTolerance = 0.00001;

} // namespace Visualization
