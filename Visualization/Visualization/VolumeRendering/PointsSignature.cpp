/*
 * Folds a point set into 32 bits in 20 steps, each taking its index from the seed so far, so a
 * change in one visited point can also redirect the steps after it.
 */
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkPoints.h>

#include <cmath>

namespace VtkExtensionsAPI {
namespace {

// Truncated toward zero to 32 bits; coordinates beyond the 32-bit range wrap, a NaN counts as 0.
std::uint32_t Hundredths(double coordinate) {
    const double scaled = std::trunc(coordinate * 100.0);
    if (std::isnan(scaled) || std::fabs(scaled) >= 9.2e18)
        return 1;
    // The signed step keeps negatives defined: -1.5 becomes -150, then 4294967146.
    const auto value = static_cast<std::uint32_t>(static_cast<std::int64_t>(scaled));
    // A factor of 0 would cancel the other two coordinates in the product.
    return value == 0 ? 1 : value;
}

} // namespace

std::uint32_t ComputePointsSignature(vtkPoints* points) {
    const vtkIdType count = points != nullptr ? points->GetNumberOfPoints() : 0;
    if (count < 2)
        return 0xffffffffu;
    const auto n = static_cast<std::uint32_t>(count);
    const std::uint32_t inverted = ~n;
    std::uint32_t seed = inverted * inverted * inverted;
    for (int i = 0; i < 20; ++i) {
        double point[3];
        points->GetPoint(static_cast<vtkIdType>(seed % n), point);
        seed ^= Hundredths(point[0]) * Hundredths(point[1]) * Hundredths(point[2]);
    }
    return seed;
}

} // namespace VtkExtensionsAPI
